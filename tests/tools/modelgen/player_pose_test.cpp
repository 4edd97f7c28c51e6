// The footballer's moves, read from world bone positions of the loaded model
// at chosen frames: standing upright, in place, feet alternating, kicks,
// headers, dives, throws, celebrations and get-ups that look like themselves.
#include "model_support.h"

#include "game/match/play/player_anims.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using playeranims::kSequences;
using playeranims::Number;

struct P { float x = 0, y = 0, z = 0; };

// Distance over the ground plane only: y is height here, so two bones directly above each other
// are 0 apart.
float Flat(const P& a, const P& b) { return std::hypot(a.x - b.x, a.z - b.z); }
float Dist(const P& a, const P& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

// These strings are both the names looked up in the model and the keys of the map At returns, so a
// test must use the same spelling, down to the 1 in Head1 and LeftToeBase1.
const char* const kBones[] = {"Hips", "Spine", "Spine1", "Neck", "Head1", "RightShoulder", "RightArm",
                              "RightForeArm", "RightHand1", "LeftShoulder", "LeftArm", "LeftForeArm", "LeftHand",
                              "RightUpLeg", "RightLeg", "RightFoot", "RightToeBase", "LeftUpLeg", "LeftLeg1",
                              "LeftFoot", "LeftToeBase1"};

// Loads the player afresh for each test and turns a sequence name and frame into bone positions.
// The base SetUp has to come first, because it clears the world the model is then loaded into.
class PlayerPoseTest : public ModelTest {
protected:
    e3d::EntityPtr m;
    void SetUp() override
    {
        ModelTest::SetUp();
        m = e3d::LoadAnimMesh(DataFile("Media/Player/Player.kqf"));
        ASSERT_NE(m, nullptr);
        // Extraction follows the table's order, because the tests count sequences from 1 in that
        // order and use 0 for the whole animation: entry i of kSequences is played as sequence i +
        // 1.
        for (const auto& r : kSequences) e3d::ExtractAnimSeq(m, r.first, r.last);
    }
    // World bone positions at a frame counted from the sequence's start.
    std::map<std::string, P> At(int seq, int frame)
    {
        e3d::SetAnimTime(m, float(frame), seq);
        std::map<std::string, P> out;
        for (const char* name : kBones) {
            e3d::EntityPtr b = e3d::FindChild(m, name);
            // A bone that is not found gets no entry, and reading it later with b[name] gives the
            // zero P, a point at the origin.
            if (b) out[name] = {e3d::EntityX(b, 1), e3d::EntityY(b, 1), e3d::EntityZ(b, 1)};
        }
        return out;
    }
    // Poses the model at the sequence's final frame. Ranges include both ends and At counts from
    // 0, so a range of 355 to 359 ends at frame 4.
    std::map<std::string, P> Last(const char* seq)
    {
        const auto& r = kSequences[size_t(Number(seq) - 1)];
        return At(Number(seq), r.last - r.first);
    }
    static int Length(const char* seq)
    {
        const auto& r = kSequences[size_t(Number(seq) - 1)];
        return r.last - r.first;
    }
};

} // namespace

TEST_F(PlayerPoseTest, StandsUprightOnTheGroundFacingPlusZ)
{
    auto b = At(Number("STAND"), 0);
    for (const char* toe : {"RightToeBase", "LeftToeBase1"}) EXPECT_NEAR(b[toe].y, 0, 3) << toe;
    EXPECT_GT(b["Head1"].y, b["Neck"].y);
    EXPECT_GT(b["Neck"].y, b["Spine"].y);
    EXPECT_GT(b["Spine"].y, b["Hips"].y);
    // The head may be at most 10 units off the hips horizontally, which together with the rising
    // heights above makes the spine upright and not merely ordered.
    EXPECT_LT(Flat(b["Head1"], b["Hips"]), 10);
    EXPECT_GT(b["Head1"].y, 150);
    // Toes ahead of the ankles, the right hand on +x.
    EXPECT_GT(b["RightToeBase"].z, b["RightFoot"].z + 5);
    EXPECT_GT(b["RightHand1"].x, 10);
    EXPECT_LT(b["LeftHand"].x, -10);
}

TEST_F(PlayerPoseTest, MovesStayInPlaceWithoutJumps)
{
    // Sequence 0 runs through the whole animation, so this also covers frames that belong to no
    // named sequence. The hips must stay within 30 units of the origin on the ground plane.
    for (int f = 0; f <= playeranims::kFrames; ++f) {
        auto b = At(0, f);
        ASSERT_LE(std::hypot(b["Hips"].x, b["Hips"].z), 30) << "frame " << f;
    }
    for (int s = 1; s <= playeranims::kCount; ++s) {
        const auto& r = kSequences[size_t(s - 1)];
        // The comparison starts anew with each sequence, so the change of pose between two
        // neighbouring sequences in the table is not counted as a jump.
        auto prev = At(s, 0);
        for (int f = 1; f <= r.last - r.first; ++f) {
            auto cur = At(s, f);
            for (const char* name : kBones) ASSERT_LT(Dist(prev[name], cur[name]), 60) << r.name << " frame " << f << " " << name;
            prev = cur;
        }
    }
}

TEST_F(PlayerPoseTest, CyclesCloseAndAlternateTheFeet)
{
    for (const char* seq : {"WALK", "RUN", "SPRINT", "GK_WALK", "GK_RUN", "GK_SPRINT", "GK_BALLWALK"}) {
        SCOPED_TRACE(seq);
        auto first = At(Number(seq), 0), last = Last(seq);
        // The closing frame must repeat the opening one to within half a unit for each bone, so
        // that a looped cycle shows no step at the seam.
        for (const char* name : kBones) EXPECT_LT(Dist(first[name], last[name]), 0.5f) << name;
        float most = 0, least = 0;
        for (int f = 0; f <= Length(seq); ++f) {
            auto b = At(Number(seq), f);
            // Positive while the right toe leads and negative while the left one does: right at z
            // 20 and left at z -5 give 25. Passing both limits below therefore takes a frame with
            // each foot in front.
            const float ahead = b["RightToeBase"].z - b["LeftToeBase1"].z;
            most = std::max(most, ahead);
            least = std::min(least, ahead);
        }
        EXPECT_GT(most, 15);
        EXPECT_LT(least, -15);
    }
}

TEST_F(PlayerPoseTest, KicksSwingTheNamedFootForwardAndUp)
{
    const struct { const char* seq; const char* foot; const char* other; } kicks[] = {
        {"SHORTKICK_R", "RightToeBase", "LeftToeBase1"}, {"LONGKICK_R", "RightToeBase", "LeftToeBase1"},
        {"SHORTKICK_L", "LeftToeBase1", "RightToeBase"}, {"LONGKICK_L", "LeftToeBase1", "RightToeBase"}};
    for (const auto& k : kicks) {
        SCOPED_TRACE(k.seq);
        // The rise is measured from the foot's own height in the first frame, not from the ground,
        // so a foot that starts raised gains nothing from it.
        const float startY = At(Number(k.seq), 0)[k.foot].y;
        float ahead = -1000, rise = -1000, otherHigh = 0;
        for (int f = 0; f <= Length(k.seq); ++f) {
            auto b = At(Number(k.seq), f);
            // Taken relative to the hips, so a body that drifts forward does not pass for a
            // swinging leg. The best reach and the best rise may come from different frames.
            ahead = std::max(ahead, b[k.foot].z - b["Hips"].z);
            rise = std::max(rise, b[k.foot].y - startY);
            otherHigh = std::max(otherHigh, b[k.other].y);
        }
        EXPECT_GT(ahead, 30);
        EXPECT_GT(rise, 20);
        EXPECT_LT(otherHigh, 12);   // the standing foot stays down
    }
}

TEST_F(PlayerPoseTest, KeyFramesAreTheLastFrames)
{
    const struct { const char* seq; int key; } keys[] = {
        {"JUMPINGHEADER", playeranims::kFrameJumpingHeader}, {"JUMPINGHEADER2", playeranims::kFrameJumpingHeader2},
        {"DIVINGHEADER", playeranims::kFrameDive},           {"SLIDETACKLE", playeranims::kFrameSlide},
        {"THROWLIFT", playeranims::kFrameThrowLift},         {"CELEBRATE1", playeranims::kFrameCelebrate1},
        {"CELEBRATE3", playeranims::kFrameCelebrate3},       {"GK_JUMP", playeranims::kFrameGkJump},
        {"GK_DIVE_R", playeranims::kFrameGkDiveR},           {"GK_DIVE_L", playeranims::kFrameGkDiveL}};
    // The constants are frames counted from the sequence's start, like At's argument. Changing a
    // range in the table without its constant fails here.
    for (const auto& k : keys) EXPECT_EQ(k.key, Length(k.seq)) << k.seq;
}

TEST_F(PlayerPoseTest, HeadersDivesThrowsAndCelebrationsHoldTheirPoses)
{
    for (const char* seq : {"JUMPINGHEADER", "JUMPINGHEADER2", "DIVINGHEADER"}) {
        auto b = Last(seq);
        EXPECT_GT(b["Head1"].z, b["Hips"].z + 5) << seq;
    }
    for (const char* seq : {"JUMPINGHEADER", "JUMPINGHEADER2"}) {
        auto b = Last(seq);
        // The lower of the two toes is tested, so both feet have to be in the air.
        EXPECT_GT(std::min(b["RightToeBase"].y, b["LeftToeBase1"].y), 15) << seq << ": off the ground";
    }
    // Lying or sliding: hips low, the body within 35 degrees of level.
    for (const char* seq : {"DIVINGHEADER", "SLIDETACKLE", "GK_DIVE_R", "GK_DIVE_L"}) {
        SCOPED_TRACE(seq);
        auto b = Last(seq);
        EXPECT_LT(b["Hips"].y, 40);
        const float rise = std::abs(b["Head1"].y - b["Hips"].y);
        // The tangent of 35 degrees is about 0.70, so with head and hips 60 units apart on the
        // ground plane their heights may differ by about 42. The absolute value lets the head be
        // the lower end.
        EXPECT_LT(rise, std::tan(35 * 3.14159f / 180) * Flat(b["Head1"], b["Hips"]));
    }
    // A dive to the right goes toward +x, the side of the right hand when standing. The head must
    // lead the hips that way, and the hips themselves must have left the centre.
    EXPECT_GT(Last("GK_DIVE_R")["Head1"].x - Last("GK_DIVE_R")["Hips"].x, 30);
    EXPECT_GT(Last("GK_DIVE_R")["Hips"].x, 5);
    EXPECT_LT(Last("GK_DIVE_L")["Head1"].x - Last("GK_DIVE_L")["Hips"].x, -30);
    EXPECT_LT(Last("GK_DIVE_L")["Hips"].x, -5);
    for (const char* seq : {"THROWLIFT", "GK_JUMP"}) {
        auto b = Last(seq);
        EXPECT_GT(b["RightHand1"].y, b["Head1"].y + 10) << seq;
        EXPECT_GT(b["LeftHand"].y, b["Head1"].y + 10) << seq;
    }
    for (const char* seq : {"CELEBRATE1", "CELEBRATE2", "CELEBRATE3", "CELEBRATE4"}) {
        auto b = Last(seq);
        // One raised hand is enough for a celebration, whereas the throw and the keeper's jump
        // above need both.
        EXPECT_GT(std::max(b["RightHand1"].y, b["LeftHand"].y), b["Head1"].y + 10) << seq;
    }
}

TEST_F(PlayerPoseTest, OverlapsShareTheirFrames)
{
    // The fall is the end of the diving header; the first celebration starts
    // inside the throw-in.
    for (int f = 0; f <= Length("FALL"); ++f) {
        // The offset turns a file frame into one of the longer sequence: FALL starts at 269 and
        // DIVINGHEADER at 249, so frame 0 of the one is frame 20 of the other.
        auto a = At(Number("FALL"), f), b = At(Number("DIVINGHEADER"), 269 - 249 + f);
        for (const char* name : kBones) EXPECT_LT(Dist(a[name], b[name]), 0.01f);
    }
    for (int f = 0; f <= 359 - 355; ++f) {
        auto a = At(Number("CELEBRATE1"), f), b = At(Number("THROWIN"), 355 - 335 + f);
        for (const char* name : kBones) EXPECT_LT(Dist(a[name], b[name]), 0.01f);
    }
    // Follow-ups start where their move ended.
    const struct { const char* from; const char* to; } chains[] = {
        {"DIVINGHEADER", "DIVEGETUP"}, {"SLIDETACKLE", "SLIDEGETUP"}, {"THROWLIFT", "THROWIN"},
        {"GK_JUMP", "GK_JUMPLAND"},    {"GK_DIVE_R", "GK_DIVEGETUP_R"}, {"GK_DIVE_L", "GK_DIVEGETUP_L"}};
    for (const auto& c : chains) {
        auto a = Last(c.from), b = At(Number(c.to), 0);
        // Six units are allowed here against 0.01 for shared frames: the two poses only have to be
        // close enough to follow on from each other.
        for (const char* name : kBones) EXPECT_LT(Dist(a[name], b[name]), 6) << c.from << " " << name;
    }
}

TEST_F(PlayerPoseTest, GetUpsEndStanding)
{
    for (const char* seq : {"DIVEGETUP", "SLIDEGETUP", "GK_DIVEGETUP_R", "GK_DIVEGETUP_L", "GK_JUMPLAND"}) {
        SCOPED_TRACE(seq);
        auto b = Last(seq);
        EXPECT_GT(b["Head1"].y, 140);
        EXPECT_GT(b["Hips"].y, 75);
        EXPECT_LT(Flat(b["Head1"], b["Hips"]), 30);
        // Only the lower foot has to be on the ground, within 4 units, so a sequence may end with
        // the other one lifted.
        EXPECT_NEAR(std::min(b["RightToeBase"].y, b["LeftToeBase1"].y), 0, 4);
    }
}
