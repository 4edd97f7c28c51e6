// A controller device fed by real system input (xdotool under Xvfb): held
// keys steer it, Shift and the mouse buttons arrive as their key codes, and
// a window that loses the focus lets go of what was held.
#include "app/globals.h"
#include "game/match/actors/joy_device.h"
#include "game/match/core/tuning.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

std::string WindowId()
{
    std::FILE* p = popen("xdotool search --name '^Controls test$' 2>/dev/null", "r");
    if (!p) return {};
    char buf[64] = {};
    std::string id;
    if (std::fgets(buf, sizeof buf, p)) id = buf;
    pclose(p);
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return id;
}

void Xdo(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

template <typename F>
bool WaitFor(F cond)
{
    for (int i = 0; i < 500; ++i) {
        PollSystem();
        if (cond()) return true;
        Delay(10);
    }
    return false;
}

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
    ASSERT_TRUE(WaitFor([] { return MouseX() == 40 && MouseY() == 30; }));
    FlushKeys();
    FlushMouse();

    TJoyDevice d{TEngineIni::FromLines({})};
    Xdo("xdotool keydown Up");
    ASSERT_TRUE(WaitFor([] { return KeyDown(KEY_UP); }));
    for (int frame = 0; frame < 5; ++frame) {
        PollSystem();
        d.Update(0, 400, 300);
    }
    EXPECT_FLOAT_EQ(d.axis_y, -1.0f);
    EXPECT_FLOAT_EQ(d.direction, 270.0f);
    Xdo("xdotool keyup Up");
    ASSERT_TRUE(WaitFor([] { return !KeyDown(KEY_UP); }));

    Xdo("xdotool keydown Shift_L");
    EXPECT_TRUE(WaitFor([] { return KeyDown(KEY_LSHIFT); }));
    EXPECT_EQ(KeyHit(KEY_LSHIFT), 1);
    Xdo("xdotool keyup Shift_L");
    Xdo("xdotool click 1");
    EXPECT_TRUE(WaitFor([] { return KeyHit(KEY_LBUTTON) > 0; }));

    Xdo("xdotool keydown Up mousedown 1");
    ASSERT_TRUE(WaitFor([] { return KeyDown(KEY_UP) && MouseDown(1); }));
    DropFocus();
    EXPECT_TRUE(WaitFor([] { return !KeyDown(KEY_UP) && !MouseDown(1) && !KeyDown(KEY_LBUTTON); }))
        << "held input survived the focus loss";
    Xdo("xdotool keyup Up mouseup 1");
    EndGraphics();
}
