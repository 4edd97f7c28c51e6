// A controller device fed by real system input (xdotool under Xvfb): held
// keys steer it, Shift and the mouse buttons arrive as their key codes, and
// a window that loses the focus lets go of what was held.
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/tuning.h"
#include "platform/platform.h"
#include "support/xdo_window.h"

#include <gtest/gtest.h>

#include <string>

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

using testsupport::WaitPolling;
using testsupport::Xdo;

std::string WindowId() { return testsupport::XdoWindowId("Controls test"); }


// Takes the keyboard focus away from every window.
void DropFocus()
{
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    XSetInputFocus(dpy, None, RevertToNone, CurrentTime);
    XCloseDisplay(dpy);
}

} // namespace

TEST(ControlsWindow, SystemInputSteersTheDeviceAndFocusLossReleasesIt)
{
    SetAppTitle("Controls test");
    ASSERT_TRUE(Graphics(320, 240, 0, 60));
    Flip(0);
    screenW = 800;
    screenH = 600;
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty());
    Xdo("xdotool windowfocus --sync " + id + " mousemove --window " + id + " 40 30");
    ASSERT_TRUE(WaitPolling([] { return MouseX() == 40 && MouseY() == 30; }));
    FlushKeys();
    FlushMouse();

    TJoyDevice d{TEngineIni::FromLines({})};
    Xdo("xdotool keydown Up");
    ASSERT_TRUE(WaitPolling([] { return KeyDown(KEY_UP); }));
    for (int frame = 0; frame < 5; ++frame) {
        PollSystem();
        d.Update(0, 400, 300);
    }
    EXPECT_FLOAT_EQ(d.axis_y, -1.0f);
    EXPECT_FLOAT_EQ(d.direction, 270.0f);
    Xdo("xdotool keyup Up");
    ASSERT_TRUE(WaitPolling([] { return !KeyDown(KEY_UP); }));

    Xdo("xdotool keydown Shift_L");
    EXPECT_TRUE(WaitPolling([] { return KeyDown(KEY_LSHIFT); }));
    EXPECT_EQ(KeyHit(KEY_LSHIFT), 1);
    Xdo("xdotool keyup Shift_L");
    Xdo("xdotool click 1");
    EXPECT_TRUE(WaitPolling([] { return KeyHit(KEY_LBUTTON) > 0; }));

    Xdo("xdotool keydown Up mousedown 1");
    ASSERT_TRUE(WaitPolling([] { return KeyDown(KEY_UP) && MouseDown(1); }));
    DropFocus();
    EXPECT_TRUE(WaitPolling([] { return !KeyDown(KEY_UP) && !MouseDown(1) && !KeyDown(KEY_LBUTTON); }))
        << "held input survived the focus loss";
    Xdo("xdotool keyup Up mouseup 1");
    EndGraphics();
}
