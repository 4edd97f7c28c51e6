/*
 * Paints the globe's pictures pixel by pixel from a land mask and fixed noise seeds, so the same
 * input gives the same pictures. MakeEarth has to come first: it turns the mask into land coverage
 * and elevation, which DrawEarthMap and DrawNormalMap then read. The cloud, reflection, ball and
 * glow pictures need only a size, and the glow its rim. For noise, SpherePoint turns a pixel into
 * a point on the unit sphere, and Fbm sums layers of Noise, which blends the lattice values that
 * Hash supplies.
 */
#include "tools/globegen/maps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace globegen {

using assetgen::Image;
using assetgen::Rgba;
using assetgen::clamp01;
using assetgen::mix;
using assetgen::rgb8;
using assetgen::smoothstep;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Value noise on a lattice in 3D, sampled on the unit sphere so that the map
// has no seam at the date line and no pinch at the poles.
float Hash(int x, int y, int z, uint32_t seed)
{
    // The casts to unsigned make negative lattice coordinates wrap in a defined way, and half of
    // the sphere has them.
    uint32_t h = seed ^ (uint32_t(x) * 0x8da6b343u) ^ (uint32_t(y) * 0xd8163841u) ^ (uint32_t(z) * 0xcb1ab31fu);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, and scales them to 0..1 with both ends included.
    return float(h & 0xffffff) / float(0xffffff);
}

// Blends the hashes of the eight lattice corners around the point, so the result stays within
// 0..1.
float Noise(float x, float y, float z, uint32_t seed)
{
    // floor is needed because a plain cast rounds towards zero: -0.3 must fall in cell -1 with
    // fraction 0.7, not in cell 0.
    const int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
    const float fx = x - xi, fy = y - yi, fz = z - zi;
    // This curve is flat at 0 and 1, so the slope does not jump where one cell meets the next.
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    const float ux = s(fx), uy = s(fy), uz = s(fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float c[2][2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) c[i][j][k] = Hash(xi + i, yi + j, zi + k, seed);
    const float x00 = lerp(c[0][0][0], c[1][0][0], ux), x10 = lerp(c[0][1][0], c[1][1][0], ux);
    const float x01 = lerp(c[0][0][1], c[1][0][1], ux), x11 = lerp(c[0][1][1], c[1][1][1], ux);
    return lerp(lerp(x00, x10, uy), lerp(x01, x11, uy), uz);
}

// Sums octaves of halving weight and roughly doubling frequency, each with its own seed. Dividing
// by the weights keeps the sum in 0..1; for three octaves they are 0.5 + 0.25 + 0.125 = 0.875.
// With no octaves it would divide by zero.
float Fbm(float x, float y, float z, int octaves, uint32_t seed)
{
    float sum = 0, amp = 0.5f, norm = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(x * f, y * f, z * f, seed + uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5f;
        f *= 2.03f;
    }
    return sum / norm;
}

struct P3 {
    float x, y, z;
};

// Takes the pixel's centre, so no row lies exactly on a pole. In a 4 by 2 map pixel (0, 0) is at
// longitude -135 and latitude 45.
P3 SpherePoint(int col, int row, int w, int h)
{
    const double lon = (col + 0.5) * 2 * kPi / w - kPi;
    const double lat = kPi / 2 - (row + 0.5) * kPi / h;
    return {float(std::cos(lat) * std::cos(lon)), float(std::cos(lat) * std::sin(lon)), float(std::sin(lat))};
}

// Separable box blur, repeated three times (close to a Gaussian), wrapping in
// longitude and clamping at the poles.
std::vector<float> Blur(const std::vector<float>& src, int w, int h, int radius)
{
    std::vector<float> a = src, b(src.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            const float* in = &a[size_t(y) * w];
            float* out = &b[size_t(y) * w];
            float sum = 0;
            // The double modulo brings negative columns back into range: with w = 8, k = -3 gives
            // 5.
            for (int k = -radius; k <= radius; ++k) sum += in[(k % w + w) % w];
            for (int x = 0; x < w; ++x) {
                out[x] = sum / float(2 * radius + 1);
                // Slides the window by one pixel instead of summing it anew, so the cost does not
                // grow with the radius.
                sum += in[(x + radius + 1) % w] - in[((x - radius) % w + w) % w];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            // The columns are read from b, the result of the row pass, and written back to a,
            // ready for the next pass.
            auto at = [&](int y) { return b[size_t(std::clamp(y, 0, h - 1)) * w + x]; };
            for (int k = -radius; k <= radius; ++k) sum += at(k);
            for (int y = 0; y < h; ++y) {
                a[size_t(y) * w + x] = sum / float(2 * radius + 1);
                sum += at(y + radius + 1) - at(y - radius);
            }
        }
    }
    return a;
}

} // namespace

// The mask must hold 2w by 2h entries of 0 or 1, as RasteriseOutline makes it for doubled sizes.
TEarth MakeEarth(const std::vector<unsigned char>& mask2x, int w, int h)
{
    TEarth e;
    e.w = w;
    e.h = h;
    e.land.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t W = size_t(2 * w);
            // Averages a 2 by 2 block, which softens the coast: three land samples of four give a
            // coverage of 0.75.
            const int s = mask2x[(2 * y) * W + 2 * x] + mask2x[(2 * y) * W + 2 * x + 1] +
                          mask2x[(2 * y + 1) * W + 2 * x] + mask2x[(2 * y + 1) * W + 2 * x + 1];
            e.land[size_t(y) * w + x] = s / 4.0f;
        }
    // Inland distance, roughly: the wide blur of the land rises away from
    // the coast; mountains grow with it and with a ridged noise.
    const std::vector<float> inland = Blur(e.land, w, h, std::max(2, w / 256));
    e.elevation.assign(e.land.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const P3 p = SpherePoint(x, y, w, h);
            const float base = Fbm(p.x * 3, p.y * 3, p.z * 3, 6, 11);
            // Folds the noise about its middle: 0.5 gives a crest of 1, while 0 and 1 give 0. The
            // eighth power below keeps only the narrow crests, as 0.9 falls to about 0.43.
            const float ridge = 1 - std::fabs(2 * Fbm(p.x * 5 + 7, p.y * 5, p.z * 5, 5, 23) - 1);
            // On a straight coast about half of the blur window is land, so the rise starts from 0
            // there and grows inland.
            const float d = smoothstep(0.5f, 1.0f, inland[i]);
            float hgt = 0.08f + 0.5f * d * base + 0.35f * d * std::pow(ridge, 8.0f);
            // Multiplying by the coverage keeps the open sea at 0. Full land starts at 0.08 and
            // can reach 0.08 + 0.5 + 0.35 = 0.93.
            e.elevation[i] = e.land[i] * std::clamp(hgt, 0.0f, 1.0f);
        }
    return e;
}

Image DrawEarthMap(const TEarth& e)
{
    const int w = e.w, h = e.h;
    Image img(w, h, {0, 0, 0, 1});
    // A narrower blur than the one for elevation: radius 4 against 8 at a width of 2048. It
    // spreads the land a little way into the sea and so marks the shallows.
    const std::vector<float> shelf = Blur(e.land, w, h, std::max(1, w / 512));
    const Rgba deep = rgb8(12, 34, 88), shallow = rgb8(36, 92, 150);
    const Rgba forest = rgb8(38, 92, 40), grass = rgb8(86, 122, 58), steppe = rgb8(150, 150, 92);
    const Rgba desert = rgb8(196, 168, 112), tundra = rgb8(112, 116, 88), rock = rgb8(120, 104, 88);
    const Rgba ice = rgb8(236, 240, 244);
    for (int y = 0; y < h; ++y) {
        const float lat = 90.0f - (y + 0.5f) * 180.0f / h;
        const float alat = std::fabs(lat);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const P3 p = SpherePoint(x, y, w, h);
            // Sea: deeper away from the coast, with a faint swell.
            const float swell = Fbm(p.x * 8, p.y * 8, p.z * 8, 3, 41);
            Rgba sea = mix(deep, shallow, clamp01(shelf[i] * 1.6f));
            sea = mix(sea, deep, 0.15f * swell);
            // Land: climate bands by latitude, broken up by a moisture noise.
            const float wet = Fbm(p.x * 4 + 3, p.y * 4, p.z * 4, 5, 57);
            const Rgba tropic = mix(forest, grass, smoothstep(0.55f, 0.8f, wet));
            const Rgba dry = mix(desert, steppe, smoothstep(0.45f, 0.7f, wet));
            const Rgba temperate = mix(grass, forest, smoothstep(0.4f, 0.7f, wet));
            // The bands are laid one over another from the equator to the poles, each fading in
            // across its own range of latitude, so their order matters. Rock and ice come last and
            // cover any climate.
            Rgba band = mix(tropic, dry, smoothstep(10, 22, alat));
            band = mix(band, temperate, smoothstep(30, 42, alat));
            band = mix(band, tundra, smoothstep(56, 68, alat));
            const float hgt = e.elevation[i];
            band = mix(band, rock, smoothstep(0.35f, 0.65f, hgt));
            band = mix(band, ice, smoothstep(0.7f, 0.85f, hgt) + smoothstep(66, 74, alat) * 0.9f);
            // Relief shading from the slope, lit from the north-west.
            const float hx = e.elevation[size_t(y) * w + (x + 1) % w] - e.elevation[size_t(y) * w + (x + w - 1) % w];
            const float hy = e.elevation[size_t(std::min(y + 1, h - 1)) * w + x] -
                             e.elevation[size_t(std::max(y - 1, 0)) * w + x];
            const float shade = std::clamp(1.0f + 6.0f * (hy - hx) * 0.5f, 0.7f, 1.25f);
            band = {clamp01(band.r * shade), clamp01(band.g * shade), clamp01(band.b * shade), 1};
            // The coverage is the blend weight, so a coast pixel with 0.75 land shows a quarter of
            // sea.
            img.set(x, y, mix(sea, band, e.land[i]));
        }
    }
    return img;
}

Image DrawNormalMap(const TEarth& e, int w, int h)
{
    Image img(w, h, {0.5f, 0.5f, 1, 1});
    // The picture may be smaller than the earth: at 1024 from 2048 every second column is sampled,
    // without averaging.
    const float sx = float(e.w) / w, sy = float(e.h) / h;
    auto at = [&](int x, int y) {
        x = ((x % e.w) + e.w) % e.w;
        y = std::clamp(y, 0, e.h - 1);
        return e.elevation[size_t(y) * e.w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int ex = int(x * sx), ey = int(y * sy);
            const float dx = (at(ex + 1, ey) - at(ex - 1, ey)) * 8;
            const float dy = (at(ex, ey + 1) - at(ex, ey - 1)) * 8;
            // The normal leans away from rising ground. Rows run southwards, so ny takes dy
            // unnegated to have its positive side in the north.
            float nx = -dx, ny = dy, nz = 1;
            const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= len;
            ny /= len;
            nz /= len;
            // Maps -1..1 to 0..1; level ground gives (0.5, 0.5, 1).
            img.set(x, y, {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, nz * 0.5f + 0.5f, 1});
        }
    return img;
}

Image DrawCloudMap(int w, int h)
{
    Image img(w, h, {1, 1, 1, 0});
    for (int y = 0; y < h; ++y) {
        const float lat = 90.0f - (y + 0.5f) * 180.0f / h;
        // More cloud in the storm belts and near the equator than over the
        // subtropical highs.
        const float belt = 0.5f + 0.25f * std::cos(lat * float(kPi) / 30.0f);
        for (int x = 0; x < w; ++x) {
            const P3 p = SpherePoint(x, y, w, h);
            const float warp = Fbm(p.x * 2, p.y * 2, p.z * 2, 3, 71);
            // Shifting the sample point by a slower noise bends the clouds into streaks.
            const float f = Fbm(p.x * 5 + warp * 2, p.y * 5 - warp, p.z * 5, 6, 83);
            // A higher belt value lowers the threshold: cloud starts at a noise of 0.53 at the
            // equator and 0.59 at 30 degrees.
            const float a = smoothstep(0.62f - 0.12f * belt, 0.8f, f) * 0.95f;
            img.set(x, y, {1, 1, 1, a});
        }
    }
    return img;
}

Image DrawReflection(int size)
{
    // A sphere map: the view of a mirror ball under a bright sky with a low
    // sun at the upper left and dark ground below.
    Image img(size, size, {0, 0, 0, 1});
    const Rgba zenith = rgb8(150, 180, 230), horizon = rgb8(235, 240, 245), ground = rgb8(40, 44, 40);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size * 2 - 1, v = 1 - (y + 0.5f) / size * 2;
            const float r2 = u * u + v * v;
            // Pixels outside the ball's disc stay black, and the root below never gets a negative
            // number.
            if (r2 > 1) continue;
            const float nz = std::sqrt(1 - r2);
            // Reflected direction of a view along -z off the normal (u, v, nz).
            const float ry = 2 * nz * v;
            // The two halves are split by sign because a negative base with a fractional power
            // gives NaN.
            Rgba c = ry >= 0 ? mix(horizon, zenith, std::pow(ry, 0.6f)) : mix(horizon, ground, std::pow(-ry, 0.4f));
            // A round spot centred at (-0.45, 0.45); 0.1 away from there it has dropped to about
            // 0.37.
            const float sun = std::exp(-((u + 0.45f) * (u + 0.45f) + (v - 0.45f) * (v - 0.45f)) / 0.01f);
            c = mix(c, {1, 1, 1, 1}, clamp01(sun));
            img.set(x, y, c);
        }
    return img;
}

Image DrawStandInBall(int w, int h)
{
    // The twelve pentagons of a truncated icosahedron sit at the vertices of
    // an icosahedron.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<P3> centres;
    // Two signs for each of two coordinates, in three cyclic orders, give 2 * 2 * 3 = 12 points.
    for (float a : {-1.0f, 1.0f})
        for (float b : {-t, t}) {
            centres.push_back({0, a, b});
            centres.push_back({a, b, 0});
            centres.push_back({b, 0, a});
        }
    for (P3& c : centres) {
        const float len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        c = {c.x / len, c.y / len, c.z / len};
    }
    Image img(w, h, {1, 1, 1, 1});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const P3 p = SpherePoint(x, y, w, h);
            // Finds the two nearest centres. For unit vectors the dot product is the cosine of the
            // angle, so the larger value is the nearer one.
            float best = -1, second = -1;
            for (const P3& c : centres) {
                const float d = p.x * c.x + p.y * c.y + p.z * c.z;
                if (d > best) {
                    second = best;
                    best = d;
                } else if (d > second) {
                    second = d;
                }
            }
            // Black near a pentagon's centre, a thin grey seam between panels.
            const float dark = smoothstep(0.93f, 0.94f, best);
            // On the line midway between two centres best equals second, so the seam is at its
            // full strength there.
            const float seam = 1 - smoothstep(0.0f, 0.02f, best - second);
            // Gives 0.08 inside a dark patch, 1 on a plain white panel and 0.5 in the middle of a
            // seam.
            const float v = (1 - dark) * (1 - 0.5f * seam * (1 - dark)) + 0.08f * dark;
            img.set(x, y, {v, v, v, 1});
        }
    return img;
}

// rim must lie below 1, since the outer falloff divides by 1 - rim. Both branches reach 1 at the
// rim, so the ring has no step.
Image DrawAtmosphere(int size, float rim)
{
    Image img(size, size, {0, 0, 0, 1});
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            float g;
            if (r < rim)
                g = std::exp(-std::pow((rim - r) / 0.05f, 2.0f));
            else
                g = std::pow(clamp01(1 - (r - rim) / (1 - rim)), 2.2f);
            // Added to the scene: a slightly blue white, black where no glow.
            img.set(x, y, {0.85f * g, 0.92f * g, 1.0f * g, 1});
        }
    return img;
}

} // namespace globegen
