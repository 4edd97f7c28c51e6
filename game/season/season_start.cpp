#include "game/season/season_start.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/life/horse.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/competition.h"
#include "game/model/nation.h"
#include "game/season/day_loop.h"
#include "game/season/day_loop_host.h"
#include "game/season/fixture_repair.h"
#include "game/season/league_fixtures.h"
#include "game/season/match_day.h"
#include "game/season/population.h"
#include "game/season/run_once.h"
#include "game/season/season_end.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/db_names.h"
#include "game/world/person_tables.h"
#include "game/world/squad_numbers.h"
#include "game/world/training.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// A user whose club never plays is not waited for longer than this.
constexpr int kMaxDaysToFirstFixture = 2 * 366;

int julian(const TDateTime& d)
{
    return TDateTime::Conv_Date2Julian(d);
}

void nextDay()
{
    dateGame = TDateTime::Add("D", 1, dateGame);
}

// The simulated competitions in pass order (priority, base, status, id), as
// a snapshot: generating a competition may reload the program-wide list.
std::vector<TCompetition::Ptr> sortedCompetitions()
{
    SelectCompetitionsAll(1);
    TCompetition::m_SortBy = 3;
    TCompetition::list.Sort(true);
    return {TCompetition::list.begin(), TCompetition::list.end()};
}

// The progress shown while a pass walks its competitions.
class TPassProgress {
public:
    TPassProgress(std::size_t total, std::string idleText)
        : label_(GetLocaleText("Creating fixtures") + ": "), total_(total), idle_(std::move(idleText))
    {
    }
    void Examined()
    {
        ++count_;
        const int percent =
            total_ ? std::min(100, static_cast<int>(100.0 / static_cast<double>(total_) * count_)) : 0;
        if (percent > shown_) {
            shown_ = percent;
            SetProgressBar(percent, label_ + (generated_.empty() ? idle_ : generated_));
        }
    }
    void Generated(const std::string& name) { generated_ = name; }
    static void End() { SetProgressBar(0, "Please Wait"); }

private:
    std::string label_;
    std::size_t total_;
    std::string idle_;
    std::string generated_;
    int count_ = 0;
    int shown_ = 0;
};

// Debug mode keeps a copy of the career on the first of each month, named
// by the month ("MyCareerJul.db"), replacing last year's.
void monthlyDebugCopy()
{
    if (gDebugMode == 0 || !db.IsOpen()) return;
    if (!(dateGame.Month > CSTARTMONTH || dateGame.Year > CSTARTYEAR)) return;
    if (gSaveLoc.empty() || dbGame.empty() || dbGame == "TVL4.db") return;
    // A career still being made (or the quick match's) is no career of the
    // user's: its copy would be listed among his careers.
    if (dbGame == kNewCareerFile || dbGame == kQuickMatchFile) return;
    const std::string copy = gSaveLoc + "Save/" + dbGame + dateGame.mGet_String("MMM") + ".db";
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    if (db.Execute("VACUUM INTO ?", copy) != 0) AppLog("Monthly copy failed: " + db.LastError());
}

// An edition still running on its nation's set-up day (a play-off final
// pushed past it) keeps the next one from being made then. The next one is
// made on the first pass after it finished when it would start before the
// nation's next set-up day: made then, it would already have begun, with
// its open places left unfilled by the leagues that ended meanwhile.
bool missedItsSetUpDay(const TCompetition& c, int setUpMonth)
{
    if (setUpMonth < 1 || setUpMonth > 12) return false;
    const int year = setUpMonth <= dateGame.Month ? dateGame.Year : dateGame.Year - 1;
    if (year < CSTARTYEAR || (year == dateGame.Year && setUpMonth == dateGame.Month)) return false;
    const int setUpDay = year * 10000 + setUpMonth * 100 + CSTARTDAY;
    const int careerStart = CSTARTYEAR * 10000 + CSTARTMONTH * 100 + CSTARTDAY;
    const int start = c.m_StartYear * 10000 + c.m_StartMonth * 100 + std::max(1, c.m_StartWeek * 7 - 6);
    const int today = dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day;
    // Only leagues and knock-outs keep their own start; a continuation's is
    // taken from the leagues that feed it when it is made.
    const bool ownStart = (c.m_CompetitionType == CCOMPTYPE_LEAGUE || c.m_CompetitionType == CCOMPTYPE_KO) &&
                          c.m_StartMonth >= 1 && c.m_StartMonth <= 12;
    if (ownStart && setUpDay >= careerStart && start > today && start < setUpDay + 10000) return true;
    // The first and the last day from the table's date index (its order is
    // that of yyyymmdd) instead of a pass over every fixture.
    const auto dayAt = [&](const char* order, int& day) {
        TStatement st = db.Prepare("SELECT dateYY * 10000 + dateMM * 100 + dateDD FROM " + FixturesTableName(c.m_Id) +
                                   " WHERE dateYY IS NOT NULL AND dateMM IS NOT NULL AND dateDD IS NOT NULL "
                                   "ORDER BY dateYY " + order + ", dateMM " + order + ", dateDD " + order + " LIMIT 1");
        if (!st.Ok() || !st.Next()) return false;
        day = st.Int(0);
        return true;
    };
    int first = 0, last = 0;
    if (!dayAt("ASC", first) || !dayAt("DESC", last)) return false;
    return first < setUpDay && last >= setUpDay;
}

// A run-once competition that has been played is not made again while it
// waits for its deletion.
bool playedOnce(const TCompetition& c)
{
    if (dateGame.Year <= CSTARTYEAR || CompInRunOnceList(c.m_Id) == 0) return false;
    TStatement st = db.Prepare("SELECT 1 FROM " + FixturesTableName(c.m_Id) + " WHERE result = 1 LIMIT 1");
    return st.Ok() && st.Next();
}

// The first day of a competition's next edition, as a yyyymmdd number.
int startKey(const TCompetition& c)
{
    return c.m_StartYear * 10000 + c.m_StartMonth * 100 + std::max(1, c.m_StartWeek * 7 - 6);
}

// A league is drawn from its clubs' divisions: while a competition that
// feeds it (a play-off pushed into the summer) is still being played, the
// draw waits, at the latest until the eve of the league's first day.
bool waitsForFeeders(const TCompetition& c)
{
    if (c.m_CompetitionType != CCOMPTYPE_LEAGUE || FeedersComplete(c.m_Id)) return false;
    const TDateTime tomorrow = TDateTime::Add("D", 1, dateGame);
    if (startKey(c) <= tomorrow.Year * 10000 + tomorrow.Month * 100 + tomorrow.Day) {
        AppLog("SetUpNationals: feeders of " + c.m_Name + " unfinished on the eve of its start");
        return false;
    }
    AppLog("SetUpNationals: " + c.m_Name + " waits for its feeders");
    return true;
}

// Whether some national league not yet drawn starts within two months: its
// set-up day may have passed while it waited. Drawn leagues have moved on a
// year, so on most days nothing is.
bool anyLeagueWaiting()
{
    const int now = dateGame.Year * 12 + dateGame.Month - 1;
    TStatement st = db.Prepare("SELECT 1 FROM competition WHERE simulate = 1 AND level = 0 AND locale = 0 AND "
                               "competitiontype = ? AND duration <> 0 AND startyear * 12 + startmonth - 1 BETWEEN ? AND ? "
                               "LIMIT 1",
                               CCOMPTYPE_LEAGUE, now, now + 2);
    return st.Ok() && st.Next();
}

} // namespace

int ContinentalSetUpMonth(int continentId)
{
    static const char* const kKeys[] = {"cSetUpAsia", "cSetUpAfrica", "cSetUpNorthAmerica",
                                        "cSetUpSouthAmerica", "cSetUpOceania", "cSetUpEurope"};
    if (continentId < 1 || continentId > 6) return 0;
    return static_cast<int>(LoadVariable("Settings/Engine.ini", kKeys[continentId - 1], 0, 12));
}

int CheckSeasonStart(int careerStart)
{
    DayLoopHost().UpdatePanelDate();
    SetUpInternationals();
    SetUpContinentals();
    SetUpNationals();
    if (careerStart == 0) return 0;

    SetUpPreGameMatches();
    if (!ViewPerson) return 0;
    // The date may have moved back into the club's season: his age there is
    // still his age on the career's first day.
    const int target = CSTARTYEAR - ViewPerson->m_DateOfBirth.Year;
    int age = ViewPerson->GetAge();
    while (age < target) {
        ++age;
        --ViewPerson->m_DateOfBirth.Year;
    }
    while (age > target) {
        --age;
        ++ViewPerson->m_DateOfBirth.Year;
    }
    switch (target) {
    case 15: ViewPerson->m_AbPotentialF = 100; break;
    case 16: ViewPerson->m_AbPotentialF = 95; break;
    case 17: ViewPerson->m_AbPotentialF = 90; break;
    case 18: ViewPerson->m_AbPotentialF = 80; break;
    case 19: ViewPerson->m_AbPotentialF = 70; break;
    case 20: ViewPerson->m_AbPotentialF = 60; break;
    case 21: ViewPerson->m_AbPotentialF = 50; break;
    default: break;
    }
    ViewPerson->UpdateDatabase(0);
    return 0;
}

int SetUpInternationals()
{
    if (dateGame.Day != CSTARTDAY || dateGame.Month != CSTARTMONTH) return 0;
    AppLog("SetUpInternationals");
    const auto comps = sortedCompetitions();
    TPassProgress progress(comps.size(), "");
    for (const auto& c : comps) {
        progress.Examined();
        if (c->m_Simulate != 1 || c->m_Level != 1) continue;
        if (c->m_StartYear <= dateGame.Year + 2 && CompetitionComplete(c->m_Id, 0) && !playedOnce(*c)) {
            CreateFixtures(*c);
            progress.Generated(c->m_Name);
        }
    }
    TPassProgress::End();

    if (gOnlyCheckFixtures != 0) return 0;
    // The world's yearly jobs.
    TNation::SelectNationsAll();
    TNation::UpdateInternationalStrengths();
    CheckMyPreferredSquadNo();
    DoPlayerRetirement();
    if (dateGame.Year > CSTARTYEAR) CheckPlayerGenerationAll(1);
    UpdateCoachingStatsForAllPlayers();
    THorse::SetUpHorsesForSale();
    return 0;
}

int SetUpContinentals()
{
    if (dateGame.Day != CSTARTDAY) return 0;
    AppLog("SetUpContinentals");
    const auto comps = sortedCompetitions();
    TPassProgress progress(comps.size(), "");
    for (int continent = 1; continent <= 6; ++continent) {
        if (ContinentalSetUpMonth(continent) != dateGame.Month) continue;
        ResetMatchStatsContinent(continent);
        if (dateGame.Year > CSTARTYEAR) DoContinentalPromotionsForNonSimulatedNations(continent);
        for (const auto& c : comps) {
            progress.Examined();
            if (c->m_Level != 0 || c->m_Locale != 1 || c->m_Based != continent) continue;
            AppLog("SetUpContinentals: " + c->m_Name);
            const int monthsAhead = (c->m_StartYear - dateGame.Year) * 12 + c->m_StartMonth - dateGame.Month;
            if (monthsAhead < 11 && CompetitionComplete(c->m_Id, 0) && !playedOnce(*c)) {
                CreateFixtures(*c);
                progress.Generated(c->m_Name);
            }
        }
    }
    // Every first of the month, whether a continent started or not.
    UpdateNonSimulatedPlayers();
    TPassProgress::End();
    return 0;
}

int SetUpNationals()
{
    // Other days only the leagues of this month's set-up that waited for
    // their feeders (or for their own last edition) are looked at.
    const bool setUpDay = dateGame.Day == CSTARTDAY;
    if (setUpDay) {
        monthlyDebugCopy();
        AppLog("SetUpNationals:" + dateGame.mGet_String("YYYY-MMM-DD"));
    } else if (!anyLeagueWaiting()) {
        return 0;
    }
    const auto comps = sortedCompetitions();
    TPassProgress progress(comps.size(), dateGame.mGet_String("MMMM"));
    std::vector<TCompetition::Ptr> generated;

    TNation::UpdateStartMonths();
    std::vector<TNation::Ptr> nations(TNation::list.begin(), TNation::list.end());
    if (setUpDay)
        for (const auto& n : nations)
            if (n->m_CompStartMonth == dateGame.Month) ResetMatchStatsLeague(n->m_Id);

    for (const auto& c : comps) {
        progress.Examined();
        if (c->m_Simulate != 1 || c->m_Level != 0 || c->m_Locale != 0 || c->m_StartYear > dateGame.Year + 1)
            continue;
        AppLog(c->m_Name);
        int month = -1, year = -1;
        for (const auto& n : nations)
            if (n->m_Id == c->m_Based) {
                month = n->m_CompStartMonth;
                year = n->m_CompStartYear;
                break;
            }
        const int type = c->m_CompetitionType;
        if ((type == CCOMPTYPE_LEAGUE || type == CCOMPTYPE_KO || type == CCOMPTYPE_LEAGUECONTINUATION) &&
            c->m_Duration == 0)
            continue;
        // Seasons that began earlier in the career's first year are made on
        // its first set-up day, so that their past fixtures can be played.
        const bool due = !setUpDay ? type == CCOMPTYPE_LEAGUE && (dateGame.Month == month || missedItsSetUpDay(*c, month))
                                   : dateGame.Month == month ||
                                         (dateGame.Year == CSTARTYEAR && year == CSTARTYEAR && dateGame.Month > month) ||
                                         missedItsSetUpDay(*c, month);
        if (due && CompetitionComplete(c->m_Id, 0) && !waitsForFeeders(*c)) {
            CreateFixtures(*c);
            progress.Generated(c->m_Name);
            generated.push_back(c);
        }
    }
    if (!generated.empty()) RepairClubCupClashes(&generated);
    TPassProgress::End();
    return 0;
}

void SetUpPreGameMatches()
{
    SetSeasonStartDate();
    PlayMatches(TDateTime::FromDate(dateGame.Year - 3, dateGame.Month, dateGame.Day));
    AppLog("Date:" + dateGame.mGet_String("DDMMMYYYY"));
    CheckViewObjects();
}

void SetSeasonStartDate()
{
    if (PlayerClubId < 1) {
        AppLog("SetSeasonStartDate: no club");
        return;
    }
    auto nextFixture = [] {
        SelectCompetitionsAll(1);
        return GetClubsNextFixture(PlayerClubId);
    };
    TFixture::Ptr first = nextFixture();
    if (!first) {
        AppLog("Skip to season start");
        for (int days = 0; !first && days < kMaxDaysToFirstFixture; ++days) {
            nextDay();
            CheckSeasonStart(0);
            first = nextFixture();
        }
        if (!first) {
            AppLog("Skip to season start: no fixture for club " + std::to_string(PlayerClubId));
            return;
        }
    } else {
        AppLog("MyFirstFixture: " + first->m_FixtureDate.mGet_String("DD-MMM-YYYY"));
    }
    const TDateTime target = TDateTime::Add("D", -3, first->m_FixtureDate);
    if (julian(first->m_FixtureDate) < julian(dateGame)) {
        AppLog("Retreat to start of season");
        dateGame.Set_DateSerial(target.Year, target.Month, target.Day);
        return;
    }
    // Forward a day at a time, every pass with it; a first fixture up to
    // three days ahead needs no step at all.
    AppLog("Proceed to season start");
    while (julian(dateGame) < julian(target)) {
        nextDay();
        CheckSeasonStart(0);
    }
    AppLog("DateGame set to Start:" + dateGame.mGet_String("DDMMMYYYY"));
}
