// The match's weather and sounds in the real game's window, in debug mode
// (the mixer then logs each sound it starts): a quick match on a data folder
// whose Engine.ini forces snow shows the snow ground and flakes that move;
// on a fine summer's day holding r brings the rain overlay
// and the rain's sound on the weather channel; the crowd's two loops play.
// A career match leaves the user's match picture, which the next day's
// newspaper prints. The test runs a copy of this program as the game.
#include "app/globals.h"
#include "game/match/core/match_engine.h"
#include "game/match/rules/weather.h"
#include "game/match/window/window_match.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "gui/toolkit.h"
#include "platform/pixmap.h"
#include "game/shell/shell_hooks.h"
#include "career_child_support.h"
#include "game/model/match_report.h"
#include "state_file_support.h"
#include "support/career_db.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

namespace fs = std::filesystem;

constexpr const char* kChildVariable = "TVL_MATCH_WEATHER_CHILD";

// --- The game side (the child process) ------------------------------------------------

std::string WeatherState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " steps=" << WindowMatchCounts().steps << " user=" << PlayerClubId;
    if (matchengine && matchengine->weather) {
        const TWeather& w = *matchengine->weather;
        // The flakes' heights summed: it changes while they fall.
        double heights = 0;
        for (const TSnowFlake& f : w.l_Flakes) heights += f.y;
        out << " weather=" << w.weatherType << " raining=" << w.doingweather
            << " alpha=" << int(std::lround(w.alphaRain * 1000)) << " flakes=" << w.l_Flakes.size()
            << " heights=" << std::lround(heights);
    }
    // The user's match picture, once it is there.
    if (PlayerId > 0) {
        std::error_code ec;
        out << " matchpix=" << (fs::exists(TMatchReport::MatchPicturePath(), ec) ? 1 : 0) << " playerid=" << PlayerId
            << NextFixtureWords();
    }
    return out.str();
}

TEST(MatchWeatherChild, RunsTheGame)
{
    const char* child = std::getenv(kChildVariable);
    if (!child) GTEST_SKIP() << "runs only as the test's game";
    // A career: made with nobody at its boxes and played to the user's
    // match day; the match itself is the test's.
    if (std::string(child) == "career")
        MakeCareerOnFirstStart([] {
            InstallModalCareerUi();
            PlayToUsersMatchDay();
        }, nullptr, false);
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        play();
        statefile::WriteOnChange(WeatherState());
    };
    statefile::RunGameWritingState(WeatherState);
}

// --- The test side ------------------------------------------------------------------------

// Steps after which the ball is in play.
constexpr int kAfterKickOff = 2000;

class MatchWeather : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
        // Debug mode: the mixer logs the sounds it starts.
        UseDebugMode();
    }
    // A key of the copied Engine.ini set to value.
    void SetEngineKey(const std::string& key, const std::string& value)
    {
        const fs::path engine = install_.path() / "Data" / "Settings" / "Engine.ini";
        std::string text = readFile(engine);
        const auto at = text.find(key + "=");
        if (at != std::string::npos) text.replace(at, text.find_first_of("\r\n", at) - at, key + "=" + value);
        else text += "\r\n" + key + "=" + value + "\r\n";
        writeFile(engine, text);
    }
    // Every ground of the copied world a hair north or south of the equator,
    // in the hemisphere where the quick match's day (today's date) falls in
    // summer, whose heavier weather then never wins: a fine day. (In spring
    // and autumn no ground has summer: a grey day, with a rain spell one
    // time in three, mostly later in the match.)
    void FineGrounds()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const int month = local.tm_mon + 1;
        const std::string latitude = month >= 6 && month <= 8 ? "0.001" : "0";
        sqlite3* world = nullptr;
        ASSERT_EQ(sqlite3_open((install_.path() / "Data" / "Database" / "TVL4.db").c_str(), &world), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(world, ("UPDATE stadium SET latitude = " + latitude).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(world);
        summer_ = month <= 2 || (month >= 6 && month <= 8) || month == 12;
    }
    bool summer_ = false;
    std::string GameLog() const
    {
        std::string all;
        for (const auto& e : fs::recursive_directory_iterator(home_.path()))
            if (e.path().extension() == ".log") all += readFile(e.path().string());
        return all;
    }
    // The game started, its window confirmed, the quick match played by the
    // computer on both sides, in play.
    std::unique_ptr<WindowDriver> StartQuickMatchInPlay(Game& game, std::string& id)
    {
        ConfirmSettingsWindow(game, id);
        auto d = std::make_unique<WindowDriver>(game, id, home_.str() + "state.txt");
        if (!HasFatalFailure()) QuickMatchInPlay(game, *d);
        return d;
    }
    void QuickMatchInPlay(Game& game, WindowDriver& d)
    {
        ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
        ASSERT_NO_FATAL_FAILURE(ComputerPlaysBothToMatchScreen(d));
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
        ASSERT_TRUE(d.Await([](const State& s) { return s.num("steps") > kAfterKickOff; }, 120)) << d.Trace();
    }
    Game Start(const std::string& mode = "quick")
    {
        return Game(exe_, home_.path(), {"--gtest_filter=MatchWeatherChild.*"},
                    {{kChildVariable, mode},
                     {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                           "kitselectpanel/btn_JoyControl1", WindowDriver::kKitScreenPlay,
                                           "navpanel/btn_Play", "navpanel/btn_Home", "navpanel/btn_News",
                                           WindowDriver::kIncidentOption, WindowDriver::kIncidentPlay,
                                           WindowDriver::kIncidentText, WindowDriver::kNewsBack})}});
    }
};

TEST_F(MatchWeather, ForcedSnowShowsTheSnowGroundAndFallingFlakes)
{
    SetEngineKey("cForceSnow", "1");
    SetEngineKey("cSnowFlakes", "1500");
    Game game = Start();
    std::string id;
    const std::unique_ptr<WindowDriver> driver = StartQuickMatchInPlay(game, id);
    ASSERT_FALSE(HasFatalFailure());
    WindowDriver& d = *driver;
    EXPECT_EQ(d.Now()["weather"], "3");
    EXPECT_EQ(d.Now()["flakes"], "1500");
    const Geometry g = WindowGeometry(id);
    const Shot shot(g);
    KeepShot(shot, "weather_snow.png");
    // The ground below the middle of the screen is snow: light and grey,
    // where a fine day's pitch is green.
    int snow = 0, total = 0;
    for (int y = 330; y < 560; y += 6)
        for (int x = 40; x < 760; x += 6) {
            const Rgb c = RgbOf(shot.at(x, y));
            snow += c.r > 150 && c.g > 150 && c.b > 150 && std::abs(c.r - c.b) < 50;
            ++total;
        }
    EXPECT_GT(double(snow) / total, 0.5) << "no snow on the ground";
    // The flakes fall between frames.
    const std::string heights = d.Now()["heights"];
    EXPECT_TRUE(d.Await([&](const State& s) { return s["heights"] != heights; }, 10)) << "the flakes stand still";
    const std::string log = GameLog();
    EXPECT_NE(log.find("Media/Pitch/Pitch_Snow.png"), std::string::npos);
    EXPECT_NE(log.find("Crowdloop1.ogg on channel Crowd1"), std::string::npos) << "the crowd's first loop";
    EXPECT_NE(log.find("Crowdloop2.ogg on channel Crowd2"), std::string::npos) << "the crowd's second loop";
    EXPECT_TRUE(game.running());
}

TEST_F(MatchWeather, HoldingRBringsTheRainOverlayAndItsSoundOnTheWeatherChannel)
{
    ASSERT_NO_FATAL_FAILURE(FineGrounds());
    SetEngineKey("cForceSnow", "0");
    Game game = Start();
    std::string id;
    const std::unique_ptr<WindowDriver> driver = StartQuickMatchInPlay(game, id);
    ASSERT_FALSE(HasFatalFailure());
    WindowDriver& d = *driver;
    if (summer_) {
        EXPECT_EQ(d.Now()["weather"], "0") << "a fine summer's day";
        ASSERT_EQ(d.Now()["raining"], "0");
    } else if (d.Now()["raining"] != "0") {
        // Spring and autumn have no fine day: a grey day's rain spell may
        // start at minute 0 (about one match in seven hundred), and then
        // there is no dry screen to compare with.
        GTEST_SKIP() << "a grey day whose rain spell started at kick-off";
    }
    EXPECT_EQ(d.Now()["alpha"], "0");
    const Geometry g = WindowGeometry(id);
    const Shot before(g);
    Xdo("keydown --window " + id + " r");
    const bool rains = d.Await([](const State& s) { return s["raining"] == "1" && s.num("alpha") >= 300; }, 60);
    const Shot during(g);
    Xdo("keyup --window " + id + " r");
    ASSERT_TRUE(rains) << d.Trace() << " " << d.Now()["raining"] << " " << d.Now()["alpha"];
    KeepShot(before, "weather_before_rain.png");
    KeepShot(during, "weather_rain.png");
    // The overlay covers the whole screen: every part of it changed.
    int changed = 0, parts = 0;
    for (int py = 0; py < 4; ++py)
        for (int px = 0; px < 4; ++px, ++parts)
            changed += ShotsDiffer(before, during, px * g.w / 4, py * g.h / 4, g.w / 4, g.h / 4, 3) > 0.05;
    EXPECT_EQ(changed, parts) << "the rain does not cover the screen";
    const std::string log = GameLog();
    EXPECT_NE(log.find("Media/Sounds/Match/Rain.ogg on channel Weather"), std::string::npos) << "no rain heard";
    EXPECT_NE(log.find("Crowdloop1.ogg on channel Crowd1"), std::string::npos);
    EXPECT_NE(log.find("Crowdloop2.ogg on channel Crowd2"), std::string::npos);
    EXPECT_TRUE(game.running());
}

// A career match: some 20 s into play the user's match picture appears,
// 370 x 236, a picture of the pitch; the next day's newspaper prints it
// beside the report.
TEST_F(MatchWeather, ACareerMatchLeavesItsPictureForTheNextDaysNewspaper)
{
    Game game = Start("career");
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && !s.modal(); }, 60)) << d.Trace();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 60))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    // The picture comes with open play, 20 s of program time after the last.
    ASSERT_TRUE(d.Await([](const State& s) { return s["matchpix"] == "1"; }, 240)) << d.Trace() << GameLog();
    const std::string picture = SaveLoc() + "Images/Temp/MatchPix" + d.Now()["playerid"] + ".png";
    PixmapPtr pix;
    for (int i = 0; i < 20 && !pix; ++i, Sleep(100)) pix = LoadPixmapPNG(picture);
    ASSERT_NE(pix, nullptr) << picture;
    EXPECT_EQ(pix->Width(), 370);
    EXPECT_EQ(pix->Height(), 236);
    // A drawn frame of the pitch: mostly grass green, in many shades (a
    // frame left blank or cleared would be one colour), none of it black.
    int green = 0, black = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < pix->Height(); ++y)
        for (int x = 0; x < pix->Width(); ++x) {
            const uint32_t p = pix->ReadPixel(x, y) & 0xFFFFFFu;
            const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
            green += g > r && g > b;
            black += p == 0;
            colours.insert(p);
        }
    const int all = pix->Width() * pix->Height();
    KeepShot(pix, "weather_matchpix.png");
    EXPECT_GT(green, all / 2) << "the picture is not of the pitch";
    EXPECT_LT(black, all / 100) << "the picture is of an undrawn frame";
    EXPECT_GT(colours.size(), 100u) << "the picture is one colour";
    for (const auto& e : fs::directory_iterator(SaveLoc() + "Images/Temp"))
        EXPECT_EQ(e.path().extension().string().find("part"), std::string::npos) << "a half-written file stays";

    // Esc, Skip, Yes: full time; Play: the fixtures; the next day's paper.
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.AwaitScreen("fixturescreen", 240)) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return !s.has("match") && s.rect("navpanel/btn_Home").shown; }, 60))
        << d.Trace();
    const std::string date = d.Now()["date"];
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [&](const State& s) { return s["date"] != date; }, 120)) << d.Trace();
    // The day may stop on an incident of his life (or a sponsor's offer).
    ASSERT_TRUE(d.HomeWithTheNewspaper()) << d.WhereTheDayStopped();
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_News", [](const State& s) { return s.screen() == "newspaperscreen"; }, 30))
        << d.Trace();
    Sleep(500);
    const Geometry g = WindowGeometry(id);
    const Shot paper(g);
    KeepShot(paper, "weather_newspaper.png");
    // The picture stands right of the middle below the headline: no plain
    // paper there, and its shades vary.
    int shades[256] = {};
    int distinct = 0;
    for (int y = 210; y < 440; y += 3)
        for (int x = 430; x < 790; x += 3) {
            const Rgb c = RgbOf(paper.at(x, y));
            distinct += shades[(c.r + c.g + c.b) / 3]++ == 0;
        }
    EXPECT_GT(distinct, 40) << "no match picture on the page";
    EXPECT_TRUE(game.running());
}

} // namespace
