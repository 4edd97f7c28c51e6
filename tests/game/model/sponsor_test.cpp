/*
 * Runs the sponsor rules against a career database and checks them through SQL, the relationship
 * value and the recorded screen calls. The fixture builds the news, achievement and sponsor tables
 * on top of the career base, because ending a deal writes news and signing deals can award
 * achievements. Each test writes deals straight into the sponsor rows, calls one of the sponsor
 * checks and reads back what changed. The relationship is shared state that most checks depend on,
 * so tests set it before the call.
 */
#include "game/model/achievement.h"
#include "game/model/currency.h"
#include "game/model/news_item.h"
#include "game/model/sponsor.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

class SponsorTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        TNewsItem::SetUpNewsDatabase();
        TAchievement::SetUpAchievementsDatabase();
        TSponsor::SetUpSponsorDatabase();
    }
    void TearDown() override
    {
        // The lists belong to the classes, not to the fixture, so records left in them would still
        // be there for the next test.
        TSponsor::list.Clear();
        TAchievement::list.Clear();
        CareerTest::TearDown();
    }
    // A deal of that type ending on the given date.
    void sign(int type, int amount, int year, int month, int day)
    {
        // Type is the row id. The rows already exist, so this is an update, and a type outside 1
        // to 11 would match no row and change nothing. The values follow the order of the
        // placeholders, which differs from that of the parameters.
        db.Execute("UPDATE sponsor SET exp_year = ?, exp_month = ?, exp_day = ?, amount = ? WHERE id = ?", year, month,
                   day, amount, type);
    }
    void setRelationship(float v) { TSponsor::SetRelationship(v); }
    int active() { return count("SELECT COUNT(*) FROM sponsor WHERE amount > 0"); }
};

} // namespace

TEST_F(SponsorTest, ElevenEmptyRowsWithTheirNames)
{
    EXPECT_EQ(count("SELECT COUNT(*) FROM sponsor WHERE amount = 0 AND exp_year = 0"), 11);
    EXPECT_EQ(TSponsor::CountSponsors(), 0);
    // A key with no text reads as "@" plus the key, so the first character shows whether each type
    // has a name.
    for (int t = 1; t <= 11; ++t) EXPECT_NE(TSponsor::GetSponsorTypeString(t).substr(0, 1), "@") << t;
    EXPECT_EQ(TSponsor::GetSponsorTypeString(0), "");
    EXPECT_EQ(TSponsor::GetSponsorTypeString(12), "");
}

TEST_F(SponsorTest, ADealEndsOnItsExpiryDay)
{
    sign(1, 50000, 2008, 6, 1);  // today
    sign(2, 20000, 2008, 6, 2);  // tomorrow
    sign(3, 10000, 2008, 5, 20); // overdue
    setRelationship(60.0f);
    TSponsor::CheckSponsorExpiry();
    // Deals 1 and 3 end, since a date equal to or before today counts as expired; only deal 2 is
    // left.
    EXPECT_EQ(active(), 1);
    EXPECT_EQ(count("SELECT amount FROM sponsor WHERE id = 2"), 20000);
    EXPECT_EQ(count("SELECT exp_year FROM sponsor WHERE id = 1"), 0);
    // The pattern has no closing wildcard, so the news text must end with the sponsor type's name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM news WHERE type = 1 AND content LIKE '%" +
                    TSponsor::GetSponsorTypeString(1) + "'"),
              1);
    EXPECT_EQ(ui.sounds, (std::vector<int>{6, 6}));
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 60.0f);

    setDate(2008, 6, 2);
    TSponsor::CheckSponsorExpiry();
    EXPECT_EQ(active(), 0);
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 0.0f); // the last deal took the relationship with it
}

TEST_F(SponsorTest, CancellingTheLastDealEndsTheRelationship)
{
    // Two deals, so that whichever one is picked at random, exactly one remains. The checks
    // therefore count rows and name no id.
    sign(4, 1000, 2010, 1, 1);
    sign(5, 1000, 2010, 1, 1);
    setRelationship(40.0f);
    TSponsor::CancelRandomContract();
    EXPECT_EQ(active(), 1);
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 40.0f);
    TSponsor::CancelRandomContract();
    EXPECT_EQ(active(), 0);
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 0.0f);
    TSponsor::CancelRandomContract(); // nothing left: harmless
    EXPECT_EQ(active(), 0);
}

TEST_F(SponsorTest, RelationshipFollowsTheDeals)
{
    setRelationship(30.0f);
    TSponsor::CheckSponsorRelationship();
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 0.0f);
    sign(7, 5000, 2009, 6, 1);
    TSponsor::CheckSponsorRelationship();
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 25.0f);
    setRelationship(70.0f);
    TSponsor::CheckSponsorRelationship();
    EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), 70.0f);

    // The three pairs fit a step halfway towards 50: (0 + 50) / 2 = 25, (100 + 50) / 2 = 75, and
    // 50 stays.
    const float from[] = {0.0f, 100.0f, 50.0f}, to[] = {25.0f, 75.0f, 50.0f};
    for (int i = 0; i < 3; ++i) {
        setRelationship(from[i]);
        TSponsor::NewSponsorRelation();
        EXPECT_FLOAT_EQ(TSponsor::GetRelationship(), to[i]) << from[i];
    }
}

TEST_F(SponsorTest, TableShowsAllElevenTypesAndTheYearlyTotal)
{
    // Signed in reverse order on purpose: row 0 must still be type 1, so the table follows the
    // type and not the signing.
    sign(11, 120000, 2010, 3, 15);
    sign(1, 30000, 2009, 8, 1);
    EXPECT_EQ(TSponsor::GetSponsorshipTotal(), 150000);
    TSponsor::PopulateTable();
    ASSERT_EQ(ui.sponsorRows.size(), 11u);
    EXPECT_EQ(ui.sponsorRows[0].name, TSponsor::GetSponsorTypeString(1));
    TDateTime d;
    d.Set_DateSerial(2009, 8, 1);
    EXPECT_EQ(ui.sponsorRows[0].expiry, d.mGet_String("DD-MMM-YY"));
    EXPECT_EQ(ui.sponsorRows[0].amount, TCurrency::GetString(OpCurrency, 30000));
    // Type 2 has no deal but keeps its row, with an empty date and a formatted zero.
    EXPECT_EQ(ui.sponsorRows[1].expiry, "");
    EXPECT_EQ(ui.sponsorRows[1].amount, TCurrency::GetString(OpCurrency, 0));
    EXPECT_EQ(ui.sponsorTotal, GetLocaleText("Yearly Total") + ": " + TCurrency::GetString(OpCurrency, 150000));
}

TEST_F(SponsorTest, FirstDealAndAFullSetAreAchievements)
{
    sign(1, 1000, 2010, 1, 1);
    TSponsor::CheckAchievementSponsors();
    EXPECT_GT(count("SELECT awarded FROM achievements WHERE id = 52"), 0);
    EXPECT_EQ(count("SELECT awarded FROM achievements WHERE id = 53"), 0);
    for (int t = 2; t <= 11; ++t) sign(t, 1000, 2010, 1, 1);
    TSponsor::CheckAchievementSponsors();
    EXPECT_GT(count("SELECT awarded FROM achievements WHERE id = 53"), 0);
    // One item for each achievement: the second check must not announce number 52 again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM news"), 2);
}
