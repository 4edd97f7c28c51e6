/*
 * Turns game events into finished news texts, stores them by day and feeds the news list on the
 * screen. Create composes the text, inserts the row and then, as its arguments ask, refreshes the
 * list, highlights a button or plays a sound. ListNewsItems also does the clean-up: old rows are
 * deleted when a list is shown, not when an item is added. SetUpNewsDatabase has to run first and
 * discards any earlier news.
 */
#include "game/model/news_item.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"

namespace {

std::string nameOf(const char* table, int id)
{
    return GetDatabaseString("name", table, id);
}

} // namespace

int TNewsItem::SetUpNewsDatabase()
{
    AppLog("SetUpNewsDatabase");
    TDbBatch batch;
    db.Query("DROP TABLE IF EXISTS news");
    db.Query("CREATE TABLE news (id INTEGER UNIQUE NOT NULL PRIMARY KEY, date INTEGER, content TEXT, type INTEGER)");
    return 0;
}

std::string TNewsItem::ComposeText(const std::string& key, int personId, int clubId, int oppClubId,
                                   int competitionId, const TDateTime* date, int money, int number, int horseId,
                                   float value, const std::string& text)
{
    // Each argument fills its own placeholder. One left at zero, null or empty is skipped and its
    // placeholder stays in the text, so the language text must use only what the caller passes;
    // $clubname is the exception.
    std::string s = GetLocaleText(key);
    if (personId > 0) s = TextReplace(s, "$personname", World().GetPersonName(personId, 0));
    if (clubId > 0)
        s = TextReplace(s, "$clubname", nameOf("club", clubId));
    else
        s = TextReplace(s, "$clubname", nameOf("nation", GetDatabaseInt("nationality", "person", personId)));
    if (oppClubId > 0) s = TextReplace(s, "$oppclubname", nameOf("club", oppClubId));
    if (competitionId > 0) s = TextReplace(s, "$competition", nameOf("competition", competitionId));
    if (date) s = TextReplace(s, "$date", TDateTime::Get_String(*date, "DD-MMM-YY"));
    if (money > 0) s = TextReplace(s, "$money", TCurrency::GetStringShort(OpCurrency, money));
    if (number > 0) s = TextReplace(s, "$number", IntToText(number));
    if (horseId > 0) s = TextReplace(s, "$horsename", nameOf("horse", horseId));
    // A positive value gets an explicit plus sign, while a negative one brings its own minus.
    if (value != 0.0f) s = TextReplace(s, "$float", (value > 0.0f ? "+" : "") + GetFloatAsString(value, 1));
    if (!text.empty()) s = TextReplace(s, "$text", text);
    return s;
}

int TNewsItem::Create(int type, const std::string& key, int personId, int clubId, int oppClubId,
                      int competitionId, const TDateTime* date, int money, int number, int horseId, int sound,
                      float value, const std::string& text, int refresh)
{
    AppLog("CreateNewsItem:" + key);
    TNewsItem item;
    item.dateItem.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
    // The composed text is stored, not the key and ids, so later changes of name or language leave
    // old news as it was.
    item.sContent = ComposeText(key, personId, clubId, oppClubId, competitionId, date, money, number, horseId,
                                value, text);
    {
        // The block ends this batch before ListNewsItems opens its own.
        TDbBatch batch;
        db.Execute("INSERT INTO news VALUES(NULL, ?, ?, ?)", TDateTime::Conv_Date2Julian(item.dateItem),
                   item.sContent, type);
    }
    // The refresh shows the general list, which leaves out types 2 and 3, so a new item of those
    // types does not appear in it.
    if (refresh != 0) ListNewsItems(0);
    // Personal news points the user at the home screen.
    if (type == 1 && Screens().CurrentScreen() != "homescreen") Screens().HighlightButton(TNavButton::Home);
    if (sound != 0) Screens().PlayMySound(sound);
    return 0;
}

int TNewsItem::ListNewsItems(int type)
{
    AppLog("ListNewsItems()");
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    {
        TDbBatch batch;
        // With today at day 1000, rows before 970 go and day 970 itself stays; type 3 is kept only
        // from day 993.
        db.Execute("DELETE FROM news WHERE date < ?", today - 30);
        db.Execute("DELETE FROM news WHERE date < ? AND type = 3", today - 7);
    }
    l_tableids.clear();
    // Any type other than 2 or 3 selects the general list. Within one day the higher id, the later
    // insert, comes first.
    const char* sql = type == 2   ? "SELECT * FROM news WHERE type = 2 ORDER BY date DESC, id DESC"
                      : type == 3 ? "SELECT * FROM news WHERE type = 3 ORDER BY date DESC, id DESC"
                                  : "SELECT * FROM news WHERE type <> 2 AND type <> 3 ORDER BY date DESC, id DESC";
    std::vector<TNewsListRow> rows;
    TStatement st = db.Prepare(sql);
    while (st.Next()) {
        TNewsListRow row;
        row.id = st.Int("id");
        TDateTime d;
        TDateTime::Conv_Julian2Date(st.Int("date"), d);
        row.date = TDateTime::Get_String(d, "DD MMM YY");
        row.content = st.Text("content");
        // Filled in step with rows, so the same index in both means the same item.
        l_tableids.push_back(IntToText(row.id));
        rows.push_back(std::move(row));
    }
    Screens().ShowNewsList(type, rows);
    return 0;
}
