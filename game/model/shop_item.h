#pragma once
// Articles of the lifestyle shop. The catalogue "Media/Spend/ShopItems.ini"
// (UTF-8; lines "namekey,itemtype,value", ";" starts a comment) is copied into
// the career table `shopitems` when a career is made; afterwards only the
// number owned changes. Item types: 1 vehicles (resell at half their value),
// 2 property (resell at full value), 3 gym equipment (no resale value here).
// A row's id is its line number among the catalogue's items: other code refers
// to items by id (the gym machines are 42 to 49).
#include "game/model/class_list.h"

#include <string>
#include <vector>

class TShopItem {
public:
    int m_Id = 0;
    std::string m_Name; // the language text of the item's key
    int m_ItemType = 0;
    int m_Value = 0;    // price in base money
    int m_Owned = 0;

    static inline TClassList<TShopItem> list;           // the last selection
    static inline std::vector<std::string> idlist;     // their ids, in row order

    static constexpr const char* kDataFile = "Media/Spend/ShopItems.ini";

    // (Re)creates the table from gAppLoc + kDataFile (or path when given).
    // A line whose type or value is not a whole number is logged and left
    // out; a missing file is logged and leaves the table empty. Returns the
    // number of items stored.
    static int SetUpShopDatabase(const std::string& path = "");
    static void SelectShopItems(int itemType);
    static TShopItem* Create(int id, const std::string& nameKey, int itemType, int value, int owned);
    // The item of the 0-based shop-table row, null when there is none.
    static TShopItem* GetSelectedItemFromList(int row);
    void UpdateOwnedInDatabase() const;
    static int CountItemsOwned(int itemType);
    // Catalogue value: vehicles at half, property at full value, owned or not.
    static long long GetValueOfItemsAll();
    // Resale value of what is owned, of one type (or of all when type <= 0).
    static long long GetValueOfItemsOwned(int itemType);
};
