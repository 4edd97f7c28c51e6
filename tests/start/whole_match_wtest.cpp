// A whole match of the user's club in the real game's window, by real keys
// and clicks: a player-manager of the small test world (made by the
// program's own career creation, loaded from the start screen) plays his
// fixture from the kit screen to full time (on a match clock five times as
// fast as the game's). The first half by a fixed script of held arrows with sprint,
// passes, lobs, shots and calls; a 2 s hold of one arrow moves him; Esc, the
// replay saved, play again; Esc and back. At half time a starter and a
// substitute are swapped on the club screen; the second half by the same
// script; the replay saved again; Play ends the match on the fixtures screen.
// One more day, the newspaper, quit by the title bar; a second start lists
// both replays and plays the second. The test runs a copy of this program as
// the game, beside a data folder of the test world.
#include "app/globals.h"
#include "app/missing_lookups.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/match/replay/replay_file.h"
#include "game/match/window/replay_window.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/model/match_report.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/pitch_geometry.h"
#include "gui/table.h"
#include "platform/input.h"
#include "match_child_support.h"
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

// The person of the club who came on as a substitute (0 for none).
int CameOn(const TClub* club)
{
    if (club)
        for (const auto& person : club->l_Squad)
            if (person && person->m_MatchSubbedOn >= 0) return person->m_Id;
    return 0;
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
            << " cameon=" << CameOn(own) << " steps=" << WindowMatchCounts().steps / 500 << " playframes=" << WindowMatchCounts().playFrames / 50;
        // The match clock's tenths of a second since the arrow went down in play.
        static long long upSince = -1;
        const bool up = KeyDown(KEY_UP) && e->matchstatus == TMatchEngine::kPlaying;
        if (!up) upSince = -1;
        else if (upSince < 0) upSince = MatchMillisecs();
        // 7 from a kick-off until the footballers may move again after it.
        const TBall* ball = TBall::SelectActiveBall();
        out << " kicked=" << (ball ? ball->m_iMatchPlayStatusWhenKicked : -1);
        out << " held=" << (up ? (MatchMillisecs() - upSince) / 100 : 0) << " rf=" << (up ? e->replayframecount : 0);
        if (const TPlayer* p = e->localPlayer)
            out << " enc=" << p->m_Encroaching << " st=" << p->m_state << " db=" << std::lround(p->m_DistanceToBall)
                << " ctl=" << p->m_controller
                << " mm=" << e->manualmovement << " ivl="
                << (p->joydevice ? std::lround(p->joydevice->inputvectorlength * 100) : -1)
                << " yd=" << std::lround(Yards(1.0f) * 1000) << " local=1 ux=" << std::lround(p->GetX() / Yards(1.0f)) << " uz=" << std::lround(p->GetZ() / Yards(1.0f))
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
    // The start screen's careers (the load table's first column).
    std::string careers;
    auto* load = dynamic_cast<vek_TTable*>(vek_FindGadget("loadgamepanel/tbl_load"));
    for (int row = 0; load && row < load->CountItems(); ++row)
        careers += (row ? "|" : "") + gadgetstate::Encode(load->GetText(row, 0));
    out << " careers=" << (careers.empty() ? "-" : careers);
    if (db.IsOpen() && PlayerId > 0) out << NextFixtureWords();
    // The newspaper's report and match picture, and the report's headline.
    std::error_code ec;
    out << " report=" << std::filesystem::exists(TMatchReport::ReportPath(), ec)
        << std::filesystem::exists(TMatchReport::MatchPicturePath(), ec)
        << " headline=" << (gMatchReport ? gadgetstate::Encode(gMatchReport->m_HeadLine) : std::string("-"));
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
            MakeUserPlayerManager();
            PlayToUsersMatchDay();
            // Saved and left as quitting leaves it: the user loads it from the start screen.
            if (ShellHooks().leaveCareer) ShellHooks().leaveCareer();
            if (ShellHooks().saveGame) ShellHooks().saveGame();
            return EndGameSession();
        };
    }
    // The frames of play are counted too (the test sends the call key only
    // once the game has drawn frames past its last key).
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        play();
        statefile::WriteMouseEachFrame();
    };
    statefile::WriteMouseEveryFrame();
    RunMatchGameWritingState(WholeMatchState);
}

// --- The test side ------------------------------------------------------------------------

constexpr const char* kSquadTable = "clubsquad/tbl_squad";
constexpr const char* kExpand = "clubsquad/btn_SqdExpand";
constexpr const char* kPickTeam = "clubsquad/btn_pickteam";
constexpr const char* kReplayButton = "navpanelmatch/btn_MatchReplay";
constexpr const char* kSaveReplay = "matchreplaycampanel/btn_savereplay";
constexpr const char* kHome = "navpanel/btn_Home";
constexpr const char* kNews = "navpanel/btn_News";
constexpr const char* kNewsBack = WindowDriver::kNewsBack;
constexpr const char* kNewsPage = "pan_NewsPaper";
constexpr const char* kQuit = "titlepanel/btn_Quit";
constexpr const char* kIncidentOption = WindowDriver::kIncidentOption;
constexpr const char* kIncidentPlay = WindowDriver::kIncidentPlay;
constexpr const char* kIncidentText = WindowDriver::kIncidentText;
constexpr const char* kLoadGame = "startpanel/btn_loadgame";
constexpr const char* kLoadTable = "loadgamepanel/tbl_load";
constexpr const char* kLoadButton = "loadgamepanel/btn_loadgame";
constexpr const char* kReplays = "startpanel/btn_replays";
constexpr const char* kLoadReplay = "replayspanel/btn_loadreplay";
constexpr const char* kReplayTable = "replayspanel/tbl_replays";
// The club screen's squad rows: 14 high with 2 between, below a heading row.
constexpr int kRowPitch = 16;
// The 3D picture between the top (the word and the title) and the panel.
constexpr int kViewX = 0, kViewY = 60, kViewW = 800, kViewH = 420;

std::string SquadButton(const State& s) { return "matchsquad" + s["side"] + "/btn_viewsquad"; }

bool InPlay(const State& s) { return s["match"] == "2"; }
// Open play: the ball live and the kick-off's wait over (nobody moves for a
// moment after a kick-off).
bool OpenPlay(const State& s) { return InPlay(s) && s["ps"] == "1" && s["kicked"] != "7"; }

// Open play with the ball 20 yards from him or more: within 10 of it a
// heavier opponent he runs into knocks him over, and a fall may injure him
// (he then walks off and no key moves him again).
bool OpenPlayAwayFromTheBall(const State& s) { return OpenPlay(s) && s.has("db") && s.num("db") >= 20; }

// The driver's trace and the match's words of the last state lines, for a failure's message.
std::string Why(WindowDriver& d)
{
    std::string out = d.Trace();
    const std::vector<State> states = d.States();
    for (size_t i = states.size() > 12 ? states.size() - 12 : 0; i < states.size(); ++i) {
        for (const char* key : {"screen", "modal", "match", "half", "ps", "kicked", "min", "subs", "held", "enc", "st", "db", "ctl",
                                "mm", "ivl", "up", "menu", "navpanel/btn_Play@",
                                "ux", "uz", "mouse", "active"})
            out += std::string(key) + "=" + states[i][key] + " ";
        out += "\n";
    }
    return out;
}
bool OnMatchScreen(const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }

// The frames a second of each period of play, from the game's debug log
// ("MatchLoop: half N: F frames drawn in S s of play, R frames a second,
// longest frame M ms").
std::vector<std::string> HalfFrameLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find("MatchLoop: half "); at != std::string::npos) lines.push_back(line.substr(at + 10));
    return lines;
}

class WholeMatchWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
        // A match second every 20 ms of play, not 100: a half is about a
        // minute of play, time for the hold, the replay and many turns of the
        // script, where the real clock took some fifteen minutes a match on
        // two cores. The keys and the hold are timed by the steps, not by
        // the clock's minutes, so they are as they were.
        ASSERT_NO_FATAL_FAILURE(testsupport::SetEngineKey(install_.path() / "Data", "cClockSpeed", "20"));
        // Debug mode: the match logs its frames per half.
        UseDebugMode();
    }

    static std::vector<std::string> Watch()
    {
        return {"navpanel/btn_Play", kSquadTable, kExpand, kPickTeam, kReplayButton, kSaveReplay, kHome, kNews,
                kNewsBack, kNewsPage, kQuit, kIncidentOption, kIncidentPlay, kIncidentText, kLoadGame, kLoadTable, kLoadButton, kReplays, kLoadReplay,
                kReplayTable, "matchsquad1/btn_viewsquad", "matchsquad2/btn_viewsquad", "pan_messageboxfore/btn_yes",
                WindowDriver::kKitScreenPlay, WindowDriver::kMessageText};
    }

    std::unique_ptr<Game> Start(bool again)
    {
        std::map<std::string, std::string> env{{kChildVariable, "1"}, {"TVL_WATCH", Joined(Watch())}};
        if (again) env[kAgainVariable] = "1";
        std::filesystem::remove(home_.path() / "state.txt");
        return std::make_unique<Game>(exe_, home_.path(), std::vector<std::string>{"--gtest_filter=WholeMatchChild.*"},
                                      env);
    }

    // The settings window confirmed, the start screen.
    void ToStartScreen(Game& game, WindowDriver& d)
    {
        d.PassKitScreens(false);
        for (int attempt = 0; attempt < 20 && d.Now().screen() != "startscreen" && game.running(); ++attempt) {
            Xdo("mousemove --window " + id_ + " 795 300 click 1");
            WaitFor(3, [&] { return d.Now().screen() == "startscreen"; });
        }
        ASSERT_TRUE(d.AwaitScreen("startscreen", 300)) << d.Trace() << game.Output();
    }

    // Keys sent to the game's window.
    void Key(const std::string& what) { Xdo("key --window " + id_ + " " + what); }
    void Down(const std::string& keys) { Xdo("keydown --window " + id_ + " " + keys); }
    void Up(const std::string& keys) { Xdo("keyup --window " + id_ + " " + keys); }

    // The last state once the game has drawn frames past every key sent so
    // far. The call key also resumes a paused match, so it is sent only on
    // such a state: on an older one a key still on its way may have cut the
    // walk to the tunnel short, and the call would end the break at once.
    State Settled(WindowDriver& d) const
    {
        const long frames = SeenFrames();
        WaitFor(10, [&] { return SeenFrames() >= frames + 4; });
        return d.Now();
    }

    // One turn of the play script: held arrows with sprint, passes, lobs,
    // shots and calls, each key let go before the next. A key meant for
    // play is sent only while the last state shows play (for the call key,
    // the settled state); the script has no Escape, which on the match
    // screen would play on.
    void ScriptTurn(WindowDriver& d, int turn)
    {
        static const char* const arrows[] = {"Up", "Left", "Down", "Right"};
        const auto live = [](const State& s) { return InPlay(s) && s["ps"] != "9"; };
        const std::string arrow = arrows[turn % 4], next = arrows[(turn + 1) % 4];
        Down("Shift_L " + arrow);
        Sleep(700);
        if (live(d.Now())) Key("x");
        Sleep(300);
        Up(arrow + " Shift_L");
        if (live(d.Now())) Key("c");
        Sleep(200);
        Down(next);
        Sleep(400);
        if (live(d.Now())) Key("z");
        Up(next);
        if (live(Settled(d))) Key("space");
        Sleep(200);
    }

    // The script played until the half ends with the match screen up. The
    // walk to the tunnel is cut short by the call key, sent on the settled
    // state: on the match screen the call key, like Escape, plays on.
    bool PlayHalf(WindowDriver& d, int half)
    {
        for (int turn = 0;; ++turn) {
            const State s = d.Now();
            if (!d.Running()) return false;
            if (OnMatchScreen(s) && s.num("half") != half) return true;
            if (OnMatchScreen(s)) {
                // A pause the game made (a set piece needs no answer): play on.
                if (!d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) return false;
                continue;
            }
            if (s["ps"] == "9" && InPlay(s)) {
                const State settled = Settled(d);
                if (settled["ps"] != "9" || !InPlay(settled)) continue;
                Key("space");
                d.Await([](const State& n) { return !InPlay(n) || n["ps"] != "9"; }, 10);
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

    // The keys reached the game: in the replay file the user's footballer
    // (his label in capitals) moved over the frames of the hold the way the
    // camera turns the arrow.
    static void CheckHoldInReplay(const std::string& file, int user, const State& first, const State& last)
    {
        TReplay replay;
        std::string error;
        ASSERT_TRUE(TReplay::LoadReplayFile(file, replay, error)) << error;
        const TReplayFrameData *from = nullptr, *to = nullptr;
        for (const TReplayObjectData& o : replay.objects) {
            if (o.obType != 2 || o.obId != user) continue;
            for (const TReplayFrameData& f : o.frames) {
                if (f.ftime == first.num("rf")) from = &f;
                if (f.ftime == last.num("rf")) to = &f;
            }
        }
        ASSERT_TRUE(from && to) << "the hold's frames " << first["rf"] << ".." << last["rf"] << " are not in the replay";
        EXPECT_EQ(to->obText, TextUpper(to->obText)) << "the user's label";
        // The game's yard in its units (thousandths).
        const double yard = first.num("yd") / 1000.0;
        ASSERT_GT(yard, 0) << first["yd"];
        const double dx = (to->x - from->x) / yard, dz = (to->z - from->z) / yard;
        std::printf("The 2 s hold in Replay_01: frames %d..%d, moved %.1f, %.1f yards under camera %s\n", from->ftime,
                    to->ftime, dx, dz, first["cam"].c_str());
        std::fflush(stdout);
        EXPECT_GE(std::hypot(dx, dz), 3.0) << "the held arrow did not move him in the replay";
        if (first["cam"] == "0") {
            EXPECT_GT(dz, std::abs(dx)) << "up is +z under the vertical camera";
        }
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
    // fixtures with their points, the user's appearance and the substitute's.
    static void CheckCareer(const std::string& career, const std::string& fix, int user, int substitute,
                            const std::string& score)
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
        EXPECT_GE(std::atoi(CareerText(career, "SELECT SUM(started) FROM " + stats + " WHERE id = " +
                                                   std::to_string(user)).c_str()),
                  1)
            << "the user has no appearance";
        EXPECT_GE(std::atoi(CareerText(career, "SELECT SUM(sub) FROM " + stats + " WHERE id = " +
                                                   std::to_string(substitute)).c_str()),
                  1)
            << "the substitute " << substitute << " has no appearance";
    }

    std::string id_;
};

TEST_F(WholeMatchWindow, APlayerManagerPlaysHisFixtureByKeysAndFindsItInHisCareer)
{
    // 1. The career the program's own creation made, loaded from the start screen.
    std::unique_ptr<Game> game = Start(false);
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(*game, id_));
    WindowDriver d(*game, id_, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(ToStartScreen(*game, d));
    ASSERT_TRUE(d.ClickGadget(kLoadGame, [](const State& s) { return s.tableCount(kLoadTable) > 0; }, 30)) << Why(d);
    int careerRow = -1;
    {
        std::istringstream names(d.Now()["careers"]);
        int row = 0;
        for (std::string name; std::getline(names, name, '|'); ++row)
            if (name == "TestCareer") careerRow = row;
    }
    ASSERT_GE(careerRow, 0) << d.Now()["careers"];
    int loadX = 0, loadY = 0;
    ASSERT_TRUE(d.Now().TableRow(kLoadTable, careerRow, loadX, loadY)) << Why(d);
    ASSERT_TRUE(d.ClickUntil(loadX, loadY, [careerRow](const State& s) { return s.num(kLoadTable) == careerRow; }))
        << Why(d);
    ASSERT_TRUE(d.ClickGadget(kLoadButton, [](const State& s) { return s.screen() != "startscreen"; }, 120))
        << Why(d) << game->Output();
    // The career opens where it stood: the fixtures of his match day.
    ASSERT_TRUE(d.Await([](const State& s) {
        return !s.modal() && (s.screen() == "homescreen" || s.screen() == "fixturescreen");
    }, 300)) << Why(d);

    // 2. Play to the kit screen; Play; the line-up keeps him (the manager
    // picks the side), Play; the match screen, Play.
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
    ASSERT_TRUE(d.Await([](const State& s) { return s["local"] == "1"; }, 120)) << "he does not play: " << Why(d);

    // 3. A 2 s hold of one arrow in open play: he runs the way the camera
    // turns it. The hold lasts 2 s of the match's own clock (a loaded
    // machine runs the match slower than the wall clock), from the frame
    // that sees the key down to the last that sees it. The hold starts in
    // open play, after the kick-off's wait (nobody moves then, whatever
    // the keys), away from the ball (see OpenPlayAwayFromTheBall); a set
    // piece called during the hold places him itself: the hold is made again.
    State first, last;
    for (int hold = 0; hold < 5; ++hold) {
        ASSERT_TRUE(d.Await(OpenPlayAwayFromTheBall, 300)) << Why(d);
        const size_t from = d.States().size();
        Down("Up");
        const bool held = d.Await([](const State& s) { return s.num("held") >= 20 || !OpenPlay(s); }, 60);
        Up("Up");
        const bool seenUp = d.Await([](const State& s) { return s["up"] == "0"; }, 20);
        ASSERT_TRUE(held && seenUp) << "the game did not see the arrow: " << Why(d);
        const std::vector<State> during = d.States();
        bool live = true, seen = false;
        for (size_t i = from; i < during.size(); ++i) {
            if (during[i]["up"] != "1") continue;
            if (!seen) first = during[i];
            seen = true;
            last = during[i];
            live = live && OpenPlay(during[i]);
        }
        if (seen && live && last.num("held") >= 20) break;
        d.Note("the ball was dead during the hold");
    }
    const int dx = last.num("ux") - first.num("ux"), dz = last.num("uz") - first.num("uz");
    d.Note("hold: minute " + first["min"] + ", camera " + first["cam"] + ", moved " + std::to_string(dx) + "," +
           std::to_string(dz));
    EXPECT_GE(std::hypot(dx, dz), 3.0) << "the held arrow did not move him: " << dx << "," << dz << "\n" << Why(d);
    if (first["cam"] == "0") {
        EXPECT_GT(dz, std::abs(dx)) << "up is +z under the vertical camera";
    }

    // Esc, the replay saved as Replay_01, Escape, Play; Esc and back again.
    Key("Escape");
    ASSERT_TRUE(d.Await(OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(SaveReplay(d, 1)) << Why(d);
    ASSERT_NO_FATAL_FAILURE(CheckHoldInReplay(SaveLoc() + "Replays/Replay_01.rep", d.Now().num("pid"), first, last));
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);
    Key("Escape");
    ASSERT_TRUE(d.Await(OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);

    // The first half by the script.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PlayHalf(d, 1)) << Why(d);
    ASSERT_EQ(d.Now().num("half"), 2) << Why(d);

    // 4. Half time: his squad, a starter and a substitute swapped, Play.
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
    const int substitute = d.Now().num("cameon");
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", OnMatchScreen, 30)) << Why(d);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, InPlay, 30)) << Why(d);

    // The second half to the final whistle; the replay saved as Replay_02;
    // Play ends the match on the fixtures screen.
    ASSERT_TRUE(PlayHalf(d, 2)) << Why(d);
    ASSERT_EQ(d.Now().num("half"), 0) << Why(d);
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    const std::string score = d.Now()["score"];
    const std::string fix = d.Now()["fix"];
    const int user = d.Now().num("pid");
    ASSERT_TRUE(SaveReplay(d, 2)) << Why(d);
    EXPECT_TRUE(std::filesystem::exists(SaveLoc() + "Replays/Replay_02.rep"));
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << Why(d);
    ASSERT_TRUE(d.AwaitScreen("fixturescreen", 120)) << Why(d);
    const std::vector<std::string> halves = HalfFrameLines(game->Output());
    std::printf("Whole match: score %s, %.1f minutes from the first kick to the final whistle\n", score.c_str(), minutes);
    for (const std::string& line : halves) std::printf("  %s\n", line.c_str());
    // Out before the second start: its child would inherit what is buffered.
    std::fflush(stdout);
    EXPECT_GE(halves.size(), 2u) << "the match logged no frames per half";

    // 5. One more day; the home screen's newspaper: the report's headline
    // and the match picture while the page stands, gone once it is left.
    const std::string day = d.Now()["date"];
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [day](const State& s) { return s["date"] != day; }, 120))
        << Why(d);
    ASSERT_TRUE(d.Await([](const State& s) { return !s.modal(); }, 120)) << Why(d);
    d.PassKitScreens(false);
    // The day may stop on an incident of his life: answered on its screen.
    // An answer may open the paper's story about him, left by its own button.
    ASSERT_TRUE(d.AnswerIncidents()) << Why(d);
    if (d.Now().screen() != "homescreen") {
        ASSERT_TRUE(d.ClickGadget(kHome, [](const State& s) { return s.screen() == "homescreen" && !s.modal(); }, 60))
            << Why(d);
    }
    ASSERT_TRUE(d.ClickGadget(kNews, [](const State& s) { return s.screen() == "newspaperscreen" && !s.modal(); }, 60))
        << "the newspaper button: " << d.Now()[std::string(kNews) + "@"] << "\n" << Why(d);
    EXPECT_EQ(d.Now()["report"], "11") << "the report and the match picture while the page stands";
    EXPECT_NE(d.Now().text("headline"), "-");
    EXPECT_FALSE(d.Now().text("headline").empty());
    {
        Sleep(500);
        const Shot page(WindowGeometry(id_));
        KeepShot(page, "whole_match_newspaper.png");
        // The headline stretched across the page: dark pixels in its left,
        // middle and right thirds.
        const Rect panel = d.Now().rect(kNewsPage);
        const int w = panel.w - 30;
        int dark[3] = {0, 0, 0};
        for (int y = panel.y + 140; y < panel.y + 185; ++y)
            for (int x = panel.x + 20; x < panel.x + 20 + w; ++x) {
                const Rgb c = RgbOf(page.at(x, y));
                if (c.r + c.g + c.b < 150) ++dark[std::min(2, (x - panel.x - 20) * 3 / w)];
            }
        for (int third = 0; third < 3; ++third) EXPECT_GT(dark[third], 30) << "headline third " << third;
    }
    ASSERT_TRUE(d.ClickGadget(kNewsBack, [](const State& s) { return s.screen() != "newspaperscreen" && !s.modal(); }, 60))
        << Why(d);
    EXPECT_TRUE(d.Await([](const State& s) { return s["report"] == "00"; }, 10)) << "left behind: " << d.Now()["report"];

    // Quit by the title bar; the career as the save folder has it.
    EXPECT_EQ(d.Now()["misses"], "-") << "missing lookups";
    std::string career = SaveLoc() + "Save/" + d.Now().text("file");
    if (std::filesystem::path(career).extension() != ".db") career += ".db";
    ASSERT_NO_FATAL_FAILURE(Quit(d, *game));
    ASSERT_NO_FATAL_FAILURE(CheckCareer(career, fix, user, substitute, score));

    // A second start: both replays listed; the second plays under its title.
    game = Start(true);
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(*game, id_));
    WindowDriver again(*game, id_, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(ToStartScreen(*game, again));
    ASSERT_TRUE(again.ClickGadget(kReplays, [](const State& s) { return s.num("rows") == 2; }, 30)) << again.Trace();
    const std::string listed = again.Now()["replays"];
    EXPECT_TRUE(listed == "Replay_01|Replay_02" || listed == "Replay_02|Replay_01") << listed;
    const int second = listed.rfind("Replay_02", 0) == 0 ? 0 : 1;
    int replayX = 0, replayY = 0;
    ASSERT_TRUE(again.Now().TableRow(kReplayTable, second, replayX, replayY)) << again.Trace();
    ASSERT_TRUE(again.ClickUntil(replayX, replayY, [second](const State& s) { return s.num(kReplayTable) == second; }))
        << again.Trace();
    ASSERT_TRUE(again.ClickGadget(kLoadReplay, [](const State& s) { return s["match"] == "7"; }, 60))
        << again.Trace() << game->Output();
    const Geometry g = WindowGeometry(id_);
    Sleep(1000);
    const Shot before(g);
    Sleep(4000);
    const Shot later(g);
    KeepShot(later, "whole_match_replay.png");
    EXPECT_GT(ShotsDiffer(before, later, kViewX, kViewY, kViewW, kViewH, 1), 0) << "the replay stands still";
    Key("Escape");
    ASSERT_TRUE(again.Await([](const State& s) { return s.screen() == "startscreen" && !s.has("match") && !s.modal(); }, 60))
        << again.Trace();
    EXPECT_EQ(again.Now()["misses"], "-");
    Xdo("keydown Escape");
    EXPECT_EQ(game->WaitExit(60), 0) << game->Output();
    Xdo("keyup Escape");
}

} // namespace
