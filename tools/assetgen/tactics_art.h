#pragma once
#include <string>

namespace assetgen {

// The tactics panel's and the match radar's pictures from the parameter
// file, written to dataOut + "Media/Tactics/" under the names the game loads.
void buildTacticsArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
