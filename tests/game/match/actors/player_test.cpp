// The footballer: his sequences and bones on the real model and on the test
// skeleton, his body size and attributes, his texts and order, the stand-in
// body, and the match port that puts him on the pitch.
#include "player_fixture.h"

#include "game/match/play/ball.h"

#include "game/match/play/player_anims.h"
#include "game/model/club.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "support/world_db.h"

#include <algorithm>
#include <cmath>

namespace {

using playertest::Body;
using playertest::PlayerTest;
using playertest::TLogCapture;

// Checks a footballer from creation to removal by making one through the fixture, reading his
// public fields and comparing them with hand-worked numbers. BodyTest repeats its cases for each
// kind of body, while the other tests choose a body only where it matters. The footballers sit in
// the one list of TGameObject, so tests that count or sort empty that list themselves. The bodies
// come from one shared model, which is why some tests change or clear it between two footballers.
// kFields holds pointers to the sequence number fields, in the same order as
// playeranims::kSequences.
const auto& kFields = TPlayer::SequenceFields();

class BodyTest : public PlayerTest, public ::testing::WithParamInterface<Body> {
protected:
    // The body has to be chosen before the test makes its first footballer, as he is built from
    // whatever model is set then.
    void SetUp() override { Start(GetParam()); }
};

TEST_P(BodyTest, SequencesKeyFramesAndBones)
{
    TPlayer& p = Footballer();
    for (int i = 0; i < 35; ++i) {
        const auto& r = playeranims::kSequences[size_t(i)];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(p.*kFields[size_t(i)], i + 1);
        e3d::SetAnimTime(p.mesh, 0, i + 1);
        // The length is the distance between the end frames, not their count: a range from 10 to
        // 15 would be 5 long.
        EXPECT_EQ(e3d::AnimLength(p.mesh), r.last - r.first);
    }
    EXPECT_EQ(p.CFRAME_DIVE, 27);
    EXPECT_EQ(p.CFRAME_SLIDE, 16);
    EXPECT_EQ(p.CFRAME_JUMPINGHEADER, 11);
    EXPECT_EQ(p.CFRAME_JUMPINGHEADER2, 11);
    EXPECT_EQ(p.CFRAME_THROWLIFT, 10);
    EXPECT_EQ(p.CFRAME_CELEBRATE1, 49);
    EXPECT_EQ(p.CFRAME_CELEBRATE3, 15);
    EXPECT_EQ(p.CFRAME_GK_JUMP, 13);
    EXPECT_EQ(p.CFRAME_GK_DIVE_R, 19);
    EXPECT_EQ(p.CFRAME_GK_DIVE_L, 22);
    EXPECT_EQ(p.CANIM_DIVEFRAME, 0);
    EXPECT_EQ(p.CANIM_SLIDEFRAME, 0);
    // A bone that is not found leaves a null pointer, so this also proves that the bone names
    // match on each body.
    for (const e3d::EntityPtr* bone : {&p.m_Head, &p.m_Hips, &p.m_Neck, &p.m_Spine, &p.m_RightHand, &p.m_LeftHand,
                                       &p.m_RightLeg, &p.m_LeftLeg, &p.m_RightFoot, &p.m_LeftFoot})
        EXPECT_NE(*bone, nullptr);
    EXPECT_EQ(e3d::EntityName(p.mesh), "PlayerMesh" + p.m_Person->GetKnownName());
    EXPECT_EQ(e3d::EntityName(p.meta_entity), "PlayerMeta" + p.m_Person->GetKnownName());
    EXPECT_EQ(p.obType, TGameObject::kPlayer);
}

// Measures the box round the model's stored vertices, then poses him and checks that the bones
// stay inside the culling radius measured from the centre of that box.
TEST_P(BodyTest, TheCullingSphereHoldsHimStanding)
{
    TPlayer& p = Footballer();
    const e3d::EntityPtr& m = p.mesh;
    // The limits start inside out, so the first vertex replaces both of them on each axis.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    // Surfaces are numbered from 1 but vertices from 0, hence the two different loop bounds.
    for (int s = 1; s <= e3d::CountSurfaces(m); ++s)
        for (int v = 0; v < e3d::CountVertices(e3d::GetSurface(m, s)); ++v) {
            const e3d::SurfacePtr surf = e3d::GetSurface(m, s);
            const float q[3] = {e3d::VertexX(surf, v), e3d::VertexY(surf, v), e3d::VertexZ(surf, v)};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], q[i]), hi[i] = std::max(hi[i], q[i]);
        }
    // Radius of the sphere round a cube as long as the box's longest side: a side of 2 gives 1 *
    // 1.732.
    const float lying = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 2 * std::sqrt(3.0f);
    // Only the size of the radius counts here, so its sign is dropped.
    const float radius = std::fabs(m->cull_radius);
    EXPECT_GE(radius, lying);
    e3d::SetAnimTime(m, 1);
    float reach = 0;
    for (const e3d::EntityPtr& bone : {p.m_Head, p.m_Neck, p.m_RightFoot, p.m_LeftHand}) {
        // Brings the bone's origin into the mesh's own space, where the vertex box was measured.
        // The result sits in shared state until the next transform, so it is read straight away.
        e3d::TFormPoint(0, 0, 0, bone, m);
        const float d = std::hypot(e3d::TFormedX() - (lo[0] + hi[0]) / 2, e3d::TFormedY() - (lo[1] + hi[1]) / 2,
                                   e3d::TFormedZ() - (lo[2] + hi[2]) / 2);
        EXPECT_LT(d, radius);
        reach = std::max(reach, d);
    }
    // Only the real model is expected to reach further standing than lying; this shows that a
    // radius taken from the stored vertices alone would be too small.
    if (GetParam() == Body::Real) EXPECT_GT(reach, lying) << "standing, the model's own sphere would cut him";
}

INSTANTIATE_TEST_SUITE_P(Models, BodyTest, ::testing::Values(Body::Real, Body::Skeleton, Body::Missing),
                         [](const auto& info) { return std::string(playertest::BodyName(info.param)); });

TEST_F(PlayerTest, NewFootballerHasTheDefaults)
{
    TPlayer p;
    EXPECT_EQ(p.m_teammaterelationship, 100);
    EXPECT_EQ(p.m_controller, TPlayer::kComputer);
    EXPECT_EQ(p.m_SprintTank, 100.0f);
    EXPECT_EQ(p.cWalkSpeed, 0.05f);
    EXPECT_EQ(p.cRunSpeed, 0.1f);
    EXPECT_EQ(p.MyAnimSeq, 0);
    EXPECT_EQ(p.m_Person, nullptr);
}

TEST_F(PlayerTest, SmallPersonIsClampedOnTheBodyOnlyAndKeepsHisMeasures)
{
    TPerson& small = Person(5, 150, 55);
    TPlayer& p = *TPlayer::Create(small, 0);
    EXPECT_EQ(p.mass, (55 * 0.5f) * 150.0f * (40 * 0.5f));
    EXPECT_EQ(p.m_AbAcceleration, 1 + 25 * (3 - 1) / 100.0f);
    EXPECT_EQ(p.m_topspeed, 2 + 50 * (6 - 2) / 100.0f);
    EXPECT_FLOAT_EQ(p.m_height, MtoY(1.6f) * 20);
    EXPECT_FLOAT_EQ(p.m_weight, MtoY(6.0f) * 20);
    // The body stands m_height tall; 60 kg makes him 60/75 as broad as the model.
    const float up = p.m_height / e3d::MeshDepth(playermesh) * 0.5f;
    EXPECT_FLOAT_EQ(e3d::EntityScaleY(p.mesh), up);
    EXPECT_FLOAT_EQ(e3d::EntityScaleX(p.mesh), up * p.m_weight / (MtoY(7.5f) * 20));
    EXPECT_FLOAT_EQ(e3d::EntityScaleZ(p.mesh), e3d::EntityScaleX(p.mesh));
    // Weight is clamped to 60 and the model stands for 75, so 60 / 75 = 0.8 of the upright scale.
    EXPECT_NEAR(e3d::EntityScaleX(p.mesh) / up, 0.8f, 1e-5f);
    EXPECT_EQ(small.m_Height, 150);
    EXPECT_EQ(small.m_Weight, 55);
    EXPECT_EQ(p.radius, 8);

    // Large values clamp at the top; the goalkeeper's radius is half as large again.
    TPerson& big = Person(0, 210, 120);
    TPlayer& k = *TPlayer::Create(big, 0);
    EXPECT_FLOAT_EQ(k.m_height, MtoY(2.0f) * 20);
    EXPECT_FLOAT_EQ(k.m_weight, MtoY(10.0f) * 20);
    EXPECT_EQ(k.radius, 12);
    EXPECT_EQ(big.m_Height, 210);
    EXPECT_EQ(big.m_MatchSaves, 0);
}

// If Create wrote the clamped measures back to the person, the row would read 160 and 60 after the
// update.
TEST_F(PlayerTest, TheCareerRowKeepsTheSmallPersonsMeasures)
{
    testsupport::WorldDb world;
    world.insert("person", {{"id", 77}, {"height", 150LL}, {"weight", 55LL}});
    TPerson& small = Person(5, 150, 55);
    small.m_Id = 77;
    TPlayer::Create(small, 0);
    small.UpdateDatabase(1);
    EXPECT_EQ(GetDatabaseInt("height", "person", 77), 150);
    EXPECT_EQ(GetDatabaseInt("weight", "person", 77), 55);
}

// The second argument marks a replay footballer: his body is still sized, but acceleration, top
// speed and mass stay 0.
TEST_F(PlayerTest, ReplayFootballerHasNoAttributes)
{
    TPlayer& p = Footballer(5, 1);
    EXPECT_EQ(p.m_AbAcceleration, 0);
    EXPECT_EQ(p.m_topspeed, 0);
    EXPECT_EQ(p.mass, 0);
    EXPECT_GT(p.m_height, 0);
}

TEST_F(PlayerTest, NamesOfSequencesStatesAndKicks)
{
    TPlayer& p = Footballer();
    // The text has an underscore that the field name lacks, so the texts cannot be derived from
    // the field names.
    EXPECT_EQ(p.GetAnimName(p.CANIM_SHORTKICK_L), "CANIM_SHORT_KICK_L");
    EXPECT_EQ(p.GetAnimName(p.CANIM_STAND), "CANIM_STAND");
    EXPECT_EQ(p.GetAnimName(p.CANIM_GK_BALLSTAND), "CANIM_GK_BALLSTAND");
    EXPECT_EQ(p.GetAnimName(p.CANIM_JUMPINGHEADER2), "CANIM_JUMPINGHEADER2");
    // Valid numbers run from 1 to 35; the values on either side fall back to the same text.
    EXPECT_EQ(p.GetAnimName(0), "No Anim");
    EXPECT_EQ(p.GetAnimName(36), "No Anim");

    // A code outside the known states is shown as its number.
    const std::pair<int, const char*> states[] = {{0, "Formation"}, {4, "Fallen Over"}, {5, "Set-Piece Taker"},
                                                  {15, "Sent Off"}, {16, "16"},         {-1, "-1"}};
    for (const auto& [code, text] : states) {
        p.m_state = code;
        EXPECT_EQ(p.GetStateAsString(), text);
    }
    p.m_state = 5;
    TBall* ball = TBall::Create(1);
    ASSERT_EQ(TBall::SelectActiveBall(), ball);
    // State 5 covers both men at a set piece; the id on the active ball decides which text he
    // gets.
    ball->m_iSetPieceBuddy = p.m_Person->m_Id;
    EXPECT_EQ(p.GetStateAsString(), "Set-Piece Buddy");

    // Unknown kick types share the text of type 0, so the text alone does not tell them apart.
    const std::pair<int, const char*> kicks[] = {{0, "Kick Off"}, {1, "Shoot"}, {4, "Knock"}, {7, "Header Lob"},
                                                 {8, "Kick Off"}, {-3, "Kick Off"}};
    for (const auto& [code, text] : kicks) {
        p.m_kicktype = code;
        EXPECT_EQ(p.GetKickTypeAsString(), text);
    }
}

TEST_F(PlayerTest, SortingKeepsEqualKeysInListOrder)
{
    // Pairs a sort key with the field it reads. Key 10 has no field here because the selection
    // number is given when he is made.
    struct Key { int sortby; float TPlayer::*field; };
    const Key keys[] = {{23, &TPlayer::m_DistanceToBall}, {24, &TPlayer::m_DistanceToMetaBall},
                        {25, &TPlayer::m_PassPotential}, {41, &TPlayer::m_DistanceToIntercept}, {10, nullptr}};
    // Key 10 reads the selection numbers 4, 2, 4, 2, 1: the same order.
    const float values[] = {2, 1, 2, 1, 0.5f};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.sortby);
        TGameObject::FreeObjectsAll();
        std::vector<TGameObject*> made;
        for (float v : values) {
            TPlayer& p = Footballer(static_cast<int>(v * 2));
            if (k.field) p.*k.field = v;
            made.push_back(&p);
        }
        TGameObject::sortby = k.sortby;
        // Sorting a list that is already in order must not swap equal footballers, so the sort is
        // repeated.
        for (int run = 0; run < 3; ++run) {
            TGameObject::SortList(true);
            EXPECT_EQ(TGameObject::List(), (std::vector<TGameObject*>{made[4], made[1], made[3], made[0], made[2]}));
        }
        EXPECT_EQ(made[0]->Compare(*made[2]), 0);
        EXPECT_EQ(made[0]->Compare(*made[0]), 0);
        EXPECT_LT(made[1]->Compare(*made[0]), 0);
        EXPECT_GT(made[0]->Compare(*made[1]), 0);
        // Descending keeps equal keys in list order too.
        TGameObject::SortList(false);
        // Starting from 4, 1, 3, 0, 2, a mere reversal would give 2, 0, 3, 1, 4; a stable
        // descending sort gives 0, 2, 1, 3, 4.
        EXPECT_EQ(TGameObject::List(), (std::vector<TGameObject*>{made[0], made[2], made[1], made[3], made[4]}));
    }
    // A key the footballers do not know compares 0: the sort changes nothing.
    const std::vector<TGameObject*> before = TGameObject::List();
    TGameObject::sortby = 99;
    TGameObject::SortList(true);
    EXPECT_EQ(TGameObject::List(), before);
}

TEST_F(PlayerTest, MissingModelGivesTwentyTwoStandInsWithOneLogLineAndFreesClean)
{
    Start(Body::Missing);
    TLogCapture log;
    ASSERT_NE(PlayerModel(), nullptr);
    // Counted after the model exists, because the shared model outlives the footballers and
    // belongs to the baseline.
    const size_t entities = e3d::TEntity::entity_list.size();
    for (int i = 0; i < 22; ++i) {
        TPlayer& p = Footballer(i % 11);
        EXPECT_NE(p.m_Head, nullptr);
        EXPECT_EQ(p.CANIM_GK_BALLSTAND, 35);
    }
    EXPECT_EQ(log.Count("stand-in body"), 1);
    EXPECT_EQ(TGameObject::Count(), 22);
    TGameObject::FreeObjectsAll();
    EXPECT_EQ(TGameObject::Count(), 0);
    EXPECT_EQ(e3d::TEntity::entity_list.size(), entities);
    EXPECT_EQ(log.Count("Error"), 1) << "only the stand-in line";
}

// Clearing the world frees the shared model too, so PlayerModel must hand out a live one
// afterwards instead of the old pointer.
TEST_F(PlayerTest, AfterTheWorldIsClearedTheNextFootballersStandOnALiveModel)
{
    Start(Body::Real);
    ASSERT_NE(PlayerModel(), nullptr);
    // Between two matches of one program the world is cleared.
    e3d::TGlobal::ClearWorld(1, 1, 1);
    const e3d::EntityPtr model = PlayerModel();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->freed);
    TPlayer& p = Footballer();
    // Standing, his head is well above his feet, not lying level with them.
    e3d::SetAnimTime(p.mesh, 0, p.CANIM_STAND);
    e3d::TFormPoint(0, 0, 0, p.m_Head, nullptr);
    // The height is copied because the next transform overwrites it.
    const float head = e3d::TFormedY();
    e3d::TFormPoint(0, 0, 0, p.m_RightFoot, nullptr);
    EXPECT_GT(head - e3d::TFormedY(), 10.0f);
}

TEST_F(PlayerTest, AMissingBoneLeavesItsFieldEmpty)
{
    Start(Body::Skeleton);
    TPlayer& p = Footballer();
    ASSERT_NE(p.m_Head, nullptr);
    // The shared model is renamed, not the first footballer's body, so only bodies made from now
    // on lack the bone.
    e3d::NameEntity(e3d::FindChild(playermesh, "Head1"), "NoHead");
    TPlayer& q = Footballer();
    EXPECT_EQ(q.m_Head, nullptr);
    EXPECT_NE(q.m_Hips, nullptr);
}

TEST_F(PlayerTest, TheSquadSetUpPutsFootballersOnThePitchThroughThePort)
{
    TPerson& on = Person(3);
    // Makes the footballer for a selected person and links the two; the same call further down
    // removes him once the selection number is 12.
    CheckGameObject(on, 2);
    ASSERT_NE(on.m_Player, nullptr);
    auto* p = dynamic_cast<TPlayer*>(on.m_Player);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_team, 2);
    EXPECT_EQ(on.m_Player->Team(), 2);
    EXPECT_EQ(TGameObject::Count(), 1);

    on.m_SelectionNo = 12; // dropped from the side
    CheckGameObject(on, 2);
    EXPECT_EQ(on.m_Player, nullptr);
    EXPECT_EQ(TGameObject::Count(), 0);

    // Unlinking cuts both ways; freeing all afterwards touches no person.
    TPerson& kept = Person(4);
    CheckGameObject(kept, 1);
    // After unlinking, the person no longer points to his footballer, who stays in the list until
    // everything is freed. The second person is still linked at that moment, so freeing has to
    // clear his pointer.
    EXPECT_TRUE(Match().UnlinkActor(kept.m_Player));
    EXPECT_EQ(kept.m_Player, nullptr);
    TPerson& last = Person(6);
    CheckGameObject(last, 1);
    TGameObject::FreeObjectsAll();
    EXPECT_EQ(last.m_Player, nullptr) << "the person does not keep a freed footballer";
}

} // namespace
