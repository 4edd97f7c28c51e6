/*
 * Checks which nations, competitions, clubs and persons carry the simulate flag, first as career
 * creation leaves it and then after further calls of DoLeagueElimination. The fixture creates a
 * career for each test, so rows deleted or changed by one don't reach the next. The later tests
 * alter person or competition rows, call DoLeagueElimination with nation ids and a flag, and read
 * the results back by SQL.
 */
#include "support/career_db.h"

#include "app/sqliter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::CareerValue;
using testsupport::TestCareer;

class LeagueElimination : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(career_.Create()); }
    int clubSimulated(int club) { return CareerValue("SELECT simulate FROM club WHERE id = " + std::to_string(club)); }
    int compSimulated(int comp) { return CareerValue("SELECT simulate FROM competition WHERE id = " + std::to_string(comp)); }
    // Leaves the club n persons.
    void thinOut(int club, int n)
    {
        // Keeps the n lowest ids and spares the user's player whatever his id, so his own club can
        // end with n + 1 persons. A club with n or fewer loses nobody.
        db.Execute("DELETE FROM person WHERE club = ? AND id NOT IN (SELECT id FROM person WHERE club = ? "
                   "ORDER BY id LIMIT ?) AND id <> ?",
                   club, club, n, PlayerId);
    }
    TestCareer career_;
};

TEST_F(LeagueElimination, ChosenNationsTheirContinentsAndNationalTeamsAreSimulated)
{
    // The default career chose England and Spain (both in Europe).
    EXPECT_EQ(CareerValue("SELECT simulate FROM nation WHERE id = 1"), 1);
    EXPECT_EQ(CareerValue("SELECT simulate FROM nation WHERE id = 4"), 0);
    EXPECT_EQ(clubSimulated(1), 1);
    EXPECT_EQ(CareerValue("SELECT count(*) FROM club WHERE nation = 4 AND simulate = 1"), 0);
    EXPECT_EQ(compSimulated(11), 1);  // English league
    EXPECT_EQ(compSimulated(21), 1);  // Spanish league
    EXPECT_EQ(compSimulated(41), 0);  // Italian league: not chosen
    EXPECT_EQ(compSimulated(31), 1);  // European club competition
    EXPECT_EQ(compSimulated(52), 1);  // every national-team competition
    EXPECT_EQ(compSimulated(53), 1);
    EXPECT_EQ(CareerValue("SELECT count(*) FROM person WHERE club = 1 AND simulate = 0"), 0);
    EXPECT_EQ(CareerValue("SELECT simulate FROM person WHERE id = " + std::to_string(PlayerId)), 1);
}

TEST_F(LeagueElimination, TheQuickDatabaseLeavesSmallClubsOutButNotTheUsers)
{
    // Nine and ten lie on either side of the limit: club 6 drops out, club 7 stays. The user's
    // club, with five at most, stays despite its size.
    thinOut(6, 9);
    thinOut(7, 10);
    thinOut(PlayerClubId, 4);
    DoLeagueElimination({1}, 0);
    EXPECT_EQ(clubSimulated(6), 0);
    EXPECT_EQ(clubSimulated(7), 1);
    EXPECT_EQ(CareerValue("SELECT count(*) FROM person WHERE club = 7 AND simulate = 1"), 10);
    EXPECT_EQ(clubSimulated(PlayerClubId), 1);
    // Every club simulated when the quick database is not chosen.
    DoLeagueElimination({1}, 1);
    // Club 6 still has its nine persons, so this call must set again the flag that the previous
    // one cleared.
    EXPECT_EQ(clubSimulated(6), 1);
}

TEST_F(LeagueElimination, AClubOutsideAnyLeagueIsNotSimulatedButTheUserIs)
{
    // A zero duration is what takes the division out of play here; the club's row still points to
    // it.
    db.Execute("UPDATE competition SET duration = 0 WHERE id = (SELECT division FROM club WHERE id = ?)",
               PlayerClubId);
    DoLeagueElimination({1, 1, 2}, 1);  // a nation twice changes nothing
    EXPECT_EQ(clubSimulated(PlayerClubId), 0);
    EXPECT_EQ(CareerValue("SELECT simulate FROM person WHERE id = " + std::to_string(PlayerId)), 1);
    EXPECT_EQ(compSimulated(31), 1);
    EXPECT_EQ(CareerValue("SELECT simulate FROM tempclub WHERE id = " + std::to_string(PlayerClubId)), 0);
}

} // namespace
