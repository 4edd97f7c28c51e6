// The pitch of the match: its size and lines from Engine.ini, the markings,
// goals, the indoor hall's walls, the ball's collision rules and the hall's
// bounds, and what happens when its files or keys are missing.
#include "pitch_support.h"
#include "app/volumes.h"
#include "game/match/core/match_globals.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/texture.h"
#include "game/match/pitch/pitch_markings.h"
#include "game/match/pitch/stands.h"
#include "app/random.h"
#include "game/model/fixture.h"
#include "support/career_db.h"
#include "support/test_support.h"

#include <cmath>

namespace {

using matchtest::TTraced;

// Each test builds its engine through Pitch(), so a test that needs other start conditions, such
// as another folder or database row, sets them before that call.
class PitchTest : public matchtest::MatchDataTest {
protected:
    void TearDown() override
    {
        // The engine goes first, while gAppLoc and gSaveLoc still name the test's folders; the
        // base class then puts the old ones back.
        engine_.reset();
        MatchDataTest::TearDown();
    }
    // An engine with the tuning lines, set up for a match of the type.
    TMatchEngine& Pitch(const std::vector<std::string>& lines, int matchType = 0)
    {
        fixture_.m_MatchType = matchType;
        // The new engine is built before the assignment destroys the old one. Tests that set up a
        // second pitch therefore call engine_.reset() first, so that two engines never share the
        // static marking list. The reference returned below dies with that reset.
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines(lines));
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        return *engine_;
    }
    // SetUpEngine() is given this object's address. Declared before engine_, it is also destroyed
    // after it.
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
};

TEST_F(PitchTest, SizeAndLinesFromTheTuningFile)
{
    // One half of the pitch is enough for the goal line, side line, box depth and spot, because
    // the loop expects the opposite values to be exact negatives.
    struct Case {
        std::vector<std::string> lines;
        int matchType;
        float width, length, scale;
        int goalLine1, sideLineL, penBoxL, penBoxR, penBoxD1, penSpot1;
    };
    // Outdoors a setting is worth 20 units, and the scale is a hundredth of the width: 34 gives
    // 680 and 6.8. The rest is counted in yards from the goal line and cut to whole units: the box
    // front is 520 - 18 * 6.8 = 397.6, so 397; the spot 520 - 12 * 6.8 = 438.4, so 438; the box
    // side 22 * 6.8 = 149.6, so 149.
    const std::vector<Case> cases = {
        {{"PitchWidth=100", "PitchLength=150"}, 0, 2000, 3000, 20, 1500, -1000, -440, 440, 1140, 1260},
        {{"PitchWidth=34", "PitchLength=52"}, 0, 680, 1040, 6.8f, 520, -340, -149, 149, 397, 438},
        // Indoors the hall's size, with the outdoor yard.
        {{"PitchWidth=100", "PitchLength=150"}, 6, 1200, 1700, 20, 850, -600, -440, 440, 490, 610},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + " type " + std::to_string(c.matchType));
        TMatchEngine& m = Pitch(c.lines, c.matchType);
        EXPECT_FLOAT_EQ(m.PitchWidth, c.width);
        EXPECT_FLOAT_EQ(m.PitchLength, c.length);
        EXPECT_FLOAT_EQ(m.pitchscale, c.scale);
        EXPECT_FLOAT_EQ(GetPitchScale(), c.scale);
        EXPECT_EQ(m.GoalLine1, c.goalLine1);
        EXPECT_EQ(m.GoalLine2, -c.goalLine1);
        EXPECT_EQ(m.SideLineL, c.sideLineL);
        EXPECT_EQ(m.SideLineR, -c.sideLineL);
        EXPECT_EQ(m.PenBoxL, c.penBoxL);
        EXPECT_EQ(m.PenBoxR, c.penBoxR);
        EXPECT_EQ(m.PenBoxD1, c.penBoxD1);
        EXPECT_EQ(m.PenBoxD2, -c.penBoxD1);
        EXPECT_EQ(m.PenSpot1, c.penSpot1);
        // The radar values are the same in all three cases, so they follow neither the pitch size
        // nor the match type.
        EXPECT_EQ(m.radarx, 10);
        EXPECT_EQ(m.radary, 300);
        EXPECT_EQ(m.radarsize, 2);
        engine_.reset();
    }
}

TEST_F(PitchTest, MarkingsOutdoorAndIndoor)
{
    Pitch({"PitchWidth=100", "PitchLength=150"}, 6);
    EXPECT_EQ(TPitch::List().size(), 5u) << "indoors only the outline";
    // Destroying the engine must also empty the static marking list, or the outdoor count below
    // would start from the five indoor lines.
    engine_.reset();
    EXPECT_TRUE(TPitch::List().empty());

    // Both counts are taken while no engine exists, and are compared again once the outdoor engine
    // is gone.
    const size_t entities = e3d::TEntity::entity_list.size(), textures = e3d::TTexture::tex_list.size();
    TMatchEngine& m = Pitch({"PitchWidth=100", "PitchLength=150"});
    // 5 outline lines, the circle, 2 x 3 area lines twice, 2 spots, 2 arcs.
    const auto& list = TPitch::List();
    // The sum is 5 + 1 + 12 + 2 + 2 = 22. The order of creation fixes the indices used below: 0-4
    // outline, 5 circle, 6-17 area lines, 18-19 spots, 20-21 arcs. A marking added in the middle
    // shifts them.
    ASSERT_EQ(list.size(), 22u);
    EXPECT_EQ(TPitch::TexList().size(), 3u) << "the circle's and the two arcs' textures";
    const e3d::EntityPtr& circle = list[5];
    EXPECT_FLOAT_EQ(e3d::EntityScaleX(circle), 200.0f) << "radius 200 units";
    EXPECT_FLOAT_EQ(200.0f / m.pitchscale, 10.0f) << "ten yards";
    const e3d::EntityPtr& arc1 = list[20];
    EXPECT_FLOAT_EQ(e3d::EntityScaleX(arc1), 200.0f) << "ten yards from the spot";
    const e3d::EntityPtr& arc2 = list[21];
    EXPECT_FLOAT_EQ(e3d::EntityZ(arc1), 1500 - 240);
    // A half turn may be reported as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(e3d::EntityYaw(arc2)), 180.0f, 1e-3) << "the second arc is flipped";
    EXPECT_NEAR(e3d::EntityYaw(arc1), 0.0f, 1e-3);
    const e3d::EntityPtr& spot = list[18];
    EXPECT_FLOAT_EQ(e3d::EntityZ(spot), 1260);
    EXPECT_FLOAT_EQ(e3d::EntityScaleX(spot), 2.0f);
    EXPECT_FLOAT_EQ(spot->brush->alpha, 0.4f);
    EXPECT_FLOAT_EQ(circle->brush->alpha, 1.0f);

    // The entity references above point into this list and must not be used from here on. The
    // engine is freed after its markings are already gone, so its own clean-up has to cope with an
    // empty list.
    TPitch::FreePitch();
    m.FreeEngine();
    engine_.reset();
    EXPECT_EQ(e3d::TEntity::entity_list.size(), entities) << "every entity made is freed";
    EXPECT_EQ(e3d::TTexture::tex_list.size(), textures);
}

// The shipped width: a yard is 6.8 units, and the circle and the arcs are
// still 10 yards round their spots (200 units would be 29 yards there).
TEST_F(PitchTest, TheCircleAndTheArcsAreTenYardsOnTheShippedPitch)
{
    TMatchEngine& m = Pitch({"PitchWidth=34", "PitchLength=52"});
    const auto& list = TPitch::List();
    ASSERT_EQ(list.size(), 22u);
    // The circle and both arcs, by their place in the list. Ten yards are 68 units at this scale.
    for (const size_t i : {size_t(5), size_t(20), size_t(21)}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(e3d::EntityScaleX(list[i]) / m.pitchscale, 10.0f, 1e-4);
        EXPECT_FLOAT_EQ(e3d::EntityScaleZ(list[i]), e3d::EntityScaleX(list[i]));
        EXPECT_FLOAT_EQ(list[i]->brush->alpha, 1.0f);
    }
    // The arcs reach 4 yards beyond the penalty areas' fronts.
    EXPECT_NEAR(e3d::EntityZ(list[20]) - e3d::EntityScaleX(list[20]), m.PenBoxD1 - 4 * m.pitchscale, 1.0f);
    // In numbers, the spot at about 438 less the radius of 68 gives 370, and the box front at 397
    // less 27.2 gives 369.8. The tolerance of one unit covers the cut to whole units.
    EXPECT_NEAR(e3d::EntityZ(list[21]) + e3d::EntityScaleX(list[21]), m.PenBoxD2 + 4 * m.pitchscale, 1.0f);
}

TEST_F(PitchTest, NoMarkingLineIsAxisParallel)
{
    // No engine is set up here; the line goes straight into the static list. Its first X is moved
    // by one unit, which keeps the line from being exactly parallel to the Z axis.
    TPitch::MyCreateLine(-700, 1000, -700, -1000, 0.5f);
    ASSERT_EQ(TPitch::List().size(), 1u);
    const e3d::EntityPtr& line = TPitch::List()[0];
    // Built from (-699, 1000): its middle lies half a unit right of the line.
    EXPECT_NEAR(e3d::EntityX(line), -699.5f, 1e-3);
    EXPECT_NEAR(e3d::EntityZ(line), 0.0f, 1e-3);
    // The scale is half the line's length, here about 1000 for a line of 2000 units. The 1 under
    // the root is the sideways shift, squared.
    EXPECT_NEAR(e3d::EntityScaleX(line), std::sqrt(1.0f + 2000.0f * 2000.0f) / 2, 1e-2);
    EXPECT_FLOAT_EQ(line->brush->alpha, 0.4f);
    // With no engine to do it, the test must empty the list itself, or later tests that count
    // markings would find this line.
    TPitch::FreePitch();
    EXPECT_TRUE(TPitch::List().empty());
}

TEST_F(PitchTest, GoalsNetsStandsAndAimPivots)
{
    TMatchEngine& m = Pitch({"PitchWidth=34", "PitchLength=52"});
    // A missing model must stop the test here, before the handles are dereferenced below.
    ASSERT_TRUE(m.goal1 && m.goal2 && m.net1 && m.net2 && m.netstand1 && m.netstand2 && m.netting);
    EXPECT_NEAR(e3d::MeshWidth(m.goal1), 73.2f, 0.5f);
    // Half the goal's width of 73.2 is 36.6, which is cut to 36 on both sides.
    EXPECT_EQ(m.GoalPostL, -36);
    EXPECT_EQ(m.GoalPostR, 36);
    EXPECT_FLOAT_EQ(e3d::EntityZ(m.goal1), 520);
    EXPECT_FLOAT_EQ(e3d::EntityZ(m.net2), -520);
    EXPECT_NEAR(std::fabs(e3d::EntityYaw(m.netstand2)), 180.0f, 1e-3);
    // These type numbers are what the collision rules refer to: 3, 4 and 5 each have a rule for
    // the ball, while the ground's 6 has none.
    EXPECT_EQ(e3d::GetEntityType(m.net1), 3);
    EXPECT_EQ(e3d::GetEntityType(m.goal2), 4);
    EXPECT_EQ(e3d::GetEntityType(m.netstand1), 5);
    EXPECT_EQ(e3d::GetEntityType(m.ground), 6);
    EXPECT_FLOAT_EQ(m.net1->brush->alpha, 0.1f);
    // The aim point lies two yards above the ground, so it grows with the pitch scale.
    EXPECT_FLOAT_EQ(e3d::EntityY(m.goal1pivot), 2 * 6.8f);
    EXPECT_FLOAT_EQ(e3d::EntityZ(m.goal2pivot), -520);
    EXPECT_TRUE(m.matchlight);
}

// The hall's walls: scale (as the mesh's size) and place of each.
struct WallWant {
    float w, h, d, x, y, z;
};

TEST_F(PitchTest, TheTenWallsOfTheHall)
{
    TMatchEngine& m = Pitch({"PitchWidth=100", "PitchLength=150"}, 6);
    const float gw = e3d::MeshWidth(m.goal1), gh = e3d::MeshHeight(m.goal1);
    // What the goal leaves of the 1200 unit end line is split into two equal pieces. A goal 200
    // wide would leave 500 on each side.
    const float end = (1200 - gw) / 2;
    // The rows follow the index order of m.wall: 0-1 the long sides, 2-5 the pieces beside the
    // goals, 6-7 those above the goals, 8-9 two small panels on the left side. Positions are
    // centres, so a wall 200 high sits at Y 100. Note that 6 is at -850 and 7 at 850, the reverse
    // of the pieces beside the goals.
    const std::vector<WallWant> want = {
        {2, 200, 1700, -600, 100, 0},           {2, 200, 1700, 600, 100, 0},
        {end, 200, 2, -600 + end / 2, 100, 850}, {end, 200, 2, 600 - end / 2, 100, 850},
        {end, 200, 2, -600 + end / 2, 100, -850}, {end, 200, 2, 600 - end / 2, 100, -850},
        {gw, 200 - gh, 2, 0, 200 - (200 - gh) / 2, -850}, {gw, 200 - gh, 2, 0, 200 - (200 - gh) / 2, 850},
        {2, 60, 60, -600, 30, 30},              {2, 60, 60, -600, 30, -30},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("wall " + std::to_string(i));
        const e3d::EntityPtr& w = m.wall[i];
        ASSERT_TRUE(w);
        EXPECT_NEAR(e3d::MeshWidth(w), want[i].w, 1e-2);
        EXPECT_NEAR(e3d::MeshHeight(w), want[i].h, 1e-2);
        EXPECT_NEAR(e3d::MeshDepth(w), want[i].d, 1e-2);
        EXPECT_NEAR(e3d::EntityX(w), want[i].x, 1e-2);
        EXPECT_NEAR(e3d::EntityY(w), want[i].y, 1e-2);
        EXPECT_NEAR(e3d::EntityZ(w), want[i].z, 1e-2);
        EXPECT_EQ(e3d::GetEntityType(w), 8);
        EXPECT_FLOAT_EQ(w->brush->alpha, i >= 8 ? 0.2f : 0.5f);
    }
    EXPECT_TRUE(m.netstand1->hide && m.netstand2->hide) << "indoors the stands are hidden";
}

TEST_F(PitchTest, TheWallsAboveTheGoalsAreClearForAGoalkeeper)
{
    testsupport::TestCareer career;
    ASSERT_TRUE(career.Create());
    // Set again after Create(), so that the pitch is loaded from the built data folder whatever
    // the career set-up left here.
    gAppLoc = testsupport::dataDir();
    db.Execute("UPDATE person SET position=1 WHERE id=?", PlayerId);
    TMatchEngine& m = Pitch({"PitchWidth=100", "PitchLength=150"}, 6);
    EXPECT_FLOAT_EQ(m.wall[6]->brush->alpha, 0.01f);
    EXPECT_FLOAT_EQ(m.wall[7]->brush->alpha, 0.01f);
    // A piece beside the goal serves as the control: the goalkeeper's view changes the walls above
    // the goals and not this one.
    EXPECT_FLOAT_EQ(m.wall[5]->brush->alpha, 0.5f);
    engine_.reset();
    // The position is changed while no engine exists, so the next set-up has to read it afresh
    // from the database.
    db.Execute("UPDATE person SET position=4 WHERE id=?", PlayerId);
    TMatchEngine& outfield = Pitch({"PitchWidth=100", "PitchLength=150"}, 6);
    EXPECT_FLOAT_EQ(outfield.wall[6]->brush->alpha, 0.5f);
}

TEST_F(PitchTest, TheHallKeepsTheBallIn)
{
    TMatchEngine& m = Pitch({"PitchWidth=100", "PitchLength=150"}, 6);
    // The crossbar's height separates the two behaviours tested below, so each ball is placed 10
    // units above or below it.
    const float bar = e3d::MeshHeight(m.goal1);
    auto* ball = TGameObject::Make<TTraced>(trace, "ball", TGameObject::kBall);
    ball->radius = 10; // r = 5
    // Above the crossbar: back in at SideLineL + r, X reversed and damped.
    ball->Place(-610, bar + 10, 0);
    // The ball is heading out through the left side. With a factor of 0.5 the speed of -3 comes
    // back as 1.5, and the position as -600 + 5 = -595.
    ball->vecVelocity.SetXYZ(-3, 0, 0);
    m.CheckIndoorBoundaries(*ball, 0.5f);
    EXPECT_FLOAT_EQ(ball->GetX(), -595);
    EXPECT_FLOAT_EQ(ball->GetY(), bar + 10);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.X, 1.5);
    // Below it only the position is clamped.
    ball->Place(-610, bar - 10, 0);
    ball->vecVelocity.SetXYZ(-3, 0, 0);
    m.CheckIndoorBoundaries(*ball, 0.5f);
    EXPECT_FLOAT_EQ(ball->GetX(), -595);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.X, -3);
    // A corner: both tests, left then GoalLine1.
    ball->Place(-620, bar + 10, 900);
    // Each axis is handled on its own: X gives -2 * -0.5 = 1, Z gives 4 * -0.5 = -2, and Z is put
    // back at 850 - 5 = 845.
    ball->vecVelocity.SetXYZ(-2, 0, 4);
    m.CheckIndoorBoundaries(*ball, 0.5f);
    EXPECT_FLOAT_EQ(ball->GetX(), -595);
    EXPECT_FLOAT_EQ(ball->GetZ(), 845);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.X, 1);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.Z, -2);
    // The other two sides.
    ball->Place(620, bar + 10, -900);
    ball->vecVelocity.SetXYZ(2, 0, -4);
    m.CheckIndoorBoundaries(*ball, 0.5f);
    EXPECT_FLOAT_EQ(ball->GetX(), 595);
    EXPECT_FLOAT_EQ(ball->GetZ(), -845);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.X, -1);
    EXPECT_DOUBLE_EQ(ball->vecVelocity.Z, 2);
}

// A sphere of type 1 moved from one point to another in one world update:
// the collision types it met.
std::vector<int> Sweep(float x0, float y0, float z0, float x1, float y1, float z1)
{
    // The rules must be set up before this is called, since the sphere can meet just those types
    // that have a rule with source type 1.
    e3d::EntityPtr ball = e3d::CreateSphere();
    e3d::EntityType(ball, 1);
    e3d::EntityRadius(ball, 7.5f);
    e3d::PositionEntity(ball, x0, y0, z0);
    // This update settles the sphere at its start, so that the next one treats the change of
    // position as a path to be swept and not as a first placement.
    e3d::UpdateWorld(0.6f);
    e3d::PositionEntity(ball, x1, y1, z1);
    e3d::UpdateWorld(0.6f);
    std::vector<int> types;
    // Collisions are numbered from 1, and they are read before the sphere is freed.
    for (int i = 1; i <= e3d::CountCollisions(ball); ++i)
        types.push_back(e3d::GetEntityType(e3d::CollisionEntity(ball, i)));
    e3d::FreeEntity(ball);
    return types;
}

bool Met(const std::vector<int>& types, int type) { return std::find(types.begin(), types.end(), type) != types.end(); }

TEST_F(PitchTest, TheBallsFiveCollisionRules)
{
    TMatchEngine& m = Pitch({"PitchWidth=34", "PitchLength=52"});
    e3d::Collisions(2, 2, 1, 1); // a rule from before goes
    m.SetUpCollisions();
    std::vector<std::array<int, 4>> rules;
    for (const auto& p : e3d::TCollisionPair::list) rules.push_back({p.src_type, p.des_type, p.col_method, p.response});
    // The comparison is exact, in order as well as in content, so the rule 2-2 added above must
    // have been cleared and not merely joined by the five.
    EXPECT_EQ(rules, (std::vector<std::array<int, 4>>{{1, 3, 2, 2}, {1, 4, 2, 2}, {1, 8, 2, 2}, {1, 5, 2, 2}, {1, 9, 2, 2}}));

    const float g1 = float(m.GoalLine1), post = float(m.GoalPostR);
    // The sphere runs at the post's own X from Z 480 to 523, so it meets the frame. The next sweep
    // runs down the middle, between the posts, and reaches the net.
    EXPECT_TRUE(Met(Sweep(post, 10, g1 - 40, post, 10, g1 + 3), 4)) << "into the post";
    EXPECT_TRUE(Met(Sweep(0, 10, g1 - 10, 0, 10, g1 + 200), 3)) << "into the net";
    // The path goes from Y 30 down to -30, well away from the goals, and no collision is reported
    // because type 6 appears in no rule.
    EXPECT_TRUE(Sweep(200, 30, 0, 200, -30, 0).empty()) << "the ground is no rule";
}

// The end rows' tilt is the game generator's next draw (Rand(1, 2) = 1:
// 12 degrees), read from a copy: the game's numbers do not move.
TEST(Stands, TheTiltReadsTheGameGeneratorWithoutDrawing)
{
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeedRnd(seed);
        const int tilt = HoardingTilt();
        // Had HoardingTilt() moved the generator, this would be the second draw after seeding
        // instead of the first.
        const int next = Rand(1, 2);
        EXPECT_EQ(tilt, next == 1 ? 12 : 0) << seed;
        // Seeding again and drawing without the tilt call shows that the earlier draw really was
        // the first one of this seed.
        SeedRnd(seed);
        EXPECT_EQ(Rand(1, 2), next) << seed;
    }
}

class PitchLogTest : public PitchTest {
protected:
    // Counts the lines that contain the text, so a line holding it twice still adds one.
    int Count(const std::vector<std::string>& lines, const std::string& part)
    {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(PitchLogTest, AMissingOrTinyWidthUsesTheShippedSize)
{
    for (const std::vector<std::string>& lines : {std::vector<std::string>{"PitchLength=52"},
                                                   std::vector<std::string>{"PitchWidth=3", "PitchLength=52"}}) {
        // A fresh capture for each pass starts the count at zero, and it must exist before
        // Pitch(), where the message is logged.
        matchtest::TLogCapture log;
        TMatchEngine& m = Pitch(lines);
        EXPECT_FLOAT_EQ(m.PitchWidth, 680);
        EXPECT_FLOAT_EQ(m.pitchscale, 6.8f);
        // Both a missing key and the too small 3 fall back to 34, hence 34 * 20 = 680, and the log
        // says so exactly once.
        EXPECT_EQ(Count(log.lines, "34 is used"), 1);
        engine_.reset();
    }
}

TEST_F(PitchLogTest, AnEmptyPitchFolderStillSetsUpAndFrees)
{
    testsupport::TempDir data;
    std::filesystem::create_directories(data.path() / "Media" / "Pitch");
    // The folder exists but holds no files. TearDown() restores the saved path, so the test may
    // overwrite it freely.
    gAppLoc = data.str();
    const size_t entities = e3d::TEntity::entity_list.size();
    matchtest::TLogCapture log;
    // The indoor type is used so that the walls, whose sizes depend on the goal, are built without
    // a goal model too.
    TMatchEngine& m = Pitch({"PitchWidth=34", "PitchLength=52"}, 6);
    EXPECT_EQ(Count(log.lines, "no goal model"), 1);
    EXPECT_EQ(m.GoalPostL, -36);
    EXPECT_EQ(m.GoalPostR, 36);
    // The goals exist even without their model, while the net stays null, so code that uses net1
    // has to check it first.
    EXPECT_TRUE(m.goal1 && m.goal2);
    EXPECT_FALSE(m.net1);
    EXPECT_TRUE(m.wall[7]);
    m.FreeEngine();
    engine_.reset();
    EXPECT_EQ(e3d::TEntity::entity_list.size(), entities);
}

} // namespace
