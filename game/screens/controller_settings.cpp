/*
 * Keeps the user's control device in step with row 1 of matchoptions and hands out the settings
 * object in use. A change is stored first and then loaded back, so the joystick check also runs
 * after each change.
 */
#include "game/screens/controller_settings.h"

#include "app/applog.h"
#include "game/screens/kit_screen_rules.h"
#include "game/screens/modal_ui.h"
#include "game/worldcore/db_helpers.h"
#include "platform/input.h"

namespace {

TControllerSettings own;
TControllerSettings* current = &own;

} // namespace

bool TControllerSettings::HasJoystick() const
{
    return joystickPresent ? joystickPresent() : JoyCount() > 0;
}

void TControllerSettings::UpdateGlobalJoyDevice()
{
    deviceType_ = GetDatabaseInt("joytype", "matchoptions", 1);
    // A value such as 4 or -1 becomes the keyboard in memory only.
    if (deviceType_ < 0 || deviceType_ > 3) deviceType_ = kitscreen::kDeviceKeyboard;
    AppLog("Check joystick is available");
    if (deviceType_ == kitscreen::kDeviceJoystick && !HasJoystick()) {
        deviceType_ = kitscreen::kDeviceKeyboard;
        UpdateDatabaseInt("matchoptions", "joytype", deviceType_, 1);
    }
}

void TControllerSettings::ButtonControlChange(int which)
{
    if (which != 0) return;
    const int stored = GetDatabaseInt("joytype", "matchoptions", 1);
    UpdateDatabaseInt("matchoptions", "joytype", kitscreen::NextDevice(stored, HasJoystick()), 1);
    UpdateGlobalJoyDevice();
}

TControllerSettings& ControllerSettings()
{
    return *current;
}

void SetControllerSettings(TControllerSettings* settings)
{
    // Only the pointer is kept: the caller's object must live until it is replaced.
    current = settings ? settings : &own;
}

void TModalCareerUi::UpdateGlobalJoyDevice()
{
    ControllerSettings().UpdateGlobalJoyDevice();
}
