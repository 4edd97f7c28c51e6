// The Friday settlement and the Monday free time.
#include "app/locale.h"
#include "game/model/user_cash.h"
#include "game/life/relationships.h"
#include "game/life/weekly_finances.h"
#include "life_fixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the weekly settlement against a test career and checks the cash, shirt sales, relationship
// meters, free time and news it leaves behind. The tests write their starting rows with the small
// setters here and the fixture's setRelation, call DoWeeklyFinances or DoWeeklyFreeTime, and read
// the results back. Rows carry over from one settlement to the next within a test, so a value that
// an earlier run changed must be written again before a case relies on it. Spending shares are
// percentages of what the wage leaves after the costs.
class WeeklyFinancesTest : public LifeTest {
protected:
    void setWage(int wage) { db.Execute("UPDATE personcontract SET wage = ? WHERE id = ?", wage, kUser); }
    void setCash(int cash) { db.Execute("UPDATE finances SET cash = ? WHERE id = ?", cash, kUser); }
    void spend(int family, int friends, int girlfriend, int lifestyle, int charity)
    {
        db.Execute("UPDATE finances SET spendfamily = ?, spendfriends = ?, spendgirlfriend = ?, spendlifestyle = ?, "
                   "spendcharity = ? WHERE id = ?",
                   family, friends, girlfriend, lifestyle, charity, kUser);
    }
    // Club games rated 7 on average and one international rated 1, so the
    // luck of the shirt sales is always 1.
    void giveRatings()
    {
        db.Execute("UPDATE personstatsleague SET started = 10, averagerating = 70 WHERE id = ?", kUser);
        db.Execute("UPDATE personstatsinternational SET started = 1, averagerating = 1 WHERE id = ?", kUser);
    }
    // Matches the whole text through a bound parameter, so an apostrophe in it needs no escaping.
    // The -1 for a query without a row can never equal an expected count.
    int newsOf(const std::string& text)
    {
        TStatement st = db.Prepare("SELECT COUNT(*) FROM news WHERE content = ?", text);
        return st.Next() ? st.Int(0) : -1;
    }
};

TEST_F(WeeklyFinancesTest, ShirtSales)
{
    giveRatings();
    struct Case {
        int wage, club, strength;
        int shirts;
    };
    // (50 % ranking + luck 1) x fans 50 / 10 x rating 7 = 1785, / 10 = 178.
    const Case cases[] = {
        {100, kClub, 90, 0},   // a small wage sells no shirts
        {101, kClub, 90, 178},
        {101, kClub, 80, 178},
        {101, kClub, 79, 89},  // a weak club halves them
        {101, 0, 90, 89},      // so does no club
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wage) + " at " + std::to_string(c.club) + "/" + std::to_string(c.strength));
        setWage(c.wage);
        setCash(500);
        PlayerClubId = c.club;
        db.Execute("UPDATE club SET strength = ? WHERE id = ?", c.strength, kClub);
        DoWeeklyFinances();
        EXPECT_EQ(finance("shirtsales"), c.shirts);
        // Living costs take a twentieth of the wage in whole numbers and a shirt brings 5. A wage
        // of 101 with 178 shirts gives 500 + 101 - 5 + 890 = 1486.
        EXPECT_EQ(GetCash(), 500 + c.wage - c.wage / 20 + 5 * c.shirts);
    }
}

TEST_F(WeeklyFinancesTest, CostsAndThePayment)
{
    setWage(1000);
    EXPECT_EQ(GetLivingCosts(), 50);
    setRelation(Relation::Girlfriend, 10);
    EXPECT_EQ(GetLivingCosts(), 100); // she doubles them
    setRelation(Relation::Children, 50, 2);
    EXPECT_EQ(GetChildrenCosts(), 100);
    // Both are cleared so that the settlement below bears the living costs alone.
    setRelation(Relation::Girlfriend, 0);
    setRelation(Relation::Children, 0, 0);

    // A vehicle is listed on the finance panel but never paid for here.
    db.Execute("UPDATE shopitems SET owned = 1 WHERE id = (SELECT max(id) FROM shopitems WHERE itemtype = 1)");
    EXPECT_GT(GetVehicleCosts(), 0);
    DoWeeklyFinances();
    EXPECT_EQ(GetCash(), 500 + 1000 - 50);
    EXPECT_EQ(lifeUi.cashShown, 1);
    EXPECT_EQ(lifeUi.lifestylePanels, 1);

    // 736 - 36 living - 1000 for a horse box: a deficit of 300 empties 200.
    db.Execute("UPDATE gamedata SET stablesize = 1 WHERE id = 1");
    EXPECT_EQ(GetStableCosts(), 1000);
    setWage(736);
    setCash(200);
    DoWeeklyFinances();
    // 736 / 20 is cut to 36, and 200 - 300 would leave -100, so the cash stops at 0 and no debt is
    // carried.
    EXPECT_EQ(GetCash(), 0);
}

TEST_F(WeeklyFinancesTest, SpendingBuysRelationshipsAndTooLittleIsNeglect)
{
    setWage(1000);
    struct Case {
        // The lifestyle meter before the settlement. It picks the band that decides how large a
        // share the family expects.
        float meter;
        int family;
        bool deficit;
        float familyAfter;
    };
    const Case cases[] = {
        {24, 4, false, 48},  {24, 5, false, 50},  // below 25: under 5 % costs 2
        {25, 6, false, 47},  {49, 7, false, 50},  // below 50: under 7 % costs 3
        {50, 9, false, 45},  {50, 10, false, 51}, // from 50: under 10 % costs 5; 10 % buys 1
        {50, 30, false, 53},
        {24, 30, true, 48},  // a deficit spends nothing: all of it counts as 0 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.meter) + " / " + std::to_string(c.family) + (c.deficit ? " deficit" : ""));
        setRelation(Relation::Family, 50);
        setRelation(Relation::Lifestyle, c.meter);
        // 950 is left of the wage after living costs, and a stable of size 1 already costs 1000,
        // so size 2 is sure to give a deficit. Writing 0 otherwise keeps the stable of one row out
        // of the next.
        db.Execute("UPDATE gamedata SET stablesize = ? WHERE id = 1", c.deficit ? 2 : 0);
        spend(c.family, 0, 0, 0, 0);
        DoWeeklyFinances();
        EXPECT_FLOAT_EQ(relation(Relation::Family), c.familyAfter);
    }
}

TEST_F(WeeklyFinancesTest, TheLifestyleMeterFollowsLifestyleSpending)
{
    setWage(1000);
    struct Case {
        int lifestyle;
        float after; // from 40
    };
    // A share of 20 % holds the meter. Above it 21 and 30 both gain 1 and 40 gains 2; below it the
    // loss is gradual, half a point at 10 % and a full point at 0 %.
    const Case cases[] = {{20, 40}, {40, 42}, {30, 41}, {21, 41}, {0, 39}, {10, 39.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifestyle);
        setRelation(Relation::Lifestyle, 40);
        spend(0, 0, 0, c.lifestyle, 0);
        setCash(500);
        DoWeeklyFinances();
        EXPECT_FLOAT_EQ(relation(Relation::Lifestyle), c.after);
        // What is spent is spent: 950 a week, less the share.
        EXPECT_EQ(GetCash(), 500 + static_cast<int>(950 - 9.5f * c.lifestyle));
    }
}

TEST_F(WeeklyFinancesTest, OneNewsItemAWeekAlsoWithAnApostropheInTheText)
{
    setWage(1000);
    DoWeeklyFinances();
    DoWeeklyFinances();
    EXPECT_EQ(newsOf(GetLocaleText("CNEWS_FINANCESUPDATED")), 1);
    // Read before the text is replaced, and put back at the end so that later tests in the same
    // process find the usual wording.
    const std::string kept = GetLocaleText("CNEWS_FINANCESUPDATED");
    AddLocaleText("CNEWS_FINANCESUPDATED", "This week's money is in.");
    DoWeeklyFinances();
    DoWeeklyFinances();
    EXPECT_EQ(newsOf("This week's money is in."), 1);
    AddLocaleText("CNEWS_FINANCESUPDATED", kept);
}

TEST_F(WeeklyFinancesTest, FreeTimeIsRenewedLessFivePerSponsor)
{
    db.Execute("UPDATE personhealth SET freetime = 3 WHERE id = ?", kUser);
    DoWeeklyFreeTime();
    EXPECT_EQ(count("SELECT freetime FROM personhealth WHERE id = 10"), 100);
    // One sponsor of every type, at 5 each, takes 55 off the 100. The second run after it must
    // give 45 again: the time is set afresh and not reduced further.
    for (int type = 1; type <= TSponsor::kTypes; ++type) sign(type, 5200);
    DoWeeklyFreeTime();
    DoWeeklyFreeTime();
    EXPECT_EQ(count("SELECT freetime FROM personhealth WHERE id = 10"), 45);
    EXPECT_EQ(newsOf(GetLocaleText("CNEWS_FREETIMEUPDATED")), 1);
}

} // namespace
