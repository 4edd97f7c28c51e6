#include "game/world/daily_health.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/world/core/db_batch.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

int DoGamblersAndDrinkers()
{
    AppLog("DoGamblersAndDrinkers");
    std::vector<int> pool;
    {
        TStatement st = db.Prepare(
            "SELECT id FROM person WHERE flamboyance > 50 AND simulate = 1 AND id <> ? ORDER BY id", PlayerId);
        while (st.Ok() && st.Next()) pool.push_back(st.Int(0));
    }
    // Up to 50 drawn with the game's generator (a seed repeats the day).
    const int n = std::min<int>(50, static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i) std::swap(pool[i], pool[Rand(i, static_cast<int>(pool.size()) - 1)]);

    TDbBatch batch = TDbBatch::Join();
    for (int i = 0; i < n; ++i) {
        const int id = pool[i];
        switch (Rand(1, 3)) {
        case 1:
            db.Execute("UPDATE personhealth SET gambling = min(100, gambling + ?) WHERE id = ?", Rand(1, 20), id);
            break;
        case 2:
            if (Rand(1, 200) == 1) db.Execute("UPDATE personhealth SET drugs = 100 WHERE id = ?", id);
            break;
        default:
            if (Rand(1, 100) == 1) db.Execute("UPDATE personhealth SET alcohol = 100 WHERE id = ?", id);
            break;
        }
    }
    return 0;
}

int UpdateHealthAll()
{
    AppLog("UpdateHealthAll");
    const int confidence = Rand(5, 20);
    // One pass that keeps the steps' order: each clamp reads the value
    // before it, energy is restored with the alcohol already reduced and
    // before injuries are shortened, and an injury ends on the shortened
    // length. Every SET expression reads the row as it was. Only rows that
    // some step changes are written.
    const std::string alcohol1 = "(CASE WHEN alcohol > 0 THEN alcohol - (alcohol*0.25) ELSE alcohol END)";
    const std::string alcohol = "(CASE WHEN " + alcohol1 + " < 2.5 THEN 0 ELSE " + alcohol1 + " END)";
    const std::string drugs1 = "(CASE WHEN drugs > 0 THEN drugs - 4 ELSE drugs END)";
    const std::string energy1 =
        "(CASE WHEN injurylength < 1 THEN energy+(10-(" + alcohol + "*0.1)) ELSE energy END)";
    const std::string length = "(CASE WHEN injurylength > 0 THEN injurylength-1 ELSE injurylength END)";
    static const std::string sql =
        "UPDATE personhealth SET gambling = CASE WHEN gambling > 0 THEN (gambling - 1) ELSE gambling END, "
        "alcohol = " + alcohol + ", "
        "drugs = CASE WHEN " + drugs1 + " < 0 THEN 0 ELSE " + drugs1 + " END, "
        "energy = CASE WHEN " + energy1 + " < 1 THEN 1 WHEN " + energy1 + " > 100 THEN 100 ELSE " + energy1 + " END, "
        "injurylength = " + length + ", "
        "injurytype = CASE WHEN injurytype > 0 AND " + length + " = 0 THEN 0 ELSE injurytype END, "
        "confidence = CASE WHEN confidence < 5 THEN ?1 ELSE confidence END "
        // Every row a step would change (a few more are written unchanged).
        "WHERE gambling > 0 OR alcohol <> 0 OR drugs <> 0 OR energy < 1 OR energy > 100 "
        "OR (injurylength < 1 AND energy IS NOT 100) OR injurylength > 0 "
        "OR (injurytype > 0 AND injurylength = 0) OR confidence < 5";
    db.Execute(sql, confidence);
    return 0;
}
