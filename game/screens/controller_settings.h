#pragma once
// The user's controller settings before the 3D match exists: the device type
// of matchoptions.joytype (row 1 of the open career), stepped by the kit
// screen's controls buttons. The match's own controller takes its place
// behind the same interface.
#include <functional>

class TControllerSettings {
public:
    virtual ~TControllerSettings() = default;
    // The user's device type (0 keyboard, 1 joystick, 2 mouse, 3 keyboard
    // and mouse), as last loaded.
    virtual int DeviceType() const { return deviceType_; }
    // Loads the device type from matchoptions; a stored joystick without
    // one attached turns back to the keyboard, and is stored so.
    virtual void UpdateGlobalJoyDevice();
    // which 0: the next device type (the joystick only when one is
    // attached), stored and loaded. The key bindings (1..9) belong to the
    // match options screen: nothing here.
    virtual void ButtonControlChange(int which);

    // Whether a joystick is attached; the platform's count unless replaced.
    std::function<bool()> joystickPresent;

protected:
    int deviceType_ = 0;
    bool HasJoystick() const;
};

TControllerSettings& ControllerSettings();
// nullptr puts the program's own object back.
void SetControllerSettings(TControllerSettings* settings);
