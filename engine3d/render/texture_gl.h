#pragma once
// Texture names and uploads, and the back buffer copied into a texture.
#include "engine3d/scene/handles.h"

namespace e3d {

// Uploads what the texture prepared (all frames or cube faces with their
// mipmap levels) if it has not been uploaded; the GL name of the frame.
unsigned BindTextureName(TTexture& tex, int frame);
// Copies the top-left corner of the screen into mipmap level of the frame.
int CopyBackBuffer(const TexturePtr& tex, int level = 0, int frame = 0);

} // namespace e3d
