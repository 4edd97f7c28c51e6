/*
 * Keeps a table of columns and rows, lays it out, draws it and turns clicks into selections.
 * Refresh places the scroll bar and columns at once but merely marks the rows as out of date; a
 * row is measured when GetItem, Render or a layout-changing setter needs it. The scroll bar's
 * value, negated in gOY, shifts the rows for both drawing and hit-testing. Moving the pointer
 * records the row and column under it, and the release selects that row and raises the event.
 * Columns may override the table's colours, and rows may override both.
 */
#include "gui/table.h"

#include "app/locale.h"
#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/misc.h"
#include "gui/skin.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>

namespace {

// The three colour slots: 0 for ordinary rows, 1 for the selected row, 2 for the heading.
bool ValidIndex(int index) { return index >= 0 && index < 3; }

// Brings a list to n cells: surplus entries are dropped, and missing ones become empty texts or
// null pictures.
template <class T>
void CutOrPad(std::vector<T>& v, size_t n)
{
    v.resize(n);
}

// Getters that return a reference need something that outlives the call when there is no such row;
// these empty values serve for that.
const std::vector<std::string> kNoTexts;
const std::vector<ImagePtr> kNoImages;
const std::any kNoExtra;

} // namespace

// --- Columns ----------------------------------------------------------------------------------

std::unique_ptr<vek_TTableColumn> vek_TTableColumn::Create(int width, const std::string& heading,
                                                           const ImagePtr& image, int imageWidth, int centre)
{
    auto c = std::make_unique<vek_TTableColumn>();
    c->gWidth = width;
    c->gHeading = heading;
    c->gImage = image;
    c->gImageWidth = imageWidth;
    c->gCentre = centre;
    return c;
}

void vek_TTableColumn::Refresh(int rowHeight, const FontPtr& font)
{
    if (gImage) {
        // The picture is centred in the row and dropped if it is wider than the picture area or
        // leaves under 2 pixels above it. In a row of 20, a height of 16 gives 10 - 8 = 2 and
        // stays; 18 gives 1 and goes. The pointer itself is cleared, so a later, wider layout does
        // not bring the picture back.
        gImageY = rowHeight / 2 - ImageHeight(gImage) / 2;
        if (gImageWidth < ImageWidth(gImage) || gImageY < 2) gImage = nullptr;
    }
    if (gCentre == 1) {
        // Centres picture and text as one block: at width 100 a text of 40 starts at 50 - 20 = 30.
        // With a picture area of 16 it moves left by (16 + 3) / 2 = 9, to 21, and Render then adds
        // the 19 pixels to the text.
        gX = GetWidth() / 2 - TextWidth(font, gHeading) / 2;
        if (gImage) gX -= (gImageWidth + 3) / 2;
    } else {
        gX = 2;
    }
}

void vek_TTableColumn::SetColour(int r, int g, int b, int index)
{
    if (ValidIndex(index)) gColour[index] = vek_RGB{r, g, b};
}

void vek_TTableColumn::SetTextColour(int r, int g, int b, int index)
{
    if (ValidIndex(index)) gTextColour[index] = vek_RGB{r, g, b};
}

void vek_TTableColumn::SetAlpha(float alpha, int index)
{
    if (ValidIndex(index)) gAlpha[index] = alpha;
}

void vek_TTableColumn::SetTextAlpha(float alpha, int index)
{
    if (ValidIndex(index)) gTextAlpha[index] = alpha;
}

// Takes the column back to the table's colours for this slot. An empty colour and a negative alpha
// both mean "not set", which is what the Has functions and CellColour test.
void vek_TTableColumn::ResetColours(int index)
{
    if (!ValidIndex(index)) return;
    gColour[index].reset();
    gTextColour[index].reset();
    gAlpha[index] = -1;
    gTextAlpha[index] = -1;
}

int vek_TTableColumn::HasColour(int index) const { return ValidIndex(index) && gColour[index] ? 1 : 0; }
int vek_TTableColumn::HasTextColour(int index) const { return ValidIndex(index) && gTextColour[index] ? 1 : 0; }
int vek_TTableColumn::HasAlpha(int index) const { return ValidIndex(index) && gAlpha[index] >= 0 ? 1 : 0; }
int vek_TTableColumn::HasTextAlpha(int index) const { return ValidIndex(index) && gTextAlpha[index] >= 0 ? 1 : 0; }

// --- Rows -------------------------------------------------------------------------------------

std::unique_ptr<vek_TTableItem> vek_TTableItem::Create(std::vector<std::string> texts, int data, std::any extra,
                                                       std::vector<ImagePtr> images)
{
    auto item = std::make_unique<vek_TTableItem>();
    item->gText = std::move(texts);
    item->gData = data;
    item->gExtra = std::move(extra);
    item->gImage = std::move(images);
    return item;
}

// A row can have fewer cells than the table has columns, since a column added later does not
// extend it; the missing cells read as empty.
std::string vek_TTableItem::GetText(int column) const
{
    if (column < 0 || column >= static_cast<int>(gText.size())) return {};
    return gText[column];
}

ImagePtr vek_TTableItem::GetImage(int column) const
{
    if (column < 0 || column >= static_cast<int>(gImage.size())) return nullptr;
    return gImage[column];
}

// gImageY gets its size in Refresh, so a row that has not been laid out yet gives 0 here.
int vek_TTableItem::GetImageY(int column) const
{
    if (column < 0 || column >= static_cast<int>(gImageY.size())) return 0;
    return gImageY[column];
}

void vek_TTableItem::SetText(int column, const std::string& text)
{
    if (column >= 0 && column < static_cast<int>(gText.size())) gText[column] = text;
}

void vek_TTableItem::SetAllText(std::vector<std::string> texts)
{
    // The row keeps its own number of cells, whatever the length of the list passed in.
    CutOrPad(texts, gText.size());
    gText = std::move(texts);
}

void vek_TTableItem::SetImage(int column, const ImagePtr& image)
{
    if (column >= 0 && column < static_cast<int>(gImage.size())) gImage[column] = image;
}

void vek_TTableItem::SetAllImages(std::vector<ImagePtr> images)
{
    CutOrPad(images, gImage.size());
    gImage = std::move(images);
}

void vek_TTableItem::Refresh(int rowHeight, const std::vector<std::unique_ptr<vek_TTableColumn>>& columns,
                             const FontPtr& font)
{
    // Both offset lists take the size of gImage, so there is one entry per cell of the row, and
    // they start from 0 again at each layout.
    gImageY.assign(gImage.size(), 0);
    gX.assign(gImage.size(), 0);
    // Columns added after the row have no cells in it.
    const size_t n = std::min(columns.size(), gImage.size());
    for (size_t i = 0; i < n; ++i) {
        const vek_TTableColumn& col = *columns[i];
        if (gImage[i]) {
            gImageY[i] = rowHeight / 2 - ImageHeight(gImage[i]) / 2;
            // Dropped with the offset it would have on any later layout, so
            // laying a row out once or many times gives the same.
            if (col.gImageWidth < ImageWidth(gImage[i]) || gImageY[i] < 2) {
                gImage[i] = nullptr;
                gImageY[i] = 0;
            }
        }
        if (col.gCentre == 1) {
            // The same centring as the column's heading, but by this cell's own text and picture,
            // so it has to follow the check above that may drop the picture.
            gX[i] = col.GetWidth() / 2 - TextWidth(font, GetText(static_cast<int>(i))) / 2;
            if (gImage[i]) gX[i] -= (col.gImageWidth + 3) / 2;
        } else {
            gX[i] = 2;
        }
    }
}

// --- Creation ---------------------------------------------------------------------------------

vek_TTable* vek_TTable::Create(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                               const ImagePtr& image, int imageWidth, int itemHeight, int header,
                               vek_TGadget* parent)
{
    auto* t = vek_NewGadget<vek_TTable>();
    // The width is passed as 0 because Refresh works it out from the columns.
    t->PopulateGadget(name, x, y, 0, h, parent);
    // Rows need a height: the row pitch divides pointer positions.
    t->gIH = itemHeight <= 0 ? 20 : itemHeight;
    t->gHeader = header;
    const int length = h - t->gIH - 3;
    // The bar is created under the table's parent, not under the table, which is why Hide, Show
    // and Render deal with it explicitly. The place and length given here are provisional; Refresh
    // sets both again.
    t->gScroll = vek_TScrollBar::Create(name + ":Scroll", x + 2, y + t->gIH + 3, length, 0, 0, length, parent);
    // One step is a row and its 2-pixel gap, so ShowItem can multiply a row number by the bar's
    // gInc. A big step is ten rows.
    t->gScroll->SetInc(t->gIH + 2);
    t->gScroll->SetBigInc((t->gIH + 2) * 10);
    t->AddColumn(width, heading, image, imageWidth, 0);
    t->Refresh();
    return t;
}

vek_TTable* vek_CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                            const ImagePtr& image, int imageWidth, int itemHeight, int header, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TTable::Create(name, x, y, h, heading, width, image, imageWidth, itemHeight, header, parent);
}

// --- Layout -----------------------------------------------------------------------------------

void vek_TTable::Refresh()
{
    // Starts at -3 because each visible column adds its width and a gap, but no gap follows the
    // last one: widths 100 and 50 give -3 + 103 + 53 = 153.
    int total = -3, visible = 0;
    for (const auto& c : gColumns)
        if (c->gWidth > 0) {
            total += c->gWidth + 3;
            ++visible;
        }
    int share = 0, extra = 0;
    if (gScroll) {
        // Uses the total before the 18 pixels come off, so the bar takes the last 15 pixels of the
        // full width: with a total of 153 it starts at 138, and the narrowed table ends at 135.
        gScroll->PositionGadget(static_cast<int>(gX + static_cast<float>(total - 15)),
                                static_cast<int>(gY + static_cast<float>((gIH + 3) * gHeader)));
        const int length = static_cast<int>(gH - static_cast<float>((gIH + 3) * gHeader));
        gScroll->SetLength(length);
        gScroll->SetRange(length);
        // The height of the rows without a gap after the last: 10 rows of 20 give 10 * 22 - 2 =
        // 218. The bar is hidden when the visible length covers that.
        gScroll->SetMax(CountItems() * (gIH + 2) - 2);
        if (gScroll->GetRange() >= gScroll->GetMax()) {
            gScroll->Hide();
        } else {
            gScroll->Show();
            // The bar's 15 pixels and a 3-pixel gap come off the visible
            // columns; without one there is nothing to narrow.
            if (visible > 0) {
                total -= 18;
                // The remainder goes out one pixel at a time from the left: four visible columns
                // lose 5, 5, 4 and 4, together 18.
                share = 18 / visible;
                extra = 18 % visible;
            }
        }
    }
    for (size_t k = 0; k < gColumns.size(); ++k) {
        vek_TTableColumn& c = *gColumns[k];
        if (c.gWidth <= 0) continue;   // a hidden column keeps its reduction
        // Set before the column's Refresh, which centres the heading by the column's width.
        c.gReduction = share + (static_cast<int>(k) < extra ? 1 : 0);
        c.Refresh(gIH, gFont);
    }
    // Without a visible column the total is still below zero, and the table then gets no width.
    gW = static_cast<float>(std::max(total, 0));
    // The rows follow when they are next needed: the same result as laying
    // them all out now, without measuring every row at every AddItem.
    ++layoutGen_;
    // A quick test that lets LayOutRows return without walking the rows. The raised layoutGen_ is
    // what marks the single rows as out of date.
    rowsStale_ = !gItems.empty();
}

void vek_TTable::LayOutRow(vek_TTableItem* item)
{
    // A row remembers the layout it was measured for, so one already brought up to date through
    // GetItem is not measured again when LayOutRows comes by.
    if (!item || item->layoutGen_ == layoutGen_) return;
    item->Refresh(gIH, gColumns, gFont);
    item->layoutGen_ = layoutGen_;
}

void vek_TTable::LayOutRows()
{
    if (!rowsStale_) return;
    for (auto& item : gItems) LayOutRow(item.get());
    rowsStale_ = false;
}

// --- Columns ------------------------------------------------------------------------------------

void vek_TTable::AddColumn(int width, const std::string& heading, const ImagePtr& image, int imageWidth, int centre)
{
    // The heading goes through GetLocaleText here, unlike in SetColumnHeading and
    // SetColumnTextAll, which store their text as given.
    std::string text = heading.empty() ? heading : GetLocaleText(heading, "");
    gColumns.push_back(vek_TTableColumn::Create(width, text, image, imageWidth, centre));
    Refresh();
}

vek_TTableColumn* vek_TTable::GetColumn(int column) const
{
    if (column < 0 || column >= CountColumns()) return nullptr;
    return gColumns[column].get();
}

// The setters below change what the rows' layout depends on without a
// re-layout: the rows are brought up to date first, so they keep the offsets
// they had until the next re-layout, exactly as when every row is laid out
// at once.

void vek_TTable::SetColumnWidth(int column, int width)
{
    vek_TTableColumn* c = GetColumn(column);
    if (!c) return;
    LayOutRows();
    // A width of 0 hides the column. The table's width and the bar's place still reflect the old
    // width until the next Refresh, so a caller that changes widths has to run one.
    c->gWidth = std::max(width, 0);
}

void vek_TTable::SetColumnWidthAll(const std::vector<int>& widths)
{
    // An empty list changes nothing, while a short one hides the columns it does not reach: {100,
    // 50} on three columns hides the third.
    if (widths.empty()) return;
    LayOutRows();
    for (size_t k = 0; k < gColumns.size(); ++k) gColumns[k]->gWidth = k < widths.size() ? std::max(widths[k], 0) : 0;
}

void vek_TTable::SetColumnTextAll(const std::vector<std::string>& texts)
{
    // Columns past the end of the list lose their heading. The rows need no layout first, because
    // their offsets do not depend on headings.
    if (texts.empty()) return;
    for (size_t k = 0; k < gColumns.size(); ++k) gColumns[k]->gHeading = k < texts.size() ? texts[k] : std::string();
}

void vek_TTable::SetColumnHeading(int column, const std::string& text)
{
    if (vek_TTableColumn* c = GetColumn(column)) c->gHeading = text;
}

void vek_TTable::CentreColumn(int column, int flag)
{
    vek_TTableColumn* c = GetColumn(column);
    if (!c) return;
    LayOutRows();
    // The value 1 centres; any other aligns left.
    c->gCentre = flag;
}

void vek_TTable::SetImageWidth(int column, int width)
{
    vek_TTableColumn* c = GetColumn(column);
    if (!c) return;
    LayOutRows();
    // Pictures wider than the new area are dropped at the next layout, and with an area of 0
    // Render draws none.
    c->gImageWidth = std::max(width, 0);
}

void vek_TTable::SetBackground(int which, int flag)
{
    // 0 switches the fill behind the rows and 1 the one behind the heading.
    if (which == 0 || which == 1) gBackground[which] = flag;
}

// --- Rows ----------------------------------------------------------------------------------------

vek_TTableItem* vek_TTable::Row(int row) const
{
    // SELECTED is tested before the range check, so the row functions built on this accept it in
    // place of a number; without a selection it gives null.
    if (row == SELECTED) return gSelectedItem;
    if (row < 0 || row >= CountItems()) return nullptr;
    return gItems[row].get();
}

void vek_TTable::AddItem(std::vector<std::string> texts, int data, std::any extra, std::vector<ImagePtr> images)
{
    // The row gets one cell per present column: two texts in a table of three columns leave the
    // third cell empty.
    CutOrPad(texts, gColumns.size());
    CutOrPad(images, gColumns.size());
    gItems.push_back(vek_TTableItem::Create(std::move(texts), data, std::move(extra), std::move(images)));
    Refresh();
}

void vek_TTable::RemoveItem(int row)
{
    vek_TTableItem* item = Row(row);
    if (!item) return;
    // Found by address, not by the number passed in, because row may be SELECTED.
    auto at = std::find_if(gItems.begin(), gItems.end(), [&](const auto& p) { return p.get() == item; });
    if (at == gItems.end()) return;
    const int index = static_cast<int>(at - gItems.begin());
    // The selection never points at a removed row, and keeps its row when an
    // earlier one goes.
    if (item == gSelectedItem) {
        gSelected = -1;
        gSelectedItem = nullptr;
    } else if (gSelectedItem && index < gSelected) {
        // The row moves up a place: with row 5 selected, removing row 2 leaves the same row
        // selected as 4.
        --gSelected;
    }
    // This destroys the row, so the selection is put right before it. A pointer got earlier from
    // GetItem for this row is invalid from here on.
    gItems.erase(at);
    Refresh();
}

vek_TTableItem* vek_TTable::GetItem(int row)
{
    vek_TTableItem* item = Row(row);
    // Laid out before it is handed over, so the caller sees current offsets and no picture that
    // the layout would drop.
    LayOutRow(item);
    return item;
}

void vek_TTable::ClearItems()
{
    gItems.clear();
    rowsStale_ = false;
    // The selected row is already gone here; SelectItem just clears the pointer and number without
    // reading the row.
    SelectItem(-1);
}

void vek_TTable::SelectItem(int row)
{
    // gSelected and gSelectedItem have to change together, since drawing uses the number and Row
    // the pointer. No event is raised: that is left to the mouse release, so selecting from code
    // stays silent.
    if (row >= 0 && row < CountItems()) {
        gSelected = row;
        gSelectedItem = gItems[row].get();
    } else {
        gSelected = -1;
        gSelectedItem = nullptr;
    }
}

void vek_TTable::ShowItem(int row)
{
    if (!gScroll) return;
    // With rows of 20 the step is 22, so row 5 asks for 110. gOY is then read back from the bar
    // and follows the value the bar holds, which need not be the one asked for.
    gScroll->SetValue(row <= 0 ? 0 : row * gScroll->gInc);
    gOY = -gScroll->GetValue();
    Refresh();
}

std::string vek_TTable::GetText(int row, int column)
{
    // Texts are not changed by a layout, so the plain row will do. The picture getters go through
    // GetItem, because a layout may drop a picture.
    const vek_TTableItem* item = Row(row);
    return item ? item->GetText(column) : std::string();
}

const std::vector<std::string>& vek_TTable::GetAllText(int row)
{
    const vek_TTableItem* item = Row(row);
    return item ? item->gText : kNoTexts;
}

ImagePtr vek_TTable::GetImage(int row, int column)
{
    vek_TTableItem* item = GetItem(row);
    return item ? item->GetImage(column) : nullptr;
}

const std::vector<ImagePtr>& vek_TTable::GetAllImages(int row)
{
    vek_TTableItem* item = GetItem(row);
    return item ? item->gImage : kNoImages;
}

int vek_TTable::GetImageY(int row, int column)
{
    vek_TTableItem* item = GetItem(row);
    return item ? item->GetImageY(column) : 0;
}

int vek_TTable::GetData(int row)
{
    const vek_TTableItem* item = Row(row);
    return item ? item->gData : 0;
}

const std::any& vek_TTable::GetExtra(int row)
{
    const vek_TTableItem* item = Row(row);
    return item ? item->gExtra : kNoExtra;
}

void vek_TTable::SetText(int row, int column, const std::string& text)
{
    // GetItem first lays the row out with its old text. The new text keeps that offset until the
    // next Refresh, as with a table whose rows are laid out at once.
    if (vek_TTableItem* item = GetItem(row)) item->SetText(column, text);
}

void vek_TTable::SetAllText(int row, std::vector<std::string> texts)
{
    if (vek_TTableItem* item = GetItem(row)) item->SetAllText(std::move(texts));
}

void vek_TTable::SetImage(int row, int column, const ImagePtr& image)
{
    if (vek_TTableItem* item = GetItem(row)) item->SetImage(column, image);
}

void vek_TTable::SetAllImages(int row, std::vector<ImagePtr> images)
{
    if (vek_TTableItem* item = GetItem(row)) item->SetAllImages(std::move(images));
}

void vek_TTable::SetData(int row, int data)
{
    if (vek_TTableItem* item = Row(row)) item->gData = data;
}

void vek_TTable::SetExtra(int row, std::any extra)
{
    if (vek_TTableItem* item = Row(row)) item->gExtra = std::move(extra);
}

int vek_TTable::FindData(int data, int start) const
{
    // A negative start searches from the first row. To find further rows with the same data, pass
    // the last result plus 1.
    for (int i = std::max(start, 0); i < CountItems(); ++i)
        if (gItems[i]->gData == data) return i;
    return -1;
}

// --- Colours ---------------------------------------------------------------------------------------

void vek_TTable::SetColour(int r, int g, int b, int index, int column)
{
    // Column -1 sets the table's own colour, which shows wherever a column has none of its own for
    // that slot. An unknown column or slot changes nothing.
    if (column == -1) {
        if (ValidIndex(index)) gColour[index] = {r, g, b};
    } else if (vek_TTableColumn* c = GetColumn(column)) {
        c->SetColour(r, g, b, index);
    }
}

void vek_TTable::HexColour(const std::string& hex, int index, int column)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(hex, r, g, b);
    SetColour(r, g, b, index, column);
}

void vek_TTable::SetTextColour(int r, int g, int b, int index, int column)
{
    if (column == -1) {
        if (ValidIndex(index)) gTextColour[index] = {r, g, b};
    } else if (vek_TTableColumn* c = GetColumn(column)) {
        c->SetTextColour(r, g, b, index);
    }
}

void vek_TTable::HexTextColour(const std::string& hex, int index, int column)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(hex, r, g, b);
    SetTextColour(r, g, b, index, column);
}

void vek_TTable::SetAlpha(float alpha, int index, int column)
{
    if (column == -1) {
        if (ValidIndex(index)) gAlpha[index] = alpha;
    } else if (vek_TTableColumn* c = GetColumn(column)) {
        c->SetAlpha(alpha, index);
    }
}

void vek_TTable::SetTextAlpha(float alpha, int index, int column)
{
    if (column == -1) {
        if (ValidIndex(index)) gTextAlpha[index] = alpha;
    } else if (vek_TTableColumn* c = GetColumn(column)) {
        c->SetTextAlpha(alpha, index);
    }
}

void vek_TTable::ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float panelAlpha)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(gadgetColour, r, g, b);
    int tr = 0, tg = 0, tb = 0;
    vek_HexColour(textColour, tr, tg, tb);
    // Cells come out a tenth darker than the gadget colour: 255 gives 229.5, cut to 229. The
    // results go to slot 0 of the present columns, so the selected and heading slots keep their
    // colours.
    auto dim = [](int v) { return static_cast<int>(v * 0.9); };
    for (auto& c : gColumns) {
        c->SetColour(dim(r), dim(g), dim(b), 0);
        c->SetTextColour(tr, tg, tb, 0);
        c->SetAlpha(panelAlpha, 0);
    }
}

void vek_TTable::CellColour(int row, const vek_TTableColumn& column, bool text, vek_RGB& rgb, float& alpha) const
{
    const int index = row == gSelected ? 1 : 0;
    const auto& colColour = text ? column.gTextColour : column.gColour;
    const auto& colAlpha = text ? column.gTextAlpha : column.gAlpha;
    // The column's own value comes first, then the table's. Colour and alpha are decided
    // separately, so a column may override one and inherit the other.
    rgb = colColour[index] ? *colColour[index] : (text ? gTextColour : gColour)[index];
    alpha = colAlpha[index] >= 0 ? colAlpha[index] : (text ? gTextAlpha : gAlpha)[index];
    // A row's own colour wins, on the selected row too.
    if (row >= 0 && row < ROW_COLOURS) {
        const vek_RGB& over = (text ? gRowTextColour : gRowColour)[row];
        // Black counts as "no colour" for a row, so one component has to be above 0 for the row to
        // override. The alpha is not affected by a row's colour.
        if (over[0] > 0 || over[1] > 0 || over[2] > 0) rgb = over;
    }
}

// --- Hide and show ---------------------------------------------------------------------------------

void vek_TTable::Hide()
{
    vek_TGadget::Hide();
    if (gScroll) gScroll->Hide();
}

void vek_TTable::Show()
{
    vek_TGadget::Show();
    if (gScroll) gScroll->Show();
}

// --- Drawing ------------------------------------------------------------------------------------------

void vek_TTable::Render(float x, float y)
{
    if (gHidden) {
        // The bar is not drawn as part of the table, and Refresh may have shown it again while the
        // table was hidden.
        if (gScroll) gScroll->Hide();
        return;
    }
    // The loops below read the rows' offsets directly, not through GetItem, so the layout has to
    // be current before them.
    LayOutRows();
    // The rows follow the bar even when the table was not updated since it
    // moved (the wheel steps it after the copy; the pointer may then leave).
    if (gScroll) gOY = -gScroll->GetValue();
    vek_State::Push();
    SetImageFont(gFont);
    const float tx = x + gX, ty = y + gY;
    // Measured after the font is set, because TextHeight takes no font and so goes by the current
    // one.
    const float textY = static_cast<float>(TextTop(gIH, TextHeight()));
    vek_RGB rgb;
    float alpha = 1;

    if (gHeader == 1) {
        if (gBackground[1] == 1) {
            int left = 0;
            for (const auto& c : gColumns) {
                const int w = c->GetWidth();
                if (w > 0) {
                    rgb = c->gColour[2] ? *c->gColour[2] : gColour[2];
                    SetColor(rgb[0], rgb[1], rgb[2]);
                    ::SetAlpha(c->HasAlpha(2) ? c->gAlpha[2] : gAlpha[2]);
                    vek_DrawRect(tx + static_cast<float>(left), ty, static_cast<float>(w), static_cast<float>(gIH));
                }
                left += w + 3;
            }
        }
        // A second pass, so the heading texts lie on top of the fills. These loops, the row loops
        // and UpdateMouseOver step by the column width plus 3; a change to one has to be made in
        // the others, or clicks land in the wrong column.
        int left = 0;
        for (size_t k = 0; k < gColumns.size(); ++k) {
            const vek_TTableColumn* c = gColumns[k].get();
            const int w = c->GetWidth();
            const float cx = tx + static_cast<float>(left);
            left += w + 3;
            if (w <= 0) continue;
            vek_State::Push();
            // Clips the heading to its own cell; the Pop at the end of the round lifts that clip
            // again for the next column.
            vek_SetViewport(static_cast<int>(cx), static_cast<int>(ty), w, gIH);
            const std::string shown = ShownHeading(static_cast<int>(k));
            const float offset = static_cast<float>(ShortenedOffset(*c, shown != c->gHeading, c->gX));
            float shift = 0;
            if (c->gImage && c->gImageWidth > 0) {
                // White at full alpha shows the picture in its own colours, untouched by the
                // table's colour.
                SetColor(255, 255, 255);
                ::SetAlpha(1);
                vek_DrawImage(c->gImage, cx + 3 + offset, ty + static_cast<float>(c->gImageY));
                shift = static_cast<float>(c->gImageWidth + 3);
            }
            rgb = c->gTextColour[2] ? *c->gTextColour[2] : gTextColour[2];
            SetColor(rgb[0], rgb[1], rgb[2]);
            ::SetAlpha(c->HasTextAlpha(2) ? c->gTextAlpha[2] : gTextAlpha[2]);
            vek_DrawText(shown, cx + 1 + offset + shift, ty + textY);
            vek_State::Pop();
        }
    }

    const float top = ty + static_cast<float>(gHeader == 1 ? gIH + 2 : 0);
    vek_SetViewport(static_cast<int>(tx), static_cast<int>(top), static_cast<int>(gW),
                    static_cast<int>(gH - static_cast<float>((gIH + 2) * gHeader)));
    int vx, vy, vw, vh;
    // The clip in force is read back for the test that ends the row loop.
    GetViewport(vx, vy, vw, vh);
    const int pitch = gIH + 2;
    for (int i = 0; i < CountItems(); ++i) {
        // gOY is zero or negative as the bar moves down: with a pitch of 22 and gOY -44, row 2
        // lies at the top. Rows above the clip are not skipped as a whole; their cells fail the
        // viewport test one by one.
        const float rowTop = top + static_cast<float>(i * pitch + gOY);
        // This row and every later one lie below the clip.
        if (static_cast<int>(rowTop) > vy + vh) break;
        const vek_TTableItem& item = *gItems[i];
        if (gBackground[0] == 1) {
            int left = 0;
            for (const auto& c : gColumns) {
                const int w = c->GetWidth();
                const float cx = tx + static_cast<float>(left);
                left += w + 3;
                if (w <= 0 || !vek_IsInViewport(static_cast<int>(cx), static_cast<int>(rowTop), w)) continue;
                CellColour(i, *c, false, rgb, alpha);
                SetColor(rgb[0], rgb[1], rgb[2]);
                ::SetAlpha(alpha);
                vek_DrawRect(cx, rowTop, static_cast<float>(w), static_cast<float>(gIH));
            }
        }
        int left = 0;
        for (size_t j = 0; j < gColumns.size(); ++j) {
            const vek_TTableColumn& c = *gColumns[j];
            const int w = c.GetWidth();
            const int cx = static_cast<int>(tx + static_cast<float>(left));
            left += w + 3;
            // Cells of columns added after the row stay empty.
            if (w <= 0 || j >= item.gText.size() || j >= item.gX.size()) continue;
            if (!vek_IsInViewport(cx, static_cast<int>(rowTop), w)) continue;
            vek_State::Push();
            // Narrows the clip to this cell, so a neighbour is not drawn over. The Pop below
            // returns to the clip of the rows area, which the next cell's test relies on.
            vek_SetViewport(cx, static_cast<int>(rowTop), w, gIH);
            const std::string shown = FitCell(item, j);
            const int offset = ShortenedOffset(c, shown != item.gText[j], item.gX[j]);
            float shift = 0;
            if (j < item.gImage.size() && item.gImage[j] && c.gImageWidth > 0) {
                SetColor(255, 255, 255);
                ::SetAlpha(1);
                vek_DrawImage(item.gImage[j], static_cast<float>(cx + 3 + offset),
                              rowTop + static_cast<float>(item.gImageY[j]));
                shift = static_cast<float>(c.gImageWidth + 3);
            }
            // Asked for again because the picture may have left white and full alpha behind, and
            // because text has its own colours.
            CellColour(i, c, true, rgb, alpha);
            SetColor(rgb[0], rgb[1], rgb[2]);
            ::SetAlpha(alpha);
            vek_DrawText(shown, static_cast<float>(cx + 1 + offset) + shift, rowTop + textY);
            vek_State::Pop();
        }
    }
    // Undone before the children are drawn, so the table's font and clip do not apply to them.
    vek_State::Pop();
    RenderChildren(x, y);
}

// --- Texts that do not fit ------------------------------------------------------------------------------

int vek_TTable::TextRoom(int column, bool withPicture) const
{
    const vek_TTableColumn* c = GetColumn(column);
    if (!c) return 0;
    // The picture area counts in full, whatever the picture's real width: a left-aligned cell 100
    // wide with an area of 16 has 100 - 3 - 19 = 78 pixels for its text.
    const int shift = withPicture && c->gImageWidth > 0 ? c->gImageWidth + 3 : 0;
    // A left-aligned text starts 3 pixels in; a centred one keeps a pixel
    // either side.
    return c->GetWidth() - (c->gCentre == 1 ? 2 : 3) - shift;
}

int vek_TTable::ShortenedOffset(const vek_TTableColumn& c, bool shortened, int laidOut)
{
    // A shortened text fills its cell: it starts where a left-aligned one
    // does, or a pixel in when centred.
    if (!shortened) return laidOut;
    // The laid-out offset belongs to the full text and would not suit here: a centred text of 100
    // in a cell of 60 has 30 - 50 = -20, which starts left of the cell.
    return c.gCentre == 1 ? 0 : 2;
}

std::string vek_TTable::FitCell(const vek_TTableItem& item, size_t column) const
{
    if (column >= item.gText.size()) return {};
    const bool picture = column < item.gImage.size() && item.gImage[column] != nullptr;
    return vek_FitText(gFont, item.gText[column], TextRoom(static_cast<int>(column), picture));
}

std::string vek_TTable::ShownText(int row, int column)
{
    if (row == -1) return ShownHeading(column);
    // Row -1 stands for the heading. Other rows come through GetItem, since a picture dropped by
    // the layout leaves more room for the text.
    const vek_TTableItem* item = GetItem(row);
    if (!item || column < 0) return {};
    return FitCell(*item, static_cast<size_t>(column));
}

int vek_TTable::CellTextRoom(int row, int column)
{
    const vek_TTableColumn* c = GetColumn(column);
    // A hidden column has no room. The check also proves the column number valid before it is used
    // as an index below.
    if (!c || c->GetWidth() <= 0) return 0;
    if (row == -1) return TextRoom(column, c->gImage != nullptr);
    const vek_TTableItem* item = GetItem(row);
    if (!item) return 0;
    const auto at = static_cast<size_t>(column);
    return TextRoom(column, at < item->gImage.size() && item->gImage[at] != nullptr);
}

std::string vek_TTable::ShownHeading(int column) const
{
    const vek_TTableColumn* c = GetColumn(column);
    if (!c) return {};
    return vek_FitText(gFont, c->gHeading, TextRoom(column, c->gImage != nullptr));
}

void vek_TTable::FitColumnsToText(const std::vector<int>& give, int maxWidth)
{
    // Pictures that do not fit are dropped first, so no width is reserved for them below.
    LayOutRows();
    int visible = 0;
    for (const auto& c : gColumns) visible += c->gWidth > 0;
    if (visible == 0) return;
    // As Refresh narrows the columns while the scroll bar shows.
    const int share = 18 / visible, extra = 18 % visible;
    auto need = [&](size_t k, const std::string& text, bool picture) {
        const vek_TTableColumn& c = *gColumns[k];
        const int shift = picture && c.gImageWidth > 0 ? c.gImageWidth + 3 : 0;
        // The reverse of TextRoom: text, margin, picture area and the pixels the scroll bar may
        // take. A left-aligned text of 50 without a picture in a table of two visible columns
        // needs 50 + 3 + 9 = 62.
        return TextWidth(gFont, text) + (c.gCentre == 1 ? 2 : 3) + shift + share + (static_cast<int>(k) < extra ? 1 : 0);
    };
    // The width that shows the column's heading, and with its cells too.
    auto headingNeed = [&](size_t k) { return need(k, gColumns[k]->gHeading, gColumns[k]->gImage != nullptr); };
    auto wholeNeed = [&](size_t k) {
        int width = headingNeed(k);
        for (const auto& item : gItems)
            if (k < item->gText.size())
                width = std::max(width, need(k, item->gText[k], k < item->gImage.size() && item->gImage[k]));
        return width;
    };
    auto gives = [&](size_t k) { return std::find(give.begin(), give.end(), static_cast<int>(k)) != give.end(); };
    int total = -3;
    for (size_t k = 0; k < gColumns.size(); ++k) {
        vek_TTableColumn& c = *gColumns[k];
        if (c.gWidth <= 0) continue;
        // Columns outside give can grow here but do not shrink; a giving column starts from the
        // width it has.
        if (!gives(k)) c.gWidth = std::max(c.gWidth, wholeNeed(k));
        total += c.gWidth + 3;
    }
    // The excess in equal shares among the giving columns that can: first
    // down to what shows their texts whole, then down to their headings.
    int excess = total - maxWidth;
    for (const bool whole : {true, false}) {
        while (excess > 0) {
            // Built anew each round, because a column that has reached its floor drops out and the
            // others share what is left. Unknown and hidden columns in give are passed over.
            std::vector<std::pair<vek_TTableColumn*, int>> givers;   // column, its floor
            for (int k : give) {
                vek_TTableColumn* c = GetColumn(k);
                if (!c || c->gWidth <= 0) continue;
                const auto at = static_cast<size_t>(k);
                const int floor = whole ? wholeNeed(at) : headingNeed(at);
                if (c->gWidth > floor) givers.emplace_back(c, floor);
            }
            // Nobody can give more at this floor. After the second pass the table may still be
            // wider than maxWidth, as headings are not cut for it.
            if (givers.empty()) break;
            // At least one pixel, so each round makes progress. An excess of 10 among three
            // columns takes 3 from each, and the last pixel comes off the first one in the next
            // round.
            const int each = std::max(1, excess / static_cast<int>(givers.size()));
            for (auto& [c, floor] : givers) {
                const int taken = std::min({each, excess, c->gWidth - floor});
                c->gWidth -= taken;
                excess -= taken;
            }
        }
    }
    Refresh();
}

// --- Mouse ---------------------------------------------------------------------------------------------

int vek_TTable::RowsTop(int y) const
{
    // The sum below includes a heading row; this takes it off again when there is none. With the
    // table's top at 100, a pitch of 22 and gOY -44, row 0 starts at 78 with a heading and at 56
    // without.
    const int header = gHeader == 1 ? 0 : gIH + 2;
    return static_cast<int>(static_cast<float>(y) + gY + static_cast<float>(gIH + 2 + gOY)) - header;
}

bool vek_TTable::InRowsArea(int x, int y) const { return RowsAreaHolds(x, y, MouseX(), MouseY()); }

bool vek_TTable::RowsAreaHolds(int x, int y, int px, int py) const
{
    // RowsTop moves with the scrolling; taking gOY off again gives the fixed top of the visible
    // area.
    return vek_PointIn(static_cast<int>(static_cast<float>(x) + gX), RowsTop(y) - gOY, static_cast<int>(gW),
                       static_cast<int>(gH - static_cast<float>((gIH + 2) * gHeader)), px, py);
}

void vek_TTable::Update(int x, int y)
{
    if (gScroll) gOY = -gScroll->GetValue();
    // Follows the wheel while the table is idle, so turns made elsewhere do not scroll it when the
    // pointer arrives.
    if (gState == IDLE_STATE) gOZ = MouseZ();
    vek_TGadget::Update(x, y);
}

void vek_TTable::UpdateMouseOver(int x, int y)
{
    vek_TGadget::UpdateMouseOver(x, y);
    if (InRowsArea(x, y)) {
        // With RowsTop at 78 and a pitch of 22, a pointer at 130 is in row 52 / 22 = 2. The result
        // can lie past the last row, so users of gHiRow compare it with CountItems.
        gHiRow = (MouseY() - RowsTop(y)) / (gIH + 2);
        const int offset = MouseX() - static_cast<int>(static_cast<float>(x) + gX);
        // Starting at -1 splits the gap between columns: after a column of 100 the edge is 102, so
        // offsets 100 and 101 still belong to it and 102 to the next.
        int edge = -1;
        for (int j = 0; j < CountColumns(); ++j) {
            edge += gColumns[j]->GetWidth() + 3;
            if (offset < edge) {
                gHiColumn = j;
                break;
            }
        }
    } else {
        gHiRow = -1;
        gHiColumn = -1;
    }
    if (gHiRow < CountItems()) vek_GUI::SetCursor(vek_CursorOver);
    const int z = MouseZ();
    if (z != gOZ && gScroll) {
        // The wheel steps the scroll bar by one row per frame in which it moved.
        gScroll->gPart = z > gOZ ? vek_TScrollBar::DEC_PART : vek_TScrollBar::INC_PART;
        gOZ = z;
        gScroll->UpdateMouseRelease(0, 0);
    }
}

void vek_TTable::UpdateMouseDown(int x, int y)
{
    if (gHiRow < CountItems()) vek_GUI::SetCursor(vek_CursorDown);
    vek_TGadget::UpdateMouseDown(x, y);
}

void vek_TTable::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    // The row pressed is selected; the release only has to be inside the
    // rows, where the button came up (a slow frame may see the pointer
    // already on its way elsewhere).
    int ux = 0, uy = 0;
    MouseReleasePlace(1, ux, uy);
    // The row under the pointer may be -1 or lie past the last one, as in the blank space below a
    // short table; then nothing is selected and no event is raised.
    if (!RowsAreaHolds(x, y, ux, uy) || gHiRow < 0 || gHiRow >= CountItems()) return;
    // Selected before the event is created, because its data is read through SELECTED. The event
    // also carries the column, the row and a copy of the cell's full text, not the shortened one
    // on screen.
    SelectItem(gHiRow);
    vek_CreateEvent(vek_EventGadgetSelect, this, GetData(SELECTED), gHiColumn, gHiRow,
                    std::any(GetText(gHiRow, gHiColumn)));
}
