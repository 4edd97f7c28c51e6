// The pictures the models and the match wear: ball panels, net, cones,
// shirt digits, the gloss cube and the player arrow.
#include "tools/modelgen/pictures.h"

#include "game/model/player_layout.h"
#include "tools/modelgen/geom.h"

#include <algorithm>
#include <cmath>

namespace modelgen {
namespace {

constexpr uint32_t Rgb(int r, int g, int b)
{
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
uint32_t Argb(int a, int r, int g, int b) { return (uint32_t(a) << 24) | (Rgb(r, g, b) & 0xFFFFFFu); }

} // namespace

std::vector<BallLook> BallLooks()
{
    return {{"Normal", {250, 250, 250}, {20, 20, 24}},  {"Yellow", {250, 220, 40}, {30, 30, 40}},
            {"Black", {24, 24, 28}, {245, 245, 245}},  {"Red", {215, 30, 30}, {250, 250, 250}},
            {"Blue", {30, 70, 210}, {250, 250, 250}},   {"Snow", {255, 120, 20}, {30, 30, 30}}};
}

PixmapPtr DrawBall(const BallLook& look)
{
    // The panels of a truncated icosahedron: 12 pentagons and 20 hexagons,
    // each direction belongs to the face whose plane it meets first.
    const double g = (1 + std::sqrt(5.0)) / 2;
    std::vector<V3> pent, hex;
    for (int a = -1; a <= 1; a += 2)
        for (int b = -1; b <= 1; b += 2) {
            pent.push_back(V3{0, double(a), b * g}.Unit());
            pent.push_back(V3{double(a), b * g, 0}.Unit());
            pent.push_back(V3{b * g, 0, double(a)}.Unit());
            hex.push_back(V3{a / g, 0, b * g}.Unit());
            hex.push_back(V3{0, a * g, b / g}.Unit());
            hex.push_back(V3{a * g, b / g, 0}.Unit());
        }
    for (int a = -1; a <= 1; a += 2)
        for (int b = -1; b <= 1; b += 2)
            for (int c = -1; c <= 1; c += 2) hex.push_back(V3{double(a), double(b), double(c)}.Unit());
    // Face distances from the centre for edge 1.
    const double dPent = 2.32744, dHex = 2.26728;
    const int w = 256, h = 128;
    PixmapPtr pix = CreatePixmap(w, h, PF_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sphere's mapping: u round from +x toward +z, v from the top.
            const double th = (y + 0.5) / h * kPi, ph = (x + 0.5) / w * 2 * kPi;
            const V3 d{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            double best = -1, second = -1;
            bool bestPent = false;
            auto consider = [&](const V3& n, double dist, bool isPent) {
                const double v = d.Dot(n) / dist;
                if (v > best) { second = best; best = v; bestPent = isPent; }
                else if (v > second) second = v;
            };
            for (const V3& n : pent) consider(n, dPent, true);
            for (const V3& n : hex) consider(n, dHex, false);
            const auto& c = bestPent ? look.panel : look.base;
            const bool seam = best - second < 0.0045;
            WritePixel(pix, x, y, seam ? Rgb(90, 90, 96) : Rgb(c[0], c[1], c[2]));
        }
    return pix;
}

PixmapPtr DrawNetting()
{
    // White cords on black, 8 holes a side; the model repeats it 8 times a metre.
    const int n = 64;
    PixmapPtr pix = CreatePixmap(n, n, PF_RGB888);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool cord = x % 8 < 2 || y % 8 < 2;
            WritePixel(pix, x, y, cord ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
        }
    return pix;
}

PixmapPtr DrawConeMap(int r, int g, int b)
{
    // The cone's colour with a white band round its middle.
    const int n = 64;
    PixmapPtr pix = CreatePixmap(n, n, PF_RGB888);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool band = y >= 26 && y < 36;
            const int shade = (y * 20) / n;
            WritePixel(pix, x, y, band ? Rgb(245, 245, 245) : Rgb(std::max(0, r - shade), std::max(0, g - shade), std::max(0, b - shade)));
        }
    return pix;
}

bool DigitPixel(int digit, int x, int y)
{
    // Seven rounded strokes on a 20 x 36 cell.
    using namespace playerlayout;
    static const int segs[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const int on = segs[std::clamp(digit, 0, 9)];
    const double px = x + 0.5, py = y + 0.5;
    const double l = 3.5, r = kDigitW - 3.5, t = 3.5, m = kDigitH / 2.0, bt = kDigitH - 3.5, th = 2.6;
    auto stroke = [&](double x0, double y0, double x1, double y1) {
        const double dx = x1 - x0, dy = y1 - y0;
        const double k = std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(px - (x0 + k * dx), py - (y0 + k * dy)) <= th;
    };
    if (digit == 1) {
        // A one stands in the middle of its cell, with a short flag.
        const double c = kDigitW / 2.0;
        return stroke(c, t, c, bt) || stroke(c - 5, t + 5, c, t);
    }
    const bool s[7] = {stroke(l, t, r, t), stroke(r, t, r, m), stroke(r, m, r, bt), stroke(l, bt, r, bt),
                       stroke(l, m, l, bt), stroke(l, t, l, m), stroke(l, m, r, m)};
    for (int i = 0; i < 7; ++i)
        if ((on >> i & 1) && s[i]) return true;
    return false;
}

PixmapPtr DrawDigit(int digit)
{
    using namespace playerlayout;
    PixmapPtr pix = CreatePixmap(kDigitW, kDigitH, PF_RGB888);
    for (int y = 0; y < kDigitH; ++y)
        for (int x = 0; x < kDigitW; ++x) WritePixel(pix, x, y, DigitPixel(digit, x, y) ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
    return pix;
}

PixmapPtr DrawGlossCube()
{
    // Six faces side by side (-x, +z, +x, -z, +y, -y): mid-grey, lighter
    // toward the top, the top face a soft bright spot, so the added layer
    // gives a gentle sheen from above.
    const int n = 32;
    PixmapPtr pix = CreatePixmap(6 * n, n, PF_RGB888);
    for (int f = 0; f < 6; ++f)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double u = (x + 0.5) / n - 0.5, v = (y + 0.5) / n;
                int c;
                if (f == 4) c = int(std::lround(200 - 140 * std::hypot(u, v - 0.5)));
                else if (f == 5) c = 96;
                else c = int(std::lround(150 - 40 * v));
                WritePixel(pix, f * n + x, y, Rgb(c, c, c));
            }
    return pix;
}

PixmapPtr DrawArrow()
{
    // A white arrow pointing up the picture, clear around it; the game tints it.
    const int n = 64;
    PixmapPtr pix = CreatePixmap(n, n, PF_RGBA8888);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double px = x + 0.5 - n / 2.0, py = y + 0.5;
            const bool head = py >= 4 && py < 30 && std::abs(px) <= (py - 4) * 0.75;
            const bool shaft = py >= 30 && py < 60 && std::abs(px) <= 6;
            WritePixel(pix, x, y, (head || shaft) ? Argb(255, 255, 255, 255) : Argb(0, 0, 0, 0));
        }
    return pix;
}

namespace {

// A square picture with alpha, each pixel from its distance to the middle
// (d: 0 there, 1 at the edge's middle) and its offsets in pixels.
template <class F>
PixmapPtr Radial(int n, F colour)
{
    PixmapPtr pix = CreatePixmap(n, n, PF_RGBA8888);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
            WritePixel(pix, x, y, colour(std::sqrt(dx * dx + dy * dy) / (n / 2.0), dx, dy));
        }
    return pix;
}

} // namespace

PixmapPtr DrawPitchRing(bool halfOnly)
{
    // A white ring along the edge of the picture, clear inside and out: the
    // disc it lies on has the ring's radius. The arc keeps the part of the
    // ring with y below the middle that lies outside the penalty area: its
    // front is 6 of the arc's 10 yards beyond the spot. The clear pixels are
    // white too, so that a shrunken ring stays white.
    constexpr double kAreaFront = 0.6;
    return Radial(256, [halfOnly](double d, double, double dy) {
        const bool ring = d > 0.975 && d <= 1.0 && (!halfOnly || dy < -kAreaFront * 128);
        return ring ? Argb(255, 255, 255, 255) : Argb(0, 255, 255, 255);
    });
}

PixmapPtr DrawTarget(int r, int g, int b)
{
    // Three rings of the colour round a white bull, clear between them.
    return Radial(128, [=](double d, double, double) {
        if (d <= 0.15) return Argb(255, 255, 255, 255);
        if (d <= 1.0 && int(d * 6) % 2 == 1) return Argb(255, r, g, b);
        return Argb(0, 0, 0, 0);
    });
}

PixmapPtr DrawSoftDisc()
{
    // White, opaque in the middle and fading to clear at the edge; the game
    // tints it (the ball's shadow and landing marker).
    return Radial(64, [](double d, double, double) {
        d = std::min(1.0, d);
        return Argb(int(255 * (1 - d * d)), 255, 255, 255);
    });
}

PixmapPtr DrawGroundCursor()
{
    // A white ring with four notches pointing in, clear elsewhere: it turns
    // with the ball's curl.
    return Radial(128, [](double d, double dx, double dy) {
        const bool ring = d > 0.85 && d <= 0.97;
        const bool notch = d > 0.7 && d <= 0.85 && (std::fabs(dx) < 3 || std::fabs(dy) < 3);
        return ring || notch ? Argb(255, 255, 255, 255) : Argb(0, 0, 0, 0);
    });
}

} // namespace modelgen
