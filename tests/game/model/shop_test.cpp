/*
 * Checks the shop from catalogue file to resale value. SetUpShopDatabase reads lines of name, type
 * and value into the shopitems table and returns how many it stored; SelectShopItems then loads
 * one type into the static list and idlist, and the counting and value methods work on what is
 * owned. Most tests write a small catalogue of their own so that ids and sums can be worked out by
 * hand.
 */
#include "game/model/shop_item.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

class ShopTest : public CareerTest {
protected:
    // The lists are static and outlive the fixture, so they are emptied here before the next test.
    void TearDown() override
    {
        TShopItem::list.Clear();
        TShopItem::idlist.clear();
        CareerTest::TearDown();
    }
    // Replaces the file on a second call and returns its path, ready for SetUpShopDatabase.
    std::string catalogue(const std::string& text)
    {
        testsupport::writeFile(dir.path() / "ShopItems.ini", text);
        return dir.str() + "ShopItems.ini";
    }
    testsupport::TempDir dir;
};

} // namespace

TEST_F(ShopTest, ShippedCatalogueNumbersTheItemsOthersReferTo)
{
    EXPECT_EQ(TShopItem::SetUpShopDatabase(), 49);
    EXPECT_EQ(count("SELECT COUNT(*) FROM shopitems WHERE owned = 0"), 49);
    // Vehicles 1-22, the gym machines 42-49.
    EXPECT_EQ(count("SELECT COUNT(*) FROM shopitems WHERE id <= 22 AND itemtype = 1"), 22);
    EXPECT_EQ(count("SELECT COUNT(*) FROM shopitems WHERE id >= 42 AND itemtype = 3"), 8);
    TShopItem::SelectShopItems(3);
    ASSERT_EQ(TShopItem::list.Count(), 8u);
    for (const auto& item : TShopItem::list) {
        EXPECT_GE(item->m_Id, 42);
        EXPECT_NE(item->m_Name.substr(0, 1), "@") << item->m_Id; // every key has a text
    }
    TShopItem::SelectShopItems(1);
    TShopItem::SelectShopItems(2);
    for (const auto& item : TShopItem::list) EXPECT_NE(item->m_Name.substr(0, 1), "@") << item->m_Id;
}

TEST_F(ShopTest, SelectionIsOrderedByValueAndRowsFindTheirItems)
{
    ASSERT_EQ(TShopItem::SetUpShopDatabase(catalogue(";comment\nCSHOPITEM_CAR,1,300\nCSHOPITEM_BIKE,1,100\n"
                                                     "CSHOPITEM_VILLA,2,500\n")),
              3);
    TShopItem::SelectShopItems(1);
    // Ids follow the catalogue, not counting the comment line: the car is 1 and the bike 2. The
    // bike costs 100 against 300, so it comes first and row 1 is the car.
    ASSERT_EQ(TShopItem::idlist, (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(TShopItem::list[0]->m_Value, 100);
    TShopItem* car = TShopItem::GetSelectedItemFromList(1);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->m_Id, 1);
    EXPECT_EQ(car->m_Name, GetLocaleText("CSHOPITEM_CAR"));
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(2), nullptr);
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(-1), nullptr);
    car->m_Owned = 2;
    car->UpdateOwnedInDatabase();
    // Adds up the pieces owned, so one row with two cars counts as 2.
    EXPECT_EQ(TShopItem::CountItemsOwned(1), 2);
    EXPECT_EQ(TShopItem::CountItemsOwned(2), 0);
}

TEST_F(ShopTest, ResaleValues)
{
    ASSERT_EQ(TShopItem::SetUpShopDatabase(catalogue("A,1,101\nB,2,1000\nC,3,700\nD,1,51\n")), 4);
    db.Query("UPDATE shopitems SET owned = 3 WHERE id = 1");
    db.Query("UPDATE shopitems SET owned = 2 WHERE id = 2");
    db.Query("UPDATE shopitems SET owned = 1 WHERE id = 3");
    // The halving comes after the multiplication: 303 / 2 is 151, whereas 3 times the halved price
    // would be 150.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(1), 151); // 3 x 101 / 2
    // Type 2 keeps its full price, and type 3 below has no resale value.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(2), 2000);
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(3), 0);
    // Type 0 takes the types together: 151 + 2000 + 0.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(0), 2151);
    // One piece of each item is counted and each price is halved by itself: 101 gives 50 and 51
    // gives 25, while type 3 is left out.
    EXPECT_EQ(TShopItem::GetValueOfItemsAll(), 50 + 1000 + 25); // owned or not
}

TEST_F(ShopTest, BadLinesAreSkippedAndTextIsNeverSql)
{
    // Two lines survive: the boat, with its apostrophe kept as plain text, and Y, whose spaces and
    // carriage return are trimmed. The others lack fields or have something that is not a whole
    // number in a number field.
    const int stored = TShopItem::SetUpShopDatabase(
        catalogue("Bob's Boat,1,100\nNoFields\nX,1,5); DROP TABLE shopitems; --\nY, 2 , 40 \r\nZ,two,3\n"));
    EXPECT_EQ(stored, 2);
    TStatement st = db.Prepare("SELECT name, itemtype, value FROM shopitems ORDER BY id");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.Text(0), "Bob's Boat");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.Text(0), "Y");
    EXPECT_EQ(st.Int(1), 2);
    EXPECT_EQ(st.Int(2), 40);
}

TEST_F(ShopTest, MissingCatalogueLeavesAnEmptyShop)
{
    EXPECT_EQ(TShopItem::SetUpShopDatabase(dir.str() + "none.ini"), 0);
    // The table itself must still exist, or this query and the selection below would have nothing
    // to read.
    EXPECT_EQ(count("SELECT COUNT(*) FROM shopitems"), 0);
    TShopItem::SelectShopItems(1);
    EXPECT_TRUE(TShopItem::list.Empty());
    EXPECT_EQ(TShopItem::CountItemsOwned(1), 0);
}
