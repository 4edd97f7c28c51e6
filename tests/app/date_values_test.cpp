/*
 * Checks the calendar and clock functions against known dates and edge cases. Two ways of counting
 * are in play: the vek_ functions number days from 0 on 1 January 1900 and weekdays from 0 for
 * Sunday, while VekDate uses astronomical Julian day numbers and starts its weekdays at Monday.
 * Values must not be passed from one to the other. Several checks pack a date or time into one
 * number so that a single comparison covers all its parts.
 */
#include "app/date_values.h"

#include <gtest/gtest.h>

TEST(DateValues, DayNumbersAndWeekdays)
{
    EXPECT_EQ(vek_JulianDay(1, 1, 1900), 0);
    EXPECT_EQ(vek_JulianDay(1, 6, 2008), 39598);
    EXPECT_EQ(vek_JulianDayStr("1/6/2008"), 39598);
    EXPECT_EQ(vek_JulianWeekday(39598), 0);
    EXPECT_EQ(vek_Weekday(1, 6, 2008), 0);
    EXPECT_EQ(vek_Weekday(1, 1, 1900), 1);
    int d, m, y;
    vek_JulianDate(39598, d, m, y);
    // 1 June 2008 packs to 1 * 1000000 + 6 * 10000 + 2008 = 1062008.
    EXPECT_EQ(d * 1000000 + m * 10000 + y, 1062008);
    // The range runs from 1900 into 2119, so it crosses 2000, a leap year, and 2100, which is not.
    // A step of 13 days moves the weekday by 6, so all seven weekdays come up.
    for (int n = 0; n < 80000; n += 13) {
        vek_JulianDate(n, d, m, y);
        ASSERT_EQ(vek_JulianDay(d, m, y), n);
        ASSERT_EQ(vek_Weekday(d, m, y), vek_JulianWeekday(n));
    }
    EXPECT_EQ(vek_GetYear(39598), 2008);
    d = 28; m = 2; y = 2008;
    vek_MoveDate(d, m, y, 2);
    EXPECT_EQ(d * 100 + m, 103); // over 29 February
    // 29 February has no match in 2009, so the date moves on to 1 March.
    vek_JulianDate(vek_IncDateYear(vek_JulianDay(29, 2, 2008)), d, m, y);
    EXPECT_EQ(d * 1000000 + m * 10000 + y, 1032009);
    const int birth = vek_JulianDay(10, 3, 1990);
    EXPECT_EQ(vek_JulianAge(vek_JulianDay(9, 3, 2008), birth), 17);
    EXPECT_EQ(vek_JulianAge(vek_JulianDay(10, 3, 2008), birth), 18);
    // A day before the birth gives age 0, not a negative one.
    EXPECT_EQ(vek_JulianAge(birth - 1, birth), 0);
    EXPECT_EQ(vek_WeekdayType(0), 0);
    EXPECT_EQ(vek_WeekdayType(5), 1);
    // Day 39612 is also a Sunday, but it lies 14 days after the start and is left out, so the end
    // of the span is exclusive.
    EXPECT_EQ(vek_Weekdays(39598, 14, 0), (std::vector<int>{39598, 39605}));
    EXPECT_TRUE(vek_Weekdays(39598, 3, 5).empty());
}

TEST(DateValues, MonthsAndCalendar)
{
    struct Case { int m, y, days; };
    const Case cases[] = {{2, 2000, 29}, {2, 1900, 28}, {12, 2008, 31}, {4, 2008, 30}, {2, 2008, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(vek_MonthDays(c.m, c.y), c.days) << c.m << "/" << c.y;
    // Indexed by column, then row, with Sunday as column 0. 1 June 2008 is a Sunday, so the fifth
    // row starts with the 29th and Monday holds the 30th; unused cells are 0.
    const VekCalendar g = vek_Calendar(6, 2008);
    EXPECT_EQ(g[0][0], 1);
    EXPECT_EQ(g[1][4], 30);
    for (int col = 2; col < 7; ++col) EXPECT_EQ(g[col][4], 0);
    for (int col = 0; col < 7; ++col) EXPECT_EQ(g[col][5], 0);
    EXPECT_EQ(vek_Month(6, 1), "June");
    EXPECT_EQ(vek_Month(6, 0), "Jun");
    EXPECT_EQ(vek_Month(13, 1), "");
    EXPECT_EQ(vek_IncMonths(12), 1);
    int m = 11, y = 2008;
    vek_IncMonthYear(m, y, 3);
    EXPECT_EQ(y * 100 + m, 200902);
    m = 1; y = 2008;
    // 25 months are two years and one month, so January 2008 becomes February 2010.
    vek_IncMonthYear(m, y, 25);
    EXPECT_EQ(y * 100 + m, 201002);
}

TEST(DateValues, DateTexts)
{
    // An unknown format, here 9, and a weekday outside 0 to 6 give an empty text.
    struct Case { std::string got, want; };
    const Case cases[] = {
        {vek_DateStr(5, 6, 2008, 0, 0), "5 June 2008"},
        {vek_DateStr(5, 6, 2008, 0, 1), "Thursday 5 June 2008"},
        {vek_DateStr(5, 6, 2008, 1, 0), "5 Jun 08"},
        {vek_DateStr(5, 6, 2008, 1, 1), "Th 5 Jun 08"},
        {vek_DateStr(5, 6, 2008, 2, 0), "05-06-08"},
        {vek_DateStr(5, 6, 1999, 2, 0), "05-06-99"},
        {vek_DateStr(5, 6, 2008, 9, 0), ""},
        {vek_JulianDateStr(39598, 0, 0), "1 June 2008"},
        {vek_WeekdayStr(5, 6, 2008, 3), "Thu"},
        {vek_JulianWeekdayStr(39598, 0), "Sunday"},
        {vek_WeekdayString(7), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(DateValues, Clock)
{
    int h, m;
    // 1505 minutes are 25 hours and 5 minutes; a last argument of 1 takes off the full day and
    // leaves 1:05.
    vek_ClockTime(1505, h, m, 0);
    EXPECT_EQ(h * 100 + m, 2505);
    vek_ClockTime(1505, h, m, 1);
    EXPECT_EQ(h * 100 + m, 105);
    EXPECT_EQ(vek_ClockString(545, 1, 0), "09:05");
    EXPECT_EQ(vek_ClockString(545, 0, 0), "9:05");
    EXPECT_EQ(vek_ClockMinutesStr("9:05"), 545);
    // Without a colon the text is not read as a time and gives 0.
    EXPECT_EQ(vek_ClockMinutesStr("905"), 0);
    int mins = 1430, day = 3;
    vek_IncMinutes(mins, 20);
    EXPECT_EQ(mins, 10);
    mins = 1430;
    vek_IncTime(mins, day, 20);
    EXPECT_EQ(day * 10000 + mins, 40010);
    mins = 5;
    // The day is 4 after the step before; 5 - 10 minutes goes back over midnight to 1435 and
    // returns it to 3.
    vek_IncTime(mins, day, -10);
    EXPECT_EQ(day * 10000 + mins, 31435);
    int ms = 86399000;
    vek_IncMillisecs(ms, 2000);
    EXPECT_EQ(ms, 1000);
    ms = 86399000;
    vek_IncMSTime(ms, day, 2000);
    EXPECT_EQ(day, 4);
    EXPECT_EQ(vek_MSToMin(120000), 2);
    EXPECT_EQ(vek_MinToMS(2), 120000);
}

TEST(DateValues, VekDate)
{
    const VekDate d = VekDate::Create(1, 1, 2000);
    EXPECT_EQ(d.GetJulian(), 2451545);
    EXPECT_EQ(d.GetWeekday(), 5); // Saturday, from 0 Monday
    // With month and year 0, the first argument is taken as the day number itself.
    EXPECT_EQ(VekDate::Create(2451545, 0, 0).gDate, 2451545);
    VekDate s;
    s.SetDateStr("5/6/2008");
    EXPECT_EQ(s.GetString(0, 1), "Th 05 06 2008");
    // The leading space stays even when the weekday is left out.
    EXPECT_EQ(s.GetString(1, 0), " 05 Jun 2008");
    EXPECT_EQ(s.GetString(2, 1), "Thursday 5th June 2008");
    EXPECT_EQ(s.GetString(7, 1), "");
    struct Ord { int day; const char* want; };
    // 11, 12 and 13 take "th" although 21, 22 and 23 follow their last digit.
    const Ord ords[] = {{1, " 1st"}, {2, " 2nd"}, {3, " 3rd"}, {11, " 11th"}, {12, " 12th"}, {13, " 13th"},
                        {21, " 21st"}, {22, " 22nd"}, {23, " 23rd"}, {30, " 30th"}};
    for (const auto& o : ords)
        EXPECT_EQ(VekDate::Create(o.day, 6, 2008).GetString(2, 0).substr(0, std::string(o.want).size()), o.want);

    VekDate c = VekDate::Create(31, 1, 2008);
    // February 2008 has 29 days, so its 31st becomes 2 March.
    c.ChangeDate(0, 1, 0); // 31 February rolls over
    int dd, mm, yy;
    c.GetDate(dd, mm, yy);
    EXPECT_EQ(dd * 1000000 + mm * 10000 + yy, 2032008);
    c = VekDate::Create(15, 11, 2008);
    c.ChangeDate(1, 3, 1);
    c.GetDate(dd, mm, yy);
    EXPECT_EQ(dd * 1000000 + mm * 10000 + yy, 16022010);

    EXPECT_EQ(VekDate::WeekdayString(0, 0), "Monday");
    EXPECT_EQ(VekDate::WeekdayString(6, 2), "Su");
    EXPECT_EQ(VekDate::MonthString(2, 0), "Feb");
    // 1, 8 and 15 June are Sundays, but only two are returned: the start date counts and the end
    // date does not.
    const auto sundays = VekDate::GetWeekdayDates(VekDate::Create(1, 6, 2008), VekDate::Create(15, 6, 2008), 6);
    ASSERT_EQ(sundays.size(), 2u);
    EXPECT_EQ(sundays[1].gDate - sundays[0].gDate, 7);
    EXPECT_EQ(sundays[0].gDate, VekDate::Create(1, 6, 2008).gDate);
    const auto mondays = VekDate::GetWeekdayDates(VekDate::Create(1, 6, 2008), VekDate::Create(9, 6, 2008), 0);
    ASSERT_EQ(mondays.size(), 1u);
    EXPECT_EQ(mondays[0].gDate, VekDate::Create(2, 6, 2008).gDate);
}

TEST(DateValues, VekTime)
{
    EXPECT_EQ(VekTime::Create(-1).gSeconds, 86399);
    // Create brings seconds into one day: 172805 - 2 * 86400 = 5, and -1 above becomes the last
    // second of the day.
    EXPECT_EQ(VekTime::Create(86400 * 2 + 5).gSeconds, 5);
    EXPECT_EQ(VekTime::CreateMins(1441).gSeconds, 60);
    EXPECT_EQ(VekTime::CreateTime(25, 0, 0).gSeconds, 90000); // not brought into range
    const auto t = VekTime::CreateString("9:05");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetMinutes(), 545);
    // A text without a colon gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(VekTime::CreateString("930"));
    EXPECT_EQ(VekTime::CreateString("13:05:09")->gSeconds, 13 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(VekTime::Create(0).GetString(0, 0), "12:00 AM");
    EXPECT_EQ(VekTime::CreateTime(13, 5, 0).GetString(0, 0), "1:05 PM");
    EXPECT_EQ(VekTime::CreateTime(13, 5, 9).GetString(1, 1), "13:05:09");
    // The 24-hour form pads the hour to two digits; the 12-hour form above does not.
    EXPECT_EQ(VekTime::CreateTime(9, 5, 0).GetString(1, 0), "09:05");
    int h, m, s;
    VekTime::CreateTime(1, 2, 3).GetTime(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 10203);
}
