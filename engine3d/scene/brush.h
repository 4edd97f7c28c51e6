#pragma once
// A material: colour, alpha, shininess, blend, effect bits and up to eight
// texture layers drawn at one frame. Brushes are used by value: painting
// copies the values, the textures themselves are shared.
#include "engine3d/scene/handles.h"

#include <array>
#include <string>

namespace e3d {

class TBrush {
public:
    int no_texs = 0;
    std::string name;
    float red = 1.0f, green = 1.0f, blue = 1.0f;
    float alpha = 1.0f;
    float shine = 0.0f;
    int blend = 0;
    int fx = 0;
    int tex_frame = 0;
    std::array<TexturePtr, 8> tex{};

    // Colour given 0..255.
    static BrushPtr CreateBrush(float red = 255, float green = 255, float blue = 255);
    // Layer 0 loaded from the file (absent when it is not found), no_texs 1;
    // the scales are accepted and not used.
    static BrushPtr LoadBrush(const std::string& file, int flags = 1, float u_scale = 1, float v_scale = 1);
    // Copies: changing them changes nothing until painted back.
    static BrushPtr GetEntityBrush(const EntityPtr& entity);
    static BrushPtr GetSurfaceBrush(const SurfacePtr& surface);
    // 1 when the two merge: everything but name and tex_frame equal, textures by identity.
    static int CompareBrushes(const BrushPtr& a, const BrushPtr& b);

    BrushPtr Copy() const { return std::make_shared<TBrush>(*this); }
    int FreeBrush() { return 0; }
    int BrushColor(float r, float g, float b);
    int BrushAlpha(float a) { alpha = a; return 0; }
    int BrushShininess(float s) { shine = s; return 0; }
    // The frame is clamped to the texture's frames; no texture leaves the brush unchanged.
    int BrushTexture(const TexturePtr& texture, int frame = 0, int index = 0);
    int BrushBlend(int b) { blend = b; return 0; }
    int BrushFX(int f) { fx = f; return 0; }
};

} // namespace e3d
