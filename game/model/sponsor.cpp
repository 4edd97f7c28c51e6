/*
 * Keeps the user's sponsor deals in a table with one row per sponsor type and rebuilds the shared
 * list from it before counting, showing or ending deals. Ending a deal blanks its row instead of
 * deleting it. Because counting reloads the list, code that walks the list while cancelling works
 * on a copy of it. The relationship value drops to 0 with the last deal.
 */
#include "game/model/sponsor.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/news_item.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>

void TSponsor::SetUpSponsorDatabase()
{
    AppLog("SetUpSponsorDatabase");
    {
        // The inner scope ends this batch, with the new table in place, before the second batch
        // fills it.
        TDbBatch batch;
        db.Query("DROP TABLE IF EXISTS sponsor");
        db.Query("CREATE TABLE sponsor (id INTEGER UNIQUE NOT NULL PRIMARY KEY, exp_year INTEGER, exp_month INTEGER, "
                 "exp_day INTEGER, amount INTEGER)");
    }
    TDbBatch batch;
    for (int id = 1; id <= kTypes; ++id) db.Execute("INSERT INTO sponsor VALUES(?, 0, 0, 0, 0)", id);
}

TSponsor* TSponsor::Create(int id, const TDateTime& expiry, int amount)
{
    auto s = std::make_shared<TSponsor>();
    s->m_Id = id;
    s->m_Name = GetSponsorTypeString(id);
    s->m_DateExpiry = expiry;
    s->m_Amount = amount;
    // Drawn again at each reload, so sorting by it gives a fresh random order.
    s->m_RandNo = Rand(1, 1000);
    return list.Append(std::move(s)).get();
}

void TSponsor::SelectSponsors()
{
    list.Clear();
    TStatement st = db.Prepare("SELECT * FROM sponsor ORDER BY id");
    while (st.Next()) {
        TDateTime expiry;
        expiry.Set_DateSerial(st.Int("exp_year"), st.Int("exp_month"), st.Int("exp_day"));
        Create(st.Int("id"), expiry, st.Int("amount"));
    }
}

std::string TSponsor::GetSponsorTypeString(int type)
{
    // lang-keys
    static const char* const keys[kTypes] = {
        "CSPONSOR_BOOTS",       "CSPONSOR_SPORTSDRINK", "CSPONSOR_CLOTHING_SPORTS", "CSPONSOR_CLOTHING_CASUAL",
        "CSPONSOR_JEWELRY",     "CSPONSOR_COSMETICS",   "CSPONSOR_FOOD",            "CSPONSOR_WATCH",
        "CSPONSOR_ELECTRONICS", "CSPONSOR_MOBILEPHONE", "CSPONSOR_CAR",
    };
    if (type < 1 || type > kTypes) return "";
    // Types count from 1, the array from 0: type 11 reads keys[10].
    return GetLocaleText(keys[type - 1]);
}

float TSponsor::GetRelationship()
{
    return GetDatabaseFloat("relationship", "relations", kRelationRow);
}

void TSponsor::SetRelationship(float value)
{
    UpdateDatabaseFloat("relations", "relationship", value, kRelationRow);
}

int TSponsor::CountSponsors()
{
    SelectSponsors();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& s) { return s->m_Amount > 0; }));
}

long long TSponsor::GetSponsorshipTotal()
{
    SelectSponsors();
    long long total = 0;
    for (const auto& s : list) total += s->m_Amount;
    return total;
}

void TSponsor::CheckSponsorRelationship()
{
    SelectSponsors();
    if (list.Empty()) return; // no sponsor table
    // Reloads the list again, so no pointer into the earlier selection may be kept across this
    // call.
    const int active = CountSponsors();
    const float rel = GetRelationship();
    if (active == 0 && rel > 0.0f) SetRelationship(0.0f);
    // A deal with hardly any relationship is lifted to 25, the same value NewSponsorRelation gives
    // when starting from 0.
    if (active > 0 && rel <= 0.1f) SetRelationship(25.0f);
}

void TSponsor::NewSponsorRelation()
{
    // Moves the value halfway towards 50: 0 becomes 25, 20 becomes 35 and 80 falls to 65.
    SetRelationship(std::clamp((GetRelationship() + 50.0f) / 2.0f, 1.0f, 100.0f));
}

void TSponsor::UpdateDatabase() const
{
    db.Execute("UPDATE sponsor SET exp_year = ?, exp_month = ?, exp_day = ?, amount = ? WHERE id = ?",
               m_DateExpiry.Year, m_DateExpiry.Month, m_DateExpiry.Day, m_Amount, m_Id);
}

// The count at the end reloads the list and releases its entries, so the caller must hold its own
// shared pointer to this sponsor.
void TSponsor::CancelContract()
{
    // Year 0 marks the row as having no deal; PopulateTable then leaves the expiry column blank.
    m_DateExpiry.Set_DateSerial(0, 0, 0);
    m_Amount = 0;
    // Must be written before the count, which reads the table and would otherwise still find this
    // deal.
    UpdateDatabase();
    if (CountSponsors() == 0) SetRelationship(0.0f);
}

int TSponsor::Compare(const TSponsor& other) const
{
    if (&other == this) return 0;
    if (gSortBy == 5) return m_RandNo > other.m_RandNo ? 1 : -1;
    return 0;
}

void TSponsor::CancelRandomContract()
{
    SelectSponsors();
    if (list.Empty()) return;
    gSortBy = 5;
    list.Sort(true);
    // Cancelling reloads the list: keep the sponsor alive through it.
    const auto snapshot = list.Items();
    // The first active deal in the shuffled order is the random pick; with no active deal nothing
    // is cancelled.
    for (const auto& s : snapshot) {
        if (s->m_Amount > 0) {
            s->CancelContract();
            break;
        }
    }
    // Brings the list back into id order, also when no deal was cancelled and it is still
    // shuffled.
    SelectSponsors();
}

void TSponsor::CheckSponsorExpiry()
{
    SelectSponsors();
    const auto snapshot = list.Items();
    for (const auto& s : snapshot) {
        // Rows without a deal carry a zero date, which must not be taken for an expiry that has
        // passed.
        if (s->m_Amount <= 0) continue;
        // Days from expiry to the game date: the day before gives -1 and the deal stays, the day
        // itself gives 0 and it ends.
        if (TDateTime::Diff("D", s->m_DateExpiry, dateGame) < 0) continue;
        s->CancelContract();
        // The name can still be used here, as cancelling clears just the date and the amount and
        // the snapshot keeps the object.
        TNewsItem::Create(1, "CNEWS_SPONSOREXPIRY", 0, 0, 0, 0, nullptr, 0, 0, 0, 6, 0.0f, s->m_Name, 1);
    }
}

void TSponsor::PopulateTable()
{
    SelectSponsors();
    std::vector<TSponsorRow> rows;
    long long total = 0;
    for (const auto& s : list) {
        TSponsorRow row;
        row.name = s->m_Name;
        if (s->m_DateExpiry.Year > 0) row.expiry = s->m_DateExpiry.mGet_String("DD-MMM-YY");
        row.amount = TCurrency::GetString(OpCurrency, s->m_Amount);
        total += s->m_Amount;
        rows.push_back(std::move(row));
    }
    Screens().ShowSponsorTable(rows, GetLocaleText("Yearly Total") + ": " + TCurrency::GetString(OpCurrency, total));
}

void TSponsor::CheckAchievementSponsors()
{
    TAchievement::CheckAchievement(52);
    if (CountSponsors() == kTypes) TAchievement::CheckAchievement(53);
}
