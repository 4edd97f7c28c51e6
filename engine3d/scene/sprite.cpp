/*
 * Builds camera-facing quads and works out the matrix they are drawn with. Loading goes through
 * CreateSprite for the quad and then adds a texture and a blend mode. PlaceSprite derives mat_sp
 * from the camera and the sprite's own fields without changing mat, so it can be called again for
 * another camera.
 */
#include "engine3d/scene/sprite.h"

#include "engine3d/scene/brush.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

namespace e3d {

SpritePtr TSprite::CreateSprite(const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    auto sp = std::make_shared<TSprite>();
    sp->Attach("Sprite", parent);
    SurfacePtr s = sp->CreateSurface();
    // The v coordinate runs downwards, so the lower corners (y -1) take v 1 and the picture stands
    // upright.
    s->AddVertex(-1, -1, 0, 0, 1);
    s->AddVertex(-1, 1, 0, 0, 0);
    s->AddVertex(1, 1, 0, 1, 0);
    s->AddVertex(1, -1, 0, 1, 1);
    s->AddTriangle(0, 1, 2);
    s->AddTriangle(0, 2, 3);
    sp->brush->fx = 1;   // full-bright
    return sp;
}

SpritePtr TSprite::LoadSprite(const std::string& file, int flags, const EntityPtr& parent)
{
    SpritePtr sp = CreateSprite(parent);
    if (!sp) return nullptr;
    sp->EntityTexture(TTexture::LoadTexture(file, flags), 0, 0);
    if (!(flags & 2) && !(flags & 4)) sp->brush->blend = 3;   // add
    return sp;
}

EntityPtr TSprite::CopyEntity(const EntityPtr& parent)
{
    if (freed || Dead(parent)) return nullptr;
    auto sp = std::make_shared<TSprite>();
    CopyEntityFrame(sp, parent);
    // A copy starts visible even when its source is hidden.
    sp->hide = 0;
    sp->auto_fade = auto_fade;
    sp->fade_near = fade_near;
    sp->fade_far = fade_far;
    // The brush is duplicated but surf_list below is shared, so recolouring one sprite leaves the
    // other alone while a change to the quad shows in both.
    sp->brush = brush->Copy();
    sp->obscurer = obscurer;
    sp->no_surfs = no_surfs;
    sp->surf_list = surf_list;
    sp->mat_sp = mat_sp;
    sp->angle = angle;
    sp->scale_x = scale_x;
    sp->scale_y = scale_y;
    sp->handle_x = handle_x;
    sp->handle_y = handle_y;
    sp->view_mode = view_mode;
    return sp;
}

const TMatrix& TSprite::PlaceSprite(const TMatrix& camera_world)
{
    // In this mode roll and handle are ignored; only the scale is applied.
    if (view_mode == 2) {
        mat_sp = mat;
        if (scale_x != 1.0f || scale_y != 1.0f) mat_sp.Scale(scale_x, scale_y, 1);
        return mat_sp;
    }
    // The camera's orientation at the sprite's own position.
    mat_sp = camera_world;
    for (int c = 0; c < 3; ++c) mat_sp.grid[3][c] = mat.grid[3][c];
    // Roll, scale and handle each work on the matrix left by the step before, so their order is
    // part of the result.
    if (angle != 0.0f) mat_sp.RotateRoll(angle);
    if (scale_x != 1.0f || scale_y != 1.0f) mat_sp.Scale(scale_x, scale_y, 1);
    if (handle_x != 0.0f || handle_y != 0.0f) mat_sp.Translate(-handle_x, -handle_y, 0);
    return mat_sp;
}

} // namespace e3d
