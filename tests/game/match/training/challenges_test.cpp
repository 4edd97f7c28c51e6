// The skill challenges' set-ups, the cones and domes that score, the final
// score turned into ability and a high score, and the training free kick.
#include "../actors/scripted_input.h"
#include "../pitch/squad_support.h"

#include "app/sqliter.h"
#include "game/match/training/challenges.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/replay_frame.h"
#include "game/match/training/cones.h"
#include "game/worldcore/db_helpers.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using touchtest::SquadTest;

// Goes by dynamic_cast, so an object of a class derived from T is counted as well. The pointers
// are borrowed from the global list, not owned, and come in the list's order; the dribbling test
// relies on that order when it compares two runs.
template <class T>
std::vector<T*> All()
{
    std::vector<T*> out;
    for (TGameObject* o : TGameObject::List())
        if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
    return out;
}

// Base for the challenge tests. A test calls Fresh before anything else, since user is null until
// then, and then either lets SetUpChallenge lay out the pitch or places single cones and domes by
// hand. Fresh may be called again in a loop, so user and the four target sprites belong to the
// latest call.
class ChallengeTest : public SquadTest {
protected:
    void TearDown() override
    {
        // The sprites are made by this fixture, so it frees them itself, while engine_ is still at
        // hand and before the base class tears down. Setting each slot to null keeps a later pass
        // from freeing it twice.
        for (auto& t : engine_->challenge_target)
            if (t) e3d::FreeEntity(t), t = nullptr;
        SquadTest::TearDown();
    }
    // A challenge of the type (or, with matchType 7, outdoor training) with the user (an outfield footballer) and
    // both keepers on the pitch, the target's four sprites made.
    void Fresh(int type, unsigned seed = 11, int matchType = 8)
    {
        // Tests call Fresh once per seed or table row. The sprites of the round before are freed
        // here, as line by line new ones overwrite the slots further down and the old pointers
        // would be lost.
        for (auto& t : engine_->challenge_target)
            if (t) e3d::FreeEntity(t), t = nullptr;
        FreshSquads(matchType);
        engine_->challenge_type = type;
        for (auto& t : engine_->challenge_target) t = e3d::CreatePivot();
        // Each keeper stands two yards inside his goal line. The signs show the axis: GoalLine2 is
        // the end with the low z and GoalLine1 the end with the high z, so the distance out from
        // GoalLine1 is GoalLine1 minus z.
        Member(1, 0, 0, engine_->GoalLine2 + Y(2));
        Member(2, 0, 0, engine_->GoalLine1 - Y(2));
        // The global PlayerId has to follow the new footballer, because tests compare it with the
        // id of whoever controls the ball.
        user = &Member(1, 9, 0, 0);
        PlayerId = user->PersonId();
        // Seeded last, so that random numbers drawn while the squads are built cannot shift the
        // ones the set-up draws. The same seed then gives the same challenge whatever ran before.
        SeedRnd(seed);
    }
    // Sprite 0 speaks for all four; the delivery test checks that the others share its place.
    float TargetX() const { return e3d::EntityX(engine_->challenge_target[0], 1); }
    float TargetZ() const { return e3d::EntityZ(engine_->challenge_target[0], 1); }

    TPlayer* user = nullptr;
};

TEST_F(ChallengeTest, AFreeKickChallengePutsTheBallTwentyToThirtyFourYardsOut)
{
    // The spot is drawn at random, so the bounds are tried with twelve fixed seeds; a failure
    // names its seed and can be repeated.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Fresh(1, seed);
        training::SetUpChallenge(*engine_);
        TBall* b = TBall::SelectActiveBall();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(engine_->m_PlayStatus, 5) << "a free kick";
        // Distances count back from GoalLine1, so the nearest kick, 20 yards, gives the upper
        // bound for z and the farthest, 34 yards, the lower one. The spare unit allows for the
        // spot being kept in whole numbers.
        EXPECT_LE(b->m_iSetPieceZ, engine_->GoalLine1 - Y(20) + 1);
        EXPECT_GE(b->m_iSetPieceZ, engine_->GoalLine1 - Y(34) - 1);
        EXPECT_LE(std::abs(b->m_iSetPieceX), Y(25) + 1);
    }
}

TEST_F(ChallengeTest, TheDeliveryChallengeIsHalfCornersHalfFreeKicksWithTheTargetInItsBand)
{
    int corners = 0, freeKicks = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Fresh(2, seed);
        training::SetUpChallenge(*engine_);
        // How far the target lies in front of GoalLine1: positive inside the pitch, and Y(15) for
        // a target fifteen yards out.
        const float back = engine_->GoalLine1 - TargetZ();
        // Status 4 is a corner and the other outcome must be status 5, a free kick. The bands
        // differ: a corner's target lies 11 to 18 yards out and at most 10 to either side, a free
        // kick's 13 to 30 yards out and at most 15 to either side.
        if (engine_->m_PlayStatus == 4) {
            ++corners;
            EXPECT_LE(std::abs(TargetX()), Y(10) + 1);
            EXPECT_GE(back, Y(11) - 1);
            EXPECT_LE(back, Y(18) + 1);
        } else {
            ++freeKicks;
            EXPECT_EQ(engine_->m_PlayStatus, 5);
            EXPECT_LE(std::abs(TargetX()), Y(15) + 1);
            EXPECT_GE(back, Y(13) - 1);
            EXPECT_LE(back, Y(30) + 1);
        }
        // Compared without slack, as the four sprites are to stand on exactly the same point.
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(e3d::EntityX(engine_->challenge_target[i], 1), TargetX());
            EXPECT_EQ(e3d::EntityZ(engine_->challenge_target[i], 1), TargetZ());
        }
    }
    // An even draw over 30 rounds gives about 15 of each. Asking for at least 6 leaves room for an
    // uneven run, yet fails if one kind hardly comes up.
    EXPECT_GT(corners, 5);
    EXPECT_GT(freeKicks, 5);
}

TEST_F(ChallengeTest, TacklingAndPassingSetUpsPlaceTheirConesTheBallAndTheTarget)
{
    struct Case {
        int type, cones;
        bool ballAtFeet, target;
    };
    // The tackling types 7 and 8 have 30 cones and start with the ball at the user's feet. The
    // passing types 9 and 10 have 25 and 20 cones, a target at the centre and a ball served to the
    // user.
    for (const Case c : {Case{7, 30, true, false}, Case{8, 30, true, false}, Case{9, 25, false, true},
                         Case{10, 20, false, true}}) {
        SCOPED_TRACE(c.type);
        Fresh(c.type);
        training::SetUpChallenge(*engine_);
        EXPECT_EQ(All<TCone>().size(), static_cast<size_t>(c.cones));
        EXPECT_TRUE(All<TDome>().empty());
        for (const TCone* cone : All<TCone>()) {
            // Pairs belong to the dribbling challenges; a cone here must stand alone.
            EXPECT_EQ(cone->twin, nullptr);
            EXPECT_LE(std::abs(cone->GetX()), Y(30) + 1);
            EXPECT_LE(std::abs(cone->GetZ()), Y(30) + 1);
        }
        const TBall* ball = TBall::SelectActiveBall();
        // Compares two truths, so it also fails when the user holds a ball that should be on its
        // way to him.
        EXPECT_EQ(ball->m_iControlledBy == PlayerId, c.ballAtFeet);
        if (c.target) {
            EXPECT_EQ(TargetX(), 0);
            EXPECT_EQ(TargetZ(), 0);
            EXPECT_EQ(user->m_desX, -Y(20));
            // The first ball is served from beside the pitch, on its way to him.
            EXPECT_GT(std::abs(ball->GetX()), Y(45)) << ball->GetX();
            // The product is positive when the ball's speed across the pitch and the gap to the
            // user have the same sign, so one check serves both touch lines. A ball at x -50 with
            // the user at 0 has a gap of +50 and must move with a positive X.
            EXPECT_GT(ball->vecVelocity.X * (user->GetX() - ball->GetX()), 0);
        } else {
            EXPECT_LT(TargetX(), -Y(500)) << "the target is put far away";
            EXPECT_NEAR(user->GetX(), 0, Y(1)) << "the user starts at the centre";
            EXPECT_NEAR(user->GetZ(), 0, Y(1));
        }
    }
}

// 35 pairs on the ten-yard grid with the centre free, 20 domes a yard clear
// of everything; the same seed places everything again in the same spots.
TEST_F(ChallengeTest, DribblingSetsPairsOnTheGridAndDomesClearOfThem)
{
    std::vector<std::pair<float, float>> first;
    // The two runs are types 11 and 12 with the same seed, so the comparison at the end also
    // requires both dribbling challenges to lay out the same pitch.
    for (int run = 0; run < 2; ++run) {
        Fresh(11 + run, 23);
        training::SetUpChallenge(*engine_);
        // The spots run from -20 yards (index 1) to 30 yards (index 6) both ways. Index 3 twice is
        // 0, 0, the centre where the user starts, and is left out: 36 - 1 = 35 spots. They are cut
        // to whole units so that a set can compare them exactly.
        std::set<std::pair<int, int>> grid;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                if (a != 3 || b != 3)
                    grid.insert({static_cast<int>(Y(10.0f * a - 30)), static_cast<int>(Y(10.0f * b - 30))});
        // The red cone of a pair marks the grid spot; its blue twin stands four yards away and so
        // is not looked up in the grid.
        std::set<std::pair<int, int>> reds;
        std::vector<std::pair<float, float>> spots;
        for (const TCone* c : All<TCone>()) {
            spots.push_back({c->GetX(), c->GetZ()});
            ASSERT_NE(c->twin, nullptr);
            // The link must run both ways, since a split takes both cones out through it.
            EXPECT_EQ(c->twin->twin, c);
            EXPECT_NE(c->redcone, c->twin->redcone);
            EXPECT_NEAR(GetDistance(c->GetX(), c->GetZ(), c->twin->GetX(), c->twin->GetZ()), Y(4), 0.5f);
            if (c->redcone) reds.insert({static_cast<int>(c->GetX()), static_cast<int>(c->GetZ())});
        }
        EXPECT_EQ(reds, grid);
        const std::vector<TDome*> domes = All<TDome>();
        EXPECT_EQ(domes.size(), 20u);
        for (const TDome* d : domes) {
            spots.push_back({d->GetX(), d->GetZ()});
            // The dome is skipped against itself, where the distance is 0. Other domes count as
            // obstacles just as cones do.
            for (TGameObject* o : TGameObject::List())
                if (o != d && (dynamic_cast<TCone*>(o) || dynamic_cast<TDome*>(o)))
                    EXPECT_GE(GetDistance(o->GetX(), o->GetZ(), d->GetX(), d->GetZ()), Y(1));
        }
        // Order matters as well as place: the list holds the cones' spots first and then the
        // domes', as the object list gave them.
        if (run == 0) first = spots;
        else EXPECT_EQ(spots, first) << "a seeded challenge repeats";
    }
}

TEST_F(ChallengeTest, ADomeThatFindsNoFreeSpotIsLeftOut)
{
    Fresh(11);
    // Every spot a dome may take is covered.
    for (int x = -30; x <= 30; ++x)
        for (int z = -30; z <= 30; ++z) {
            TCone* c = TCone::Create(0, 0, 0);
            e3d::PositionEntity(c->mesh, std::trunc(Y(float(x))), 0, std::trunc(Y(float(z))));
        }
    // Capturing starts after the cones are laid, so the message counted below comes from the dome.
    matchtest::TLogCapture log;
    // With no room left Create must give up and return null, leaving nothing behind in the object
    // list and one message in the log.
    EXPECT_EQ(TDome::Create(), nullptr);
    EXPECT_TRUE(All<TDome>().empty());
    EXPECT_EQ(log.Count("no free spot"), 1);
}

// ---- cones and domes scoring ----------------------------------------------------------------

TEST_F(ChallengeTest, AConeFallsByTheRulesOfItsChallenge)
{
    // falls and points are separate because a cone can go down for nothing, as when the user
    // dribbles into it. A pass earns its length in yards: from (0, 10) to the cone at (0, 30) is
    // 20 yards, so 20 points. A kick from 60 yards across counts as the serve, and the cone stays
    // up.
    struct Case {
        const char* name;
        int type;
        float kickedFromX;       // yards, the kick's spot across the pitch
        bool dribbled, sliding;  // the ball under control; the user slides into the cone
        bool falls;
        int points;
    };
    // The cone stands at (0, 30 yards); kicks come from (x, 10 yards).
    const Case cases[] = {
        {"passed from 20 yards", 9, 0, false, false, true, 20},
        {"served from beyond the touch line", 9, 60, false, false, false, 0},
        {"dribbled into it", 10, 0, true, false, true, 0},
        {"a dribbling cone hit by the ball", 11, 0, false, false, true, 0},
        {"a tackling cone hit by the ball", 7, 0, false, false, false, 0},
        {"a tackling cone slid into", 8, 0, false, true, true, 5},
        {"a passing cone slid into", 9, 0, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.type);
        TCone* cone = TCone::Create(0, 0, 0);
        e3d::PositionEntity(cone->mesh, 0, 0, Y(30));
        ball = TBall::SelectActiveBall();
        // The user slides half a yard beside the cone, moving across the pitch. The ball is put 50
        // yards away and in the air, so that it cannot be what knocks the cone over.
        if (c.sliding) {
            e3d::PositionEntity(user->mesh, Y(0.5f), 0, Y(30));
            user->m_state = TPlayer::kSliding;
            user->vecVelocity.SetXYZ(4, 0, 0);
            Put(0, Y(5), -Y(20));
        } else {
            // The ball lies on the grass half a yard short of the cone and moves towards it. Where
            // it was kicked from is set by hand, since no kick takes place in this test.
            Put(0, ball->radius, Y(30) - Y(0.5f), 0, 0, 10);
            ball->m_iPosWhenKickedX = static_cast<int>(Y(c.kickedFromX));
            ball->m_iPosWhenKickedZ = static_cast<int>(Y(10));
            // Id 0 means that nobody controls the ball, so it counts as a loose or passed one.
            ball->m_iControlledBy = c.dribbled ? user->PersonId() : 0;
        }
        // Clears sounds from the set-up, so that the one sound expected below is the cone's.
        audio.played.clear();
        cone->CheckKnockOver();
        EXPECT_EQ(cone->m_Dead, c.falls ? 1 : 0);
        EXPECT_EQ(engine_->challenge_points, c.points);
        EXPECT_EQ(audio.played.size(), c.falls ? 1u : 0u);
        if (c.falls) EXPECT_GT(cone->GetSpeed(), 0) << "the cone is pushed";
        // A message on the screen goes with points: a cone that falls for nothing shows none.
        EXPECT_EQ(TScreenMessage::list.Empty(), c.points == 0);
    }
}

TEST_F(ChallengeTest, APairIsSplitOnceAndOnlyWithTheBallUnderTheUsersControl)
{
    for (const bool controlled : {false, true}) {
        SCOPED_TRACE(controlled);
        Fresh(12);
        // This cone is made together with its twin, unlike those made with zeros elsewhere in
        // these tests.
        TCone* red = TCone::Create(1, 2, 2);
        TCone* blue = red->twin;
        ASSERT_NE(blue, nullptr);
        // The pair across the user's line to his ball.
        const float cx = red->GetX(), cz = red->GetZ();
        // Red stands at cx and blue four yards along x. The user is midway between them, half a
        // yard on one side, and the ball half a yard on the other, so the line from him to the
        // ball crosses the middle of the pair.
        e3d::PositionEntity(blue->mesh, cx + Y(4), 0, cz);
        e3d::PositionEntity(user->mesh, cx + Y(2), 0, cz - Y(0.5f));
        ball = TBall::SelectActiveBall();
        Put(cx + Y(2), ball->radius, cz + Y(0.5f));
        ball->m_iControlledBy = controlled ? user->PersonId() : 0;
        // If both cones tested for the split, a single pass through would be paid twice. The blue
        // one is therefore asked first and must add nothing.
        blue->CheckTwinSplit();
        EXPECT_EQ(engine_->challenge_points, 0) << "only the red cone tests";
        red->CheckTwinSplit();
        // The second call stands for the next frame with the user still between the cones; the
        // total must stay at 5 and not reach 10.
        red->CheckTwinSplit();
        red->MoveAndGroove();
        EXPECT_EQ(engine_->challenge_points, controlled ? 5 : 0);
        EXPECT_EQ(red->m_Dead, controlled ? 1 : 0);
        EXPECT_EQ(blue->m_Dead, controlled ? 1 : 0);
    }
}

TEST_F(ChallengeTest, ADomeScoresWhenCircledAndLeavingTheBandClearsItsMarks)
{
    Fresh(11);
    user->m_controller = TPlayer::kHuman;
    engine_->localPlayer = user;
    TDome* dome = TDome::Create();
    ASSERT_NE(dome, nullptr);
    const float dx = dome->GetX(), dz = dome->GetZ();
    // Puts the user at an offset in yards from the dome and runs one update, so each call below is
    // one frame of his walk round it.
    auto at = [&](float x, float z) {
        e3d::PositionEntity(user->mesh, dx + Y(x), 0, dz + Y(z));
        dome->Update();
    };
    // Three of the four sides are marked, then a step to 8 yards wipes them. The side at (-2, 0)
    // would have completed the circle had they been kept; instead it is the first mark of a new
    // one, and the three after it bring the 5 points.
    at(0, -2);
    at(2, 0);
    at(0, 2);
    at(8, 0); // out of the band: all marks go
    EXPECT_EQ(dome->seg[0] + dome->seg[1] + dome->seg[2] + dome->seg[3], 0);
    at(-2, 0);
    EXPECT_EQ(engine_->challenge_points, 0);
    EXPECT_EQ(dome->m_Dead, 0);
    at(0, -2);
    at(2, 0);
    at(0, 2);
    EXPECT_EQ(engine_->challenge_points, 5);
    EXPECT_EQ(dome->m_Dead, 1);
    // A full second circle round the dead dome, which must not add another 5.
    at(0, -2);
    at(2, 0);
    at(0, 2);
    at(-2, 0);
    EXPECT_EQ(engine_->challenge_points, 5) << "a dome scores once";
}

// A cone knocked over in a challenge and a dome beside it: the replay
// holds the replay window of their frames and shows the cone standing at
// the start and lying where it slid at the end.
TEST_F(ChallengeTest, ConesAndDomesRecordTheReplayWindowAndPlayItBack)
{
    Fresh(9);
    TCone* cone = TCone::Create(0, 0, 0);
    e3d::PositionEntity(cone->mesh, 0, 0, Y(30));
    TDome* dome = TDome::Create();
    ASSERT_NE(dome, nullptr);
    const float domeX = dome->GetX(), domeZ = dome->GetZ();
    ball = TBall::SelectActiveBall();
    // The number of match steps that the replay covers at the clock's step time; it sets how many
    // frames an object may keep.
    const int window = ReplayWindowSteps(engine_->cReplayLength, MatchClock().UpdateTime());
    ASSERT_GT(window, 10);
    // With a window of 100 there are 140 steps and the cone is hit at step 110. Frames 40 to 140
    // remain, 101 of them, so the oldest shows the cone standing and the newest shows it after 30
    // steps of falling and sliding.
    const int steps = window + 40;
    std::array<float, 4> recorded{}; // the cone's place and turn at the newest frame
    for (int step = 1; step <= steps; ++step) {
        if (step == steps - 30) {
            // The ball, passed from 20 yards, knocks the cone over.
            Put(0, ball->radius, Y(30) - Y(0.5f), 0, 0, 10);
            ball->m_iPosWhenKickedX = 0;
            ball->m_iPosWhenKickedZ = static_cast<int>(Y(10));
            ball->m_iControlledBy = 0;
        }
        // The frame is taken before the cone moves, and recorded is read at the same moment. After
        // the loop it therefore matches the newest frame, not the place the last move led to.
        cone->AddReplayFrame(step);
        dome->AddReplayFrame(step);
        recorded = {cone->GetX(), cone->GetZ(), cone->GetPitch(), cone->GetRoll()};
        cone->MoveAndGroove();
        // MoveAndGroove has to notice the ball by itself here, as the test does not call
        // CheckKnockOver.
        if (step == steps - 30) ASSERT_EQ(cone->m_Dead, 1);
    }
    EXPECT_EQ(cone->ReplayFrameCount(), static_cast<size_t>(window + 1)) << "older frames are dropped";
    EXPECT_EQ(dome->ReplayFrameCount(), static_cast<size_t>(window + 1));
    EXPECT_EQ(cone->ReplayFrameAt(0)->ftime, steps - window);
    EXPECT_EQ(cone->ReplayFrameAt(0)->obType, TGameObject::kCone);
    const auto [slidX, slidZ, lyingPitch, lyingRoll] = recorded;
    // Guards the checks below: if the cone had not moved, the start and the end of the replay
    // would look alike and prove little.
    ASSERT_GT(GetDistance(slidX, slidZ, 0, Y(30)), 1.0f) << "the knocked cone slides";
    EXPECT_FLOAT_EQ(cone->GetY(), 0) << "over the grass, not into it";

    // The replay from its oldest frame: the cone stands on its spot again.
    TGameObject::ResetReplayFramesAll();
    TGameObject::ReplayStepAll(1, 1000);
    // Playback moves the live objects, so the ordinary getters now return the oldest frame's
    // values although the cone had slid away.
    EXPECT_FLOAT_EQ(cone->GetX(), 0);
    EXPECT_FLOAT_EQ(cone->GetZ(), Y(30));
    EXPECT_FLOAT_EQ(cone->GetPitch(), 0);
    EXPECT_FLOAT_EQ(cone->GetRoll(), 0);
    EXPECT_FLOAT_EQ(dome->GetX(), domeX);
    EXPECT_FLOAT_EQ(dome->GetZ(), domeZ);
    // Its end: the cone lies where it slid.
    TGameObject::LastReplayFrameAll();
    EXPECT_NEAR(cone->GetX(), slidX, 0.01f);
    EXPECT_NEAR(cone->GetZ(), slidZ, 0.01f);
    EXPECT_NEAR(cone->GetPitch(), lyingPitch, 0.01f);
    EXPECT_NEAR(cone->GetRoll(), lyingRoll, 0.01f);
    // Which way the cone tips decides whether the turn shows in pitch or in roll, so either may
    // pass 45 degrees.
    EXPECT_TRUE(std::fabs(lyingPitch) > 45 || std::fabs(lyingRoll) > 45) << "the knocked cone lies on its side";
}

// ---- the final score and the training free kick ------------------------------------------

class ChallengeScoreTest : public ChallengeTest {
protected:
    // A database in memory with just the table that scoring needs. The rows have to exist
    // beforehand, one for each id from 1 to 12, since the challenge type is used as the id and the
    // test updates rows.
    void SetUp() override
    {
        ChallengeTest::SetUp();
        ASSERT_EQ(db.Open(":memory:"), 0);
        db.Query("CREATE TABLE challengescores (id INTEGER UNIQUE NOT NULL PRIMARY KEY, highscore INTEGER);");
        for (int id = 1; id <= 12; ++id) db.Execute("INSERT INTO challengescores VALUES(?, 0)", id);
    }
    void TearDown() override
    {
        db.Close();
        ChallengeTest::TearDown();
    }
};

TEST_F(ChallengeScoreTest, TheScoreRaisesTheSkillUpToThreeAndKeepsOnlyABetterHighScore)
{
    struct Case {
        int type, points, highBefore;
        float skillBefore, skillAfter;
        int highAfter;
        std::string skill, gain;
    };
    // A hundred points are worth 1.0 of skill, up to 3.0: 250 points turn 50 into 52.5, while 900
    // points add 3.0 and not 9.0. The high score moves from 899 to 900, but stays at 400 against
    // 300 points and at 100 on a tie.
    const Case cases[] = {
        {11, 250, 0, 50, 52.5f, 250, "Dribbling", " +2.5"},
        {12, 300, 400, 50, 53, 400, "Dribbling", " +3.0"},
        {1, 900, 899, 40, 43, 900, "Set Pieces", " +3.0"},
        {9, 100, 100, 99, 100, 100, "Passing", " +1.0"},
        {7, 0, 0, 30, 30, 0, "Tackling", " +0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.points));
        Fresh(c.type);
        engine_->Club1 = nullptr; // nothing to save
        engine_->localPlayer = user;
        user->m_controller = TPlayer::kHuman;
        UpdateDatabaseInt("challengescores", "highscore", c.highBefore, c.type);
        // Points at the ability inside the person that this challenge trains. Writing through it
        // sets the starting skill, and reading it after scoring shows the change to that same
        // field.
        float* skill = training::ChallengeSkill(c.type, *user->m_Person);
        ASSERT_NE(skill, nullptr);
        *skill = c.skillBefore;
        engine_->challenge_points = c.points;
        training::DoChallengeScore(*engine_);
        EXPECT_FLOAT_EQ(*skill, c.skillAfter);
        EXPECT_EQ(GetDatabaseInt("highscore", "challengescores", c.type), c.highAfter);
        // The text is worked out from the type and the points alone, without looking at the skill.
        EXPECT_EQ(training::ChallengeGainText(c.type, c.points), GetLocaleText(c.skill) + c.gain);
    }
    // The flag alone decides whether the high score words are added; the points are the same both
    // times.
    EXPECT_EQ(training::ChallengePointsText(250, true),
              GetLocaleText("Points") + ": 250   " + GetLocaleText("New High Score!"));
    EXPECT_EQ(training::ChallengePointsText(250, false), GetLocaleText("Points") + ": 250");
}

TEST_F(ChallengeTest, ATrainingFreeKickInsideABoxIsTakenAYardOutsideIt)
{
    // box 1 or 2: six yards out from that goal line; 0: the centre spot.
    for (const int box : {1, 2, 0}) {
        SCOPED_TRACE(box);
        Fresh(1);
        engine_->m_PlayStatus = 1;
        ball = TBall::SelectActiveBall();
        // Both boxes are tried with side 1 taking the kick, so the ball is moved out whichever end
        // it lies at.
        const float z = box == 1 ? engine_->GoalLine1 - Y(6) : box == 2 ? engine_->GoalLine2 + Y(6) : 0;
        Put(Y(3), ball->radius, z, 5, 0, 5);
        // Makes sure the starting spot is what the row claims; otherwise a ball outside the box
        // would pass without being moved.
        ASSERT_EQ(ball->BallInBox() != 0, box != 0);
        training::TrainingFreeKick(*engine_, 1);
        EXPECT_EQ(engine_->m_PlayStatus, 5) << "a free kick, never a penalty";
        // A yard further towards the middle from the edge of the box: lower z at end 1, higher z
        // at end 2. The x of 3 yards is kept, and a ball outside both boxes is taken from where it
        // was.
        const float expected = box == 1 ? engine_->PenBoxD1 - Y(1) : box == 2 ? engine_->PenBoxD2 + Y(1) : 0;
        EXPECT_EQ(ball->m_iSetPieceZ, static_cast<int>(expected));
        EXPECT_EQ(ball->m_iSetPieceX, static_cast<int>(Y(3)));
    }
}

// Outdoor training's set pieces while the ball is in play: the side named
// takes it; the other side's first footballer is made the offender, and the
// corner and the penalty are at the end his side defends.
TEST_F(ChallengeTest, TrainingSetPiecesGoToTheSideNamedAtTheEndItAttacks)
{
    // The three set pieces have the same signature, so one table can drive them. The last rows
    // must change nothing: side 3 does not exist, and with the ball dead the status stays 7.
    struct Case {
        const char* name;
        int (*setPiece)(TMatchEngine&, int);
        int side, inPlay, status; // status 1: nothing happens
    };
    const Case cases[] = {
        {"free kick 1", training::TrainingFreeKick, 1, 1, 5}, {"free kick 2", training::TrainingFreeKick, 2, 1, 5},
        {"corner 1", training::TrainingCorner, 1, 1, 4},      {"corner 2", training::TrainingCorner, 2, 1, 4},
        {"penalty 1", training::TrainingPenalty, 1, 1, 6},    {"penalty 2", training::TrainingPenalty, 2, 1, 6},
        {"free kick, no side", training::TrainingFreeKick, 3, 1, 1},
        {"corner, ball dead", training::TrainingCorner, 1, 0, 7},
        {"penalty, ball dead", training::TrainingPenalty, 2, 0, 7},
    };
    std::set<int> cornerEnds, penaltySpots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(0, 11, 7);
        // Fresh gives side 2 a keeper only; this adds an outfield footballer who can be made the
        // offender when side 1 takes the set piece.
        Member(2, 9, Y(5), Y(5));
        engine_->m_PlayStatus = c.inPlay ? 1 : 7;
        ball = TBall::SelectActiveBall();
        Put(Y(10), ball->radius, Y(10), 3, 0, 3);
        c.setPiece(*engine_, c.side);
        EXPECT_EQ(engine_->m_PlayStatus, c.status);
        // Nothing was to happen in these rows, so there is no taker or spot to check.
        if (c.status == 1 || c.status == 7) continue;
        EXPECT_EQ(ball->GetSpeed(), 0) << "the ball is stopped";
        // For a free kick the side that takes it is enough; the offender is looked at for corners
        // and penalties.
        if (c.status == 5) {
            EXPECT_EQ(engine_->m_iAttackingTeam, c.side);
            continue;
        }
        const TPlayer* offender = TPlayer::SelectPlayerById(ball->m_iLastTouchedBy);
        ASSERT_NE(offender, nullptr);
        EXPECT_NE(offender->m_team, c.side);
        EXPECT_EQ(ball->m_iLastKickedBy, ball->m_iLastTouchedBy);
        // Shooting direction -1 means attacking towards low z, so his own goal is at GoalLine1,
        // the high end. The set piece must be at that end.
        const bool atEnd1 = offender->GetShootingDirection() == -1;
        if (c.status == 4) {
            const float line = static_cast<float>(atEnd1 ? engine_->GoalLine1 : engine_->GoalLine2);
            EXPECT_LE(std::abs(ball->m_iSetPieceZ - line), Y(1));
            cornerEnds.insert(atEnd1);
        } else {
            EXPECT_EQ(ball->m_iSetPieceX, 0);
            EXPECT_EQ(ball->m_iSetPieceZ, atEnd1 ? engine_->PenSpot1 : engine_->PenSpot2);
            penaltySpots.insert(ball->m_iSetPieceZ);
        }
        EXPECT_EQ(engine_->m_iAttackingTeam, c.side);
    }
    // Each set gathers the ends used by sides 1 and 2. Two entries mean that the sides were given
    // opposite ends.
    EXPECT_EQ(cornerEnds.size(), 2u) << "each side's corner is at its own end";
    EXPECT_EQ(penaltySpots.size(), 2u);
}

// Debug mode's key F in play: a training free kick for a side drawn at
// random, through the match's hook; outside debug mode nothing.
TEST_F(ChallengeTest, DebugKeyFGivesATrainingFreeKick)
{
    // Puts the challenges' hook in place; UpdatePlayStatus reaches the debug key through it.
    training::InstallChallenges();
    matchtest::TScriptedInput input;
    // A global shared with other tests, so it is put back at the end.
    const int saved = gDebugMode;
    std::set<int> sides;
    unsigned seed = 0;
    // One round with debug mode off, then eight with it on. The seed goes up each round, so the
    // side drawn can differ.
    for (const int debug : {0, 1, 1, 1, 1, 1, 1, 1, 1}) {
        SCOPED_TRACE(debug);
        Fresh(0, ++seed, 7);
        Member(2, 9, Y(5), Y(5));
        engine_->m_PlayStatus = 1;
        ball = TBall::SelectActiveBall();
        Put(Y(10), ball->radius, Y(10));
        gDebugMode = debug;
        // 70 is the code of key F. It is held for one update and released, so that it is not still
        // down in the next round.
        input.Press(70);
        engine_->UpdatePlayStatus();
        input.Release(70);
        EXPECT_EQ(engine_->m_PlayStatus, debug ? 5 : 1);
        if (debug) sides.insert(engine_->m_iAttackingTeam);
    }
    gDebugMode = saved;
    EXPECT_EQ(sides, (std::set<int>{1, 2})) << "either side may get it";
}

} // namespace
