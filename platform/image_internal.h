#pragma once
// The textures behind an image, managed by the drawing code.
#include "platform/image.h"

#include <vector>

struct TImage::Gpu {
    std::vector<unsigned> textures;   // one per frame, 0 until uploaded
    std::vector<bool> dirty;          // pixels changed since the upload
    int generation = -1;              // context the textures belong to
};

namespace platform_internal {
// Deletes textures when they belong to the current context.
void ReleaseTextures(const std::vector<unsigned>& textures, int generation);
} // namespace platform_internal
