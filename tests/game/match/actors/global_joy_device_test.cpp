// The user's controller at start-up: its defaults against a new career's
// stored options, loading them, handing them to the footballers, and the
// kit screen's controls button stepping its type.
#include "game/match/actors/global_joy_device.h"
#include "game/match/actors/joy_device.h"
#include "game/match/core/match_fixture.h"
#include "game/worldcore/db_helpers.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using matchtest::MatchCoreTest;

// A game object with a controller, as a footballer has.
class TWithDevice : public matchtest::TTraced {
public:
    TWithDevice(std::vector<std::string>& trace) : TTraced(trace, "p") {}
    TJoyDevice* JoyDevice() override { return &device; }
    TJoyDevice device{TEngineIni::FromLines({})};
};

class GlobalJoyDeviceTest : public MatchCoreTest {
protected:
    void SetUp() override
    {
        MatchCoreTest::SetUp();
        ASSERT_TRUE(career_.Create());
        CreateJoyDevice();
        ASSERT_NE(globaljoydevice1, nullptr);
    }
    void TearDown() override
    {
        SetControllerSettings(nullptr);
        MatchCoreTest::TearDown();
    }
    testsupport::TestCareer career_;
};

const struct {
    const char* column;
    int TJoyDevice::*field;
} kBindings[] = {
    {"btn_up", &TJoyDevice::btn_up},         {"btn_right", &TJoyDevice::btn_right},
    {"btn_down", &TJoyDevice::btn_down},     {"btn_left", &TJoyDevice::btn_left},
    {"btn_shoot", &TJoyDevice::btn_shoot},   {"btn_pass", &TJoyDevice::btn_pass},
    {"btn_lob", &TJoyDevice::btn_lob},       {"btn_call", &TJoyDevice::btn_call},
    {"btn_sprint", &TJoyDevice::btn_sprint}, {"jbtn_shoot", &TJoyDevice::jbtn_shoot},
    {"jbtn_pass", &TJoyDevice::jbtn_pass},   {"jbtn_lob", &TJoyDevice::jbtn_lob},
    {"jbtn_call", &TJoyDevice::jbtn_call},   {"jbtn_sprint", &TJoyDevice::jbtn_sprint},
};

TEST_F(GlobalJoyDeviceTest, TheDefaultsEqualANewCareersStoredOptions)
{
    const TJoyDevice fresh{TEngineIni::FromLines({})};
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), fresh.DeviceType);
    for (const auto& b : kBindings) EXPECT_EQ(GetDatabaseInt(b.column, "matchoptions", 1), fresh.*(b.field)) << b.column;
}

TEST_F(GlobalJoyDeviceTest, LoadingHandsTheStoredBindingsToEveryFootballer)
{
    int code = 50;
    for (const auto& b : kBindings) UpdateDatabaseInt("matchoptions", b.column, code++, 1);
    UpdateDatabaseInt("matchoptions", "joytype", 3, 1);
    TMatchEngine engine{TEngineIni::FromLines({})};
    auto* p = TGameObject::Make<TWithDevice>(trace);
    p->device.axis_x = 0.4f;
    ControllerSettings().UpdateGlobalJoyDevice();
    EXPECT_EQ(globaljoydevice1->DeviceType, 3);
    EXPECT_EQ(p->device.DeviceType, 3);
    code = 50;
    for (const auto& b : kBindings) {
        EXPECT_EQ(globaljoydevice1->*(b.field), code) << b.column;
        EXPECT_EQ(p->device.*(b.field), code++) << b.column;
    }
    EXPECT_FLOAT_EQ(p->device.axis_x, 0.4f);
}

TEST_F(GlobalJoyDeviceTest, TheKitScreensButtonStepsTheDevicesType)
{
    auto& s = static_cast<TGlobalJoyDevice&>(ControllerSettings());
    s.joystickPresent = [] { return false; };
    s.UpdateGlobalJoyDevice();
    std::vector<int> seen{globaljoydevice1->DeviceType};
    for (int i = 0; i < 3; ++i) {
        ControllerSettings().ButtonControlChange(0);
        EXPECT_EQ(ControllerSettings().DeviceType(), globaljoydevice1->DeviceType);
        EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), globaljoydevice1->DeviceType);
        seen.push_back(globaljoydevice1->DeviceType);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3, 0}));
    s.joystickPresent = nullptr;
}

} // namespace
