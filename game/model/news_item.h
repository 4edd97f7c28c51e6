#pragma once
// The career's news feed. Every event becomes one row of the career table
// `news` (date as a day number, the finished text, a type: 1 personal,
// 2 transfers, 3 abilities; other types are listed with the personal news).
// Items age out after 30 days, ability news after 7.
#include "app/datetime.h"

#include <string>
#include <vector>

class TNewsItem {
public:
    TDateTime dateItem;
    std::string sContent;

    // Row ids of the home news table, in its row order.
    static inline std::vector<std::string> l_tableids;

    // (Re)creates the table, empty.
    static int SetUpNewsDatabase();
    // Writes one item made from the language text of key. Each placeholder
    // is filled when its argument is given (ids, money and number above 0,
    // value not 0, text not empty, date not null): $personname, $clubname
    // (without a club: the person's nation), $oppclubname, $competition,
    // $date, $money, $number, $horsename, $float, $text. refresh lists the
    // news again; sound plays that interface sound.
    static int Create(int type, const std::string& key, int personId, int clubId, int oppClubId, int competitionId,
                      const TDateTime* date, int money, int number, int horseId, int sound, float value,
                      const std::string& text, int refresh);
    // The text Create would store, without storing it.
    static std::string ComposeText(const std::string& key, int personId, int clubId, int oppClubId,
                                   int competitionId, const TDateTime* date, int money, int number, int horseId,
                                   float value, const std::string& text);
    // Prunes old items and fills the home screen's news list with the items
    // of a type (2 transfers, 3 abilities, any other: the personal news).
    static int ListNewsItems(int type);
};
