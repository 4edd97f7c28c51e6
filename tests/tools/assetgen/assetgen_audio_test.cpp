// The skin's sounds and the music loops: they decode, have the expected
// shape, are audible and do not clip; loops join without a click.
#include <cmath>

#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

using assettest::Audio;
using assettest::readOgg;

namespace {

// What one sound file must be like. Both second limits are inclusive, and loops decides whether
// the file's ending or its seam is tested.
struct Expect {
    std::string path;
    int channels;
    double minSeconds, maxSeconds;
    bool loops;
};

// The tests below all walk this list, so a sound added here gets its shape and level checked, plus
// its ending or its seam according to loops.
std::vector<Expect> expectations()
{
    std::vector<Expect> out;
    const std::string sounds = testsupport::dataDir() + "Skin/Sounds/";
    for (const char* n : {"Click", "Open", "NewsPaper", "NewsPersonal", "NewsInjRecovery", "NewsAchievement",
                          "BlackJackSweep", "RouletteHit", "RouletteLand", "SlotsArm", "SlotsStop", "Cash"})
        out.push_back({sounds + n + ".ogg", 1, 0.03, 5.0, false});
    // Loaded for looped play.
    out.push_back({sounds + "CasinoAmbience.ogg", 1, 2.0, 20.0, true});
    out.push_back({sounds + "RouletteSpin.ogg", 1, 0.5, 10.0, true});
    const std::string match = testsupport::dataDir() + "Media/Sounds/Match/";
    for (const char* n : {"Whistle", "FinalWhistle", "Skill", "Goal", "Ooh", "BoosShort", "Boos", "Sweep", "Post",
                          "Kick", "Bounce", "Oof", "Groan", "Cheer", "Chant1", "Chant2", "Chant3", "Chant4", "Chant5",
                          "Chant6", "Calling1", "Calling2", "Calling3", "Bird1", "Bird2", "Bird3", "Bird4", "Tick",
                          "Target", "Cone", "ConeSplit", "Marker"})
        out.push_back({match + n + ".ogg", 1, 0.05, 8.0, false});
    for (const char* n : {"Crowdloop1", "Crowdloop2", "Rain"}) out.push_back({match + n + ".ogg", 1, 5.0, 12.0, true});
    const std::string racing = testsupport::dataDir() + "Media/Sounds/Racing/";
    out.push_back({racing + "Bugle.ogg", 1, 1.0, 4.0, false});
    out.push_back({racing + "Hooves.ogg", 1, 2.0, 8.0, true});
    // The music is stereo, unlike the sounds above, and lies under TVL_EMBED_DIR instead of the
    // data folder.
    for (const char* n : {"M_PartyLQ2", "S_SwingLQ2", "B_FluteLQ2", "T_OleLQ2"})
        out.push_back({std::string(TVL_EMBED_DIR) + "Inc/" + n + ".ogg", 2, 20.0, 40.0, true});
    return out;
}

TEST(GeneratedAudio, DecodesWithTheExpectedShape)
{
    for (const Expect& e : expectations()) {
        SCOPED_TRACE(e.path);
        Audio a = readOgg(e.path);
        ASSERT_TRUE(a.ok) << "missing or not Ogg Vorbis";
        EXPECT_EQ(a.channels, e.channels);
        EXPECT_EQ(a.rate, 44100);
        EXPECT_GE(a.seconds(), e.minSeconds);
        EXPECT_LE(a.seconds(), e.maxSeconds);
    }
}

// Levels are taken over all channels together, with full scale at 1.0. The limits on peak and on
// rms work separately: one loud spike in a nearly silent file passes the first and fails the
// second.
TEST(GeneratedAudio, AudibleWithoutClipping)
{
    for (const Expect& e : expectations()) {
        SCOPED_TRACE(e.path);
        Audio a = readOgg(e.path);
        ASSERT_TRUE(a.ok);
        double peak = 0, sum = 0, mean = 0;
        size_t n = 0, clipped = 0;
        for (const auto& ch : a.samples)
            for (float v : ch) {
                peak = std::max(peak, double(std::fabs(v)));
                sum += double(v) * v;
                mean += v;
                if (std::fabs(v) >= 0.999f) ++clipped;
                ++n;
            }
        // Root mean square, a measure of average loudness: a steady sine with peak 0.4 has an rms
        // of about 0.28, inside the limits. With no samples this is NaN, which fails the
        // comparisons.
        double rms = std::sqrt(sum / double(n));
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.99);
        EXPECT_GT(rms, 0.02) << "too quiet";
        EXPECT_LT(rms, 0.35) << "too loud";
        EXPECT_EQ(clipped, 0u);
        // The signed samples of a centred wave cancel out, so a mean away from zero shows that the
        // whole wave is shifted.
        EXPECT_LT(std::fabs(mean / double(n)), 0.01) << "DC offset";
    }
}

// Sounds that are not looped fade to silence rather than stopping on a cut.
TEST(GeneratedAudio, OneShotsEndInSilence)
{
    for (const Expect& e : expectations()) {
        if (e.loops) continue;
        SCOPED_TRACE(e.path);
        Audio a = readOgg(e.path);
        ASSERT_TRUE(a.ok);
        // The entries that do not loop are all mono, so channel 0 is the whole sound.
        const auto& s = a.samples[0];
        // Also keeps the unsigned s.size() - 20 below from wrapping round.
        ASSERT_GT(s.size(), 100u);
        // The last 20 samples, about 0.45 ms at 44100 Hz, must each stay under 2 % of full scale.
        for (size_t i = s.size() - 20; i < s.size(); ++i) EXPECT_LT(std::fabs(s[i]), 0.02);
    }
}

// A loop's last sample runs into its first: the step between them is no
// larger than the steps inside the sound.
TEST(GeneratedAudio, LoopsJoinSmoothly)
{
    for (const Expect& e : expectations()) {
        if (!e.loops) continue;
        SCOPED_TRACE(e.path);
        Audio a = readOgg(e.path);
        ASSERT_TRUE(a.ok);
        // Channels are judged one by one, as a click in one is not excused by the other.
        for (const auto& s : a.samples) {
            double biggest = 0;
            for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, double(std::fabs(s[i] - s[i - 1])));
            double seam = std::fabs(s.front() - s.back());
            // The seam may reach half the biggest inner step plus 0.01: with a biggest step of 0.1
            // the limit is 0.06. The fixed part leaves room for very smooth loops, whose own steps
            // are tiny.
            EXPECT_LE(seam, biggest * 0.5 + 0.01);
        }
    }
}

} // namespace
