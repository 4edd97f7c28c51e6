/*
 * Builds and draws the horses seen on the 3D course. Create copies the shared model, paints a
 * private coat texture from the horse's name and two random silks colours, and starts the run
 * animation. After that MoveAndGroove copies courseZ into z and moves the mesh, Update keeps the
 * animation going, and DoText draws the name at the projected position. Without a model the object
 * still has its lane, position and colours, and the mesh steps are skipped.
 */
#include "game/sidegames/race_horse.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/text.h"
#include "game/match/core/match_globals.h"
#include "game/shell/frame_display.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <cctype>

TRaceColour CoatColour(const std::string& name)
{
    // The second letter picks the coat, in either case: "Red" gives E, nearly black. Shorter names
    // and other letters get the brown default.
    if (name.size() < 2) return {80, 50, 5};
    switch (std::toupper(static_cast<unsigned char>(name[1]))) {
    case 'A': return {150, 80, 0};
    case 'E': return {10, 10, 10};
    case 'I': return {125, 75, 15};
    case 'O': return {125, 65, 0};
    case 'U': return {100, 70, 30};
    case 'L': return {200, 200, 200};
    case 'R': return {128, 128, 128};
    default: return {80, 50, 5};
    }
}

TRaceColour JockeyColour(int pick)
{
    static constexpr TRaceColour kColours[9] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                                {255, 255, 0}, {0, 255, 255}, {192, 0, 192},
                                                {255, 120, 0}, {5, 25, 185},  {175, 5, 150}};
    // Picks run from 1 to 9; anything outside falls back to the first colour, red.
    return kColours[(pick >= 1 && pick <= 9) ? pick - 1 : 0];
}

void RecolourHorse(TPixmap& pixmap, TRaceColour coat, TRaceColour first, TRaceColour second)
{
    auto rgb = [](TRaceColour c) {
        return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
    };
    // These three colours mark the coat and silks areas in the source picture. Only exact matches
    // are replaced, so shaded or blended pixels stay as they are; alpha is kept.
    const uint32_t coatKey = rgb({170, 100, 0}), firstKey = rgb({0, 255, 0}), secondKey = rgb({0, 255, 255});
    for (int y = 0; y < pixmap.Height(); ++y)
        for (int x = 0; x < pixmap.Width(); ++x) {
            const uint32_t argb = pixmap.ReadPixel(x, y);
            const uint32_t alpha = argb & 0xFF000000u;
            uint32_t c = argb & 0x00FFFFFFu;
            if (c == coatKey) c = rgb(coat);
            if (c == firstKey) c = rgb(first);
            if (c == secondKey) c = rgb(second);
            if (c != (argb & 0x00FFFFFFu)) pixmap.WritePixel(x, y, alpha | c);
        }
}

TGameHorse* TGameHorse::Create(const THorse::Ptr& horse, int lane, const e3d::EntityPtr& model,
                               const PixmapPtr& coatPixmap, const e3d::TexturePtr& gloss)
{
    AppLog("Creating horse:" + IntToText(lane) + " " + (horse ? horse->m_Name : std::string()));
    TGameHorse* h = Make<TGameHorse>();
    h->pHorse = horse;
    h->lane = lane;
    h->obType = kHorse;
    // Lanes are 48 units apart: lane 1 stands at -602 and lane 15 at 70.
    h->x = 48.0f * static_cast<float>(lane) - 650.0f;
    // The silks only look: they draw from the effects' generator, so the
    // race's numbers are the same with pictures and without.
    const TRaceColour first = JockeyColour(FxRand(1, 9)), second = JockeyColour(FxRand(1, 9));
    h->hatcolr = first.r;
    h->hatcolg = first.g;
    h->hatcolb = first.b;
    if (!model) return h;
    h->mesh = e3d::CopyEntity(model);
    e3d::PositionEntity(h->mesh, h->x, 0, 0);
    e3d::RotateEntity(h->mesh, 0, 180, 0);
    e3d::EntityType(h->mesh, 2);
    e3d::EntityFX(h->mesh, gEntityFX);
    e3d::NameEntity(h->mesh, "Horse");
    h->CANIM_RUN = e3d::ExtractAnimSeq(h->mesh, 14, 55);
    e3d::Animate(h->mesh, 3, h->CANIM_SPEED, h->CANIM_RUN, 0);
    if (coatPixmap) {
        // Recoloured in memory and uploaded: no file in between.
        PixmapPtr coat = CopyPixmap(coatPixmap);
        RecolourHorse(*coat, CoatColour(horse ? horse->m_Name : std::string()), first, second);
        h->m_HorseTex = e3d::TextureFromPixmap(coat);
        if (h->m_HorseTex) e3d::EntityTexture(h->mesh, h->m_HorseTex);
    }
    if (gloss) {
        h->m_ShadowTex = gloss;
        // The gloss goes on texture layer 1, over the coat on layer 0.
        e3d::EntityTexture(h->mesh, gloss, 0, 1);
    }
    return h;
}

void TGameHorse::Update()
{
    if (!mesh) return;
    e3d::ShowEntity(mesh);
    // The run is played as a single pass, so it is started again once it has stopped.
    if (e3d::Animating(mesh) == 0) e3d::Animate(mesh, 3, CANIM_SPEED, CANIM_RUN, 3);
}

void TGameHorse::MoveAndGroove()
{
    // DoText reads z, so this must run first for the name to keep up with the horse.
    z = courseZ;
    if (mesh) e3d::PositionEntity(mesh, x, 0, z);
}

float RaceLabelX(float projectedX, int textWidth, int screenWidth)
{
    // -1 means no label. Otherwise the text is kept 4 pixels inside the edges: on an 800 wide
    // screen, a 100 wide name projected at 780 is drawn at 696. A name too wide to fit starts at
    // 4.
    if (projectedX < 0 || projectedX >= static_cast<float>(screenWidth)) return -1;
    return std::max(4.0f, std::min(projectedX, static_cast<float>(screenWidth - textWidth - 4)));
}

void TGameHorse::DoText()
{
    if (!camera_match || !pHorse) return;
    e3d::CameraProject(camera_match, x, 50, z + 70);
    // A point that is not in front of the camera gets no name.
    if (e3d::ProjectedZ() <= 0) return;
    // Measured in the font it is drawn in.
    SetFrameDrawing(0, 0, 0, 0.5f, ALPHABLEND, 1);
    const float px = RaceLabelX(e3d::ProjectedX(), TextWidth(pHorse->m_Name), screenW);
    if (px < 0) {
        SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
        return;
    }
    const float py = e3d::ProjectedY() - static_cast<float>(TextHeight(pHorse->m_Name)) / 2;
    DrawText(pHorse->m_Name, px, py);
    // The silks colour goes over the black copy, one pixel right and down, so the black shows as
    // an outline.
    SetFrameDrawing(hatcolr, hatcolg, hatcolb, 0.5f, ALPHABLEND, 1);
    DrawText(pHorse->m_Name, px + 1, py + 1);
    // White, full alpha is put back for whatever is drawn next; the early return above does the
    // same.
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
}

void TGameHorse::FreeObjectSpecifics()
{
    pHorse.reset();
    // This texture was made for this horse alone in Create, so it is freed here.
    if (m_HorseTex) e3d::FreeTexture(m_HorseTex);
    m_HorseTex.reset();
    // The gloss is the course's: it is freed with the course.
    m_ShadowTex.reset();
}
