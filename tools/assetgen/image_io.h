#pragma once
// Writers for the picture formats the game loads. Both throw std::runtime_error
// with the path in the message when the file cannot be written.
#include <string>

#include "tools/assetgen/image.h"

namespace assetgen {

// 8-bit RGBA PNG (no time stamp chunk, so equal images give equal bytes).
void writePng(const std::string& path, const Image& img);
// Baseline JPEG of the opaque image composited over black.
void writeJpeg(const std::string& path, const Image& img, int quality);

} // namespace assetgen
