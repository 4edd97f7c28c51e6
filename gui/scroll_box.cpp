/*
 * Shows a scrolled view of its children, with the scroll bars as the source of the offset. Create
 * makes the bars beside the box and shrinks the box to leave them room. Each Update reads the
 * bars' values into gOX and gOY, and both drawing and mouse handling pass these on to the children
 * as a shifted origin. The box never moves its children, so their own coordinates stay constant.
 */
#include "gui/scroll_box.h"

#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "platform/draw2d.h"
#include "platform/input.h"

vek_TScrollBox* vek_TScrollBox::Create(const std::string& name, int x, int y, int w, int h, int kind, int hmax,
                                       int vmax, vek_TGadget* parent)
{
    auto* b = vek_NewGadget<vek_TScrollBox>();
    b->PopulateGadget(name, x, y, w, h, parent);
    switch (kind) {
    case V_SCROLL:
        b->gVScroll = vek_TScrollBar::Create(name + ":VScroll", x + w - 15, y, h, vek_TScrollBar::VERT_ALIGN, vmax,
                                             h - 18, parent);
        // The bar takes 15 of the 18 pixels, leaving a gap of 3 between it and the box.
        b->gW = static_cast<float>(w - 18);
        break;
    case H_SCROLL:
        b->gHScroll = vek_TScrollBar::Create(name + ":HScroll", x, y + h - 15, w, vek_TScrollBar::HORIZ_ALIGN, hmax,
                                             w - 18, parent);
        b->gH = static_cast<float>(h - 18);
        break;
    // Both bars are 15 shorter, which leaves the corner where they would meet free. For w 200 and
    // h 100 the vertical bar is 85 long with range 82, the horizontal one is 185 long with range
    // 182, and the box becomes 182 by 82.
    case B_SCROLL:
        b->gVScroll = vek_TScrollBar::Create(name + ":VScroll", x + w - 15, y, h - 15, vek_TScrollBar::VERT_ALIGN,
                                             vmax, h - 18, parent);
        b->gHScroll = vek_TScrollBar::Create(name + ":HScroll", x, y + h - 15, w - 15, vek_TScrollBar::HORIZ_ALIGN,
                                             hmax, w - 18, parent);
        b->gW = static_cast<float>(w - 18);
        b->gH = static_cast<float>(h - 18);
        break;
    default: break;
    }
    return b;
}

vek_TScrollBox* vek_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int kind, int hmax,
                                    int vmax, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TScrollBox::Create(name, x, y, w, h, kind, hmax, vmax, parent);
}

void vek_TScrollBox::SetScrollColour(int r, int g, int b, int which)
{
    if (vek_TScrollBar* bar = Bar(which)) bar->SetColour(r, g, b, 0, 0);
}

void vek_TScrollBox::HexScrollColour(const std::string& hex, int which)
{
    if (vek_TScrollBar* bar = Bar(which)) bar->HexColour(hex, 0, 0);
}

void vek_TScrollBox::SetScrollAlpha(float alpha, int which)
{
    if (vek_TScrollBar* bar = Bar(which)) bar->SetAlpha(alpha, 0, 0);
}

void vek_TScrollBox::Update(int x, int y)
{
    // The base state machine, with the children at the scrolled origin.
    gChildEvents.clear();
    // While the box itself is held down, neither the children nor the offsets are updated.
    if (gState == MOUSEDOWN_STATE) {
        if (vek_GUI::gMouseDown)
            UpdateMouseDown(x, y);
        else
            UpdateMouseRelease(x, y);
        return;
    }
    if (gHidden) return;
    // Runs before the offsets are read again, so the children are tested against the pointer at
    // the offsets that any drawing since the last update has used.
    UpdateChildren(x + gOX, y + gOY);
    // A value of 40 gives -40, so a child at height 100 appears at 60. Without a bar the offset
    // keeps its initial 0.
    if (gVScroll) gOY = -gVScroll->GetValue();
    if (gHScroll) gOX = -gHScroll->GetValue();
    gState = IDLE_STATE;
    if (!vek_GUI::ActiveGadget(this)) return;
    if (MouseOnGadget(x, y)) {
        UpdateMouseOver(x, y);
        if (vek_GUI::gMouseDown) UpdateMouseDown(x, y);
    }
}

void vek_TScrollBox::Render(float x, float y)
{
    if (gHidden) return;
    const int bx = static_cast<int>(x + gX), by = static_cast<int>(y + gY);
    const float l = static_cast<float>(bx), t = static_cast<float>(by);
    if (gBackground == 1) {
        SetColor(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        // The outline lies just outside the box, so the children's area does not lose space to it.
        vek_DrawLine(l - 1, t - 1, l + gW + 1, t - 1);
        vek_DrawLine(l + gW + 1, t, l + gW + 1, t + gH + 1);
        vek_DrawLine(l + gW + 1, t + gH + 1, l - 1, t + gH + 1);
        vek_DrawLine(l - 1, t + gH, l - 1, t);
    } else if (gBackground == 2) {
        SetColor(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        vek_DrawRect(l - 1, t - 1, gW + 2, gH + 2);
    }
    // The viewport must not outlast the children, or later gadgets would be clipped to this box
    // too; Pop therefore has to follow on every path after Push.
    vek_State::Push();
    vek_SetViewport(bx + 2, by + 2, static_cast<int>(gW - 4), static_cast<int>(gH - 4));
    // The viewport only clips. The children still need a full origin, here the box's corner plus
    // the scroll offset.
    const float ox = static_cast<float>(bx + gOX), oy = static_cast<float>(by + gOY);
    for (size_t i = 0; i < gChildren.size(); ++i) gChildren[i]->Render(ox, oy);
    vek_State::Pop();
}
