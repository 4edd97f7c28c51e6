/*
 * Sends the 3D engine's textures, sprites, meshes and brushes through the same LoadMyResource
 * steps as the 2D resources, with only the log texts and the engine call differing.
 */
#include "game/shell/loaders_3d.h"

#include "game/shell/loaders.h"

e3d::TexturePtr LoadMyTexture(const std::string& path, int flags)
{
    // p is the path as GameFilePath completed it, not the caller's. The flags reach the engine
    // unchanged.
    return LoadMyResource(path, kTextureTexts, [&](const std::string& p) { return e3d::LoadTexture(p, flags); });
}

e3d::SpritePtr LoadMySprite(const std::string& path, int flags, const e3d::EntityPtr& parent)
{
    return LoadMyResource(path, kSpriteTexts, [&](const std::string& p) { return e3d::LoadSprite(p, flags, parent); });
}

e3d::EntityPtr LoadMyMesh(const std::string& path, const e3d::EntityPtr& parent)
{
    return LoadMyResource(path, kMeshTexts, [&](const std::string& p) { return e3d::LoadMesh(p, parent); });
}

e3d::EntityPtr LoadMyAnimMesh(const std::string& path, const e3d::EntityPtr& parent)
{
    return LoadMyResource(path, kAnimMeshTexts, [&](const std::string& p) { return e3d::LoadAnimMesh(p, parent); });
}

e3d::BrushPtr LoadMyBrush(const std::string& path, int flags)
{
    // The last two arguments are fixed at 1; callers cannot vary them.
    return LoadMyResource(path, kBrushTexts, [&](const std::string& p) { return e3d::LoadBrush(p, flags, 1, 1); });
}
