#pragma once
// Benchmarks that draw measure the real graphics backend only. The null
// backend draws nothing, so a figure measured on it is no figure: the
// benchmark stops with an error instead of printing one. (A program whose
// other benchmarks switch to the null backend must not hold one that draws.)
#include "platform/system.h"

#include <benchmark/benchmark.h>

inline bool SkipOnNullBackend(benchmark::State& state)
{
    if (!NullBackend()) return false;
    state.SkipWithError("the null backend draws nothing: no figure (run in a real window, under Xvfb)");
    return true;
}
