// The user's controller at start-up: its defaults against a new career's
// stored options, loading them, handing them to the footballers, and the
// kit screen's controls button stepping its type. In a match of the career
// every footballer plays with it, a binding changed in the match options
// reaches the footballer the user steers, and an unplugged pad lets go.
#include "game/match/play/global_joy_device.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_fixture.h"
#include "game/match/window/match_options.h"
#include "game/model/fixture.h"
#include "game/worldcore/db_helpers.h"
#include "scripted_input.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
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
        // Footballers made later in this process copy it.
        *globaljoydevice1 = TJoyDevice{TEngineIni::FromLines({})};
        static_cast<TGlobalJoyDevice&>(ControllerSettings()).joystickPresent = nullptr;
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

// A quick match of the user's club in team mode, both sides on the pitch:
// every footballer is made by the squads' set-up while the stored options
// hold the controller of the case.
class UsersControllerTest : public GlobalJoyDeviceTest {
protected:
    void TearDown() override
    {
        engine_.reset();
        GlobalJoyDeviceTest::TearDown();
    }
    TMatchEngine& Live()
    {
        fixture_.m_MatchType = 3;
        fixture_.m_HomeTeam = PlayerClubId;
        fixture_.m_AwayTeam = PlayerClubId == 1 ? 2 : 1;
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, 1, 1, 0);
        engine_->SetUpEngineScene();
        engine_->LoadSquads();
        return *engine_;
    }
    static std::vector<TPlayer*> Footballers()
    {
        std::vector<TPlayer*> out;
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o)) out.push_back(p);
        return out;
    }
    // The stored options: the type and bindings of the user's own (keys from
    // 'A', buttons from 10), loaded as the kit screen loads them.
    void StoreController(int type)
    {
        int key = 'A', button = 10;
        for (const auto& b : kBindings)
            UpdateDatabaseInt("matchoptions", b.column, b.column[0] == 'j' ? button++ : key++, 1);
        UpdateDatabaseInt("matchoptions", "joytype", type, 1);
        ControllerSettings().UpdateGlobalJoyDevice();
    }
    // The footballer's step with his control held.
    static const TJoyDevice& Step(TPlayer& p)
    {
        p.Update();
        return p.Joy();
    }
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
    matchtest::TScriptedInput input_;
};

TEST_F(UsersControllerTest, EveryFootballerHasTheUsersControllerAndTheOneHeSteersReadsAChangedBinding)
{
    using Input = matchtest::TScriptedInput;
    struct Case {
        int type;
        const char* column; // the binding the options change
        int changed;
        std::function<void(Input&, int)> hold, release;
        std::function<bool(const TJoyDevice&)> asked; // what holding it asks of him
    };
    const auto key = [](Input& in, int code) { in.Press(code); };
    const auto keyUp = [](Input& in, int code) { in.Release(code); };
    const auto button = [](Input& in, int code) { in.PressButton(code); };
    const auto buttonUp = [](Input& in, int code) { in.ReleaseButton(code); };
    const Case cases[] = {
        {TJoyDevice::kKeyboard, "btn_shoot", 'V', key, keyUp, [](const TJoyDevice& d) { return d.b_shooting == 1; }},
        {TJoyDevice::kJoystick, "jbtn_shoot", 3, button, buttonUp,
         [](const TJoyDevice& d) { return d.b_shooting == 1; }},
        // The mouse kicks with its buttons; the call key is the keyboard's.
        {TJoyDevice::kMouse, "btn_call", 'V', key, keyUp, [](const TJoyDevice& d) { return d.b_chasing == 1; }},
        {TJoyDevice::kKeyboardMouse, "btn_left", 'V', key, keyUp, [](const TJoyDevice& d) { return d.axis_x < 0; }},
    };
    auto& settings = static_cast<TGlobalJoyDevice&>(ControllerSettings());
    settings.joystickPresent = [] { return true; };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", " + c.column);
        StoreController(c.type);
        TMatchEngine& e = Live();
        const std::vector<TPlayer*> all = Footballers();
        ASSERT_EQ(all.size(), 22u);
        for (TPlayer* p : all) {
            EXPECT_EQ(p->Joy().DeviceType, c.type);
            for (const auto& b : kBindings)
                EXPECT_EQ(p->Joy().*(b.field), GetDatabaseInt(b.column, "matchoptions", 1)) << b.column;
        }

        // The match options change the binding in play.
        const int old = GetDatabaseInt(c.column, "matchoptions", 1);
        UpdateDatabaseInt("matchoptions", c.column, c.changed, 1);
        UpdateGlobalJoyDevice();
        int TJoyDevice::*field = nullptr;
        for (const auto& b : kBindings)
            if (std::string(b.column) == c.column) field = b.field;
        ASSERT_NE(field, nullptr);
        for (TPlayer* p : all) EXPECT_EQ(p->Joy().*field, c.changed);

        // The footballer he steers, and the one he switches to, answer the
        // new binding and no longer the old.
        TPlayer* first = e.localPlayer;
        ASSERT_NE(first, nullptr);
        TPlayer* second = nullptr;
        for (TPlayer* p : all)
            if (p != first && p->m_team == first->m_team && !p->IsKeeper()) second = p;
        ASSERT_NE(second, nullptr);
        for (TPlayer* p : {first, second}) {
            TPlayer::PickLocalPlayer(p);
            ASSERT_EQ(e.localPlayer, p);
            c.hold(input_, old);
            EXPECT_FALSE(c.asked(Step(*p))) << "the old binding";
            c.release(input_, old);
            Step(*p);
            c.hold(input_, c.changed);
            EXPECT_TRUE(c.asked(Step(*p))) << "the new binding";
            c.release(input_, c.changed);
            Step(*p);
        }
        engine_.reset();
    }
}

// A pad unplugged in play: the footballer's stick and buttons read as let
// go, and the options, next loaded, turn every footballer back to the
// keyboard, and store it so.
TEST_F(UsersControllerTest, AnUnpluggedPadLetsGoAndTheOptionsTurnBackToTheKeyboard)
{
    bool plugged = true;
    auto& settings = static_cast<TGlobalJoyDevice&>(ControllerSettings());
    settings.joystickPresent = [&plugged] { return plugged; };
    StoreController(TJoyDevice::kJoystick);
    TMatchEngine& e = Live();
    ASSERT_NE(e.localPlayer, nullptr);
    TPlayer& p = *e.localPlayer;
    const int shoot = p.Joy().jbtn_shoot;
    input_.joyX = 1;
    input_.PressButton(shoot);
    EXPECT_EQ(Step(p).axis_x, 1.0f);
    EXPECT_EQ(p.Joy().b_shooting, 1);

    // SDL's pad gone: its port reads nothing.
    plugged = false;
    input_.joyX = 0;
    input_.ReleaseButton(shoot);
    EXPECT_EQ(Step(p).axis_x, 0.0f);
    EXPECT_EQ(p.Joy().b_shooting, 0);
    EXPECT_EQ(p.Joy().DeviceType, TJoyDevice::kJoystick) << "the device itself never changes its type";

    ASSERT_EQ(SetUpScreen_MatchOptions(), 0);
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), TJoyDevice::kKeyboard);
    for (TPlayer* f : Footballers()) EXPECT_EQ(f->Joy().DeviceType, TJoyDevice::kKeyboard);
}

} // namespace
