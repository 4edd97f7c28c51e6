#pragma once
// Trophies of the user's career, all in the career table `achievements`:
// achievements (a fixed list per language, numbered by the line order of
// "Languages/<language>/Achievements/Achievements.ini", each awarded once),
// club and international awards (types 101 and 102) and swapped shirts
// (type 103, which can be auctioned). `m_Awarded` is the day number of the
// award, 0 while not awarded; for a shirt it is the person whose shirt it is.
#include "game/model/class_list.h"

#include <string>

class TAchievement {
public:
    int m_Id = 0;
    std::string m_Description;
    int m_Type = 0;
    int m_Awarded = 0;

    static constexpr int kClubAward = 101;
    static constexpr int kInternationalAward = 102;
    static constexpr int kShirt = 103;

    static inline TClassList<TAchievement> list;
    static inline int gSortBy = 0; // 43: by type

    // The achievements file of a language (the current one when "").
    static std::string FilePath(const std::string& language = "");
    // One line of it: the character before the first comma is the type digit,
    // the text after the comma the description; without a comma, type 0 and
    // the whole line.
    static void ParseLine(const std::string& line, std::string& description, int& type);
    // (Re)creates the table from the achievements file (or path when given),
    // one row per line. A missing file is logged and leaves the table empty.
    // Returns the number of rows.
    static int SetUpAchievementsDatabase(const std::string& path = "");
    static void SelectAchievements();
    static TAchievement* Create(int id, const std::string& description, int type, int awarded);
    // Fills the awards screen's four tables.
    static void RefreshAchievementsTable();
    // Awards achievement id today unless it was awarded before; tells the
    // user with a news item. Returns 0.
    static int CheckAchievement(int id);
    static void AddAward(int competitionId, const std::string& text);
    static void AddPlayerAward(const std::string& name, const std::string& text, int type);
    static void AddShirt(const std::string& name, const std::string& clubName, int personId);
    // Auctions the shirt selected in the shirts table.
    static void SellShirt();
    // What a shirt fetches for a player of that world-ranking percentage.
    static int ShirtPrice(int percentage);

    int Compare(const TAchievement& other) const;

private:
    static void insert(const std::string& description, int type, int awarded);
    static inline bool auctionEnabled = false;
};
