#pragma once
// What a season settled, recorded as it happens: each finished
// competition's final table or winner, the news it announced and the clubs
// it moved between divisions.
#include "game/season/day_loop.h"

#include <string>
#include <vector>

struct TTableRow {
    int team = 0, group = 0;
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, against = 0, points = 0;
};

struct TDivisionMove {
    int club = 0, from = 0, to = 0;
};

struct TSettledCompetition {
    int id = 0;
    std::string name;
    int level = 0;           // 0 clubs, 1 national teams
    int type = 0;            // competition type
    TDateTime date;          // the day it was settled
    std::vector<TTableRow> table; // standings order; empty for a knock-out
    int winner = 0;          // a knock-out's final winner (0 none)
    std::vector<std::string> news; // news items the settlement wrote
    std::vector<TDivisionMove> moves;
};

class TSimMatchDay : public TDayLoopMatchDay {
public:
    std::vector<TSettledCompetition> settled;
    void DoPromotionPlaces(int compId, int domestic) override;
    void CheckLeagueAnnouncements(TCompetition& comp) override;
};

// A team's name (a nation's for national-team competitions).
std::string TeamName(int team, int level);
