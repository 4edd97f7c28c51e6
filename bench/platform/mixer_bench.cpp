// Mixing cost per device buffer, and text measuring as the GUI does it.
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <vector>

// Measures two costs apart from any real device or window: mixing a number of looping voices into
// one buffer, and measuring the width of a line of text. The mixing benchmark runs on the null
// backend and calls MixAudio itself, once per iteration.
static void BM_MixBuffer(benchmark::State& state)
{
    SetNullBackend(true);
    StopAllChannels();
    const int voices = int(state.range(0));
    std::vector<int16_t> samples(size_t(MIXER_RATE) * 2, 1000);
    // Looping keeps every voice sounding however many iterations run, so the load stays constant.
    auto sound = CreateSound(samples, 2, 22050, SOUND_LOOP);   // resampled
    std::vector<ChannelPtr> channels;
    for (int i = 0; i < voices; ++i) {
        channels.push_back(PlaySound(sound));
        SetChannelVolume(channels.back(), 0.3f);
    }
    // 1024 frames of two interleaved channels, hence 2048 samples.
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        MixAudio(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["buffer_ms"] = 1024.0 * 1000.0 / MIXER_RATE;
    StopAllChannels();
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(24);

static void BM_TextWidth(benchmark::State& state)
{
    auto font = LoadImageFont("incbin::Bench/DejaVuSans.ttf", 11, SMOOTHFONT);
    const std::string line = "Manchester United 3 - 1 Real Madrid (Premier League, 23 Aug)";
    for (auto _ : state) benchmark::DoNotOptimize(TextWidth(font, line));
}
BENCHMARK(BM_TextWidth);

BENCHMARK_MAIN();
