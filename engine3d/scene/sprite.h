#pragma once
// A mesh of one textured quad that the sprite pass turns towards the camera,
// with its own roll, scale and handle.
#include "engine3d/scene/mesh.h"

namespace e3d {

class TSprite;
using SpritePtr = std::shared_ptr<TSprite>;

class TSprite : public TMesh {
public:
    float angle = 0;                 // roll about the view axis, degrees
    float scale_x = 1, scale_y = 1;
    float handle_x = 0, handle_y = 0;
    int view_mode = 1;               // 2 keeps its own orientation, else faces the camera

    static SpritePtr CreateSprite(const EntityPtr& parent = nullptr);
    // Additive unless flags has 2 (alpha) or 4 (masked).
    static SpritePtr LoadSprite(const std::string& file, int flags = 1, const EntityPtr& parent = nullptr);

    int RotateSprite(float a) { angle = a; return 0; }
    int ScaleSprite(float x, float y) { scale_x = x; scale_y = y; return 0; }
    int HandleSprite(float x, float y) { handle_x = x; handle_y = y; return 0; }
    int SpriteViewMode(int mode) { view_mode = mode; return 0; }

    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;

    // Makes mat_sp, the matrix the sprite is drawn with, for a camera with
    // this world matrix. The renderer's sprite pass calls it every frame.
    const TMatrix& PlaceSprite(const TMatrix& camera_world);
};

} // namespace e3d
