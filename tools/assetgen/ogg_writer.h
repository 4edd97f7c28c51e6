#pragma once
// Ogg Vorbis output for the sound and music builders.
#include <string>

#include "tools/assetgen/synth.h"

namespace assetgen {

// Encodes at kRate with variable bit rate quality -0.1..1. The stream serial
// number is derived from the title, so equal input gives equal bytes.
// Throws std::runtime_error naming the path on failure.
void writeOgg(const std::string& path, const Mono& mono, double quality, const std::string& title);
void writeOgg(const std::string& path, const Stereo& stereo, double quality, const std::string& title);

} // namespace assetgen
