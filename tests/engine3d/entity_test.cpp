// The scene graph: transforms and their conventions, hierarchy, list order,
// copying and freeing.
#include "engine_fixture.h"

#include "engine3d/maths/degrees.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/pivot.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace e3d;

namespace {

// The parent must be alive: CreatePivot returns null under a freed parent, and the pointer is used
// at once to set the name.
EntityPtr Piv(const EntityPtr& parent = nullptr, const std::string& name = "")
{
    EntityPtr e = TPivot::CreatePivot(parent);
    e->NameEntity(name);
    return e;
}

// Looks for the same object by pointer, so a copy with an equal name does not count as present.
bool InList(const EntityList& l, const EntityPtr& e)
{
    return std::find(l.begin(), l.end(), e) != l.end();
}

// An independent model of a node's local transform: a point is scaled, then
// rolled, pitched, yawed (in the engine's internal, z-negated frame), then
// moved. Plain 4 x 4 products in double.
struct M4 {
    // Starts as all zeros, because operator* adds its products into a fresh M4. Id has to set the
    // diagonal itself.
    double a[4][4] = {};
    static M4 Id()
    {
        M4 m;
        for (int i = 0; i < 4; ++i) m.a[i][i] = 1;
        return m;
    }
    // Points are row vectors here and the translation sits in row 3, so in a * b the left matrix
    // acts first. Swapping the operands would change the order of the transforms.
    M4 operator*(const M4& o) const
    {
        M4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k) r.a[i][j] += a[i][k] * o.a[k][j];
        return r;
    }
};

// Takes public values and does the sign changes itself: pitch and z are negated, yaw and roll are
// kept. With yaw 90 the public point (0, 0, 1) is (0, 0, -1) inside; row 2 of ry is (1, 0, 0), so
// the point lands at x = -1, the same direction that MoveEntity is tested for below.
M4 Local(double px, double py, double pz, double pitch, double yaw, double roll, double sx, double sy, double sz)
{
    const double d = 3.14159265358979323846 / 180.0;
    M4 s = M4::Id(), rr = M4::Id(), rp = M4::Id(), ry = M4::Id(), t = M4::Id();
    s.a[0][0] = sx;
    s.a[1][1] = sy;
    s.a[2][2] = sz;
    const double rxi = -pitch, zr = roll;   // stored pitch is negated
    rr.a[0][0] = std::cos(zr * d); rr.a[0][1] = std::sin(zr * d);
    rr.a[1][0] = -std::sin(zr * d); rr.a[1][1] = std::cos(zr * d);
    rp.a[1][1] = std::cos(rxi * d); rp.a[1][2] = std::sin(rxi * d);
    rp.a[2][1] = -std::sin(rxi * d); rp.a[2][2] = std::cos(rxi * d);
    ry.a[0][0] = std::cos(yaw * d); ry.a[0][2] = -std::sin(yaw * d);
    ry.a[2][0] = std::sin(yaw * d); ry.a[2][2] = std::cos(yaw * d);
    t.a[3][0] = px;
    t.a[3][1] = py;
    t.a[3][2] = -pz;
    // Read from left to right: scale, roll, pitch, yaw, move. The translation has to be last, or
    // the rotation and scale would act on the position too.
    return s * rr * rp * ry * t;
}

// Compares the rows of the engine's matrix with the model's. Column 3 is left out, since it is (0,
// 0, 0, 1) for every product of Local matrices. The tolerance leaves room for float values checked
// against a model in double.
void ExpectMat(const EntityPtr& e, const M4& m)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(e->GetMatElement(i, j), m.a[i][j], 2e-4) << i << "," << j;
}

} // namespace

using EntityTransforms = EngineTest;
using EntityHierarchy = EngineTest;
using EntityLife = EngineTest;

TEST_F(EntityTransforms, EdgeCases)
{
    EntityPtr e = Piv();
    e->PositionEntity(1, 2, 3, 0);
    // The sign of z changes on the way in and again on the way out. Both getters therefore answer
    // 3, while the field pz and row 3 of the matrix hold -3.
    EXPECT_FLOAT_EQ(e->EntityZ(0), 3.0f);
    EXPECT_FLOAT_EQ(e->pz, -3.0f);
    EXPECT_FLOAT_EQ(e->EntityZ(1), 3.0f);
    EXPECT_FLOAT_EQ(e->GetMatElement(3, 2), -3.0f);

    e->RotateEntity(30, 0, 0, 0);
    // Pitch follows the same rule as z: the getter gives back 30 while the stored rx is -30.
    EXPECT_FLOAT_EQ(e->EntityPitch(0), 30.0f);
    EXPECT_FLOAT_EQ(e->rx, -30.0f);
    EXPECT_NEAR(e->EntityPitch(1), 30.0f, 1e-4f);
    EXPECT_NEAR(e->EntityPitch(7), 30.0f, 1e-4f);   // any non-zero flag is global

    // A global pitch that computes to 0.00005 reports 0.
    e->RotateEntity(0.00005f, 0, 0, 0);
    EXPECT_EQ(e->EntityPitch(1), 0.0f);
    // The local getter still returns the tiny angle, so the flattening to 0 belongs to the global
    // reading and the stored rotation is untouched.
    EXPECT_FLOAT_EQ(e->EntityPitch(0), 0.00005f);

    // TurnEntity ignores its global flag, also under a turned parent.
    EntityPtr p = Piv();
    // The parent has to be turned for this check to mean anything: under an unturned parent, local
    // and world turns would give equal angles anyway.
    p->RotateEntity(10, 40, 0, 0);
    EntityPtr a = Piv(p), b = Piv(p);
    a->TurnEntity(10, 5, 3, 1);
    b->TurnEntity(10, 5, 3, 0);
    EXPECT_EQ(a->rx, b->rx);
    EXPECT_EQ(a->ry, b->ry);
    EXPECT_EQ(a->rz, b->rz);
    EXPECT_FLOAT_EQ(a->EntityPitch(0), 10.0f);

    // Yaw 90 turns the entity's own z axis toward -x.
    EntityPtr m = Piv();
    m->RotateEntity(0, 90, 0, 0);
    m->MoveEntity(0, 0, 1);
    EXPECT_NEAR(m->EntityX(1), -1.0f, 1e-6f);
    EXPECT_NEAR(m->EntityZ(1), 0.0f, 1e-6f);
    EXPECT_NEAR(m->EntityYaw(1), 90.0f, 1e-4f);

    // TranslateEntity follows the parent's axes only with global 1.
    EntityPtr tp = Piv();
    tp->RotateEntity(0, 90, 0, 0);
    EntityPtr tc = Piv(tp), tg = Piv(tp);
    // Both children start at the parent's origin. Flag 0 adds the offset to the local position,
    // and the parent's yaw of 90 carries (0, 0, 1) to world (-1, 0, 0). Flag 1 takes the offset in
    // world axes, so that child ends at z = 1 with x still 0.
    tc->TranslateEntity(0, 0, 1, 0);
    tg->TranslateEntity(0, 0, 1, 1);
    EXPECT_NEAR(tc->EntityX(1), -1.0f, 1e-6f);   // local z of a yawed parent
    EXPECT_NEAR(tg->EntityX(1), 0.0f, 1e-6f);    // world z
    EXPECT_NEAR(tg->EntityZ(1), 1.0f, 1e-6f);
}

TEST_F(EntityTransforms, GlobalSettersUnderATransformedParent)
{
    EntityPtr p = Piv();
    p->PositionEntity(10, 2, -4, 0);
    p->RotateEntity(15, 70, 20, 0);
    p->ScaleEntity(2, 2, 2, 0);
    EntityPtr c = Piv(p);
    // Flag 1 has to undo the parent's move, turn and scale to find a local position whose world
    // position is (1, 2, 3).
    c->PositionEntity(1, 2, 3, 1);
    EXPECT_NEAR(c->EntityX(1), 1.0f, 1e-4f);
    EXPECT_NEAR(c->EntityY(1), 2.0f, 1e-4f);
    EXPECT_NEAR(c->EntityZ(1), 3.0f, 1e-4f);
    c->ScaleEntity(4, 4, 4, 1);
    // The wanted world scale is divided by the parent's: 4 / 2 = 2 is what gets stored.
    EXPECT_FLOAT_EQ(c->sx, 2.0f);
    EXPECT_FLOAT_EQ(c->EntityScaleX(1), 4.0f);
    EXPECT_FLOAT_EQ(c->EntityScaleX(2), 2.0f);   // only exactly 1 is global here
    // Only exactly 1 is global for setters.
    c->PositionEntity(1, 2, 3, 2);
    EXPECT_FLOAT_EQ(c->EntityX(0), 1.0f);
    // Flag 2 was taken as local. The child then lies 2 * sqrt(1 + 4 + 9), about 7.48, from the
    // parent at x = 10, so its world x is at least 2.5 whatever the rotation, well clear of 1.
    EXPECT_GT(std::fabs(c->EntityX(1) - 1.0f), 0.5f);

    // PointEntity faces the target: it lies straight ahead in the pointer's space.
    EntityPtr eye = Piv(), target = Piv();
    eye->PositionEntity(1, 1, 1, 0);
    target->PositionEntity(4, 5, -3, 0);
    eye->PointEntity(target, 0);
    // A null source means world space and eye is the destination, so the result is the target as
    // the eye sees it: x and y vanish and z is the whole distance. The offset is (3, 4, -4), of
    // length sqrt(41).
    TEntity::TFormPoint(4, 5, -3, nullptr, eye);
    EXPECT_NEAR(TEntity::TFormedX(), 0.0f, 1e-4f);
    EXPECT_NEAR(TEntity::TFormedY(), 0.0f, 1e-4f);
    EXPECT_NEAR(TEntity::TFormedZ(), std::sqrt(9.0f + 16.0f + 16.0f), 1e-4f);
    // DeltaYaw and DeltaPitch give the direction to the target as world angles, not the turn still
    // to be made. Once the eye points at the target they equal its own angles instead of 0.
    EXPECT_NEAR(eye->DeltaYaw(target), eye->EntityYaw(1), 1e-3f);
    EXPECT_NEAR(eye->DeltaPitch(target), eye->EntityPitch(1), 1e-3f);
    EXPECT_FLOAT_EQ(eye->EntityDistance(target), std::sqrt(41.0f));
    EXPECT_FLOAT_EQ(eye->EntityDistanceSquared0(target), 41.0f);
}

TEST_F(EntityTransforms, ThreeLevelWorldMatricesMatchAnIndependentProduct)
{
    EntityPtr root = Piv(), mid = Piv(root), leaf = Piv(mid);
    // Mixed operations in mixed order; the parents change after their children.
    leaf->PositionEntity(0.5f, -1, 2, 0);
    // Angles, scales and positions are all unequal and non-trivial, so a wrong multiplication
    // order or a missed sign shows up in the matrices.
    leaf->RotateEntity(-20, 35, 5, 0);
    leaf->ScaleEntity(1, 3, 0.5f, 0);
    mid->PositionEntity(2, 0, 1, 0);
    // Turns add to the stored angles one by one: (12, 0, 0) and then (0, -50, 8) give the (12,
    // -50, 8) used for wm below.
    mid->TurnEntity(12, 0, 0, 0);
    mid->TurnEntity(0, -50, 8, 0);
    mid->ScaleEntity(2, 2, 2, 0);
    root->RotateEntity(10, 80, -30, 0);
    root->PositionEntity(-3, 4, 7, 0);
    root->TranslateEntity(1, 1, 1, 0);
    root->ScaleEntity(0.5f, 1, 1.5f, 0);

    // The position is the sum of the two calls on root: (-3, 4, 7) + (1, 1, 1) = (-2, 5, 8).
    const M4 wr = Local(-2, 5, 8, 10, 80, -30, 0.5, 1, 1.5);
    // The child's matrix stands on the left, so a point goes through the child first and the
    // parent after it. wl extends the same chain by one level.
    const M4 wm = Local(2, 0, 1, 12, -50, 8, 2, 2, 2) * wr;
    const M4 wl = Local(0.5, -1, 2, -20, 35, 5, 1, 3, 0.5) * wm;
    ExpectMat(root, wr);
    ExpectMat(mid, wm);
    ExpectMat(leaf, wl);

    // A point of the leaf reaches world space through the same product.
    TEntity::TFormPoint(1, 2, 3, leaf, nullptr);
    // The public z of 3 enters the internal frame as -3, hence the minus before row 2. The z
    // result is negated once more to become public again.
    EXPECT_NEAR(TEntity::TFormedX(), 1 * wl.a[0][0] + 2 * wl.a[1][0] - 3 * wl.a[2][0] + wl.a[3][0], 2e-4);
    EXPECT_NEAR(TEntity::TFormedZ(), -(1 * wl.a[0][2] + 2 * wl.a[1][2] - 3 * wl.a[2][2] + wl.a[3][2]), 2e-4);
    // ... and back.
    const float wx = TEntity::TFormedX(), wy = TEntity::TFormedY(), wz = TEntity::TFormedZ();
    // The three results were copied to locals first, because this call overwrites the shared
    // TFormed values.
    TEntity::TFormPoint(wx, wy, wz, nullptr, leaf);
    EXPECT_NEAR(TEntity::TFormedX(), 1.0f, 1e-4f);
    EXPECT_NEAR(TEntity::TFormedY(), 2.0f, 1e-4f);
    EXPECT_NEAR(TEntity::TFormedZ(), 3.0f, 1e-4f);
}

TEST_F(EntityTransforms, TFormIdentitiesAndVectors)
{
    EntityPtr e = Piv();
    e->PositionEntity(3, -2, 9, 0);
    e->RotateEntity(0, 90, 0, 0);
    // The entity's own origin must come out at its position, whatever its rotation.
    TEntity::TFormPoint(0, 0, 0, e, nullptr);
    EXPECT_NEAR(TEntity::TFormedX(), 3.0f, 1e-6f);
    EXPECT_NEAR(TEntity::TFormedY(), -2.0f, 1e-6f);
    EXPECT_NEAR(TEntity::TFormedZ(), 9.0f, 1e-6f);
    // With null on both sides the point has to come back bit for bit, so the checks are exact.
    TEntity::TFormPoint(1.5f, 2.5f, -3.5f, nullptr, nullptr);
    EXPECT_EQ(TEntity::TFormedX(), 1.5f);
    EXPECT_EQ(TEntity::TFormedY(), 2.5f);
    EXPECT_EQ(TEntity::TFormedZ(), -3.5f);

    // A vector ignores the position; its own z turns to -x under yaw 90.
    e->ScaleEntity(2, 2, 2, 0);
    TEntity::TFormVector(0, 0, 1, e, nullptr);
    EXPECT_NEAR(TEntity::TFormedX(), -2.0f, 1e-6f);
    EXPECT_NEAR(TEntity::TFormedZ(), 0.0f, 1e-6f);
    // A normal is brought back to length 1: the scale of 2 that gave -2 for the vector is gone,
    // and x is -1.
    TEntity::TFormNormal(0, 0, 1, e, nullptr);
    EXPECT_NEAR(TEntity::TFormedX(), -1.0f, 1e-6f);
    // A zero vector has no direction to normalise. The result must be exactly 0, not the NaN that
    // dividing by its length would give.
    TEntity::TFormNormal(0, 0, 0, e, nullptr);
    EXPECT_EQ(TEntity::TFormedX(), 0.0f);
    EXPECT_EQ(TEntity::TFormedY(), 0.0f);
    EXPECT_EQ(TEntity::TFormedZ(), 0.0f);
}

TEST_F(EntityHierarchy, EntityParentWithBothFlags)
{
    EntityPtr child = Piv();
    child->PositionEntity(5, 1, 2, 0);
    child->RotateEntity(0, 30, 0, 0);
    EntityPtr np = Piv();
    np->PositionEntity(10, 0, 0, 0);
    np->RotateEntity(0, 90, 0, 0);

    // Flag 1 keeps the world transform, so the local values have to be recomputed against the
    // moved and turned parent.
    child->EntityParent(np, 1);
    EXPECT_EQ(child->GetParent(), np);
    EXPECT_EQ(np->CountChildren(), 1);
    EXPECT_NEAR(child->EntityX(1), 5.0f, 1e-4f);
    EXPECT_NEAR(child->EntityY(1), 1.0f, 1e-4f);
    EXPECT_NEAR(child->EntityZ(1), 2.0f, 1e-4f);
    EXPECT_NEAR(child->EntityYaw(1), 30.0f, 1e-3f);

    // Back to the root: it stays where it is.
    child->EntityParent(nullptr, 1);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(np->CountChildren(), 0);
    EXPECT_NEAR(child->EntityX(1), 5.0f, 1e-4f);

    // Flag 0: the old world values become local ones under the new parent.
    child->EntityParent(np, 0);
    EXPECT_NEAR(child->EntityX(0), 5.0f, 1e-4f);
    EXPECT_NEAR(child->EntityZ(0), 2.0f, 1e-4f);
    EXPECT_NEAR(child->EntityX(1), 10.0f - 2.0f, 1e-4f);   // parent yaw 90 sends local z to -x
    // The same yaw of 90 sends local x to world +z, so the local x of 5 becomes the world z.
    EXPECT_NEAR(child->EntityZ(1), 5.0f, 1e-4f);

    // A grandchild moves along with its re-parented parent, either way.
    EntityPtr grand = Piv(child);
    // The grandchild sits one unit above the child. The rotations in this chain are yaws, which
    // leave the y axis upright, so the offset stays (0, 1, 0) in world space.
    grand->PositionEntity(0, 1, 0, 0);
    for (int flag : {0, 1}) {
        EntityPtr np2 = Piv();
        np2->PositionEntity(float(3 + flag), 0, 0, 0);
        child->EntityParent(np2, flag);
        EXPECT_NEAR(grand->EntityX(1), child->EntityX(1), 1e-4f) << flag;
        EXPECT_NEAR(grand->EntityY(1), child->EntityY(1) + 1.0f, 1e-4f) << flag;
        EXPECT_NEAR(grand->EntityZ(1), child->EntityZ(1), 1e-4f) << flag;
    }
}

TEST_F(EntityHierarchy, ChildQueries)
{
    EntityPtr root = Piv(nullptr, "root");
    EntityPtr b = Piv(root, "b"), c = Piv(root, "x");
    EntityPtr bx = Piv(b, "x"), by = Piv(b, "y");
    EntityPtr deep = Piv(c, "deep");

    EXPECT_EQ(root->CountChildren(), 2);
    // Child numbers start at 1. Both 0 and one past the last child give null.
    EXPECT_EQ(root->GetChild(0), nullptr);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(root->GetChild(2), c);
    EXPECT_EQ(root->GetChild(3), nullptr);
    // Pre-order: b's subtree comes before the later direct child "x".
    EXPECT_EQ(root->FindChild("x"), bx);
    EXPECT_EQ(root->FindChild("deep"), deep);
    EXPECT_EQ(root->FindChild("y"), by);
    EXPECT_EQ(root->FindChild("X"), nullptr);
    EXPECT_EQ(TEntity::CountAllChildren(root, 0), 5);
    // The second argument is a starting count, to which the five descendants are added: 10 + 5 =
    // 15.
    EXPECT_EQ(TEntity::CountAllChildren(root, 10), 15);
    const EntityPtr order[] = {b, bx, by, c, deep};
    for (int n = 1; n <= 5; ++n) {
        // Every search begins with its own counter at 0, and n = 1 is the first descendant, not
        // the root itself. The sequence is the same pre-order that FindChild follows.
        int counter = 0;
        EXPECT_EQ(root->GetChildFromAll(n, counter), order[n - 1]) << n;
    }
    int counter = 0;
    EXPECT_EQ(root->GetChildFromAll(6, counter), nullptr);

    // Hidden also answers for ancestors: bx reads as hidden through its parent b, while b's
    // sibling c is unaffected.
    b->HideEntity();
    EXPECT_EQ(bx->Hidden(), 1);
    EXPECT_EQ(c->Hidden(), 0);
    b->ShowEntity();
    EXPECT_EQ(bx->Hidden(), 0);
}

TEST_F(EntityHierarchy, ListOrderRule)
{
    struct Step {
        const char* name;
        int order;
    } steps[] = {{"A", 0}, {"B", 2}, {"C", -1}, {"D", 2}, {"E", 0}, {"F", -2}, {"G", -1}, {"H", 5}};
    EntityList list;
    // The list grows as A, BA, BAC, DBAC, DBAEC, DBAECF, DBAECGF, HDBAECGF.
    for (const Step& s : steps) {
        EntityPtr e = Piv(nullptr, s.name);
        // The order has to be set before the insertion, since EntityListAdd picks the place from
        // it and nothing sorts the list later.
        e->order = s.order;
        e->EntityListAdd(list);
    }
    std::string got;
    for (const EntityPtr& e : list) got += e->name;
    // Positive first, highest first, newcomer before equals; the rest from the
    // back: order 0 before the negatives, -1 before -2, newcomer after equals.
    EXPECT_EQ(got, "HDBAECGF");

    // A camera's order change re-inserts it into the camera list; its place in
    // entity_list stays.
    EntityPtr c1 = Piv(nullptr, "c1"), c2 = Piv(nullptr, "c2");
    for (const EntityPtr& c : {c1, c2}) {
        c->class_name = "Camera";
        c->EntityListAdd(TEntity::cam_list);
    }
    // link is the entity's iterator into entity_list, and adding to cam_list leaves it alone. Its
    // distance from the beginning is therefore the place to compare after the order change.
    const auto place = std::distance(TEntity::entity_list.begin(), c2->link);
    c2->EntityOrder(1);
    EXPECT_EQ(TEntity::cam_list.front(), c2);
    EXPECT_EQ(std::distance(TEntity::entity_list.begin(), c2->link), place);
    c2->EntityOrder(-1);
    EXPECT_EQ(TEntity::cam_list.back(), c2);
    // Two order changes leave two entries, so the old entry is removed when the camera is put back
    // in.
    EXPECT_EQ(TEntity::cam_list.size(), 2u);
}

TEST_F(EntityLife, CopyFrame)
{
    EntityPtr p = Piv(nullptr, "p");
    p->PositionEntity(1, 2, 3, 0);
    p->RotateEntity(0, 45, 0, 0);
    p->HideEntity();
    // The type and the entry in the matching list belong together, and likewise pick_mode and
    // TPick::ent_list. They are set by hand here, and the copy has to turn up in both lists.
    p->collision_type = 3;
    TCollisionPair::ent_lists[3].push_back(p);
    p->pick_mode = 2;
    TPick::ent_list.push_back(p);
    p->order = 4;
    EntityPtr kid = Piv(p, "kid");
    // Under yaw 45 the local z of 2 puts the kid at about x = 1 - 1.414 = -0.414 and z = 3 + 1.414
    // = 4.414. The copied kid must reach the same point through the copied parent.
    kid->PositionEntity(0, 0, 2, 0);

    EntityPtr copy = p->CopyEntity(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Hidden(), 0);
    EXPECT_EQ(copy->collision_type, 3);
    EXPECT_TRUE(InList(TCollisionPair::ent_lists[3], copy));
    EXPECT_TRUE(InList(TPick::ent_list, copy));
    EXPECT_TRUE(InList(TEntity::entity_list, copy));
    EXPECT_EQ(copy->order, 4);
    EXPECT_EQ(copy->EntityClass(), "Pivot");
    EXPECT_NEAR(copy->EntityX(1), 1.0f, 1e-6f);
    ASSERT_EQ(copy->CountChildren(), 1);
    EntityPtr kc = copy->GetChild(1);
    EXPECT_NE(kc, kid);
    EXPECT_EQ(kc->EntityName(), "kid");
    // The copied child sits where the original child sits.
    EXPECT_NEAR(kc->EntityX(1), kid->EntityX(1), 1e-5f);
    EXPECT_NEAR(kc->EntityZ(1), kid->EntityZ(1), 1e-5f);
    // Appearance is not part of the common frame.
    p->EntityColor(255, 0, 0);
    EXPECT_FLOAT_EQ(copy->brush->green, 1.0f);
}

TEST_F(EntityLife, FreeingRemovesTheSubtreeAndLeavesItInert)
{
    EntityPtr root = Piv(), a = Piv(root), b = Piv(root), aa = Piv(a);
    // Both a and its child aa are registered, so freeing a alone shows whether the whole subtree
    // leaves the collision and pick lists.
    for (const EntityPtr& e : {a, aa}) {
        e->collision_type = 5;
        TCollisionPair::ent_lists[5].push_back(e);
        e->pick_mode = 1;
        TPick::ent_list.push_back(e);
    }
    EntityPtr other = Piv();
    // Absolute counts work because the fixture empties the world first: four entities in the tree
    // and one outside it.
    EXPECT_EQ(TEntity::entity_list.size(), 5u);

    a->FreeEntity();
    EXPECT_EQ(root->CountChildren(), 1);
    EXPECT_TRUE(a->freed && aa->freed);
    EXPECT_TRUE(TCollisionPair::ent_lists[5].empty());
    EXPECT_TRUE(TPick::ent_list.empty());
    // Root, b and other remain.
    EXPECT_EQ(TEntity::entity_list.size(), 3u);

    root->FreeEntity();
    EXPECT_TRUE(b->freed);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_TRUE(InList(TEntity::entity_list, other));

    // Everything on a freed entity does nothing and answers 0 or nothing,
    // also when a freed entity is the other argument.
    EXPECT_EQ(aa->PositionEntity(1, 2, 3, 1), 0);
    // The test's own pointer keeps the freed object in memory, so these calls are made on a real
    // object that is marked as freed.
    aa->MoveEntity(1, 1, 1);
    aa->TurnEntity(1, 1, 1, 0);
    aa->ScaleEntity(2, 2, 2, 1);
    aa->EntityColor(1, 2, 3);
    aa->EntityAlpha(0.5f);
    aa->EntityOrder(3);
    aa->HideEntity();
    EXPECT_EQ(aa->EntityX(1), 0.0f);
    EXPECT_EQ(aa->EntityPitch(1), 0.0f);
    EXPECT_EQ(aa->GetParent(), nullptr);
    EXPECT_EQ(aa->GetChild(1), nullptr);
    EXPECT_EQ(aa->Hidden(), 0);
    EXPECT_EQ(aa->CopyEntity(nullptr), nullptr);
    EXPECT_EQ(aa->EntityParent(other, 1), 0);
    EXPECT_EQ(aa->GetParent(), nullptr);
    // A freed parent is refused and other stays at the root.
    other->EntityParent(aa, 1);
    EXPECT_EQ(other->GetParent(), nullptr);
    other->PointEntity(aa, 0);
    EXPECT_EQ(other->EntityDistance(aa), 0.0f);
    EXPECT_EQ(TPivot::CreatePivot(aa), nullptr);
    EXPECT_EQ(a->FreeEntity(), 0);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_FALSE(InList(TEntity::entity_list, aa));
}

TEST_F(EntityLife, ClearWorldFreesEverything)
{
    EntityPtr r = Piv();
    EntityPtr c = Piv(r);
    // The returned pointers of this and the next pivot are dropped. entity_list holds its own, so
    // all four entities are still counted below.
    Piv(c);
    Piv();
    TCollisionPair::list.push_back({1, 2, 2, 2});
    TPick::picked_ent = r;
    // The first flag is the one for entities; with 0 there, all four survive.
    TGlobal::ClearWorld(0, 1, 0);
    EXPECT_EQ(TEntity::entity_list.size(), 4u);
    // Clearing the entities also empties the collision pairs and the last pick, which would
    // otherwise keep pointing at a freed entity.
    TGlobal::ClearWorld(1, 0, 0);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_TRUE(TCollisionPair::list.empty());
    EXPECT_EQ(TPick::picked_ent, nullptr);
    EXPECT_TRUE(r->freed && c->freed);
}

TEST_F(EntityLife, AppearanceSetters)
{
    EntityPtr e = Piv();
    e->EntityColor(255, 128, 0);
    EXPECT_FLOAT_EQ(e->brush->green, 128.0f / 255.0f);
    e->EntityAlpha(0.25f);
    e->EntityShininess(0.5f);
    e->EntityFX(16);
    e->EntityBlend(3);
    e->EntityAutoFade(10, 20);
    EXPECT_EQ(e->auto_fade, 1);
    EXPECT_EQ(e->fade_far, 20.0f);
    BrushPtr b = TBrush::CreateBrush(0, 0, 255);
    b->tex_frame = 2;
    b->no_texs = 1;
    e->PaintEntity(b);
    EXPECT_EQ(e->brush->blue, 1.0f);
    EXPECT_EQ(e->brush->red, 0.0f);
    // The blend of 3 set earlier is replaced by the brush's 0, so painting overwrites old values
    // and does not merge them.
    EXPECT_EQ(e->brush->blend, 0);
    EXPECT_EQ(e->brush->no_texs, 1);
    EXPECT_EQ(e->brush->tex_frame, 0);   // not painted
    EXPECT_NE(e->brush, b);               // values, not the brush
    e->cull_radius = -3;
    e->PositionEntity(1, 2, 3, 0);
    float x, y, z, r;
    // The negative cull_radius comes back as a radius of 3, without its sign, and the centre's z
    // is the public 3 and not the stored -3.
    e->BoundingSphereNew(x, y, z, r);
    EXPECT_FLOAT_EQ(z, 3.0f);
    EXPECT_FLOAT_EQ(r, 3.0f);
}
