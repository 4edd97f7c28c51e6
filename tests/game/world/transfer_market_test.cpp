// Transfer list, shortlists and negotiations on a copy of the small test
// world with a fixed seed.
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/worldcore/player_value.h"
#include "game/world/person_tables.h"
#include "game/world/training.h"
#include "game/world/transfer_list.h"
#include "game/world/transfer_negotiations.h"
#include "test_world_career.h"

namespace {

// Runs the transfer market against the career test world. A test either lets SetUpShortLists fill
// the shortlist table or writes its rows by hand, then calls UpdateTransferNegotiations, once for
// each round of dealing, and reads the outcome back with SQL.
class TransferMarketTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        TNewsItem::SetUpNewsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        CreatePersonDataAll();
        // Clears the flags the test world brings with it, so that a count of listed players holds
        // only those the tested call put there.
        exec("UPDATE personcontract SET transferlisted = 0");
        UpdateTopGlobalRank();
    }
    // The INSERT names no columns, so the order of the values must match the CREATE TABLE in
    // emptyShortlist.
    void shortlistRow(int club, int player, int seller, int stage, int offer, int rejections)
    {
        exec("INSERT INTO shortlist VALUES(" + std::to_string(club) + "," + std::to_string(player) + "," +
             std::to_string(seller) + "," + std::to_string(stage) + "," + std::to_string(offer) + "," +
             std::to_string(rejections) + ")");
    }
    // Makes the table anew as well as emptying it, so a test can call this again halfway through
    // to begin a fresh case. It has to run before shortlistRow unless SetUpShortLists has made the
    // table.
    void emptyShortlist()
    {
        exec("DROP TABLE IF EXISTS shortlist; CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, "
             "playerclubid INTEGER, stage INTEGER, offer INTEGER, rejections INTEGER)");
    }
    // A midfielder of club 3 with another midfielder beside him.
    int sellable()
    {
        // Two players get the position because a club does not sell the only one of a group; with
        // one midfielder each deal would be refused for that reason alone.
        exec("UPDATE person SET position = 5, secondposition = 0 WHERE id IN (SELECT id FROM person WHERE club = 3 "
             "AND classification = 0 ORDER BY id LIMIT 2)");
        // The same order as in the UPDATE, so this is the first of the two; OFFSET 1 gives the
        // second.
        return value("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id LIMIT 1");
    }
    // UpdateTransferNegotiations does not move the date itself, so a test that cares about dates
    // calls this between rounds.
    void nextDay() { dateGame = TDateTime::Add("D", 1, dateGame); }
};

} // namespace

TEST_F(TransferMarketTest, SurplusPlayersAreListedFromThe31st)
{
    // Club 1 gets exactly 31 players; club 2 already has 32.
    exec("UPDATE person SET club = 1 WHERE id IN (SELECT id FROM person WHERE club = 3 AND classification = 0 "
         "ORDER BY id LIMIT 9)");
    // Guards the premise: the club must have had 22 players before the 9 came. If the test world
    // changes, the test stops here and not at a puzzling count below.
    ASSERT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1 AND classification = 0"), 31);
    // Everyone is level at 500 except one player at 1, so there is no tie over who is the worst.
    exec("UPDATE person SET globalrankF = 500 WHERE club = 1; UPDATE person SET globalrankF = 1 WHERE id = (SELECT id "
         "FROM person WHERE club = 1 AND classification = 0 ORDER BY id LIMIT 1)");
    SetUpShortLists();
    const int worst = value("SELECT id FROM person WHERE club = 1 AND classification = 0 ORDER BY id LIMIT 1");
    EXPECT_EQ(ids("SELECT p.id FROM personcontract c JOIN person p ON p.id = c.id WHERE club = 1 AND "
                  "transferlisted = 1"),
              std::vector<int>{worst});
    // The number listed is what exceeds 30: one of 31 players, two of 32.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personcontract c JOIN person p ON p.id = c.id WHERE club = 2 AND "
                    "transferlisted = 1"),
              2);
    // The 1 and 2 from above make 3, so no other club has listed anyone.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personcontract WHERE transferlisted = 1"), 3);
    // Clubs of more than 30 players look for no one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist WHERE clubid IN (1, 2)"), 0);
}

TEST_F(TransferMarketTest, ShortlistsHoldAtMostNineRowsAndSkipTheUsersClub)
{
    // One contract year for all, so the lists do not depend on the years in the test world's rows.
    exec("UPDATE person SET contractstartyear = 2005");
    PlayerId = 23; // the manager of club 1
    SetUpShortLists();
    // The checks below count offending rows and would pass on an empty table, so this one must
    // come first.
    EXPECT_GT(world_->count("shortlist"), 0);
    EXPECT_LE(value("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM shortlist GROUP BY clubid)"), 9);
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist WHERE clubid = 1"), 0);
    // DISTINCT over whole rows gives a smaller count if a club has the same player twice.
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT DISTINCT * FROM shortlist)"), world_->count("shortlist"));
    // A new row starts at stage 0 with no offer and no refusals.
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist WHERE stage + offer + rejections <> 0"), 0);
    // Never a player of his own club or one who joined this year; weak clubs
    // buy at home only.
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist s JOIN person p ON p.id = s.playerid WHERE p.club = s.clubid"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist s JOIN club b ON b.id = s.clubid JOIN club c ON "
                    "c.id = s.playerclubid WHERE b.strength <= 70 AND b.nation <> c.nation"),
              0);
    // value gives -1 when a query has no row, so this says that no table of that name remains.
    EXPECT_EQ(value("SELECT name FROM sqlite_master WHERE name = 'shortlist2'"), -1);
}

TEST_F(TransferMarketTest, SameSeedSameShortlists)
{
    exec("UPDATE person SET contractstartyear = 2005");
    SeedRnd(3);
    SetUpShortLists();
    const std::string first = world_->dump("shortlist");
    // The first run has used up random numbers, so the seed must be set again. Equal dumps also
    // show that a second run replaces the first run's rows and does not add to them.
    SeedRnd(3);
    SetUpShortLists();
    EXPECT_EQ(world_->dump("shortlist"), first);
}

TEST_F(TransferMarketTest, SeededDealGoesFromOfferToSignedPlayer)
{
    emptyShortlist();
    const int player = sellable();
    // A strong buyer, a weak seller and low confidence favour a sale, so that the deal runs
    // through without a refusal.
    exec("UPDATE club SET strength = 95 WHERE id = 1; UPDATE club SET strength = 40 WHERE id = 3;"
         "UPDATE personhealth SET confidence = 10 WHERE id = " + std::to_string(player));
    shortlistRow(1, player, 3, 0, 0, 0);
    // A user in the buying club's division makes the deal news.
    PlayerId = value("SELECT id FROM person WHERE club = 1 AND classification = 0 LIMIT 1");
    PlayerClubId = 1;
    std::vector<int> stages;
    // The row disappears once the player has signed, which ends the loop; 30 days is only a limit
    // for a deal that never closes.
    for (int day = 0; day < 30 && world_->count("shortlist") > 0; ++day) {
        UpdateTransferNegotiations();
        // Read after the update, so the day of signing records -1 for the missing row.
        stages.push_back(value("SELECT stage FROM shortlist"));
        nextDay();
    }
    // Stage 0 may wait a day or two at random; then one stage a day.
    ASSERT_GE(stages.size(), 6u);
    // Only the end is compared, since the number of leading zeros depends on the random wait: 0,
    // 0, 1, 2, 3, 4, 5, -1 passes. The size check above keeps end() - 6 inside the vector.
    EXPECT_EQ(std::vector<int>(stages.end() - 6, stages.end()), (std::vector<int>{1, 2, 3, 4, 5, -1}));
    EXPECT_EQ(value("SELECT club FROM person WHERE id = " + std::to_string(player)), 1);
    // The loop moves the date on once more after the signing, so the contract began the day
    // before.
    const TDateTime signedOn = TDateTime::Add("D", -1, dateGame);
    // Packs the date into one number, for example 1 July 2008 as 20080701.
    EXPECT_EQ(value("SELECT contractstartyear * 10000 + contractstartmonth * 100 + contractstartday FROM person "
                    "WHERE id = " + std::to_string(player)),
              signedOn.Year * 10000 + signedOn.Month * 100 + signedOn.Day);
    EXPECT_GT(value("SELECT COUNT(*) FROM news WHERE type = 2"), 2);
}

TEST_F(TransferMarketTest, OffersAndRefusals)
{
    emptyShortlist();
    const int player = sellable();
    const int value0 = GetPlayerValue(static_cast<float>(value("SELECT CAST(globalrankF AS INTEGER) FROM person "
                                                               "WHERE id = " + std::to_string(player))));
    // Keeps the offers of 1000 used below under half of the player's value, so that they count as
    // low.
    ASSERT_GT(value0, 2000);
    exec("UPDATE club SET strength = 80, financialstatus = 50 WHERE id = 1;"
         "UPDATE personhealth SET confidence = 100 WHERE id = " + std::to_string(player));
    // First offer: 75 % of the value plus (strength / 5) per cent of it.
    shortlistRow(1, player, 3, 0, 0, 0);
    // Stage 0 may wait at random, so the call is repeated until the offer is made. Stopping as
    // soon as the stage changes leaves the first offer untouched.
    for (int day = 0; day < 20 && value("SELECT stage FROM shortlist") == 0; ++day) UpdateTransferNegotiations();
    int expected = static_cast<int>(0.75 * value0);
    // The division by 100 is a whole-number one and must stay so to match. A value of 10050 gives
    // 7537, then 75 * 16 = 1200 more, so 8737 before rounding.
    expected = static_cast<int>(expected + (expected / 100) * (80 / 5.0f));
    PlayerValueRoundOff(expected);
    EXPECT_EQ(value("SELECT offer FROM shortlist"), expected);

    // A refusal sends the deal back to stage 0, where the offer rises 20 %.
    emptyShortlist();
    shortlistRow(1, player, 3, 2, 1000, 0);
    UpdateTransferNegotiations();
    // Both columns in one number: 1 means stage 0 with one refusal.
    EXPECT_EQ(value("SELECT stage * 10 + rejections FROM shortlist"), 1);
    UpdateTransferNegotiations();
    // One fifth more: 1000 becomes 1200, then goes through the same rounding as a first offer.
    int raised = 1000 + 1000 / 5;
    PlayerValueRoundOff(raised);
    EXPECT_EQ(value("SELECT offer FROM shortlist"), raised);
    EXPECT_EQ(value("SELECT stage FROM shortlist"), 1);

    // The third refusal drops the row; an offer above the value is accepted.
    emptyShortlist();
    // Two refusals are already counted, so the next one is the third.
    shortlistRow(1, player, 3, 2, 1000, 2);
    // A second club bids for the same player in the same round, one above his value; the other
    // club's refusal must not touch this row.
    shortlistRow(2, player, 3, 2, value0 + 1, 0);
    UpdateTransferNegotiations();
    EXPECT_EQ(ids("SELECT clubid FROM shortlist"), std::vector<int>{2});
    EXPECT_EQ(value("SELECT stage FROM shortlist"), 3);
}

TEST_F(TransferMarketTest, OnlyPlayerOfHisGroupIsNeverSold)
{
    emptyShortlist();
    // Club 3's one keeper; a sweeper counts with the sweepers, a striker
    // with the forwards.
    exec("UPDATE person SET position = 5, secondposition = 0 WHERE club = 3");
    // Sorted by id, so the indexes below name the same players on each run.
    const auto club3 = ids("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id");
    exec("UPDATE person SET position = 1 WHERE id = " + std::to_string(club3[0]) + ";" +
         "UPDATE person SET position = 2 WHERE id = " + std::to_string(club3[1]) + ";" +
         "UPDATE person SET position = 8 WHERE id = " + std::to_string(club3[2]) + ";" +
         "UPDATE person SET position = 7 WHERE id = " + std::to_string(club3[3]) + ";" +
         "UPDATE personhealth SET confidence = 0");
    shortlistRow(4, club3[0], 3, 2, 1, 4); // always accepted but for the group
    shortlistRow(5, club3[1], 3, 2, 1, 4);
    // Positions 8 and 7 share a group, so this player has a team-mate beside him there and the
    // sale can go on.
    shortlistRow(6, club3[2], 3, 2, 1, 4);
    UpdateTransferNegotiations();
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist WHERE clubid IN (4, 5)"), 0); // dropped: refused a third time
    EXPECT_EQ(value("SELECT stage FROM shortlist WHERE clubid = 6"), 3);          // the striker may go
}

TEST_F(TransferMarketTest, EveryClubTakesItsTurnWhateverTheRowOrder)
{
    emptyShortlist();
    const int player = sellable();
    const int other = value("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id LIMIT 1 OFFSET 1");
    // Club 9 has two rows and comes before club 4 in the table, although its id is higher. One
    // call moves one row of each club, so the three rows should end at stages 2, 1 and 4.
    shortlistRow(9, player, 3, 1, 100, 0);
    shortlistRow(9, other, 3, 1, 100, 0);
    shortlistRow(4, other, 3, 3, 100, 0);
    UpdateTransferNegotiations();
    EXPECT_EQ(value("SELECT stage FROM shortlist WHERE clubid = 9 AND playerid = " + std::to_string(player)), 2);
    // The club's second row waits while its first is dealt with.
    EXPECT_EQ(value("SELECT stage FROM shortlist WHERE clubid = 9 AND playerid = " + std::to_string(other)), 1);
    EXPECT_EQ(value("SELECT stage FROM shortlist WHERE clubid = 4"), 4);
}

TEST_F(TransferMarketTest, OnlyOneClubAgreesTermsWithAPlayerADay)
{
    emptyShortlist();
    const int player = sellable();
    exec("UPDATE club SET strength = 95 WHERE id IN (1, 2); UPDATE club SET strength = 40 WHERE id = 3");
    // Club 2's row goes in first and yet club 1 is to win, so the order of insertion does not
    // decide.
    shortlistRow(2, player, 3, 4, 100, 0);
    shortlistRow(1, player, 3, 4, 100, 0);
    UpdateTransferNegotiations();
    // The losing club's row is deleted in the same round, not sent back to an earlier stage.
    EXPECT_EQ(ids("SELECT clubid FROM shortlist"), std::vector<int>{1});
    EXPECT_EQ(value("SELECT stage FROM shortlist"), 5);
}
