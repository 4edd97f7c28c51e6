// The match screen in the real game's window: a player-manager of the
// small test world whose match is today. Before the kick-off his side's
// squad button opens the club screen with Cancel; real clicks swap a
// starter and a substitute; Play brings the match screen back with two
// more event rows; the mouse over the tactics display moves its markers;
// Esc during play, then the squad button: the "cannot substitute" box.
// Skipped to full time, no two players of his club share a selection
// number and none keeps a number of a man taken off; the career counts the
// substitute's appearance and none for the man he replaced. In a second match the
// manager, in breaks of real match time, hands his control to a team-mate
// and then to the whole team through the squad's team-control button, and
// the match played on shows each; his career keeps its footballer. The
// test runs a copy of this program as the game, beside a data folder of the
// test world.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/match/window/match_screen.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/season/day_loop.h"
#include "game/screens/modal_ui.h"
#include "game/screens/squad_selection.h"
#include "game/worldcore/db_helpers.h"
#include "gui/canvas.h"
#include "gui/table.h"
#include "gui/toolkit.h"
#include "match_child_support.h"
#include "platform/input.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MATCH_SCREEN_CHILD";

// --- The game side (the child process) ------------------------------------------------

// Selection numbers of the user's club in the career database held by two
// players or more, and numbers of men taken off (above 100) still held.
std::string SelectionWords()
{
    if (!db.IsOpen() || PlayerClubId <= 0 || matchengine) return "";
    int repeated = 0, off = 0;
    TStatement st = db.Prepare("SELECT selectionno, COUNT(*) FROM person WHERE club = ? AND selectionno != 99 "
                               "GROUP BY selectionno",
                               PlayerClubId);
    while (st.Ok() && st.Next()) {
        if (st.Int(1) > 1) ++repeated;
        if (st.Int(0) > 100) ++off;
    }
    return " repeated=" + std::to_string(repeated) + " off=" + std::to_string(off);
}

// Who steers: team mode, the camera, the local footballer's selection
// number and whether he is the human's, the user's own selection number,
// the match clock in seconds, and whether the local footballer holds the
// ball (a set piece's taker at it).
std::string ControlWords(const TMatchEngine& e, const TClub* own)
{
    std::ostringstream out;
    const TPlayer* local = e.localPlayer;
    const TPerson* me = nullptr;
    if (own)
        for (const auto& p : own->l_Squad)
            if (p->m_Id == PlayerId) me = p.get();
    out << " tm=" << e.teammode << " cam=" << e.camdirection
        << " localsel=" << (local && local->m_Person ? local->m_Person->m_SelectionNo : -1)
        << " localid=" << (local ? local->PersonId() : 0)
        << " localhuman=" << (local && local->m_controller == TPlayer::kHuman ? 1 : 0)
        << " own=" << (me ? me->m_SelectionNo : -1) << " clock=" << e.matchmin * 60 + e.matchsec;
    // The viewed squad's selection numbers in its order: the control picker
    // lists it so after its first item (a number may be missing: a man not
    // fit to play is taken out of the eleven when the match loads).
    out << " squadsel=";
    if (ViewClub) {
        const char* comma = "";
        for (const auto& p : ViewClub->l_Squad) {
            out << comma << p->m_SelectionNo;
            comma = ",";
        }
    }
    const TBall* ball = TBall::SelectActiveBall();
    out << " onball=" << (ball && local && local->PersonId() != 0 && ball->m_iControlledBy == local->PersonId() ? 1 : 0);
    return out.str();
}

// Whether the tactics display's markers have reached the places the last
// drawn frame gave them (they walk 3 pixels a drawn frame, so a loaded
// machine takes many seconds to get them there): 1 settled, 0 walking, -1
// none drawn yet.
int TacMarkersSettled(const TMatchEngine& e)
{
    int seen = 0;
    for (const TClub* club : {e.Club1, e.Club2}) {
        if (!club) continue;
        for (const auto& p : club->l_Squad) {
            const TTacPlayer* t = FindTacPlayer(p->m_Id);
            if (!t || p->m_SelectionNo < 1 || p->m_SelectionNo > 10) continue;
            ++seen;
            if (std::abs(t->x - t->desx) > 3.0f || std::abs(t->y - t->desy) > 3.0f) return 0;
        }
    }
    return seen ? 1 : -1;
}

// The pointer's place when the tactics display was last drawn. The state
// is written after the frame's input, so its pointer is a frame ahead of
// the picture: a shot waits for the drawn place too.
int gTacDrawnX = -1, gTacDrawnY = -1;

struct TacDrawWatch {
    std::function<void()> draw;
    void operator()() const
    {
        if (draw) draw();
        gTacDrawnX = MouseX();
        gTacDrawnY = MouseY();
    }
};

std::string TacDrawnWords()
{
    vek_TCanvas* canvas = can_TacticsDisplay;
    if (canvas && !canvas->fDraw.target<TacDrawWatch>()) canvas->SetDraw(TacDrawWatch{canvas->fDraw});
    return " tacdrawn=" + std::to_string(gTacDrawnX) + "," + std::to_string(gTacDrawnY);
}

// The career rows (started and substitute appearances) of the first man
// his club brought on and the first it took off, once known.
std::string SubstitutionWords(const TClub* own)
{
    static int onId = 0, offId = 0;
    if (own && (onId == 0 || offId == 0))
        for (const auto& p : own->l_Squad) {
            if (onId == 0 && p->m_MatchSubbedOn >= 0 && p->m_SelectionNo <= 10) onId = p->m_Id;
            if (offId == 0 && p->m_SelectionNo > 100) offId = p->m_Id;
        }
    if (onId == 0 || offId == 0 || !db.IsOpen()) return "";
    const auto row = [](int id) {
        return std::to_string(GetDatabaseInt("started", "personstatscareer", id)) + ":" +
               std::to_string(GetDatabaseInt("sub", "personstatscareer", id));
    };
    return " onrow=" + row(onId) + " offrow=" + row(offId);
}

std::string MatchState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " expand=" << switchSquadExpand << " info=" << (tbl_Match_Info ? tbl_Match_Info->CountItems() : -1);
    if (vek_ScreenName() == "matchscreen") out << gadgetstate::TableFitWords();
    if (const TMatchEngine* e = matchengine) {
        const int side = e->Club1 && e->Club1->m_Id == PlayerClubId ? 1 : 2;
        const TClub* own = side == 1 ? e->Club1 : e->Club2;
        out << " side=" << side << " subs=" << (own ? own->m_SubsUsed : -1) << " ps=" << e->m_PlayStatus
            << ControlWords(*e, own) << SubstitutionWords(own) << " tac=" << TacMarkersSettled(*e) << TacDrawnWords();
    } else {
        out << SubstitutionWords(nullptr);
    }
    out << " pid=" << PlayerId << " career=" << (db.IsOpen() ? GetDatabaseInt("playerid", "gamedata", 1) : 0);
    out << SelectionWords();
    return out.str();
}

TEST(MatchScreenChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The match options' movement assistance on: the computer walks the
    // human's man to a set piece he is to take (nobody steers him here).
    MakeCareerForMatch(false, true, [] {
        MakeUserPlayerManager();
        UpdateDatabaseInt("matchoptions", "manualmovement", 0, 1);
    });
    RunMatchGameWritingState(MatchState);
}

// --- The test side ------------------------------------------------------------------------

constexpr const char* kSquadTable = "clubsquad/tbl_squad";
constexpr const char* kExpand = "clubsquad/btn_SqdExpand";
constexpr const char* kPickTeam = "clubsquad/btn_pickteam";
constexpr const char* kCancel = "navpanel/btn_Cancel";
constexpr const char* kTactics = "pan_TacticsDisplay/can_TacticsDisplay";
constexpr const char* kInfo = "matchevents/tbl_info";
constexpr const char* kViewStats = "matchevents/btn_viewstats";
constexpr const char* kPlayerStats = "matchevents/tbl_playerstats";
// The club screen's squad rows: 14 high with 2 between, below a heading row.
constexpr int kRowPitch = 16;

std::string SquadButton(const State& s) { return "matchsquad" + s["side"] + "/btn_viewsquad"; }

class MatchScreenWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
};

// From the start to the match screen before the kick-off: the day played,
// the kit screen passed, the manager's own pick on the line-up, Play.
void ToTheMatchScreen(WindowDriver& d, Game& game)
{
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && s.screen() == "clubscreen" && !s.modal(); }, 60))
        << d.Trace();
    // The manager picks his side, then Play: the match screen before the kick-off.
    int px = 0, py = 0;
    ASSERT_TRUE(d.Middle(kPickTeam, px, py)) << d.Trace();
    d.Press(px, py);
    d.MoveAway();
    Sleep(1000);
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "1" && !s.modal(); }, 30)) << d.Trace();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 60))
        << d.Trace();
}

// From the match screen in a break: Skip, Yes; after full time Play, back
// in the career.
void SkipToTheCareer(WindowDriver& d)
{
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) {
        return s["match"] == "3" && !s.modal() && !s.rect(WindowDriver::kMatchQuit).shown;
    }, 120)) << d.Trace();
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("fixturescreen", 120)) << d.Trace();
}

TEST_F(MatchScreenWindow, APlayerManagerSubstitutesInABreakAndIsRefusedInPlay)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchScreenChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", kCancel, kSquadTable, kExpand, kPickTeam, kTactics, kInfo,
                                     kViewStats, kPlayerStats, "matchsquad1/btn_viewsquad", "matchsquad2/btn_viewsquad",
                                     WindowDriver::kKitScreenPlay, WindowDriver::kMessageText})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(ToTheMatchScreen(d, game));
    const Geometry g = WindowGeometry(id);
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(d.Now()), std::vector<std::string>{}) << "before the kick-off";

    // The mouse over the tactics display: the markers go where the ball would be.
    const Rect tactics = d.Now().rect(kTactics);
    ASSERT_TRUE(tactics.shown) << d.Trace();
    // Each shot waits until the game has drawn the display for the pointer
    // there and its markers have walked to their new places.
    const auto settledAt = [](int x, int y) {
        return [x, y](const State& s) {
            return s["tacdrawn"] == std::to_string(x) + "," + std::to_string(y) && s["tac"] == "1";
        };
    };
    d.MoveTo(tactics.x + 20, tactics.y + 20);
    ASSERT_TRUE(d.Await(settledAt(tactics.x + 20, tactics.y + 20), 60)) << d.Trace();
    const Shot topLeft(g);
    const int mx = tactics.x + tactics.w - 20, my = tactics.y + tactics.h - 20;
    d.MoveTo(mx, my);
    ASSERT_TRUE(d.Await(settledAt(mx, my), 60)) << d.Trace();
    const Shot bottomRight(g);
    KeepShot(bottomRight, "match_screen_tactics.png");
    // The ball is drawn at the pointer: its white face shows just above and
    // left of the pointer's tip (the pointer covers the other side).
    int white = 0;
    for (int y = my - 5; y < my; ++y)
        for (int x = mx - 5; x < mx; ++x) {
            const Rgb c = RgbOf(bottomRight.at(x, y));
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GE(white, 4) << "no ball at the pointer";
    // The band between the two places of the pointer: markers, no pointer.
    EXPECT_GT(ShotsDiffer(topLeft, bottomRight, tactics.x, tactics.y + 50, tactics.w, tactics.h - 100, 1), 0.01)
        << "the markers stand still";
    d.MoveAway();

    // His squad: the club screen with Cancel; a starter and a substitute swapped.
    const int infoBefore = d.Now().num("info");
    const Rect info = d.Now().rect(kInfo);
    Sleep(500);
    const Shot eventsBefore(g);
    ASSERT_TRUE(d.ClickGadget(SquadButton(d.Now()), [](const State& s) {
        return s.screen() == "clubscreen" && s.rect(kCancel).shown && !s.modal();
    }, 30)) << d.Trace();
    if (d.Now()["expand"] != "1") {
        ASSERT_TRUE(d.ClickGadget(kExpand, [](const State& s) { return s["expand"] == "1"; }, 30)) << d.Trace();
    }
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect(kSquadTable).h > 14 * kRowPitch; }, 30)) << d.Trace();
    const Rect table = d.Now().rect(kSquadTable);
    const auto rowY = [&](int row) { return table.y + kRowPitch + row * kRowPitch + 7; };
    d.Press(table.x + 60, rowY(9));
    Sleep(500);
    ASSERT_TRUE(d.ClickUntil(table.x + 60, rowY(12), [](const State& s) { return s["subs"] == "1"; }, 15))
        << d.Trace();
    // Play: the match screen again, its event table two rows longer.
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [](const State& s) { return s.screen() == "matchscreen"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("info") == infoBefore + 2 && !s.modal(); }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s.has("onrow") && s.has("offrow"); }, 30)) << d.Trace();
    const std::string onBefore = d.Now()["onrow"], offBefore = d.Now()["offrow"];
    Sleep(500);
    const Shot eventsAfter(g);
    KeepShot(eventsAfter, "match_screen_substituted.png");
    EXPECT_GT(ShotsDiffer(eventsBefore, eventsAfter, info.x, info.y, info.w, info.h, 1), 0.0)
        << "the event table is drawn as before";
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(d.Now()), std::vector<std::string>{}) << "after the substitution";
    // The players' figures in place of the events, then the events again.
    ASSERT_TRUE(d.ClickGadget(kViewStats, [](const State& s) { return s.rect(kPlayerStats).shown; }, 30)) << d.Trace();
    Sleep(500);
    KeepShot(Shot(g), "match_screen_player_figures.png");
    EXPECT_EQ(gadgetstate::MatchTablesUnfit(d.Now()), std::vector<std::string>{}) << "the players' figures";
    ASSERT_TRUE(d.ClickGadget(kViewStats, [](const State& s) { return s.rect(kInfo).shown; }, 30)) << d.Trace();

    // Play, Esc while the ball is live (a pause at a set piece allows
    // changes: then play on and pause again): his squad button is refused.
    for (int pause = 0; pause < 10 && !(pause > 0 && d.Now()["ps"] == "1"); ++pause) {
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
        ASSERT_TRUE(d.Await([](const State& s) { return s["ps"] == "1"; }, 60)) << d.Trace();
        Xdo("key --window " + id + " Escape");
        ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 30))
            << d.Trace();
    }
    ASSERT_EQ(d.Now()["ps"], "1") << d.Trace();
    const size_t answered = d.Answered().size();
    ASSERT_TRUE(d.ClickGadget(SquadButton(d.Now()), [&](const State&) { return d.Answered().size() > answered; }, 30))
        << d.Trace();
    EXPECT_NE(d.Answered().back().find("play is stopped"), std::string::npos) << d.Answered().back();
    EXPECT_EQ(d.Now().screen(), "matchscreen");

    // Skip, Yes; Play: back in the career, each selection number held once.
    ASSERT_NO_FATAL_FAILURE(SkipToTheCareer(d));
    ASSERT_TRUE(d.Await([](const State& s) { return s.has("repeated"); }, 60)) << d.Trace();
    EXPECT_EQ(d.Now()["repeated"], "0");
    EXPECT_EQ(d.Now()["off"], "0");
    // The career: the substitute one appearance as such, the man taken off
    // before the kick-off none.
    const auto bumped = [](const std::string& row, int started, int sub) {
        const size_t colon = row.find(':');
        return std::to_string(std::atoi(row.c_str()) + started) + ":" +
               std::to_string(std::atoi(row.c_str() + colon + 1) + sub);
    };
    EXPECT_EQ(d.Now()["onrow"], bumped(onBefore, 0, 1));
    EXPECT_EQ(d.Now()["offrow"], offBefore);
    EXPECT_TRUE(game.running());
}

constexpr const char* kTeamControl = "tacticspanel/btn_TeamControl";
constexpr const char* kPickerList = "pan_squadnofore/cmb_num";
constexpr const char* kPickerOk = "pan_squadnofore/btn_ok";

// The ball is dead (not in play, no penalty, no shoot-out kick): his side
// may be changed.
bool DeadBall(const State& s) { return s.has("ps") && s["ps"] != "1" && s["ps"] != "6" && s["ps"] != "10"; }

// Play, some seconds of match time, then Esc at a dead ball: the match
// screen in a break. Play resumes when the ball came alive before the key.
bool BreakAtADeadBall(WindowDriver& d, const std::string& window)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            return false;
        const int from = d.Now().num("clock");
        if (!d.Await([&](const State& s) { return s["match"] == "2" && s.num("clock") >= from + 5 && DeadBall(s); },
                     180))
            return false;
        Xdo("key --window " + window + " Escape");
        if (!d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); },
                     30))
            return false;
        if (DeadBall(d.Now())) return true;
        d.Note("the ball came alive before the key");
    }
    return false;
}

// Play on until done, at most turns times 15 s. A set piece of his side
// waits for its taker, who may now be the human's man: the computer walks
// him to the ball (the movement assistance), and the clock stands until he
// takes it. In team control the call key hands the control to another man
// (never the taker), and the computer takes it; else the pass key takes it.
bool PlayOnUntil(WindowDriver& d, const std::string& window, const std::function<bool(const State&)>& done, int turns)
{
    for (int turn = 0; turn < turns; ++turn) {
        const int at = d.Now().num("clock");
        if (d.Await(done, 15)) return true;
        const State now = d.Now();
        if (now["match"] != "2" || !DeadBall(now) || now.num("clock") != at) continue;
        // The call key hands a team's control on, but never from the man
        // on the ball: a taker at it takes the set piece with the pass key.
        const std::string key = now["tm"] == "1" && now["onball"] != "1" ? "space" : "x";
        d.Note("the set piece waits for him: " + key);
        // Also in the log of a passing run: which key took it, and how often.
        std::printf("the set piece waits for him at %d: %s (team %s, on the ball %s)\n", at, key.c_str(),
                    now["tm"].c_str(), now["onball"].c_str());
        std::fflush(stdout);
        Xdo("keydown --window " + window + " " + key);
        d.Await([at](const State& s) { return s.num("clock") != at; }, 5);
        Xdo("keyup --window " + window + " " + key);
    }
    return false;
}

// The picker's item of the man with this selection number (0 is the whole
// team, then the squad as the state lists it); -1 when he is not listed.
int PickerItem(const State& s, int selection)
{
    std::istringstream list(s["squadsel"]);
    std::string word;
    for (int item = 1; std::getline(list, word, ','); ++item)
        if (word == std::to_string(selection)) return item;
    return -1;
}

// In a break: his squad, the team-control button, the picker's item (read
// from the state once the picker stands), OK, then Play back to the match
// screen.
bool PickControl(WindowDriver& d, const std::function<int(const State&)>& itemOf)
{
    if (!d.ClickGadget(SquadButton(d.Now()), [](const State& s) {
            return s.screen() == "clubscreen" && s.rect(kCancel).shown && !s.modal();
        }, 30))
        return false;
    if (d.Now()["expand"] != "1" &&
        !d.ClickGadget(kExpand, [](const State& s) { return s["expand"] == "1"; }, 30))
        return false;
    d.AnswerMessages(false);
    bool ok = d.ClickGadget(kTeamControl, [](const State& s) { return s.modal() && s.rect(kPickerList).shown; }, 30);
    const int item = ok ? itemOf(d.Now()) : -1;
    d.Note("picker item " + std::to_string(item) + " of squadsel=" + d.Now()["squadsel"]);
    ok = ok && item >= 0 && d.Choose(kPickerList, item) &&
              d.ClickGadget(kPickerOk, [](const State& s) { return !s.modal(); }, 30);
    d.AnswerMessages(true);
    return ok && d.ClickGadget("navpanel/btn_Play", [](const State& s) {
        return s.screen() == "matchscreen" && s["match"] == "3" && !s.modal();
    }, 30);
}

TEST_F(MatchScreenWindow, InBreaksTheManagerHandsHisControlToATeamMateThenToTheTeam)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchScreenChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", kCancel, kSquadTable, kExpand, kPickTeam, kTeamControl,
                                     kPickerList, kPickerOk, "matchsquad1/btn_viewsquad", "matchsquad2/btn_viewsquad",
                                     WindowDriver::kKitScreenPlay, WindowDriver::kMessageText})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(ToTheMatchScreen(d, game));
    const std::string career = d.Now()["career"];
    ASSERT_NE(career, "0");
    ASSERT_EQ(d.Now()["pid"], career);

    // A forward who is not the user's footballer (one on the pitch): his own
    // picker item.
    const int own = d.Now().num("own");
    int mate = -1;
    ASSERT_TRUE(BreakAtADeadBall(d, id)) << d.Trace();
    ASSERT_TRUE(PickControl(d, [&](const State& s) {
        for (int sel : {9, 8, 10, 7, 6, 5, 4, 3, 2, 1})
            if (sel != own && PickerItem(s, sel) > 0) {
                mate = sel;
                return PickerItem(s, sel);
            }
        return -1;
    })) << d.Trace();
    const auto control = [](const State& s) {
        return "control: tm=" + s["tm"] + " localsel=" + s["localsel"] + " localid=" + s["localid"] +
               " own=" + s["own"] + " pid=" + s["pid"] + " clock=" + s["clock"];
    };
    d.Note("picked " + std::to_string(mate) + ": " + control(d.Now()));
    EXPECT_EQ(d.Now().num("localsel"), mate) << d.Trace();
    EXPECT_EQ(d.Now()["tm"], "0");
    EXPECT_EQ(d.Now()["cam"], "2") << "the player camera";
    EXPECT_EQ(d.Now()["pid"], career) << "the career's footballer";
    // Played on: the match runs with the team-mate under the human's control.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    const int from = d.Now().num("clock");
    ASSERT_TRUE(PlayOnUntil(d, id, [from](const State& s) { return s["match"] == "2" && s.num("clock") >= from + 10; },
                            12))
        << d.Trace();
    d.Note("played on: " + control(d.Now()));
    EXPECT_EQ(d.Now().num("localsel"), mate) << d.Trace();
    EXPECT_EQ(d.Now()["localhuman"], "1");
    EXPECT_EQ(d.Now()["tm"], "0");

    // The whole team: in play the control goes from man to man.
    ASSERT_TRUE(BreakAtADeadBall(d, id)) << d.Trace();
    ASSERT_TRUE(PickControl(d, [](const State&) { return 0; })) << d.Trace();
    EXPECT_EQ(d.Now()["tm"], "1");
    EXPECT_NE(d.Now()["cam"], "2") << "no player camera for a team";
    EXPECT_EQ(d.Now()["pid"], career);
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    EXPECT_TRUE(PlayOnUntil(d, id, [mate](const State& s) {
        return s["match"] == "2" && s["tm"] == "1" && s["localhuman"] == "1" && s.num("localsel") >= 0 &&
               s.num("localsel") <= 10 && s.num("localsel") != mate;
    }, 16)) << "the control stays with one man: " << d.Now()["localsel"] << d.Trace();

    // Skipped to the end: the career's footballer is the user's still.
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 30))
        << d.Trace();
    ASSERT_NO_FATAL_FAILURE(SkipToTheCareer(d));
    EXPECT_EQ(d.Now()["pid"], career);
    EXPECT_TRUE(game.running());
}

} // namespace
