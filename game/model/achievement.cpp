/*
 * Stores the trophies in the database and shows them from there. Each change writes the
 * achievements table first and then calls RefreshAchievementsTable, which rereads the rows into
 * the shared list, sorts them by type and hands the four tables to the screens. SellShirt counts
 * through that same list and reads the auctionEnabled flag set by the last refresh, so the list
 * has to stay in the order last shown. SetUpAchievementsDatabase must have made the table before
 * anything else here runs.
 */
#include "game/model/achievement.h"
#include "game/worldcore/person_store.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/model/user_cash.h"
#include "game/model/news_item.h"
#include "game/model/person.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/player_value.h"
#include "game/worldcore/row_reader.h"

#include <algorithm>

namespace {

// Day number of the game's calendar, not of the computer's clock.
int today()
{
    return TDateTime::Conv_Date2Julian(dateGame);
}

} // namespace

std::string TAchievement::FilePath(const std::string& language)
{
    return gAppLoc + "Languages/" + (language.empty() ? GetCurrentLocale() : language) +
           "/Achievements/Achievements.ini";
}

void TAchievement::ParseLine(const std::string& line, std::string& description, int& type)
{
    // Only the first comma splits, so later ones stay in the description: "3,Win, twice" gives
    // type 3 and "Win, twice". Just one character is read as the type, so "12,Text" gives type 2.
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) {
        type = 0;
        description = line;
        return;
    }
    // A comma in first place has nothing before it; the blank stands in and yields type 0.
    const char c = comma > 0 ? line[comma - 1] : ' ';
    type = c >= '0' && c <= '9' ? c - '0' : 0;
    description = line.substr(comma + 1);
}

int TAchievement::SetUpAchievementsDatabase(const std::string& path)
{
    AppLog("SetUpAchievementsDatabase");
    const std::string file = path.empty() ? FilePath() : path;
    std::vector<std::string> lines;
    if (!ReadTextLines(file, lines, TextEncoding::Utf8))
        AppLog("Could not open file: " + file + " (no achievements)", LOG_ERROR);
    TDbBatch batch;
    // Dropping the table also removes club awards, international awards and shirts, and every
    // achievement starts again as not awarded.
    db.Query("DROP TABLE IF EXISTS achievements");
    db.Query("CREATE TABLE achievements (id INTEGER UNIQUE NOT NULL PRIMARY KEY, description TEXT, type INTEGER, "
             "awarded INTEGER)");
    int rows = 0;
    for (const std::string& line : lines) {
        std::string description;
        int type = 0;
        ParseLine(line, description, type);
        AppLog(description + " Type:" + IntToText(type));
        // With NULL for the id SQLite numbers the rows itself, from 1 in the new table.
        // CheckAchievement is called with these numbers, so inserting or reordering lines in the
        // file changes which achievement an id means.
        if (db.Execute("INSERT INTO achievements VALUES(NULL, ?, ?, 0)", description, type) == SQLITE_OK) ++rows;
    }
    return rows;
}

TAchievement* TAchievement::Create(int id, const std::string& description, int type, int awarded)
{
    auto a = std::make_shared<TAchievement>();
    a->m_Id = id;
    a->m_Description = description;
    a->m_Type = type;
    a->m_Awarded = awarded;
    // The list owns the object; the returned pointer is good only until the next
    // SelectAchievements clears the list, unless a shared pointer is kept elsewhere.
    return list.Append(std::move(a)).get();
}

void TAchievement::SelectAchievements()
{
    list.Clear();
    TStatement st = db.Prepare("SELECT * FROM achievements ORDER BY id");
    while (st.Next())
        Create(st.Int("id"), st.Text("description"), st.Int("type"), st.Int("awarded"));
}

int TAchievement::Compare(const TAchievement& other) const
{
    if (&other == this) return 0;
    // Two different trophies of equal type answer -1, which SortList accepts; std::sort would not.
    // Any other sort key answers 0 and leaves the order alone.
    if (gSortBy == 43) return m_Type > other.m_Type ? 1 : -1;
    return 0;
}

void TAchievement::RefreshAchievementsTable()
{
    // Rereading gives fresh descriptions, so the "* " added below is not put in front a second
    // time at the next refresh.
    SelectAchievements();
    gSortBy = 43;
    // The ascending sort keeps equal types in id order, and puts the file's types 0 to 9 before
    // 101, 102 and 103.
    list.Sort(true);
    TAwardsView view;
    int firstToday = -1;
    const int day = today();
    for (const auto& a : list) {
        std::string dateText;
        // A value of 1 still counts as awarded in the row below, but is shown without a date.
        if (a->m_Awarded > 1) {
            if (a->m_Awarded == day) {
                a->m_Description = "* " + a->m_Description;
                // The current size is the index this row gets if it is an achievement. With 40
                // achievements and a club award won today it becomes 40, which the check after the
                // loop turns into -1.
                if (firstToday == -1) firstToday = static_cast<int>(view.achievements.size());
            }
            TDateTime d;
            TDateTime::Conv_Julian2Date(a->m_Awarded, d);
            dateText = " (" + d.mGet_String("DD-MMM-YYYY") + ")";
        }
        // Only the default rows carry the date and the awarded flag.
        switch (a->m_Type) {
        case kClubAward: view.clubAwards.push_back(a->m_Description); break;
        case kInternationalAward: view.internationalAwards.push_back(a->m_Description); break;
        case kShirt: view.shirts.push_back(a->m_Description); break;
        default: view.achievements.push_back({a->m_Description + dateText, a->m_Awarded != 0}); break;
        }
    }
    // An award won today (listed after the achievements) selects no row.
    view.selectedAchievement = firstToday < static_cast<int>(view.achievements.size()) ? firstToday : -1;
    view.auctionEnabled = !view.shirts.empty();
    // Kept for SellShirt, which runs later and has no view to ask.
    auctionEnabled = view.auctionEnabled;
    Screens().ShowAwards(view);
}

int TAchievement::CheckAchievement(int id)
{
    std::string description;
    {
        // The block ends the read statement before the same table is updated.
        TStatement st = db.Prepare("SELECT description, awarded FROM achievements WHERE id = ?", id);
        if (!st.Next()) {
            AppLog("CheckAchievement: no achievement " + IntToText(id), LOG_ERROR);
            return 0;
        }
        // Leaving here keeps the first award's day and prevents a second news item.
        if (st.Int(1) != 0) return 0;
        description = st.Text(0);
    }
    TScreensPort& ui = Screens();
    const std::string screen = ui.CurrentScreen();
    // A button is tinted only when it leads to a screen the user is not looking at already.
    if (screen != "awardscreen") ui.HighlightButton(TNavButton::Awards);
    if (screen != "homescreen") ui.HighlightButton(TNavButton::Home);
    {
        TDbBatch batch;
        db.Execute("UPDATE achievements SET awarded = ? WHERE id = ?", today(), id);
    }
    RefreshAchievementsTable();
    // Uses the description read from the table, without the "* " mark that the refresh adds to the
    // list's copy. The 6 is the achievement sound.
    TNewsItem::Create(1, "CNEWS_ACHIEVEMENT", 0, 0, 0, 0, nullptr, 0, 0, 0, 6, 0.0f, description, 1);
    return 0;
}

void TAchievement::insert(const std::string& description, int type, int awarded)
{
    {
        TDbBatch batch;
        // The new row gets an id above the largest one in the table, so the numbers of the fixed
        // achievements do not move.
        db.Execute("INSERT INTO achievements VALUES(NULL, ?, ?, ?)", description, type, awarded);
    }
    RefreshAchievementsTable();
}

void TAchievement::AddAward(int competitionId, const std::string& text)
{
    std::string name;
    // Stays -1 when the competition is not found; the award then has an empty name and type 0.
    int level = -1;
    {
        TStatement st = db.Prepare("SELECT name, level FROM competition WHERE id = ?", competitionId);
        if (st.Next()) {
            name = st.Text(0);
            level = st.Int(1);
        }
    }
    // Level 0 gives 101, level 1 gives 102. Any other level gives 0, which lists the award among
    // the achievements.
    const int type = level == 0 ? kClubAward : level == 1 ? kInternationalAward : 0;
    insert(IntToText(dateGame.Year) + " " + name + " " + GetLocaleText("winner") + " (" + text + ")", type, today());
}

void TAchievement::AddPlayerAward(const std::string& name, const std::string& text, int type)
{
    insert(IntToText(dateGame.Year) + " " + name + " (" + text + ")", type, today());
}

void TAchievement::AddShirt(const std::string& name, const std::string& clubName, int personId)
{
    // The person's id goes into the awarded column, where SellShirt looks it up to set the price.
    insert(IntToText(dateGame.Year) + " " + name + " (" + clubName + ")", kShirt, personId);
}

int TAchievement::ShirtPrice(int p)
{
    // The highest bracket is tested first because a high value passes the lower tests too.
    // Examples: 10 gives 25, 50 gives 50, 51 gives 76 (76.5 cut off), 61 gives 122, 81 gives 324
    // and 91 gives 455.
    if (p < 25) return 25;
    if (p > 90) return p * 5;
    if (p > 80) return p * 4;
    if (p > 70) return p * 3;
    if (p > 60) return p * 2;
    if (p > 50) return static_cast<int>(p * 1.5);
    return p;
}

void TAchievement::SellShirt()
{
    if (!auctionEnabled) return;
    TScreensPort& ui = Screens();
    const int row = ui.SelectedShirtRow();
    const TAchievement* shirt = nullptr;
    int index = 0;
    // Counts shirts only, in list order, which is how the refresh filled the shirts table. A row
    // of -1 matches nothing and leads to the message below.
    for (const auto& a : list) {
        if (a->m_Type != kShirt) continue;
        if (index++ == row) {
            shirt = a.get();
            break;
        }
    }
    if (!shirt) {
        ui.Message("CMESSAGE_CHOOSESHIRT", "", "", 0);
        return;
    }
    // Copied because the shirt object goes away when the list is next cleared.
    const int shirtId = shirt->m_Id;
    bool exists = false;
    float rank = 0.0f;
    std::string name;
    {
        const TPersonStore::TOverlayRead overlaid;
        TStatement st = db.Prepare("SELECT * FROM person WHERE id = ?", shirt->m_Awarded);
        if (st.Next()) {
            const TPerson player = TPerson::FromRow(TRowReader(st));
            exists = true;
            rank = player.m_GlobalRankF;
            name = player.GetKnownName();
        }
    }
    // This price stands when no person row is found; the sale then goes ahead without a question.
    int price = 1000; // the player has left the game
    if (exists) {
        price = ShirtPrice(GetWorldRankingPercentage(rank));
        if (ui.Message("CMESSAGE_SELLSHIRT", "", name, 0) != 1) {
            RefreshAchievementsTable();
            return;
        }
    }
    ui.Message("CMESSAGE_SOLDSHIRT", "", "", price);
    {
        TDbBatch batch;
        db.Execute("DELETE FROM achievements WHERE id = ?", shirtId);
    }
    UpdateCash(price, 1);
    RefreshAchievementsTable();
}
