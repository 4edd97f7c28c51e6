#pragma once
// The game's loaders of 3D engine resources: a missing file is logged and
// gives nothing, a present one goes to the engine and its outcome is logged.
#include "engine3d/engine_api.h"

#include <string>

e3d::TexturePtr LoadMyTexture(const std::string& path, int flags = 1);
e3d::SpritePtr LoadMySprite(const std::string& path, int flags = 1, const e3d::EntityPtr& parent = nullptr);
e3d::EntityPtr LoadMyMesh(const std::string& path, const e3d::EntityPtr& parent = nullptr);
e3d::EntityPtr LoadMyAnimMesh(const std::string& path, const e3d::EntityPtr& parent = nullptr);
e3d::BrushPtr LoadMyBrush(const std::string& path, int flags = 1);
