#pragma once
#include <string>

namespace assetgen {

// Writes the default skin's images and cursors below dataOut + "/Skin",
// shaped by the parameter file. The gadget images are mostly grey: the GUI
// tints them with the colour scheme when it draws them.
void buildSkin(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
