/*
 * Moves unplayed club fixtures that fall too close to another match of the same clubs.
 * RepairClubCupClashes repeats CheckFullClubCupClashes until a pass finds nothing; a pass picks
 * which fixture of each clash gives way, and ReArrangeClubFixture searches forward for its new day
 * and stores it. That search can push fixtures of lower-ranking competitions away in turn, so the
 * calls nest. During a pass gUnplayed points to one copy of the tables in memory, which stored
 * moves keep up to date, and gMoves tells the per-day cache when to start again.
 */
#include "game/season/fixture_repair.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/news_item.h"
#include "game/season/fixture_clashes.h"
#include "game/season/fixture_dates.h"
#include "game/ports.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/db_names.h"
#include "game/world/fixture_lists.h"

#include <map>
#include <optional>
#include <utility>

namespace {

// Counts stored moves: what was read from the fixture tables before a move
// may be stale after it.
int gMoves = 0;

std::vector<TCompetition::Ptr> simulatedClubCompetitions()
{
    std::vector<TCompetition::Ptr> out;
    for (const auto& x : TCompetition::list)
        if (x->m_Simulate != 0 && x->m_Level == 0) out.push_back(x);
    return out;
}

// The unplayed fixtures of the club competitions, each table read once for
// a whole clash check and kept in step with the check's own moves (nothing
// else writes the fixture tables while it runs). Rows in id order, as the
// tables hand them out.
class TUnplayedFixtures {
public:
    // day is the same date as year, month and date, as one running number for measuring distances.
    // home and away can also hold placeholders, 0 or negative.
    struct Row {
        int id, year, month, date, day, home, away, leg;
    };
    // nullptr when the competition has no fixture table.
    const std::vector<Row>* Of(int compId)
    {
        // A new entry starts as an empty optional and stays so when the query fails, so a missing
        // table is not asked for twice.
        auto [it, added] = tables_.try_emplace(compId);
        if (added) {
            TStatement st = db.Prepare("SELECT id, dateYY, dateMM, dateDD, hometeam, awayteam, leg FROM " +
                                       FixturesTableName(compId) + " WHERE result = 0");
            if (st.Ok()) {
                // Set before the rows are read, so that a table with nothing left to play gives an
                // empty list, not nullptr.
                it->second.emplace();
                while (st.Next()) {
                    TDateTime d;
                    d.Set_DateSerial(st.Int(1), st.Int(2), st.Int(3));
                    it->second->push_back(
                        {st.Int(0), st.Int(1), st.Int(2), st.Int(3), DayNumber(d), st.Int(4), st.Int(5), st.Int(6)});
                }
            }
        }
        // The pointer survives later reads of other tables, since map entries do not move, but not
        // an erase of this entry in Moved.
        return it->second ? &*it->second : nullptr;
    }
    // A fixture's date after a move, as stored.
    void Moved(int compId, int fixtureId)
    {
        const auto it = tables_.find(compId);
        // A table not read yet needs no correction: its first read will find the new date.
        if (it == tables_.end() || !it->second) return;
        for (Row& r : *it->second) {
            if (r.id != fixtureId) continue;
            TStatement st = db.Prepare("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compId) +
                                           " WHERE id = ? AND result = 0",
                                       fixtureId);
            if (!st.Ok() || !st.Next()) {
                tables_.erase(it); // read again when next asked
                return;
            }
            TDateTime d;
            d.Set_DateSerial(st.Int(0), st.Int(1), st.Int(2));
            r.year = st.Int(0);
            r.month = st.Int(1);
            r.date = st.Int(2);
            r.day = DayNumber(d);
            return;
        }
    }

private:
    std::map<int, std::optional<std::vector<Row>>> tables_;
};

// Set while a clash check runs.
TUnplayedFixtures* gUnplayed = nullptr;

// Makes a copy of the tables current for the length of a scope and puts the previous one back on
// every way out, so nested uses unwind in order. Copying is barred because each copy would restore
// the pointer again.
class TUnplayedUse {
public:
    explicit TUnplayedUse(TUnplayedFixtures& u) : outer_(std::exchange(gUnplayed, &u)) {}
    ~TUnplayedUse() { gUnplayed = outer_; }
    TUnplayedUse(const TUnplayedUse&) = delete;
    TUnplayedUse& operator=(const TUnplayedUse&) = delete;

private:
    TUnplayedFixtures* outer_;
};

// The unplayed fixtures of two clubs in every simulated club competition,
// read once for all the candidate days of one search.
class TClubFixtureDates {
public:
    TClubFixtureDates(int home, int away)
    {
        // Two placeholders have no other matches to clash with.
        if (home <= 0 && away <= 0) return;
        for (const auto& x : simulatedClubCompetitions()) {
            if (gUnplayed) {
                // Makes the same choice as the query below, and the two must stay alike. The tests
                // for ids above 0 keep placeholders apart: without them, two open places with id 0
                // would pass for the same club.
                if (const auto* rows = gUnplayed->Of(x->m_Id))
                    for (const auto& r : *rows)
                        if ((r.home > 0 && (r.home == home || r.home == away)) ||
                            (r.away > 0 && (r.away == home || r.away == away)))
                            rows_.push_back({r.id, r.day, x});
                continue;
            }
            TStatement st = db.Prepare("SELECT id, dateYY, dateMM, dateDD FROM " + FixturesTableName(x->m_Id) +
                                           " WHERE result = 0 AND ((hometeam > 0 AND (hometeam = ?1 OR hometeam = ?2))"
                                           " OR (awayteam > 0 AND (awayteam = ?1 OR awayteam = ?2)))",
                                       home, away);
            while (st.Ok() && st.Next()) {
                TDateTime d;
                d.Set_DateSerial(st.Int(1), st.Int(2), st.Int(3));
                rows_.push_back({st.Int(0), DayNumber(d), x});
            }
        }
    }
    std::vector<TFixclash::Ptr> Near(int day) const
    {
        std::vector<TFixclash::Ptr> out;
        for (const auto& r : rows_)
            if (r.day - day >= -2 && r.day - day <= 2) out.push_back(TFixclash::Create(r.id, r.comp));
        return out;
    }

private:
    struct Row {
        int id;
        int day;
        TCompetition::Ptr comp;
    };
    std::vector<Row> rows_;
};

// A lower priority number ranks higher. Returns 1 when the day is blocked, or 0 when it is free or
// has been made free by moving the fixtures in the way.
int clubMatchClash(int day, int priority, const TClubFixtureDates& dates)
{
    const auto clashes = dates.Near(day);
    if (clashes.empty()) return 0;
    // The whole list is checked before anything moves, so a blocked day leaves the other fixtures
    // alone. For priority 3, clashes of priority 3 and 5 return 1 with no move; clashes of 4 and 5
    // are both moved. Since only higher numbers are moved, each nested search works with a higher
    // number than its caller and the nesting ends.
    for (const auto& e : clashes)
        if (e->comp->m_Priority <= priority) return 1;
    for (const auto& e : clashes) ReArrangeClubFixture(e->fixid, *e->comp);
    return 0;
}

bool careerFirstDay()
{
    return dateGame.Year <= CSTARTYEAR && dateGame.Month <= CSTARTMONTH && dateGame.Day <= CSTARTDAY;
}

// Unplayed fixtures of one competition on one day, gathered once per day and
// competition for a whole repair pass (and again after any move).
class TDayRows {
public:
    struct Row {
        int id, home, away, leg;
    };
    explicit TDayRows(TUnplayedFixtures& unplayed) : unplayed_(unplayed) {}
    const std::vector<Row>& Get(int compId, const TDateTime& date)
    {
        // A move can take a fixture from one remembered day to another, so every day is dropped,
        // not just one. This also ends the life of references that earlier calls returned.
        if (moves_ != gMoves) {
            cache_.clear();
            moves_ = gMoves;
        }
        // A day without fixtures is remembered as an empty list, which spares another walk through
        // the competition's rows.
        auto [it, added] = cache_.try_emplace({compId, DayNumber(date)});
        if (added)
            if (const auto* rows = unplayed_.Of(compId))
                for (const auto& r : *rows)
                    if (r.year == date.Year && r.month == date.Month && r.date == date.Day)
                        it->second.push_back({r.id, r.home, r.away, r.leg});
        return it->second;
    }

private:
    TUnplayedFixtures& unplayed_;
    std::map<std::pair<int, int>, std::vector<Row>> cache_;
    int moves_ = gMoves;
};

bool involves(const TDayRows::Row& r, const TFixture& f)
{
    return (r.home > 0 && (r.home == f.m_HomeTeam || r.home == f.m_AwayTeam)) ||
           (r.away > 0 && (r.away == f.m_HomeTeam || r.away == f.m_AwayTeam));
}

} // namespace

TFixclash::Ptr TFixclash::Create(int fixid, TCompetition::Ptr comp)
{
    auto e = std::make_shared<TFixclash>();
    e->fixid = fixid;
    e->comp = std::move(comp);
    return e;
}

// More than a question: fixtures of lower-ranking competitions within two days are moved away, and
// the result is then 0.
int CheckClubMatchClash(const TFixture& fixture, int priority)
{
    const TClubFixtureDates dates(fixture.m_HomeTeam, fixture.m_AwayTeam);
    return clubMatchClash(DayNumber(fixture.m_FixtureDate), priority, dates);
}

// Returns the fixture in every case, never null: with its new date, with its old date when no day
// was free, or with only its ids filled in when the row does not exist.
TFixture::Ptr ReArrangeClubFixture(int fixtureId, const TCompetition& comp)
{
    AppLog("Comp:" + comp.m_Name + " ReArranging ID:" + IntToText(fixtureId));
    TStatement st = db.Prepare("SELECT dateYY, dateMM, dateDD, hometeam, awayteam FROM " +
                                   FixturesTableName(comp.m_Id) + " WHERE id = ?",
                               fixtureId);
    if (!st.Ok() || !st.Next()) {
        AppLog("ReArrangeClubFixture: no fixture " + IntToText(fixtureId), LOG_ERROR);
        auto empty = std::make_shared<TFixture>();
        empty->m_Id = fixtureId;
        empty->m_CompetitionId = comp.m_Id;
        return empty;
    }
    auto f = TFixture::CreateQuickFixture(fixtureId, st.Int(0), st.Int(1), st.Int(2), 0, 0, 0, st.Int(3), st.Int(4),
                                          comp.m_Id);
    // Ends the read of the fixture table before the search, whose nested moves may write to it.
    st.Finalize();

    TClashCalendar calendar(comp);
    const TClubFixtureDates dates(f->m_HomeTeam, f->m_AwayTeam);
    TDateTime day = f->m_FixtureDate;
    // The club test comes last because it may move other fixtures; once it returns 0 the day is
    // taken and the search ends, so the dates gathered above are not used again after such a move.
    // Those dates include this fixture's own old one when its competition is in the simulated
    // list, so the first two days after it are refused and the third is the earliest possible.
    const bool found = StepToDay(
        day,
        [&](const TDateTime& d) {
            return IsPrimaryOrSecondaryDay(d, comp) && !calendar.MidBreak(d) && !calendar.International(d) &&
                   clubMatchClash(DayNumber(d), comp.m_Priority, dates) == 0;
        },
        nullptr, comp.m_Name + " fixture " + IntToText(fixtureId));
    // The failed search has changed only the local day; nothing is stored or counted, so the
    // caches stay valid.
    if (!found) return f; // left where it was

    f->m_FixtureDate.Set_DateTimeSerial(day.Year, day.Month, day.Day, 15, 0, 0);
    f->UpdateFixtureDateInDb(1);
    ++gMoves;
    // Must follow the database update, because Moved reads the stored date back.
    if (gUnplayed) gUnplayed->Moved(comp.m_Id, f->m_Id);

    if (!careerFirstDay() && comp.m_Level == 0 && PlayerClubId > 0 &&
        (f->m_HomeTeam == PlayerClubId || f->m_AwayTeam == PlayerClubId))
        TNewsItem::Create(4, "CNEWS_FIXTURE_RESCHEDULE", 0, f->m_HomeTeam, f->m_AwayTeam, comp.m_Id,
                          &f->m_FixtureDate, 0, 0, 0, 0, 0.0f, "", 1);
    return f;
}

int CheckFullClubCupClashes(const std::vector<TCompetition::Ptr>* comps)
{
    AppLog("CheckFullClubCupClashes");
    SelectCompetitionsAll(1);
    std::vector<TCompetition::Ptr> check;
    if (!comps) {
        AppLog("PrevCompList = Null");
        check = TCompetition::list.Items();
    } else {
        for (const auto& c : *comps) {
            if (!c) continue;
            check.push_back(c);
            if (c->m_NextCompId > 0) check.push_back(TCompetition::SelectCompetition(c->m_NextCompId));
        }
    }
    TCompetition::m_SortBy = 3;
    SortList(check, false, [](const TCompetition::Ptr& a, const TCompetition::Ptr& b) { return a->Compare(*b); });

    const std::vector<TCompetition::Ptr> all = TCompetition::list.Items();
    const std::size_t total = all.size();
    TUnplayedFixtures unplayed;
    // Declared after the tables it points to, so it is destroyed first and gUnplayed does not
    // outlive them.
    const TUnplayedUse use(unplayed);
    TDayRows dayRows(unplayed);
    int result = 0, done = 0, shown = 0;
    for (const auto& c : check) {
        AppLog("Now Checking: " + c->m_Name);
        const bool examine = c->m_Simulate != 0 && c->m_Level == 0 &&
                             (c->m_CompetitionType == CCOMPTYPE_KO || c->m_Locale == 1);
        const bool typeCounts = c->m_CompetitionType == CCOMPTYPE_LEAGUE || c->m_CompetitionType == CCOMPTYPE_KO ||
                                c->m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION;
        if (examine) {
            SelectFixturesQuick(c->m_Id, 1, 0);
            // A copy, so the loop does not depend on the shared list while fixtures are being
            // moved.
            const std::vector<TFixture::Ptr> fixtures = TFixture::list.Items();
            for (const auto& f : fixtures) {
                std::vector<TFixclash::Ptr> clashes;
                auto listed = [&](int id, int compId) {
                    for (const auto& e : clashes)
                        if (e->fixid == id && e->comp->m_Id == compId) return true;
                    return false;
                };
                if (typeCounts) {
                    for (const auto& x : all) {
                        // Leaves out competitions of the same locale with another base: a national
                        // league is not compared with another nation's league, but is compared
                        // with a continental cup.
                        if (x->m_Level != 0 || !(x->m_Based == c->m_Based || x->m_Locale != c->m_Locale)) continue;
                        // One day either side, narrower than the two days a new date must keep.
                        // Matches on days 100 and 102 are left alone here, yet a fixture being
                        // moved could not be put on 102 beside a higher-ranking match on 100.
                        for (int dd = -1; dd <= 1; ++dd) {
                            for (const auto& r : dayRows.Get(x->m_Id, AddDays(f->m_FixtureDate, dd))) {
                                if (!involves(r, *f)) continue;
                                // Skips the fixture itself, which always matches its own clubs and
                                // day, and others of the same leg; another leg of the same
                                // competition still counts as a clash.
                                if (x->m_Id == c->m_Id && r.leg == f->m_Leg) continue;
                                // Reports that a clash was found, whether or not the move below
                                // succeeds, so a further pass has to confirm the repair.
                                result = 1;
                                if (!listed(r.id, x->m_Id)) clashes.push_back(TFixclash::Create(r.id, x));
                            }
                        }
                    }
                }
                bool movedSelf = false;
                // Moves wait until all clashes are gathered, because a move empties the day cache
                // that the loops above read from.
                for (const auto& e : clashes) {
                    // The higher-ranking fixture stays; on equal rank the examined one gives way,
                    // once at most. With priority 2 against clashes of 1, 3 and 2, the first moves
                    // this fixture, the second moves the other one, and the third does nothing
                    // more.
                    if (c->m_Priority < e->comp->m_Priority) {
                        AppLog("Fixclash1");
                        ReArrangeClubFixture(e->fixid, *e->comp);
                    } else if (!movedSelf) {
                        AppLog("Fixclash2");
                        ReArrangeClubFixture(f->m_Id, *c);
                        movedSelf = true;
                    }
                }
            }
        }
        ++done;
        if (total > 0) {
            // The share is of all listed competitions, not of those checked: 10 done of 40 shows
            // 25, and a check of only 3 ends at 7.
            const int percent = static_cast<int>(100.0 / static_cast<double>(total) * done);
            if (percent > shown) {
                shown = percent;
                DayLoopHost().SetProgressBar(percent, GetLocaleText("Checking fixture clashes"));
            }
        }
    }
    AppLog("Done");
    DayLoopHost().SetProgressBar(0, "Please Wait");
    return result;
}

// Returns the number of passes run, including the last one that found nothing: a clash cured in
// the first pass gives 2. A return equal to maxPasses can mean success or giving up; only the log
// tells them apart.
int RepairClubCupClashes(const std::vector<TCompetition::Ptr>* comps, int maxPasses)
{
    int passes = 0;
    // The limit is needed because a fixture for which no free day exists stays where it is and
    // would be found again in each pass.
    while (passes < maxPasses) {
        ++passes;
        if (CheckFullClubCupClashes(comps) == 0) return passes;
    }
    AppLog("Fixture clashes remain after " + IntToText(passes) + " passes", LOG_ERROR);
    return passes;
}
