#pragma once
// The casino's pictures: playing cards, their back and the result banners of
// the card table (Media/Casino/BlackJack/), drawn from casino.txt.
#include <string>

namespace assetgen {

// Writes every casino picture under dataFolder; lettering uses fontPath.
void buildCasinoArt(const std::string& paramsPath, const std::string& fontPath, const std::string& dataFolder);

} // namespace assetgen
