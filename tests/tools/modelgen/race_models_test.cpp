// The race course's models: the horse is 200 units from nose to tail (the
// race takes half of it as the nose's lead), gallops on frames 14..55 with
// its legs swinging, and stands on the ground; the rail is as long as the
// course lays it end to end.
#include "model_support.h"

#include "tools/modelgen/race_models.h"

#include <cmath>

namespace {

TEST_F(ModelTest, TheHorseGallopsNoseToTailTwoHundredUnits)
{
    e3d::EntityPtr horse = e3d::LoadAnimMesh(DataFile("Media/Horse/Horse.kqf"));
    ASSERT_NE(horse, nullptr);
    EXPECT_FLOAT_EQ(e3d::MeshDepth(horse), float(modelgen::kHorseDepth));
    EXPECT_GT(e3d::MeshHeight(horse), 150.0f);
    EXPECT_GE(e3d::AnimLength(horse), modelgen::kGallopLast);
    const int seq = e3d::ExtractAnimSeq(horse, modelgen::kGallopFirst, modelgen::kGallopLast);
    EXPECT_GT(seq, 0);
    // A front hoof moves between two moments of the gallop.
    e3d::EntityPtr leg = e3d::FindChild(horse, "LegFL");
    ASSERT_NE(leg, nullptr);
    e3d::EntityPtr hoof = e3d::CreatePivot(leg);
    e3d::PositionEntity(hoof, 0, -70, 0);
    e3d::SetAnimTime(horse, 0, seq);
    e3d::UpdateWorld(0);
    const float z0 = e3d::EntityZ(hoof, 1);
    e3d::SetAnimTime(horse, 5, seq);
    e3d::UpdateWorld(0);
    EXPECT_GT(std::abs(e3d::EntityZ(hoof, 1) - z0), 5.0f);
}

TEST_F(ModelTest, TheRailIsAsLongAsTheCourseLaysIt)
{
    e3d::EntityPtr rail = e3d::LoadMesh(DataFile("Media/Horse/Railing.kqf"));
    ASSERT_NE(rail, nullptr);
    EXPECT_FLOAT_EQ(e3d::MeshWidth(rail), float(modelgen::kRailLength));
    EXPECT_FLOAT_EQ(e3d::MeshHeight(rail), float(modelgen::kRailHeight));
}

} // namespace
