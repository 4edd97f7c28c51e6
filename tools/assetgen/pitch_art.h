#pragma once
// The pitch's pictures (Media/Pitch): the tiling grounds of fine, wet, snowy
// and indoor pitches, the five mowing stripe patterns, the rain's eight
// frames and the snow flake, from a parameter file (params/pitch.txt).
#include <string>

namespace assetgen {

void buildPitchArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
