/*
 * Draws new attributes for club players and coaches, then updates the global rank. With a user set
 * it works on the database already in `db`; without one it copies the world file and swaps a
 * connection to the copy into `db`, so the same functions serve both cases. Persons pass through
 * the program-wide list, are changed there and are then written back together.
 */
#include "game/devtools/auto_stat.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/devtools/borrowed_db.h"
#include "game/model/club.h"
#include "game/model/nation.h"
#include "game/model/person.h"
#include "game/model/person_generation.h"
#include "game/model/screen_message.h"
#include "game/world/club_selections.h"
#include "game/world/person_selections.h"
#include "game/world/training.h"
#include "platform/filesystem.h"

#include <memory>
#include <vector>

namespace {

// PlayerId 0 means that no user is set; without the first test a person of id 0 would count as the
// user.
bool isUser(const TPerson& p)
{
    return PlayerId != 0 && p.m_Id == PlayerId;
}

void regeneratePlayers()
{
    TNation::SelectNationsAll();
    const std::vector<TNation::Ptr> nations = TNation::list.Items();
    for (const auto& nation : nations) {
        AppLog("AutoStat: " + nation->m_Name);
        SelectClubsByNation(nation->m_Id, 1);
        AppLog("NoofClubs:" + IntToText(static_cast<long long>(TClub::list.Count())));
        const std::vector<TClub::Ptr> clubs = TClub::list.Items();
        for (const auto& club : clubs) {
            SelectPerson(club->m_Id, PersonSelect::ClubSquad, 0);
            for (const auto& p : TPerson::list)
                if (!isUser(*p)) GeneratePlayerAttributes(*p, club->m_Strength);
            // Written per club, before the next SelectPerson takes over the list.
            TPerson::UpdateDatabaseAll();
        }
    }
}

void regenerateManagers()
{
    SelectCoaches(0, 0);
    if (!TPerson::list.Exists()) return;
    for (const auto& p : TPerson::list) {
        // A user who manages his club keeps his values as well.
        if (isUser(*p)) continue;
        GenerateManagerAttributes(*p, p->m_Intelligence);
        AppLog(p->m_LastName + ": " + IntToText(p->m_Intelligence));
    }
    TPerson::UpdateDatabaseAll();
}

} // namespace

int AutoStatAll()
{
    AppLog("AutoStatAll");
    // Declared outside the block so that the borrowed connection stays in `db` until the function
    // returns, when its destructor puts the earlier one back.
    std::unique_ptr<TBorrowedDb> copy;
    if (PlayerId == 0) {
        // The shipped world is never written by the game: work on a copy.
        const std::string world = gAppLoc + "Database/TVL4.db";
        const std::string target = gSaveLoc + kAutoStatWorldCopy;
        CreateDir(ExtractDir(target), true);
        if (!FileExists(world) || !CopyFile(world, target)) {
            AppLog("AutoStatAll: could not copy " + world + " to " + target, LOG_ERROR);
            return 0;
        }
        AppLog("AutoStatAll: working on " + target);
        copy = std::make_unique<TBorrowedDb>(target, false);
        if (!copy->Ok()) {
            AppLog("AutoStatAll: could not open " + target + ": " + copy->Error(), LOG_ERROR);
            return 0;
        }
        db.Query("PRAGMA synchronous = OFF;");
    }

    // Has to run before regenerateManagers, which feeds m_Intelligence into the draw.
    ResetCoachIntelligenceAll();
    regeneratePlayers();
    regenerateManagers();
    TScreenMessage::Create("Auto-Stat Complete.", 10, 3, 0, 0, 0, 0, 1);
    UpdateGlobalRank(1);
    return 0;
}
