/*
 * Holds a floating-point canvas and the distance functions used to draw on it. Pixels are stored
 * with colour already multiplied by alpha, so set, blend and draw work in that form, while get and
 * toRgba8 divide the alpha back out. A shape travels from a distance function through coverageAt,
 * which turns distance into coverage, to paint, which hands each touched pixel to blend. blend and
 * draw skip positions outside the canvas; get and set index directly, so their callers must stay
 * within it.
 */
#include "tools/assetgen/image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float smoothstep(float e0, float e1, float x)
{
    // The edges must differ, because their gap is the divisor. For e0 = 0, e1 = 10 and x = 2.5, t
    // is 0.25 and the result 0.15625. Passing e0 above e1 gives a falling ramp.
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Rgba rgb8(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Rgba grey(float v, float a) { return {v, v, v, a}; }

Rgba mix(const Rgba& x, const Rgba& y, float t)
{
    // Blends straight colours, alpha included; t is not clamped, so values outside 0..1
    // extrapolate.
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Filling goes through set so that a translucent fill is premultiplied like any other pixel.
Image::Image(int w, int h, Rgba fill) : w_(w), h_(h), px_(size_t(w) * h * 4)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set(x, y, fill);
}

Rgba Image::get(int x, int y) const
{
    const float* p = &px_[(size_t(y) * w_ + x) * 4];
    // An empty pixel has no recoverable colour, and dividing by its alpha would be a division by
    // zero.
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Image::set(int x, int y, const Rgba& c)
{
    float* p = &px_[(size_t(y) * w_ + x) * 4];
    // Replaces the pixel instead of painting over it. Only alpha is clamped; colour components may
    // exceed 1 until toRgba8 clamps them.
    float a = clamp01(c.a);
    p[0] = c.r * a; p[1] = c.g * a; p[2] = c.b * a; p[3] = a;
}

void Image::blend(int x, int y, const Rgba& c, float coverage)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = &px_[(size_t(y) * w_ + x) * 4];
    // Source-over: the old pixel keeps the share the new one leaves open. Opaque white at coverage
    // 0.5 over opaque black gives a = 0.5, colour 0.5 and alpha 0.5 + 0.5 = 1.
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Image::paint(const std::function<float(float, float)>& coverage,
                  const std::function<Rgba(float, float)>& colour)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float cov = coverage(fx, fy);
            // The colour function is called only where there is coverage, which saves its cost
            // over the rest of the canvas.
            if (cov > 0) blend(x, y, colour(fx, fy), cov);
        }
}

// A ramp one pixel wide across the edge: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
// This is what smooths the shapes' outlines.
float coverageAt(float d) { return clamp01(0.5f - d); }

void Image::fillSdf(const std::function<float(float, float)>& sdf, const Rgba& c)
{
    paint([&](float x, float y) { return coverageAt(sdf(x, y)); }, [&](float, float) { return c; });
}

void Image::fillSdf(const std::function<float(float, float)>& sdf,
                    const std::function<Rgba(float, float)>& colour)
{
    paint([&](float x, float y) { return coverageAt(sdf(x, y)); }, colour);
}

void Image::strokeSdf(const std::function<float(float, float)>& sdf, float width, float offset,
                      const Rgba& c)
{
    // The absolute value folds the field around the offset line, making a new shape whose inside
    // is the band. Width 2 with offset -1 covers distances -2 to 0, so the stroke stays within the
    // shape.
    paint([&](float x, float y) { return coverageAt(std::fabs(sdf(x, y) - offset) - width * 0.5f); },
          [&](float, float) { return c; });
}

void Image::draw(const Image& src, int ox, int oy, float opacity)
{
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            int dx = x + ox, dy = y + oy;
            if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
            const float* s = &src.px_[(size_t(y) * src.w_ + x) * 4];
            float a = s[3] * opacity;
            if (a <= 0) continue;
            float* d = &px_[(size_t(dy) * w_ + dx) * 4];
            float k = 1 - a;
            // The source colour is already multiplied by its own alpha, so it is scaled by opacity
            // alone; using a here would apply the alpha twice.
            d[0] = s[0] * opacity + d[0] * k;
            d[1] = s[1] * opacity + d[1] * k;
            d[2] = s[2] * opacity + d[2] * k;
            d[3] = a + d[3] * k;
        }
}

void Image::blur(float sigma)
{
    if (sigma <= 0) return;
    // Three sigmas to either side hold nearly all of the bell curve: sigma 2 gives radius 6 and 13
    // weights.
    int radius = int(std::ceil(sigma * 3));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[i + radius] = std::exp(-0.5f * i * i / (sigma * sigma));
        sum += kernel[i + radius];
    }
    // The weights must add up to 1, or the blur would brighten or darken the picture.
    for (float& k : kernel) k /= sum;
    // A Gaussian splits into a row pass and a column pass, so the cost grows with the radius, not
    // its square. The first pass needs its own buffer because neighbours still have to read the
    // unblurred values.
    std::vector<float> tmp(px_.size());
    // Horizontal pass, then vertical; pixels beyond the edge count as empty.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            for (int c = 0; c < 4; ++c) {
                float acc = 0;
                for (int i = -radius; i <= radius; ++i) {
                    int sx = x + i;
                    // The skipped weight is not shared out among the others, so colour and alpha
                    // fade together towards the border.
                    if (sx < 0 || sx >= w_) continue;
                    acc += kernel[i + radius] * px_[(size_t(y) * w_ + sx) * 4 + c];
                }
                tmp[(size_t(y) * w_ + x) * 4 + c] = acc;
            }
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            for (int c = 0; c < 4; ++c) {
                float acc = 0;
                for (int i = -radius; i <= radius; ++i) {
                    int sy = y + i;
                    if (sy < 0 || sy >= h_) continue;
                    acc += kernel[i + radius] * tmp[(size_t(sy) * w_ + x) * 4 + c];
                }
                // This pass reads only tmp, so px_ can be overwritten as it goes.
                px_[(size_t(y) * w_ + x) * 4 + c] = acc;
            }
}

std::vector<unsigned char> Image::toRgba8() const
{
    std::vector<unsigned char> out(size_t(w_) * h_ * 4);
    for (size_t i = 0; i < size_t(w_) * h_; ++i) {
        const float* p = &px_[i * 4];
        float a = clamp01(p[3]);
        for (int c = 0; c < 3; ++c) {
            // Fully transparent pixels come out as black with alpha 0. Rounding is to nearest, so
            // 0.5 becomes 128.
            float v = a > 0 ? clamp01(p[c] / a) : 0.0f;
            out[i * 4 + c] = static_cast<unsigned char>(std::lround(v * 255.0f));
        }
        out[i * 4 + 3] = static_cast<unsigned char>(std::lround(a * 255.0f));
    }
    return out;
}

float sdCircle(float px, float py, float cx, float cy, float r)
{
    return fastHypot(px - cx, py - cy) - r;
}

float sdBox(float px, float py, float x0, float y0, float x1, float y1)
{
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    float dx = std::fabs(px - cx) - hx, dy = std::fabs(py - cy) - hy;
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    // Outside, the first term is the distance to the nearest side or corner; inside it is 0 and
    // the second gives the negative depth. For a box from 0 to 10 both ways, (13, 14) gives 5 and
    // (5, 9) gives -1.
    return fastHypot(ox, oy) + std::min(std::max(dx, dy), 0.0f);
}

float sdRoundBox(float px, float py, float x0, float y0, float x1, float y1, float r)
{
    // Shrinking the box by r and then growing the shape by r rounds the corners while the sides
    // stay put. r must not exceed half the shorter side, or the inner box turns inside out.
    return sdBox(px, py, x0 + r, y0 + r, x1 - r, y1 - r) - r;
}

float sdCapsule(float px, float py, float ax, float ay, float bx, float by, float r)
{
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // Position of the nearest point along the segment, held between its ends. When both ends
    // coincide h is 0 and the shape is a circle.
    float h = len2 > 0 ? clamp01((pax * bax + pay * bay) / len2) : 0.0f;
    return fastHypot(pax - bax * h, pay - bay * h) - r;
}

float sdPolygon(float px, float py, const std::vector<std::pair<float, float>>& v)
{
    size_t n = v.size();
    // Distances stay squared until the final root. The first point is read straight away, so the
    // list must not be empty.
    float d = (px - v[0].first) * (px - v[0].first) + (py - v[0].second) * (py - v[0].second);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
        float wx = px - v[i].first, wy = py - v[i].second;
        float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        // One end of the edge counts as level with the point and the other does not, so a vertex
        // at exactly this height is not counted for both edges that meet there.
        bool c1 = py >= v[i].second, c2 = py < v[j].second, c3 = ex * wy > ey * wx;
        // Each edge crossed on one side of the point flips the sign, so an odd number of crossings
        // means inside and gives a negative result, whichever way round the points run.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

} // namespace assetgen
