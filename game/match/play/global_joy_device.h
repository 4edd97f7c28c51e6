#pragma once
// The user's controller for the whole run: globaljoydevice1 carries the
// stored type and bindings (matchoptions row 1 of the open career) and
// hands them to every footballer's device. It is the kit screen's
// controller settings, so that screen's buttons step its type.
#include "game/screens/controller_settings.h"

class TGlobalJoyDevice : public TControllerSettings {
public:
    int DeviceType() const override;
    // Loads the type (a stored joystick without one attached turns back to
    // the keyboard, and is stored so) and the fourteen bindings into
    // globaljoydevice1, then copies them into every footballer's device.
    void UpdateGlobalJoyDevice() override;
};

// Makes globaljoydevice1 (once) and installs it as the controller settings.
// The start-up hook createJoyDevice.
void CreateJoyDevice();
