/*
 * Gives the computer-run clubs their wanted players. SetUpShortLists drives it: it prepares
 * tempperson, has the shortlist tables remade and surplus players listed, loads the pool, then
 * walks the simulated clubs and allows each at most three searches. The entries found stay in
 * memory until the end and reach shortlist through shortlist2, which sheds duplicates. The pool
 * and the SQL branches must give the same answers, because a failed load sends the searches to
 * SQL.
 */
#include "game/world/transfer_list.h"
#include "game/world/temp_person_table.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/formation.h"
#include "game/ports.h"
#include "game/model/transfer_priority.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {


// Keys are the position number plus 10, and 17 takes in both 7 and 8. Any other key gives nullptr,
// which callers must test for before joining the text into a query.
const char* PositionFilter(int key)
{
    switch (key) {
    case 11: return "(position = 1)";
    case 13: return "(position = 3 OR secondposition = 3)";
    case 14: return "(position = 4 OR secondposition = 4)";
    case 15: return "(position = 5 OR secondposition = 5)";
    case 16: return "(position = 6 OR secondposition = 6)";
    case 17: return "(position = 7 OR secondposition = 7 OR position = 8 OR secondposition = 8)";
    default: return nullptr;
    }
}

// The text starts with AND because it is appended straight after a position condition. Sides 3, 4
// and 5 each satisfy two keys and 6 all three; an unknown key adds no condition, so any side
// passes.
const char* SideFilter(int key)
{
    switch (key) {
    case 20: return " AND (side = 0 OR side = 3 OR side = 4 OR side = 6)";
    case 22: return " AND (side = 1 OR side = 3 OR side = 5 OR side = 6)";
    case 21: return " AND (side = 2 OR side = 4 OR side = 5 OR side = 6)";
    default: return "";
    }
}

// The same tests as PositionFilter and SideFilter, on values read.
bool positionFits(int key, int position, int second)
{
    const auto either = [&](int v) { return position == v || second == v; };
    switch (key) {
    case 11: return position == 1;
    case 13: return either(3);
    case 14: return either(4);
    case 15: return either(5);
    case 16: return either(6);
    case 17: return either(7) || either(8);
    default: return false;
    }
}

bool sideFits(int key, int side)
{
    switch (key) {
    case 20: return side == 0 || side == 3 || side == 4 || side == 6;
    case 22: return side == 1 || side == 3 || side == 5 || side == 6;
    case 21: return side == 2 || side == 4 || side == 5 || side == 6;
    default: return true;
    }
}

} // namespace

// The players (classification 0) of tempperson, read once for all the
// shortlists of a window: nothing writes tempperson while they are made.
class TTransferPool {
public:
    // Load fills this by position, so the order of the fields must follow the columns of its
    // SELECT.
    struct Row {
        double rank;
        int id, club, favourite, position, second, side, contractStart, simulate;
    };

    // False (and no pool) when a value the searches test is NULL: SQL's
    // comparisons with NULL are left to SQL.
    bool Load()
    {
        byRank_.clear();
        byClub_.clear();
        TStatement st = db.Prepare("SELECT globalrankF, id, club, favouriteclub, position, secondposition, side, "
                                   "contractstartyear, simulate FROM tempperson WHERE classification = 0");
        while (st.Ok() && st.Next()) {
            for (int c = 0; c < 9; ++c)
                if (st.IsNull(c)) {
                    byRank_.clear();
                    return false;
                }
            byRank_.push_back({st.Double(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6),
                               st.Int(7), st.Int(8)});
        }
        if (!st.Ok()) return false;
        // Find's binary search needs ascending ranks. The sort must also come before byClub_ is
        // filled, since that map holds addresses of rows and sorting moves their contents.
        std::stable_sort(byRank_.begin(), byRank_.end(), [](const Row& a, const Row& b) { return a.rank < b.rank; });
        for (const Row& r : byRank_) byClub_[r.club].push_back(&r);
        return true;
    }

    // The club's players that fit the position and side keys: their number and
    // the sum of their ranks' whole parts.
    std::pair<int, long long> Slot(int clubId, int positionKey, int sideKey) const
    {
        int n = 0;
        long long sum = 0;
        const auto players = byClub_.find(clubId);
        if (players == byClub_.end()) return {0, 0};
        for (const Row* r : players->second)
            if (positionFits(positionKey, r->position, r->second) && sideFits(sideKey, r->side)) {
                ++n;
                // Each rank loses its fraction before the addition, as in the SQL branch of
                // SetUpShortLists: 71.9 and 64.2 give 135.
                sum += static_cast<long long>(r->rank);
            }
        return {n, sum};
    }

    // As GetTransferTarget's search: (id, club) in id order.
    std::vector<std::pair<int, int>> Find(int clubId, int positionKey, int sideKey, int year, double above,
                                          double below) const
    {
        std::vector<std::pair<int, int>> out;
        // Both bounds are exclusive: the search starts at the first rank greater than above and
        // stops at the first that reaches below. Between 70 and 72.1 a rank of exactly 70 is left
        // out and 72 can be taken.
        auto it = std::upper_bound(byRank_.begin(), byRank_.end(), above,
                                   [](double v, const Row& r) { return v < r.rank; });
        for (; it != byRank_.end() && it->rank < below; ++it) {
            const Row& r = *it;
            if (r.simulate == 1 && positionFits(positionKey, r.position, r.second) && sideFits(sideKey, r.side) &&
                r.contractStart < year && r.club != clubId && r.club != r.favourite)
                out.emplace_back(r.id, r.club);
        }
        // Id order matches the ORDER BY of the SQL branch, so the same random numbers pick the
        // same players either way.
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::vector<Row> byRank_;
    // Pointers into byRank_, valid only while that vector is left unchanged; Load clears both
    // together.
    std::unordered_map<int, std::vector<const Row*>> byClub_;
};

namespace {

std::vector<int> SimulatedClubs()
{
    std::vector<int> out;
    TStatement st = db.Prepare("SELECT id FROM club WHERE simulate = 1 ORDER BY id");
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

// One statement, bound once per row, in one batch.
template <typename Row, typename Bind>
void RunAll(const char* sql, const std::vector<Row>& rows, Bind bind)
{
    TDbBatch batch;
    TStatement st = db.Prepare(sql);
    for (const Row& r : rows) {
        st.Reset(true);
        bind(st, r);
        st.Run();
    }
}

// Calls the host only when the whole percentage has risen. With 250 clubs, steps 1 and 2 give 0
// and show nothing, step 3 shows 1, step 4 is still 1 and step 5 shows 2.
class Progress {
public:
    Progress(int total, std::string label) : total_(total), label_(std::move(label)) {}
    void Step(int done)
    {
        if (total_ <= 0) return;
        // Multiplied first: with more than 100 clubs 100 / total is 0.
        const int v = static_cast<int>(static_cast<long long>(done) * 100 / total_);
        if (v > shown_) {
            shown_ = v;
            DayLoopHost().SetProgressBar(v, label_);
        }
    }

private:
    int total_;
    std::string label_;
    int shown_ = 0;
};

} // namespace

int GetTransferTarget(std::vector<TShortListEntry>& entries, int clubId, int positionKey, int sideKey,
                      float averageRank, const TTransferPool* pool)
{
    const char* position = PositionFilter(positionKey);
    if (position == nullptr) return 0;
    // The range reaches 1 to 5 percent above the average: 70 with a draw of 3 gives 72.1. An
    // average of 0 makes both bounds 0, so nobody is found.
    const float upper = averageRank + averageRank * static_cast<float>(Rand(1, 5)) / 100.0f;
    std::vector<std::pair<int, int>> found;
    if (pool) {
        found = pool->Find(clubId, positionKey, sideKey, dateGame.Year, averageRank, upper);
    } else {
        TStatement st = db.Prepare(std::string("SELECT id, club FROM tempperson WHERE classification = 0 AND "
                                               "simulate = 1 AND ") +
                                       position + SideFilter(sideKey) +
                                       " AND contractstartyear < ? AND globalrankF > ? AND globalrankF < ? AND "
                                       "club <> ? AND club <> favouriteclub ORDER BY id",
                                   dateGame.Year, averageRank, upper, clubId);
        while (st.Ok() && st.Next()) found.emplace_back(st.Int(0), st.Int(1));
    }
    // Three at random, drawn from the game's generator.
    const int n = std::min<int>(3, static_cast<int>(found.size()));
    // A partial shuffle: place i takes a random entry from i to the end, so no entry is drawn
    // twice. With two found, the last draw is from 1 to 1; with none, the loop does not run.
    for (int i = 0; i < n; ++i) std::swap(found[i], found[Rand(i, static_cast<int>(found.size()) - 1)]);
    const int nation = GetDatabaseInt("nation", "club", clubId);
    // Clubs of strength 70 or less buy only within their own nation. The test follows the draw and
    // nobody is drawn in place of a refused player, so fewer than three entries, or none, may be
    // added.
    const bool buysAbroad = GetDatabaseInt("strength", "club", clubId) > 70;
    for (int i = 0; i < n; ++i) {
        const auto [player, seller] = found[i];
        if (buysAbroad || GetDatabaseInt("nation", "club", seller) == nation)
            entries.push_back({clubId, player, seller});
    }
    return 0;
}

int SetUpTransferList()
{
    AppLog("SetUpTransferList");
    DayLoopHost().SetProgressBar(1, "Please Wait");
    const std::vector<int> clubs = SimulatedClubs();
    Progress progress(static_cast<int>(clubs.size()), GetLocaleText("Setting Up Transfer List"));
    // Players listed in an earlier window stay listed: the user may have
    // listed his own, and a sale or a loan's end takes them off.
    std::vector<int> listed;
    int k = 0;
    // Every club's persons sorted by rank: the store's ranks into the rows.
    PersonStore().FoldColumn(TPersonStore::GlobalRankF);
    const TPersonStore::TOverlayRead folded;
    for (int club : clubs) {
        TStatement st = db.Prepare(
            "SELECT id FROM person WHERE classification = 0 AND club = ? ORDER BY globalrankF DESC, id", club);
        int row = 0;
        while (st.Ok() && st.Next()) {
            const int id = st.Int(0);
            // The user still takes up a row number. In a club of 33, rows 31 to 33 are listed; if
            // he is row 32, only the other two are.
            if (++row > kSquadLimit && id != PlayerId)
                listed.push_back(id);
        }
        progress.Step(++k);
    }
    RunAll("UPDATE personcontract SET transferlisted = 1 WHERE id = ?", listed,
           [](TStatement& st, int id) { st.BindAll(id); });
    return 0;
}

int CreateShortListTable()
{
    AppLog("CreateShortListTable");
    {
        TDbBatch batch;
        db.Execute("DROP TABLE IF EXISTS shortlist");
        db.Execute("DROP TABLE IF EXISTS shortlist2");
        db.Execute("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
                   "offer INTEGER, rejections INTEGER)");
        // The columns must match those of shortlist in number and order, because SetUpShortLists
        // copies the rows over with SELECT *.
        db.Execute("CREATE TABLE shortlist2 (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
                   "offer INTEGER, rejections INTEGER)");
        db.Execute("CREATE INDEX shortlistindex ON shortlist (clubid,playerid)");
    }
    return SetUpTransferList();
}

int SetUpShortLists()
{
    AppLog("SetUpShortLists");
    SetUpTempPersonTable(1);
    CreateShortListTable();
    const std::vector<int> clubs = SimulatedClubs();
    DayLoopHost().SetProgressBar(1, "Please Wait");
    Progress progress(static_cast<int>(clubs.size()), GetLocaleText("Updating shortlists"));
    const TFormation formation;
    TTransferPool pool;
    const TTransferPool* const loaded = pool.Load() ? &pool : nullptr;
    std::vector<TShortListEntry> entries;
    int k = 0;
    for (int club : clubs) {
        // Counted before the two skips below, so that the bar also moves on for clubs that get no
        // shortlist.
        progress.Step(++k);
        if (TStatement st = db.Prepare("SELECT count() FROM person WHERE club = ? AND classification = 0", club);
            st.Next() && st.Int(0) > kSquadLimit) {
            AppLog("Skipping Club" + std::to_string(club));
            continue;
        }
        // The club counts as the user's when its first person of classification 1 or 2 is the
        // user. If he is only a player there, the club still gets its shortlist.
        if (TStatement st = db.Prepare("SELECT id FROM tempperson WHERE club = ? AND (classification = 1 OR "
                                       "classification = 2) ORDER BY rowid",
                                       club);
            PlayerId > 0 && st.Next() && st.Int(0) == PlayerId)
            continue; // the user's own club

        // The list is static and shared by the clubs, so it is remade here to keep the previous
        // club's slots out of the sort below.
        TTransferPriority::list.Drop();
        TTransferPriority::list.Make();
        int count[11] = {};
        for (int s = 0; s <= 10; ++s) {
            const int p = formation.GetPosFromSelectionNo(s), q = formation.GetSideFromSelectionNo(s);
            long long sum = 0;
            if (loaded && PositionFilter(p)) {
                std::tie(count[s], sum) = loaded->Slot(club, p, q);
            } else if (const char* filter = PositionFilter(p)) {
                TStatement st = db.Prepare(std::string("SELECT globalrankF FROM tempperson WHERE club = ? AND "
                                                       "classification = 0 AND ") +
                                               filter + SideFilter(q),
                                           club);
                while (st.Ok() && st.Next()) {
                    sum += static_cast<long long>(st.Double(0));
                    ++count[s];
                }
            }
            const float mean = count[s] > 0 ? static_cast<float>(sum) / static_cast<float>(count[s]) : 0.0f;
            TTransferPriority::CreateTransferPriority(p, q, mean);
        }

        // The club's overall average sets the rank range of its searches; the slot means above
        // only feed the priority list.
        const float average = GetClubAveragePlayerRank(club);
        int targets = 0;
        // First come the slots with nobody, then those with fewer than two, where the empty ones
        // turn up again. With one empty slot and one holding a single player, the first pass makes
        // one search and the second makes two, which uses up all three. A search counts even when
        // it finds nobody.
        for (int below : {1, 2}) {
            for (int s = 0; s <= 10 && targets < 3; ++s) {
                if (count[s] >= below) continue;
                GetTransferTarget(entries, club, formation.GetPosFromSelectionNo(s),
                                  formation.GetSideFromSelectionNo(s), average, loaded);
                ++targets;
            }
        }
        // Searches left over go to the slots in the order of the sorted priority list, however
        // many players they hold.
        if (targets < 3) {
            TTransferPriority::list.Sort(false);
            for (const auto& slot : TTransferPriority::list) {
                if (targets >= 3) break;
                GetTransferTarget(entries, club, slot->iPosition, slot->iSide, average, loaded);
                ++targets;
            }
        }
    }
    RunAll("INSERT INTO shortlist2 VALUES(?, ?, ?, 0, 0, 0)", entries,
           [](TStatement& st, const TShortListEntry& e) { st.BindAll(e.club, e.player, e.seller); });
    {
        TDbBatch batch;
        // Repeated searches can draw the same player twice for a club. The last three columns are
        // all 0 at this point, so such rows are fully equal and DISTINCT keeps one.
        db.Execute("INSERT INTO shortlist SELECT DISTINCT * FROM shortlist2");
        db.Execute("DROP TABLE shortlist2");
    }
    DayLoopHost().SetProgressBar(0, "Please Wait");
    return 0;
}
