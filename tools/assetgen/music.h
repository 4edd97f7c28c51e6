#pragma once
#include <string>

#include "tools/assetgen/music_script.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

// Renders a score as a seamless loop: whatever rings past the loop's end
// (releases, reverb) is folded back onto its start.
Stereo renderScore(const Score& score);

// Note script in, Ogg Vorbis (stereo) out.
void buildMusic(const std::string& scriptPath, const std::string& outPath);

} // namespace assetgen
