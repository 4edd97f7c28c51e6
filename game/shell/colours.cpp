/*
 * Turns kit colour codes and hex texts into drawing colours and runs the options screen's colour
 * picker. A press in DrawColourPicker is followed to its release, read by PickHexColour and handed
 * to ApplyPickedColour, which stores the text, applies the GUI scheme and lets
 * ResetImageButtonColours restore the registered gadgets. The registries hold plain pointers that
 * own nothing, so they are checked against the GUI's live gadgets before use and emptied when the
 * GUI is reset.
 */
#include "game/shell/colours.h"
#include "game/shell/shell_hooks.h"

#include "app/applog.h"
#include "app/program_constants.h"
#include "game/model/kit_colours.h"
#include "game/shell/game_images.h"
#include "game/shell/gui_colour.h"
#include "game/shell/shared_media.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <utility>
#include <vector>

vek_TCanvas* can_PlayerImage = nullptr;
vek_TCanvas* can_ManagerImage = nullptr;
vek_TCanvas* can_ClubImage = nullptr;
vek_TCanvas* can_GlobeStadiumImage = nullptr;
vek_TPanel* pan_Options_Interface = nullptr;
vek_TCanvas* can_OptionColour = nullptr;
vek_TComboBox* cmb_Options_Colour = nullptr;

namespace {

// Kit colours that the radar cannot tell apart (besides equal codes).
constexpr std::pair<int, int> kClashPairs[] = {
    {0, 5},   {0, 8},   {0, 24},  {0, 21},  {0, 13},  {0, 23},  {1, 17},  {1, 8},   {1, 24},  {1, 6},   {8, 10},
    {8, 11},  {24, 10}, {24, 11}, {3, 2},   {3, 15},  {3, 26},  {2, 14},  {2, 4},   {2, 26},  {14, 9},  {9, 12},
    {9, 16},  {19, 10}, {19, 18}, {19, 20}, {19, 21}, {19, 22}, {19, 25}, {5, 10},  {5, 18},  {5, 20},  {5, 21},
    {5, 22},  {5, 25},  {7, 16},  {7, 18},  {7, 20},  {7, 25},  {20, 18}, {20, 25}, {25, 18},
};

std::vector<vek_TGadget*>& ImageButtons()
{
    // A function-local static is built on first use, so a registration made during another unit's
    // static initialisation still finds a constructed list.
    static std::vector<vek_TGadget*> list;
    return list;
}

std::vector<vek_TGadget*>& PictureCanvases()
{
    static std::vector<vek_TGadget*> list;
    return list;
}

void Register(std::vector<vek_TGadget*>& list, vek_TGadget* g)
{
    // Null and repeated gadgets are dropped here, so the colouring loops need no null test.
    if (g && std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // A character that is no hex digit counts as 0 instead of failing: "1G" reads as 16.
    return 0;
}

void DrawPicture(const ImagePtr& img, const vek_TCanvas* canvas)
{
    // Set before the null test, so even a missing picture leaves white, opaque, alpha-blended
    // drawing in the small font for whatever is drawn next.
    SetDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    if (!img || !canvas) return;
    // The size shrinks by two to leave one pixel on each side: a 100 by 80 canvas gets a 98 by 78
    // picture at (1, 1).
    DrawImageRect(img, 1, 1, canvas->gW - 2, canvas->gH - 2);
}

} // namespace

int SetColour(int code)
{
    int r, g, b;
    // r, g and b start unset and are read only when the lookup reports that it filled them.
    if (GetKitDrawingColour(code, r, g, b)) SetColor(r, g, b);
    return 0;
}

int GetColour(int code, int& r, int& g, int& b)
{
    GetKitColour(code, r, g, b);
    return 0;
}

int ConvertHEXtoRGB(const std::string& hex, int& r, int& g, int& b)
{
    // The length test also keeps the six index reads below in range. "FF8000" gives 255, 128, 0.
    if (hex.size() != 6) return 0;
    r = HexDigit(hex[0]) * 16 + HexDigit(hex[1]);
    g = HexDigit(hex[2]) * 16 + HexDigit(hex[3]);
    b = HexDigit(hex[4]) * 16 + HexDigit(hex[5]);
    return 0;
}

int CheckClash(int a, int b, int c, int d) { return ((a == c && b == d) || (a == d && b == c)) ? 1 : 0; }

int ColourClash(int a, int b)
{
    if (a == b) return 1;
    // The table needs a pair in one order only, since CheckClash tries both: (5, 0) matches {0,
    // 5}. Clashing does not carry over: 0 clashes with 5 and 5 with 10, yet 0 and 10 do not clash.
    for (const auto& [c, d] : kClashPairs)
        if (CheckClash(a, b, c, d)) return 1;
    return 0;
}

std::string PickHexColour(int x, int y)
{
    int r = 0, g = 0, b = 0;
    // The bounds are tested before the read; a point that fails keeps the zeros and comes out as
    // black.
    if (pixmapPicker && x >= 0 && y >= 0 && x < PixmapWidth(pixmapPicker) && y < PixmapHeight(pixmapPicker)) {
        // The pixel is packed as alpha, red, green, blue from the top byte down: 0xFF336699 gives
        // 51, 102, 153.
        const uint32_t argb = ReadPixel(pixmapPicker, x, y);
        r = (argb >> 16) & 0xFF;
        g = (argb >> 8) & 0xFF;
        b = argb & 0xFF;
    }
    DrawText(std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b), 10, 10);
    // Each channel is at most 255, so the text is exactly six digits and fits with its terminator.
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", r, g, b);
    return out;
}

void ApplyPickedColour(int comboIndex, const std::string& hex)
{
    static const char* const names[] = {"Col1 = ", "Col2 = ", "Col3 = ", "Col4 = "};
    std::string* targets[] = {&Col1, &Col2, &Col3, &Col4};
    // The index -1, passed when there is no combo box, stores nothing, but the scheme is still
    // applied below.
    if (comboIndex >= 0 && comboIndex < 4) {
        *targets[comboIndex] = hex;
        AppLog(names[comboIndex] + hex);
    }
    SetGuiColour(Col1, Col2, Col3, OpPanelAlpha, "FFFFFF");
    if (ShellHooks().updateGlobeCameraColour) ShellHooks().updateGlobeCameraColour();
    // Comes after SetGuiColour so that the registered pictures end up with their neutral tints,
    // not the scheme's colours.
    ResetImageButtonColours();
}

void DrawColourPicker()
{
    SetDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    if (imgColourPicker) DrawImage(imgColourPicker, 0, 0);
    if (!pan_Options_Interface || !can_OptionColour) return;
    // The canvas position is relative to its panel, so the two are added to compare with the
    // mouse's window coordinates.
    const int left = static_cast<int>(pan_Options_Interface->gX + can_OptionColour->gX);
    const int top = static_cast<int>(pan_Options_Interface->gY + can_OptionColour->gY);
    const int w = static_cast<int>(can_OptionColour->gW), h = static_cast<int>(can_OptionColour->gH);
    const int mx = MouseX(), my = MouseY();
    // The comparisons are strict, so a press exactly on the canvas edge does not count.
    if (!MouseDown(1) || mx <= left || mx >= left + w || my <= top || my >= top + h) return;
    // Keep the system's events flowing while the button is held, so the
    // window stays responsive and a quit request ends the wait.
    while (MouseDown(1) && !AppTerminate()) {
        if (ShellHooks().pumpEvents) ShellHooks().pumpEvents();
        else PollSystem();
        // The button is asked again after the events were pumped, so a release ends the wait
        // without a last delay.
        if (MouseDown(1)) Delay(5);
    }
    // The mouse is read again after the wait, so the point of release decides the colour, not the
    // point of the press. Released outside the picture, it picks "000000".
    const std::string hex = PickHexColour(MouseX() - left, MouseY() - top);
    // The new scheme shows from the next frame: a GUI frame run from inside
    // this canvas's own drawing would re-enter the frame it is part of.
    ApplyPickedColour(cmb_Options_Colour ? cmb_Options_Colour->SelectedItem() : -1, hex);
}

namespace {

void CollectLive(vek_TGadget* g, std::unordered_set<const vek_TGadget*>& live)
{
    // A gadget already in the set is not walked again, which also ends the recursion should the
    // tree ever lead back to itself.
    if (!live.insert(g).second) return;
    for (const auto& child : g->gChildren) CollectLive(child.get(), live);
}

} // namespace

int ResetImageButtonColours()
{
    // Only gadgets the GUI still holds: a registration may outlive a GUI reset.
    std::unordered_set<const vek_TGadget*> live;
    // Registered pointers are only looked up by address in this set; one is dereferenced only
    // after it was found there.
    for (vek_TPanel* p : vek_GUI::gPanels) CollectLive(p, live);
    for (vek_TGadget* g : ImageButtons())
        if (live.count(g)) g->SetColour(255, 255, 255);
    for (vek_TGadget* g : PictureCanvases())
        if (live.count(g)) g->SetColour(128, 128, 128);
    return 0;
}

void RegisterImageButton(vek_TGadget* button) { Register(ImageButtons(), button); }
void RegisterPictureCanvas(vek_TGadget* canvas) { Register(PictureCanvases(), canvas); }

void ClearImageButtonRegistry()
{
    ImageButtons().clear();
    PictureCanvases().clear();
}

int SetDrawing(int r, int g, int b, float alpha, int blend, int font)
{
    SetScale(1, 1);
    SetColor(r, g, b);
    SetAlpha(alpha);
    SetBlend(blend);
    SetFont(font);
    return 0;
}

int SetFont(int font)
{
    if (font == 1) SetImageFont(FontSmall);
    else if (font == 2) SetImageFont(FontMedium);
    else if (font == 3) SetImageFont(FontLarge);
    return 0;
}

int DrawUnfilledRect(int x, int y, int w, int h, int r, int g, int b, float alpha)
{
    // Colour, blend and alpha stay set after the frame is drawn, so the caller must set its own
    // state before drawing on.
    SetColor(r, g, b);
    SetBlend(ALPHABLEND);
    SetAlpha(alpha);
    DrawLine(x, y, x + w, y, true);
    DrawLine(x + w, y, x + w, y + h, true);
    DrawLine(x + w, y + h, x, y + h, true);
    DrawLine(x, y + h, x, y, true);
    return 0;
}

int DrawPlayerImg()
{
    DrawPicture(imgPlayer, can_PlayerImage);
    return 0;
}

int DrawManagerImg()
{
    DrawPicture(imgManager, can_ManagerImage);
    return 0;
}

int DrawClubImg()
{
    DrawPicture(imgClubLogo, can_ClubImage);
    return 0;
}

int DrawGlobeStadiumImg()
{
    DrawPicture(imgGlobeStadium, can_GlobeStadiumImage);
    return 0;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Only the initialiser matters: it runs at start-up and hands these references to the reset. The
// constant itself is not read.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(can_PlayerImage, can_ManagerImage, can_ClubImage, can_GlobeStadiumImage, pan_Options_Interface,
                     can_OptionColour, cmb_Options_Colour, ImageButtons(), PictureCanvases());
} // namespace
