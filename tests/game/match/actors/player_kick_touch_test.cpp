// Which bone meets the ball and what a touch without a kick does: the
// reaches and guards of a touch, dribble or deflect by the ball's speed,
// the goalkeeper's catch or parry, block tackles and curl.
#include "kick_fixture.h"

#include "game/match/play/joy_device.h"

#include <vector>

namespace {

using kicktest::KickTest;

// Offset in world units between the ball and the right foot in the guard cases. It has to stay
// inside the foot's reach for side 1; otherwise the rows that expect a touch would fail on
// distance and not on a guard.
constexpr float kBeside = 4.5f;

// The cast cuts towards zero, so 5.7 becomes 5. For the positive reaches used here that is the
// same as rounding down.
float Whole(float v) { return static_cast<float>(static_cast<int>(v)); }

// ---- the touching bone ------------------------------------------------------------------------

TEST_F(KickTest, ABoneTouchesWithinItsReachInWholeWorldUnits)
{
    // A foot has two reaches, one for side 1 and a shorter one for side 2. The row "defending foot
    // at the attacking reach" needs them to differ by more than the 0.1 taken off, counted in
    // whole units.
    const float with = Yards(ball->cTouchingFeetWithBall), without = Yards(ball->cTouchingFeetWithOutBall);
    const float head = Yards(ball->cTouchingHead), hands = Yards(ball->cTouchingHands);
    // The tuning leaves a fraction for the truncation to cut.
    for (const float r : {with, without, head, hands}) ASSERT_GT(r, Whole(r) + 0.02f);
    // Halfway between the cut and the raw reach: for 5.6 it gives 5.3, beyond 5 but short of 5.6.
    // A check against the raw reach would count that as a touch, so the rows using it fail if the
    // truncation is lost.
    const auto beyond = [](float r) { return (Whole(r) + r) / 2; }; // past the whole units, inside the raw reach
    // Names the bones in the table, because the real pointers belong to a footballer who is only
    // created inside the loop. None turns into nullptr, the result for no touch.
    enum Bone { None, RightFoot, Head, RightHand };
    struct Case {
        const char* name;
        int team, selection, state;
        // The bone the ball is placed beside; dx and dy are the ball's offset from it.
        Bone at;
        float dx, dy;
        Bone touched;
    };
    // A head that isn't heading gets three quarters of the attacking foot's whole reach: with 8
    // units it touches at 5.9 and misses at 6.1. A hand counts for selection 0, the keeper, while
    // an outfield hand fails even one unit from the ball.
    const std::vector<Case> cases = {
        {"attacking foot", 1, 5, 0, RightFoot, Whole(with) - 0.1f, 0, RightFoot},
        {"attacking foot, past whole units", 1, 5, 0, RightFoot, beyond(with), 0, None},
        {"defending foot", 2, 5, 0, RightFoot, Whole(without) - 0.1f, 0, RightFoot},
        {"defending foot, past whole units", 2, 5, 0, RightFoot, beyond(without), 0, None},
        {"defending foot at the attacking reach", 2, 5, 0, RightFoot, Whole(with) - 0.1f, 0, None},
        {"heading", 1, 5, TPlayer::kJumpingHeader, Head, 0, Whole(head) - 0.1f, Head},
        {"heading, past whole units", 1, 5, TPlayer::kJumpingHeader, Head, 0, beyond(head), None},
        {"head without heading", 1, 5, 0, Head, 0, 0.75f * Whole(with) - 0.1f, Head},
        {"head without heading, too far", 1, 5, 0, Head, 0, 0.75f * Whole(with) + 0.1f, None},
        {"keeper's hand", 1, 0, 0, RightHand, Whole(hands) - 0.1f, 0, RightHand},
        {"keeper's hand, past whole units", 1, 0, 0, RightHand, beyond(hands), 0, None},
        {"an outfield hand", 1, 5, 0, RightHand, 1, 0, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh match for each row, so that nothing set for the row before can decide this one.
        NewMatch();
        TPlayer& p = On(c.team, c.selection, 0, Y(-30));
        p.m_state = c.state;
        // Used both to place the ball and to state the expected result, so the two always refer to
        // the same footballer's bones.
        const auto bone = [&p](Bone b) {
            return b == RightFoot ? p.m_RightFoot : b == Head ? p.m_Head : b == RightHand ? p.m_RightHand : nullptr;
        };
        PutAt(bone(c.at), c.dx, c.dy);
        EXPECT_EQ(p.CheckTouchingBall(), bone(c.touched));
    }
}

TEST_F(KickTest, OnlyTheNearestFootballerTouchesAndTwoAsNearBothDo)
{
    TPlayer& a = On(1, 5, 0, Y(-30));
    PutAt(a.m_RightFoot, 3.5f); // within both sides' reach
    ASSERT_EQ(a.CheckTouchingBall(), a.m_RightFoot);
    // Another exactly as near (on the same spot) touches as well.
    TPlayer& b = On(2, 5, 0, Y(-30));
    // Being blocked takes somebody strictly nearer. With a tie neither blocks the other, even
    // though they are on opposite sides.
    EXPECT_EQ(a.CheckTouchingBall(), a.m_RightFoot);
    EXPECT_EQ(b.CheckTouchingBall(), b.m_RightFoot);
    // One strictly nearer blocks them both.
    TPlayer& c = On(1, 6, ball->GetX(), ball->GetZ() + 1);
    // The third man is a team-mate of the first and an opponent of the second, so nearness counts
    // regardless of side.
    EXPECT_EQ(a.CheckTouchingBall(), nullptr);
    EXPECT_EQ(b.CheckTouchingBall(), nullptr);
    // Any bone will do here, since the point is only that the nearest man isn't blocked himself.
    EXPECT_NE(c.CheckTouchingBall(), nullptr);
}

TEST_F(KickTest, NobodyTouchesTheBallWhileHeMayNot)
{
    struct Case {
        const char* name;
        int status, state, encroaching;
        float power;
        int kickAgo;   // ms since the last kick
        bool byHim;    // he made it
        // The status at the last kick is separate from the current one: the kick-off row is in
        // play now (1) but was kicked under 7.
        int keeper, statusWhenKicked;
        bool touches;
    };
    // The first row is the baseline, and 5000 ms keeps the kick timers out of the rows that test
    // something else. The kicker himself is locked out until somewhere between 240 and 260 ms,
    // others until between 140 and 160 ms. Sliding, being the keeper or a ball last kicked at the
    // kick-off lifts the shorter wait. The goal row gives him the taker's state and power, to show
    // that neither helps there.
    const std::vector<Case> cases = {
        {"in play", 1, 0, 0, 0, 5000, false, 0, 1, true},
        {"encroaching", 1, 0, 1, 0, 5000, false, 0, 1, false},
        {"fallen over", 1, TPlayer::kFallenOver, 0, 0, 5000, false, 0, 1, false},
        {"goal", 8, TPlayer::kSetPieceTaker, 0, 20, 5000, false, 0, 1, false},
        {"free kick, not the taker", 5, 0, 0, 20, 5000, false, 0, 1, false},
        {"free kick, taker without power", 5, TPlayer::kSetPieceTaker, 0, 0, 5000, false, 0, 1, false},
        {"free kick, taker with power", 5, TPlayer::kSetPieceTaker, 0, 20, 5000, false, 0, 1, true},
        {"his own kick 240 ms ago", 1, 0, 0, 0, 240, true, 0, 1, false},
        {"his own kick 260 ms ago", 1, 0, 0, 0, 260, true, 0, 1, true},
        {"a kick 140 ms ago", 1, 0, 0, 0, 140, false, 0, 1, false},
        {"a kick 160 ms ago", 1, 0, 0, 0, 160, false, 0, 1, true},
        {"a kick 140 ms ago, sliding", 1, TPlayer::kSliding, 0, 0, 140, false, 0, 1, true},
        {"a kick 140 ms ago, keeper", 1, 0, 0, 0, 140, false, 1, 1, true},
        {"the kick-off 140 ms ago", 1, 0, 0, 0, 140, false, 0, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& p = On(1, c.keeper ? 0 : 5, 0, Y(-30));
        Step();
        // The row's values go in after the step, so the step can't change them before the check.
        engine_->m_PlayStatus = c.status;
        p.m_state = c.state;
        p.m_Encroaching = c.encroaching;
        p.m_kickpower = c.power;
        // Despite its name the field holds the moment of the last kick, not a remaining count: for
        // 240 it is set to 240 ms before now.
        ball->m_iCurlCountDown = Now() - c.kickAgo;
        // 999 stands for somebody else; it only has to differ from his own id.
        ball->m_iLastTouchedBy = c.byHim ? p.PersonId() : 999;
        ball->m_iMatchPlayStatusWhenKicked = c.statusWhenKicked;
        PutAt(p.m_RightFoot, kBeside);
        EXPECT_EQ(p.CheckTouchingBall(), c.touches ? p.m_RightFoot : nullptr);
    }
    // A thrower has it in his hands wherever it is.
    NewMatch();
    TPlayer& t = On(1, 5, 0, Y(-30));
    engine_->m_PlayStatus = 2;
    t.m_state = TPlayer::kSetPieceTaker;
    t.m_kickpower = 10;
    t.MyAnimSeq = t.CANIM_THROWLIFT;
    // He stands 30 yards away along z and 10 along x, about 31.6 yards from the ball, far outside
    // any reach. The hand is therefore returned because of his state, power and throwing
    // animation, not because of distance.
    Put(Y(10), 0, 0);
    EXPECT_EQ(t.CheckTouchingBall(), t.m_RightHand);
}

// ---- dribble or deflect -------------------------------------------------------------------------

TEST_F(KickTest, TheBallsSpeedAgainstHisControlGivesAControlledTouchAHeavyOneOrADeflection)
{
    // Told apart below by who controls the ball and how fast it leaves: he controls it after a
    // controlled or a heavy touch, nobody does after a deflection.
    enum Outcome { Controlled, Heavy, Deflected };
    struct Case {
        float control;
        int sprinting;
        bool high;
        int local; // 1: the user's footballer leaving the stick alone, 2: pushing it
        float fraction; // of TopSpeed
        Outcome outcome;
    };
    // The rows bracket two limits, as fractions of TopSpeed. Standing with a low ball, control 0
    // handles up to 0.3, and above 0.9 the ball is deflected. Control raises the first limit
    // towards the second: 50 gives 0.6, so 0.59 is controlled and 0.61 heavy, and at 100 no heavy
    // band is left. Sprinting moves the limits to 0.2 and 0.8, while a high ball lowers only the
    // upper one to 0.8. The user's footballer with an idle stick acts as if his control were 100.
    const std::vector<Case> cases = {
        {0, 0, false, 0, 0.29f, Controlled},  {0, 0, false, 0, 0.31f, Heavy},     {0, 0, false, 0, 0.89f, Heavy},
        {0, 0, false, 0, 0.91f, Deflected},   {50, 0, false, 0, 0.59f, Controlled}, {50, 0, false, 0, 0.61f, Heavy},
        {100, 0, false, 0, 0.89f, Controlled}, {100, 0, false, 0, 0.91f, Deflected}, {0, 1, false, 0, 0.19f, Controlled},
        {0, 1, false, 0, 0.21f, Heavy},       {0, 1, false, 0, 0.79f, Heavy},     {0, 1, false, 0, 0.81f, Deflected},
        {100, 1, false, 0, 0.79f, Controlled}, {0, 0, true, 0, 0.29f, Controlled}, {0, 0, true, 0, 0.31f, Heavy},
        {0, 0, true, 0, 0.81f, Deflected},    {100, 0, true, 0, 0.79f, Controlled}, {0, 1, true, 0, 0.21f, Heavy},
        {0, 0, false, 1, 0.89f, Controlled},  {0, 0, false, 1, 0.91f, Deflected}, {0, 0, true, 1, 0.79f, Controlled},
        {0, 0, false, 2, 0.31f, Heavy},
    };
    const float top = ball->TopSpeed;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << " sprinting " << c.sprinting << " high "
                                        << c.high << " local " << c.local << " speed " << c.fraction);
        NewMatch();
        TPlayer& p = On(1, 5, 0, Y(-30));
        p.m_Person->m_AbControlF = c.control;
        p.m_DistanceToBall = 1;
        TJoyDevice& joy = p.Joy();
        joy.b_sprinting = c.sprinting;
        // Set only for the user's rows; the other rows must not get the idle stick's full control.
        if (c.local) engine_->localPlayer = &p;
        joy.axis_x = c.local == 2 ? 0.6f : 0;
        // Half a yard and one and a half yards lie on either side of the height at which a ball
        // counts as high.
        Put(0, c.high ? Y(1.5f) : Y(0.5f), 0, c.fraction * top, 0, 0);
        p.CheckDribbleOrDeflect(*ball);
        if (c.outcome == Deflected) {
            // Zero means that nobody has the ball. A deflection still makes him the last to touch
            // it, which matters for the checks that ask whose kick it was.
            EXPECT_EQ(ball->m_iControlledBy, 0);
            EXPECT_EQ(ball->m_iLastTouchedBy, p.PersonId());
        } else {
            EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
            // A controlled touch rolls the ball on at 1.1; a heavy one pushes it away.
            const double speed = ball->GetSpeed();
            // Exactly 1.1 is expected whatever the incoming speed, while a heavy touch only has to
            // leave the ball faster than 2.
            if (c.outcome == Controlled) EXPECT_NEAR(speed, 1.1, 1e-3);
            else EXPECT_GT(speed, 2);
        }
    }
}

TEST_F(KickTest, OnlyOpenPlayTouchesAndASliderAlwaysTakesTheBall)
{
    TPlayer& p = On(1, 5, 0, Y(-30));
    // At 0.95 of TopSpeed the ball is above the highest deflection limit, 0.9. A footballer on his
    // feet would deflect it, so control in the last check can only come from the slide.
    Put(0, Y(0.5f), 0, 0.95 * ball->TopSpeed);
    engine_->m_PlayStatus = 4;
    p.CheckDribbleOrDeflect(*ball);
    // Out of open play not even a deflection happens, as one would have recorded his id here.
    EXPECT_EQ(ball->m_iLastTouchedBy, 0);
    engine_->m_PlayStatus = 1;
    p.m_state = TPlayer::kSliding;
    p.CheckDribbleOrDeflect(*ball);
    EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
}

TEST_F(KickTest, TheUsersFootballerLearnsFromTheBallsHeControls)
{
    struct Case {
        const char* name;
        int from; // 0 nobody, 1 team-mate, 2 opponent, 3 himself
        float speed;
        // Set by hand on the footballer. A pass from a team-mate teaches positioning with the
        // nearest opponent at 5 but not at 3; a ball won from an opponent teaches it even at 1.
        float nearestOpponent;
        bool local;
        bool positioning, control;
    };
    // Positioning rises for a ball from somebody else, at speed 3 but not at 2. Control rises only
    // in the rows where he is the local player, at 12 but not at 9, whoever played the ball. The
    // two are independent, as the last row gains control without positioning.
    const std::vector<Case> cases = {
        {"from an opponent", 2, 3, 1, false, true, false},
        {"from an opponent, slow", 2, 2, 1, false, false, false},
        {"from a team-mate, free", 1, 3, 5, false, true, false},
        {"from a team-mate, marked", 1, 3, 3, false, false, false},
        {"his own", 3, 3, 5, false, false, false},
        {"nobody's", 0, 3, 5, false, false, false},
        {"a fast one as the user's footballer", 2, 12, 1, true, true, true},
        {"a slower one as the user's footballer", 2, 9, 1, true, true, false},
        {"a fast pass as the user's footballer", 1, 12, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        // It also keeps the fastest ball, 12, at 0.3 of the top speed, well below the deflection
        // limits, so that he controls the ball in every row.
        ball->TopSpeed = 40; // the cases' speeds are chosen for this top speed
        TPlayer& p = On(1, 5, 0, Y(-30));
        TPlayer& mate = On(1, 6, Y(10), Y(-30));
        TPlayer& opp = On(2, 6, Y(-10), Y(-30));
        // Makes him the footballer whose abilities can grow. This is separate from localPlayer,
        // which is set only in the rows that ask for it.
        PlayerId = p.PersonId();
        p.m_Person->m_AbPositioningF = 50;
        if (c.local) engine_->localPlayer = &p;
        p.m_DistToNearestOpponent = c.nearestOpponent;
        // The other two footballers are here to lend their ids, which tell a team-mate's ball from
        // an opponent's. Zero means that nobody has touched it.
        ball->m_iLastTouchedBy = c.from == 1 ? mate.PersonId() : c.from == 2 ? opp.PersonId() : c.from == 3 ? p.PersonId() : 0;
        Put(0, Y(0.5f), 0, c.speed);
        const float positioning = p.m_Person->m_AbPositioningF, control = p.m_Person->m_AbControlF;
        p.CheckDribbleOrDeflect(*ball);
        // Asserted first, because a ball he failed to control would make the rows expecting no
        // gain pass for the wrong reason.
        ASSERT_EQ(ball->m_iControlledBy, p.PersonId());
        EXPECT_EQ(p.m_Person->m_AbPositioningF > positioning, c.positioning);
        EXPECT_EQ(p.m_Person->m_AbControlF > control, c.control);
    }
}

// ---- catch or parry ---------------------------------------------------------------------------

TEST_F(KickTest, TheKeeperCatchesBelowHisLimitAndParriesAbove)
{
    struct Situation {
        const char* name;
        int state;
        bool lowCatch;
        // The catching limit as a fraction of TopSpeed, at handling 0 and at handling 100.
        float lo, hi;
    };
    // Diving has the same limit at both ends, so handling makes no difference there.
    const std::vector<Situation> situations = {
        {"standing", 0, false, 0.75f, 0.9f},
        {"low catch", 0, true, 0.9f, 1.0f},
        {"jumping", TPlayer::kJumping, false, 0.5f, 0.8f},
        {"diving", TPlayer::kDiving, false, 0.6f, 0.6f},
    };
    struct Band {
        // How far the keeper is from the spot of the kick, and the factor this puts on his limit.
        float yards, scale;
    };
    // The pairs around 18 and 8 yards pin the two steps: the limit falls to three quarters inside
    // 18 yards and to half inside 8.
    const std::vector<Band> bands = {{30, 1}, {18.1f, 1}, {17.9f, 0.75f}, {8.1f, 0.75f}, {7.9f, 0.5f}, {2.5f, 0.5f}};
    TPlayer& k = On(1, 0, 0, 0);
    const float top = ball->TopSpeed;
    // The kick's position is stored in whole units. Measuring the keeper's place from the same cut
    // value keeps the distance exact, which matters for the bands only 0.1 yard from a step.
    const int spotZ = static_cast<int>(Y(-20));
    for (const Situation& s : situations)
        for (const Band& b : bands)
            for (const float handling : {0.0f, 100.0f})
                for (const float beyond : {0.97f, 1.03f}) {
                    SCOPED_TRACE(testing::Message() << s.name << " " << b.yards << " yd handling " << handling
                                                    << " x" << beyond);
                    // Jumping with handling 0 at 17.9 yards gives 0.5 * 0.75 = 0.375 of TopSpeed.
                    // The ball then comes at 0.97 of that, which he catches, and at 1.03, which he
                    // parries.
                    const float limit = (handling == 0 ? s.lo : s.hi) * b.scale * top;
                    k.m_state = s.state;
                    k.MyAnimSeq = s.lowCatch ? k.CANIM_GK_CATCH_LOW : k.CANIM_GK_STAND;
                    // For a keeper the shooting ability serves as his handling.
                    k.m_Person->m_AbShootingF = handling;
                    e3d::PositionEntity(k.mesh, 0, 0, static_cast<float>(spotZ) + Y(b.yards));
                    ball->m_iPosWhenKickedX = 0, ball->m_iPosWhenKickedZ = spotZ;
                    // The same keeper serves for all the combinations, so the last catch or parry
                    // has to be wiped; otherwise the ball would arrive as one he had just touched.
                    ball->m_iControlledBy = ball->m_iLastTouchedBy = 0;
                    Put(0, Y(1), k.GetZ(), 0, 0, beyond * limit);
                    k.CheckCatchOrParry(*ball);
                    // A parry leaves the ball with nobody, but like a catch it counts as his
                    // touch.
                    EXPECT_EQ(ball->m_iControlledBy, beyond < 1 ? k.PersonId() : 0);
                    EXPECT_EQ(ball->m_iLastTouchedBy, k.PersonId());
                }
    // 1.9 yards from where it was kicked he always holds it.
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        k.m_state = s.state;
        k.MyAnimSeq = s.lowCatch ? k.CANIM_GK_CATCH_LOW : k.CANIM_GK_STAND;
        k.m_Person->m_AbShootingF = 0;
        e3d::PositionEntity(k.mesh, 0, 0, static_cast<float>(spotZ) + Y(1.9f));
        ball->m_iControlledBy = ball->m_iLastTouchedBy = 0;
        // Twice TopSpeed with handling 0 is above every limit in the table, so only the short
        // distance can explain the catch.
        Put(0, Y(1), k.GetZ(), 0, 0, 2 * top);
        k.CheckCatchOrParry(*ball);
        EXPECT_EQ(ball->m_iControlledBy, k.PersonId());
    }
}

TEST_F(KickTest, TheKeeperDoesNotCatchHisOwnKickAtOnceNorOutOfPlay)
{
    TPlayer& k = On(1, 0, 0, 0);
    // The kick was made where he stands, a distance at which he holds any ball. A refusal below
    // must then come from the time or the play status, not from speed.
    ball->m_iPosWhenKickedX = 0, ball->m_iPosWhenKickedZ = static_cast<int>(k.GetZ());
    Step();
    ball->m_iLastTouchedBy = k.PersonId();
    // Too soon after his own kick; the lock ends between 140 and 160 ms.
    k.m_kicktime = static_cast<int>(Now() - 140);
    Put(0, Y(1), 0, 0, 0, 3);
    k.CheckCatchOrParry(*ball);
    EXPECT_EQ(ball->m_iControlledBy, 0);
    engine_->m_PlayStatus = 3;
    // Late enough for a catch, so that status 3 alone is left to refuse it. Changing only the
    // status afterwards lets him catch.
    k.m_kicktime = static_cast<int>(Now() - 160);
    k.CheckCatchOrParry(*ball);
    EXPECT_EQ(ball->m_iControlledBy, 0);
    engine_->m_PlayStatus = 1;
    k.CheckCatchOrParry(*ball);
    EXPECT_EQ(ball->m_iControlledBy, k.PersonId());
}

// ---- block tackles ----------------------------------------------------------------------------

TEST_F(KickTest, ABlockTackleTakesTheBallFromAnOpponentOnHisFeet)
{
    // Block wins the ball and counts as a tackle; Weakened only costs him the power he had built
    // up; Nothing leaves his kick as it was.
    enum Result { Block, Weakened, Nothing };
    struct Case {
        const char* name;
        float power;
        int status, statusWhenKicked, tacklerState;
        int ownerTeam;
        float ownerDistance;
        int ownerState;
        float tackling, strength;
        Result result;
        bool falls;
    };
    // He may have up to 50 power prepared; 51 is too much. The owner must be an opponent, on his
    // feet and close: 1.75 still counts, 2 doesn't. Whether the owner falls depends on tackling
    // against strength, as 40 to 100 brings him down and 25 to 100 doesn't. The Weakened rows fail
    // on the owner, the Nothing rows on the tackler or the play status.
    const std::vector<Case> cases = {
        {"block, he falls", 30, 1, 1, 0, 2, 1, 0, 40, 100, Block, true},
        {"block at a quarter of his strength", 30, 1, 1, 0, 2, 1, 0, 25, 100, Block, false},
        {"block at 50", 50, 1, 1, 0, 2, 1.75f, 0, 40, 100, Block, true},
        {"preparing more", 51, 1, 1, 0, 2, 1, 0, 40, 100, Nothing, false},
        {"kick-off", 30, 1, 7, 0, 2, 1, 0, 40, 100, Nothing, false},
        {"set piece", 30, 5, 1, 0, 2, 1, 0, 40, 100, Nothing, false},
        {"diving", 30, 1, 1, TPlayer::kDiving, 2, 1, 0, 40, 100, Nothing, false},
        {"team-mate's ball", 30, 1, 1, 0, 1, 1, 0, 40, 100, Weakened, false},
        {"owner away from it", 30, 1, 1, 0, 2, 2, 0, 40, 100, Weakened, false},
        {"owner down", 30, 1, 1, 0, 2, 1, TPlayer::kFallenOver, 40, 100, Weakened, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        // Cleared for each row, so that a fall asked for earlier isn't counted as this one's.
        ClearNullMembersReached();
        engine_->m_PlayStatus = c.status;
        ball->m_iMatchPlayStatusWhenKicked = c.statusWhenKicked;
        TPlayer& a = On(1, 5, 0, Y(-30));
        TPlayer& b = On(c.ownerTeam, 7, Y(2), Y(-30));
        PlayerId = a.PersonId();
        a.m_state = c.tacklerState;
        a.m_Person->m_AbTacklingF = c.tackling;
        a.m_Person->m_AbStrengthF = c.strength;
        // With 3 along x and 4 along z the tackle points at about 53.13 degrees, a direction that
        // a swapped pair of axes would get wrong.
        a.vecVelocity.SetXYZ(3, 0, 4);
        a.m_kicktype = 2, a.m_kickpower = c.power;
        a.Joy().b_passing = 1;
        b.vecVelocity.SetXYZ(1, 0, 1);
        b.m_state = c.ownerState;
        b.m_DistanceToBall = c.ownerDistance;
        ball->m_iControlledBy = b.PersonId();
        const float tackling = a.m_Person->m_AbTacklingF;
        a.CheckBlockTackle();
        // Down, or (while fouls are pending) asked to go down.
        const bool fell = b.m_state == TPlayer::kFallenOver && c.ownerState != TPlayer::kFallenOver;
        EXPECT_EQ(fell || Asked("TPlayer::FallOver"), c.falls);
        switch (c.result) {
        case Block:
            // The kick he was preparing, type 2, is replaced by a knock along his own run, with no
            // power left from the preparation.
            EXPECT_EQ(a.m_kicktype, 4);
            EXPECT_EQ(a.m_kickpower, 0);
            EXPECT_NEAR(a.m_kickdirection, std::atan2(4.0, 3.0) * 180 / 3.14159265358979323846, 1e-3);
            EXPECT_EQ(a.Joy().b_passing, 0);
            EXPECT_EQ(a.m_Person->m_MatchTackles, 1);
            EXPECT_GT(a.m_Person->m_AbTacklingF, tackling);
            if (!c.falls) {
                // An owner who stays up is pushed: the tackler's velocity is added to his own, 1 +
                // 3 along x and 1 + 4 along z.
                EXPECT_DOUBLE_EQ(b.vecVelocity.X, 4);
                EXPECT_DOUBLE_EQ(b.vecVelocity.Z, 5);
            }
            break;
        case Weakened:
            EXPECT_EQ(a.m_kicktype, 2);
            EXPECT_EQ(a.m_kickpower, 0);
            EXPECT_EQ(a.Joy().b_passing, 0);
            EXPECT_EQ(a.m_Person->m_MatchTackles, 0);
            break;
        case Nothing:
            EXPECT_EQ(a.m_kicktype, 2);
            EXPECT_EQ(a.m_kickpower, c.power);
            EXPECT_EQ(a.Joy().b_passing, 1);
            EXPECT_EQ(a.m_Person->m_MatchTackles, 0);
            break;
        }
    }
}

// ---- curl -----------------------------------------------------------------------------------

TEST_F(KickTest, CurlPullsAndSpinsByTheStickAgainstTheFlight)
{
    const float g = Gs();
    const float inc = ball->cCurlInc;
    struct Case {
        const char* name;
        int kind, statusWhenKicked;
        float direction;  // the stick's, against a flight at 0
        float ax, ay;     // the stick at a dead ball
        int pull;         // -1 down, 1 up
        int spin;         // -1, 0, 1
    };
    // Within a few degrees of the flight's line there is no spin (5 and 355), and straight across
    // there is no pull (90 and 270). Kinds 4, 5 and 7 take no curl at all. For a dead ball the
    // axes decide and the direction is ignored: the corner has direction 180, which would pull up
    // in open play, yet stick up pulls down.
    const std::vector<Case> cases = {
        {"along", 1, 1, 0, 0, 0, -1, 0},        {"along, 5", 1, 1, 5, 0, 0, -1, 0},
        {"30", 1, 1, 30, 0, 0, -1, 1},          {"45", 1, 1, 45, 0, 0, -1, 1},
        {"90", 1, 1, 90, 0, 0, 0, 1},           {"150", 1, 1, 150, 0, 0, 1, 1},
        {"back", 1, 1, 180, 0, 0, 1, 0},        {"200", 1, 1, 200, 0, 0, 1, -1},
        {"270", 1, 1, 270, 0, 0, 0, -1},        {"330", 1, 1, 330, 0, 0, -1, -1},
        {"355", 1, 1, 355, 0, 0, -1, 0},        {"knock", 4, 1, 90, 0, 0, 0, 0},
        {"header", 5, 1, 30, 0, 0, 0, 0},       {"header lob", 7, 1, 200, 0, 0, 0, 0},
        {"corner, stick up", 1, 4, 180, 0, -1, -1, 0}, {"free kick, stick right", 2, 5, 0, 1, 0, 0, 1},
        {"penalty, stick down", 1, 6, 0, 0, 1, 1, 0},  {"shoot-out, stick left", 1, 10, 0, -1, 0, 0, -1},
    };
    for (const float flair : {0.0f, 100.0f}) {
        // Flair 0 still gives a quarter of the maximum, and flair 100 gives all of it.
        const float amount = ball->cCurlMax * (0.25f + 0.75f * flair / 100);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " flair " << flair);
            TPlayer& p = On(1, 5, 0, Y(-30));
            p.m_Person->m_AbFlairF = flair;
            // Handed straight to ApplyCurl, so the choice of device, tested further down, plays no
            // part here.
            TJoyDevice joy;
            joy.direction = c.direction, joy.axis_x = c.ax, joy.axis_y = c.ay;
            ball->m_iLastKickType = c.kind;
            ball->m_iMatchPlayStatusWhenKicked = c.statusWhenKicked;
            ball->direction = 0;
            // No vertical speed to start with, so afterwards Y is the pull alone.
            ball->vecVelocity.SetXYZ(10, 0, 0);
            ball->m_fCurlAmount = 0;
            p.ApplyCurl(*ball, joy);
            // The pull down is stronger than the pull up, 0.3 of the amount against 0.25.
            const double pull = c.pull < 0 ? -amount * 0.3 * g : c.pull > 0 ? amount * 0.25 * g : 0;
            EXPECT_NEAR(ball->vecVelocity.Y, pull, 1e-5);
            // One call adds a single increment whatever his flair; flair only sets the amount at
            // which the spin stops.
            EXPECT_NEAR(ball->m_fCurlAmount, c.spin * inc * g, 1e-5);
            // There is no new match per row here, so he is freed by hand before the next row
            // places him again.
            p.FreeObject();
        }
    }
}

TEST_F(KickTest, CurlIsHalvedForAGoalKickAndSpinStopsAtItsAmount)
{
    const float g = Gs(), inc = ball->cCurlInc;
    TPlayer& p = On(1, 5, 0, Y(-30));
    const float amount = ball->cCurlMax * (0.25f + 0.75f * p.m_Person->m_AbFlairF / 100);
    TJoyDevice joy;
    ball->m_iLastKickType = 1;
    ball->m_iMatchPlayStatusWhenKicked = 3;
    ball->vecVelocity.SetXYZ(10, 0, 0);
    joy.axis_y = -1; // along the flight: pulled down
    p.ApplyCurl(*ball, joy);
    // Status 3 is the goal kick: the amount is halved before the 0.3 for the pull down is taken.
    EXPECT_NEAR(ball->vecVelocity.Y, -amount / 2 * 0.3 * g, 1e-5);
    struct Case {
        float direction, before, after;
    };
    // The limit is checked before adding. Just below the amount a full increment still goes on,
    // even if that passes the limit, and exactly at it nothing is added. The same holds on the
    // negative side.
    const std::vector<Case> cases = {
        {90, amount - 0.01f, amount - 0.01f + inc * g}, {90, amount, amount},
        {270, -amount, -amount}, {270, -amount + 0.01f, -amount + 0.01f - inc * g},
    };
    // Back to open play, where the amount isn't halved and the direction counts, so the axis left
    // pushed above has no effect.
    ball->m_iMatchPlayStatusWhenKicked = 1;
    ball->direction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.before);
        joy.direction = c.direction;
        ball->m_fCurlAmount = c.before;
        p.ApplyCurl(*ball, joy);
        EXPECT_NEAR(ball->m_fCurlAmount, c.after, 1e-5);
    }
}

TEST_F(KickTest, TheDeviceThatCurlsHisKickDependsOnTheControlMode)
{
    TJoyDevice* const savedGlobal = globaljoydevice1;
    // Which side the local player is on, seen from the kicker.
    enum Local { NoLocal, MySide, OtherSide };
    struct Case {
        const char* name;
        int teammode;
        Local local;
        int controller;
        float own, global; // the devices' input lengths
        int windowPast, quickId, otherToucher;
        bool curls;
    };
    constexpr int H = TPlayer::kHuman, C = TPlayer::kComputer;
    // The stick has to be pushed somewhere between 0.4 and 0.6. With one player it is the kicker's
    // own device, and a computer's footballer gets no curl. In team mode the local player's device
    // counts if he is on the kicker's side, even for a kick by the computer's footballer; with
    // nobody steering, the kicker's own counts without any push.
    const std::vector<Case> cases = {
        {"one player, pushed", 0, NoLocal, H, 0.6f, 0, 0, 0, 0, true},
        {"one player, barely pushed", 0, NoLocal, H, 0.4f, 0, 0, 0, 0, false},
        {"one player, the computer's", 0, NoLocal, C, 1, 0, 0, 0, 0, false},
        {"team, nobody steering", 1, NoLocal, C, 0, 0, 0, 0, 0, true},
        {"team, his side, stick pushed", 1, MySide, C, 0, 0.6f, 0, 0, 0, true},
        {"team, his side, stick barely pushed", 1, MySide, H, 1, 0.4f, 0, 0, 0, false},
        {"team, the other side", 1, OtherSide, H, 1, 1, 0, 0, 0, false},
        {"after the curl time", 0, NoLocal, H, 1, 0, 1, 0, 0, false},
        {"a quick pass", 0, NoLocal, H, 1, 0, 0, 5, 0, false},
        {"someone else's kick", 0, NoLocal, H, 1, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        engine_->teammode = c.teammode;
        TPlayer& p = On(1, 5, 0, Y(-30), c.controller);
        p.Joy().inputvectorlength = c.own;
        p.Joy().direction = 90;
        // He is always placed, so the global device has an owner even in the rows without a local
        // player; only localPlayer is left alone there.
        TPlayer& l = On(c.local == OtherSide ? 2 : 1, 6, Y(20), Y(-30), H);
        l.Joy().inputvectorlength = c.global;
        l.Joy().direction = 90;
        if (c.local != NoLocal) engine_->localPlayer = &l;
        // The match's device is the local player's own.
        globaljoydevice1 = l.joydevice.get();
        Step();
        ball->m_iLastTouchedBy = c.otherToucher ? 999 : p.PersonId();
        // The curl time itself is already too late, while 10 ms less is still in time.
        ball->m_iCurlCountDown = Now() - (c.windowPast ? ball->cCurlTime : ball->cCurlTime - 10);
        ball->m_iBallQuickPassId = c.quickId;
        ball->m_iLastKickType = 1;
        ball->direction = 0;
        Put(0, Y(1), 0, 10);
        ball->m_fCurlAmount = 0;
        p.CheckKick();
        // The stick at 90 against a flight at 0 spins the ball to the positive side, so any amount
        // above zero means that the curl was applied.
        EXPECT_EQ(ball->m_fCurlAmount > 0, c.curls);
    }
    // The global outlives this test, while the device it was pointed at belongs to a footballer of
    // this match. Leaving it would hand later tests a dangling pointer.
    globaljoydevice1 = savedGlobal;
}

} // namespace
