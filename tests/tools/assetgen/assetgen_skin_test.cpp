// The default skin's images: every file the GUI loads, at the sizes it cuts
// them by, with cursors whose hot spots lie on the drawn shape.
#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

using assettest::Png;
using assettest::readPng;

namespace {

std::string skin(const std::string& rel) { return testsupport::dataDir() + "Skin/" + rel; }

struct Sized {
    const char* file;
    int width, height;   // 0: any size
};

const Sized kSkinFiles[] = {
    {"graphics/panel.png", 15, 15},       {"graphics/button.png", 15, 15},
    {"graphics/textfield.png", 15, 15},   {"graphics/combobox.png", 15, 15},
    {"graphics/menu.png", 15, 15},        {"graphics/progress.png", 15, 15},
    {"graphics/checkbox.png", 30, 15},    {"graphics/vscrollbar.png", 15, 7},
    {"graphics/hscrollbar.png", 7, 15},   {"graphics/scrollup.png", 15, 15},
    {"graphics/scrolldown.png", 15, 15},  {"graphics/scrollleft.png", 15, 15},
    {"graphics/scrollright.png", 15, 15}, {"graphics/scrollback.png", 0, 0},
    {"graphics/search.png", 0, 0},        {"graphics/combobox arrow.png", 0, 0},
    {"graphics/cursors/normal.png", 0, 0},    {"graphics/cursors/mouseover.png", 0, 0},
    {"graphics/cursors/mousedown.png", 0, 0}, {"graphics/cursors/caret.png", 0, 0},
};

const char* const kNineSlice[] = {"panel", "button", "textfield", "combobox", "menu", "progress"};

TEST(SkinImages, EveryFileExistsWithItsSize)
{
    for (const Sized& s : kSkinFiles) {
        SCOPED_TRACE(s.file);
        Png p = readPng(skin(s.file));
        ASSERT_TRUE(p.ok) << "missing or unreadable";
        if (s.width) {
            EXPECT_EQ(p.width, s.width);
            EXPECT_EQ(p.height, s.height);
        }
        // The search icon sits in the field's 20-pixel end; the arrow below the middle.
        if (std::string(s.file) == "graphics/search.png") {
            EXPECT_LE(p.width, 12);
        }
        if (std::string(s.file) == "graphics/combobox arrow.png") {
            EXPECT_LE(p.height, 10);
        }
    }
}

TEST(SkinImages, TableIconsFitTheirSixPixelColumns)
{
    for (const char* name : {"tbl_Inj", "tbl_Red", "tbl_Yel", "tbl_Int", "tbl_Star"}) {
        SCOPED_TRACE(name);
        Png p = readPng(skin(std::string("Graphics/Buttons/") + name + ".png"));
        ASSERT_TRUE(p.ok);
        EXPECT_LE(p.width, 6);
        EXPECT_LE(p.height, 17);   // taller icons are dropped from 20-pixel rows
    }
}

// The middle cells of a nine-slice image are stretched sideways, so each row
// of the top edge, the centre and the bottom edge must be one colour.
TEST(SkinImages, NineSliceMiddleColumnsStretchCleanly)
{
    for (const char* name : kNineSlice) {
        SCOPED_TRACE(name);
        Png p = readPng(skin(std::string("graphics/") + name + ".png"));
        ASSERT_TRUE(p.ok);
        for (int y = 0; y < 15; ++y)
            for (int x = 6; x < 10; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_NEAR(p.at(x, y)[c], p.at(5, y)[c], 1) << "row " << y << " column " << x;
        // A visible body: the centre cell is opaque.
        EXPECT_EQ(p.at(7, 7)[3], 255);
    }
}

TEST(SkinImages, ThumbMiddlePiecesAreOnePixelThick)
{
    Png v = readPng(skin("graphics/vscrollbar.png"));
    Png h = readPng(skin("graphics/hscrollbar.png"));
    ASSERT_TRUE(v.ok && h.ok);
    // Caps are rounded (transparent corners); the middle row/column is solid.
    EXPECT_LT(v.at(2, 0)[3], 128);
    EXPECT_GT(v.at(7, 3)[3], 200);
    EXPECT_LT(h.at(0, 2)[3], 128);
    EXPECT_GT(h.at(3, 7)[3], 200);
}

TEST(SkinImages, CheckBoxFramesDifferOnlyByTheTick)
{
    Png p = readPng(skin("graphics/checkbox.png"));
    ASSERT_TRUE(p.ok);
    int differing = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(p.at(x, y)[3], p.at(x + 15, y)[3]) << "the box outline moved at " << x << "," << y;
            if (p.at(x, y)[0] != p.at(x + 15, y)[0]) ++differing;
        }
    EXPECT_GT(differing, 10);   // the tick
}

// The GUI draws the cursors offset from the mouse: normal at (0, 0), the hand
// at (5, 0) and the caret at (4, 9); those pixels must be part of the shape.
TEST(SkinImages, CursorHotSpotsAreOnTheShape)
{
    struct Spot { const char* file; int x, y; };
    for (Spot s : {Spot{"normal", 0, 0}, Spot{"mouseover", 5, 0}, Spot{"mousedown", 5, 0}, Spot{"caret", 4, 9}}) {
        SCOPED_TRACE(s.file);
        Png p = readPng(skin(std::string("graphics/cursors/") + s.file + ".png"));
        ASSERT_TRUE(p.ok);
        ASSERT_GT(p.width, s.x);
        ASSERT_GT(p.height, s.y);
        EXPECT_GT(p.at(s.x, s.y)[3], 100);
        EXPECT_LE(p.width, 32);
        EXPECT_LE(p.height, 32);
    }
}

// Pixels of the mask colour turn transparent when images are loaded, so the
// skin must not contain it.
TEST(SkinImages, NoPixelHasTheMaskColour)
{
    std::vector<std::string> files;
    for (const Sized& s : kSkinFiles) files.push_back(skin(s.file));
    for (const char* n : {"tbl_Inj", "tbl_Red", "tbl_Yel", "tbl_Int", "tbl_Star"})
        files.push_back(skin(std::string("Graphics/Buttons/") + n + ".png"));
    for (const std::string& f : files) {
        Png p = readPng(f);
        ASSERT_TRUE(p.ok) << f;
        for (int i = 0; i < p.width * p.height; ++i) {
            const unsigned char* px = &p.rgba[size_t(i) * 4];
            ASSERT_FALSE(px[0] == 255 && px[1] == 0 && px[2] == 32 && px[3] > 0) << f;
        }
    }
}

} // namespace
