// The match's weather, headless: the season and latitude choose the type
// with the game's generator, "cForceSnow" and indoor training, the rain
// spells, a replay's rain, the mowing, the rain's fade and frames, the
// snow's flakes, and what the ball and the view read of it.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_fixture.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/rules/weather.h"
#include "game/match/play/ball.h"
#include "game/match/view/match_sounds.h"
#include "game/match/view/weather_view.h"
#include "game/model/fixture.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A world of three grounds: club 1 at latitude 60, club 2 on the equator,
// club 3 at latitude -35; nation 1 plays at club 1's ground.
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        savedDate_ = dateGame;
        ASSERT_EQ(db.Open((dir_.path() / "world.db").string(), 1), SQLITE_OK);
        db.Execute("CREATE TABLE stadium (id INTEGER PRIMARY KEY, latitude REAL)");
        db.Execute("CREATE TABLE club (id INTEGER PRIMARY KEY, stadium INTEGER)");
        db.Execute("CREATE TABLE nation (id INTEGER PRIMARY KEY, stadium INTEGER)");
        db.Execute("INSERT INTO stadium VALUES (1, 60.0), (2, 0.0), (3, -35.0)");
        // Club 4 names stadium 0, which has no row, so its latitude lookup finds nothing. The away
        // side 9 that Fixture() uses has no club row at all, so a ground can come only from the
        // home side.
        db.Execute("INSERT INTO club VALUES (1, 1), (2, 2), (3, 3), (4, 0)");
        db.Execute("INSERT INTO nation VALUES (1, 1)");
    }
    void TearDown() override
    {
        // The engine goes first, while the database, the view and the world it was built on still
        // stand.
        engine_.reset();
        // Closed here because dir_, which holds the database file, is a member and is destroyed
        // only after TearDown.
        db.Close();
        dateGame = savedDate_;
        // The hook is shared by the whole program and outlives the engine, so it is cleared before
        // the next test starts.
        TBall::Hooks().weather = nullptr;
        SetMatchView(nullptr);
        matchtest::ClearMatchWorld();
    }
    // The level decides the table that the home id is looked up in: 0 for clubs, 1 for nations,
    // and no ground for others. The kind becomes the match type, where 6 is the indoor training of
    // these tests.
    TFixture Fixture(int home, int level = 0, int kind = 0)
    {
        TFixture f;
        f.m_HomeTeam = home;
        f.m_AwayTeam = 9;
        f.m_Level = level;
        f.m_MatchType = kind;
        return f;
    }
    // Only the month varies, so a test's season follows from this and the ground's latitude. It
    // overwrites the global date that SetUp saved.
    void Month(int month) { dateGame.Set_DateTimeSerial(2009, month, 10, 12, 0, 0); }
    // An engine of (a copy of) that fixture and tuning lines, its weather set up.
    TMatchEngine& Engine(const TFixture& f, const std::vector<std::string>& ini = {})
    {
        // The old engine holds a pointer to fixture_, so it is destroyed before fixture_ is
        // overwritten. The reference returned by an earlier call ends here too.
        engine_.reset();
        fixture_ = f;
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines(ini));
        // The engine gets the address of the member, not of f, since callers pass temporaries that
        // die at the end of their statement.
        engine_->fixture = &fixture_;
        engine_->SetUpWeather();
        return *engine_;
    }
    testsupport::TempDir dir_;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
    TDateTime savedDate_;
};

// South of the equator the seasons are six months apart from the northern ones, and latitude 0
// counts as south: March is Spring at 50 but Autumn at 0.
TEST_F(WeatherTest, TheSeasonTurnsRoundSouthOfTheEquator)
{
    struct Case {
        int month;
        float latitude;
        TSeason season;
    };
    // The northern rows take the first and last month of each season, so a boundary that slips by
    // one month fails: February is still Winter, March already Spring.
    const std::vector<Case> cases = {
        {1, 50, TSeason::Winter},  {2, 50, TSeason::Winter},  {3, 50, TSeason::Spring},  {5, 50, TSeason::Spring},
        {6, 50, TSeason::Summer},  {8, 50, TSeason::Summer},  {9, 50, TSeason::Autumn},  {11, 50, TSeason::Autumn},
        {12, 50, TSeason::Winter}, {1, -30, TSeason::Summer}, {4, -30, TSeason::Autumn}, {7, -30, TSeason::Winter},
        {10, -30, TSeason::Spring}, {12, -30, TSeason::Summer}, {3, 0, TSeason::Autumn}, {7, 0, TSeason::Winter},
    };
    for (const Case& c : cases) EXPECT_EQ(SeasonOf(c.month, c.latitude), c.season) << c.month << " at " << c.latitude;
    struct Pair {
        TSeason season;
        int lighter, heavier;
    };
    for (const Pair& p : std::vector<Pair>{{TSeason::Spring, 1, 2}, {TSeason::Summer, 0, 1}, {TSeason::Autumn, 1, 2},
                                           {TSeason::Winter, 2, 3}}) {
        // No pair contains -1, so an output that SeasonWeatherPair leaves unwritten fails the
        // comparison.
        int l = -1, h = -1;
        SeasonWeatherPair(p.season, l, h);
        EXPECT_EQ(l, p.lighter);
        EXPECT_EQ(h, p.heavier);
    }
    EXPECT_FLOAT_EQ(HomeGroundLatitude(Fixture(3)), -35.0f);
    EXPECT_FLOAT_EQ(HomeGroundLatitude(Fixture(1, 1)), 60.0f) << "a match of nations: the nation's ground";
    // The fallback of 0 is also the equator's latitude, so to SeasonOf a match without a ground
    // has southern seasons.
    EXPECT_FLOAT_EQ(HomeGroundLatitude(Fixture(1, 2)), 0.0f) << "other levels have no ground";
    EXPECT_FLOAT_EQ(HomeGroundLatitude(Fixture(4)), 0.0f) << "no stadium";
}

// The expected type is worked out from the same seed before the call, so the test fixes the order
// of the draws as well as their odds. An added or swapped draw ahead of these two shifts the
// numbers and breaks it.
TEST_F(WeatherTest, TheTypeIsDrawnFromTheGamesGeneratorBySeasonAndLatitude)
{
    struct Case {
        int home, month;
        // What the draws give: fine on Rand(1, 2) = 1, else heavier when
        // Rand(1, 90) < |latitude| x 0.75.
        float latitude;
        int lighter, heavier;
    };
    // Club 3 in July is in southern winter, pair 2 and 3. Its limit is 35 x 0.75 = 26.25, so draws
    // of 1 to 26 give the heavier type. At latitude 60 the limit is 45 and the comparison is
    // strict, so 1 to 44 do.
    const std::vector<Case> cases = {{1, 1, 60, 2, 3}, {2, 3, 0, 1, 2}, {3, 7, 35, 2, 3}, {1, 7, 60, 0, 1}};
    for (const Case& c : cases) {
        Month(c.month);
        int heavy = 0, seasonal = 0;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SeedRnd(seed);
            int want = kWeatherFine;
            bool heavier = false;
            if (Rand(1, 2) != 1) {
                ++seasonal;
                heavier = float(Rand(1, 90)) < std::fabs(c.latitude) * 0.75f;
                want = heavier ? c.heavier : c.lighter;
            }
            heavy += heavier;
            // Seeding again rewinds the generator, so SetUpMatchWeather meets the very numbers
            // drawn above.
            SeedRnd(seed);
            TWeather w;
            ASSERT_EQ(w.SetUpMatchWeather(Fixture(c.home), true, false), want) << "seed " << seed;
            EXPECT_EQ(w.weatherType, want);
        }
        // At latitude 0 the limit is 0 and the lowest draw is 1, so the heavier type cannot come
        // up. Elsewhere both outcomes must appear among the 300 seeds.
        if (c.latitude == 0) {
            EXPECT_EQ(heavy, 0) << "on the equator the lighter type always wins";
        } else {
            EXPECT_GT(heavy, 0) << c.home;
            EXPECT_LT(heavy, seasonal) << c.home;
        }
    }
}

TEST_F(WeatherTest, ForcedSnowCoversEveryOutdoorMatchAndIndoorTrainingIsWetWithoutRain)
{
    // July at latitude 0 is winter with the lighter type, wet, so any snow here comes from the
    // tuning line and not from a draw.
    Month(7);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (int kind : {0, 3, 7, 8}) {
            SeedRnd(seed);
            TMatchEngine& e = Engine(Fixture(2, 0, kind), {"cForceSnow=1"});
            EXPECT_EQ(e.weathertype, kWeatherSnow) << kind;
            EXPECT_EQ(e.weather->rainMatchFinishTime, 0);
        }
        SeedRnd(seed);
        // Match type 6 outranks the forced snow: the same tuning line that whitens the other kinds
        // leaves this one wet.
        TMatchEngine& e = Engine(Fixture(2, 0, 6), {"cForceSnow=1"});
        EXPECT_EQ(e.weathertype, kWeatherWet);
        for (int minute : {0, 30, 90}) {
            e.matchmin = minute;
            e.UpdateWeather();
            EXPECT_EQ(e.weather->doingweather, 0) << "indoors it never rains";
        }
    }
}

TEST_F(WeatherTest, RainSpellsOfGreyAndWetDays)
{
    // Grey: a spell with one chance in three, minutes 0..120 for 10..110.
    int spells = 0, greys = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Month(3); // autumn on the equator: every day not fine is grey
        SeedRnd(seed);
        TWeather w;
        const int type = w.SetUpMatchWeather(Fixture(2), true, false);
        if (type != kWeatherGrey) continue;
        ++greys;
        // A finish of 0 means no spell. It cannot be mistaken for a real one, which ends at least
        // 10 minutes after a start of 0 or later.
        if (w.rainMatchFinishTime == 0) continue;
        ++spells;
        EXPECT_GE(w.rainMatchStartTime, 0);
        EXPECT_LE(w.rainMatchStartTime, 120);
        EXPECT_GE(w.rainMatchFinishTime - w.rainMatchStartTime, 10);
        EXPECT_LE(w.rainMatchFinishTime - w.rainMatchStartTime, 110);
    }
    // About half of the 3000 days are expected to be grey. The floor of 300 keeps the ratio below
    // from resting on a handful of days.
    ASSERT_GT(greys, 300);
    EXPECT_NEAR(double(spells) / greys, 1.0 / 3.0, 0.06);

    // Wet: always a spell; a start drawn below 0 rains from minute 0.
    int fromKickOff = 0;
    // January at latitude 60 draws from wet and snow. About 600 x 1/2 x 46/90, or 153 seeds, come
    // out wet; the rest are skipped.
    Month(1);
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        SeedRnd(seed);
        TWeather w;
        if (w.SetUpMatchWeather(Fixture(1), true, false) != kWeatherWet) continue;
        EXPECT_GT(w.rainMatchFinishTime, w.rainMatchStartTime);
        EXPECT_GE(w.rainMatchStartTime, 0);
        if (w.rainMatchStartTime == 0) {
            ++fromKickOff;
            w.UpdateStep(0, false);
            EXPECT_EQ(w.doingweather, 1) << "seed " << seed;
        }
    }
    // Without the raising of negative starts to 0, a start of exactly 0 would be rare. More than
    // 20 of them shows that many were raised.
    EXPECT_GT(fromKickOff, 20);
}

TEST_F(WeatherTest, TheSpellFollowsTheMinuteAndTheRKeyMakesItRain)
{
    TWeather w;
    w.rainMatchStartTime = 20;
    w.rainMatchFinishTime = 50;
    // The start minute is inside the spell and the finish minute outside it: with 20 to 50 it
    // rains at 20 and 49, but not at 19 or 50.
    const std::vector<std::pair<int, int>> minutes = {{0, 0}, {19, 0}, {20, 1}, {49, 1}, {50, 0}, {90, 0}};
    for (const auto& [minute, on] : minutes) {
        w.UpdateStep(minute, false);
        EXPECT_EQ(w.doingweather, on) << minute;
    }
    // Minute 90 lies past the spell, so only the key can start this rain. It rewrites the spell to
    // 0 to 1000, which keeps the rain on in later steps without the key.
    w.UpdateStep(90, true);
    EXPECT_EQ(w.doingweather, 1);
    EXPECT_EQ(w.rainMatchStartTime, 0);
    EXPECT_EQ(w.rainMatchFinishTime, 1000);
    // A spell that starts and ends together (snow, none) never falls.
    TWeather none;
    none.UpdateStep(0, false);
    EXPECT_EQ(none.doingweather, 0);
}

TEST_F(WeatherTest, AReplayFlaggedRainingRainsFromItsFirstToItsLastFrame)
{
    // Built by hand because Engine() calls SetUpWeather itself, and the replay flag, the type and
    // the rain flag must be set before that call.
    fixture_ = Fixture(1);
    auto e = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
    e->fixture = &fixture_;
    e->replaying = true;
    e->weathertype = kWeatherGrey;
    e->raining = 1;
    e->matchstatus = TMatchEngine::kReplay;
    e->SetUpWeather();
    EXPECT_EQ(e->weather->weatherType, kWeatherGrey);
    for (int minute : {0, 1, 45, 90, 120, 200}) {
        e->matchmin = minute;
        DoWeatherFrame(*e, 1);
        EXPECT_EQ(e->weather->doingweather, 1) << minute;
    }
    // The flag is turned into a spell by SetUpWeather, so the set-up is run again after the
    // change.
    e->raining = 0;
    e->SetUpWeather();
    DoWeatherFrame(*e, 1);
    EXPECT_EQ(e->weather->doingweather, 0);
}

TEST_F(WeatherTest, TheMowingIsTheHomeIdModFiveAndTheBallReadsTheWeather)
{
    for (int home : {1, 2, 5, 7, 13, 24}) EXPECT_EQ(Engine(Fixture(home)).mowtype, home % 5) << home;
    TMatchEngine& e = Engine(Fixture(2));
    // The spell is written over whatever the set-up drew, so the result does not hang on the
    // generator.
    e.weather->weatherType = kWeatherWet;
    e.weather->rainMatchStartTime = 0;
    e.weather->rainMatchFinishTime = 30;
    e.matchmin = 10;
    e.UpdateWeather();
    int type = -1;
    // The hook answers whether it is raining and writes the weather type through its argument.
    ASSERT_TRUE(TBall::Hooks().weather);
    EXPECT_TRUE(TBall::Hooks().weather(type));
    EXPECT_EQ(type, kWeatherWet);
    EXPECT_EQ(e.raining, 1) << "the replay header records the rain";
    e.matchmin = 30;
    e.UpdateWeather();
    EXPECT_FALSE(TBall::Hooks().weather(type));
    EXPECT_EQ(e.raining, 0);
}

// At gs 0.5 the volume gains 0.0015 a step and is full after about 667 steps. The opacity stops at
// 0.3 and, once the rain ends, loses 0.0005 a step, so it needs about 600 steps to go. RampRain
// returns whether the overlay is to be drawn.
TEST_F(WeatherTest, TheRainFadesInOverAboutOneOverPointZeroZeroThreeGsStepsCappedByTheEffectsVolume)
{
    for (float gs : {0.1f, 0.5f, 1.0f}) {
        TWeather w;
        w.doingweather = 1;
        int steps = 0;
        // The step limit ends the loop if the volume never reaches 1; the count check below then
        // fails.
        while (w.volRain < 1 && steps < 100000) {
            EXPECT_TRUE(w.RampRain(1, gs, 1.0f));
            ++steps;
        }
        EXPECT_NEAR(steps, 1 / (0.003 * gs), 1.0) << gs;
        EXPECT_FLOAT_EQ(w.alphaRain, 0.3f);
        // Stopped: it fades out; the overlay goes once its opacity is gone.
        w.doingweather = 0;
        int out = 0;
        while (w.RampRain(1, gs, 1.0f)) ++out;
        // Each step that shrinks the opacity draws, the last at opacity 0.
        EXPECT_NEAR(out, 0.3 / (0.001 * gs) + 1, 1.0);
        // The sound fades on after the overlay is gone.
        for (int i = 0; i < out; ++i) EXPECT_FALSE(w.RampRain(1, gs, 1.0f));
        EXPECT_FLOAT_EQ(w.volRain, 0);
    }
    TWeather capped;
    capped.doingweather = 1;
    // The cap of 0.4 is reached after about 134 steps, so the remaining ones show that the volume
    // stays there.
    for (int i = 0; i < 5000; ++i) capped.RampRain(1, 1.0f, 0.4f);
    EXPECT_FLOAT_EQ(capped.volRain, 0.4f) << "never above the effects volume";
}

TEST_F(WeatherTest, TheRainPictureStepsDownAFrameEvery70Ms)
{
    TWeather w;
    // A frame needs more than 70 ms since the last change: 71 steps from 0 round to 7, 141 is
    // exactly 70 later and holds, 142 steps to 6.
    const std::vector<std::pair<long long, int>> frames = {{50, 0}, {71, 7}, {100, 7}, {141, 7}, {142, 6},
                                                           {213, 5}, {284, 4}, {300, 4}};
    for (const auto& [now, frame] : frames) {
        w.StepRainFrame(now);
        EXPECT_EQ(w.rainFrame, frame) << now;
    }
}

TEST_F(WeatherTest, FlakesWrapInsideTheBoxAndDriftAtMostPointZeroFiveOne)
{
    TWeather w;
    // A flake past an edge is moved by the full size of the box, 150 by 300 by 200, so it keeps
    // its overshoot: x of -76 becomes 74, one unit inside the far edge at 75. x and y are centred
    // on 0, while z runs from 0 to 200.
    const std::vector<std::pair<TSnowFlake, TSnowFlake>> wraps = {
        {{-76, 0, 10}, {74, 0, 10}}, {{76, 0, 10}, {-74, 0, 10}}, {{0, -151, 10}, {0, 149, 10}},
        {{0, 151, 10}, {0, -149, 10}}, {{0, 0, -1}, {0, 0, 199}}, {{0, 0, 201}, {0, 0, 1}}, {{5, 5, 5}, {5, 5, 5}}};
    for (auto [in, want] : wraps) {
        w.Wrap(in);
        EXPECT_FLOAT_EQ(in.x, want.x);
        EXPECT_FLOAT_EQ(in.y, want.y);
        EXPECT_FLOAT_EQ(in.z, want.z);
    }
    // The effects generator is seeded so that each run checks the same flakes.
    FxSeedRnd(4);
    const auto rnd = [](float lo, float hi) { return FxRnd(lo, hi); };
    w.CreateSnow(500, rnd);
    ASSERT_EQ(w.l_Flakes.size(), 500u);
    // This mapping hands each position back unchanged, so the flakes' own coordinates can be held
    // against the box.
    const auto same = [](float x, float y, float z, float& lx, float& ly, float& lz) { lx = x, ly = y, lz = z; };
    for (int frame = 0; frame < 400; ++frame) {
        // The camera sweeps to and fro: a tenth of its move carries the flakes.
        const float a = frame % 50 < 25 ? 3.0f : -3.0f;
        w.DoSnow(a, -a, 0.6f, rnd, same);
        for (const TSnowFlake& f : w.l_Flakes) {
            ASSERT_LE(std::fabs(f.vx), 0.051f);
            ASSERT_LE(std::fabs(f.vz), 0.051f);
            // Wrapped before it moved: at most one frame's move outside.
            ASSERT_LE(std::fabs(f.x), w.weather_x + 3.06f);
            ASSERT_LE(std::fabs(f.y), w.weather_y + 0.61f);
            ASSERT_GE(f.z, -3.06f);
            ASSERT_LE(f.z, w.weather_z + 3.06f);
        }
    }
    w.FreeWeather();
    EXPECT_TRUE(w.l_Flakes.empty());
    EXPECT_EQ(w.doingweather, 0);
}

TEST_F(WeatherTest, TheViewLaysTheGroundSkyAndOneBatchOfFlakes)
{
    struct Case {
        int type;
        bool indoor;
        const char* ground;
        int r, g, b;
    };
    const std::vector<Case> cases = {{0, false, "Media/Pitch/Pitch_Grass.png", 80, 150, 30},
                                     {1, false, "Media/Pitch/Pitch_Grass.png", 80, 150, 30},
                                     {2, false, "Media/Pitch/Pitch_Mud.png", 138, 148, 0},
                                     {3, false, "Media/Pitch/Pitch_Snow.png", 198, 200, 186},
                                     {2, true, "Media/Pitch/Pitch_Indoor2.png", 60, 30, 255}};
    for (const Case& c : cases) {
        int r = 0, g = 0, b = 0;
        WeatherClearColour(c.type, c.indoor, r, g, b);
        EXPECT_EQ(std::string(WeatherGroundPath(c.type, c.indoor)), c.ground);
        // The three parts are packed into one number, so a single comparison covers the whole
        // colour.
        EXPECT_EQ(r * 65536 + g * 256 + b, c.r * 65536 + c.g * 256 + c.b) << c.type;
    }
    // Snow in the game's data folder: the flakes are one mesh of quads
    // around the camera, gone when the weather is freed.
    testsupport::FolderSwap folders;
    folders.App(testsupport::dataDir());
    folders.Save(dir_.str());
    if (!camera_match) camera_match = e3d::CreateCamera();
    // Only the two weather calls are passed on to the real looks; the rest of the view stays as
    // the base class has it.
    struct TWithLooks : TMatchView {
        void SetUpWeather(TMatchEngine& e) override { SetUpWeatherLooks(e); }
        void FreeWeather(TMatchEngine& e) override { FreeWeatherLooks(e); }
    } view;
    // Installed before Engine(), whose SetUpWeather call is what makes the view lay the ground,
    // sky and flakes.
    SetMatchView(&view);
    TMatchEngine& e = Engine(Fixture(1), {"cForceSnow=1", "cSnowFlakes=300"});
    EXPECT_EQ(e.weather->l_Flakes.size(), 300u);
    EXPECT_EQ(SnowBatchVertices(), 4 * 300);
    EXPECT_TRUE(e.grass);
    EXPECT_TRUE(e.sky) << "the dark sky of a snowy day";
    // A copy, because the frame moves the flakes in place. They are compared by index, so their
    // order must hold from frame to frame.
    const std::vector<TSnowFlake> before = e.weather->l_Flakes;
    e.matchstatus = TMatchEngine::kPlaying;
    DoWeatherFrame(e, 1);
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += before[i].y != e.weather->l_Flakes[i].y;
    EXPECT_EQ(moved, 300) << "every flake falls";

    // A held replay holds its flakes and its rain; a running one moves them.
    e.matchstatus = TMatchEngine::kReplay;
    // Runs one frame with the replay held or running and returns how many flakes changed height.
    const auto flakesMoved = [&](bool stepping) {
        const std::vector<TSnowFlake> was = e.weather->l_Flakes;
        e.replayStepping = stepping;
        DoWeatherFrame(e, 1);
        int n = 0;
        for (size_t i = 0; i < was.size(); ++i) n += was[i].y != e.weather->l_Flakes[i].y;
        return n;
    };
    EXPECT_EQ(flakesMoved(false), 0);
    EXPECT_EQ(flakesMoved(true), 300);
    TWeather& w = *e.weather;
    w.weatherType = kWeatherWet;
    w.rainMatchStartTime = 0, w.rainMatchFinishTime = 1000;
    // With the last picture change at 0 and the clock at 1000, a new rain frame is long due. The
    // picture staying at 3 is therefore the hold's doing, not the timer's.
    w.alphaRain = 0.2f, w.rainFrame = 3, w.rainTime = 0;
    gMillisecs = 1000;
    e.replayStepping = false;
    DoWeatherFrame(e, 5);
    EXPECT_EQ(w.rainFrame, 3);
    EXPECT_EQ(w.alphaRain, 0.2f);
    e.replayStepping = true;
    DoWeatherFrame(e, 5);
    // One frame down, from 3 to 2, although 1000 ms have passed: a late call does not catch up the
    // missed pictures.
    EXPECT_EQ(w.rainFrame, 2);
    EXPECT_GT(w.alphaRain, 0.2f);
    e.FreeWeather();
    EXPECT_EQ(SnowBatchVertices(), 0);
    EXPECT_TRUE(e.weather->l_Flakes.empty());
    EXPECT_FALSE(e.sky);
    // The view is a local of this test and would be gone by TearDown, so the engine is destroyed
    // while it still exists, and then the global pointer to it is cleared.
    engine_.reset();
    SetMatchView(nullptr);
}

} // namespace
