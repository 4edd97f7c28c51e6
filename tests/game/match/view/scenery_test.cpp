// The scenery around the pitch on the null backend: the crowd's recolour,
// the hoardings' layout and pictures, the sky box, the waving flags, and
// what the squads' set-up builds by match kind and detail, on a career of
// the small test world; the looks never change a seeded headless match.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_fixture.h"
#include "game/match/core/match_clock.h"
#include "game/match/engine/match_runner.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"
#include "game/match/pitch/stands.h"
#include "game/match/teams/teams.h"
#include "game/match/view/match_camera.h"
#include "game/match/view/match_looks.h"
#include "looks_support.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/shell/colours.h"
#include "game/model/kit.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Four pixels, one rule each: (254, 254, 254) takes the first colour, (0, 0, 254) the second, a
// near miss stays, and so does an empty pixel. 10, 20, 30 is 0A141E in hex and 40, 50, 60 is
// 28323C.
TEST(Scenery, CrowdRecolourTakesExactMarkersOnly)
{
    PixmapPtr p = CreatePixmap(4, 1, PF_RGBA8888);
    p->WritePixel(0, 0, 0x80FEFEFE);
    p->WritePixel(1, 0, 0xFF0000FE);
    p->WritePixel(2, 0, 0xFFFEFEFD);
    p->WritePixel(3, 0, 0x00000000);
    looks::RecolourCrowd(p, 10, 20, 30, 40, 50, 60);
    EXPECT_EQ(p->ReadPixel(0, 0), 0x800A141Eu) << "first colour, alpha kept";
    EXPECT_EQ(p->ReadPixel(1, 0), 0xFF28323Cu) << "second colour";
    EXPECT_EQ(p->ReadPixel(2, 0), 0xFFFEFEFDu) << "(254, 254, 253) stays";
    EXPECT_EQ(p->ReadPixel(3, 0), 0x00000000u);
}

// The second colour has to differ from the home side's first shirt colour. The second shirt colour
// is tried, then the shorts, and the away shirt is what remains: with 1, 1, 1 at home and 4 away
// the answer is 4.
TEST(Scenery, CrowdSecondColourChain)
{
    struct Case {
        int shirt1, shirt2, shorts, awayShirt, expected;
    };
    for (const Case& c : {Case{1, 2, 3, 4, 2}, Case{1, 1, 3, 4, 3}, Case{1, 1, 1, 4, 4}}) {
        TKit home, away;
        home.m_ShirtCol1 = c.shirt1;
        home.m_ShirtCol2 = c.shirt2;
        home.m_ShortsCol = c.shorts;
        away.m_ShirtCol1 = c.awayShirt;
        EXPECT_EQ(looks::CrowdSecondColour(home, away), c.expected);
    }
}

TEST(Scenery, HoardingLayoutFromTheBoardWidth)
{
    // w 60, d 47; lines of the shipped pitch.
    const int w = 60, d = 47, L = -340, R = 340, g1 = 520, g2 = -520;
    // Index, turn and the expected place. Boards start half a width in from a corner and follow at
    // 66, so board 0 is at -340 + 30 = -310 and board 1 at -244. They stand 47 behind their line:
    // 520 + 47 = 567. Boards 0 to 11 are behind the goals, 12 to 28 along the sides, and board 28
    // is the fifth from its corner, -490 + 4 * 66 = -226. The turn t changes the yaw of the boards
    // behind the goals, mirrored left to right and end to end, and leaves the sides at 90.
    struct Case {
        int i, t, x, z;
        float yaw;
    };
    const Case cases[] = {
        {0, 0, -310, 567, 0},   {1, 0, -244, 567, 0},  {2, 0, -178, 567, 0},   {3, 0, 310, 567, 0},
        {5, 0, 178, 567, 0},    {6, 0, -310, -567, 0}, {9, 0, 310, -567, 0},   {12, 0, -387, 490, 90},
        {13, 0, -387, 424, 90}, {16, 0, -387, -490, 90}, {20, 0, 387, 490, 90}, {24, 0, 387, -490, 90},
        {28, 0, 387, -226, 90}, {0, 12, -310, 567, 12}, {3, 12, 310, 567, -12}, {6, 12, -310, -567, -12},
        {11, 12, 178, -567, 12}, {12, 12, -387, 490, 90}, {27, 12, 387, -292, 90},
    };
    for (const Case& c : cases) {
        const THoardingPlace p = HoardingPlace(c.i, c.t, w, d, L, R, g1, g2);
        EXPECT_EQ(p.x, c.x) << c.i << " t " << c.t;
        EXPECT_EQ(p.z, c.z) << c.i << " t " << c.t;
        EXPECT_FLOAT_EQ(p.yaw, c.yaw) << c.i << " t " << c.t;
    }
}

TEST(Scenery, HoardingPicturesAreLowerCasePngOnlyAndNoneGivesNothingAtOnce)
{
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    testsupport::writeFile(dir.path() / "a" / "AD.PNG", "x");
    testsupport::writeFile(dir.path() / "b" / "ad.Png", "x");
    testsupport::writeFile(dir.path() / "b" / "board.png", "x");
    // The files hold a single letter and no picture, so the listing has to go by the name alone.
    const auto a = looks::HoardingFiles(dir.str() + "a/"), b = looks::HoardingFiles(dir.str() + "b/");
    EXPECT_TRUE(a.empty());
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], dir.str() + "b/board.png");
    TRandom random(5);
    // With no picture in either list the pick must end empty instead of drawing again and again;
    // with one picture in the second list, it fills all the boards.
    EXPECT_TRUE(looks::PickHoardings({a, a}, random).empty());
    const auto picked = looks::PickHoardings({a, b}, random);
    EXPECT_EQ(picked.size(), size_t(looks::kHoardings));
}

using SceneryData = LooksDataTest;

TEST_F(SceneryData, SkyBoxVerticesAndTextureCoordinates)
{
    const e3d::EntityPtr sky = looks::LoadSkyBox(false);
    ASSERT_TRUE(sky);
    // Surfaces count from 1, so the faces below are 1 to 5. The count is asserted first because
    // the loop fetches them by number.
    ASSERT_EQ(e3d::CountSurfaces(sky), 5) << "no floor";
    // Face, vertex: position / 7500 and (u, v).
    struct Case {
        // Positions are in units of 7500: vertex 2 of face 1 lies at (7500, -7500, -7500) and
        // shows the picture's corner (1, 1). Face 5 is the top, with y at 1 throughout, and its
        // coordinates are turned against those of the sides.
        int face, vertex;
        float x, y, z, u, v;
    };
    const Case cases[] = {{1, 0, -1, 1, -1, 0, 0}, {1, 2, 1, -1, -1, 1, 1}, {2, 1, 1, 1, 1, 1, 0},
                          {3, 3, 1, -1, 1, 0, 1}, {4, 2, -1, -1, -1, 1, 1}, {5, 0, -1, 1, 1, 0, 1},
                          {5, 1, 1, 1, 1, 0, 0},  {5, 3, -1, 1, -1, 1, 1}};
    for (const Case& c : cases) {
        const e3d::SurfacePtr s = e3d::GetSurface(sky, c.face);
        ASSERT_TRUE(s);
        EXPECT_EQ(e3d::CountVertices(s), 4);
        EXPECT_EQ(e3d::CountTriangles(s), 2);
        EXPECT_TRUE(e3d::GetBrushTexture(e3d::GetSurfaceBrush(s))) << "the face's picture";
        EXPECT_FLOAT_EQ(e3d::VertexX(s, c.vertex), 7500 * c.x) << c.face << "/" << c.vertex;
        EXPECT_FLOAT_EQ(e3d::VertexY(s, c.vertex), 7500 * c.y) << c.face << "/" << c.vertex;
        EXPECT_FLOAT_EQ(e3d::VertexZ(s, c.vertex), 7500 * c.z) << c.face << "/" << c.vertex;
        EXPECT_FLOAT_EQ(e3d::VertexU(s, c.vertex), c.u) << c.face << "/" << c.vertex;
        EXPECT_FLOAT_EQ(e3d::VertexV(s, c.vertex), c.v) << c.face << "/" << c.vertex;
    }
    // Flipped to face inwards: the first triangle (0, 1, 2) runs 2, 1, 0.
    const e3d::SurfacePtr front = e3d::GetSurface(sky, 1);
    EXPECT_EQ(e3d::TriangleVertex(front, 0, 0), 2);
    EXPECT_EQ(e3d::TriangleVertex(front, 0, 2), 0);
    e3d::FreeEntity(sky);
}

TEST_F(SceneryData, AFlagWavesOnlyHorizontally)
{
    std::unique_ptr<looks::TFlag> flag(looks::TFlag::Create("Media/Nations/NationIm_2.png", nullptr, 1, 3, 0.15f, 32));
    ASSERT_TRUE(flag->surf);
    // 32 strips have 33 edges of two vertices, 66 in all; vertex 2i is the upper end of edge i and
    // 2i + 1 the lower.
    ASSERT_EQ(e3d::CountVertices(flag->surf), 66);
    // The wave is read off the global clock, so a fixed time makes it repeatable. The clock is put
    // back straight after the update, before any check can fail.
    const long long kept = gMillisecs;
    gMillisecs = 1000;
    flag->Update(0.7f);
    gMillisecs = kept;
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    bool waved = false;
    for (int i = 0; i <= 32; ++i) {
        const e3d::SurfacePtr& s = flag->surf;
        const float x = e3d::VertexX(s, 2 * i);
        EXPECT_FLOAT_EQ(e3d::VertexY(s, 2 * i), 1);
        EXPECT_FLOAT_EQ(e3d::VertexY(s, 2 * i + 1), -1);
        EXPECT_FLOAT_EQ(e3d::VertexX(s, 2 * i + 1), x);
        EXPECT_FLOAT_EQ(e3d::VertexZ(s, 2 * i), e3d::VertexZ(s, 2 * i + 1)) << "a strip edge keeps its z";
        // The wave runs along x with a height of 0.15. At x 0 it gives sin(250 degrees) * 0.15,
        // about -0.141.
        EXPECT_NEAR(e3d::VertexZ(s, 2 * i), std::sin((250 + 300.0 * x) * kDeg) * 0.15, 1e-5);
        waved |= std::fabs(e3d::VertexZ(s, 2 * i)) > 0.01f;
    }
    EXPECT_TRUE(waved);
    // DestroyFlag() gives up the mesh but not the object, which the unique_ptr still deletes.
    flag->DestroyFlag();
    EXPECT_FALSE(flag->mesh);
}

// Matches on a small career with the window's looks installed through the team hooks. Load() takes
// a match up to its squads, and the scenery can then be read from looks::LooksScene(). That scene,
// the hooks, gDetail and the object list are all global, so TearDown() has to undo them for the
// next test.
class SceneryMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        ASSERT_TRUE(career_.Create());
        oldDetail_ = gDetail;
        InstallMatchLooks();
    }
    void TearDown() override
    {
        // The engine goes first, while the looks and the hooks it was set up with still exist; the
        // objects and the world follow last.
        engine_.reset();
        looks::FreeLooks();
        TeamsHooks() = {};
        gDetail = oldDetail_;
        TGameObject::FreeObjectsAll();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // Builds a match of the given kind and level up to the loaded squads, the point where the
    // scenery stands. The earlier engine is dropped before fixture_ is overwritten, because the
    // engine was given its address. The set-up calls build on one another and keep this order.
    TMatchEngine& Load(int kind, int level, int home, int away)
    {
        engine_.reset();
        fixture_ = TFixture();
        fixture_.m_MatchType = kind;
        fixture_.m_Level = level;
        fixture_.m_HomeTeam = home;
        fixture_.m_AwayTeam = away;
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, 0, 0, kind == 8 ? 3 : 0);
        engine_->SetUpPitch();
        engine_->SetUpSides();
        engine_->LoadSquads();
        return *engine_;
    }
    // Gives -1 when there is no net, so a missing net fails the comparison with white instead of
    // crashing.
    static float NetRed(const TMatchEngine& e) { return e.net1 ? e3d::GetEntityBrush(e.net1)->red : -1; }
    testsupport::TestCareer career_;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
    int oldDetail_ = 1;
};

TEST_F(SceneryMatchTest, WhatEachKindAndDetailBuilds)
{
    struct Case {
        // Detail 0 builds none of it even for kind 1, kind 6 has no stadium at detail 1, and kinds
        // 7 and 8 have the stadium but no crowd. Flags and boards go with the stadium.
        int kind, detail;
        bool stadium, fans;
    };
    const Case cases[] = {{1, 1, true, true}, {1, 0, false, false}, {6, 1, false, false},
                          {7, 1, true, false}, {8, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " detail " + std::to_string(c.detail));
        gDetail = c.detail;
        const TMatchEngine& e = Load(c.kind, 0, PlayerClubId, 1);
        const looks::TLooksScene& s = looks::LooksScene();
        EXPECT_EQ(bool(s.stadium), c.stadium);
        EXPECT_EQ(bool(s.flag1) && bool(s.flag4), c.stadium);
        EXPECT_EQ(bool(s.hoardings[0]) && bool(s.hoardings[28]), c.stadium);
        EXPECT_EQ(bool(s.fans), c.fans);
        EXPECT_EQ(bool(s.fanTex), c.fans);
        if (!c.stadium) EXPECT_FLOAT_EQ(NetRed(e), 1.0f) << "the nets stay white";
        if (c.stadium && c.kind == 1) {
            // Every hoarding has a picture; footballers are dressed.
            for (const auto& t : s.hoardingTex) EXPECT_TRUE(t);
            for (TGameObject* o : TGameObject::List())
                if (auto* p = dynamic_cast<TPlayer*>(o)) EXPECT_TRUE(p->m_KitTex);
        }
        engine_->FreeEngine();
        // The scene is asked for again after FreeEngine(), which has to release the looks along
        // with the match.
        EXPECT_FALSE(looks::LooksScene().stadium) << "freed with the engine";
    }
}

TEST_F(SceneryMatchTest, TheCrowdWearsTheHomeColours)
{
    gDetail = 1;
    const TMatchEngine& e = Load(1, 0, PlayerClubId, 1);
    const PixmapPtr fans = looks::LooksScene().fanPixmap;
    ASSERT_TRUE(fans);
    int r = 0, g = 0, b = 0;
    GetColour(e.Club1->m_Kit[0].m_ShirtCol1, r, g, b);
    // Packed as red, green, blue to match a pixel whose alpha is masked off. No marker colour may
    // be left in the picture, and the home colour must cover more than a stray few pixels.
    const uint32_t home = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    int homePixels = 0;
    for (int y = 0; y < fans->Height(); ++y)
        for (int x = 0; x < fans->Width(); ++x) {
            const uint32_t rgb = fans->ReadPixel(x, y) & 0xFFFFFF;
            EXPECT_NE(rgb, 0xFEFEFEu);
            EXPECT_NE(rgb, 0x0000FEu);
            homePixels += rgb == home;
        }
    EXPECT_GT(homePixels, 100);
    EXPECT_TRUE(fs::is_empty(gSaveLoc + "Images/Temp") || !fs::exists(gSaveLoc + "Images/Temp/tempFans.png"));
}

TEST_F(SceneryMatchTest, TwoNationsGetWavingFlagsAndAFolderOfNoPicturesPlainHoardings)
{
    gDetail = 1;
    // Level 1 makes 1 and 2 nations here, and it is for them that the two waving flags exist.
    Load(1, 1, 1, 2);
    ASSERT_TRUE(looks::MatchFlag(1));
    ASSERT_TRUE(looks::MatchFlag(2));
    EXPECT_TRUE(looks::MatchFlag(1)->brush) << "the nation's picture";
    looks::UpdateMatchFlags(1);
    engine_->FreeEngine();
    EXPECT_FALSE(looks::MatchFlag(1));

    // A data folder whose hoarding folders hold only "AD.PNG".
    testsupport::TempDir app;
    const std::string data = testsupport::dataDir();
    for (const char* f : {"Media/Stadiums/MyHoardings/", "Media/Stadiums/Ads/", "Media/Stadiums/Small/", "Media/Pitch/",
                          "Media/Player/", "Media/Ball/", "Settings/"})
        fs::create_directories(app.str() + f);
    for (const char* f : {"Media/Stadiums/MyHoardings/hoarding.kqf", "Media/Stadiums/Stadium.kqf", "Settings/Engine.ini"})
        fs::copy_file(data + f, app.str() + f);
    testsupport::writeFile(app.str() + "Media/Stadiums/MyHoardings/AD.PNG", "x");
    testsupport::FolderSwap folders;
    folders.App(app.str());
    // The engine is made after the folder swap, so that it works from the copied settings and
    // models. Only the stands and the stadium are set up, which is why the squads' files are not
    // needed.
    engine_ = std::make_unique<TMatchEngine>();
    fixture_.m_Level = 0;
    engine_->SetUpEngine(&fixture_, 0, 0, 0);
    engine_->SetUpStands();
    looks::SetUpStadium(*engine_);
    const looks::TLooksScene& s = looks::LooksScene();
    ASSERT_TRUE(s.hoardings[28]);
    // The boards stand, but with no picture on any of them.
    for (const auto& t : s.hoardingTex) EXPECT_FALSE(t);
    engine_->FreeEngine();
}

// What the ball meets round the pitch: a computer match of a seed builds
// the same stands and boards (collision type 5) with the window's looks
// installed as without them, drawn only with them; a ball driven at a
// board and at a stand comes back off it.
TEST_F(SceneryMatchTest, BoardsAndStandsStopTheBallHeadlessAsInTheWindow)
{
    gDetail = 1;
    struct TSolid {
        float x, y, z, yaw, width, height;
        // Compares floats exactly: both matches start from the same fixture and seed, so even a
        // tiny shift is a real difference.
        bool operator==(const TSolid&) const = default;
    };
    // Reads the list in its own order, so the comparison also fails if the same solids were added
    // in another sequence.
    const auto solids = [] {
        std::vector<TSolid> out;
        for (const e3d::EntityPtr& e : e3d::TCollisionPair::ent_lists[5])
            out.push_back({e3d::EntityX(e, 1), e3d::EntityY(e, 1), e3d::EntityZ(e, 1), e3d::EntityYaw(e, 1),
                           e3d::MeshWidth(e), e3d::MeshHeight(e)});
        return out;
    };
    // A solid that is not drawn still exists and still collides; just its brush has an alpha of 0.
    const auto drawn = [](const e3d::EntityPtr& e) { return e3d::GetEntityBrush(e)->alpha > 0; };
    fixture_ = TFixture();
    fixture_.m_MatchType = 1;
    fixture_.m_HomeTeam = PlayerClubId;
    fixture_.m_AwayTeam = 1;
    std::vector<TSolid> window;
    {
        TComputerMatch match(fixture_, 11, 0);
        ASSERT_TRUE(match.Engine().stadium);
        EXPECT_TRUE(drawn(match.Engine().stadium));
        EXPECT_TRUE(drawn(match.Engine().hoardings[28]));
        window = solids();
        match.End();
    }
    // Emptying the hooks takes the window's looks away. The first match has ended and left its
    // block by now, so the list of solids holds this match's alone.
    TeamsHooks() = {};
    TComputerMatch match(fixture_, 11, 0);
    TMatchEngine& e = match.Engine();
    ASSERT_TRUE(e.stadium);
    EXPECT_FALSE(drawn(e.stadium)) << "headless nothing is drawn";
    EXPECT_FALSE(drawn(e.hoardings[0]));
    // The stadium, 29 boards and the two net stands.
    EXPECT_EQ(solids().size(), 32u);
    EXPECT_TRUE(solids() == window) << "the window's looks moved what the ball meets";

    TBall* ball = TBall::SelectActiveBall();
    ASSERT_NE(ball, nullptr);
    // The line of the boards along the right side, which the ball must not pass in the first case
    // and starts beyond in the second.
    const float board = float(e.SideLineR) + Yards(7);
    struct Case {
        const char* what;
        float x, z, wall;
    };
    // Board 20 stands behind the right touch line near GoalLine1; level with
    // the halfway line no board stands before the stand's front.
    const Case cases[] = {{"a board", float(e.SideLineR) + 10, float(e.GoalLine1) - 40, board},
                          {"a stand", board + 10, 0, float(e.SideLineR) + Yards(15)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nobody may control or hold the ball, so that its own velocity carries it.
        ball->m_iControlledBy = 0;
        ball->m_iHeld = 0;
        e3d::PositionEntity(ball->mesh, c.x, ball->radius, c.z);
        // Follows the jump to a new place, so that the placing itself is not taken for a move
        // through whatever lies between.
        e3d::ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(12, 0, 0);
        bool back = false;
        for (int step = 0; step < 60 && !back; ++step) {
            // The ball moves first and the world update then settles the collision, so the turn is
            // looked for after both. A bounce shows as a negative x velocity; 60 steps without one
            // is a failure.
            ball->MoveAndGroove();
            e3d::UpdateWorld(MatchClock().GameSpeed());
            back = ball->vecVelocity.X < 0;
        }
        EXPECT_TRUE(back) << "the ball went on to x " << ball->GetX();
        EXPECT_LT(ball->GetX(), c.wall);
        // The lower bound catches a ball thrown back past its start in the step that turned it.
        EXPECT_GT(ball->GetX(), c.x - 1);
    }
    match.End();
}

// The stadium fades while it hides the ball in every kind of match that
// has one, and when the crowd's picture cannot be loaded: its own set-up
// registers it with the camera. Seen from behind a stand, low.
TEST_F(SceneryMatchTest, TheStadiumFadesInEveryKindThatHasOne)
{
    gDetail = 1;
    struct Case {
        int kind;
        bool crowdPicture;
    };
    for (const Case& c : {Case{1, true}, Case{7, true}, Case{8, true}, Case{1, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.crowdPicture ? "" : ", no crowd picture"));
        TMatchEngine& e = Load(c.kind, 0, PlayerClubId, 1);
        // Declared outside the inner block so that the folder lasts for the rest of the round.
        std::unique_ptr<testsupport::TempDir> app;
        if (!c.crowdPicture) {
            // The crowd again from a folder with its model and no picture.
            app = std::make_unique<testsupport::TempDir>();
            fs::create_directories(app->path() / "Media/Stadiums/Small");
            fs::copy_file(testsupport::dataDir() + "Media/Stadiums/Small/Fans.kqf", app->str() + "Media/Stadiums/Small/Fans.kqf");
            testsupport::FolderSwap folders;
            folders.App(app->str());
            looks::SetUpFans(e);
            // The crowd's model has to stand even without its picture, or the fade of the fans
            // below would go unchecked.
            ASSERT_TRUE(looks::LooksScene().fans);
        }
        TBall* ball = TBall::SelectActiveBall();
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(looks::LooksScene().stadium);
        e.m_PlayStatus = 1;
        // The ball lies 10 inside the right touch line and the camera 400 outside it at a height
        // of 50, so the stand comes between them.
        e3d::PositionEntity(ball->mesh, float(e.SideLineR) - 10, ball->radius, 0);
        e3d::PositionEntity(camera_match, float(e.SideLineR) + 400, 50, 0);
        SetStadiumAlpha(1);
        CheckStadiumObscure(e);
        EXPECT_LT(StadiumAlpha(), 1);
        // The stored alpha alone is not enough: it has to reach the brushes of the stadium and the
        // crowd, which are what is drawn.
        EXPECT_LT(e3d::GetEntityBrush(looks::LooksScene().stadium)->alpha, 1);
        if (looks::LooksScene().fans) EXPECT_LT(e3d::GetEntityBrush(looks::LooksScene().fans)->alpha, 1);
        SetStadiumAlpha(1);
        engine_->FreeEngine();
    }
}

TEST_F(SceneryMatchTest, DetailNeverChangesASeededHeadlessMatch)
{
    struct TEnd {
        int score1 = 0, score2 = 0;
        std::vector<float> places;
    };
    // Plays the same fixture and seed at the given detail and notes the score and where everything
    // ended up. If the scenery drew from the match's random numbers or moved a solid, the two runs
    // would drift apart.
    const auto play = [this](int detail) {
        gDetail = detail;
        fixture_ = TFixture();
        fixture_.m_MatchType = 1;
        fixture_.m_HomeTeam = PlayerClubId;
        fixture_.m_AwayTeam = 1;
        TComputerMatch match(fixture_, 11, 0);
        TMatchRunLimits limits;
        limits.timeLimitMs = 30000;
        match.Play(limits);
        TEnd end;
        end.score1 = match.Engine().matchscore1;
        end.score2 = match.Engine().matchscore2;
        // The places are read before End(), while the match's objects are still there.
        for (TGameObject* o : TGameObject::List()) {
            end.places.push_back(o->GetX());
            end.places.push_back(o->GetZ());
        }
        match.End();
        return end;
    };
    const TEnd low = play(0), high = play(1);
    EXPECT_EQ(low.score1, high.score1);
    EXPECT_EQ(low.score2, high.score2);
    ASSERT_EQ(low.places.size(), high.places.size());
    // Two numbers an object, so more than 40 means over 20 objects; 22 footballers and a ball
    // would give 46. This keeps two nearly empty lists from passing as equal.
    ASSERT_GT(low.places.size(), 40u);
    for (size_t i = 0; i < low.places.size(); ++i) EXPECT_EQ(low.places[i], high.places[i]) << i;
}

} // namespace

namespace {

TEST_F(SceneryData, BadStadiumSettingsAreRefusedOrSkippedWithALogLine)
{
    const int kept = gDetail;
    gDetail = 0; // the stadium and its seats only
    // The settings lines, whether a stadium results, and the text to be logged once. A refused
    // path leaves no stadium, while a seat surface that does not exist is reported and the stadium
    // still stands.
    struct Case {
        std::vector<std::string> lines;
        bool stadium;
        const char* logged;
    };
    const Case cases[] = {{{"Stadium=../Stadiums/Stadium.kqf"}, false, "refused"},
                          {{"Stadium=Small/Fans.kqf"}, false, "refused"},
                          {{"Stadium=Stadium.kqf", "SeatSurface=9"}, true, "SeatSurface 9 is not a surface"},
                          {{"Stadium=Stadium.kqf", "SeatSurface=1"}, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        TMatchEngine engine(TEngineIni::FromLines(c.lines));
        // Starts listening before the set-up calls, since either of them may write the line.
        matchtest::TLogCapture log;
        engine.SetUpStands();
        looks::SetUpStadium(engine);
        EXPECT_EQ(bool(looks::LooksScene().stadium), c.stadium);
        if (c.logged) EXPECT_EQ(log.Count(c.logged), 1);
        else EXPECT_EQ(log.Count("not a surface"), 0);
        // The scene is global and outlives the engine of this round, so it is emptied before the
        // next case looks for a stadium.
        looks::FreeLooks();
    }
    gDetail = kept;
}

} // namespace
