/*
 * Implements a xoshiro256** generator and keeps two independent instances, one for the game and
 * one for visual effects. Range functions each consume one raw draw, so adding, dropping or
 * reordering a call shifts all later numbers of that instance.
 */
#include "app/random.h"

#include <cmath>

namespace {

// Advances x in place, so the four calls in Seed give four different state words, and even seed 0
// cannot leave the state all zero.
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void TRandom::Seed(std::uint64_t seed)
{
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& w : s_)
        w = splitmix(x);
}

// xoshiro256**: small, fast and the same on every machine.
std::uint64_t TRandom::next()
{
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double TRandom::Next01()
{
    // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int TRandom::Rand(int a, int b)
{
    if (a > b) { const int t = a; a = b; b = t; }
    // Widening before the subtraction avoids int overflow for far-apart bounds. Rand(6) swaps to
    // 1..6, giving span 6; a raw draw of 2^63 then yields 1 + 3 = 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Multiply-shift keeps the draw free of modulo bias worth speaking of.
    const unsigned __int128 m = static_cast<unsigned __int128>(next()) * span;
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 64));
}

double TRandom::Rnd(double a, double b)
{
    if (a > b) { const double t = a; a = b; b = t; }
    const double v = a + Next01() * (b - a);
    // Rounding must never reach the upper bound.
    return (v >= b && b > a) ? std::nextafter(b, a) : v;
}

TRandom& GameRandom()
{
    static TRandom r;
    return r;
}

TRandom& FxRandom()
{
    static TRandom r(kFirstFxSeed);
    return r;
}

int Rand(int a, int b) { return GameRandom().Rand(a, b); }
double Rnd(double a, double b) { return GameRandom().Rnd(a, b); }
void SeedRnd(std::uint64_t seed) { GameRandom().Seed(seed); }
std::uint64_t RndSeed() { return GameRandom().GetSeed(); }

int FxRand(int a, int b) { return FxRandom().Rand(a, b); }
double FxRnd(double a, double b) { return FxRandom().Rnd(a, b); }
void FxSeedRnd(std::uint64_t seed) { FxRandom().Seed(seed); }
