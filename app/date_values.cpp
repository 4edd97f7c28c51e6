/*
 * Converts between calendar dates and day counts and builds the date, weekday and clock functions
 * on top. julianDayNumber turns a date into a Julian day number and fromJulianDayNumber turns it
 * back; the vek_ functions shift that number by kDayZero, while VekDate stores it unshifted.
 * Moving a date by days means adding to the number and converting back, which also normalises days
 * beyond the end of a month. Clock values are plain counts of minutes, seconds or milliseconds,
 * mostly wrapped at one day.
 */
#include "app/date_values.h"

#include "app/text.h"

namespace {

const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Day numbers count from 1 January 1900, the Julian day number 2415021.
constexpr int kDayZero = 2447066 - 32045;

// For positive b the result lies in 0..b-1 even when a is negative, where % alone would give a
// negative one: floorMod(-30, 1440) is 1410.
int floorMod(int a, int b)
{
    const int r = a % b;
    return r < 0 ? r + b : r;
}

// Taking off the floored remainder first makes the division exact, so it rounds down:
// floorDiv(-30, 1440) is (-30 - 1410) / 1440 = -1.
int floorDiv(int a, int b)
{
    return (a - floorMod(a, b)) / b;
}

// Years are counted from March, so the leap day comes last: a is 1 for January and February, which
// belong to the year before. The term with 153 gives the days before the month: 0 for March, 31
// for April, 306 for January. The day is simply added, so 31 February runs on into March.
int julianDayNumber(int day, int month, int year)
{
    const int a = (14 - month) / 12;
    const int c = year + 4800 - a;
    return day + (1685 - ((14 - month) % 12) * 153) / 5 + 365 * c + c / 4 + c / 400 - c / 100 - 32045;
}

// Inverse of julianDayNumber: b counts centuries, f the years within one, e the days left and g
// the months from March. For 2415021, b = 66, f = 99, e = 306 and g = 10, so k = 1 moves the
// result on to 1 January 1900.
void fromJulianDayNumber(int J, int& day, int& month, int& year)
{
    const int b = (4 * (J + 32044) + 3) / 146097;
    int e = J + 32044 - 146097 * b / 4;
    const int f = (4 * e + 3) / 1461;
    e = e - 1461 * f / 4;
    const int g = (5 * e + 2) / 153;
    day = e - (153 * g + 2) / 5 + 1;
    const int k = g / 10;
    month = g + 3 - 12 * k;
    year = 100 * b + f - 4800 + k;
}

std::string two(int n)
{
    return (n < 10 && n >= 0 ? "0" : "") + IntToText(n);
}

std::string cut(const std::string& s, int length)
{
    return length == 0 ? s : TextLeft(s, length);
}

std::string ordinalSuffix(int day)
{
    const int tens = day % 100;
    // Tested before the last digit, since 11, 12 and 13 would otherwise get st, nd and rd.
    if (tens >= 11 && tens <= 13) return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

int vek_JulianDay(int day, int month, int year)
{
    return julianDayNumber(day, month, year) - kDayZero;
}

int vek_JulianDayStr(const std::string& text)
{
    const auto p = TextSplit(text, "/");
    // Missing parts count as 0, so "5/6" is read as 5 June of year 0.
    auto part = [&](std::size_t i) { return i < p.size() ? TextToInt(p[i]) : 0; };
    return vek_JulianDay(part(0), part(1), part(2));
}

void vek_JulianDate(int dayNumber, int& day, int& month, int& year)
{
    fromJulianDayNumber(dayNumber + kDayZero, day, month, year);
}

int vek_GetYear(int dayNumber)
{
    int d, m, y;
    vek_JulianDate(dayNumber, d, m, y);
    return y;
}

void vek_MoveDate(int& day, int& month, int& year, int n)
{
    // The day number is worked out before the call, so the references can be both input and
    // output.
    vek_JulianDate(vek_JulianDay(day, month, year) + n, day, month, year);
}

int vek_IncDateYear(int dayNumber)
{
    int d, m, y;
    vek_JulianDate(dayNumber, d, m, y);
    // 29 February 2008 is asked for as 29 February 2009, one day past the 28th, and so lands on 1
    // March.
    return vek_JulianDay(d, m, y + 1);
}

int vek_JulianAge(int a, int b)
{
    if (a < b) return 0;
    int da, ma, ya, db, mb, yb;
    vek_JulianDate(a, da, ma, ya);
    vek_JulianDate(b, db, mb, yb);
    int age = ya - yb;
    // Takes off the year whose birthday is still to come: born 5 June 1990, on 4 June 2008 the age
    // is 18 - 1 = 17.
    if (ma < mb || (ma == mb && da < db)) --age;
    return age;
}

// Works straight from the date, without a day number; January and February count as months 13 and
// 14 of the year before. For 1 June 2008 the sum is 1 + 18 + 8 + 2 + 5 + 100 + 6 = 140, a multiple
// of 7, hence 0, Sunday.
int vek_Weekday(int day, int month, int year)
{
    const int y = month < 3 ? year - 1 : year;
    const int m = month < 3 ? month + 12 : month;
    return floorMod(day + (26 * m + 26) / 10 + (y % 100) + (y % 100) / 4 + y / 400 + 5 * (y / 100) + 6, 7);
}

int vek_JulianWeekday(int dayNumber)
{
    // Day 0, 1 January 1900, was a Monday, so adding 1 makes it weekday 1.
    return floorMod(dayNumber + 1, 7);
}

int vek_WeekdayType(int weekday)
{
    return weekday >= 1 && weekday <= 5 ? 1 : 0;
}

std::string vek_WeekdayString(int weekday)
{
    return weekday >= 0 && weekday <= 6 ? kDays[weekday] : "";
}

std::string vek_WeekdayStr(int day, int month, int year, int length)
{
    return cut(vek_WeekdayString(vek_Weekday(day, month, year)), length);
}

std::string vek_JulianWeekdayStr(int dayNumber, int length)
{
    return cut(vek_WeekdayString(vek_JulianWeekday(dayNumber)), length);
}

std::vector<int> vek_Weekdays(int first, int n, int w)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        if (vek_JulianWeekday(first + i) == w) out.push_back(first + i);
    return out;
}

std::string vek_Month(int month, int full)
{
    if (month < 1 || month > 12) return {};
    const std::string name = kMonths[month - 1];
    return full ? name : name.substr(0, 3);
}

// Goes to the first of the next month and back one day, so leap years come out of the day
// formulas: the day before 1 March 2008 is the 29th.
int vek_MonthDays(int month, int year)
{
    int m = month, y = year;
    vek_IncMonthYear(m, y, 1);
    int d, mm, yy;
    vek_JulianDate(vek_JulianDay(1, m, y) - 1, d, mm, yy);
    return d;
}

VekCalendar vek_Calendar(int month, int year)
{
    VekCalendar grid{};
    const int w = vek_Weekday(1, month, year);
    const int days = vek_MonthDays(month, year);
    for (int d = 1; d <= days; ++d) {
        // Cells count from the Sunday on or before the first. In June 2008 w is 0, so the 30th is
        // cell 29: column 1, row 4. The highest possible cell is 6 + 31 - 1 = 36, in row 5, so six
        // rows are enough.
        const int cell = w + d - 1;
        if (cell / 7 < 6) grid[cell % 7][cell / 7] = d;
    }
    return grid;
}

std::string vek_DateStr(int day, int month, int year, int type, int weekday)
{
    // Adding 1000 gives small years enough digits to cut from: year 8 becomes 1008 and yields
    // "08".
    const std::string yy = TextRight(IntToText(year + 1000), 2);
    const std::string name = vek_WeekdayStr(day, month, year, 0);
    switch (type) {
    case 0:
        return (weekday ? name + " " : "") + IntToText(day) + " " + vek_Month(month, 1) + " " + IntToText(year);
    case 1:
        return (weekday ? TextLeft(name, 2) + " " : "") + IntToText(day) + " " + vek_Month(month, 0) + " " + yy;
    case 2:
        return (weekday ? TextLeft(name, 2) + " " : "") + two(day) + "-" + two(month) + "-" + yy;
    default:
        return {};
    }
}

std::string vek_JulianDateStr(int dayNumber, int type, int weekday)
{
    int d, m, y;
    vek_JulianDate(dayNumber, d, m, y);
    return vek_DateStr(d, m, y, type, weekday);
}

int vek_IncMonths(int month)
{
    return month % 12 + 1;
}

// For n of 0 or more, whole years go first and the rest can cross one year end. June plus 8 gives
// 14, so the year rises and the month is (6 + 8 - 1) % 12 + 1 = 2. The test needs the old month,
// so it comes before the assignment.
void vek_IncMonthYear(int& month, int& year, int n)
{
    year += n / 12;
    if (month + n % 12 > 12) year += 1;
    month = (month + n - 1) % 12 + 1;
}

void vek_ClockTime(int minutes, int& hours, int& mins, int wrap)
{
    hours = minutes / 60;
    mins = minutes % 60;
    // Without wrap the hours may pass 23: 1500 minutes are 25:00, with wrap 1:00.
    if (wrap) hours %= 24;
}

std::string vek_ClockString(int minutes, int pad, int wrap)
{
    int h, m;
    vek_ClockTime(minutes, h, m, wrap);
    return (pad ? two(h) : IntToText(h)) + ":" + two(m);
}

int vek_ClockMinutes(int hours, int minutes)
{
    return hours * 60 + minutes;
}

int vek_ClockMinutesStr(const std::string& text)
{
    const std::size_t c = text.find(':');
    if (c == std::string::npos) return 0;
    return vek_ClockMinutes(TextToInt(text.substr(0, c)), TextToInt(text.substr(c + 1)));
}

void vek_IncMinutes(int& minutes, int n)
{
    minutes = floorMod(minutes + n, 1440);
}

void vek_IncTime(int& minutes, int& day, int n)
{
    minutes += n;
    // The day carry is taken before minutes is reduced. Going back 60 from 0:30 gives -30, so day
    // drops by 1 and minutes becomes 1410, 23:30.
    day += floorDiv(minutes, 1440);
    minutes = floorMod(minutes, 1440);
}

void vek_IncMillisecs(int& ms, int n)
{
    // Summed in 64 bits, since two int values can exceed an int; % keeps the sign, hence the
    // correction below.
    long long r = (static_cast<long long>(ms) + n) % 86400000;
    if (r < 0) r += 86400000;
    ms = static_cast<int>(r);
}

void vek_IncMSTime(int& ms, int& day, int n)
{
    const long long t = static_cast<long long>(ms) + n;
    long long r = t % 86400000;
    if (r < 0) r += 86400000;
    // t - r is a whole number of days, so the division is exact for moves back as well.
    day += static_cast<int>((t - r) / 86400000);
    ms = static_cast<int>(r);
}

int vek_MSToMin(int ms) { return ms / 60000; }
int vek_MinToMS(int minutes) { return minutes * 60000; }

// --- VekDate ---------------------------------------------------------------

VekDate VekDate::Create(int day, int month, int year)
{
    VekDate d;
    if (month <= 0)
        d.SetJulian(day);
    else
        d.SetDate(day, month, year);
    return d;
}

void VekDate::SetDate(int day, int month, int year)
{
    gDate = julianDayNumber(day, month, year);
}

void VekDate::SetDateStr(const std::string& text)
{
    const auto p = TextSplit(text, "/");
    auto part = [&](std::size_t i) { return i < p.size() ? TextToInt(p[i]) : 0; };
    SetDate(part(0), part(1), part(2));
}

void VekDate::GetDate(int& day, int& month, int& year) const
{
    fromJulianDayNumber(gDate, day, month, year);
}

std::string VekDate::GetString(int type, int weekday) const
{
    int d, m, y;
    GetDate(d, m, y);
    const std::string name = WeekdayString(GetWeekday(), 0);
    switch (type) {
    case 0:
        return (weekday ? TextLeft(name, 2) : "") + " " + two(d) + " " + two(m) + " " + IntToText(y);
    case 1:
        return (weekday ? TextLeft(name, 2) : "") + " " + two(d) + " " + MonthString(m, 0) + " " + IntToText(y);
    case 2:
        return (weekday ? name : "") + " " + IntToText(d) + ordinalSuffix(d) + " " + MonthString(m, 1) + " "
            + IntToText(y);
    default:
        return {};
    }
}

// Months move first, counted from 0 so that floorMod and floorDiv work in both directions: March
// minus 4 gives k = -2, November of the year before. The days are then added, and a day past the
// month's end runs on: 31 January 2008 plus one month becomes 2 March.
void VekDate::ChangeDate(int days, int months, int years)
{
    int d, m, y;
    GetDate(d, m, y);
    const int k = m + months - 1;
    SetDate(d + days, floorMod(k, 12) + 1, y + years + floorDiv(k, 12));
}

int VekDate::Weekday(int n)
{
    return floorMod(n, 7);
}

std::string VekDate::WeekdayString(int weekday, int length)
{
    if (weekday < 0 || weekday > 6) return {};
    // kDays starts with Sunday, so the Monday-based number shifts by one and 6 wraps to entry 0.
    return cut(kDays[(weekday + 1) % 7], length);
}

std::string VekDate::MonthString(int month, int full)
{
    return vek_Month(month, full);
}

std::vector<VekDate> VekDate::GetWeekdayDates(const VekDate& from, const VekDate& to, int w)
{
    std::vector<VekDate> out;
    const int b = from.GetWeekday();
    // Days until the first w: from Thursday (3) to Monday (0) is -3 + 7 = 4. It is 0 when the
    // start itself falls on w, which then is the first result.
    int offset = w - b;
    if (w < b) offset += 7;
    for (int n = from.gDate + offset; n < to.gDate; n += 7)
        out.push_back(Create(n, 0, 0));
    return out;
}

// --- VekTime ---------------------------------------------------------------

VekTime VekTime::Create(int seconds)
{
    VekTime t;
    t.SetSeconds(seconds);
    return t;
}

VekTime VekTime::CreateMins(int minutes)
{
    VekTime t;
    t.SetMinutes(minutes);
    return t;
}

VekTime VekTime::CreateTime(int hours, int minutes, int seconds)
{
    VekTime t;
    t.SetTime(hours, minutes, seconds);
    return t;
}

std::optional<VekTime> VekTime::CreateString(const std::string& text)
{
    const std::size_t c = text.find(':');
    if (c == std::string::npos) return std::nullopt;
    const int h = TextToInt(text.substr(0, c));
    // Minutes, and seconds below, take at most two characters after their colon; without a second
    // colon the seconds are 0.
    const int m = TextToInt(text.substr(c + 1, 2));
    int s = 0;
    const std::size_t c2 = text.find(':', c + 1);
    if (c2 != std::string::npos) s = TextToInt(text.substr(c2 + 1, 2));
    return CreateTime(h, m, s);
}

// Wraps into one day in both directions: -60 becomes 86340, 23:59.
void VekTime::SetSeconds(int n)
{
    gSeconds = floorMod(n, 86400);
}

void VekTime::SetMinutes(int n)
{
    gSeconds = floorMod(n, 1440) * 60;
}

// Stores the sum without the wrap of SetSeconds and SetMinutes: 24:30 is kept as 88200, and
// GetTime returns hour 24.
void VekTime::SetTime(int hours, int minutes, int seconds)
{
    gSeconds = hours * 3600 + minutes * 60 + seconds;
}

void VekTime::GetTime(int& hours, int& minutes, int& seconds) const
{
    hours = gSeconds / 3600;
    const int rest = gSeconds % 3600;
    minutes = rest / 60;
    seconds = rest % 60;
}

std::string VekTime::GetString(int h24, int withSeconds) const
{
    int h, m, s;
    GetTime(h, m, s);
    // Needed because SetTime can store 24 hours or more; 24:30 shows as 00:30.
    h %= 24;
    const std::string secs = withSeconds ? ":" + two(s) : "";
    if (h24) return two(h) + ":" + two(m) + secs;
    // Hours 0 and 12 both show as 12, told apart by AM and PM.
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return IntToText(h12) + ":" + two(m) + secs + (h < 12 ? " AM" : " PM");
}
