#pragma once
// The race course's pictures (Media/Horse): the horse's coat and silks
// texture with its three key colours, the two trees, the race board and the
// finish post; and the race's sound recipes (the bugle call and the seamless
// hoof-beat loop) for `assetgen sounds`.
#include <string>

#include "tools/assetgen/sounds.h"

namespace assetgen {

void buildRaceArt(const std::string& dataOut);

// "bugle" and "hooves"; throws for another recipe.
bool isRaceRecipe(const std::string& recipe);
Mono synthesiseRaceEffect(const std::string& recipe, const Record& r, Mono m, Rng& rng);

} // namespace assetgen
