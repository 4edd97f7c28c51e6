// Clubs: creation, squads (club and national), formations, writing back.
#include "game/model/club.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/ports.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/row_reader.h"

#include <algorithm>
#include <ostream>

// LoadFormation takes this for the user's club when PlayerId is 0.
int PlayerFormation = 0;

namespace {

// Squad groups of the national squad.
enum Group { Keepers, Defence, Midfield, Attack, NoGroup };

// The result indexes the counters in LoadInternationalSquad, so the order of Group must match the
// limits there. NoGroup is counted but has no limit entry.
Group groupOf(int position)
{
    switch (position) {
    case 1: return Keepers;
    case 2:
    case 3: return Defence;
    case 4:
    case 5:
    case 6: return Midfield;
    case 7:
    case 8: return Attack;
    default: return NoGroup;
    }
}

} // namespace

TClub::TClub()
{
    // Marks the squad as existing even when mode -1 loads nobody into it.
    l_Squad.Make();
}

// Only copies columns: no squad or formation is loaded and the club does not enter the list. The
// manager and the national team flag are not read from the row and keep their defaults.
TClub TClub::FromRow(const TRowReader& row)
{
    TClub c;
    c.m_Id = row.Int("id");
    c.m_Name = row.Text("name");
    c.m_ShortName = row.Text("shortname");
    c.m_SixLetterName = row.Text("sixlettername");
    c.m_Nickname = row.Text("nickname");
    c.m_Nation = row.Int("nation");
    c.m_Strength = row.Int("strength");
    c.m_Stadium = row.Int("stadium");
    c.m_RivalClub = {row.Int("rivalclub1"), row.Int("rivalclub2"), row.Int("rivalclub3")};
    c.m_FinancialStatus = row.Int("financialstatus");
    c.m_FanLoyalty = row.Int("fanloyalty");
    c.m_Competition = {row.Int("division"), row.Int("continentalcompetition1"), row.Int("continentalcompetition2")};
    for (int k = 0; k < 4; ++k) c.m_Kit[k] = TKit::FromRow(row, k);
    c.m_BTeamOf = row.Int("bteamof");
    c.m_Region = row.Int("region");
    return c;
}

TClub::Ptr TClub::Create(const TClub& values, int squadMode, int formationId)
{
    AppLog("TClub.Create:" + values.m_Name);
    // Fields are copied one by one into a new object, so the club starts with its own squad and
    // formation and does not share those of values. A field added to the class has to be added
    // here as well to survive.
    auto c = std::make_shared<TClub>();
    c->m_Id = values.m_Id;
    c->m_Name = values.m_Name;
    c->m_ShortName = values.m_ShortName;
    c->m_SixLetterName = values.m_SixLetterName;
    c->m_Nickname = values.m_Nickname;
    c->m_Nation = values.m_Nation;
    c->m_Strength = values.m_Strength;
    c->m_Stadium = values.m_Stadium;
    c->m_RivalClub = values.m_RivalClub;
    c->m_FinancialStatus = values.m_FinancialStatus;
    c->m_FanLoyalty = values.m_FanLoyalty;
    c->m_Competition = values.m_Competition;
    c->m_Kit = values.m_Kit;
    c->m_BTeamOf = values.m_BTeamOf;
    c->m_Region = values.m_Region;
    c->m_ManagerId = values.m_ManagerId;
    c->m_NationalTeam = values.m_NationalTeam;
    // Drawn once per club, so a random sort compares fixed numbers.
    c->m_RandNo = Rand(1, 1000);
    // Must exist before LoadFormation, which returns at once without it.
    c->m_Formation = std::make_shared<TFormation>();
    c->LoadFormation(formationId);
    if (c->m_NationalTeam)
        c->LoadInternationalSquad(squadMode, 0);
    else
        c->LoadSquad(squadMode, 0);
    // The club enters the list only after its squad is loaded; code called during loading does not
    // find it there yet.
    return list.Append(c);
}

// Leaves the names and most other fields at their defaults and does not load the formation. The
// strength is needed because LoadSquad gives it to the fillers.
TClub::Ptr TClub::CreateQuick(int id, int strength, int squadMode, int tableFlag, int nationalTeam)
{
    AppLog("TClub.CreateQuick:" + IntToText(id));
    auto c = std::make_shared<TClub>();
    c->m_Id = id;
    c->m_Strength = strength;
    c->m_NationalTeam = nationalTeam;
    c->m_RandNo = Rand(1, 1000);
    c->m_Formation = std::make_shared<TFormation>();
    if (nationalTeam)
        c->LoadInternationalSquad(squadMode, tableFlag);
    else
        c->LoadSquad(squadMode, tableFlag);
    return list.Append(c);
}

TClub::Ptr TClub::CreateDummyClub(int id)
{
    // Has neither squad members nor a formation object, so code using m_Formation has to check it
    // first, as ListSquad does.
    auto c = std::make_shared<TClub>();
    c->m_Id = id;
    c->m_RandNo = Rand(1, 1000);
    return list.Append(c);
}

TClub::PersonPtr TClub::SelectPersonFromSquadBySelectionNo(int selectionNo) const
{
    // Returns the first match in squad order. Many persons can share Selection::NotSelected, so
    // asking for that number gives just one of them.
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo == selectionNo) return p;
    return nullptr;
}

TClub::PersonPtr TClub::SelectPersonFromSquadById(int id) const
{
    for (const auto& p : l_Squad)
        if (p->m_Id == id) return p;
    return nullptr;
}

int TClub::LoadSquad(int mode, int tableFlag)
{
    // Mode -1 leaves the squad as it was.
    if (mode == -1) return 0;
    // The persons arrive in the program-wide TPerson::list. The squad then shares those objects,
    // so a selection number changed below changes in both lists.
    World().SelectPerson(m_Id, 1, tableFlag);
    if (mode == 0) {
        // Has to come before the squad is copied, since the squad takes over the list's order.
        TPerson::m_SortBy = SortKey::SelectionNo;
        TPerson::list.Sort(true);
    }
    l_Squad.Clear();
    l_Squad.Make();
    for (const auto& p : TPerson::list) l_Squad.Append(p);

    const int n = static_cast<int>(l_Squad.Count());
    // The last index to fill, not a count: a squad reaches at least 17 persons with a PlayerId and
    // 23 without. With 14 loaded and a PlayerId, i runs over 14, 15 and 16 and adds three fillers;
    // with 17 it adds none.
    const int last = PlayerId != 0 ? 16 : 22;
    for (int i = n; i <= last; ++i) l_Squad.Append(TPerson::CreateDummy(m_Strength));

    if (mode == 0) {
        // Doubled selection numbers: the first in list order keeps it.
        for (const auto& x : TPerson::list) {
            // If three persons hold number 9, the first clears the other two, which this test then
            // skips. Fillers are not in TPerson::list and take no part.
            if (x->m_SelectionNo >= Selection::NotSelected) continue;
            for (const auto& y : TPerson::list)
                if (y != x && y->m_SelectionNo == x->m_SelectionNo) y->m_SelectionNo = Selection::NotSelected;
        }
        // Runs after the doubles are cleared, so when the keeper of a number is not eligible the
        // number ends up unused and does not pass to another holder.
        CheckSquadForEligibility();
    }
    return 0;
}

int TClub::LoadInternationalSquad(int mode, int tableFlag)
{
    if (mode == -1) return 0;
    World().SelectPerson(m_Id, 2, tableFlag);
    l_Squad.Clear();
    l_Squad.Make();

    // A call-up counts while its day number lies after this one.
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    // One counter for each Group value, NoGroup included, because the first pass can take a person
    // of any position.
    int count[5] = {};
    int total = 0;
    auto take = [&](const PersonPtr& p) {
        l_Squad.Append(p);
        ++count[groupOf(p->m_Position)];
        ++total;
    };
    // Persons already called up keep their place first, whatever their group's limit or the total.
    for (const auto& p : TPerson::list)
        if (p->m_InternationalSelection > today) take(p);

    // Keepers, defence, midfield and attack, together 24. A group that the first pass overfilled
    // takes nobody more, and the total can then reach 24 before the other groups are full.
    static const int kLimit[4] = {2, 8, 8, 6};
    // Fills the open places in list order, so whoever stands earlier in TPerson::list is
    // preferred.
    for (const auto& p : TPerson::list) {
        if (total >= 24) break;
        // The user's own footballer needs 30 career starts to be picked here. The first pass does
        // not ask for this, so an existing call-up stays valid.
        if (p->m_Id == PlayerId && PlayerId != 0 && GetDatabaseInt("started", "personstatscareer", PlayerId) < 30)
            continue;
        // Compares pointers, which works because the squad holds the same objects as the list.
        if (std::find(l_Squad.begin(), l_Squad.end(), p) != l_Squad.end()) continue;
        const Group g = groupOf(p->m_Position);
        if (g != NoGroup && count[g] < kLimit[g]) take(p);
    }

    // Club against country: the user's footballer called up on a match day of his club.
    const PersonPtr user = PlayerId != 0 ? SelectPersonFromSquadById(PlayerId) : nullptr;
    if (user) {
        // Without a next fixture there is no date and so no clash.
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        if (next && TDateTime::Diff("D", dateGame, *next) == 0) {
            // Any answer but 0 means he plays for his country. Either choice costs 10 on one side
            // and earns 5 on the other.
            if (Screens().Message("CMESSAGE_INTERNATIONALCLASH", "", "", 0)) {
                World().UpdateRelationship(1, -10.0f);
                World().UpdateRelationship(9, 5.0f);
                // Only moves an older day up to today; a later one is kept.
                if (user->m_InternationalSelection < today) user->m_InternationalSelection = today;
                user->UpdateStats(1, StatsIndex::International);
            } else {
                auto& items = l_Squad.Items();
                // The local pointer keeps the person alive while he is removed. Nobody replaces
                // him, so the squad is one smaller, and TPerson::list still holds him.
                items.erase(std::remove(items.begin(), items.end(), user), items.end());
                World().UpdateRelationship(9, -10.0f);
                World().UpdateRelationship(1, 5.0f);
            }
        }
    }
    return 0;
}

int TClub::LoadFormation(int id)
{
    AppLog("LoadFormation: " + m_Name);
    if (!m_Formation) return 0;
    // Replaces whatever id the caller passed, and comes before the test for -1 so that a
    // PlayerFormation of -1 is looked up as well.
    if (PlayerId == 0 && m_Id == PlayerClubId && !m_NationalTeam) id = PlayerFormation;
    if (id == -1) {
        const char* sql = m_NationalTeam
                              ? "SELECT preferredformation FROM person WHERE club=? AND classification=3"
                              : "SELECT preferredformation FROM person WHERE club=? AND (classification=1 OR "
                                "classification=2)";
        // Reads through every row, so with several matching persons the last one decides.
        TStatement st = db.Prepare(sql, m_Id);
        while (st.Ok() && st.Next()) id = st.Int(0);
    }
    const TMatchPort& match = Match();
    // A running match of type 6 or 8 overrides both the caller's formation and the preferred one.
    if (match.Running()) {
        if (match.FixtureMatchType() == 6) id = 4;
        if (match.FixtureMatchType() == 8) id = 0;
    }
    // Id 0 loads nothing: the formation keeps its contents and only its labels are renewed.
    if (id == 0)
        m_Formation->UpdateLabels();
    else
        m_Formation->Load(id);
    return 0;
}

int TClub::ResetPersonMatchStatsAll()
{
    for (const auto& p : l_Squad) p->ResetMatchStats();
    return 0;
}

int TClub::CheckSquadForEligibility()
{
    AppLog("CheckSquadForEligibility");
    // Tests only selection numbers below 16; the others are left alone, eligible or not.
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo < 16 && !p->ElegibleToPlay(0, m_NationalTeam)) p->m_SelectionNo = Selection::NotSelected;
    return 0;
}

int TClub::UpdateSquadSelectionNos()
{
    AppLog("UpdateSquadSelectionNos");
    // Lives until the return, so the whole squad is written within one batch.
    TDbBatch batch;
    // Light persons too: a match day loads its clubs light, and the pick is
    // what the screens show of that day. Fillers (id 0) have no row.
    for (const auto& p : l_Squad)
        if (p->m_Id > 0) p->UpdateSelectionNo(0);
    return 0;
}

int TClub::UpdatePlayersInDatabase()
{
    AppLog("UpdatePlayersInDatabase");
    TDbBatch batch;
    for (const auto& p : l_Squad) p->UpdateDatabase(0);
    return 0;
}

int TClub::SetInternationalSelection(int dayNumber)
{
    TDbBatch batch;
    for (const auto& p : l_Squad) {
        // LoadInternationalSquad keeps a person for as long as this day lies after the game date,
        // so dayNumber sets when the call-up ends.
        p->m_InternationalSelection = dayNumber;
        // Quick players get the day number but no change to their statistics.
        if (!p->m_QuickPlayer) p->UpdateStats(0, StatsIndex::International);
        // The test for 0 keeps the news away when there is no user's footballer, as fillers also
        // have id 0.
        if (p->m_Id == PlayerId && PlayerId != 0) {
            TNewsArgs news;
            news.type = 4;
            news.key = "CNEWS_INTSELECTION";
            news.personId = PlayerId;
            news.sound = 3;
            news.listFlag = 1;
            Screens().AddNewsItem(news);
        }
    }
    return 0;
}

int TClub::ListSquad(std::ostream* out)
{
    if (!out) return 0;
    *out << m_Name << "\r\n";
    // Changes the program-wide sort key of persons and reorders the squad itself, not a copy; both
    // stay that way after the listing.
    TPerson::m_SortBy = SortKey::SelectionNo;
    l_Squad.Sort(true);
    int n = 0;
    for (const auto& p : l_Squad) {
        const std::string place =
            m_Formation ? Screens().GetTacticsPositionString(p->m_SelectionNo, *m_Formation) : std::string();
        *out << ++n << "," << place << "," << p->m_Id << "," << p->m_FirstName << " " << p->m_LastName << "\r\n";
    }
    return 0;
}

int TClub::Compare(const TClub& o) const
{
    if (this == &o) return 0;
    switch (m_SortBy) {
    // The arguments are swapped so that an ascending sort puts the strongest first: 80 against 60
    // answers -1.
    case SortKey::Strength: return CompareKey(o.m_Strength, m_Strength);
    case SortKey::Name: return CompareKey(m_Name, o.m_Name);
    case SortKey::Random: return CompareKey(m_RandNo, o.m_RandNo);
    // The id breaks ties, so two clubs of equal harmony and different ids get the same order
    // whichever is asked.
    case SortKey::Harmony: return CompareKey(std::pair(m_Harmony, m_Id), std::pair(o.m_Harmony, o.m_Id));
    // An unknown key answers 0, which leaves the list in its order in both directions.
    default: return 0;
    }
}
