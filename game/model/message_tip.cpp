/*
 * Shows one-time help tips and keeps two records of what the user dismissed: a flag per tag in the
 * career database, and a small file in the save folder that outlives a career. DoTip reads a tag's
 * flag, shows the box and writes the answer back; a refusal goes to both records.
 * SetUpMessageTipDatabase has to run before the others, since they query the table it creates, and
 * it consults the file so that a new career starts with the earlier choice.
 */
#include "game/model/message_tip.h"

#include "app/applog.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "platform/filesystem.h"
#include "platform/system.h"

const std::vector<std::string>& TMessageTip::Tags()
{
    // lang-keys
    static const std::vector<std::string> tags = {
        "CMESSAGETIP_INITIALCONTRACT",
        "CMESSAGETIP_NEWPLAYER1",
        "CMESSAGETIP_NEWPLAYER2",
        "CMESSAGETIP_NEWPLAYER3",
        "CMESSAGETIP_NEWPLAYER4",
        "CMESSAGETIP_NEWPLAYER5",
        "CMESSAGETIP_NEWPLAYER6",
        "CMESSAGETIP_NEWPLAYER7",
        "CMESSAGETIP_RELATIONLOW_BOSS",
        "CMESSAGETIP_RELATIONLOW_FANS",
        "CMESSAGETIP_RELATIONLOW_TEAM",
        "CMESSAGETIP_RELATIONLOW_SPONSORS",
        "CMESSAGETIP_RELATIONLOW_MEDIA",
        "CMESSAGETIP_RELATIONLOW_FAMILY",
        "CMESSAGETIP_RELATIONLOW_FRIENDS",
        "CMESSAGETIP_RELATIONLOW_GIRLFRIEND",
        "CMESSAGETIP_CONTRACT",
        "CMESSAGETIP_STABLE",
        "CMESSAGETIP_CASINO",
        "CMESSAGETIP_FINANCES",
        "CMESSAGETIP_RELATIONS",
        "CMESSAGETIP_TRAINING",
        "CMESSAGETIP_CLUB",
        "CMESSAGETIP_TOURNAMENTS",
        "CMESSAGETIP_HOME",
        "CMESSAGETIP_PLAYER",
        "CMESSAGETIP_SEARCH",
        "CMESSAGETIP_OPTIONS",
        "CMESSAGETIP_INCIDENT",
        "CMESSAGETIP_FIXTURES",
        "CMESSAGETIP_MATCH",
        "CMESSAGETIP_MATCHOPTIONS",
        "CMESSAGETIP_NEWSPAPER",
        "CMESSAGETIP_CLUBFIXTURES",
        "CMESSAGETIP_ACHIEVEMENTS",
    };
    return tags;
}

namespace {

// "Tips Off" holds for every career of this save folder until the tips are
// turned on again: it is kept beside the settings.
std::string TipsFile() { return gSaveLoc.empty() ? std::string() : gSaveLoc + "Settings/Tips.ini"; }

void RememberTipsOff(bool off)
{
    const std::string file = TipsFile();
    // Without a save folder, or a Settings folder in it, nothing is stored and the choice lives in
    // the table alone.
    if (file.empty() || FileType(gSaveLoc + "Settings") != FILETYPE_DIR) return;
    // The file's presence carries the choice, so turning tips on deletes it instead of writing
    // another value.
    if (off) WriteSettingsFile(file, {{"tips", "0"}});
    else if (FileType(file) == FILETYPE_FILE) DeleteFile(file);
}

} // namespace

bool TMessageTip::TipsRememberedOff()
{
    const std::string file = TipsFile();
    // A missing file or a value other than "0" means tips are on.
    return !file.empty() && FileType(file) == FILETYPE_FILE && LoadVariableString(file, "tips") == "0";
}

void TMessageTip::SetUpMessageTipDatabase()
{
    AppLog("SetUpMessageTipDatabase");
    db.Query("BEGIN;");
    db.Query("DROP TABLE IF EXISTS messagetips");
    db.Query("CREATE TABLE messagetips (id INTEGER UNIQUE NOT NULL PRIMARY KEY, tag STRING, seentip INTEGER)");
    db.Query("COMMIT;");
    db.Query("BEGIN;");
    // The NULL id lets SQLite number the rows, so in the fresh table the ids follow the order of
    // Tags(), starting at 1.
    for (const std::string& tag : Tags())
        db.Execute("INSERT INTO messagetips VALUES(NULL, ?, 0)", tag);
    db.Query("COMMIT;");
    // This has to follow the inserts, because TipsOff updates existing rows and would change
    // nothing in an empty table.
    if (TipsRememberedOff()) TipsOff();
}

int TMessageTip::DoTip(const std::string& tag)
{
    if (Match().Running() && Match().QuickMatch()) return 0;
    // A tag without a row stays at 0, so its tip is shown on every call and the update below
    // matches nothing.
    int seen = 0;
    {
        TStatement st = db.Prepare("SELECT seentip FROM messagetips WHERE tag = ?", tag);
        while (st.Next()) seen = st.Int(0);
    }
    if (seen != 0) return 0;
    if (Screens().Message(tag, "", "", 0) == 1)
        db.Execute("UPDATE messagetips SET seentip = 1 WHERE tag = ?", tag);
    else if (!AppTerminate()) { // closing the window is no "Tips Off"
        // The table covers this career, the file the later ones; TipsOff by itself does not touch
        // the file.
        TipsOff();
        RememberTipsOff(true);
    }
    return 0;
}

void TMessageTip::TipsOff()
{
    db.Query("UPDATE messagetips SET seentip = 1");
}

void TMessageTip::TipsOn()
{
    RememberTipsOff(false);
    db.Query("UPDATE messagetips SET seentip = 0");
}
