/*
 * Turns a competition's stored schedule settings into dates, weekday tests and weeks of play, and
 * steps through the calendar to a day that a caller accepts. Day numbers make distances between
 * dates plain subtraction.
 */
#include "game/season/fixture_dates.h"

#include "app/applog.h"
#include "game/model/competition.h"

#include <optional>

TDateTime& SetCompetitionStartDate(TDateTime& date, const TCompetition& comp)
{
    date.Set_DateTimeSerial(comp.m_StartYear, comp.m_StartMonth, comp.m_StartWeek * 7 - 6, 15, 0, 0);
    // Week 5 of February and the like roll over into the next month.
    TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(date), date);
    return date;
}

TDateTime CompetitionStartDate(const TCompetition& comp)
{
    TDateTime date;
    return SetCompetitionStartDate(date, comp);
}

int DayNumber(const TDateTime& date)
{
    return TDateTime::Conv_Date2Julian(date);
}

TDateTime AddDays(const TDateTime& date, int days)
{
    return TDateTime::Add("D", days, date);
}

int PrimaryMatchDay(const TCompetition& comp)
{
    return comp.m_PrimaryMatchDay == 99 ? 6 : comp.m_PrimaryMatchDay;
}

bool IsWeekday(const TDateTime& date, int matchDay)
{
    return matchDay >= 0 && matchDay <= 6 && TDateTime::WeekDay(date) == matchDay;
}

bool IsPrimaryDay(const TDateTime& date, const TCompetition& comp)
{
    return IsWeekday(date, PrimaryMatchDay(comp));
}

bool IsPrimaryOrSecondaryDay(const TDateTime& date, const TCompetition& comp)
{
    return IsPrimaryDay(date, comp) || IsWeekday(date, comp.m_SecondaryMatchDay);
}

bool IsSecondaryDayOrPrimary(const TDateTime& date, const TCompetition& comp)
{
    // Unlike IsPrimaryOrSecondaryDay, this refuses the primary day when a valid secondary one
    // exists.
    const int secondary = comp.m_SecondaryMatchDay;
    return secondary >= 0 && secondary <= 6 ? IsWeekday(date, secondary) : IsPrimaryDay(date, comp);
}

bool AvoidsSummer(const TCompetition& comp)
{
    return comp.m_Duration >= 2 && comp.m_StartMonth != 6 && comp.m_StartMonth != 7;
}

bool InSummerWindow(int month)
{
    return month >= 5 && month <= 8;
}

double CountedPlayingTime(const TCompetition& comp, double perMonth)
{
    const bool avoid = AvoidsSummer(comp);
    double weeks = 0.0;
    for (int i = 1; i <= comp.m_Duration; ++i) {
        // Counting begins with the month after the start and wraps at December. Start month 8,
        // duration 10 and perMonth 4 give months 9 to 12 and 1 to 6; May and June drop out,
        // leaving 8 months, or 32 weeks.
        const int month = ((comp.m_StartMonth - 1 + i) % 12 + 12) % 12 + 1;
        if (!(avoid && InSummerWindow(month))) weeks += perMonth;
    }
    return weeks;
}

// The start day itself is never tried. accept may have side effects, as it is called day by day
// and not again once it holds. fallback may be null. A false return still changes date, so a
// caller that wants the old day must keep a copy.
bool StepToDay(TDateTime& date, const std::function<bool(const TDateTime&)>& accept,
               const std::function<bool(const TDateTime&)>& fallback, const std::string& what)
{
    const TDateTime start = date;
    std::optional<TDateTime> firstFallback;
    for (int i = 1; i <= kMaxStepDays; ++i) {
        date = AddDays(start, i);
        if (accept(date)) return true;
        if (!firstFallback && fallback && fallback(date)) firstFallback = date;
    }
    AppLog("No free day for " + what + " within a year after " + start.mGet_String("YYYY-MM-DD"), LOG_ERROR);
    date = firstFallback ? *firstFallback : AddDays(start, 1);
    return false;
}
