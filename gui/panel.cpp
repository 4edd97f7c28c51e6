#include "gui/panel.h"

#include "gui/gui_manager.h"
#include "platform/draw2d.h"

vek_TPanel* vek_TPanel::Create(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent)
{
    auto* p = vek_NewGadget<vek_TPanel>();
    p->PopulateGadget(name, x, y, w, h, parent);
    vek_GUI::AddPanel(p);
    return p;
}

vek_TPanel* vek_CreatePanel(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TPanel::Create(name, x, y, w, h, parent);
}

void vek_TPanel::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/panel.png"); }

void vek_TPanel::Render(float x, float y)
{
    if (gHidden) return;
    if (gBackground == 1) {
        SetColor(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        vek_DrawNineSlice(gImage, static_cast<int>(gX + x), static_cast<int>(gY + y), static_cast<int>(gW),
                          static_cast<int>(gH), gBorder == 1);
    }
    RenderChildren(x, y);
}

bool vek_TPanel::HoldsActiveGadget() const
{
    // Every panel around the active gadget, not only the nearest: a panel
    // nested in another is reached only through its parent's update, and the
    // pressed gadget must get its release.
    for (vek_TPanel* p = vek_GUI::gActiveGadget ? vek_GUI::gActiveGadget->GetPanel() : nullptr; p; p = p->GetPanel())
        if (p == this) return true;
    return false;
}

void vek_TPanel::Update(int x, int y)
{
    if (gHidden) return;
    bool takes;
    if (!vek_GUI::gActiveGadget)
        takes = vek_GUI::FocusPanel(this) &&
                vek_MouseIn(static_cast<int>(gX + x), static_cast<int>(gY + y), static_cast<int>(gW),
                            static_cast<int>(gH));
    else
        takes = HoldsActiveGadget();   // wherever the pointer is
    if (takes) {
        vek_GUI::SetFocusPanel(this);
        UpdateChildren(x, y);
    }
    gState = IDLE_STATE;
}
