// Titles announced when a competition has played its last fixture, with
// the test world's promotion places deciding which competitions crown one.
#include "game/model/achievement.h"
#include "game/season/league_announcements.h"
#include "game/worldcore/competition_tables.h"
#include "season_career_support.h"

class AnnouncementTest : public SeasonCareerTest {
protected:
    void table(int comp, std::initializer_list<std::pair<int, int>> clubPoints)
    {
        CreateLeagueTable(comp);
        for (const auto& [club, points] : clubPoints)
            exec("INSERT INTO league" + std::to_string(comp) + " VALUES (" + std::to_string(club) +
                 ", 1, 10, 0, 0, 0, 0, 0, " + std::to_string(points) + ")");
    }
    void announce(int comp)
    {
        const TCompetition::Ptr c = TCompetition::SelectCompetition(comp);
        ASSERT_TRUE(c);
        CheckLeagueAnnouncements(*c);
    }
    int newsCount() { return value("SELECT COUNT(*) FROM news"); }
    std::string clubName(int id) { return text("SELECT name FROM club WHERE id = " + std::to_string(id)); }
};

TEST_F(AnnouncementTest, LeaguesCrownTheirChampionOnlyWhereTheTitleIsDecided)
{
    table(11, {{3, 20}, {5, 30}, {7, 10}});
    announce(11);
    ASSERT_EQ(newsCount(), 1);
    EXPECT_TRUE(newsMentions(clubName(5)));

    // The Spanish league goes on to a championship round: nothing yet.
    table(21, {{17, 30}, {18, 20}});
    announce(21);
    EXPECT_EQ(newsCount(), 1);
    table(22, {{18, 40}, {17, 30}}); // fed by place 1: crowns the champion
    announce(22);
    EXPECT_EQ(newsCount(), 2);
    EXPECT_TRUE(newsMentions(clubName(18)));
    table(23, {{20, 40}}); // fed by lower places
    announce(23);
    EXPECT_EQ(newsCount(), 2);
}

TEST_F(AnnouncementTest, UsersClubGetsTheAwardRow)
{
    TAchievement::SetUpAchievementsDatabase(testsupport::dataDir() + "Languages/en/Achievements/Achievements.ini");
    PlayerClubId = 9;
    table(12, {{9, 50}, {10, 40}}); // a second tier: the award row, no title achievement
    announce(12);
    EXPECT_EQ(value("SELECT COUNT(*) FROM achievements WHERE type = 101"), 1);
}

TEST_F(AnnouncementTest, CupsAnnounceTheirLatestFixturesWinner)
{
    // The association cup feeds a continental competition: still announced.
    CreateFixturesTable(14);
    exec("INSERT INTO fixtures14 VALUES (1, 2009, 3, 1, 1, 0, 3, 1, 1, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0)");
    exec("INSERT INTO fixtures14 VALUES (2, 2009, 5, 1, 2, 0, 3, 1, 4, 6, 1, 1, 1, 3, 0, 0, 0, 0, 0)");
    announce(14);
    ASSERT_EQ(newsCount(), 1);
    EXPECT_TRUE(newsMentions(clubName(6)));

    // The play-offs feed the national league: no announcement.
    CreateFixturesTable(13);
    exec("INSERT INTO fixtures13 VALUES (1, 2009, 5, 1, 1, 0, 3, 1, 9, 10, 1, 1, 2, 0, 0, 0, 0, 0, 0)");
    announce(13);
    EXPECT_EQ(newsCount(), 1);

    // An undecided final announces nothing.
    exec("UPDATE fixtures14 SET result = 0, score1 = 0, score2 = 0 WHERE id = 2");
    announce(14);
    EXPECT_EQ(newsCount(), 1);
}
