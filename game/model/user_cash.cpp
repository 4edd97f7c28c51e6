/*
 * Reads and changes the cash stored in the current player's finances row. UpdateCash checks the
 * amount, works out the new balance, writes it inside a batch and only then refreshes the title
 * bar. CasinoWin plays the sound and shows the floating text first, then passes the amount to
 * UpdateCash.
 */
#include "game/model/user_cash.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/worldcore/db_batch.h"

#include <string>

long long GetCash()
{
    if (PlayerId < 1) return 0;
    TStatement st = db.Prepare("SELECT cash FROM finances WHERE id = ?", PlayerId);
    return st.Ok() && st.Next() ? st.Int64(0) : 0;
}

int UpdateCash(long long amount, int check)
{
    if (amount > kMaxMoneyAmount || amount < -kMaxMoneyAmount) {
        AppLog("UpdateCash: an amount of " + std::to_string(amount) + " refused (beyond any payment)", LOG_ERROR);
        return 0;
    }
    long long cash = GetCash() + amount;
    // With cash 300 and amount -500, check 1 refuses here; any other check lets -200 through,
    // which is stored as 0 below.
    if (amount < 0 && check == 1 && cash < 0) {
        Screens().DoMessage("CMESSAGE_NOFUNDS", "", "", 0);
        return 0;
    }
    if (cash > kMaxCash) {
        AppLog("UpdateCash: " + std::to_string(amount) + " refused: the cash would pass " + std::to_string(kMaxCash),
               LOG_ERROR);
        return 0;
    }
    if (cash < 0) cash = 0;
    {
        // The inner block ends the batch's lifetime before the screen calls below.
        TDbBatch batch;
        if (db.Execute("UPDATE finances SET cash = ? WHERE id = ?", cash, PlayerId) != SQLITE_OK) {
            AppLog("UpdateCash: " + db.LastError(), LOG_ERROR);
            batch.Rollback();
            return 0;
        }
    }
    Screens().UpdateProgressTitle(0);
    if (cash >= 1000000) TAchievement::CheckAchievement(54);
    return 1;
}

int CasinoWin(long long amount, int x, int y)
{
    if (amount < 0 || amount > kMaxMoneyAmount) {
        AppLog("CasinoWin: an amount of " + std::to_string(amount) + " refused", LOG_ERROR);
        return 0;
    }
    if (amount == 0) return 0;
    TScreensPort& ui = Screens();
    if (x < 0 && y < 0) ui.CashTextPosition(x, y);
    ui.PlayMySound(5);
    TScreenMessage::Create("+" + TCurrency::GetString(OpCurrency, amount), 5, 3, x, y, -1, 1, 1);
    // The amount is above 0 here, so check 1 cannot trigger the no-funds refusal.
    return UpdateCash(amount, 1);
}
