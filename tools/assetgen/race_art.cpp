// The race course's pictures and sounds. The coat texture keeps its three
// key colours exact (solid blocks, no smoothing inside them): the game
// recolours those pixels per runner.
#include "tools/assetgen/race_art.h"

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace assetgen {

namespace {

void fillRect(Image& img, int x0, int y0, int x1, int y1, const Rgba& c)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.set(x, y, c);
}

// 64 x 64: the coat over the top half; the silks and the cap below; then
// mane and hooves, saddle cloth, face and boots. The model's faces sample
// the middle of these blocks.
Image horseTexture()
{
    Image img(64, 64, rgb8(0, 0, 0));
    fillRect(img, 0, 0, 64, 32, rgb8(170, 100, 0));
    // No shading on the coat: every coat pixel is recoloured alike.
    fillRect(img, 0, 32, 32, 48, rgb8(0, 255, 0));
    fillRect(img, 32, 32, 64, 48, rgb8(0, 255, 255));
    fillRect(img, 0, 48, 16, 64, rgb8(35, 22, 12));
    fillRect(img, 16, 48, 32, 64, rgb8(240, 240, 240));
    fillRect(img, 32, 48, 48, 64, rgb8(228, 186, 150));
    fillRect(img, 48, 48, 64, 64, rgb8(22, 22, 22));
    return img;
}

// A broad leafy tree: a trunk under clustered round crowns.
Image leafyTree()
{
    Image img(128, 256);
    img.fillSdf([](float x, float y) { return sdRoundBox(x, y, 56, 150, 72, 256, 3); }, rgb8(92, 62, 36));
    const float blobs[][3] = {{64, 70, 48}, {36, 110, 34}, {92, 108, 34}, {64, 130, 36}, {48, 52, 30}, {84, 56, 28}};
    img.fillSdf(
        [&](float x, float y) {
            float d = 1e9f;
            for (const auto& b : blobs) d = sdUnion(d, sdCircle(x, y, b[0], b[1], b[2]));
            return d;
        },
        [](float x, float y) {
            const float shade = clamp01(0.55f + 0.35f * std::sin(x * 0.21f) * std::cos(y * 0.17f) - y / 600.0f);
            return mix(rgb8(30, 80, 28), rgb8(86, 150, 60), shade);
        });
    return img;
}

// A conifer: a dark trunk under three stacked triangles.
Image conifer()
{
    Image img(128, 256);
    img.fillSdf([](float x, float y) { return sdBox(x, y, 58, 200, 70, 256); }, rgb8(80, 52, 30));
    for (int i = 0; i < 3; ++i) {
        const float top = 12.0f + 56.0f * i, bottom = top + 110.0f, half = 30.0f + 14.0f * i;
        const std::vector<std::pair<float, float>> tier{{64, top}, {64 + half, bottom}, {64 - half, bottom}};
        img.fillSdf([&](float x, float y) { return sdPolygon(x, y, tier); }, [&](float, float y) {
            return mix(rgb8(24, 70, 40), rgb8(50, 110, 60), clamp01((y - top) / 110.0f));
        });
    }
    return img;
}

// The long board beside the course: a white frame on racing green, with
// furlong marks.
Image raceBoard()
{
    Image img(512, 64, rgb8(245, 245, 240));
    fillRect(img, 4, 4, 508, 60, rgb8(20, 90, 45));
    for (int x = 32; x < 512; x += 64) fillRect(img, x, 14, x + 6, 50, rgb8(245, 245, 240));
    return img;
}

// The finish post: a white pole carrying a red disc with a white ring.
Image finishPost()
{
    Image img(64, 128);
    img.fillSdf([](float x, float y) { return sdBox(x, y, 28, 40, 36, 128); }, rgb8(250, 250, 250));
    img.fillSdf([](float x, float y) { return sdCircle(x, y, 32, 28, 26); }, rgb8(250, 250, 250));
    img.fillSdf([](float x, float y) { return sdCircle(x, y, 32, 28, 21); }, rgb8(210, 20, 30));
    return img;
}

// A brass bugle's call: a few notes of the horn's harmonic series, each
// with a soft attack, vibrato and a bright overtone mix.
Mono bugle(const Record& r, Mono m, Rng&)
{
    const double base = r.num("pitch", 233);
    // Harmonic and length (seconds) of each note of the call.
    const double notes[][2] = {{3, 0.18}, {4, 0.18}, {5, 0.18}, {6, 0.36}, {5, 0.18}, {6, 0.6}};
    double t0 = 0.05;
    for (const auto& n : notes) {
        const double hz = base * n[0], len = n[1];
        const size_t start = samplesFor(t0);
        double phase = 0;
        for (size_t i = 0; i < samplesFor(len) && start + i < m.size(); ++i) {
            const double t = double(i) / kRate;
            phase += 2 * kPi * hz * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)) / kRate;
            const double env = std::min(1.0, t / 0.025) * std::min(1.0, (len - t) / 0.05);
            double s = 0;
            for (int k = 1; k <= 6; ++k) s += std::sin(k * phase) / (0.6 + k * 0.7);
            m[start + i] += float(env * s);
        }
        t0 += len + 0.03;
    }
    return m;
}

// Hooves on turf: four muffled thuds a stride, strides at a steady rate,
// laid over a loop's length and its fade so the loop has no seam.
Mono hooves(const Record& r, Mono m, Rng& rng)
{
    const size_t loop = m.size(), fade = samplesFor(0.2);
    Mono longer(loop + fade);
    const double stride = r.num("stride", 0.42), len = double(longer.size()) / kRate;
    const double beats[] = {0.0, 0.09, 0.19, 0.26};
    for (double t = 0; t < len; t += stride)
        for (double b : beats) {
            const double at = t + b + rng.range(-0.006, 0.006);
            if (at < 0 || at >= len) continue;
            addNoiseBurst(longer, at, rng.range(160, 260), 1.1, 0.03, rng.range(0.6, 0.9), rng);
            addTone(longer, at, rng.range(70, 90), 0.04, 0.5);
        }
    return loopSeamless(longer, loop, fade);
}

} // namespace

bool isRaceRecipe(const std::string& recipe) { return recipe == "bugle" || recipe == "hooves"; }

Mono synthesiseRaceEffect(const std::string& recipe, const Record& r, Mono m, Rng& rng)
{
    if (recipe == "bugle") return bugle(r, std::move(m), rng);
    if (recipe == "hooves") return hooves(r, std::move(m), rng);
    throw std::runtime_error(r.where() + ": unknown race recipe " + recipe);
}

void buildRaceArt(const std::string& dataOut)
{
    const std::string dir = dataOut + "/Media/Horse/";
    std::filesystem::create_directories(dir);
    savePng(dir + "HorseTex2.png", horseTexture());
    savePng(dir + "Tree1.png", leafyTree());
    savePng(dir + "Tree2.png", conifer());
    savePng(dir + "RaceBoard.png", raceBoard());
    savePng(dir + "RaceFinishPost.png", finishPost());
}

} // namespace assetgen
