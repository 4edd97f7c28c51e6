#pragma once
// The builder's own seeded generator: the same seed gives the same world on
// every machine (integer arithmetic only, no library distributions).
#include "app/random.h"

#include <cstdint>

class WorldRng {
public:
    explicit WorldRng(std::uint64_t seed) { seedWith(seed); }

    void seedWith(std::uint64_t seed) { core_.Seed(seed); }

    std::uint64_t next() { return core_.Next64(); }

    // A whole number from the inclusive range between a and b.
    int rand(int a, int b)
    {
        if (a > b) {
            int t = a; a = b; b = t;
        }
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
        return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
    }

    // A real from a up to but not including b.
    double rnd(double a, double b) { return a + (b - a) * unit(); }

    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    bool chance(int percent) { return rand(1, 100) <= percent; }

private:
    // The game's generator core; the builder keeps its own range mapping so
    // that a world's rows never change with the game's.
    TRandom core_;
};
