#pragma once
// The match's heads-up and overlay pictures: shoot-out marks, cards, the
// injury mark and the mouse pointers (Media/Interface), the call bubble, the
// offside flag and the four cursor arrows (Media/Player), from a parameter
// file (params/match_hud.txt).
#include <string>

namespace assetgen {

void buildMatchHudArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
