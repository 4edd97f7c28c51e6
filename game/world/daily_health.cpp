#include "game/world/daily_health.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/world/core/db_batch.h"

#include <algorithm>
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

    TDbBatch batch;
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
    TDbBatch batch;
    // The order matters: energy is restored with the alcohol already reduced
    // and before injuries are shortened.
    static const char* const kSteps[] = {
        "UPDATE personhealth SET gambling = (gambling - 1) WHERE gambling > 0",
        "UPDATE personhealth SET alcohol = alcohol - (alcohol*0.25) WHERE alcohol > 0",
        "UPDATE personhealth SET alcohol = 0 WHERE alcohol < 2.5",
        "UPDATE personhealth SET drugs = drugs - 4 WHERE drugs > 0",
        "UPDATE personhealth SET drugs = 0 WHERE drugs < 0",
        "UPDATE personhealth SET energy = energy+(10-(alcohol*0.1)) WHERE injurylength < 1",
        "UPDATE personhealth SET energy = 1 WHERE energy < 1",
        "UPDATE personhealth SET energy = 100 WHERE energy > 100",
        "UPDATE personhealth SET injurylength = injurylength-1 WHERE injurylength > 0",
        "UPDATE personhealth SET injurytype = 0 WHERE injurytype > 0 AND injurylength = 0",
    };
    for (const char* sql : kSteps) db.Execute(sql);
    db.Execute("UPDATE personhealth SET confidence = ? WHERE confidence < 5", confidence);
    return 0;
}
