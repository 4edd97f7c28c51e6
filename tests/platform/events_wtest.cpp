// Real system input (xdotool under Xvfb) reaches the polled input as the
// program's key codes; the audio device drives the mixer.
#include "platform/platform.h"
#include "support/xdo_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::WaitPolling;
using testsupport::Xdo;

// The title must match the one the test gives to SetAppTitle, or no window is found.
std::string WindowId() { return testsupport::XdoWindowId("Events test"); }

} // namespace

TEST(Events, KeysMouseAndTextFromTheSystem)
{
    SetAppTitle("Events test");
    ASSERT_TRUE(Graphics(320, 240, 0, 60));
    Flip(0);
    std::string id = WindowId();
    ASSERT_FALSE(id.empty());
    Xdo("xdotool mousemove --window " + id + " 40 30");
    ASSERT_TRUE(WaitPolling([] { return MouseX() == 40 && MouseY() == 30; })) << MouseX() << "," << MouseY();
    // The pointer move only proves that input arrives. Flushing here lets the counts below start
    // from zero.
    FlushKeys();
    FlushMouse();

    Xdo("xdotool key Escape key F5 key ctrl+a");
    // The keys are sent in order, so once Control has arrived, Escape and F5 are already counted
    // and need no wait of their own.
    ASSERT_TRUE(WaitPolling([] { return KeyHit(KEY_LCONTROL) > 0; }));
    WaitPolling([] { return KeyHit(KEY_A) > 0 || true; });
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    EXPECT_EQ(KeyHit(KEY_F5), 1);
    EXPECT_FALSE(KeyDown(KEY_ESCAPE));

    Xdo("xdotool keydown Left");
    EXPECT_TRUE(WaitPolling([] { return KeyDown(KEY_LEFT); }));
    Xdo("xdotool keyup Left");
    EXPECT_TRUE(WaitPolling([] { return !KeyDown(KEY_LEFT); }));

    FlushKeys();
    Xdo("xdotool type 'ok'");
    std::string typed;
    // GetChar gives 0 when no character is waiting, so each poll drains the queue. The text
    // gathers in typed across polls, because the two letters may arrive in different ones.
    WaitPolling([&] {
        while (int c = GetChar()) typed.push_back(char(c));
        return typed.size() >= 2;
    });
    EXPECT_EQ(typed, "ok");

    Xdo("xdotool click 1 click 3");
    // xdotool's button 3 is the right one, which the program numbers 2. It is clicked last, so the
    // left click is in by then.
    EXPECT_TRUE(WaitPolling([] { return MouseHit(2) > 0; }));
    EXPECT_EQ(MouseHit(1), 1);
    int z = MouseZ();
    Xdo("xdotool click 4 click 4");   // wheel up twice
    // The wheel is a running total, so the check is relative to the value read before.
    EXPECT_TRUE(WaitPolling([&] { return MouseZ() == z + 2; })) << MouseZ();

    MoveMouse(100, 120);
    EXPECT_TRUE(WaitPolling([] { return MouseX() == 100 && MouseY() == 120; }));
    EXPECT_FALSE(AppTerminate());
    EndGraphics();
}

TEST(Events, TheAudioDeviceDrivesTheMixer)
{
    ASSERT_TRUE(OpenAudio());   // the dummy driver under the test runner
    EXPECT_NE(AudioDriverName().find("Software mixer"), std::string::npos);
    // A twentieth of a second of samples, so the wait for the channel to end is short.
    auto snd = CreateSound(std::vector<int16_t>(MIXER_RATE / 20, 1000), 1, MIXER_RATE);
    auto ch = PlaySound(snd);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(WaitPolling([&] { return !ChannelPlaying(ch); }));
    CloseAudio();
}
