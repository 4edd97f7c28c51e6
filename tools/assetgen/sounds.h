#pragma once
#include <string>
#include <vector>

#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

// Building blocks the effect recipes share.
// A decaying sine partial starting at t0 (seconds).
void addTone(Mono& m, double t0, double hz, double tau, double amp, double attack = 0.001);
// A burst of band-passed noise with an exponential decay.
void addNoiseBurst(Mono& m, double t0, double hz, double q, double tau, double amp, Rng& rng,
                   double attack = 0.0005);
// A struck bell or chime: two-operator FM with a decaying brightness.
void addBell(Mono& m, double t0, double hz, double tau, double amp, double ratio = 3.5, double index = 2.0);
// A small metallic clink and a wooden knock.
void addClink(Mono& m, double t0, double hz, double amp, Rng& rng);
void addKnock(Mono& m, double t0, double hz, double amp, Rng& rng);
// A crowd of formant-filtered voices; shouts makes them cheer, not murmur.
Mono crowd(size_t n, int voices, double f0lo, double f0hi, bool shouts, Rng& rng);
// Scales a signal to a given RMS level.
void toRms(Mono& m, double level);
// The tail (rendered beyond loopLen) crossfaded into the start.
Mono loopSeamless(const Mono& long_, size_t loopLen, size_t fade);

// The match's recipes (match_sounds.cpp); throws for an unknown recipe.
Mono synthesiseMatchEffect(const std::string& recipe, const Record& r, Mono m, Rng& rng);

// Synthesises one effect from its parameter record (recipe name and values).
// Throws std::runtime_error with the record's file and line for an unknown
// recipe or a missing value.
Mono synthesiseEffect(const Record& r);

// Writes every sound named in the parameter file into outDir (Ogg Vorbis, mono).
void buildSounds(const std::string& paramsPath, const std::string& outDir);

} // namespace assetgen
