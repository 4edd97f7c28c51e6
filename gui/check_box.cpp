/*
 * Draws and places a tickable box with a caption and reports its clicks. The x given by the caller
 * is kept as an anchor in gOrigX; Refresh derives the box, the caption and the gadget's own gX and
 * gW from it, so changes of text, alignment or position all end there. RefreshSkin has to load the
 * shared image before a check box is created, since the image's size enters the layout.
 */
#include "gui/check_box.h"

#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/skin.h"
#include "platform/draw2d.h"

vek_TCheckBox* vek_TCheckBox::Create(const std::string& name, const std::string& text, int x, int y, int align,
                                     vek_TGadget* parent)
{
    auto* c = vek_NewGadget<vek_TCheckBox>();
    c->PopulateGadget(name, x, y, 1, 1, parent);
    // Must precede SetText and SetAlign, whose Refresh computes the layout from it.
    c->gOrigX = x;
    c->SetText(text);
    c->SetAlign(align);
    c->gH = static_cast<float>(ImageHeight(gImage));
    return c;
}

vek_TCheckBox* vek_CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align,
                                  vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TCheckBox::Create(name, text, x, y, align, parent);
}

void vek_TCheckBox::RefreshSkin() { gImage = vek_LoadSkinAnimImage("/graphics/checkbox.png", 15, 15, 0, 2); }

void vek_TCheckBox::SetAlign(int align)
{
    if (align != LEFT_ALIGN && align != RIGHT_ALIGN) return;
    gAlign = align;
    Refresh();
}

void vek_TCheckBox::SetText(const std::string& text)
{
    gText = text;
    Refresh();
}

// With a 15 pixel box, a 40 pixel caption and x 100, right alignment puts the box at 85 and the
// caption at 40, and the gadget spans 40 to 100. Left alignment puts them at 100 and 120, spanning
// 100 to 160.
void vek_TCheckBox::Refresh()
{
    const int bw = ImageWidth(gImage), tw = TextWidth(gFont, gText);
    if (gAlign == RIGHT_ALIGN) {
        gImgX = gOrigX - bw;
        gCapX = gOrigX - bw - tw - 5;
        gX = static_cast<float>(gCapX);
    } else {
        gImgX = gOrigX;
        gCapX = gOrigX + bw + 5;
        gX = static_cast<float>(gOrigX);
    }
    gW = static_cast<float>(bw + tw + 5);
}

void vek_TCheckBox::PositionGadget(int x, int y)
{
    gOrigX = x;
    gY = static_cast<float>(y);
    Refresh();
}

void vek_TCheckBox::MoveGadget(int dx, int dy)
{
    gOrigX += dx;
    gY += static_cast<float>(dy);
    Refresh();
}

void vek_TCheckBox::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    const int y0 = static_cast<int>(gY + y);
    // gImgX and gCapX are already relative to the parent, so gX is not added.
    vek_DrawImage(gImage, x + static_cast<float>(gImgX), static_cast<float>(y0), gTicked == 1 ? 1 : 0);
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    vek_DrawText(gText, x + static_cast<float>(gCapX), static_cast<float>(y0));
    RenderChildren(x, y);
}

void vek_TCheckBox::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
}

void vek_TCheckBox::UpdateMouseDown(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
}

void vek_TCheckBox::UpdateMouseRelease(int x, int y)
{
    // Toggled first, so the event below carries the new state.
    Toggle();
    vek_TGadget::UpdateMouseRelease(x, y);
    vek_CreateEvent(vek_EventGadgetAction, this, gTicked);
}
