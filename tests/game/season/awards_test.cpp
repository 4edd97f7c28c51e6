// The season's personal awards: their days from the user's league and his
// continent's set-up month, the candidates, and the news naming the winner.
#include "game/model/achievement.h"
#include "game/season/player_awards.h"
#include "game/world/person_tables.h"
#include "season_career_support.h"

class AwardsTest : public SeasonCareerTest {
protected:
    void SetUp() override
    {
        SeasonCareerTest::SetUp();
        CreatePersonDataAll();
        PlayerClubId = 1; // England, Test First Division (11), Europe
    }
    // Awards 1 and 2 are dated from this row's start month and duration, so a test moves their day
    // by rewriting it.
    void league(int startMonth, int duration)
    {
        exec("UPDATE competition SET startmonth = " + std::to_string(startMonth) +
             ", duration = " + std::to_string(duration) + " WHERE id = 11");
    }
    void europe(int month) { setEngine("cSetUpEurope=" + std::to_string(month) + "\n"); }
    // An English player of that birth year, best ranked, with league starts.
    int star(int dobyear, int starts)
    {
        // The lowest id is taken, so a second call in one test would pick the same person again.
        // The updates below insert nothing, so his rows must already exist.
        const int id = value("SELECT p.id FROM person p JOIN club c ON c.id = p.club WHERE c.nation = 1 AND "
                             "p.classification = 0 ORDER BY p.id LIMIT 1");
        exec("UPDATE person SET dobyear = " + std::to_string(dobyear) + ", globalrankF = 99 WHERE id = " +
             std::to_string(id));
        exec("UPDATE personstatsleague SET started = " + std::to_string(starts) + ", goals = 30 WHERE id = " +
             std::to_string(id));
        return id;
    }
    std::string lastName(int id) { return text("SELECT lastname FROM person WHERE id = " + std::to_string(id)); }
};

TEST_F(AwardsTest, AwardDaysFollowTheLeagueAndTheContinent)
{
    struct Case {
        int start, duration, month;
    };
    // The month is start plus duration, wrapped past December: 8 + 10 = 18 gives 6, while 2 + 10 =
    // 12 must stay 12 and not turn into 0.
    for (const Case& c : {Case{8, 10, 6}, Case{2, 10, 12}, Case{8, 9, 5}}) {
        league(c.start, c.duration);
        EXPECT_EQ(PlayerAwardMonth(1), c.month) << c.start << "+" << c.duration;
        EXPECT_EQ(PlayerAwardMonth(2), c.month);
    }
    struct SetUpCase {
        int setUp, month;
    };
    // Award 3 falls two months before the set-up month, so 1 wraps back to 11 and 2 to 12. A
    // set-up month of 0 gives month 0, which matches no date.
    for (const SetUpCase& c : {SetUpCase{7, 5}, SetUpCase{1, 11}, SetUpCase{2, 12}, SetUpCase{0, 0}}) {
        europe(c.setUp);
        EXPECT_EQ(PlayerAwardMonth(3), c.month) << c.setUp;
    }
}

TEST_F(AwardsTest, AwardDayWithoutCandidatesStillCounts)
{
    league(8, 10); // awards 1 and 2 on 1 June
    europe(10);    // award 3 on 1 August
    exec("UPDATE personstatsleague SET started = 10");
    dateGame.Set_DateSerial(2009, 5, 31);
    EXPECT_EQ(CheckPlayerAwards(), 0);
    dateGame.Set_DateSerial(2009, 6, 1);
    // Awards 1 and 2 both fall on this day, yet the result is 1: it tells that an award day came,
    // not how many awards fell due or whether anyone won.
    EXPECT_EQ(CheckPlayerAwards(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM news"), 0);
}

TEST_F(AwardsTest, YoungPlayerOfTheYearIsNamedInTheNews)
{
    league(8, 10);
    europe(10);
    // All starts are cleared before star() gives its player eleven; in the other order this would
    // wipe his as well.
    exec("UPDATE personstatsleague SET started = 0");
    const int young = star(1990, 11); // born 1990: young in 2010
    dateGame.Set_DateSerial(2010, 6, 1);
    EXPECT_EQ(CheckPlayerAwards(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM news"), 1);
    EXPECT_TRUE(newsMentions(lastName(young)));
    EXPECT_TRUE(newsMentions("Young Player"));
}

TEST_F(AwardsTest, UsersPlayerWinsTheAchievementAndTheAwardRow)
{
    TAchievement::SetUpAchievementsDatabase(testsupport::dataDir() + "Languages/en/Achievements/Achievements.ini");
    league(8, 10);
    europe(10);
    exec("UPDATE personstatsleague SET started = 0");
    // Born in 1980, he turns 30 in 2010. Making him PlayerId turns the win into the user's own,
    // which the achievement and the type 101 row checked below depend on.
    PlayerId = star(1980, 25); // player of the year of the nation
    dateGame.Set_DateSerial(2010, 6, 1);
    EXPECT_EQ(CheckPlayerAwards(), 1);
    EXPECT_TRUE(newsMentions(lastName(PlayerId)));
    EXPECT_GT(value("SELECT awarded FROM achievements WHERE id = 14"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM achievements WHERE type = 101"), 1);
}
