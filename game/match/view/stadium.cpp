// The scenery around the pitch: the engine's stands and boards painted and
// shown (seats, nets and net stands in the home colour, a picture on each
// board), the corner flags, the crowd recoloured in the home colours (in
// memory, no temporary file), the sky box and the sides' waving flags.
// Random choices draw from the cosmetic generator; what the ball meets is
// the engine's and never changes here.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/teams/teams.h"
#include "game/match/view/match_camera.h"
#include "game/match/view/match_looks.h"
#include "game/model/club.h"
#include "game/model/kit.h"
#include "game/shell/colours.h"
#include "game/shell/loaders.h"
#include "game/shell/loaders_3d.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace looks {
static_assert(kHoardings == TMatchEngine::kHoardings, "a picture for each of the engine's boards");
namespace {

constexpr float kStadiumScale = 0.6f, kFlagScale = 0.05f, kSkyScale = 7500;
constexpr int kFanTextureFlags = 12, kSkyBrushFlags = 49;

struct TFlags {
    std::unique_ptr<TFlag> side[2];
};
TFlags& Flags()
{
    static TFlags f;
    return f;
}

// Clearing the handle after freeing makes a second call do nothing, so FreeLooks can run on a
// scene that is partly set up or already empty.
void Free(e3d::EntityPtr& e)
{
    if (e) e3d::FreeEntity(e);
    e.reset();
}

void Free(e3d::TexturePtr& t)
{
    if (t) e3d::FreeTexture(t);
    t.reset();
}

// A surface by its number in the settings (1 the first); beyond the mesh's
// surfaces: logged, none.
e3d::SurfacePtr SurfaceByKey(const e3d::EntityPtr& mesh, const TEngineIni& ini, const char* key)
{
    const int n = int(ini.Number(key).value_or(0));
    const int count = mesh ? e3d::CountSurfaces(mesh) : 0;
    // A missing setting reads as 0 and fails here too, as does a missing mesh, whose count is 0.
    // PaintSurfaceRGB accepts the null result, so callers pass it straight on.
    if (n < 1 || n > count) {
        AppLog(std::string(key) + " " + std::to_string(n) + " is not a surface of the model (it has " +
                   std::to_string(count) + "); not painted",
               LOG_ERROR);
        return nullptr;
    }
    return e3d::GetSurface(mesh, n);
}

void PaintSurfaceRGB(const e3d::SurfacePtr& surf, int r, int g, int b)
{
    if (!surf) return;
    e3d::BrushPtr brush = e3d::CreateBrush(float(r), float(g), float(b));
    e3d::PaintSurface(surf, brush);
    e3d::FreeBrush(brush);
}

const TKit* HomeKit(const TMatchEngine& engine) { return engine.Club1 ? &engine.Club1->m_Kit[0] : nullptr; }

} // namespace

TLooksScene& LooksScene()
{
    static TLooksScene scene;
    return scene;
}

// The folder must end with a slash, because names are simply appended to it. Paths come back in
// the order LoadDir lists them.
std::vector<std::string> HoardingFiles(const std::string& folder)
{
    std::vector<std::string> out;
    for (const std::string& name : LoadDir(folder)) {
        // The length test also protects the next line: a name under four characters would make
        // size() - 4 wrap round. The extension must be lower case, so "AD.PNG" is passed over.
        if (name == "." || name == ".." || name.size() < 5) continue;
        if (name.compare(name.size() - 4, 4, ".png") != 0) continue;
        if (FileType(folder + name) != 1) continue;
        out.push_back(folder + name);
    }
    return out;
}

// Returns either nothing, when both folders are empty, or exactly kHoardings paths. Each pass
// picks one of the two lists at random and takes each of its files with an even chance, so a
// picture can appear on several boards and a pass may add none. The early return is essential:
// with no files at all the loop would never end.
std::vector<std::string> PickHoardings(const std::array<std::vector<std::string>, 2>& files, TRandom& random)
{
    std::vector<std::string> out;
    if (files[0].empty() && files[1].empty()) return out;
    while (int(out.size()) < kHoardings) {
        const auto& list = files[size_t(random.Rand(1, 2) - 1)];
        for (const std::string& f : list) {
            if (random.Rand(1, 2) != 1) continue;
            out.push_back(f);
            if (int(out.size()) == kHoardings) break;
        }
    }
    return out;
}

// The first colour that differs from the main shirt colour wins: second shirt colour, then shorts.
// The away shirt is the last resort and is not compared, so the result can still equal the main
// colour.
int CrowdSecondColour(const TKit& home, const TKit& away)
{
    if (home.m_ShirtCol2 != home.m_ShirtCol1) return home.m_ShirtCol2;
    if (home.m_ShortsCol != home.m_ShirtCol1) return home.m_ShortsCol;
    return away.m_ShirtCol1;
}

void RecolourCrowd(const PixmapPtr& pix, int r1, int g1, int b1, int r2, int g2, int b2)
{
    if (!pix) return;
    const uint32_t first = uint32_t(r1 & 255) << 16 | uint32_t(g1 & 255) << 8 | uint32_t(b1 & 255);
    const uint32_t second = uint32_t(r2 & 255) << 16 | uint32_t(g2 & 255) << 8 | uint32_t(b2 & 255);
    for (int x = 0; x < pix->Width(); ++x)
        for (int y = 0; y < pix->Height(); ++y) {
            const uint32_t p = pix->ReadPixel(x, y);
            const uint32_t rgb = p & 0xFFFFFFu, alpha = p & 0xFF000000u;
            // Only pixels of exactly these two marker colours change, and their alpha is kept.
            // Each pixel is judged by the value read before writing, so a first colour that
            // happens to equal the second marker is not repainted.
            if (rgb == 0xFEFEFEu) pix->WritePixel(x, y, alpha | first);
            else if (rgb == 0x0000FEu) pix->WritePixel(x, y, alpha | second);
        }
}

// Borrows the engine's stands and boards and creates the corner flags and board textures itself;
// FreeLooks relies on that split. Without a home club everything is coloured white. The seats are
// darkened to 0.6 of the shirt colour, so 255 becomes 153. Detail 0 stops after the stands and
// nets, leaving flags and boards undone.
int SetUpStadium(TMatchEngine& engine)
{
    AppLog("SetUpStadium");
    TLooksScene& s = LooksScene();
    const TKit* home = HomeKit(engine);
    int r = 255, g = 255, b = 255;
    if (home) GetColour(home->m_ShirtCol1, r, g, b);

    // The stands the engine built for the ball, now drawn.
    s.stadium = engine.stadium;
    if (s.stadium) {
        e3d::EntityFX(s.stadium, gEntityFX);
        e3d::EntityPickMode(s.stadium, 2, 0);
        e3d::EntityAlpha(s.stadium, 1);
        PaintSurfaceRGB(SurfaceByKey(s.stadium, engine.Ini(), "SeatSurface"), int(r * 0.6), int(g * 0.6), int(b * 0.6));
    }
    // The match camera fades the stands when they hide the play.
    SetObscuringScenery(s.stadium, nullptr);
    for (const e3d::EntityPtr& e : {engine.net1, engine.net2, engine.netstand1, engine.netstand2})
        if (e) e3d::EntityColor(e, float(r), float(g), float(b));
    if (gDetail == 0) return 0;

    s.flag1 = LoadMyMesh("Media/Pitch/Flag.kqf");
    if (s.flag1) {
        e3d::ScaleMesh(s.flag1, kFlagScale, kFlagScale, kFlagScale);
        e3d::UpdateNormals(s.flag1);
        PaintSurfaceRGB(SurfaceByKey(s.flag1, engine.Ini(), "FlagSurface"), r, g, b);
        // Copied only after scaling and painting, so all four corner flags share the same size and
        // colour.
        s.flag2 = e3d::CopyEntity(s.flag1);
        s.flag3 = e3d::CopyEntity(s.flag1);
        s.flag4 = e3d::CopyEntity(s.flag1);
        e3d::PositionEntity(s.flag1, float(engine.SideLineR), 0, float(engine.GoalLine1));
        e3d::PositionEntity(s.flag2, float(engine.SideLineR), 0, float(engine.GoalLine2));
        e3d::PositionEntity(s.flag3, float(engine.SideLineL), 0, float(engine.GoalLine1));
        e3d::PositionEntity(s.flag4, float(engine.SideLineL), 0, float(engine.GoalLine2));
    }

    // The boards the engine placed, each with a picture.
    s.hoarding = engine.hoarding;
    if (!s.hoarding) return 0;
    // Each folder is listed once; the passes choose among its files.
    const std::array<std::vector<std::string>, 2> files = {HoardingFiles(GameFilePath("Media/Stadiums/MyHoardings/")),
                                                           HoardingFiles(GameFilePath("Media/Stadiums/Ads/"))};
    const std::vector<std::string> picked = PickHoardings(files, FxRandom());
    if (picked.empty()) AppLog("No hoarding pictures: the hoardings stay plain");
    for (int i = 0; i < kHoardings; ++i) {
        const e3d::EntityPtr& h = engine.hoardings[size_t(i)];
        if (!h) continue;
        // With no pictures picked the texture is skipped, but the board is still made visible
        // below. The texture is kept in the scene so that FreeLooks can release it.
        if (size_t(i) < picked.size()) {
            s.hoardingTex[size_t(i)] = LoadMyTexture(picked[size_t(i)], gLoadMyTexture);
            if (s.hoardingTex[size_t(i)]) e3d::EntityTexture(h, s.hoardingTex[size_t(i)]);
        }
        e3d::EntityFX(h, gEntityFX);
        e3d::EntityAlpha(h, 1);
        s.hoardings[size_t(i)] = h;
    }
    return 0;
}

// Run after SetUpStadium, since it hands s.stadium on to the camera together with the crowd. If
// the picture or the home club is missing, the crowd mesh stays but gets no recoloured texture.
int SetUpFans(TMatchEngine& engine)
{
    AppLog("SetUpFans");
    TLooksScene& s = LooksScene();
    s.fans = LoadMyMesh("Media/Stadiums/Small/Fans.kqf");
    if (s.fans) {
        e3d::ScaleEntity(s.fans, kStadiumScale, kStadiumScale, kStadiumScale);
        e3d::EntityFX(s.fans, gEntityFX);
    }
    // The crowd fades with the stands, with or without its picture.
    SetObscuringScenery(s.stadium, s.fans);
    PixmapPtr pix = LoadMyPixmapPNG("Media/Stadiums/Small/Fan16.png");
    const TKit* home = HomeKit(engine);
    if (!pix || !home) return 0;
    const TKit away = engine.Club1 ? engine.Club1->m_Kit[1] : TKit{};
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    GetColour(home->m_ShirtCol1, r1, g1, b1);
    GetColour(CrowdSecondColour(*home, away), r2, g2, b2);
    RecolourCrowd(pix, r1, g1, b1, r2, g2, b2);
    s.fanPixmap = pix;
    s.fanTex = e3d::TextureFromPixmap(pix, kFanTextureFlags);
    if (s.fanTex && s.fans) e3d::EntityTexture(s.fans, s.fanTex);
    return 0;
}

// Builds five faces of a cube from -1 to 1, with no bottom, each on its own surface with its own
// picture. FlipMesh turns the faces inward so that they are seen from inside. The caller owns the
// mesh, or gets null if none could be made.
e3d::EntityPtr LoadSkyBox(bool dark)
{
    struct TFace {
        const char* name;
        float v[4][5];
    };
    static const TFace faces[5] = {
        {"front", {{-1, 1, -1, 0, 0}, {1, 1, -1, 1, 0}, {1, -1, -1, 1, 1}, {-1, -1, -1, 0, 1}}},
        {"right", {{1, 1, -1, 0, 0}, {1, 1, 1, 1, 0}, {1, -1, 1, 1, 1}, {1, -1, -1, 0, 1}}},
        {"back", {{1, 1, 1, 0, 0}, {-1, 1, 1, 1, 0}, {-1, -1, 1, 1, 1}, {1, -1, 1, 0, 1}}},
        {"left", {{-1, 1, 1, 0, 0}, {-1, 1, -1, 1, 0}, {-1, -1, -1, 1, 1}, {-1, -1, 1, 0, 1}}},
        {"top", {{-1, 1, 1, 0, 1}, {1, 1, 1, 0, 0}, {1, 1, -1, 1, 0}, {-1, 1, -1, 1, 1}}},
    };
    e3d::MeshPtr mesh = e3d::CreateMesh();
    if (!mesh) return nullptr;
    for (const TFace& f : faces) {
        e3d::BrushPtr brush = LoadMyBrush(std::string("Media/Sky/") + (dark ? "dark" : "fine") + f.name + ".png", kSkyBrushFlags);
        e3d::SurfacePtr surf = e3d::CreateSurface(mesh, brush);
        for (const auto& v : f.v) e3d::AddVertex(surf, v[0], v[1], v[2], v[3], v[4]);
        e3d::AddTriangle(surf, 0, 1, 2);
        e3d::AddTriangle(surf, 0, 2, 3);
        if (brush) e3d::FreeBrush(brush);
    }
    e3d::ScaleMesh(mesh, kSkyScale, kSkyScale, kSkyScale);
    e3d::FlipMesh(mesh);
    e3d::EntityFX(mesh, 1);
    return mesh;
}

// Builds a flat strip and hangs it on the camera, so its position is relative to the view. Side 1
// places it at the left, 0 at the right, and other values leave it unplaced. It starts at alpha 0
// and appears through Update. The caller owns the result, which has no surface if creation failed.
TFlag* TFlag::Create(const std::string& picture, const e3d::EntityPtr& camera, int side, float width, float depth,
                     int segs)
{
    auto* f = new TFlag;
    f->mesh = e3d::CreateMesh();
    f->surf = f->mesh ? e3d::CreateSurface(f->mesh) : nullptr;
    f->width = width;
    f->depth = depth;
    f->segs = float(segs);
    if (!f->surf) return f;
    for (int i = 0; i <= segs; ++i) {
        // Centred on 0: a width of 3 in 32 segments runs from -1.5 to 1.5. Column i has its top
        // vertex at 2i and its bottom one at 2i + 1, the numbering the triangles below use.
        const float x = float(i) * width / float(segs) - width / 2, u = float(i) / float(segs);
        e3d::AddVertex(f->surf, x, 1, 0, u, 0);
        e3d::AddVertex(f->surf, x, -1, 0, u, 1);
    }
    for (int i = 0; i < segs; ++i) {
        e3d::AddTriangle(f->surf, 2 * i, 2 * i + 2, 2 * i + 3);
        e3d::AddTriangle(f->surf, 2 * i, 2 * i + 3, 2 * i + 1);
    }
    f->brush = LoadMyBrush(picture, 1);
    if (f->brush) e3d::PaintSurface(f->surf, f->brush);
    if (camera) e3d::EntityParent(f->mesh, camera, 0);
    if (side == 1) {
        e3d::PositionEntity(f->mesh, -3.5f, 7, 20);
        e3d::RotateEntity(f->mesh, 20, 5, 0, 1);
    } else if (side == 0) {
        e3d::PositionEntity(f->mesh, 3.5f, 7, 20);
        e3d::RotateEntity(f->mesh, 20, -5, 0, 1);
    }
    e3d::EntityAlpha(f->mesh, 0);
    return f;
}

void TFlag::Update(float alpha)
{
    if (!surf) return;
    const long long phase = gMillisecs / 4;
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    for (int v = 0; v < e3d::CountVertices(surf); ++v) {
        const float x = e3d::VertexX(surf, v), y = e3d::VertexY(surf, v);
        // Only z is rewritten, so the outline never drifts. The phase grows one degree per 4 of
        // gMillisecs, a full wave in 1440; 300 degrees per unit of x puts two and a half waves
        // across a flag 3 wide. Normals must be renewed afterwards for the lighting to follow.
        e3d::VertexCoords(surf, v, x, y, float(std::sin((double(phase) + x * 300.0) * kDeg) * depth));
    }
    e3d::UpdateNormals(mesh);
    e3d::EntityAlpha(mesh, alpha);
}

void TFlag::DestroyFlag()
{
    if (mesh) e3d::FreeEntity(mesh);
    mesh.reset();
    surf.reset();
    if (brush) e3d::FreeBrush(brush);
    brush.reset();
}

TFlag* MatchFlag(int side) { return side == 1 || side == 2 ? Flags().side[side - 1].get() : nullptr; }

void UpdateMatchFlags(float alpha)
{
    for (auto& f : Flags().side)
        if (f) f->Update(alpha);
}

// The side picks the slot, while front picks the place on screen. The old flag's mesh and brush
// are released before its slot is refilled, so a side can be given a new flag at any time.
int CreateFlag(TMatchEngine& engine, int side, const std::string& path, int front)
{
    if (side != 1 && side != 2) return 0;
    auto& slot = Flags().side[side - 1];
    if (slot) slot->DestroyFlag();
    slot.reset(TFlag::Create(path, camera_match, front, 3, 0.15f, 32));
    (void)engine;
    return 0;
}

// The camera's hold on the scenery is dropped before the handles go. Borrowed stands and boards
// are only made invisible and let go, never freed here, while flags, crowd and textures are freed.
void FreeLooks()
{
    for (auto& f : Flags().side)
        if (f) {
            f->DestroyFlag();
            f.reset();
        }
    SetObscuringScenery({}, {});
    TLooksScene& s = LooksScene();
    // The stands and boards are the engine's: no longer drawn, freed with it.
    for (e3d::EntityPtr* e : {&s.stadium, &s.hoarding}) {
        if (*e) e3d::EntityAlpha(*e, 0);
        e->reset();
    }
    for (e3d::EntityPtr& h : s.hoardings) {
        if (h) e3d::EntityAlpha(h, 0);
        h.reset();
    }
    for (e3d::TexturePtr& t : s.hoardingTex) Free(t);
    for (e3d::EntityPtr* e : {&s.flag1, &s.flag2, &s.flag3, &s.flag4, &s.fans}) Free(*e);
    Free(s.fanTex);
    s.fanPixmap.reset();
}

} // namespace looks
