/*
 * Takes a typed name to a career file and moves the running career into it. A name is cleaned by
 * CheckFileName before it is compared or made into a path. SaveCareerAs then asks about a file
 * already there, saves, copies, and only after that closes the database and points dbGame at the
 * copy, so a return before that point leaves the career open where it was.
 */
#include "game/screens/options_save.h"

#include "app/applog.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/career/career_files.h"
#include "game/career/save_game.h"
#include "game/career/save_names.h"
#include "game/ports.h"
#include "platform/filesystem.h"

#include <filesystem>

int CheckFileOverwrite(const std::string& path)
{
    if (FileType(path) == FILETYPE_NONE) return 1;
    // The question names the save as the player typed it, not its folder.
    return Screens().Message("CMESSAGE_OVERWRITEFILE", std::filesystem::path(path).stem().string(), "", 0);
}

bool SaveAsNameUsable(const std::string& typed)
{
    const std::string name = CheckFileName(typed);
    return !name.empty() && name != dbGame && !IsReservedSaveName(name);
}

std::string CleanTypedSaveName(const std::string& typed, bool sayEmpty)
{
    const std::string name = CheckFileName(typed);
    // A field that was blank from the start stays silent without sayEmpty; one that lost all its
    // characters in the cleaning is reported either way.
    if (name.empty() && (sayEmpty || !typed.empty()))
        Screens().DoMessage("CMESSAGE_SAVENAMEEMPTY", "", "", 0);
    else if (name != typed)
        Screens().DoMessage("CMESSAGE_SAVENAMECHANGED", name, "", 0);
    return name;
}

bool TellReservedSaveName(const std::string& name)
{
    if (!IsReservedSaveName(name)) return false;
    Screens().DoMessage("CMESSAGE_RESERVEDSAVENAME", name, "", 0);
    return true;
}

TSaveAsResult SaveCareerAs(const std::string& typed)
{
    AppLog("SaveAs");
    if (!SaveAsNameUsable(typed) || !db.IsOpen()) return TSaveAsResult::Refused;
    const std::string name = CheckFileName(typed);
    const std::string target = CareerFilePath(name);
    if (CheckFileOverwrite(target) != 1) return TSaveAsResult::Declined;

    // Saving comes before the copy, so that the copy holds the career as it is now.
    SaveGame();
    AppLog("SaveAs: " + CareerFilePath(dbGame) + " to " + target);
    // The open career is copied as it stands; until the copy is whole the
    // file at the target (if any) stays as it was.
    if (const int rc = CopyOpenDatabase(target); rc != SQLITE_OK) {
        AppLog("SaveAs failed: " + target + " (" + std::to_string(rc) + ")", LOG_ERROR);
        Screens().DoMessage("CMESSAGE_SAVEASFAILED", name, "", 0);
        return TSaveAsResult::Failed;
    }
    // A career replaced there leaves no backup of its own behind.
    const std::string backup = CareerBackupPath(name);
    if (FileExists(backup)) DeleteFile(backup);

    // LoadGame takes no name, so dbGame has to change before the call; the old name is kept to go
    // back to when it returns 0.
    const std::string old = dbGame;
    db.Close();
    dbGame = name;
    if (LoadGame() == 0) {
        AppLog("SaveAs: the copy could not be opened, going on in " + old, LOG_ERROR);
        dbGame = old;
        LoadGame();
        Screens().DoMessage("CMESSAGE_SAVEASFAILED", name, "", 0);
        return TSaveAsResult::Failed;
    }
    Screens().DoMessage("CMESSAGE_GAMESAVED", name, "", 0);
    return TSaveAsResult::Saved;
}
