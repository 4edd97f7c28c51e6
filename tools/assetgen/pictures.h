#pragma once
#include <string>
#include <vector>

namespace assetgen {

// Draws one picture (JPEG) from the parameter file and writes it to each
// output path: "splash" (the start-up splash), "exit" (the exit splash) or
// "background" (the main menus' background). titleFont letters the title.
void buildPicture(const std::string& which, const std::string& paramsPath, const std::string& titleFont,
                  const std::vector<std::string>& outputs);

} // namespace assetgen
