#pragma once
#include <string>

namespace assetgen {

// The relations screen's pictures (Media/Relations/<Name>.png, 62 x 82):
// a card with one or more figures per relationship, from the parameter file.
void buildLifeArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
