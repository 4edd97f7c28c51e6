#pragma once
// TDateTime: a calendar date with a clock time, stored as separate fields.
// Day arithmetic goes through a day number from the Julian-calendar formulas
// (13 more than the astronomical Julian day of the same date in this century;
// agrees with the Gregorian calendar from 1901 to 2099). Fields are stored
// unchecked; the formulas roll them over (32 May counts as 1 June).
#include <string>

class TDateTime {
public:
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static constexpr const char* MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

    static TDateTime Create() { return TDateTime(); }
    static TDateTime FromDate(int year, int month, int day);

    // A copy of date moved by n units of interval: "Y" years, "M" months,
    // "D" days, "H" hours, "N" minutes, "S" seconds; any other code gives an
    // unchanged copy. Negative amounts move back.
    static TDateTime Add(const std::string& interval, int n, const TDateTime& date);
    // second minus first in whole units ("W" weeks too); 0 for other codes.
    static int Diff(const std::string& interval, const TDateTime& first, const TDateTime& second);
    // Text by a format of letter runs: YY, YYYY, M, MM, MMM, MMMM, D, DD,
    // DDD (weekday abbreviation), DDDD, H/HH, N/NN, S/SS; other characters are
    // copied. Month and day names are language texts ("January",
    // "tla_January", "Sunday", "tla_Sunday", ...).
    static std::string Get_String(const TDateTime& date, const std::string& format);
    static int Conv_Date2Julian(const TDateTime& date);
    // Sets Year, Month and Day of date (the time stays).
    static void Conv_Julian2Date(int dayNumber, TDateTime& date);
    // 0 Sunday .. 6 Saturday.
    static int WeekDay(const TDateTime& date);

    std::string mGet_String(const std::string& format) const { return Get_String(*this, format); }
    void Copy(TDateTime& target) const { target.Set_DateTimeSerial(Year, Month, Day, Hour, Minute, Second); }
    // Sort order: day numbers, then the time of day.
    int Compare(const TDateTime& other) const;
    void Set_DateSerial(int year, int month, int day);
    void Set_TimeSerial(int hour, int minute, int second);
    void Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
    // The system clock (local time). Game logic never calls these.
    void Set_DateCurrent();
    void Set_TimeCurrent();
    void Set_DateTimeCurrent();

    bool operator==(const TDateTime& o) const { return Compare(o) == 0; }
    bool operator<(const TDateTime& o) const { return Compare(o) < 0; }
};
