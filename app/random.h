#pragma once
// Random numbers. Everything that can change a result (the day loop, quick
// results, the text match, the 3D match, generation) draws from the one
// seedable generator behind Rand/Rnd, so a seed repeats a run exactly.
// Effects that only look (crowd, birds, weather drawing, hoardings) draw from
// the separate FxRand/FxRnd generator so they cannot shift the game's numbers.
#include <cstdint>

// The seeds the two generators start a program with.
inline constexpr std::uint64_t kFirstGameSeed = 0x1234;
inline constexpr std::uint64_t kFirstFxSeed = 0x5EED;

class TRandom {
public:
    explicit TRandom(std::uint64_t seed = kFirstGameSeed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t GetSeed() const { return seed_; }
    // A whole number from the inclusive range between a and b (either order).
    int Rand(int a, int b);
    // A real from the lower of a and b up to but not including the higher.
    double Rnd(double a, double b);
    // A real in [0, 1).
    double Next01();
    // The raw 64-bit draw, for callers that map it to ranges their own way.
    std::uint64_t Next64() { return next(); }
private:
    std::uint64_t next();
    std::uint64_t s_[4];
    std::uint64_t seed_ = 0;
};

// The game's generator.
TRandom& GameRandom();
// The generator of purely visual effects.
TRandom& FxRandom();

// Rand(n) is 1..n; Rand(a, b) is a..b inclusive.
int Rand(int a, int b = 1);
// Rnd() is [0, 1); Rnd(x) is [0, x); Rnd(a, b) is [a, b).
double Rnd(double a = 1.0, double b = 0.0);
void SeedRnd(std::uint64_t seed);
std::uint64_t RndSeed();

int FxRand(int a, int b = 1);
double FxRnd(double a = 1.0, double b = 0.0);
void FxSeedRnd(std::uint64_t seed);
