#pragma once
// What makes the window's match look like a match: the footballers' kits,
// numbers and cursors, the stadium with hoardings and crowd, the sky and the
// sides' waving flags. Fills the set-up hooks of TeamsHooks() in the game;
// headless runs leave them unset. Everything random here draws from the
// cosmetic generator (FxRandom), so no look can change a result.
#include "engine3d/engine_api.h"
#include "game/screens/globe_preview.h"
#include "platform/pixmap.h"

#include <array>
#include <string>
#include <vector>

class TMatchEngine;
class TPlayer;
class TRandom;
struct TKit;

// Installs the set-ups of kits, stadium, crowd and flags into TeamsHooks().
void InstallMatchLooks();

// ---- kits, numbers, cursors (kit_textures.cpp) ------------------------------------------
namespace looks {

// The boot colour codes of a footballer: from his id with his flamboyance
// (A) and ego (B) mod 24, a few codes replaced, then made different; the
// user's own footballer takes his chosen boot colour and his hair style's
// value instead.
void BootCodes(int id, int flamboyance, int ego, bool user, int bootCol, int hairStyle, int& a, int& b);
// The shirt number's colour code: the worn kit's shorts colour, or the next
// of kits 1, 2, 3's shorts colours while it matches a shirt colour of the
// worn kit.
int NumberColourCode(const std::array<TKit, 4>& kits, int worn);
// The goalkeeper's kit against the other side's worn kit: when both its
// shirt colours are the other's first shirt colour it becomes style 1 with
// colours 23 and 13. True when changed.
bool ResolveKeeperClash(TKit& keeper, const TKit& otherWorn);
// The eye colour the texture shows: 2, 7 and 11 as they are, any other 11.
int TextureEyeCode(int eyeCol);

// What one footballer's texture is made from (SetUpColours' choice).
struct TKitSources {
    std::string kitPath, skinPath, hairPath;
    TPlayerTextureParts parts;
    int kitNumber = 0;
};
// Chooses the pictures and colours of the footballer of the engine's match
// (rebuilding a clashing goalkeeper kit on the way).
TKitSources SetUpColours(TMatchEngine& engine, TPlayer& player);
// Composes the footballer's texture in memory, uploads it as his m_KitTex
// and, at detail above 0, the gloss layer m_KitTex2. The composed picture
// (nothing when the kit picture cannot be loaded).
PixmapPtr CreatePlayerColours(TPlayer& player, const TKitSources& sources);
// Every footballer still without a texture.
int SetUpColoursAll(TMatchEngine& engine);
// The team-mate cursor of every footballer tinted in his side's radar colour.
int SetUpCursorColourAll(TMatchEngine& engine);
void SetUpCursorColour(TMatchEngine& engine, TPlayer& player);

// ---- stadium, crowd, sky, flags (stadium.cpp) -------------------------------------------
constexpr int kHoardings = 29;

// The lower-case ".png" files of a folder in listing order (listed once).
std::vector<std::string> HoardingFiles(const std::string& folder);
// 29 picture paths from the two folders' files, each pass choosing a folder
// and taking each file with even odds; empty when neither folder has one.
std::vector<std::string> PickHoardings(const std::array<std::vector<std::string>, 2>& files, TRandom& random);

// The crowd's second colour code: the home second shirt colour, else its
// shorts colour, else the away first shirt colour, whichever first differs
// from the home first shirt colour.
int CrowdSecondColour(const TKit& home, const TKit& away);
// The crowd picture with the exact markers (254, 254, 254) and (0, 0, 254)
// turned into the two colours; every other pixel and every alpha stays.
void RecolourCrowd(const PixmapPtr& pixmap, int r1, int g1, int b1, int r2, int g2, int b2);

// The sky box: five inward faces of the cube scaled by 7500 (no floor).
e3d::EntityPtr LoadSkyBox(bool dark);

// A side's waving flag beside the score.
class TFlag {
public:
    static TFlag* Create(const std::string& picture, const e3d::EntityPtr& camera, int side, float width, float depth,
                         int segs);
    // Waves the cloth by the program clock and sets its opacity.
    void Update(float alpha);
    void DestroyFlag();

    e3d::MeshPtr mesh;
    e3d::SurfacePtr surf;
    e3d::BrushPtr brush;
    float width = 0, depth = 0, segs = 0;
};
// The flags of sides 1 and 2 (nullptr when the side is a club).
TFlag* MatchFlag(int side);
// The score display waves both flags (nothing when there are none).
void UpdateMatchFlags(float alpha);

// The engine's scenery. SetUpStadium paints and shows the stands and
// boards the engine built (TMatchEngine::SetUpStands: the same headless),
// and makes the rest; SetUpFans makes the crowd.
int SetUpStadium(TMatchEngine& engine);
int SetUpFans(TMatchEngine& engine);
int CreateFlag(TMatchEngine& engine, int side, const std::string& path, int front);
// Frees the scenery and the flags (the match is freed).
void FreeLooks();
// What the scenery holds now (tests): the engine's stands and boards while
// they are drawn, and what only draws.
struct TLooksScene {
    e3d::EntityPtr stadium, flag1, flag2, flag3, flag4, hoarding, fans;
    std::array<e3d::EntityPtr, kHoardings> hoardings{};
    std::array<e3d::TexturePtr, kHoardings> hoardingTex{};
    e3d::TexturePtr fanTex;
    PixmapPtr fanPixmap;
};
TLooksScene& LooksScene();

} // namespace looks
