#pragma once
// Quick results: a score from the two sides' strengths and the weighted goal
// table, extra time, penalties and aggregates for ties, then invented
// appearances, ratings, goals and assists for both squads, written once per
// competition. Also the rules that decide byes and ties.
#include "app/program_constants.h" // gOnlyCheckFixtures: decide fixtures only
#include "game/model/fixture.h"

#include <vector>

// Statistics table index of a competition: 0 league, 1 national cup,
// 2 continental, 3 national sides (4 is the career row). Unknown ids give 0.
int GetMatchStatType(int competitionId);

// A bye (a placeholder against a real team, or a team against itself)
// gets its result written into the fixture: 1. Else 0.
int GetResultBye(TFixture& fixture);
// 1 when neither side is a real team yet: such a fixture waits and is not
// a bye (a negative "winner" would move on otherwise).
int IsPlaceholderTie(const TFixture& fixture);

// Winner or loser of a tie, or -9999 when the arguments decide nothing.
// kind 1: one match (team1, team2 with goals and pens); kind 2: two legs,
// team1 the first leg's home side, goals1/goals2 its goals, then the second
// leg's home (team2) and away (team1) goals and penalties.
int WinningTeam(int kind, int team1, int team2, int goals1, int goals2, int pens1, int pens2, int homeGoals2,
                int awayGoals2, int homePens2, int awayPens2);
int LosingTeam(int kind, int team1, int team2, int goals1, int goals2, int pens1, int pens2, int homeGoals2,
               int awayGoals2, int homePens2, int awayPens2);

// Score, penalties and result type of the fixture (result 1), then the
// invented player statistics unless gOnlyCheckFixtures. Returns 0. The
// fixture is not written to the database (the match day does that).
// A placeholder tie is left unplayed.
int GetQuickResult(TFixture& fixture);
// Fills the two sides' rows of the fixture and queues them. Returns 0.
int DoPlayerStats(const TFixture& fixture);

// Reads the match day's simulated persons for the quick results (id, club,
// nationality, position, globalrankF with a drawn term added), kept in
// memory per club and per nation for the selections.
void SetUpTempPersonTableForQuickResult();
// Makes (when missing) the partial index of person from which it reads them
// without decoding every person row; a career gets it when it is opened.
void CreateQuickResultIndex();

// One person's statistics in one quick-result fixture.
class TPersonMatchStats {
public:
    int id = 0;
    int stattype = 0;
    int team = 0; // 1 home, 2 away
    int pos = 0;  // 1 keeper, 2 defence, 3 midfield, 4 attack
    float energy = 0.0f;
    int started = 0;
    int goals = 0; // a keeper: minus the goals conceded
    int hattricks = 0; // a keeper: 1 for a clean sheet
    int tackles = 0;
    int passes = 0;
    int shots = 0;
    int assists = 0;
    int motm = 0;
    int rating = 0;

    // The sides of the fixture in hand and the rows waiting to be written.
    static std::vector<TPersonMatchStats> plist1;
    static std::vector<TPersonMatchStats> plist2;
    static std::vector<TPersonMatchStats> qlist;

    static void SetUpStatLists();
    static void CreateQueriesAll();
    void CreateQueries() const;
    // Writes every queued row in one transaction (one statement per table
    // and row, prepared once). The queue stays until SetUpStatLists.
    static void CommitQueries();
};

// Defined after the class: a vector of the class's own type needs it complete.
inline std::vector<TPersonMatchStats> TPersonMatchStats::plist1;
inline std::vector<TPersonMatchStats> TPersonMatchStats::plist2;
inline std::vector<TPersonMatchStats> TPersonMatchStats::qlist;
