#pragma once
#include <string>

namespace assetgen {

// The shell's pictures from the parameter file: the delete-all button, the
// colour picker, the default stadium and manager pictures and the stable,
// casino, card table and slot machine backgrounds, written below dataOut
// under the names the game loads.
void buildHomeArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
