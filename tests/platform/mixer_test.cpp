/*
 * Drives the mixer by hand: sounds with known sample values are started on channels, a fixed
 * number of frames is mixed, and the numbers are compared exactly. The output is interleaved
 * stereo, so frame n has its left sample at out[n * 2] and its right one at out[n * 2 + 1]. A mix
 * moves the playing channels on, so the order of calls within a test matters. Channels outlive a
 * test, which is why the fixture stops them before and after.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A mono sound of n frames holding one value, at the mixer's rate.
SoundPtr Constant(int16_t value, int frames, int flags = 0)
{
    return CreateSound(std::vector<int16_t>(size_t(frames), value), 1, MIXER_RATE, flags);
}

std::vector<int16_t> Mix(int frames)
{
    // The buffer starts at 7, so a mixer that leaves it alone or adds to it fails the checks for
    // silence.
    std::vector<int16_t> out(size_t(frames) * 2, 7);
    MixAudio(out.data(), frames);
    return out;
}

class Mixer : public ::testing::Test {
protected:
    void SetUp() override { StopAllChannels(); Mix(1); }
    void TearDown() override { StopAllChannels(); Mix(1); }
};

} // namespace

TEST_F(Mixer, TwoOverlappingSoundsAddUpByTheirVolumes)
{
    auto a = Constant(10000, 100);
    auto b = Constant(-4000, 50);
    auto ca = AllocChannel(), cb = AllocChannel();
    SetChannelVolume(ca, 0.5f);
    SetChannelVolume(cb, 0.25f);
    PlaySound(a, ca);
    PlaySound(b, cb);
    auto out = Mix(120);
    // Both playing: 0.5 * 10000 + 0.25 * -4000 on each side.
    EXPECT_EQ(out[0], 4000);
    EXPECT_EQ(out[1], 4000);
    EXPECT_EQ(out[49 * 2], 4000);
    // b has ended; a alone.
    EXPECT_EQ(out[50 * 2], 5000);
    EXPECT_EQ(out[99 * 2 + 1], 5000);
    // Both ended: silence.
    EXPECT_EQ(out[100 * 2], 0);
    EXPECT_EQ(out[119 * 2 + 1], 0);
    EXPECT_FALSE(ChannelPlaying(ca));
    EXPECT_FALSE(ChannelPlaying(cb));
}

TEST_F(Mixer, LoudSoundsAreClippedNotWrapped)
{
    // The sum is 60000; kept in 16 bits it would wrap to -5536.
    PlaySound(Constant(30000, 10));
    PlaySound(Constant(30000, 10));
    auto out = Mix(10);
    EXPECT_EQ(out[0], 32767);
}

TEST_F(Mixer, PanMovesTheSoundBetweenTheSides)
{
    auto ch = AllocChannel();
    SetChannelPan(ch, -1);
    PlaySound(Constant(8000, 10), ch);
    auto out = Mix(1);
    EXPECT_EQ(out[0], 8000);
    EXPECT_EQ(out[1], 0);
    // Only the far side is turned down: half way to the right leaves 8000 * (1 - 0.5) = 4000 on
    // the left.
    SetChannelPan(ch, 0.5f);
    out = Mix(1);
    EXPECT_EQ(out[0], 4000);
    EXPECT_EQ(out[1], 8000);
}

TEST_F(Mixer, LoopsPauseStopAndRate)
{
    // Stereo, two frames: (100, -100), (200, -200), looping.
    auto loop = CreateSound({100, -100, 200, -200}, 2, MIXER_RATE, SOUND_LOOP);
    auto ch = PlaySound(loop);
    ASSERT_TRUE(ch);
    auto out = Mix(5);
    const int16_t expect[] = {100, -100, 200, -200, 100, -100, 200, -200, 100, -100};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], expect[i]) << i;
    EXPECT_TRUE(ChannelPlaying(ch));

    // Five frames of a two-frame loop leave it at its second frame, and the two frames mixed while
    // paused must not move it.
    PauseChannel(ch);
    out = Mix(2);
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(ChannelPlaying(ch));   // paused still counts as playing
    ResumeChannel(ch);
    out = Mix(1);
    EXPECT_EQ(out[0], 200);            // goes on where it stopped

    StopChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
    out = Mix(1);
    EXPECT_EQ(out[0], 0);

    // Rate 2 skips every other frame.
    auto ramp = CreateSound({0, 10, 20, 30, 40, 50}, 1, MIXER_RATE);
    auto fast = AllocChannel();
    SetChannelRate(fast, 2);
    PlaySound(ramp, fast);
    out = Mix(4);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 20);
    EXPECT_EQ(out[4], 40);
    EXPECT_EQ(out[6], 0);              // ended after 3 frames
}

TEST_F(Mixer, CueWaitsAndAnotherSoundReplacesTheFirst)
{
    auto ch = CueSound(Constant(1000, 10));
    EXPECT_TRUE(ChannelPlaying(ch));
    EXPECT_EQ(Mix(1)[0], 0);
    ResumeChannel(ch);
    EXPECT_EQ(Mix(1)[0], 1000);
    // Nine frames of the first sound are left here; were they still mixed in, the sum would be
    // -1000.
    PlaySound(Constant(-2000, 10), ch);
    EXPECT_EQ(Mix(1)[0], -2000);
    // Nothing to play gives no channel.
    EXPECT_EQ(PlaySound(nullptr), nullptr);
}

TEST_F(Mixer, SoundsAtAnotherRateAreResampled)
{
    // 22050 Hz: every source frame lasts two output frames (interpolated).
    auto s = CreateSound({0, 1000, 2000}, 1, MIXER_RATE / 2);
    PlaySound(s);
    auto out = Mix(4);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 500);
    EXPECT_EQ(out[4], 1000);
    EXPECT_EQ(out[6], 1500);
}
