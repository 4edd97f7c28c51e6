#pragma once
// Where a controller device reads the user's keys, mouse and joystick: the
// platform's polled input in the game, a scripted source in tests. Key codes
// are the platform's (Windows virtual-key codes, 1 2 4 the mouse buttons);
// mouse buttons 1 left, 2 right, 3 middle; joystick ports and buttons from 0.

class TInputSource {
public:
    virtual ~TInputSource() = default;
    virtual bool KeyDown(int key) = 0;
    // Presses since the last question about this key.
    virtual int KeyHit(int key) = 0;
    virtual bool MouseDown(int button) = 0;
    virtual int MouseX() = 0;
    virtual int MouseY() = 0;
    virtual float JoyX(int port) = 0;
    virtual float JoyY(int port) = 0;
    virtual bool JoyDown(int button, int port) = 0;
    virtual int JoyHit(int button, int port) = 0;
};

// The platform's polled input.
TInputSource& PlatformInputSource();
// The source the controller devices read (the platform's unless replaced).
TInputSource& ControlInput();
// nullptr puts the platform's source back.
void SetControlInput(TInputSource* source);
