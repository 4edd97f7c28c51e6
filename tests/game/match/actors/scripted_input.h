#pragma once
// Input for controller tests: what is held, pressed and where, set by the
// test before each step. A key or button going down counts one press.
#include "game/match/play/input_source.h"

#include <map>
#include <set>
#include <utility>

namespace matchtest {

class TScriptedInput : public TInputSource {
public:
    TScriptedInput() { SetControlInput(this); }
    ~TScriptedInput() override { SetControlInput(nullptr); }

    void Press(int key)
    {
        if (keys.insert(key).second) ++keyHits[key];
    }
    void Release(int key) { keys.erase(key); }
    void PressButton(int button)
    {
        if (buttons.insert(button).second) ++buttonHits[button];
    }
    void ReleaseButton(int button) { buttons.erase(button); }

    bool KeyDown(int key) override { return keys.count(key) > 0; }
    int KeyHit(int key) override { return std::exchange(keyHits[key], 0); }
    bool MouseDown(int button) override { return mouse.count(button) > 0; }
    int MouseX() override { return mouseX; }
    int MouseY() override { return mouseY; }
    float JoyX(int port) override { return port == joyPort ? joyX : 0; }
    float JoyY(int port) override { return port == joyPort ? joyY : 0; }
    bool JoyDown(int button, int port) override { return port == joyPort && buttons.count(button) > 0; }
    int JoyHit(int button, int port) override { return port == joyPort ? std::exchange(buttonHits[button], 0) : 0; }

    std::set<int> keys, mouse, buttons;
    std::map<int, int> keyHits, buttonHits;
    int mouseX = 0, mouseY = 0;
    float joyX = 0, joyY = 0;
    int joyPort = 0; // the one pad's port
};

} // namespace matchtest
