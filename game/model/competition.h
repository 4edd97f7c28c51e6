#pragma once
// A competition: one row of table competition. Its fixtures and league
// table live in the tables fixtures<id> and league<id>.
#include "game/model/class_list.h"
#include "game/model/model_codes.h"

#include <memory>
#include <string>

class TRowReader;

class TCompetition {
public:
    using Ptr = std::shared_ptr<TCompetition>;

    int m_Id = 0;
    std::string m_Name;
    std::string m_TLA;
    int m_Locale = 0; // 0 national, 1 continental (2 counts as 1)
    int m_Level = 0;  // 0 clubs, 1 national teams
    int m_Based = 0;  // nation id (national) or continent id
    int m_CompetitionType = 0;
    int m_StartYear = 0, m_StartMonth = 0, m_StartWeek = 0;
    int m_Duration = 0, m_Break = 0;
    int m_PrimaryMatchDay = 0, m_SecondaryMatchDay = 0;
    int m_Groups = 0;
    int m_Rounds = 0;
    int m_NoofLegs = 0; // 0 single match, 1 replay when drawn, 2 two legs
    int m_Region = 0;
    int m_MidBreakMonth = 0, m_MidBreakWeek = 0, m_MidBreakDuration = 0;
    int m_Status = 0; // 0 not running
    int m_Priority = 0;   // derived, never stored
    int m_PrevCompId = 0; // derived: the competition that feeds this one
    int m_NextCompId = 0; // derived: the competition this one feeds
    int m_Simulate = 0;

    static inline TClassList<TCompetition> list;
    // 1 name, 3 priority, 4 start date, 33 id, 45 type group.
    static inline int m_SortBy = 0;

    // The stored values of a row of table competition.
    static TCompetition FromRow(const TRowReader& row);
    // Appends a competition with these values after the fix-ups: start
    // cleared for a league continuation, match day 99 as 6, at least one
    // group, the priority and the links to the competitions around it.
    static Ptr Create(TCompetition values);
    // A competition read from its row, not added to the list; a missing row
    // gives an empty competition. The match day stays as stored.
    static Ptr SelectCompetition(int id);

    int Compare(const TCompetition& other) const;

private:
    void applyFixUps();
};
