// Loans and contracts on a copy of the small test world.
#include "app/program_constants.h"
#include "game/model/news_item.h"
#include "game/model/person_generation.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/loans_contracts.h"
#include "test_world_career.h"

#include <vector>

namespace {

// Checks how loans and contracts run out as the game date moves. The LoansTest cases write their
// starting rows by SQL, call ResetLoanEndDates, UpdateLoans or UpdateContracts, and read the
// outcome back with value(). Those calls depend on globals such as dateGame, PlayerId,
// PlayerClubId and cMinSquadCount, so a test sets what it needs before the call. A shipped loan
// length counts months, so ResetLoanEndDates has to turn it into an end day before UpdateLoans can
// judge it. Some outcomes vary from run to run, and there the tests check bounds or accept either
// result.
class LoansTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        // The base set-up comes first because world_ and the database used below come from it.
        TestWorldCareer::SetUp();
        TNewsItem::SetUpNewsDatabase();
        // The tests read and change personcontract for these low ids; an UPDATE on a person
        // without such a row would change nothing.
        for (int id : {1, 2, 3, 4, 5}) world_->addPersonRows(id);
        // Day number of the career's first day, from which the shipped loan lengths are counted.
        start_ = TDateTime::Conv_Date2Julian(TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY));
    }
    // Sets the global game date from a day number, so a test can step from a loan's last day to
    // the day after it.
    void setDay(int dayNumber) { TDateTime::Conv_Julian2Date(dayNumber, dateGame); }
    int start_ = 0;
};

} // namespace

TEST_F(LoansTest, ShippedLoanLengthsBecomeEndDays)
{
    // The first statement clears all loans, so the rows below are the only ones in play. Person 1
    // has a proper loan, person 2 a loan club without a length, and person 3 a length without a
    // loan club.
    exec("UPDATE person SET onloanto = 0, loanlength = 0;"
         "UPDATE person SET onloanto = 5, loanlength = 6 WHERE id = 1;"
         "UPDATE person SET onloanto = 5, loanlength = 0 WHERE id = 2;"
         "UPDATE person SET onloanto = 0, loanlength = 4 WHERE id = 3;");
    ResetLoanEndDates();
    // Months count as 30 days each: 6 * 30 = 180 days after the start.
    EXPECT_EQ(value("SELECT loanlength FROM person WHERE id = 1"), start_ + 180);
    EXPECT_EQ(value("SELECT onloanto FROM person WHERE id = 1"), 5);
    // Half a loan is no loan: both fields are cleared. The sum checks the two columns at once.
    EXPECT_EQ(value("SELECT onloanto + loanlength FROM person WHERE id = 2"), 0);
    EXPECT_EQ(value("SELECT onloanto + loanlength FROM person WHERE id = 3"), 0);
    // The rule for the whole table: loan club and end day are either both set or both zero. The
    // comparison is true for a row where just one of them is set.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE (onloanto > 0) <> (loanlength > 0)"), 0);
}

TEST_F(LoansTest, SixMonthLoanEndsOnDay181)
{
    // The transfer-list value 2 is there to show that the end of the loan puts it back to 0.
    exec("UPDATE person SET onloanto = 0, loanlength = 0;"
         "UPDATE person SET onloanto = 5, loanlength = 6 WHERE id = 1;"
         "UPDATE personcontract SET transferlisted = 2 WHERE id = 1;");
    // Turns the 6 into the day number start_ + 180; UpdateLoans compares day numbers, not months.
    ResetLoanEndDates();
    // The end day itself still belongs to the loan, so the player stays at club 5.
    setDay(start_ + 180);
    UpdateLoans();
    EXPECT_EQ(value("SELECT onloanto FROM person WHERE id = 1"), 5);
    // One day past the end day is the first on which the loan is over.
    setDay(start_ + 181);
    UpdateLoans();
    EXPECT_EQ(value("SELECT onloanto + loanlength FROM person WHERE id = 1"), 0);
    EXPECT_EQ(value("SELECT transferlisted FROM personcontract WHERE id = 1"), 0);
    // No user: no division to report on.
    EXPECT_EQ(world_->count("news"), 0);
}

TEST_F(LoansTest, UsersLoanEndResetsRelations)
{
    // Here 100 is already an end day, so ResetLoanEndDates is not called and day 101 is the first
    // day past it. The relations get 12, a value that none of the expected results has, so a
    // relation left alone would show.
    exec("UPDATE person SET onloanto = 0, loanlength = 0;"
         "UPDATE person SET onloanto = 5, loanlength = 100 WHERE id = 2;"
         "UPDATE relations SET relationship = 12 WHERE id <= 3;");
    // The user is the loaned player himself and is at his loan club, which is what makes this loan
    // end the user's.
    PlayerId = 2;
    PlayerClubId = 5;
    setDay(101);
    UpdateLoans();
    // The user's current club follows the player back to the club that owns him.
    EXPECT_EQ(PlayerClubId, value("SELECT club FROM person WHERE id = 2"));
    // The relations go back to fixed values that differ by row: 65 for the first, 60 for the
    // second and third, 50 for the fifth. None is worked out from the old 12.
    EXPECT_FLOAT_EQ(GetDatabaseFloat("relationship", "relations", 1), 65.0f);
    EXPECT_FLOAT_EQ(GetDatabaseFloat("relationship", "relations", 2), 60.0f);
    EXPECT_FLOAT_EQ(GetDatabaseFloat("relationship", "relations", 3), 60.0f);
    EXPECT_FLOAT_EQ(GetDatabaseFloat("relationship", "relations", 5), 50.0f);
    // The user's return gives two news items, one of each type, whereas the loan end without a
    // user above gave none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM news WHERE type = 1"), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM news WHERE type = 2"), 1);
}

// The end date is compared whole: a contract that ended yesterday is due
// today, whatever its day of the month.
TEST_F(LoansTest, ExpiryComparesWholeDates)
{
    // An end date and whether it is due on 1 July 2009.
    struct Case { int y, m, d; bool due; };
    // The dates are picked so that comparing field by field goes wrong. 30 June 2009 has a later
    // day than the 1st but is past, 31 December 2008 has a later month but is past, and 1 January
    // 2010 has an earlier month but is still to come. The end date itself, 1 July, is due.
    const Case cases[] = {
        {2009, 6, 30, true}, {2009, 7, 1, true}, {2009, 7, 2, false}, {2008, 12, 31, true}, {2010, 1, 1, false},
    };
    // Everyone else's contract runs to 2020, so person 1 is the one whose contract can be due.
    exec("UPDATE person SET contractendyear = 2020, contractendmonth = 6, contractendday = 30, club = 3");
    dateGame.Set_DateSerial(2009, 7, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        exec("UPDATE person SET contractendyear = " + std::to_string(c.y) + ", contractendmonth = " +
             std::to_string(c.m) + ", contractendday = " + std::to_string(c.d) + " WHERE id = 1");
        UpdateContracts();
        // A due contract ends in one of two ways, and either counts as handled: the player is
        // released to club 0, or he is renewed with today as his start. The start date is packed
        // into one number, so 1 July 2009 reads 2009 * 10000 + 7 * 100 + 1 = 20090701.
        const bool handled = value("SELECT club FROM person WHERE id = 1") == 0 ||
                             value("SELECT contractstartyear * 10000 + contractstartmonth * 100 + "
                                   "contractstartday FROM person WHERE id = 1") == 20090701;
        EXPECT_EQ(handled, c.due);
        // Wipes the traces of this round. Without it a release or a start date of today would make
        // the next case look handled too.
        exec("UPDATE person SET club = 3, contractstartyear = 2000 WHERE id = 1");
    }
}

TEST_F(LoansTest, StartYearRenewsEveryoneAndLeavesUserAndUnsimulatedAlone)
{
    // All contracts ended the day before the career starts. Person 3 is also on a loan that would
    // run on for long, and person 4 is not simulated.
    exec("UPDATE person SET contractendyear = 2008, contractendmonth = 5, contractendday = 31 WHERE club > 0;"
         "UPDATE person SET onloanto = 4, loanlength = 99999 WHERE id = 3;"
         "UPDATE person SET simulate = 0 WHERE id = 4;");
    PlayerId = 5;
    // Taken before the update, to show below that nobody is lost on balance.
    const int withClub = value("SELECT COUNT(*) FROM person WHERE club > 0");
    UpdateContracts();
    // Every simulated person but the user was renewed from today for 1 to 5 years.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club > 0 AND simulate = 1 AND id <> 5 AND "
                    "contractendyear = 2008"), 0);
    // A renewal starts today, 1 June 2008, and ends on the same day and month 1 to 5 years on, so
    // in 2009 to 2013.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE contractstartyear = 2008 AND contractstartmonth = 6 "
                    "AND contractstartday = 1 AND (contractendyear NOT BETWEEN 2009 AND 2013 OR "
                    "contractendmonth <> 6 OR contractendday <> 1)"), 0);
    // At least as many, not exactly as many, since a free player may also be signed on the same
    // day.
    EXPECT_GE(value("SELECT COUNT(*) FROM person WHERE club > 0"), withClub);
    // A new contract ends a running loan at once, though its end day was far off.
    EXPECT_EQ(value("SELECT onloanto + loanlength FROM person WHERE id = 3"), 0);
    EXPECT_EQ(value("SELECT contractendyear FROM person WHERE id = 4"), 2008);
    EXPECT_EQ(value("SELECT contractendyear FROM person WHERE id = 5"), 2008);
}

TEST_F(LoansTest, LaterYearsReleaseSome)
{
    // The same expiry a year on: outside the career's first year a contract that ends may also
    // lead to a release.
    exec("UPDATE person SET contractendyear = 2009, contractendmonth = 5, contractendday = 31 WHERE club > 0");
    dateGame.Set_DateSerial(2009, 6, 1);
    const int expired = value("SELECT COUNT(*) FROM person WHERE club > 0");
    UpdateContracts();
    const int renewed = value("SELECT COUNT(*) FROM person WHERE contractstartyear = 2009");
    // A released player is known by three fields set to zero together: his club, the year he
    // joined and the year his contract ends.
    const int released = value("SELECT COUNT(*) FROM person WHERE club = 0 AND joinedclubyear = 0 AND "
                               "contractendyear = 0");
    // Who stays is not fixed, so the test asks only that both outcomes occur among the many
    // contracts that end.
    EXPECT_GT(renewed, 0);
    EXPECT_GT(released, 0);
    // The one free transfer of the day may take a released player again.
    EXPECT_GE(renewed + released, expired - 1);
}

TEST_F(LoansTest, AFullSquadSignsNoFreePlayer)
{
    // Club 27 is the only club a free player can go to.
    exec("UPDATE club SET simulate = CASE WHEN id = 27 THEN 1 ELSE 0 END;"
         "UPDATE person SET contractendyear = 2030 WHERE club > 0;"
         "UPDATE person SET club = 0 WHERE id = 1;");
    // A squad size at club 27 and whether a club of that size still signs the free player.
    struct Case {
        int squad;
        bool signs;
    };
    // The two sides of the limit: a squad of 30 may still grow, one of 31 may not. The refusal
    // runs first, so person 1 is still free for the second round.
    for (const Case c : {Case{31, false}, Case{30, true}}) {
        SCOPED_TRACE(c.squad);
        // Club 27 is emptied of players and then filled with exactly the number wanted, lowest ids
        // first. Person 1 is made the free player, and the other persons without a club are taken
        // out of the simulation, so nobody else can be signed in his place.
        exec("UPDATE person SET club = 26 WHERE club = 27 AND classification = 0;"
             "UPDATE person SET club = 27 WHERE id IN (SELECT id FROM person WHERE classification = 0 AND id > 1 "
             "AND club > 0 ORDER BY id LIMIT " + std::to_string(c.squad) + ");"
             "UPDATE person SET club = 0, simulate = 1, classification = 0 WHERE id = 1;"
             "UPDATE person SET simulate = 0 WHERE club = 0 AND id <> 1;");
        // Stops here if the test world has too few players to fill the squad, since the result
        // would then say nothing about the limit.
        ASSERT_EQ(value("SELECT count() FROM person WHERE club = 27 AND classification = 0"), c.squad);
        UpdateContracts();
        EXPECT_EQ(value("SELECT club FROM person WHERE id = 1"), c.signs ? 27 : 0);
    }
}

TEST_F(LoansTest, ExpiryKeepsManagersAndTheMinimumSquad)
{
    // Club 26: exactly the minimum of players and a manager, every contract
    // ending; club 27: two players more than the minimum.
    const int saved = cMinSquadCount;
    cMinSquadCount = 16;
    // The order matters. Both clubs are emptied first, so their counts are exact; each later pick
    // takes from clubs above 27, so nobody is picked twice. With no club simulated, no signing can
    // blur the counts.
    exec("UPDATE club SET simulate = 0;"
         "UPDATE person SET simulate = 0;"
         "UPDATE person SET club = 0 WHERE club IN (26, 27);"
         "UPDATE person SET club = 26, classification = 0, simulate = 1 WHERE id IN (SELECT id FROM person "
         "WHERE club > 27 AND classification = 0 ORDER BY id LIMIT 16);"
         "UPDATE person SET club = 27, classification = 0, simulate = 1 WHERE id IN (SELECT id FROM person "
         "WHERE club > 27 AND classification = 0 ORDER BY id LIMIT 18);"
         "UPDATE person SET club = 26, classification = 2, simulate = 1 WHERE id IN (SELECT id FROM person "
         "WHERE club > 27 ORDER BY id LIMIT 1);"
         "UPDATE person SET contractendyear = 2009, contractendmonth = 6, contractendday = 30 WHERE club IN (26, 27);"
         // No veterans here: they leave whatever the squad.
         "UPDATE person SET dobyear = 1985 WHERE club IN (26, 27);");
    ASSERT_EQ(value("SELECT count() FROM person WHERE club = 26 AND classification = 0"), 16);
    ASSERT_EQ(value("SELECT count() FROM person WHERE club = 27 AND classification = 0"), 18);
    const std::string freeAgents = "SELECT count() FROM person WHERE club = 0 AND simulate = 1";
    const int freeBefore = value(freeAgents);
    // The contracts end on this very day, which already makes them due.
    dateGame.Set_DateSerial(2009, 6, 30);
    UpdateContracts();
    // Nobody left club 26; only club 27's two spare players may have gone.
    EXPECT_GE(value("SELECT count() FROM person WHERE club = 26 AND classification = 0"), 16);
    EXPECT_EQ(value("SELECT count() FROM person WHERE club = 26 AND classification = 2"), 1);
    // Club 27 has 18 players against a minimum of 16, so at most 2 more persons can be free
    // afterwards.
    EXPECT_LE(value(freeAgents), freeBefore + 2);
    // Staying means a new contract: nobody at the club, the manager included, is left with the old
    // end date.
    EXPECT_EQ(value("SELECT count() FROM person WHERE club = 26 AND contractendyear <= 2009"), 0);
    // Club 27 may lose its two spare players, never more.
    EXPECT_GE(value("SELECT count() FROM person WHERE club = 27 AND classification = 0"), 16);
    EXPECT_EQ(value("SELECT count() FROM person WHERE club = 27 AND contractendyear <= 2009"), 0);
    cMinSquadCount = saved;
}

TEST_F(LoansTest, AVeteranLeavesAndAYoungsterTakesHisPlace)
{
    // Club 26: the minimum of players, one a keeper past the last age (37),
    // every contract ending; the only other free simulated player a veteran.
    const int saved = cMinSquadCount;
    cMinSquadCount = 16;
    // Club 26 alone is simulated, so it alone could sign the free veteran. Its 16 players are all
    // born in 1985, so the one aged further below is the only veteran among them.
    exec("UPDATE club SET simulate = CASE WHEN id = 26 THEN 1 ELSE 0 END;"
         "UPDATE person SET simulate = 0;"
         "UPDATE person SET club = 0 WHERE club = 26;"
         "UPDATE person SET club = 26, classification = 0, simulate = 1, dobyear = 1985 WHERE id IN (SELECT id "
         "FROM person WHERE club > 26 AND classification = 0 ORDER BY id LIMIT 16);"
         "UPDATE person SET contractendyear = 2009, contractendmonth = 6, contractendday = 30 WHERE club = 26;");
    const int veteran = value("SELECT min(id) FROM person WHERE club = 26");
    const int freeVeteran = value("SELECT min(id) FROM person WHERE club > 26 AND classification = 0");
    // Born in 1972, the keeper is 37 in 2009. The free player's birth year puts him exactly at
    // kVeteranAge, the youngest age at which a club turns him down.
    exec("UPDATE person SET dobyear = 1972, position = 1, side = 2 WHERE id = " + std::to_string(veteran) + ";"
         "UPDATE person SET club = 0, simulate = 1, dobyear = " + std::to_string(2009 - kVeteranAge) +
         " WHERE id = " + std::to_string(freeVeteran));
    world_->addPersonRows(veteran);
    // The highest id before the update; a person with a higher one was generated by it.
    const int lastId = value("SELECT max(id) FROM person");
    dateGame.Set_DateSerial(2009, 6, 30);
    UpdateContracts();

    EXPECT_EQ(value("SELECT club FROM person WHERE id = " + std::to_string(veteran)), 0);
    // The mark 4 tells a career's end from a plain release.
    EXPECT_EQ(value("SELECT transferlisted FROM personcontract WHERE id = " + std::to_string(veteran)), 4);
    // One leaves and one comes: 16 - 1 + 1 = 16.
    EXPECT_EQ(value("SELECT count() FROM person WHERE club = 26 AND classification = 0"), 16);
    // The youngster: a keeper of 16 to 20 with his rows and a number.
    const std::string young = " FROM person WHERE id > " + std::to_string(lastId);
    // Exactly one new person, which the single-value queries below rely on.
    EXPECT_EQ(value("SELECT count()" + young), 1);
    EXPECT_EQ(value("SELECT club" + young), 26);
    // The newcomer takes over the position of the player who left.
    EXPECT_EQ(value("SELECT position" + young), 1);
    EXPECT_EQ(value("SELECT simulate" + young), 1);
    const int age = 2009 - value("SELECT dobyear" + young);
    EXPECT_GE(age, 16);
    EXPECT_LE(age, 20);
    EXPECT_GE(value("SELECT contractendyear" + young), 2012);
    EXPECT_GT(value("SELECT squadno" + young), 0);
    EXPECT_EQ(value("SELECT count() FROM personhealth WHERE id = (SELECT id" + young + ")"), 1);
    // No club signs a veteran.
    EXPECT_EQ(value("SELECT club FROM person WHERE id = " + std::to_string(freeVeteran)), 0);
    cMinSquadCount = saved;
}

// Careers end between the veteran age and the last age: a veteran's
// contract end is his last one time in two, else he signs for one year;
// a younger player's renewal runs one to five years.
TEST_F(LoansTest, VeteransRetireOrSignForAYear)
{
    const int saved = cMinSquadCount;
    cMinSquadCount = 16;
    // Club 26: 20 veterans and 10 younger players, every contract ending, a
    // squad that never reaches its minimum.
    exec("UPDATE club SET simulate = CASE WHEN id = 26 THEN 1 ELSE 0 END;"
         "UPDATE person SET simulate = 0;"
         "UPDATE person SET club = 0 WHERE club = 26;"
         "UPDATE person SET club = 26, classification = 0, simulate = 1, dobyear = 1985 WHERE id IN (SELECT id "
         "FROM person WHERE club > 26 AND classification = 0 ORDER BY id LIMIT 30);"
         // The veterans' ages: from the veteran age to the year before the last.
         "UPDATE person SET dobyear = " + std::to_string(2009 - kVeteranAge) + " - id % " +
         std::to_string(kLastAge - kVeteranAge) + " WHERE id IN (SELECT id FROM person WHERE club = 26 ORDER BY id "
         "LIMIT 20);"
         "UPDATE person SET contractendyear = 2009, contractendmonth = 6, contractendday = 30 WHERE club = 26;");
    // Names the veterans by their place in the squad, which holds only until the update moves
    // players out.
    const std::string veterans = "FROM person WHERE id IN (SELECT id FROM person WHERE club = 26 ORDER BY id LIMIT 20)";
    ASSERT_EQ(value("SELECT count() " + veterans + " AND 2009 - dobyear >= " + std::to_string(kVeteranAge) +
                    " AND 2009 - dobyear < " + std::to_string(kLastAge)),
              20);
    // Collects the first column of a query as a list of ids.
    const auto ids = [&](const std::string& sql) {
        std::vector<int> out;
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next()) out.push_back(st.Int(0));
        return out;
    };
    // Both groups are stored as ids before the update. Run afterwards, the same queries would pick
    // other persons, since players have left by then.
    const std::vector<int> old = ids("SELECT id " + veterans);
    const std::vector<int> younger = ids("SELECT id FROM person WHERE club = 26 AND dobyear = 1985");
    ASSERT_EQ(younger.size(), 10u);
    // Each needs a personcontract row, as the career's end is read from transferlisted there.
    for (int id : old) world_->addPersonRows(id);
    for (int id : younger) world_->addPersonRows(id);
    dateGame.Set_DateSerial(2009, 6, 30);
    UpdateContracts();

    int retired = 0;
    for (int id : old) {
        SCOPED_TRACE(id);
        const std::string of = " WHERE id = " + std::to_string(id);
        if (value("SELECT club FROM person" + of) == 0) {
            ++retired;
            EXPECT_EQ(value("SELECT transferlisted FROM personcontract" + of), 4);
        } else {
            // A veteran who stays gets one year and no more: 2009 + 1.
            EXPECT_EQ(value("SELECT contractendyear FROM person" + of), 2010);
        }
    }
    // With an even chance for each of 20 veterans about 10 retire. The bounds accept 3 to 17; a
    // count outside them would come up about 4 times in 10,000.
    EXPECT_GT(retired, 2);
    EXPECT_LT(retired, 18);
    for (int id : younger) {
        SCOPED_TRACE(id);
        const std::string of = " WHERE id = " + std::to_string(id);
        EXPECT_NE(value("SELECT transferlisted FROM personcontract" + of), 4);
        // A younger player may be released, as the squad of 30 is above the minimum, but that does
        // not end his career.
        if (value("SELECT club FROM person" + of) == 0) continue;
        EXPECT_GE(value("SELECT contractendyear FROM person" + of), 2010);
        EXPECT_LE(value("SELECT contractendyear FROM person" + of), 2014);
    }
    cMinSquadCount = saved;
}

// Tests the rule by itself, without a world. With a minimum of 18, a player (classification 0)
// keeps his contract in a squad of 18 and no longer in one of 19. Classifications 1 to 3 keep
// theirs whatever the squad, and 4 does not even at a squad of 0.
TEST(ContractExpiry, WhoKeepsHisContract)
{
    struct Case {
        int classification, squad;
        bool keeps;
    };
    for (const Case c : {Case{0, 15, true}, Case{0, 18, true}, Case{0, 19, false}, Case{1, 40, true},
                         Case{2, 40, true}, Case{3, 0, true}, Case{4, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.classification) + "/" + std::to_string(c.squad));
        EXPECT_EQ(KeepsOnExpiry(c.classification, c.squad, 18), c.keeps);
    }
}
