#pragma once
// The new player's preview in the menu globe's scene: a copy of the game's
// footballer model, dressed in a texture composed in memory from the kit,
// skin and hair pictures, scaled to the chosen build and turned by the globe.
#include "game/screens/new_player_preview.h"
#include "engine3d/engine_api.h"
#include "platform/pixmap.h"

// What a footballer's texture is made of besides the three pictures.
struct TPlayerTextureParts {
    int number = 0;              // shirt number; 0: none
    int numberR = 0, numberG = 0, numberB = 0;
    int hairStyle = 0;           // 1: no hair laid over the head
    int eyeR = 0, eyeG = 0, eyeB = 0;
    int bootAR = 0, bootAG = 0, bootAB = 0;
    int bootBR = 0, bootBG = 0, bootBB = 0;
};

// The footballer's texture: the kit picture with the shirt number painted
// on, the body half (columns from 256) from the skin picture, hair laid over
// it (a hair pixel with no channel at 255), and the skin's marker colours
// turned into the eyes (0, 0, 128) and the two boot colours (255, 0, 255 and
// 0, 255, 255). A missing kit gives nothing; a missing skin or hair picture
// leaves that part as the kit has it.
PixmapPtr ComposePlayerTexture(const PixmapPtr& kit, const PixmapPtr& skin, const PixmapPtr& hair,
                               const TPlayerTextureParts& parts);

class TGlobePreview : public TNewPlayerPreview {
public:
    void Create() override;
    void Free() override;
    bool Exists() const override { return mesh_ != nullptr; }
    void Dress(const TNewPlayerDress& dress) override;
    void ModelSize(float& depth, float& width, float& height) override;
    void Scale(float x, float y, float z) override;

    const e3d::EntityPtr& Mesh() const { return mesh_; }
    const PixmapPtr& Texture() const { return composed_; }

private:
    e3d::EntityPtr mesh_;
    e3d::TexturePtr kitTex_, kitTex2_;
    PixmapPtr composed_;
};

// Installs the preview behind the wizard (the game's start-up).
void InstallGlobePreview();
