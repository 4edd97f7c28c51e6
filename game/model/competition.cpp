/*
 * Turns rows of table competition into objects and orders them for sorting. Create and
 * SelectCompetition both apply the same fix-ups and then ask World() for the linked stages, but
 * only Create adds its result to the shared list. The fix-ups derive values that a row doesn't
 * hold, so an object straight from FromRow isn't complete yet. Compare chooses its keys by the
 * static m_SortBy, which all competitions share, so it has to be set before a sort starts.
 */
#include "game/model/competition.h"

#include "app/sqliter.h"
#include "game/ports.h"
#include "game/worldcore/row_reader.h"

#include <tuple>

namespace {

// Status 0 takes key 5, which puts it behind statuses 1 to 4 and level with 5.
int statusRank(int status)
{
    return status == 0 ? 5 : status;
}

// A type not named here gets group 0, the lowest key of the type sort.
int typeGroup(int type)
{
    switch (type) {
    case CCOMPTYPE_LEAGUECONTINUATION: return 1;
    case CCOMPTYPE_BESTPLACED:
    case CCOMPTYPE_POOL:
    case 5: return 2;
    case CCOMPTYPE_KO: return 3;
    default: return 0;
    }
}

} // namespace

// The priority and both links aren't read from the row; they stay 0 until Create or
// SelectCompetition derives them.
TCompetition TCompetition::FromRow(const TRowReader& row)
{
    TCompetition c;
    c.m_Id = row.Int("id");
    c.m_Name = row.Text("name");
    c.m_TLA = row.Text("tla");
    c.m_Locale = row.Int("locale");
    c.m_Level = row.Int("level");
    c.m_Based = row.Int("based");
    c.m_CompetitionType = row.Int("competitiontype");
    c.m_StartYear = row.Int("startyear");
    c.m_StartMonth = row.Int("startmonth");
    c.m_StartWeek = row.Int("startweek");
    c.m_Duration = row.Int("duration");
    c.m_Break = row.Int("break");
    c.m_PrimaryMatchDay = row.Int("primarymatchday");
    c.m_SecondaryMatchDay = row.Int("secondarymatchday");
    c.m_Groups = row.Int("groups");
    c.m_Rounds = row.Int("rounds");
    c.m_NoofLegs = row.Int("nooflegs");
    c.m_Region = row.Int("region");
    c.m_MidBreakMonth = row.Int("midbreakmonth");
    c.m_MidBreakWeek = row.Int("midbreakweek");
    c.m_MidBreakDuration = row.Int("midbreakduration");
    c.m_Status = row.Int("status");
    c.m_Simulate = row.Int("simulate");
    return c;
}

// The fix-ups that both ways of loading apply.
void TCompetition::applyFixUps()
{
    if (m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) m_StartYear = m_StartMonth = m_StartWeek = 0;
    if (m_Groups < 1) m_Groups = 1;
    // A combination that matches no branch, such as level 0 with locale 3, keeps priority 0.
    m_Priority = 0;
    if (m_Level == 0 && m_Locale == 0)
        m_Priority = m_CompetitionType == CCOMPTYPE_LEAGUE ? 4 : m_CompetitionType == CCOMPTYPE_KO ? 3 : 5;
    else if (m_Level == 0 && (m_Locale == 1 || m_Locale == 2))
        m_Priority = 2;
    else if (m_Level == 1)
        m_Priority = 1;
}

TCompetition::Ptr TCompetition::Create(TCompetition values)
{
    auto c = std::make_shared<TCompetition>(std::move(values));
    if (c->m_PrimaryMatchDay == 99) c->m_PrimaryMatchDay = 6;
    c->applyFixUps();
    // Only knock-outs and league continuations are linked to other stages.
    if (c->m_CompetitionType == CCOMPTYPE_KO) {
        c->m_PrevCompId = World().GetPrevCompetitionId(c->m_Id);
        c->m_NextCompId = World().GetNextCompetitionId(c->m_Id);
    } else if (c->m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        // Both links of a league continuation get the same id here.
        c->m_PrevCompId = c->m_NextCompId = World().GetPrevLeagueContinuationCompetitionId(c->m_Id);
    }
    return list.Append(std::move(c));
}

TCompetition::Ptr TCompetition::SelectCompetition(int id)
{
    auto c = std::make_shared<TCompetition>();
    TStatement st = db.Prepare("SELECT * FROM competition WHERE id = ?", id);
    const TRowReader row(st);
    if (st.Next()) *c = FromRow(row);
    // This runs for a missing row too, so even an empty competition ends up with one group.
    c->applyFixUps();
    if (c->m_CompetitionType == CCOMPTYPE_KO || c->m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        c->m_PrevCompId = World().GetPrevCompetitionId(c->m_Id);
        c->m_NextCompId = World().GetNextCompetitionId(c->m_Id);
    }
    return c;
}

int TCompetition::Compare(const TCompetition& o) const
{
    if (this == &o) return 0;
    switch (m_SortBy) {
    case 1: return CompareKey(m_Name, o.m_Name);
    case 3:
        // Tuples compare from left to right: m_Based counts only at equal priority, the status
        // only when both are equal, and the id settles the rest.
        return CompareKey(std::tuple(m_Priority, m_Based, statusRank(m_Status), m_Id),
                          std::tuple(o.m_Priority, o.m_Based, statusRank(o.m_Status), o.m_Id));
    case 4: {
        if (m_StartMonth == 0) return -1;
        // Year decides before month and month before week: (2024, 8, 1) against (2024, 7, 3) gives
        // 1, because 8 > 7 settles it before the weeks are compared.
        const auto mine = std::tuple(m_StartYear, m_StartMonth, m_StartWeek);
        const auto theirs = std::tuple(o.m_StartYear, o.m_StartMonth, o.m_StartWeek);
        if (mine != theirs) return mine < theirs ? -1 : 1;
        // Equal dates: kept in place when this one comes first by priority and id.
        if (m_Priority < o.m_Priority || (m_Priority == o.m_Priority && m_Id <= o.m_Id)) return 0;
        return 1;
    }
    case 33: return CompareKey(m_Id, o.m_Id);
    case 45:
        return CompareKey(std::tuple(typeGroup(m_CompetitionType), statusRank(m_Status), m_StartYear, m_StartMonth,
                                     m_StartWeek),
                          std::tuple(typeGroup(o.m_CompetitionType), statusRank(o.m_Status), o.m_StartYear,
                                     o.m_StartMonth, o.m_StartWeek));
    default: return 0;
    }
}
