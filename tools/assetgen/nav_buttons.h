#pragma once
// The image buttons of the career screens' title and navigation bars: a
// rounded face with a white symbol, or lettering, drawn from buttons.txt.
#include <string>

namespace assetgen {

// Writes every "button" record's picture as <folder>/<name>.png; "logo"
// records are lettered with the title font.
void buildNavButtons(const std::string& paramsPath, const std::string& titleFont, const std::string& folder);

} // namespace assetgen
