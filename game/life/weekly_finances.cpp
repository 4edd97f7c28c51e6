/*
 * Settles the user's week. DoWeeklyFinances builds a surplus from income and costs, spends shares
 * of it on relationships, pays the rest into the cash, and only then judges neglect, low cash and
 * the lifestyle meter, so these see the state after payday. The cost functions read the database
 * afresh on each call and store nothing. Both weekly jobs write inside a batch and end by
 * replacing their news item.
 */
#include "game/life/weekly_finances.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/life/relationships.h"
#include "game/ports.h"
#include "game/model/news_item.h"
#include "game/model/shop_item.h"
#include "game/model/sponsor.h"
#include "game/model/user_cash.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/player_value.h"
#include "game/world/person_selections.h"

#include <algorithm>
#include <string>

namespace {

int wage()
{
    return GetDatabaseInt("wage", "personcontract", PlayerId);
}

// The weekly news item of a key replaces last week's. The text is bound: a
// translation may hold an apostrophe.
void replaceWeeklyNews(const char* key, int sound)
{
    // Last week's item is found by its translated text, not by the key.
    db.Execute("DELETE FROM news WHERE content = ?", GetLocaleText(key));
    TNewsItem::Create(1, key, 0, 0, 0, 0, nullptr, 0, 0, 0, sound, 0.0f, "", 1);
}

// Shirts with the user's name sold this week.
int shirtSales(const TPerson& person, int rankPercent, int weeklyWage)
{
    const int fans = static_cast<int>(GetRelationship(Relation::Fans));
    const int luck = Rand(1, static_cast<int>(person.GetAverageRatingInternational()));
    // With rank percent 50, luck 6, fans 60 and a club average of 7 this is 56 * 60 / 10 * 7 =
    // 2352, so 235 shirts, halved to 117 at a club with strength below 80.
    const float x = static_cast<float>(rankPercent + luck) * static_cast<float>(fans) / 10.0f *
                    person.GetAverageRatingClub();
    int shirts = static_cast<int>(x) / 10;
    // Without a club the strength counts as 0, so the sales are halved as well.
    const int strength = PlayerClubId > 0 ? GetDatabaseInt("strength", "club", PlayerClubId) : 0;
    if (strength < 80) shirts /= 2;
    shirts = std::clamp(shirts, 0, 100000);
    if (weeklyWage <= 100) shirts = 0;
    return shirts;
}

// Spending too little on someone while living large is noticed.
void neglect(float meter, int family, int friends, int girlfriend)
{
    // The arguments are slider percentages. At a meter of 30 the limit is 7: spending 7 percent is
    // enough, 6 costs 3 points.
    int threshold = 10;
    float change = -5;
    if (meter < 25) {
        threshold = 5;
        change = -2;
    } else if (meter < 50) {
        threshold = 7;
        change = -3;
    }
    if (family < threshold) UpdateRelationship(Relation::Family, change);
    if (friends < threshold) UpdateRelationship(Relation::Friends, change);
    if (girlfriend < threshold) UpdateRelationship(Relation::Girlfriend, change);
}

} // namespace

float SurplusAfterSpending(float surplus, int family, int friends, int lifestyle, int charity, int girlfriend)
{
    // The unit is taken once from the full surplus, so each percentage is of the whole and not of
    // what the earlier ones left. Of 2000 with 10, 10, 20, 5 and 15 percent, 800 remains.
    const float unit = surplus / 100;
    for (int percent : {family, friends, lifestyle, charity, girlfriend}) surplus -= unit * static_cast<float>(percent);
    return surplus;
}

int GetLivingCosts()
{
    // The division cuts before the doubling: a wage of 1030 gives 51, and 102 with a girlfriend.
    const int costs = wage() / 20;
    return GetRelationship(Relation::Girlfriend) > 0 ? costs * 2 : costs;
}

int GetVehicleCosts()
{
    return static_cast<int>(TShopItem::GetValueOfItemsOwned(1) / 100);
}

int GetPropertyCosts()
{
    return static_cast<int>(TShopItem::GetValueOfItemsOwned(2) / 200);
}

int GetStableCosts()
{
    return GetDatabaseInt("stablesize", "gamedata", 1) * 1000;
}

int GetChildrenCosts()
{
    return GetNoofChildren() * (wage() / 20);
}

int DoWeeklyFinances()
{
    AppLog("DoWeeklyFinances");
    // One week is paid whole or not at all.
    TDbBatch batch;
    const int weeklyWage = wage();
    const long long sponsorship = TSponsor::GetSponsorshipTotal() / 52;
    const TPerson::Ptr person = SelectPerson(PlayerId, PersonSelect::ById, 0);
    // If the person cannot be loaded, the week is still settled, with rank 0 and no shirts sold.
    const int rankPercent = person ? GetWorldRankingPercentage(person->m_GlobalRankF) : 0;

    const int shirts = person ? shirtSales(*person, rankPercent, weeklyWage) : 0;
    UpdateDatabaseInt("finances", "shirtsales", shirts, PlayerId);

    float surplus = static_cast<float>(weeklyWage + sponsorship + shirts * 5LL - GetLivingCosts() -
                                       GetPropertyCosts() - GetStableCosts() - GetChildrenCosts());
    // These stay 0 in a week without a surplus, so the neglect and lifestyle rules below treat it
    // as a week of no spending, whatever the sliders say.
    int family = 0, friends = 0, girlfriend = 0, lifestyle = 0, charity = 0;
    if (surplus > 0) {
        TStatement st = db.Prepare("SELECT spendfamily, spendfriends, spendgirlfriend, spendlifestyle, spendcharity "
                                   "FROM finances WHERE id = ?",
                                   PlayerId);
        if (st.Next()) {
            family = st.Int(0);
            friends = st.Int(1);
            girlfriend = st.Int(2);
            lifestyle = st.Int(3);
            charity = st.Int(4);
        }
        st.Finalize();
        // Whole division: 29 percent brings 2 points and anything under 10 brings none. Charity
        // needs 20 percent for each point.
        UpdateRelationship(Relation::Family, static_cast<float>(family / 10));
        UpdateRelationship(Relation::Friends, static_cast<float>(friends / 10));
        UpdateRelationship(Relation::Fans, static_cast<float>(charity / 20));
        UpdateRelationship(Relation::Media, static_cast<float>(charity / 20));
        // Without a partner the girlfriend's slider is ignored and her share stays in the surplus.
        const bool partner = GetRelationship(Relation::Girlfriend) > 0;
        if (partner) UpdateRelationship(Relation::Girlfriend, static_cast<float>(girlfriend / 10));
        surplus = SurplusAfterSpending(surplus, family, friends, lifestyle, charity, partner ? girlfriend : 0);
    }
    // A deficit is paid too: the cash stops at 0.
    UpdateCash(static_cast<long long>(surplus), 0);

    // Read before the meter itself is changed, so neglect and the lifestyle step judge by the same
    // value.
    const float meter = GetRelationship(Relation::Lifestyle);
    neglect(meter, family, friends, girlfriend);
    // Uses the cash after this week's payment: at rank percent 40, less than 40000 costs 2 points.
    // The loss for owning no property comes on top.
    if (GetCash() < rankPercent * 1000) UpdateRelationship(Relation::Girlfriend, -2);
    if (TShopItem::CountItemsOwned(2) < 1) UpdateRelationship(Relation::Girlfriend, -5);

    // With a meter of 60 the break-even is 30 percent. Spending 50 raises the meter by 50 / 20 =
    // 2, cut to whole points, while spending 10 lowers it by (10 - 30) / 20 = -1, where fractions
    // count.
    if (static_cast<float>(lifestyle) > meter / 2) {
        AppLog("Increase lifestylemeter:" + std::to_string(lifestyle / 20));
        UpdateRelationship(Relation::Lifestyle, static_cast<float>(lifestyle / 20));
    } else {
        const float fall = (static_cast<float>(lifestyle) - meter / 2) / 20;
        AppLog("Decrease lifestylemeter:" + std::to_string(fall));
        UpdateRelationship(Relation::Lifestyle, fall);
    }
    Screens().SetUpPanel_Lifestyle();
    replaceWeeklyNews("CNEWS_FINANCESUPDATED", 5);
    return 0;
}

int DoWeeklyFreeTime()
{
    // Keeps the new free time and its news item together in one batch.
    TDbBatch batch;
    UpdateDatabaseFloat("personhealth", "freetime", static_cast<float>(100 - 5 * TSponsor::CountSponsors()), PlayerId);
    replaceWeeklyNews("CNEWS_FREETIMEUPDATED", 3);
    return 0;
}
