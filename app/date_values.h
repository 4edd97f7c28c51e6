#pragma once
// Whole-day arithmetic, calendar grids, English date and clock texts, and the
// value classes VekDate and VekTime (the date picker's date values).
//
// Two day counts that must not be mixed:
//  - the day number of the vek_ functions: days since 1 January 1900 (day 0);
//    weekdays 0 Sunday .. 6 Saturday;
//  - VekDate's Julian day number (the astronomical one of the Gregorian date);
//    weekdays 0 Monday .. 6 Sunday.
// The names are fixed English texts, not language texts.
#include <array>
#include <optional>
#include <string>
#include <vector>

int vek_JulianDay(int day, int month, int year);
// "day/month/year".
int vek_JulianDayStr(const std::string& text);
void vek_JulianDate(int dayNumber, int& day, int& month, int& year);
int vek_GetYear(int dayNumber);
void vek_MoveDate(int& day, int& month, int& year, int n);
// The same day and month a year later (29 February becomes 1 March).
int vek_IncDateYear(int dayNumber);
// Age in whole years on day a of someone born on day b (0 when a < b).
int vek_JulianAge(int a, int b);
int vek_Weekday(int day, int month, int year);
int vek_JulianWeekday(int dayNumber);
// 1 for Monday to Friday, 0 otherwise.
int vek_WeekdayType(int weekday);
std::string vek_WeekdayString(int weekday);
// The weekday name cut to its first length characters (0: whole).
std::string vek_WeekdayStr(int day, int month, int year, int length);
std::string vek_JulianWeekdayStr(int dayNumber, int length);
// Day numbers among the n days from first on that fall on weekday w.
std::vector<int> vek_Weekdays(int first, int n, int w);
// The month's name, or its first three letters when full is 0; "" outside 1..12.
std::string vek_Month(int month, int full);
int vek_MonthDays(int month, int year);
// grid[column][row]: columns are weekdays 0 Sunday .. 6 Saturday, rows the
// six weeks; the day of the month, 0 outside the month.
using VekCalendar = std::array<std::array<int, 6>, 7>;
VekCalendar vek_Calendar(int month, int year);
// type 0 "5 June 2008", 1 "5 Jun 08", 2 "05-06-08"; the weekday flag puts the
// weekday name (type 0) or its first two letters (1, 2) and " " in front.
std::string vek_DateStr(int day, int month, int year, int type, int weekday);
std::string vek_JulianDateStr(int dayNumber, int type, int weekday);
int vek_IncMonths(int month);
void vek_IncMonthYear(int& month, int& year, int n);

void vek_ClockTime(int minutes, int& hours, int& mins, int wrap);
std::string vek_ClockString(int minutes, int pad, int wrap);
int vek_ClockMinutes(int hours, int minutes);
// "hours:minutes"; 0 without ":".
int vek_ClockMinutesStr(const std::string& text);
void vek_IncMinutes(int& minutes, int n);
void vek_IncTime(int& minutes, int& day, int n);
void vek_IncMillisecs(int& ms, int n);
void vek_IncMSTime(int& ms, int& day, int n);
int vek_MSToMin(int ms);
int vek_MinToMS(int minutes);

class VekDate {
public:
    int gDate = 0; // Julian day number

    // month <= 0: day is a Julian day number.
    static VekDate Create(int day, int month, int year);
    void SetDate(int day, int month, int year);
    void SetDateStr(const std::string& text);
    void SetJulian(int n) { gDate = n; }
    int GetJulian() const { return gDate; }
    void GetDate(int& day, int& month, int& year) const;
    // type 0 "Th 05 06 2008", 1 "Th 05 Jun 2008", 2 "Thursday 5th June 2008";
    // without the weekday flag the text starts with the blank.
    std::string GetString(int type, int weekday) const;
    void ChangeDate(int days, int months, int years);
    // 0 Monday .. 6 Sunday.
    int GetWeekday() const { return Weekday(gDate); }
    static int Weekday(int n);
    static std::string WeekdayString(int weekday, int length);
    static std::string MonthString(int month, int full);
    // Every date on weekday w from from on, before to.
    static std::vector<VekDate> GetWeekdayDates(const VekDate& from, const VekDate& to, int w);
};

class VekTime {
public:
    int gSeconds = 0; // seconds since midnight

    static VekTime Create(int seconds);
    static VekTime CreateMins(int minutes);
    static VekTime CreateTime(int hours, int minutes, int seconds);
    // "h:mm" or "h:mm:ss"; nothing without ":".
    static std::optional<VekTime> CreateString(const std::string& text);
    void SetSeconds(int n);
    void SetMinutes(int n);
    void SetTime(int hours, int minutes, int seconds);
    void GetTime(int& hours, int& minutes, int& seconds) const;
    int GetSeconds() const { return gSeconds; }
    int GetMinutes() const { return gSeconds / 60; }
    // 24-hour "13:05" (":ss" with the flag) or 12-hour "1:05 PM".
    std::string GetString(int h24, int withSeconds) const;
};
