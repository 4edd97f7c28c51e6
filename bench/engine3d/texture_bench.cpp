// Loading a kit picture: decode, RGBA, power-of-two check and the mipmap chain.
#include "engine3d/scene/texture.h"
#include "platform/pixmap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace e3d;

static void BM_LoadKitTexture512x256(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() / "tvl_bench_kit.png").string();
    PixmapPtr p = CreatePixmap(512, 256, PF_RGBA8888);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            WritePixel(p, x, y, 0xFF000000u | ((x / 32 % 2) ? 0xC01010u : 0xF0F0F0u) | uint32_t(y));
    SavePixmapPNG(p, path);
    for (auto _ : state) {
        TexturePtr t = TTexture::LoadTexture(path, 9);
        benchmark::DoNotOptimize(t->images.data());
        // Freed inside the loop, so textures do not pile up; the time includes the freeing.
        t->FreeTexture();
    }
    // Halving 512 down to 1 gives 10 sizes.
    state.SetLabel("flags 9: 10 levels");
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadKitTexture512x256)->Unit(benchmark::kMillisecond);
