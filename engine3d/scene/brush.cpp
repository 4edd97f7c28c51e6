/*
 * Builds and edits materials, and decides whether two of them can be merged. A brush taken from an
 * entity or surface is a detached copy that still points at the same textures, which is what lets
 * CompareBrushes tell textures apart by pointer.
 */
#include "engine3d/scene/brush.h"

#include "engine3d/scene/entity.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

#include <algorithm>

namespace e3d {

BrushPtr TBrush::CreateBrush(float r, float g, float b)
{
    auto brush = std::make_shared<TBrush>();
    brush->BrushColor(r, g, b);
    return brush;
}

int TBrush::BrushColor(float r, float g, float b)
{
    red = r / 255.0f;
    green = g / 255.0f;
    blue = b / 255.0f;
    return 0;
}

BrushPtr TBrush::LoadBrush(const std::string& file, int flags, float, float)
{
    auto brush = std::make_shared<TBrush>();
    brush->tex[0] = TTexture::LoadTexture(file, flags);
    // Set to 1 even when no texture came back, so the layer count does not prove that tex[0] is
    // non-null.
    brush->no_texs = 1;
    return brush;
}

int TBrush::BrushTexture(const TexturePtr& texture, int frame, int index)
{
    if (!texture || index < 0 || index > 7) return 0;
    tex[size_t(index)] = texture;
    // Highest layer used so far plus one, never lowered here: index 2 on a fresh brush gives 3,
    // with layers 0 and 1 still null.
    no_texs = std::max(no_texs, index + 1);
    // One frame serves all layers, so the last call decides it; the inner max keeps the clamp
    // range valid for a texture with no frames.
    tex_frame = std::clamp(frame, 0, std::max(0, texture->no_frames - 1));
    return 0;
}

BrushPtr TBrush::GetEntityBrush(const EntityPtr& entity)
{
    if (!entity || entity->freed || !entity->brush) return nullptr;
    return entity->brush->Copy();
}

BrushPtr TBrush::GetSurfaceBrush(const SurfacePtr& surface)
{
    if (!surface || !surface->brush) return nullptr;
    return surface->brush->Copy();
}

int TBrush::CompareBrushes(const BrushPtr& a, const BrushPtr& b)
{
    if (!a && !b) return 1;
    if (!a || !b) return 0;
    if (a->no_texs != b->no_texs || a->red != b->red || a->green != b->green || a->blue != b->blue ||
        a->alpha != b->alpha || a->shine != b->shine || a->blend != b->blend || a->fx != b->fx)
        return 0;
    for (size_t i = 0; i < a->tex.size(); ++i) {
        const TexturePtr& ta = a->tex[i];
        const TexturePtr& tb = b->tex[i];
        if (!ta && !tb) continue;
        if (!ta || !tb) return 0;
        // The same GL names means the same texture object.
        if (ta != tb || ta->blend != tb->blend || ta->coords != tb->coords) return 0;
    }
    return 1;
}

} // namespace e3d
