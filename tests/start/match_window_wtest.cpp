// The user's match in the real game's window: a footballer's career of
// the small test world whose first match is today, as a footballer and as
// his club's player-manager. Play to the kit screen,
// Play to the line-up, Play to the match screen (the team panels in the
// kits' colours), Play: the 3D match moves and the navigation is hidden;
// Esc holds it; Skip, Yes: full time; Play: the fixtures, the career holds
// the result and the table row, and the next day's newspaper button opens
// the report. The quick match from the start screen is played and quit,
// and the user's side takes its kick-off; closing the window in play still
// decides the fixture. The test runs a copy of this program as the game,
// beside a data folder whose world is the small test world.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/match/window/window_match.h"
#include "platform/system.h"
#include "gui/table.h"
#include "game/screens/modal_frame.h"
#include "game/match/window/match_screen.h"
#include "game/model/achievement.h"
#include "game/model/kit_colours.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/player.h"
#include "game/match/play/ball.h"
#include "game/season/day_loop.h"
#include "game/shell/colours.h"
#include "game/worldcore/db_helpers.h"
#include "game/model/null_member.h"
#include "game/screens/kit_screen.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "game/shell/shell_hooks.h"
#include "gui/panel.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MATCH_WINDOW_CHILD";
constexpr const char* kPickTeam = "clubsquad/btn_pickteam";
constexpr const char* kSwapShirts = "matchevents/btn_swapshirts";
constexpr const char* kPickerList = "pan_squadnofore/cmb_num";
constexpr const char* kPickerOk = "pan_squadnofore/btn_ok";
constexpr const char* kSquadTable = "clubsquad/tbl_squad";

// --- The game side (the child process) ------------------------------------------------

// The sum of a column over the career's tables whose names start with
// prefix, for the rows of the user's club (clubColumns: the columns that
// may name it).
int SumOverTables(const std::string& prefix, const std::string& expression, const std::string& where)
{
    if (!db.IsOpen() || PlayerClubId <= 0) return 0;
    std::vector<std::string> tables;
    {
        TStatement st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ?", prefix + "%");
        while (st.Ok() && st.Next()) tables.push_back(st.Text(0));
    }
    int sum = 0;
    for (const std::string& t : tables) {
        // Only the competitions' own tables: the prefix and a number.
        if (t.size() <= prefix.size() || t.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        TStatement st = db.Prepare("SELECT " + expression + " FROM " + t + " WHERE " + where, PlayerClubId, PlayerClubId);
        if (st.Ok() && st.Next()) sum += st.Int(0);
    }
    return sum;
}

std::string Colour(vek_TPanel* p)
{
    if (!p) return "-";
    return std::to_string(p->gColour[0]) + "," + std::to_string(p->gColour[1]) + "," + std::to_string(p->gColour[2]);
}

std::string KitColour(const std::array<int, 3>& shirts, int kit)
{
    int r = 0, g = 0, b = 0;
    if (kit < 0 || kit > 2 || !GetKitColour(shirts[size_t(kit)], r, g, b)) return "-";
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// A side's colour code (the radar's and the team panel's) as red, green, blue.
std::string SideColour(int code)
{
    int r = 0, g = 0, b = 0;
    if (!matchengine || GetColour(code, r, g, b) != 0) return "-";
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// How many of the viewed club's squad are in its eleven (the line-up
// screen shows the user's club).
int ElevenOfViewedClub()
{
    int n = 0;
    if (ViewClub)
        for (const auto& p : ViewClub->l_Squad) n += p && p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10;
    return n;
}

// The play status; whether the user's footballer is the set piece's taker,
// the set piece ready, its buddy, everybody in place; team mode.
std::string KickOffWords()
{
    const TMatchEngine* e = matchengine;
    if (!e) return "";
    const TBall* ball = TBall::SelectActiveBall();
    const TPlayer* local = e->localPlayer;
    const bool takes = ball && local && ball->m_iSetPieceTaker != 0 && ball->m_iSetPieceTaker == local->PersonId();
    return " ps=" + std::to_string(e->m_PlayStatus) + " taker=" + (takes ? "1" : "0") + " ready=" +
           (ball && ball->m_bSetPieceReady ? "1" : "0") + " buddy=" + std::to_string(ball ? ball->m_iSetPieceBuddy : -1) +
           " inplace=" + std::to_string(TPlayer::CheckAllPlayersInPosition()) + " team=" + std::to_string(e->teammode);
}

// The user's person in the squads of the match (null outside a match).
TPerson* UsersPerson()
{
    if (!matchengine) return nullptr;
    for (const TClub* club : {matchengine->Club1, matchengine->Club2})
        if (club)
            for (const auto& p : club->l_Squad)
                if (p->m_Id == PlayerId) return p.get();
    return nullptr;
}

// On the line-up screen the user's footballer is put in the place his mode
// needs (once a match): "career" in the eleven (he plays, and may swap
// shirts), "bench" among the substitutes.
void PlaceUsersFootballer(const std::string& mode)
{
    static bool placed = false;
    const int slot = mode == "career" ? 6 : mode == "bench" ? 12 : -1;
    if (slot < 0 || placed || !matchengine || matchengine->matchstatus != TMatchEngine::kLineUp || !ViewClub) return;
    const TPerson::Ptr me = ViewClub->SelectPersonFromSquadById(PlayerId);
    if (!me) return;
    placed = true;
    if (const TPerson::Ptr holder = ViewClub->SelectPersonFromSquadBySelectionNo(slot)) holder->m_SelectionNo = me->m_SelectionNo;
    me->m_SelectionNo = slot;
}

// Whether a footballer of the match has scored (an own goal counts for nobody).
bool AScorer()
{
    if (!matchengine) return false;
    for (const TClub* club : {matchengine->Club1, matchengine->Club2})
        if (club)
            for (const auto& p : club->l_Squad)
                if (p->m_MatchGoals > 0 && p->m_SelectionNo != 0) return true;
    return false;
}

// The user's selection number and his side's substitutions; the goals of
// the match; each scorer as "id:goals:cell", the cell the "Gls" column of
// his squad table shows.
std::string SquadWords()
{
    const TMatchEngine* e = matchengine;
    if (!e) return "";
    std::ostringstream out;
    const TPerson* me = UsersPerson();
    const int side = e->Club1 && e->Club1->m_Id == PlayerClubId ? 1 : 2;
    const TClub* own = side == 1 ? e->Club1 : e->Club2;
    out << " own=" << (me ? me->m_SelectionNo : -1) << " side=" << side << " subs=" << (own ? own->m_SubsUsed : -1)
        << " goals=" << e->matchscore1 + e->matchscore2 << " half=" << e->half << " min=" << e->matchmin << " gls=";
    std::string scorers;
    for (int s = 1; s <= 2; ++s) {
        const TClub* club = s == 1 ? e->Club1 : e->Club2;
        vek_TTable* table = s == 1 ? tbl_Match_Squad1 : tbl_Match_Squad2;
        if (!club || !table) continue;
        for (const auto& p : club->l_Squad) {
            if (p->m_MatchGoals <= 0 || p->m_SelectionNo == 0) continue;
            const int row = table->FindData(p->m_Id);
            scorers += (scorers.empty() ? "" : ",") + std::to_string(p->m_Id) + ":" + std::to_string(p->m_MatchGoals) +
                       ":" + gadgetstate::Encode(row >= 0 ? table->GetText(row, 3) : "?");
        }
    }
    out << (scorers.empty() ? "-" : scorers);
    return out.str();
}

std::string MatchState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " panel1=" << Colour(pan_Match_Team1) << " panel2=" << Colour(pan_Match_Team2)
        << " kit1=" << KitColour(gKitMatch.shirtCol1, gKitMatch.Kit1)
        << " kit2=" << KitColour(gKitMatch.shirtCol2, gKitMatch.Kit2)
        << " side1=" << SideColour(matchengine ? matchengine->m_Colour1 : 0)
        << " side2=" << SideColour(matchengine ? matchengine->m_Colour2 : 0) << " steps=" << WindowMatchCounts().steps
        << KickOffWords() << " eleven=" << ElevenOfViewedClub()
        << " pframes=" << WindowMatchCounts().playFrames << " min=" << (matchengine ? matchengine->matchmin : -1)
        << " user=" << PlayerClubId << " class=" << PlayerClass << " db=" << (db.IsOpen() ? 1 : 0) << SquadWords();
    if (vek_ScreenName() == "matchscreen") out << gadgetstate::TableFitWords();
    out << " nulls=";
    // The stand-ins reached so far.
    std::string nulls;
    for (const std::string& name : NullMembersReached()) nulls += (nulls.empty() ? "" : ",") + name;
    out << gadgetstate::Encode(nulls);
    if (db.IsOpen() && PlayerClubId > 0) {
        TStatement shirts = db.Prepare("SELECT COUNT(*) FROM achievements WHERE type = ?", TAchievement::kShirt);
        out << NextFixtureWords() << " shirts=" << (shirts.Ok() && shirts.Next() ? shirts.Int(0) : -1)
            << " club=" << PlayerClubId
            << " results=" << SumOverTables("fixtures", "COUNT(*)", "result != 0 AND (hometeam = ? OR awayteam = ?)")
            << " played=" << SumOverTables("league", "COALESCE(SUM(played), 0)", "clubid = ? OR clubid = ?");
    }
    return out.str();
}

TEST(MatchWindowChild, RunsTheGame)
{
    const char* child = std::getenv(kChildVariable);
    if (!child) GTEST_SKIP() << "runs only as the test's game";
    const std::string mode = child;
    // The career is made with nobody at its message boxes; the match is then
    // played with the game's own screens (its questions, its globe).
    StartHooks().setUpScreenStartGame = [mode] {
        static bool made = false;
        if (made) return mode.rfind("quick", 0) == 0 ? SetUpScreen_StartGame() : (vek_SetScreen("startscreen", 1), 0);
        made = true;
        MakeDefaultCareerOrExit(false);
        InstallModalCareerUi();
        if (mode == "manager") {
            // The footballer is his club's player-manager: he picks the side
            // on the line-up screen.
            db.Execute("UPDATE person SET classification = 1 WHERE id = ?", PlayerId);
            PlayerClass = 1;
        }
        if (mode == "quick" || mode == "quickgoal") {
            db.Close();
            dbGame = "TVL4.db";
            PlayerId = PlayerClubId = 0;
            SetUpScreen_StartGame();
            return 0;
        }
        PlayToUsersMatchDay();
        return 0;
    };
    // The frames of play write the state too.
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play, mode] {
        // Waiting for a goal, the clock runs 32 times as fast and one frame
        // in 32 is drawn: the match plays by its steps alone.
        static int frame = 0;
        const bool hurry = mode == "quickgoal" && !AScorer();
        if (!hurry || ++frame % 32 == 0) play();
        else PollSystem();
        statefile::WriteOnChange(MatchState());
    };
    if (mode == "quickgoal") {
        auto clock = MatchLoopClock();
        MatchLoopClock() = [clock] { return clock() * 32; };
    }
    // The line-up's frames place the user's footballer for his mode.
    auto lineUp = ModalFramePass();
    ModalFramePass() = [lineUp, mode] {
        PlaceUsersFootballer(mode);
        lineUp();
    };
    // The frame count lets a shot wait for the picture to hold.
    statefile::WriteMouseEveryFrame();
    statefile::RunGameWritingState(MatchState);
}

// --- The test side ------------------------------------------------------------------------

// During play the window shows the 3D match alone.
constexpr int kPlayX = 0, kPlayY = 0, kPlayW = 800, kPlayH = 600;
// Steps of play after which the sides have walked out (the kick-off comes
// after); in half a second of play the ball moves, so some pixels change
// (the footballers, the camera and the heads-up display change more).
constexpr int kWalkedOut = 2000;
constexpr double kMoved = 0;
// Paused, the 3D match shows between the squads, above the tactics.
constexpr int kPausedX = 215, kPausedY = 65, kPausedW = 370, kPausedH = 345;

// Some words of a state as " key=value" (for a failure's message).
std::string Words(const State& s, std::initializer_list<const char*> keys)
{
    std::string out;
    for (const char* k : keys) out += std::string(" ") + k + "=" + s[k];
    return out;
}

// The kick-off's words of a state (for a kick-off not taken).
std::string KickOffState(const State& s) { return Words(s, {"steps", "ps", "taker", "ready", "buddy", "inplace", "team"}); }

// The play's words of a state (for a match that does not go on).
std::string PlayState(const State& s)
{
    return Words(s, {"match", "half", "min", "steps", "ps", "kicked", "taker", "ready", "inplace", "screen", "modal"}) + "\n";
}

// From the start screen's quick match to its match screen, the user taking
// neither team (a click on his team's icon): the computer plays both, kicks
// off, and there is no line-up to pick. kit: the kit screen's state.
void ToTheComputersQuickMatch(Game& game, WindowDriver& d, State& kit)
{
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    kit = d.Now();
    ASSERT_NO_FATAL_FAILURE(ComputerPlaysBothToMatchScreen(d));
}

// On the match screen: Play; once the ball is in play two shots half a
// second apart differ (kept as shot) when moves is set; Esc pauses again.
void PlayAWhileAndPause(WindowDriver& d, const std::string& id, const std::string& shot, bool moves)
{
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    const Geometry g = WindowGeometry(id);
    // Past the kick-off, whoever takes it (the user's footballer may be his
    // side's taker).
    ASSERT_TRUE(d.Await([](const State& s) {
        return s.num("steps") > kWalkedOut && s["ps"] != "7" && s["ps"] != "9";
    }, 120)) << "the kick-off is not taken:" << KickOffState(d.Now()) << "\n" << d.Trace();
    // Half a second and at least three frames of play apart: a loaded
    // machine may draw nothing new for longer than half a second.
    const int drawn = d.Now().num("pframes");
    const Shot first(g);
    Sleep(500);
    EXPECT_TRUE(d.Await([drawn](const State& s) { return s.num("pframes") >= drawn + 3; }, 30)) << d.Trace();
    const Shot later(g);
    KeepShot(first, shot);
    if (moves) {
        EXPECT_GT(ShotsDiffer(first, later, kPlayX, kPlayY, kPlayW, kPlayH, 1), kMoved) << "the 3D match stands still";
    }
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
}

class MatchWindow : public GameWindowTest {
protected:
    // The game's log (for a failure's message).
    std::string GameLog() const
    {
        std::string all;
        for (const auto& e : fs::recursive_directory_iterator(home_.path()))
            if (e.path().extension() == ".log") all += e.path().string() + ":\n" + testsupport::readFile(e.path().string());
        return all;
    }
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // The game to play the start screen's quick match in, with the
    // variables of env beside the test's own.
    Game QuickMatchGame(std::map<std::string, std::string> env = {})
    {
        env[kChildVariable] = "quick";
        env["TVL_WATCH"] = Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                   "kitselectpanel/btn_JoyControl1"});
        return Game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"}, env);
    }
    // A career of mode ("career": a footballer, "manager": a player-manager)
    // whose match is today: played, paused, skipped, back in the career,
    // the next day's newspaper.
    void PlayACareerMatch(const std::string& mode);
};

TEST_F(MatchWindow, ACareerMatchIsPlayedPausedSkippedAndBackInTheCareer)
{
    PlayACareerMatch("career");
}

// The same as a player-manager, who picks the side on the line-up screen.
TEST_F(MatchWindow, APlayerManagersMatchIsPlayedPausedSkippedAndBackInTheCareer)
{
    PlayACareerMatch("manager");
}

void MatchWindow::PlayACareerMatch(const std::string& mode)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"},
              {{kChildVariable, mode},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", "navpanel/btn_Home", "navpanel/btn_News", kPickTeam,
                                     WindowDriver::kKitScreenPlay, kSwapShirts, kPickerList, kPickerOk,
                                     WindowDriver::kIncidentOption, WindowDriver::kIncidentPlay,
                                     WindowDriver::kIncidentText, WindowDriver::kNewsBack})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    ASSERT_EQ(home["nextfix"], home["date"]) << "the user's match is not the next day to play";
    EXPECT_EQ(home["class"], mode == "manager" ? "1" : "0");
    const int resultsBefore = home.num("results"), playedBefore = home.num("played");

    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    EXPECT_EQ(d.Now()["match"], "9");
    // Kit screen, then the line-up.
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && s.screen() == "clubscreen" && !s.modal(); }, 60))
        << d.Trace();
    EXPECT_FALSE(d.Now().rect("navpanel/btn_Home").shown) << "the navigation is hidden in the match";
    if (mode == "manager") {
        // The manager has his side picked.
        int px = 0, py = 0;
        ASSERT_TRUE(d.Middle(kPickTeam, px, py)) << d.Trace();
        d.Press(px, py);
        d.MoveAway();
        ASSERT_TRUE(d.Await([](const State& s) { return s.num("eleven") == 11 && !s.modal(); }, 30)) << d.Trace();
    }
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 60))
        << d.Trace();
    // The team panels in the sides' colours: the home kit's, and the away
    // kit's unless the radar had to take another that tells it apart.
    EXPECT_EQ(d.Now()["panel1"], d.Now()["kit1"]);
    EXPECT_EQ(d.Now()["panel1"], d.Now()["side1"]);
    EXPECT_EQ(d.Now()["panel2"], d.Now()["side2"]);
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(d.Now()), std::vector<std::string>{}) << "before the kick-off";
    if (mode == "career") EXPECT_LE(d.Now().num("own"), 10) << "he plays";

    // Play: the 3D match moves, nothing of the menus stands over it; Esc.
    const Geometry g = WindowGeometry(id);
    ASSERT_NO_FATAL_FAILURE(PlayAWhileAndPause(d, id, "match_play.png", true));
    EXPECT_FALSE(d.Now().rect("navpanel/btn_Home").shown);

    // The match screen over a 3D match that holds. The first shot waits for
    // the picture to hold over a few of the game's frames: on a loaded
    // machine the frames after the pause came later than a fixed wait, and
    // the shot caught the last one still moving. A match that keeps moving
    // never holds, so the second shot still tells it.
    const Shot held = SteadyShot(g);
    const long heldFrame = SeenFrames();
    ASSERT_TRUE(WaitFor(30, [&] { return SeenFrames() >= heldFrame + 5; })) << "the game draws no frames";
    const Shot heldLater(g);
    KeepShot(held, "match_paused.png");
    const double moved = ShotsDiffer(held, heldLater, kPausedX, kPausedY, kPausedW, kPausedH, 1);
    if (moved != 0) KeepShot(heldLater, "match_paused_later.png");
    EXPECT_EQ(moved, 0) << "the paused match moves: "
                        << WhereShotsDiffer(held, heldLater, kPausedX, kPausedY, kPausedW, kPausedH) << "\n"
                        << d.Trace();

    // Skip, Yes: full time; Play: the fixtures, the result in the career.
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) {
        return s["match"] == "3" && !s.modal() && !s.rect(WindowDriver::kMatchQuit).shown;
    }, 60)) << d.Trace();
    EXPECT_FALSE(d.Answered().empty()) << "no question before the skip";
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(d.Now()), std::vector<std::string>{}) << "at full time";
    if (mode == "career") {
        // He played: the shirt swap is offered; an opponent who played is
        // chosen, and the offer is gone.
        ASSERT_TRUE(d.Await([](const State& s) { return s.rect(kSwapShirts).shown; }, 30)) << d.Trace();
        d.AnswerMessages(false);
        ASSERT_TRUE(d.ClickGadget(kSwapShirts, [](const State& s) { return s.modal() && s.rect(kPickerList).shown; }, 30))
            << d.Trace();
        ASSERT_TRUE(d.Choose(kPickerList, 1)) << d.Trace();
        ASSERT_TRUE(d.ClickGadget(kPickerOk, [](const State& s) { return !s.modal(); }, 30)) << d.Trace();
        d.AnswerMessages(true);
        EXPECT_TRUE(d.Await([](const State& s) { return !s.rect(kSwapShirts).shown; }, 30)) << d.Trace();
        EXPECT_EQ(d.Now().num("shirts"), 1);
    }
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("fixturescreen", 120)) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return !s.has("match") && s.rect("navpanel/btn_Home").shown; }, 60))
        << d.Trace();
    EXPECT_EQ(d.Now().num("results"), resultsBefore + 1);
    EXPECT_EQ(d.Now().num("played"), playedBefore + 1);
    EXPECT_GT(d.Now()["nextfix"], home["date"]);

    // The next day: the newspaper button opens the match's report.
    d.PassKitScreens(true);
    const std::string date = d.Now()["date"];
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [&](const State& s) { return s["date"] != date; }, 120))
        << d.Trace();
    // The session's seed is new each run, so the day may stop on an incident.
    ASSERT_TRUE(d.HomeWithTheNewspaper()) << d.WhereTheDayStopped() << GameLog();
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_News", [](const State& s) { return s.screen() == "newspaperscreen"; }, 30))
        << d.Trace();
    Sleep(500);
    const Shot paper(g);
    KeepShot(paper, "match_newspaper.png");
    // The page's headline stands in dark print on the paper below the masthead.
    int print = 0, total = 0;
    for (int y = 205; y < 250; y += 2)
        for (int x = 30; x < 780; x += 2) {
            const Rgb c = RgbOf(paper.at(x, y));
            print += c.r < 90 && c.g < 90 && c.b < 90;
            ++total;
        }
    EXPECT_GT(double(print) / total, 0.05) << "no headline on the match's page";
    EXPECT_TRUE(game.running());
}

// The start screen's quick match: kit screen, line-up, match screen, play,
// Quit, Yes: the start screen again, no career open, no stand-in reached.
TEST_F(MatchWindow, AQuickMatchIsPlayedAndQuit)
{
    Game game = QuickMatchGame();
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State kit;
    ASSERT_NO_FATAL_FAILURE(ToTheComputersQuickMatch(game, d, kit));
    const std::string nulls = kit["nulls"];
    ASSERT_NO_FATAL_FAILURE(PlayAWhileAndPause(d, id, "quick_match_play.png", true));
    // Quit, Yes: the start screen with its ball.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << d.Trace();
    EXPECT_EQ(d.Now()["db"], "0");
    EXPECT_FALSE(d.Now().has("match"));
    EXPECT_EQ(d.Now()["nulls"], nulls) << "a stand-in was reached in the match";
    EXPECT_TRUE(game.running());
}

// A seeded quick match's first minutes, the computer playing both sides, in
// debug mode: the game's log gives the frames a second and the longest frame
// of that play, printed (a figure of the machine the test runs on, not a
// pass mark: speed is measured by bench_match_frame).
TEST_F(MatchWindow, AQuickMatchLogsTheFramesOfItsFirstMinutes)
{
    UseDebugMode();
    Game game = QuickMatchGame({{"TVL_SEED", "3"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    ASSERT_NO_FATAL_FAILURE(ComputerPlaysBothToMatchScreen(d));
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("min") >= 2; }, 300)) << d.Trace();
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
    // Quit, Yes: the period's line is written as the match ends.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << d.Trace();
    const std::string log = GameLog();
    const size_t at = log.find("MatchLoop: half 1: ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find("frames a second, longest frame "), std::string::npos) << line;
    std::printf("%s\n", line.c_str());
    RecordProperty("frames", line);
}

// The user's side in a quick match, the home side, kicks off first: the
// footballer he steers is handed the ball (the taker of his side's set
// pieces) and his kick-off is taken.
TEST_F(MatchWindow, TheUsersSideKicksOffInAQuickMatch)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay"})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    ASSERT_NE(d.Now()["user"], "0") << "the user plays the home side";
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 90))
        << d.Trace();
    d.PassKitScreens(false);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) {
        return s.num("steps") > kWalkedOut && s["ps"] != "7" && s["ps"] != "9";
    }, 120)) << "his kick-off is not taken:" << KickOffState(d.Now()) << "\n" << d.Trace();
    const std::vector<State> seen = d.States();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const State& s) { return s["ps"] == "7" && s["taker"] == "1"; }))
        << "he was not at the ball for the kick-off";
    // Esc; Quit, Yes: the start screen.
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << d.Trace();
    EXPECT_TRUE(game.running());
}

// A footballer on his club's bench, in debug mode (where his row of the
// squad may be picked): his squad opens to look, with the reason he cannot
// change it and no Cancel; picking himself and a starter changes nothing.
TEST_F(MatchWindow, ABenchedFootballerCannotBringHimselfOn)
{
    UseDebugMode();
    Game game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"},
              {{kChildVariable, "bench"},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", "navpanel/btn_Cancel", kSquadTable, WindowDriver::kKitScreenPlay,
                                     WindowDriver::kMessageText, "matchsquad1/btn_viewsquad",
                                     "matchsquad2/btn_viewsquad"})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(true);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 120))
        << d.Trace();
    d.PassKitScreens(false);
    ASSERT_EQ(d.Now()["own"], "12") << "on the bench";
    const size_t told = d.Answered().size();
    ASSERT_TRUE(d.ClickGadget("matchsquad" + d.Now()["side"] + "/btn_viewsquad",
                              [](const State& s) { return s.screen() == "clubscreen" && !s.modal(); }, 30))
        << d.Trace();
    ASSERT_GT(d.Answered().size(), told) << d.Trace();
    EXPECT_NE(d.Answered().back().find("Only the manager"), std::string::npos) << d.Answered().back();
    EXPECT_FALSE(d.Now().rect("navpanel/btn_Cancel").shown) << "nothing to cancel";
    // His own row (the squad in selection order: the thirteenth), then a starter's.
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect(kSquadTable).h > 14 * 16; }, 30)) << d.Trace();
    const Rect table = d.Now().rect(kSquadTable);
    const auto rowY = [&](int row) { return table.y + 16 + row * 16 + 7; };
    const size_t before = d.Answered().size();
    d.Press(table.x + 60, rowY(12));
    Sleep(500);
    d.Press(table.x + 60, rowY(5));
    EXPECT_TRUE(d.Await([&](const State& s) { return d.Answered().size() > before && !s.modal(); }, 30))
        << "no word of why" << d.Trace();
    Sleep(500);
    EXPECT_EQ(d.Now()["own"], "12");
    EXPECT_EQ(d.Now()["subs"], "0");
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [](const State& s) { return s.screen() == "matchscreen"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["own"], "12");
    EXPECT_TRUE(game.running());
}

// A quick match the computer plays for both sides (at 32 times the clock,
// one frame in 32 drawn, until the first goal, played on at half time; a
// match that ends without a scorer is played again): Esc after a goal, and the scorer's "Gls" in his
// squad table reads his goals.
TEST_F(MatchWindow, AfterAGoalInAQuickMatchTheScorersGoalsShow)
{
    constexpr const char* kRematch = "navpanelmatch/btn_MatchRematch";
    Game game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"},
              {{kChildVariable, "quickgoal"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_JoyControl1", kRematch})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State kit;
    ASSERT_NO_FATAL_FAILURE(ToTheComputersQuickMatch(game, d, kit));
    // A goal with a scorer; full time without one (penalties decide no
    // scorer's goal) plays the match again.
    const auto scored = [](const State& s) { return s["match"] == "2" && s["gls"] != "-"; };
    for (int match = 0; match < 3 && !scored(d.Now()); ++match) {
        d.PassKitScreens(false);
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
        // At a period's end, full time too, the sides walk to the tunnel and
        // wait there for the user's Esc or call key (the computer presses
        // neither); Esc brings the match screen up, and it waits for Play.
        const auto tunnel = [](const State& s) { return s["match"] == "2" && s["ps"] == "9"; };
        for (int pause = 0; pause < 8; ++pause) {
            ASSERT_TRUE(d.Await([&](const State& s) { return scored(s) || s["match"] == "3" || tunnel(s); }, 600))
                << "neither a goal nor a break: min " << d.Now()["min"] << PlayState(d.Now()) << d.Trace();
            const State now = d.Now();
            if (scored(now) || (now["match"] == "3" && now["half"] == "0")) break;
            if (now["match"] == "2") {
                d.Note("the tunnel at min " + now["min"] + ": Esc");
                Xdo("key --window " + id + " Escape");
                ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << PlayState(d.Now()) << d.Trace();
                continue;
            }
            d.Note("a break at min " + now["min"] + ": play on");
            ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
                << d.Trace();
        }
        ASSERT_TRUE(scored(d.Now()) || (d.Now()["match"] == "3" && d.Now()["half"] == "0"))
            << "neither a goal nor full time: min " << d.Now()["min"] << d.Trace();
        if (scored(d.Now())) break;
        d.Note("full time without a scorer: the match again");
        d.PassKitScreens(true);
        ASSERT_TRUE(d.ClickGadget(kRematch, [](const State& s) { return s["match"] == "9" || s["match"] == "1"; }, 60))
            << d.Trace();
        ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); },
                            60))
            << d.Trace();
    }
    ASSERT_TRUE(scored(d.Now())) << "no goal in three matches" << d.Trace();
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 30))
        << d.Trace();
    Sleep(500);
    const State menu = d.Now();
    KeepShot(Shot(WindowGeometry(id)), "quick_match_goal.png");
    // Each scorer as id:goals:cell; an own goal counts for nobody.
    std::istringstream scorers(menu["gls"] == "-" ? "" : menu["gls"]);
    int seen = 0;
    for (std::string one; std::getline(scorers, one, ',');) {
        const size_t a = one.find(':'), b = one.rfind(':');
        EXPECT_EQ(gadgetstate::Decode(one.substr(b + 1)), one.substr(a + 1, b - a - 1)) << one;
        ++seen;
    }
    EXPECT_GT(seen, 0) << "goals " << menu["goals"] << " and no scorer: " << menu["gls"];
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(menu), std::vector<std::string>{}) << "after a goal";
    EXPECT_TRUE(game.running());
}

// Closing the window in play: the program ends normally, the fixture is
// decided and the career file is whole.
TEST_F(MatchWindow, ClosingTheWindowInPlayDecidesTheFixture)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchWindowChild.*"},
              {{kChildVariable, "career"}, {"TVL_WATCH", Joined({"navpanel/btn_Play", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    const int resultsBefore = home.num("results");
    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && !s.modal(); }, 120)) << d.Trace();
    d.PassKitScreens(false);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("steps") > 20; }, 60)) << d.Trace();
    CloseWindow(id);
    EXPECT_EQ(game.WaitExit(120), 0) << game.Output();
    const std::string file = SaveLoc() + "Save/TestCareer.db";
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(CareerText(file, "PRAGMA integrity_check"), "ok");
    std::istringstream tables(
        CareerText(file, "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'table' AND name LIKE 'fixtures%'"));
    int results = 0;
    for (std::string table; tables >> table;)
        results += std::stoi("0" + CareerText(file, "SELECT COUNT(*) FROM " + table + " WHERE result != 0 AND (hometeam = " +
                                                        home["club"] + " OR awayteam = " + home["club"] + ")"));
    EXPECT_EQ(results, resultsBefore + 1);
}

} // namespace
