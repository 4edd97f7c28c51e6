/*
 * Follows contract offers from their making to their end. CreateContractOffer works out wage,
 * bonuses and length from the person and the club, InsertOfferIntoDb saves the offer, and from
 * then on it can age, be negotiated, be accepted or be deleted. CheckForOffers and
 * CheckNewContract decide by themselves whether a club makes one. The globals PlayerId and
 * PlayerClubId say who the user is, and tests that depend on chance repeat over many seeds and
 * check limits or totals.
 */
#include "app/random.h"
#include "game/model/achievement.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

// Sets up the user, aged 20, at a strong club with one much weaker club beside it. A signing also
// writes news and achievements, so those tables are needed along with the one for offers. The
// clubs and the person must exist before an offer can be worked out from them.
class OffersTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        TNewsItem::SetUpNewsDatabase();
        TAchievement::SetUpAchievementsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        // The tests insert into this table without naming columns, so their values depend on the
        // order given here.
        world->exec("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER, "
                    "offer INTEGER, rejections INTEGER)");
        // The top wage scales every wage; the worked figures in the formula test rest on 50000.
        cTopWage = 50000.0f;
        SeedRnd(1);
        addClub(10, "Rovers", 70, 60);
        addClub(20, "Town", 30, 40);
        // The user: 20 years old, at club 10.
        addPerson(1, 1988, 50.0f, 40.0f, 1, 7, 10);
        PlayerId = 1;
        PlayerClubId = 10;
    }
    // Both lists are static and would carry their objects into the next test.
    void TearDown() override
    {
        TContractOffer::list.Clear();
        TAchievement::list.Clear();
        CareerTest::TearDown();
    }
    void addClub(int id, const std::string& name, int strength, int financial, int simulate = 1)
    {
        world->insert("club", {{"id", id},
                               {"name", name},
                               {"nation", 1},
                               {"strength", strength},
                               {"financialstatus", financial},
                               {"simulate", simulate}});
    }
    // A club of 0 means no club. addPersonRows adds the rows that hang on a person, such as the
    // personcontract row that many tests update.
    void addPerson(int id, int dobYear, float potential, float rank, int squadStatus, int position, int club,
                   int classification = 0)
    {
        world->insert("person", {{"id", id},
                                 {"knownname", "Person " + std::to_string(id)},
                                 {"classification", classification},
                                 {"dobyear", dobYear},
                                 {"potentialF", double(potential)},
                                 {"globalrankF", double(rank)},
                                 {"squadstatus", squadStatus},
                                 {"position", position},
                                 {"club", club},
                                 {"squadno", 9},
                                 {"onloanto", 0},
                                 {"desiredclub", 0}});
        world->addPersonRows(id);
    }
    // Makes and saves an offer to the user. The delay has to be set before the insert, since the
    // tests go on to read it from the table.
    std::shared_ptr<TContractOffer> stored(int club, int loan = 0, int delay = 0)
    {
        auto o = TContractOffer::CreateContractOffer(PlayerId, club, loan);
        o->m_Delay = delay;
        o->InsertOfferIntoDb();
        return o;
    }
    int offers() { return count("SELECT COUNT(*) FROM contractoffer"); }
};

} // namespace

TEST_F(OffersTest, YoungUserAtAFarWeakerClubIsOfferedALoan)
{
    const auto o = TContractOffer::CreateContractOffer(1, 20, 0);
    EXPECT_EQ(o->m_ClubId, 20);
    // A contract was asked for (last argument 0), yet it turns into a loan: he is under 21, and
    // Town's strength of 30 is less than half of the 70 of his own club.
    EXPECT_EQ(o->m_Loan, 1);
    // A loan's length is in months, unlike the years of a contract, and it carries neither wage
    // nor bonuses.
    EXPECT_EQ(o->m_Length, 6);
    EXPECT_EQ(o->m_Wage, 0);
    EXPECT_EQ(o->m_Bonus_Goal + o->m_Bonus_Assist + o->m_Bonus_CleanSheet, 0);
    EXPECT_EQ(o->m_OfferCount, 1);
    // -1 means that no counter-demand is waiting.
    EXPECT_EQ(o->m_NegWage, -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].key, "CMESSAGE_LOANOFFER");
    EXPECT_EQ(ui.messages[0].item, "Town");

    // At 21, or at a club of half the strength, it is a contract.
    addClub(21, "Half", 35, 40);
    // Half of 70 is 35, and exactly half is not weak enough for a loan.
    EXPECT_EQ(TContractOffer::CreateContractOffer(1, 21, 0)->m_Loan, 0);
    db.Query("UPDATE person SET dobyear = 1987 WHERE id = 1");
    EXPECT_EQ(TContractOffer::CreateContractOffer(1, 20, 0)->m_Loan, 0);
    EXPECT_EQ(ui.messages.back().key, "CMESSAGE_CONTRACTOFFER");
}

TEST_F(OffersTest, WageLengthAndBonusesFollowTheFormula)
{
    // The goal, assist and clean sheet columns are shares of the wage that depend on the position:
    // the striker at 10000 gets 1000, 500 and 0. They are taken before the wage is rounded down.
    // The veteran's figures fit a wage of about 1666, shown as 1600: 1666 / 20 = 83 and 1666 / 15
    // = 111. Lengths fall with age, 3 years at 29 and 1 at 37, but the high potential of 95 still
    // earns 3 at 35.
    struct Case {
        const char* what;
        int dobYear, squadStatus, position, clubStrength, financial;
        float potential, rank;
        int wage, goal, assist, cleanSheet, length; // length -1: not checked
    } cases[] = {
        // 60 x 50000 / 600 = 5000, x 2.5 (status 2), / 100 x 80 = 10000; a striker.
        {"top club", 1980, 2, 8, 90, 80, 50.0f, 60.0f, 10000, 1000, 500, 0, -1},
        // 10 x 50000 / 700, x 0.75 x 0.5 (strength 50), x 1.5, / 100 x 50 = 200.9: the floor.
        {"floor", 1980, 0, 3, 50, 50, 50.0f, 10.0f, 250, 0, 0, 25, -1},
        // financial status 0 counts as the strength (90): 5000 x 2.0 / 100 x 90.
        {"no finances", 1980, 1, 5, 90, 0, 50.0f, 60.0f, 9000, 450, 900, 0, -1},
        {"veteran prospect", 1973, 4, 4, 90, 100, 95.0f, 60.0f, 1600, 83, 83, 111, 3},
        {"old", 1971, 3, 1, 90, 100, 50.0f, 60.0f, 2500, 0, 0, 250, 1},
        {"late twenties", 1979, 5, 6, 90, 100, 50.0f, 60.0f, 2500, 166, 250, 0, 3},
    };
    int club = 100;
    for (const Case& c : cases) {
        ++club;
        addClub(club, c.what, c.clubStrength, c.financial);
        addPerson(club, c.dobYear, c.potential, c.rank, c.squadStatus, c.position, 0);
        // Person and club share one number, which is why the same value is passed twice. The
        // person has no club, so no current employer affects the figures.
        const auto o = TContractOffer::CreateContractOffer(club, club, 0);
        EXPECT_EQ(o->m_Loan, 0) << c.what;
        EXPECT_EQ(o->m_Wage, c.wage) << c.what;
        EXPECT_EQ(o->m_Bonus_Goal, c.goal) << c.what;
        EXPECT_EQ(o->m_Bonus_Assist, c.assist) << c.what;
        EXPECT_EQ(o->m_Bonus_CleanSheet, c.cleanSheet) << c.what;
        if (c.length >= 0) {
            EXPECT_EQ(o->m_Length, c.length) << c.what;
        }
        // Holds for every case, including those whose exact length is left open.
        EXPECT_GE(o->m_Length, 1);
        EXPECT_LE(o->m_Length, 5);
    }
    EXPECT_TRUE(ui.messages.empty()); // only the user is told
}

TEST_F(OffersTest, OwnClubNeverOffersLessThanHeEarns)
{
    db.Query("UPDATE personcontract SET wage = 20000 WHERE id = 1");
    const auto o = TContractOffer::CreateContractOffer(1, 10, 0);
    // 20000 x 1.2. By the rates of the previous test, rank 40 and status 1 would bring him 4000 at
    // most, so the present wage sets the offer here.
    EXPECT_EQ(o->m_Wage, 24000);
}

TEST(ValueRoundOff, RoundsDownBySize)
{
    // The bigger the number, the coarser the step: 99 is kept, 105 drops to 100, and 12345678
    // drops to a multiple of 100000. A negative value becomes 0.
    const int in[] = {-5, 99, 105, 1099, 10999, 109999, 1099999, 12345678};
    const int out[] = {0, 99, 100, 1000, 10000, 100000, 1000000, 12300000};
    for (int i = 0; i < 8; ++i) {
        int v = in[i];
        PlayerValueRoundOff(v);
        EXPECT_EQ(v, out[i]) << in[i];
    }
}

TEST_F(OffersTest, SigningAMovePaysTwelveWeeksAndEndsEveryOtherOffer)
{
    // Makes him 28. At 20, the offer from the weak Town would be a loan.
    db.Query("UPDATE person SET dobyear = 1980 WHERE id = 1");
    addClub(30, "City", 80, 90);
    auto mine = stored(30);
    stored(20);
    world->exec("INSERT INTO shortlist VALUES (30, 1, 10, 0, 0, 0), (20, 1, 10, 0, 0, 0)");
    // Set to a value other than 50, so that the reset by the move can be seen.
    db.Query("UPDATE relations SET relationship = 20 WHERE id <= 3");
    ASSERT_EQ(mine->m_Loan, 0);
    const int wage = mine->m_Wage;
    ASSERT_GT(wage, 0);

    // Accepting does the whole move: it pays the signing sum, deletes all his offers including
    // this one, empties his shortlist entries, and writes club, number, wage and contract end.
    mine->AcceptOffer();
    EXPECT_EQ(cashPaid(), 12 * wage);
    EXPECT_EQ(offers(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM shortlist"), 0);
    EXPECT_EQ(PlayerClubId, 30);
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 1"), 30);
    // For the user the squad number comes from the interface, not from chance.
    EXPECT_EQ(count("SELECT squadno FROM person WHERE id = 1"), ui.squadNo);
    EXPECT_EQ(count("SELECT selectionno FROM person WHERE id = 1"), 99);
    // The length of a contract counts in years from 2008, the current year of the fixture.
    EXPECT_EQ(count("SELECT contractendyear FROM person WHERE id = 1"), 2008 + mine->m_Length);
    EXPECT_EQ(count("SELECT wage FROM personcontract WHERE id = 1"), wage);
    EXPECT_EQ(count("SELECT COUNT(*) FROM relations WHERE id <= 3 AND relationship = 50"), 3);
    EXPECT_GT(count("SELECT awarded FROM achievements WHERE id = 51"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM news WHERE content LIKE 'Person 1 agrees%City%'"), 2);
}

TEST_F(OffersTest, ReSigningAtHisClubKeepsHisNumberAndPaysNothing)
{
    auto o = stored(10);
    o->AcceptOffer();
    EXPECT_EQ(cashPaid(), 0);
    // 9 is the number that addPerson gave him; a move would have replaced it.
    EXPECT_EQ(count("SELECT squadno FROM person WHERE id = 1"), 9);
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 1"), 10);
}

TEST_F(OffersTest, AManagerReplacesTheClubsManager)
{
    addPerson(50, 1960, 50.0f, 50.0f, 0, 0, 20, 2); // Town's manager
    addPerson(51, 1962, 50.0f, 50.0f, 0, 0, 0, 2);  // out of work
    // With no user set, these signings are purely between the computer's clubs and people.
    PlayerId = 0;
    auto o = TContractOffer::CreateContractOffer(51, 20, 0);
    o->SignContract();
    // A club has one manager: signing the new one leaves the old one with club 0.
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 50"), 0);
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 51"), 20);
    // Signing again with the same club sacks nobody, him least of all.
    TContractOffer::CreateContractOffer(51, 20, 0)->SignContract();
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 51"), 20);
    EXPECT_EQ(cashPaid(), 0);
}

TEST_F(OffersTest, SigningALoan)
{
    auto loan = stored(20, 1);
    ASSERT_EQ(loan->m_Loan, 1);
    loan->AcceptOffer();
    // During a loan PlayerClubId is the club he plays for, while the club column of his row still
    // names his owner; onloanto links the two.
    EXPECT_EQ(PlayerClubId, 20);
    EXPECT_EQ(count("SELECT onloanto FROM person WHERE id = 1"), 20);
    // Despite its name, the column holds the day on which the loan ends: 6 months of 30 days from
    // today.
    EXPECT_EQ(count("SELECT loanlength FROM person WHERE id = 1"), today() + 180);
    EXPECT_EQ(count("SELECT squadstatus FROM person WHERE id = 1"), 1);
    EXPECT_EQ(count("SELECT transferlisted FROM personcontract WHERE id = 1"), 3);
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 1"), 10);
    EXPECT_EQ(cashPaid(), 0);
}

TEST_F(OffersTest, NegotiationRounds)
{
    // At 28 he gets a proper contract; a loan would have no wage to bargain over.
    db.Query("UPDATE person SET dobyear = 1980 WHERE id = 1");
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(static_cast<std::uint64_t>(seed));
        // Each seed begins with an empty offer table, so no earlier offer interferes.
        TContractOffer::SetUpContractOfferDatabase();
        auto o = stored(20);
        const int offered = o->m_Wage;
        ui.rejects = 0;
        for (int round = 1; round <= 5; ++round) {
            // Far beyond anything the club will pay, and a length other than the one offered, so
            // the demand is never simply met.
            o->m_NegWage = o->m_Wage + 100000;
            o->m_NegLength = o->m_Length == 5 ? 4 : 5;
            const int before = ui.rejects;
            o->Negotiate();
            // The club may walk away from the third round on; until then it has to answer with a
            // new offer.
            if (ui.rejects > before) {
                EXPECT_GE(round, 3) << "seed " << seed;
                break;
            }
            // After a counter-offer the demand is cleared and the offer has to wait out a new
            // delay before it is due again.
            EXPECT_EQ(o->m_Delay, 2);
            EXPECT_EQ(o->m_NegWage, -1);
            EXPECT_GE(o->m_Wage, offered);
            // Each round adds at most 11 percent, and four rounds at most can pass: 1000 could
            // rise to 1518. The 1 allows for rounding.
            EXPECT_LE(o->m_Wage, static_cast<int>(offered * 1.11f * 1.11f * 1.11f * 1.11f) + 1);
            // Reached only without a rejection, so arriving here in round 5 fails the test.
            EXPECT_EQ(round < 5, true) << "the fifth round always ends it, seed " << seed;
        }
        EXPECT_EQ(ui.rejects, 1) << "seed " << seed;
    }
    // Asking for less is always granted.
    auto o = stored(20);
    o->m_NegWage = o->m_Wage - 10;
    const int asked = o->m_NegWage;
    o->Negotiate();
    EXPECT_EQ(o->m_Wage, asked);
    // The agreed wage must be in the table as well as in the object.
    EXPECT_EQ(count("SELECT wage FROM contractoffer WHERE id = " + std::to_string(o->m_Id)), asked);
}

TEST_F(OffersTest, ProspectiveClubSearchEndsInASmallWorld)
{
    // Town is the only other club and does not simulate: nobody can offer.
    db.Query("UPDATE club SET simulate = 0 WHERE id = 20");
    db.Query("UPDATE personcontract SET transferlisted = 1 WHERE id = 1");
    // The probe is never saved; the player id is the one field the search is given.
    TContractOffer probe;
    probe.m_PlayerId = 1;
    // The search widens its strength window step by step, so it must stop by itself when no club
    // fits. 0 means none was found.
    EXPECT_EQ(probe.GetProspectiveClub(0), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(TContractOffer::CheckForOffers(), 0);
    EXPECT_EQ(offers(), 0);

    // With one simulated club that already offered, the window grows past 20
    // and the club may be asked again.
    db.Query("UPDATE club SET simulate = 1 WHERE id = 20");
    stored(20);
    EXPECT_EQ(probe.GetProspectiveClub(0), 20);
}

TEST_F(OffersTest, EachShortlistingClubIsJudgedByItsOwnOffers)
{
    // With this listing value the general offers stop, so an offer can only come through the
    // shortlist.
    db.Query("UPDATE personcontract SET transferlisted = 3 WHERE id = 1"); // no other offers
    addClub(30, "City", 80, 90);
    world->exec("INSERT INTO shortlist VALUES (20, 1, 10, 0, 0, 0), (30, 1, 10, 0, 0, 0)");
    int fromCity = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(static_cast<std::uint64_t>(seed));
        TContractOffer::SetUpContractOfferDatabase();
        // Town is first on the shortlist and has already made its offer. If that offer counted
        // against every club, City could never bid and fromCity would stay 0.
        stored(20);
        TContractOffer::CheckForOffers();
        fromCity += count("SELECT COUNT(*) FROM contractoffer WHERE clubid = 30");
        EXPECT_EQ(count("SELECT COUNT(*) FROM contractoffer WHERE clubid = 20"), 1);
    }
    // A shortlisting club bids by chance, hence the sum over 40 seeds and not a check for each.
    EXPECT_GT(fromCity, 0);
}

TEST_F(OffersTest, AgeingTimesOutAndTheClosedWindowEndsContractOffers)
{
    // The delay counts down past zero, so a negative value is the number of days an offer has been
    // lying there. From -6 the next update reaches -7 and the offer is withdrawn, with a news
    // item.
    auto late = stored(10, 0, -6);
    addClub(30, "City", 80, 90);
    auto fresh = stored(30, 0, 0);
    TContractOffer::UpdateDelay();
    EXPECT_EQ(offers(), 1);
    // The fresh offer went from 0 to -1 and is still open.
    EXPECT_EQ(count("SELECT delay FROM contractoffer"), -1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM news WHERE type = 1 AND content LIKE 'Rovers''s contract offer%'"), 1);

    setWindowOpen(false); // closed, and he is on a proper wage (1000)
    stored(20, 1);
    TContractOffer::UpdateDelay();
    EXPECT_EQ(offers(), 1);
    // The update deletes City's contract offer because the window is closed; the loan offer from
    // Town stays.
    EXPECT_EQ(count("SELECT loan FROM contractoffer"), 1);
}

TEST_F(OffersTest, DueOffersAndTheContractButton)
{
    EXPECT_EQ(TContractOffer::GetNextContractId(0), 0);
    auto a = stored(10, 0, 0);
    auto b = stored(20, 1, 2);
    // With 0 as the first argument only offers whose delay has run out are counted; with 1 the
    // waiting ones are included.
    EXPECT_EQ(TContractOffer::SelectContracts(0, 1), 1);
    EXPECT_EQ(TContractOffer::SelectContracts(1, 1), 2);
    EXPECT_EQ(TContractOffer::SelectContracts(1, 0), 2);
    EXPECT_EQ(TContractOffer::GetNextContractId(a->m_Id), b->m_Id);
    // After the last offer the search starts again at the first, so the user can page round in a
    // circle.
    EXPECT_EQ(TContractOffer::GetNextContractId(b->m_Id), a->m_Id);
    EXPECT_EQ(TContractOffer::CheckContractsForOffer(1, 20), 1);
    EXPECT_EQ(TContractOffer::CheckContractsForOffer(1, 30), 0);
    TContractOffer::CheckContractButton();
    EXPECT_EQ(ui.contractButton, 1);
    a->DeleteContractOffer();
    TContractOffer::CheckContractButton();
    // The offer that is left has a delay of 2, and a waiting offer does not light the button.
    EXPECT_EQ(ui.contractButton, 0);
}

TEST_F(OffersTest, FirstProperContractComesOnATuesday)
{
    // A low wage and some matches, 6 started and 3 as a substitute, are what make him due for a
    // first proper contract.
    db.Query("UPDATE personcontract SET wage = 100 WHERE id = 1");
    db.Query("UPDATE personstatscareer SET started = 6, sub = 3 WHERE id = 1");
    TContractOffer::CheckNewContract(); // 1 June 2008 is a Sunday
    EXPECT_EQ(offers(), 0);
    // 3 June 2008 is a Tuesday.
    setDate(2008, 6, 3);
    TContractOffer::CheckNewContract();
    EXPECT_EQ(count("SELECT clubid FROM contractoffer"), 10);
    TContractOffer::CheckNewContract(); // his club has already offered
    EXPECT_EQ(offers(), 1);
}

TEST_F(OffersTest, ListedPlayersAndDesiredClubsAttractOffers)
{
    addClub(30, "City", 80, 90);
    db.Query("UPDATE person SET dobyear = 1980 WHERE id = 1"); // past the age of loans to weak clubs
    // A desired club that is his own is forgotten.
    db.Query("UPDATE person SET desiredclub = 10 WHERE id = 1");
    db.Query("UPDATE personcontract SET transferlisted = 3 WHERE id = 1");
    TContractOffer::CheckForOffers();
    // The wish is cleared even though no offer results from it.
    EXPECT_EQ(count("SELECT desiredclub FROM person WHERE id = 1"), 0);

    // Window, listing and desired club are the conditions; club and loan are what an offer must
    // then look like. The first case keeps listing value 3, which shuts out general offers, so the
    // offer can only come from the desired club.
    struct Case {
        const char* what;
        int window, listed, desired, club, loan;
    } cases[] = {
        {"desired club", 1, 3, 30, 30, 0},
        {"listed for loan, window closed", 0, 2, 0, 20, 1},
        {"listed, window open", 1, 1, 0, 20, 0},
    };
    for (const Case& c : cases) {
        setWindowOpen(c.window != 0);
        db.Execute("UPDATE personcontract SET transferlisted = ? WHERE id = 1", c.listed);
        db.Execute("UPDATE person SET desiredclub = ? WHERE id = 1", c.desired);
        int made = 0;
        for (int seed = 1; seed <= 30; ++seed) {
            SeedRnd(static_cast<std::uint64_t>(seed));
            TContractOffer::SetUpContractOfferDatabase();
            const int result = TContractOffer::CheckForOffers();
            // The return value has to agree with the number of offers actually saved.
            EXPECT_EQ(result, offers()) << c.what;
            if (result == 1) {
                ++made;
                EXPECT_EQ(count("SELECT clubid FROM contractoffer"), c.club) << c.what;
                EXPECT_EQ(count("SELECT loan FROM contractoffer"), c.loan) << c.what;
            }
        }
        EXPECT_GT(made, 0) << c.what;
        EXPECT_LT(made, 30) << c.what; // a chance, not a certainty
    }
}

TEST_F(OffersTest, FreeTransferContractRow)
{
    addPerson(60, 1985, 50.0f, 50.0f, 0, 5, 0);
    // Someone without a club may have no contract row, so the insert path is needed and not an
    // update.
    db.Query("DELETE FROM personcontract WHERE id = 60");
    PlayerId = 0;
    auto o = TContractOffer::CreateContractOffer(60, 20, 0);
    // The order follows the table's columns: id, wage, goal and assist bonus, then six zeros.
    EXPECT_EQ(o->GetStringInsertInPersonContractDb(),
              "INSERT INTO personcontract VALUES(60, " + std::to_string(o->m_Wage) + ", " +
                  std::to_string(o->m_Bonus_Goal) + ", " + std::to_string(o->m_Bonus_Assist) + ", 0, 0, 0, 0, 0, 0)");
    // The row must exist before the signing, which otherwise leaves him without a contract record.
    o->InsertInPersonContractDb(1);
    o->SignContract();
    EXPECT_EQ(count("SELECT wage FROM personcontract WHERE id = 60"), o->m_Wage);
    EXPECT_EQ(count("SELECT club FROM person WHERE id = 60"), 20);
    const int squadNo = count("SELECT squadno FROM person WHERE id = 60");
    EXPECT_GE(squadNo, 30); // no squad-number service yet: 30 to 49
    EXPECT_LE(squadNo, 49);

    // Without a footballer of the user's nobody makes him offers.
    TContractOffer::SetUpContractOfferDatabase();
    setDate(2008, 6, 3);
    // The day is a Tuesday again, and twenty tries rule out that only chance kept the offers away.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TContractOffer::CheckForOffers(), 0);
    EXPECT_EQ(offers(), 0);
}
