// Replays in the real game's window: a quick match played a while, F1: the
// viewer blinks "Replay" over a moving picture with the sky at its top; the
// pass key held pauses it; Escape: the match screen, whose replay button
// opens the viewer again; the replay is saved once; Escape: the match
// screen. Back on the start screen the replays table lists it; loading it
// plays it under its title and Escape returns to the start screen. A cut file and one of random
// bytes each give the message box, after which the start screen still
// works. The test runs a copy of this program as the game, beside a data
// folder whose world is the small test world.
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/match/window/replay_window.h"
#include "game/match/window/window_match.h"
#include "game/model/null_member.h"
#include "game/model/screen_message.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "gui/table.h"
#include "match_child_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_REPLAY_WINDOW_CHILD";

// --- The game side (the child process) ------------------------------------------------

// The viewer's frames drawn, and whether the last one held the replay (the
// pass key down): the test compares pictures drawn while it was held. The
// live match's messages ("Throw In") still glide and fade over the viewer,
// by the clock: the test holds the replay once none is left.
long long gViewerFrames = 0;

std::string ReplayState()
{
    const TMatchEngine* e = matchengine;
    const bool held = e && e->matchstatus == TMatchEngine::kReplay && !e->replayStepping;
    // Open play: in play and past the kick-off's wait (7 until the
    // footballers may move again after a kick-off).
    const TBall* ball = TBall::SelectActiveBall();
    const bool open = e && e->matchstatus == TMatchEngine::kPlaying && e->m_PlayStatus == 1 && ball &&
                      ball->m_iMatchPlayStatusWhenKicked != 7;
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " viewed=" << gViewerFrames << " held=" << held << " msgs=" << TScreenMessage::list.Count()
        << " open=" << open
        << " steps=" << WindowMatchCounts().steps << " user=" << PlayerClubId << " files=" << ReplayFiles()
        << " rows=" << (tbl_LoadReplay ? tbl_LoadReplay->CountItems() : -1) << " nulls=";
    std::string nulls;
    for (const std::string& name : NullMembersReached()) nulls += (nulls.empty() ? "" : ",") + name;
    out << gadgetstate::Encode(nulls);
    return out.str();
}

TEST(ReplayWindowChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The world is made with nobody at its message boxes, then closed: the
    // start screen as a new user sees it.
    MakeCareerForMatch(true);
    auto viewer = ReplayFramePass();
    ReplayFramePass() = [viewer](long long now) {
        viewer(now);
        ++gViewerFrames;
    };
    RunMatchGameWritingState(ReplayState);
}

// --- The test side ------------------------------------------------------------------------

// The 3D picture between the top (the word and the title) and the panel.
constexpr int kViewX = 0, kViewY = 60, kViewW = 800, kViewH = 420;

// White pixels of the band at the top centre where the word "Replay" and a
// replay file's title stand. Both are drawn pure white; the fine sky behind
// them is light (about 180-220 a channel) and the grass below it is green, so
// only the words and a cloud come near white.
int TopWhite(const Shot& s)
{
    int white = 0;
    for (int y = 12; y < 40; ++y)
        for (int x = 250; x < 550; ++x) {
            const Rgb c = RgbOf(s.at(x, y));
            white += c.r >= 245 && c.g >= 245 && c.b >= 245;
        }
    return white;
}

// The share of the top rows beside the blinking word that are sky: blue
// over red and not below green (a fine or a dark sky, or its haze near the
// horizon; grass and the green clear colour are green first).
double TopSky(const Shot& s)
{
    int sky = 0, total = 0;
    for (int y = 1; y < 9; ++y)
        for (int x = 0; x < 800; x += 2) {
            if (x >= 250 && x < 550) continue;
            const Rgb c = RgbOf(s.at(x, y));
            sky += c.b > c.r && c.b > c.g - 8;
            ++total;
        }
    return double(sky) / total;
}

// A shot once the viewer has drawn ten frames more than `since`: it steps
// the replay a frame at a time as it draws, and a loaded machine may draw
// none in half a second.
Shot ShotAfterViewerFrames(WindowDriver& d, const Geometry& g, int since)
{
    EXPECT_TRUE(d.Await([since](const State& s) { return s.num("viewed") >= since + 10; }, 60)) << d.Trace();
    return Shot(g);
}

// A shot whose 3D picture differs from `from`, taken each ten viewer frames
// for at most 1,000 frames (the ten seconds a replay holds). Ten frames are
// a tenth of a second of play, and a replay may pass through a moment when
// nobody moves, such as the wait before a kick-off or a free kick.
Shot MovedShot(WindowDriver& d, const Geometry& g, const Shot& from, int since)
{
    Shot later = ShotAfterViewerFrames(d, g, since);
    for (int frames = 10; frames < 1000 && ShotsDiffer(from, later, kViewX, kViewY, kViewW, kViewH, 1) == 0;
         frames += 10) {
        since = d.Now().num("viewed");
        later = ShotAfterViewerFrames(d, g, since);
        if (frames == 10) std::cout << "The replay stood still over ten frames at viewer frame " << since << std::endl;
    }
    return later;
}

class ReplayWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    std::string Replays() const { return SaveLoc() + "Replays/"; }
    // The replays panel opened afresh, its table refilled, row 0 chosen.
    void OpenReplays(WindowDriver& d, int rows)
    {
        ASSERT_TRUE(d.ClickGadget("startpanel/btn_replays",
                                  [rows](const State& s) {
                                      return s.rect("replayspanel/btn_loadreplay").shown && s.num("rows") == rows;
                                  },
                                  30))
            << d.Trace();
    }
    // Load: the message box (answered), then the start screen again.
    void LoadDamaged(WindowDriver& d, const std::string& bytes, const std::string& what)
    {
        testsupport::writeFile(Replays() + "Replay_02.rep", bytes);
        ASSERT_NO_FATAL_FAILURE(OpenReplays(d, 1));
        const size_t answered = d.Answered().size();
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle("replayspanel/btn_loadreplay", x, y)) << d.Trace();
        d.Press(x, y);
        d.MoveAway();
        ASSERT_TRUE(d.Await([answered, &d](const State& s) {
            return d.Answered().size() > answered && s.screen() == "startscreen" && !s.modal() &&
                   !s.rect("replayspanel/btn_loadreplay").shown;
        }, 60)) << what << d.Trace();
        EXPECT_NE(d.Answered().back().find("cannot be played"), std::string::npos) << what << ": " << d.Answered().back();
        EXPECT_FALSE(d.Now().has("match")) << what;
    }
};

TEST_F(ReplayWindow, AReplayIsWatchedSavedAndPlayedFromTheStartScreen)
{
    Game game(exe_, home_.path(), {"--gtest_filter=ReplayWindowChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_JoyControl1", "startpanel/btn_replays",
                                     "replayspanel/btn_loadreplay", "matchreplaycampanel/btn_savereplay",
                                     "navpanelmatch/btn_MatchReplay",
                                     WindowDriver::kMessageText})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    const std::string nulls = d.Now()["nulls"];
    ASSERT_NO_FATAL_FAILURE(ComputerPlaysBothToMatchScreen(d));

    // Fifteen seconds of play, and eleven since open play began, then F1:
    // the viewer. It shows the last ten seconds (1,000 steps), so none of
    // its frames fall in the kick-off's wait, when nobody moves (a loaded
    // machine draws the viewer's first frames slowly, and a still start
    // would look like a replay standing still).
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    int openAt = -1;
    ASSERT_TRUE(d.Await([&openAt](const State& s) {
        if (openAt < 0 && s["open"] == "1") openAt = s.num("steps");
        return openAt >= 0 && s.num("steps") > std::max(1500, openAt + 1100);
    }, 180)) << d.Trace();
    Xdo("key --window " + id + " F1");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "7" && s.screen() == "matchreplayscreen"; }, 30))
        << d.Trace();
    const Geometry g = WindowGeometry(id);
    Sleep(300);
    const Shot first(g);
    const int firstViewed = d.Now().num("viewed");
    KeepShot(first, "replay_viewer.png");
    // Over the stands, beyond the ground, the sky.
    EXPECT_GT(TopSky(first), 0.8) << "no sky at the top of the replay";
    // The word blinks, a second shown and a second not: shots a second on
    // and after until both are seen (a loaded machine draws few frames, so
    // two fixed moments could fall in one phase), for at most ten seconds.
    Sleep(1000);
    Shot later(g);
    int most = std::max(TopWhite(first), TopWhite(later)), least = std::min(TopWhite(first), TopWhite(later));
    for (int i = 0; i < 40 && most - least <= 15; ++i) {
        Sleep(250);
        later = Shot(g);
        most = std::max(most, TopWhite(later));
        least = std::min(least, TopWhite(later));
    }
    EXPECT_GT(most - least, 15) << "no blinking word at the top: " << least << " to " << most;
    later = MovedShot(d, g, first, firstViewed);
    EXPECT_GT(ShotsDiffer(first, later, kViewX, kViewY, kViewW, kViewH, 1), 0) << "the replay stands still";

    // The pass key held: the picture holds. The shots are of frames the
    // game drew with the key seen down (a loaded machine may take a second
    // to see it), the second at least two frames and 0.7 s after the first,
    // and no match message is still moving over it (one lasts five seconds).
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("msgs") == 0; }, 30)) << d.Trace();
    Xdo("keydown --window " + id + " x");
    long long heldFrame = 0;
    ASSERT_TRUE(d.Await([&heldFrame](const State& s) {
        if (s["held"] != "1") return false;
        heldFrame = heldFrame ? heldFrame : s.num("viewed");
        return s.num("viewed") > heldFrame;
    }, 30)) << d.Trace();
    const Shot held(g);
    const long long heldShot = d.Now().num("viewed");
    Sleep(700);
    ASSERT_TRUE(d.Await([heldShot](const State& s) { return s["held"] == "1" && s.num("viewed") >= heldShot + 2; }, 30))
        << d.Trace();
    const Shot heldLater(g);
    Xdo("keyup --window " + id + " x");
    KeepShot(held, "replay_held.png");
    KeepShot(heldLater, "replay_held_later.png");
    EXPECT_EQ(ShotsDiffer(held, heldLater, kViewX, kViewY, kViewW, kViewH, 1), 0) << "the paused replay moves";

    // Escape: the match screen; its replay button opens the viewer again.
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 30))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget("navpanelmatch/btn_MatchReplay",
                              [](const State& s) { return s["match"] == "7" && s.screen() == "matchreplayscreen"; }, 30))
        << d.Trace();

    // Saved once: a second press adds no file.
    ASSERT_TRUE(d.ClickGadget("matchreplaycampanel/btn_savereplay", [](const State& s) { return s.num("files") == 1; }, 30))
        << d.Trace();
    EXPECT_TRUE(std::filesystem::exists(Replays() + "Replay_01.rep"));
    int x = 0, y = 0;
    ASSERT_TRUE(d.Middle("matchreplaycampanel/btn_savereplay", x, y));
    d.Press(x, y);
    d.MoveAway();
    Sleep(1000);
    EXPECT_EQ(d.Now().num("files"), 1) << "the replay was saved twice";

    // Escape: the match screen; Quit, Yes: the start screen.
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 30))
        << d.Trace();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << d.Trace();
    d.PassKitScreens(false);

    // The replays table lists it; loading it plays it under its title.
    ASSERT_NO_FATAL_FAILURE(OpenReplays(d, 1));
    ASSERT_TRUE(d.ClickGadget("replayspanel/btn_loadreplay",
                              [](const State& s) { return s["match"] == "7" && s.screen() == "matchreplayscreen"; }, 60))
        << d.Trace() << game.Output();
    Sleep(300);
    const Shot played(g);
    const int playedViewed = d.Now().num("viewed");
    Sleep(500);
    const Shot playedLater = MovedShot(d, g, played, playedViewed);
    KeepShot(played, "replay_file.png");
    KeepShot(playedLater, "replay_file_later.png");
    EXPECT_GT(std::min(TopWhite(played), TopWhite(playedLater)), 15) << "no title at the top";
    EXPECT_GT(ShotsDiffer(played, playedLater, kViewX, kViewY, kViewW, kViewH, 1), 0) << "the replay file stands still";
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s.screen() == "startscreen" && !s.has("match") && !s.modal(); }, 60))
        << d.Trace();

    // A cut copy and random bytes under a sound header: the message, no match.
    const std::string saved = testsupport::readFile(Replays() + "Replay_01.rep");
    std::filesystem::rename(Replays() + "Replay_01.rep", Replays() + "Replay_01.kept");
    ASSERT_NO_FATAL_FAILURE(LoadDamaged(d, saved.substr(0, saved.size() - 30), "a cut copy"));
    const size_t header = saved.find("-\r\n-\r\n-\r\n-\r\n") + 12;
    std::string noise = saved.substr(0, header);
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>(random() & 0xff);
    ASSERT_NO_FATAL_FAILURE(LoadDamaged(d, noise, "random bytes"));

    // The start screen still works.
    ASSERT_NO_FATAL_FAILURE(OpenQuickMatchPanel(game, d));
    EXPECT_TRUE(d.Now().rect("quickmatchpanel/btn_quickmatchplay").shown);
    EXPECT_EQ(d.Now()["nulls"], nulls) << "a stand-in was reached";
    EXPECT_TRUE(game.running());
}

} // namespace
