#pragma once
// The tests that decide which days a competition's match days may use: its
// mid-season break, the international dates that concern it and the dates
// of concurrent cups. Two dates clash when they lie within two days of each
// other. The generators ask these questions for every day they step onto,
// so TClashCalendar reads each other competition's dates once and answers
// from memory; the plain functions read afresh on every call.
#include "app/datetime.h"

#include <string>
#include <vector>

class TCompetition;

// Day numbers of fixtures to keep clear of.
class TClashDays {
public:
    void Add(int dayNumber);
    // True when some day lies within `within` days of dayNumber, either way.
    bool Near(int dayNumber, int within = 2) const;
    bool Empty() const { return days_.empty(); }

private:
    mutable std::vector<int> days_;
    mutable bool sorted_ = true;
};

// The fixture dates of the simulated national-team competitions in
// TCompetition::list that concern the competition: for a national-team or
// continental club competition every fixture of those based where it is;
// for a national club competition the matches of its nation's team and,
// while their teams are open, those of its continent and of the world.
TClashDays InternationalDays(const TCompetition& comp);
// The fixture dates (played ones too) of the concurrent cups of the same
// base in TCompetition::list: simulated continental club competitions and
// running national knock-outs; a continental or not yet running national
// knock-out looks only at the competition before it.
TClashDays CupDays(const TCompetition& comp);

// 1 when the date lies in the competition's mid-season break (from day
// (m_MidBreakWeek - 1) * 7 + 1 of m_MidBreakMonth of the date's year, for
// m_MidBreakDuration weeks, both ends included), else 0.
int CheckMidBreakClash(const TDateTime& date, const TCompetition& comp);
// 1 when an international fixture that concerns the competition lies within
// two days (logged), else 0.
int CheckInternationalClash(const TDateTime& date, const TCompetition& comp);
// 1 when a fixture of a concurrent cup lies within two days, else 0.
int CheckCupToCupClash(const TDateTime& date, const TCompetition& comp);

// The three tests for one competition, reading the other competitions'
// dates once, on first use. Valid while those dates do not change (the
// length of one generator run).
class TClashCalendar {
public:
    explicit TClashCalendar(const TCompetition& comp);
    bool MidBreak(const TDateTime& date) const;
    // Logs "InternationalClash for: " and the name on a clash.
    bool International(const TDateTime& date);
    bool Cup(const TDateTime& date);

private:
    const TCompetition& comp_;
    TClashDays international_, cup_;
    bool haveInternational_ = false, haveCup_ = false;
};
