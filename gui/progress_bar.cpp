/*
 * Draws a percentage as a nine-slice frame whose centre is split into a filled and an empty part,
 * with a caption on top. SetValue stores the value and announces it, and Render works out the fill
 * from it at every draw. The caption's position is instead computed ahead by Refresh and only read
 * while drawing, which is why new text goes through SetText.
 */
#include "gui/progress_bar.h"

#include "gui/drawing.h"
#include "gui/misc.h"
#include "platform/draw2d.h"

#include <algorithm>

vek_TProgressBar* vek_TProgressBar::Create(const std::string& name, const std::string& text, int x, int y, int w,
                                           int h, vek_TGadget* parent)
{
    auto* p = vek_NewGadget<vek_TProgressBar>();
    p->PopulateGadget(name, x, y, w, h, parent);
    // Comes after PopulateGadget because SetText centres the caption from the gadget's position
    // and width.
    p->SetText(text);
    return p;
}

vek_TProgressBar* vek_CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                        vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TProgressBar::Create(name, text, x, y, w, h, parent);
}

void vek_TProgressBar::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/progress.png"); }

void vek_TProgressBar::SetText(const std::string& text)
{
    gText = text;
    Refresh();
}

void vek_TProgressBar::SetValue(int value)
{
    gValue = std::clamp(value, 0, 100);
    // Carries the clamped value and is raised even when the value did not change.
    vek_CreateEvent(vek_EventGadgetAction, this, gValue);
}

void vek_TProgressBar::SetColour(int r, int g, int b, int index, int)
{
    if (index < 0 || index > 1) return;
    gColour[index] = {r, g, b};
}

void vek_TProgressBar::HexColour(const std::string& hex, int index, int column)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(hex, r, g, b);
    SetColour(r, g, b, index, column);
}

void vek_TProgressBar::Refresh()
{
    // With gX 10, gW 200 and a text 50 wide this gives 10 + 100 - 25 = 85.
    gCapX = static_cast<int>(gX + gW / 2 - static_cast<float>(TextWidth(gFont, gText) / 2));
}

void vek_TProgressBar::ApplySchemeColours(const std::string&, const std::string&, float)
{
    HexTextColour("000000", 0, 0);
}

void vek_TProgressBar::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0][0], gColour[0][1], gColour[0][2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    const int bx = static_cast<int>(x + gX), by = static_cast<int>(y + gY);
    const int w = static_cast<int>(gW), h = static_cast<int>(gH);
    // Frame: corners and edges; the centre is drawn as the empty and filled parts.
    vek_DrawImage(gImage[0], bx, by);
    vek_DrawImage(gImage[2], bx + w - 5, by);
    vek_DrawImage(gImage[6], bx, by + h - 5);
    vek_DrawImage(gImage[8], bx + w - 5, by + h - 5);
    vek_DrawImageRect(gImage[1], bx + 5, by, gW - 10, 5);
    vek_DrawImageRect(gImage[7], bx + 5, by + h - 5, gW - 10, 5);
    vek_DrawImageRect(gImage[3], bx, by + 5, 5, gH - 10);
    vek_DrawImageRect(gImage[5], bx + w - 5, by + 5, 5, gH - 10);
    // With gW 210 and gValue 25, fill is 200 * 25 / 100 = 50, so the empty part starts at bx + 55
    // and is 150 wide.
    const int fill = static_cast<int>((gW - 10) * static_cast<float>(gValue) / 100);
    vek_DrawImageRect(gImage[4], bx + fill + 5, by + 5, gW - 10 - static_cast<float>(fill), gH - 10);
    SetColor(gColour[1][0], gColour[1][1], gColour[1][2]);
    // The filled part reaches 3 pixels over the top and bottom edges, so it has to be drawn after
    // them.
    vek_DrawImageRect(gImage[4], bx + 5, by + 2, static_cast<float>(fill), gH - 4);
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    // Adds x and not bx, because gCapX already contains gX.
    vek_DrawText(gText, x + static_cast<float>(gCapX), by + TextTop(h, TextHeight()));
    RenderChildren(x, y);
}
