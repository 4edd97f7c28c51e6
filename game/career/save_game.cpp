/*
 * Saves the open career's date, flags and options to its database, and loads a career by checking
 * its file before any state is restored into the program's globals. A load runs in a fixed order:
 * find the file, open and check it, offer the backup when the check fails, then restore. The
 * functions share the connection `db` and the name dbGame, where "TVL4.db" stands for no open
 * career. A load that ends as in use or damaged sets that name again, so a later save or backup
 * does nothing.
 */
#include "game/career/save_game.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/ports.h"
#include "game/career/temp_tables.h"
#include "game/life/horse.h"
#include "game/model/continent.h"
#include "game/model/contract_offer.h"
#include "game/model/currency.h"
#include "game/model/incident.h"
#include "game/model/match_report.h"
#include "game/model/sponsor.h"
#include "game/season/day_loop.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/world/person_queries.h"
#include "game/world/person_tables.h"
#include "game/world/training.h"
#include "platform/filesystem.h"
#include "platform/system.h"

#include <cstdlib>
#include <filesystem>

// Zero or a negative value skips the wait, and a missing file is then reported at once.
int gCareerFileWait = 3000;

int SaveGame()
{
    AppLog("SaveGame");
    // The result is 0 here too, so a caller cannot tell a skipped save from a written one.
    if (dbGame == "TVL4.db" || !db.IsOpen()) return 0;
    // Joins the day loop's transaction when one is open (the date commits
    // with the day's writes), else commits on its own.
    TDbBatch batch;
    // An UPDATE changes an existing row only: without a row of id 1 nothing is stored. The
    // playerid that restoreState reads is not written here.
    db.Execute("UPDATE gamedata SET year = ?, month = ?, day = ?, startyear = ?, startmonth = ?, startday = ?, "
               "bFixturesToday = ?, gFixtureSwitch = ?, version = ? WHERE id = 1",
               dateGame.Year, dateGame.Month, dateGame.Day, CSTARTYEAR, CSTARTMONTH, CSTARTDAY, bFixturesToday,
               gFixtureSwitch, gVersion);
    db.Execute("UPDATE gameoptions SET opvolumemusic = ?, opvolumefx = ?, col1 = ?, col2 = ?, col3 = ?, col4 = ?, "
               "oppanelalpha = ?, opcurrency = ? WHERE id = 1",
               OpVolumeMusic, OpVolumeFX, Col1, Col2, Col3, Col4, DbFloat(OpPanelAlpha), OpCurrency);
    return 0;
}

// Moves the career's file aside and copies the backup into its place; the result is that of the
// copy. If this career was open, `db` is left closed, so the caller has to open the path again, as
// loadCareer does.
int RestoreBackup(const std::string& name)
{
    const std::string path = CareerFilePath(name);
    const std::string backup = CareerBackupPath(name);
    AppLog("RestoreBackup: " + backup);
    // Closed before the rename, since the connection would otherwise stay on the file that is
    // moved away. Another open database is left alone.
    if (db.IsOpen() && db.File() == path) db.Close();
    const std::string damaged = gSaveLoc + "Save/" + name + ".damaged";
    if (FileExists(path)) {
        DeleteDatabaseFiles(damaged);
        RenameFile(path, damaged);
        // The write-ahead log and its index move along with their database. Left behind, the old
        // log would lie beside the restored backup, and the damaged copy would lack changes that
        // are still only in the log.
        for (const char* suffix : {"-wal", "-shm"})
            if (FileExists(path + suffix)) RenameFile(path + suffix, damaged + suffix);
    }
    return CopyDatabaseFile(backup, path);
}

namespace {

void logLastError() { AppLog(db.LastError()); }

// Callers must test inUse first: a locked file carries a problem text too and would otherwise be
// handled as damaged.
struct TOpenCheck {
    std::string problem; // "" when the career is sound
    bool inUse = false;  // locked by another connection: no judgement on its state
};

// Extended SQLite codes keep the primary code in their low byte, so the mask catches them as well:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
bool lockError(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// Opens the career file and checks it.
// Opens the file and checks it before anything is written to it (a file
// that is no career is left as it was); a career then gets the pragmas.
TOpenCheck openAndCheckCareer(const std::string& path, bool whole)
{
    // The connection can still be open when a problem is returned; closing it is left to the
    // caller.
    TOpenCheck out;
    // An empty file would become a new, empty database when opened.
    std::error_code ec;
    // On an error file_size returns the largest value and not 0, so ec needs its own test.
    if (std::filesystem::file_size(path, ec) == 0 || ec) {
        out.problem = ec ? ec.message() : "the file is empty";
        return out;
    }
    int rc = OpenMyDatabase(path);
    if (rc != SQLITE_OK) {
        out.problem = db.LastError();
        out.inUse = lockError(rc);
        return out;
    }
    // Reading recovers what a crash left in the write-ahead log.
    out.problem = CheckDatabaseIntegrity();
    if (!out.problem.empty()) {
        // The check can fail because of a lock as well as through damage; the connection's error
        // code tells which.
        out.inUse = lockError(db.ErrorCode());
        return out;
    }
    // A sound database is a career only with its own tables and its gamedata row.
    if (whole) out.problem = CheckCareerTables();
    if (!out.problem.empty()) return out;
    rc = SetUpPragmas();
    if (rc != SQLITE_OK) {
        out.problem = db.LastError();
        out.inUse = lockError(rc);
        return out;
    }
    // The days logged since the last fold go into their rows now.
    PersonStore().Fold();
    return out;
}

void restoreState()
{
    const int created = GetDatabaseInt("creationdate", "dbinfo", 1);
    TDateTime creation;
    TDateTime::Conv_Julian2Date(created, creation);
    AppLog("Save creationdate:" + creation.mGet_String("DD-MMM-YYYY"));

    CreateTempTables();
    TContinent::SelectContinentsAll();
    SelectCompetitionsAll(0);

    {
        TStatement st = db.Prepare("SELECT * FROM gamedata WHERE id = 1");
        // Without a row the body never runs and the globals keep their values from before the
        // load.
        while (st.Ok() && st.Next()) {
            PlayerId = st.Int("playerid");
            dateGame.Set_DateSerial(st.Int("year"), st.Int("month"), st.Int("day"));
            gFixtureSwitch = st.Int("gFixtureSwitch");
        }
    }
    logLastError();
    {
        TStatement st = db.Prepare("SELECT * FROM gameoptions WHERE id = 1");
        while (st.Ok() && st.Next()) {
            OpVolumeMusic = st.Int("opvolumemusic");
            OpVolumeFX = st.Int("opvolumefx");
            Screens().UpdateVolumes();
            Col1 = st.Text("col1");
            Col2 = st.Text("col2");
            Col3 = st.Text("col3");
            Col4 = st.Text("col4");
            OpPanelAlpha = static_cast<float>(st.Double("oppanelalpha"));
            OpCurrency = st.Text("opcurrency");
            Screens().ApplyOptionBoxes(st.Int("optraining3D"), st.Int("buttontips"), st.Int("spare1"));
            PlayerPrefPos = st.Int("spare2");
            // Stored as text; atoi gives 0 when it does not begin with a number.
            PlayerPrefSide = std::atoi(st.Text("spare3").c_str());
        }
    }
    logLastError();
    {
        TStatement st = db.Prepare("SELECT * FROM racedata WHERE id = 1");
        if (st.Ok() && st.Next()) {
            raceno = st.Int("raceno");
            dateRace.Set_DateSerial(st.Int("year"), st.Int("month"), st.Int("day"));
        }
    }
    // Bets of a race that was never run (the program stopped in the stable)
    // come back; an older career gets the race field's table here.
    THorse::RefundOpenBets();
    // Needs the PlayerId read from gamedata above, so it cannot move before that block.
    PlayerClass = GetDatabaseInt("classification", "person", PlayerId);
    PlayerClubId = GetCurrentClubId();
    Screens().UpdateGlobalJoyDevice();
    Screens().ApplyGuiColours();

    CheckViewObjects();
    Screens().ShowGlobeEntities(1);
    UpdateTopGlobalRank();
    TContractOffer::CheckContractButton();
    CheckNewspaperButton();
    TIncident::SetUpIncidents();
    TSponsor::CheckSponsorRelationship();
    CreateTableClubHistory();
    DoDatabaseChecks();
}

} // namespace

namespace {

// With whole false the career's own tables and gamedata row are not demanded. InUse and Damaged
// leave `db` closed and dbGame reset, while Missing changes neither.
TLoadResult loadCareer(bool whole)
{
    const std::string path = CareerFilePath(dbGame);
    if (!FileExists(path)) {
        // The one retry of the program: a file that is still being written.
        if (gCareerFileWait > 0) Delay(gCareerFileWait);
        if (!FileExists(path)) return TLoadResult::Missing;
    }
    SetProgressBar(100, "Please Wait");

    TOpenCheck check = openAndCheckCareer(path, whole);
    // Comes before the damage branch, so a file that is merely locked on the first check never
    // leads to an offer to replace it.
    if (check.inUse) {
        db.Close();
        AppLog("LoadGame: " + path + " is in use: " + check.problem, LOG_ERROR);
        Screens().ReportProblem("The career " + dbGame + " is open in another program.");
        dbGame = "TVL4.db";
        return TLoadResult::InUse;
    }
    std::string problem = check.problem;
    if (!problem.empty()) {
        db.Close();
        AppLog("LoadGame: " + path + " is damaged: " + problem, LOG_ERROR);
        const std::string backup = CareerBackupPath(dbGame);
        // The backup is checked before it is offered, so the user is not asked about one that
        // could not be used.
        const bool backupSound = CheckDatabaseFileIntegrity(backup).empty();
        if (!backupSound) {
            Screens().ReportProblem("The career " + dbGame + " is damaged and has no usable backup.");
        } else if (Screens().OfferBackup(dbGame, problem) == 1 && RestoreBackup(dbGame) == SQLITE_OK) {
            // The restored file goes through the same check and its result replaces the old
            // problem: an empty text lets the load go on below.
            problem = openAndCheckCareer(path, whole).problem;
            if (!problem.empty()) db.Close();
        }
        // Still set when the backup was unsound, declined, not copied or failed its own check.
        if (!problem.empty()) {
            dbGame = "TVL4.db";
            return TLoadResult::Damaged;
        }
    }
    restoreState();
    TMatchReport::RemoveUncommitted();
    return TLoadResult::Loaded;
}

} // namespace

TLoadResult LoadCareer() { return loadCareer(true); }
// Leaves out CheckCareerTables only; the integrity check and the full restore still run.
TLoadResult LoadCareerBeingMade() { return loadCareer(false); }

const std::vector<std::string>& CareerTables()
{
    static const std::vector<std::string> tables{
        "gamedata", "racedata", "finances", "relations", "gameoptions", "matchoptions", "challengescores",
        "contractoffer", "shortlist", "shopitems", "incidents", "news", "sponsor", "achievements"};
    return tables;
}

std::string CheckCareerTables()
{
    if (!db.IsOpen()) return "no database open";
    std::string missing;
    // Goes through the whole list instead of stopping at the first gap, so the message can read
    // "no table news, sponsor".
    for (const std::string& table : CareerTables()) {
        // The comparison is exact, letter case included, so the names in CareerTables must be
        // spelled as the tables were created.
        TStatement st = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", table);
        if (!st.Ok() || !st.Next() || st.Int(0) == 0) missing += (missing.empty() ? "" : ", ") + table;
    }
    if (!missing.empty()) return "not a whole career: no table " + missing;
    TStatement st = db.Prepare("SELECT playerid FROM gamedata WHERE id = 1");
    if (!st.Ok() || !st.Next()) return "not a whole career: no gamedata row";
    if (st.Int(0) <= 0) return "not a whole career: no footballer in gamedata";
    return {};
}

int LoadGame() { return LoadCareer() == TLoadResult::Loaded ? 1 : 0; }

int BackupSaveFile()
{
    if (dbGame == "TVL4.db") return 0;
    const std::string path = CareerFilePath(dbGame);
    const std::string backup = CareerBackupPath(dbGame);
    AppLog("BackupSaveFile: " + backup);
    // An open career is copied through its connection, because recent writes may still be in the
    // write-ahead log and not in the file itself.
    if (db.IsOpen() && db.File() == path) return CopyOpenDatabase(backup);
    return CopyDatabaseFile(path, backup);
}
