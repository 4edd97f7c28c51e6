// Joysticks through SDL's virtual joysticks (no device, dummy video): a
// game controller gets the program's own button and axis numbers, a plain
// joystick keeps SDL's, and ports survive unplugging.
#include "platform/input.h"
#include "platform/system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Gives each test a joystick system without devices on SDL's dummy video driver, and undoes it
// afterwards. Tests drive a pad through the SDL handle from Attach and read it back through the
// program's Joy functions.
class VirtualJoystick : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The earlier setting is saved before the null backend is switched off, so that TearDown
        // can restore it. The count must start at 0 because the tests expect their first pad on
        // port 0.
        wasNull_ = NullBackend();
        SetNullBackend(false);
        ASSERT_EQ(JoyCount(), 0);
    }
    void TearDown() override
    {
        // This also closes the handles of pads that a test has already detached.
        for (SDL_Joystick* j : opened_) SDL_JoystickClose(j);
        // Runs from the last index down, because detaching a device shifts the indexes of those
        // after it.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        // Lets the program notice the removals while the real backend is still on, so no pad is
        // left over for the next test.
        PollSystem();
        // The program's other tests run on the null backend (no dialogs, no browser).
        SetNullBackend(wasNull_);
    }
    // Attaches a virtual device and opens the test's own handle on it.
    SDL_Joystick* Attach(bool controller)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = controller ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK;
        desc.naxes = 6;
        // 14 is the number of buttons set in the mask below. The plain stick gets 12 and no masks.
        desc.nbuttons = controller ? 14 : 12;
        desc.name = controller ? "Test Pad" : "Test Stick";
        if (controller) {
            for (int b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                          SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
                          SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                          SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                          SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
                desc.button_mask |= 1u << b;
            // SDL has six controller axes, so this is (1 << 6) - 1 = 63, one bit for each of the
            // six raw axes.
            desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        }
        // The result is a device index, valid for opening now but liable to shift when devices
        // come or go. The handle is what the tests keep.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        EXPECT_NE(j, nullptr) << SDL_GetError();
        opened_.push_back(j);
        if (controller) {
            // Triggers rest at the low end of their raw axes.
            SDL_JoystickSetVirtualAxis(j, 4, SDL_JOYSTICK_AXIS_MIN);
            SDL_JoystickSetVirtualAxis(j, 5, SDL_JOYSTICK_AXIS_MIN);
        }
        // Makes the program see the new device, so that JoyCount is right as soon as Attach
        // returns.
        PollSystem();
        return j;
    }
    std::vector<SDL_Joystick*> opened_;
    bool wasNull_ = true;
};

// The virtual pad's own button order: the buttons of its mask in SDL's order.
enum { kVA = 0, kVB, kVX, kVY, kVBack, kVStart, kVLeftStick, kVRightStick, kVLeftShoulder, kVRightShoulder, kVDpadUp };
// Its axes: left x, left y, right x, right y, left trigger, right trigger.

TEST_F(VirtualJoystick, AGameControllerGetsTheProgramsNumbering)
{
    SDL_Joystick* j = Attach(true);
    ASSERT_EQ(JoyCount(), 1);
    ASSERT_TRUE(SDL_IsGameController(0));
    // Drops hits that attaching may have left, since the loop below expects exactly one per press.
    FlushJoy(-1);

    // Back and Start come before the sticks and shoulders in the pad's raw order, but the program
    // puts the shoulders at 4 and 5. Raw button 8, the left shoulder, must therefore read as 4.
    const struct {
        int virtualButton, button;
    } buttons[] = {{kVA, 0},     {kVB, 1},          {kVX, 2},          {kVY, 3},
                   {kVLeftShoulder, 4}, {kVRightShoulder, 5}, {kVBack, 6}, {kVStart, 7},
                   {kVLeftStick, 8}, {kVRightStick, 9}};
    for (const auto& b : buttons) {
        EXPECT_FALSE(JoyDown(b.button));
        // There is no PollSystem between the change and the reads, so JoyDown and JoyHit must pick
        // up the new state themselves.
        SDL_JoystickSetVirtualButton(j, b.virtualButton, SDL_PRESSED);
        EXPECT_TRUE(JoyDown(b.button)) << b.button;
        EXPECT_EQ(JoyHit(b.button), 1) << b.button;
        SDL_JoystickSetVirtualButton(j, b.virtualButton, SDL_RELEASED);
        EXPECT_FALSE(JoyDown(b.button)) << b.button;
    }

    // Raw axis 2, the right stick's x, must read as U, and raw axis 1 as Y. X and R are checked to
    // stay at rest.
    SDL_JoystickSetVirtualAxis(j, 2, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(j, 1, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_FLOAT_EQ(JoyU(), 1.0f);
    EXPECT_FLOAT_EQ(JoyY(), 1.0f);
    EXPECT_FLOAT_EQ(JoyX(), 0.0f);
    EXPECT_FLOAT_EQ(JoyR(), 0.0f);

    EXPECT_FALSE(JoyDown(10));
    // A pulled left trigger shows twice: as button 10 with one hit, and as the Z axis. The right
    // trigger's button 11 stays up.
    SDL_JoystickSetVirtualAxis(j, 4, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_TRUE(JoyDown(10));
    EXPECT_EQ(JoyHit(10), 1);
    EXPECT_FLOAT_EQ(JoyZ(), 1.0f);
    EXPECT_FALSE(JoyDown(11));

    SDL_JoystickSetVirtualButton(j, kVDpadUp, SDL_PRESSED);
    // Up on the direction pad reads as 0, an angle and not "nothing pressed".
    EXPECT_FLOAT_EQ(JoyHat(), 0.0f);
}

TEST_F(VirtualJoystick, APlainJoystickKeepsItsRawNumbers)
{
    SDL_Joystick* j = Attach(false);
    ASSERT_EQ(JoyCount(), 1);
    ASSERT_FALSE(SDL_IsGameController(0));
    SDL_JoystickSetVirtualButton(j, 7, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(j, 3, SDL_JOYSTICK_AXIS_MAX);
    // Without the controller mapping raw axis 4 is U, whereas on the game controller U came from
    // raw axis 2.
    SDL_JoystickSetVirtualAxis(j, 4, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_TRUE(JoyDown(7));
    EXPECT_FLOAT_EQ(JoyR(), 1.0f);
    EXPECT_FLOAT_EQ(JoyU(), 1.0f);
    EXPECT_FLOAT_EQ(JoyX(), 0.0f);
}

TEST_F(VirtualJoystick, AnUnpluggedPadReadsNothingAndOthersKeepTheirPorts)
{
    SDL_Joystick* first = Attach(false);
    SDL_Joystick* second = Attach(false);
    ASSERT_EQ(JoyCount(), 2);
    // Different buttons on the two pads show whose state each port gives: button 1 on port 0,
    // button 2 on port 1.
    SDL_JoystickSetVirtualButton(first, 1, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(second, 2, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, 0, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_TRUE(JoyDown(1, 0));
    EXPECT_TRUE(JoyDown(2, 1));

    // Device indexes can move, so the pad is found by its instance id, which stays with the device
    // while it is attached.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(first)) SDL_JoystickDetachVirtual(i);
    PollSystem();
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_FALSE(JoyDown(1, 0));
    EXPECT_FLOAT_EQ(JoyX(0), 0.0f);
    EXPECT_TRUE(JoyDown(2, 1)) << "the second pad stays on port 1";

    // The new pad takes the freed port 0. Button 1 was held there when the old pad was detached,
    // and that press must not carry over.
    Attach(false);
    EXPECT_EQ(JoyCount(), 2);
    EXPECT_TRUE(JoyDown(2, 1));
    EXPECT_FALSE(JoyDown(1, 0)) << "a new pad on the free port starts released";
}

} // namespace
