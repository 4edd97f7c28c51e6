// One side of the match before the kit screen: its squad and selection, its
// kit pictures, its flag or logo; and the removal of the kit pictures.
#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/match/core/match_engine.h"
#include "game/match/teams/teams.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/kit.h"
#include "game/model/kit_colours.h"
#include "game/model/null_member.h"
#include "game/screens/quick_match.h"
#include "game/season/population.h"
#include "game/shell/game_images.h"
#include "game/shell/loaders.h"
#include "game/world/club_selections.h"
#include "game/world/squad_numbers.h"
#include "game/world/temp_person_table.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"

#include <string>

namespace {

// A ready picture that exists and reads as a picture, copied byte for byte.
bool CopyReadyKit(const std::string& from, const std::string& to)
{
    if (!FileExists(from)) return false;
    if (!LoadPixmap(from)) {
        AppLog("Kit picture unreadable, made instead: " + from);
        return false;
    }
    if (!CopyFile(from, to)) {
        AppLog("Kit picture not copied, made instead: " + from);
        return false;
    }
    return true;
}

// The last way out when a kit cannot be made: a plain picture of the shirt
// colour, so that the footballers still wear something.
void WritePlainKit(const TKit& kit, const std::string& path)
{
    int r = 255, g = 255, b = 255;
    GetKitDrawingColour(kit.m_ShirtCol1, r, g, b);
    PixmapPtr pix = CreatePixmap(64, 64, PF_RGBA8888);
    if (pix) ClearPixels(pix, 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b));
    if (!pix || !SavePixmapPNG(pix, path, 5))
        AppLog("Kit picture not made: " + path, LOG_ERROR);
    else
        AppLog("Kit picture made plain: " + path, LOG_ERROR);
}

// Whether kit i of a side is made: the away kit not when it is the home
// kit, the third not when it is either of those.
bool KitWanted(const std::array<TKit, 4>& kits, int i)
{
    if (i == 1) return !kits[1].Equals(kits[0]);
    if (i == 2) return !kits[2].Equals(kits[0]) && !kits[2].Equals(kits[1]);
    return true;
}

} // namespace

namespace teams {

bool IsNationSide(int side, int level)
{
    return side == 1 ? (level == 1 || level == 2) : (level == 1 || level == 3);
}

bool ComputerPicks(int id, int kind, int quickmatch)
{
    return id != PlayerClubId || kind > 5 || quickmatch == 1 || PlayerClass == 0;
}

std::string ReadyKitPath(bool nation, int id, int kit)
{
    return gSaveLoc + "Images/" + (nation ? "Nations" : "Clubs") + "/Kits/Kit" + std::to_string(id) + "_" +
           std::to_string(kit) + ".png";
}

} // namespace teams

int TMatchEngine::SetUpClub(int side, int id, int level)
{
    AppLog("Setting up club:" + std::to_string(side));
    const int kind = FixtureMatchType();
    const bool pick = teams::ComputerPicks(id, kind, quickmatch);
    SetUpTempPersonTable();
    const bool nation = teams::IsNationSide(side, level);
    if (nation) {
        CheckPlayerGeneration(id, 1, 0);
    } else {
        CheckPlayerGeneration(id, 0, 0);
        CheckForDuplicateSquadNumbers(id);
    }
    if (quickmatch == 1 && kind < 6 && fixture) SetUpHealthTableForQuickMatch(*fixture);

    const int mode = pick ? SquadMode::Pick : SquadMode::Load;
    std::shared_ptr<TClub> club = nation ? SelectNationalTeam(id, mode, 0) : SelectClub(id, mode, 0);
    (side == 1 ? club1Held : club2Held) = club;
    (side == 1 ? Club1 : Club2) = club.get();
    if (!club) {
        AppLog("SetUpClub: no " + std::string(nation ? "nation " : "club ") + std::to_string(id), LOG_ERROR);
        return 0;
    }
    club->SelectCaptain();

    // Kits: a ready picture of the save folder is used where allowed; side
    // 2's in training and challenges are always made. The looks' generator
    // makes them, so that a ready picture never shifts the match's numbers.
    CreateDir(gSaveLoc + "Images/Temp", true);
    bool announced = false;
    for (int i = 0; i < 4; ++i) {
        const std::string path = TKit::KitPath(side, i);
        if ((side == 1 || kind < 6) && CopyReadyKit(teams::ReadyKitPath(nation, id, i), path)) continue;
        if (side == 2 && !announced) {
            AppLog("Creating Kits:" + std::to_string(side));
            announced = true;
        }
        TKit& kit = club->m_Kit[i];
        if (side == 2 && kind == 8 && Club1) kit.ForceShirtCheck(Club1->m_Kit[0]);
        if (!KitWanted(club->m_Kit, i)) continue;
        if (!kit.CreateKit(side, i, FxRandom())) WritePlainKit(kit, path);
    }

    club->ResetPersonMatchStatsAll();

    if (nation) {
        const std::string flag = gAppLoc + "Media/Nations/NationIm_" + std::to_string(id) + ".png";
        if (TeamsHooks().createFlag)
            TeamsHooks().createFlag(*this, side, flag, side == 1 ? 1 : 0);
        else
            NullMemberReached("createFlag");
        // The score panel's shield of a nation is its flag: a nation has no
        // club logo (a club's logo under the same id would be another side's).
        (side == 1 ? imgShield1 : imgShield2) = LoadMyImage(flag);
    } else {
        LoadMyGameImage(kGameImageClub, id);
        (side == 1 ? imgShield1 : imgShield2) = imgClubLogo;
    }
    return 0;
}

int TMatchEngine::SetUpSides()
{
    EraseOldKits();
    if (!fixture) return 0;
    SetUpClub(1, fixture->m_HomeTeam, fixture->m_Level);
    SetUpClub(2, fixture->m_AwayTeam, fixture->m_Level);
    return 0;
}

int TMatchEngine::EraseOldKits()
{
    AppLog("Erase Old Kits");
    for (int n = 0; n <= 3; ++n)
        for (int side = 1; side <= 2; ++side) {
            const std::string path = TKit::KitPath(side, n);
            if (FileExists(path) && !DeleteFile(path)) AppLog("Cannot delete " + path);
        }
    return 0;
}

void TMatchEngine::ClearSides()
{
    for (TClub* club : {Club1, Club2})
        if (club) club->ClearSquadList();
    Club1 = Club2 = nullptr;
    club1Held.reset();
    club2Held.reset();
}
