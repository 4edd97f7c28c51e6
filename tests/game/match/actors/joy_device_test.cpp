// The controller record stepped by scripted keys, mouse and joystick.
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_fixture.h"
#include "game/match/actors/scripted_input.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using matchtest::MatchCoreTest;

// Steps one controller record with scripted keys, mouse and joystick and checks the axes,
// direction, kicks and call it works out. SetUp fixes an 800 x 600 screen and a live engine in
// open play, which the device consults for play status, camera and call length. A test then sets
// the scripted input, calls Step to advance the match clock and update the device, and reads its
// fields. The device keeps its state between steps, so the number and order of the steps are part
// of what is tested. Screen size and hooks are global and are put back in TearDown.
class JoyDeviceTest : public MatchCoreTest {
protected:
    void SetUp() override
    {
        MatchCoreTest::SetUp();
        savedW_ = screenW;
        savedH_ = screenH;
        screenW = 800;
        screenH = 600;
        // The engine's cKeyboardResponse differs from the 300 given to the device below, so a test
        // can tell which tuning a device has read.
        engine = std::make_unique<TMatchEngine>(TEngineIni::FromLines({"cCallWait=1000", "cKeyboardResponse=450"}));
        engine->m_PlayStatus = 1; // in play
        JoyDeviceHooks() = {};
    }
    void TearDown() override
    {
        JoyDeviceHooks() = {};
        engine.reset();
        screenW = savedW_;
        screenH = savedH_;
        MatchCoreTest::TearDown();
    }
    // One update step of the device at the footballer's place.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            MatchClock().Advance();
            d.Update(facing, px, py);
        }
    }
    // Only makes localPlayer non-null. There is no TPlayer behind the address, so a test that uses
    // this must not reach code that reads the footballer.
    void UseLocalPlayer() { engine->localPlayer = reinterpret_cast<TPlayer*>(&localPlayerStandIn_); }

    std::unique_ptr<TMatchEngine> engine;
    matchtest::TScriptedInput in;
    TJoyDevice d{TEngineIni::FromLines({"cKeyboardResponse=300"})};
    // The footballer's facing and place. 123 is not a direction the keys can give, so reading it
    // back shows that the device fell back on the facing. The place is the middle of the screen.
    int facing = 123, px = 400, py = 300;

private:
    int savedW_ = 0, savedH_ = 0;
    int localPlayerStandIn_ = 0;
};

TEST_F(JoyDeviceTest, KeyboardRampsToFullDeflectionInFiveSteps)
{
    in.Press(KEY_UP);
    // Each step adds 0.2, so four steps reach 0.8 and the fifth the full 1. Up is negative y, and
    // with y pointing down the angles run 0 right, 90 down, 180 left and 270 up.
    Step(4);
    EXPECT_FLOAT_EQ(d.axis_y, -0.8f);
    Step();
    EXPECT_FLOAT_EQ(d.axis_y, -1.0f);
    EXPECT_FLOAT_EQ(d.axis_x, 0.0f);
    EXPECT_FLOAT_EQ(d.direction, 270.0f);
    EXPECT_FLOAT_EQ(d.inputvectorlength, 1.0f);
}

TEST_F(JoyDeviceTest, KeyboardOpposingKeysHoldAndTheOtherAxisEases)
{
    in.Press(KEY_RIGHT);
    Step(3);
    EXPECT_FLOAT_EQ(d.axis_x, 0.6f);
    // With both keys down neither wins and the axis stays where it was, rather than easing back to
    // the middle.
    in.Press(KEY_LEFT);
    Step(2);
    EXPECT_FLOAT_EQ(d.axis_x, 0.6f);
    in.Release(KEY_LEFT);
    in.Release(KEY_RIGHT);
    in.Press(KEY_DOWN);
    Step();
    // The idle axis eases by 0.1 a step, half the rate at which the pressed one grows, so a change
    // of direction passes through a diagonal.
    EXPECT_NEAR(d.axis_x, 0.5f, 1e-6);
    EXPECT_NEAR(d.axis_y, 0.2f, 1e-6);
    Step();
    EXPECT_NEAR(d.axis_x, 0.4f, 1e-6);
}

TEST_F(JoyDeviceTest, KeyboardReleaseKeepsTheAxesInOpenPlayOnly)
{
    in.Press(KEY_RIGHT);
    Step(5);
    in.Release(KEY_RIGHT);
    // 300 ms at 10 ms a step: kept through the 30th step after the last key.
    Step(30);
    EXPECT_FLOAT_EQ(d.axis_x, 1.0f);
    // The 31st step is 310 ms after the last key and past the 300 ms. The axis drops to a tiny
    // remainder that keeps only its sign, so the direction holds for one more step before the
    // facing takes over.
    Step();
    EXPECT_FLOAT_EQ(d.axis_x, 0.0005f);
    EXPECT_FLOAT_EQ(d.direction, 0.0f); // still its sign
    Step();
    EXPECT_FLOAT_EQ(d.axis_x, 0.0f);
    EXPECT_FLOAT_EQ(d.direction, 123.0f);

    // Outside open play there is no waiting time: the first step without a key already leaves only
    // the remainder.
    engine->m_PlayStatus = 0;
    in.Press(KEY_LEFT);
    Step(5);
    in.Release(KEY_LEFT);
    Step();
    EXPECT_FLOAT_EQ(d.axis_x, -0.0005f);
    EXPECT_FLOAT_EQ(d.direction, 180.0f);
}

TEST_F(JoyDeviceTest, NoInputGivesTheFacing)
{
    Step();
    EXPECT_FLOAT_EQ(d.direction, 123.0f);
    EXPECT_FLOAT_EQ(d.direction2, 123.0f);
    EXPECT_EQ(d.Kicking(), 0);
    EXPECT_EQ(d.b_chasing, 0);
}

TEST_F(JoyDeviceTest, MouseAxesFollowThePointerDistance)
{
    d.DeviceType = TJoyDevice::kMouse;
    // The footballer stands at 400, 300, so a pointer at 460 is 60 px away and gives 60 / 120 =
    // 0.5. Being near an edge of the screen overrides the distance, and only the right and bottom
    // edges give a negative axis.
    struct Case {
        int mx, my;
        float ax, ay;
        int sprint;
    } cases[] = {
        {460, 300, 0.5f, 0, 0},   // R = 600 div 5 = 120
        {340, 300, 0.5f, 0, 0},   // a magnitude either side
        {600, 300, 1, 0, 1},      // beyond R: full and sprinting
        {420, 300, 0, 0, 0},      // 20 px is in the dead zone
        {5, 300, 1, 0, 1},        // near the left edge
        {795, 300, -1, 0, 1},     // near the right edge
        {400, 5, 0, 1, 1},        // near the top
        {400, 595, 0, -1, 1},     // near the bottom
    };
    for (const Case& c : cases) {
        in.mouseX = c.mx;
        in.mouseY = c.my;
        Step();
        EXPECT_FLOAT_EQ(d.axis_x, c.ax) << c.mx << "," << c.my;
        EXPECT_FLOAT_EQ(d.axis_y, c.ay) << c.mx << "," << c.my;
        EXPECT_EQ(d.b_sprinting, c.sprint) << c.mx << "," << c.my;
        EXPECT_FLOAT_EQ(d.axis_u, d.axis_x);
    }
    in.mouseX = 400;
    in.mouseY = 300;
    Step();
    EXPECT_FLOAT_EQ(d.direction, 123.0f); // on the footballer: the facing
}

TEST_F(JoyDeviceTest, MouseShotStaysUntilBothButtonsAreUpAndTheCallOnlyWhileHeld)
{
    d.DeviceType = TJoyDevice::kMouse;
    in.mouseX = px;
    in.mouseY = py;
    in.mouse = {1};
    Step();
    EXPECT_EQ(d.Kicking(), 2);
    in.mouse = {1, 2};
    Step();
    EXPECT_EQ(d.Kicking(), 1);
    // Letting go of one button does not end the shot: b_shooting stays set beside b_lobbing until
    // a step sees no button at all.
    in.mouse = {2};
    Step();
    EXPECT_EQ(d.b_shooting, 1);
    EXPECT_EQ(d.b_lobbing, 1);
    in.mouse = {};
    Step();
    EXPECT_EQ(d.Kicking(), 0);

    in.mouse = {3};
    Step();
    EXPECT_EQ(d.b_calling, MatchMillisecs());
    EXPECT_EQ(d.b_chasing, 1);
    // The start time moves along with the clock while the button is held, unlike the joystick's
    // call, which keeps the time of its press.
    Step();
    EXPECT_EQ(d.b_calling, MatchMillisecs());
    in.mouse = {};
    Step();
    EXPECT_EQ(d.b_calling, 0);
}

TEST_F(JoyDeviceTest, JoystickDeadZoneButtonsAndCallByHit)
{
    d.DeviceType = TJoyDevice::kJoystick;
    // Deflections below 0.2 count as 0. From 0.2 on the value passes unscaled, so it jumps from 0
    // straight to 0.2.
    const struct {
        float in, out;
    } axes[] = {{0.19f, 0}, {-0.19f, 0}, {0.2f, 0.2f}, {-0.5f, -0.5f}, {1, 1}};
    for (const auto& a : axes) {
        in.joyX = a.in;
        in.joyY = -a.in;
        Step();
        EXPECT_FLOAT_EQ(d.axis_x, a.out) << a.in;
        EXPECT_FLOAT_EQ(d.axis_y, a.out == 0 ? 0.0f : -a.out) << a.in;
    }
    in.joyX = in.joyY = 0;

    const struct {
        int button, kick;
    } kicks[] = {{0, 2}, {1, 3}, {2, 1}};
    for (const auto& k : kicks) {
        in.buttons = {k.button};
        Step();
        EXPECT_EQ(d.Kicking(), k.kick) << k.button;
        EXPECT_EQ(d.b_chasing, 1);
    }
    in.buttons = {};
    // Rebinding the pass moves Kicking's 2 from button 0 to button 7, which shows that the buttons
    // are read through the bindings.
    d.jbtn_pass = 7;
    in.buttons = {7};
    Step();
    EXPECT_EQ(d.Kicking(), 2);
    in.buttons = {5};
    Step();
    EXPECT_EQ(d.b_sprinting, 1);
    in.buttons = {};

    in.PressButton(3);
    Step();
    const long long began = MatchMillisecs();
    EXPECT_EQ(d.b_calling, began);
    Step(5); // held: no new press
    EXPECT_EQ(d.b_calling, began);
    // Released and pressed again between two steps: the device never sees the button up, yet the
    // new press counts and cancels the call.
    in.ReleaseButton(3);
    in.PressButton(3);
    Step();
    EXPECT_EQ(d.b_calling, 0);
}

TEST_F(JoyDeviceTest, ShortSprintTapsKnockTheBallOn)
{
    // knockingcount counts the steps the key is held and starts again with each press. Released
    // after 49 steps it still makes a knock, after 50 it was a real sprint.
    for (int held : {1, 49, 50}) {
        in.Press(KEY_LSHIFT);
        Step(held);
        EXPECT_EQ(d.knockingcount, held);
        EXPECT_EQ(d.Kicking(), 0);
        in.Release(KEY_LSHIFT);
        Step();
        EXPECT_EQ(d.Kicking(), held < 50 ? 4 : 0) << held;
        Step();
        EXPECT_EQ(d.Kicking(), 0) << "a one-step pulse";
    }
    in.Press(KEY_LSHIFT);
    Step(10);
    in.Release(KEY_LSHIFT);
    in.Press(KEY_X);
    Step();
    EXPECT_EQ(d.b_knocking, 1);
    // The knock and the pass fall in the same step and the pass wins. ResetKicks has to clear
    // both, or Kicking would then fall through to the knock's 4.
    EXPECT_EQ(d.Kicking(), 2);
    d.ResetKicks();
    EXPECT_EQ(d.Kicking(), 0);
}

TEST_F(JoyDeviceTest, ASecondCallPressCancelsAndACallEndsByItself)
{
    in.Press(KEY_SPACE);
    Step();
    EXPECT_EQ(d.b_calling, MatchMillisecs());
    in.Release(KEY_SPACE);
    // Ten steps are 100 ms, well inside cCallWait, so it is the second press that ends the call
    // and not the time.
    Step(10);
    in.Press(KEY_SPACE);
    Step();
    EXPECT_EQ(d.b_calling, 0);
    in.Release(KEY_SPACE);

    in.Press(KEY_SPACE);
    Step();
    const long long began = MatchMillisecs();
    in.Release(KEY_SPACE);
    Step(100); // cCallWait 1000 ms: still on at exactly its end
    EXPECT_EQ(d.b_calling, began);
    Step();
    EXPECT_EQ(d.b_calling, 0);
}

TEST_F(JoyDeviceTest, CameraModesTurnTheDirection)
{
    UseLocalPlayer();
    in.Press(KEY_RIGHT);
    const struct {
        int mode;
        // The held key points to 0 throughout; mode 1 turns that by -90 to 270 and mode 2 by +90.
        float direction;
    } cases[] = {{0, 0}, {1, 270}, {2, 90}};
    for (const auto& c : cases) {
        engine->camdirection = c.mode;
        Step();
        EXPECT_FLOAT_EQ(d.direction, c.direction) << c.mode;
    }
    // Without a local footballer nothing turns.
    engine->localPlayer = nullptr;
    engine->camdirection = 1;
    Step();
    EXPECT_FLOAT_EQ(d.direction, 0.0f);
}

TEST_F(JoyDeviceTest, ChallengeRuleInThePlayerCamera)
{
    UseLocalPlayer();
    engine->camdirection = 2;
    engine->challenge_type = 7;
    d.DeviceType = TJoyDevice::kJoystick;
    // Puts the stick at full deflection at the given angle in degrees. The angles used keep both
    // parts above the 0.2 dead zone; at 85 the x part of 0.09 would be dropped and the direction
    // would snap to 90.
    auto turned = [&](float raw) {
        in.joyX = std::cos(raw / 57.2957795f);
        in.joyY = std::sin(raw / 57.2957795f);
        Step();
        return d.direction;
    };
    EXPECT_NEAR(turned(60), 150, 0.01) << "no active ball: no rule";
    JoyDeviceHooks().activeBall = [] { return TJoyDeviceHooks::TActiveBall{true, false}; };
    // The camera adds 90 first, then the rule pushes directions between 135 and 235 out to an
    // edge: 60 becomes 150 and goes to 135, 110 becomes 200 and goes to 235, while 160 becomes 250
    // and stays.
    EXPECT_NEAR(turned(60), 135, 0.01);
    EXPECT_NEAR(turned(110), 235, 0.01);
    EXPECT_NEAR(turned(160), 250, 0.01);
    EXPECT_FLOAT_EQ(d.direction2, d.direction) << "a joystick's second direction is a copy";
    engine->challenge_type = 9; // only with the ball at the local footballer's feet
    EXPECT_NEAR(turned(60), 150, 0.01);
    JoyDeviceHooks().activeBall = [] { return TJoyDeviceHooks::TActiveBall{true, true}; };
    EXPECT_NEAR(turned(60), 135, 0.01);
}

TEST_F(JoyDeviceTest, KeyboardSecondDirectionIsACopy)
{
    in.Press(KEY_DOWN);
    Step(3);
    EXPECT_FLOAT_EQ(d.direction, 90.0f);
    EXPECT_FLOAT_EQ(d.direction2, 90.0f);
}

TEST_F(JoyDeviceTest, CopyDeviceTakesOnlyTheTypeAndTheBindings)
{
    TJoyDevice s{TEngineIni::FromLines({"cKeyboardResponse=700"})};
    s.DeviceType = 3;
    int code = 100;
    // The codes follow the order of this list, 100 to 108 for the keys and 109 to 113 for the
    // joystick buttons. The checks below take the ends of both groups, so reordering the list
    // changes what they expect.
    for (int TJoyDevice::*f : {&TJoyDevice::btn_up, &TJoyDevice::btn_down, &TJoyDevice::btn_left, &TJoyDevice::btn_right,
                               &TJoyDevice::btn_shoot, &TJoyDevice::btn_lob, &TJoyDevice::btn_pass, &TJoyDevice::btn_call,
                               &TJoyDevice::btn_sprint, &TJoyDevice::jbtn_shoot, &TJoyDevice::jbtn_lob,
                               &TJoyDevice::jbtn_pass, &TJoyDevice::jbtn_call, &TJoyDevice::jbtn_sprint})
        s.*f = code++;
    s.axis_x = 0.7f;
    s.b_shooting = 1;
    s.knockingcount = 9;
    s.b_calling = 55;
    s.inc = 0.5f;
    d.CopyDevice(s);
    EXPECT_EQ(d.DeviceType, 3);
    EXPECT_EQ(d.btn_up, 100);
    EXPECT_EQ(d.btn_sprint, 108);
    EXPECT_EQ(d.jbtn_shoot, 109);
    EXPECT_EQ(d.jbtn_sprint, 113);
    // The device has not been stepped, so its own running state is still at rest. Its ramp step
    // and response time must also survive the copy.
    EXPECT_EQ(d.axis_x, 0.0f);
    EXPECT_EQ(d.b_shooting, 0);
    EXPECT_EQ(d.knockingcount, 0);
    EXPECT_EQ(d.b_calling, 0);
    EXPECT_FLOAT_EQ(d.inc, 0.2f);
    EXPECT_EQ(d.cKeyboardResponse, 300);
}

TEST_F(JoyDeviceTest, KeyboardResponseIsClampedAndTruncated)
{
    // The value is held to 0 to 2000 and its fraction cut off. Empty lines give 0 although an
    // engine with 450 is live: a device given its own tuning does not fall back on the match's.
    const struct {
        std::vector<std::string> lines;
        int ms;
    } cases[] = {{{"cKeyboardResponse=-5"}, 0},
                 {{"cKeyboardResponse=5000"}, 2000},
                 {{}, 0},
                 {{"cKeyboardResponse=250.9"}, 250}};
    for (const auto& c : cases) EXPECT_EQ(TJoyDevice(TEngineIni::FromLines(c.lines)).cKeyboardResponse, c.ms);
    // A device made during a match reads the match's tuning file.
    TJoyDevice fromMatch;
    EXPECT_EQ(fromMatch.cKeyboardResponse, 450);
}

} // namespace
