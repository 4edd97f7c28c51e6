/*
 * Works out what the user's footballer did at the club he is leaving and adds it to that club's
 * history row. Both totals come from SumOf over the same column list, and their difference is the
 * spell: with 50 career goals and 30 across the history rows, the spell has 20. PlayerClubId must
 * still name the club he leaves when this runs. The insert and its conflict clause are built from
 * that same list, so the order of kCounts ties names, sums and bound values together.
 */
#include "game/model/club_history.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"

#include <array>
#include <string>

namespace {

// The counted columns, in the order of the history table.
constexpr std::array<const char*, 11> kCounts = {"started", "sub",    "goals",   "hattricks", "tackles", "passes",
                                                 "shots",   "assists", "motm",   "reds",      "yellows"};

struct TSpell {
    std::array<long long, 11> counts{};
    double rating = 0.0;
};

// The columns summed over the rows of a query.
TSpell SumOf(const std::string& sql, int id)
{
    TSpell sum;
    std::string select = "SELECT ";
    // TOTAL gives 0.0 where SUM would give NULL, so a query without rows yields zeros; it also
    // returns floating point, hence the reads as doubles.
    for (const char* c : kCounts) select += std::string("TOTAL(") + c + "), ";
    select += "TOTAL(averagerating) " + sql;
    TStatement st = id ? db.Prepare(select, id) : db.Prepare(select);
    if (st.Ok() && st.Next()) {
        for (size_t i = 0; i < kCounts.size(); ++i) sum.counts[i] = static_cast<long long>(st.Double(static_cast<int>(i)));
        sum.rating = st.Double(static_cast<int>(kCounts.size()));
    }
    return sum;
}

} // namespace

int UpdateTableClubHistory()
{
    AppLog("UpdateTableClubHistory");
    if (PlayerId <= 0 || PlayerClubId <= 0) return 0;
    TSpell spell = SumOf("FROM personstatscareer WHERE id = ?", PlayerId);
    const TSpell before = SumOf("FROM personstatsclubhistory", 0);
    for (size_t i = 0; i < kCounts.size(); ++i) spell.counts[i] -= before.counts[i];
    // The rating is carried as a sum, like the counts; nothing here divides it by appearances.
    spell.rating -= before.rating;

    // A second spell at a club goes into that club's row.
    std::string insert = "INSERT INTO personstatsclubhistory (clubid";
    std::string values = ") VALUES (?";
    std::string update = " ON CONFLICT(clubid) DO UPDATE SET ";
    for (const char* c : kCounts) {
        insert += std::string(", ") + c;
        values += ", ?";
        update += std::string(c) + " = " + c + " + excluded." + c + ", ";
    }
    insert += ", averagerating";
    values += ", ?)";
    update += "averagerating = averagerating + excluded.averagerating";

    if (db.Execute("SAVEPOINT clubhistory") != SQLITE_OK) {
        AppLog("UpdateTableClubHistory: " + db.LastError());
        return 0;
    }
    TStatement st = db.Prepare(insert + values + update);
    int rc = st.Ok() ? SQLITE_OK : db.ErrorCode();
    if (rc == SQLITE_OK) {
        int p = 1;
        st.Bind(p++, PlayerClubId);
        for (long long n : spell.counts) st.Bind(p++, n);
        st.Bind(p++, spell.rating);
        rc = st.Run();
    }
    st.Finalize();
    if (rc != SQLITE_OK) {
        AppLog("UpdateTableClubHistory failed: " + db.LastError());
        // ROLLBACK TO undoes the write but keeps the savepoint open, so the RELEASE below has to
        // run on both paths.
        db.Execute("ROLLBACK TO clubhistory");
    }
    db.Execute("RELEASE clubhistory");
    return 0;
}
