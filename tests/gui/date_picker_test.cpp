// The date picker: the year range, setting a date, the month grid, picking
// a day by a click, opening above near the bottom, closing by a press
// outside and a month chosen in the calendar's own combo box.
#include "gui_test_support.h"

#include "app/date_values.h"

namespace {

using namespace guitest;

class DatePickerTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        panel = vek_CreatePanel("pan_Date", 100, 100, 400, 400);
        date = vek_CreateDate("dat_Birth", 20, 20, 150, 20, 2000, 2010, panel);
        ShowPanels({panel});
        Frame();
        vek_FlushEvents();
    }
    vek_TDatePanel* calendar() const { return date->gDatePanel; }
    // The middle of a grid cell of the open calendar (row 0 under the header).
    std::pair<int, int> Cell(int week, int weekday) const
    {
        const int x = static_cast<int>(calendar()->gX) + 5 + weekday * 25 + 11;
        const int y = static_cast<int>(calendar()->gY) + 30 + 20 + week * 20 + 9;
        return {x, y};
    }
    std::vector<std::string> Years() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < calendar()->gYear->CountItems(); ++i) out.push_back(calendar()->gYear->GetText(i));
        return out;
    }

    vek_TPanel* panel = nullptr;
    vek_TDate* date = nullptr;
};

TEST_F(DatePickerTest, ANewBoxHasNoDateAndTheCalendarIsAHiddenExtra)
{
    EXPECT_EQ(vek_CreateDate("", 0, 0, 10, 10, 2000, 2001), nullptr);
    EXPECT_EQ(date->GetDate(), 0);
    EXPECT_EQ(date->gText, "");
    ASSERT_NE(calendar(), nullptr);
    EXPECT_EQ(calendar()->gName, "dat_Birth:Panel");
    EXPECT_EQ(calendar()->gHidden, 1);
    EXPECT_EQ(calendar()->gW, 180);
    EXPECT_EQ(calendar()->gH, 180);
    EXPECT_EQ(calendar()->gDate, date);
    EXPECT_EQ(calendar()->gCalendar->CountColumns(), 7);
    EXPECT_EQ(calendar()->gCalendar->gColumns[1]->gHeading, "M");
    EXPECT_EQ(calendar()->gMonth->GetText(11), "December");
    EXPECT_EQ(calendar()->gMonth->GetData(11), 12);
    // January of the first year.
    EXPECT_EQ(calendar()->gMonthItem, 1);
    EXPECT_EQ(calendar()->gYearItem, 2000);
}

TEST_F(DatePickerTest, YearRange)
{
    date->SetRange(2008, 2010);
    EXPECT_EQ(Years(), (std::vector<std::string>{"2008", "2009", "2010"}));
    date->SetRange(2010, 2008);
    EXPECT_EQ(Years(), (std::vector<std::string>{"2010"}));
    EXPECT_EQ(calendar()->gEnd, 2010);
    // A layout's range past any calendar lists the years one can show, no
    // more (two billion items would be gigabytes).
    date->SetRange(19250, 2147483647);
    EXPECT_EQ(Years(), (std::vector<std::string>{"9999"}));
    date->SetRange(-2147483647 - 1, 3);
    EXPECT_EQ(Years(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DatePickerTest, SetDateShowsTheDateAndItsMonth)
{
    date->SetDate(39598);
    EXPECT_EQ(date->GetDate(), 39598);
    EXPECT_EQ(date->gText, "1 June 2008");
    EXPECT_EQ(calendar()->gMonth->SelectedData(), 6);
    EXPECT_EQ(calendar()->gYear->SelectedData(), 2008);
    // No event of the box's own.
    for (const auto& e : DrainEvents()) EXPECT_NE(e.gSource, date);

    // A year outside the range keeps the year selection; the box shows the date all the same.
    date->SetCalendarDate(3, 2, 1990);
    EXPECT_EQ(date->gText, "3 February 1990");
    EXPECT_EQ(calendar()->gMonth->SelectedData(), 2);
    EXPECT_EQ(calendar()->gYear->SelectedData(), 2008);
}

TEST_F(DatePickerTest, TheGridOfJune2008AndAClickOnThe15th)
{
    date->SetDate(39598);
    Frame();   // the calendar follows the month shown
    vek_TTable* grid = calendar()->gCalendar;
    ASSERT_EQ(grid->CountItems(), 6);
    EXPECT_EQ(grid->GetText(0, 0), "1");
    EXPECT_EQ(grid->GetText(0, 6), "7");
    EXPECT_EQ(grid->GetText(4, 1), "30");
    EXPECT_EQ(grid->GetText(4, 2), "");
    EXPECT_EQ(grid->GetText(5, 0), "");

    auto events = Click(150, 130);
    ASSERT_EQ(calendar()->gHidden, 0);
    EXPECT_EQ(calendar()->gX, 120);
    EXPECT_EQ(calendar()->gY, 142);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetOpen, calendar()), 1);
    ASSERT_EQ(CountEvents(events, vek_EventGadgetOpen, date), 1);

    auto [x, y] = Cell(2, 0);   // Sunday 15 June
    events = Click(x, y);
    EXPECT_EQ(date->GetDate(), 39612);
    EXPECT_EQ(date->gText, "15 June 2008");
    EXPECT_EQ(calendar()->gHidden, 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetClose, date), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, grid), 1);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
}

TEST_F(DatePickerTest, AClickOnAnEmptyCellClosesAndKeepsTheDate)
{
    date->SetDate(39598);
    Frame();
    Click(150, 130);
    auto [x, y] = Cell(5, 3);
    Click(x, y);
    EXPECT_EQ(calendar()->gHidden, 1);
    EXPECT_EQ(date->GetDate(), 39598);
}

TEST_F(DatePickerTest, NearTheBottomTheCalendarOpensAbove)
{
    vek_TPanel* low = vek_CreatePanel("pan_Low", 0, 550, 400, 50);
    vek_TDate* d = vek_CreateDate("dat_Low", 10, 20, 150, 20, 2000, 2001, low);
    ShowPanels({low});
    Frame();
    Click(50, 580);
    ASSERT_EQ(d->gDatePanel->gHidden, 0);
    EXPECT_EQ(d->gDatePanel->gY, 570 - 2 - 180);
}

TEST_F(DatePickerTest, APressOutsideClosesAndKeepsTheDate)
{
    date->SetDate(39598);
    Click(150, 130);
    auto events = Click(700, 50);
    EXPECT_EQ(calendar()->gHidden, 1);
    EXPECT_EQ(date->GetDate(), 39598);
    ASSERT_EQ(CountEvents(events, vek_EventGadgetClose, calendar()), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetClose, date), 0);
    for (const auto& e : events)
        if (e.gID == vek_EventGadgetClose) {
            EXPECT_EQ(std::any_cast<vek_TDatePanel*>(e.gExtra), calendar());
        }
}

TEST_F(DatePickerTest, ChoosingAMonthInTheCalendarRebuildsTheGrid)
{
    date->SetRange(2008, 2008);
    date->SetDate(39598);
    Click(150, 130);
    ASSERT_EQ(calendar()->gHidden, 0);
    // The month combo box of the open calendar, then July from its list.
    Click(static_cast<int>(calendar()->gX) + 30, static_cast<int>(calendar()->gY) + 15);
    vek_TComboMenu* months = calendar()->gMonth->gMenu;
    ASSERT_EQ(months->gHidden, 0);
    Click(static_cast<int>(months->gX) + 30, static_cast<int>(months->gY) + 5 + 6 * 20 + 9);
    EXPECT_EQ(months->gHidden, 1);
    EXPECT_EQ(calendar()->gHidden, 0);   // still open
    EXPECT_EQ(calendar()->gMonthItem, 7);
    // 1 July 2008 is a Tuesday.
    EXPECT_EQ(calendar()->gCalendar->GetText(0, 2), "1");
    auto [x, y] = Cell(0, 2);
    Click(x, y);
    EXPECT_EQ(date->GetDate(), vek_JulianDay(1, 7, 2008));
}

} // namespace
