/*
 * Collects one match's events and statistics, keeps them in a text file and reads them back.
 * CreateMatchReport starts a report, AddEvent fills its list during the match, and FinalizeReport
 * copies in the full-time figures and saves. Saving writes a pending file that takes its final
 * name when the surrounding transaction commits. LoadMatchReport rebuilds the report from the
 * file, and FreeMatchReport deletes the file together with the match picture. Saving and loading
 * share the same two field tables, so the order of those tables is the file format.
 */
#include "game/model/match_report.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/datetime.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/model/person.h"
#include "game/worldcore/db_batch.h"

#include <array>
#include <filesystem>
#include <vector>

namespace {

// The header lines of the report file, in file order.
std::array<int TMatchReport::*, 49> headerFields()
{
    return {&TMatchReport::m_ClubId1,      &TMatchReport::m_ClubId2,      &TMatchReport::m_DateJulian,
            &TMatchReport::m_matchscore1,  &TMatchReport::m_matchscore2,  &TMatchReport::m_penscore1,
            &TMatchReport::m_penscore2,    &TMatchReport::m_possession1,  &TMatchReport::m_possession2,
            &TMatchReport::m_shots1,       &TMatchReport::m_shots2,       &TMatchReport::m_saves1,
            &TMatchReport::m_saves2,       &TMatchReport::m_passes1,      &TMatchReport::m_passes2,
            &TMatchReport::m_freekicks1,   &TMatchReport::m_freekicks2,   &TMatchReport::m_offsides1,
            &TMatchReport::m_offsides2,    &TMatchReport::m_corners1,     &TMatchReport::m_corners2,
            &TMatchReport::m_goalkicks1,   &TMatchReport::m_goalkicks2,   &TMatchReport::m_throwins1,
            &TMatchReport::m_throwins2,    &TMatchReport::m_penalties1,   &TMatchReport::m_penalties2,
            &TMatchReport::m_yellowcards1, &TMatchReport::m_yellowcards2, &TMatchReport::m_redcards1,
            &TMatchReport::m_redcards2,    &TMatchReport::m_injuries1,    &TMatchReport::m_injuries2,
            &TMatchReport::m_MatchLevel,   &TMatchReport::m_MyAppearance, &TMatchReport::m_MySubbedOff,
            &TMatchReport::m_MySubbedOn,   &TMatchReport::m_MyPasses,     &TMatchReport::m_MyShots,
            &TMatchReport::m_MyGoals,      &TMatchReport::m_MyAssists,    &TMatchReport::m_MySaves,
            &TMatchReport::m_MyTackles,    &TMatchReport::m_MyYellows,    &TMatchReport::m_MyReds,
            &TMatchReport::m_MyRating,     &TMatchReport::m_MyInjured,    &TMatchReport::m_ManOfTheMatch,
            &TMatchReport::m_MyAge};
}

// The event fields in the order of a file line.
constexpr std::array<int TMatchEvent::*, 10> kEventFields = {
    &TMatchEvent::m_EventType, &TMatchEvent::m_GoalDist,  &TMatchEvent::m_KickPower, &TMatchEvent::m_KickType,
    &TMatchEvent::m_MatchTime, &TMatchEvent::m_PassCount, &TMatchEvent::m_PlayerId1, &TMatchEvent::m_PlayerId2,
    &TMatchEvent::m_Score1,    &TMatchEvent::m_Score2};

// The parts are simply joined, so gSaveLoc must bring its own trailing separator. For player 12
// the report ends in "Images/Temp/Report12.txt".
std::string userFilePath(const char* stem, const char* ext)
{
    return gSaveLoc + "Images/Temp/" + stem + IntToText(PlayerId) + ext;
}

} // namespace

// A goal in minute 30 from 20 yards, with power 85, kick type 1, 4 passes, player 7 and the score
// 1-0 becomes "6,20,85,1,30,4,7,0,1,0,".
std::string TMatchEvent::ToLine() const
{
    std::string line;
    for (int TMatchEvent::*f : kEventFields) {
        line += IntToText(this->*f);
        line += ",";
    }
    return line;
}

// The loop ends with the shorter of the field table and the split line. Anything after the tenth
// value, such as an empty piece behind the last comma, is therefore ignored, and a short line
// leaves the remaining fields at their defaults.
TMatchEvent TMatchEvent::FromLine(const std::string& line)
{
    TMatchEvent e;
    const std::vector<std::string> parts = TextSplit(line, ",");
    for (std::size_t i = 0; i < kEventFields.size() && i < parts.size(); ++i)
        e.*kEventFields[i] = TextToInt(parts[i]);
    return e;
}

// Gives the report an empty event list and the current game date. LoadMatchReport starts from here
// too and then replaces the date with the stored one.
std::unique_ptr<TMatchReport> TMatchReport::CreateMatchReport(int clubId1, int clubId2)
{
    AppLog("CreateMatchReport");
    AppLog("1: " + IntToText(clubId1));
    AppLog("2: " + IntToText(clubId2));
    auto r = std::make_unique<TMatchReport>();
    r->m_DateJulian = TDateTime::Conv_Date2Julian(dateGame);
    r->m_ClubId1 = clubId1;
    r->m_ClubId2 = clubId2;
    r->l_MatchReport = std::make_unique<std::vector<TMatchEvent>>();
    return r;
}

int TMatchReport::AddEvent(int type, int matchTime, int score1, int score2, int playerId1, int playerId2,
                           int passCount, int kickType, int kickPower, int goalDist)
{
    // The memory of the last event belongs to this report, so a new match
    // never loses its first event to the previous one's last.
    const long long now = m_Clock ? m_Clock() : gMillisecs;
    // With a goal accepted at 1000 ms, a second one at 1499 is dropped and one at 1500 is kept. A
    // dropped event does not touch the remembered time, so repeats cannot stretch the window. An
    // event of another type in between replaces the memory, and the next goal then counts at once.
    if (type == m_LastEventType && now < m_LastEventTime + 500) return 0;
    m_LastEventType = type;
    m_LastEventTime = now;
    // A report that was not made by CreateMatchReport has no list yet.
    if (!l_MatchReport) l_MatchReport = std::make_unique<std::vector<TMatchEvent>>();
    TMatchEvent e;
    e.m_EventType = type;
    e.m_MatchTime = matchTime;
    e.m_Score1 = score1;
    e.m_Score2 = score2;
    e.m_PlayerId1 = playerId1;
    e.m_PlayerId2 = playerId2;
    e.m_PassCount = passCount;
    e.m_KickType = kickType;
    e.m_KickPower = kickPower;
    e.m_GoalDist = goalDist;
    l_MatchReport->push_back(e);
    return 0;
}

// Overwrites the club ids given at creation but leaves m_DateJulian alone, so the date stays that
// of CreateMatchReport. Without a person the user's own fields keep their values; on a new report
// m_MyAppearance is then 0, and GetDetails leaves out the user's paragraph.
int TMatchReport::FinalizeReport(const TMatchFigures* person, const TMatchStats& s)
{
    m_MatchLevel = s.matchLevel;
    m_ClubId1 = s.clubId1;
    m_ClubId2 = s.clubId2;
    m_matchscore1 = s.score1;
    m_matchscore2 = s.score2;
    m_penscore1 = s.pens1;
    m_penscore2 = s.pens2;
    m_possession1 = s.possession1;
    m_possession2 = s.possession2;
    m_shots1 = s.shots1;
    m_shots2 = s.shots2;
    m_saves1 = s.saves1;
    m_saves2 = s.saves2;
    m_passes1 = s.passes1;
    m_passes2 = s.passes2;
    m_freekicks1 = s.freekicks1;
    m_freekicks2 = s.freekicks2;
    m_offsides1 = s.offsides1;
    m_offsides2 = s.offsides2;
    m_corners1 = s.corners1;
    m_corners2 = s.corners2;
    m_goalkicks1 = s.goalkicks1;
    m_goalkicks2 = s.goalkicks2;
    m_throwins1 = s.throwins1;
    m_throwins2 = s.throwins2;
    m_penalties1 = s.penalties1;
    m_penalties2 = s.penalties2;
    m_yellowcards1 = s.yellowcards1;
    m_yellowcards2 = s.yellowcards2;
    m_redcards1 = s.redcards1;
    m_redcards2 = s.redcards2;
    m_injuries1 = s.injuries1;
    m_injuries2 = s.injuries2;
    m_ManOfTheMatch = s.manOfTheMatch;
    if (person) {
        m_MyAppearance = person->appearance;
        m_MySubbedOff = person->subbedOff;
        m_MySubbedOn = person->subbedOn;
        m_MyPasses = person->passes;
        m_MyShots = person->shots;
        m_MyGoals = person->goals;
        m_MyAssists = person->assists;
        m_MySaves = person->saves;
        m_MyTackles = person->tackles;
        m_MyYellows = person->yellows;
        m_MyReds = person->reds;
        m_MyRating = person->rating;
        m_MyInjured = person->injured;
        m_MyAge = person->age;
    }
    return SaveMatchReport();
}

// The age is worked out at the moment of this call and stored with the report, so an article
// written later still goes by the age at the match.
TMatchFigures TMatchReport::FiguresOf(const TPerson& p)
{
    TMatchFigures f;
    f.appearance = p.m_MatchAppearance;
    f.subbedOff = p.m_MatchSubbedOff;
    f.subbedOn = p.m_MatchSubbedOn;
    f.passes = p.m_MatchPasses;
    f.shots = p.m_MatchShots;
    f.goals = p.m_MatchGoals;
    f.assists = p.m_MatchAssists;
    f.saves = p.m_MatchSaves;
    f.tackles = p.m_MatchTackles;
    f.yellows = p.m_MatchYellows;
    f.reds = p.m_MatchReds;
    f.rating = p.m_MatchRating;
    f.injured = p.m_MatchInjured;
    f.age = p.GetAge();
    return f;
}

int TMatchReport::FinalizeReport(const TPerson* person, const TMatchStats& stats)
{
    // The cast chooses the overload for figures; a bare nullptr would fit both overloads and not
    // compile.
    if (!person) return FinalizeReport(static_cast<const TMatchFigures*>(nullptr), stats);
    const TMatchFigures figures = FiguresOf(*person);
    return FinalizeReport(&figures, stats);
}

// Both paths are built from gSaveLoc and PlayerId at each call, so those must already belong to
// the career whose files are wanted.
std::string TMatchReport::ReportPath() { return userFilePath("Report", ".txt"); }
std::string TMatchReport::MatchPicturePath() { return userFilePath("MatchPix", ".png"); }

// Writes the 49 header values one to a line, then one line for each event. An answer of 0 means
// the pending file was written; a move that fails later at the commit is only logged.
int TMatchReport::SaveMatchReport()
{
    AppLog("Saving match report...");
    std::vector<std::string> lines;
    for (int TMatchReport::*f : headerFields()) lines.push_back(IntToText(this->*f));
    if (l_MatchReport)
        for (const TMatchEvent& e : *l_MatchReport) lines.push_back(e.ToLine());
    const std::string path = ReportPath();
    std::error_code ec;
    // An error here is not checked by itself: if the folder is still missing, writing the pending
    // file fails and gives the -1.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The report stands or falls with the day that played the match: it
    // waits beside its place until the day commits (at once outside a day),
    // so a day rolled back by a crash leaves no report of its match.
    const std::string pending = path + ".pending";
    // A place the file could not be put in fails now, not at the commit.
    if (std::filesystem::is_directory(path, ec) || !WriteTextLines(pending, lines)) {
        AppLog("Could not write match report: " + pending, LOG_ERROR);
        return -1;
    }
    // The paths are captured by value because the action may run after this function has returned.
    AtCommit([pending, path] {
        std::error_code renamed;
        // A second report of the day has gone in place with the first's move.
        if (!std::filesystem::exists(pending, renamed)) return;
        // The rename replaces a report left from an earlier match, so readers find either the old
        // file or the complete new one.
        std::filesystem::rename(pending, path, renamed);
        if (renamed) AppLog("Could not put the match report in place: " + path + ": " + renamed.message(), LOG_ERROR);
    });
    return 0;
}

void TMatchReport::RemoveUncommitted()
{
    // A report whose day never committed, and what a killed writer left
    // (its temporary copies): <file>.<anything> beside the two files.
    const std::filesystem::path folder = std::filesystem::path(ReportPath()).parent_path();
    // The added dot keeps finished files out of the search: "Report12.txt" does not match the stem
    // "Report12.txt.", while "Report12.txt.pending" does. Files of other player ids do not match
    // either.
    std::vector<std::string> stems;
    for (const std::string& file : {ReportPath(), MatchPicturePath()})
        stems.push_back(std::filesystem::path(file).filename().string() + ".");
    std::error_code ec;
    // The files are gathered first and deleted after the walk, since it is unspecified whether a
    // directory iterator notices changes made while it runs.
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        for (const std::string& stem : stems)
            if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0) leftovers.push_back(entry.path());
    }
    for (const auto& file : leftovers) {
        AppLog("Removing what a match day left unfinished: " + file.string());
        // A file that cannot be removed does not stop the others from being tried.
        std::filesystem::remove(file, ec);
    }
}

// Returns null when the file cannot be read. A file that is too short still loads, with 0 for each
// missing header line.
std::unique_ptr<TMatchReport> TMatchReport::LoadMatchReport()
{
    AppLog("Loading match report...");
    std::vector<std::string> lines;
    if (!ReadTextLines(ReportPath(), lines)) {
        AppLog("Match report does not exist.");
        return nullptr;
    }
    auto line = [&](std::size_t i) { return i < lines.size() ? TextToInt(lines[i]) : 0; };
    std::unique_ptr<TMatchReport> r = CreateMatchReport(line(0), line(1));
    const auto fields = headerFields();
    // Starts at 2 because the club ids were already passed to CreateMatchReport.
    for (std::size_t i = 2; i < fields.size(); ++i) {
        r.get()->*fields[i] = line(i);
        if (fields[i] == &TMatchReport::m_matchscore1) AppLog("Score1:" + IntToText(r->m_matchscore1));
        if (fields[i] == &TMatchReport::m_matchscore2) AppLog("Score2:" + IntToText(r->m_matchscore2));
        if (fields[i] == &TMatchReport::m_penscore1) AppLog("Pens1:" + IntToText(r->m_penscore1));
        if (fields[i] == &TMatchReport::m_penscore2) AppLog("Pens2:" + IntToText(r->m_penscore2));
    }
    // Events begin right after the header, at index 49; a file of 51 lines therefore holds up to
    // two.
    for (std::size_t i = fields.size(); i < lines.size(); ++i) {
        AppLog(lines[i]);
        // A blank line is no event (an editor may leave one at the end).
        if (TextTrim(lines[i]).empty()) continue;
        const TMatchEvent e = TMatchEvent::FromLine(lines[i]);
        // The count is not stored in the file, so it is rebuilt here from the save events;
        // GetDetails uses it when choosing what to print.
        if (e.m_EventType == kEventSave) ++r->saveincidents;
        r->l_MatchReport->push_back(e);
    }
    return r;
}

// Deletes the two files but keeps the statistics and events in memory. A file that is already gone
// is no error. The fonts are not owned, so the pointers are only dropped, and bodyFont then falls
// back to its built-in measure.
int TMatchReport::FreeMatchReport()
{
    AppLog("FreeMatchReport");
    std::error_code ec;
    std::filesystem::remove(ReportPath(), ec);
    std::filesystem::remove(MatchPicturePath(), ec);
    m_NewsFont1 = nullptr;
    m_NewsFont2 = nullptr;
    return 0;
}
