#pragma once
#include <string>
#include <vector>

#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

// Synthesises one effect from its parameter record (recipe name and values).
// Throws std::runtime_error with the record's file and line for an unknown
// recipe or a missing value.
Mono synthesiseEffect(const Record& r);

// Writes every sound named in the parameter file into outDir (Ogg Vorbis, mono).
void buildSounds(const std::string& paramsPath, const std::string& outDir);

} // namespace assetgen
