/*
 * Keeps a one-line box and its pop-up list in step. The items live in a table inside the menu; the
 * box forwards item calls to it and holds copies of just the shown text and icon for drawing. A
 * click on a row reaches the menu as a child event; ProcessEvents then calls Deactivate, which has
 * UpdateCombo copy the choice into the box and raise the box's GadgetSelect. Box and menu point at
 * each other, so both must exist before either is used.
 */
#include "gui/combo_box.h"

#include "app/text.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/table.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>

// --- The box -------------------------------------------------------------------------------

vek_TComboBox* vek_TComboBox::Create(const std::string& name, const std::string& defText, int x, int y, int w, int h,
                                     int menuW, int menuH, int itemH, vek_TGadget* parent)
{
    auto* c = vek_NewGadget<vek_TComboBox>();
    c->PopulateGadget(name, x, y, w, h, parent);
    c->SetBoxText(defText);
    c->gDefText = defText;
    if (menuW == 0) menuW = w;
    if (menuH == 0) menuH = 200;
    if (itemH == 0) itemH = 20;
    // Methods that deal with items go through gMenu, so they cannot run before this line. The
    // position is provisional: Activate overwrites it at each opening.
    c->gMenu = vek_TComboMenu::Create(name + ":Menu", x, y + h + 2, menuW, menuH, itemH, c);
    c->Refresh();
    return c;
}

vek_TComboBox* vek_CreateComboBox(const std::string& name, const std::string& defText, int x, int y, int w, int h,
                                  int menuW, int menuH, int itemH, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TComboBox::Create(name, defText, x, y, w, h, menuW, menuH, itemH, parent);
}

void vek_TComboBox::RefreshSkin()
{
    gImage = vek_CutNineSlice("/graphics/combobox.png");
    gArrowImage = vek_LoadSkinImage("/graphics/combobox arrow.png");
}

// Turns a caller's index into a row number. With three items, 2 stays 2 and 3 becomes -1; -2
// becomes the selected row, or -1 when nothing is selected. The getters and setters by index go
// through here, so they hand the table valid rows.
int vek_TComboBox::ItemIndex(int index) const
{
    if (index == -2) index = SelectedItem();
    return index >= 0 && index < CountItems() ? index : -1;
}

void vek_TComboBox::SetIconWidth(int width)
{
    if (width < 0) return;
    gIconWidth = width;
    gMenu->SetIconWidth(width);
}

// Copies the selection from the menu into the box, then raises the event even when the choice is
// the same as before.
void vek_TComboBox::UpdateCombo()
{
    if (gMenu->SelectedItem() < 0) {
        SetBoxText(gDefText);
        gIcon = nullptr;
    } else {
        SetBoxText(GetText(-2));
        gIcon = GetIcon(-2);
        gIconY = GetIconY(-2);
    }
    vek_CreateEvent(vek_EventGadgetSelect, this, gMenu->SelectedData(), 0, gMenu->SelectedItem(), GetExtra(-2));
}

void vek_TComboBox::AddItem(const std::string& text, int data, std::any extra, const ImagePtr& icon)
{
    gMenu->AddItem(text, data, std::move(extra), icon);
}

void vek_TComboBox::RemoveItem(int index)
{
    index = ItemIndex(index);
    if (index >= 0) gMenu->RemoveItem(index);
}

void vek_TComboBox::ClearItems()
{
    gMenu->ClearItems();
    SetBoxText(gDefText);
    vek_CreateEvent(vek_EventGadgetSelect, this, gMenu->SelectedData(), 0, gMenu->SelectedItem());
}

int vek_TComboBox::CountItems() const { return gMenu->CountItems(); }

// Two GadgetSelect events result: the menu raises one for itself, then UpdateCombo raises the
// box's. A listener has to check the source.
void vek_TComboBox::SelectItem(int index)
{
    if (index < 0 || index >= CountItems()) return;
    gMenu->SelectItem(index);
    UpdateCombo();
}

void vek_TComboBox::Deselect()
{
    gMenu->SelectItem(-1);
    UpdateCombo();
}

void vek_TComboBox::SelectData(int data)
{
    for (int i = 0, n = CountItems(); i < n; ++i)
        if (GetData(i) == data) {
            SelectItem(i);
            return;
        }
}

int vek_TComboBox::SelectedItem() const { return gMenu->SelectedItem(); }
std::string vek_TComboBox::SelectedText() const { return gMenu->SelectedText(); }
int vek_TComboBox::SelectedData() const { return gMenu->SelectedData(); }

std::string vek_TComboBox::GetText(int index) const
{
    index = ItemIndex(index);
    return index >= 0 ? gMenu->GetText(index) : std::string();
}

int vek_TComboBox::GetData(int index) const
{
    index = ItemIndex(index);
    return index >= 0 ? gMenu->GetData(index) : 0;
}

std::any vek_TComboBox::GetExtra(int index) const
{
    index = ItemIndex(index);
    return index >= 0 ? gMenu->GetExtra(index) : std::any();
}

ImagePtr vek_TComboBox::GetIcon(int index) const
{
    index = ItemIndex(index);
    return index >= 0 ? gMenu->gTable->GetImage(index, 0) : nullptr;
}

int vek_TComboBox::GetIconY(int index) const
{
    index = ItemIndex(index);
    return index >= 0 ? gMenu->gTable->GetImageY(index, 0) : 0;
}

void vek_TComboBox::SetText(int index, const std::string& text)
{
    index = ItemIndex(index);
    if (index < 0) return;
    gMenu->SetText(index, text);
    // The box draws its own copy of the text, which would otherwise show the old wording until the
    // next UpdateCombo.
    if (index == SelectedItem()) SetBoxText(text);
}

void vek_TComboBox::SetExtra(int index, std::any extra)
{
    index = ItemIndex(index);
    if (index >= 0) gMenu->SetExtra(index, std::move(extra));
}

void vek_TComboBox::SetData(int index, int data)
{
    index = ItemIndex(index);
    if (index >= 0) gMenu->SetData(index, data);
}

void vek_TComboBox::SetIcon(int index, const ImagePtr& icon)
{
    index = ItemIndex(index);
    if (index >= 0) gMenu->SetIcon(index, icon);
}

void vek_TComboBox::Open(int x, int y)
{
    gMenu->Activate(x, y);
    vek_CreateEvent(vek_EventGadgetOpen, this, 1, 0, 0, gMenu);
}

// Deactivate ends in UpdateCombo, so besides the menu's GadgetClose the box raises GadgetSelect
// here, with whatever is selected.
void vek_TComboBox::Close()
{
    gMenu->Hide();
    gMenu->Deactivate();
}

float vek_TComboBox::PopUpHeight() const { return gMenu->gH; }

void vek_TComboBox::Render(float x, float y)
{
    if (gHidden) return;
    const int bx = static_cast<int>(x + gX), by = static_cast<int>(y + gY);
    RenderFace(gImage, bx, by, gText, gIcon, gIconWidth, gIconY);
    vek_DrawImage(gArrowImage, static_cast<float>(bx) + gW - 12, static_cast<float>(by) + gH - 10);
    RenderChildren(x, y);
}

// --- The drop-down list ------------------------------------------------------------------------

vek_TComboMenu* vek_TComboMenu::Create(const std::string& name, int x, int y, int w, int h, int itemH,
                                       vek_TComboBox* box)
{
    auto* m = vek_NewGadget<vek_TComboMenu>();
    // No parent, because the menu is registered with the GUI as an extra below and Activate gives
    // it screen coordinates.
    m->PopulateGadget(name, x, y, w, h, nullptr);
    m->Hide();
    // The heading is never shown (no header).
    m->gTable = vek_CreateTable(name + ":Table", 5, 5, h - 10, "Select", w - 10, nullptr, 0, itemH, 0, m);
    m->gTable->SetAlpha(0.3f, 1, -1);
    m->gTable->SetItemHighlight(0);
    // Needed before Refresh, which caps the height at gMaxH; a cap of 0 would leave the menu
    // without height.
    m->gMaxH = h;
    m->gCombo = box;
    m->Refresh();
    m->SetChildEvents(1);
    vek_GUI::AddExtra(m);
    return m;
}

void vek_TComboMenu::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/menu.png"); }

void vek_TComboMenu::SetIconWidth(int width) { gTable->SetImageWidth(0, width); }

void vek_TComboMenu::AddItem(const std::string& text, int data, std::any extra, const ImagePtr& icon)
{
    gTable->AddItem({text}, data, std::move(extra), {icon});
    Refresh();
}

void vek_TComboMenu::RemoveItem(int index)
{
    gTable->RemoveItem(index);
    Refresh();
}

void vek_TComboMenu::ClearItems()
{
    // The menu keeps its height until the next item is added.
    gTable->ClearItems();
    SelectItem(-1);
}

int vek_TComboMenu::CountItems() const { return gTable->CountItems(); }

void vek_TComboMenu::SelectItem(int index)
{
    gTable->SelectItem(index);
    // GetData(-2) reads the row just selected, so the table has to change first.
    vek_CreateEvent(vek_EventGadgetSelect, this, gTable->GetData(-2), 0, index, gTable->GetExtra(index));
}

int vek_TComboMenu::SelectedItem() const { return gTable->SelectedItem(); }
std::string vek_TComboMenu::SelectedText() const { return gTable->GetText(-2, 0); }
int vek_TComboMenu::SelectedData() const { return gTable->GetData(-2); }
std::string vek_TComboMenu::GetText(int index) const { return gTable->GetText(index, 0); }
int vek_TComboMenu::GetData(int index) const { return gTable->GetData(index); }
std::any vek_TComboMenu::GetExtra(int index) const { return gTable->GetExtra(index); }
void vek_TComboMenu::SetText(int index, const std::string& text) { gTable->SetText(index, 0, text); }
void vek_TComboMenu::SetExtra(int index, std::any extra) { gTable->SetExtra(index, std::move(extra)); }
void vek_TComboMenu::SetData(int index, int data) { gTable->SetData(index, data); }
void vek_TComboMenu::SetIcon(int index, const ImagePtr& icon) { gTable->SetImage(index, 0, icon); }

void vek_TComboMenu::Activate(int x, int y)
{
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    Show();
    vek_GUI::SetActiveGadget(this);
    // Letters typed during an earlier opening must not become the start of a new search.
    typed_.clear();
    vek_CreateEvent(vek_EventGadgetOpen, this, 1);
}

// Gives up the focus and passes the choice to the box. It does not hide the menu, so callers pair
// it with Hide.
void vek_TComboMenu::Deactivate()
{
    vek_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    vek_CreateEvent(vek_EventGadgetClose, this, 0);
    gCombo->UpdateCombo();
}

// Fits the menu to its rows. With items 20 high the pitch is 22, so 5 items give a menu of 118 and
// a table of 108, which is five rows and the four gaps of 2 between them. Nine items would need
// 206 and are cut to 200 when gMaxH is 200.
void vek_TComboMenu::Refresh()
{
    const int pitch = gTable->gIH + 2;
    gH = static_cast<float>(std::min(CountItems() * pitch + 8, gMaxH));
    gTable->gH = gH - 10;
    gTable->Refresh();
}

void vek_TComboMenu::ProcessEvents()
{
    // A copy, because the calls in the loop raise events and could change gChildEvents while it is
    // being walked.
    const std::vector<vek_TEvent> events = gChildEvents;
    for (const vek_TEvent& e : events) {
        if (e.gSource != gTable || e.gID != vek_EventGadgetSelect) continue;
        // The box takes over the choice and raises its event in this call; the menu's own event
        // follows below with the table's values passed on.
        Deactivate();
        Hide();
        vek_CreateEvent(vek_EventGadgetSelect, this, e.gData, e.gX, e.gY, e.gExtra);
    }
}

// Typing "b" and then "e" within a second searches for "be"; after a longer pause the "e" begins a
// new search. A match is just scrolled into view: the selection and the box stay as they are, and
// without a match nothing moves.
void vek_TComboMenu::TypeAhead()
{
    int c = GetChar();
    if (c == 0) return;
    const int now = MilliSecs();
    // A pause starts a new search.
    if (now - typedAt_ > 1000) typed_.clear();
    typedAt_ = now;
    for (; c != 0; c = GetChar())
        if (c >= 32) typed_ += TextChr(static_cast<char32_t>(c));
    const std::string want = TextLower(typed_);
    const int len = TextLen(want);
    for (int i = 0, n = CountItems(); i < n; ++i)
        if (TextLower(TextLeft(GetText(i), len)) == want) {
            gTable->ShowItem(i);
            return;
        }
}

// The children are updated first, so that a click on a row is in gChildEvents by the time
// ProcessEvents looks. If that hides the menu, both tests below skip it.
void vek_TComboMenu::Update(int x, int y)
{
    vek_TGadget::Update(x, y);
    ProcessEvents();
    if (!gHidden) TypeAhead();
    if (vek_GUI::ActiveGadget(this) && vek_GUI::gMouseDown && !gHidden) UpdateMouseDown(0, 0);
}

// Closes without Deactivate, so UpdateCombo is not called and the box raises no GadgetSelect. The
// test of gHidden keeps a press that is still held from raising a second GadgetClose.
void vek_TComboMenu::UpdateMouseDown(int x, int y)
{
    vek_TGadget::UpdateMouseDown(x, y);
    if (gHidden) return;
    // The press stays with the hidden menu until the button comes up, so the
    // screen underneath never sees it.
    vek_CreateEvent(vek_EventGadgetClose, this, 0, 0, 0, this);
    Hide();
}

void vek_TComboMenu::Render(float x, float y)
{
    if (gHidden) return;
    // The rows follow the box's colour, unless the list's column has its own.
    const auto& c = gCombo->gColour;
    // Set again at each drawing, so a later change of the box's colour reaches the list. A
    // component of 200 gives rows of 150.
    gTable->SetColour(static_cast<int>(c[0] * 0.75), static_cast<int>(c[1] * 0.75), static_cast<int>(c[2] * 0.75),
                      0, -1);
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    vek_DrawNineSlice(gImage, static_cast<int>(x + gX), static_cast<int>(y + gY), static_cast<int>(gW),
                      static_cast<int>(gH));
    RenderChildren(x, y);
}
