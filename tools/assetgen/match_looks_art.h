#pragma once
// The 3D match's scenery pictures: hoardings of invented advertisers, the
// crowd's figures with the marker colours the match recolours, the day and
// night sky box, the footballers' shadow and team-mate cursor, and invented
// flags of the nations in their home colours.
#include <functional>
#include <string>

namespace assetgen {

// A kit colour code's red, green and blue; false for an unknown code.
using KitColourFn = std::function<bool(int code, int& r, int& g, int& b)>;

// Writes the pictures under the data folder; nations.csv gives the nations
// (NationIm_1.png, the default language's flag, is drawn elsewhere).
void buildMatchLooksArt(const std::string& paramsPath, const std::string& fontPath, const std::string& nationsCsv,
                        const std::string& dataFolder, const KitColourFn& kitColour);

} // namespace assetgen
