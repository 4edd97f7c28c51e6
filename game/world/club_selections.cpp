/*
 * Loads clubs and national teams from the database into the shared TClub::list and answers small
 * questions about clubs with queries. SelectClub and SelectNationalTeam empty that list first and
 * hand back its first entry; the other Select functions append to it and clear it only on request.
 * GetClubsNextFixture works in the same way through the shared TFixture::list. The counts at the
 * end leave the lists alone, and the two for continental competitions use the same status test as
 * SelectClubsByCondition.
 */
#include "game/world/club_selections.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/row_reader.h"
#include "game/world/fixture_lists.h"

#include <cmath>
#include <vector>

namespace {

// The id of the last row of a one-column query of person ids (0 when none).
int lastId(TStatement st)
{
    // Each row overwrites the one before, so with several matching persons the last one read wins.
    int id = 0;
    while (st.Ok() && st.Next()) id = st.Int(0);
    return id;
}

void clearIfAsked(int clear)
{
    if (clear != 0 && TClub::list.Exists()) TClub::list.Clear();
}

// Light clubs of every row (id, strength), no squads.
void appendLight(TStatement st)
{
    while (st.Ok() && st.Next()) TClub::CreateQuick(st.Int(0), st.Int(1), SquadMode::None, 1, 0);
}

// The common end of both single-club loaders: nullptr when no row was found, and for
// SquadMode::Pick the computer picks the team only now, once the club is in the list.
TClub::Ptr firstClub(int squadMode)
{
    if (!TClub::list.Exists() || TClub::list.Empty()) return nullptr;
    const TClub::Ptr club = TClub::list.First();
    if (squadMode == SquadMode::Pick) club->ComPickTeam(1);
    return club;
}

// The status of a club's first continental competition; an id below 1 or a
// missing competition reads as 0.
int continentalStatus(int competitionId)
{
    return GetDatabaseInt("status", "competition", competitionId);
}

} // namespace

TClub::Ptr SelectClub(int clubId, int squadMode, int light)
{
    AppLog("SelectClub");
    if (TClub::list.Exists()) TClub::list.Clear();

    const int manager = lastId(
        db.Prepare("SELECT id FROM person WHERE club=? AND (classification=1 OR classification=2)", clubId));
    const int formation = lastId(db.Prepare(
        "SELECT preferredformation FROM person WHERE club=? AND (classification=1 OR classification=2)", clubId));

    // The manager and formation found above go only into the full form; the light one does not use
    // them.
    if (light != 0) {
        TStatement st = db.Prepare("SELECT id, strength FROM club WHERE id=?", clubId);
        while (st.Ok() && st.Next()) TClub::CreateQuick(st.Int(0), st.Int(1), squadMode, 1, 0);
    } else {
        TStatement st = db.Prepare("SELECT * FROM club WHERE id=?", clubId);
        const TRowReader row(st);
        while (st.Ok() && st.Next()) {
            TClub values = TClub::FromRow(row);
            values.m_ManagerId = manager;
            values.m_NationalTeam = 0;
            TClub::Create(values, squadMode, formation);
        }
    }
    return firstClub(squadMode);
}

TClub::Ptr SelectNationalTeam(int nationId, int squadMode, int light)
{
    AppLog("SelectNationalTeam:" + IntToText(nationId));
    if (TClub::list.Exists()) TClub::list.Clear();

    // For classification 3 person.club is matched against the nation's id, not a club's.
    const int coach = lastId(db.Prepare("SELECT id FROM person WHERE club=? AND classification=3", nationId));
    const int formation =
        coach > 0 ? lastId(db.Prepare("SELECT preferredformation FROM person WHERE id = ?", coach)) : 0;

    if (light != 0) {
        TStatement st = db.Prepare("SELECT id, strength FROM nation WHERE id=?", nationId);
        while (st.Ok() && st.Next()) TClub::CreateQuick(st.Int(0), st.Int(1), squadMode, 1, 1);
    } else {
        TStatement st = db.Prepare("SELECT * FROM nation WHERE id=?", nationId);
        const TRowReader row(st);
        while (st.Ok() && st.Next()) {
            // A nation row has the club's kit columns; the rest is mapped.
            TClub values = TClub::FromRow(row);
            // What a nation row lacks or means differently from a club row is overwritten after
            // FromRow: the team's nation is its own id, and competitions, region and finances are
            // zeroed.
            values.m_SixLetterName = row.Text("tla");
            values.m_Nickname.clear();
            values.m_Nation = values.m_Id;
            values.m_RivalClub = {row.Int("rivalnation1"), row.Int("rivalnation2"), row.Int("rivalnation3")};
            values.m_FinancialStatus = 0;
            values.m_FanLoyalty = 0;
            values.m_Competition = {0, 0, 0};
            values.m_BTeamOf = 0;
            values.m_Region = 0;
            values.m_ManagerId = coach;
            values.m_NationalTeam = 1;
            TClub::Create(values, squadMode, formation);
        }
    }
    return firstClub(squadMode);
}

int SelectClubsByDivision(int competitionId, int clear, int)
{
    AppLog("SelectClubsByDivision");
    clearIfAsked(clear);
    appendLight(db.Prepare("SELECT id, strength FROM club WHERE division=?", competitionId));
    return 0;
}

int SelectClubsByNation(int nationId, int clear)
{
    AppLog("SelectClubsByNation");
    clearIfAsked(clear);
    appendLight(db.Prepare("SELECT id, strength FROM club WHERE nation=?", nationId));
    return 0;
}

int SelectClubsByContinentalComp1(int competitionId, int clear)
{
    AppLog("SelectClubsByContinentalComp:" + IntToText(competitionId));
    clearIfAsked(clear);
    appendLight(db.Prepare(
        "SELECT id, strength FROM club WHERE continentalcompetition1 = ? ORDER BY nation ASC, strength DESC",
        competitionId));
    AppLog("SelectClubsByContinentalComp Count:" + IntToText(static_cast<long long>(TClub::list.Count())));
    return 0;
}

int SelectClubsByCondition(int competitionId, int placeCode, int clear)
{
    AppLog("SelectClubsByCondition");
    clearIfAsked(clear);
    // Comes after the clearing, so another code with clear set leaves an empty list.
    if (placeCode != 101 && placeCode != 107) return 0;
    TStatement st =
        db.Prepare("SELECT id, strength, continentalcompetition1 FROM club WHERE division=?", competitionId);
    while (st.Ok() && st.Next()) {
        const int competition = st.Int(2);
        const int status = continentalStatus(competition);
        // A club without a continental competition reads as status 0 and so meets 101; 107 needs
        // both a competition and a status above 0.
        if ((placeCode == 101 && status == 0) || (placeCode == 107 && competition > 0 && status > 0))
            TClub::CreateQuick(st.Int(0), st.Int(1), SquadMode::None, 1, 0);
    }
    return 0;
}

std::string GetClubNameFromId(int teamId, int shortName)
{
    // For example, -7 gives the locale's text for Team and then 7. Widening to long long first
    // lets even the smallest int be negated.
    if (teamId < 0) return GetLocaleText("Team") + " " + IntToText(-static_cast<long long>(teamId));
    if (shortName != 0) {
        std::string s = GetDatabaseString("shortname", "club", teamId);
        if (!s.empty()) return s;
    }
    return GetDatabaseString("name", "club", teamId);
}

TFixture::Ptr GetClubsNextFixture(int clubId)
{
    SelectFixturesByClub(clubId);
    if (!TFixture::list.Exists()) {
        AppLog("No list");
        return nullptr;
    }
    // Sorted by ascending date, so the first fixture with result 0 is the earliest unplayed one.
    // The shared sort key stays on Date afterwards.
    TFixture::m_SortBy = SortKey::Date;
    TFixture::list.Sort(true);
    for (const auto& f : TFixture::list)
        if (f->m_Result == 0) return f;
    return nullptr;
}

namespace {

float stadiumCoordinate(int clubId, const char* column)
{
    // Finds the club's stadium id, then the coordinate in that stadium's row; a missing stadium
    // row gives 0.0. The column name is joined into the SQL because a name cannot be bound as a
    // parameter, so pass only fixed names, as both callers do.
    int stadium = 0;
    {
        TStatement st = db.Prepare("SELECT stadium FROM club WHERE id = ?", clubId);
        if (st.Ok() && st.Next()) stadium = st.Int(0);
    }
    TStatement st = db.Prepare(std::string("SELECT ") + column + " FROM stadium WHERE id = ?", stadium);
    return st.Ok() && st.Next() ? static_cast<float>(st.Double(0)) : 0.0f;
}

} // namespace

float GetLatitude(int clubId) { return stadiumCoordinate(clubId, "latitude"); }
float GetLongitude(int clubId) { return stadiumCoordinate(clubId, "longitude"); }

float GetClubAveragePlayerRank(int clubId)
{
    // The person store may hold a newer rank than the table, so this scope covers the read and
    // Changed replaces such a value below.
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare("SELECT globalrankF, id FROM person WHERE club = ? AND classification = 0", clubId);
    long long sum = 0;
    int n = 0;
    while (st.Ok() && st.Next()) {
        // The whole part, as the leading number of the stored text.
        double v = st.Double(0);
        PersonStore().Changed(st.Int(1), TPersonStore::GlobalRankF, v);
        // Each rank is cut to its whole part before adding: 70.9 and 71.8 add up to 141, mean
        // 70.5. A value that is not finite adds 0, but its player still counts in n.
        sum += std::isfinite(v) ? static_cast<long long>(std::trunc(v)) : 0;
        ++n;
    }
    return n > 0 ? static_cast<float>(static_cast<double>(sum) / n) : 0.0f;
}

int GetNextClubID()
{
    // Highest id first, so the loop normally ends after one row: 412 gives 413, and an empty table
    // gives 1.
    TStatement st = db.Prepare("SELECT id FROM club ORDER BY id DESC");
    int id = 0;
    while (st.Ok() && st.Next()) {
        id = st.Int(0);
        if (id >= 1) break;
    }
    return id + 1;
}

int ClubsInThisNationCheck(int nationId, int simulatedOnly)
{
    TStatement st = db.Prepare(simulatedOnly != 0 ? "SELECT id FROM tempclub WHERE nation=? AND simulate = 1"
                                                  : "SELECT id FROM tempclub WHERE nation=?",
                               nationId);
    while (st.Ok() && st.Next())
        if (st.Int(0) >= 1) return 1;
    return 0;
}

int CountTeamsInDivision(int competitionId)
{
    TStatement st = db.Prepare("SELECT count() FROM club WHERE division=?", competitionId);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

int CountTeamsNotInContinentalComps(int competitionId)
{
    TStatement st = db.Prepare("SELECT continentalcompetition1 FROM club WHERE division = ?", competitionId);
    int n = 0;
    // The ids are gathered first and the statement is finalized before continentalStatus looks up
    // each of them.
    std::vector<int> listed;
    while (st.Ok() && st.Next()) {
        const int c = st.Int(0);
        if (c < 1)
            ++n;
        else
            listed.push_back(c);
    }
    st.Finalize();
    for (const int c : listed)
        if (continentalStatus(c) == 0) ++n;
    AppLog("CountTeamsNotInContinentalComps: " + IntToText(n));
    return n;
}

int CountTeamsInContinentalComps(int competitionId)
{
    TStatement st = db.Prepare(
        "SELECT continentalcompetition1 FROM club WHERE division = ? AND continentalcompetition1 > 0", competitionId);
    std::vector<int> listed;
    while (st.Ok() && st.Next()) listed.push_back(st.Int(0));
    st.Finalize();
    int n = 0;
    // Only a status above 0 counts, so on the same data no club is counted both here and in
    // CountTeamsNotInContinentalComps.
    for (const int c : listed)
        if (continentalStatus(c) > 0) ++n;
    return n;
}
