/*
 * Does date and clock arithmetic on separate fields and builds date texts in the current language.
 * Add hands clock units up a chain, seconds to minutes to hours to days, and only the day step
 * goes through a day number and back. Diff and Compare subtract day numbers and bring in the clock
 * fields where the unit needs them. Get_String cuts a format into runs and lets parseRun turn each
 * into text.
 */
#include "app/datetime.h"

#include "app/locale.h"
#include "app/text.h"

#include <ctime>

namespace {

// lang-keys, each also with "tla_" in front
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// lang-keys, each also with "tla_" in front
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds down, so a negative field borrows from the next unit: -1 hour is day -1 and not day 0.
int floorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

void addDays(TDateTime& d, int n)
{
    TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(d) + n, d);
}

// Hour 0 minus 1 gives q = -1, hour 23 and the day before. Without a carry the date fields stay
// exactly as stored.
void addHours(TDateTime& d, int n)
{
    d.Hour += n;
    const int q = floorDiv(d.Hour, 24);
    if (q != 0) {
        d.Hour -= 24 * q;
        addDays(d, q);
    }
}

void addMinutes(TDateTime& d, int n)
{
    d.Minute += n;
    const int q = floorDiv(d.Minute, 60);
    if (q != 0) {
        d.Minute -= 60 * q;
        addHours(d, q);
    }
}

// Each unit keeps its remainder and passes the carry up: 12:59:50 plus 15 seconds becomes second
// 5, then minute 0, then hour 13.
void addSeconds(TDateTime& d, int n)
{
    d.Second += n;
    const int q = floorDiv(d.Second, 60);
    if (q != 0) {
        d.Second -= 60 * q;
        addMinutes(d, q);
    }
}

std::string formatNumber(int n, int width)
{
    std::string t = IntToText(n);
    // Longer numbers keep their last digits, which is how the two-digit year arises: 2008 at width
    // 2 gives "08".
    if (static_cast<int>(t.size()) >= width) return t.substr(t.size() - width);
    return std::string(width - t.size(), '0') + t;
}

std::string monthName(int month, bool full)
{
    if (month < 1 || month > 12) return {};
    return GetLocaleText(std::string(full ? "" : "tla_") + kMonths[month - 1]);
}

// The weekday must be 0..6, as WeekDay returns it; it is used as an index unchecked.
std::string dayName(int weekday, bool full)
{
    return GetLocaleText(std::string(full ? "" : "tla_") + kDays[weekday]);
}

// A run length with no meaning for its letter, such as YYY, gives no text, while characters that
// are not field letters come back as often as they stood in the run.
std::string parseRun(char letter, int count, const TDateTime& d)
{
    switch (letter) {
    case 'Y':
        if (count == 2) return formatNumber(d.Year, 2);
        if (count == 4) return formatNumber(d.Year, 4);
        return {};
    case 'M':
        if (count == 1) return IntToText(d.Month);
        if (count == 2) return formatNumber(d.Month, 2);
        if (count == 3 || count == 4) return monthName(d.Month, count == 4);
        return {};
    case 'D':
        if (count == 1) return IntToText(d.Day);
        if (count == 2) return formatNumber(d.Day, 2);
        if (count == 3 || count == 4) return dayName(TDateTime::WeekDay(d), count == 4);
        return {};
    case 'H':
    case 'N':
    case 'S': {
        const int v = letter == 'H' ? d.Hour : letter == 'N' ? d.Minute : d.Second;
        if (count == 1) return IntToText(v);
        if (count == 2) return formatNumber(v, 2);
        return {};
    }
    default:
        return std::string(count, letter);
    }
}

int secondsOfDay(const TDateTime& d)
{
    return d.Hour * 3600 + d.Minute * 60 + d.Second;
}

std::tm localNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

TDateTime TDateTime::FromDate(int year, int month, int day)
{
    TDateTime d;
    d.Set_DateSerial(year, month, day);
    return d;
}

// (M - 9) / 7 truncates to -1 for January and February and to 0 for the other months, which shifts
// the leap-year term. For 1 June 2008 the terms are 736936 - 12265 + 183 + 1 + 1729777 = 2454632.
int TDateTime::Conv_Date2Julian(const TDateTime& d)
{
    const int Y = d.Year, M = d.Month, D = d.Day;
    return 367 * Y - (7 * (Y + 5001 + (M - 9) / 7)) / 4 + (275 * M) / 9 + D + 1729777;
}

// q counts four-year cycles of 1461 days, r the day in the cycle from 1 and d the year in it.
// Taking off r / 1461 keeps the cycle's last day in year 3, where (r - 1) / 365 alone gives 4. For
// 2454632: q = 1681, r = 93, d = 0, e = 123 and k = 4, so 1 June 2008.
void TDateTime::Conv_Julian2Date(int J, TDateTime& date)
{
    const int c = J + 1402;
    const int q = (c - 1) / 1461;
    const int r = c - 1461 * q;
    const int d = (r - 1) / 365 - r / 1461;
    const int e = r - 365 * d + 30;
    const int k = (80 * e) / 2447;
    date.Day = e - (2447 * k) / 80;
    const int x = k / 11;
    date.Month = k + 2 - 12 * x;
    date.Year = 4 * q + d + x - 4716;
}

// Applies the Gregorian century rules to the fields, with January and February as months 13 and 14
// of the year before. 1 June 2008 sums to 1 + 10 + 2008 + 502 - 20 + 5 = 2506, a multiple of 7,
// hence Sunday.
int TDateTime::WeekDay(const TDateTime& date)
{
    int m = date.Month, y = date.Year;
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    const int v = (date.Day + (13 * m - 27) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return v < 0 ? v + 7 : v;
}

TDateTime TDateTime::Add(const std::string& interval, int n, const TDateTime& date)
{
    TDateTime d = date;
    if (interval == "Y") {
        d.Year += n;
    } else if (interval == "M") {
        // Both parts carry the sign of n, so a month in 1..12 needs at most one correction: June
        // 2008 minus 7 gives -1, then November 2007. The day is left alone, so 31 January plus one
        // month is stored as 31 February.
        d.Year += n / 12;
        d.Month += n % 12;
        if (d.Month > 12) {
            d.Month -= 12;
            d.Year += 1;
        } else if (d.Month < 1 && n < 0) {
            d.Month += 12;
            d.Year -= 1;
        }
    } else if (interval == "D") {
        addDays(d, n);
    } else if (interval == "H") {
        addHours(d, n);
    } else if (interval == "N") {
        addMinutes(d, n);
    } else if (interval == "S") {
        addSeconds(d, n);
    }
    return d;
}

// Compares fields, not elapsed time: 31 December to 1 January is one year by "Y", and 12:59 to
// 13:00 is one hour by "H". Weeks round toward 0. Seconds fit an int for spans up to about 68
// years.
int TDateTime::Diff(const std::string& interval, const TDateTime& first, const TDateTime& second)
{
    const int dj = Conv_Date2Julian(second) - Conv_Date2Julian(first);
    if (interval == "Y") return second.Year - first.Year;
    if (interval == "M") return (second.Year - first.Year) * 12 + (second.Month - first.Month);
    if (interval == "D") return dj;
    if (interval == "W") return dj / 7;
    if (interval == "H") return dj * 24 + (second.Hour - first.Hour);
    if (interval == "N")
        return dj * 1440 + (second.Hour * 60 + second.Minute) - (first.Hour * 60 + first.Minute);
    if (interval == "S") return dj * 86400 + secondsOfDay(second) - secondsOfDay(first);
    return 0;
}

std::string TDateTime::Get_String(const TDateTime& date, const std::string& format)
{
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        // Equal neighbours form one run, so "DDMM" splits into DD and MM. There is no escape: a
        // capital Y, M, D, H, N or S is read as a field.
        std::size_t j = i + 1;
        while (j < format.size() && format[j] == format[i]) ++j;
        out += parseRun(format[i], static_cast<int>(j - i), date);
        i = j;
    }
    return out;
}

// Only the sign can be relied on: the size is in days when the dates differ and in seconds
// otherwise.
int TDateTime::Compare(const TDateTime& other) const
{
    const int dj = Conv_Date2Julian(*this) - Conv_Date2Julian(other);
    if (dj != 0) return dj;
    return secondsOfDay(*this) - secondsOfDay(other);
}

void TDateTime::Set_DateSerial(int year, int month, int day)
{
    Year = year;
    Month = month;
    Day = day;
}

void TDateTime::Set_TimeSerial(int hour, int minute, int second)
{
    Hour = hour;
    Minute = minute;
    Second = second;
}

void TDateTime::Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second)
{
    Set_TimeSerial(hour, minute, second);
    Set_DateSerial(year, month, day);
}

void TDateTime::Set_DateCurrent()
{
    const std::tm tm = localNow();
    Set_DateSerial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

void TDateTime::Set_TimeCurrent()
{
    const std::tm tm = localNow();
    Set_TimeSerial(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void TDateTime::Set_DateTimeCurrent()
{
    // One clock reading serves both halves; setting date and time from separate readings could
    // straddle midnight.
    const std::tm tm = localNow();
    Set_DateTimeSerial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}
