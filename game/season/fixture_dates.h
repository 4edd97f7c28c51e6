#pragma once
// Calendar helpers of fixture generation: a competition's start date, its
// match days, its counted playing time, and the bounded search for the next
// day of a kind that every generator and the clash repair use.
#include "app/datetime.h"

#include <functional>
#include <string>

class TCompetition;

// The longest search for a free day: a year. A search that finds none in
// that time gives up with a log line instead of running on for ever.
inline constexpr int kMaxStepDays = 366;

// Sets date to the competition's start: year m_StartYear, month
// m_StartMonth, day m_StartWeek * 7 - 6 (weeks 1..5 start on the 1st, 8th,
// 15th, 22nd, 29th). Returns date.
TDateTime& SetCompetitionStartDate(TDateTime& date, const TCompetition& comp);
TDateTime CompetitionStartDate(const TCompetition& comp);

int DayNumber(const TDateTime& date);
TDateTime AddDays(const TDateTime& date, int days);

// The competition's primary weekday (a stored 99 reads as Saturday).
int PrimaryMatchDay(const TCompetition& comp);
// True when the weekday is that match day (a number outside 0..6 never is).
bool IsWeekday(const TDateTime& date, int matchDay);
bool IsPrimaryDay(const TDateTime& date, const TCompetition& comp);
bool IsPrimaryOrSecondaryDay(const TDateTime& date, const TCompetition& comp);
// The secondary match day; a competition without one (99) uses its primary.
bool IsSecondaryDayOrPrimary(const TDateTime& date, const TCompetition& comp);

// A competition of at least 2 months that does not start in June or July
// plays no part of its season from May to August.
bool AvoidsSummer(const TCompetition& comp);
bool InSummerWindow(int month);
// Weeks of play: perMonth for each of the m_Duration months after the start
// month that counts (summer months do not count when the competition avoids
// them).
double CountedPlayingTime(const TCompetition& comp, double perMonth);

// Moves date on by one day, and again, until accept(date) holds, for at most
// kMaxStepDays days. When no day is accepted it logs what was searched for
// and moves date to the first day that meets fallback (the weekday alone, for
// instance), or to the day after the start when none does; then returns false.
bool StepToDay(TDateTime& date, const std::function<bool(const TDateTime&)>& accept,
               const std::function<bool(const TDateTime&)>& fallback, const std::string& what);
