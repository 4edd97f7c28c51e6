#include "game/career/career_database.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_files.h"
#include "game/ports.h"
#include "game/career/save_game.h"
#include "game/career/save_names.h"
#include "game/career/temp_tables.h"
#include "game/life/horse.h"
#include "game/model/achievement.h"
#include "game/model/continent.h"
#include "game/model/contract_offer.h"
#include "game/model/incident.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/model/news_item.h"
#include "game/model/person_generation.h"
#include "game/model/shop_item.h"
#include "game/model/sponsor.h"
#include "game/season/day_loop.h"
#include "game/season/population.h"
#include "game/season/quick_result.h"
#include "game/season/season_start.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/loans_contracts.h"
#include "game/world/person_selections.h"
#include "game/world/person_tables.h"
#include "game/world/squad_numbers.h"
#include "game/world/training.h"
#include "game/world/transfer_list.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>

int ConvertSliderToHeight(int value) { return static_cast<int>(160 + 0.4 * value); }
int ConvertSliderToWeight(int value) { return static_cast<int>(60 + 0.4 * value); }

namespace {

void progress(int percent, const char* key) { SetProgressBar(percent, key); }

// Milliseconds for the log's timings only; no game logic reads them.
class TStepTimer {
public:
    void Log()
    {
        const auto now = std::chrono::steady_clock::now();
        AppLog("Time:" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count()));
        last_ = now;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// The name passed the filter and names no program file, nor a career the
// user did not agree to replace.
bool nameAccepted(const TNewCareer& career)
{
    if (CheckFileName(career.saveName) != career.saveName) return false;
    const TSaveNameCheck check = CheckSaveName(career.saveName);
    return check == TSaveNameCheck::Ok || (check == TSaveNameCheck::Exists && career.replaceExisting);
}

// A rename is durable only once its folder is synced.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void failNewDatabase(const std::string& message)
{
    AppLog(message, LOG_ERROR);
    Screens().ReportProblem(message);
    dbGame = "TVL4.db";
}

// The wizard's three-way personality boxes; another index keeps the generated value.
void personality(int index, int& value)
{
    if (index == 0) value = 25;
    else if (index == 1) value = 75;
    else if (index == 2) value = 50;
}

} // namespace

int SetUpPragmas()
{
    db.Query("PRAGMA cache_size = 32000;");
    // The career stays locked to this program while it is open.
    db.Query("PRAGMA locking_mode = EXCLUSIVE;");
    // The match days' working tables live in memory, not in temporary files.
    db.Query("PRAGMA temp_store = MEMORY;");
    // A write-ahead journal with synchronous NORMAL in place of no journal
    // and no syncing: a crash or power cut leaves the last committed state.
    const int rc = db.SetSafeJournal();
    if (rc != SQLITE_OK) AppLog("SetUpPragmas: " + db.LastError(), LOG_ERROR);
    // A day writes some hundreds of pages, many of them the same pages as
    // the day before: checkpointing at 16 MB of journal instead of 4 copies
    // those into the career file and syncs it a quarter as often.
    db.Query("PRAGMA wal_autocheckpoint = 4000;");
    // The day loop's daily searches for the few persons on loan, the
    // simulated flamboyant ones and the contracts ending, and the match day's
    // quick results and the daily growth, would otherwise read every person row; partial indexes
    // hold only those rows (a career made before them gets them on opening).
    if (rc == SQLITE_OK) {
        db.Query("CREATE INDEX IF NOT EXISTS personloanindex ON person (id, loanlength, club, onloanto) "
                 "WHERE onloanto > 0;");
        db.Query("CREATE INDEX IF NOT EXISTS personflamboyantindex ON person (id) "
                 "WHERE flamboyance > 50 AND simulate = 1;");
        CreateQuickResultIndex();
        CreateGrowthIndex();
        db.Query("CREATE INDEX IF NOT EXISTS personcontractendindex ON person "
                 "(contractendyear * 10000 + contractendmonth * 100 + contractendday) WHERE club > 0 AND simulate = 1;");
        // The daily lapse of international selections looks only at the few
        // players selected (a career being made has no such table yet).
        if (DatabaseHasTable("personstatsinternational"))
            db.Query("CREATE INDEX IF NOT EXISTS personselectedindex ON personstatsinternational (selected) "
                     "WHERE selected <> 0;");
    }
    return rc;
}

int CreateNewDatabase(int quick)
{
    dbGame = quick != 0 ? kQuickMatchFile : kNewCareerFile;
    progress(10, "Creating Database");

    const std::string world = gAppLoc + "Database/TVL4.db";
    const std::string copy = CareerFilePath(dbGame);
    db.Close();
    CreateDir(gSaveLoc + "Save", true);
    if (CopyWholeDatabaseFile(world, copy) != SQLITE_OK) {
        failNewDatabase("Cannot copy the world database " + world + " to " + copy);
        return -1;
    }
    const std::string problem = CheckDatabaseFileIntegrity(copy);
    if (!problem.empty()) {
        DeleteDatabaseFiles(copy);
        failNewDatabase("The world database " + world + " is damaged: " + problem);
        return -1;
    }
    if (OpenMyDatabase(copy) != SQLITE_OK || SetUpPragmas() != SQLITE_OK) {
        db.Close();
        DeleteDatabaseFiles(copy);
        failNewDatabase("Cannot open " + copy);
        return -1;
    }
    CreateTempTables();

    if (quick == 0) {
        // The per-person tables (empty until the world is set up) before a
        // person is first read with them: a career file always holds them.
        CreatePersonTables();
        progress(50, "Creating Database");
        TContinent::SelectContinentsAll();
        SelectCompetitionsAll(0);
        TMessageTip::SetUpMessageTipDatabase();
    }
    progress(100, "Creating Database");
    return 0;
}

namespace {
constexpr const char* kMatchOptionsDefaults =
    "INSERT INTO matchoptions VALUES(1, 0, 6, 5, 1, 0, 38, 39, 40, 37, 90, 88, 67, 32, 160, 2, 0, 1, 3, 5, "
    "50, 50, 2, 3, 0, 1, 1, 1, 0)";
} // namespace

int EnsureMatchOptionsRow()
{
    if (!db.IsOpen()) return 0;
    TStatement st = db.Prepare("SELECT count(*) FROM matchoptions WHERE id = 1");
    if (!st.Ok() || !st.Next() || st.Int(0) > 0) return 0;
    AppLog("matchoptions: row 1 is missing; made again with the defaults");
    db.Query(kMatchOptionsDefaults);
    return 1;
}

int CreateOptionTables()
{
    db.Query("BEGIN;");
    db.Query("CREATE TABLE gameoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, opvolumemusic INTEGER, "
             "opvolumefx INTEGER, col1 TEXT, col2 TEXT, col3 TEXT, col4 TEXT, oppanelalpha FLOAT, opcurrency TEXT, "
             "optraining3D INTEGER, buttontips INTEGER, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT);");
    // Training matches and challenges are played in 3D from the start.
    db.Execute("INSERT INTO gameoptions VALUES(1, ?, ?, 'C2CFF5', 'B9F597', 'FFFFFF', '5078DC', 0.75, 'GBP', 1, 1, "
               "1, 0, '0', '0')",
               OpVolumeMusic, OpVolumeFX);
    db.Query("CREATE TABLE matchoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, camposition INTEGER, "
             "camheight INTEGER, camangle INTEGER, camplayer INTEGER, joytype INTEGER, btn_up INTEGER, "
             "btn_right INTEGER, btn_down INTEGER, btn_left INTEGER, btn_shoot INTEGER, btn_pass INTEGER, "
             "btn_lob INTEGER, btn_call INTEGER, btn_sprint INTEGER, jbtn_shoot INTEGER, jbtn_pass INTEGER, "
             "jbtn_lob INTEGER, jbtn_call INTEGER, jbtn_sprint INTEGER, opmatchballcursor INTEGER, "
             "opmatchteammatecursor INTEGER, radarsize INTEGER, playernames INTEGER, autoselect INTEGER, "
             "autopass INTEGER, manualmovement INTEGER, manualkicks INTEGER, dribblingadvanced INTEGER);");
    db.Query(kMatchOptionsDefaults);
    db.Query("CREATE TABLE challengescores (id INTEGER UNIQUE NOT NULL PRIMARY KEY, highscore INTEGER);");
    for (int id : {3, 4, 9, 10, 5, 6, 1, 2, 11, 12, 7, 8})
        db.Execute("INSERT INTO challengescores VALUES(?, 0)", id);
    db.Query("COMMIT;");
    return 0;
}

int CreateNewPlayerInDatabase(const TNewCareer& career)
{
    AppLog("CreateNewPlayerInDatabase");
    PlayerId = GetNextPersonID();
    PlayerClass = 0;
    PlayerClubId = career.clubId;

    TGeneratePlayerArgs args;
    args.id = PlayerId;
    args.club = career.clubId;
    args.level = GetDatabaseInt("strength", "club", career.clubId);
    args.nationality = career.nationId;
    args.position = 7;
    args.side = 2;
    args.firstName = career.firstName;
    args.lastName = career.lastName;
    args.knownName = career.knownName;
    args.classification = 0;
    args.birthYear = career.ageIndex >= 0 && career.ageIndex <= 6 ? CSTARTYEAR - 15 - career.ageIndex : 0;
    args.birthMonth = career.dobMonthIndex + 1;
    args.birthDay = career.dobDayIndex + 1;
    args.favouriteClub = career.favouriteClubId;
    args.dislikedClub = career.dislikedClubId;
    args.placeOfBirth = career.placeOfBirth;
    args.secondNationality = 0;
    args.simulate = 1;
    TPerson generated = GeneratePlayer(args);
    // The generator draws a February birthday for everyone; the user's
    // footballer keeps the day chosen in the wizard (a 29th that his birth
    // year lacks becomes the 28th).
    if (args.birthMonth == 2 && args.birthYear > 0 && args.birthDay >= 1 && args.birthDay <= 29) {
        const int y = args.birthYear;
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        generated.m_DateOfBirth.Set_DateSerial(y, 2, std::min(args.birthDay, leap ? 29 : 28));
    }
    db.Query("BEGIN;");
    if (InsertGeneratedPerson(generated, 1) != SQLITE_OK)
        AppLog("CreateNewPlayerInDatabase: " + db.LastError(), LOG_ERROR);
    db.Query("COMMIT;");

    CreateOptionTables();

    db.Query("BEGIN;");
    db.Query("CREATE TABLE gamedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, playerid INTEGER, year INTEGER, "
             "month INTEGER, day INTEGER, startyear INTEGER, startmonth INTEGER, startday INTEGER, "
             "bFixturesToday INTEGER, gFixtureSwitch INTEGER, stablesize INTEGER, lastnrg INTEGER, resting INTEGER, "
             "version TEXT, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT, spare5 FLOAT, spare6 FLOAT);");
    dateGame.Set_DateSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
    db.Execute("INSERT INTO gamedata VALUES(1, ?, ?, ?, ?, ?, ?, ?, 0, 1, 0, 0, 0, ?, 0, 0, '0', '0', 0.0, 0.0)",
               PlayerId, dateGame.Year, dateGame.Month, dateGame.Day, CSTARTYEAR, CSTARTMONTH, CSTARTDAY, gVersion);
    db.Query("CREATE TABLE racedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, raceno INTEGER, year INTEGER, "
             "month INTEGER, day INTEGER);");
    dateRace.Set_DateSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
    raceno = 1;
    db.Execute("INSERT INTO racedata VALUES(1, 1, ?, ?, ?)", dateRace.Year, dateRace.Month, dateRace.Day);
    db.Query("CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, spendfamily INTEGER, "
             "spendfriends INTEGER, spendgirlfriend INTEGER, spendlifestyle INTEGER, spendcharity INTEGER, "
             "shirtsales INTEGER);");
    db.Execute("INSERT INTO finances VALUES(?, 500, 0, 0, 0, 0, 0, 0)", PlayerId);
    db.Query("CREATE TABLE relations (id INTEGER UNIQUE NOT NULL PRIMARY KEY, relationship FLOAT, "
             "lastaction INTEGER, details INTEGER, lastspendtime INTEGER);");
    // 1 boss, 2 team, 3 fans, 5 family and 6 friends start at 50.
    for (int id = 1; id <= 11; ++id) {
        const bool warm = id == 1 || id == 2 || id == 3 || id == 5 || id == 6;
        db.Execute("INSERT INTO relations VALUES(?, ?, 0, 0, 0)", id, warm ? 50 : 0);
    }
    db.Query("END;");

    TPerson::Ptr person = SelectPerson(PlayerId, PersonSelect::ById, 0);
    ViewPerson = person;
    if (!person) {
        AppLog("CreateNewPlayerInDatabase: the new footballer was not written", LOG_ERROR);
        return 0;
    }
    for (TDateTime* d : {&person->m_JoinedClubDate, &person->m_ContractStart, &person->m_ContractExpires})
        d->Year = d->Month = d->Day = 0;
    person->m_Foot = career.footIndex;
    person->m_Side = career.sideIndex;
    person->m_SquadNumber = person->m_PreferredSquadNumber = career.squadNoIndex + 1;
    static constexpr int kPositions[] = {1, 3, 4, 5, 6, 7};
    if (career.positionIndex >= 0 && career.positionIndex <= 5) person->m_Position = kPositions[career.positionIndex];
    // The wizard offers no second position: he learns one by training (the
    // generator's draw would hand him that achievement on his first day).
    person->m_SecondPosition = 0;
    person->m_HairCol = career.hairColIndex;
    person->m_SkinCol = career.skinColIndex;
    person->m_EyeCol = career.eyeColIndex == 1 ? 12 : career.eyeColIndex == 2 ? 16 : 14;
    person->m_Height = ConvertSliderToHeight(career.heightSlider);
    person->m_Weight = ConvertSliderToWeight(career.weightSlider);
    person->m_BootCol = 9;
    person->m_HairStyle = 0;

    const TNewCareerAbilities& a = career.abilities;
    person->m_AbPaceF = static_cast<float>(a.pace);
    person->m_AbAccelerationF = static_cast<float>(a.acceleration);
    person->m_AbStrengthF = static_cast<float>(a.strength);
    person->m_AbStaminaF = static_cast<float>(a.stamina);
    person->m_AbPositioningF = static_cast<float>(a.positioning);
    person->m_AbVisionF = static_cast<float>(a.vision);
    person->m_AbFlairF = static_cast<float>(a.flair);
    person->m_AbWeakFootF = static_cast<float>(a.weakFoot);
    person->m_AbPassingF = static_cast<float>(a.passing);
    person->m_AbShootingF = static_cast<float>(a.shooting);
    person->m_AbDribblingF = static_cast<float>(a.dribbling);
    person->m_AbCrossingF = static_cast<float>(a.crossing);
    person->m_AbHeadingF = static_cast<float>(a.heading);
    person->m_AbControlF = static_cast<float>(a.control);
    person->m_AbSetPieceF = static_cast<float>(a.setPiece);
    person->m_AbTacklingF = static_cast<float>(a.tackling);
    person->m_AbAggression = 1;
    person->m_AbConsistency = 50;
    person->m_AbDetermination = 50;
    person->m_AbPotentialF = 100.0f;

    personality(career.egoIndex, person->m_Ego);
    personality(career.intelligenceIndex, person->m_Intelligence);
    personality(career.flamboyanceIndex, person->m_Flamboyance);
    person->UpdateDatabase(1);
    return 0;
}

int CreateSaveFile(const TNewCareer& career)
{
    const std::string& name = career.saveName;
    if (!nameAccepted(career)) {
        AppLog("CreateSaveFile: the name \"" + name + "\" is refused", LOG_ERROR);
        return -1;
    }
    // The career is built to the end in the new-career file and takes the
    // user's name only when whole (CommitNewCareer): a crash on the way
    // leaves no half-made career under that name.
    if (dbGame != kNewCareerFile) {
        AppLog("CreateSaveFile: no new career is open", LOG_ERROR);
        return -1;
    }
    db.Close();
    if (LoadCareerBeingMade() != TLoadResult::Loaded) {
        db.Close();
        DeleteAbandonedSaveFile();
        Screens().ReportProblem("Cannot open the new career " + CareerFilePath(kNewCareerFile));
        dbGame = "TVL4.db";
        return -1;
    }

    TStepTimer timer;
    progress(40, "Please Wait");
    DoLeagueElimination(career.includeNations, career.quickDatabase ? 0 : 1);
    timer.Log();
    progress(60, "Please Wait");
    if (gOnlyCheckFixtures != 0) {
        progress(100, "Please Wait");
        return 0;
    }

    ResetLoanEndDates();
    progress(80, "Please Wait");
    TNation::UpdateInternationalStrengths();
    ValidateSkillsAll();
    timer.Log();
    progress(100, "Please Wait");
    CreatePersonTables();
    timer.Log();
    CheckPlayerGenerationAll(1);
    timer.Log();
    CheckForDuplicateSquadNumbersAll();
    timer.Log();
    Screens().CheckMusicTrack();
    UpdateTopGlobalRank();
    timer.Log();
    TContractOffer::SetUpContractOfferDatabase();
    SetUpShortLists();
    timer.Log();
    Screens().CheckMusicTrack();
    THorse::SetUpHorseDatabase();
    TShopItem::SetUpShopDatabase();
    TIncident::SetUpIncidentDatabase();
    TNewsItem::SetUpNewsDatabase();
    TSponsor::SetUpSponsorDatabase();
    TAchievement::SetUpAchievementsDatabase();
    return 0;
}

int CreateInitialContract()
{
    // ViewPerson reloaded: the season start may have moved the date and aged him.
    TPerson::Ptr person = SelectPerson(PlayerId, PersonSelect::ById, 0);
    if (!person) return 0;
    if (PlayerClass == 0) {
        person->m_JoinedClubDate = TDateTime::FromDate(dateGame.Year, dateGame.Month, dateGame.Day);
        person->m_ContractStart = person->m_JoinedClubDate;
        person->m_ContractExpires = TDateTime::Add("Y", 1, person->m_ContractStart);
        person->m_JoinedAs = 2;
        person->m_SquadStatus = 4;
        person->m_Wage = 100;
        person->m_GoalBonus = person->m_AssistBonus = person->m_CleanSheetBonus = 0;
        person->m_ClauseMinFee = person->m_ClauseBigClub = person->m_ClauseManagerJob = 0;
        person->m_ClauseRelegation = person->m_TransferListed = 0;
    } else {
        if (auto offer = TContractOffer::CreateContractOffer(PlayerId, PlayerClubId, 0)) offer->InsertOfferIntoDb();
        PlayerClubId = 0;
        person->m_Club = 0;
    }
    person->UpdateDatabase(1);
    person->UpdateContract(1);
    CheckViewObjects();
    return 0;
}

int CommitNewCareer(const std::string& name)
{
    AppLog("CommitNewCareer: " + name);
    if (dbGame != kNewCareerFile || !db.IsOpen()) return -1;
    SaveGame();
    // Closing folds the write-ahead log into the file: one plain file to rename.
    db.Close();
    const std::string made = CareerFilePath(kNewCareerFile);
    const std::string path = CareerFilePath(name);
    // The replaced career's backup and journal files belong to it.
    const std::string oldBackup = CareerBackupPath(name);
    if (FileExists(oldBackup)) DeleteFile(oldBackup);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (FileExists(path + suffix)) DeleteFile(path + suffix);
    std::error_code ec;
    if (FileExists(made + "-wal")) ec = std::make_error_code(std::errc::io_error);
    if (!ec) std::filesystem::rename(made, path, ec);
    if (ec) {
        DeleteAbandonedSaveFile();
        Screens().ReportProblem("Cannot write the career " + path + ": " + ec.message());
        dbGame = "TVL4.db";
        return -1;
    }
    SyncFolder(gSaveLoc + "Save");
    dbGame = name;
    DeleteAbandonedSaveFile();
    if (LoadCareerBeingMade() != TLoadResult::Loaded) {
        db.Close();
        Screens().ReportProblem("Cannot open the new career " + path);
        dbGame = "TVL4.db";
        return -1;
    }
    return 0;
}

TNewCareerResult FinishNewCareer(const TNewCareer& career)
{
    if (!nameAccepted(career)) return TNewCareerResult::BadName;
    CreateNewPlayerInDatabase(career);
    Screens().SetUpHomeScreen();
    if (CreateSaveFile(career) != 0) return TNewCareerResult::Failed;
    if (career.playFirstDays) CheckSeasonStart(1);
    CreateInitialContract();
    if (CommitNewCareer(career.saveName) != 0) return TNewCareerResult::Failed;
    bFixturesToday = 0;
    if (career.playFirstDays) PlayTime(1);
    return TNewCareerResult::Ok;
}

TNewCareerResult StartNewCareer(const TNewCareer& career)
{
    if (!nameAccepted(career)) return TNewCareerResult::BadName;
    if (CreateNewDatabase(0) != 0) return TNewCareerResult::NoWorld;
    return FinishNewCareer(career);
}
