/*
 * Checks the news items, the fading screen messages and the order of transfer priorities. A news
 * text starts as a locale string with placeholders, is filled with names read from the world
 * database, goes into the news table and is listed from there; what the interface is told is
 * recorded in ui. The screen message tests set the global clock gMillisecs by hand and call
 * UpdateAll to see the effect. Messages and priorities sit in static lists that outlive a test, so
 * they are cleared around each use.
 */
#include "game/model/currency.h"
#include "game/model/news_item.h"
#include "game/model/value_helpers.h"
#include "game/model/screen_message.h"
#include "game/model/transfer_priority.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

// Adds the news table and a handful of named rows to the career fixture. The base SetUp has to run
// first, because it provides the world and db used here. Two of the names contain an apostrophe
// (doubled inside the SQL), so that each composed text also tests quoting.
class NewsTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        TNewsItem::SetUpNewsDatabase();
        world->exec("INSERT INTO nation (id, name, nationality) VALUES (3, 'England', 'English');"
                    "INSERT INTO club (id, name, nation) VALUES (10, 'King''s Lynn', 3), (11, 'Rovers', 3);"
                    "INSERT INTO competition (id, name) VALUES (5, 'Premier Cup');"
                    "INSERT INTO person (id, knownname, nationality, club) VALUES (7, 'Tom O''Neill', 3, 10);");
    }
    // Writes straight to the table, past Create, so that a test can choose age and type freely.
    // The NULL id lets SQLite number the rows in order of insertion.
    void addNews(int dayOffset, const std::string& text, int type)
    {
        db.Execute("INSERT INTO news VALUES(NULL, ?, ?, ?)", today() + dayOffset, text, type);
    }
    // The newest item is the one with the highest id, not the latest date.
    std::string stored()
    {
        TStatement st = db.Prepare("SELECT content FROM news ORDER BY id DESC LIMIT 1");
        return st.Next() ? st.Text(0) : "<none>";
    }
    // Each call replaces the text under the same key, so one test can try many patterns.
    // Everything but person, club and value is passed as not given.
    std::string compose(const std::string& text, int person, int club, float value = 0.0f)
    {
        AddLocaleText("TEST_NEWS", text, "en");
        return TNewsItem::ComposeText("TEST_NEWS", person, club, 0, 0, nullptr, 0, 0, 0, value, "");
    }
};

} // namespace

TEST_F(NewsTest, PlaceholdersAreFilledWhenTheirArgumentIsGiven)
{
    AddLocaleText("TEST_NEWS",
                  "$personname|$clubname|$oppclubname|$competition|$date|$money|$number|$float|$text", "en");
    TDateTime d;
    d.Set_DateSerial(2008, 9, 14);
    EXPECT_EQ(TNewsItem::ComposeText("TEST_NEWS", 7, 10, 11, 5, &d, 1234567, 3, 0, 2.35f, "The Post"),
              "Tom O'Neill|King's Lynn|Rovers|Premier Cup|" + TDateTime::Get_String(d, "DD-MMM-YY") + "|" +
                  TCurrency::GetStringShort("GBP", 1234567) + "|3|+2.3|The Post");
    // Nothing given: the placeholders stay, but $clubname (the person's nation).
    EXPECT_EQ(TNewsItem::ComposeText("TEST_NEWS", 0, 0, 0, 0, nullptr, 0, 0, 0, 0.0f, ""),
              "$personname||$oppclubname|$competition|$date|$money|$number|$float|$text");
}

TEST_F(NewsTest, ClublessItemsNameThePersonsNationAndFloatsAreCut)
{
    // Person 7 does belong to a club, but the club argument decides: 0 makes it the nation,
    // whatever the person's row says.
    EXPECT_EQ(compose("$clubname", 7, 0), "England");
    // Digits after the first decimal are dropped: 0.05 becomes 0.0, not 0.1. A positive number
    // gets a plus sign here, whereas GetFloatAsString below adds none.
    EXPECT_EQ(compose("$float", 0, 0, -2.35f), "-2.3");
    EXPECT_EQ(compose("$float", 0, 0, 2.35f), "+2.3");
    EXPECT_EQ(compose("$float", 0, 0, 0.05f), "+0.0");
    EXPECT_EQ(GetFloatAsString(3.232f, 2), "3.23");
    // With no decimals the point goes as well, and cutting moves towards zero: -7.9 gives -7.
    EXPECT_EQ(GetFloatAsString(-7.9f, 0), "-7");
}

TEST_F(NewsTest, CreateStoresTheTextWithApostrophesAndTellsTheUser)
{
    ui.screen = "clubscreen";
    // The first argument is the news type, and the 3 after the zeros is the sound to play.
    TNewsItem::Create(1, "CNEWS_TRANSFER_CONTRACTTIMEOUT", 7, 10, 0, 0, nullptr, 0, 0, 0, 3, 0.0f, "", 1);
    EXPECT_EQ(stored(), "King's Lynn's contract offer to Tom O'Neill has run out.");
    EXPECT_EQ(count("SELECT date FROM news"), today());
    EXPECT_EQ(ui.sounds, std::vector<int>{3});
    EXPECT_EQ(ui.highlighted, std::vector<TNavButton>{TNavButton::Home});
    ASSERT_EQ(ui.newsLists.size(), 1u); // refreshed
    EXPECT_EQ(ui.newsLists[0].size(), 1u);

    // Transfer news on the home screen: no tint, no sound, no refresh.
    ui.screen = "homescreen";
    TNewsItem::Create(2, "CNEWS_TRANSFER_OFFER1", 7, 10, 11, 0, nullptr, 500000, 0, 0, 0, 0.0f, "It's News", 0);
    EXPECT_EQ(stored(), "Rovers bid " + TCurrency::GetStringShort("GBP", 500000) +
                            " for King's Lynn's Tom O'Neill. (It's News)");
    // The counts are still those of the first item, so the second was stored without any call to
    // the interface.
    EXPECT_EQ(ui.highlighted.size(), 1u);
    EXPECT_EQ(ui.sounds.size(), 1u);
    EXPECT_EQ(ui.newsLists.size(), 1u);
}

TEST_F(NewsTest, ListingPrunesOldItemsAndFiltersByType)
{
    addNews(-31, "too old", 1);
    addNews(-30, "thirty days", 1);
    addNews(-8, "old ability", 3);
    addNews(-7, "week-old ability", 3);
    addNews(-1, "transfer", 2);
    addNews(0, "horse", 5);
    addNews(0, "today", 1);
    TNewsItem::ListNewsItems(0);
    // Seven items go in and two are deleted for good: the one of 31 days, and the type 3 item of 8
    // days. Type 3 lasts 7 days and the rest 30, both limits included. Pruning covers all types,
    // whichever type is being listed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM news"), 5);
    ASSERT_EQ(ui.newsLists.size(), 1u);
    const auto& personal = ui.newsLists[0];
    ASSERT_EQ(personal.size(), 3u); // types other than 2 and 3, newest first
    // Both items carry today's date; the one inserted later comes first.
    EXPECT_EQ(personal[0].content, "today");
    EXPECT_EQ(personal[1].content, "horse");
    EXPECT_EQ(personal[2].content, "thirty days");
    TDateTime d;
    TDateTime::Conv_Julian2Date(today() - 30, d);
    EXPECT_EQ(personal[2].date, TDateTime::Get_String(d, "DD MMM YY"));
    // The ids are kept as strings in the order of the rows shown, so a row's index leads back to
    // its item.
    ASSERT_EQ(TNewsItem::l_tableids.size(), 3u);
    EXPECT_EQ(TNewsItem::l_tableids[0], std::to_string(personal[0].id));

    TNewsItem::ListNewsItems(3);
    // Every listing appends to ui.newsLists, so back() is the latest one.
    ASSERT_EQ(ui.newsLists.back().size(), 1u);
    EXPECT_EQ(ui.newsLists.back()[0].content, "week-old ability");
    TNewsItem::ListNewsItems(2);
    ASSERT_EQ(ui.newsLists.back().size(), 1u);
    EXPECT_EQ(ui.newsLists.back()[0].content, "transfer");
}

TEST_F(NewsTest, EveryNewsKeyHasAText)
{
    for (const char* key : {"CNEWS_ABILITY_TACKLING", "CNEWS_ACHIEVEMENT", "CNEWS_SPONSOREXPIRY", "CNEWS_WELCOME",
                            "CNEWS_TRANSFER_CONTRACTAGREED", "CNEWS_LOAN_CONTRACTAGREED", "CNEWS_HORSE_SICK",
                            "CNEWS_TRANSFER_LOANCONTRACTTIMEOUT", "CNEWS_TRANSFER_CONTRACTCANCELBYCLUB"})
        EXPECT_NE(GetLocaleText(key).substr(0, 1), "@") << key;
}

namespace {

// Starts each test with no messages and the clock at 10000, which becomes the creation time that
// UpdateAll measures from. Both are put back afterwards, because they are global.
class ScreenMessageTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        TScreenMessage::Clear();
        gMillisecs = 10000;
    }
    void TearDown() override
    {
        TScreenMessage::Clear();
        gMillisecs = 0;
        CareerTest::TearDown();
    }
};

} // namespace

TEST_F(ScreenMessageTest, CentredPlacementAndTheTwelfthPushesOutTheOldest)
{
    TScreenMessage::Create("abcd", 4, 2, 0, 0, 0, 0, 0);
    ASSERT_EQ(TScreenMessage::list.Count(), 1u);
    EXPECT_EQ(TScreenMessage::list[0]->x, screenW / 2 - 20); // 40 pixels wide, centred
    EXPECT_EQ(TScreenMessage::list[0]->y, screenH / 2 - 10);
    TScreenMessage::Create("right", 4, 2, 300, 100, 1, 0, 0);
    // Right-aligned: five characters of 10 pixels end at x 300, so the text starts at 250.
    EXPECT_EQ(TScreenMessage::list[1]->x, 250);
    // Ten more make twelve in all, but the list holds eleven: "abcd" is dropped and "right" moves
    // to index 0.
    for (int i = 2; i < 12; ++i) TScreenMessage::Create("m" + std::to_string(i), 4, 1, 10, 10, 2, 0, 0);
    ASSERT_EQ(TScreenMessage::list.Count(), 11u);
    EXPECT_EQ(TScreenMessage::list[0]->message, "right");
    EXPECT_EQ(TScreenMessage::list[10]->message, "m11");
}

TEST_F(ScreenMessageTest, LongMessagesBreakAfterCharacterFifty)
{
    std::string text(54, 'a');
    text += " ";
    text += std::string(65, 'b'); // 120 characters, a blank at 55
    TScreenMessage::Create(text, 3, 1, 400, 200, 2, 0, 0);
    // The remainder stands in front of the first part in the list, so index 1 is the upper line.
    // The blank at the break stays with the upper line.
    ASSERT_EQ(TScreenMessage::list.Count(), 2u);
    const auto& first = *TScreenMessage::list[1];
    const auto& second = *TScreenMessage::list[0];
    EXPECT_EQ(first.message, std::string(54, 'a') + " ");
    EXPECT_EQ(second.message, std::string(65, 'b'));
    EXPECT_EQ(second.y - first.y, 20.0f); // one text height lower

    TScreenMessage::Clear();
    TScreenMessage::Create(std::string(90, 'x'), 3, 1, 400, 200, 2, 0, 0); // nowhere to break
    EXPECT_EQ(TScreenMessage::list.Count(), 1u);
}

TEST_F(ScreenMessageTest, FadesInAndOutAndGoesAfterItsTime)
{
    TScreenMessage::Create("goal", 4, 3, 100, 100, 2, 1, -1);
    const auto m = TScreenMessage::list[0];
    // Milliseconds since creation and the opacity due then: one second to fade in, full until
    // 3000, one second to fade out. At 3500 that leaves (4000 - 3500) / 1000 = 0.5.
    struct Step {
        int at;
        float alpha;
    } steps[] = {{0, 0.0f}, {500, 0.5f}, {1000, 1.0f}, {2000, 1.0f}, {3000, 1.0f}, {3500, 0.5f}, {4000, 0.0f}};
    for (const Step& s : steps) {
        gMillisecs = 10000 + s.at;
        TScreenMessage::UpdateAll();
        EXPECT_NEAR(m->alpha, s.alpha, 1e-4) << s.at;
    }
    EXPECT_LT(m->y, 100.0f - 10.0f); // drifting up
    EXPECT_EQ(TScreenMessage::list.Count(), 1u);
    // At exactly 4000 the message is invisible but still listed; it is removed one millisecond
    // later.
    gMillisecs = 14001;
    TScreenMessage::UpdateAll();
    EXPECT_TRUE(TScreenMessage::list.Empty());
}

TEST(TransferPriority, AscendingByAverageRank)
{
    TTransferPriority::list.Clear();
    TTransferPriority::CreateTransferPriority(3, 2, 60.0f);
    TTransferPriority::CreateTransferPriority(5, 1, 40.0f);
    const auto& a = *TTransferPriority::list[0];
    const auto& b = *TTransferPriority::list[1];
    // Rank 60 against 40 gives 1, meaning a comes after b.
    EXPECT_EQ(a.Compare(b), 1);
    EXPECT_EQ(b.Compare(a), -1);
    EXPECT_EQ(a.Compare(a), -1); // equal ranks sort "before"
    TTransferPriority::list.Clear();
}
