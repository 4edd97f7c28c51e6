// The session's seed: TVL_SEED repeats a session; without it every session
// draws a new one from the clock and the system's entropy source.
#include "app/random.h"
#include "start/session_seed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

TEST(SessionSeed, TvlSeedIsTakenWhenItIsAWholeNumber)
{
    // A refused value sets `problem` and leaves `repeated` false, while a missing one leaves both
    // unset, so a caller can tell a mistyped seed from no seed at all.
    struct Case {
        const char* value;
        bool repeated;
        std::uint64_t seed;
        bool problem;
    };
    const Case cases[] = {
        {"42", true, 42, false},
        {"0", true, 0, false},
        {"18446744073709551615", true, 18446744073709551615ULL, false},
        {"18446744073709551616", false, 0, true},   // beyond 64 bits
        {"-1", false, 0, true},
        {"42x", false, 0, true},
        {" 42", false, 0, true},
        {"", false, 0, false},                     // set but empty: as unset
        {nullptr, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        const TSessionSeed s = ChooseSessionSeed(c.value);
        EXPECT_EQ(s.repeated, c.repeated);
        // A seed that is not repeated is freshly drawn and cannot be foretold, so the zeros in
        // those rows are placeholders and are not compared.
        if (c.repeated) {
            EXPECT_EQ(s.seed, c.seed);
        }
        EXPECT_EQ(!s.problem.empty(), c.problem);
    }
}

TEST(SessionSeed, FreshSeedsDiffer)
{
    std::set<std::uint64_t> seeds;
    // The set drops duplicates, so its size reaches 64 only if no two draws were equal.
    for (int i = 0; i < 64; ++i) seeds.insert(ChooseSessionSeed(nullptr).seed);
    EXPECT_EQ(seeds.size(), 64u);
}

TEST(SessionSeed, SeedSessionSeedsTheGameGeneratorFromTvlSeed)
{
    const char* before = std::getenv("TVL_SEED");
    // Copied at once, because a later setenv or unsetenv may invalidate the pointer that getenv
    // returned.
    const std::string kept = before ? before : "";
    setenv("TVL_SEED", "42", 1);
    EXPECT_EQ(SeedSession(), 42u);
    EXPECT_EQ(RndSeed(), 42u);
    const int first = Rand(1, 1000000);
    // Seeding again with 42 restarts the generator, so its first draw must repeat.
    SeedSession();
    EXPECT_EQ(Rand(1, 1000000), first);
    unsetenv("TVL_SEED");
    const std::uint64_t a = SeedSession(), b = SeedSession();
    EXPECT_NE(a, b);
    // A variable that was not set before needs no step here, as the unsetenv above already left it
    // so.
    if (before) setenv("TVL_SEED", kept.c_str(), 1);
}

} // namespace
