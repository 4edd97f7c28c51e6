// The controller settings over matchoptions.joytype on a real career: the
// kit screen's device step with and without a joystick, and a stored
// joystick with none attached.
#include "game/ports.h"
#include "game/screens/controller_settings.h"
#include "game/screens/modal_ui.h"
#include "game/worldcore/db_helpers.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ControllerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(career_.Create()); }
    std::vector<int> Steps(bool joystick, int presses)
    {
        TControllerSettings s;
        s.joystickPresent = [joystick] { return joystick; };
        UpdateDatabaseInt("matchoptions", "joytype", 0, 1);
        s.UpdateGlobalJoyDevice();
        std::vector<int> seen{s.DeviceType()};
        for (int i = 0; i < presses; ++i) {
            s.ButtonControlChange(0);
            EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), s.DeviceType());
            seen.push_back(s.DeviceType());
        }
        return seen;
    }
    testsupport::TestCareer career_;
};

TEST_F(ControllerSettingsTest, DeviceStepsAreStoredAndSkipAMissingJoystick)
{
    EXPECT_EQ(Steps(true, 4), (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(Steps(false, 3), (std::vector<int>{0, 2, 3, 0}));
    // The key bindings are not this object's: nothing changes.
    TControllerSettings s;
    s.joystickPresent = [] { return false; };
    UpdateDatabaseInt("matchoptions", "joytype", 2, 1);
    s.ButtonControlChange(5);
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), 2);
}

TEST_F(ControllerSettingsTest, AStoredJoystickWithoutOneTurnsBackToTheKeyboard)
{
    TControllerSettings s;
    UpdateDatabaseInt("matchoptions", "joytype", 1, 1);
    s.joystickPresent = [] { return true; };
    s.UpdateGlobalJoyDevice();
    EXPECT_EQ(s.DeviceType(), 1);
    s.joystickPresent = [] { return false; };
    s.UpdateGlobalJoyDevice();
    EXPECT_EQ(s.DeviceType(), 0);
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), 0);
}

// The career's start and the quick match load the device through the
// screens port: the installed one reaches the controller settings.
TEST_F(ControllerSettingsTest, TheScreensPortLoadsTheStoredDevice)
{
    TControllerSettings s;
    s.joystickPresent = [] { return false; };
    SetControllerSettings(&s);
    InstallModalCareerUi();
    UpdateDatabaseInt("matchoptions", "joytype", 2, 1);
    Screens().UpdateGlobalJoyDevice();
    EXPECT_EQ(s.DeviceType(), 2);
    UpdateDatabaseInt("matchoptions", "joytype", 1, 1);
    Screens().UpdateGlobalJoyDevice();
    EXPECT_EQ(s.DeviceType(), 0);
    SetControllerSettings(nullptr);
    SetScreens(nullptr);
}

} // namespace
