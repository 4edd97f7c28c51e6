/*
 * Writes a person's values back to the database by two routes. Health numbers go field by field
 * into the person store, while statistics and mental values go through UPDATE statements. Those
 * statements are members, prepared on first use and then reset, rebound and run for each person,
 * so a TPersonWrites object should be kept for a whole batch. Failures in the statements are
 * logged and not returned, so a caller cannot tell from the call whether a row was written.
 */
#include "game/model/person_writes.h"

#include "app/applog.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"

#include <string>

namespace {

// The text counts only until the statement is ready; after that it is ignored. Each statement
// member must therefore always be given the same SQL.
TStatement& prepared(TStatement& st, const std::string& sql)
{
    if (!st.Ok()) st = db.Prepare(sql);
    return st;
}

// Binds the values in order (the id last) and runs the statement; a failure
// is logged, as the table's name tells.
template <typename... A>
void run(TStatement& st, const char* table, int id, const A&... values)
{
    int rc = st.Ok() ? SQLITE_OK : db.ErrorCode();
    if (rc == SQLITE_OK) {
        // SQLite refuses new bindings on a statement that has run and not been reset.
        st.Reset(true);
        // The id goes last because WHERE id = ? is the last placeholder. An id without a row
        // changes nothing and is no error, so it is not logged.
        rc = st.BindAll(values..., id);
    }
    if (rc == SQLITE_OK) rc = st.Run();
    if (rc != SQLITE_OK) AppLog(std::string("TPersonWrites ") + table + ": " + db.LastError(), LOG_ERROR);
}

} // namespace

const char* StatsTableName(int i)
{
    // The order must follow StatsIndex, since Stats uses one index for both the table and the
    // arrays.
    static const char* const names[StatsIndex::Count] = {"personstatsleague", "personstatscup",
                                                         "personstatscontinent", "personstatsinternational",
                                                         "personstatscareer"};
    return i >= 0 && i < StatsIndex::Count ? names[i] : nullptr;
}

void TPersonWrites::Health(const TPerson& p)
{
    // The health row's numbers live in the person store; one log row.
    TPersonStore& store = PersonStore();
    const TPersonStore::TLogScope log;
    const double values[] = {DbFloat(p.m_EnergyF), DbFloat(p.m_FreeTime), DbFloat(p.m_Confidence),
                             DbFloat(p.m_Gambling), DbFloat(p.m_Alcohol), DbFloat(p.m_Drugs),
                             static_cast<double>(p.m_InjuryType), static_cast<double>(p.m_InjuryLength)};
    // Fields are addressed by their distance from Energy, so the array above must keep the store's
    // field order.
    for (int c = 0; c < 8; ++c) store.Set(p.m_Id, TPersonStore::Energy + c, values[c]);
}

void TPersonWrites::Stats(const TPerson& p, int k)
{
    if (k < 0 || k >= StatsIndex::Count) return;
    for (int i = 0; i < StatsIndex::Count; ++i) {
        // 0 means all tables, so the league table cannot be written alone; 2 writes only
        // personstatscontinent.
        if (k != 0 && i != k) continue;
        const bool international = i == StatsIndex::International;
        TStatement& st = prepared(
            stats_[i], std::string("UPDATE ") + StatsTableName(i) +
                           " SET started = ?, sub = ?, goals = ?, hattricks = ?, tackles = ?, passes = ?, shots = ?, "
                           "assists = ?, motm = ?, reds = ?, yellows = ?, currentban = ?, currentyellows = ?, "
                           "averagerating = ?, form0 = ?, form1 = ?, form2 = ?, form3 = ?, form4 = ?" +
                           (international ? ", selected = ?" : "") + " WHERE id = ?");
        const auto& f = p.m_Form[static_cast<std::size_t>(i)];
        auto at = [i](const TPerson::StatArray& a) { return a[static_cast<std::size_t>(i)]; };
        // The international table has one column more, so its values must end with the selection
        // before the id. The value order in both calls must match the SET list, as binding goes by
        // place.
        if (international)
            run(st, StatsTableName(i), p.m_Id, at(p.m_AppStarted), at(p.m_AppOnAsSub), at(p.m_Goals),
                at(p.m_Hattricks), at(p.m_Tackles), at(p.m_Passes), at(p.m_Shots), at(p.m_Assists), at(p.m_MOTM),
                at(p.m_Reds), at(p.m_Yellows), at(p.m_CurrentBan), at(p.m_CurrentYellows), at(p.m_AverageRating), f[0],
                f[1], f[2], f[3], f[4], p.m_InternationalSelection);
        else
            run(st, StatsTableName(i), p.m_Id, at(p.m_AppStarted), at(p.m_AppOnAsSub), at(p.m_Goals),
                at(p.m_Hattricks), at(p.m_Tackles), at(p.m_Passes), at(p.m_Shots), at(p.m_Assists), at(p.m_MOTM),
                at(p.m_Reds), at(p.m_Yellows), at(p.m_CurrentBan), at(p.m_CurrentYellows), at(p.m_AverageRating), f[0],
                f[1], f[2], f[3], f[4]);
    }
}

void TPersonWrites::ConsistencyAggression(const TPerson& p)
{
    prepared(mental_, "UPDATE person SET consistency = ?, aggression = ? WHERE id = ?");
    run(mental_, "person", p.m_Id, p.m_AbConsistency, p.m_AbAggression);
}
