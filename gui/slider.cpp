/*
 * Runs a slider whose value, track and bar are kept in step. Range, increment and track length
 * give gUnit, the pixels per step; gUnit and gValue give gStart, where the bar is drawn and
 * hit-tested. A press picks the part under the pointer: on the bar, SetPosition turns the
 * pointer's offset into a value, and beside it the release moves the value by one increment. Both
 * ways end in SetValue, which clamps, moves the bar and raises the event.
 */
#include "gui/slider.h"

#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/skin.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

vek_TSlider* vek_TSlider::Create(const std::string& name, int x, int y, int length, int align, int start, int end,
                                 int inc, vek_TGadget* parent)
{
    auto* s = vek_NewGadget<vek_TSlider>();
    if (align != 0) {
        s->gAlign = HORIZ_ALIGN;
        s->PopulateGadget(name, x, y, length, 15, parent);
        // The track is inset by 7 pixels at both ends, half the 15-pixel bar, so the bar's centre
        // can reach either end of the track while the bar stays inside the gadget.
        s->gSX = x + 7;
        s->gSY = y;
    } else {
        s->gAlign = VERT_ALIGN;
        s->PopulateGadget(name, x, y, 15, length, parent);
        s->gSX = x;
        s->gSY = y + 7;
    }
    s->gSLen = length - 14;
    // The order matters: SetRange works out gUnit from gSLen, and SetValue clamps to the range.
    // SetValue raises its event during creation too.
    s->SetRange(start, end);
    s->SetIncrement(inc);
    s->SetValue(start);
    return s;
}

vek_TSlider* vek_CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end,
                              int inc, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TSlider::Create(name, x, y, length, align, start, end, inc, parent);
}

void vek_TSlider::RefreshSkin()
{
    gBackImage = vek_LoadSkinImage("/graphics/scrollback.png");
    // Each list is leading cap, trailing cap, then the one-pixel middle that is stretched between
    // them. Vertical pieces take places 0 to 2 of gBarImage, horizontal ones 3 to 5, as Render
    // expects.
    auto v = vek_CutSkinPieces("/graphics/vscrollbar.png", {{0, 0, 15, 3}, {0, 4, 15, 3}, {0, 3, 15, 1}});
    auto h = vek_CutSkinPieces("/graphics/hscrollbar.png", {{0, 0, 3, 15}, {4, 0, 3, 15}, {3, 0, 1, 15}});
    gBarImage = {v[0], v[1], v[2], h[0], h[1], h[2]};
}

// --- Value and geometry ------------------------------------------------------------------

void vek_TSlider::SetValue(int value)
{
    gValue = std::clamp(value, gStartVal, gEndVal);
    UpdateBarPos();
    vek_CreateEvent(vek_EventGadgetAction, this, gValue);
}

void vek_TSlider::SetRange(int start, int end)
{
    // std::clamp in SetValue needs a lower bound that is not above the upper one.
    if (end < start) std::swap(start, end);
    gStartVal = start;
    gEndVal = end;
    UpdateUnitLength();
}

void vek_TSlider::SetIncrement(int inc)
{
    // The absolute value of INT_MIN does not fit an int, so the largest int stands in for it.
    gInc = inc == INT_MIN ? INT_MAX : std::abs(inc);
    UpdateUnitLength();
}

void vek_TSlider::UpdateUnitLength()
{
    // No increment or no range: no steps, the bar stays at the start.
    if (gInc == 0 || gEndVal == gStartVal)
        gUnit = 0;
    else
        gUnit = static_cast<float>(gSLen) /
                static_cast<float>((static_cast<double>(gEndVal) - gStartVal) / static_cast<double>(gInc));
    UpdateBarPos();
}

void vek_TSlider::UpdateBarPos()
{
    // Steps of the increment along the track.
    float offset = 0;
    // With gSLen 100, range 0 to 10 and increment 2, gUnit is 20; value 6 is 3 steps, so offset is
    // 60. The bar's centre then lies 60 pixels right of gSX, or 60 above the track's bottom when
    // vertical. Taking off 7 turns the centre into the leading edge.
    if (gInc > 0) offset = gUnit * static_cast<float>((static_cast<double>(gValue) - gStartVal) / gInc);
    if (gAlign == HORIZ_ALIGN)
        gStart = static_cast<int>(static_cast<float>(gSX) + offset - 7);
    else
        gStart = static_cast<int>(static_cast<float>(gSY + gSLen) - offset - 7);
}

void vek_TSlider::SetPosition(int p)
{
    int value = gValue;
    // Without a step, or with a track of no length, the value stays as it is, but the events are
    // still raised.
    if (gUnit > 0) {
        const float fp = static_cast<float>(p);
        // Nearest step; a half rounds down. Far beyond the track is the same as its end.
        const double limit = (static_cast<double>(gEndVal) - gStartVal) / gInc + 1;
        // Clamped while still a double, because converting a huge quotient to an integer would be
        // undefined.
        const double quotient = std::clamp(static_cast<double>(fp / gUnit), -limit, limit);
        long long steps = static_cast<long long>(quotient);
        // With gUnit 10, p 47 gives 4 steps and 7 pixels over, more than half, so 5; p 45 leaves
        // exactly 5 and stays at 4.
        if (fp - static_cast<float>(steps) * gUnit > gUnit / 2) ++steps;
        const long long delta = steps * gInc;
        // p counts from the top on a vertical slider, where the end value lies, so steps are taken
        // off gEndVal.
        const long long v = gAlign == HORIZ_ALIGN ? gStartVal + delta : gEndVal - delta;
        value = static_cast<int>(std::clamp<long long>(v, gStartVal, gEndVal));
    }
    SetValue(value);
    vek_CreateEvent(vek_EventGadgetAction, this, gValue);
}

void vek_TSlider::Refresh()
{
    if (gAlign == HORIZ_ALIGN) {
        gSX = static_cast<int>(gX) + 7;
        gSY = static_cast<int>(gY);
        gSLen = static_cast<int>(gW) - 14;
    } else {
        gSX = static_cast<int>(gX);
        gSY = static_cast<int>(gY) + 7;
        gSLen = static_cast<int>(gH) - 14;
    }
    UpdateUnitLength();
}

void vek_TSlider::MoveGadget(int dx, int dy)
{
    vek_TGadget::MoveGadget(dx, dy);
    gSX += dx;
    gSY += dy;
    // gStart is a coordinate along the track's axis, so it takes just that part of the move.
    gStart += gAlign == HORIZ_ALIGN ? dx : dy;
}

// --- Mouse --------------------------------------------------------------------------------

void vek_TSlider::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
}

void vek_TSlider::UpdateMouseDown(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
    const int bx = static_cast<int>(static_cast<float>(x) + gX), by = static_cast<int>(static_cast<float>(y) + gY);
    const bool vertical = gAlign != HORIZ_ALIGN;
    // Once gPart is set, later calls skip the hit tests until the release clears it, so a drag
    // goes on when the pointer leaves the bar.
    if (gPart == NO_PART) {
        bool onBar = vertical ? vek_MouseIn(bx, y + gStart, static_cast<int>(gW), gLength)
                              : vek_MouseIn(x + gStart, by, gLength, static_cast<int>(gH));
        if (onBar) {
            gPart = BAR_PART;
            gGrab = gStart + 7;
        }
    }
    if (gPart == NO_PART && vek_MouseIn(bx, by, static_cast<int>(gW), static_cast<int>(gH))) {
        // Above the bar means a larger value on a vertical slider, while left of it means a
        // smaller one on a horizontal slider.
        if (vertical)
            gPart = MouseY() < y + gStart ? BIGINC_PART : BIGDEC_PART;
        else
            gPart = MouseX() < x + gStart ? BIGDEC_PART : BIGINC_PART;
    }
    if (gPart == BAR_PART) {
        if (vertical)
            SetPosition(MouseY() - (y + gSY));
        else
            SetPosition(MouseX() - (x + gSX));
    }
}

void vek_TSlider::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    // The step is taken here, not on the press, so holding the button beside the bar does not
    // repeat it. SetValue stops it at the ends of the range.
    if (gPart == BIGDEC_PART) SetValue(gValue - gInc);
    if (gPart == BIGINC_PART) SetValue(gValue + gInc);
    gPart = NO_PART;
}

// --- Drawing ------------------------------------------------------------------------------

void vek_TSlider::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    const float tx = static_cast<float>(static_cast<int>(x + static_cast<float>(gSX)));
    const float ty = static_cast<float>(static_cast<int>(y + static_cast<float>(gSY)));
    const float bx = static_cast<float>(static_cast<int>(x + gX)), by = static_cast<float>(static_cast<int>(y + gY));
    const float start = static_cast<float>(gStart), length = static_cast<float>(gLength);
    const float len = static_cast<float>(gSLen);
    if (gAlign == HORIZ_ALIGN) {
        vek_DrawImageRect(gBackImage, tx, ty + 5, len, 5);
        // The centre tick, two pixels wide: on a track of 100 it covers pixels 49 and 50.
        vek_DrawImageRect(gBackImage, tx + static_cast<float>(gSLen / 2 - 1), ty + 2, 2, 11);
        vek_DrawImage(gBarImage[3], x + start, by);
        // The middle fills what the two 3-pixel caps leave, 9 of the bar's 15 pixels.
        vek_DrawImageRect(gBarImage[5], x + start + 3, by, length - 6, gH);
        vek_DrawImage(gBarImage[4], x + start + length - 3, by);
    } else {
        vek_DrawImageRect(gBackImage, tx + 5, ty, 5, len);
        vek_DrawImageRect(gBackImage, tx + 2, ty + static_cast<float>(gSLen / 2 - 1), 11, 2);
        vek_DrawImage(gBarImage[0], bx, y + start);
        vek_DrawImageRect(gBarImage[2], bx, y + start + 3, gW, length - 6);
        vek_DrawImage(gBarImage[1], bx, y + start + length - 3);
    }
    RenderChildren(x, y);
}
