// Kit colour codes, the hex parser, the clash rule, the picker and the
// image-button reset.
#include "app/program_constants.h"
#include "game/shell/colours.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/gui_colour.h"
#include "game/model/value_helpers.h"
#include "game/shell/shared_media.h"
#include "gui/toolkit.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// One colour with components from 0 to 255; kTable below is indexed by colour code, so the
// position of an entry is its meaning and reordering the table breaks the lookups.
struct Rgb {
    int r, g, b;
};

// The table as the radar, kits and boots show it (code 24 returned).
constexpr Rgb kTable[31] = {
    {255, 255, 255}, {255, 0, 0},     {0, 0, 255},     {0, 255, 255},   {128, 0, 128},   {255, 255, 0},
    {255, 0, 255},   {0, 235, 0},     {255, 90, 0},    {0, 0, 0},       {230, 180, 0},   {120, 70, 30},
    {64, 0, 0},      {205, 205, 205}, {0, 0, 128},     {128, 128, 255}, {0, 128, 0},     {192, 0, 0},
    {240, 230, 140}, {255, 255, 224}, {5, 205, 50},    {225, 215, 155}, {240, 240, 240}, {75, 75, 75},
    {240, 200, 80},  {0, 128, 125},   {70, 50, 150},   {50, 18, 122},   {200, 230, 75},  {217, 149, 172},
    {200, 162, 200},
};

// Every test starts on the null backend with fresh draw, input and GUI state, because the colour
// code and the gadgets work through program-wide globals that would otherwise carry over from one
// test to the next.
class ColoursTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        Graphics(800, 600);
        ResetDrawState();
        ResetInput();
        vek_GUI::Reset();
    }
    void TearDown() override
    {
        // The picker test installs lambdas that capture its local counters by reference, so the
        // hooks must be emptied before another test could call them.
        ShellHooks().updateGlobeCameraColour = nullptr;
        ShellHooks().pumpEvents = nullptr;
        ClearImageButtonRegistry();
        pixmapPicker = nullptr;
        ResetInput();
        vek_GUI::Reset();
    }
};

TEST_F(ColoursTest, EveryCodeDrawsAndReturnsItsTableColour)
{
    for (int code = 0; code <= 30; ++code) {
        SCOPED_TRACE(code);
        // No table entry holds -1, so a code that GetColour leaves unwritten fails the comparison.
        int r = -1, g = -1, b = -1;
        GetColour(code, r, g, b);
        EXPECT_EQ(r, kTable[code].r);
        EXPECT_EQ(g, kTable[code].g);
        EXPECT_EQ(b, kTable[code].b);
        SetColour(code);
        GetColor(r, g, b);
        EXPECT_EQ(r, kTable[code].r);
        EXPECT_EQ(g, kTable[code].g);
        // Code 24 draws one step bluer than it reports.
        EXPECT_EQ(b, code == 24 ? 79 : kTable[code].b);
    }
}

TEST_F(ColoursTest, CodesOutsideTheTableChangeNothing)
{
    // A known draw colour goes in first: after the three rejected codes it must still read 1, 2,
    // 3, packed below as 123. The 7, 8, 9 given to GetColour serve the same purpose and pack to
    // 789.
    SetColor(1, 2, 3);
    for (int code : {-1, 31, 99}) {
        SetColour(code);
        int r = 7, g = 8, b = 9;
        GetColour(code, r, g, b);
        EXPECT_EQ(r * 100 + g * 10 + b, 789) << code;
    }
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r * 100 + g * 10 + b, 123);
}

TEST_F(ColoursTest, EyesKeepTheirEyeColoursAndTakeBrownOtherwise)
{
    // The range runs past both ends of the 0 to 30 table, so codes that are no colour at all must
    // also turn into 11.
    for (int code = -1; code <= 32; ++code) {
        int eye = code;
        CheckEyeColour(eye);
        const bool kept = code == 2 || code == 3 || code == 7 || code == 9 || code == 10 || code == 11 || code == 12 ||
                          code == 14 || code == 15 || code == 16;
        EXPECT_EQ(eye, kept ? code : 11) << code;
    }
}

TEST_F(ColoursTest, HexTextsOfSixCharactersOnly)
{
    int r = 0, g = 0, b = 0;
    // Each pair of digits is one component: C2 is 12 * 16 + 2 = 194, CF is 207 and F5 is 245. The
    // second text shows that lower case digits are read too.
    ConvertHEXtoRGB("C2CFF5", r, g, b);
    EXPECT_EQ(r, 194);
    EXPECT_EQ(g, 207);
    EXPECT_EQ(b, 245);
    ConvertHEXtoRGB("0ac8ff", r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 255);
    // Lengths of five, seven and zero leave the outputs alone, so they still hold 10 and 255 from
    // the last good text.
    for (const char* bad : {"C2CFF", "C2CFF5A", ""}) {
        ConvertHEXtoRGB(bad, r, g, b);
        EXPECT_EQ(r, 10) << bad;
        EXPECT_EQ(b, 255) << bad;
    }
}

TEST_F(ColoursTest, ClashesAreTheListedPairsInEitherOrderAndEqualCodes)
{
    // Each pair is listed in one order only; the loop looks it up both ways round. Listing a pair
    // in both orders would upset the total of clashes below.
    const std::set<std::pair<int, int>> pairs = {
        {0, 5},   {0, 8},   {0, 24},  {0, 21},  {0, 13},  {0, 23},  {1, 17},  {1, 8},   {1, 24},  {1, 6},   {8, 10},
        {8, 11},  {24, 10}, {24, 11}, {3, 2},   {3, 15},  {3, 26},  {2, 14},  {2, 4},   {2, 26},  {14, 9},  {9, 12},
        {9, 16},  {19, 10}, {19, 18}, {19, 20}, {19, 21}, {19, 22}, {19, 25}, {5, 10},  {5, 18},  {5, 20},  {5, 21},
        {5, 22},  {5, 25},  {7, 16},  {7, 18},  {7, 20},  {7, 25},  {20, 18}, {20, 25}, {25, 18},
    };
    // A set swallows a repeated entry silently, so the size is checked before it is used in the
    // total.
    ASSERT_EQ(pairs.size(), 42u);
    int clashes = 0;
    for (int a = 0; a <= 30; ++a)
        for (int b = 0; b <= 30; ++b) {
            const bool expected = a == b || pairs.count({a, b}) || pairs.count({b, a});
            EXPECT_EQ(ColourClash(a, b), expected ? 1 : 0) << a << "," << b;
            clashes += ColourClash(a, b);
        }
    // The 31 codes each clash with themselves and the 42 pairs are met twice, as (a, b) and (b,
    // a): 31 + 84 = 115.
    EXPECT_EQ(clashes, 31 + 2 * 42);
    EXPECT_EQ(ColourClash(5, 0), 1);
    EXPECT_EQ(ColourClash(4, 4), 1);
    EXPECT_EQ(ColourClash(1, 2), 0);
    EXPECT_EQ(CheckClash(3, 4, 4, 3), 1);
    // Sharing code 3 is not enough here, since 4 and 5 do not clash; in the call before, both
    // sides hold the same two codes in swapped order.
    EXPECT_EQ(CheckClash(3, 4, 3, 5), 0);
}

TEST_F(ColoursTest, PickedPixelBecomesUpperCaseHex)
{
    pixmapPicker = CreatePixmap(4, 4, PF_RGBA8888);
    pixmapPicker->ClearPixels(0xFF000000);
    // The pixel value has alpha in its top byte, then red, green and blue, so 0xFF0AC8FF comes
    // back as 0AC8FF without the alpha.
    pixmapPicker->WritePixel(2, 1, 0xFF0AC8FF);
    EXPECT_EQ(PickHexColour(2, 1), "0AC8FF");
    EXPECT_EQ(PickHexColour(0, 0), "000000");
    // Outside the picture (or with none) nothing is read.
    EXPECT_EQ(PickHexColour(4, 1), "000000");
    pixmapPicker = nullptr;
    EXPECT_EQ(PickHexColour(2, 1), "000000");
}

TEST_F(ColoursTest, PickerWaitsForTheReleaseWhilePumpingEventsThenStoresTheColour)
{
    pixmapPicker = CreatePixmap(112, 98, PF_RGBA8888);
    pixmapPicker->ClearPixels(0xFF102030);
    pan_Options_Interface = vek_CreatePanel("optionpanelinterface", 100, 50, 400, 300);
    can_OptionColour = vek_CreateCanvas("can_OptionColour", 200, 32, 112, 98, pan_Options_Interface);
    cmb_Options_Colour = nullptr;   // no combo: nothing stored, the scheme still applied
    const std::string oldCol2 = Col2;
    int pumps = 0, globe = 0;
    ShellHooks().updateGlobeCameraColour = [&] { ++globe; };
    // DrawColourPicker waits for the button to come up, and only this hook posts the release. The
    // third call does so, which ends the wait with pumps at exactly 3.
    ShellHooks().pumpEvents = [&] {
        if (++pumps == 3) PostMouseUp(1);
    };
    // The canvas position is relative to its panel: 100 + 200 and 50 + 32 give its corner on
    // screen, and the extra 10 puts the mouse inside it.
    PostMouseMove(100 + 200 + 10, 50 + 32 + 10);
    PostMouseDown(1);
    DrawColourPicker();
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(globe, 1);
    EXPECT_EQ(Col2, oldCol2);

    // On the canvas's edge the click is not taken.
    pumps = 0;
    // At x = 300 the mouse is exactly on the left edge. The picker must return without pumping,
    // and globe stays at 1 from the first pick.
    PostMouseMove(100 + 200, 50 + 32 + 10);
    PostMouseDown(1);
    DrawColourPicker();
    EXPECT_EQ(pumps, 0);
    EXPECT_EQ(globe, 1);
    // These globals point at gadgets that the GUI reset in TearDown removes.
    pan_Options_Interface = nullptr;
    can_OptionColour = nullptr;
}

TEST_F(ColoursTest, PickedColourGoesToTheChosenSchemeColour)
{
    const std::string saved[4] = {Col1, Col2, Col3, Col4};
    std::string* cols[4] = {&Col1, &Col2, &Col3, &Col4};
    for (int i = 0; i < 4; ++i) {
        ApplyPickedColour(i, "0AC8FF");
        EXPECT_EQ(*cols[i], "0AC8FF") << i;
        *cols[i] = saved[i];
    }
    ApplyPickedColour(4, "123456");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*cols[i], saved[i]);
}

TEST_F(ColoursTest, SchemeChangeGivesImageButtonsAndPicturesTheirOwnColours)
{
    vek_TPanel* panel = vek_CreatePanel("navpanel", 0, 0, 400, 60);
    vek_TButton* home = vek_CreateImageButton("btn_Home", "", 10, 10, 32, 32, panel);
    vek_TButton* text = vek_CreateButton("btn_text", "x", 60, 10, 80, 24, panel);
    vek_TCanvas* picture = vek_CreateCanvas("can_PlayerImage", 150, 10, 62, 82, panel);
    RegisterImageButton(home);
    // A second registration of the same button and a null one must both be harmless.
    RegisterImageButton(home);
    RegisterPictureCanvas(picture);
    RegisterImageButton(nullptr);
    vek_SetGuiColour("102030", "405060", "000000", 0.8f, "FFFFFF");
    // The reset comes after the scheme, which has just coloured the gadgets. The unregistered text
    // button therefore keeps 405060, while the registered button turns white and the picture mid
    // grey.
    ResetImageButtonColours();
    EXPECT_EQ(home->gColour, (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(picture->gColour, (std::array<int, 3>{128, 128, 128}));
    EXPECT_EQ(text->gColour, (std::array<int, 3>{0x40, 0x50, 0x60}));

    // After a GUI reset the registered gadgets are gone: nothing is touched.
    vek_GUI::Reset();
    // There is nothing to compare here; the call only has to return.
    ResetImageButtonColours();
}

// The scheme keeps text readable on its panels and gadgets.
TEST_F(ColoursTest, SchemeTextNeverMatchesItsGround)
{
    struct Case {
        const char *panel, *gadget, *text;
        std::array<int, 3> textRgb, gadgetRgb;
    };
    const Case cases[] = {
        {"C2CFF5", "405060", "102030", {0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}},   // kept as chosen
        {"c2cff5", "405060", "C2CFF5", {0, 0, 0}, {0x40, 0x50, 0x60}},            // text = panel: black
        {"000000", "405060", "000000", {255, 255, 255}, {0x40, 0x50, 0x60}},      // on black: white
        {"C2CFF5", "405060", "405060", {0, 0, 0}, {0x40, 0x50, 0x60}},            // text = gadget: black
        {"C2CFF5", "000000", "000000", {255, 255, 255}, {0x26, 0x26, 0x26}},      // black gadgets drawn 262626
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.gadget + " " + c.text);
        // Each case builds its own panel and button, so those of the case before are dropped
        // first. The second case also shows that colours differing only in letter case count as
        // equal.
        vek_GUI::Reset();
        vek_TPanel* panel = vek_CreatePanel("pan", 0, 0, 200, 100);
        vek_TButton* button = vek_CreateButton("btn", "x", 10, 10, 80, 24, panel);
        SetGuiColour(c.panel, c.gadget, c.text, 0.7f, "FFFFFF");
        EXPECT_EQ(panel->gTextColour, c.textRgb);
        EXPECT_EQ(button->gColour, c.gadgetRgb);
        EXPECT_FLOAT_EQ(panel->gAlpha, 0.7f);
    }
}

TEST_F(ColoursTest, DrawingStateAndFonts)
{
    FontSmall = LoadImageFont("incbin::Platform/DefaultFont.ttf", 9, SMOOTHFONT);
    FontLarge = LoadImageFont("incbin::Platform/DefaultFont.ttf", 24, SMOOTHFONT);
    // A scale other than 1 is set so that the check below proves SetDrawing puts it back.
    SetScale(2, 2);
    SetDrawing(10, 20, 30, 0.5f, SOLIDBLEND, 3);
    int r, g, b;
    GetColor(r, g, b);
    float sx, sy;
    GetScale(sx, sy);
    // The components are packed two digits each: 10 * 10000 + 20 * 100 + 30 = 102030.
    EXPECT_EQ(r * 10000 + g * 100 + b, 102030);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
    EXPECT_EQ(GetBlend(), SOLIDBLEND);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_EQ(GetImageFont(), FontLarge);
    SetFont(1);
    EXPECT_EQ(GetImageFont(), FontSmall);
    SetFont(7);
    EXPECT_EQ(GetImageFont(), FontSmall);
    // The blend was SOLIDBLEND and the alpha 0.5 until now, so the checks show that the
    // rectangle's own blend and alpha stay set after it is drawn.
    DrawUnfilledRect(5, 5, 10, 10, 1, 2, 3, 0.25f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.25f);
    FontSmall = FontLarge = nullptr;
}

} // namespace
