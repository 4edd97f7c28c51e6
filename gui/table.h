#pragma once
// Tables: rows of cells under columns, with an optional header row, one
// selected row, an optional picture per cell and a companion vertical scroll
// bar. Rows stay in the order they were added (a table never sorts); each
// row carries an integer data value (as a rule a database id) and an
// optional object. Row index -2 means the selected row in every row
// accessor. A click on a row selects it and raises GadgetSelect (12).
//
// Colour indexes (every colour and alpha of tables and columns):
// 0 normal rows, 1 the selected row, 2 the header.
#include "gui/gadget.h"
#include "gui/scroll_bar.h"
#include "platform/font.h"
#include "platform/image.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using vek_RGB = std::array<int, 3>;

class vek_TTableColumn {
public:
    std::string gHeading;
    ImagePtr gImage;          // before the heading
    int gCentre = 0;          // 1: heading and cell texts centred
    int gWidth = 0;           // nominal width; 0 hides the column
    int gReduction = 0;       // taken off the width while the scroll bar shows
    int gX = 0;               // heading text offset (computed)
    int gImageY = 0;          // heading image offset (computed)
    int gImageWidth = 0;      // width kept for pictures; 0 shows none
    std::array<std::optional<vek_RGB>, 3> gColour;       // overrides, unset when empty
    std::array<std::optional<vek_RGB>, 3> gTextColour;
    std::array<float, 3> gAlpha{-1, -1, -1};             // overrides, unset below 0
    std::array<float, 3> gTextAlpha{-1, -1, -1};

    static std::unique_ptr<vek_TTableColumn> Create(int width, const std::string& heading, const ImagePtr& image,
                                                    int imageWidth, int centre);
    // Heading offsets for rows of height rowHeight, measured in font. A
    // heading image that does not fit is dropped for good.
    void Refresh(int rowHeight, const FontPtr& font);
    int GetWidth() const { return gWidth - gReduction; }
    // index 0..2; other indexes are ignored.
    void SetColour(int r, int g, int b, int index);
    void SetTextColour(int r, int g, int b, int index);
    void SetAlpha(float alpha, int index);
    void SetTextAlpha(float alpha, int index);
    void ResetColours(int index);
    int HasColour(int index) const;
    int HasTextColour(int index) const;
    int HasAlpha(int index) const;
    int HasTextAlpha(int index) const;
};

class vek_TTableItem {
public:
    std::vector<std::string> gText;   // one per column the table had when the row was added
    std::vector<ImagePtr> gImage;     // one (or none) per column
    std::vector<int> gImageY;         // per-cell picture top (computed)
    std::vector<int> gX;              // per-cell text offset (computed)
    int gData = 0;
    std::any gExtra;

    static std::unique_ptr<vek_TTableItem> Create(std::vector<std::string> texts, int data, std::any extra,
                                                  std::vector<ImagePtr> images);
    // "" / none / 0 outside the row's cells.
    std::string GetText(int column) const;
    const std::vector<std::string>& GetAllText() const { return gText; }
    ImagePtr GetImage(int column) const;
    const std::vector<ImagePtr>& GetAllImages() const { return gImage; }
    int GetImageY(int column) const;
    int GetData() const { return gData; }
    const std::any& GetExtra() const { return gExtra; }
    // Cells outside the row are ignored.
    void SetText(int column, const std::string& text);
    // The array cut or padded to the row's number of cells.
    void SetAllText(std::vector<std::string> texts);
    void SetImage(int column, const ImagePtr& image);
    void SetAllImages(std::vector<ImagePtr> images);
    void SetData(int data) { gData = data; }
    void SetExtra(std::any extra) { gExtra = std::move(extra); }
    // Cell offsets for rows of height rowHeight under these columns, texts
    // measured in font. A picture that does not fit its cell is dropped for good.
    void Refresh(int rowHeight, const std::vector<std::unique_ptr<vek_TTableColumn>>& columns, const FontPtr& font);

private:
    friend class vek_TTable;
    std::uint64_t layoutGen_ = 0;   // the table's layout this row was last laid out for
};

// The ellipsis that marks a shortened text (vek_FitText, gui/drawing.h).
inline constexpr const char* kVekEllipsis = "\xE2\x80\xA6";

class vek_TTable : public vek_TGadget {
public:
    static constexpr int SELECTED = -2;      // row index of the selected row
    static constexpr int ROW_COLOURS = 99;   // rows with colour overrides

    std::vector<std::unique_ptr<vek_TTableColumn>> gColumns;   // left to right
    std::vector<std::unique_ptr<vek_TTableItem>> gItems;       // top to bottom, as added
    int gIH = 0;                  // row height; a row takes gIH + 2 pixels
    int gHeader = 0;              // 1: a header row shows the headings
    int gHighlight = 1;           // kept for the layouts; drawing does not use it
    vek_TScrollBar* gScroll = nullptr;   // a sibling, named name + ":Scroll"
    int gSelected = -1;
    vek_TTableItem* gSelectedItem = nullptr;
    int gOY = 0;                  // rows' offset: minus the scroll value
    int gHiRow = 0;               // row under the mouse (-1 outside the rows)
    int gHiColumn = 0;
    int gOZ = 0;                  // wheel position last seen
    // In place of the base's single colours.
    std::array<vek_RGB, 3> gColour{{{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}};
    std::array<vek_RGB, 3> gTextColour{{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}};
    // Per-row overrides written directly by the owner (rows 0..98); one
    // counts when a component is above 0, so near-black is 1, 1, 1.
    std::array<vek_RGB, ROW_COLOURS> gRowColour{};
    std::array<vek_RGB, ROW_COLOURS> gRowTextColour{};
    std::array<float, 3> gAlpha{1, 1, 1};
    std::array<float, 3> gTextAlpha{1, 1, 1};
    std::array<int, 2> gBackground{1, 1};   // [0] rows' cells, [1] header cells

    // --- Columns (an out-of-range column is ignored; no re-layout unless said) ---
    // A non-empty heading is a language key. Re-lays out.
    void AddColumn(int width, const std::string& heading, const ImagePtr& image = nullptr, int imageWidth = 0,
                   int centre = 0);
    int CountColumns() const { return static_cast<int>(gColumns.size()); }
    // The column object (nullptr out of range).
    vek_TTableColumn* GetColumn(int column) const;
    void SetColumnWidth(int column, int width);
    // Columns beyond the array get 0; an empty array changes nothing.
    void SetColumnWidthAll(const std::vector<int>& widths);
    // Headings as given; columns beyond the array get "".
    void SetColumnTextAll(const std::vector<std::string>& texts);
    void SetColumnHeading(int column, const std::string& text);
    void CentreColumn(int column, int flag);
    void SetImageWidth(int column, int width);
    void SetItemHighlight(int flag) { gHighlight = flag; }
    // which 0 rows, 1 header.
    void SetBackground(int which, int flag);
    void SetHeader(int flag) { gHeader = flag; }

    // --- Rows (-2 = the selected row; a missing row gives "", none, 0) ---
    // Texts and images are cut or padded to the column count. Re-lays out.
    void AddItem(std::vector<std::string> texts, int data = 0, std::any extra = {},
                 std::vector<ImagePtr> images = {});
    // Removing the selected row clears the selection; the selection follows
    // its row when an earlier row goes. Re-lays out.
    void RemoveItem(int row);
    // Valid until the row is removed or the table cleared.
    vek_TTableItem* GetItem(int row);
    int CountItems() const { return static_cast<int>(gItems.size()); }
    // Empties the table and clears the selection; no re-layout.
    void ClearItems();
    // A missing row clears the selection. No event, no scrolling.
    void SelectItem(int row);
    // Scrolls the row to the top.
    void ShowItem(int row);
    int SelectedItem() const { return gSelected; }
    std::string GetText(int row, int column);
    const std::vector<std::string>& GetAllText(int row);
    ImagePtr GetImage(int row, int column);
    const std::vector<ImagePtr>& GetAllImages(int row);
    int GetImageY(int row, int column);
    int GetData(int row);
    const std::any& GetExtra(int row);
    // The row's object as a T (a default T when it holds something else).
    template <class T>
    T GetExtraAs(int row)
    {
        const T* p = std::any_cast<T>(&GetExtra(row));
        return p ? *p : T{};
    }
    void SetText(int row, int column, const std::string& text);
    void SetAllText(int row, std::vector<std::string> texts);
    void SetImage(int row, int column, const ImagePtr& image);
    void SetAllImages(int row, std::vector<ImagePtr> images);
    void SetData(int row, int data);
    void SetExtra(int row, std::any extra);
    // The first row at or after start with this data, -1 if none.
    int FindData(int data, int start = 0) const;

    // The texts as they are drawn: whole when they fit their cell, else cut
    // with an ellipsis (vek_FitText) to the room the cell leaves them; row
    // -1 is the heading.
    std::string ShownText(int row, int column);
    std::string ShownHeading(int column) const;
    // The pixels a cell of the column leaves its text (a row whose cell
    // holds a picture: withPicture).
    int TextRoom(int column, bool withPicture) const;
    // The room of one cell's text (row -1: the heading's); 0 for a missing
    // cell or a hidden column.
    int CellTextRoom(int row, int column);
    // Widens every column but those in `give` whose heading or cells do not
    // fit whole (room for the scroll bar's narrowing included), taking the
    // pixels from the `give` columns in equal shares, first down to what
    // still shows their texts whole, so the table stays at most maxWidth
    // wide; a giving column keeps at least its heading's width. The rows
    // must be in the table.
    void FitColumnsToText(const std::vector<int>& give, int maxWidth);

    // Rows are laid out lazily (filling n rows costs n layouts, not n * n);
    // code reading gItems' offsets or pictures directly calls this first.
    void LayOutRows();

    static vek_TTable* Create(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                              const ImagePtr& image, int imageWidth, int itemHeight, int header, vek_TGadget* parent);

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
    // column -1: the whole table's colour at index; else that column's.
    void SetColour(int r, int g, int b, int index = 0, int column = 0) override;
    void HexColour(const std::string& hex, int index = 0, int column = 0) override;
    void SetTextColour(int r, int g, int b, int index = 0, int column = 0) override;
    void HexTextColour(const std::string& hex, int index = 0, int column = 0) override;
    void SetAlpha(float alpha, int index = 0, int column = 0) override;
    void SetTextAlpha(float alpha, int index = 0, int column = 0) override;
    // Also hide or show the scroll bar.
    void Hide() override;
    void Show() override;
    // Re-layout: the width from the columns, the scroll bar's place, extent
    // and visibility, the columns' reductions and offsets, the rows' offsets.
    void Refresh() override;
    // A colour scheme colours every column's normal cells (0.9 x the gadget
    // colour), their text and alpha; the table-wide colours stay.
    void ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour,
                            float panelAlpha) override;

private:
    vek_TTableItem* Row(int row) const;
    void LayOutRow(vek_TTableItem* item);
    bool InRowsArea(int x, int y) const;
    bool RowsAreaHolds(int x, int y, int px, int py) const;
    int RowsTop(int y) const;
    // The cell's text as drawn (ShownText of a laid-out row).
    std::string FitCell(const vek_TTableItem& item, size_t column) const;
    // Where a text starts in its cell: as laid out, or at the cell's start
    // once shortened.
    static int ShortenedOffset(const vek_TTableColumn& c, bool shortened, int laidOut);
    // The colour and alpha of a cell (text: its text colour).
    void CellColour(int row, const vek_TTableColumn& column, bool text, vek_RGB& rgb, float& alpha) const;

    std::uint64_t layoutGen_ = 1;   // bumped by every re-layout
    bool rowsStale_ = false;        // some row is not laid out for layoutGen_
};

// nullptr for an empty name. The table's width comes from its columns.
vek_TTable* vek_CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                            const ImagePtr& image = nullptr, int imageWidth = 0, int itemHeight = 20, int header = 1,
                            vek_TGadget* parent = nullptr);
