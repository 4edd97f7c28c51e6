// Skin loading, the nine-slice cut and drawing, cursors, fonts and the
// colour scheme.
#include "gui_test_support.h"

#include <algorithm>

namespace {

using namespace guitest;

class GuiSkin : public GuiTest {};

TEST_F(GuiSkin, MissingImagesAreReportedByName)
{
    testsupport::TempDir dir;
    std::string skin = dir.str() + "Skin";
    WriteTestSkin(skin);
    DeleteFile(skin + "/graphics/button.png");
    DeleteFile(skin + "/graphics/cursors/caret.png");
    EXPECT_FALSE(vek_LoadSkin(skin));
    const auto& errors = vek_SkinErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(skin + "/graphics/button.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(skin + "/graphics/cursors/caret.png"), std::string::npos) << errors[1];
    EXPECT_TRUE(vek_TPanel::gImage[0]);
    EXPECT_FALSE(vek_TButton::gImage[0]);

    // Buttons without skin pieces draw nothing of their skin, and nothing breaks.
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 200, 200);
    vek_CreateButton("b", "B", 10, 10, 50, 20, p);
    ShowPanels({p});
    auto calls = TraceFrame();
    auto images = std::count_if(calls.begin(), calls.end(), [](const vek_DrawCall& c) {
        return c.kind == vek_DrawCall::Image || c.kind == vek_DrawCall::ImageRect;
    });
    EXPECT_EQ(images, 9 + 1);   // the panel's pieces and the cursor

    EXPECT_FALSE(vek_LoadSkin(dir.str() + "NoSkin"));
    // Every skinned class names its missing files, each once (scroll bars
    // and sliders share three of them); among them these.
    for (const char* file : {"panel.png", "button.png", "checkbox.png", "progress.png", "textfield.png", "search.png",
                             "combobox.png", "combobox arrow.png", "menu.png", "scrollback.png", "vscrollbar.png",
                             "hscrollbar.png", "scrollup.png", "scrolldown.png", "scrollleft.png",
                             "scrollright.png", "cursors/normal.png", "cursors/mouseover.png",
                             "cursors/mousedown.png", "cursors/caret.png"}) {
        const std::string path = dir.str() + "NoSkin/graphics/" + file;
        EXPECT_EQ(std::count_if(vek_SkinErrors().begin(), vek_SkinErrors().end(),
                                [&](const std::string& e) { return e.find(path) != std::string::npos; }),
                  1)
            << file;
    }
    EXPECT_EQ(vek_SkinErrors().size(), 20u);
    EXPECT_TRUE(vek_LoadSkin(TestSkin()));
    EXPECT_TRUE(vek_SkinErrors().empty());
}

TEST_F(GuiSkin, NineSliceCutCopiesEachFiveByFiveBlock)
{
    testsupport::TempDir dir;
    std::string skin = dir.str() + "Cut";
    CreateDir(skin + "/graphics", true);
    // Every pixel distinct; the picture is larger than the 15 x 15 that is used.
    PixmapPtr src = CreatePixmap(20, 18, PF_RGBA8888);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x) src->WritePixel(x, y, 0xFF000000u | (x * 12) << 16 | (y * 13) << 8 | 77);
    ASSERT_TRUE(SavePixmapPNG(src, skin + "/graphics/panel.png"));
    vek_GUI::gSkin = skin;
    vek_NineSlice pieces = vek_CutNineSlice("/graphics/panel.png");
    for (int k = 0; k < 9; ++k) {
        ASSERT_TRUE(pieces[k]) << k;
        EXPECT_EQ(ImageWidth(pieces[k]), 5);
        EXPECT_EQ(ImageHeight(pieces[k]), 5);
    }
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) {
            PixmapPtr piece = LockImage(pieces[(i / 5) * 3 + j / 5], 0, true, false);
            ASSERT_EQ(piece->ReadPixel(j % 5, i % 5), src->ReadPixel(j, i)) << j << "," << i;
        }
}

TEST_F(GuiSkin, NineSliceDrawing)
{
    vek_TPanel* p = vek_CreatePanel("p", 10, 20, 100, 50);
    p->HexColour("FF8000");
    p->SetAlpha(0.5f);
    ShowPanels({p});
    auto calls = TraceFrame();
    ASSERT_GE(calls.size(), 9u);
    const vek_NineSlice& img = vek_TPanel::gImage;
    struct Expect {
        int piece;
        vek_DrawCall::Kind kind;
        float x, y, w, h;
    } want[] = {
        {0, vek_DrawCall::Image, 10, 20, 5, 5},
        {2, vek_DrawCall::Image, 105, 20, 5, 5},
        {6, vek_DrawCall::Image, 10, 65, 5, 5},
        {8, vek_DrawCall::Image, 105, 65, 5, 5},
        {1, vek_DrawCall::ImageRect, 15, 20, 90, 5},
        {7, vek_DrawCall::ImageRect, 15, 65, 90, 5},
        {3, vek_DrawCall::ImageRect, 10, 25, 5, 40},
        {5, vek_DrawCall::ImageRect, 105, 25, 5, 40},
        {4, vek_DrawCall::ImageRect, 15, 25, 90, 40},
    };
    for (int i = 0; i < 9; ++i) {
        const auto& c = calls[i];
        EXPECT_EQ(c.image, img[want[i].piece].get()) << i;
        EXPECT_EQ(c.kind, want[i].kind) << i;
        EXPECT_EQ((std::array{c.x, c.y, c.w, c.h}), (std::array{want[i].x, want[i].y, want[i].w, want[i].h})) << i;
        EXPECT_EQ((std::array{c.r, c.g, c.b}), (std::array{255, 128, 0}));   // tinted by the panel's colour
        EXPECT_FLOAT_EQ(c.alpha, 0.5f);
    }

    // Without a border: only the centre, over the whole panel; without a background: nothing.
    p->BorderOff();
    calls = TraceFrame();
    EXPECT_EQ(calls[0].image, img[4].get());
    EXPECT_EQ((std::array{calls[0].x, calls[0].y, calls[0].w, calls[0].h}), (std::array{10.f, 20.f, 100.f, 50.f}));
    EXPECT_EQ(calls[1].image, vek_GUI::gCursor[0].get());
    p->BackgroundOff();
    calls = TraceFrame();
    ASSERT_EQ(calls.size(), 1u);   // the cursor
}

TEST_F(GuiSkin, CursorFollowsWhatIsUnderTheMouse)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 400, 400);
    vek_CreateButton("b", "B", 100, 100, 100, 40, p);
    vek_CreateCheckBox("c", "Tick", 100, 200, 0, p);
    ShowPanels({p});
    struct Case {
        int x, y;
        bool press;
        int type;
        int dx, dy;
    } cases[] = {
        {300, 300, false, vek_CursorNormal, 0, 0},
        {150, 120, false, vek_CursorOver, -5, 0},
        {150, 120, true, vek_CursorDown, -5, 0},
        {105, 205, false, vek_CursorOver, -5, 0},
    };
    for (const auto& c : cases) {
        MoveTo(c.x, c.y);
        if (c.press) Press();
        Frame();   // the cursor type is set while updating, drawn at the end
        auto calls = TraceFrame();
        ASSERT_FALSE(calls.empty());
        const auto& last = calls.back();
        EXPECT_EQ(last.image, vek_GUI::gCursor[c.type].get()) << c.x << "," << c.y;
        EXPECT_EQ(last.x, c.x + c.dx);
        EXPECT_EQ(last.y, c.y + c.dy);
        EXPECT_EQ((std::array{last.r, last.g, last.b}), (std::array{255, 255, 255}));
        if (c.press) {
            Release();
            Frame();
        }
    }
    EXPECT_FALSE(MouseVisible());   // the skin's cursor replaces the system pointer

    // In a window, with the system cursor chosen, the normal cursor is the system pointer.
    vek_SetResolution(800, 600, 1);
    vek_SystemCursor(1);
    MoveTo(300, 300);
    auto calls = TraceFrame();
    EXPECT_TRUE(calls.empty() || calls.back().image != vek_GUI::gCursor[0].get());
    EXPECT_TRUE(MouseVisible());
}

TEST_F(GuiSkin, FontsAreFoundByNameIgnoringCase)
{
    EXPECT_TRUE(vek_GetFont("default"));
    EXPECT_EQ(vek_GetFont("DEFAULT"), vek_GetFont("Default"));
    EXPECT_NE(vek_GetFont("Large"), vek_GetFont("Default"));
    EXPECT_EQ(TextHeight(vek_GetFont("Large")) > TextHeight(vek_GetFont("Small")), true);
    EXPECT_EQ(vek_GetFont(""), nullptr);
    EXPECT_EQ(vek_GetFont("nosuch"), nullptr);
    size_t count = vek_GUI::gFonts.size();
    vek_AddFont("", "testfont.ttf", 11);
    EXPECT_EQ(vek_GUI::gFonts.size(), count);
    // A font that cannot be loaded is still registered, without an image font.
    vek_AddFont("Broken", "missing.ttf", 11);
    ASSERT_EQ(vek_GUI::gFonts.size(), count + 1);
    EXPECT_EQ(vek_GetFont("broken"), nullptr);
    // A second registration does not replace the first.
    vek_AddFont("default", "testfont.ttf", 30);
    EXPECT_EQ(TextHeight(vek_GetFont("default")), TextHeight(vek_GUI::gFonts[0].gFont));
    vek_GUI::gFonts.resize(count);
}

// Stands for a class that colours itself differently (as progress bars do).
class OwnColours : public vek_TGadget {
public:
    void ApplySchemeColours(const std::string&, const std::string&, float) override { HexTextColour("000000"); }
};

TEST_F(GuiSkin, ColourSchemeReachesPanelsGadgetsAndExtras)
{
    vek_TPanel* top = vek_CreatePanel("top", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 10, 50, 20, top);
    vek_TPanel* nested = vek_CreatePanel("nested", 10, 50, 100, 100, top);
    vek_TLabel* l = vek_CreateLabel("l", "x", 0, 0, 50, 20, 0, 0, nested);
    auto* own = vek_NewGadget<OwnColours>();
    own->PopulateGadget("own", 0, 0, 10, 10, top);
    own->SetColour(1, 2, 3);
    vek_TPanel* extra = vek_CreatePanel("extra", 0, 0, 50, 50);
    vek_TButton* inExtra = vek_CreateButton("e", "E", 0, 0, 10, 10, extra);
    vek_GUI::gPanels.pop_back();   // an extra that is not a registered panel
    vek_GUI::AddExtra(extra);

    vek_SetGuiColour("102030", "FFFFFF", "0A0B0C", 0.75f, "FF0000");
    EXPECT_EQ((std::array{vek_GUI::gMouseR, vek_GUI::gMouseG, vek_GUI::gMouseB}), (std::array{255, 0, 0}));
    EXPECT_EQ(top->gColour, (std::array{16, 32, 48}));
    EXPECT_FLOAT_EQ(top->gAlpha, 0.75f);
    EXPECT_EQ(b->gColour, (std::array{255, 255, 255}));
    EXPECT_EQ(b->gTextColour, (std::array{10, 11, 12}));
    EXPECT_EQ(b->gLabel->gTextColour, (std::array{10, 11, 12}));
    EXPECT_EQ(nested->gColour, (std::array{16, 32, 48}));   // a registered panel ends with the panel colour
    EXPECT_FLOAT_EQ(nested->gAlpha, 0.75f);
    EXPECT_EQ(l->gColour, (std::array{255, 255, 255}));
    EXPECT_EQ(own->gColour, (std::array{1, 2, 3}));
    EXPECT_EQ(own->gTextColour, (std::array{0, 0, 0}));
    EXPECT_EQ(extra->gColour, (std::array{255, 255, 255}));
    EXPECT_FLOAT_EQ(extra->gAlpha, 1.0f);   // extras keep their alpha
    EXPECT_EQ(inExtra->gTextColour, (std::array{10, 11, 12}));

    // A malformed colour gives black; a malformed mouse colour leaves it.
    vek_SetGuiColour("bad", "FFFFFF", "000000", 1.0f, "12345");
    EXPECT_EQ(top->gColour, (std::array{0, 0, 0}));
    EXPECT_EQ(vek_GUI::gMouseR, 255);
}

} // namespace
