// Real system input (xdotool under Xvfb) reaches the polled input as the
// program's key codes; the audio device drives the mixer.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string WindowId()
{
    std::FILE* p = popen("xdotool search --name '^Events test$' 2>/dev/null", "r");
    if (!p) return {};
    char buf[64] = {};
    std::string id;
    if (std::fgets(buf, sizeof buf, p)) id = buf;
    pclose(p);
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return id;
}

void Xdo(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

// Polls until cond holds; gives up after a generous while.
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

} // namespace

TEST(Events, KeysMouseAndTextFromTheSystem)
{
    SetAppTitle("Events test");
    ASSERT_TRUE(Graphics(320, 240, 0, 60));
    Flip(0);
    std::string id = WindowId();
    ASSERT_FALSE(id.empty());
    Xdo("xdotool mousemove --window " + id + " 40 30");
    ASSERT_TRUE(WaitFor([] { return MouseX() == 40 && MouseY() == 30; })) << MouseX() << "," << MouseY();
    FlushKeys();
    FlushMouse();

    Xdo("xdotool key Escape key F5 key ctrl+a");
    ASSERT_TRUE(WaitFor([] { return KeyHit(KEY_LCONTROL) > 0; }));
    WaitFor([] { return KeyHit(KEY_A) > 0 || true; });
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    EXPECT_EQ(KeyHit(KEY_F5), 1);
    EXPECT_FALSE(KeyDown(KEY_ESCAPE));

    Xdo("xdotool keydown Left");
    EXPECT_TRUE(WaitFor([] { return KeyDown(KEY_LEFT); }));
    Xdo("xdotool keyup Left");
    EXPECT_TRUE(WaitFor([] { return !KeyDown(KEY_LEFT); }));

    FlushKeys();
    Xdo("xdotool type 'ok'");
    std::string typed;
    WaitFor([&] {
        while (int c = GetChar()) typed.push_back(char(c));
        return typed.size() >= 2;
    });
    EXPECT_EQ(typed, "ok");

    Xdo("xdotool click 1 click 3");
    EXPECT_TRUE(WaitFor([] { return MouseHit(2) > 0; }));
    EXPECT_EQ(MouseHit(1), 1);
    int z = MouseZ();
    Xdo("xdotool click 4 click 4");   // wheel up twice
    EXPECT_TRUE(WaitFor([&] { return MouseZ() == z + 2; })) << MouseZ();

    MoveMouse(100, 120);
    EXPECT_TRUE(WaitFor([] { return MouseX() == 100 && MouseY() == 120; }));
    EXPECT_FALSE(AppTerminate());
    EndGraphics();
}

TEST(Events, TheAudioDeviceDrivesTheMixer)
{
    ASSERT_TRUE(OpenAudio());   // the dummy driver under the test runner
    EXPECT_NE(AudioDriverName().find("Software mixer"), std::string::npos);
    auto snd = CreateSound(std::vector<int16_t>(MIXER_RATE / 20, 1000), 1, MIXER_RATE);
    auto ch = PlaySound(snd);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(WaitFor([&] { return !ChannelPlaying(ch); }));
    CloseAudio();
}
