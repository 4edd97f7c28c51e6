/*
 * Plays one computer match per seed on a throwaway copy of a world or career, and reports the
 * results as text, CSV and an optional replay. RunMatchTool sets the program-wide state and
 * catches fatal errors; runMatches loops over the seeds. Each pass resets the global lists, opens
 * a fresh copy through the shared db, settles the fixture, plays it and copies the figures into a
 * TPlayed before the engine ends. All printing then works from TPlayed. The order matters, because
 * paths and loading depend on globals such as gAppLoc, gSaveLoc and dbGame.
 */
#include "tools/match/match_run.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "engine3d/scene/global.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/career/composition_root.h"
#include "game/career/save_game.h"
#include "game/career/temp_tables.h"
#include "game/model/replay_data.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/engine/match_runner.h"
#include "game/match/replay/replay_file.h"
#include "game/match/view/match_sounds.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/contract_offer.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/nation.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/world/person_tables.h"
#include "game/world/training.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "tools/match/match_figures.h"
#include "tools/cli/run_folder.h"
#include "app/notify.h"

#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// csvRow writes its values in this order and ReadMatchCsv reads them back by position, so a column
// added or moved must change in all three places.
const char* const kMatchCsvHeader =
    "seed,home_id,away_id,home_goals,away_goals,home_shots,away_shots,home_on_target,away_on_target,"
    "home_possession,home_corners,away_corners,home_fouls,away_fouls,home_yellows,away_yellows,home_reds,"
    "away_reds,result_type,steps,wall_ms";

namespace {

// The database a seed's match is played on, copied afresh for each seed.
struct TSource {
    // Chooses how a seed's copy is opened: openCareerCopy when true, OpenWorldForMatch when false.
    bool career = false;
    fs::path file;    // the world or the career file
    // Becomes both dbGame and the file name of the copy; it stays empty for a world.
    std::string name; // the career's name (its file's stem)
};

// Everything one match leaves for printing.
struct TPlayed {
    std::uint64_t seed = 0;
    std::string home, away;
    int homeId = 0, awayId = 0;
    int score1 = 0, score2 = 0, pens1 = 0, pens2 = 0, resultType = 0;
    // The match minute when play ended, used for the speed figure.
    int matchmin = 0;
    std::vector<std::string> events;
    // The match screen's rows: label, home, away.
    std::vector<std::tuple<std::string, int, int>> rows;
    // The home side's share in percent. The away share is kept only in rows.
    int possession1 = 0;
    // The on-target counts are the other keeper's saves, without the goals; MatchFiguresTable adds
    // those.
    int shots1 = 0, shots2 = 0, onTarget1 = 0, onTarget2 = 0, corners1 = 0, corners2 = 0;
    int fouls1 = 0, fouls2 = 0, yellows1 = 0, yellows2 = 0, reds1 = 0, reds2 = 0;
    long long steps = 0;
    double wallMs = 0;
};

// The program-wide lists as a fresh program has them, so that each seed's
// match starts from the same state.
void resetProgramState()
{
    // Closed first, because the next seed's copy is written over the file this connection has
    // open.
    db.Close();
    TClub::list.Drop();
    TPerson::list.Drop();
    TFixture::list.Drop();
    TCompetition::list.Drop();
    TNation::list.Drop();
    TContractOffer::list.Drop();
    PlayerId = PlayerClubId = PlayerClass = 0;
    // A world match takes dateGame as its fixture date, so every seed has to begin from the same
    // noon.
    dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
    e3d::TGlobal::ClearWorld(1, 1, 1);
}

} // namespace

// Returns an empty text when the file looks like a database, or the reason it does not. It runs
// once before anything is created, so that a bad path fails early, and again for each seed through
// OpenWorldForMatch.
std::string CheckWorldFile(const std::string& world)
{
    // With an error code the file calls below report a failure in their result instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(world, ec)) return "no world database at " + world;
    const auto size = fs::file_size(world, ec);
    if (ec) return "cannot read the world " + world + ": " + ec.message();
    // SQLite accepts a file of no bytes as a new, empty database, so this case is refused by name
    // here.
    if (size == 0) return "the world " + world + " is empty";
    // Every SQLite database starts with these 16 bytes.
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[16] = {};
    std::ifstream in(world, std::ios::binary);
    if (!in) return "cannot read the world " + world;
    in.read(head, sizeof head);
    // The count catches a file shorter than the header. The bytes are compared with memcmp because
    // the last of the sixteen is a zero, at which a string comparison would stop.
    if (in.gcount() != sizeof head || std::memcmp(head, kMagic, sizeof head) != 0)
        return "the world " + world + " is not a database";
    return {};
}

// Leaves db open on a private copy of the world and returns an empty text, or returns the reason
// it could not. gSaveLoc must already point at the run's folder.
std::string OpenWorldForMatch(const std::string& world)
{
    if (std::string why = CheckWorldFile(world); !why.empty()) return why;
    dbGame = "QuickMatch";
    const std::string copy = CareerFilePath(dbGame);
    if (CopyWholeDatabaseFile(world, copy) != SQLITE_OK) return "cannot copy the world " + world;
    // The check is made on the copy, before db is opened on it.
    const std::string problem = CheckDatabaseFileIntegrity(copy);
    if (!problem.empty()) return "the world " + world + " is damaged: " + problem;
    if (OpenMyDatabase(copy) != SQLITE_OK || SetUpPragmas() != SQLITE_OK) return "cannot open " + world;
    // A database of something else: the tables a match reads.
    for (const char* table : {"club", "person", "nation"}) {
        // COUNT gives a row even when nothing matches, so 0 here means that the table is absent.
        // This comes before the Create calls, so that a foreign database is refused before they
        // run.
        TStatement st = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", table);
        if (!st.Ok() || !st.Next() || st.Int(0) == 0)
            return "the world " + world + " is not a world database: no table " + table;
    }
    CreateTempTables();
    CreateOptionTables();
    CreatePersonTables();
    UpdateGlobalRank(1);
    return {};
}

namespace {

// The career copied into the run's save folder and loaded. Empty, or what
// went wrong.
std::string openCareerCopy(const TSource& source)
{
    // The copy keeps the career's own name, because LoadCareer takes no argument and is told what
    // to load through dbGame. Overwriting is needed from the second seed on, when the previous
    // copy is still there.
    const fs::path copy = fs::path(gSaveLoc) / "Save" / (source.name + ".db");
    std::error_code ec;
    fs::copy_file(source.file, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy the career " + source.file.string() + ": " + ec.message();
    dbGame = source.name;
    switch (LoadCareer()) {
    case TLoadResult::Loaded: return {};
    case TLoadResult::Missing: return "no career at " + source.file.string();
    case TLoadResult::InUse: return "the career " + source.file.string() + " is in use";
    // Leaves the switch for the message at the end, which also serves a value not listed here.
    case TLoadResult::Damaged: break;
    }
    return "the career " + source.file.string() + " is damaged (not a whole career)";
}

// Gives the first column of the first row, or 0 when the query fails or finds nothing. Callers
// that count can thus treat a failed query as "none there".
int queryInt(const std::string& sql, int arg)
{
    TStatement st = db.Prepare(sql, arg);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// The competitions whose fixture tables hold a fixture of that id.
std::vector<int> competitionsWithFixture(int fixtureId)
{
    std::vector<std::string> tables;
    // The pattern is wider than wanted: it also finds names with something other than a number
    // after the word, which the loop below passes over.
    TStatement st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'fixtures%'");
    while (st.Ok() && st.Next()) tables.push_back(st.Text(0));
    std::vector<int> out;
    for (const std::string& t : tables) {
        // Eight is the length of "fixtures": "fixtures12" leaves "12", and a table called just
        // "fixtures" leaves nothing and is skipped.
        const std::string digits = t.substr(8);
        // Nine digits at most keep the number below 1000000000, so stoi cannot overflow an int.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        // The table's name is made of digits only: safe to put in the text.
        if (queryInt("SELECT COUNT(*) FROM fixtures" + digits + " WHERE id = ?", fixtureId) > 0)
            out.push_back(std::stoi(digits));
    }
    return out;
}

// Text from a file as the terminal shows it: control characters (C0, DEL
// and C1, which a terminal takes as commands) and the backslash escaped.
std::string printable(const std::string& utf8)
{
    std::string out;
    char hex[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // 256 is above any byte and marks a character that needs no escape.
        unsigned code = 256;
        if (c < 0x20 || c == 0x7f) code = c;
        // U+0080..U+009F in UTF-8.
        else if (c == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xa0 &&
                 static_cast<unsigned char>(utf8[i + 1]) >= 0x80)
            code = static_cast<unsigned char>(utf8[++i]);
        // A line feed comes out as \x0A, and the byte pair C2 9B as \x9B, its second byte being
        // used up above. The pair C2 A9 is a printable sign and passes through unchanged.
        if (code < 256) {
            std::snprintf(hex, sizeof hex, "\\x%02X", code);
            out += hex;
        } else if (c == '\\') {
            // Doubled so that a name which really contains the text \x0A cannot be mistaken for an
            // escaped line feed.
            out += "\\\\";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string resultTypeText(int type)
{
    switch (type) {
    case 1: return "normal time";
    case 2: return "extra time";
    case 3: return "penalties";
    case 4: return "away goals";
    case 5: return "aggregate";
    default: return "not decided";
    }
}

std::string eventText(int type)
{
    switch (type) {
    case kEventGoal: return "Goal";
    case kEventOwnGoal: return "Own goal";
    case kEventYellowCard: return "Yellow card";
    case kEventSecondYellow: return "Second yellow card";
    case kEventRedCard: return "Red card";
    // An empty text tells collect to leave the event out.
    default: return {};
    }
}

// Copies what is printed later out of the engine and the fixture. It has to run while the match is
// alive and before End, and it keeps text and numbers rather than pointers, since the clubs and
// persons are dropped before the next seed.
void collect(TMatchEngine& e, TFixture& fixture, TPlayed& p)
{
    p.home = e.Club1 ? printable(e.Club1->m_Name) : "?";
    p.away = e.Club2 ? printable(e.Club2->m_Name) : "?";
    p.homeId = fixture.m_HomeTeam;
    p.awayId = fixture.m_AwayTeam;
    p.score1 = e.matchscore1;
    p.score2 = e.matchscore2;
    p.pens1 = e.penscore1;
    p.pens2 = e.penscore2;
    p.resultType = fixture.m_ResultType;
    p.matchmin = e.matchmin;
    // A match may have no report or no event list. The events then stay empty and printMatch says
    // "none".
    if (e.matchreport && e.matchreport->l_MatchReport)
        for (const TMatchEvent& ev : *e.matchreport->l_MatchReport) {
            const std::string what = eventText(ev.m_EventType);
            if (what.empty()) continue;
            std::ostringstream line;
            // The minute is padded to four places so that the lines align: "  23' Goal: name
            // (1-0)".
            line << std::setw(4) << ev.m_MatchTime << "' " << what << ": "
                 << printable(World().GetPersonName(ev.m_PlayerId1, 0)) << " (" << ev.m_Score1 << "-" << ev.m_Score2
                 << ")";
            p.events.push_back(line.str());
        }
    int h = 0, a = 0;
    TMatchEngine::PossessionPercents(e.possession1, e.possession2, h, a);
    p.possession1 = h;
    // On Target is crossed over: a shot saved by side 2's keeper was on target for side 1, so the
    // home column takes saves2 and the away column saves1.
    p.rows = {{"Possession", h, a},
              {"Shots", e.shots1, e.shots2},
              {"On Target", e.saves2, e.saves1},
              {"Passes", e.passes1, e.passes2},
              {"Corners", e.corners1, e.corners2},
              {"Free Kicks", e.freekicks1, e.freekicks2},
              {"Offside", e.offsides1, e.offsides2},
              {"Goal Kicks", e.goalkicks1, e.goalkicks2},
              {"Throw Ins", e.throwins1, e.throwins2},
              {"Penalties", e.penalties1, e.penalties2},
              {"Yellow Cards", e.yellowcards1, e.yellowcards2},
              {"Red Cards", e.redcards1, e.redcards2},
              {"Subs Used", e.Club1 ? e.Club1->m_SubsUsed : 0, e.Club2 ? e.Club2->m_SubsUsed : 0},
              {"Injuries", e.injuries1, e.injuries2}};
    p.shots1 = e.shots1;
    p.shots2 = e.shots2;
    p.onTarget1 = e.saves2;
    p.onTarget2 = e.saves1;
    p.corners1 = e.corners1;
    p.corners2 = e.corners2;
    // A side's fouls: the free kicks given against it.
    p.fouls1 = e.freekicks2;
    p.fouls2 = e.freekicks1;
    p.yellows1 = e.yellowcards1;
    p.yellows2 = e.yellowcards2;
    p.reds1 = e.redcards1;
    p.reds2 = e.redcards2;
}

std::string scoreLine(const TPlayed& p)
{
    std::string line = p.home + " " + std::to_string(p.score1) + "-" + std::to_string(p.score2) + " " + p.away;
    // The shoot-out is added when either side scored in it, as in "A 1-1 B (4-3 on penalties)".
    if (p.pens1 != 0 || p.pens2 != 0)
        line += " (" + std::to_string(p.pens1) + "-" + std::to_string(p.pens2) + " on penalties)";
    return line;
}

void printMatch(const TPlayed& p, bool stats, std::ostream& out)
{
    out << scoreLine(p) << "\n";
    out << "Result type " << p.resultType << " (" << resultTypeText(p.resultType) << ")\n";
    out << "Events:" << (p.events.empty() ? " none" : "") << "\n";
    for (const auto& e : p.events) out << "  " << e << "\n";
    if (stats) {
        out << "Statistics:\n";
        for (const auto& [label, home, away] : p.rows)
            out << "  " << std::left << std::setw(16) << label << std::right << std::setw(5) << home
                << std::setw(5) << away << "\n";
    }
    out << "Steps " << p.steps << "\n";
    // Ninety match minutes played in 4500 ms are 90 / 4.5 = 20 a second. A wall time of zero gives
    // 0 instead of a division by zero.
    const double minutesPerSecond = p.wallMs > 0 ? p.matchmin / (p.wallMs / 1000.0) : 0;
    out << "Wall time " << std::fixed << std::setprecision(0) << p.wallMs << " ms, " << std::setprecision(1)
        << minutesPerSecond << " match minutes per wall second\n";
    // The stream belongs to the caller, so fixed notation is not left switched on.
    out.unsetf(std::ios::floatfield);
}

std::string csvRow(const TPlayed& p)
{
    std::ostringstream row;
    row << p.seed;
    // These values stand between the seed and the step count in the order of kMatchCsvHeader.
    for (int v : {p.homeId, p.awayId, p.score1, p.score2, p.shots1, p.shots2, p.onTarget1, p.onTarget2, p.possession1,
                  p.corners1, p.corners2, p.fouls1, p.fouls2, p.yellows1, p.yellows2, p.reds1, p.reds2,
                  p.resultType})
        row << "," << v;
    // The cast cuts off the fraction: 1234.9 ms is written as 1234.
    row << "," << p.steps << "," << static_cast<long long>(p.wallMs);
    return row.str();
}

// Why a file cannot be written at path, found before any match is played:
// a file is made in its folder and removed again (a folder may say it is
// writable and refuse every new file, as /proc does). Empty when it can.
std::string unwritableFolder(const std::string& path)
{
    const fs::path target(path);
    // A bare file name such as "out.csv" has no parent path and is tried in the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "cannot write " + path + ": no folder " + folder.string();
    // The folder around it may well be writable, so a target that is itself a folder needs its own
    // test.
    if (fs::is_directory(target, ec)) return "cannot write " + path + ": it is a folder";
    // mkstemp replaces the six X characters in this string with a name not yet in use, so
    // afterwards probe holds the path that unlink must remove. The target itself is not touched,
    // and an older file there keeps its content.
    std::string probe = (folder / ".torvalo-match-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

std::string userDocuments()
{
    // A variable that is set but empty counts as not set.
    if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR"); docs && *docs) return docs;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/Documents";
}

} // namespace

// Loads a replay without playing a match and prints its header and the frame count of each object.
// A file that does not load is reported as bad input, with the loader's reason.
int CheckReplayFile(const std::string& path, std::ostream& out, std::ostream& err)
{
    // The step the game's matches run at (the tuning file's, read first):
    // an object may hold its longest window.
    const int step = cUpdatesPerSec > 0 ? 1000 / cUpdatesPerSec : 100;
    TReplayFileData data;
    std::string error;
    if (!LoadReplayData(path, step, data, error)) {
        err << "torvalo-match: " << path << " cannot be played: " << error << "\n";
        return kMatchToolBadInput;
    }
    const TReplayHeaderData& h = data.header;
    out << "title: " << printable(h.pname) << "\n"
        << "sides: " << printable(h.sixname1) << " v " << printable(h.sixname2) << " (" << h.id1 << " v " << h.id2
        << ")\n"
        << "score: " << h.scr1 << "-" << h.scr2 << "\n"
        << "date: " << h.year << "-" << h.month << "-" << h.day << "\n"
        << "level " << h.level << ", match type " << h.matchtype << ", kits " << h.kitchoices << ", mowing "
        << h.mowtype << ", weather " << h.weathertype << ", rain " << h.raining << "\n";
    int footballers = 0;
    for (const TReplayObjectData& obj : data.objects) {
        // Type 1 is the ball; an object of another type is counted and printed as a footballer.
        if (obj.obType == 1) {
            out << "ball: " << obj.frames.size() << " frames\n";
        } else {
            ++footballers;
            out << "footballer " << obj.obId << " " << printable(obj.frames.front().obText) << ": " << obj.frames.size()
                << " frames\n";
        }
    }
    out << "objects: " << data.objects.size() << " (" << footballers << " footballers), frames: " << data.FrameCount()
        << "\n";
    return kMatchToolOk;
}

namespace {

// What the run reads of the data folder, before anything is played: the
// folder, its language file, and the step rate and game speed of its
// tuning file (a missing tuning file is said once: every key takes its bound).
bool readDataFolder(const std::string& folder, bool needLanguage, std::ostream& err)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "torvalo-match: no data folder at " << folder << "\n";
        return false;
    }
    const std::string language = folder + "Languages/TVL4.blf";
    // Checking a replay loads no language file, so the caller turns this test off for it.
    if (needLanguage && !fs::is_regular_file(language, ec)) {
        err << "torvalo-match: the data folder " << folder << " has no language file Languages/TVL4.blf\n";
        return false;
    }
    const std::string engineIni = folder + "Settings/Engine.ini";
    std::vector<std::string> lines;
    // A missing tuning file is reported but does not stop the run.
    if (!ReadTextLines(engineIni, lines))
        err << "torvalo-match: cannot read " << engineIni << ": every tuning key takes its bound\n";
    // CheckReplayFile derives its step from this value, so the file has to be read before it is
    // called.
    cUpdatesPerSec = static_cast<int>(LoadVariable(engineIni, "cUpdatesPerSec", kMinUpdatesPerSec, kMaxUpdatesPerSec));
    cGameSpeed = LoadVariable(engineIni, "cGameSpeed", kMinGameSpeed, kMaxGameSpeed);
    return true;
}

// Declared ahead because RunMatchTool calls it before its body appears.
int runMatches(const TMatchToolOptions& o, std::ostream& out, std::ostream& err);

} // namespace

// Sets the globals that both kinds of run need, then checks a replay or plays matches. It expects
// options that ParseMatchToolOptions accepted and a data folder ending in a slash.
int RunMatchTool(const TMatchToolOptions& o, std::ostream& out, std::ostream& err)
{
    SetNullBackend(true);
    e3d::TGlobal::InitEngineModule();
    gAppLoc = o.dataFolder;
    gCareerFileWait = 0;
    if (!readDataFolder(gAppLoc, o.checkReplay.empty(), err)) return kMatchToolBadInput;
    // Leaves before the fatal handler is changed and before a temporary folder is made, so there
    // is nothing to undo.
    if (!o.checkReplay.empty()) return CheckReplayFile(o.checkReplay, out, err);
    // A fatal error of the game's code (a file it must have) ends the run
    // with its reason, through the folder's removal, instead of exit().
    const FatalHandler previous = SetFatalHandler(ThrowOnFatal);
    // Holds the failure code from the start, so a fatal error that skips the assignment below is
    // still returned as a failure.
    int code = kMatchToolFailed;
    try {
        // A throw from here unwinds runMatches, which runs the destructors of its locals, among
        // them the run folder and the audio guard.
        code = runMatches(o, out, err);
    } catch (const TFatalError& e) {
        err << "torvalo-match: " << e.what() << "\n";
        // The throw went past the closing calls inside runMatches.
        db.Close();
    }
    // Reached on both ways out, so the caller gets its own handler back.
    SetFatalHandler(previous);
    return code;
}

namespace {

int runMatches(const TMatchToolOptions& o, std::ostream& out, std::ostream& err)
{
    // What is played: a world's clubs or a career's fixture. Nothing given
    // is ever opened for writing: each match plays on a copy.
    TSource source;
    std::error_code ec;
    if (!o.career.empty()) {
        source.career = true;
        // A text longer than three characters that ends in ".db" is a path; anything else is a
        // name. "old/cup.db" is used as it stands, while "cup" is looked up in the Save folder.
        const bool path = o.career.size() > 3 && o.career.substr(o.career.size() - 3) == ".db";
        // A separator in a name would lead out of the Save folder, so "old/cup" is refused.
        if (!path && o.career.find_first_of("/\\") != std::string::npos) {
            err << "torvalo-match: not a career name: " << o.career << "\n";
            return kMatchToolBadInput;
        }
        const std::string saves = o.savesFolder.empty() ? userDocuments() + "/Torvalo 4" : o.savesFolder;
        source.file = path ? fs::path(o.career) : fs::path(saves) / "Save" / (o.career + ".db");
        // The stem drops the folder and the last extension: "old/cup.db" gives "cup", the name the
        // copy is loaded under.
        source.name = source.file.stem().string();
        if (!fs::is_regular_file(source.file, ec)) {
            err << "torvalo-match: no career at " << source.file.string() << "\n";
            return kMatchToolBadInput;
        }
    } else {
        source.file = o.world.empty() ? fs::path(gAppLoc) / "Database" / "TVL4.db" : fs::path(o.world);
        // Checked before any folder is made. OpenWorldForMatch looks again, and more closely, for
        // each seed.
        if (const std::string why = CheckWorldFile(source.file.string()); !why.empty()) {
            err << "torvalo-match: " << why << "\n";
            return kMatchToolBadInput;
        }
    }
    // Both outputs are tried now because they are written late: the replay after the last seed's
    // match, the CSV after all of them.
    for (const std::string* file : {&o.replayFile, &o.csvFile})
        if (!file->empty())
            if (const std::string why = unwritableFolder(*file); !why.empty()) {
                err << "torvalo-match: " << why << "\n";
                return kMatchToolFailed;
            }
    // The run's save folder; those of runs that were killed go first.
    TRunFolder saves;
    const fs::path temp = fs::temp_directory_path(ec);
    // The folder object is declared before the audio guard, and locals are destroyed in reverse
    // order, so it outlives the sound objects.
    if (ec || !saves.Make(temp, "torvalo-match")) {
        err << "torvalo-match: cannot make a temporary folder in " << temp.string() << "\n";
        return kMatchToolFailed;
    }
    // Set before the first copy is made, since the path of a career's copy is built from it.
    gSaveLoc = saves.Path().string() + "/";
    fs::create_directories(gSaveLoc + "Save", ec);
    fs::create_directories(gSaveLoc + "Images/Temp", ec);
    // readDataFolder has already made sure that this file exists.
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    InstallLogicServices();

    // --sound: the real mixer (a device when there is one) and the sounds' view.
    std::unique_ptr<TPlatformMatchAudio> mixer;
    // A guard for the many returns below and for a thrown fatal error: whichever way the function
    // is left, the audio is shut down. Its object is declared after the mixer, so it acts while
    // the mixer still exists.
    struct TCloseAudio {
        ~TCloseAudio()
        {
            // The channels are stopped while the audio is still open.
            StopAllChannels();
            CloseAudio();
        }
    } closeAudio;
    if (o.sound) {
        // A missing device is only mentioned. Without --sound the mixer pointer stays null and the
        // match gets neither a mixer nor a sound view.
        if (!OpenAudio()) err << "torvalo-match: no audio device: the mixer runs without one\n";
        mixer = std::make_unique<TPlatformMatchAudio>();
    }

    // Filled by the first seed of a league run and reused by the later ones, since each copy comes
    // from the same world.
    std::vector<std::pair<int, int>> leagueFixtures;
    std::map<int, int> strengths;
    std::vector<TPlayed> played;
    std::vector<std::uint64_t> unfinished; // --league: seeds without full time
    // The table grows in memory and is written once at the end, so a run that returns early leaves
    // no CSV file.
    std::string csv = std::string(kMatchCsvHeader) + "\n";
    // The loop has no condition of its own. Each path that finishes a seed compares it with
    // seedLast before going on, so the last seed is played too.
    for (std::uint64_t seed = o.seedFirst;; ++seed) {
        // Comes before the copy is made: it closes db, whose file is about to be replaced.
        resetProgramState();
        const std::string problem = source.career ? openCareerCopy(source) : OpenWorldForMatch(source.file.string());
        if (!problem.empty()) {
            err << "torvalo-match: " << problem << "\n";
            return kMatchToolBadInput;
        }
        TFixture fixture;
        if (source.career) {
            // Fixture ids are counted per competition table, so one id can turn up in several of
            // them.
            std::vector<int> comps = competitionsWithFixture(o.fixtureId);
            // A competition that does not hold the fixture empties the list and leads to the "no
            // fixture" message.
            if (o.competitionId != 0) std::erase_if(comps, [&](int c) { return c != o.competitionId; });
            if (comps.empty()) {
                err << "torvalo-match: no fixture " << o.fixtureId << " in the career\n";
                return kMatchToolBadInput;
            }
            if (comps.size() > 1) {
                err << "torvalo-match: fixture " << o.fixtureId << " is in several competitions (";
                for (size_t i = 0; i < comps.size(); ++i) err << (i ? ", " : "") << comps[i];
                err << "): give --competition ID\n";
                return kMatchToolBadInput;
            }
            const TFixture::Ptr found = TFixture::SelectFixture(o.fixtureId, comps.front());
            // A side that is not known yet has an id of zero or less, and there is then no match
            // to play.
            if (!found || found->m_HomeTeam <= 0 || found->m_AwayTeam <= 0) {
                err << "torvalo-match: fixture " << o.fixtureId << " has no two teams yet\n";
                return kMatchToolBadInput;
            }
            // Copied, so that the match works on the loop's own object for a career as it does for
            // a world.
            fixture = *found;
        } else {
            int home = o.homeId, away = o.awayId;
            if (o.leagueId != 0) {
                if (leagueFixtures.empty()) {
                    std::string why;
                    leagueFixtures = LeagueSeasonFixtures(o.leagueId, why);
                    strengths = DivisionStrengths(o.leagueId);
                    if (leagueFixtures.empty()) {
                        err << "torvalo-match: " << why << " " << source.file.string() << "\n";
                        return kMatchToolBadInput;
                    }
                }
                // Seed S plays fixture S of the season, counted round; seed 0 the last.
                const std::size_t count = leagueFixtures.size();
                // With 380 fixtures seed 1 takes index 0, seed 380 index 379, and seed 381 index 0
                // again. Adding count before taking 1 away keeps seed 0 from wrapping below zero
                // in unsigned arithmetic: (0 + 379) % 380 is 379.
                std::tie(home, away) = leagueFixtures[(seed + count - 1) % count];
            } else {
                // Each id is looked up so that the message can name the one that is missing.
                for (int id : {home, away})
                    if (queryInt("SELECT COUNT(*) FROM club WHERE id = ?", id) == 0) {
                        err << "torvalo-match: no club " << id << " in the world " << source.file.string() << "\n";
                        return kMatchToolBadInput;
                    }
            }
            fixture.m_HomeTeam = home;
            fixture.m_AwayTeam = away;
            // A league's match is a table match: a draw stands.
            fixture.m_MatchType = o.leagueId != 0 ? 0 : 3;
            fixture.m_Level = 0;
            fixture.m_Leg = o.leagueId != 0 ? 0 : 1;
            // resetProgramState has set this date, so it is the same for every seed.
            fixture.m_FixtureDate = dateGame;
        }

        TPlayed p;
        p.seed = seed;
        // The time covers building the match, play, collecting, a replay if one is written, and
        // the end. A steady clock is not moved by changes of the system time.
        const auto t0 = std::chrono::steady_clock::now();
        // Declared outside the block because it is read after the match is gone.
        TMatchRunResult result;
        {
            // The block destroys the match before the next pass drops the lists of clubs and
            // persons it was played with.
            TComputerMatch match(fixture, seed, source.career ? 0 : 1, mixer.get(),
                                 mixer ? &MatchSoundView() : nullptr);
            TMatchRunLimits limits;
            // The option is in seconds and the limit in milliseconds: 14400 becomes 14400000.
            limits.timeLimitMs = o.timeLimitSeconds * 1000;
            result = match.Play(limits);
            p.steps = result.steps;
            // Without full time nothing is collected, and p is later thrown away.
            if (result.fullTime) {
                collect(match.Engine(), fixture, p);
                // The replay is taken from the match that is still alive, and only for the last
                // seed, so a range leaves one file.
                if (!o.replayFile.empty() && seed == o.seedLast) {
                    std::string error;
                    if (!TReplay::WriteReplayFile(o.replayFile, error)) {
                        err << "torvalo-match: " << error << "\n";
                        return kMatchToolFailed;
                    }
                }
            }
            // Called after the figures and the replay have been taken.
            match.End();
        }
        p.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!result.fullTime) {
            err << "torvalo-match: seed " << seed << ": " << result.error << "\n";
            // A league's season goes on without it; the run still fails at the end.
            if (o.leagueId != 0 && o.seedRange) {
                unfinished.push_back(seed);
                // The continue below would pass over the test at the loop's end, so the last seed
                // has to be recognised here as well.
                if (seed == o.seedLast) break;
                continue;
            }
            db.Close();
            return kMatchToolFailed;
        }
        // A range prints one line per match, so the events and the rows asked for with --stats
        // appear only for a single seed.
        if (o.seedRange)
            out << "Seed " << seed << ": " << scoreLine(p) << "\n";
        else
            printMatch(p, o.stats, out);
        // The row is built before p is moved into the list on the next line.
        csv += csvRow(p) + "\n";
        played.push_back(std::move(p));
        if (seed == o.seedLast) break;
    }
    // Closed before the run folder, which holds the copy, is removed at the end of the function.
    db.Close();

    // The test for an empty list keeps the means from dividing by zero when no match of a league
    // run reached full time. A range of one seed still gets its summary.
    if (o.seedRange && !played.empty()) {
        const double n = static_cast<double>(played.size());
        double goals = 0, shots1 = 0, shots2 = 0, wallMs = 0, minutes = 0;
        int most = 0, wins = 0, draws = 0, losses = 0;
        for (const auto& p : played) {
            const int total = p.score1 + p.score2;
            goals += total;
            // The highest number of goals in one match, both sides together.
            most = std::max(most, total);
            shots1 += p.shots1;
            shots2 += p.shots2;
            wallMs += p.wallMs;
            minutes += p.matchmin;
            (p.score1 > p.score2 ? wins : p.score1 == p.score2 ? draws : losses)++;
        }
        out << std::fixed << std::setprecision(2);
        out << "Matches " << played.size() << ": mean total goals " << goals / n << ", most " << most
            << "; home wins " << wins << ", draws " << draws << ", away wins " << losses << "; mean shots "
            << shots1 / n << " and " << shots2 / n << "\n";
        out << "Wall time " << std::setprecision(0) << wallMs << " ms, " << std::setprecision(1)
            << (wallMs > 0 ? minutes / (wallMs / 1000.0) : 0.0) << " match minutes per wall second\n";
        out.unsetf(std::ios::floatfield);
        // The table of figures needs the club strengths, which are read only for a league.
        if (o.leagueId != 0) {
            std::vector<TMatchFigureRow> rows;
            for (const auto& p : played)
                rows.push_back({p.homeId, p.awayId, p.score1, p.score2, p.shots1, p.shots2, p.onTarget1, p.onTarget2,
                                p.possession1, p.corners1, p.corners2, p.fouls1, p.fouls2, p.yellows1, p.yellows2,
                                p.reds1, p.reds2});
            out << "League " << o.leagueId << ", seeds " << o.seedFirst << "-" << o.seedLast << ":\n"
                << MatchFiguresTable(rows, strengths);
            // Seeds named here are in none of the means above, so the reader can see what the
            // figures lack.
            if (!unfinished.empty()) {
                out << "Left out, without full time:";
                for (const std::uint64_t s : unfinished) out << " seed " << s;
                out << "\n";
            }
        }
    }
    // An unfinished league match does not prevent this: the rows of the finished ones are still
    // written.
    if (!o.csvFile.empty()) {
        std::string error;
        if (!WriteWholeFile(o.csvFile, csv, error)) {
            err << "torvalo-match: " << error << "\n";
            return kMatchToolFailed;
        }
    }
    // A league run with gaps prints all its figures and yet returns a failure, so that a calling
    // script can notice them.
    return unfinished.empty() ? kMatchToolOk : kMatchToolFailed;
}

} // namespace
