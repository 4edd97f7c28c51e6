// Every move of the footballer drawn by the real renderer (Xvfb, software
// GL): each sequence at its first frame, a third, two thirds and its last
// frame, one cell each, gathered into one picture in the build folder
// (tests/player_contact_sheet.png) and checked cell by cell.
#include "engine3d/engine_api.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player_anims.h"
#include "game/model/player_layout.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Also the size of the camera's viewport and of the grabbed picture, so one render fills exactly
// one cell.
constexpr int kCell = 110;           // pixels a cell
constexpr int kPerRow = 5;           // sequences side by side
constexpr int kShirt[3] = {40, 90, 220};
// Background colour of the camera, and the reference Figure measures against.
constexpr int kClear[3] = {20, 60, 20};

// Bounds are inclusive. An empty box starts inverted, with the minimum at kCell and the maximum at
// -1, so the first pixel found sets all four sides; until then W and H are negative.
struct Box {
    int count = 0, x0 = kCell, y0 = kCell, x1 = -1, y1 = -1;
    int W() const { return x1 - x0 + 1; }
    int H() const { return y1 - y0 + 1; }
};

// A pixel belongs to the figure when its summed channel distance from the background is over 30.
// Against 20, 60, 20 the colour 30, 70, 30 differs by exactly 30 and still counts as background;
// 31, 70, 30 does not.
bool Figure(uint32_t argb)
{
    const int r = int(argb >> 16 & 255), g = int(argb >> 8 & 255), b = int(argb & 255);
    return std::abs(r - kClear[0]) + std::abs(g - kClear[1]) + std::abs(b - kClear[2]) > 30;
}

Box FigureBox(const PixmapPtr& cell)
{
    Box box;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (Figure(ReadPixel(cell, x, y))) {
                ++box.count;
                box.x0 = std::min(box.x0, x); box.x1 = std::max(box.x1, x);
                box.y0 = std::min(box.y0, y); box.y1 = std::max(box.y1, y);
            }
    return box;
}

class ContactSheet : public ::testing::Test {
protected:
    // Runs once for the suite, since the window and the engine are shared by its tests.
    static void SetUpTestSuite()
    {
        SetAppTitle("Footballer contact sheet");
        ASSERT_TRUE(Graphics(800, 600, 0, 60));
        e3d::InitEngineModule();
        e3d::TGlobal::Graphics3D(800, 600, 0, 2, 60);
    }
    static void TearDownTestSuite()
    {
        e3d::ClearWorld(1, 1, 1);
        EndGraphics();
    }
};

} // namespace

TEST_F(ContactSheet, EveryMoveDrawsAFigureOfItsShape)
{
    testsupport::TempDir dir;
    // A test kit: the skin picture with a blue shirt.
    PixmapPtr kit = LoadPixmap(testsupport::dataDir() + "Media/Player/Skin1.png");
    ASSERT_TRUE(kit);
    // Only the shirt's area of the skin picture is painted over, rows kShirtTop up to kShirtBottom
    // and columns left of kBodyLeft; the rest keeps its skin.
    for (int y = playerlayout::kShirtTop; y < playerlayout::kShirtBottom; ++y)
        for (int x = 0; x < playerlayout::kBodyLeft; ++x)
            WritePixel(kit, x, y, 0xFF000000u | uint32_t(kShirt[0]) << 16 | uint32_t(kShirt[1]) << 8 | uint32_t(kShirt[2]));
    // LoadTexture takes a file name, so the painted kit has to go through a file in the temporary
    // folder.
    ASSERT_TRUE(SavePixmapPNG(kit, dir.str() + "testkit.png"));

    e3d::EntityPtr m = e3d::LoadAnimMesh(testsupport::dataDir() + "Media/Player/Player.kqf");
    ASSERT_NE(m, nullptr);
    e3d::TexturePtr tex = e3d::LoadTexture(dir.str() + "testkit.png", 9);
    ASSERT_NE(tex, nullptr);
    e3d::EntityTexture(m, tex);
    e3d::EntityFX(m, 5);   // full-bright and flat, as in the match
    // Sequences are numbered from 1 in the order they are extracted. The drawing loop relies on
    // this when it passes s to SetAnimTime, so this must follow the table's order.
    for (const auto& r : playeranims::kSequences) e3d::ExtractAnimSeq(m, r.first, r.last);
    e3d::TurnEntity(m, 0, 35, 0);   // three-quarters on: moves along x and z both show their length

    e3d::CameraPtr cam = e3d::CreateCamera();
    e3d::CameraClsColor(cam, kClear[0], kClear[1], kClear[2]);
    // The viewport sits in the window's top left corner, the same square GrabPixmap reads below.
    e3d::CameraViewport(cam, 0, 0, kCell, kCell);
    e3d::CameraZoom(cam, 5.0f);
    e3d::PositionEntity(cam, 0, 130, 900);
    e3d::EntityPtr aim = e3d::CreatePivot();
    e3d::PositionEntity(aim, 0, 120, 0);
    e3d::PointEntity(cam, aim);

    // Rounds up so a part-filled last row still gets space: 11 sequences at 5 a row give (11 + 4)
    // / 5 = 3 rows.
    const int rows = (playeranims::kCount + kPerRow - 1) / kPerRow;
    // Each sequence takes four cells side by side, so the sheet is 5 * 4 * 110 = 2200 pixels wide.
    PixmapPtr sheet = CreatePixmap(kPerRow * 4 * kCell, rows * kCell, PF_RGB888);
    for (int s = 1; s <= playeranims::kCount; ++s) {
        const auto& r = playeranims::kSequences[size_t(s - 1)];
        const int len = r.last - r.first;
        for (int k = 0; k < 4; ++k) {
            // Integer division picks the frames: a length of 10 gives 0, 3, 6 and 10, so k = 3
            // always lands on the last frame.
            const int frame = len * k / 3;
            SCOPED_TRACE(std::string(r.name) + " frame " + std::to_string(frame));
            e3d::SetAnimTime(m, float(frame), s);
            // The 2D overlay is closed around the 3D render and opened again before the grab.
            e3d::TOverlay2D::End2D();
            SetViewport(0, 0, 800, 600);
            e3d::RenderWorld();
            e3d::TOverlay2D::Begin2D();
            ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            PixmapPtr cell = GrabPixmap(0, 0, kCell, kCell);
            ASSERT_TRUE(cell);
            // For s = 7 and k = 2 the cell starts at x = (1 * 4 + 2) * 110 = 660 and y = 1 * 110 =
            // 110.
            const int cx = ((s - 1) % kPerRow * 4 + k) * kCell, cy = (s - 1) / kPerRow * kCell;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) WritePixel(sheet, cx + x, cy + y, ReadPixel(cell, x, y));

            const Box box = FigureBox(cell);
            // Fails for a blank or nearly blank cell, where the shape checks below would mean
            // little.
            EXPECT_GT(box.count, 150);
            // Inside the cell: no figure pixel on its border.
            EXPECT_GT(box.x0, 0);
            EXPECT_GT(box.y0, 0);
            EXPECT_LT(box.x1, kCell - 1);
            EXPECT_LT(box.y1, kCell - 1);
            const std::string name = r.name;
            // These moves end on the ground, so only their last frame must be wider than it is
            // high.
            const bool lying = (name == "DIVINGHEADER" || name == "SLIDETACKLE" || name == "GK_DIVE_R" ||
                                name == "GK_DIVE_L" || name == "FALL") && k == 3;
            // Standing and moving upright must hold in all four frames, but the getting-up moves
            // start low and are held to it only at the end.
            const bool standing = name == "STAND" || name == "WALK" || name == "RUN" || name == "GK_STAND" ||
                                  name == "GK_WALK" || name == "GK_BALLSTAND" || name == "GK_BALLWALK" ||
                                  ((name == "DIVEGETUP" || name == "SLIDEGETUP" || name == "GK_DIVEGETUP_R" ||
                                    name == "GK_DIVEGETUP_L") && k == 3);
            if (standing) {
                EXPECT_GT(box.H(), box.W());
            }
            if (lying) {
                EXPECT_GT(box.W(), box.H());
            }
            if (name == "STAND") {
                // The shirt's colour on the chest.
                int shirt = 0;
                // Counts pixels within 25 of the shirt colour on each channel, in the band from a
                // sixth to half of the figure's height. With y0 = 20 and a height of 60 that is
                // rows 31 to 49.
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) {
                        const uint32_t p = ReadPixel(cell, x, y);
                        if (std::abs(int(p >> 16 & 255) - kShirt[0]) < 25 && std::abs(int(p >> 8 & 255) - kShirt[1]) < 25 &&
                            std::abs(int(p & 255) - kShirt[2]) < 25 && y > box.y0 + box.H() / 6 && y < box.y0 + box.H() / 2)
                            ++shirt;
                    }
                EXPECT_GT(shirt, 40);
            }
        }
    }
    // Failed EXPECT checks do not stop the loop, so the sheet is still written and shows the bad
    // cells; a failed ASSERT returns before this.
    EXPECT_TRUE(SavePixmapPNG(sheet, std::string(TVL_BUILD_DIR) + "/tests/player_contact_sheet.png"));
}
