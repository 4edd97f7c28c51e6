/*
 * Picks the number that starts the session's random sequence and prints it so that the session can
 * be repeated. SeedSession passes TVL_SEED to ChooseSessionSeed, which falls back to FreshSeed,
 * and hands the result to the generator.
 */
#include "start/session_seed.h"

#include "app/random.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

std::uint64_t Mix(std::uint64_t x)
{
    // splitmix64's finaliser: nearby clock readings give unrelated seeds.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

std::uint64_t FreshSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::uint64_t seed = Mix(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    try {
        std::random_device device;
        // Each draw gives 32 bits; the first fills the upper half, the second the lower.
        const std::uint64_t high = device(), low = device();
        seed ^= Mix((high << 32) ^ low);
    } catch (...) {
        // No entropy source: the clock alone still differs between sessions.
        seed ^= Mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    return seed;
}

TSessionSeed ChooseSessionSeed(const char* environment)
{
    TSessionSeed out;
    // An empty value counts as unset and reports no problem.
    if (environment && *environment) {
        const char* end = environment + std::strlen(environment);
        std::uint64_t value = 0;
        const auto [ptr, ec] = std::from_chars(environment, end, value);
        // The whole text must be one number: "12x" stops before end, "-1" and " 5" do not start
        // with a digit, and 2^64 is out of range.
        if (ec == std::errc() && ptr == end) {
            out.seed = value;
            out.repeated = true;
            return out;
        }
        out.problem = std::string("TVL_SEED is not a whole number from 0 to 18446744073709551615: \"") + environment +
                      "\"; a fresh seed is used";
    }
    out.seed = FreshSeed();
    return out;
}

std::uint64_t SeedSession()
{
    const TSessionSeed chosen = ChooseSessionSeed(std::getenv("TVL_SEED"));
    if (!chosen.problem.empty()) std::fprintf(stderr, "%s\n", chosen.problem.c_str());
    // Has to run before the session's first random draw, or that draw would not follow the seed.
    SeedRnd(chosen.seed);
    std::printf("Random seed %llu%s\n", static_cast<unsigned long long>(chosen.seed),
                chosen.repeated ? " (TVL_SEED)" : "; TVL_SEED=<seed> repeats a session");
    std::fflush(stdout);
    return chosen.seed;
}
