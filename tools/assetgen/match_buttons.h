#pragma once
// The match screen's own image buttons: Skip (the rest of a career match
// simulated), Replay, Rematch (32 x 32) and RematchSmall (16 x 16), each a
// rounded face with a white symbol drawn in code.
#include <string>

namespace assetgen {

// Writes Skip.png, Replay.png, Rematch.png and RematchSmall.png into folder.
void buildMatchButtons(const std::string& folder);

} // namespace assetgen
