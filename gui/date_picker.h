#pragma once
// The date picker: a box showing a date ("5 June 2008") that opens a
// calendar pop-up with month and year combo boxes and a day grid. A click on
// a day sets the date and closes the calendar; a press elsewhere closes it.
// Dates are day numbers since 1 January 1900 (app/date_values.h).
//
// Events the game reads: GadgetClose (14) from the box when a day was picked
// (or Close was called), after which GetDate holds the date; GadgetOpen (13)
// from the box (extra: the panel, a vek_TDatePanel*) when it opens.
#include "gui/drop_down_box.h"
#include "gui/skin.h"
#include "platform/image.h"

#include <string>

class vek_TComboBox;
class vek_TDatePanel;
class vek_TTable;

class vek_TDate : public vek_TDropDownBox {
public:
    std::string gText;    // the date as shown; "" until a date is set
    int gDate = 0;        // day number; 0 until set
    vek_TDatePanel* gDatePanel = nullptr;   // owned by the GUI (an extra)

    static inline vek_NineSlice gImage;
    static inline ImagePtr gDateImage;

    void SetCalendarDate(int day, int month, int year);
    // Also shows the date's month and year in the calendar.
    void SetDate(int dayNumber);
    int GetDate() const { return gDate; }
    // x, y: screen pixels of the calendar's top-left.
    void Open(int x, int y) override;
    void Close();
    // The years offered; a last year below the first gives only the first.
    void SetRange(int first, int last);
    static vek_TDate* Create(const std::string& name, int x, int y, int w, int h, int first, int last,
                             vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;

protected:
    float PopUpHeight() const override;

public:
    // Opens the calendar below the box, or above it near the bottom.
};

class vek_TDatePanel : public vek_TGadget {
public:
    vek_TDate* gDate = nullptr;
    vek_TComboBox* gMonth = nullptr;   // "January".."December", data 1..12
    vek_TComboBox* gYear = nullptr;    // the years, data the year
    vek_TTable* gCalendar = nullptr;   // 6 weeks of 7 days, Sunday first
    int gMonthItem = 0;                // what the grid shows
    int gYearItem = 0;
    // The years listed, within what a calendar shows.
    static constexpr int kFirstYear = 1, kLastYear = 9999;
    int gStart = 0, gEnd = 0;          // gEnd >= gStart

    static inline vek_NineSlice gImage;

    // Picks the clicked day.
    void ProcessEvents();
    void Activate(int x, int y);
    void Deactivate();
    void SetRange(int first, int last);
    // 1..31 sets the box's date in the month shown; others are ignored.
    void SelectDay(int day);
    void SelectMonth(int month);
    // A year outside the range is not selected.
    void SelectYear(int year);
    void RefreshCalendar();
    static vek_TDatePanel* Create(const std::string& name, vek_TDate* box);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    // A press none of the children takes closes the calendar.
    void UpdateMouseDown(int x, int y) override;
    // The years from the range; January of the first year.
    void Refresh() override;
};

// nullptr for an empty name.
vek_TDate* vek_CreateDate(const std::string& name, int x, int y, int w, int h, int first, int last,
                          vek_TGadget* parent = nullptr);
vek_TDatePanel* vek_CreateDatePanel(const std::string& name, vek_TDate* box);
