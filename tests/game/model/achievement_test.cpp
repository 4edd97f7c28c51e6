/*
 * Checks achievements, awards and collected shirts against a career database in memory. Set-up
 * loads the shipped achievement rows, the tests call the static TAchievement methods, and the
 * results are read back by SQL or from the calls the fake UI recorded. News, the award date in the
 * achievements table and the last awards view are the three places where an unlock shows. The game
 * date and PlayerId are globals that a test sets before the call that depends on them.
 */
#include "game/model/achievement.h"
#include "game/model/news_item.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

class AchievementTest : public CareerTest {
protected:
    void SetUp() override
    {
        // The base set-up opens `db` and sets the game date, so it has to run before the two
        // tables are filled. A failed ASSERT here makes gtest skip the test body.
        CareerTest::SetUp();
        TNewsItem::SetUpNewsDatabase();
        ASSERT_EQ(TAchievement::SetUpAchievementsDatabase(), 54);
    }
    void TearDown() override
    {
        // The list is static and would outlive the test, so it is emptied before the base class
        // closes the database.
        TAchievement::list.Clear();
        CareerTest::TearDown();
    }
    int newsCount() { return count("SELECT COUNT(*) FROM news"); }
    // Gives the Julian day of the award, 0 while it is not won, and -1 when no row has that id,
    // because count() answers -1 for an empty result.
    int awarded(int id) { return count("SELECT awarded FROM achievements WHERE id = " + std::to_string(id)); }
    // A person of the world with that global rank (the fake services take the
    // rank as his world-ranking percentage).
    void addPlayer(int id, float rank, const std::string& name)
    {
        world->insert("person", {{"id", id}, {"knownname", name}, {"globalrankF", double(rank)}});
    }
};

} // namespace

TEST_F(AchievementTest, ShippedFileNumbersFiftyFourAchievementsWithApostrophesIntact)
{
    TStatement st = db.Prepare("SELECT id, description, type, awarded FROM achievements ORDER BY id");
    int id = 0;
    while (st.Next()) {
        // Pre-increment makes this a check for gaps too: the ids must run 1, 2, 3 and so on, and
        // `id` ends as the number of rows.
        EXPECT_EQ(st.Int(0), ++id);
        EXPECT_FALSE(st.Text(1).empty()) << id;
        EXPECT_GE(st.Int(2), 1) << id;
        EXPECT_LE(st.Int(2), 9) << id;
        EXPECT_EQ(st.Int(3), 0);
    }
    EXPECT_EQ(id, 54);
    // Inside an SQL literal '' is one apostrophe, so the pattern is %'%.
    EXPECT_EQ(count("SELECT COUNT(*) FROM achievements WHERE description LIKE '%''%'"), 4);
    // count() returns the first column of the first row, so this reads the id itself, not a number
    // of rows.
    EXPECT_EQ(count("SELECT id FROM achievements WHERE description = 'Become the fans'' hero'"), 39);
}

TEST_F(AchievementTest, LinesGiveTypeDigitAndDescription)
{
    struct Case {
        std::string line, description;
        int type;
    } cases[] = {
        {"3,Win a cup", "Win a cup", 3},
        {"12,Two digits", "Two digits", 2}, // only the character before the comma
        {"No comma at all", "No comma at all", 0},
        {"", "", 0},
        {",Leading comma", "Leading comma", 0},
        {"x,Letter type, with, commas", "Letter type, with, commas", 0},
    };
    for (const Case& c : cases) {
        std::string d;
        // Starting at -1 shows that ParseLine writes the 0 itself when there is no digit before
        // the comma.
        int t = -1;
        TAchievement::ParseLine(c.line, d, t);
        EXPECT_EQ(d, c.description) << c.line;
        EXPECT_EQ(t, c.type) << c.line;
    }
    testsupport::TempDir dir;
    testsupport::writeFile(dir.path() / "a.ini", "1,It's mine\n\n2,Second\n");
    // The blank line keeps its place as row 2, which is why 'Second' gets id 3. The new file
    // replaces the 54 rows from set-up.
    EXPECT_EQ(TAchievement::SetUpAchievementsDatabase(dir.str() + "a.ini"), 3);
    EXPECT_EQ(count("SELECT id FROM achievements WHERE description = 'Second'"), 3);
    // A missing file leaves an empty table.
    EXPECT_EQ(TAchievement::SetUpAchievementsDatabase(dir.str() + "none.ini"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM achievements"), 0);
}

TEST_F(AchievementTest, AnAchievementIsAwardedOnce)
{
    ui.screen = "clubscreen";
    TAchievement::CheckAchievement(39);
    EXPECT_EQ(awarded(39), today());
    EXPECT_EQ(newsCount(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM news WHERE content = 'Achievement unlocked: Become the fans'' hero'"), 1);
    EXPECT_EQ(ui.sounds, std::vector<int>{6});
    ASSERT_GE(ui.highlighted.size(), 2u); // the awards and home buttons
    EXPECT_EQ(ui.highlighted[0], TNavButton::Awards);
    EXPECT_EQ(ui.highlighted[1], TNavButton::Home);

    // On another day a second award would overwrite the stored date, so the mismatch below proves
    // that the first date was kept.
    setDate(2009, 1, 1);
    TAchievement::CheckAchievement(39);
    EXPECT_NE(awarded(39), today());
    EXPECT_EQ(newsCount(), 1);
    EXPECT_EQ(ui.sounds.size(), 1u);

    // A number without a row changes nothing and tells nobody.
    TAchievement::CheckAchievement(99);
    EXPECT_EQ(newsCount(), 1);
}

TEST_F(AchievementTest, AwardsScreenMarksTodaysTrophies)
{
    TAchievement::CheckAchievement(51);
    TAchievement::CheckAchievement(2);
    ASSERT_FALSE(ui.awards.empty());
    // A copy of the latest view; it does not follow later changes and is fetched again after the
    // awards below.
    TAwardsView v = ui.awards.back();
    ASSERT_EQ(v.achievements.size(), 54u);
    EXPECT_EQ(v.selectedAchievement, 1); // the first row won today, sorted by type
    const std::string date = " (" + dateGame.mGet_String("DD-MMM-YYYY") + ")";
    EXPECT_EQ(v.achievements[1].text, "* Score a hat-trick" + date);
    EXPECT_TRUE(v.achievements[1].awarded);
    EXPECT_FALSE(v.achievements[0].awarded);
    EXPECT_FALSE(v.auctionEnabled);

    // Only an award today: it gets its star, no achievement row is selected.
    setDate(2009, 5, 20);
    // Level 0 puts a winner in the club list, level 1 in the international one.
    world->exec("INSERT INTO competition (id, name, level) VALUES (4, 'League Cup', 0), (6, 'World Cup', 1)");
    TAchievement::AddAward(4, "Rovers");
    TAchievement::AddAward(6, "England");
    TAchievement::AddPlayerAward("Young Player of the Year", "English", TAchievement::kClubAward);
    v = ui.awards.back();
    EXPECT_EQ(v.selectedAchievement, -1);
    EXPECT_EQ(v.clubAwards, (std::vector<std::string>{"* 2009 League Cup winner (Rovers)",
                                                       "* 2009 Young Player of the Year (English)"}));
    EXPECT_EQ(v.internationalAwards, std::vector<std::string>{"* 2009 World Cup winner (England)"});
}

TEST_F(AchievementTest, ShirtPricesFollowTheWorldRanking)
{
    const int percent[] = {95, 85, 75, 65, 55, 40, 10};
    const int price[] = {475, 340, 225, 130, 82, 40, 25};
    // The prices equal the percentage times 5, 4, 3, 2, 1.5 and 1 with the fraction dropped, and
    // never less than 25 here: 55 * 1.5 = 82.5 gives 82, and 10 gives 25.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(TAchievement::ShirtPrice(percent[i]), price[i]) << percent[i];
    EXPECT_EQ(TAchievement::ShirtPrice(25), 25);
    EXPECT_EQ(TAchievement::ShirtPrice(91), 455);
}

TEST_F(AchievementTest, SellingShirts)
{
    PlayerId = 1; // the money goes to the user
    // No shirts: the auction button is off and selling does nothing.
    TAchievement::RefreshAchievementsTable();
    TAchievement::SellShirt();
    EXPECT_TRUE(ui.messages.empty());

    addPlayer(20, 85.0f, "Sam D'Arcy");
    TAchievement::AddShirt("Sam D'Arcy", "Rovers", 20);
    // Person 21 is never added to the world, which sets up the fixed price at the end.
    TAchievement::AddShirt("Gone Player", "City", 21);
    EXPECT_TRUE(ui.awards.back().auctionEnabled);
    EXPECT_EQ(ui.awards.back().shirts[0], "2008 Sam D'Arcy (Rovers)");

    // Nothing selected.
    TAchievement::SellShirt();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].key, "CMESSAGE_CHOOSESHIRT");

    // Declined: the shirt stays.
    ui.shirtRow = 0;
    // One queued 0 means no. Once it is used up the fake answers 1, so the next sale goes through.
    ui.answers = {0};
    TAchievement::SellShirt();
    EXPECT_EQ(ui.messages.back().key, "CMESSAGE_SELLSHIRT");
    EXPECT_EQ(ui.messages.back().item, "Sam D'Arcy");
    EXPECT_EQ(cashPaid(), 0);

    TAchievement::SellShirt();
    EXPECT_EQ(ui.messages.back().key, "CMESSAGE_SOLDSHIRT");
    EXPECT_EQ(ui.messages.back().amount, 340);
    EXPECT_EQ(cashPaid(), 340);
    // Shirts are stored in the achievements table as type 103.
    EXPECT_EQ(count("SELECT COUNT(*) FROM achievements WHERE type = 103"), 1);

    // The other player is no longer in the world: 1000, no question asked.
    TAchievement::SellShirt();
    // Row 0 is still selected; with the first shirt gone it now points at the second. The money
    // adds up: 340 + 1000 = 1340.
    EXPECT_EQ(ui.messages.back().key, "CMESSAGE_SOLDSHIRT");
    EXPECT_EQ(ui.messages.back().amount, 1000);
    EXPECT_EQ(cashPaid(), 1340);
    EXPECT_EQ(count("SELECT COUNT(*) FROM achievements WHERE type = 103"), 0);
    EXPECT_FALSE(ui.awards.back().auctionEnabled);
}
