// The window match's sounds and pictures, headless: the sounds are read once
// each, the crowd's channels follow the kind of match, the volumes follow the
// effects slider, and the newspaper's picture is taken only when due, from
// the middle of the screen, and appears whole.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/match/core/match_audio.h"
#include "game/match/view/match_grab.h"
#include "game/match/rules/weather.h"
#include "game/match/view/match_sounds.h"
#include "game/match/view/weather_view.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/screens/options_screen.h"
#include "game/shell/shell_hooks.h"
#include "platform/audio.h"
#include "support/folder_swap.h"
#include "support/test_support.h"
#include "game/match/core/match_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Base names of the sound files, without folder or extension. One test writes stand-alone files
// under these names and another looks for them in the data folder. The looped ones are known by
// the prefix "Crowdloop"; Rain is absent because it is checked separately.
const std::vector<std::string> kMatchSounds = {
    "Whistle", "FinalWhistle", "Skill", "Goal", "Ooh", "BoosShort", "Boos", "Sweep", "Post", "Kick", "Bounce",
    "Oof", "Groan", "Cheer", "Crowdloop1", "Crowdloop2", "Chant1", "Chant2", "Chant3", "Chant4", "Chant5",
    "Chant6", "Calling1", "Calling2", "Calling3", "Bird1", "Bird2", "Bird3", "Bird4", "Tick", "Target", "Cone",
    "ConeSplit", "Marker"};

// A short PCM WAV file (the loader tells WAV from Ogg by content).
void WriteWav(const fs::path& p)
{
    const std::vector<int16_t> samples(64, 1000);
    // Numbers are written low byte first, as WAV wants them: 22050 is 0x5622 and becomes 0x22,
    // 0x56.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // 64 samples of 2 bytes give 128. The RIFF size is then 36 + 128 = 164, everything after the
    // first 8 bytes, and the byte rate 44100 is 22050 frames of 2 bytes.
    const uint32_t bytes = uint32_t(samples.size() * 2);
    std::string wav = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
                      u32(44100) + u16(2) + u16(16) + "data" + u32(bytes);
    // The length is passed along because raw samples have no terminating zero.
    wav.append(reinterpret_cast<const char*>(samples.data()), bytes);
    testsupport::writeFile(p, wav);
}

// Records what the match asks of its channels; a channel "plays" from Play
// until the test says it ended.
class TRecordingAudio : public TMatchAudio {
public:
    void Play(TMatchChannel c, const SoundPtr& sound) override
    {
        // Kept in order of playing, so back() is the latest sound and the pointer tells which one
        // it was.
        played.push_back({c, sound});
        playing[size_t(c)] = true;
    }
    void SetVolume(TMatchChannel c, float volume) override { volumes[c] = volume; }
    bool Playing(TMatchChannel c) const override { return playing[size_t(c)]; }
    int PlaysOn(TMatchChannel c) const
    {
        int n = 0;
        for (const auto& p : played) n += p.first == c;
        return n;
    }
    std::vector<std::pair<TMatchChannel, SoundPtr>> played;
    // A channel missing here never had its volume set, which differs from a volume of 0. Tests ask
    // with count() first, because operator[] would add the channel with 0.
    std::map<TMatchChannel, float> volumes;
    std::array<bool, size_t(TMatchChannel::Count)> playing{};
};

// Puts a recorder in place of the real match audio, so a test can drive the sound functions and
// read back what they asked for. A test calls Start to get an engine before it uses one.
class MatchSoundsTest : public matchtest::MatchCoreTest {
protected:
    void SetUp() override
    {
        MatchCoreTest::SetUp();
        // After the base class has set itself up; TearDown undoes the steps in the opposite order.
        SetMatchAudio(&audio);
        savedFx_ = OpVolumeFX;
    }
    void TearDown() override
    {
        // The recorder is a member of this object, so the global pointer must be cleared before
        // the object is destroyed.
        SetMatchAudio(nullptr);
        OpVolumeFX = savedFx_;
        MatchCoreTest::TearDown();
    }
    // An engine whose fixture is of the given kind, with a sound in every
    // field DoSoundCrowd plays.
    void Start(int kind, bool fill = true)
    {
        fixture_.m_MatchType = kind;
        // Built from no ini lines at all, and new on each call, so a loop over match kinds starts
        // every pass without old engine state.
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        engine_->fixture = &fixture_;
        int i = 0;
        // Without filling, the sound fields stay as the new engine has them, which the loading
        // test needs: SetUpSounds leaves a filled field alone.
        if (fill)
        for (SoundPtr* s : {&engine_->soundCrowd1, &engine_->soundCrowd2, &engine_->soundChant1,
                            &engine_->soundChant2, &engine_->soundChant3, &engine_->soundChant4,
                            &engine_->soundChant5, &engine_->soundChant6, &engine_->soundBird1,
                            &engine_->soundBird2, &engine_->soundBird3, &engine_->soundBird4})
            *s = CreateSound({int16_t(++i)}, 1, 22050);
    }
    TRecordingAudio audio;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;

private:
    int savedFx_ = 0;
};

TEST_F(MatchSoundsTest, EachFileIsReadOnceAndAFilledFieldIsLeftAlone)
{
    testsupport::TempDir data;
    // The content is WAV although the names end in .ogg, which works because the loader goes by
    // content.
    for (const std::string& name : kMatchSounds) WriteWav(data.path() / "Media/Sounds/Match" / (name + ".ogg"));
    testsupport::FolderSwap folders;
    folders.App(data.str());
    folders.Save(data.str() + "save/");
    Start(0, false);
    const SoundPtr own = CreateSound({7}, 1, 22050);
    // Filled before the loading, so that its file must not be read at all.
    engine_->soundKick = own;

    matchtest::TLogCapture log;
    SetUpSounds(*engine_);
    // The second call finds the fields filled and must read nothing more; otherwise the counts
    // below would be 2.
    SetUpSounds(*engine_);
    EXPECT_EQ(engine_->soundKick, own) << "a filled field is left as it was";
    EXPECT_EQ(log.Count("Kick.ogg"), 0);
    for (const std::string& name : kMatchSounds) {
        if (name != "Kick") {
            // The slash before the name and the extension after it keep similar names apart:
            // "Whistle" does not count FinalWhistle, nor "Boos" BoosShort.
            EXPECT_EQ(log.Count("Sounds/Match/" + name + ".ogg"), 1) << name;
        }
    }
    ASSERT_TRUE(engine_->soundCrowd1 && engine_->soundWhistle && engine_->snd_ChallengeMarker);
    EXPECT_TRUE(engine_->soundCrowd1->Loops()) << "the crowd loop is loaded for looped play";
    EXPECT_FALSE(engine_->soundWhistle->Loops());
}

TEST_F(MatchSoundsTest, EveryMatchSoundIsInTheDataFolderAndOnlyTheCrowdLoopsLoop)
{
    for (const std::string& name : kMatchSounds) {
        const std::string path = testsupport::dataDir() + "Media/Sounds/Match/" + name + ".ogg";
        // rfind with position 0 looks only at the start of the name, so this is a prefix test.
        const bool loop = name.rfind("Crowdloop", 0) == 0;
        SoundPtr s = LoadSound(path, loop ? SOUND_LOOP : 0);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GT(s->Frames(), 0u) << name;
        if (loop) {
            // Frames divided by the rate are seconds, so the loop must last more than 6; at 22050
            // Hz that is more than 132300 frames.
            EXPECT_GT(s->Frames(), size_t(s->Rate()) * 6) << "a loop of several seconds: " << name;
        }
    }
    EXPECT_NE(LoadSound(testsupport::dataDir() + "Media/Sounds/Match/Rain.ogg", SOUND_LOOP), nullptr);
}

// In training (kinds 6 to 8) the crowd's channels stay at 0.
TEST_F(MatchSoundsTest, VolumesAreTheEffectsVolumeOverEachChannelsDivisor)
{
    for (const int kind : {0, 6, 7, 8}) {
        SCOPED_TRACE(kind);
        Start(kind);
        // Emptied for each kind, so a volume left from the last pass cannot hide a channel that
        // was not set.
        audio.volumes.clear();
        OpVolumeFX = 60;
        UpdateVolumes(*engine_);
        const bool crowd = kind < 6;
        // With the slider at 60, a divisor of 100 gives 0.6, 120 gives 0.5 and 200 gives 0.3. A 0
        // in this table is no divisor: it marks a channel expected to be silent.
        const std::vector<std::pair<TMatchChannel, int>> divisors = {
            {TMatchChannel::Whistle, 100}, {TMatchChannel::Crowd1, crowd ? 120 : 0},
            {TMatchChannel::Crowd2, crowd ? 110 : 0}, {TMatchChannel::Crowd3, crowd ? 100 : 0},
            {TMatchChannel::Crowd4, crowd ? 100 : 0}, {TMatchChannel::Ball, 100},
            {TMatchChannel::Calling, 100}, {TMatchChannel::Bird1, 200},  {TMatchChannel::Bird2, 200},
            {TMatchChannel::Training, 200}};
        for (const auto& [channel, divisor] : divisors) {
            ASSERT_TRUE(audio.volumes.count(channel)) << int(channel);
            EXPECT_FLOAT_EQ(audio.volumes[channel], divisor > 0 ? 60.0f / float(divisor) : 0.0f) << int(channel);
        }
        EXPECT_EQ(audio.volumes.count(TMatchChannel::Weather), 0u) << "the rain sets its own volume";
    }
}

TEST_F(MatchSoundsTest, TheEffectsSliderDuringAMatchReachesTheChannels)
{
    Start(0);
    InstallMatchSounds();
    const auto savedStatus = ShellHooks().matchEngineStatus;
    // Reports status 2 to the options code, so that the slider is handled as it is during a match.
    ShellHooks().matchEngineStatus = [] { return 2; };
    OpVolumeFX = 40;
    matchtest::TLogCapture log;
    UpdateOptionsSound();
    // The hooks are shared by the whole program, so they are put back before the checks and no
    // later test meets this one's.
    ShellHooks().matchEngineStatus = savedStatus;
    ShellHooks().matchUpdateVolumes = nullptr;
    // The value has come the whole way from the options code through the hook to the recorder: 40
    // / 120, a third.
    EXPECT_FLOAT_EQ(audio.volumes[TMatchChannel::Crowd1], 40.0f / 120.0f);
    EXPECT_EQ(log.Count("matchUpdateVolumes"), 0) << "no null-member line";
}

TEST_F(MatchSoundsTest, TheCrowdLoopsRunInEveryKindAndAreSilentInTraining)
{
    const std::vector<std::pair<int, bool>> kinds = {{0, false}, {1, false}, {5, false}, {6, true}, {7, true},
                                                     {8, true}};
    for (const auto& [kind, silent] : kinds) {
        // A new recorder forgets the plays, volumes and busy channels of the kind before.
        audio = TRecordingAudio{};
        Start(kind);
        DoSoundCrowd(*engine_);
        EXPECT_EQ(audio.PlaysOn(TMatchChannel::Crowd1), 1) << kind;
        EXPECT_EQ(audio.PlaysOn(TMatchChannel::Crowd2), 1) << kind;
        EXPECT_EQ(audio.played[0].second, engine_->soundCrowd1);
        for (TMatchChannel c : {TMatchChannel::Crowd1, TMatchChannel::Crowd2, TMatchChannel::Crowd3,
                                TMatchChannel::Crowd4}) {
            if (silent) {
                // The -1 stands for a volume that was never set, so training passes only if the
                // channel was really set to 0.
                EXPECT_EQ(audio.volumes.count(c) ? audio.volumes[c] : -1.0f, 0.0f) << kind;
            } else {
                // In a real match DoSoundCrowd leaves the volumes alone; UpdateVolumes sets them.
                EXPECT_EQ(audio.volumes.count(c), 0u) << kind;
            }
        }
        // A loop still playing is not started again; one that ended is.
        DoSoundCrowd(*engine_);
        EXPECT_EQ(audio.PlaysOn(TMatchChannel::Crowd1), 1) << kind;
        // Only the second loop is ended, so the next call has to start it again by itself.
        audio.playing[size_t(TMatchChannel::Crowd2)] = false;
        DoSoundCrowd(*engine_);
        EXPECT_EQ(audio.PlaysOn(TMatchChannel::Crowd2), 2) << kind;
    }
}

TEST_F(MatchSoundsTest, BirdsSingOnlyInOutdoorTraining)
{
    for (int kind : {0, 6, 7, 8}) {
        audio = TRecordingAudio{};
        Start(kind);
        // A fixed seed makes the number of birds the same on every run.
        FxSeedRnd(3);
        for (int step = 0; step < 3000; ++step) {
            DoSoundCrowd(*engine_);
            // Each bird call ends at once, so the channels are free again.
            audio.playing[size_t(TMatchChannel::Bird1)] = audio.playing[size_t(TMatchChannel::Bird2)] = false;
        }
        const int birds = audio.PlaysOn(TMatchChannel::Bird1) + audio.PlaysOn(TMatchChannel::Bird2);
        if (kind == 7) {
            // One chance in 250 per free channel and step: about 24 over 3000 steps.
            EXPECT_GT(birds, 8) << kind;
            // The limits lie far to both sides of the expected 24, so they catch a wrong chance or
            // a missing channel without depending on exact draws.
            EXPECT_LT(birds, 48) << kind;
        } else {
            EXPECT_EQ(birds, 0) << kind;
        }
    }
}

TEST_F(MatchSoundsTest, AChantStartsOnAOneInTwentyDrawOfTheEffectsGenerator)
{
    Start(0);
    // With both loops marked as playing, only chants can start, so the last sound played is the
    // chant of this step.
    audio.playing[size_t(TMatchChannel::Crowd1)] = audio.playing[size_t(TMatchChannel::Crowd2)] = true;
    FxSeedRnd(11);
    const uint64_t gameSeed = RndSeed();
    // Draws from a copy, so looking at the game generator's next value does not move it on.
    const double gameDraw = [] {
        TRandom copy = GameRandom();
        return copy.Next01();
    }();
    std::vector<int> chants;
    for (int step = 0; step < 2000; ++step) {
        DoSoundCrowd(*engine_);
        if (audio.playing[size_t(TMatchChannel::Crowd3)]) {
            const SoundPtr& s = audio.played.back().second;
            const std::array<SoundPtr, 6> all{engine_->soundChant1, engine_->soundChant2, engine_->soundChant3,
                                              engine_->soundChant4, engine_->soundChant5, engine_->soundChant6};
            // Chants count from 1. A sound that is none of the six would give 7, which never
            // matches an expected value.
            chants.push_back(int(std::find(all.begin(), all.end(), s) - all.begin()) + 1);
            audio.playing[size_t(TMatchChannel::Crowd3)] = false; // the chant ends within the step
        } else {
            chants.push_back(0);
        }
    }
    // The same draws by hand: Rand(1, 20) = 1 starts chant Rand(1, 6).
    FxSeedRnd(11);
    int started = 0;
    for (int step = 0; step < 2000; ++step) {
        // The second draw happens only after a 1. Drawing the chant's number on every step would
        // use up more values and shift all later steps.
        const int expected = FxRand(1, 20) == 1 ? FxRand(1, 6) : 0;
        started += expected != 0;
        // Stops at the first difference, since every step after it would be out of line as well.
        ASSERT_EQ(chants[size_t(step)], expected) << "step " << step;
    }
    // 2000 steps at one in twenty give about 100 chants.
    EXPECT_GT(started, 60);
    EXPECT_LT(started, 140);
    EXPECT_EQ(RndSeed(), gameSeed);
    TRandom copy = GameRandom();
    EXPECT_EQ(copy.Next01(), gameDraw) << "the game's generator is not touched";

    // While a chant is still on, no new one starts and nothing is drawn.
    audio.playing[size_t(TMatchChannel::Crowd3)] = true;
    const size_t plays = audio.played.size();
    // Seeded again so that the next draw is known. If the 200 steps drew anything, the value taken
    // after them would differ from the first value after a new seeding.
    FxSeedRnd(11);
    for (int step = 0; step < 200; ++step) DoSoundCrowd(*engine_);
    EXPECT_EQ(audio.played.size(), plays);
    const int next = FxRand(1, 1000000);
    FxSeedRnd(11);
    EXPECT_EQ(next, FxRand(1, 1000000));
}

TEST(MatchGrab, TheRegionIsCentredAndClampedToTheScreen)
{
    struct Case {
        int w, h, sw, sh;
        TGrabRegion want;
    };
    // Half the size is taken from half the screen in whole numbers: 400 - 370 / 2 = 215 and 300 -
    // 236 / 2 = 182. An odd 371 also halves to 185 and keeps 215. A side that is zero, negative or
    // larger than the screen becomes the full side, starting at 0.
    const std::vector<Case> cases = {
        {370, 236, 800, 600, {215, 182, 370, 236}},
        {370, 236, 1024, 768, {327, 266, 370, 236}},
        {0, 0, 800, 600, {0, 0, 800, 600}},
        {371, 237, 800, 600, {215, 182, 371, 237}},
        {900, 236, 800, 600, {0, 182, 800, 236}},
        {370, 700, 800, 600, {215, 0, 370, 600}},
        {-5, 236, 800, 600, {0, 182, 800, 236}},
    };
    for (const Case& c : cases) {
        const TGrabRegion r = MatchGrabRegion(0, 0, c.w, c.h, c.sw, c.sh);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h << " on " << c.sw;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h << " on " << c.sw;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h << " on " << c.sw;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h << " on " << c.sw;
    }
}

TEST(MatchGrab, APictureIsDueOnlyInOpenPlayAfterTwentySeconds)
{
    struct Case {
        long long now, last;
        int status, play;
        bool due;
    };
    // The wait must be more than 20000 ms: 45000 - 25000 is exactly 20000 and not yet due, one
    // more is. Of the values tried, only status 2 with play 1 or 8 allows a picture, however long
    // the wait.
    const std::vector<Case> cases = {
        {20001, 0, 2, 1, true},     {20000, 0, 2, 1, false},   {45000, 25000, 2, 1, false},
        {45001, 25000, 2, 8, true}, {90000, 0, 3, 1, false},   {90000, 0, 7, 1, false},
        {90000, 0, 2, 0, false},    {90000, 0, 2, 2, false},   {90000, 0, 2, 4, false},
        {90000, 0, 2, 6, false},    {90000, 0, 2, 9, false},   {90000, 0, 2, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchGrabDue(c.now, c.last, c.status, c.play), c.due)
            << c.now << " " << c.last << " status " << c.status << " play " << c.play;
}

TEST(MatchGrab, ThePictureAppearsWholeUnderItsNameAndNothingElseIsLeft)
{
    testsupport::TempDir dir;
    // The test does not create Images/Temp, so saving has to make the folders itself.
    const std::string path = dir.str() + "Images/Temp/MatchPix7.png";
    PixmapPtr pic = CreatePixmap(370, 236);
    pic->ClearPixels(0xFF336699u);
    ASSERT_TRUE(SaveMatchPicture(pic, path));
    PixmapPtr back = LoadPixmapPNG(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 370);
    EXPECT_EQ(back->Height(), 236);
    int files = 0;
    // Adds 1 for each regular file, so a temporary file left in the folder would make it 2.
    for (const auto& e : fs::directory_iterator(dir.path() / "Images/Temp")) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "no temporary file is left beside it";
    // A second grab replaces the first whole.
    pic->ClearPixels(0xFF000000u);
    ASSERT_TRUE(SaveMatchPicture(pic, path));
    EXPECT_EQ(LoadPixmapPNG(path)->Width(), 370);
    // A folder that cannot hold it: false, nothing written.
    testsupport::writeFile(dir.path() / "blocked", "x");
    EXPECT_FALSE(SaveMatchPicture(pic, dir.str() + "blocked/MatchPix7.png"));
    // A null picture is refused with false, even for a path that worked before.
    EXPECT_FALSE(SaveMatchPicture(nullptr, path));
}

TEST_F(MatchSoundsTest, WithoutAWindowNoPictureIsTaken)
{
    testsupport::TempDir save;
    testsupport::FolderSwap folders;
    folders.Save(save.str());
    Start(0);
    // Status, play and clock are set so that a picture would be due, which leaves the missing
    // window as the reason why none appears.
    engine_->matchstatus = TMatchEngine::kPlaying;
    engine_->m_PlayStatus = 1;
    const long long savedClock = gMillisecs;
    // 1000 seconds, far beyond the twenty-second wait when counted from 0.
    gMillisecs = 1000000;
    GrabMatchPicture(0, 0, 370, 236);
    // Taking a picture has two steps: the request above and this call, which would carry it out.
    TakeMatchPicture(); // the frame after the step
    gMillisecs = savedClock;
    EXPECT_FALSE(fs::exists(TMatchReport::MatchPicturePath()));
}

} // namespace

namespace {

TEST_F(MatchSoundsTest, FallingRainIsHeardOnTheWeatherChannelAtTheEffectsVolume)
{
    testsupport::FolderSwap folders;
    testsupport::TempDir save;
    // The rain sound is read from the real data folder, while anything saved goes to a temporary
    // one.
    folders.App(testsupport::dataDir());
    folders.Save(save.str());
    Start(0);
    // Must come before the weather fields are set below, because it prepares the weather object
    // they belong to.
    engine_->SetUpWeather();
    SetUpWeatherLooks(*engine_);
    OpVolumeFX = 80;
    UpdateVolumes(*engine_);
    EXPECT_EQ(audio.volumes.count(TMatchChannel::Weather), 0u) << "no rain: the channel is left alone";
    engine_->weather->weatherType = 1;
    engine_->weather->rainMatchStartTime = 0; // a spell from the kick-off, whatever was drawn
    engine_->weather->rainMatchFinishTime = 90;
    engine_->matchstatus = TMatchEngine::kReplay; // the frame decides the spell
    engine_->replayStepping = true;               // a replay playing its frames
    DoWeatherFrame(*engine_, 1);
    ASSERT_EQ(audio.PlaysOn(TMatchChannel::Weather), 1);
    ASSERT_TRUE(audio.played.back().second);
    EXPECT_NE(audio.played.back().second->Name().find("Media/Sounds/Match/Rain.ogg"), std::string::npos);
    EXPECT_TRUE(audio.played.back().second->Loops());
    // The first frame only has to make the rain audible; the exact 80 / 100 is checked after
    // UpdateVolumes, which now includes the weather channel.
    EXPECT_GT(audio.volumes[TMatchChannel::Weather], 0.0f);
    UpdateVolumes(*engine_);
    EXPECT_FLOAT_EQ(audio.volumes[TMatchChannel::Weather], 0.8f);
    // The recorder still reports the channel as playing, so the second frame must not play the
    // sound again.
    DoWeatherFrame(*engine_, 1);
    EXPECT_EQ(audio.PlaysOn(TMatchChannel::Weather), 1) << "a rain still falling is not started again";
}

// In debug mode the mixer's channels log each sound started (its file and
// channel) and each change of volume; outside it they log nothing.
TEST(MatchMixerLog, DebugModeLogsEachSoundStartedAndEachVolumeChange)
{
    // Loaded before the debug mode is changed, so a missing file ends the test with the setting
    // untouched.
    const SoundPtr loop = LoadSound(testsupport::dataDir() + "Media/Sounds/Match/Crowdloop1.ogg", SOUND_LOOP);
    ASSERT_NE(loop, nullptr);
    const int savedDebug = gDebugMode;
    for (int debug : {0, 1}) {
        gDebugMode = debug;
        // A new mixer for each pass, so no volume remembered from the pass without logging affects
        // the next.
        TPlatformMatchAudio mixer;
        matchtest::TLogCapture log;
        mixer.Play(TMatchChannel::Crowd1, loop);
        mixer.SetVolume(TMatchChannel::Crowd1, 0.5f);
        // In hundredths this is still 50, so no line is written. The three changes give two lines
        // in debug mode, 50/100 and 25/100.
        mixer.SetVolume(TMatchChannel::Crowd1, 0.501f);
        mixer.SetVolume(TMatchChannel::Crowd1, 0.25f);
        mixer.Stop(TMatchChannel::Crowd1);
        const int n = debug ? 1 : 0;
        EXPECT_EQ(log.Count("Sound started: " + testsupport::dataDir() + "Media/Sounds/Match/Crowdloop1.ogg on channel Crowd1"), n);
        EXPECT_EQ(log.Count("Sound volume: channel Crowd1 50/100"), n);
        EXPECT_EQ(log.Count("Sound volume: channel Crowd1 25/100"), n);
        EXPECT_EQ(log.Count("Sound volume:"), 2 * n) << "a change below a hundredth is not logged";
    }
    // Only EXPECTs stand in the loop, so this is reached even when one of them fails.
    gDebugMode = savedDebug;
}

} // namespace
