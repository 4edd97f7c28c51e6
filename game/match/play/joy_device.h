#pragma once
// TJoyDevice: the controller record of one footballer. It holds what the
// footballer is asked to do in this update step (movement and aiming
// vectors with their directions, kick, sprint and call requests) and the
// bindings that produce them. The user's footballer fills it from the
// keyboard, the mouse or the joystick (port 0) with Update once per step;
// the computer's decisions write the same fields for everyone else, so
// movement and ball contact read only this record.
//
// Times are the match clock (MatchMillisecs). Screen sense: x grows to the
// right, y downwards; directions are degrees 0..359.
#include <functional>

class TEngineIni;

class TJoyDevice {
public:
    enum { kKeyboard = 0, kJoystick = 1, kMouse = 2, kKeyboardMouse = 3 };

    // New: every number and flag 0, the default bindings, inc 0.2 and
    // cKeyboardResponse from the running match's tuning file, or from the
    // data folder's "Settings/Engine.ini" when no match runs.
    TJoyDevice();
    // The same with a given tuning file.
    explicit TJoyDevice(const TEngineIni& ini);

    int DeviceType = kKeyboard;
    float axis_x = 0, axis_y = 0;
    float axis_u = 0, axis_r = 0;
    float inputvectorlength = 0, inputvectorlength2 = 0;
    float direction = 0, direction2 = 0;
    int pfacing = 0;
    int playerx = 0, playery = 0;
    int btn_up = 38, btn_down = 40, btn_left = 37, btn_right = 39;
    int btn_shoot = 90, btn_lob = 67, btn_pass = 88, btn_call = 32, btn_sprint = 160;
    int jbtn_shoot = 2, jbtn_lob = 1, jbtn_pass = 0, jbtn_call = 3, jbtn_sprint = 5;
    int b_shooting = 0, b_lobbing = 0, b_passing = 0;
    int b_chasing = 0;
    long long b_calling = 0; // 0, or the time the call began
    int b_sprinting = 0;
    int b_knocking = 0;
    int knockingcount = 0;
    float inc = 0.2f;
    int cKeyboardResponse = 0; // ms, 0..2000

    // The last time any device saw one of its direction keys held; shared
    // by all devices and set back to 0 for each new match engine.
    static long long lastkeyboard;

    // One step of human input.
    int Update(int facing, int x, int y);
    int UpdateJoyX();
    int UpdateJoyY();
    int UpdateJoyU();
    int UpdateJoyR();
    int JoyPass();
    int JoyLob();
    int JoyShoot();
    int JoySprint();
    int JoyCall();
    int UpdateInputVectorLength();
    int UpdateDirection(int adjust);
    int UpdateDirection2(int adjust);
    // The requested kick: 1 shoot, 2 pass, 3 lob, 4 knock-on, 0 none.
    int Kicking() const;
    // Copies the device type and the fourteen bindings, nothing else.
    int CopyDevice(const TJoyDevice& source);
    int ResetKicks();

private:
    bool keyboardAxes() const { return DeviceType == kKeyboard || DeviceType == kKeyboardMouse; }
    float keyboardAxis(float axis, int negKey, int posKey, int otherKey1, int otherKey2) const;
    float mouseAxis(int pointer, int player, int screenSize);
    float keyboardAimAxis(float axis, int negKey, int posKey) const;
    void kickControl(int& flag, int key, int jbtn, int mouseButton, int otherMouseButton);
};

// What the direction rules ask of the rest of the match. These two are
// filled in by the camera and the ball once they are built; unset, the
// camera mode is the user's chosen one and no active ball exists.
struct TJoyDeviceHooks {
    // The camera's effective mode: 0 vertical, 1 horizontal, 2 player.
    std::function<int()> camDirection;
    // Whether the active ball exists, and whether the local footballer
    // controls it.
    struct TActiveBall {
        bool exists = false;
        bool controlledByLocalPlayer = false;
    };
    std::function<TActiveBall()> activeBall;
};
TJoyDeviceHooks& JoyDeviceHooks();

// The user's stored controller type and bindings for the whole run (made
// at start-up by CreateJoyDevice); null before.
extern TJoyDevice* globaljoydevice1;
