#pragma once
// The music builder's instruments: each renders one note (or chord, or drum
// hit) into a mono buffer that starts at the note's onset and includes its
// release.
#include <vector>

#include "tools/assetgen/music_script.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

// notes: MIDI numbers (already shifted); seconds: the written length.
Mono renderMelodic(const Instrument& inst, const std::vector<int>& notes, double seconds, double velocity,
                   Rng& rng);
Mono renderDrum(const Instrument& inst, double velocity, Rng& rng);

} // namespace assetgen
