// Manager vacancies on a copy of the small test world (club 28 has no
// manager; persons 706 to 708 are unattached managers).
#include "game/model/news_item.h"
#include "game/world/manager_vacancies.h"
#include "test_world_career.h"

namespace {

// Checks how a club without a manager gets one through CheckManagerVacancies. The set-up gives
// club 28 a fixed strength, and each test then rates the three unattached managers to decide who
// suits it. A single check need not fill the place, so the tests repeat it until manager28() finds
// someone or a limit is reached, and then look at who was hired and on what terms.
class ManagerVacanciesTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        TNewsItem::SetUpNewsDatabase();
        // Suitability is measured against the club's strength, so a fixed 70 gives the ratings in
        // the tests a known distance from it.
        exec("UPDATE club SET strength = 70 WHERE id = 28");
        // The tests mean nothing if the place is already taken.
        ASSERT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 28 AND classification IN (1, 2)"), 0);
    }
    // Every ability of the manager at r, so his rating is r.
    void rate(int id, int r)
    {
        // The three coaching abilities have plain column names; the playing abilities in the list
        // below get an F appended.
        std::string sql = "UPDATE person SET tacticalability = " + std::to_string(r) + ", motivation = " +
                          std::to_string(r) + ", keepercoaching = " + std::to_string(r);
        for (const char* a : {"tackling", "shooting", "passing", "dribbling", "heading", "crossing", "setpiece",
                              "control", "pace", "acceleration", "strength", "stamina", "positioning", "vision",
                              "flair", "weakfoot"})
            sql += std::string(", ") + a + "F = " + std::to_string(r);
        exec(sql + " WHERE id = " + std::to_string(id));
    }
    // The id of club 28's manager or player-manager. The loops take a negative result to mean that
    // there is none yet.
    int manager28() { return value("SELECT id FROM person WHERE club = 28 AND classification IN (1, 2)"); }
};

} // namespace

TEST_F(ManagerVacanciesTest, HiresTheFirstSuitableUnattachedManager)
{
    rate(706, 60); // exactly 10 below: no
    // Well rated, but the next line makes him dislike club 28, which rules him out.
    rate(707, 75);
    exec("UPDATE person SET dislikedclub = 28 WHERE id = 707");
    // 9 above the club's strength and without a dislike, so he is the one candidate left.
    rate(708, 79);
    // Moves on one day after each check and stops at the hiring, so 60 days is a limit and not the
    // expected wait.
    for (int day = 0; day < 60 && manager28() < 0; ++day) {
        CheckManagerVacancies();
        dateGame = TDateTime::Add("D", 1, dateGame);
    }
    ASSERT_EQ(manager28(), 708);
    EXPECT_EQ(value("SELECT contractendyear - contractstartyear FROM person WHERE id = 708"), 3);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 0 AND id IN (706, 707)"), 2);
    // The checks that hired nobody left no news; only the hiring is reported.
    EXPECT_EQ(world_->count("news"), 1);
}

TEST_F(ManagerVacanciesTest, GeneratesAManagerWhenNoOneSuits)
{
    // A rating of 10 is 60 below the club's strength, so none of the three suits.
    for (int id : {706, 707, 708}) rate(id, 10);
    // The id a generated person will get, so it has to be read before the first check.
    const int next = value("SELECT MAX(id) + 1 FROM person");
    // The date stands still here, so the age below can be counted from 2008. The limit is higher
    // than for a hiring from the unattached.
    for (int day = 0; day < 300 && manager28() < 0; ++day) CheckManagerVacancies();
    ASSERT_EQ(manager28(), next);
    EXPECT_EQ(value("SELECT classification FROM person WHERE id = " + std::to_string(next)), 2);
    const int age = 2008 - value("SELECT dobyear FROM person WHERE id = " + std::to_string(next));
    EXPECT_GE(age, 36);
    EXPECT_LE(age, 50);
    EXPECT_NE(text("SELECT lastname FROM person WHERE id = " + std::to_string(next)), "");
    // The unsuitable three stay unattached, even though the place was open for many checks.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 0 AND id IN (706, 707, 708)"), 3);
}

// A player-manager hired from the unattached wears a shirt no one at his new
// club wears; he does not bring his old club's number.
TEST_F(ManagerVacanciesTest, AHiredPlayerManagerTakesAFreeSquadNumber)
{
    for (int id : {706, 707}) rate(id, 10);
    rate(708, 79);
    // A number surely in use at club 28, which the next update gives to the candidate to force a
    // clash.
    const int worn = value("SELECT max(squadno) FROM person WHERE club = 28 AND classification = 0");
    ASSERT_GT(worn, 0);
    exec("UPDATE person SET classification = 1, position = 5, squadno = " + std::to_string(worn) + " WHERE id = 708");
    for (int day = 0; day < 60 && manager28() < 0; ++day) CheckManagerVacancies();
    ASSERT_EQ(manager28(), 708);
    // Counts the numbers worn by more than one player or player-manager at the club; there must be
    // none.
    EXPECT_EQ(value("SELECT count() FROM (SELECT squadno FROM person WHERE club = 28 AND classification < 2 AND "
                    "squadno > 0 GROUP BY squadno HAVING count() > 1)"),
              0);
    // Needed beside the duplicate check, which skips 0: a hired man left without a number would
    // pass that one.
    EXPECT_GT(value("SELECT squadno FROM person WHERE id = 708"), 0);
}
