/*
 * Gathers the day numbers of other competitions' fixtures and tests whether a date falls close to
 * one. InternationalDays and CupDays choose the competitions from TCompetition::list and read
 * their fixture tables into a TClashDays, which answers by binary search. TClashCalendar keeps
 * both results for one competition, while the plain functions build them for a single question.
 */
#include "game/season/fixture_clashes.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/season/fixture_dates.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"

#include <algorithm>

namespace {

int rowDay(const TStatement& st)
{
    TDateTime d;
    d.Set_DateSerial(st.Int(0), st.Int(1), st.Int(2));
    return DayNumber(d);
}

void addAllDates(TClashDays& days, int compId)
{
    TStatement st = db.Prepare("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compId));
    while (st.Ok() && st.Next()) days.Add(rowDay(st));
}

std::vector<TCompetition::Ptr> competitions()
{
    return TCompetition::list.Items();
}

} // namespace

void TClashDays::Add(int dayNumber)
{
    // Days that arrive in rising order keep the list sorted and save the sort in Near; 10, 12, 11
    // clears the flag at 11.
    if (!days_.empty() && dayNumber < days_.back()) sorted_ = false;
    days_.push_back(dayNumber);
}

bool TClashDays::Near(int dayNumber, int within) const
{
    if (!sorted_) {
        std::sort(days_.begin(), days_.end());
        sorted_ = true;
    }
    // Only the first day at or after the lower end needs a look, since later ones are further off.
    // With days 100 and 107, asking for 103 finds 107, beyond 105, so no clash; asking for 105
    // finds 107, just inside.
    auto it = std::lower_bound(days_.begin(), days_.end(), dayNumber - within);
    return it != days_.end() && *it <= dayNumber + within;
}

TClashDays InternationalDays(const TCompetition& c)
{
    TClashDays days;
    const bool sameBase = c.m_Level == 1 || (c.m_Level == 0 && c.m_Locale == 1);
    const int nation = c.m_Based;
    const int continent = !sameBase && c.m_Level == 0 ? GetDatabaseInt("continent", "nation", nation) : 0;
    for (const auto& x : competitions()) {
        if (x->m_Simulate == 0 || x->m_Priority != 1) continue;
        if (sameBase) {
            if (x->m_Based == c.m_Based) addAllDates(days, x->m_Id);
        } else if (c.m_Level == 0) {
            // A negative team is a place still open, which the nation may yet fill. Such a match
            // counts only in a competition of the nation's own continent or of the world.
            const bool openCounts = (x->m_Locale == 1 && x->m_Based == continent) || x->m_Locale == 2;
            TStatement st = db.Prepare("SELECT dateYY, dateMM, dateDD, hometeam, awayteam FROM " +
                                           FixturesTableName(x->m_Id) +
                                           " WHERE hometeam = ?1 OR awayteam = ?1 OR hometeam < 0 OR awayteam < 0",
                                       nation);
            while (st.Ok() && st.Next()) {
                const int home = st.Int(3), away = st.Int(4);
                if (home == nation || away == nation || ((home < 0 || away < 0) && openCounts)) days.Add(rowDay(st));
            }
        }
    }
    return days;
}

TClashDays CupDays(const TCompetition& c)
{
    TClashDays days;
    // The competition before it must still pass the tests below, so one that is not simulated adds
    // no days.
    const bool onlyPrevious = c.m_Priority == 2 || (c.m_Priority == 3 && c.m_Status == 0);
    for (const auto& x : competitions()) {
        if (onlyPrevious && x->m_Id != c.m_PrevCompId) continue;
        if (x->m_Simulate == 0) continue;
        if (!(x->m_Priority == 2 || (x->m_Priority == 3 && x->m_Status > 0))) continue;
        if (x->m_Id == c.m_Id || x->m_Based != c.m_Based) continue;
        addAllDates(days, x->m_Id);
    }
    return days;
}

int CheckMidBreakClash(const TDateTime& date, const TCompetition& c)
{
    if (c.m_MidBreakDuration == 0) return 0;
    TDateTime start;
    start.Set_DateSerial(date.Year, c.m_MidBreakMonth, (c.m_MidBreakWeek - 1) * 7 + 1);
    // Both ends count, so a break from week 2 for 2 weeks runs from day 8 to day 22, 15 days in
    // all.
    const int first = DayNumber(start), last = first + c.m_MidBreakDuration * 7, day = DayNumber(date);
    return day >= first && day <= last ? 1 : 0;
}

int CheckInternationalClash(const TDateTime& date, const TCompetition& c)
{
    TClashCalendar calendar(c);
    return calendar.International(date) ? 1 : 0;
}

int CheckCupToCupClash(const TDateTime& date, const TCompetition& c)
{
    return CupDays(c).Near(DayNumber(date)) ? 1 : 0;
}

TClashCalendar::TClashCalendar(const TCompetition& comp) : comp_(comp) {}

bool TClashCalendar::MidBreak(const TDateTime& date) const
{
    return CheckMidBreakClash(date, comp_) != 0;
}

bool TClashCalendar::International(const TDateTime& date)
{
    // A flag, not Empty(), marks the read as done: a competition that no international date
    // concerns would otherwise read the tables again for every day asked.
    if (!haveInternational_) {
        international_ = InternationalDays(comp_);
        haveInternational_ = true;
    }
    const bool clash = international_.Near(DayNumber(date));
    if (clash) AppLog("InternationalClash for: " + comp_.m_Name);
    return clash;
}

bool TClashCalendar::Cup(const TDateTime& date)
{
    if (!haveCup_) {
        cup_ = CupDays(comp_);
        haveCup_ = true;
    }
    return cup_.Near(DayNumber(date));
}
