/*
 * Forwards input queries to the platform's global functions and keeps one replaceable pointer to
 * the source that callers read.
 */
#include "game/match/play/input_source.h"

#include "platform/input.h"

namespace {

class TPlatformInput : public TInputSource {
public:
    // The leading :: reaches the platform's global function; without it the method would call
    // itself without end.
    bool KeyDown(int key) override { return ::KeyDown(key); }
    int KeyHit(int key) override { return ::KeyHit(key); }
    bool MouseDown(int button) override { return ::MouseDown(button); }
    int MouseX() override { return ::MouseX(); }
    int MouseY() override { return ::MouseY(); }
    float JoyX(int port) override { return ::JoyX(port); }
    float JoyY(int port) override { return ::JoyY(port); }
    bool JoyDown(int button, int port) override { return ::JoyDown(button, port); }
    int JoyHit(int button, int port) override { return ::JoyHit(button, port); }
};

TPlatformInput platformInput;
TInputSource* current = &platformInput;

} // namespace

TInputSource& PlatformInputSource() { return platformInput; }
TInputSource& ControlInput() { return *current; }
// The pointer is stored but not owned, so a replacement must outlive its use.
void SetControlInput(TInputSource* source) { current = source ? source : &platformInput; }
