// A whole match of the user's club in the real game's window, by real keys
// and clicks: a player-manager of the small test world (made by the
// program's own career creation) plays his fixture from the kit screen to
// full time. The first half by a fixed script of held arrows with sprint,
// passes, lobs, shots and calls; a 2 s hold of one arrow moves him; Esc, the
// replay saved, play again; Esc and back. At half time a starter and a
// substitute are swapped on the club screen; the second half by the same
// script; the replay saved again; Play ends the match on the fixtures screen.
// One more day. The test runs a copy of this program as
// the game, beside a data folder of the test world.
#include "app/globals.h"
#include "app/missing_lookups.h"
#include "app/sqliter.h"
#include "game/match/actors/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/replay/replay_file.h"
#include "game/match/window/replay_window.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "game/world/core/db_helpers.h"
#include "game/world/core/db_names.h"
#include "game/world/core/pitch_geometry.h"
#include "gui/table.h"
#include "platform/input.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_WHOLE_MATCH_CHILD";
// Set for the second start: the start screen of the career already made.
constexpr const char* kAgainVariable = "TVL_WHOLE_MATCH_AGAIN";

// --- The game side (the child process) ------------------------------------------------

int ReplayFiles()
{
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gSaveLoc + "Replays", ec))
        n += e.path().extension() == ".rep";
    return n;
}

// The frame's words, the match's (half, play status, minute, score, the
// user's footballer in whole yards and the camera's direction), the replays,
// the career's day and every lookup that found nothing.
std::string WholeMatchState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    if (const TMatchEngine* e = matchengine) {
        const int side = e->Club1 && e->Club1->m_Id == PlayerClubId ? 1 : 2;
        const TClub* own = side == 1 ? e->Club1 : e->Club2;
        if (const TFixture* f = e->fixture)
            out << " fix=" << f->m_CompetitionId << "," << f->m_Id << "," << f->m_HomeTeam << "," << f->m_AwayTeam;
        out << " side=" << side << " half=" << e->half << " ps=" << e->m_PlayStatus << " min=" << e->matchmin
            << " score=" << e->matchscore1 << "-" << e->matchscore2 << " subs=" << (own ? own->m_SubsUsed : -1)
            << " steps=" << WindowMatchCounts().steps / 500 << " playframes=" << WindowMatchCounts().playFrames / 50;
        if (const TPlayer* p = e->localPlayer)
            out << " local=1 ux=" << std::lround(p->GetX() / Yards(1.0f)) << " uz=" << std::lround(p->GetZ() / Yards(1.0f))
                << " cam=" << MatchView().GetCamDirection(*e) << " up=" << (KeyDown(KEY_UP) ? 1 : 0);
        else
            out << " local=0";
    }
    out << " pid=" << PlayerId << " file=" << gadgetstate::Encode(dbGame) << " files=" << ReplayFiles()
        << " rows=" << (tbl_LoadReplay ? tbl_LoadReplay->CountItems() : -1) << " replays=";
    std::string names;
    for (int row = 0; tbl_LoadReplay && row < tbl_LoadReplay->CountItems(); ++row)
        names += (row ? "|" : "") + gadgetstate::Encode(tbl_LoadReplay->GetText(row, 0));
    out << (names.empty() ? "-" : names);
    if (db.IsOpen() && PlayerId > 0) out << NextFixtureWords();
    out << " missing=" << MissingLookupCount();
    std::string misses;
    for (const std::string& miss : MissingLookups()) misses += (misses.empty() ? "" : "|") + gadgetstate::Encode(miss);
    out << " misses=" << (misses.empty() ? "-" : misses);
    return out.str();
}

TEST(WholeMatchChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    if (std::getenv(kAgainVariable)) {
        StartHooks().setUpScreenStartGame = [] { return SetUpScreen_StartGame(); };
    } else {
        StartHooks().setUpScreenStartGame = [] {
            static bool made = false;
            if (made) return SetUpScreen_StartGame();
            made = true;
            MakeDefaultCareerOrExit(false);
            InstallModalCareerUi();
            // A player-manager: he picks his side and plays in it.
            UpdateDatabaseInt("person", "classification", 1, PlayerId);
            PlayerClass = 1;
            PlayToUsersMatchDay();
            return 0;
        };
    }
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        play();
        statefile::WriteOnChange(WholeMatchState());
    };
    auto replay = ReplayFramePass();
    ReplayFramePass() = [replay](long long now) {
        replay(now);
        statefile::WriteOnChange(WholeMatchState());
    };
    statefile::RunGameWritingState(WholeMatchState);
}

// --- The test side ------------------------------------------------------------------------

constexpr const char* kSquadTable = "clubsquad/tbl_squad";
constexpr const char* kExpand = "clubsquad/btn_SqdExpand";
constexpr const char* kPickTeam = "clubsquad/btn_pickteam";
constexpr const char* kReplayButton = "navpanelmatch/btn_MatchReplay";
constexpr const char* kSaveReplay = "matchreplaycampanel/btn_savereplay";
constexpr const char* kNews = "navpanel/btn_News";
constexpr const char* kNewsBack = "newspapernavpanel/btn_Play";
constexpr const char* kQuit = "titlepanel/btn_Quit";
constexpr const char* kReplays = "startpanel/btn_replays";
constexpr const char* kLoadReplay = "replayspanel/btn_loadreplay";
constexpr const char* kReplayTable = "replayspanel/tbl_replays";
// The club screen's squad rows: 14 high with 2 between, below a heading row.
constexpr int kRowPitch = 16;
// The 3D picture between the top (the word and the title) and the panel.
constexpr int kViewX = 0, kViewY = 60, kViewW = 800, kViewH = 420;

std::string SquadButton(const State& s) { return "matchsquad" + s["side"] + "/btn_viewsquad"; }

bool InPlay(const State& s) { return s["match"] == "2"; }

// The driver's trace and the match's words of the last state lines, for a failure's message.
std::string Why(WindowDriver& d)
{
    std::string out = d.Trace();
    const std::vector<State> states = d.States();
    for (size_t i = states.size() > 12 ? states.size() - 12 : 0; i < states.size(); ++i) {
        for (const char* key : {"screen", "modal", "match", "half", "ps", "min", "subs", "mouse", "active"})
            out += std::string(key) + "=" + states[i][key] + " ";
        out += "\n";
    }
    return out;
}
bool OnMatchScreen(const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }

class WholeMatchWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }

    static std::vector<std::string> Watch()
    {
        return {"navpanel/btn_Play", kSquadTable, kExpand, kPickTeam, kReplayButton, kSaveReplay, kNews, kNewsBack,
                kQuit, kReplays, kLoadReplay, kReplayTable, "matchsquad1/btn_viewsquad", "matchsquad2/btn_viewsquad",
                "pan_messageboxfore/btn_yes", WindowDriver::kKitScreenPlay, WindowDriver::kMessageText};
    }

    std::unique_ptr<Game> Start(bool again)
    {
        std::map<std::string, std::string> env{{kChildVariable, "1"}, {"TVL_WATCH", Joined(Watch())}};
        if (again) env[kAgainVariable] = "1";
        std::filesystem::remove(home_.path() / "state.txt");
        return std::make_unique<Game>(exe_, home_.path(), std::vector<std::string>{"--gtest_filter=WholeMatchChild.*"},
                                      env);
    }

    // Keys sent to the game's window.
    void Key(const std::string& what) { Xdo("key --window " + id_ + " " + what); }
    void Down(const std::string& keys) { Xdo("keydown --window " + id_ + " " + keys); }
    void Up(const std::string& keys) { Xdo("keyup --window " + id_ + " " + keys); }

    // One turn of the play script: held arrows with sprint, passes, lobs,
    // shots and calls, each key let go before the next. The turn stops when
    // play stops (a key meant for play would act on the match screen).
    void ScriptTurn(WindowDriver& d, int turn)
    {
        static const char* const arrows[] = {"Up", "Left", "Down", "Right"};
        const auto live = [&d] {
            const State s = d.Now();
            return InPlay(s) && s["ps"] != "9";
        };
        const std::string arrow = arrows[turn % 4], next = arrows[(turn + 1) % 4];
        Down("Shift_L " + arrow);
        Sleep(700);
        if (live()) Key("x");
        Sleep(300);
        Up(arrow + " Shift_L");
        if (live()) Key("c");
        Sleep(200);
        Down(next);
        Sleep(400);
        if (live()) Key("z");
        Up(next);
        if (live()) Key("space");
        Sleep(200);
    }

    // The script played until the half ends with the match screen up: the
    // tunnel walk is cut short by Esc as a person does.
    // fps: the frames of play drawn over the seconds they took.
    bool PlayHalf(WindowDriver& d, int half, double& fps)
    {
        const auto start = std::chrono::steady_clock::now();
        const int framesBefore = d.Now().num("playframes");
        for (int turn = 0;; ++turn) {
            const State s = d.Now();
            if (!d.Running()) return false;
            if (OnMatchScreen(s) && s.num("half") != half) {
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                fps = (s.num("playframes") - framesBefore) * 50 / seconds;
                return true;
            }
            if (OnMatchScreen(s)) {
                // A pause the game made (a set piece needs no answer): play on.
                if (!d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) return false;
                continue;
            }
            if (s["ps"] == "9" && InPlay(s)) {
                // Once: a second Escape on the match screen would play on.
                Key("Escape");
                d.Await([](const State& n) { return OnMatchScreen(n) || n["ps"] != "9"; }, 30);
                continue;
            }
            if (InPlay(s)) ScriptTurn(d, turn);
            else Sleep(200);
        }
    }

    // The replay of the match so far saved from the match screen: the
    // viewer, its save button, Escape back.
    bool SaveReplay(WindowDriver& d, int files)
    {
        if (!d.ClickGadget(kReplayButton, [](const State& s) { return s["match"] == "7"; }, 30)) return false;
        if (!d.ClickGadget(kSaveReplay, [files](const State& s) { return s.num("files") == files; }, 30)) return false;
        Key("Escape");
        return d.Await(OnMatchScreen, 30);
    }

    // Quit from the title bar, Yes: the start screen; Escape there ends the program.
    void Quit(WindowDriver& d, Game& game)
    {
        const size_t answered = d.Answered().size();
        ASSERT_TRUE(d.ClickGadget(kQuit, [](const State& s) { return s.screen() == "startscreen" && !s.modal(); }, 60))
            << Why(d);
        EXPECT_GT(d.Answered().size(), answered) << "quitting asked nothing";
        Xdo("keydown Escape");
        const int code = game.WaitExit(60);
        Xdo("keyup Escape");
        EXPECT_EQ(code, 0) << game.Output();
    }

    // The career after the match: the fixture's result as the second
    // replay's header has it, each side's league row counting its played
    // fixtures with their points, the user's appearance and a substitute's,
    // and a sound file.
    static void CheckCareer(const std::string& career, const std::string& fix, int user, const std::string& score)
    {
        EXPECT_EQ(CareerText(career, "PRAGMA integrity_check"), "ok") << career;
        int comp = 0, id = 0, home = 0, away = 0;
        ASSERT_EQ(std::sscanf(fix.c_str(), "%d,%d,%d,%d", &comp, &id, &home, &away), 4) << fix;
        const std::string fixtures = FixturesTableName(comp);
        const std::string row = CareerText(career, "SELECT result || ',' || score1 || '-' || score2 FROM " + fixtures +
                                                       " WHERE id = " + std::to_string(id));
        EXPECT_EQ(row, "1," + score) << "the fixture's result";
        TReplay replay;
        std::string error;
        ASSERT_TRUE(TReplay::LoadReplayFile(std::filesystem::path(career).parent_path().parent_path().string() +
                                                "/Replays/Replay_02.rep",
                                            replay, error))
            << error;
        EXPECT_EQ(std::to_string(replay.scr1) + "-" + std::to_string(replay.scr2), score) << "Replay_02's header";
        for (const int club : {home, away}) {
            const std::string c = std::to_string(club);
            const std::string sides = " FROM " + fixtures + " WHERE result != 0 AND (hometeam = " + c +
                                      " OR awayteam = " + c + ")";
            const std::string own = "(CASE WHEN hometeam = " + c + " THEN score1 ELSE score2 END)";
            const std::string other = "(CASE WHEN hometeam = " + c + " THEN score2 ELSE score1 END)";
            const std::string played = CareerText(career, "SELECT COUNT(*)" + sides);
            const std::string points = CareerText(
                career, "SELECT COALESCE(SUM(CASE WHEN " + own + " > " + other + " THEN 3 WHEN " + own + " = " + other +
                            " THEN 1 ELSE 0 END), 0)" + sides);
            const std::string table = "SELECT played || ',' || points FROM " + LeagueTableName(comp) + " WHERE clubid = " + c;
            EXPECT_GE(std::atoi(played.c_str()), 1) << "club " << c;
            EXPECT_EQ(CareerText(career, table), played + "," + points) << "club " << c << "'s league row";
        }
        const std::string stats = "(SELECT id, started, sub FROM personstatsleague UNION ALL SELECT id, started, sub FROM "
                                  "personstatscup UNION ALL SELECT id, started, sub FROM personstatscontinent)";
        EXPECT_GE(std::atoi(CareerText(career, "SELECT SUM(started + sub) FROM " + stats + " WHERE id = " +
                                                   std::to_string(user)).c_str()),
                  1)
            << "the user has no appearance";
        EXPECT_GE(std::atoi(CareerText(career, "SELECT COUNT(*) FROM " + stats +
                                                   " s JOIN person p ON p.id = s.id WHERE s.sub > 0 AND p.club = "
                                                   "(SELECT club FROM person WHERE id = " + std::to_string(user) + ")")
                                .c_str()),
                  1)
            << "no substitute of his club has an appearance";
    }

    std::string id_;
};

TEST_F(WholeMatchWindow, APlayerManagerPlaysHisFixtureByKeysAndFindsItInHisCareer)
{
    std::unique_ptr<Game> game = Start(false);
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(*game, id_));
    WindowDriver d(*game, id_, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game->Output();
    const std::string matchDay = d.Now()["nextfix"];

    // Play to the kit screen; Play; the line-up keeps him (the manager picks
    // the side), Play; the match screen, Play.
    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game->Output();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << Why(d);
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && s.screen() == "clubscreen" && !s.modal(); }, 60))
        << Why(d);
    int px = 0, py = 0;
    ASSERT_TRUE(d.Middle(kPickTeam, px, py)) << Why(d);
    d.Press(px, py);
    d.MoveAway();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && !s.modal(); }, 30)) << Why(d);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << Why(d);
    ASSERT_TRUE(d.Await(OnMatchScreen, 60)) << Why(d);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);
    ASSERT_TRUE(d.Await([](const State& s) { return s["local"] == "1" && s["ps"] == "1"; }, 120))
        << "he does not play: " << Why(d);

    // The 2 s hold of one arrow while the ball is live: he runs the way the
    // camera turns it. A set piece called during the hold places him
    // itself: the hold is made again at the next live ball.
    State before, after;
    for (int hold = 0; hold < 5; ++hold) {
        // In open play, past the kick-off's first two minutes.
        ASSERT_TRUE(d.Await([](const State& s) { return InPlay(s) && s["ps"] == "1" && s.num("min") >= 2; }, 300))
            << Why(d);
        // The hold runs from the frame that sees the key down to the one
        // that sees it up (a frame of a loaded machine may come late).
        const size_t from = d.States().size();
        Down("Up");
        const bool seenDown = d.Await([](const State& s) { return s["up"] == "1"; }, 20);
        before = d.Now();
        Sleep(2000);
        Up("Up");
        const bool seenUp = d.Await([](const State& s) { return s["up"] == "0"; }, 20);
        after = d.Now();
        ASSERT_TRUE(seenDown && seenUp) << "the game did not see the arrow: " << Why(d);
        const std::vector<State> during = d.States();
        bool live = InPlay(after) && after["ps"] == "1";
        for (size_t i = from; i < during.size(); ++i) live = live && during[i]["ps"] == "1" && InPlay(during[i]);
        if (live) break;
        d.Note("the ball was dead during the hold");
    }
    const int dx = after.num("ux") - before.num("ux"), dz = after.num("uz") - before.num("uz");
    d.Note("hold: camera " + before["cam"] + ", moved " + std::to_string(dx) + "," + std::to_string(dz));
    EXPECT_GE(std::hypot(dx, dz), 3.0) << "the held arrow did not move him: " << dx << "," << dz;
    if (before["cam"] == "0") {
        EXPECT_GT(dz, std::abs(dx)) << "up is +z under the vertical camera";
    }

    // Esc, the replay saved as Replay_01, Escape, Play; Esc and back again.
    Key("Escape");
    ASSERT_TRUE(d.Await(OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(SaveReplay(d, 1)) << Why(d);
    EXPECT_TRUE(std::filesystem::exists(SaveLoc() + "Replays/Replay_01.rep"));
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);
    Key("Escape");
    ASSERT_TRUE(d.Await(OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);

    // The first half by the script.
    double fps1 = 0, fps2 = 0;
    ASSERT_TRUE(PlayHalf(d, 1, fps1)) << Why(d);
    ASSERT_EQ(d.Now().num("half"), 2) << Why(d);

    // Half time: his squad, a starter and a substitute swapped, Play.
    ASSERT_TRUE(d.ClickGadget(SquadButton(d.Now()), [](const State& s) {
        return s.screen() == "clubscreen" && !s.modal();
    }, 30)) << Why(d);
    if (d.Now()["expand"] != "1" && d.Now().rect(kExpand).shown)
        d.ClickGadget(kExpand, [](const State& s) { return s.rect(kSquadTable).h > 14 * kRowPitch; }, 30);
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect(kSquadTable).h > 14 * kRowPitch; }, 30)) << Why(d);
    const Rect table = d.Now().rect(kSquadTable);
    const auto rowY = [&](int row) { return table.y + kRowPitch + row * kRowPitch + 7; };
    d.Press(table.x + 60, rowY(9));
    Sleep(500);
    ASSERT_TRUE(d.ClickUntil(table.x + 60, rowY(12), [](const State& s) { return s["subs"] == "1"; }, 15))
        << Why(d);
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);

    // The second half to the final whistle; the replay saved as Replay_02.
    ASSERT_TRUE(PlayHalf(d, 2, fps2)) << Why(d);
    ASSERT_EQ(d.Now().num("half"), 0) << Why(d);
    const std::string score = d.Now()["score"];
    std::printf("Whole match: score %s; frames per second of play: %.1f in the first half, %.1f in the second\n",
                score.c_str(), fps1, fps2);
    ASSERT_TRUE(SaveReplay(d, 2)) << Why(d);
    EXPECT_TRUE(std::filesystem::exists(SaveLoc() + "Replays/Replay_02.rep"));
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << Why(d);
    ASSERT_TRUE(d.AwaitScreen("fixturescreen", 120)) << Why(d);

    // One more day.
    const std::string day = d.Now()["date"];
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [day](const State& s) { return s["date"] != day; }, 120))
        << Why(d);
    (void)matchDay;
}

} // namespace
