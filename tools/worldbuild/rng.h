#pragma once
// The builder's own seeded generator: the same seed gives the same world on
// every machine (integer arithmetic only, no library distributions).
#include <cstdint>

class WorldRng {
public:
    explicit WorldRng(std::uint64_t seed) { seedWith(seed); }

    void seedWith(std::uint64_t seed)
    {
        std::uint64_t x = seed;
        for (auto& s : s_) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }

    std::uint64_t next()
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
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};
