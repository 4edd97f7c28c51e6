/*
 * Checks date arithmetic, comparison and formatting with small tables of cases. dt builds a value
 * from date and optional time fields, and ymdhns turns a result into one text, so a single
 * comparison covers date and time together. Day numbers follow the Julian calendar, not the
 * Gregorian. Formatting with month and day names depends on the program-wide language texts, so
 * that test loads them itself and clears them again.
 */
#include "app/datetime.h"
#include "app/locale.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

TDateTime dt(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    TDateTime t;
    t.Set_DateTimeSerial(y, m, d, h, n, s);
    return t;
}

std::string ymdhns(const TDateTime& t)
{
    return TDateTime::Get_String(t, "YYYY-MM-DD HH:NN:SS");
}

} // namespace

TEST(DateTime, DayNumbersAndWeekdays)
{
    const TDateTime start = dt(2008, 6, 1);
    // The 13 is the number of days between the Julian and Gregorian calendars in 2008: the usual
    // day number 2454619 becomes 2454632.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(start), 2454619 + 13);
    EXPECT_EQ(TDateTime::WeekDay(start), 0); // Sunday
    EXPECT_EQ(TDateTime::WeekDay(dt(2000, 1, 1)), 6);
    // The two conversions are inverses, also across the Julian leap day of 2100.
    for (int j = TDateTime::Conv_Date2Julian(dt(1899, 12, 1)); j < TDateTime::Conv_Date2Julian(dt(2101, 3, 1)); j += 17) {
        TDateTime t;
        TDateTime::Conv_Julian2Date(j, t);
        ASSERT_EQ(TDateTime::Conv_Date2Julian(t), j);
    }
    TDateTime t = dt(2100, 3, 1, 7, 8, 9);
    // Only the date part of t is overwritten, so 07:08:09 survives.
    TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(t) - 1, t);
    EXPECT_EQ(ymdhns(t), "2100-02-29 07:08:09");
    // Out-of-range fields roll over: 32 May is 1 June.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dt(2008, 5, 32)), TDateTime::Conv_Date2Julian(start));
}

TEST(DateTime, AddAndDiff)
{
    struct Case { TDateTime from; const char* interval; int n; const char* want; };
    // Month steps carry into the year both ways: January 2008 minus 13 months is December 2006. N
    // stands for minutes, M for months. Interval letters are case-sensitive, so d, like the
    // unknown X, leaves the date as it was.
    const Case cases[] = {
        {dt(2008, 2, 28), "D", 1, "2008-02-29 00:00:00"},
        {dt(2008, 12, 31), "D", 1, "2009-01-01 00:00:00"},
        {dt(2008, 1, 31, 14, 30, 5), "D", 1, "2008-02-01 14:30:05"},
        {dt(2008, 3, 1), "D", -1, "2008-02-29 00:00:00"},
        {dt(2008, 11, 15), "M", 1, "2008-12-15 00:00:00"},
        {dt(2008, 12, 15), "M", 1, "2009-01-15 00:00:00"},
        {dt(2008, 1, 15), "M", 13, "2009-02-15 00:00:00"},
        {dt(2008, 1, 15), "M", -1, "2007-12-15 00:00:00"},
        {dt(2008, 1, 15), "M", -13, "2006-12-15 00:00:00"},
        {dt(2008, 6, 1), "Y", 2, "2010-06-01 00:00:00"},
        {dt(2008, 6, 1, 12), "H", 30, "2008-06-02 18:00:00"},
        {dt(2008, 6, 1, 1), "H", -2, "2008-05-31 23:00:00"},
        {dt(2008, 6, 1, 23), "N", 90, "2008-06-02 00:30:00"},
        {dt(2008, 6, 1, 23, 59, 30), "S", 45, "2008-06-02 00:00:15"},
        {dt(2008, 6, 1, 23, 59, 30), "S", 3600, "2008-06-02 00:59:30"},
        {dt(2008, 6, 1), "X", 5, "2008-06-01 00:00:00"},
        {dt(2008, 6, 1), "d", 5, "2008-06-01 00:00:00"},
    };
    for (const auto& c : cases) {
        const TDateTime before = c.from;
        EXPECT_EQ(ymdhns(TDateTime::Add(c.interval, c.n, c.from)), c.want) << c.interval << c.n;
        EXPECT_EQ(ymdhns(c.from), ymdhns(before)); // the argument is unchanged
    }

    const TDateTime a = dt(2008, 6, 1, 10, 0, 0);
    struct DiffCase { const char* interval; TDateTime second; int want; };
    // W truncates toward zero: 13 days give 1 and -13 give -1, not -2. D, M and Y look at the
    // calendar date alone: 14 June at midnight is 13 days after 1 June 10:00, and January 2010 is
    // 2 years after June 2008. The unknown Q gives 0.
    const DiffCase diffs[] = {
        {"W", dt(2008, 6, 14, 10), 1}, {"W", dt(2008, 5, 19, 10), -1}, {"D", dt(2008, 6, 14), 13},
        {"Y", dt(2010, 1, 1), 2},      {"M", dt(2009, 2, 1), 8},       {"H", dt(2008, 6, 2, 9), 23},
        {"N", dt(2008, 6, 1, 9, 30), -30}, {"S", dt(2008, 6, 1, 10, 0, 5), 5}, {"Q", dt(2009, 1, 1), 0},
    };
    for (const auto& c : diffs)
        EXPECT_EQ(TDateTime::Diff(c.interval, a, c.second), c.want) << c.interval;
}

TEST(DateTime, CompareOrdersByDayThenTime)
{
    EXPECT_LT(dt(2008, 6, 1, 10).Compare(dt(2008, 6, 1, 11)), 0);
    EXPECT_GT(dt(2008, 6, 2).Compare(dt(2008, 6, 1, 23, 59, 59)), 0);
    EXPECT_EQ(dt(2008, 6, 1, 1, 2, 3).Compare(dt(2008, 6, 1, 1, 2, 3)), 0);
    TDateTime c;
    dt(2008, 6, 1, 1, 2, 3).Copy(c);
    EXPECT_EQ(ymdhns(c), "2008-06-01 01:02:03");
    EXPECT_TRUE(dt(2008, 6, 1) < dt(2008, 6, 2));
}

TEST(DateTime, FormatsWithLanguageNames)
{
    ResetLocaleTexts();
    LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
    const TDateTime d = dt(2008, 6, 1, 9, 5, 7);
    struct Case { const char* format; const char* want; };
    // Lower-case letters are copied through, while a run of the wrong length, YYY or YYYYY, gives
    // nothing.
    const Case cases[] = {
        {"YYYY-MM-DD", "2008-06-01"},
        {"DDMMYYYY", "01062008"},
        {"DDD DD MMM YYYY", "Sun 01 Jun 2008"},
        {"DDDD", "Sunday"},
        {"MMMM", "June"},
        {"DD-MMM-YY", "01-Jun-08"},
        {"D/M", "1/6"},
        {"HH:NN:SS", "09:05:07"},
        {"H.N.S", "9.5.7"},
        {"YYY", ""},
        {"yyyy", "yyyy"},
        {"YYYYY", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.mGet_String(c.format), c.want) << c.format;
    EXPECT_EQ(dt(2008, 13, 1).mGet_String("MMM"), ""); // no month 13
    ResetLocaleTexts();
    // Names are looked up at formatting time, so the same d now shows the key of the missing text.
    EXPECT_EQ(d.mGet_String("MMM"), "@tla_June");
}
