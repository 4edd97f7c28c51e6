#pragma once
#include <string>

namespace assetgen {

// The settings window's logo (PNG), the default picture of the user's
// footballer (JPEG, a neutral silhouette) and the default language's flag
// (PNG), from the parameter file; titleFont letters the logo.
void buildEmblems(const std::string& paramsPath, const std::string& titleFont, const std::string& logoOut,
                  const std::string& personOut, const std::string& flagOut);

} // namespace assetgen
