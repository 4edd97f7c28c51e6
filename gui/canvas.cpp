/*
 * Draws a framed area through the game's callback and reports the mouse in the area's own
 * coordinates. Render sets viewport and origin, clears if asked, runs the callback, and restores
 * the drawing state before the children are drawn. The mouse handlers run the base gadget's
 * handling in any case and add cursor and events only when gEvents is 1.
 */
#include "gui/canvas.h"

#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "platform/draw2d.h"
#include "platform/input.h"

vek_TCanvas* vek_TCanvas::Create(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent)
{
    auto* c = vek_NewGadget<vek_TCanvas>();
    c->PopulateGadget(name, x, y, w, h, parent);
    return c;
}

vek_TCanvas* vek_CreateCanvas(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TCanvas::Create(name, x, y, w, h, parent);
}

void vek_TCanvas::Render(float x, float y)
{
    if (gHidden) return;
    vek_State::Push();
    vek_SetViewport(static_cast<int>(gX + x), static_cast<int>(gY + y), static_cast<int>(gW), static_cast<int>(gH));
    // With the origin at the canvas corner, (0, 0) in the callback is its top left.
    SetOrigin(x + gX, y + gY);
    ::SetAlpha(gAlpha);
    if (gBackground == 1) {
        // Clear the canvas's area only: a solid rectangle in the clear colour.
        SetClsColor(gColour[0], gColour[1], gColour[2]);
        int blend = GetBlend(), r, g, b;
        // Blend and colour are read before the fill and put back after it, so the callback does
        // not start with the clear colour.
        GetColor(r, g, b);
        SetBlend(SOLIDBLEND);
        SetColor(gColour[0], gColour[1], gColour[2]);
        vek_DrawRect(0, 0, gW, gH);
        SetBlend(blend);
        SetColor(r, g, b);
    }
    // Calling an empty std::function would throw, so a canvas without a callback skips this.
    if (fDraw) fDraw();
    vek_State::Pop();
    RenderChildren(x, y);
}

void vek_TCanvas::UpdateMouseOver(int x, int y)
{
    if (gEvents == 1) vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
}

void vek_TCanvas::UpdateMouseDown(int x, int y)
{
    vek_TGadget::UpdateMouseDown(x, y);
    if (gEvents != 1) return;
    vek_GUI::SetCursor(vek_CursorDown);
    // The corner is taken off the mouse position: a mouse at 250 with gX 200 and x 10 reports 40.
    vek_CreateEvent(vek_EventGadgetAction, this, 0, static_cast<int>(MouseX() - (gX + x)),
                    static_cast<int>(MouseY() - (gY + y)));
}

void vek_TCanvas::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    if (gEvents != 1) return;
    vek_CreateEvent(vek_EventGadgetSelect, this, 0, static_cast<int>(MouseX() - (gX + x)),
                    static_cast<int>(MouseY() - (gY + y)));
}
