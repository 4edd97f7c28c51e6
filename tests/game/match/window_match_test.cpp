// The user's match in the window, headless on a career of the small test
// world with a fake clock: the states from the kit screen to the end as a
// user passes them, the frame timing, the window closed mid-match, the
// quick match and rematches.
#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "engine3d/engine_api.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/engine/match_runner.h"
#include "game/match/core/match_view.h"
#include "game/match/window/kit_match_loop.h"
#include "game/match/replay/replay_file.h"
#include "game/match/teams/teams.h"
#include "game/match/view/match_looks.h"
#include "game/match/view/match_window_view.h"
#include "game/match/window/frame_timer.h"
#include "game/match/window/match_options.h"
#include "game/match/window/training_setup.h"
#include "game/match/window/window_match.h"
#include "game/match/window/match_screen.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/screens/pickers.h"
#include "game/screens/squad_selection.h"
#include "game/season/day_loop.h"
#include "game/shell/shell_gadgets.h"
#include "app/sqliter.h"
#include "game/worldcore/db_helpers.h"
#include "game/model/model_codes.h"
#include "game/match/play/player.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "platform/image.h"
#include "game/model/club.h"
#include "game/model/model_codes.h"
#include "game/model/fixture.h"
#include "game/model/null_member.h"
#include "game/model/screen_message.h"
#include "game/screens/kit_screen.h"
#include "game/screens/modal_frame.h"
#include "game/ports.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/season/text_match.h"
#include "game/world/club_selections.h"
#include "game/shell/dispatcher.h"
#include "game/worldcore/db_helpers.h"
#include "game/shell/shell_hooks.h"
#include "gui/gui_test_support.h"
#include "gui/label.h"
#include "gui/toolkit.h"
#include "game/screens/modal_test_support.h"
#include "platform/filesystem.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "game/screens/kit_screen_test_support.h"
#include "game/match/core/match_fixture.h"
#include "game/match/play/joy_device.h"
#include "game/match/actors/scripted_input.h"
#include "game/match/core/replay_frame.h"
#include "app/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <array>
#include <functional>
#include <map>
#include <limits>
#include <set>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- frame timing ---------------------------------------------------------------------

TEST(MatchFrameTimerTest, RunsWholeStepsCarriesTheRestAndCapsAStall)
{
    struct Case {
        std::vector<int> frames; // milliseconds of each frame
        int step;
        std::vector<int> steps; // steps run by each frame
        int backlog;            // left banked after the last
    };
    const Case cases[] = {
        {{10}, 16, {0}, 10},                              // a frame under a step runs none
        {{56}, 16, {3}, 8},                               // 3.5 steps run 3, the half carried
        {{8, 8}, 16, {0, 1}, 0},                          // two halves make a step
        {{10000}, 16, {TMatchFrameTimer::kMaxStepsPerFrame}, 10000 % 16}, // a stall runs the cap
        {{10000, 16}, 16, {TMatchFrameTimer::kMaxStepsPerFrame, 1}, 0},   // the rest dropped
        {{-40, 16}, 16, {0, 1}, 0},                       // a clock going back counts as nothing
        {{1}, 1, {1}, 0},                                 // the shortest step
        {{250}, 100, {2}, 50},                            // the longest step
    };
    for (const Case& c : cases) {
        TMatchFrameTimer timer;
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(timer.Bank(c.frames[i], c.step), c.steps[i]) << c.frames[i] << " ms, frame " << i;
        EXPECT_EQ(timer.Backlog(), c.backlog) << c.frames.front();
    }
    TMatchFrameTimer timer;
    timer.Bank(40, 16);
    timer.Discard();
    EXPECT_EQ(timer.Backlog(), 0);
    EXPECT_EQ(timer.Bank(10000, 16), TMatchFrameTimer::kMaxStepsPerFrame);
    EXPECT_EQ(timer.Dropped(), 10000 - TMatchFrameTimer::kMaxStepsPerFrame * 16 - 10000 % 16);
}

// ---- the loop ---------------------------------------------------------------------------

// A user at the match's screens, one action a frame by the state: kit
// screen and line-up Play, on the match screen Play, in play the pause
// (as Esc does) after some frames, then Skip and Play after full time.
class WindowMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(kittest::LoadKitScreen());
        SetUpMatchScreenGlobals();
        AddMatchDispatchRows();
        ASSERT_TRUE(career_.CreateAndStart());
        InstallWindowMatchDay();
        savedPass_ = ModalFramePass();
        savedPlay_ = MatchPlayFramePass();
        savedClock_ = MatchLoopClock();
        // Frames of whole or part steps of the engine's clock.
        MatchLoopClock() = [this] {
            now_ += static_cast<int>(frameSteps * MatchClock().UpdateTime());
            return now_;
        };
        ModalFramePass() = [this] {
            savedPass_();
            Act();
        };
        MatchPlayFramePass() = [this] {
            ++playFrames_;
            if (onPlayFrame) onPlayFrame(*matchengine);
            if (playFrames_ == pauseAfter && matchengine) matchengine->PauseGame();
        };
        ClearNullMembersReached();
    }
    void TearDown() override
    {
        ModalFramePass() = savedPass_;
        MatchPlayFramePass() = savedPlay_;
        MatchLoopClock() = savedClock_;
        SetAppTerminate(false);
        SetMatchDaySeams(nullptr);
    }
    TFixture UsersFixture() const
    {
        TFixture f;
        f.m_HomeTeam = PlayerClubId;
        f.m_AwayTeam = PlayerClubId == 1 ? 2 : 1;
        f.m_HomeTeamName = "Home";
        f.m_AwayTeamName = "Away";
        f.m_FixtureDate = dateGame;
        return f;
    }
    // The user's one action in a waiting frame.
    void Act()
    {
        if (!matchengine) return;
        const int status = matchengine->matchstatus;
        statuses_.push_back(status);
        if (onWaitFrame && onWaitFrame(*matchengine)) return;
        if (status == TMatchEngine::kKitScreen) vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
        if (status == TMatchEngine::kLineUp) ShellHooks().buttonPlayDuringMatch(nullptr);
        if (status == TMatchEngine::kMenu) {
            if (matchengine->half != 0 && playFrames_ >= pauseAfter)
                vek_CreateEvent(vek_EventGadgetSelect, btn_MatchQuit);
            else
                vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
        }
    }
    // The states the waiting frames saw, each run of equal ones once.
    std::vector<int> StateRuns() const
    {
        std::vector<int> runs;
        for (int s : statuses_)
            if (runs.empty() || runs.back() != s) runs.push_back(s);
        return runs;
    }

    testsupport::TestCareer career_;
    std::function<void()> savedPass_, savedPlay_;
    std::function<int()> savedClock_;
    int now_ = 0;
    double frameSteps = 1.0;
    int playFrames_ = 0;
    int pauseAfter = 20;
    std::vector<int> statuses_;
    std::function<void(TMatchEngine&)> onPlayFrame;
    // True: the frame's action was taken.
    std::function<bool(TMatchEngine&)> onWaitFrame;
};

TEST_F(WindowMatchTest, ACareerMatchPassesTheStatesAndIsDecidedBySkip)
{
    TFixture f = UsersFixture();
    // The event table opens with the day and the sides.
    std::vector<TMatchInfoLine> opening;
    onWaitFrame = [&](TMatchEngine& e) {
        if (opening.empty() && e.matchstatus == TMatchEngine::kKitScreen) opening = e.matchInfo;
        return false;
    };
    MatchDaySeams().MatchLoop(f);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].time, TDateTime::Get_String(dateGame, "DD-MMM-YY"));
    const TClub::Ptr home = SelectClub(f.m_HomeTeam, SquadMode::Pick, 0), away = SelectClub(f.m_AwayTeam, SquadMode::Pick, 0);
    ASSERT_TRUE(home && away);
    EXPECT_EQ(opening[0].text, home->m_Name + " v " + away->m_Name);
    EXPECT_EQ(StateRuns(), (std::vector<int>{9, 1, 3})) << "the menu before and after play";
    EXPECT_GE(playFrames_, pauseAfter);
    // One step a frame of one step's time: no more, no fewer.
    EXPECT_EQ(WindowMatchCounts().steps, WindowMatchCounts().playFrames);
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_TRUE(TGameObject::List().empty());
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(FileExists(KitTexturePath(team, k))) << team << " " << k;
    EXPECT_EQ(vek_ScreenName(), "fixturescreen");
    EXPECT_EQ(GetMatchEngineStatus(), 0);
    EXPECT_EQ(playerkit1, nullptr);
}

TEST_F(WindowMatchTest, FramesRunTheStepsTheirTimeHoldsAndMenuTimeIsDropped)
{
    TFixture f = UsersFixture();
    std::vector<int> steps;
    long long before = 0;
    // Frames of half a step, 3.5 steps, a 10 s stall, then one step each:
    // steps 0, 4 (3 and the carried halves), the cap, 1.
    const double times[] = {0.5, 3.5, 0, 1};
    onPlayFrame = [&](TMatchEngine&) {
        steps.push_back(static_cast<int>(WindowMatchCounts().steps - before));
        before = WindowMatchCounts().steps;
        const int i = playFrames_ < 4 ? playFrames_ : 3;
        frameSteps = i == 2 ? 10000.0 / MatchClock().UpdateTime() : times[i];
    };
    bool longMenu = false;
    onWaitFrame = [&](TMatchEngine& e) {
        // Ten seconds on the match screen before play.
        if (e.matchstatus == TMatchEngine::kMenu && e.half != 0 && playFrames_ == 0 && !longMenu) {
            longMenu = true;
            frameSteps = 10000.0 / MatchClock().UpdateTime();
            return true;
        }
        if (e.matchstatus == TMatchEngine::kMenu && playFrames_ == 0) frameSteps = 0.5;
        return false;
    };
    pauseAfter = 5;
    MatchDaySeams().MatchLoop(f);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0], 0) << "menu time is not made up";
    EXPECT_EQ(steps[1], 4) << "3.5 steps and the carried half";
    EXPECT_EQ(steps[2], TMatchFrameTimer::kMaxStepsPerFrame) << "a stall";
    EXPECT_EQ(steps[3], 1) << "what the cap left is dropped";
    EXPECT_NE(f.m_Result, 0);
}

TEST_F(WindowMatchTest, ClosingTheWindowInPlayDecidesTheFixture)
{
    TFixture f = UsersFixture();
    onPlayFrame = [&](TMatchEngine&) {
        if (playFrames_ == 10) SetAppTerminate(true);
    };
    MatchDaySeams().MatchLoop(f);
    EXPECT_EQ(playFrames_, 10);
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_TRUE(TGameObject::List().empty());
}

TEST_F(WindowMatchTest, ClosingTheWindowOnTheKitScreenDecidesTheFixture)
{
    TFixture f = UsersFixture();
    SetAppTerminate(true);
    MatchDaySeams().MatchLoop(f);
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_EQ(tex1_0, nullptr);
}

// A goal's message, made just before the pause, is seen on the first
// paused frame and gone from the next: the paused match holds still.
TEST_F(WindowMatchTest, ThePausedMatchClearsTheScreenMessagesOfPlay)
{
    TFixture f = UsersFixture();
    onPlayFrame = [&](TMatchEngine&) {
        if (playFrames_ == pauseAfter) TScreenMessage::Create("GOAL!", 5, 3, 0, 0, 0, 0, 1);
    };
    std::vector<std::size_t> shown;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus != TMatchEngine::kMenu || playFrames_ < pauseAfter || shown.size() >= 3) return false;
        shown.push_back(TScreenMessage::list.Count());
        return true;
    };
    MatchDaySeams().MatchLoop(f);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], 1u) << "the goal's message is drawn on the first paused frame";
    EXPECT_EQ(shown[1], 0u);
    EXPECT_EQ(shown[2], 0u);
    EXPECT_NE(f.m_Result, 0);
}

// In the menu the user's call key, or his pad's call button on the first
// or second pad, resumes play and ends his call; on the options screen it
// leaves the match paused.
TEST_F(WindowMatchTest, TheCallKeyOrThePadsCallButtonResumesFromTheMenuNotFromTheOptions)
{
    matchtest::TScriptedInput input;
    struct Case {
        const char* name;
        int port; // -1: the key
    };
    for (const Case& c : {Case{"call key", -1}, Case{"first pad", 0}, Case{"second pad", 1}}) {
        SCOPED_TRACE(c.name);
        playFrames_ = 0;
        input.joyPort = c.port;
        const auto press = [&] {
            const TJoyDevice& joy = matchengine->GetGlobalJoyDevice();
            if (c.port < 0) {
                input.Press(joy.btn_call);
                input.Release(joy.btn_call);
            } else {
                input.PressButton(joy.jbtn_call);
                input.ReleaseButton(joy.jbtn_call);
            }
        };
        TFixture f = UsersFixture();
        int menuFrames = 0, resumedAfter = 0;
        long long calling = -1;
        onWaitFrame = [&](TMatchEngine& e) {
            if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || playFrames_ > 0) return false;
            switch (++menuFrames) {
            case 1:
                SetUpScreen_MatchOptions();
                press();
                return true;
            case 2:
                EXPECT_EQ(vek_ScreenName(), "matchoptionsscreen");
                // Leaving the options flushes the keys.
                MatchOptionsComplete();
                input.keyHits.clear();
                input.buttonHits.clear();
                return true;
            case 3:
                e.GetGlobalJoyDevice().b_calling = 1000000000;
                press();
                return true;
            default:
                // Not resumed: Play ends the wait.
                return menuFrames < 6;
            }
        };
        onPlayFrame = [&](TMatchEngine& e) {
            if (resumedAfter != 0) return;
            resumedAfter = menuFrames;
            calling = e.GetGlobalJoyDevice().b_calling;
        };
        MatchDaySeams().MatchLoop(f);
        EXPECT_EQ(resumedAfter, 3) << "resumed after the menu frame of the press on the match screen";
        EXPECT_EQ(calling, 0) << "his call ended";
        EXPECT_NE(f.m_Result, 0);
    }
}

// The quick match: Quit is asked as a quit, the match ends without a result
// and without a null member reached.
TEST_F(WindowMatchTest, AQuickMatchIsPlayedAndQuit)
{
    TFixture f = UsersFixture();
    f.m_MatchType = 3;
    MatchDaySeams().PlayQuickMatch(f);
    EXPECT_EQ(StateRuns(), (std::vector<int>{9, 1, 3}));
    EXPECT_GE(playFrames_, pauseAfter);
    EXPECT_EQ(gKitMatch.teamMode, 1);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_EQ(f.m_Result, 0);
    // The match's own parts are all real (the looks and the view install theirs).
    for (const std::string& name : NullMembersReached())
        EXPECT_TRUE(name.rfind("setUp", 0) == 0) << name;
}

// A rematch starts over at the kit screen in the same call: the stack
// stays where it was, the scores start at 0.
TEST_F(WindowMatchTest, RematchesLoopWithoutDeepeningTheStack)
{
    TFixture f = UsersFixture();
    f.m_MatchType = 3;
    int matches = 0;
    std::vector<std::uintptr_t> depth;
    std::vector<int> scoresAtKit;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus == TMatchEngine::kKitScreen && depth.size() == static_cast<size_t>(matches)) {
            int here = 0;
            depth.push_back(reinterpret_cast<std::uintptr_t>(&here));
            scoresAtKit.push_back(f.m_Score1 + f.m_Score2 + e.matchscore1 + e.matchscore2);
            ++matches;
        }
        if (e.matchstatus == TMatchEngine::kMenu && playFrames_ > 0) {
            f.m_Score1 = 2;
            e.matchscore1 = 2;
            if (matches < 100) e.matchstatus = TMatchEngine::kRematch;
            else vek_CreateEvent(vek_EventGadgetSelect, btn_MatchQuit);
            playFrames_ = 0;
            return true;
        }
        return false;
    };
    pauseAfter = 1;
    MatchDaySeams().PlayQuickMatch(f);
    ASSERT_EQ(matches, 100);
    EXPECT_EQ(depth.front(), depth.back());
    for (int s : scoresAtKit) EXPECT_EQ(s, 0);
    EXPECT_EQ(matchengine, nullptr);
}


// Who passes which screen: training matches and a user without a club of
// his own go from the kit screen straight to the match screen. The kit
// screen's hint goes with it.
TEST_F(WindowMatchTest, TrainingAndAUserWithoutAClubSkipTheLineUp)
{
    const vek_TLabel* hint = vek_GetGadgetAs<vek_TLabel>("matchinfo/lbl_info");
    ASSERT_NE(hint, nullptr);
    std::map<int, std::set<std::string>> hints; // by state
    onWaitFrame = [&](TMatchEngine& e) {
        hints[e.matchstatus].insert(hint->GetText());
        return false;
    };
    struct Case {
        int matchType;
        bool quick, noClub;
        std::vector<int> states;
    };
    const Case cases[] = {
        {0, false, false, {9, 1, 3}},
        {3, true, false, {9, 1, 3}},
        {3, true, true, {9, 3}},
        {7, true, false, {9, 3}},
        {6, true, false, {9, 3}},
    };
    const int club = PlayerClubId;
    for (const Case& c : cases) {
        PlayerClubId = c.noClub ? 0 : club;
        TFixture f = UsersFixture();
        f.m_HomeTeam = club;
        f.m_MatchType = c.matchType;
        statuses_.clear();
        playFrames_ = 0;
        if (c.quick) MatchDaySeams().PlayQuickMatch(f);
        else MatchDaySeams().MatchLoop(f);
        EXPECT_EQ(StateRuns(), c.states) << "match type " << c.matchType << (c.noClub ? " without a club" : "");
        EXPECT_EQ(matchengine, nullptr);
        EXPECT_EQ(hints[TMatchEngine::kKitScreen], std::set<std::string>{GetLocaleText("KIT_INFO")});
        EXPECT_EQ(hints[TMatchEngine::kMenu], std::set<std::string>{""}) << "match type " << c.matchType;
        hints.clear();
    }
    PlayerClubId = club;
}


// The menu's replay button is dimmed until enough frames are recorded to
// replay; outdoor training's set-piece buttons are usable only while the
// ball is in play, and dim again once one has been given.
TEST_F(WindowMatchTest, TheMenusReplayAndSetPieceButtonsAreDimmedWhenTheyCannotAct)
{
    ASSERT_NE(btn_Training_FreeKick1, nullptr);
    TFixture f = UsersFixture();
    f.m_MatchType = 7;
    std::vector<std::pair<float, float>> kickOff, inPlay; // replay, set piece
    bool done = false;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus != TMatchEngine::kMenu || done) return false;
        if (kickOff.empty()) {
            kickOff.push_back({btn_MatchReplay->gAlpha, btn_Training_FreeKick1->gAlpha});
            return false;
        }
        if (playFrames_ < pauseAfter) return false;
        done = true;
        e.m_PlayStatus = 1;
        UpdateScreen_Match(e.fixture);
        inPlay.push_back({btn_MatchReplay->gAlpha, btn_Training_FreeKick1->gAlpha});
        vek_CreateEvent(vek_EventGadgetSelect, btn_Training_FreeKick1);
        CheckInput(e.fixture);
        inPlay.push_back({btn_MatchReplay->gAlpha, btn_Training_FreeKick1->gAlpha});
        EXPECT_NE(e.m_PlayStatus, 1) << "the free kick was given";
        return false;
    };
    MatchDaySeams().PlayQuickMatch(f);
    ASSERT_EQ(kickOff.size(), 1u);
    EXPECT_EQ(kickOff[0], (std::pair<float, float>{0.5f, 0.5f})) << "no frames, the ball dead at the kick-off";
    ASSERT_EQ(inPlay.size(), 2u);
    EXPECT_EQ(inPlay[0], (std::pair<float, float>{1.0f, 1.0f}));
    EXPECT_EQ(inPlay[1], (std::pair<float, float>{1.0f, 0.5f}));
}

// ---- substitutions during a break -------------------------------------------------------------

// The message boxes asked: their keys, each answered Yes.
class TRecordingScreens : public TScreensPort {
public:
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        keys.push_back(key);
        return 1;
    }
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

// A player-manager whose message boxes are recorded and answered Yes, for
// the length of a test.
struct TPlayerManagerAtBoxes {
    TRecordingScreens screens;
    TScreensPort* const oldScreens = &Screens();
    const int oldClass = PlayerClass;
    TPlayerManagerAtBoxes()
    {
        SetScreens(&screens);
        PlayerClass = 1;
    }
    ~TPlayerManagerAtBoxes()
    {
        PlayerClass = oldClass;
        SetScreens(oldScreens);
    }
};

// The eleven and the bench of a side by selection number.
std::map<int, int> LineUp(const TClub& club)
{
    std::map<int, int> ids;
    for (const auto& p : club.l_Squad)
        if (p->m_SelectionNo <= 15) ids[p->m_SelectionNo] = p->m_Id;
    return ids;
}

// A player-manager before the kick-off: refused while the ball is live;
// a swap confirmed with Play writes two event lines and counts; a second
// swap cancelled puts the line-up and counts back; after full time the
// man taken off holds a free number of his own, out of the eleven.
TEST_F(WindowMatchTest, APlayerManagerSubstitutesInABreakAndCancelsASecondChange)
{
    TPlayerManagerAtBoxes manager;
    TRecordingScreens& screens = manager.screens;
    TFixture f = UsersFixture();
    int phase = 0, offId = 0, onId = 0, club = 0;
    bool picked = false;
    onWaitFrame = [&](TMatchEngine& e) {
        // The manager picks his eleven and five substitutes on the line-up screen.
        if (e.matchstatus == TMatchEngine::kLineUp && ViewClub && !picked) {
            picked = true;
            ViewClub->ComPickTeam(1);
        }
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || phase >= 2) return false;
        TClub& own = *e.Club1;
        club = own.m_Id;
        const std::map<int, int> before = LineUp(own);
        // A starter and a substitute of the squad as picked.
        const auto starter = before.lower_bound(1), bench = before.lower_bound(11);
        if (starter == before.end() || starter->first > 10 || bench == before.end()) {
            ADD_FAILURE() << "no starter or substitute";
            phase = 2;
            return false;
        }
        if (phase == 0) {
            screens.keys.clear();
            for (int ps : {1, 6, 10}) {
                e.m_PlayStatus = ps;
                ButtonViewSquad1(&f);
                EXPECT_EQ(vek_ScreenName(), "matchscreen") << ps;
            }
            EXPECT_EQ(screens.keys, std::vector<std::string>(3, "CMESSAGE_CANNOTSUB"));
            e.m_PlayStatus = 0;
            ButtonViewSquad1(&f);
            EXPECT_EQ(vek_ScreenName(), "clubscreen");
            if (btn_Cancel) EXPECT_EQ(btn_Cancel->gHidden, 0);
            offId = starter->second;
            onId = bench->second;
            const int slot = starter->first;
            const size_t lines = e.matchInfo.size();
            SelectPlayer(slot, onId);
            EXPECT_EQ(own.m_SubsUsed, 1);
            ButtonPlayDuringMatch(&f);
            EXPECT_EQ(vek_ScreenName(), "matchscreen");
            EXPECT_EQ(e.matchInfo.size(), lines + 2) << "one line coming on, one going off";
            EXPECT_EQ(own.SelectPersonFromSquadById(onId)->m_SelectionNo, slot);
            EXPECT_EQ(own.SelectPersonFromSquadById(offId)->m_SelectionNo, 101);
            phase = 1;
            return true;
        }
        // A second change, cancelled.
        const int subsAway = e.Club2->m_SubsUsed;
        ButtonViewSquad1(&f);
        const int sub = bench->second;
        SelectPlayer(starter->first, sub);
        EXPECT_EQ(own.m_SubsUsed, 2);
        ButtonCancel();
        EXPECT_EQ(screens.keys.back(), "CMESSAGE_CANCELCHANGES");
        EXPECT_EQ(vek_ScreenName(), "matchscreen");
        EXPECT_EQ(LineUp(own), before);
        EXPECT_EQ(own.m_SubsUsed, 1);
        EXPECT_EQ(e.Club2->m_SubsUsed, subsAway);
        EXPECT_EQ(own.SelectPersonFromSquadById(sub)->m_MatchAppearance, 0);
        phase = 2;
        return true;
    };
    pauseAfter = 5;
    MatchDaySeams().MatchLoop(f);
    EXPECT_EQ(phase, 2);
    EXPECT_NE(f.m_Result, 0);
    ASSERT_NE(offId, 0);
    EXPECT_GE(GetDatabaseInt("selectionno", "person", offId), Selection::FirstSub) << "out of the eleven";
    std::multiset<int> numbers;
    TStatement st = db.Prepare("SELECT selectionno FROM person WHERE club = ?", club);
    while (st.Next())
        if (st.Int(0) != Selection::NotSelected) numbers.insert(st.Int(0));
    for (int n : numbers) EXPECT_EQ(numbers.count(n), 1u) << "selection number " << n;
}

// Who changes the user's club's side in a match, by his role: the manager
// and the player-manager swap on the line-up screen, open the squad with
// Cancel and substitute in a break, and are refused while the ball is live;
// a footballer, on the bench or on the pitch, opens the squad at any time
// to look, is told why he cannot change it, and changes nothing.
TEST_F(WindowMatchTest, OnlyTheClubsManagerChangesItsSideInAMatch)
{
    TRecordingScreens screens;
    TScreensPort* const oldScreens = &Screens();
    SetScreens(&screens);
    const int oldId = PlayerId, oldClass = PlayerClass;
    enum Where { Bench, Pitch, Stands };
    struct Role {
        const char* name;
        int playerClass;
        Where where;
        bool changes;
    };
    const Role roles[] = {{"footballer on the bench", 0, Bench, false},
                          {"footballer on the pitch", 0, Pitch, false},
                          {"manager", 2, Stands, true},
                          {"player-manager", 1, Pitch, true}};
    TFixture f = UsersFixture();
    // The user's person in the role: a substitute, a starter or a man
    // outside the squad.
    const auto take = [&](const Role& r, const TClub& club) {
        const std::map<int, int> ids = LineUp(club);
        PlayerClass = r.playerClass;
        PlayerId = r.where == Bench ? ids.at(12) : r.where == Pitch ? ids.at(6) : 1 << 29;
        screens.keys.clear();
    };
    const std::vector<std::string> none, notManager{"CMESSAGE_NOTMANAGER"};
    bool lineUpDone = false, breakDone = false;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus == TMatchEngine::kLineUp && ViewClub && !lineUpDone) {
            lineUpDone = true;
            ViewClub->ComPickTeam(1);
            for (const Role& r : roles) {
                SCOPED_TRACE(std::string("line-up: ") + r.name);
                take(r, *ViewClub);
                const std::map<int, int> before = LineUp(*ViewClub);
                SelectPlayer(5, before.at(12));
                EXPECT_EQ(LineUp(*ViewClub) != before, r.changes);
                EXPECT_EQ(screens.keys, r.changes ? none : notManager);
                if (r.changes) SelectPlayer(5, before.at(5));
                EXPECT_EQ(LineUp(*ViewClub), before);
            }
            PlayerId = oldId;
            PlayerClass = oldClass;
        }
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || breakDone) return false;
        breakDone = true;
        TClub& own = *e.Club1;
        for (const Role& r : roles) {
            SCOPED_TRACE(std::string("break: ") + r.name);
            // The ball live: the manager is refused, a footballer looks.
            take(r, own);
            e.m_PlayStatus = 1;
            ButtonViewSquad1(&f);
            EXPECT_EQ(vek_ScreenName(), r.changes ? "matchscreen" : "clubscreen");
            EXPECT_EQ(screens.keys, r.changes ? std::vector<std::string>{"CMESSAGE_CANNOTSUB"} : notManager);
            if (vek_ScreenName() == "clubscreen") ButtonPlayDuringMatch(&f);
            // The ball dead: the squad with Cancel for the manager; a substitution.
            take(r, own);
            e.m_PlayStatus = 0;
            const std::map<int, int> before = LineUp(own);
            const int subs = own.m_SubsUsed;
            ButtonViewSquad1(&f);
            EXPECT_EQ(vek_ScreenName(), "clubscreen");
            if (btn_Cancel) {
                EXPECT_EQ(btn_Cancel->gHidden == 0, r.changes);
            }
            SelectPlayer(5, before.at(12));
            EXPECT_EQ(own.m_SubsUsed, subs + (r.changes ? 1 : 0));
            EXPECT_EQ(LineUp(own) != before, r.changes);
            EXPECT_EQ(screens.keys, r.changes ? none : std::vector<std::string>(2, "CMESSAGE_NOTMANAGER"));
            if (r.changes) ButtonCancel();
            else ButtonPlayDuringMatch(&f);
            EXPECT_EQ(vek_ScreenName(), "matchscreen");
            EXPECT_EQ(LineUp(own), before);
            EXPECT_EQ(own.m_SubsUsed, subs);
        }
        PlayerId = oldId;
        PlayerClass = oldClass;
        return false;
    };
    pauseAfter = 5;
    MatchDaySeams().MatchLoop(f);
    EXPECT_TRUE(lineUpDone);
    EXPECT_TRUE(breakDone);
    PlayerId = oldId;
    PlayerClass = oldClass;
    SetScreens(oldScreens);
}

// A player-manager's substitution in a break, then the rest skipped: the
// career counts the substitute once as coming on (from his minute), the man
// taken off once as a starter (up to his minute), and a starter who stayed
// on once as a starter.
TEST_F(WindowMatchTest, ABreaksSubstitutionReachesTheCareersAppearances)
{
    const TPlayerManagerAtBoxes manager;
    struct Case {
        const char* name;
        int breakMinute; // 0: at the kick-off
        int offStarted;  // a man taken off in the first minute did not play
    };
    const Case cases[] = {{"at the kick-off", 0, 0}, {"in the first half", 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFixture f = UsersFixture();
        TPerson::Ptr on, off, stayed;
        int minute = -1;
        bool picked = false, done = false;
        playFrames_ = 0;
        pauseAfter = 1 << 30;
        frameSteps = 20.0;
        onPlayFrame = [&](TMatchEngine& e) {
            if (!done && e.matchmin >= c.breakMinute) e.PauseGame();
        };
        onWaitFrame = [&](TMatchEngine& e) {
            if (e.matchstatus == TMatchEngine::kLineUp && ViewClub && !picked) {
                picked = true;
                ViewClub->ComPickTeam(1);
            }
            if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || done) return false;
            if (e.matchmin < c.breakMinute) return false;
            done = true;
            TClub& own = *e.Club1;
            const std::map<int, int> before = LineUp(own);
            if (!before.count(5) || !before.count(6) || !before.count(12)) {
                ADD_FAILURE() << "no starters or substitute";
                return false;
            }
            off = own.SelectPersonFromSquadById(before.at(5));
            on = own.SelectPersonFromSquadById(before.at(12));
            stayed = own.SelectPersonFromSquadById(before.at(6));
            minute = e.matchmin;
            ButtonViewSquad1(&f);
            SelectPlayer(5, on->m_Id);
            ButtonPlayDuringMatch(&f);
            // Then play on one frame, pause and skip to the end.
            pauseAfter = playFrames_ + 1;
            return true;
        };
        const auto career = [](const TPerson::Ptr& p, const char* column) {
            return p ? GetDatabaseInt(column, "personstatscareer", p->m_Id) : -1;
        };
        // Rows read before the match: the squad is loaded with the match.
        std::map<int, std::pair<int, int>> rowsBefore;
        TStatement st = db.Prepare("SELECT id, started, sub FROM personstatscareer");
        while (st.Next()) rowsBefore[st.Int(0)] = {st.Int(1), st.Int(2)};
        MatchDaySeams().MatchLoop(f);
        ASSERT_TRUE(done);
        ASSERT_TRUE(on && off && stayed);
        EXPECT_NE(f.m_Result, 0);
        EXPECT_GE(minute, c.breakMinute);
        EXPECT_EQ(on->m_MatchAppearance, 1);
        EXPECT_EQ(on->m_MatchSubbedOn, minute);
        EXPECT_TRUE(on->m_MatchSubbedOff == -1 || on->m_MatchSubbedOff > minute) << on->m_MatchSubbedOff;
        EXPECT_EQ(off->m_MatchSubbedOff, minute);
        EXPECT_EQ(off->m_MatchSubbedOn, -1);
        struct Row {
            const TPerson::Ptr& person;
            int started, sub;
        };
        for (const Row& r : {Row{on, 0, 1}, Row{off, c.offStarted, 0}, Row{stayed, 1, 0}}) {
            const auto& was = rowsBefore[r.person->m_Id];
            EXPECT_EQ(career(r.person, "started") - was.first, r.started) << r.person->m_Id;
            EXPECT_EQ(career(r.person, "sub") - was.second, r.sub) << r.person->m_Id;
        }
        onPlayFrame = nullptr;
        onWaitFrame = nullptr;
    }
}

// The rest of a skipped match is played by the text engine, which saves
// none of its substitutions: when the engine is freed the whole pick is
// stored, the substitute in the place he took, the man taken off in the
// bench place the substitute left.
TEST_F(WindowMatchTest, AfterASkippedMatchsSubstitutionTheSavedPickIsTheElevenThatFinished)
{
    const TClub::Ptr club = SelectClub(PlayerClubId, SquadMode::Pick, 0);
    ASSERT_TRUE(club);
    const TClub::PersonPtr off = club->SelectPersonFromSquadBySelectionNo(5);
    ASSERT_TRUE(off);
    const int offId = off->m_Id;
    const int onId = DoSub(*off, *club, 60, 0, 1);
    ASSERT_NE(onId, 0);
    const int bench = GetDatabaseInt("selectionno", "person", onId);
    ASSERT_GE(bench, Selection::FirstSub);
    {
        TMatchEngine e;
        e.Club1 = club.get();
        e.ResetSubSelectionNumbers();
        e.Club1 = nullptr;
    }
    EXPECT_EQ(GetDatabaseInt("selectionno", "person", onId), 5);
    EXPECT_EQ(GetDatabaseInt("selectionno", "person", offId), bench);
    std::multiset<int> numbers;
    TStatement st = db.Prepare("SELECT selectionno FROM person WHERE club = ? AND classification = 0", PlayerClubId);
    while (st.Next()) numbers.insert(st.Int(0));
    for (int n = 0; n <= Selection::LastSub; ++n) EXPECT_EQ(numbers.count(n), 1u) << "selection number " << n;
}

// During a match the team-control port steers: team mode, or the person's
// footballer under the player camera.
TEST_F(WindowMatchTest, TeamControlSetsTeamModeOrHandsControlToAPerson)
{
    TFixture f = UsersFixture();
    bool done = false;
    // A pause some seconds in: control changes at most every two seconds.
    pauseAfter = 1 << 30;
    onPlayFrame = [&](TMatchEngine& e) {
        if (!done && MatchMillisecs() > 5000) e.PauseGame();
    };
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || done || MatchMillisecs() <= 5000) return false;
        done = true;
        TeamControl().SetTeamMode(true);
        EXPECT_EQ(e.teammode, 1);
        TeamControl().SetTeamMode(false);
        EXPECT_EQ(e.teammode, 0);
        const int striker = LineUp(*e.Club1).at(10);
        TeamControl().ControlPerson(striker);
        EXPECT_NE(e.localPlayer, nullptr);
        if (e.localPlayer) EXPECT_EQ(e.localPlayer->m_Person->m_Id, striker);
        EXPECT_EQ(e.camdirection, 2);
        // The whole team under control has no player camera; the pick's id
        // (0 for the team) gives way to the career's footballer again.
        const int career = PlayerId;
        PlayerId = 0;
        TeamControl().SetTeamMode(true);
        TeamControl().CheckCamControls();
        EXPECT_EQ(e.camdirection, 0);
        EXPECT_EQ(PlayerId, career);
        const std::vector<std::string> reached = NullMembersReached();
        EXPECT_EQ(std::count(reached.begin(), reached.end(), "TTeamControlPort::CheckCamControls"), 0);
        // Then play on one frame, pause and skip to the end.
        pauseAfter = playFrames_ + 1;
        return false;
    };
    MatchDaySeams().MatchLoop(f);
    EXPECT_TRUE(done);
}


// The request to come off: shown in a career match the user plays, red
// while it stands, gone after his club's third substitution.
TEST_F(WindowMatchTest, TheSubOffButtonBelongsToTheUsersFootballerInACareerMatch)
{
    TRecordingScreens screens;
    TScreensPort* const oldScreens = &Screens();
    SetScreens(&screens);
    TFixture f = UsersFixture();
    bool picked = false, done = false, afterFullTime = false;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus == TMatchEngine::kLineUp && ViewClub && !picked) {
            picked = true;
            ViewClub->ComPickTeam(1);
            // Put into the eleven by the test: a footballer picks no side.
            const TPerson::Ptr me = ViewClub->SelectPersonFromSquadById(PlayerId);
            if (me && me->m_SelectionNo > 10) {
                const int slot = me->m_Position == 1 ? 0 : 10;
                if (const TPerson::Ptr out = ViewClub->SelectPersonFromSquadBySelectionNo(slot))
                    out->m_SelectionNo = me->m_SelectionNo;
                me->m_SelectionNo = slot;
            }
        }
        // After full time: his request's button gone, the shirt swap offered.
        if (e.matchstatus == TMatchEngine::kMenu && e.half == 0 && done && !afterFullTime) {
            afterFullTime = true;
            EXPECT_NE(btn_Match_SubOff->gHidden, 0);
            EXPECT_TRUE(btn_Match_SwapShirts && btn_Match_SwapShirts->gHidden == 0)
                << "he played: the shirt swap is offered";
            EXPECT_EQ(ShirtSwapMatch().Club1(), e.Club1);
            EXPECT_EQ(ShirtSwapMatch().Club2(), e.Club2);
            return false;
        }
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || done) return false;
        done = true;
        const TPlayer* mine = TPlayer::SelectPlayerById(PlayerId);
        if (!btn_Match_SubOff || !mine) {
            ADD_FAILURE() << "no button or no footballer of the user";
            return false;
        }
        UpdateButtonSubOff();
        EXPECT_EQ(btn_Match_SubOff->gHidden, 0);
        SubMeOff();
        EXPECT_EQ(screens.keys.back(), "CMESSAGE_SUBMEOFF");
        EXPECT_EQ(btn_Match_SubOff->gColour, (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(mine->m_SubMeRequest, 1);
        const size_t asked = screens.keys.size();
        SubMeOff();
        EXPECT_EQ(screens.keys.size(), asked) << "a standing request is withdrawn without a question";
        EXPECT_EQ(btn_Match_SubOff->gColour, (std::array<int, 3>{255, 255, 255}));
        e.Club1->m_SubsUsed = 3;
        UpdateButtonSubOff();
        EXPECT_NE(btn_Match_SubOff->gHidden, 0);
        e.Club1->m_SubsUsed = 0;
        e.quickmatch = 1;
        UpdateButtonSubOff();
        EXPECT_NE(btn_Match_SubOff->gHidden, 0) << "not in a quick match";
        e.quickmatch = 0;
        return false;
    };
    MatchDaySeams().MatchLoop(f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(afterFullTime);
    SetScreens(oldScreens);
}


// The tactics display at the kick-off: under a message box only the pitch;
// then each outfield starter's marker jumps to his place and glides back
// to it by three times the game speed a drawing; a man sent off is faint.
TEST_F(WindowMatchTest, TacticsMarkersJumpToTheirPlacesThenGlideAndWaitForTheMessageBox)
{
    TFixture f = UsersFixture();
    bool done = false;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus == TMatchEngine::kLineUp && ViewClub && !done) ViewClub->ComPickTeam(1);
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || done) return false;
        done = true;
        const ImagePtr saved = imgTacPitch;
        imgTacPitch = LoadMyImage(gAppLoc + "Media/Tactics/TacPitch.png");
        EXPECT_GT(ImageWidth(imgTacPitch), 0);
        TPerson::Ptr starterP;
        for (const auto& p : e.Club1->l_Squad)
            if (p->m_SelectionNo == 5) starterP = p;
        if (!starterP) {
            ADD_FAILURE() << "no starter with the number 5";
            return false;
        }
        const int starter = starterP->m_Id;
        ClearTacPlayers();
        bMessageBoxIsUp = 1;
        DoMatchPitch();
        bMessageBoxIsUp = 0;
        EXPECT_EQ(FindTacPlayer(starter), nullptr) << "a marker was placed under the message box";
        DoMatchPitch();
        const TTacPlayer* t = FindTacPlayer(starter);
        if (!t) {
            ADD_FAILURE() << "no marker for the starter";
            return false;
        }
        EXPECT_FLOAT_EQ(t->x, t->desx);
        EXPECT_FLOAT_EQ(t->y, t->desy);
        const float placeX = t->desx;
        TacPlayerOf(*starterP).x = placeX + 30;
        DoMatchPitch();
        EXPECT_FLOAT_EQ(t->x, placeX + 30 - 3 * GetGameSpeed());
        imgTacPitch = saved;
        TPerson sentOff;
        EXPECT_FLOAT_EQ(TacMarkerAlpha(sentOff), 1.0f);
        sentOff.m_MatchReds = 1;
        EXPECT_FLOAT_EQ(TacMarkerAlpha(sentOff), 0.2f);
        return false;
    };
    MatchDaySeams().MatchLoop(f);
    EXPECT_TRUE(done);
}

// The options screen from the paused match: a binding's capture waits while
// frames go on, and closing the window then ends the match as anywhere else.
TEST_F(WindowMatchTest, ABindingCaptureKeepsTheFramesGoingAndClosingTheWindowQuits)
{
    SetUpMatchOptionsGlobals();
    AddMatchOptionsDispatchRows();
    TFixture f = UsersFixture();
    bool opened = false, pressed = false;
    int captureFrames = 0;
    onWaitFrame = [&](TMatchEngine& e) {
        if (e.matchstatus != TMatchEngine::kMenu || e.half == 0 || playFrames_ < pauseAfter) return false;
        if (ControlCaptureActive()) {
            if (++captureFrames == 5) SetAppTerminate(true);
        } else if (!opened) {
            vek_CreateEvent(vek_EventGadgetSelect, btn_MatchOptions);
            opened = true;
        } else if (!pressed && vek_ScreenName() == "matchoptionsscreen") {
            vek_CreateEvent(vek_EventGadgetSelect, btn_MatchControls_Shoot);
            pressed = true;
        }
        return true;
    };
    MatchDaySeams().MatchLoop(f);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(captureFrames, 5);
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_EQ(GetDatabaseInt("btn_shoot", "matchoptions", 1), 90) << "nothing was bound";
    MatchOptionsComplete();
    EXPECT_FALSE(ControlCaptureActive());
}

// A manager (or player-manager) short of eleven starters or five
// substitutes is asked before kick-off; No keeps the line-up screen, Yes
// goes on. A footballer is never asked.
TEST_F(WindowMatchTest, AShortSquadIsAskedAboutAndNoKeepsTheLineUp)
{
    // Answers the squad question from a list, the rest Yes; a Yes to it
    // puts the squad right first (as the user would on the screen).
    struct TAnswers : TScreensPort {
        std::vector<int> answers;
        std::vector<std::string> asked;
        std::function<void()> onYes;
        int Message(const std::string& key, const std::string&, const std::string&, int) override
        {
            asked.push_back(key);
            if (key != "CMESSAGE_TEAMCOUNT") return 1;
            const int a = answers.empty() ? 1 : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            if (a == 1 && onYes) onYes();
            return a;
        }
    };
    struct Case {
        int playerClass;
        bool shortSquad;
        std::vector<int> answers;
        int asked; // times the question came
    };
    const Case cases[] = {
        {0, true, {}, 0},     // a footballer picks no team
        {1, false, {}, 0},    // a full squad
        {1, true, {0, 0}, 3}, // No, No, then Yes
        {2, true, {1}, 1},    // a manager says Yes at once
    };
    // The side's eleven and five substitutes made whole from the others.
    const auto fill = [](TClub& club) {
        for (int sel = 0; sel <= Selection::LastSub; ++sel) {
            bool taken = false;
            for (const auto& p : club.l_Squad) taken = taken || p->m_SelectionNo == sel;
            for (const auto& p : club.l_Squad)
                if (!taken && (p->m_SelectionNo < 0 || p->m_SelectionNo > Selection::LastSub)) {
                    p->m_SelectionNo = sel;
                    taken = true;
                }
        }
    };
    const int playerClass = PlayerClass;
    TScreensPort* const screens = &Screens();
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.playerClass) + (c.shortSquad ? " short" : " full"));
        TAnswers port;
        port.answers = c.answers;
        SetScreens(&port);
        PlayerClass = c.playerClass;
        statuses_.clear();
        playFrames_ = 0;
        // The first line-up frame: the squad whole, then one starter left
        // out when the case is short; the state after each answer.
        std::vector<int> afterAnswers;
        size_t answered = 0;
        bool prepared = false;
        port.onYes = [&] {
            if (ViewClub) fill(*ViewClub);
        };
        onWaitFrame = [&](TMatchEngine& e) {
            if (e.matchstatus == TMatchEngine::kLineUp && !prepared && ViewClub) {
                prepared = true;
                fill(*ViewClub);
                EXPECT_EQ(ViewClub->CountFirstTeam(), 11);
                EXPECT_EQ(ViewClub->CountSubs(), 5);
                if (c.shortSquad)
                    for (const auto& p : ViewClub->l_Squad)
                        if (p->m_SelectionNo == 10 && p->m_Id != PlayerId) p->m_SelectionNo = -1;
            }
            if (e.matchstatus == TMatchEngine::kLineUp && port.asked.size() > answered) {
                answered = port.asked.size();
                afterAnswers.push_back(e.matchstatus);
            }
            return false;
        };
        TFixture f = UsersFixture();
        MatchDaySeams().MatchLoop(f);
        SetScreens(screens);
        int teamCount = 0;
        for (const std::string& key : port.asked) teamCount += key == "CMESSAGE_TEAMCOUNT";
        EXPECT_EQ(teamCount, c.asked);
        // Every No was followed by a line-up frame; the match went on after the Yes.
        EXPECT_EQ(afterAnswers.size(), size_t(std::count(c.answers.begin(), c.answers.end(), 0)));
        for (int s : afterAnswers) EXPECT_EQ(s, TMatchEngine::kLineUp);
        EXPECT_EQ(StateRuns(), (std::vector<int>{9, 1, 3}));
        EXPECT_GE(playFrames_, pauseAfter);
        EXPECT_NE(f.m_Result, 0);
    }
    PlayerClass = playerClass;
}

// The injury news comes once a match, only when the user came into it
// uninjured and is injured at its end.
TEST_F(WindowMatchTest, TheInjuryNewsComesOnceOnlyForANewInjury)
{
    struct Case {
        int before, during;
        int news;
    };
    const Case cases[] = {{0, 5, 1}, {0, 0, 0}, {3, 6, 0}, {3, 0, 0}};
    const auto setInjury = [](int days) {
        db.Execute("UPDATE personhealth SET injurylength = ? WHERE id = ?", days, PlayerId);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " then " + std::to_string(c.during));
        setInjury(c.before);
        statuses_.clear();
        playFrames_ = 0;
        // Hurt in play as a foul hurts him: his person in the squad.
        onPlayFrame = [&](TMatchEngine& e) {
            for (TClub* club : {e.Club1, e.Club2})
                if (club)
                    for (const auto& p : club->l_Squad)
                        if (p->m_Id == PlayerId) p->m_InjuryLength = c.during;
        };
        matchtest::TLogCapture log;
        TFixture f = UsersFixture();
        MatchDaySeams().MatchLoop(f);
        // A later look at the same match's end writes nothing more.
        CheckMatchBeforeAndAfter(0);
        EXPECT_EQ(log.Count("CreateNewsItem:CNEWS_INJURY"), c.news);
        EXPECT_NE(f.m_Result, 0);
    }
    setInjury(0);
}

// The footballers' animations move by the match's steps alone: a frame
// drawn (the real frame: objects, the 3D picture, the display) with no
// step in it leaves every animation where it was.
TEST_F(WindowMatchTest, AnimationsMoveByStepsNeverByFrames)
{
    TFixture f = UsersFixture();
    f.m_MatchType = 3;
    std::map<const TGameObject*, float> last;
    long long stepsBefore = 0;
    int stillFrames = 0, steppedFrames = 0, movedInStillFrames = 0, movedInStepFrames = 0;
    const auto times = [] {
        std::map<const TGameObject*, float> t;
        for (TGameObject* o : TGameObject::List())
            if (o->mesh && e3d::Animating(o->mesh)) t[o] = e3d::AnimTime(o->mesh);
        return t;
    };
    // Half a step a frame: every other frame runs a step.
    frameSteps = 0.5;
    pauseAfter = 60;
    onPlayFrame = [&](TMatchEngine&) {
        const long long stepped = WindowMatchCounts().steps - stepsBefore;
        stepsBefore = WindowMatchCounts().steps;
        // The frame itself, drawn as in the game.
        savedPlay_();
        const auto now = times();
        int moved = 0;
        for (const auto& [o, t] : now)
            if (last.count(o) && last[o] != t) ++moved;
        if (!last.empty()) {
            if (stepped == 0) {
                ++stillFrames;
                movedInStillFrames += moved;
            } else {
                ++steppedFrames;
                movedInStepFrames += moved;
            }
        }
        // Drawn again: still nothing moves.
        savedPlay_();
        for (const auto& [o, t] : times())
            if (now.count(o)) EXPECT_EQ(now.at(o), t) << "a second draw moved an animation";
        last = now;
    };
    MatchDaySeams().PlayQuickMatch(f);
    EXPECT_GT(stillFrames, 20);
    EXPECT_GT(steppedFrames, 20);
    EXPECT_EQ(movedInStillFrames, 0) << "a frame without a step moved an animation";
    EXPECT_GT(movedInStepFrames, steppedFrames) << "the steps move the footballers' animations";
}

// In debug mode or at detail 0 each press of the match's play button
// waits 100 ms; otherwise it never waits.
TEST_F(WindowMatchTest, PlayWaitsATenthOfASecondInDebugModeOrAtDetailZero)
{
    struct Case {
        int debug, detail;
        bool waits;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, true}, {0, 0, true}, {1, 0, true}};
    const int debug = gDebugMode, detail = gDetail;
    const auto savedWait = MatchButtonWait();
    for (const Case& c : cases) {
        SCOPED_TRACE("debug " + std::to_string(c.debug) + " detail " + std::to_string(c.detail));
        gDebugMode = c.debug;
        gDetail = c.detail;
        std::vector<int> waits;
        MatchButtonWait() = [&](int ms) { waits.push_back(ms); };
        playFrames_ = 0;
        TFixture f = UsersFixture();
        f.m_MatchType = 3;
        MatchDaySeams().PlayQuickMatch(f);
        // Presses: kit screen, line-up, play on the match screen.
        if (c.waits) {
            ASSERT_GE(waits.size(), 3u);
            for (int ms : waits) EXPECT_EQ(ms, 100);
        } else {
            EXPECT_TRUE(waits.empty());
        }
    }
    MatchButtonWait() = savedWait;
    gDebugMode = debug;
    gDetail = detail;
}

// The window's loop with the view, looks and sounds of the game installed
// plays a computer-only match of a seed step for step as the headless
// match the match tool plays: the same replay bytes. Both are given the
// same match (not in team mode: there a kicker with no user's footballer
// curls every kick with his own controls, and the headless match has none).
TEST_F(WindowMatchTest, AComputerOnlyMatchOfASeedWritesTheHeadlessReplayBytes)
{
    constexpr std::uint64_t kSeed = 11;
    constexpr int kSteps = 400;
    const int user = PlayerId, club = PlayerClubId;
    testsupport::TempDir dir;
    const auto fixture = [club] {
        TFixture f;
        f.m_HomeTeam = club;
        f.m_AwayTeam = club == 1 ? 2 : 1;
        f.m_MatchType = 3;
        f.m_FixtureDate = dateGame;
        return f;
    };
    // Nobody is the user, as in a match of a world's two clubs.
    PlayerId = PlayerClubId = 0;
    // Headless, as torvalo-match plays it.
    std::string headless;
    {
        TFixture f = fixture();
        TComputerMatch match(f, kSeed, 1);
        TMatchRunLimits limits;
        limits.timeLimitMs = static_cast<long long>(kSteps) * MatchClock().UpdateTime();
        ASSERT_EQ(match.Play(limits).steps, kSteps);
        std::string error;
        ASSERT_TRUE(TReplay::WriteReplayFile((dir.path() / "headless.rep").string(), error)) << error;
        headless = testsupport::readFile(dir.path() / "headless.rep");
    }
    // In the window's loop, with the game's view and looks.
    InstallMatchWindowView();
    InstallMatchLooks();
    bool written = false;
    onPlayFrame = [&](TMatchEngine&) {
        savedPlay_();
        if (WindowMatchCounts().steps == kSteps && !written) {
            std::string error;
            EXPECT_TRUE(TReplay::WriteReplayFile((dir.path() / "window.rep").string(), error)) << error;
            written = true;
        }
    };
    pauseAfter = kSteps;
    SeedRnd(kSeed);
    FxSeedRnd(kSeed);
    TFixture f = fixture();
    WindowMatchLoop(f, 0, 1, 0);
    PlayerId = user;
    PlayerClubId = club;
    SetMatchView(nullptr);
    looks::FreeLooks();
    TeamsHooks() = {};
    ASSERT_TRUE(written);
    const std::string window = testsupport::readFile(dir.path() / "window.rep");
    if (const char* keep = std::getenv("TVL_KEEP_REPLAYS")) {
        testsupport::writeFile(std::string(keep) + "/window.rep", window);
        testsupport::writeFile(std::string(keep) + "/headless.rep", headless);
    }
    ASSERT_GT(headless.size(), 1000u);
    EXPECT_EQ(window.size(), headless.size());
    EXPECT_TRUE(window == headless) << "the replays part at byte "
                                    << std::mismatch(window.begin(), window.end(), headless.begin(), headless.end()).first -
                                           window.begin();
}

// One match whatever the tuning: for tuning files at the bounds of what
// the file accepts, the window's loop (its step banking at two and a half
// steps a frame, drawn every eighth frame) and the headless match of the
// match tool give the same replay bytes over the whole first half, read
// once a recording window so that every frame is compared; and the match
// reaches full time. The match clock runs ten times as fast (a hundred
// where it is the case's own bound), so the matches are short: about a
// minute of play for the table.
TEST_F(WindowMatchTest, EveryTuningPlaysOneMatchInTheWindowAndHeadlessToFullTime)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // A cup tie goes on to extra time and penalties; a league match ends at 90 minutes.
        bool cup = false;
    };
    const std::string fewest = "cUpdatesPerSec=" + std::to_string(kMinUpdatesPerSec);
    const std::vector<Case> cases = {
        {"shipped", {}},
        {"top speed and jog at their tops", {"cMinTopSpeed=10", "cMaxTopSpeed=10", "cJogSpeed=1"}},
        {"the fewest steps a second, a cup tie", {fewest}, true},
        {"the fewest steps at the top game speed", {fewest, "cGameSpeed=100"}},
        {"the lowest game speed", {"cGameSpeed=" + std::to_string(static_cast<int>(kMinGameSpeed))}},
        {"the most steps a second, the fastest clock", {"cUpdatesPerSec=" + std::to_string(kMaxUpdatesPerSec), "cClockSpeed=1"}},
        {"accelerations and collisions", {"cMinAcceleration=10", "cMaxAcceleration=10", "cCollision=100"}},
        {"the ball's bounds", {"TopSpeed=10", "Bounce=0.1", "CurlMax=50", "KnockPower=20", "cReplayLength=5"}},
    };
    constexpr std::uint64_t kSeed = 3;
    // The window's match as the game has it: its view and looks.
    InstallMatchWindowView();
    InstallMatchLooks();
    const std::string ini = gAppLoc + "Settings/Engine.ini";
    const std::string shipped = testsupport::readFile(ini);
    const int user = PlayerId, club = PlayerClubId, rate = cUpdatesPerSec;
    const float speed = cGameSpeed;
    PlayerId = PlayerClubId = 0;
    const auto fixture = [club](bool cup) {
        TFixture f;
        f.m_HomeTeam = club;
        f.m_AwayTeam = club == 1 ? 2 : 1;
        f.m_MatchType = cup ? 3 : 0;
        f.m_Leg = cup ? 1 : 0;
        f.m_FixtureDate = dateGame;
        return f;
    };
    const auto savedWait = MatchButtonWait();
    MatchButtonWait() = [](int) {};
    // A frame as the game draws it, without presenting it.
    const auto draw = [] {
        TGameObject::DrawAll();
        DoDisplay(0);
        if (matchengine) matchengine->RenderMatch();
        TGameObject::DoTextAll();
    };
    struct Check {
        long long step;
        std::size_t size, hash;
    };
    const auto read = [](long long step) {
        const std::string bytes = TReplay::ReplayBytes();
        return Check{step, bytes.size(), std::hash<std::string>{}(bytes)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = shipped + "\r\ncClockSpeed=10\r\n";
        for (const std::string& line : c.lines) text += line + "\r\n";
        testsupport::writeFile(ini, text);
        // What the start-up reads of the file.
        cUpdatesPerSec = static_cast<int>(LoadVariable(ini, "cUpdatesPerSec", kMinUpdatesPerSec, kMaxUpdatesPerSec));
        cGameSpeed = LoadVariable(ini, "cGameSpeed", kMinGameSpeed, kMaxGameSpeed);

        // The window's first half.
        std::vector<Check> window;
        long long nextRead = 0;
        int windowSteps = 0;
        bool halfTime = false;
        playFrames_ = 0;
        pauseAfter = std::numeric_limits<int>::max();
        frameSteps = 2.5;
        onPlayFrame = [&](TMatchEngine& e) {
            if (windowSteps == 0) windowSteps = std::max(1, ReplayWindowSteps(e.cReplayLength, MatchClock().UpdateTime()));
            if (playFrames_ % 8 == 0) draw();
            const long long steps = WindowMatchCounts().steps;
            halfTime = e.half == 2 && e.m_PlayStatus == 9;
            if (steps >= nextRead || halfTime) {
                window.push_back(read(steps));
                nextRead = steps + windowSteps;
            }
            if (halfTime) pauseAfter = playFrames_;
        };
        SeedRnd(kSeed);
        FxSeedRnd(kSeed);
        TFixture wf = fixture(c.cup);
        WindowMatchLoop(wf, 0, 1, 0);
        onPlayFrame = nullptr;
        ASSERT_TRUE(halfTime) << "the window's match ended before half time";
        ASSERT_GT(window.size(), 2u);

        // Headless, as torvalo-match plays it, read at the same steps.
        TFixture hf = fixture(c.cup);
        TComputerMatch match(hf, kSeed, 1);
        long long steps = 0;
        for (const Check& w : window) {
            TMatchRunLimits limits;
            limits.steps = w.step - steps;
            const TMatchRunResult r = match.Play(limits);
            steps += r.steps;
            ASSERT_EQ(steps, w.step) << r.error;
            const Check h = read(steps);
            ASSERT_TRUE(h.size == w.size && h.hash == w.hash) << "the replays part within the window read at step " << steps;
        }
        EXPECT_TRUE(match.Engine().half == 2 && match.Engine().m_PlayStatus == 9) << "headless, half time at step " << steps;
        const TMatchRunResult r = match.Play();
        EXPECT_TRUE(r.fullTime) << r.error;
        std::printf("%s: %lld steps to half time, %lld more to full time\n", c.name, steps, r.steps);
    }
    testsupport::writeFile(ini, shipped);
    MatchButtonWait() = savedWait;
    cUpdatesPerSec = rate;
    cGameSpeed = speed;
    PlayerId = user;
    PlayerClubId = club;
    SetMatchView(nullptr);
    looks::FreeLooks();
    TeamsHooks() = {};
}

} // namespace
