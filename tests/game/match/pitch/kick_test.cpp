// Kicks: the velocity by kick kind, the kicker's error from skill and
// nerves, credit for passes and assists, offside and the set-piece double
// touch at the kick, and the cross queries.
#include "touch_support.h"

#include "game/model/club.h"

#include <cmath>

namespace {

// Directions in these tests are in degrees, while std::cos and std::sin take radians, so expected
// velocities multiply by this first.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Each test starts with one player of side 1 at the origin and the ball at rest at his feet. The
// ball, engine, statistics and recorded sounds come from the base fixture. A test that calls
// NewEngine puts its own players on with On afterwards and leaves kicker alone, since kicker
// belongs to the engine made in SetUp.
class KickTest : public touchtest::TouchTest {
protected:
    void SetUp() override
    {
        // The base goes first: the player and the ball used below exist only once it has run.
        TouchTest::SetUp();
        kicker = &On(1, 7, 0, 0);
        Put(0, ball->radius, 0);
    }
    // The kicker kicks kind at power in direction (degrees).
    void KickIt(int kind, float power, float dir, int curlDelay = 0)
    {
        // The kind goes in twice, as the player's prepared kick and as the argument to Kick, and
        // the two are kept equal. The facing follows the direction, cut to whole degrees, so he
        // kicks straight ahead; tests of the weaker foot set the fields by hand instead.
        kicker->m_kicktype = kind;
        kicker->m_kickpower = power;
        kicker->m_kickdirection = dir;
        kicker->m_facing = static_cast<int>(dir);
        ball->Kick(*kicker, kind, curlDelay);
    }
    TPlayer* kicker = nullptr;
};

// ---- velocity -----------------------------------------------------------------------------

TEST_F(KickTest, VelocityByKind)
{
    const float P = 50, d = 30;
    const double c = std::cos(d * kRad), s = std::sin(d * kRad);
    // A nonzero run in all three axes tells kinds that add to the ball's velocity from kinds that
    // replace it.
    const double x0 = 1, y0 = 0.5, z0 = -2; // the run the ball had at his feet
    struct Case {
        int kind;
        double y;            // NAN: drawn
        double x, z;         // the velocity afterwards
        float powerAfter;
        bool header;
    };
    // Kinds 0 to 3 keep the run in x and z and add the kick to it; kinds 4 to 7 drop it and use a
    // power of their own. Kind 1 at power 50 and 30 degrees: y = 6 + 50/15 = 9.33, x = 1 + 0.866 x
    // 25 = 22.65, z = -2 + 0.5 x 25 = 10.5. The headers also write their own power, 25 or 20, back
    // to the player.
    const std::vector<Case> cases = {
        {0, y0, x0, z0, P, false},
        {1, 6 + P / 15, x0 + c * P * 0.5, z0 + s * P * 0.5, P, false},
        {2, 2 + P / 25, x0 + c * P * 0.3, z0 + s * P * 0.3, P, false},
        {3, 10 + P / 12, x0 + c * P * 0.4, z0 + s * P * 0.4, P, false},
        {4, 2, c * 8 * 0.3, s * 8 * 0.3, P, false},
        {5, NAN, c * 25 * 0.5 * 0.75, s * 25 * 0.5 * 0.75, 25, true},
        {6, 0, c * 20 * 0.3, s * 20 * 0.3, 20, true},
        {7, 10 * 0.75, c * 20 * 0.5 * 0.6, s * 20 * 0.5 * 0.6, 20, true},
    };
    engine_->challenge_type = 1; // no error: the table alone
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        // The last case left the ball flying, so its place and the run are restored before each
        // kick.
        Put(0, ball->radius, 0, x0, y0, z0);
        ball->m_iControlledBy = kicker->PersonId();
        // Cleared so that the jump of an earlier header cannot pass for one of this case.
        kicker->MyAnimSeq = 0;
        KickIt(k.kind, P, d);
        // NaN compares unequal to everything, itself included, so the drawn height needs isnan.
        // Only its range can be checked: at most 1.5 up or down.
        if (std::isnan(k.y)) {
            EXPECT_LE(std::fabs(ball->vecVelocity.Y), 6 * 0.25);
        } else {
            EXPECT_NEAR(ball->vecVelocity.Y, k.y, 1e-4);
        }
        EXPECT_NEAR(ball->vecVelocity.X, k.x, 1e-4);
        EXPECT_NEAR(ball->vecVelocity.Z, k.z, 1e-4);
        EXPECT_FLOAT_EQ(kicker->m_kickpower, k.powerAfter);
        EXPECT_EQ(ball->m_iLastKickType, k.kind);
        EXPECT_EQ(ball->m_iControlledBy, 0);
        EXPECT_EQ(kicker->MyAnimSeq == kicker->CANIM_JUMPINGHEADER2, k.header) << "the second hop";
        EXPECT_GE(ball->GetY(), ball->radius + 1) << "lifted off the ground";
        EXPECT_EQ(engine_->m_PlayStatus, 1);
    }
}

// The border lies at exactly 100: a pass at 99 stays kind 2, and at 100 it is recorded and driven
// as kind 1.
TEST_F(KickTest, APassAtExactlyOneHundredIsAShotAndAHeaderPassGoesDown)
{
    engine_->challenge_type = 1;
    KickIt(2, 99, 0);
    EXPECT_EQ(ball->m_iLastKickType, 2);
    EXPECT_NEAR(ball->vecVelocity.Y, 2 + 99.0 / 25, 1e-4);
    EXPECT_NEAR(ball->vecVelocity.X, 99 * 0.3, 1e-4);

    Put(0, ball->radius, 0);
    KickIt(2, 100, 0);
    EXPECT_EQ(ball->m_iLastKickType, 1);
    // A shot made out of a pass keeps a low lift of 2, not the 6 + 100/15 = 12.67 that the table
    // gives a kind 1 kick at this power.
    EXPECT_NEAR(ball->vecVelocity.Y, 2, 1e-4);
    EXPECT_NEAR(ball->vecVelocity.X, 100 * 0.5, 1e-4);

    Put(0, ball->radius, 0);
    // For this header the power only picks the height, -6 at 100 and 0 at 99. The forward speed
    // stays 20 x 0.3 = 6 either way.
    KickIt(6, 100, 0);
    EXPECT_NEAR(ball->vecVelocity.Y, -6, 1e-4);
    EXPECT_NEAR(ball->vecVelocity.X, 20 * 0.3, 1e-4);
    Put(0, ball->radius, 0);
    KickIt(6, 99, 0);
    EXPECT_NEAR(ball->vecVelocity.Y, 0, 1e-4);
}

TEST_F(KickTest, TheKnockIgnoresPowerAndAPowerAbove100IsCut)
{
    engine_->challenge_type = 1;
    KickIt(4, 1, 90);
    // GetSpeed leaves the height out: the knock also lifts the ball by 2, yet the speed expected
    // below is just 8 x 0.3 = 2.4.
    const double slow = ball->GetSpeed();
    Put(0, ball->radius, 0);
    KickIt(4, 100, 90);
    EXPECT_DOUBLE_EQ(ball->GetSpeed(), slow);
    EXPECT_NEAR(slow, 8 * 0.3, 1e-4);
    Put(0, ball->radius, 0);
    KickIt(1, 250, 0);
    // The recorded power shows the cut: 250 is stored as 100.
    EXPECT_EQ(ball->m_iLastKickPower, 100);
}

TEST_F(KickTest, AThrowInEndsBetween8And23AndNobodyIsOffsideFromIt)
{
    TPlayer& mate = On(1, 9, 0, Y(30));
    // Pairs of the power asked for and the power left on the player. The velocity must come from
    // the second: asked for 20 he throws with 18, giving x = 18 x 0.3 = 5.4 and y = 6 + 18 x 0.2 =
    // 9.6.
    for (const auto& [power, after] : std::vector<std::pair<float, float>>{{1, 8}, {20, 18}, {40, 23}}) {
        SCOPED_TRACE(power);
        // Set again on every round, because each throw puts the play status back to 1.
        engine_->m_PlayStatus = 2;
        // The flags are raised on the mate and on the thrower, so that finding them at 0
        // afterwards proves the throw cleared them.
        mate.m_OffSide = mate.m_OffSideWhenKicked = 1;
        kicker->m_OffSide = 1;
        Put(0, ball->radius, 0);
        const size_t volumes = audio.ballVolumes.size();
        KickIt(2, power, 0);
        EXPECT_FLOAT_EQ(kicker->m_kickpower, after);
        EXPECT_NEAR(ball->vecVelocity.X, after * 0.3, 1e-4);
        EXPECT_NEAR(ball->vecVelocity.Y, 6 + after * 0.2, 1e-4);
        EXPECT_EQ(mate.m_OffSide, 0);
        EXPECT_EQ(mate.m_OffSideWhenKicked, 0);
        EXPECT_EQ(kicker->m_OffSide, 0);
        EXPECT_EQ(audio.ballVolumes.size(), volumes) << "a throw makes no kick sound";
        EXPECT_EQ(engine_->m_PlayStatus, 1);
    }
}

TEST_F(KickTest, AGoalKickAbove60IsScaledAfterTheCap)
{
    // Above 60 the power is multiplied by 1.3, so 90 becomes 117 while 60 stays. The cut to 100
    // comes first: 120 is cut to 100 and then scaled to 130, so the recorded power may exceed 100.
    for (const auto& [power, last] : std::vector<std::pair<float, int>>{{60, 60}, {90, 117}, {100, 130}, {120, 130}}) {
        SCOPED_TRACE(power);
        engine_->m_PlayStatus = 3;
        Put(0, ball->radius, 0);
        KickIt(2, power, 0);
        EXPECT_EQ(ball->m_iLastKickPower, last);
    }
}

TEST_F(KickTest, BookkeepingSoundAndCamera)
{
    OpVolumeFX = 50;
    engine_->soundKick = std::make_shared<TSound>(std::vector<int16_t>{0}, 1, 22050, 0);
    // Fractions and negative values show that the stored places are cut toward zero: -12.2 becomes
    // -12 and -10.9 becomes -10, where rounding down would give -13 and -11.
    e3d::PositionEntity(kicker->mesh, 33.6f, 0, -12.2f);
    Put(31.5f, ball->radius, -10.9f);
    kicker->m_DistanceToGoalOpp = 44, kicker->m_DistanceToGoalOwn = 66;
    engine_->m_PlayStatus = 4; // a corner
    // Nonzero values, so that the zeros checked after the kick can only come from the kick.
    ball->m_iHeld = 5, ball->m_iSetPieceTaker = 3, ball->m_iSetPieceBuddy = 4;
    // Read before the kick and compared exactly below, which holds only while the match clock
    // gives the same reading inside Kick.
    const long long now = MatchMillisecs();
    engine_->challenge_type = 1;
    KickIt(3, 40, 123.7f, 300);
    // The kick must store the status before it sets it to 1; in the other order the corner would
    // be recorded as open play, and SetAssister, which reads this field, would credit an assist
    // from it.
    EXPECT_EQ(ball->m_iMatchPlayStatusWhenKicked, 4);
    EXPECT_EQ(ball->m_iTimeWhenKicked, now);
    EXPECT_EQ(ball->m_iCurlCountDown, now + 300);
    EXPECT_EQ(ball->m_iHeld, 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, 0);
    EXPECT_EQ(ball->m_iSetPieceBuddy, 0);
    EXPECT_EQ(ball->m_iLastTouchedBy, kicker->PersonId());
    EXPECT_EQ(ball->m_iLastKickedBy, kicker->PersonId());
    EXPECT_EQ(ball->m_iDirectionWhenKicked, 123);
    EXPECT_EQ(ball->m_iPosWhenKickedX, 31);
    EXPECT_EQ(ball->m_iPosWhenKickedZ, -10);
    EXPECT_EQ(kicker->m_PosWhenKicked_X, 33);
    EXPECT_EQ(kicker->m_PosWhenKicked_Z, -12);
    EXPECT_FLOAT_EQ(kicker->m_DistanceToOppGoalWhenKicked, 44);
    EXPECT_FLOAT_EQ(kicker->m_DistanceToOwnGoalWhenKicked, 66);
    EXPECT_EQ(engine_->m_PlayStatus, 1);
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].channel, TMatchChannel::Ball);
    EXPECT_EQ(audio.played[0].sound, engine_->soundKick);
    ASSERT_FALSE(audio.ballVolumes.empty());
    EXPECT_FLOAT_EQ(audio.ballVolumes.back(), 40.0f / 50);
    EXPECT_EQ(view.cameraCalls, std::vector<int>{1}) << "not kicked in open play: the camera follows again";

    // In open play the camera is left alone; a quiet effects volume mutes the kick.
    OpVolumeFX = 4;
    // The first kick left the status at 1, and that makes this one a kick in open play.
    Put(0, ball->radius, 0);
    KickIt(3, 40, 0);
    EXPECT_EQ(view.cameraCalls.size(), 1u);
    EXPECT_FLOAT_EQ(audio.ballVolumes.back(), 0.0f);
}

TEST_F(KickTest, TheWallWithinThreeOfItsPlaceTrainsTheDefendingKeeper)
{
    TPlayer& keeper = On(2, 0, 0, Y(70));
    TClub side2;
    // The empty deleter lets the squad list the person without owning him; an ordinary shared
    // pointer would delete him when side2 goes.
    side2.l_Squad.Append(std::shared_ptr<TPerson>(keeper.m_Person, [](TPerson*) {}));
    engine_->Club2 = &side2;
    PlayerId = keeper.PersonId();
    // The border is strict and is tried once on each side of zero: 2.9 trains the keeper, a
    // distance of exactly 3 does not.
    for (const auto& [offset, gains] : std::vector<std::pair<float, bool>>{{2.9f, true}, {-3.0f, false}}) {
        SCOPED_TRACE(offset);
        const float before = keeper.m_Person->m_AbSetPieceF;
        engine_->m_PlayStatus = 5;
        engine_->WallOffset = offset;
        Put(0, ball->radius, 0);
        KickIt(1, 60, 90);
        EXPECT_EQ(keeper.m_Person->m_AbSetPieceF > before, gains);
    }
    // side2 is a local, so the engine must let go of its address before the test returns.
    engine_->Club2 = nullptr;
}

// ---- error model ---------------------------------------------------------------------------

TEST_F(KickTest, TheSameSeedGivesTheSameKick)
{
    // With the kicker as the user's player the kick carries an error, which gives the seed
    // something to repeat.
    PlayerId = kicker->PersonId();
    float dir[2], power[2];
    for (int i = 0; i < 2; ++i) {
        SeedRnd(99);
        Put(0, ball->radius, 0);
        KickIt(1, 70, 45);
        dir[i] = ball->direction, power[i] = kicker->m_kickpower;
    }
    EXPECT_EQ(dir[0], dir[1]);
    EXPECT_EQ(power[0], power[1]);
    // Without an error both kicks would match whatever the seed, so this shows that a draw really
    // took place.
    EXPECT_NE(dir[0], 45.0f);
}

TEST_F(KickTest, WhoseKicksCarryAnError)
{
    struct Case {
        const char* name;
        int kind;
        bool user, human;
        int challenge = 0;
        bool error;
    };
    // A computer player errs only with the shot, kind 1; his passes, lobs and headers go exactly
    // where aimed. A kick under human control errs whatever its kind here, and a challenge removes
    // the error even from the user's shot.
    const std::vector<Case> cases = {
        {"computer pass", 2, false, false, 0, false}, {"computer lob", 3, false, false, 0, false},
        {"computer header", 6, false, false, 0, false}, {"computer shot", 1, false, false, 0, true},
        {"user's pass", 2, true, true, 0, true},        {"user's header", 5, true, true, 0, true},
        {"user's shot", 1, true, true, 0, true},        {"team-mate he steers", 2, false, true, 0, true},
        {"challenge shot", 1, true, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Being the user's player and being under human control are set apart, since the steered
        // team-mate is the second without the first.
        PlayerId = c.user ? kicker->PersonId() : 0;
        kicker->m_controller = c.human ? TPlayer::kHuman : TPlayer::kComputer;
        engine_->challenge_type = c.challenge;
        kicker->m_Person->m_Confidence = 100; // the user's confidence rule draws nothing more
        // The same seed for every case leaves the case's own settings as the only difference
        // between the kicks.
        SeedRnd(5);
        Put(0, ball->radius, 0);
        KickIt(c.kind, 15, 60);
        EXPECT_EQ(ball->direction != 60.0f, c.error) << ball->direction;
    }
}

TEST_F(KickTest, TheErrorShrinksWithSkillAndTheWeakFoot)
{
    // A computer shot: the only draw is the error itself, +-A with
    // A = maxErr - (maxErr - 5) / 100 x skill (maxErr 8).
    struct Case {
        const char* name;
        float shooting, weak, crossing;
        bool otherFoot, cross;
        float a;
    };
    // The last column is A for the skill in force. On the weaker foot the skill is scaled by the
    // weak foot value: 80 x 50/100 = 40. In the cross zone crossing replaces shooting, 30, and
    // with the weaker foot 30 x 50/100 = 15, so A = 8 - 3 x 0.15 = 7.55.
    const std::vector<Case> cases = {
        {"skill 100", 100, 50, 50, false, false, 5.0f},
        {"skill 0 counts as 10", 0, 50, 50, false, false, 8 - 3 * 0.1f},
        {"skill 60", 60, 50, 50, false, false, 8 - 3 * 0.6f},
        {"weak foot", 80, 50, 50, true, false, 8 - 3 * 0.4f},
        {"cross", 80, 50, 30, false, true, 8 - 3 * 0.3f},
        {"cross with the weak foot", 80, 50, 30, true, true, 8 - 3 * 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kicker->m_Person->m_AbShootingF = c.shooting;
        kicker->m_Person->m_AbWeakFootF = c.weak;
        kicker->m_Person->m_AbCrossingF = c.crossing;
        // Set for every case, also to false, so that the zone of one case does not carry over to
        // the next.
        CrossZone(*kicker, c.cross);
        SeedRnd(17);
        // The expected error is the first draw after the seed. Seeding again below makes Kick draw
        // the same number; another draw in Kick ahead of the error would break the match.
        const double error = Rnd(-c.a, c.a);
        SeedRnd(17);
        Put(0, ball->radius, 0);
        // KickIt would turn him to face the kick, so the fields are filled in here to leave the
        // facing free.
        kicker->m_kicktype = 1;
        kicker->m_kickpower = 50;
        kicker->m_kickdirection = 0;
        // Facing 90 degrees to the kick's right he kicks with his left, the weaker foot.
        kicker->m_facing = c.otherFoot ? 270 : 0;
        ball->Kick(*kicker, 1, 0);
        EXPECT_NEAR(ball->direction, error, 1e-4);
    }
}

TEST_F(KickTest, TheWeakFootTrainsTheUsersWeakFoot)
{
    PlayerId = kicker->PersonId();
    const float before = kicker->m_Person->m_AbWeakFootF;
    // Facing along the kick he uses his stronger foot, and the weak foot value must not move. Only
    // the turn to 270 in the second kick brings the other foot in.
    kicker->m_kicktype = 2, kicker->m_kickpower = 40, kicker->m_kickdirection = 0, kicker->m_facing = 0;
    ball->Kick(*kicker, 2, 0);
    EXPECT_FLOAT_EQ(kicker->m_Person->m_AbWeakFootF, before) << "his stronger foot";
    Put(0, ball->radius, 0);
    kicker->m_kicktype = 2, kicker->m_kickpower = 40, kicker->m_kickdirection = 0, kicker->m_facing = 270;
    ball->Kick(*kicker, 2, 0);
    EXPECT_GT(kicker->m_Person->m_AbWeakFootF, before);
}

TEST_F(KickTest, EveryGoalOfTheShootOutLowersTheTakersNerveByTwo)
{
    // A seed whose first draw of 1..110 lies well inside the range.
    std::uint64_t seed = 1;
    // The range keeps the nerve values derived from r, between r - 2 and r + 4, away from the
    // limits 10 and 100, so only the last two cases meet those limits.
    int r = 0;
    for (;; ++seed) {
        SeedRnd(seed);
        r = Rand(1, 110);
        if (r >= 30 && r <= 80) break;
    }
    struct Case {
        float confidence;
        int pen1, pen2;
        float nerve;
    };
    const float conf = static_cast<float>(r + 4);
    // The goals of both sides count together, two points each. The kick goes wrong when the draw r
    // exceeds the nerve, so the cases lie around r: two goals give exactly r, which still holds,
    // and three give r - 2, which fails. Confidence 5 is raised to 10 and fails; 200 is lowered to
    // 100 and holds.
    const std::vector<Case> cases = {
        {conf, 0, 0, conf},          {conf, 1, 1, conf - 4},      {conf, 2, 1, conf - 6},
        {conf, 0, 3, conf - 6},      {conf, 1, 0, conf - 2},      {5, 0, 0, 10},
        {200, 0, 0, 100},
    };
    for (int status : {10, 6}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "status " << status << " confidence " << c.confidence << " "
                                            << c.pen1 << "-" << c.pen2);
            engine_->m_PlayStatus = status;
            engine_->penscore1 = c.pen1, engine_->penscore2 = c.pen2;
            kicker->m_Person->m_Confidence = c.confidence;
            // What the nerve should give, drawn the same way.
            SeedRnd(seed);
            float power = 50, dir = 0;
            // The draws must come in the order Kick makes them, nerve, then power, then direction;
            // swapping any two would give other numbers from the same seed.
            if (Rand(1, 110) > c.nerve) {
                power = std::clamp(power + static_cast<float>(Rand(-50, 50)), 10.0f, 100.0f);
                dir += static_cast<float>(Rand(-15, 15));
            } else {
                // A steady taker errs less the higher his nerve. Nerve 54 gives k = 47 and j = 9,
                // so up to 47 more power and 9 degrees either way; nerve 100 gives k = 1 and j =
                // 0, so power 51 and a straight kick.
                const int k = static_cast<int>(101 - c.nerve);
                power = std::clamp(power + static_cast<float>(Rand(1, k)), 10.0f, 100.0f);
                const int j = static_cast<int>(k * 0.2f);
                dir += static_cast<float>(Rand(-j, j));
            }
            // Brings a negative angle into the range the check below uses, so -15 is compared as
            // 345.
            VerifyAngle(dir);
            SeedRnd(seed);
            Put(0, ball->radius, 0);
            KickIt(1, 50, 0);
            EXPECT_FLOAT_EQ(kicker->m_kickpower, power);
            // The recorded direction stays the one he aimed at; only the ball's own direction
            // carries the error.
            EXPECT_EQ(ball->m_iDirectionWhenKicked, 0);
            EXPECT_NEAR(std::fmod(ball->direction + 360.0f, 360.0f), dir, 1e-4);
        }
    }
}

// ---- credit --------------------------------------------------------------------------------

TEST_F(KickTest, PassCreditTable)
{
    struct Case {
        const char* name;
        float yards;            // from where he passed to the ball now
        float receiverToGoal;   // the receiver's distance to the opponents' goal
        int kickType = 2;
        bool touchedBetween = false, receiverOffside = false, opponent = false, passerOff = false;
        bool counted, passing, vision;
    };
    // A pass counts whenever it reaches a team-mate and the passer is still on the pitch. Training
    // asks for more: a kick rather than a header, untouched on the way, to an onside receiver,
    // with 6 yards enough and 4.9 not. Vision also depends on how near the receiver is to goal: 70
    // gains and 76 does not.
    const std::vector<Case> cases = {
        {.name = "6 yards", .yards = 6, .receiverToGoal = 80, .counted = true, .passing = true, .vision = false},
        {.name = "under 5 yards", .yards = 4.9f, .receiverToGoal = 80, .counted = true, .passing = false, .vision = false},
        {.name = "41 yards to 70 from goal", .yards = 41, .receiverToGoal = 70, .counted = true, .passing = true,
         .vision = true},
        {.name = "41 yards to 76 from goal", .yards = 41, .receiverToGoal = 76, .counted = true, .passing = true,
         .vision = false},
        {.name = "a header", .yards = 6, .receiverToGoal = 80, .kickType = 6, .counted = true, .passing = false,
         .vision = false},
        {.name = "touched in between", .yards = 41, .receiverToGoal = 70, .touchedBetween = true, .counted = true,
         .passing = false, .vision = false},
        {.name = "offside at the pass", .yards = 41, .receiverToGoal = 70, .receiverOffside = true, .counted = true,
         .passing = false, .vision = false},
        {.name = "to an opponent", .yards = 41, .receiverToGoal = 70, .opponent = true, .counted = false,
         .passing = false, .vision = false},
        {.name = "passer off the pitch", .yards = 41, .receiverToGoal = 70, .passerOff = true, .counted = false,
         .passing = false, .vision = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case starts the pass count and the statistics from nothing, so each
        // case can expect exactly 1 or 0.
        NewEngine();
        TPlayer& passer = On(1, 7, 0, 0);
        TPlayer& receiver = On(c.opponent ? 2 : 1, 9, 0, Y(c.yards));
        TPlayer& other = On(2, 4, 20, 20);
        passer.m_PosWhenKicked_X = 0, passer.m_PosWhenKicked_Z = 0;
        Put(0, ball->radius, Y(c.yards));
        const int passerId = passer.PersonId();
        // The id and the person are taken while the player is on the pitch, because one case frees
        // the player before the checks read them.
        TPerson& person = *passer.m_Person;
        PlayerId = passerId;
        ball->m_iLastKickedBy = passerId;
        ball->m_iLastTouchedBy = c.touchedBetween ? other.PersonId() : passerId;
        ball->m_iLastKickType = c.kickType;
        receiver.m_OffSideWhenKicked = c.receiverOffside ? 1 : 0;
        receiver.m_DistanceToGoalOpp = c.receiverToGoal;
        if (c.passerOff) passer.FreeObject();
        const float passing = person.m_AbPassingF, vision = person.m_AbVisionF;
        ball->SetPasser(receiver);
        EXPECT_EQ(person.m_MatchPasses, c.counted ? 1 : 0);
        EXPECT_EQ(stats_->Count(14), c.counted ? 1 : 0);
        // The first entry is there only when the pass was counted, so it is not read otherwise.
        if (c.counted) {
            EXPECT_EQ(stats_->stats[0].team, receiver.m_team);
            EXPECT_EQ(stats_->stats[0].name, person.GetKnownName());
        }
        EXPECT_EQ(person.m_AbPassingF > passing, c.passing);
        EXPECT_EQ(person.m_AbVisionF > vision, c.vision);
    }
}

TEST_F(KickTest, ACurledPassTrainsFlair)
{
    TPlayer& receiver = On(1, 9, 0, Y(3));
    PlayerId = kicker->PersonId();
    ball->m_iLastKickedBy = ball->m_iLastTouchedBy = kicker->PersonId();
    // The size of the curl decides, not its side: -4.5 trains flair and 3.9 is too little.
    for (const auto& [curl, gains] : std::vector<std::pair<float, bool>>{{3.9f, false}, {-4.5f, true}}) {
        SCOPED_TRACE(curl);
        ball->m_fCurlAmount = curl;
        const float flair = kicker->m_Person->m_AbFlairF;
        ball->SetPasser(receiver);
        EXPECT_EQ(kicker->m_Person->m_AbFlairF > flair, gains);
    }
}

TEST_F(KickTest, APassThenATouchCountsOnce)
{
    TPlayer& receiver = On(1, 9, 0, -Y(20)); // in his own half: not offside
    KickIt(2, 30, 90);
    // Put carries the ball to the receiver, so neither the flight nor its direction, up z and away
    // from him, matters here.
    Put(0, ball->radius, -Y(20));
    ball->Dribble(receiver, 0);
    // The first touch made the receiver the last to touch the ball, so this one must add no second
    // pass.
    ball->Dribble(receiver, 0);
    EXPECT_EQ(kicker->m_Person->m_MatchPasses, 1);
    EXPECT_EQ(stats_->Count(14), 1);
    EXPECT_EQ(ball->m_iControlledBy, receiver.PersonId());
}

TEST_F(KickTest, AnAssistIsKeptOnlyForAnOpenPlayKickByATeamMate)
{
    struct Case {
        const char* name;
        int prevTeam;
        int statusAtPrevKick;
        bool prevOff, prevIsKicker;
        int assisted; // 1 the previous kicker, 0 none, -1 unchanged
    };
    const std::vector<Case> cases = {
        {"team-mate in open play", 1, 1, false, false, 1},
        {"team-mate at a corner", 1, 4, false, false, 0},
        {"opponent", 2, 1, false, false, 0},
        {"previous kicker off the pitch", 1, 1, true, false, -1},
        {"he kicked it himself", 1, 1, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        TPlayer& k = On(1, 7, 0, 0);
        TPlayer& prev = On(c.prevTeam, 8, 0, Y(10));
        const int prevId = c.prevIsKicker ? k.PersonId() : prev.PersonId();
        ball->m_iLastKickedBy = prevId;
        ball->m_iMatchPlayStatusWhenKicked = c.statusAtPrevKick;
        // A marker that is neither 0 nor the previous kicker's id, to tell an assist that was
        // cleared from one left untouched.
        ball->m_iAssistedBy = 555;
        // The previous kicker's held control and prepared kick.
        TPlayer& before = c.prevIsKicker ? k : prev;
        before.joydevice->b_shooting = 1;
        before.m_kicktype = 1, before.m_kickpower = 40, before.m_kicktime = 77;
        // Freed only after his fields are filled, and for the same reason they are not read back
        // below in this case.
        if (c.prevOff) prev.FreeObject();
        ball->SetAssister(k);
        EXPECT_EQ(ball->m_iAssistedBy, c.assisted == 1 ? prevId : c.assisted == 0 ? 0 : 555);
        if (!c.prevOff) {
            // The reset does not depend on the credit: an opponent or a corner taker gets no
            // assist, yet his held shot and prepared kick are still cleared. Only when the kicker
            // himself kicked last do they stay.
            const bool reset = c.assisted != -1;
            EXPECT_EQ(before.joydevice->b_shooting, reset ? 0 : 1);
            EXPECT_EQ(before.m_kicktype, reset ? 0 : 1);
            EXPECT_EQ(before.m_kickpower, reset ? 0 : 40);
            EXPECT_EQ(before.m_kicktime, reset ? 0 : 77);
        }
    }
}

// ---- offside and the double touch ---------------------------------------------------------

TEST_F(KickTest, PlayingTheBallFromAnOffsidePositionGivesAFreeKickWhereHeStood)
{
    for (int matchType : {0, 5, 6, 7}) {
        SCOPED_TRACE(matchType);
        NewEngine(matchType);
        TPlayer& striker = On(1, 9, 10, Y(60));
        striker.m_OffSideWhenKicked = 1;
        // A place other than where he and the ball now are, so that the free kick's 12 and 345 can
        // only come from the position stored at the pass.
        striker.m_OffSideWhenKicked_X = 12, striker.m_OffSideWhenKicked_Z = 345;
        Put(10, ball->radius, Y(60));
        striker.m_kicktype = 1, striker.m_kickpower = 60, striker.m_kickdirection = 270;
        ball->Kick(striker, 1, 0);
        // Match types 0 and 5 apply offside; in 6 and 7 the same kick goes through and play
        // continues.
        const bool real = matchType < 6;
        EXPECT_EQ(stats_->Count(5), real ? 1 : 0);
        ASSERT_EQ(FreeKicks().size(), real ? 1u : 0u);
        if (real) {
            EXPECT_EQ(stats_->stats[0].team, 1);
            EXPECT_EQ(stats_->stats[0].name, striker.m_Person->GetKnownName());
            EXPECT_EQ(FreeKicks()[0].x, 12);
            EXPECT_EQ(FreeKicks()[0].z, 345);
            EXPECT_EQ(FreeKicks()[0].type, 2);
            EXPECT_EQ(FreeKicks()[0].team, 1);
            EXPECT_EQ(engine_->m_PlayStatus, 5) << "the kick does not put the ball back in play";
        } else {
            EXPECT_EQ(engine_->m_PlayStatus, 1);
        }
    }
}

TEST_F(KickTest, OffsideAtATouchAndOnlyAtAFirstTouch)
{
    TPlayer& striker = On(1, 9, 10, Y(60));
    striker.m_OffSideWhenKicked = 1;
    Put(10, ball->radius, Y(60));
    ball->Dribble(striker, 0);
    EXPECT_EQ(FreeKicks().size(), 1u);
    EXPECT_EQ(stats_->Count(5), 1);
    // Chest and deflection: only when he did not have it (offside again:
    // the free kick cleared every flag).
    striker.m_OffSideWhenKicked = 1;
    // The dribble left him in control, so neither of these is a first touch and the raised flag
    // brings no new free kick.
    ball->Chest(striker);
    ball->Deflect(striker);
    EXPECT_EQ(FreeKicks().size(), 1u);
    // With nobody in control the same deflection counts as a first touch, and the second free kick
    // follows.
    ball->m_iControlledBy = 0;
    ball->Deflect(striker);
    EXPECT_EQ(FreeKicks().size(), 2u);
}

TEST_F(KickTest, TheSetPieceTakerMayNotTouchItTwice)
{
    // Taker kicks, then dribbles it himself.
    engine_->m_PlayStatus = 5;
    // At -1 the next kick stores its kicker's id here, and later touches are compared with that
    // id.
    ball->m_iSetPieceKickedBy = -1;
    KickIt(2, 10, 90);
    EXPECT_EQ(ball->m_iSetPieceKickedBy, kicker->PersonId());
    EXPECT_EQ(engine_->m_PlayStatus, 1);
    EXPECT_TRUE(FreeKicks().empty());
    // Moved off the origin and off whole numbers, so the free kick is seen to follow the ball and
    // to be cut to whole units.
    e3d::PositionEntity(ball->mesh, 22.7f, ball->radius, 41.2f);
    ball->Dribble(*kicker, 0);
    ASSERT_EQ(FreeKicks().size(), 1u);
    // Where the ball lies after his touch.
    EXPECT_EQ(FreeKicks()[0].x, static_cast<int>(ball->GetX()));
    EXPECT_EQ(FreeKicks()[0].z, static_cast<int>(ball->GetZ()));
    EXPECT_EQ(FreeKicks()[0].type, 1);
    EXPECT_EQ(FreeKicks()[0].team, 1);

    // Anybody else's touch clears it: the taker may play it again afterwards.
    NewEngine();
    TPlayer& taker = On(1, 7, 0, 0);
    TPlayer& other = On(1, 8, 0, -Y(10));
    engine_->m_PlayStatus = 4;
    ball->m_iSetPieceKickedBy = -1;
    taker.m_kicktype = 2, taker.m_kickpower = 10, taker.m_kickdirection = 90;
    ball->Kick(taker, 2, 0);
    ball->Dribble(other, 0);
    // The team-mate's touch has set the id back to 0, so the taker's next dribble finds nothing to
    // match.
    EXPECT_EQ(ball->m_iSetPieceKickedBy, 0);
    ball->Dribble(taker, 0);
    EXPECT_TRUE(FreeKicks().empty());
}

TEST_F(KickTest, ASecondKickByTheTakerStopsAtTheFoul)
{
    engine_->m_PlayStatus = 5;
    ball->m_iSetPieceKickedBy = -1;
    KickIt(1, 40, 90);
    const size_t sounds = audio.played.size();
    // The first kick put the status at 1 and stored his id, so this is his second touch. The foul
    // is found before the sound is played and before the status is set to 1; a later check would
    // undo the free kick's status 5.
    KickIt(1, 40, 90);
    EXPECT_EQ(FreeKicks().size(), 1u);
    EXPECT_EQ(engine_->m_PlayStatus, 5) << "the free kick stands";
    EXPECT_EQ(audio.played.size(), sounds) << "the rest of the kick is not done";
}

// ---- cross queries ------------------------------------------------------------------------

TEST_F(KickTest, CrossAtItsBorders)
{
    struct Case {
        float dir;
        int kind = 2;
        float power = 21;
        int zone = 1;
        int cross;
    };
    // A cross goes within 45 degrees of the x axis, either way, with the borders themselves
    // outside. It also takes kind 1, 2 or 3, a power above 20 and a kicker in the cross zone.
    // Negative directions count as their positive equals: -30 is 330, a cross, and -100 is 260,
    // not one.
    const std::vector<Case> cases = {
        {.dir = 0, .cross = 1},         {.dir = 44.9f, .cross = 1},    {.dir = 45, .cross = 0},
        {.dir = 315, .cross = 0},       {.dir = 315.1f, .cross = 1},   {.dir = 135, .cross = 0},
        {.dir = 135.1f, .cross = 1},    {.dir = 224.9f, .cross = 1},   {.dir = 225, .cross = 0},
        {.dir = 90, .cross = 0},        {.dir = -30, .cross = 1},      {.dir = -100, .cross = 0},
        {.dir = 0, .power = 20, .cross = 0},                          {.dir = 0, .zone = 0, .cross = 0},
        {.dir = 0, .kind = 1, .cross = 1},                            {.dir = 0, .kind = 3, .cross = 1},
        {.dir = 0, .kind = 4, .cross = 0},                            {.dir = 0, .kind = 7, .cross = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " kind " << c.kind << " power " << c.power);
        CrossZone(*kicker, c.zone != 0);
        kicker->m_kicktype = c.kind;
        kicker->m_kickpower = c.power;
        // The direction is set directly, without a kick, so no error can move it off the border
        // under test.
        ball->direction = c.dir;
        EXPECT_EQ(ball->CheckCross(*kicker), c.cross);
    }
}

TEST_F(KickTest, ACrossTrainsTheUsersCrossing)
{
    PlayerId = kicker->PersonId();
    CrossZone(*kicker, true);
    const float before = kicker->m_Person->m_AbCrossingF;
    // 170 lies 35 degrees inside the nearer border of 135, which leaves room for the error of the
    // user's own kick.
    KickIt(2, 50, 170);
    EXPECT_GT(kicker->m_Person->m_AbCrossingF, before);
}

TEST_F(KickTest, CrossingAtItsBorders)
{
    struct Case {
        float yards, dir;
        int crossing;
    };
    // Crossing takes no player and judges the ball alone: more than 40 yards from the middle
    // toward either goal, and within 25 degrees of the x axis, borders excluded. At 41 yards 155
    // fails and 155.1 passes; at exactly 40 even a ball going straight across fails.
    const std::vector<Case> cases = {
        {41, 180, 1},  {-41, 180, 1}, {39, 180, 0},  {40, 180, 0},  {-40, 180, 0},  {41, 155, 0},  {41, 155.1f, 1},
        {41, 204.9f, 1}, {41, 205, 0}, {41, 335, 0}, {41, 335.1f, 1}, {41, 24.9f, 1},
        {41, 25, 0},   {41, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yards << " yd, " << c.dir);
        Put(0, ball->radius, Y(c.yards));
        ball->direction = c.dir;
        EXPECT_EQ(ball->Crossing(), c.crossing);
    }
}

TEST_F(KickTest, TheBallsShootingDirection)
{
    Put(0, ball->radius, 0, 0, 0, 5); // z velocity up: toward GoalLine2
    EXPECT_EQ(ball->GetShootingDirection(), -1);
    Put(0, ball->radius, 0, 0, 0, -5);
    EXPECT_EQ(ball->GetShootingDirection(), 1);
    Put(0, ball->radius, 0, -5, 0, 0); // 180
    EXPECT_EQ(ball->GetShootingDirection(), 1);
    // Rising straight up, the ball has no movement along the ground, and the answer is 0, neither
    // goal.
    Put(0, ball->radius, 0, 0, 3, 0);
    EXPECT_EQ(ball->GetShootingDirection(), 0);
}

} // namespace
