// Full time on a career of the small test world: the result, the man of the
// match, the user's minutes, stamina and relationships, the statistics in
// the career database, the match report file, and the hand-over of a match
// the user leaves to the text-mode simulation.
#include "app/globals.h"
#include "app/random.h"
#include "engine3d/scene/global.h"
#include "game/life/life_services.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_fixture.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "platform/filesystem.h"
#include "platform/system.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using matchtest::TLogCapture;

constexpr int kOtherClub = 1; // the user plays for Easterby Town (5)

// The career's relationship changes, recorded on their way through.
class TRecordingWorld : public TLifeWorldServices {
public:
    // Kept in call order and not cleared between engines, so a test that plays several matches has
    // to empty it itself.
    std::vector<std::pair<int, float>> changes;
    void UpdateRelationship(int relation, float change) override
    {
        // The change is noted first and then passed on to the real service, so the career still
        // receives it and a test can check both sides.
        changes.emplace_back(relation, change);
        TLifeWorldServices::UpdateRelationship(relation, change);
    }
    float Total(int relation) const
    {
        float t = 0;
        // Entries of other relations add 0. A total of 0 can therefore mean no change at all or
        // changes that cancel out; Count tells the two apart.
        for (const auto& [r, c] : changes) t += r == relation ? c : 0;
        return t;
    }
    int Count(int relation) const
    {
        int n = 0;
        for (const auto& [r, c] : changes) n += r == relation;
        return n;
    }
};

class TRecordingScreens : public TScreensPort {
public:
    std::vector<std::string> messages;
    // Answers 1 at once instead of waiting for a user, and keeps the message key alone; the other
    // arguments are dropped.
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        messages.push_back(key);
        return 1;
    }
};

// The match screen's buttons as last set, and the abilities panel's person.
class TRecordingMatchScreen : public TMatchScreen {
public:
    // Holds an entry only for a button that was set, with the last value winning. Comparing the
    // whole map therefore also proves that no other button was touched.
    std::map<std::string, bool> buttons;
    // Zero stands for "not called yet" in both; abilitiesOf otherwise holds the id of the last
    // person shown.
    int abilitiesOf = 0, playerStats = 0;
    void SetButtonVisible(const std::string& button, bool visible) override { buttons[button] = visible; }
    void DisplayPlayerStats(TMatchEngine&) override { ++playerStats; }
    void ShowPersonAbilities(TPerson& person) override { abilitiesOf = person.m_Id; }
};

// Gives each test its own career and puts recording ports in place of the world, the message
// screens and the match screen. A test calls Engine() for a match standing at 90 minutes, changes
// the footballers or the score, calls FullTime, and then reads the fixture, the ports, the log or
// the career. Engine() may be called again within one test, which ends the previous match.
class FullTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        ASSERT_TRUE(career_.Create());
        // Taken before the recording world replaces it, since TearDown has to put this same object
        // back.
        previousWorld_ = &World();
        SetWorld(&world_);
        SetScreens(&screens_);
        SetMatchScreen(&matchScreen_);
    }
    void TearDown() override
    {
        // The engine goes first, while the ports and the game objects it was used with still
        // exist. The ports are members of this fixture, so they have to be unregistered before the
        // fixture itself is destroyed.
        engine_.reset();
        TGameObject::FreeObjectsAll();
        SetWorld(previousWorld_);
        SetScreens(nullptr);
        SetMatchScreen(nullptr);
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // A new engine for a club match of the user's club at home, both sides
    // loaded; the eleven of each side appeared with a rating of 5.
    TMatchEngine& Engine(int kind = 1, int teammode = 0, int quick = 0)
    {
        // The old engine was given the address of fixture_, so it is dropped before the fixture is
        // reset. A reference returned by an earlier call is invalid from here on.
        engine_.reset();
        TGameObject::FreeObjectsAll();
        fixture_ = TFixture();
        fixture_.m_MatchType = kind;
        fixture_.m_HomeTeam = PlayerClubId;
        fixture_.m_AwayTeam = kOtherClub;
        fixture_.m_FixtureDate = dateGame;
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, teammode, quick, 0);
        engine_->SetUpSides();
        engine_->matchreport = TMatchReport::CreateMatchReport(PlayerClubId, kOtherClub);
        // Second half, minute 90: the state at the end of normal time. Tests that leave the match
        // early set an earlier minute afterwards.
        engine_->half = 2;
        engine_->matchmin = 90;
        for (TClub* c : {engine_->Club1, engine_->Club2})
            for (const auto& p : c->l_Squad) {
                // Selection numbers 0 to 10 are the eleven, with 0 the goalkeeper. The mark is set
                // here once, so a test that later changes a selection number must also set the
                // appearance.
                p->m_MatchAppearance = p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10 ? 1 : 0;
                // A rating of 5 is worth 50 points in the man of the match sums below, the common
                // base from which goals, saves and passes move a footballer.
                p->m_MatchRating = 5;
            }
        return *engine_;
    }
    // The result is dereferenced unchecked. That relies on Engine() having made the user's own
    // club the home side, Club1.
    TPerson& Me() { return *Find(*engine_->Club1, [](const TPerson& p) { return p.m_Id == PlayerId; }); }
    template <class F>
    static TPerson* Find(TClub& club, F f)
    {
        // Returns the first match in squad order. The pointer is borrowed: the squad keeps
        // ownership.
        for (const auto& p : club.l_Squad)
            if (f(*p)) return p.get();
        return nullptr;
    }
    // An outfield starter of the side who is not the user.
    TPerson& Starter(TClub& club, int skip = 0)
    {
        // The skip counter comes last in the condition, so it goes down only for footballers who
        // pass the other tests. With skip 1 the first suitable starter is passed over and the
        // second returned.
        for (const auto& p : club.l_Squad)
            if (p->m_Id != PlayerId && p->m_Id > 0 && p->m_SelectionNo >= 1 && p->m_SelectionNo <= 10 && skip-- == 0)
                return *p;
        // ADD_FAILURE marks the test as failed but does not stop it, so some footballer must still
        // be returned for the reference.
        ADD_FAILURE() << "no starter";
        return *club.l_Squad.begin()->get();
    }
    // The user in the eleven (selection number 9 unless he already has one).
    TPerson& MeStarting()
    {
        TPerson& me = Me();
        if (me.m_SelectionNo < 1 || me.m_SelectionNo > 10) me.m_SelectionNo = 9;
        // Engine() marked appearances by the old selection number, so a user moved up from the
        // bench would otherwise still count as absent.
        me.m_MatchAppearance = 1;
        return me;
    }

    testsupport::TestCareer career_;
    TFixture fixture_;
    // Declared after fixture_, whose address it is given, so that it would also be destroyed
    // before it.
    std::unique_ptr<TMatchEngine> engine_;
    TRecordingWorld world_;
    TRecordingScreens screens_;
    TRecordingMatchScreen matchScreen_;
    TWorldPort* previousWorld_ = nullptr;
};

// Follows one ordinary 2-1 home win through every place it should reach: the fixture, the
// footballers, the relationships, the database, the report file and the buttons.
TEST_F(FullTimeTest, TheMatchGoesIntoTheCareer)
{
    TMatchEngine& e = Engine();
    TPerson& me = MeStarting();
    me.m_MatchRating = 7;
    me.m_MatchPasses = 13;
    // He started and went off at 70, which gives 70 minutes played. That is enough for the stamina
    // point, so 5 becomes 6 below.
    me.m_MatchSubbedOff = 70;
    me.m_AbStaminaF = 5;
    TPerson& scorer = Starter(*e.Club1);
    scorer.m_MatchGoals = 2; // 50 + 40: ahead of the user's 70 + 13
    TPerson* keeper = Find(*e.Club2, [](const TPerson& p) { return p.m_SelectionNo == 0; });
    ASSERT_NE(keeper, nullptr);
    keeper->m_MatchSaves = 30;
    keeper->m_MatchGoals = 2; // conceded: 50 + 30 - 40
    e.matchscore1 = 2, e.matchscore2 = 1;
    e.possession1 = 300, e.possession2 = 200, e.shots1 = 7, e.shots2 = 4, e.corners1 = 3, e.yellowcards2 = 1;
    e.matchreport->AddEvent(kEventGoal, 23, 1, 0, scorer.m_Id, me.m_Id, 4, 1, 80, 18);
    // The career may already hold figures for this footballer, so they are read before full time
    // and only the increase is checked.
    const int motmBefore = testsupport::CareerValue("SELECT motm FROM personstatsleague WHERE id = " +
                                                    std::to_string(scorer.m_Id));
    const int goalsBefore = testsupport::CareerValue("SELECT goals FROM personstatsleague WHERE id = " +
                                                     std::to_string(scorer.m_Id));
    ASSERT_GE(motmBefore, 0);
    // With any earlier file gone, the report loaded below can only be the one this match wrote.
    DeleteFile(TMatchReport::ReportPath());
    TLogCapture log;

    EXPECT_EQ(e.FullTime(1), 0);

    EXPECT_EQ(e.half, 0);
    EXPECT_EQ(e.m_PlayStatus, 9);
    EXPECT_EQ(fixture_.m_Result, 1);
    EXPECT_EQ(fixture_.m_ResultType, 1);
    EXPECT_EQ(fixture_.m_Score1, 2);
    EXPECT_EQ(fixture_.m_Score2, 1);
    EXPECT_EQ(scorer.m_MatchMOTM, 1);
    EXPECT_EQ(me.m_MatchMOTM, 0);
    EXPECT_EQ(log.Count("My playtime = 70"), 1);
    EXPECT_FLOAT_EQ(me.m_AbStaminaF, 6);
    // A pure player's club match: the national boss by the rating's side of
    // 5, boss and fans by the rating with a random point, the team by passes.
    EXPECT_FLOAT_EQ(world_.Total(9), 1);
    // The random point rules out an exact value, so a rating of 7 is checked against a range from
    // 0 to 2.
    EXPECT_GE(world_.Total(1), 0);
    EXPECT_LE(world_.Total(1), 2);
    EXPECT_GE(world_.Total(3), 0);
    EXPECT_LE(world_.Total(3), 2);
    EXPECT_FLOAT_EQ(world_.Total(2), 2);
    // A single change was made, so the total checked above is not the sum of several.
    EXPECT_EQ(world_.Count(1), 1);

    EXPECT_EQ(testsupport::CareerValue("SELECT motm FROM personstatsleague WHERE id = " + std::to_string(scorer.m_Id)),
              motmBefore + 1);
    EXPECT_EQ(testsupport::CareerValue("SELECT goals FROM personstatsleague WHERE id = " + std::to_string(scorer.m_Id)),
              goalsBefore + 2);

    // Read back from disk rather than taken from the engine, so both the writing and the loading
    // are covered.
    std::unique_ptr<TMatchReport> report = TMatchReport::LoadMatchReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->m_matchscore1, 2);
    EXPECT_EQ(report->m_matchscore2, 1);
    EXPECT_EQ(report->m_possession1, 300);
    EXPECT_EQ(report->m_shots1, 7);
    EXPECT_EQ(report->m_shots2, 4);
    EXPECT_EQ(report->m_corners1, 3);
    EXPECT_EQ(report->m_yellowcards2, 1);
    EXPECT_EQ(report->m_ManOfTheMatch, scorer.m_Id);
    EXPECT_EQ(report->m_MyPasses, 13);
    ASSERT_FALSE(report->l_MatchReport->empty());
    // The goal added before full time stays first, and FullTime appends its own closing event
    // after it.
    EXPECT_EQ(report->l_MatchReport->front().m_EventType, kEventGoal);
    EXPECT_EQ(report->l_MatchReport->front().m_PlayerId1, scorer.m_Id);
    EXPECT_EQ(report->l_MatchReport->back().m_EventType, 1); // full time in normal time
    EXPECT_TRUE(screens_.messages.empty());
    const std::map<std::string, bool> buttons = {{"btn_Match_SubOff", false}, {"btn_MatchQuit", false},
                                                 {"btn_MatchOptions", false}, {"btn_MatchRematch", false},
                                                 {"btn_MatchHelp", true},     {"btn_Match_SwapShirts", true}};
    EXPECT_EQ(matchScreen_.buttons, buttons);
    EXPECT_EQ(matchScreen_.playerStats, 1);
}

TEST_F(FullTimeTest, AQuickMatchOffersARematchAndWritesNothing)
{
    TMatchEngine& e = Engine(1, 0, 1);
    MeStarting();
    DeleteFile(TMatchReport::ReportPath());
    e.FullTime(1);
    EXPECT_EQ(fixture_.m_Result, 1);
    // The reverse of a career match for two buttons: the rematch is offered and the help is
    // hidden.
    const std::map<std::string, bool> buttons = {
        {"btn_Match_SubOff", false}, {"btn_MatchPlay", false}, {"btn_MatchHelp", false}, {"btn_MatchRematch", true}};
    EXPECT_EQ(matchScreen_.buttons, buttons);
}

// The two updates depend on the kind of match: the training update does nothing in a club match
// (kind 1) and runs in training (kind 7).
TEST_F(FullTimeTest, TheUsersFootballerIsSavedAfterTrainingAndAfterTheMatch)
{
    TMatchEngine& match = Engine(1);
    MeStarting();
    TLogCapture log;
    match.UpdateHumanTrainingData();
    EXPECT_EQ(log.Count("UpdateHumanTrainingData"), 0);
    EXPECT_EQ(matchScreen_.abilitiesOf, 0);
    match.UpdateHumanSkillsProgress();
    EXPECT_EQ(log.Count("UpdateHumanSkillsProgress"), 1);
    EXPECT_GE(log.Count(Me().m_LastName), 1);

    TMatchEngine& training = Engine(7);
    training.UpdateHumanTrainingData();
    // The log capture spans both matches, so a count of 1 means none from the club match and one
    // from training.
    EXPECT_EQ(log.Count("UpdateHumanTrainingData"), 1);
    EXPECT_EQ(matchScreen_.abilitiesOf, PlayerId);
}

// Two matches differ only in one conceded goal. With it the keeper has 50 + 25 - 20 = 55 and loses
// to the passer's 50 + 10 = 60; without it his 75 wins.
TEST_F(FullTimeTest, AGoalkeepersGoalsAreThoseHeConceded)
{
    TMatchEngine& e = Engine();
    TPerson* keeper = Find(*e.Club2, [](const TPerson& p) { return p.m_SelectionNo == 0; });
    ASSERT_NE(keeper, nullptr);
    keeper->m_MatchSaves = 25; // 75, but 55 with a goal conceded
    TPerson& passer = Starter(*e.Club1);
    passer.m_MatchPasses = 10; // 60
    keeper->m_MatchGoals = 1;
    e.FullTime(1);
    EXPECT_EQ(passer.m_MatchMOTM, 1);
    EXPECT_EQ(keeper->m_MatchMOTM, 0);

    TMatchEngine& again = Engine();
    TPerson* keeper2 = Find(*again.Club2, [](const TPerson& p) { return p.m_SelectionNo == 0; });
    keeper2->m_MatchSaves = 25;
    Starter(*again.Club1).m_MatchPasses = 10;
    again.FullTime(1);
    EXPECT_EQ(keeper2->m_MatchMOTM, 1);
}

TEST_F(FullTimeTest, MinutesOnThePitchAndTheStaminaRule)
{
    struct Case {
        // A value of -1 means he was not brought on, or not taken off.
        int on, off;
        float before, after;
    };
    // The stamina point needs at least 60 minutes and stops at 10. On at 30 gives 90 - 30 = 60 and
    // a point; on at 31 gives 59 and none. On at 20 and off at 85 gives 65, so 9 becomes 10, while
    // 10 stays 10.
    for (const Case c : {Case{-1, -1, 5, 6}, Case{-1, 70, 5, 6}, Case{-1, 59, 5, 5}, Case{30, -1, 5, 6},
                         Case{31, -1, 5, 5}, Case{20, 85, 9, 10}, Case{-1, -1, 10, 10}}) {
        SCOPED_TRACE("on " + std::to_string(c.on) + " off " + std::to_string(c.off));
        TMatchEngine& e = Engine();
        TPerson& me = MeStarting();
        me.m_MatchSubbedOn = c.on;
        me.m_MatchSubbedOff = c.off;
        me.m_AbStaminaF = c.before;
        const int played = c.on < 0 ? (c.off < 0 ? 90 : c.off) : (c.off < 0 ? 90 : c.off) - c.on;
        TLogCapture log;
        e.FullTime(1);
        EXPECT_EQ(log.Count("My playtime = " + std::to_string(played)), 1);
        EXPECT_FLOAT_EQ(me.m_AbStaminaF, c.after);
    }
}

TEST_F(FullTimeTest, NoReportWithoutHisAppearanceInTeamModeOrInTraining)
{
    struct Case {
        const char* what;
        int kind, teammode;
        bool appears;
    };
    for (const Case c : {Case{"he did not play", 1, 0, false}, Case{"team mode", 1, 1, true},
                         Case{"training", 7, 0, true}}) {
        SCOPED_TRACE(c.what);
        DeleteFile(TMatchReport::ReportPath());
        // The recording world outlives each engine, so changes from the previous case would
        // otherwise be counted here.
        world_.changes.clear();
        TMatchEngine& e = Engine(c.kind, c.teammode);
        TPerson& me = Me();
        me.m_MatchAppearance = c.appears ? 1 : 0;
        // One who did not play sat on the bench: the eleven at the end have appeared.
        if (!c.appears) me.m_SelectionNo = Selection::FirstSub + 1;
        e.FullTime(1);
        EXPECT_FALSE(FileExists(TMatchReport::ReportPath()));
        if (!c.appears) {
            // Staying on the bench costs fixed amounts with no random point, so exact values can
            // be checked.
            EXPECT_FLOAT_EQ(world_.Total(3), -5);
            EXPECT_FLOAT_EQ(world_.Total(1), -2);
            EXPECT_FLOAT_EQ(world_.Total(2), -2);
        }
        if (c.teammode) EXPECT_TRUE(world_.changes.empty());
    }
}

// Who stood on the pitch in a real match has appeared at full time: the
// eleven at the end and a man taken off after the first minute; not an
// unused substitute, nor a man taken off in the first minute. A training
// match marks nobody.
TEST_F(FullTimeTest, TheFootballersWhoStoodOnThePitchHaveAppeared)
{
    struct Case {
        const char* what;
        int kind, selectionNo, subbedOff;
        int appeared;
    };
    const Case cases[] = {{"in the eleven at the end", 1, 5, -1, 1},
                          {"taken off at 30", 1, Selection::SubstitutedOff + 1, 30, 1},
                          {"taken off in the first minute", 1, Selection::SubstitutedOff + 1, 0, 0},
                          {"an unused substitute", 1, Selection::FirstSub, -1, 0},
                          {"in the eleven of a training match", 7, 5, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMatchEngine& e = Engine(c.kind);
        // Taken from the away side, which shows that the rule is not limited to the user or his
        // club.
        TPerson& p = Starter(*e.Club2);
        p.m_SelectionNo = c.selectionNo;
        p.m_MatchSubbedOff = c.subbedOff;
        // Engine() has already marked the eleven as appeared; cleared here so that only FullTime
        // can set the mark.
        p.m_MatchAppearance = 0;
        e.FullTime(1);
        EXPECT_EQ(p.m_MatchAppearance, c.appeared);
    }
}

TEST_F(FullTimeTest, APlayerManagersFansAndBoardGoByTheScore)
{
    PlayerClass = 1;
    TMatchEngine& e = Engine();
    MeStarting();
    e.matchscore1 = 1, e.matchscore2 = 3;
    e.FullTime(1);
    // A 1-3 home defeat costs a player-manager exact amounts, whereas a pure player's depend on
    // his rating and a random point.
    EXPECT_FLOAT_EQ(world_.Total(3), -8);
    EXPECT_FLOAT_EQ(world_.Total(1), -4);
    // Count rather than Total, since even a change of 0 would be noticed.
    EXPECT_EQ(world_.Count(9), 0);
}

TEST_F(FullTimeTest, LeavingAMatchHandsTheRestToTheTextMatch)
{
    TMatchEngine& e = Engine();
    MeStarting(); // he is on the pitch: the simulation plays to the end
    // FullTime(0) below leaves at minute 60 with the score at 1-0, so at least 30 minutes remain
    // to simulate and the home goal already scored must survive.
    e.half = 2, e.matchmin = 60, e.matchscore1 = 1;
    EXPECT_EQ(e.FullTime(0), 0);
    // The simulated score can end either way, so a result of 1 marks a match as played, not as a
    // home win.
    EXPECT_EQ(fixture_.m_Result, 1);
    EXPECT_EQ(fixture_.m_ResultType, 1);
    EXPECT_EQ(e.half, 0);
    EXPECT_GE(e.matchmin, 90);
    EXPECT_EQ(fixture_.m_Score1, e.matchscore1);
    EXPECT_EQ(fixture_.m_Score2, e.matchscore2);
    EXPECT_GE(e.matchscore1, 1);
    EXPECT_GE(e.possession1 + e.possession2, 30); // one per simulated minute
    ASSERT_FALSE(e.matchInfo.empty());
    // The closing line carries no time. The loop below skips such lines, because std::stoi throws
    // on an empty string.
    EXPECT_EQ(e.matchInfo.back().time, "");
    // The simulated events carry the minutes they happened in.
    for (const TMatchInfoLine& l : e.matchInfo)
        if (!l.time.empty()) EXPECT_GT(std::stoi(l.time), 60) << l.time << " " << l.text;
}

TEST_F(FullTimeTest, TheUserComingOnResumesTheMatchWithAThrowIn)
{
    bool resumed = false;
    // Whether he is brought on depends on chance, so seeds are tried until one does it. Seeding
    // before Engine() makes each attempt repeatable.
    for (unsigned seed = 1; seed <= 40 && !resumed; ++seed) {
        SeedRnd(seed);
        TMatchEngine& e = Engine();
        TPerson& me = Me();
        me.m_SelectionNo = 12; // on the bench
        me.m_MatchAppearance = 0;
        // Created after Engine(), which frees all game objects, and before FullTime, which has to
        // place it for the throw-in.
        TBall* ball = TBall::Create(1);
        // A starting value other than 0, so that the check further down does not pass merely
        // because the field was never written.
        ball->m_iLastTouchedBy = 777;
        e.half = 2, e.matchmin = 60;
        screens_.messages.clear();
        e.FullTime(0);
        // A result already set means the simulation reached the end without him; the next seed
        // gets a fresh match.
        if (fixture_.m_Result != 0) continue;
        resumed = true;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(me.m_MatchAppearance, 1);
        // Coming on at 75 keeps the half at 2, while coming on after 90 gives 1.
        EXPECT_EQ(e.half, e.matchmin > 90 ? 1 : 2);
        EXPECT_EQ(e.m_PlayStatus, 2);
        EXPECT_GT(e.matchmin, 60);
        EXPECT_EQ(e.matchsec, 0);
        EXPECT_LE(std::abs(ball->GetZ()), Yards(50));
        // The last toucher is drawn from the footballers on the pitch (none: nobody).
        if (ball->m_iLastTouchedBy != 0) {
            const TPlayer* last = TPlayer::SelectPlayerById(ball->m_iLastTouchedBy);
            ASSERT_NE(last, nullptr);
            EXPECT_LT(last->m_Person->m_SelectionNo, 11);
        }
        EXPECT_NE(std::find(screens_.messages.begin(), screens_.messages.end(), "CMESSAGE_ONASSUB"),
                  screens_.messages.end());
    }
    // Without this the test would pass with nothing checked if none of the 40 seeds brought him
    // on.
    EXPECT_TRUE(resumed);
}

TEST_F(FullTimeTest, AFailedReportWriteIsToldNotShownAsDone)
{
    TMatchEngine& e = Engine();
    MeStarting();
    // A folder where the report file should be: the write fails.
    DeleteFile(TMatchReport::ReportPath());
    CreateDir(TMatchReport::ReportPath(), true);
    TLogCapture log;
    e.FullTime(1);
    EXPECT_EQ(log.Count("the match report could not be written"), 1);
    // Comparing the whole list shows that the failure is told once and that no other message
    // appears.
    EXPECT_EQ(screens_.messages, std::vector<std::string>{"CMESSAGE_MATCHREPORTFAILED"});
    // The failed write does not hold up the rest of full time: the fixture still gets its result.
    EXPECT_EQ(fixture_.m_Result, 1);
}

} // namespace
