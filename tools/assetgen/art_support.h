#pragma once
// Small pieces the picture builders share: colours from parameter records and
// writers that make the output's folder first.
#include <string>

#include "tools/assetgen/image.h"
#include "tools/assetgen/params.h"

namespace assetgen {

// "red,green,blue" (0..255) under `key`; throws std::runtime_error with the
// record's file:line when it is missing (and has no fallback) or malformed.
Rgba recordColour(const Record& r, const std::string& key, const std::string& fallback = "");

// writePng / writeJpeg after creating the folder the file goes into.
void savePng(const std::string& path, const Image& img);
void saveJpeg(const std::string& path, const Image& img, int quality);

} // namespace assetgen
