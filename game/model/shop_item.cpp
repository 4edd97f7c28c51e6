/*
 * Builds the shop table from a text catalogue and reads it back for the shop screen and for money
 * totals. A selection fills two shared containers, the items and their ids in row order, and a
 * clicked row is turned into an item through the ids. Item objects are copies of their rows: a
 * changed owned count reaches the table, and so the totals, once it is written back.
 */
#include "game/model/shop_item.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"

#include <charconv>

namespace {

// A whole number written with digits only (an optional "-" in front),
// blanks around it allowed as the database would allow them.
bool parseWhole(const std::string& text, int& out)
{
    const std::string s = TextTrim(text);
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    const auto r = std::from_chars(b, e, out);
    // The whole text must be used up: "12a" stops at the "a" and is refused, and a number too
    // large for int sets an error code.
    return r.ec == std::errc() && r.ptr == e;
}

long long resale(int itemType, long long value, long long count)
{
    // Multiplied before halving, so three items of value 5 give 7, not 6; the long long operands
    // keep the product out of int range trouble.
    if (itemType == 1) return value * count / 2;
    if (itemType == 2) return value * count;
    return 0;
}

} // namespace

int TShopItem::SetUpShopDatabase(const std::string& path)
{
    AppLog("SetUpShopDatabase");
    // One transaction around the rebuild spares SQLite a commit for every inserted row.
    db.Query("BEGIN;");
    db.Query("DROP TABLE IF EXISTS shopitems");
    db.Query("CREATE TABLE shopitems (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name STRING, itemtype INTEGER, "
             "value INTEGER, owned INTEGER)");
    const std::string file = path.empty() ? gAppLoc + kDataFile : path;
    std::vector<std::string> lines;
    int stored = 0;
    if (!ReadTextLines(file, lines, TextEncoding::Utf8)) {
        AppLog("Could not open file: " + file + " (the shop stays empty)", LOG_ERROR);
    }
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ';') continue;
        const std::size_t c1 = line.find(',');
        // Without a first comma the second is npos too, so the single test on c2 below catches
        // both cases.
        const std::size_t c2 = c1 == std::string::npos ? c1 : line.find(',', c1 + 1);
        int type = 0, value = 0;
        if (c2 == std::string::npos || !parseWhole(line.substr(c1 + 1, c2 - c1 - 1), type) ||
            !parseWhole(line.substr(c2 + 1), value)) {
            AppLog("Shop item line skipped: " + line, LOG_ERROR);
            continue;
        }
        // The NULL id lets SQLite number the rows from 1 in the new table. A skipped line uses up
        // no id, so the order of the valid lines decides which id an item gets.
        if (db.Execute("INSERT INTO shopitems VALUES(NULL, ?, ?, ?, 0)", line.substr(0, c1), type, value) ==
            SQLITE_OK)
            ++stored;
    }
    db.Query("COMMIT;");
    return stored;
}

TShopItem* TShopItem::Create(int id, const std::string& nameKey, int itemType, int value, int owned)
{
    auto item = std::make_shared<TShopItem>();
    item->m_Id = id;
    item->m_Name = GetLocaleText(nameKey);
    item->m_ItemType = itemType;
    item->m_Value = value;
    item->m_Owned = owned;
    return list.Append(std::move(item)).get();
}

void TShopItem::SelectShopItems(int itemType)
{
    // Both containers are emptied and refilled together, which also drops the list's hold on items
    // handed out earlier.
    list.Clear();
    idlist.clear();
    TStatement st = db.Prepare("SELECT * FROM shopitems WHERE itemtype = ? ORDER BY value", itemType);
    while (st.Next()) {
        Create(st.Int("id"), st.Text("name"), st.Int("itemtype"), st.Int("value"), st.Int("owned"));
        idlist.push_back(IntToText(st.Int("id")));
    }
}

TShopItem* TShopItem::GetSelectedItemFromList(int row)
{
    if (row < 0 || row >= static_cast<int>(idlist.size())) return nullptr;
    const int id = TextToInt(idlist[static_cast<std::size_t>(row)]);
    // Looked up by id rather than by position, so the row still finds its item if the list has
    // been put in another order.
    for (const auto& item : list)
        if (item->m_Id == id) return item.get();
    return nullptr;
}

void TShopItem::UpdateOwnedInDatabase() const
{
    db.Query("BEGIN;");
    db.Execute("UPDATE shopitems SET owned = ? WHERE id = ?", m_Owned, m_Id);
    db.Query("COMMIT;");
}

int TShopItem::CountItemsOwned(int itemType)
{
    TStatement st = db.Prepare("SELECT SUM(owned) FROM shopitems WHERE itemtype = ? AND owned > 0", itemType);
    return st.Next() ? st.Int(0) : 0;
}

long long TShopItem::GetValueOfItemsAll()
{
    long long total = 0;
    TStatement st = db.Prepare("SELECT itemtype, value FROM shopitems");
    while (st.Next()) total += resale(st.Int(0), st.Int(1), 1);
    return total;
}

long long TShopItem::GetValueOfItemsOwned(int itemType)
{
    long long total = 0;
    TStatement st = itemType > 0
                        ? db.Prepare("SELECT itemtype, value, owned FROM shopitems WHERE itemtype = ?", itemType)
                        : db.Prepare("SELECT itemtype, value, owned FROM shopitems");
    while (st.Next()) total += resale(st.Int(0), st.Int(1), st.Int(2));
    return total;
}
