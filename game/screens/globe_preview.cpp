#include "game/screens/globe_preview.h"

#include "app/applog.h"
#include "app/program_constants.h"
#include "game/model/player_layout.h"
#include "game/model/shirt_number.h"
#include "game/screens/menu_globe.h"
#include "game/shell/actor_models.h"
#include "game/shell/colours.h"
#include "game/shell/loaders.h"
#include "game/shell/loaders_3d.h"

namespace {

// The footballers' entity effects and texture flags.
constexpr int kEntityFX = 5;
constexpr int kLoadMyTexture = 9;
// The weight units of 80 kg (8 x 1.094 x 20): the build the model has as it is.
constexpr float kAverageWeightUnits = 8 * 1.094f * 20;
// The standing frame of the footballer's one animation.
constexpr float kStandFrame = 1;
// Where the figure stands before the player camera (64 degrees wide): 80
// units ahead, a 180 cm footballer is some 320 pixels tall, in the middle
// of the free area left of the wizard's panels; his feet stay on one line
// so that a taller build grows upwards. (At 400 units ahead he stood 60
// pixels tall in a 470-pixel area.)
constexpr float kPreviewX = -25, kPreviewZ = 80;
constexpr float kPreviewFeetY = -0.5f * 1.9f * 1.094f * 20;

uint32_t Argb(int r, int g, int b) { return 0xFF000000u | uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255); }

// The boot colour codes of a footballer without a person: both 0, made
// different (the second becomes 9).
constexpr int kBootCodeA = 0, kBootCodeB = 9;

} // namespace

PixmapPtr ComposePlayerTexture(const PixmapPtr& kitIn, const PixmapPtr& skin, const PixmapPtr& hair,
                               const TPlayerTextureParts& parts)
{
    if (!kitIn) return nullptr;
    PixmapPtr kit = kitIn->Format() == PF_RGBA8888 ? CopyPixmap(kitIn) : ConvertPixmap(kitIn, PF_RGBA8888);
    if (parts.number > 0) PaintShirtNumber(kit, parts.number, parts.numberR, parts.numberG, parts.numberB);
    if (!skin) return kit;
    const uint32_t eye = Argb(parts.eyeR, parts.eyeG, parts.eyeB);
    const uint32_t bootA = Argb(parts.bootAR, parts.bootAG, parts.bootAB);
    const uint32_t bootB = Argb(parts.bootBR, parts.bootBG, parts.bootBB);
    const int w = kit->Width(), h = kit->Height();
    for (int x = playerlayout::kBodyLeft; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const uint32_t s = ReadPixel(skin, x, y) | 0xFF000000u;
            uint32_t out = s;
            bool hairLaid = false;
            if (parts.hairStyle != 1 && hair && x < hair->Width() && y < hair->Height()) {
                const uint32_t p = ReadPixel(hair, x, y);
                const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
                if (r != 255 && g != 255 && b != 255) {
                    out = p | 0xFF000000u;
                    hairLaid = true;
                }
            }
            if (!hairLaid) {
                const uint32_t rgb = s & 0xFFFFFFu;
                if (rgb == 0x000080u)
                    out = eye;
                else if (rgb == 0xFF00FFu)
                    out = bootA;
                else if (rgb == 0x00FFFFu)
                    out = bootB;
            }
            WritePixel(kit, x, y, out);
        }
    return kit;
}

void TGlobePreview::Create()
{
    Free();
    if (!playermesh) {
        AppLog("New player preview: no footballer model; the preview stays empty", LOG_ERROR);
        return;
    }
    mesh_ = e3d::CopyEntity(playermesh);
    if (!mesh_) return;
    e3d::ShowEntity(mesh_);
    // The model's bind pose lies along z; its first frame (standing) turns
    // it upright, as the build scale expects.
    e3d::SetAnimTime(mesh_, kStandFrame, 0);
    e3d::EntityFX(mesh_, kEntityFX);
    e3d::RotateEntity(mesh_, 0, 0, 0);
    e3d::PositionEntity(mesh_, kPreviewX, kPreviewFeetY, kPreviewZ);
    gNewPlayerModel = mesh_;
}

void TGlobePreview::Free()
{
    if (kitTex_) e3d::FreeTexture(kitTex_);
    if (kitTex2_) e3d::FreeTexture(kitTex2_);
    kitTex_.reset();
    kitTex2_.reset();
    if (mesh_) e3d::FreeEntity(mesh_);
    mesh_.reset();
    composed_.reset();
    if (gNewPlayerModel) gNewPlayerModel.reset();
}

void TGlobePreview::Dress(const TNewPlayerDress& dress)
{
    if (!mesh_) return;
    AppLog("CreatePlayerColours Team:1   SelNo:1");
    if (kitTex_) e3d::FreeTexture(kitTex_);
    if (kitTex2_) e3d::FreeTexture(kitTex2_);
    kitTex_.reset();
    kitTex2_.reset();
    TPlayerTextureParts parts;
    parts.number = dress.squadNumber;
    parts.hairStyle = dress.hairStyle;
    parts.eyeR = dress.eyeR;
    parts.eyeG = dress.eyeG;
    parts.eyeB = dress.eyeB;
    GetColour(kBootCodeA, parts.bootAR, parts.bootAG, parts.bootAB);
    GetColour(kBootCodeB, parts.bootBR, parts.bootBG, parts.bootBB);
    const PixmapPtr kit = LoadMyPixmapPNG(dress.kitPath);
    const PixmapPtr skin = dress.skinPath.empty() ? nullptr : LoadMyPixmapPNG(dress.skinPath);
    const PixmapPtr hair = dress.hairPath.empty() ? nullptr : LoadMyPixmapPNG(dress.hairPath);
    composed_ = ComposePlayerTexture(kit, skin, hair, parts);
    if (!composed_) return;
    kitTex_ = e3d::TextureFromPixmap(composed_, kLoadMyTexture);
    if (kitTex_) e3d::EntityTexture(mesh_, kitTex_, 0, 0);
    if (gDetail) {
        kitTex2_ = LoadMyTexture("Media/Player/MyCube.png", 128);
        if (kitTex2_) {
            e3d::TextureBlend(kitTex2_, 5);
            e3d::SetCubeMode(kitTex2_, 2);
            e3d::EntityTexture(mesh_, kitTex2_, 0, 1);
        }
    }
}

void TGlobePreview::ModelSize(float& depth, float& width, float& height)
{
    depth = width = height = 0;
    if (!playermesh) return;
    depth = e3d::MeshDepth(playermesh);
    width = e3d::MeshWidth(playermesh);
    height = e3d::MeshHeight(playermesh);
}

void TGlobePreview::Scale(float x, float y, float z)
{
    if (!mesh_ || !playermesh) return;
    // The wizard's factors give the figure the height units on y and the
    // weight units across x and z, numbers made for a model of other
    // proportions: taken as they are they draw a footballer four times
    // wider than tall. The height stays; width and thickness keep the
    // model's proportions, widened or narrowed by the weight against 80 kg.
    float depth = 0, width = 0, height = 0;
    ModelSize(depth, width, height);
    const float weightUnits = x * width;
    const float build = weightUnits > 0 ? weightUnits / kAverageWeightUnits : 1.0f;
    (void)z;
    e3d::ScaleEntity(mesh_, y * build, y, y * build);
}

void InstallGlobePreview()
{
    static TGlobePreview preview;
    SetNewPlayerPreview(&preview);
}
