#pragma once
// One match of a competition: a row of table fixtures<competition id>.
#include "app/datetime.h"
#include "game/model/class_list.h"

#include <memory>
#include <string>

class TRowReader;

class TFixture {
public:
    using Ptr = std::shared_ptr<TFixture>;

    int m_Id = 0;
    TDateTime m_FixtureDate; // the match day at 15:00:00
    int m_Round = 0;
    // 0, 1 table match; 2 tie replayed when drawn; 3 single match with extra
    // time and penalties; 4 first leg, 5 second leg.
    int m_MatchType = 0;
    int m_Leg = 0; // 0 table match, 1 first or only match, 2 second leg, 3 replay
    // Club or nation ids; negative: a slot not filled yet. While the slot
    // waits for a winner (result -1, -2, -3) the id of that tie in m_PrevCompId.
    int m_HomeTeam = 0;
    int m_AwayTeam = 0;
    std::string m_HomeTeamName;
    std::string m_AwayTeamName;
    // 0 not played, 1 played, -1 / -2 / -3 home / away / both slots wait.
    int m_Result = 0;
    int m_ResultType = 0; // 1 normal time, 2 extra time, 3 penalties, 4 away goals, 5 aggregate
    int m_Score1 = 0, m_Score2 = 0;
    int m_Pens1 = 0, m_Pens2 = 0;
    int m_GroupNo = 0;
    int m_PrevGroup = 0;
    int m_Rank = 0;
    int m_CompetitionId = 0;
    int m_Level = 0;      // the competition's level: 0 clubs, 1 nations
    int m_NoofGroups = 0; // the competition's number of groups
    int m_PrevCompId = 0;

    static inline TClassList<TFixture> list;
    // 4 date, 9 fixture order, 33 id.
    static inline int m_SortBy = 0;

    // A full fixture with its competition's level and groups and the team
    // names, appended to the list.
    static Ptr Create(int id, int year, int month, int day, int round, int groupNo, int matchType, int leg,
                      int homeTeam, int awayTeam, int result, int resultType, int score1, int score2, int pens1,
                      int pens2, int prevGroup, int rank, int competitionId, int prevCompId);
    // A full fixture from a row of fixtures<competitionId>, appended.
    static Ptr CreateFromRow(const TRowReader& row, int competitionId);
    // A light fixture (no names), appended to the list.
    static Ptr CreateQuick(int id, int year, int month, int day, int round, int matchType, int leg, int homeTeam,
                           int awayTeam, int competitionId);
    // The same light fixture, not added to any list.
    static Ptr CreateQuickFixture(int id, int year, int month, int day, int round, int matchType, int leg,
                                  int homeTeam, int awayTeam, int competitionId);
    // Writes every fixture of the list (in one transaction with ownTransaction).
    static void UpdateAllFixtures(int ownTransaction);
    // The fixture of that id (not added to the list); an empty fixture when none.
    // A placeholder facing a real team gets an empty name here.
    static Ptr SelectFixture(int id, int competitionId);

    // Teams, result, scores, penalties, prevgroup, rank and prevcompid.
    void UpdateFixtureInDb(int ownTransaction) const;
    // The match day.
    void UpdateFixtureDateInDb(int ownTransaction) const;
    // The winner's id: by goals, then penalties (-9999 when a single match is
    // still level); a second leg by aggregate, doubled away goals, penalties.
    int GetWinningTeam() const;
    int GetLosingTeam() const;

    int Compare(const TFixture& other) const;

private:
    void setNames();
};
