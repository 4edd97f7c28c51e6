// Tables: layout with the companion scroll bar, rows and selection, clicks
// and the wheel, colours and drawing, and the cases that must not break.
#include "gui_test_support.h"

#include "app/locale.h"
#include "app/text.h"

#include <cmath>
#include <tuple>

namespace {

using namespace guitest;

std::vector<std::string> Texts(int row, int columns)
{
    std::vector<std::string> t;
    for (int c = 0; c < columns; ++c) t.push_back("r" + std::to_string(row) + "c" + std::to_string(c));
    return t;
}

class GuiTable : public GuiTest {
protected:
    // A panel at (100, 100) holding a table at (10, 10), 200 high, with a
    // header and rows 20 high, columns as given.
    vek_TTable* MakeTable(const std::vector<int>& widths, int rows)
    {
        panel_ = vek_CreatePanel("p", 100, 100, 500, 400);
        vek_TTable* t = vek_CreateTable("tbl", 10, 10, 200, "", widths[0], nullptr, 0, 20, 1, panel_);
        for (size_t k = 1; k < widths.size(); ++k) t->AddColumn(widths[k], "");
        for (int i = 0; i < rows; ++i) t->AddItem(Texts(i, t->CountColumns()), 10 + i);
        ShowPanels({panel_});
        return t;
    }
    static std::vector<int> Widths(vek_TTable* t)
    {
        std::vector<int> out;
        for (auto& c : t->gColumns) out.push_back(c->GetWidth());
        return out;
    }
    // The filled rectangle drawn at (x, y), or null.
    static const vek_DrawCall* RectAt(const std::vector<vek_DrawCall>& calls, float x, float y)
    {
        for (const auto& c : calls)
            if (c.kind == vek_DrawCall::Rect && c.x == x && c.y == y) return &c;
        return nullptr;
    }
    static const vek_DrawCall* TextOf(const std::vector<vek_DrawCall>& calls, const std::string& text)
    {
        for (const auto& c : calls)
            if (c.kind == vek_DrawCall::Text && c.text == text) return &c;
        return nullptr;
    }
    vek_TPanel* panel_ = nullptr;
};

TEST_F(GuiTable, LayoutNarrowsTheColumnsForTheScrollBar)
{
    vek_TTable* t = MakeTable({100, 0, 50, 50, 40}, 30);
    vek_TScrollBar* bar = t->gScroll;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->gName, "tbl:Scroll");
    EXPECT_EQ(bar->gParent, panel_);   // a sibling of the table
    // 249 pixels of columns and gaps: the bar covers their right end, below the header.
    EXPECT_EQ((std::array{bar->gX, bar->gY, bar->gH}), (std::array{10.f + 234, 10.f + 23, 177.f}));
    EXPECT_EQ((std::array{bar->GetRange(), bar->GetMax()}), (std::array{177, 658}));
    EXPECT_EQ(bar->gHidden, 0);
    EXPECT_EQ(t->gW, 231);
    // Position 0 gives 5, the visible ones after it 4; the hidden column takes nothing.
    EXPECT_EQ(Widths(t), (std::vector<int>{95, 0, 46, 46, 36}));
    // The thumb: track 147, 0.2234 pixels per row pixel, 39.5 long, 15 below the bar's top.
    EXPECT_NEAR(bar->gUnit, 147.0 / 658, 1e-5);
    EXPECT_NEAR(bar->gLength, 147.0 / 658 * 177, 1e-3);
    EXPECT_EQ(bar->gStart, bar->gY + 15);
    EXPECT_EQ((std::array{bar->gInc, bar->gBig}), (std::array{22, 220}));
}

TEST_F(GuiTable, NinthRowBringsTheScrollBar)
{
    struct Case {
        std::vector<int> widths;
        std::vector<int> narrowed;
    };
    for (const Case& c : {Case{{100}, {82}}, Case{{100, 50}, {91, 41}}}) {
        vek_GUI::Reset();
        vek_TTable* t = MakeTable(c.widths, 8);
        const float wide = t->gW;
        EXPECT_EQ((std::array{t->gScroll->GetMax(), t->gScroll->GetRange()}), (std::array{174, 177}));
        EXPECT_EQ(t->gScroll->gHidden, 1);
        t->AddItem({"ninth"});
        EXPECT_EQ(t->gScroll->GetMax(), 196);
        EXPECT_EQ(t->gScroll->gHidden, 0);
        EXPECT_EQ(t->gW, wide - 18);
        EXPECT_EQ(Widths(t), c.narrowed);
        t->RemoveItem(8);   // fits again: full widths
        EXPECT_EQ(t->gScroll->gHidden, 1);
        EXPECT_EQ(t->gW, wide);
    }
}

TEST_F(GuiTable, ClickSelectsThePressedRow)
{
    vek_TTable* t = MakeTable({100, 50}, 5);
    // Rows start at 100 + 10 + 22 = 132 and are 22 apart; the table's left edge is 110.
    auto events = Click(211, 205);   // row 3, 101 pixels in: column 0
    ASSERT_EQ(events.size(), 1u);
    const vek_TEvent& e = events[0];
    EXPECT_EQ(e.gID, vek_EventGadgetSelect);
    EXPECT_EQ(e.gSource, t);
    EXPECT_EQ((std::array{e.gData, e.gX, e.gY}), (std::array{13, 0, 3}));
    EXPECT_EQ(std::any_cast<std::string>(e.gExtra), "r3c0");
    EXPECT_EQ(t->SelectedItem(), 3);
    EXPECT_EQ(t->GetData(vek_TTable::SELECTED), 13);
    EXPECT_EQ(t->GetText(-2, 1), "r3c1");

    events = Click(213, 140);   // 103 pixels in: column 1
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ((std::array{events[0].gX, events[0].gY}), (std::array{1, 0}));

    // Pressed over row 4, released over row 1: row 4 (and the pressed column).
    vek_FlushEvents();
    MoveTo(150, 230);
    Press();
    Frame();
    MoveTo(220, 160);
    Frame();
    Release();
    Frame();
    events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ((std::array{events[0].gX, events[0].gY}), (std::array{0, 4}));

    // Released over row 2 and moved away before the frame that sees the
    // release (a slow frame): row 2 all the same.
    t->SelectItem(-1);
    vek_FlushEvents();
    MoveTo(150, 180);
    Press();
    Frame();
    Release();
    MoveTo(400, 300);
    Frame();
    events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].gY, 2);

    // Nothing selected: released over the header, outside the table, or pressed below the last row.
    struct Case {
        int pressY, releaseX, releaseY;
    } none[] = {{150, 150, 115}, {150, 400, 150}, {260, 150, 260}};
    for (const Case& c : none) {
        t->SelectItem(-1);
        vek_FlushEvents();
        MoveTo(150, c.pressY);
        Press();
        Frame();
        MoveTo(c.releaseX, c.releaseY);
        Release();
        Frame();
        EXPECT_TRUE(DrainEvents().empty()) << c.pressY << " " << c.releaseY;
        EXPECT_EQ(t->SelectedItem(), -1);
    }
}

TEST_F(GuiTable, SelectionAndRemovedRows)
{
    vek_TTable* t = MakeTable({100}, 3);
    vek_FlushEvents();
    t->SelectItem(5);   // no such row: cleared, silently
    EXPECT_EQ(t->SelectedItem(), -1);
    EXPECT_EQ(t->GetText(-2, 0), "");
    EXPECT_EQ(t->GetItem(-2), nullptr);
    EXPECT_EQ(vek_EventQueueSize(), 0);

    // Removing the selected row clears the selection.
    t->SelectItem(1);
    t->RemoveItem(1);
    EXPECT_EQ(t->SelectedItem(), -1);
    EXPECT_EQ(t->GetItem(-2), nullptr);
    EXPECT_EQ(t->GetData(-2), 0);
    EXPECT_EQ(t->CountItems(), 2);

    // Removing an earlier row: the selection stays on its row.
    t->AddItem({"third"}, 30);
    t->SelectItem(2);
    t->RemoveItem(0);
    EXPECT_EQ(t->SelectedItem(), 1);
    EXPECT_EQ(t->GetData(-2), 30);
    EXPECT_EQ(t->GetItem(-2), t->GetItem(1));
    // -2 removes the selected row.
    t->RemoveItem(-2);
    EXPECT_EQ(t->CountItems(), 1);
    EXPECT_EQ(t->SelectedItem(), -1);
    t->RemoveItem(-2);   // nothing selected: nothing removed
    t->RemoveItem(7);
    EXPECT_EQ(t->CountItems(), 1);

    t->SelectItem(0);
    t->ClearItems();
    EXPECT_EQ(t->SelectedItem(), -1);
    EXPECT_EQ(t->CountItems(), 0);
}

TEST_F(GuiTable, ShowItemScrollsAndClearKeepsTheExtent)
{
    vek_TTable* t = MakeTable({100}, 30);
    vek_FlushEvents();
    t->ShowItem(4);
    EXPECT_EQ(t->gScroll->GetValue(), 88);
    EXPECT_EQ(t->gOY, -88);
    t->ShowItem(29);   // clamped to maximum less range
    EXPECT_EQ(t->gScroll->GetValue(), 658 - 177);
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, t->gScroll), 2);
    std::erase_if(events, [](const vek_TEvent& e) { return e.gID != vek_EventGadgetAction; });
    EXPECT_EQ(events.back().gData, 481);
    t->ShowItem(-3);
    EXPECT_EQ(t->gScroll->GetValue(), 0);

    // The rows follow the bar when drawn, even while the table is not updated.
    MoveTo(5, 5);
    t->gScroll->SetValue(44);
    auto calls = TraceFrame();
    const vek_DrawCall* row2 = TextOf(calls, "r2c0");
    ASSERT_TRUE(row2);
    EXPECT_EQ(row2->y, 132 + 3);

    t->ShowItem(10);
    t->ClearItems();
    EXPECT_EQ(t->gScroll->GetMax(), 658);   // until the next re-layout
    t->AddItem({"one"});
    EXPECT_EQ(t->gScroll->GetMax(), 20);
    EXPECT_EQ(t->gScroll->GetValue(), 0);
    EXPECT_EQ(t->gScroll->gHidden, 1);
}

TEST_F(GuiTable, WheelScrollsOneRowPerFrameOverTableOrBar)
{
    vek_TTable* t = MakeTable({100}, 30);
    t->ShowItem(5);
    MoveTo(150, 150);
    Frame();
    PostMouseWheel(-1);   // down
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 132);
    PostMouseWheel(3);    // up, however far: one row
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 110);
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 110);
    EXPECT_EQ(t->gOY, -110);

    MoveTo(50, 50);   // away from the table and its bar
    Frame();
    PostMouseWheel(-1);
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 110);

    // Over the bar (right of the narrowed column) the wheel scrolls the same way.
    const int barX = static_cast<int>(panel_->gX + t->gScroll->gX) + 7;
    MoveTo(barX, 250);
    Frame();
    vek_FlushEvents();
    PostMouseWheel(-1);
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 132);
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, t->gScroll), 1);
    Frame();
    EXPECT_EQ(t->gOY, -132);
}

TEST_F(GuiTable, HiddenTableHidesItsBarEveryFrame)
{
    vek_TTable* t = MakeTable({100}, 2);
    vek_FlushEvents();
    t->Hide();
    auto events = DrainEvents();
    EXPECT_EQ(CountEvents(events, vek_EventHide, t), 1);
    EXPECT_EQ(CountEvents(events, vek_EventHide, t->gScroll), 1);
    Frame(3);
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventHide, t->gScroll), 3);
    t->Show();
    EXPECT_EQ(t->gScroll->gHidden, 0);   // even though the rows fit
    t->AddItem({"x"});
    EXPECT_EQ(t->gScroll->gHidden, 1);
}

TEST_F(GuiTable, CellColoursFromTableColumnsAndRows)
{
    vek_TTable* t = MakeTable({100, 50}, 5);
    t->SelectItem(1);
    t->SetColour(200, 0, 0, 1, -1);                // selected rows, whole table
    t->SetColour(10, 20, 30, 0, 1);                // column 1, normal rows
    t->SetAlpha(0.5f, 0, 1);
    t->SetColour(40, 50, 60, 1, 1);                // column 1, the selected row
    t->gRowColour[2] = {255, 255, 0};
    t->gRowTextColour[2] = {1, 1, 1};
    t->gRowColour[1] = {0, 0, 0};                  // (0, 0, 0) is no override
    t->SetColour(5, 6, 7, 2, -1);                  // header
    t->SetTextColour(8, 9, 1, 2, 0);               // column 0's heading text
    t->SetColumnHeading(0, "Name");
    auto calls = TraceFrame();
    struct Cell {
        float x, y;
        vek_RGB rgb;
        float alpha;
    } cells[] = {
        {110, 110, {5, 6, 7}, 1},         // header
        {213, 110, {5, 6, 7}, 1},
        {110, 132, {255, 255, 255}, 1},   // row 0
        {213, 132, {10, 20, 30}, 0.5f},
        {110, 154, {200, 0, 0}, 1},       // row 1, selected
        {213, 154, {40, 50, 60}, 1},
        {110, 176, {255, 255, 0}, 1},     // row 2, overridden
        {213, 176, {255, 255, 0}, 0.5f},
    };
    for (const Cell& c : cells) {
        const vek_DrawCall* r = RectAt(calls, c.x, c.y);
        ASSERT_TRUE(r) << c.x << "," << c.y;
        EXPECT_EQ((vek_RGB{r->r, r->g, r->b}), c.rgb) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(r->alpha, c.alpha) << c.x << "," << c.y;
        EXPECT_EQ(r->h, 20);
    }
    const vek_DrawCall* text = TextOf(calls, "r1c0");
    ASSERT_TRUE(text);
    EXPECT_EQ((vek_RGB{text->r, text->g, text->b}), (vek_RGB{255, 255, 255}));
    EXPECT_EQ((std::array{text->x, text->y}), (std::array{113.f, 157.f}));
    // The cell's own clip.
    EXPECT_EQ((std::array{text->vx, text->vy, text->vw, text->vh}), (std::array{110, 154, 100, 20}));
    text = TextOf(calls, "r2c1");
    ASSERT_TRUE(text);
    EXPECT_EQ((vek_RGB{text->r, text->g, text->b}), (vek_RGB{1, 1, 1}));
    text = TextOf(calls, "Name");
    ASSERT_TRUE(text);
    EXPECT_EQ((vek_RGB{text->r, text->g, text->b}), (vek_RGB{8, 9, 1}));
    EXPECT_EQ((std::array{text->x, text->y}), (std::array{113.f, 113.f}));

    // Backgrounds off: no cell rectangles.
    t->SetBackground(0, 0);
    t->SetBackground(1, 0);
    t->SetBackground(2, 1);   // ignored
    calls = TraceFrame();
    EXPECT_FALSE(RectAt(calls, 110, 110));
    EXPECT_FALSE(RectAt(calls, 110, 132));
    EXPECT_TRUE(TextOf(calls, "r0c0"));
}

TEST_F(GuiTable, RowOverridesEndAtRow99)
{
    vek_TTable* t = MakeTable({100}, 100);
    t->gRowColour[98] = {8, 8, 8};   // the last row with a slot
    t->ShowItem(98);   // clamped: rows 92 to 99 in view
    const int value = t->gScroll->GetValue();
    EXPECT_EQ(value, 100 * 22 - 2 - 177);
    auto calls = TraceFrame();
    const float top98 = 132 + 98 * 22 - value, top99 = top98 + 22;
    const vek_DrawCall* r = RectAt(calls, 110, top98);
    ASSERT_TRUE(r);
    EXPECT_EQ((vek_RGB{r->r, r->g, r->b}), (vek_RGB{8, 8, 8}));
    // Row 99 has no override slot.
    r = RectAt(calls, 110, top99);
    ASSERT_TRUE(r);
    EXPECT_EQ((vek_RGB{r->r, r->g, r->b}), (vek_RGB{255, 255, 255}));
    // Rows above the view are not drawn; the rows area clips what is.
    EXPECT_FALSE(TextOf(calls, "r10c0"));
    ASSERT_TRUE(TextOf(calls, "r95c0"));
}

TEST_F(GuiTable, CellImagesFitOrAreDropped)
{
    vek_TTable* t = MakeTable({100, 60}, 0);
    t->SetImageWidth(0, 17);
    ImagePtr fits = CreateImage(17, 17), tall = CreateImage(10, 18), wide = CreateImage(18, 10);
    t->AddItem({"a", "x"}, 1, {}, {fits, fits});   // column 1 keeps no room for images
    t->AddItem({"b"}, 2, {}, {tall});
    t->AddItem({"c"}, 3, {}, {wide});
    EXPECT_EQ(t->GetImage(0, 0), fits);
    EXPECT_EQ(t->GetImageY(0, 0), 2);
    EXPECT_EQ(t->GetImage(0, 1), nullptr);
    EXPECT_EQ(t->GetImage(1, 0), nullptr);
    EXPECT_EQ(t->GetImage(2, 0), nullptr);
    EXPECT_EQ(t->GetAllImages(1).size(), 2u);
    // Dropped for good: a wider column does not bring it back.
    t->SetImageWidth(0, 30);
    t->AddItem({"d"});
    EXPECT_EQ(t->GetImage(2, 0), nullptr);

    // Drawn at the cell's left + 3, text shifted by the image width + 3.
    auto calls = TraceFrame();
    const vek_DrawCall* text = TextOf(calls, "a");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->x, 110 + 1 + 2 + 30 + 3);
    bool image = false;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Image && c.image == fits.get()) {
            image = true;
            EXPECT_EQ((std::array{c.x, c.y, c.alpha}), (std::array{110.f + 3 + 2, 132.f + 2, 1.f}));
            EXPECT_EQ((vek_RGB{c.r, c.g, c.b}), (vek_RGB{255, 255, 255}));
        }
    EXPECT_TRUE(image);

    // Centred cells: half the width less half the text, less half the image room.
    FontPtr font = t->gFont;
    t->CentreColumn(0, 1);
    t->AddItem({"centred"}, 5, {}, {fits});
    vek_TTableItem* row = t->GetItem(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gX[0], 100 / 2 - TextWidth(font, "centred") / 2 - (30 + 3) / 2);
    EXPECT_EQ(t->GetItem(0)->gX[0], 100 / 2 - TextWidth(font, "a") / 2 - (30 + 3) / 2);
    EXPECT_EQ(row->gX[1], 2);

    // A heading image: kept when it fits, dropped when it does not.
    t->AddColumn(40, "", fits, 17);
    t->AddColumn(40, "", tall, 17);
    EXPECT_EQ(t->GetColumn(2)->gImage, fits);
    EXPECT_EQ(t->GetColumn(2)->gImageY, 2);
    EXPECT_EQ(t->GetColumn(3)->gImage, nullptr);
}

TEST_F(GuiTable, FillingManyRowsLaysOutAsRowByRow)
{
    ImagePtr icon = CreateImage(12, 14), tall = CreateImage(12, 19);
    auto fill = [&](bool eachRow) {
        vek_TTable* t = vek_CreateTable(eachRow ? "eager" : "lazy", 0, 0, 200, "", 120, nullptr, 17, 20, 1);
        t->AddColumn(60, "");
        t->AddColumn(80, "", nullptr, 10, 1);
        t->CentreColumn(0, 1);
        for (int i = 0; i < 40; ++i) {
            std::string text(static_cast<size_t>(1 + i % 7), 'W');
            t->AddItem({text, "x" + text, text + "y"}, i, {}, {i % 3 ? icon : tall, nullptr, icon});
            if (i == 20) {
                // Changes that wait for the next re-layout.
                t->SetImageWidth(2, 20);
                t->CentreColumn(1, 1);
                t->SetText(3, 0, "a much longer text");
            }
            if (eachRow) t->LayOutRows();
        }
        if (!eachRow) {
            EXPECT_TRUE(t->gItems[39]->gX.empty()) << "rows are measured while filling";
        }
        t->LayOutRows();
        return t;
    };
    vek_TTable* eager = fill(true);
    vek_TTable* lazy = fill(false);
    for (int i = 0; i < 40; ++i) {
        const vek_TTableItem& a = *eager->gItems[i];
        const vek_TTableItem& b = *lazy->gItems[i];
        EXPECT_EQ(a.gX, b.gX) << i;
        EXPECT_EQ(a.gImageY, b.gImageY) << i;
        EXPECT_EQ(a.gImage, b.gImage) << i;
        EXPECT_EQ(a.gText, b.gText) << i;
    }
    EXPECT_EQ(Widths(eager), Widths(lazy));
    EXPECT_EQ(eager->gW, lazy->gW);
}

TEST_F(GuiTable, HeadingsAreLanguageKeysOnlyWhenAdded)
{
    ResetLocaleTexts();
    AddLocaleText("hdr_club", "Club");
    vek_TTable* t = vek_CreateTable("t", 0, 0, 100, "hdr_club", 50);
    t->AddColumn(50, "hdr_missing");
    t->AddColumn(50, "");
    EXPECT_EQ(t->GetColumn(0)->gHeading, "Club");
    EXPECT_EQ(t->GetColumn(1)->gHeading, "@hdr_missing");
    EXPECT_EQ(t->GetColumn(2)->gHeading, "");
    t->SetColumnHeading(1, "hdr_club");
    EXPECT_EQ(t->GetColumn(1)->gHeading, "hdr_club");
    t->SetColumnTextAll({"A", "B"});
    EXPECT_EQ(t->GetColumn(0)->gHeading, "A");
    EXPECT_EQ(t->GetColumn(2)->gHeading, "");
    t->SetColumnTextAll({});   // nothing changes
    EXPECT_EQ(t->GetColumn(1)->gHeading, "B");
    ResetLocaleTexts();

    // A centred heading: half the width less half the text.
    t->CentreColumn(1, 1);
    t->Refresh();
    EXPECT_EQ(t->GetColumn(1)->gX, 50 / 2 - TextWidth(t->gFont, "B") / 2);
    EXPECT_EQ(t->GetColumn(0)->gX, 2);
}

TEST_F(GuiTable, RowAccessorsAndOutOfRangeIndexes)
{
    vek_TTable* t = vek_CreateTable("t", 0, 0, 200, "", 50);
    t->AddColumn(50, "");
    EXPECT_EQ(vek_CreateTable("", 0, 0, 200, "", 50), nullptr);
    t->AddItem({"a", "b", "cut"}, 7, std::string("object"));
    t->AddItem({"only"}, 8);
    t->AddItem({"c", "d"}, 7);
    EXPECT_EQ(t->GetAllText(0), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t->GetAllText(1), (std::vector<std::string>{"only", ""}));
    EXPECT_EQ(t->GetExtraAs<std::string>(0), "object");
    EXPECT_FALSE(t->GetExtra(1).has_value());
    EXPECT_EQ(t->FindData(7), 0);
    EXPECT_EQ(t->FindData(7, 1), 2);
    EXPECT_EQ(t->FindData(7, -4), 0);
    EXPECT_EQ(t->FindData(9), -1);

    t->SetText(1, 1, "set");
    t->SetAllText(2, {"x"});
    t->SetData(1, 80);
    t->SetExtra(1, 5);
    ImagePtr img = CreateImage(4, 4);
    t->SetImage(0, 1, img);
    t->SetAllImages(1, {img, img, img});
    EXPECT_EQ(t->GetText(1, 1), "set");
    EXPECT_EQ(t->GetAllText(2), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(t->GetData(1), 80);
    EXPECT_EQ(t->GetExtraAs<int>(1), 5);
    EXPECT_EQ(t->GetImage(0, 1), img);   // set: not laid out until the next re-layout
    EXPECT_EQ(t->GetAllImages(1).size(), 2u);

    // Indexes that name nothing: neutral values, setters ignored.
    for (int row : {-1, -2, 3, 99}) {
        EXPECT_EQ(t->GetText(row, 0), "") << row;
        EXPECT_EQ(t->GetData(row), 0);
        EXPECT_EQ(t->GetImage(row, 0), nullptr);
        EXPECT_EQ(t->GetImageY(row, 0), 0);
        EXPECT_TRUE(t->GetAllText(row).empty());
        EXPECT_TRUE(t->GetAllImages(row).empty());
        EXPECT_FALSE(t->GetExtra(row).has_value());
        t->SetText(row, 0, "no");
        t->SetData(row, 1);
    }
    EXPECT_EQ(t->GetText(0, 5), "");
    EXPECT_EQ(t->GetText(0, -1), "");
    t->SetText(0, 5, "no");
    EXPECT_EQ(t->GetAllText(0), (std::vector<std::string>{"a", "b"}));

    // Column setters: out-of-range columns and colour indexes are ignored.
    t->SetColumnWidth(5, 10);
    t->SetColumnWidth(1, -4);
    EXPECT_EQ(t->GetColumn(1)->gWidth, 0);
    t->SetColumnWidthAll({80});
    EXPECT_EQ((std::array{t->GetColumn(0)->gWidth, t->GetColumn(1)->gWidth}), (std::array{80, 0}));
    t->SetColumnWidthAll({});
    EXPECT_EQ(t->GetColumn(0)->gWidth, 80);
    t->SetImageWidth(0, -3);
    EXPECT_EQ(t->GetColumn(0)->gImageWidth, 0);
    t->SetColour(1, 2, 3, 0, 7);
    t->SetColour(1, 2, 3, 5, -1);
    t->SetTextAlpha(0.5f, 1, 0);
    t->HexTextColour("0A0B0C", 2, -1);
    EXPECT_EQ(t->gColour[0], (vek_RGB{255, 255, 255}));
    EXPECT_EQ(t->gTextColour[2], (vek_RGB{10, 11, 12}));
    vek_TTableColumn* c = t->GetColumn(0);
    EXPECT_EQ(c->HasTextAlpha(1), 1);
    EXPECT_EQ(c->HasColour(0), 0);
    t->HexColour("FF8000", 0, 0);
    EXPECT_EQ(c->HasColour(0), 1);
    EXPECT_EQ(*c->gColour[0], (vek_RGB{255, 128, 0}));
    c->ResetColours(1);
    EXPECT_EQ(c->HasTextAlpha(1), 0);
    EXPECT_EQ(t->GetColumn(2), nullptr);
    EXPECT_EQ(t->GetColumn(-1), nullptr);
}

TEST_F(GuiTable, GuardedCasesDrawAndClickWithoutHarm)
{
    // No visible column while the rows overflow: nothing to narrow.
    vek_TTable* t = MakeTable({0}, 20);
    EXPECT_EQ(t->gScroll->gHidden, 0);
    EXPECT_EQ(t->gW, 0);
    EXPECT_EQ(t->GetColumn(0)->gReduction, 0);
    TraceFrame();
    EXPECT_TRUE(Click(115, 150).empty());

    // Row heights 0 or below give the default 20.
    for (int ih : {0, -2}) EXPECT_EQ(vek_CreateTable("ih", 0, 0, 200, "", 50, nullptr, 0, ih)->gIH, 20) << ih;

    // An empty table: maximum 1, no bar; clicks select nothing.
    vek_GUI::Reset();
    t = MakeTable({100}, 0);
    EXPECT_EQ(t->gScroll->GetMax(), 1);
    EXPECT_EQ(t->gScroll->gHidden, 1);
    EXPECT_TRUE(Click(150, 140).empty());
    t->ShowItem(3);
    EXPECT_EQ(t->gScroll->GetValue(), 0);

    // A column added after the rows: their cells there stay empty.
    t->AddItem({"old"});
    t->AddColumn(50, "");
    t->AddItem({"new", "cell"});
    EXPECT_EQ(t->GetText(0, 1), "");
    auto calls = TraceFrame();
    EXPECT_TRUE(TextOf(calls, "old"));
    EXPECT_TRUE(TextOf(calls, "cell"));
    auto events = Click(215, 135);   // row 0, column 1
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(events[0].gExtra), "");
}

TEST_F(GuiTable, ColourSchemeColoursTheColumnsNormalCells)
{
    vek_TTable* t = MakeTable({100, 50}, 2);
    vek_TProgressBar* bar = vek_CreateProgressBar("prg", "", 10, 250, 110, 20, panel_);
    bar->SetColour(1, 2, 3, 1);
    vek_SetGuiColour("102030", "FFFFFF", "0A0B0C", 0.6f, "000000");
    for (auto& c : t->gColumns) {
        EXPECT_EQ(*c->gColour[0], (vek_RGB{229, 229, 229}));
        EXPECT_EQ(*c->gTextColour[0], (vek_RGB{10, 11, 12}));
        EXPECT_FLOAT_EQ(c->gAlpha[0], 0.6f);
        EXPECT_FALSE(c->gColour[1]);
    }
    EXPECT_EQ(t->gColour[0], (vek_RGB{255, 255, 255}));   // table-wide colours stay
    EXPECT_EQ(t->gScroll->gColour, (std::array{255, 255, 255}));
    EXPECT_EQ(bar->gTextColour, (std::array{0, 0, 0}));
    EXPECT_EQ(bar->gColour[1], (std::array{1, 2, 3}));
}

} // namespace

namespace {

// A line of text starts 3 pixels into its row or box, higher where the
// font's line would reach past the bottom (its descenders cut off).
TEST(GuiTextTop, ThreePixelsInUnlessTheLineWouldPassTheBottom)
{
    const int cases[][3] = {{20, 12, 3}, {15, 12, 3}, {14, 12, 2}, {13, 12, 1}, {12, 12, 0}, {10, 12, 0}};
    for (const auto& [box, line, top] : cases) EXPECT_EQ(TextTop(box, line), top) << box << " / " << line;
}

TEST_F(GuiTable, TextOfLowRowsEndsInsideTheRow)
{
    panel_ = vek_CreatePanel("p", 100, 100, 500, 400);
    vek_TTable* t = vek_CreateTable("tbl", 10, 10, 200, "", 100, nullptr, 0, 14, 1, panel_);
    t->AddItem({"Ray"}, 1);
    ShowPanels({panel_});
    const auto calls = TraceFrame();
    const vek_DrawCall* text = TextOf(calls, "Ray");
    ASSERT_TRUE(text);
    // Rows start below the 14-pixel header and its 2-pixel gap.
    const float rowTop = 100 + 10 + 14 + 2;
    EXPECT_GE(text->y, rowTop);
    EXPECT_LE(text->y + static_cast<float>(TextHeight(t->gFont)), rowTop + 14);
}

// A text too long for its cell or heading is drawn shortened with an
// ellipsis, inside the cell; one that fits is drawn whole where it was laid
// out. The table's own texts stay whole.
TEST_F(GuiTable, TextsTooLongForTheirCellEndInAnEllipsis)
{
    panel_ = vek_CreatePanel("p", 100, 100, 500, 400);
    vek_TTable* t = vek_CreateTable("tbl", 10, 10, 200, "", 60, nullptr, 0, 20, 1, panel_);
    t->AddColumn(40, "", nullptr, 0, 1);
    t->SetColumnTextAll({"Name of the player", "Pos"});
    const std::string longName = "Maximilian Bartholomew";
    t->AddItem({longName, "AM/DM/F"}, 1);
    t->AddItem({"Al", "M"}, 2);
    ShowPanels({panel_});
    const std::string ellipsis = "\u2026";
    auto endsInEllipsis = [&](const std::string& s) {
        return s.size() > ellipsis.size() && s.compare(s.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
    };
    // The cells and headings as drawn: shortened ones end in the ellipsis
    // and fit the room their cell leaves them.
    for (const auto& [shown, whole, room] :
         {std::tuple{t->ShownText(0, 0), longName, t->TextRoom(0, false)},
          std::tuple{t->ShownText(0, 1), std::string("AM/DM/F"), t->TextRoom(1, false)},
          std::tuple{t->ShownHeading(0), std::string("Name of the player"), t->TextRoom(0, false)}}) {
        EXPECT_TRUE(endsInEllipsis(shown)) << shown;
        EXPECT_EQ(whole.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
        EXPECT_LE(TextWidth(t->gFont, shown), room) << shown;
    }
    EXPECT_EQ(t->ShownText(1, 0), "Al");
    EXPECT_EQ(t->ShownText(1, 1), "M");
    EXPECT_EQ(t->ShownHeading(1), "Pos");
    EXPECT_EQ(t->GetText(0, 0), longName);

    const auto calls = TraceFrame();
    const vek_DrawCall* name = TextOf(calls, t->ShownText(0, 0));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 100 + 10 + 1 + 2);
    // The shortened centred cell starts a pixel into its column, which
    // begins 3 pixels after the first one.
    const vek_DrawCall* pos = TextOf(calls, t->ShownText(0, 1));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->x, 100 + 10 + 60 + 3 + 1);
    EXPECT_FALSE(TextOf(calls, longName));
    // A text that fits keeps its centred place.
    const vek_DrawCall* m = TextOf(calls, "M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->x, static_cast<float>(100 + 10 + 60 + 3 + 1 + t->GetItem(1)->gX[1]));
}

// Columns whose heading or cells do not fit are widened; the giving columns
// pay for it as far as the table's room needs, first down to what shows
// their texts whole, then in equal shares, never below their headings.
TEST_F(GuiTable, FittingTheColumnsWidensTheShortOnesFromTheGivingColumn)
{
    panel_ = vek_CreatePanel("p", 100, 100, 500, 400);
    vek_TTable* t = vek_CreateTable("tbl", 10, 10, 200, "", 10, nullptr, 0, 20, 1, panel_);
    t->AddColumn(150, "");
    t->AddColumn(12, "", nullptr, 0, 1);
    t->AddColumn(60, "", nullptr, 0, 1);
    t->SetColumnTextAll({"Pos", "Player", "MoM", "Form"});
    for (int i = 0; i < 20; ++i) t->AddItem({"Sub5", "Somebody With A Name " + std::to_string(i), "100", "1-2"}, i);
    ShowPanels({panel_});
    const int room = 10 + 150 + 12 + 60 + 9 + 20;
    t->FitColumnsToText({1}, room);
    EXPECT_LE(static_cast<int>(t->gW), room);
    for (int k : {0, 2, 3}) {
        EXPECT_EQ(t->ShownHeading(k), t->gColumns[k]->gHeading) << k;
        for (int row = 0; row < t->CountItems(); ++row) EXPECT_EQ(t->ShownText(row, k), t->GetText(row, k)) << k;
    }
    EXPECT_EQ(t->gColumns[3]->gWidth, 60);   // wide enough already
    EXPECT_LT(t->gColumns[1]->gWidth, 150);  // gave the pixels
    // Two giving columns: the one whose texts show whole in fewer pixels
    // gives those first, the names the rest.
    t->SetColumnWidthAll({10, 150, 12, 60});
    t->FitColumnsToText({1, 3}, room - 20);
    EXPECT_LE(static_cast<int>(t->gW), room - 20);
    EXPECT_LT(t->gColumns[1]->gWidth, 150);
    EXPECT_LT(t->gColumns[3]->gWidth, 60);
    for (int row = 0; row < t->CountItems(); ++row) EXPECT_EQ(t->ShownText(row, 3), "1-2");
    EXPECT_EQ(t->ShownHeading(3), "Form");
    // With no room to give, the giving column keeps its heading whole.
    t->FitColumnsToText({1}, 50);
    EXPECT_EQ(t->ShownHeading(1), "Player");
}

} // namespace

namespace {

using namespace guitest;

// The drawn texts that start with prefix.
std::vector<vek_DrawCall> TextsStarting(const std::vector<vek_DrawCall>& calls, const std::string& prefix)
{
    std::vector<vek_DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Text && c.text.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// A text too wide for its cell (or a heading for its column) is drawn
// shortened to a whole-character start and an ellipsis, inside the cell; a
// text that fits is drawn whole; a centred one stays centred.
TEST_F(GuiTest, TableTextsTooWideForTheirCellsEndInAnEllipsis)
{
    vek_TPanel* panel = vek_CreatePanel("p", 100, 100, 500, 400);
    vek_TTable* t = vek_CreateTable("tbl", 10, 10, 200, "", 50, nullptr, 0, 20, 1, panel);
    t->AddColumn(30, "", nullptr, 0, 1);
    t->SetColumnTextAll({"Position of the player", "Rating"});
    t->AddItem({"Jön Jönsson-Åkerlund", "100000"}, 1);
    t->AddItem({"Ray", "7"}, 2);
    ShowPanels({panel});
    const std::string ellipsis = kVekEllipsis;
    const auto ends = [&](const std::string& s) { return s.size() > ellipsis.size() && s.compare(s.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0; };
    const auto calls = TraceFrame();
    struct Cell {
        int row, column;
        std::string full;
        bool shortened;
    };
    for (const Cell& c : {Cell{-1, 0, "Position of the player", true}, Cell{-1, 1, "Rating", true},
                          Cell{0, 0, "Jön Jönsson-Åkerlund", true}, Cell{0, 1, "100000", true},
                          Cell{1, 0, "Ray", false}, Cell{1, 1, "7", false}}) {
        SCOPED_TRACE(c.full);
        const std::string shown = t->ShownText(c.row, c.column);
        EXPECT_LE(TextWidth(t->gFont, shown), t->CellTextRoom(c.row, c.column));
        EXPECT_GT(t->CellTextRoom(c.row, c.column), 0);
        if (!c.shortened) {
            EXPECT_EQ(shown, c.full);
        } else {
            ASSERT_TRUE(ends(shown)) << shown;
            const std::string start = shown.substr(0, shown.size() - ellipsis.size());
            EXPECT_EQ(c.full.rfind(start, 0), 0u) << "a start of the text: " << shown;
            EXPECT_TRUE(Utf8Valid(start)) << "whole characters";
        }
        // Drawn as shown, inside its column.
        const auto drawn = TextsStarting(calls, shown);
        ASSERT_FALSE(drawn.empty()) << shown;
        const float left = 100 + 10 + (c.column == 0 ? 0 : 53);
        const float width = c.column == 0 ? 50 : 30;
        EXPECT_GE(drawn.front().x, left);
        EXPECT_LE(drawn.front().x + TextWidth(t->gFont, shown), left + width);
    }
    // A centred text that fits keeps its place; a shortened one is centred again.
    const auto seven = TextsStarting(calls, "7");
    ASSERT_FALSE(seven.empty());
    EXPECT_NEAR(seven.front().x + TextWidth(t->gFont, "7") / 2.0f, 100 + 10 + 53 + 1 + 15, 2);
    EXPECT_EQ(vek_FitText(t->gFont, "abc", 0), "");
}

} // namespace
