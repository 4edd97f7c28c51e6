#pragma once
// The report of one of the user's 3D matches: both teams' statistics, the
// user's own figures and the notable moments, kept in a small text file in
// the save folder between the match day and the newspaper, and written up as
// a newspaper article (an upper-case headline and a justified body) from the
// language's report templates.
#include "game/model/text_layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPerson;

class TMatchEvent {
public:
    int m_EventType = 0;
    int m_MatchTime = 0;
    int m_Score1 = 0;
    int m_Score2 = 0;
    int m_PlayerId1 = 0;
    int m_PlayerId2 = 0;
    int m_PassCount = 0;
    int m_KickType = 0;
    int m_KickPower = 0;
    int m_GoalDist = 0;

    // The file line: type, distance, power, kick, minute, passes, the two
    // persons and the score, each followed by ",".
    std::string ToLine() const;
    // Reads the first ten values of a file line (a value that is no number
    // and a missing one give 0).
    static TMatchEvent FromLine(const std::string& line);
};

// Event types.
enum : int {
    kEventHalfTime = 0,
    kEventGoal = 6,
    kEventOwnGoal = 7,
    kEventRedCard = 8,
    kEventYellowCard = 9,
    kEventSecondYellow = 10,
    kEventPost = 11,
    kEventBar = 12,
    kEventSave = 13,
};

// The user's figures of one match, copied from his person at full time.
struct TMatchFigures {
    int appearance = 0, subbedOff = 0, subbedOn = 0, passes = 0, shots = 0, goals = 0, assists = 0;
    int saves = -1, tackles = 0, yellows = 0, reds = 0, rating = 0, injured = 0;
    int age = 0;
};

// Both teams' statistics at full time, team 1 first in each pair.
struct TMatchStats {
    int matchLevel = 0;
    int clubId1 = 0, clubId2 = 0;
    int score1 = 0, score2 = 0, pens1 = 0, pens2 = 0;
    int possession1 = 0, possession2 = 0, shots1 = 0, shots2 = 0, saves1 = 0, saves2 = 0;
    int passes1 = 0, passes2 = 0, freekicks1 = 0, freekicks2 = 0, offsides1 = 0, offsides2 = 0;
    int corners1 = 0, corners2 = 0, goalkicks1 = 0, goalkicks2 = 0, throwins1 = 0, throwins2 = 0;
    int penalties1 = 0, penalties2 = 0, yellowcards1 = 0, yellowcards2 = 0, redcards1 = 0, redcards2 = 0;
    int injuries1 = 0, injuries2 = 0;
    int manOfTheMatch = 0;
};

class TMatchReport {
public:
    int m_DateJulian = 0;
    std::string m_WinningClubName;
    std::string m_LosingClubName;
    std::string m_WinningGoalTally;
    int m_ClubId1 = 0, m_ClubId2 = 0;
    int m_matchscore1 = 0, m_matchscore2 = 0;
    int m_penscore1 = 0, m_penscore2 = 0;
    int m_possession1 = 0, m_possession2 = 0;
    int m_shots1 = 0, m_shots2 = 0;
    int m_saves1 = 0, m_saves2 = 0;
    int m_passes1 = 0, m_passes2 = 0;
    int m_freekicks1 = 0, m_freekicks2 = 0;
    int m_offsides1 = 0, m_offsides2 = 0;
    int m_corners1 = 0, m_corners2 = 0;
    int m_goalkicks1 = 0, m_goalkicks2 = 0;
    int m_throwins1 = 0, m_throwins2 = 0;
    int m_penalties1 = 0, m_penalties2 = 0;
    int m_yellowcards1 = 0, m_yellowcards2 = 0;
    int m_redcards1 = 0, m_redcards2 = 0;
    int m_injuries1 = 0, m_injuries2 = 0;
    int m_MatchLevel = 0;
    int m_MyAppearance = 0;
    int m_MySubbedOff = 0, m_MySubbedOn = 0;
    int m_MyPasses = 0, m_MyShots = 0, m_MyGoals = 0, m_MyAssists = 0;
    int m_MySaves = 0;
    int m_MyTackles = 0, m_MyYellows = 0, m_MyReds = 0;
    int m_MyRating = 0;
    int m_MyInjured = 0;
    int m_ManOfTheMatch = 0;
    int m_MyAge = 0;
    // Headline and body fonts, set by the newspaper page (not owned).
    const IFontMeasure* m_NewsFont1 = nullptr;
    const IFontMeasure* m_NewsFont2 = nullptr;
    // Absent until CreateMatchReport gives the report a list.
    std::unique_ptr<std::vector<TMatchEvent>> l_MatchReport;
    int saveincidents = 0;
    std::string m_HeadLine;
    std::vector<std::string> l_Summary;
    float m_MediaRelationship = 0;

    // The printed width of the body.
    static constexpr int kBodyWidth = 370;

    static std::unique_ptr<TMatchReport> CreateMatchReport(int clubId1, int clubId2);
    // The clock that times the events against each other (an event of the
    // last one's type within 500 ms is dropped); the program's clock when unset.
    // A 3D match sets its own clock, which runs the same headless and drawn.
    std::function<long long()> m_Clock;
    // Appends an event; the same type again within 500 ms of this report's
    // last accepted event is ignored.
    int AddEvent(int type, int matchTime, int score1, int score2, int playerId1, int playerId2, int passCount,
                 int kickType, int kickPower, int goalDist);
    // Stores the full-time statistics and the user's figures (none: he did
    // not take part) and writes the report file: SaveMatchReport's answer.
    int FinalizeReport(const TMatchFigures* person, const TMatchStats& stats);
    int FinalizeReport(const TPerson* person, const TMatchStats& stats);
    // A person's figures of the match just played.
    static TMatchFigures FiguresOf(const TPerson& person);
    // 0, or -1 when the file could not be written (logged). Inside a
    // transaction (the match day's) the file is put in place when it commits.
    int SaveMatchReport();
    // Removes a report (and match picture) file left unfinished by a match
    // day that never committed: run when a career is loaded.
    static void RemoveUncommitted();
    static std::unique_ptr<TMatchReport> LoadMatchReport();
    // The report file of the user's player.
    static std::string ReportPath();
    static std::string MatchPicturePath();

    int WriteUpMatchReport();
    std::string GetShortTeamName(int id, int level) const;
    int GetHeadLine();
    int GetWinningLosingClubNames();
    int GetSummary();
    int GetDetails();
    int AddToSummary(const std::string& text);
    int JustifySummary();
    int FreeMatchReport();
    int GetMyPlayerPerformance();

    // The user's appearances for his present club (level 0) or his country
    // (level 1); 0 at any other level.
    static int Appearances(int personId, int level);
    // The headline template for a result.
    static std::string HeadlineFile(int score1, int score2, int pens1, int pens2, bool rivals);
    // The placeholders the write-up fills in the lines of a template file
    // besides the career placeholders; empty for a file it does not use.
    static std::vector<std::string> TemplatePlaceholders(const std::string& file);
    // Every template file and the section tags the write-up asks it for.
    struct TTemplateUse {
        std::string file;
        std::vector<std::string> sections;
        bool ageBlocks = false; // each section has an "age<18" block too
    };
    static const std::vector<TTemplateUse>& TemplateFiles();

private:
    const IFontMeasure& bodyFont() const;
    std::string eventText(const TMatchEvent& e) const;
    void addMyLine(const std::string& file, const std::string& tag1, const std::string& tag2, int count);
    int m_LastEventType = -1;
    long long m_LastEventTime = 0;
};
