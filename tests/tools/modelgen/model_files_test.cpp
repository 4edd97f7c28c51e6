// The generated model files: they check, load as themselves, come out the
// same from every build, and have the sizes the game scales them by.
#include "model_support.h"

#include "game/match/play/player_anims.h"
#include "game/model/player_layout.h"
#include "platform/pixmap.h"
#include "support/test_support.h"
#include "kqf/kqf_writer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Paths hold for both the build's data folder and any folder the generator writes to, which is
// what lets TwoRunsWriteTheSameBytes compare the two.
const char* const kModels[] = {"Media/Player/Player.kqf",          "Media/Ball/ball.kqf",
                               "Media/Pitch/GoalSquarePosts.kqf",  "Media/Pitch/GoalNet.kqf",
                               "Media/Pitch/NetStands.kqf",        "Media/Pitch/Cone.kqf",
                               "Media/Pitch/Dome.kqf",             "Media/Pitch/Flag.kqf",
                               "Media/Horse/Horse.kqf",            "Media/Horse/Railing.kqf"};

// The shirt digits Num0 to Num9 are not listed here; the test that uses this table adds them in a
// loop.
const char* const kPictures[] = {
    "Media/Player/MyCube.png", "Media/Player/Cursor2.png", "Media/Ball/Ball_Normal.png", "Media/Ball/Ball_Yellow.png",
    "Media/Ball/Ball_Black.png", "Media/Ball/Ball_Red.png", "Media/Ball/Ball_Blue.png", "Media/Ball/Ball_Snow.png",
    "Media/Pitch/Netting.png", "Media/Pitch/ConeMapr.png", "Media/Pitch/ConeMapb.png", "Media/Pitch/ConeMapg.png",
    "Media/Pitch/Spot.png", "Media/Pitch/D.png", "Media/Pitch/Target.png", "Media/Pitch/Target1.png",
    "Media/Pitch/Target2.png", "Media/Pitch/Target3.png", "Media/Ball/Shadow.png", "Media/Ball/Bounce.png",
    "Media/Ball/Cursor1.png"};

// Reads in binary so no byte is translated. A file that cannot be opened gives an empty string,
// which is why callers check for emptiness before trusting a comparison.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Surfaces count from 1 up to and including CountSurfaces, unlike the vertices within a surface,
// which count from 0.
int Vertices(const e3d::EntityPtr& mesh)
{
    int n = 0;
    for (int s = 1; s <= e3d::CountSurfaces(mesh); ++s) n += e3d::CountVertices(e3d::GetSurface(mesh, s));
    return n;
}

} // namespace

TEST_F(ModelTest, EveryModelChecksAndLoadsAsItself)
{
    for (const char* name : kModels) {
        SCOPED_TRACE(name);
        const std::string bytes = Slurp(DataFile(name));
        ASSERT_FALSE(bytes.empty());
        std::string error;
        // Only the error matters here; the dumped text is dropped.
        kqf::Dump(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
        EXPECT_EQ(error, "");
        // The engine's stand-in for a missing file is a 24-vertex cube.
        const std::string file(name);
        // The dot in "Horse." matters: it matches Horse.kqf but not the folder in
        // Media/Horse/Railing.kqf, which is loaded as a plain mesh.
        const bool animated = file.find("Player") != std::string::npos || file.find("Horse.") != std::string::npos;
        e3d::EntityPtr m = animated ? e3d::LoadAnimMesh(DataFile(name)) : e3d::LoadMesh(DataFile(name));
        ASSERT_NE(m, nullptr);
        EXPECT_GT(Vertices(m), 24);
    }
}

TEST_F(ModelTest, TwoRunsWriteTheSameBytes)
{
    testsupport::TempDir a, b;
    for (const auto* dir : {&a, &b}) {
        // The generator runs twice with the same sources into two separate folders, so anything
        // that varies between runs shows as a difference.
        const std::string cmd = std::string("TVL_NULL_PLATFORM=1 ") + MODELGEN_EXE + " " + MODELGEN_SOURCES + " " + dir->str() + " > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::vector<std::string> all(std::begin(kModels), std::end(kModels));
    all.insert(all.end(), std::begin(kPictures), std::end(kPictures));
    for (int d = 0; d <= 9; ++d) all.push_back("Media/Player/Num" + std::to_string(d) + ".png");
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        const std::string first = Slurp(a.str() + name);
        // Two missing files would both read as empty and compare equal, so the first is checked
        // for content.
        EXPECT_FALSE(first.empty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary contents, as
        // EXPECT_EQ would.
        EXPECT_TRUE(first == Slurp(b.str() + name));
        // And the build's own copy is the same.
        EXPECT_TRUE(first == Slurp(DataFile(name)));
    }
}

TEST_F(ModelTest, FootballerHasItsBonesSequencesAndSize)
{
    e3d::EntityPtr m = e3d::LoadAnimMesh(DataFile("Media/Player/Player.kqf"));
    ASSERT_NE(m, nullptr);
    // Bones are looked up by exact name, so a renamed bone fails here with its name in the
    // message.
    for (const char* bone : {"Head1", "Hips", "Neck", "Spine", "RightHand1", "LeftHand", "RightLeg", "LeftLeg1",
                             "RightToeBase", "LeftToeBase1"})
        EXPECT_NE(e3d::FindChild(m, bone), nullptr) << bone;
    for (int i = 0; i < playeranims::kCount; ++i) {
        const auto& r = playeranims::kSequences[size_t(i)];
        // The number returned is the count of sequences so far, starting at 1, so the table's
        // entry i must become sequence i + 1.
        EXPECT_EQ(e3d::ExtractAnimSeq(m, r.first, r.last), i + 1) << r.name;
        // AnimLength reports on the sequence being played, so the new one has to be selected
        // first.
        e3d::SetAnimTime(m, 0, i + 1);
        // The length is last minus first: a range from 10 to 30 is 20 long, not 21.
        EXPECT_EQ(e3d::AnimLength(m), r.last - r.first) << r.name;
    }
    EXPECT_LE(Vertices(m), 3000);
    // Lying along +z: the depth is the body height, the height its depth.
    EXPECT_GE(e3d::MeshDepth(m), 170);
    EXPECT_LE(e3d::MeshDepth(m), 190);
    EXPECT_GE(e3d::MeshHeight(m), 20);
    EXPECT_LE(e3d::MeshHeight(m), 45);
    EXPECT_GE(e3d::MeshWidth(m), 35);
    EXPECT_LE(e3d::MeshWidth(m), 70);
}

TEST_F(ModelTest, FootballerTextureFollowsTheKitLayout)
{
    e3d::EntityPtr m = e3d::LoadAnimMesh(DataFile("Media/Player/Player.kqf"));
    ASSERT_NE(m, nullptr);
    // The texture hangs on the brush of the mesh's first surface. Its size must equal the
    // layout's, because the layout's pixel positions are meant for a picture of that size.
    e3d::TexturePtr tex = e3d::GetBrushTexture(e3d::GetSurfaceBrush(e3d::GetSurface(m, 1)));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(e3d::TextureWidth(tex), playerlayout::kTextureW);
    EXPECT_EQ(e3d::TextureHeight(tex), playerlayout::kTextureH);
    PixmapPtr kit = LoadPixmap(DataFile("Media/Player/MyKit0.png"));
    ASSERT_TRUE(kit);
    EXPECT_EQ(PixmapWidth(kit), playerlayout::kTextureW);
    EXPECT_EQ(PixmapHeight(kit), playerlayout::kTextureH);
    e3d::SurfacePtr s = e3d::GetSurface(m, 1);
    // Texture coordinates stay within 0 to 1, so no vertex points outside the kit picture.
    for (int v = 0; v < e3d::CountVertices(s); ++v) {
        EXPECT_GE(e3d::VertexU(s, v), 0.0f);
        EXPECT_LE(e3d::VertexU(s, v), 1.0f);
        EXPECT_GE(e3d::VertexV(s, v), 0.0f);
        EXPECT_LE(e3d::VertexV(s, v), 1.0f);
    }
    for (int d = 0; d <= 9; ++d) {
        PixmapPtr digit = LoadPixmap(DataFile("Media/Player/Num" + std::to_string(d) + ".png"));
        ASSERT_TRUE(digit);
        EXPECT_EQ(PixmapWidth(digit), playerlayout::kDigitW);
    }
    // One digit and a pair are both centred on the shirt's back.
    const double back = (playerlayout::kTorsoBackLeft + playerlayout::kTorsoBackRight) / 2.0;
    // A single digit's centre is its left edge plus half its width.
    EXPECT_NEAR(playerlayout::kNumberLeft1 + playerlayout::kDigitW / 2.0, back, 1);
    // A pair runs from the first digit's left edge to the second's right edge, where the second
    // starts kNumberGap further on. With left 10, gap 12 and width 10 it spans 10 to 32, and (10 +
    // 12 + 10 + 10) / 2 gives the centre 21.
    EXPECT_NEAR((playerlayout::kNumberLeft2 + playerlayout::kNumberGap + playerlayout::kNumberLeft2 +
                 playerlayout::kDigitW) / 2.0, back, 1);
}

TEST_F(ModelTest, PropsHaveTheirRealSizes)
{
    // The sizes are those after scaling, and a negative one means that side is not checked. The
    // posts at scale 0.07 must be about 73.2 / 0.07 = 1046 units wide in the file.
    struct Case { const char* file; float scale; float width, height, depth, tolerance; };
    const Case cases[] = {
        {"Media/Pitch/GoalSquarePosts.kqf", 0.07f, 73.2f, 24.4f, 1.2f, 1},
        {"Media/Pitch/Flag.kqf", 0.05f, -1, 15, -1, 0.5f},
        {"Media/Pitch/Cone.kqf", 1, -1, 3, -1, 0.1f},
        {"Media/Ball/ball.kqf", 1, 8, 8, 8, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        e3d::EntityPtr m = e3d::LoadMesh(DataFile(c.file));
        ASSERT_NE(m, nullptr);
        if (c.width >= 0) { EXPECT_NEAR(e3d::MeshWidth(m) * c.scale, c.width, c.tolerance); }
        if (c.height >= 0) { EXPECT_NEAR(e3d::MeshHeight(m) * c.scale, c.height, c.tolerance); }
        if (c.depth >= 0) { EXPECT_NEAR(e3d::MeshDepth(m) * c.scale, c.depth, c.tolerance); }
    }
    // The net and its stands reach back behind the goal line (+z).
    e3d::EntityPtr net = e3d::LoadMesh(DataFile("Media/Pitch/GoalNet.kqf"));
    // Uses the same 0.07 scale as the posts, so the raw depth must be near 286 units.
    EXPECT_NEAR(e3d::MeshDepth(net) * 0.07f, 20, 1.5f);
    // The dome is a low disc.
    e3d::EntityPtr dome = e3d::LoadMesh(DataFile("Media/Pitch/Dome.kqf"));
    // Low means less than half as high as it is wide.
    EXPECT_LT(e3d::MeshHeight(dome) * 2, e3d::MeshWidth(dome));
    // The surface Engine.ini names for the corner flag's cloth is the cloth:
    // all of it high on the pole.
    int flagSurface = 0;
    std::ifstream ini(DataFile("Settings/Engine.ini"));
    // rfind at position 0 tests whether the line starts with the key, and 12 is the key's length
    // with its equals sign, so "FlagSurface=2" gives 2. If the key occurs more than once the last
    // one counts.
    for (std::string line; std::getline(ini, line);)
        if (line.rfind("FlagSurface=", 0) == 0) flagSurface = std::stoi(line.substr(12));
    e3d::EntityPtr flag = e3d::LoadMesh(DataFile("Media/Pitch/Flag.kqf"));
    e3d::SurfacePtr cloth = e3d::GetSurface(flag, flagSurface);
    ASSERT_NE(cloth, nullptr);
    // At the flag's scale of 0.05 every cloth vertex must lie above 11 of the flag's 15 units of
    // height, which is 220 in the file. A surface that included the pole's foot would fail.
    for (int v = 0; v < e3d::CountVertices(cloth); ++v) EXPECT_GT(e3d::VertexY(cloth, v) * 0.05f, 11);
}
