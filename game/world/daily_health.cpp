#include "game/world/daily_health.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/worldcore/person_store.h"

#include <algorithm>
#include <cmath>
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

    TPersonStore& store = PersonStore();
    TPersonStore::TLogScope log;
    for (int i = 0; i < n; ++i) {
        const int id = pool[i];
        switch (Rand(1, 3)) {
        case 1: {
            // min(100, gambling + rise); NULL stays NULL.
            const double gambling = store.Value(id, TPersonStore::Gambling) + Rand(1, 20);
            store.Set(id, TPersonStore::Gambling, std::isnan(gambling) ? gambling : std::min(100.0, gambling));
            break;
        }
        case 2:
            if (Rand(1, 200) == 1) store.Set(id, TPersonStore::Drugs, 100);
            break;
        default:
            if (Rand(1, 100) == 1) store.Set(id, TPersonStore::Alcohol, 100);
            break;
        }
    }
    return 0;
}

int UpdateHealthAll()
{
    AppLog("UpdateHealthAll");
    // Gambling, alcohol and drugs wear off, energy returns to those not
    // injured, injuries shorten and end, a low confidence is raised.
    PersonStore().HealthDay(Rand(5, 20));
    return 0;
}
