#include "game/world/person_selections.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/world/person_queries.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/row_reader.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The statement of a mode over a person table; an unknown mode has none and
// so loads nobody.
TStatement selectStatement(int id, int mode, const std::string& table)
{
    switch (mode) {
    case PersonSelect::ById: return db.Prepare("SELECT * FROM " + table + " WHERE id=?", id);
    case PersonSelect::ClubSquad:
        return db.Prepare("SELECT * FROM " + table +
                              " WHERE ((club=?1 AND onloanto = 0) OR onloanto = ?1) AND (classification=0 OR "
                              "classification=1) ORDER BY id",
                          id);
    case PersonSelect::BestOfNation:
        return db.Prepare("SELECT * FROM " + table +
                              " WHERE nationality=? and classification = 0 ORDER BY globalrankF DESC LIMIT 250",
                          id);
    default: return {};
    }
}

// The match day's quick rows: every person's quick values in id order, the
// squad rows of each club (its players not lent out, then merged in id
// order with those lent to it) and the connection they were read from. A
// snapshot of some clubs only holds the rows of their squads: a quick load
// of anything else reads the rows as they are when it comes.
struct TQuickSnapshot {
    unsigned long long connection = 0;
    bool deferred = false; // taken at the first quick load instead
    bool complete = false; // every person read, not only some clubs' squads
    std::vector<TPerson::TQuickValues> rows;
    std::vector<std::size_t> notLent; // the players of every club not lent out
    std::unordered_map<int, std::vector<std::size_t>> squads;
};
TQuickSnapshot gSnapshot;

// The columns of a quick row, in the order readQuickRow reads them.
constexpr const char* kQuickColumns =
    "id, classification, club, foot, position, secondposition, side, consistency, aggression, "
    "determination, ego, flamboyance, intelligence, squadstatus, onloanto, tacklingF, shootingF, passingF, "
    "headingF, crossingF, dribblingF, setpieceF, weakfootF, flairF, controlF, paceF, accelerationF, strengthF, "
    "staminaF, positioningF, visionF, selectionno, globalrankF, freekickorder, cornerorder, penaltyorder";

// The rows of the squads of the clubs in the JSON array ?1, with the two
// flags of the full snapshot: its players not lent out, then those lent to
// it (the squad query's terms; both halves use an index of person).
std::string squadRowsSql()
{
    const std::string cols = kQuickColumns;
    return "SELECT " + cols + ", 1, 0 FROM person WHERE club IN (SELECT value FROM json_each(?1)) "
           "AND (classification = 0 OR classification = 1) AND onloanto = 0 "
           "UNION ALL SELECT " + cols + ", 0, 1 FROM person WHERE onloanto > 0 "
           "AND onloanto IN (SELECT value FROM json_each(?1)) AND (classification = 0 OR classification = 1) "
           "ORDER BY id";
}

// Reads a quick row by place: the names of kQuickColumns, in their order.
TPerson::TQuickValues readQuickRow(const TStatement& st)
{
    TPerson::TQuickValues v;
    int* const head[] = {&v.id,         &v.classification, &v.club,          &v.foot,       &v.position,
                         &v.secondPosition, &v.side,       &v.consistency,   &v.aggression, &v.determination,
                         &v.ego,        &v.flamboyance,    &v.intelligence,  &v.squadStatus, &v.onLoanTo};
    int col = 0;
    for (int* field : head) *field = st.Int(col++);
    for (float& skill : v.skills) skill = static_cast<float>(st.Double(col++));
    v.selectionNo = st.Int(col++);
    v.globalRank = static_cast<float>(st.Double(col++));
    v.freeKickOrder = st.Int(col++);
    v.cornerOrder = st.Int(col++);
    v.penaltyOrder = st.Int(col++);
    // The quick rows never had a preferred formation.
    v.preferredFormation = 0;
    TPerson::OverlayQuickValues(v);
    return v;
}

// Adds the rows of st (quick columns, then the not-lent and lent flags) to
// the snapshot: the players not lent out to their club's squad, merged in
// id order with those lent to a club.
void addQuickRows(TStatement& st)
{
    std::unordered_map<int, std::vector<std::size_t>> own, lent;
    while (st.Next()) {
        const TPerson::TQuickValues v = readQuickRow(st);
        const std::size_t i = gSnapshot.rows.size();
        if (st.Int(36) != 0) {
            gSnapshot.notLent.push_back(i);
            own[v.club].push_back(i);
        } else if (st.Int(37) != 0) {
            lent[v.onLoanTo].push_back(i);
        }
        gSnapshot.rows.push_back(v);
    }
    for (auto& [club, mine] : own) {
        auto& squad = gSnapshot.squads[club];
        const auto in = lent.find(club);
        if (in == lent.end()) {
            squad = std::move(mine);
            continue;
        }
        squad.resize(mine.size() + in->second.size());
        std::merge(mine.begin(), mine.end(), in->second.begin(), in->second.end(), squad.begin());
        lent.erase(in);
    }
    for (auto& [club, theirs] : lent) gSnapshot.squads[club] = std::move(theirs);
}

// Reads the squads of these clubs as they are now into the snapshot; false
// when the statement cannot be made (no JSON functions in the library).
bool addSquadRows(const std::vector<int>& clubs)
{
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(squadRowsSql());
    if (!st.Ok()) return false;
    st.Bind(1, DbIdList(clubs));
    addQuickRows(st);
    // A club without players still has its (empty) squad read.
    for (const int club : clubs) gSnapshot.squads.try_emplace(club);
    return true;
}

// A quick load the snapshot of some clubs cannot serve: the person, or the
// players of every club not lent out, as they are now.
void loadQuickNow(int id, int mode)
{
    AppLog("SelectPerson: quick rows read now for " + IntToText(id));
    const std::string sql =
        mode == PersonSelect::ById
            ? "SELECT " + std::string(kQuickColumns) + " FROM person WHERE id = ?1"
            : "SELECT " + std::string(kQuickColumns) +
                  " FROM person WHERE (classification = 0 OR classification = 1) AND onloanto = 0 ORDER BY id";
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(sql);
    if (!st.Ok()) return;
    if (mode == PersonSelect::ById) st.Bind(1, id);
    while (st.Next()) TPerson::CreateQuick(readQuickRow(st));
}

// What the quick squad query gives: ((club = id AND onloanto = 0) OR
// onloanto = id) AND a player or player-manager, in id order.
void LoadQuick(int id, int mode)
{
    // Another connection (another career) has no rows until its first match day.
    if (gSnapshot.connection == 0 || gSnapshot.connection != db.ConnectionId()) return;
    if (gSnapshot.deferred) TakeQuickPersonSnapshot();
    const auto& rows = gSnapshot.rows;
    if (mode == PersonSelect::ById) {
        if (!gSnapshot.complete) {
            loadQuickNow(id, mode);
            return;
        }
        const auto it = std::lower_bound(rows.begin(), rows.end(), id,
                                         [](const TPerson::TQuickValues& v, int key) { return v.id < key; });
        if (it != rows.end() && it->id == id) TPerson::CreateQuick(*it);
        return;
    }
    // The quick rows have no nationality: a nation's best load nobody.
    if (mode != PersonSelect::ClubSquad) return;
    if (id == 0) {
        // Club 0: (club = 0 AND onloanto = 0) OR onloanto = 0.
        if (!gSnapshot.complete) {
            loadQuickNow(id, mode);
            return;
        }
        for (const std::size_t i : gSnapshot.notLent) TPerson::CreateQuick(rows[i]);
        return;
    }
    auto it = gSnapshot.squads.find(id);
    if (it == gSnapshot.squads.end() && !gSnapshot.complete) {
        // A club the day did not expect: its squad as it is now, kept for
        // its next load.
        AppLog("SelectPerson: quick squad read now for " + IntToText(id));
        if (!addSquadRows({id})) TakeQuickPersonSnapshot();
        it = gSnapshot.squads.find(id);
    }
    if (it == gSnapshot.squads.end()) return;
    for (const std::size_t i : it->second) TPerson::CreateQuick(gSnapshot.rows[i]);
}

// Empties the snapshot for this connection; the row list keeps its room
// from one match day to the next.
void resetSnapshot()
{
    std::vector<TPerson::TQuickValues> rows = std::move(gSnapshot.rows);
    rows.clear();
    gSnapshot = TQuickSnapshot();
    gSnapshot.rows = std::move(rows);
}

} // namespace

void DeferQuickPersonSnapshot()
{
    gSnapshot.connection = db.ConnectionId();
    gSnapshot.deferred = true;
}

void TakeQuickPersonSnapshot()
{
    resetSnapshot();
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare("SELECT " + std::string(kQuickColumns) +
                               ", "
                               // The squad query's terms as SQL reads them (a NULL matches nothing).
                               "(classification = 0 OR classification = 1) AND onloanto = 0 AS notlent, "
                               "(classification = 0 OR classification = 1) AND onloanto <> 0 AS lent "
                               "FROM person ORDER BY id");
    if (!st.Ok()) {
        AppLog("TakeQuickPersonSnapshot: " + db.LastError());
        return;
    }
    addQuickRows(st);
    gSnapshot.complete = true;
    gSnapshot.connection = db.ConnectionId();
}

void TakeQuickSquadSnapshot(const std::vector<int>& clubs)
{
    resetSnapshot();
    gSnapshot.connection = db.ConnectionId();
    // Without the JSON functions: every person, as before.
    if (!addSquadRows(clubs)) TakeQuickPersonSnapshot();
}

TPerson::Ptr SelectPerson(int id, int mode, int quick)
{
    AppLog("SelectPerson:" + IntToText(id));
    TPerson::list.Clear();
    TPerson::list.Make();
    if (quick != 0) {
        LoadQuick(id, mode);
        if (mode == PersonSelect::ById && !TPerson::list.Empty()) return TPerson::list.First();
        return nullptr;
    }
    if (mode == PersonSelect::BestOfNation) {
        // Sorted by rank in SQL: the store's ranks of the nation's players first.
        FoldRanksOf(db.Prepare("SELECT id FROM person WHERE nationality = ? AND classification = 0", id));
    }
    {
        const TPersonStore::TOverlayRead overlaid;
        TStatement st = selectStatement(id, mode, "person");
        if (st.Ok()) {
            const TRowReader row(st);
            while (st.Next()) TPerson::CreateFromRow(row);
        }
    }
    // Health, contract and every statistics table of the whole list, in one query.
    std::vector<TPerson*> persons;
    for (const auto& p : TPerson::list) persons.push_back(p.get());
    if (mode == PersonSelect::ById && persons.size() > 1) persons.resize(1);
    TPerson::SelectExtraTablesAll(persons, true, true, 0);
    if (mode == PersonSelect::ById && !TPerson::list.Empty()) return TPerson::list.First();
    return nullptr;
}

int SelectSearchPerson(int id)
{
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare("SELECT * FROM person WHERE id=?", id);
    if (!st.Ok()) return 0;
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
    return 0;
}

int SelectCoaches(int simulatedOnly, int unattachedOnly)
{
    if (TPerson::list.Exists()) TPerson::list.Clear();
    std::string sql = "SELECT * FROM person WHERE (classification = 2 OR classification = 1)";
    if (simulatedOnly != 0) sql += " AND simulate = 1";
    if (unattachedOnly != 0) sql += " AND club = 0";
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(sql);
    if (!st.Ok()) return 0;
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
    return 0;
}

int GetNextPersonID()
{
    TStatement st = db.Prepare("SELECT id FROM person ORDER BY id desc");
    int id = 0;
    while (st.Ok() && st.Next()) {
        id = st.Int(0);
        if (id > 0) break;
    }
    return id + 1;
}
