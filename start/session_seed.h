#pragma once
// The seed of a session's random numbers. The game draws a new one every
// session from the wall clock and the system's entropy source; TVL_SEED in
// the environment repeats a session. torvalo-sim, the tests and the
// benchmarks seed the generator themselves with fixed seeds.
#include <cstdint>
#include <string>

struct TSessionSeed {
    std::uint64_t seed = 0;
    bool repeated = false;   // taken from TVL_SEED
    std::string problem;     // why a TVL_SEED given was not used ("" when fine or none)
};

// A whole number 0..2^64-1 in `environment` (TVL_SEED's value, null when
// unset) is the seed; anything else gives a fresh one (with `problem` set
// when a value was given).
TSessionSeed ChooseSessionSeed(const char* environment);
// A seed from the wall clock (nanoseconds) and std::random_device, mixed.
std::uint64_t FreshSeed();
// Seeds the game's generator for this session (TVL_SEED or fresh) and
// prints the seed to standard output; returns it.
std::uint64_t SeedSession();
