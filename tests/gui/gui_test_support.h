#pragma once
// Shared by the GUI tests: a generated test skin, test fonts, input helpers
// and a fixture that gives every test a fresh GUI on the null backend.
#include "gui/toolkit.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guitest {

// Colours of the test skin: nine-slice corners, edges and centre.
constexpr uint32_t kPanelCorner = 0xFFDC2828, kPanelEdge = 0xFF28B428, kPanelCentre = 0xFFE6E6E6;
constexpr uint32_t kButtonCorner = 0xFF1E1EA0, kButtonEdge = 0xFF1E1EA0, kButtonCentre = 0xFF78A0E6;
constexpr uint32_t kFieldCorner = 0xFF505050, kFieldEdge = 0xFF606060, kFieldCentre = 0xFFFAFAF0;
constexpr uint32_t kComboCorner = 0xFF804000, kComboEdge = 0xFF905000, kComboCentre = 0xFFF0E0C0;
constexpr uint32_t kMenuCorner = 0xFF004080, kMenuEdge = 0xFF005090, kMenuCentre = 0xFFC0E0F0;
constexpr uint32_t kSearchIcon = 0xFF0000C8, kComboArrow = 0xFFC80000;
constexpr uint32_t kBoxUnticked = 0xFFFFFFFF, kBoxTicked = 0xFF00A000, kBoxBorder = 0xFF000000;
// Progress bar: frame corners and edges; a white centre takes the fill colours as they are.
constexpr uint32_t kProgressCorner = 0xFF404040, kProgressEdge = 0xFF606060, kProgressCentre = 0xFFFFFFFF;
// Scroll bars and sliders: track, arrows, thumb caps and middle.
constexpr uint32_t kScrollTrack = 0xFFB4B4B4, kScrollArrow = 0xFF5050C8, kScrollCap = 0xFF3C3C3C,
                   kScrollMiddle = 0xFF787878;

// A 15 x 15 nine-slice image with solid corners, edges and centre.
inline PixmapPtr NineSlicePixmap(uint32_t corner, uint32_t edge, uint32_t centre)
{
    PixmapPtr p = CreatePixmap(15, 15, PF_RGBA8888);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            int piece = (y / 5) * 3 + x / 5;
            bool isCorner = piece == 0 || piece == 2 || piece == 6 || piece == 8;
            p->WritePixel(x, y, piece == 4 ? centre : isCorner ? corner : edge);
        }
    return p;
}

inline PixmapPtr SolidPixmap(int w, int h, uint32_t argb)
{
    PixmapPtr p = CreatePixmap(w, h, PF_RGBA8888);
    p->ClearPixels(argb);
    return p;
}

// Writes a complete test skin below folder (folder + "/graphics/...").
inline void WriteTestSkin(const std::string& folder)
{
    CreateDir(folder + "/graphics/cursors", true);
    SavePixmapPNG(NineSlicePixmap(kPanelCorner, kPanelEdge, kPanelCentre), folder + "/graphics/panel.png");
    SavePixmapPNG(NineSlicePixmap(kButtonCorner, kButtonEdge, kButtonCentre), folder + "/graphics/button.png");
    // Two 15 x 15 cells: unticked, ticked; both with a black border.
    PixmapPtr box = CreatePixmap(30, 15, PF_RGBA8888);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 30; ++x) {
            int cx = x % 15;
            bool border = cx == 0 || cx == 14 || y == 0 || y == 14;
            box->WritePixel(x, y, border ? kBoxBorder : x < 15 ? kBoxUnticked : kBoxTicked);
        }
    SavePixmapPNG(box, folder + "/graphics/checkbox.png");
    SavePixmapPNG(NineSlicePixmap(kFieldCorner, kFieldEdge, kFieldCentre), folder + "/graphics/textfield.png");
    SavePixmapPNG(SolidPixmap(12, 12, kSearchIcon), folder + "/graphics/search.png");
    SavePixmapPNG(NineSlicePixmap(kComboCorner, kComboEdge, kComboCentre), folder + "/graphics/combobox.png");
    SavePixmapPNG(SolidPixmap(8, 6, kComboArrow), folder + "/graphics/combobox arrow.png");
    SavePixmapPNG(NineSlicePixmap(kMenuCorner, kMenuEdge, kMenuCentre), folder + "/graphics/menu.png");
    SavePixmapPNG(NineSlicePixmap(kProgressCorner, kProgressEdge, kProgressCentre), folder + "/graphics/progress.png");
    SavePixmapPNG(SolidPixmap(15, 15, kScrollTrack), folder + "/graphics/scrollback.png");
    for (const char* arrow : {"scrollup", "scrolldown", "scrollleft", "scrollright"})
        SavePixmapPNG(SolidPixmap(15, 15, kScrollArrow), folder + "/graphics/" + arrow + ".png");
    // Thumb pieces: caps 3 pixels long either side of a 1-pixel middle.
    PixmapPtr vbar = CreatePixmap(15, 7, PF_RGBA8888), hbar = CreatePixmap(7, 15, PF_RGBA8888);
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 15; ++b) {
            uint32_t c = a == 3 ? kScrollMiddle : kScrollCap;
            vbar->WritePixel(b, a, c);
            hbar->WritePixel(a, b, c);
        }
    SavePixmapPNG(vbar, folder + "/graphics/vscrollbar.png");
    SavePixmapPNG(hbar, folder + "/graphics/hscrollbar.png");
    SavePixmapPNG(SolidPixmap(8, 8, 0xFF000000), folder + "/graphics/cursors/normal.png");
    SavePixmapPNG(SolidPixmap(8, 8, 0xFFFFFF00), folder + "/graphics/cursors/mouseover.png");
    SavePixmapPNG(SolidPixmap(8, 8, 0xFFFF00FF), folder + "/graphics/cursors/mousedown.png");
    SavePixmapPNG(SolidPixmap(2, 12, 0xFF000000), folder + "/graphics/cursors/caret.png");
}

// The test skin folder, written once per test program.
inline const std::string& TestSkin()
{
    static testsupport::TempDir dir;
    static const std::string folder = [] {
        std::string f = dir.str() + "Skin";
        WriteTestSkin(f);
        return f;
    }();
    return folder;
}

// Registers "Default" (11), "Small" (9) and "Large" (24) once, from the
// platform's built-in font embedded again under "Inc/".
inline void RegisterTestFonts()
{
    static const bool done = [] {
        TIncbinFile f = FindIncbin("Platform/DefaultFont.ttf");
        if (f.data) RegisterIncbin("Inc/testfont.ttf", f.data, f.size);
        vek_AddFont("Default", "testfont.ttf", 11);
        vek_AddFont("Small", "testfont.ttf", 9);
        vek_AddFont("Large", "testfont.ttf", 24);
        return true;
    }();
    (void)done;
}

// The game's own skin and layouts parsed on an 800 x 600 null-backend
// window with the test fonts: the screens' tests look their gadgets up in
// them. False when the skin did not load.
inline bool LoadGameLayouts()
{
    SetNullBackend(true);
    Graphics(800, 600);
    vek_GUI::Reset();
    RegisterTestFonts();
    vek_Initialise_XML();
    if (!vek_LoadSkin(testsupport::dataDir() + "Skin")) return false;
    vek_ParseGUI();
    return true;
}

// Every queued event, oldest first (the queue ends empty).
inline std::vector<vek_TEvent> DrainEvents(bool withMouseOver = false)
{
    std::vector<vek_TEvent> out;
    while (vek_PollEvent())
        if (withMouseOver || vek_EventID() != vek_EventMouseOver) out.push_back(vek_CurrentEvent());
    return out;
}

inline int CountEvents(const std::vector<vek_TEvent>& events, int id, const vek_TGadget* source = nullptr)
{
    int n = 0;
    for (const auto& e : events)
        if (e.gID == id && (!source || e.gSource == source)) ++n;
    return n;
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        Graphics(800, 600);
        ResetDrawState();
        ResetInput();
        vek_GUI::Reset();
        RegisterTestFonts();
        ASSERT_TRUE(vek_LoadSkin(TestSkin()));
    }
    void TearDown() override
    {
        vek_TraceDrawing(nullptr);
        ResetInput();
        vek_GUI::Reset();
    }

    static void MoveTo(int x, int y) { PostMouseMove(x, y); }
    static void Press() { PostMouseDown(1); }
    static void Release() { PostMouseUp(1); }
    static void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) vek_Refresh();
    }
    // Presses at (x, y) for `held` frames, then releases; returns the events
    // without MouseOver.
    static std::vector<vek_TEvent> Click(int x, int y, int held = 1)
    {
        vek_FlushEvents();
        MoveTo(x, y);
        Press();
        Frame(held);
        Release();
        Frame();
        return DrainEvents();
    }
    // One frame's drawing calls.
    static std::vector<vek_DrawCall> TraceFrame()
    {
        std::vector<vek_DrawCall> calls;
        vek_TraceDrawing(&calls);
        vek_Refresh();
        vek_TraceDrawing(nullptr);
        return calls;
    }
    // A screen holding the given top-level panels, made current without an event.
    static vek_TScreen* ShowPanels(std::initializer_list<vek_TPanel*> panels, const std::string& name = "testscreen")
    {
        vek_TScreen* s = vek_CreateScreen(name, "tests");
        for (vek_TPanel* p : panels) s->AddPanel(p);
        vek_SetScreen(s, 0);
        return s;
    }
};

} // namespace guitest
