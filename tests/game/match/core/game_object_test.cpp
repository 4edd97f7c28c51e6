// The game objects: one owning list walked in creation order, what one step
// does and in which order, freeing during a walk, the getters, cursor alphas
// and the intercept point of a chase.
#include "app/applog.h"
#include "engine3d/scene/brush.h"
#include "match_fixture.h"

#include <cmath>

namespace {

using matchtest::TTraced;

// Builds a few traced objects, runs one of the static walks over the object list and compares the
// shared trace, so a whole step's order is checked as one vector. The onUpdate and onFree
// callbacks act in the middle of a walk, which is how a free during it is provoked. The base
// fixture empties the list, the hooks and the world after each test. InterceptTest adds a chaser
// and a ball-type target on a scaled pitch.
class GameObjectTest : public matchtest::MatchCoreTest {};

TEST_F(GameObjectTest, AStepRunsTheHooksAndEachObjectInOrder)
{
    TGameObject::Hooks().fundamentals = [this] { trace.push_back("fundamentals"); };
    TGameObject::Hooks().collisions = [this] { trace.push_back("collisions"); };
    auto* a = TGameObject::Make<TTraced>(trace, "A");
    auto* b = TGameObject::Make<TTraced>(trace, "B");
    float aSeenByB = -1;
    // Runs inside B's update, after A's move in the same walk. A starts at x 0 and moves one unit
    // a step, so B reads 1 here and 2 after the engine's step.
    b->onUpdate = [&] { aSeenByB = a->GetX(); };

    // Without an engine: no replay frames and no collisions.
    TGameObject::UpdateAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"fundamentals", "A.Update", "A.Move", "B.Update", "B.Move"}));
    EXPECT_EQ(aSeenByB, 1.0f) << "B sees A already moved";

    trace.clear();
    TMatchEngine engine{TEngineIni::FromLines({})};
    engine.UpdateMatch();
    EXPECT_EQ(trace, (std::vector<std::string>{"fundamentals", "A.Frame1", "A.Update", "A.Move", "B.Frame1",
                                               "B.Update", "B.Move", "collisions"}));
    EXPECT_EQ(aSeenByB, 2.0f);

    trace.clear();
    TGameObject::DrawAll();
    TGameObject::DoTextAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Draw", "B.Draw", "A.Text", "B.Text"}));
}

TEST_F(GameObjectTest, AnObjectFreedInItsUpdateIsNotMovedAndLeavesTheList)
{
    auto* a = TGameObject::Make<TTraced>(trace, "A");
    TGameObject::Make<TTraced>(trace, "B");
    // The walk has to notice the free between an object's update and its move, and still go on to
    // B in the same step.
    a->onUpdate = [a] { a->FreeObject(); };
    TGameObject::UpdateAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Update", "A.Free", "B.Update", "B.Move"}));
    ASSERT_EQ(TGameObject::Count(), 1);
}

TEST_F(GameObjectTest, FreeingAllSurvivesObjectsFreeingOthersAndLogsAnEmptyList)
{
    auto* a = TGameObject::Make<TTraced>(trace, "A", TGameObject::kBall);
    auto* b = TGameObject::Make<TTraced>(trace, "B");
    TGameObject::Make<TTraced>(trace, "C");
    // A's free takes B with it while the walk is still at A. B must then be freed once, not again
    // at its own turn, and C must not be skipped.
    a->onFree = [b] { b->FreeObject(); };
    e3d::EntityPtr mesh = a->mesh;
    matchtest::TLogCapture log;
    TGameObject::FreeObjectsAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Free", "B.Free", "C.Free"}));
    EXPECT_EQ(TGameObject::Count(), 0);
    // No name lines follow AppLogObjects, so the list was already empty when it was logged.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FreeObjectsAll", "AppLogObjects"}));
    EXPECT_TRUE(mesh->freed) << "the object's entities are freed";
}

TEST_F(GameObjectTest, AppLogObjectsNamesEachObject)
{
    TGameObject::Make<TTraced>(trace, "A", TGameObject::kBall);
    TGameObject::Make<TTraced>(trace, "B", TGameObject::kPlayer);
    TGameObject::Make<TTraced>(trace, "C", TGameObject::kCone);
    matchtest::TLogCapture log;
    TGameObject::AppLogObjects();
    // A cone still gets a line, though an empty one, so the lines after the heading match the
    // objects one for one.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"AppLogObjects", "Ball", "Player", ""}));
}

TEST_F(GameObjectTest, TypeNames)
{
    auto* o = TGameObject::Make<TTraced>(trace, "A");
    const std::vector<std::pair<int, std::string>> names = {{0, "None"},    {1, "Ball"},     {2, "Player"},
                                                            {3, "GoalNet"}, {4, "GoalPost"}, {5, "Stadium"},
                                                            {6, "Pitch"},   {7, "Horse"},    {8, ""},
                                                            {9, "Cone"},    {10, ""}};
    for (const auto& [type, name] : names) {
        o->obType = type;
        EXPECT_EQ(o->GetObjectTypeAsString(), name) << type;
    }
}

TEST_F(GameObjectTest, CursorAlphasOfBallAndFootballersOnly)
{
    auto* ball = TGameObject::Make<TTraced>(trace, "ball", TGameObject::kBall);
    auto* mate = TGameObject::Make<TTraced>(trace, "mate", TGameObject::kPlayer);
    auto* cone = TGameObject::Make<TTraced>(trace, "cone", TGameObject::kCone);
    TGameObject::UpdateCursorAlphas(0, 100);
    EXPECT_EQ(ball->cursor->brush->alpha, 0.0f);
    EXPECT_EQ(mate->cursor->brush->alpha, 1.0f);
    TGameObject::UpdateCursorAlphas(100, 0);
    EXPECT_EQ(ball->cursor->brush->alpha, 1.0f);
    EXPECT_EQ(mate->cursor->brush->alpha, 0.0f);
    EXPECT_EQ(cone->cursor->brush->alpha, 1.0f) << "other objects are untouched";
}

TEST_F(GameObjectTest, SpeedAndHeadingOfTheVelocity)
{
    auto* o = TGameObject::Make<TTraced>(trace, "A");
    // Only x and z count: the root of 9 + 16 is 5, while the 100 along y would push the result
    // past 100.
    o->vecVelocity.SetXYZ(3, 100, -4);
    EXPECT_FLOAT_EQ(o->GetSpeed(), 5.0f) << "the vertical component is ignored";
    o->vecVelocity.SetXYZ(0, 0, -1);
    EXPECT_FLOAT_EQ(o->GetMyDirection(), 270.0f);
}

// The chaser stands still at the origin; the target is at (100, 0).
class InterceptTest : public GameObjectTest {
protected:
    void SetUp() override
    {
        GameObjectTest::SetUp();
        SetPitchScale(20);
        chaser = TGameObject::Make<TTraced>(trace, "chaser");
        target = TGameObject::Make<TTraced>(trace, "target", TGameObject::kBall);
        target->Place(100, 0, 0);
        // The meta point and the dive spot below differ from the closing points used in these
        // tests, so the result shows which of the three was chosen.
        target->PlaceMeta(130, -40);
        target->diveX = 77, target->diveZ = 66;
    }
    TTraced* chaser = nullptr;
    TTraced* target = nullptr;
    float x = -1, z = -1;
};

TEST_F(InterceptTest, AMovingTargetIsMetWhereTheVelocitiesClose)
{
    target->vecVelocity.SetXYZ(0, 0, -10); // world z grows by 10 a step
    // The meeting lies at 0.95 of distance over closing speed: 100 / 10 * 0.95 = 9.5 steps, in
    // which the target covers 95.
    EXPECT_EQ(chaser->GetIntercept(*target, x, z), 0);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_NEAR(z, 95, 1e-4);
}

TEST_F(InterceptTest, TheMetaPointStandsInWhereNoClosingPointHolds)
{
    struct Case {
        const char* name;
        TMyVector target, chaser;
        float targetX, height;
        float x, z;
    };
    // For the point behind the chaser, the closing speed is 100 - 90 = 10 over a distance of 10,
    // so 0.95 steps, and 10 - 100 * 0.95 = -85. Equal velocities leave a closing speed of zero,
    // hence the NaN check in the loop. The two heights, 82 and 78 units, sit on either side of the
    // limit for the dive spot.
    const std::vector<Case> cases = {
        {"slow target", {0, 0, -5.9}, {0, 0, 0}, 100, 0, 130, -40},
        {"ball 4.1 yards up: its dive spot", {0, 0, -10}, {0, 0, 0}, 100, 4.1f * 20, 77, 66},
        {"ball at 3.9 yards: the closing point", {0, 0, -10}, {0, 0, 0}, 100, 3.9f * 20, 100, 95},
        // The closing point (-85, 0) lies 180 degrees off the line to the target.
        {"point behind the chaser", {-100, 0, 0}, {-90, 0, 0}, 10, 0, 130, -40},
        {"equal velocities", {20, 0, 7}, {20, 0, 7}, 100, 0, 130, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->Place(c.targetX, c.height, 0);
        target->vecVelocity = c.target;
        chaser->vecVelocity = c.chaser;
        chaser->GetIntercept(*target, x, z);
        EXPECT_FALSE(std::isnan(x) || std::isnan(z));
        EXPECT_NEAR(x, c.x, 1e-3);
        EXPECT_NEAR(z, c.z, 1e-3);
    }
}

} // namespace
