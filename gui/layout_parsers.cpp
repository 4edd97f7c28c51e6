// The element parsers of the layout files: one per gadget kind, each making
// its gadget from the element's attributes.
#include "gui/layout_loader.h"

#include "gui/button.h"
#include "gui/canvas.h"
#include "gui/check_box.h"
#include "gui/combo_box.h"
#include "gui/date_picker.h"
#include "gui/group.h"
#include "gui/gui_manager.h"
#include "gui/image.h"
#include "gui/label.h"
#include "gui/panel.h"
#include "gui/progress_bar.h"
#include "gui/scroll_bar.h"
#include "gui/search_picker.h"
#include "gui/slider.h"
#include "gui/table.h"
#include "gui/text_field.h"
#include "platform/filesystem.h"

namespace {

// An image button's url is used as written when absolute; a relative one is
// taken from the folder of the layout file (never the current folder).
std::string ButtonImagePath(const std::string& url, const vek_TLayoutElement& e)
{
    // An empty url has to leave here unchanged, because joining it would turn "no image" into the
    // bare folder path with a slash behind it.
    if (url.empty() || url.front() == '/' || url.front() == '\\') return url;
    std::string folder = ExtractDir(e.File());
    // For a layout file in skin/Panels/menu, the url "ok.png" becomes "skin/Panels/menu/ok.png". A
    // layout file without a folder part keeps the url as it is, since a leading slash would make
    // it absolute.
    return folder.empty() ? url : folder + "/" + url;
}

// The colours of one colour index (0 normal rows, 1 selected row, 2 header)
// of a table (column -1) or of one column, from four attributes.
void TableColours(vek_TTable* t, const vek_TLayoutElement& e, int index, int column, const char* colour,
                  const char* text, const char* alpha, const char* textAlpha)
{
    // Each setter runs only when its attribute is present, so a missing one leaves the table's
    // present value alone. Without the test, a missing alpha would read as 0 and be set.
    if (e.Has(colour)) t->HexColour(e.Text(colour), index, column);
    if (e.Has(text)) t->HexTextColour(e.Text(text), index, column);
    if (e.Has(alpha)) t->SetAlpha(e.Float(alpha), index, column);
    if (e.Has(textAlpha)) t->SetTextAlpha(e.Float(textAlpha), index, column);
}

} // namespace

// Border and background stay on unless the attribute is exactly "false"; a missing attribute or
// "False" changes nothing.
vek_TGadget* vek_Parse_Panel(const std::string& name, int x, int y, int w, int h, const std::string&,
                             vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TPanel* p = vek_CreatePanel(name, x, y, w, h, parent);
    if (!p) return nullptr;
    if (e.IsFalse("border")) p->BorderOff();
    if (e.IsFalse("background")) p->BackgroundOff();
    return p;
}

vek_TGadget* vek_Parse_Button(const std::string& name, int x, int y, int w, int h, const std::string& text,
                              vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TButton* b = vek_CreateButton(name, text, x, y, w, h, parent);
    // The screen may not have been read yet, so only its name is queued here and
    // vek_Link::CreateAll connects it later. The queue holds the plain pointer, so the button has
    // to stay alive until then.
    if (b && e.Has("link")) vek_Link::Add(b, e.Text("link"));
    return b;
}

vek_TGadget* vek_Parse_ImageButton(const std::string& name, int x, int y, int w, int h, const std::string&,
                                   vek_TGadget* parent, const vek_TLayoutElement& e)
{
    const std::string file = ButtonImagePath(e.Text("url"), e);
    // This switch is the text "1", not "true" as for most other flags. A circle button takes its
    // size from radius alone; w and h are then unused.
    if (e.Text("circle") == "1") return vek_CreateCircleButton(name, file, x, y, e.Int("radius"), parent);
    return vek_CreateImageButton(name, file, x, y, w, h, parent);
}

vek_TGadget* vek_Parse_TextField(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& e)
{
    // The search flag is set only by exactly "true"; a missing attribute gives 0.
    return vek_CreateTextField(name, text, x, y, w, h, e.IsTrue("search") ? 1 : 0, parent);
}

vek_TGadget* vek_Parse_Label(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& e)
{
    // Also without a name: a fixed caption that no path finds.
    vek_TLabel* l = vek_CreateLabel(name, text, x, y, w, h, e.Int("xalign"), e.Int("yalign"), parent);
    // Creation can yield no label, hence the test before the setter.
    if (l && e.IsTrue("background")) l->SetBackground(1);
    return l;
}

// The common width and height are ignored: the creator takes only a position and the align number,
// which is 0 when the attribute is missing.
vek_TGadget* vek_Parse_Checkbox(const std::string& name, int x, int y, int, int, const std::string& text,
                                vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TCheckBox* c = vek_CreateCheckBox(name, text, x, y, e.Int("align"), parent);
    if (c && e.IsTrue("checked")) c->SetState(1);
    return c;
}

vek_TGadget* vek_Parse_Image(const std::string& name, int x, int y, int w, int h, const std::string&,
                             vek_TGadget* parent, const vek_TLayoutElement& e)
{
    // Unlike an image button's url, this one is put behind the skin folder even when it starts
    // with a slash. Without a url the path stays empty instead of naming the folder itself.
    const std::string path = e.Has("url") ? vek_GUI::gSkin + "/" + e.Text("url") : std::string();
    // Fitting is on by default; only fit="false" passes 0.
    vek_TImage* img = vek_CreateImage(name, path, x, y, w, h, e.IsFalse("fit") ? 0 : 1, parent);
    if (!img) return nullptr;
    // A missing attribute would read as 0, so the alignments are set only when given and the image
    // otherwise keeps its own.
    if (e.Has("xalign")) img->SetXAlign(e.Int("xalign"));
    if (e.Has("yalign")) img->SetYAlign(e.Int("yalign"));
    return img;
}

// The two switches have opposite defaults: the background is touched only by "false", the events
// only by "true".
vek_TGadget* vek_Parse_Canvas(const std::string& name, int x, int y, int w, int h, const std::string&,
                              vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TCanvas* c = vek_CreateCanvas(name, x, y, w, h, parent);
    if (!c) return nullptr;
    if (e.IsFalse("background")) c->SetBackground(0);
    if (e.IsTrue("events")) c->SetEvents(1);
    return c;
}

// SetGap takes both gaps at once, so the one missing from the layout is filled in from the group's
// current value: xgap="10" alone on a new group gives SetGap(10, 5).
vek_TGadget* vek_Parse_Group(const std::string& name, int x, int y, int w, int h, const std::string&,
                             vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TGroup* g = vek_CreateGroup(name, x, y, w, h, e.Int("xalign"), e.Int("yalign"), parent);
    if (!g) return nullptr;
    // Gaps other than the default 5 only when a layout asks for them; like
    // the alignment they count from the group's next layout on.
    if (e.Has("xgap") || e.Has("ygap"))
        g->SetGap(e.Has("xgap") ? e.Int("xgap") : g->gXGap, e.Has("ygap") ? e.Int("ygap") : g->gYGap);
    return g;
}

// The size comes from the length attribute, with align as a number; the common width and height
// are ignored. Missing numbers read as 0.
vek_TGadget* vek_Parse_ScrollBar(const std::string& name, int x, int y, int, int, const std::string&,
                                 vek_TGadget* parent, const vek_TLayoutElement& e)
{
    return vek_CreateScrollBar(name, x, y, e.Int("length"), e.Int("align"), e.Int("max"), e.Int("range"), parent);
}

vek_TGadget* vek_Parse_ProgressBar(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TProgressBar* p = vek_CreateProgressBar(name, text, x, y, w, h, parent);
    if (!p) return nullptr;
    // Set on every bar, so one without a value attribute starts at 0.
    p->SetValue(e.Int("value"));
    if (e.Has("fillcolour")) p->HexColour(e.Text("fillcolour"), 1, 0);
    return p;
}

// The three extra sizes go through Size and are therefore held to the gadget reach. The icon width
// is set only when given, because a missing one would read as 0 and replace the combo box's own.
vek_TGadget* vek_Parse_ComboBox(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TComboBox* c = vek_CreateComboBox(name, text, x, y, w, h, e.Size("mw"), e.Size("mh"), e.Size("ih"), parent);
    if (c && e.Has("iconwidth")) c->SetIconWidth(e.Size("iconwidth"));
    return c;
}

vek_TGadget* vek_Parse_ComboItem(const std::string&, int, int, int, int, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& e)
{
    // Only inside a combo box; elsewhere ignored.
    if (auto* c = dynamic_cast<vek_TComboBox*>(parent)) c->AddItem(text, e.Int("data"));
    // No gadget is the normal result here, not a failure: the item belongs to the combo box. The
    // cast also gives null for an item without a parent.
    return nullptr;
}

vek_TGadget* vek_Parse_Table(const std::string& name, int x, int y, int w, int h, const std::string&,
                             vek_TGadget* parent, const vek_TLayoutElement& e)
{
    // The table looks its heading up in the language texts itself.
    vek_TTable* t = vek_CreateTable(name, x, y, h, e.Text("heading"), w, nullptr, e.Size("imagewidth"), e.Size("ih"), 1,
                                    parent);
    if (!t) return nullptr;
    // Column -1 addresses the whole table. Only header and selected-row colours are read at this
    // level; the colours of normal rows are read per column in vek_Parse_TableColumn.
    TableColours(t, e, 2, -1, "headcolour", "headtext", "headalpha", "headtextalpha");
    TableColours(t, e, 1, -1, "selectcolour", "selecttext", "selectalpha", "selecttextalpha");
    // SetBackground counts differently from the colour index: the header is 1 here but 2 in
    // TableColours.
    if (e.Has("background")) t->SetBackground(0, e.Int("background"));
    if (e.Has("headbackground")) t->SetBackground(1, e.Int("headbackground"));
    if (e.IsFalse("header")) t->SetHeader(0);
    if (e.IsFalse("highlight")) t->SetItemHighlight(0);
    return t;
}

vek_TGadget* vek_Parse_TableColumn(const std::string&, int, int, int w, int, const std::string&, vek_TGadget* parent,
                                   const vek_TLayoutElement& e)
{
    // Only inside a table; elsewhere ignored.
    auto* t = dynamic_cast<vek_TTable*>(parent);
    if (!t) return nullptr;
    // The centre flag is read as a number, so it has to be written "1"; "true" has no digits and
    // gives 0.
    t->AddColumn(w, e.Text("heading"), nullptr, e.Size("imagewidth"), e.Int("centre"));
    // The new column is the last one, so its index is the count less one: a table that had one
    // column now counts 2, and the colours below go to column 1. This must therefore follow
    // AddColumn.
    const int column = t->CountColumns() - 1;
    TableColours(t, e, 2, column, "headcolour", "headtext", "headalpha", "headtextalpha");
    TableColours(t, e, 1, column, "selectcolour", "selecttext", "selectalpha", "selecttextalpha");
    TableColours(t, e, 0, column, "colour", "textcolour", "alpha", "textalpha");
    return nullptr;
}

// The "null" attribute is read as a number, so "true" would count as 0. As with the combo box, the
// icon width is set only when the layout gives one.
vek_TGadget* vek_Parse_SearchBox(const std::string& name, int x, int y, int w, int h, const std::string&,
                                 vek_TGadget* parent, const vek_TLayoutElement& e)
{
    vek_TSearchBox* s =
        vek_CreateSearchBox(name, x, y, w, h, e.Size("pw"), e.Size("ph"), e.Size("ih"), e.Int("null"), parent);
    if (s && e.Has("iconwidth")) s->SetIconWidth(e.Size("iconwidth"));
    return s;
}

// Both limits are plain numbers and read as 0 when the layout leaves them out.
vek_TGadget* vek_Parse_Date(const std::string& name, int x, int y, int w, int h, const std::string&,
                            vek_TGadget* parent, const vek_TLayoutElement& e)
{
    return vek_CreateDate(name, x, y, w, h, e.Int("start"), e.Int("end"), parent);
}

// As with the scroll bar, length and align stand in for the common width and height. A missing
// start, end or inc is passed on as 0.
vek_TGadget* vek_Parse_Slider(const std::string& name, int x, int y, int, int, const std::string&,
                              vek_TGadget* parent, const vek_TLayoutElement& e)
{
    return vek_CreateSlider(name, x, y, e.Int("length"), e.Int("align"), e.Int("start"), e.Int("end"), e.Int("inc"),
                            parent);
}

void vek_Initialise_XML()
{
    // Emptying the table first keeps a second call from registering each kind twice. It also drops
    // kinds added from outside, so vek_XML_AddGadget has to be called after this function.
    vek_TGadgetType::gTypeList.clear();
    vek_TGadgetType::Create("panel", vek_Parse_Panel);
    vek_TGadgetType::Create("button", vek_Parse_Button);
    vek_TGadgetType::Create("imagebutton", vek_Parse_ImageButton);
    vek_TGadgetType::Create("textfield", vek_Parse_TextField);
    vek_TGadgetType::Create("scrollbar", vek_Parse_ScrollBar);
    vek_TGadgetType::Create("label", vek_Parse_Label);
    vek_TGadgetType::Create("checkbox", vek_Parse_Checkbox);
    vek_TGadgetType::Create("progressbar", vek_Parse_ProgressBar);
    vek_TGadgetType::Create("combobox", vek_Parse_ComboBox);
    // comboitem and tablecolumn need entries too, although they make no gadget: their parsers
    // change the enclosing one.
    vek_TGadgetType::Create("comboitem", vek_Parse_ComboItem);
    vek_TGadgetType::Create("image", vek_Parse_Image);
    vek_TGadgetType::Create("table", vek_Parse_Table);
    vek_TGadgetType::Create("tablecolumn", vek_Parse_TableColumn);
    vek_TGadgetType::Create("searchbox", vek_Parse_SearchBox);
    vek_TGadgetType::Create("canvas", vek_Parse_Canvas);
    vek_TGadgetType::Create("date", vek_Parse_Date);
    vek_TGadgetType::Create("slider", vek_Parse_Slider);
    vek_TGadgetType::Create("group", vek_Parse_Group);
}
