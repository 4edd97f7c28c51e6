/*
 * Lets the user pick one entry through a box that shows the current choice and a pop-up panel with
 * a search field and a result table. The box creates the panel and forwards item calls to its
 * table, while the panel points back to the box to deliver the choice. Open activates the panel; a
 * select event from its button or table is picked up in ProcessEvents, closes the panel and ends
 * in SetAll, which updates the box and announces the selection. Searching itself is left to the
 * fSearch callback.
 */
#include "gui/search_picker.h"

#include "gui/button.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/table.h"
#include "gui/text_field.h"
#include "platform/draw2d.h"
#include "platform/input.h"

// --- The box -------------------------------------------------------------------------------

vek_TSearchBox* vek_TSearchBox::Create(const std::string& name, int x, int y, int w, int h, int panelW, int panelH,
                                       int itemH, int nullData, vek_TGadget* parent)
{
    auto* b = vek_NewGadget<vek_TSearchBox>();
    b->PopulateGadget(name, x, y, w, h, parent);
    // The box must have its size by now, because the panel takes the box's width when panelW is 0.
    b->gSearchPanel = vek_CreateSearchPanel(name + ":Panel", panelW, panelH, itemH, b);
    // Set before SetAll, which uses gNull as the data for an empty text. That call also raises a
    // select event during creation.
    b->gNull = nullData;
    b->SetAll("", 0, nullptr);
    return b;
}

vek_TSearchBox* vek_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int panelW, int panelH,
                                    int itemH, int nullData, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TSearchBox::Create(name, x, y, w, h, panelW, panelH, itemH, nullData, parent);
}

void vek_TSearchBox::RefreshSkin()
{
    gImage = vek_CutNineSlice("/graphics/combobox.png");
    gSearchImage = vek_LoadSkinImage("/graphics/search.png");
}

void vek_TSearchBox::SetIconWidth(int width)
{
    if (width < 0) return;
    // The same width serves the table's first column and the check in SetIcon. An icon that is
    // already shown is not measured again.
    gSearchPanel->gResults->SetImageWidth(0, width);
    gIconWidth = width;
}

void vek_TSearchBox::SetIcon(const ImagePtr& icon)
{
    ImagePtr shown = icon;
    if (shown) {
        // Centres the icon: in a box 24 high, an icon 16 high starts 4 below the top.
        gIconY = static_cast<int>((gH - static_cast<float>(ImageHeight(shown))) / 2);
        // An icon that does not fit is dropped, not scaled. In the same box the tallest one
        // accepted is 22.
        if (ImageWidth(shown) > gIconWidth || static_cast<float>(ImageHeight(shown)) > gH - 2) shown = nullptr;
    }
    gIcon = shown;
}

void vek_TSearchBox::ClearItems() { gSearchPanel->gResults->ClearItems(); }

void vek_TSearchBox::AddItem(const std::string& text, int data, const ImagePtr& icon)
{
    gSearchPanel->gResults->AddItem({text}, data, {}, {icon});
}

void vek_TSearchBox::SetAll(const std::string& text, int data, const ImagePtr& icon)
{
    std::string t = text;
    ImagePtr i = icon;
    // An empty text stands for no choice, and the caller's data and icon are then replaced as
    // well.
    if (t.empty()) {
        t = "[None]";
        i = nullptr;
        data = gNull;
    }
    SetText(t);
    SetData(data);
    SetIcon(i);
    // Comes last, so handlers find text, data and icon already updated.
    vek_CreateEvent(vek_EventGadgetSelect, this, gData, 0, 0, gText);
}

void vek_TSearchBox::Search(const std::string& text)
{
    if (fSearch) fSearch(this, text);
}

void vek_TSearchBox::Open(int x, int y)
{
    // The panel raises its own open event first; the box's event follows and carries the panel
    // along.
    gSearchPanel->Activate(x, y);
    vek_CreateEvent(vek_EventGadgetOpen, this, 1, 0, 0, gSearchPanel);
}

void vek_TSearchBox::Close()
{
    gSearchPanel->Hide();
    // Also raises the close event, with the box as its source.
    gSearchPanel->Deactivate();
}

float vek_TSearchBox::PopUpHeight() const { return gSearchPanel->gH; }

void vek_TSearchBox::Render(float x, float y)
{
    if (gHidden) return;
    const int bx = static_cast<int>(x + gX), by = static_cast<int>(y + gY);
    RenderFace(gImage, bx, by, gText, gIcon, gIconWidth, gIconY);
    // For a box 24 high the symbol starts 11 - 4 = 7 below the top.
    vek_DrawImage(gSearchImage, static_cast<float>(bx) + gW - 16, static_cast<float>(by) + (gH - 2) / 2 - 4);
    RenderChildren(x, y);
}

// --- The pop-up ---------------------------------------------------------------------------------

vek_TSearchPanel* vek_TSearchPanel::Create(const std::string& name, int w, int h, int itemH, vek_TSearchBox* box)
{
    if (w == 0) w = static_cast<int>(box->gW);
    if (h == 0) h = 200;
    auto* p = vek_NewGadget<vek_TSearchPanel>();
    p->PopulateGadget(name, 0, 0, w, h, nullptr);
    // The panel has no parent that would update and draw it, so it is registered with the GUI
    // directly.
    vek_GUI::AddExtra(p);
    p->gNull = vek_CreateButton(name + ":Null", "None", 5, 5, 40, 20, p);
    // For w 200 the field runs from 50 to 195, leaving the same margin of 5 as on the left.
    p->gSearch = vek_CreateTextField(name + ":Search", "", 50, 5, w - 55, 20, 1, p);
    p->gResults = vek_CreateTable(name + ":Results", 5, 30, h - 35, "", w - 10, nullptr, 0, itemH, 0, p);
    // SelectItem and Deactivate use this pointer without a check, so it must be set before the
    // panel is activated.
    p->gSearchBox = box;
    p->SetChildEvents(1);
    p->Hide();
    return p;
}

vek_TSearchPanel* vek_CreateSearchPanel(const std::string& name, int w, int h, int itemH, vek_TSearchBox* box)
{
    if (name.empty()) return nullptr;
    return vek_TSearchPanel::Create(name, w, h, itemH, box);
}

void vek_TSearchPanel::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/menu.png"); }

void vek_TSearchPanel::Activate(int x, int y)
{
    // The search text, the results and their selection stay as they were.
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    Show();
    vek_GUI::SetActiveGadget(this);
    vek_CreateEvent(vek_EventGadgetOpen, this, 1);
}

void vek_TSearchPanel::Deactivate()
{
    vek_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    vek_CreateEvent(vek_EventGadgetClose, gSearchBox, 0);
}

void vek_TSearchPanel::SelectItem(const std::string& text, int data, const ImagePtr& icon)
{
    gSearchBox->SetAll(text, data, icon);
}

void vek_TSearchPanel::ProcessEvents()
{
    // Works on a copy, because handling an event raises further ones, which could change
    // gChildEvents during the loop.
    const std::vector<vek_TEvent> events = gChildEvents;
    for (const vek_TEvent& e : events) {
        if (e.gID != vek_EventGadgetSelect) continue;
        if (e.gSource == gNull) {
            // Deactivating first puts the box's close event ahead of its select event; the table's
            // branch below keeps the same order.
            Deactivate();
            SelectItem("", 0, nullptr);
            Hide();
        } else if (e.gSource == gResults) {
            Deactivate();
            Hide();
            const std::string* text = std::any_cast<std::string>(&e.gExtra);
            // If the event carries no string, the cast gives null and the empty text makes SetAll
            // fall back to no choice.
            SelectItem(text ? *text : std::string(), e.gData, gResults->GetImage(-2, 0));
        }
    }
}

void vek_TSearchPanel::Update(int x, int y)
{
    vek_TGadget::Update(x, y);
    // Runs after the base update, so that a choice hides the panel before the press is looked at
    // below. The gHidden test then keeps that press from closing it a second time.
    ProcessEvents();
    if (vek_GUI::ActiveGadget(this) && vek_GUI::gMouseDown && !gHidden) UpdateMouseDown(0, 0);
}

void vek_TSearchPanel::UpdateMouseDown(int x, int y)
{
    vek_TGadget::UpdateMouseDown(x, y);
    // Tested after the base call, so a panel that is already hidden raises no close event.
    if (gHidden) return;
    // Here the panel itself is the source, unlike in Deactivate, where it is the box.
    vek_CreateEvent(vek_EventGadgetClose, this, 0, 0, 0, this);
    Hide();
}

void vek_TSearchPanel::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    // The skin goes first, as the button, field and table are drawn on top of it.
    vek_DrawNineSlice(gImage, static_cast<int>(x + gX), static_cast<int>(y + gY), static_cast<int>(gW),
                      static_cast<int>(gH));
    RenderChildren(x, y);
}
