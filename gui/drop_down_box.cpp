/*
 * Opens a pop-up when the mouse is released on the box, draws the closed box's face and closes
 * pop-ups that are still showing. The mouse handlers add cursor changes and the opening to the
 * base gadget's state changes, while derived classes supply Open and PopUpHeight.
 */
#include "gui/drop_down_box.h"

#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "platform/draw2d.h"

void vek_TDropDownBox::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
}

void vek_TDropDownBox::UpdateMouseDown(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
}

void vek_TDropDownBox::UpdateMouseRelease(int x, int y)
{
    const int bx = static_cast<int>(static_cast<float>(x) + gX), by = static_cast<int>(static_cast<float>(y) + gY);
    const float popUpH = PopUpHeight();
    // The gap is 2 pixels on either side. With by 500, gH 20, a pop-up of 100 and a screen of 600,
    // py starts at 522, would end at 622, and so becomes 398.
    int py = static_cast<int>(static_cast<float>(by) + gH + 2);
    if (static_cast<float>(py) + popUpH > static_cast<float>(vek_GUI::ScreenHeight()))
        py = static_cast<int>(static_cast<float>(by - 2) - popUpH);
    Open(bx, py);
    // Clears the active gadget: after opening none is active.
    vek_TGadget::UpdateMouseRelease(x, y);
}

// textX counts from the box's left edge: a box 120 wide with textX 5 leaves 101 pixels for the
// text.
std::string vek_TDropDownBox::FaceText(const std::string& text, int textX) const
{
    // The arrow takes the box's right end.
    return vek_FitText(gFont, text, static_cast<int>(gW) - textX - kArrowRoom);
}

void vek_TDropDownBox::RenderFace(const vek_NineSlice& face, int bx, int by, const std::string& text,
                                  const ImagePtr& icon, int iconWidth, int iconY)
{
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    vek_DrawNineSlice(face, bx, by, static_cast<int>(gW), static_cast<int>(gH));
    int tx = bx + 5;
    // The area is reserved even when icon is null, so texts line up: a width of 16 starts the text
    // at bx + 24.
    if (iconWidth > 0) {
        SetColor(255, 255, 255);
        ::SetAlpha(1);
        if (icon) vek_DrawImage(icon, static_cast<float>(bx + 3), static_cast<float>(by + iconY));
        tx += iconWidth + 3;
    }
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    vek_DrawText(FaceText(text, tx - bx), static_cast<float>(tx), static_cast<float>(by + 3));
}

bool vek_CloseOpenList()
{
    bool closed = false;
    for (vek_TGadget* extra : vek_GUI::gExtras) {
        if (extra->gHidden) continue;
        // Closed as a press outside it would, without choosing anything.
        extra->Hide();
        // A gadget left in MOUSEDOWN_STATE would go on handling the mouse while hidden, since
        // RunStateMachine tests that state before gHidden.
        extra->gState = vek_TGadget::IDLE_STATE;
        // Another gadget may be the active one, and it must keep its hold on the mouse.
        if (vek_GUI::gActiveGadget == extra) vek_GUI::ClearActiveGadget();
        vek_CreateEvent(vek_EventGadgetClose, extra, 0);
        closed = true;
    }
    return closed;
}
