/*
 * Shows a date in a box and lets a day be picked from a pop-up calendar. The box holds the date as
 * a day number; the panel holds the month and year lists and the day grid. Setting a date moves
 * the two lists, and the panel's next Update notices the difference and refills the grid. A click
 * on a day travels the other way, through ProcessEvents and SelectDay to the box's
 * SetCalendarDate. SetRange puts the lists back to January of the first year, so it belongs before
 * SetDate.
 */
#include "gui/date_picker.h"

#include "app/date_values.h"
#include "app/text.h"
#include "gui/combo_box.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/table.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>

// --- The box -------------------------------------------------------------------------------

vek_TDate* vek_TDate::Create(const std::string& name, int x, int y, int w, int h, int first, int last,
                             vek_TGadget* parent)
{
    auto* d = vek_NewGadget<vek_TDate>();
    d->PopulateGadget(name, x, y, w, h, parent);
    d->gDatePanel = vek_CreateDatePanel(name + ":Panel", d);
    // Forwards to the panel, which must exist by now, and replaces the year list the panel built
    // from its initial range of 0 to 0.
    d->SetRange(first, last);
    return d;
}

vek_TDate* vek_CreateDate(const std::string& name, int x, int y, int w, int h, int first, int last,
                          vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TDate::Create(name, x, y, w, h, first, last, parent);
}

void vek_TDate::RefreshSkin()
{
    gImage = vek_CutNineSlice("/graphics/combobox.png");
    gDateImage = vek_LoadSkinImage("/graphics/combobox arrow.png");
}

// Moves the lists as well as the text, but raises no event from the date box itself. A year
// outside the range leaves the year list where it was, while gDate and gText still take the new
// date.
void vek_TDate::SetDate(int dayNumber)
{
    gDate = dayNumber;
    gText = vek_JulianDateStr(dayNumber, 0, 0);
    int day = 0, month = 0, year = 0;
    vek_JulianDate(dayNumber, day, month, year);
    gDatePanel->SelectMonth(month);
    gDatePanel->SelectYear(year);
}

void vek_TDate::SetCalendarDate(int day, int month, int year) { SetDate(vek_JulianDay(day, month, year)); }

void vek_TDate::Open(int x, int y)
{
    gDatePanel->Activate(x, y);
    vek_CreateEvent(vek_EventGadgetOpen, this, 1, 0, 0, gDatePanel);
}

void vek_TDate::Close()
{
    gDatePanel->Hide();
    gDatePanel->Deactivate();
}

void vek_TDate::SetRange(int first, int last) { gDatePanel->SetRange(first, last); }

float vek_TDate::PopUpHeight() const { return gDatePanel->gH; }

void vek_TDate::Render(float x, float y)
{
    if (gHidden) return;
    const int bx = static_cast<int>(x + gX), by = static_cast<int>(y + gY);
    RenderFace(gImage, bx, by, gText, nullptr, 0, 0);
    vek_DrawImage(gDateImage, static_cast<float>(bx) + gW - 12, static_cast<float>(by) + gH - 10);
    RenderChildren(x, y);
}

// --- The calendar -----------------------------------------------------------------------------

vek_TDatePanel* vek_TDatePanel::Create(const std::string& name, vek_TDate* box)
{
    auto* p = vek_NewGadget<vek_TDatePanel>();
    p->PopulateGadget(name, 0, 0, 180, 180, nullptr);
    vek_GUI::AddExtra(p);
    p->gDate = box;
    p->gMonth = vek_CreateComboBox(name + ":Month", "", 5, 5, 95, 20, 95, 270, 18, p);
    for (int i = 1; i <= 12; ++i) p->gMonth->AddItem(vek_Month(i, 1), i);
    p->gYear = vek_CreateComboBox(name + ":Year", "", 105, 5, 70, 20, 70, 200, 18, p);
    p->gCalendar = vek_CreateTable(name + ":Results", 5, 30, 145, "S", 22, nullptr, 0, 18, 1, p);
    for (int i = 0; i < 6; ++i) p->gCalendar->AddColumn(22, "");
    // The day initials are fixed English texts, like the month names.
    p->gCalendar->SetColumnTextAll({"S", "M", "T", "W", "T", "F", "S"});
    p->gCalendar->HexColour("000000", 2, -1);
    p->gCalendar->SetAlpha(0.5f, 2, -1);
    p->gCalendar->HexTextColour("FFFFFF", 2, -1);
    p->Hide();
    // Refresh uses both lists and the grid, so it has to wait until all three are made.
    p->Refresh();
    p->SetChildEvents(1);
    return p;
}

vek_TDatePanel* vek_CreateDatePanel(const std::string& name, vek_TDate* box)
{
    if (name.empty()) return nullptr;
    return vek_TDatePanel::Create(name, box);
}

void vek_TDatePanel::RefreshSkin() { gImage = vek_CutNineSlice("/graphics/menu.png"); }

void vek_TDatePanel::SetRange(int first, int last)
{
    // A year a calendar can show: a layout's range of two billion years
    // would list them all (gigabytes).
    gStart = std::clamp(first, kFirstYear, kLastYear);
    // The lower bound is gStart, so a range of 2008 to 2000 becomes 2008 to 2008 and Refresh finds
    // at least one year to list.
    gEnd = std::clamp(last, gStart, kLastYear);
    Refresh();
}

void vek_TDatePanel::Refresh()
{
    gYear->ClearItems();
    for (int y = gStart; y <= gEnd; ++y) gYear->AddItem(IntToText(y), y);
    gMonth->SelectItem(0);
    gYear->SelectItem(0);
    RefreshCalendar();
}

// Records the month and year it draws, which Update compares with the lists. The grid is indexed
// by weekday first, the table by row first: grid[4][0], the Thursday of the first week, goes to
// row 0, column 4. A 0 marks a cell without a day, which stays blank.
void vek_TDatePanel::RefreshCalendar()
{
    gMonthItem = gMonth->SelectedData();
    gYearItem = gYear->SelectedData();
    gCalendar->ClearItems();
    const VekCalendar grid = vek_Calendar(gMonthItem, gYearItem);
    for (int week = 0; week < 6; ++week) {
        gCalendar->AddItem({""}, 0);
        for (int day = 0; day < 7; ++day)
            if (grid[day][week] != 0) gCalendar->SetText(week, day, IntToText(grid[day][week]));
    }
}

// Months count from 1 and list items from 0, so June, month 6, is item 5.
void vek_TDatePanel::SelectMonth(int month) { gMonth->SelectItem(month - 1); }
void vek_TDatePanel::SelectYear(int year) { gYear->SelectData(year); }

void vek_TDatePanel::SelectDay(int day)
{
    if (day < 1 || day > 31) return;
    gDate->SetCalendarDate(day, gMonthItem, gYearItem);
}

void vek_TDatePanel::Activate(int x, int y)
{
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    Show();
    vek_GUI::SetActiveGadget(this);
    gCalendar->SelectItem(-1);
    vek_CreateEvent(vek_EventGadgetOpen, this, 1);
}

void vek_TDatePanel::Deactivate()
{
    vek_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    vek_CreateEvent(vek_EventGadgetClose, gDate, 0);
}

void vek_TDatePanel::ProcessEvents()
{
    const std::vector<vek_TEvent> events = gChildEvents;
    for (const vek_TEvent& e : events) {
        if (e.gSource != gCalendar || e.gID != vek_EventGadgetSelect) continue;
        Deactivate();
        // The pointer form of any_cast gives null instead of throwing when the extra is not a
        // string; the day is then 0, which SelectDay ignores.
        const std::string* text = std::any_cast<std::string>(&e.gExtra);
        SelectDay(text ? TextToInt(*text) : 0);
        Hide();
    }
}

void vek_TDatePanel::Update(int x, int y)
{
    // Tested before the children are updated, so a change they make during this call reaches the
    // grid in the next one.
    if (gMonth->SelectedData() != gMonthItem || gYear->SelectedData() != gYearItem) RefreshCalendar();
    vek_TGadget::Update(x, y);
    ProcessEvents();
    if (vek_GUI::ActiveGadget(this) && vek_GUI::gMouseDown && !gHidden) UpdateMouseDown(0, 0);
}

// GadgetClose comes from the panel here, not from the box as in Deactivate, so a listener can tell
// this from a picked day. The date stays as it was.
void vek_TDatePanel::UpdateMouseDown(int x, int y)
{
    vek_TGadget::UpdateMouseDown(x, y);
    if (gHidden) return;
    vek_CreateEvent(vek_EventGadgetClose, this, 0, 0, 0, this);
    Hide();
}

void vek_TDatePanel::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    vek_DrawNineSlice(gImage, static_cast<int>(x + gX), static_cast<int>(y + gY), static_cast<int>(gW),
                      static_cast<int>(gH));
    RenderChildren(x, y);
}
