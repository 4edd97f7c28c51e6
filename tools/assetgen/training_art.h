#pragma once
// The training screen's pictures: its match and challenge buttons
// (Skin/Graphics/Buttons) and the health panel's purchase pictures
// (Media/Health), from a parameter file (params/training.txt).
#include <string>

namespace assetgen {

void buildTrainingArt(const std::string& paramsPath, const std::string& dataOut);

} // namespace assetgen
