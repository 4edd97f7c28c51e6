/*
 * Paints the grounds, stripe masks, rain strip and flake that the parameter file asks for and
 * saves each as a PNG. buildPitchArt walks the records: the first word picks the painter, and the
 * named values set sizes, colours and strengths. Grounds and rain take their chance from a
 * generator seeded by their own record, so changing one record leaves the other pictures alone.
 * Within a picture the order of the draws matters, because moving one shifts those after it.
 */
#include "tools/assetgen/pitch_art.h"

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/random.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Value noise on a lattice that wraps every `cells` cells, so a picture of
// it tiles without a seam.
class TileNoise {
public:
    TileNoise(int cells, Rng& rng) : cells_(cells), v_(size_t(cells * cells))
    {
        for (float& x : v_) x = float(rng.uniform());
    }
    // u, v in 0..1 of the tile.
    float at(float u, float v) const
    {
        const float x = u * float(cells_), y = v * float(cells_);
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        // Easing the fractions flattens the slope at the lattice lines, so the cell borders don't
        // show as creases.
        const float fx = smoothstep(0, 1, x - float(x0)), fy = smoothstep(0, 1, y - float(y0));
        auto c = [&](int i, int j) { return v_[size_t(wrap(j) * cells_ + wrap(i))]; };
        const float a = c(x0, y0) + (c(x0 + 1, y0) - c(x0, y0)) * fx;
        const float b = c(x0, y0 + 1) + (c(x0 + 1, y0 + 1) - c(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }

private:
    // In C++ the remainder of a negative number is not positive, hence the added cells_: with 4
    // cells, -1 becomes 3, and 4 becomes 0, which joins the right edge to the left.
    int wrap(int i) const { return ((i % cells_) + cells_) % cells_; }
    int cells_;
    std::vector<float> v_;
};

// Several octaves of tiling noise, 0..1.
float fractal(const std::vector<TileNoise>& octaves, float u, float v)
{
    // Each octave counts half as much as the one before: three weigh 1, 0.5 and 0.25, and dividing
    // by 1.75 brings the sum back to 0..1. The list must not be empty.
    float sum = 0, weight = 0, amp = 1;
    for (const TileNoise& n : octaves) {
        sum += amp * n.at(u, v);
        weight += amp;
        amp *= 0.5f;
    }
    return sum / weight;
}

// Each lattice has twice the cells of the last, so a first of 4 and a count of 3 give 4, 8 and 16.
std::vector<TileNoise> octaves(int first, int count, Rng& rng)
{
    std::vector<TileNoise> out;
    for (int i = 0; i < count; ++i) out.emplace_back(first << i, rng);
    return out;
}

// A ground: the base colour with grain, patches of a second colour where
// the coarse noise passes `patches`, and blade flecks.
Image ground(const Record& r)
{
    const int size = int(r.num("size", 256));
    Rng rng(uint64_t(r.num("seed", 1)));
    const Rgba base = recordColour(r, "base"), patch = recordColour(r, "patch", "0,0,0");
    const float grain = float(r.num("grain")), patches = float(r.num("patches", 2));
    const float weave = float(r.num("weave", 0));
    // The coarse lattices draw from rng first, then the fine ones, then the pixel loop; another
    // order gives another picture for the same seed.
    const std::vector<TileNoise> coarse = octaves(4, 3, rng), fine = octaves(32, 3, rng);
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
            // The default threshold of 2 lies beyond the noise's 0..1, so a record without patches
            // shows the base colour alone.
            const float p = smoothstep(patches, patches + 0.12f, fractal(coarse, u, v));
            Rgba c = mix(base, patch, p);
            // Both terms centre on zero, so grain darkens as much as it lightens: a grain of 0.2
            // gives up to 0.1 of smooth noise and 0.07 of per-pixel speckle either way.
            const float g = (fractal(fine, u, v) - 0.5f) * grain + float(rng.bipolar()) * grain * 0.35f;
            // A woven carpet's threads (indoor): a fine criss-cross.
            const float w = weave * (float(((x / 2) + (y / 2)) % 2) - 0.5f);
            c.r = clamp01(c.r * (1 + g + w));
            c.g = clamp01(c.g * (1 + g + w));
            c.b = clamp01(c.b * (1 + g + w));
            img.set(x, y, c);
        }
    return img;
}

// Mowing stripes for additive blending: black, with lighter bands.
Image mow(const Record& r)
{
    const int size = int(r.num("size", 256)), bands = int(r.num("bands"));
    const std::string kind = r.str("kind", "stripes");
    const float light = float(r.num("light"));
    Image img(size, size);
    // Whole pixels: 256 over 8 bands gives 32. bands must lie between 1 and size, as a band of 0
    // can't divide. An even count that divides size evenly lets straight stripes meet at the
    // tile's edges.
    const int band = size / bands;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool on = false;
            if (kind == "stripes") on = (x / band) % 2 == 0;
            else if (kind == "rows") on = (y / band) % 2 == 0;
            else if (kind == "checks") on = ((x / band) + (y / band)) % 2 == 0;
            else if (kind == "diagonal") on = (((x + y) % size) / band) % 2 == 0;
            else if (kind == "circles") {
                const float dx = float(x - size / 2), dy = float(y - size / 2);
                on = int(std::sqrt(dx * dx + dy * dy) / float(band)) % 2 == 0;
            } else
                throw std::runtime_error(r.where() + ": unknown stripe kind \"" + kind + "\"");
            img.set(x, y, grey(on ? light : 0.0f));
        }
    return img;
}

// Eight frames of falling streaks side by side; each frame is the first
// moved down by an eighth, and each wraps, so the screen tiles with it.
Image rainStrip(const Record& r)
{
    const int cell = int(r.num("cell", 64)), frames = 8;
    const int streaks = int(r.num("streaks"));
    Rng rng(uint64_t(r.num("seed", 1)));
    struct Streak { float x, y, len, alpha; };
    std::vector<Streak> all;
    // Braces evaluate left to right, so each streak draws its x, y, length and opacity in that
    // order.
    for (int i = 0; i < streaks; ++i)
        all.push_back({float(rng.range(0, cell)), float(rng.range(0, cell)), float(rng.range(6, 14)),
                       float(rng.range(0.35, 0.9))});
    const float slant = float(r.num("slant", 0.15));
    Image img(cell * frames, cell);
    for (int f = 0; f < frames; ++f) {
        // Integer division: a cell of 64 moves 8 pixels a frame, while a cell that isn't a
        // multiple of 8 moves in uneven steps.
        const float shift = float(f * cell / frames);
        for (const Streak& s : all)
            for (int dy = -2 * cell; dy <= 0; dy += cell)
                for (int dx = -cell; dx <= cell; dx += cell) {
                    // Copies one and two cells up are both needed: a streak at 60 shifted by 56
                    // starts at 116, and its copy at -12 still reaches into the cell if it is 14
                    // long.
                    const float y0 = s.y + shift + float(dy), x0 = s.x + float(dx);
                    auto sdf = [=](float x, float y) {
                        return sdCapsule(x, y, x0, y0, x0 - slant * s.len, y0 + s.len, 0.6f);
                    };
                    // Each copy gets its own cell-sized image, so what hangs over the edge is cut
                    // off instead of spilling into the next frame.
                    Image one(cell, cell);
                    one.fillSdf([&](float x, float y) { return sdf(x, y); }, grey(0.9f, s.alpha));
                    img.draw(one, f * cell, 0);
                }
    }
    return img;
}

// A soft round flake.
Image flake(const Record& r)
{
    const int size = int(r.num("size", 16));
    Image img(size, size);
    const float c = float(size) / 2;
    img.paint([=](float x, float y) {
        // d is 0 at the centre and 1 at the rim; halfway out the opacity is 0.75, and the corners
        // clamp to 0.
        const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
        return clamp01(1 - d * d);
    }, [](float, float) { return grey(1.0f); });
    return img;
}

} // namespace

void buildPitchArt(const std::string& paramsPath, const std::string& dataOut)
{
    for (const Record& r : loadRecords(paramsPath)) {
        if (r.words.size() < 2) throw std::runtime_error(r.where() + ": expected a kind and a file name");
        const std::string& kind = r.words[0];
        const std::string path = dataOut + "/Media/Pitch/" + r.words[1] + ".png";
        if (kind == "ground") savePng(path, ground(r));
        else if (kind == "mow") savePng(path, mow(r));
        else if (kind == "rain") savePng(path, rainStrip(r));
        else if (kind == "flake") savePng(path, flake(r));
        else throw std::runtime_error(r.where() + ": unknown kind \"" + kind + "\"");
    }
}

} // namespace assetgen
