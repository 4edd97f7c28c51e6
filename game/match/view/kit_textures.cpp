// The footballers' kit textures and team-mate cursors: each footballer's
// texture is composed in memory from his side's kit picture, his number
// and his skin, hair, eye and boot colours, and uploaded without a file.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/teams/teams.h"
#include "game/match/view/match_looks.h"
#include "game/model/club.h"
#include "game/model/kit.h"
#include "game/model/person.h"
#include "game/shell/colours.h"
#include "game/shell/loaders.h"
#include "game/shell/loaders_3d.h"
#include "platform/filesystem.h"

#include <algorithm>

namespace looks {
namespace {

// Slot of the keeper's kit in a club's four; SetUpColours gives it to whoever has selection number
// 0.
constexpr int kKeeperKit = 3;
// These settings serve only the second texture layer, which CreatePlayerColours adds when gDetail
// is not 0.
constexpr int kGlossFlags = 128, kGlossBlend = 5, kGlossCubeMode = 2;

// Replaces five colour codes and passes the rest through. None of the replacements is itself
// replaced, so a second pass would change nothing.
int BootSwap(int c)
{
    switch (c) {
    case 3: return 0;
    case 6: return 1;
    case 12: return 2;
    case 15: return 5;
    case 20: return 9;
    default: return c;
    }
}

TClub* SideClub(TMatchEngine& engine, int team) { return team == 1 ? engine.Club1 : team == 2 ? engine.Club2 : nullptr; }

} // namespace

// The user's two codes are taken as given, with no wrapping and no check that they differ.
// Everyone else's follow from his id and character, so he gets the same boots each time. Adding 24
// before the second remainder keeps a negative sum within 0 to 23.
void BootCodes(int id, int flamboyance, int ego, bool user, int bootCol, int hairStyle, int& a, int& b)
{
    if (user) {
        a = bootCol;
        b = hairStyle;
        return;
    }
    a = BootSwap(((id + flamboyance) % 24 + 24) % 24);
    b = BootSwap(((id + ego) % 24 + 24) % 24);
    // Keeps the two codes different. With id 20 and both traits 0, each code is 20 and swaps to 9;
    // b is set to 9 again, still equal to a, so a becomes 0.
    if (b == a) b = 9;
    if (a == b) a = 0;
}

// Starts from the worn kit's shorts colour and, while that matches either shirt colour, moves on
// to the shorts of kits 1, 2 and 3 in turn. With shirt colours 4 and 5, worn shorts 4, kit 1
// shorts 5 and kit 2 shorts 7, the result is 7. Kit 3's colour is the last resort and is returned
// untested.
int NumberColourCode(const std::array<TKit, 4>& kits, int worn)
{
    const TKit& w = kits[size_t(std::clamp(worn, 0, 3))];
    int c = w.m_ShortsCol;
    for (int k = 1; k <= 3; ++k) {
        if (c != w.m_ShirtCol1 && c != w.m_ShirtCol2) break;
        c = kits[size_t(k)].m_ShortsCol;
    }
    return c;
}

// A clash needs both of the keeper's shirt colours to equal the other side's first one. The kit is
// changed in place, and true tells the caller that its picture has to be drawn again. The new
// colours differ from each other, so a repeated call returns false.
bool ResolveKeeperClash(TKit& keeper, const TKit& otherWorn)
{
    if (keeper.m_ShirtCol1 != otherWorn.m_ShirtCol1 || keeper.m_ShirtCol2 != otherWorn.m_ShirtCol1) return false;
    keeper.m_Style = 1;
    keeper.m_ShirtCol1 = 23;
    keeper.m_ShirtCol2 = 13;
    return true;
}

// Only codes 2, 7 and 11 pass; any other, such as 3, becomes 11.
int TextureEyeCode(int eyeCol) { return eyeCol == 2 || eyeCol == 7 || eyeCol == 11 ? eyeCol : 11; }

// Picks the picture paths and colours for CreatePlayerColours without loading a picture itself. A
// missing person or club is allowed: the parts that depend on it keep their defaults or fall back.
TKitSources SetUpColours(TMatchEngine& engine, TPlayer& player)
{
    TKitSources s;
    TPerson* person = player.m_Person;
    AppLog("SetUpColours:" + std::to_string(player.m_team) + "   Name:" + (person ? person->m_LastName : ""));
    const int team = player.m_team;
    TClub* club = SideClub(engine, team);
    TClub* other = SideClub(engine, team == 1 ? 2 : 1);
    int kit = team == 1 ? engine.Kit1 : team == 2 ? engine.Kit2 : 0;
    bool rebuilt = false;
    if (club && other) {
        // The other side's worn kit.
        const int otherKit = std::clamp(team == 1 ? engine.Kit2 : engine.Kit1, 0, 3);
        if (ResolveKeeperClash(club->m_Kit[kKeeperKit], other->m_Kit[size_t(otherKit)])) {
            club->m_Kit[kKeeperKit].CreateKit(team, kKeeperKit, FxRandom());
            rebuilt = true;
        }
    }
    const int selection = person ? person->m_SelectionNo : 0;
    // A footballer without a person also counts as selection 0 and so gets the keeper's kit.
    if (selection == 0) kit = kKeeperKit;
    kit = std::clamp(kit, 0, 3);
    s.kitNumber = kit;

    // A keeper kit rebuilt for this match lives only at the temporary path.
    const TKit* worn = club ? &club->m_Kit[size_t(kit)] : nullptr;
    const bool nation = club && club->m_NationalTeam;
    const bool clashKit = rebuilt && kit == kKeeperKit;
    if (club && !clashKit)
        s.kitPath = nation ? teams::ReadyKitPath(true, club->m_Id, kit)
                           : gSaveLoc + "Images/Temp/Kit" + std::to_string(club->m_Id) + "_" + std::to_string(kit) + ".png";
    // Reached with an empty path when there is no club or the keeper's kit was just rebuilt, and
    // also used when the chosen picture is not on disk.
    if (s.kitPath.empty() || FileType(s.kitPath) != 1) s.kitPath = TKit::KitPath(team, kit);
    AppLog("Colours (" + std::to_string(selection) + "): " + std::to_string(selection) + " Kit: " + std::to_string(kit) +
           " --->" + s.kitPath);

    // Codes count from 0 but the files from 1, so code 2 loads Skin3.png. A code out of range
    // leaves the path empty, and the texture is composed without that picture.
    if (person && person->m_SkinCol >= 0 && person->m_SkinCol <= 4)
        s.skinPath = "Media/Player/Skin" + std::to_string(person->m_SkinCol + 1) + ".png";
    if (person && person->m_HairCol >= 0 && person->m_HairCol <= 6)
        s.hairPath = "Media/Player/Hair" + std::to_string(person->m_HairCol + 1) + ".png";

    // The eyes are corrected for the texture only: the person keeps his code.
    GetColour(TextureEyeCode(person ? person->m_EyeCol : 11), s.parts.eyeR, s.parts.eyeG, s.parts.eyeB);
    if (club && worn) GetColour(NumberColourCode(club->m_Kit, kit), s.parts.numberR, s.parts.numberG, s.parts.numberB);
    // National sides show the selection number, clubs the squad number.
    if (person) s.parts.number = nation ? person->m_SelectionNo : person->m_SquadNumber;
    s.parts.hairStyle = person ? person->m_HairStyle : 0;

    int a = 0, b = 0;
    if (person)
        BootCodes(person->m_Id, person->m_Flamboyance, person->m_Ego, person->m_Id == PlayerId, person->m_BootCol,
                  person->m_HairStyle, a, b);
    GetColour(a, s.parts.bootAR, s.parts.bootAG, s.parts.bootAB);
    GetColour(b, s.parts.bootBR, s.parts.bootBG, s.parts.bootBB);
    return s;
}

// Composes and uploads the texture, then puts it on the mesh if there is one. The composed picture
// is returned, or null when composing failed.
PixmapPtr CreatePlayerColours(TPlayer& player, const TKitSources& s)
{
    std::string line = "CreatePlayerColours Team:" + std::to_string(player.m_team) +
                       "   SelNo:" + std::to_string(player.m_Person ? player.m_Person->m_SelectionNo : 0);
    if (player.m_Person) line += "   Name:" + player.m_Person->m_LastName;
    AppLog(line);
    const PixmapPtr kit = LoadMyPixmapPNG(s.kitPath);
    const PixmapPtr skin = s.skinPath.empty() ? nullptr : LoadMyPixmapPNG(s.skinPath);
    const PixmapPtr hair = s.hairPath.empty() ? nullptr : LoadMyPixmapPNG(s.hairPath);
    PixmapPtr composed = ComposePlayerTexture(kit, skin, hair, s.parts);
    // Leaves m_KitTex as it was, so a footballer still without a texture is tried again by the
    // next SetUpColoursAll.
    if (!composed) return nullptr;
    player.m_KitTex = e3d::TextureFromPixmap(composed, gLoadMyTexture);
    if (player.m_KitTex && player.mesh) e3d::EntityTexture(player.mesh, player.m_KitTex, 0, 0);
    if (gDetail != 0) {
        player.m_KitTex2 = LoadMyTexture("Media/Player/MyCube.png", kGlossFlags);
        if (player.m_KitTex2) {
            e3d::TextureBlend(player.m_KitTex2, kGlossBlend);
            e3d::SetCubeMode(player.m_KitTex2, kGlossCubeMode);
            // Layer 1 lies over the kit, which is on layer 0.
            if (player.mesh) e3d::EntityTexture(player.mesh, player.m_KitTex2, 0, 1);
        }
    }
    return composed;
}

// Can be called again during a match: footballers who already have a texture are skipped, and only
// newcomers are composed.
int SetUpColoursAll(TMatchEngine& engine)
{
    AppLog("TPlayer Kit1: " + std::to_string(engine.Kit1));
    AppLog("TPlayer Kit2: " + std::to_string(engine.Kit2));
    for (TGameObject* o : TGameObject::List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p || p->m_KitTex) continue;
        CreatePlayerColours(*p, SetUpColours(engine, *p));
        // A substitute's cursor takes his side's colour too.
        SetUpCursorColour(engine, *p);
    }
    return 0;
}

// Does nothing without a cursor or for a team other than 1 or 2. The side's colour must already be
// set in the engine.
void SetUpCursorColour(TMatchEngine& engine, TPlayer& player)
{
    if (!player.cursor || (player.m_team != 1 && player.m_team != 2)) return;
    int r = 0, g = 0, b = 0;
    GetColour(player.m_team == 1 ? engine.m_Colour1 : engine.m_Colour2, r, g, b);
    e3d::EntityColor(player.cursor, float(r), float(g), float(b));
}

int SetUpCursorColourAll(TMatchEngine& engine)
{
    // The radar colours are made after this call in the squads' set-up;
    // made first here, the cursors never take the previous match's.
    engine.SetTeamRadarColours();
    // Takes in footballers who already have a texture, whom SetUpColoursAll passes over.
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) SetUpCursorColour(engine, *p);
    return 0;
}

} // namespace looks
