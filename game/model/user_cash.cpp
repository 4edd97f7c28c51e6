#include "game/model/user_cash.h"

#include "app/globals.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/world/core/db_helpers.h"

int GetCash()
{
    return GetDatabaseInt("cash", "finances", PlayerId);
}

int UpdateCash(int amount, int check)
{
    // In 64 bits: a large charge or win must not wrap around.
    long long cash = static_cast<long long>(GetCash()) + amount;
    if (amount < 0 && check == 1 && cash < 0) {
        Screens().DoMessage("CMESSAGE_NOFUNDS", "", "", 0);
        return 0;
    }
    if (cash < 0) cash = 0;
    if (cash > 2147483647LL) cash = 2147483647LL;
    UpdateDatabaseInt("finances", "cash", static_cast<int>(cash), PlayerId);
    Screens().UpdateProgressTitle(0);
    if (cash >= 1000000) TAchievement::CheckAchievement(54);
    return 1;
}

void CasinoWin(int amount, int x, int y)
{
    TScreensPort& ui = Screens();
    if (x < 0 && y < 0) ui.CashTextPosition(x, y);
    ui.PlayMySound(5);
    TScreenMessage::Create("+" + TCurrency::GetString(OpCurrency, amount), 5, 3, x, y, -1, 1, 1);
    UpdateCash(amount, 1);
}
