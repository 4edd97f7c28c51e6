#pragma once
// A runner on the 3D course: a game object carrying a copy of the horse
// model in its own coat and jockey colours, placed each step where the
// race's step rules put it, galloping, and labelled with its name in the
// jockey's first colour.
#include "game/life/horse.h"
#include "game/match/core/game_object.h"
#include "platform/pixmap.h"

#include <array>
#include <string>

struct TRaceColour {
    int r = 0, g = 0, b = 0;
    bool operator==(const TRaceColour&) const = default;
};

// The coat by the second letter of the horse's name (upper-cased): A, E,
// I, O, U, L and R have their own; any other letter, or none, the default.
TRaceColour CoatColour(const std::string& name);
// The nine racing colours, pick 1..9 (anything else: the first).
TRaceColour JockeyColour(int pick);
// The texture's key colours recoloured in place, each pixel tested in turn
// on its current value: the coat key, then the first silks key, then the
// second (so silks turned cyan by the first colour take the second too).
void RecolourHorse(TPixmap& pixmap, TRaceColour coat, TRaceColour first, TRaceColour second);

class THorseEngine;

// Where a runner's name label starts on a screen screenWidth wide, from the
// projected point ahead of the runner: its left edge there, kept at least 4
// pixels inside either side so the whole name shows; no label (-1) for a
// runner whose point is off the screen, whose labels would pile up at the edge.
float RaceLabelX(float projectedX, int textWidth, int screenWidth);

class TGameHorse : public TGameObject {
public:
    static constexpr float kAnimSpeed = 3.0f;

    THorse::Ptr pHorse;
    e3d::TexturePtr m_HorseTex;
    // The course's shared gloss cube map on the second texture layer (with
    // the detail option), else null.
    e3d::TexturePtr m_ShadowTex;
    int CANIM_RUN = 0;
    float CANIM_SPEED = kAnimSpeed;
    int hatcolr = 0, hatcolg = 0, hatcolb = 0;
    int lane = 0;

    // The runner of the lane (from 1), on a copy of model with the coat
    // recoloured from coatPixmap (each may be null: no pictures).
    static TGameHorse* Create(const THorse::Ptr& horse, int lane, const e3d::EntityPtr& model,
                              const PixmapPtr& coatPixmap, const e3d::TexturePtr& gloss = nullptr);

    void Update() override;
    void MoveAndGroove() override;
    void Draw() override {}
    void DoText() override;
    void AddReplayFrame(int) override {}

    // Where the step rules put the runner this step (its position, not its nose).
    float courseZ = 0;

protected:
    void FreeObjectSpecifics() override;
};
