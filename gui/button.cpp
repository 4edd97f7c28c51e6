/*
 * Builds buttons, draws them and turns mouse handling into GUI events. The Create functions place
 * the gadget first and then give it a caption or picture; each change of picture goes through
 * SetImage to Refresh, which works out the picture's position that Render later uses. The mouse
 * handlers run the base gadget's handling before they queue the button's own events.
 */
#include "gui/button.h"

#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/label.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>

vek_TButton* vek_TButton::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                 vek_TGadget* parent)
{
    auto* b = vek_NewGadget<vek_TButton>();
    b->PopulateGadget(name, x, y, w, h, parent);
    // The label is a child the size of the button and starts empty; SetText below fills it.
    b->gLabel = vek_CreateLabel(name + ":Label", "", 0, 0, w, h, 1, 1, b);
    b->SetText(text);
    return b;
}

vek_TButton* vek_TButton::CreateImg(const std::string& name, const std::string& file, int x, int y, int w, int h,
                                    vek_TGadget* parent)
{
    auto* b = vek_NewGadget<vek_TButton>();
    b->PopulateGadget(name, x, y, w, h, parent);
    b->LoadImage(file);
    b->SetBackground(0);
    if (b->gButtonImage) {
        if (w == 0) b->gW = static_cast<float>(ImageWidth(b->gButtonImage));
        if (h == 0) b->gH = static_cast<float>(ImageHeight(b->gButtonImage));
    }
    // LoadImage already centred the picture, but with the size as given. When w or h was 0 that is
    // out of date: at gX 100 a picture 64 wide was put at 68, and with gW now 64 it moves to 100.
    b->Refresh();
    return b;
}

vek_TButton* vek_TButton::CreateCircle(const std::string& name, const std::string& file, int x, int y, int radius,
                                       vek_TGadget* parent)
{
    // A layout file's radius may be anything: the diameter is held to the
    // sizes a window can use, like any other size a file gives.
    radius = std::clamp(radius, 0, vek_kGadgetReach / 2);
    auto* b = vek_NewGadget<vek_TButton>();
    b->PopulateGadget(name, x, y, 2 * radius, 2 * radius, parent);
    // This must be set before LoadImage, because the Refresh it leads to chooses its way of
    // centring by gCircle.
    b->gCircle = 1;
    b->gRadius = radius;
    b->LoadImage(file);
    b->SetBackground(0);
    return b;
}

vek_TButton* vek_CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TButton::Create(name, text, x, y, w, h, parent);
}

vek_TButton* vek_CreateImageButton(const std::string& name, const std::string& file, int x, int y, int w, int h,
                                   vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TButton::CreateImg(name, file, x, y, w, h, parent);
}

vek_TButton* vek_CreateCircleButton(const std::string& name, const std::string& file, int x, int y, int radius,
                                    vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TButton::CreateCircle(name, file, x, y, radius, parent);
}

void vek_TButton::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/button.png"); }

void vek_TButton::SetText(const std::string& text)
{
    // Image and round buttons are made without a label, so gLabel may be null here and in the
    // colour and font setters.
    if (gLabel) gLabel->SetText(text);
    Refresh();
}

void vek_TButton::SetImage(const ImagePtr& image)
{
    if (!image) return;
    gButtonImage = image;
    Refresh();
}

void vek_TButton::LoadImage(const std::string& file)
{
    // The :: reaches the global loader; without it the name would mean this method.
    ImagePtr img = ::LoadImage(file);
    if (!img) vek_DebugLog("Null image, matey! " + file);
    SetImage(img);
}

void vek_TButton::SetNameLink(const std::string& name)
{
    // An unknown name leaves the earlier link in place.
    if (vek_TScreen* s = vek_GUI::GetScreen(name)) gLink = s;
}

void vek_TButton::SetTopLeft(int x, int y)
{
    if (gCircle == 1)
        PositionGadget(x + gRadius, y + gRadius);
    else
        PositionGadget(x, y);
}

void vek_TButton::SetTextColour(int r, int g, int b, int index, int column)
{
    // The caption takes the colour at index 0, column 0 whatever was passed; the button itself
    // uses the index and column given.
    if (gLabel) gLabel->SetTextColour(r, g, b, 0, 0);
    vek_TGadget::SetTextColour(r, g, b, index, column);
}

void vek_TButton::SetFont(const std::string& name)
{
    if (gLabel) gLabel->SetFont(name);
}

void vek_TButton::Refresh()
{
    if (!gButtonImage) return;
    // A round button centres on (gX, gY), a rectangular one on the middle of its area: gX 10, gW
    // 100 and a picture 40 wide give 10 + 50 - 20 = 40. Anything that changes position or size
    // needs a new Refresh, since the result is stored.
    int hw = ImageWidth(gButtonImage) / 2, hh = ImageHeight(gButtonImage) / 2;
    if (gCircle == 1) {
        gImgX = static_cast<int>(gX - static_cast<float>(hw));
        gImgY = static_cast<int>(gY - static_cast<float>(hh));
    } else {
        gImgX = static_cast<int>(gX + gW / 2 - static_cast<float>(hw));
        gImgY = static_cast<int>(gY + gH / 2 - static_cast<float>(hh));
    }
}

void vek_TButton::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    SetImageFont(gFont);
    const int x0 = static_cast<int>(gX + x), y0 = static_cast<int>(gY + y);
    if (gBackground == 1 && gCircle == 0) vek_DrawNineSlice(gImage, x0, y0, static_cast<int>(gW), static_cast<int>(gH));
    // gImgX and gImgY already contain gX and gY, so only the parent's offset is added here.
    if (gButtonImage) vek_DrawImage(gButtonImage, x + static_cast<float>(gImgX), y + static_cast<float>(gImgY));
    // Children come last, so the caption lies over the skin and the picture. A hidden button
    // returned earlier and draws no children either.
    RenderChildren(x, y);
}

bool vek_TButton::MouseOnGadget(int x, int y)
{
    // A round button tests the distance from its centre, so the corners of its bounding square do
    // not count.
    if (gCircle == 1) return vek_MouseInCircle(static_cast<int>(gX + x), static_cast<int>(gY + y), gRadius);
    return vek_TGadget::MouseOnGadget(x, y);
}

// A button keeps the child events it collected.
void vek_TButton::Update(int x, int y) { RunStateMachine(x, y, false); }

void vek_ToolTipPosition(int mx, int my, int tw, int guiWidth, int& tx, int& ty)
{
    // On a GUI 800 wide with a tip of 60, a mouse at 750 is past 700 and puts the tip at 680; a
    // mouse at 300 puts it at 322.
    tx = mx > guiWidth - 100 ? mx - 10 - tw : mx + 22;
    ty = my + 12;
}

void vek_TButton::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorOver);
    vek_TGadget::UpdateMouseOver(x, y);
    if (gHidden || gButtonTips != 1 || gTip.empty()) return;
    // Drawn during the update pass: above everything of this frame but the cursor.
    SetImageFont(gFont);
    int tw = TextWidth(gFont, gTip), th = TextHeight(gFont);
    int tx, ty;
    vek_ToolTipPosition(MouseX(), MouseY(), tw, vek_GUI::gWidth, tx, ty);
    SetColor(255, 255, 255);
    // The white rectangle reaches one pixel further on each side than the grey one drawn over it,
    // which leaves a thin border around the text.
    vek_DrawRect(tx - 2, ty - 1, tw + 4, th + 3);
    SetColor(198, 198, 198);
    vek_DrawRect(tx - 1, ty, tw + 2, th + 1);
    SetColor(0, 0, 0);
    vek_DrawText(gTip, tx, ty);
}

void vek_TButton::UpdateMouseDown(int x, int y)
{
    vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
    vek_CreateEvent(vek_EventGadgetAction, this);
}

void vek_TButton::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    vek_CreateEvent(vek_EventGadgetSelect, this);
    if (gLink) {
        // The select event is queued first, then the screen changes, then the screen event
        // follows, so the new screen is already set when that last event is created.
        vek_GUI::SetScreen(gLink);
        vek_CreateEvent(vek_EventSetScreen, this, 0, 0, 0, gLink);
    }
}
