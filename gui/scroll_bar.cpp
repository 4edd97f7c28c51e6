/*
 * Keeps a clamped value and the geometry of the thumb that shows it in step with each other.
 * Changes of size, range or maximum go through UpdateBarLength, which derives the scale and thumb
 * length and then has UpdateBarPos place the thumb from the value. Dragging runs the other way:
 * SetPosition places the thumb and derives the value from it. Mouse handling records the pressed
 * part in gPart; the thumb acts while held, the other parts on release, and the wheel borrows that
 * release step.
 */
#include "gui/scroll_bar.h"

#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/skin.h"
#include "platform/draw2d.h"
#include "platform/input.h"

vek_TScrollBar* vek_TScrollBar::Create(const std::string& name, int x, int y, int length, int align, int max,
                                       int range, vek_TGadget* parent)
{
    auto* s = vek_NewGadget<vek_TScrollBar>();
    // A bar is 15 pixels thick in either direction, and length runs along its axis.
    if (align != 0) {
        s->gAlign = HORIZ_ALIGN;
        s->PopulateGadget(name, x, y, length, 15, parent);
    } else {
        s->gAlign = VERT_ALIGN;
        s->PopulateGadget(name, x, y, 15, length, parent);
    }
    // The maximum goes first: SetRange ends in UpdateBarLength, which divides by gMax, and gMax is
    // 0 until SetMax has run.
    s->SetMax(max);
    s->SetRange(range);
    return s;
}

vek_TScrollBar* vek_CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max, int range,
                                    vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TScrollBar::Create(name, x, y, length, align, max, range, parent);
}

void vek_TScrollBar::RefreshSkin()
{
    gBackImage = vek_LoadSkinImage("/graphics/scrollback.png");
    gButtonImage = {vek_LoadSkinImage("/graphics/scrollup.png"), vek_LoadSkinImage("/graphics/scrolldown.png"),
                    vek_LoadSkinImage("/graphics/scrollleft.png"), vek_LoadSkinImage("/graphics/scrollright.png")};
    auto v = vek_CutSkinPieces("/graphics/vscrollbar.png", {{0, 0, 15, 3}, {0, 4, 15, 3}, {0, 3, 15, 1}});
    auto h = vek_CutSkinPieces("/graphics/hscrollbar.png", {{0, 0, 3, 15}, {4, 0, 3, 15}, {3, 0, 1, 15}});
    // Each strip gives two caps and then the one-pixel middle that Render stretches. Render relies
    // on this order: 0 to 2 vertical, 3 to 5 horizontal.
    gBarImage = {v[0], v[1], v[2], h[0], h[1], h[2]};
}

// --- Value and geometry ------------------------------------------------------------------

void vek_TScrollBar::ClampValue()
{
    // The order of the two tests matters. With gMax 100 and gRange 30, a value of 90 becomes 70;
    // with gMax 20 and gRange 30 the first test gives -10 and the second lifts it to 0.
    if (gMax < gValue + gRange) gValue = gMax - gRange;
    if (gValue < 0) gValue = 0;
}

void vek_TScrollBar::SetValue(int value)
{
    gValue = value;
    ClampValue();
    // Moves the thumb before the event is raised, so the geometry already matches the value that
    // is announced.
    UpdateBarPos();
    vek_CreateEvent(vek_EventGadgetAction, this, gValue);
}

void vek_TScrollBar::SetLength(int length)
{
    if (gAlign == HORIZ_ALIGN)
        gW = static_cast<float>(length);
    else
        gH = static_cast<float>(length);
    // The value stays as it is; only the scale and the thumb change.
    UpdateBarLength();
}

void vek_TScrollBar::SetRange(int range)
{
    gRange = range < 1 ? 1 : range;
    ClampValue();
    UpdateBarLength();
}

void vek_TScrollBar::SetMax(int max)
{
    // At least 1, since UpdateBarLength divides by it.
    gMax = max < 1 ? 1 : max;
    ClampValue();
    UpdateBarLength();
}

void vek_TScrollBar::SetInc(int step) { gInc = step < 0 ? 0 : step; }
void vek_TScrollBar::SetBigInc(int step) { gBig = step < 0 ? 0 : step; }

void vek_TScrollBar::UpdateBarLength()
{
    float length = gAlign == HORIZ_ALIGN ? gW : gH;
    // A bar shorter than its two arrows has no track.
    int track = static_cast<int>(length - 30);
    if (track < 0) track = 0;
    // A bar 230 long has a track of 200; with gMax 400 and gRange 100, gUnit is 0.5 and the thumb
    // is 50 long.
    gUnit = static_cast<float>(track) / static_cast<float>(gMax);
    gLength = gUnit * static_cast<float>(gRange);
    // The two thumb caps take 3 pixels each, hence the minimum of 6. The limit to the track comes
    // last, so on a track shorter than 6 it wins.
    if (gLength < 6) gLength = 6;
    if (gLength > static_cast<float>(track)) gLength = static_cast<float>(track);
    UpdateBarPos();
}

void vek_TScrollBar::UpdateBarPos()
{
    float a = gAlign == HORIZ_ALIGN ? gX : gY;
    // The 15 skips the first arrow. In the example above, with gY 10 and value 100, the thumb
    // starts at 10 + 15 + 50 = 75.
    gStart = a + 15 + gUnit * static_cast<float>(gValue);
}

void vek_TScrollBar::SetPosition(int p)
{
    const float a = gAlign == HORIZ_ALIGN ? gX : gY;
    const int length = static_cast<int>(gAlign == HORIZ_ALIGN ? gW : gH);
    const float fp = static_cast<float>(p);
    if (fp < a + 15) {
        gStart = a + 15;
        gValue = 0;
    } else if (fp > a + static_cast<float>(length) - (gLength + 15)) {
        // The thumb stops against the second arrow. For the 230 long bar at gY 10 that is 10 + 230
        // - 65 = 175, and the value is set to its end, 400 - 100 = 300, without going through
        // gUnit.
        gStart = a + static_cast<float>(length) - (gLength + 15);
        gValue = gMax - gRange;
    } else {
        // The thumb stays on the exact pixel while the value is cut to a whole number: position 75
        // gives (75 - 25) / 0.5 = 100.
        gStart = fp;
        // Without a track the thumb cannot move between the ends.
        gValue = gUnit > 0 ? static_cast<int>((fp - (a + 15)) / gUnit) : 0;
    }
    // When the range exceeds the maximum, the end value gMax - gRange is negative.
    if (gValue < 0) gValue = 0;
    vek_CreateEvent(vek_EventGadgetAction, this, gValue);
}

// --- Mouse --------------------------------------------------------------------------------

void vek_TScrollBar::Update(int x, int y)
{
    // While the bar is idle the wheel is only followed, so turns made before the pointer came to
    // the bar cause no step later.
    if (gState == IDLE_STATE) gOZ = MouseZ();
    vek_TGadget::Update(x, y);
}

void vek_TScrollBar::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
    const int z = MouseZ();
    if (z != gOZ) {
        // Wheel up scrolls towards the start; one step per frame however far it turned.
        gPart = z > gOZ ? DEC_PART : INC_PART;
        // Stored before stepping, so the same turn is not counted again in the next frame.
        gOZ = z;
        // Uses the arrows' release path, which makes the gInc step and clears gPart again.
        UpdateMouseRelease(0, 0);
    }
}

void vek_TScrollBar::UpdateMouseDown(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
    const int bx = static_cast<int>(static_cast<float>(x) + gX), by = static_cast<int>(static_cast<float>(y) + gY);
    const int w = static_cast<int>(gW), h = static_cast<int>(gH);
    const bool vertical = gAlign != HORIZ_ALIGN;
    // The part is chosen once per press and kept until release, so a drag goes on when the pointer
    // leaves the thumb. The tests are not exclusive: a later hit replaces an earlier one, and the
    // thumb is tested last.
    if (gPart == NO_PART) {
        if (vertical) {
            if (vek_MouseIn(bx, by, w, 15)) gPart = DEC_PART;
            if (vek_MouseIn(bx, static_cast<int>(static_cast<float>(by) + gH - 15), w, 15)) gPart = INC_PART;
            if (vek_MouseIn(bx, static_cast<int>(static_cast<float>(y) + gStart), w, static_cast<int>(gLength))) {
                gPart = BAR_PART;
                // Keeps the thumb from jumping to the pointer. If the thumb starts at 75 on the
                // screen and is pressed at 82, gGrab is 7, and moving the pointer to 100 puts the
                // edge at 93.
                gGrab = static_cast<int>(static_cast<float>(MouseY()) - (static_cast<float>(y) + gStart));
            }
        } else {
            if (vek_MouseIn(bx, by, 15, h)) gPart = DEC_PART;
            if (vek_MouseIn(static_cast<int>(static_cast<float>(bx) + gW - 15), by, 15, h)) gPart = INC_PART;
            if (vek_MouseIn(static_cast<int>(static_cast<float>(x) + gStart), by, static_cast<int>(gLength), h)) {
                gPart = BAR_PART;
                gGrab = static_cast<int>(static_cast<float>(MouseX()) - (static_cast<float>(x) + gStart));
            }
        }
    }
    if (gPart == NO_PART) {
        // The thumb has been ruled out by now, so comparing with its leading edge is enough to
        // tell the two sides of the track apart.
        if (vertical && vek_MouseIn(bx, by + 15, w, static_cast<int>(gH - 30)))
            gPart = static_cast<float>(MouseY()) >= static_cast<float>(y) + gStart ? BIGINC_PART : BIGDEC_PART;
        else if (!vertical && vek_MouseIn(bx + 15, by, static_cast<int>(gW - 30), h))
            gPart = static_cast<float>(MouseX()) >= static_cast<float>(x) + gStart ? BIGINC_PART : BIGDEC_PART;
    }
    // Follows the pointer on every call during a drag, raising an event each time.
    if (gPart == BAR_PART) {
        if (vertical)
            SetPosition(MouseY() - y - gGrab);
        else
            SetPosition(MouseX() - x - gGrab);
    }
}

void vek_TScrollBar::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    // Steps pass through SetValue, which clamps them at the ends. A dragged thumb needs nothing
    // here, as SetPosition has already set the value.
    switch (gPart) {
    case DEC_PART: SetValue(gValue - gInc); break;
    case INC_PART: SetValue(gValue + gInc); break;
    case BIGDEC_PART: SetValue(gValue - gBig); break;
    case BIGINC_PART: SetValue(gValue + gBig); break;
    default: break;
    }
    gPart = NO_PART;
}

// --- Drawing ------------------------------------------------------------------------------

void vek_TScrollBar::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    const float bx = static_cast<float>(static_cast<int>(x + gX)), by = static_cast<float>(static_cast<int>(y + gY));
    if (gAlign == HORIZ_ALIGN) {
        // The track runs 5 pixels under each arrow, so the arrows are drawn after it.
        vek_DrawImageRect(gBackImage, bx + 10, by, gW - 20, gH);
        vek_DrawImage(gButtonImage[2], bx, by);
        vek_DrawImage(gButtonImage[3], bx + gW - 15, by);
        // gStart already includes the bar's own position, so only the parent's origin is added.
        vek_DrawImage(gBarImage[3], x + gStart, by);
        vek_DrawImageRect(gBarImage[5], x + gStart + 3, by, gLength - 6, gH);
        vek_DrawImage(gBarImage[4], x + gStart + gLength - 3, by);
    } else {
        vek_DrawImageRect(gBackImage, bx, by + 10, gW, gH - 20);
        vek_DrawImage(gButtonImage[0], bx, by);
        vek_DrawImage(gButtonImage[1], bx, by + gH - 15);
        vek_DrawImage(gBarImage[0], bx, y + gStart);
        vek_DrawImageRect(gBarImage[2], bx, y + gStart + 3, gW, gLength - 6);
        vek_DrawImage(gBarImage[1], bx, y + gStart + gLength - 3);
    }
    RenderChildren(x, y);
}
