/*
 * Renders the splash, exit or background picture from parameter records and saves it as JPEG.
 * buildPicture turns the records into a grass style and lettering, then picks one composer. The
 * splash casts rays through stadiumRay, while the other two look straight down through topDown;
 * both routes take their grass and markings from pitchAt. Overlays are painted on the finished
 * base in order, so a later layer covers an earlier one. Noise is hashed from the seeds in the
 * records, with no random state kept between calls.
 */
#include "tools/assetgen/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/image.h"
#include "tools/assetgen/image_io.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/text.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr double kPiD = 3.14159265358979323846;

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged instead of being divided by zero.
V3 normalised(V3 a) { double l = std::sqrt(dot(a, a)); return l > 0 ? a * (1 / l) : a; }

// Results may leave 0..1; the picture loops clamp after averaging their samples. Alpha is kept as
// it is.
Rgba scale(const Rgba& c, double k) { return {float(c.r * k), float(c.g * k), float(c.b * k), c.a}; }

// Values of a record, with clear messages for what is missing or malformed.
std::vector<double> numbers(const Record& r, const std::string& key, size_t count)
{
    // A missing key reads as empty text, yields no items and ends in the count error below. The
    // list must be written without blanks, because loadRecords splits words there: "1, 2,3" would
    // arrive as "1," alone.
    std::vector<double> out;
    std::stringstream ss(r.str(key, ""));
    for (std::string item; std::getline(ss, item, ',');) {
        double v = 0;
        if (!parseNumber(item, v)) throw std::runtime_error(r.where() + ": \"" + key + "\" holds a non-number");
        out.push_back(v);
    }
    if (out.size() != count)
        throw std::runtime_error(r.where() + ": \"" + key + "\" needs " + std::to_string(count) + " numbers");
    return out;
}

Rgba colourOf(const Record& r, const std::string& key)
{
    auto v = numbers(r, key, 3);
    // Fractions are cut off, so 12.9 becomes 12.
    return rgb8(int(v[0]), int(v[1]), int(v[2]));
}

// Smooth value noise in 0..1 (deterministic hash of the lattice).
double hashLattice(int x, int y, unsigned seed)
{
    // The casts to uint32_t let negative lattice coordinates wrap in a defined way, so the noise
    // goes on past the origin. The low 24 bits divided by 0xFFFFFF give a value from 0 to 1, both
    // ends included.
    uint64_t h = uint64_t(uint32_t(x)) * 0x9E3779B1ull ^ uint64_t(uint32_t(y)) * 0x85EBCA77ull ^ seed * 0xC2B2AE3Dull;
    h ^= h >> 29; h *= 0xBF58476D1CE4E5B9ull; h ^= h >> 32;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double valueNoise(double x, double y, unsigned seed)
{
    // Floor, not truncation, keeps cells continuous below zero: x = -0.25 gives cell -1 and
    // fraction 0.75. The cubic easing that follows has zero slope at both ends, which hides
    // creases along the cell borders.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = hashLattice(ix, iy, seed), b = hashLattice(ix + 1, iy, seed);
    double c = hashLattice(ix, iy + 1, seed), d = hashLattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double fbm(double x, double y, unsigned seed)
{
    // The four weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so the sum stays within
    // 0..0.9375. The factor 2.03 instead of 2 keeps the layers' lattices from lining up, and the
    // seed step gives each layer its own values.
    double sum = 0, amp = 0.5;
    for (int o = 0; o < 4; ++o) {
        sum += amp * valueNoise(x, y, seed + o * 17);
        x *= 2.03; y *= 2.03; amp *= 0.5;
    }
    return sum;
}

// ---- The pitch (metres: x along the length, z across; centre at 0, 0) ----

struct PitchStyle {
    // The stripe count divides the 105 m length in pitchAt, so it must not be zero; 18 gives bands
    // about 5.83 m wide.
    Rgba light, dark, line;
    int stripes = 18;
    unsigned seed = 1;
};

// Projects the point onto the segment and clamps t to 0..1, so beyond an end the distance is taken
// to that end point. The two ends must differ, since the squared length is a divisor.
double segDist(double px, double pz, double ax, double az, double bx, double bz)
{
    double vx = bx - ax, vz = bz - az, wx = px - ax, wz = pz - az;
    double t = std::clamp((wx * vx + wz * vz) / (vx * vx + vz * vz), 0.0, 1.0);
    return fastHypot(wx - vx * t, wz - vz * t);
}

// Distance from a point to the nearest marking (0 on a line's centre).
double markingDistance(double x, double z)
{
    // Half extents of a 105 by 68 m pitch. The marks below are measured from the centre: the
    // penalty area's line lies at 52.5 - 16.5 = 36, the goal area's at 52.5 - 5.5 = 47 and the
    // penalty spot at 52.5 - 11 = 41.5.
    const double L = 52.5, W = 34.0;
    double d = 1e9;
    auto seg = [&](double ax, double az, double bx, double bz) { d = std::min(d, segDist(x, z, ax, az, bx, bz)); };
    seg(-L, -W, L, -W);
    seg(-L, W, L, W);
    seg(-L, -W, -L, W);
    seg(L, -W, L, W);
    seg(0, -W, 0, W);
    double r = fastHypot(x, z);
    // A ring's distance is the gap to its radius, zero on the circle itself. The spot on the next
    // line is a filled disc instead, so everything within 0.16 m counts as distance zero.
    d = std::min(d, std::fabs(r - 9.15));
    d = std::min(d, std::max(0.0, r - 0.16));
    for (double s : {-1.0, 1.0}) {
        seg(s * 36.0, -20.16, s * 36.0, 20.16);
        seg(s * 36.0, -20.16, s * L, -20.16);
        seg(s * 36.0, 20.16, s * L, 20.16);
        seg(s * 47.0, -9.16, s * 47.0, 9.16);
        seg(s * 47.0, -9.16, s * L, -9.16);
        seg(s * 47.0, 9.16, s * L, 9.16);
        double px = s * 41.5;
        double rp = fastHypot(x - px, z);
        d = std::min(d, std::max(0.0, rp - 0.16));
        // Keeps just the part of the circle outside the penalty area. Multiplying by s mirrors the
        // test, so one comparison serves both ends.
        if (s * x < 36.0) d = std::min(d, std::fabs(rp - 9.15));
        for (double t : {-1.0, 1.0}) {
            double cx = s * L, cz = t * W;
            // The full circle round the corner is limited to its quarter inside the field.
            if (s * x <= L && t * z <= W) d = std::min(d, std::fabs(fastHypot(x - cx, z - cz) - 1.0));
        }
    }
    return d;
}

// Grass and markings at a point; footprint is the size of one sample in metres.
Rgba pitchAt(const PitchStyle& st, double x, double z, double footprint)
{
    double stripeW = 105.0 / st.stripes;
    // Bands left of the pitch get negative numbers. The even test still alternates there, because
    // -1 % 2 is -1 and so not zero.
    int band = int(std::floor((x + 52.5) / stripeW));
    // Stripes soften at their edges so that they stay clean when small.
    double within = (x + 52.5) / stripeW - band;
    // Distance to the nearer band edge, measured in samples. On a border edge is 0 and t is 0.5
    // from both sides, so neighbouring bands meet without a step; once a sample away they have
    // their full colours. The 0.05 floor keeps a small softening in close views.
    double edge = std::clamp(std::min(within, 1 - within) * stripeW / std::max(footprint, 0.05), 0.0, 1.0);
    double t = (band % 2 == 0) ? 0.5 + 0.5 * edge : 0.5 - 0.5 * edge;
    Rgba g = mix(st.dark, st.light, float(t));
    double n = fbm(x * 0.35, z * 0.35, st.seed) - 0.5;
    double fine = valueNoise(x * 6, z * 6, st.seed + 99) - 0.5;
    // The fine grain fades once a sample is larger than 0.3 m, where it would turn into flicker
    // between pixels.
    g = scale(g, 1 + 0.16 * n + 0.05 * fine * std::clamp(0.3 / footprint, 0.0, 1.0));
    // Worn grass in the goalmouths and the centre.
    double wear = std::exp(-std::pow(std::fabs(x) - 49, 2) / 18 - z * z / 30) + 0.6 * std::exp(-(x * x + z * z) / 12);
    // The noise makes the worn patches uneven. Since n is at least -0.5, the factor 0.6 + n stays
    // positive, and the mix stays below about 0.37 even at the goalmouth peak.
    g = mix(g, rgb8(96, 110, 62), float(0.35 * wear * (0.6 + n)));
    // Lines are 12 cm wide but are widened to at least one sample so that thin ones don't break
    // up; the 0.09 / hw factor pays for that with lighter ink. With a footprint of 0.5 m, hw is
    // 0.25 and the ink at a line's centre drops to 0.36.
    double hw = std::max(0.06, footprint * 0.5);
    double ink = std::clamp(0.5 + (hw - markingDistance(x, z)) / std::max(footprint, 1e-3), 0.0, 1.0) *
                 std::min(1.0, 0.09 / hw);
    bool onPitch = std::fabs(x) <= 52.56 && std::fabs(z) <= 34.06;
    // Past the outer edge of the boundary lines (52.5 + 0.06 and 34 + 0.06) the ink runs out
    // within 0.2 m.
    if (!onPitch) ink *= std::clamp(1.0 - (std::max(std::fabs(x) - 52.56, std::fabs(z) - 34.06)) / 0.2, 0.0, 1.0);
    return mix(g, st.line, float(ink * 0.92));
}

// ---- The ball ----

// Face centres of the classic ball: pentagons at the icosahedron's corners,
// hexagons at the centres of its faces.
struct BallPattern {
    // Unit vectors, so that drawBall can find the nearest face by the largest dot product. The
    // constructor makes 12 pentagon centres, four sign pairs times three axis orders, and 20
    // hexagon centres.
    std::vector<V3> pent, hex;
    BallPattern()
    {
        const double p = (1 + std::sqrt(5.0)) / 2;
        std::vector<V3> ico;
        for (double a : {-1.0, 1.0})
            for (double b : {-p, p}) {
                ico.push_back(normalised({0, a, b}));
                ico.push_back(normalised({a, b, 0}));
                ico.push_back(normalised({b, 0, a}));
            }
        pent = ico;
        // With i < j < k each triple is tried once. Three corners that are mutual neighbours form
        // a face, and their normalised sum points at its centre; the next larger corner distance
        // is about 1.70, far above the limit.
        for (size_t i = 0; i < ico.size(); ++i)
            for (size_t j = i + 1; j < ico.size(); ++j)
                for (size_t k = j + 1; k < ico.size(); ++k) {
                    double e = 1.06;   // neighbours on the icosahedron lie 1.05 apart
                    if (std::sqrt(dot(ico[i] - ico[j], ico[i] - ico[j])) < e &&
                        std::sqrt(dot(ico[i] - ico[k], ico[i] - ico[k])) < e &&
                        std::sqrt(dot(ico[j] - ico[k], ico[j] - ico[k])) < e)
                        hex.push_back(normalised(ico[i] + ico[j] + ico[k]));
                }
    }
};

// Draws a lit ball of radius r centred at (cx, cy) seen from the front.
void drawBall(Image& img, double cx, double cy, double r, V3 light, double spin)
{
    // Built on the first call and reused by later ones.
    static const BallPattern pattern;
    const int ss = 4;
    double cs = std::cos(spin), sn = std::sin(spin);
    double ct = std::cos(0.6), st = std::sin(0.6);
    light = normalised(light);
    // Halfway between the light and the viewer, who looks along z; the highlight is strongest
    // where the surface normal matches it.
    V3 half = normalised(light + V3{0, 0, 1});
    for (int py = int(cy - r - 2); py <= int(cy + r + 2); ++py)
        for (int px = int(cx - r - 2); px <= int(cx + r + 2); ++px) {
            double accR = 0, accG = 0, accB = 0, cover = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    double x = (px + (sx + 0.5) / ss - cx) / r, y = (py + (sy + 0.5) / ss - cy) / r;
                    double rr = x * x + y * y;
                    // Samples outside the disc add neither colour nor cover, and the square root
                    // below needs rr under 1.
                    if (rr >= 1) continue;
                    // Image y runs downwards, so it is negated to make the normal point up. z
                    // points at the viewer.
                    V3 n{x, -y, std::sqrt(1 - rr)};
                    // Turn the pattern: about the vertical, then tilt toward the viewer.
                    V3 q{n.x * cs + n.z * sn, n.y, -n.x * sn + n.z * cs};
                    // Only the pattern lookup uses the turned vector q. Lighting below works with
                    // n, so spinning the ball leaves its highlight in place.
                    q = {q.x, q.y * ct - q.z * st, q.y * st + q.z * ct};
                    // The start value -2 lies below any dot product of unit vectors. The
                    // second-best hexagon is kept because seams also run between two hexagons.
                    double bp = -2, bh = -2, second = -2;
                    for (const V3& c : pattern.pent) bp = std::max(bp, dot(q, c));
                    for (const V3& c : pattern.hex) {
                        double d = dot(q, c);
                        if (d > bh) { second = bh; bh = d; } else if (d > second) second = d;
                    }
                    double ap = std::acos(std::clamp(bp, -1.0, 1.0)) - 0.035;   // pentagons a little larger
                    double ah = std::acos(std::clamp(bh, -1.0, 1.0));
                    double ah2 = std::acos(std::clamp(second, -1.0, 1.0));
                    bool isPent = ap < ah;
                    // The difference of angles to the two nearest faces, zero on their common
                    // border. A pentagon borders hexagons alone, while a hexagon may border either
                    // kind, hence the smaller of two gaps.
                    double seam = isPent ? ah - ap : std::min(ap - ah, ah2 - ah);
                    double base = isPent ? 0.10 : 0.93;
                    // A narrow Gaussian dip: the surface falls to 0.45 of its brightness on the
                    // seam and is nearly back to full 0.035 rad away.
                    double seamDark = 1 - 0.55 * std::exp(-seam * seam / (2 * 0.012 * 0.012));
                    double diffuse = std::max(0.0, dot(n, light));
                    double spec = std::pow(std::max(0.0, dot(n, half)), 40) * (isPent ? 0.5 : 0.35);
                    // Grows toward the silhouette, where n.z nears 0, and is added mostly to blue,
                    // which sets the ball's edge off from a dark scene.
                    double rim = std::pow(1 - n.z, 3) * 0.35;
                    double v = base * seamDark * (0.22 + 0.85 * diffuse) + spec;
                    accR += v + rim * 0.25;
                    accG += v + rim * 0.35;
                    accB += v * 1.02 + rim * 0.6;
                    cover += 1;
                }
            if (cover == 0) continue;
            Rgba c{float(accR / cover), float(accG / cover), float(accB / cover), 1};
            c.r = clamp01(c.r); c.g = clamp01(c.g); c.b = clamp01(c.b);
            // The colour is averaged over covered samples alone and the coverage goes into the
            // blend weight: 4 of 16 samples inside give 0.25. Averaging over all 16 would darken
            // the rim.
            img.blend(px, py, c, float(cover / (ss * ss)));
        }
}

// A soft elliptical shadow (the ball's, on the grass).
void drawShadow(Image& img, double cx, double cy, double rx, double ry, double strength)
{
    // Room for the blur to fade out before the layer's border. With ry = 20 the margin is 44
    // pixels against a blur of 9.
    int margin = int(ry * 2 + 4);
    int x0 = int(cx - rx) - margin, y0 = int(cy - ry) - margin;
    Image s(int(2 * rx) + 2 * margin, int(2 * ry) + 2 * margin);
    s.fillSdf([&](float x, float y) {
        double dx = (x + x0 - cx) / rx, dy = (y + y0 - cy) / ry;
        // Distance in units of the ellipse, scaled back to pixels by the smaller radius. It is
        // exact on the outline, where it is 0, and approximate elsewhere, which is enough under
        // the blur.
        return float((std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry));
    }, grey(0, float(strength)));
    s.blur(float(ry * 0.45));
    img.draw(s, x0, y0);
}

// ---- Lettering ----

struct Lettering {
    std::string font, text;
    int size = 110;
    Rgba top, bottom, outline;
};

// Paints from back to front: blurred glow, outline, then the letter faces. size sets the other
// measures too, so the effects grow with the letters.
void drawTitle(Image& img, const Lettering& l, int centreX, int centreY, int size)
{
    TextMask m = renderText(l.font, l.text, size, size / 6);
    int x = centreX - m.width / 2, y = centreY - m.height / 2;
    TextMask outline = dilate(m, size / 22.0f);
    // Glow and drop shadow.
    int pad = size / 4;
    Image glow(m.width + 2 * pad, m.height + 2 * pad);
    // The layer is drawn at x - pad, so the pad cancels out and the remaining offset is the
    // shadow's shift. For size 110 that is 3 pixels right and 5 down.
    paintMask(glow, dilate(m, size / 14.0f), pad + size / 30, pad + size / 20, [](float, float) { return grey(0, 0.75f); });
    glow.blur(size / 14.0f);
    img.draw(glow, x - pad, y - pad);
    paintMask(img, outline, x, y, [&](float, float) { return l.outline; });
    // The gradient runs between 20% and 80% of the mask's height and is flat outside. Squaring t
    // below holds the top colour longer.
    float top = float(m.height) * 0.2f, bottom = float(m.height) * 0.8f;
    paintMask(img, m, x, y, [&](float, float py) {
        float t = clamp01((py - top) / (bottom - top));
        Rgba c = mix(l.top, l.bottom, t * t);
        // A faint sheen across the upper half.
        float sheen = 0.12f * (1 - smoothstep(0.0f, 0.45f, t));
        return Rgba{clamp01(c.r + sheen), clamp01(c.g + sheen), clamp01(c.b + sheen), 1};
    });
}

// ---- The night stadium seen from the main stand ----

struct Camera {
    // fwd, right and up must be unit length and at right angles, since project reads coordinates
    // off with plain dot products. tanHalf is the tangent of half the vertical field of view.
    V3 pos, fwd, right, up;
    double tanHalf = 0.45;
    int w = 800, h = 600;
    V3 ray(double px, double py) const
    {
        // Both axes are divided by half the height, which keeps pixels square at any aspect ratio.
        // Row 0 gives y = +tanHalf, so the top of the picture looks up.
        double x = (px - w / 2.0) / (h / 2.0) * tanHalf, y = -(py - h / 2.0) / (h / 2.0) * tanHalf;
        return normalised(fwd + right * x + up * y);
    }
    // The inverse of ray. Points nearer than 0.1 along the view axis, or behind it, return false
    // and leave sx and sy unset, so callers must test the result first.
    bool project(V3 p, double& sx, double& sy) const
    {
        V3 d = p - pos;
        double z = dot(d, fwd);
        if (z <= 0.1) return false;
        sx = w / 2.0 + dot(d, right) / z / tanHalf * (h / 2.0);
        sy = h / 2.0 - dot(d, up) / z / tanHalf * (h / 2.0);
        return true;
    }
};

struct Flood {
    V3 pos;
};

// The far stand's shape (metres): two raked tiers split by a lit ribbon,
// a back wall and a roof whose front edge carries the floodlights.
struct StandShape {
    // The heights are derived from rake: the lower tier ends at 1.2 + 0.58 * 16 = 10.48, the upper
    // one runs from 12.28 to 22.72, and the back wall fills the rest up to roofY. A steeper rake
    // must leave upperTopY below the roof.
    double boardZ = 37, lowerZ = 42, ribbonZ = 58, upperTopZ = 76, roofFrontZ = 64, roofBackZ = 95;
    double rake = 0.58, lowerY = 1.2, ribbonH = 1.8, roofY = 27.5, fasciaH = 2.4;
    double lowerTopY() const { return lowerY + rake * (ribbonZ - lowerZ); }
    double upperY() const { return lowerTopY() + ribbonH; }
    double upperTopY() const { return upperY() + rake * (upperTopZ - ribbonZ); }
};

// A seat of the crowd: most fans in the home colours, some away, a few empty.
Rgba crowdSeat(double along, double x, double light, double pxSize, double dist, unsigned seed)
{
    // Rows are 0.85 m deep along the slope and seats 0.52 m wide. Adding 200 keeps x positive for
    // stand positions within 95 m, which the fmod for the aisles relies on.
    int row = int(std::floor(along / 0.85));
    int seat = int(std::floor((x + 200) / 0.52));
    double fy = along / 0.85 - row, fx = (x + 200) / 0.52 - seat;
    // One hash per seat, so every sample that lands on a seat agrees on its colour. The limits
    // below are cumulative: 0.40 then 0.58 means 40% and 18% of the seats.
    double h = hashLattice(seat, row, seed);
    double h2 = hashLattice(seat, row, seed + 7);
    Rgba c;
    if (h < 0.40) c = rgb8(168, 38, 46);
    else if (h < 0.58) c = rgb8(196, 198, 204);
    else if (h < 0.72) c = rgb8(46, 70, 150);
    else if (h < 0.92) c = rgb8(44, 42, 50);
    else c = rgb8(96, 102, 112);
    if (h2 < 0.25) c = mix(c, rgb8(200, 160, 130), 0.5f);   // faces and arms
    double person = (fx > 0.12 && fx < 0.88 && fy > 0.12) ? 1.0 : 0.45;
    c = scale(c, light * (0.5 + 0.5 * person));
    // Aisles every 14 metres.
    double aisle = std::fmod(x + 200, 14.0);
    if (aisle < 1.1) c = scale(rgb8(92, 96, 104), light * (fy < 0.5 ? 0.8 : 0.6));
    // Far away the seats blend into their average colour.
    double seatPx = 0.52 / std::max(pxSize * dist, 1e-6);
    Rgba avg = scale(rgb8(118, 70, 80), light * 0.72);
    // Full seat detail needs a seat at least 3 pixels wide and even then weighs 0.7; at 1.5 pixels
    // it weighs 0.35. Without this, distant rows would break into noise.
    c = mix(avg, c, float(std::clamp(seatPx / 3.0, 0.0, 1.0) * 0.7));
    // Set after the blending, so that distance does not dim a flash. seat / 2 makes two
    // neighbouring seats share it, at about one pair in 400.
    if (hashLattice(seat / 2, row, seed + 31) > 0.9975) c = rgb8(255, 255, 245);   // camera flashes
    return c;
}

Rgba stadiumRay(const Camera& cam, const PitchStyle& st, const std::vector<Flood>& lights, V3 dir, double pxSize,
                unsigned seed)
{
    const V3& o = cam.pos;
    const StandShape sh;
    double best = 1e9;
    Rgba colour = rgb8(0, 0, 0);
    bool hit = false;
    // Keeps the nearest hit in front of the camera, so the surfaces below can be tested in any
    // order. dir has unit length, which makes t a distance in metres.
    auto take = [&](double t, const Rgba& c) { if (t > 0 && t < best) { best = t; colour = c; hit = true; } };

    if (dir.y < 0) {
        double t = -o.y / dir.y;
        V3 p = o + dir * t;
        // A sample covers more ground with distance and at flat angles. The 0.2 floor limits the
        // stretching to five times, and pitchAt gets at most 1 m.
        double footprint = pxSize * t / std::max(0.2, -dir.y);
        Rgba g;
        if (p.z > sh.boardZ) {
            g = rgb8(28, 30, 36);   // the track between boards and stand
        } else {
            g = pitchAt(st, p.x, p.z, std::min(footprint, 1.0));
        }
        // A base level plus a wide glow from each floodlight and one over the centre. After the
        // factor 1.45 the sum is capped at 1.05, which is reached when lit is about 0.72.
        double lit = 0.30;
        for (const Flood& f : lights) {
            double dx = p.x - f.pos.x, dz = p.z - f.pos.z;
            lit += 0.05 * std::exp(-(dx * dx + dz * dz) / (2 * 60.0 * 60.0));
        }
        lit += 0.42 * std::exp(-(p.x * p.x / (2 * 60.0 * 60.0) + p.z * p.z / (2 * 42.0 * 42.0)));
        take(t, scale(g, std::min(1.05, lit * 1.45)));
    }
    // These upright surfaces stand at fixed z, so only rays heading toward the far side can reach
    // them; the test also rules out a division by zero.
    if (dir.z > 0) {
        // Advertising boards: plain coloured panels.
        double t = (sh.boardZ - o.z) / dir.z;
        V3 p = o + dir * t;
        if (p.y >= 0 && p.y <= 0.95 && std::fabs(p.x) < 75) {
            // The width test above keeps panel within 0..19, so the index into the four colours
            // can't be negative.
            int panel = int(std::floor((p.x + 75) / 7.5));
            static const Rgba colours[4] = {rgb8(30, 70, 170), rgb8(226, 228, 232), rgb8(24, 120, 84), rgb8(190, 44, 52)};
            take(t, scale(colours[panel % 4], 0.62 + 0.2 * std::sin(p.y / 0.95 * kPiD)));
        }
        // The ribbon between the tiers.
        t = (sh.ribbonZ - o.z) / dir.z;
        p = o + dir * t;
        if (p.y >= sh.lowerTopY() && p.y <= sh.upperY() && std::fabs(p.x) < 95) {
            double v = (p.y - sh.lowerTopY()) / sh.ribbonH;
            double wave = 0.5 + 0.5 * std::sin(p.x * 0.22);
            take(t, mix(rgb8(20, 90, 170), rgb8(90, 200, 230), float(0.3 + 0.5 * wave * std::sin(v * kPiD))));
        }
        // Back wall under the roof, and the roof's front fascia.
        t = (sh.upperTopZ - o.z) / dir.z;
        p = o + dir * t;
        if (p.y >= sh.upperTopY() && p.y <= sh.roofY && std::fabs(p.x) < 95) take(t, rgb8(16, 18, 26));
        t = (sh.roofFrontZ - o.z) / dir.z;
        p = o + dir * t;
        if (p.y >= sh.roofY && p.y <= sh.roofY + sh.fasciaH && std::fabs(p.x) < 100)
            take(t, mix(rgb8(44, 48, 60), rgb8(20, 22, 30), float((p.y - sh.roofY) / sh.fasciaH)));
    }
    // Tiers: planes y = y0 + rake (z - z0).
    auto tier = [&](double z0, double z1, double y0, double lightTop, double lightBottom) {
        // Setting the ray's height equal to the sloped plane's gives t as a quotient with this
        // divisor. Near zero the ray runs parallel to the tier and has no usable hit.
        double denom = dir.y - sh.rake * dir.z;
        if (std::fabs(denom) < 1e-9) return;
        double t = (y0 + sh.rake * (o.z - z0) - o.y) / denom;
        V3 p = o + dir * t;
        if (t <= 0 || p.z < z0 || p.z > z1 || std::fabs(p.x) > 95) return;
        // Turns depth into distance along the slope, a factor of about 1.156 at this rake, so rows
        // keep their spacing on the incline.
        double along = (p.z - z0) * std::sqrt(1 + sh.rake * sh.rake);
        double u = (p.z - z0) / (z1 - z0);
        // The z0 * 3 offset gives the tiers separate hash rows: the lower one covers about 126 to
        // 144.5 and the upper starts at 174, so their crowds don't repeat.
        take(t, crowdSeat(along + z0 * 3, p.x, lightBottom + (lightTop - lightBottom) * u, pxSize, t, seed));
    };
    tier(sh.lowerZ, sh.ribbonZ, sh.lowerY, 0.62, 0.9);
    tier(sh.ribbonZ, sh.upperTopZ, sh.upperY(), 0.38, 0.66);
    // Roof underside.
    if (dir.y > 0) {
        double t = (sh.roofY - o.y) / dir.y;
        V3 p = o + dir * t;
        if (p.z >= sh.roofFrontZ && p.z <= sh.roofBackZ && std::fabs(p.x) < 100) {
            double rib = std::fmod(p.x + 200, 8.0) < 0.4 ? 1.4 : 1.0;
            take(t, scale(rgb8(24, 26, 36), rib));
        }
    }
    // Whatever was hit hides the sky, so the gradient below is for rays that met no surface.
    if (hit) return colour;
    // Sky: deep blue, lighter low down where the floodlights haze.
    double up = std::clamp(dir.y * 2.4, 0.0, 1.0);
    return mix(rgb8(30, 52, 96), rgb8(4, 7, 20), float(std::pow(up, 0.55)));
}

Image stadiumPicture(const Record& set, const Record& shot, const PitchStyle& st, const Lettering& l)
{
    int w = int(set.num("width")), h = int(set.num("height")), ss = int(set.num("supersample"));
    auto cp = numbers(shot, "camera", 3), tg = numbers(shot, "target", 3);
    unsigned seed = unsigned(shot.num("seed"));
    Camera cam;
    cam.w = w; cam.h = h;
    cam.pos = {cp[0], cp[1], cp[2]};
    cam.fwd = normalised(V3{tg[0], tg[1], tg[2]} - cam.pos);
    // The camera must not look straight up or down: the cross product would be zero, and
    // normalised would return it as it is. up needs no normalising, being the product of two
    // perpendicular unit vectors.
    cam.right = normalised(cross(V3{0, 1, 0}, cam.fwd));
    cam.up = cross(cam.fwd, cam.right);
    // fov is the full vertical angle in degrees; dividing by 360 halves it on the way to radians,
    // so 60 gives tan 30°, about 0.577.
    cam.tanHalf = std::tan(shot.num("fov") * kPiD / 360);
    // Floodlights along the roof's front edge.
    std::vector<Flood> lights;
    // Thirteen lamps 11 m apart from x = -66 to 66, placed 0.2 m in front of the roof's edge and
    // within the height of its fascia.
    for (int i = -6; i <= 6; ++i) lights.push_back({{i * 11.0, 28.6, 63.8}});
    // Width of one pixel at 1 m distance. Multiplied by a distance it gives metres per pixel,
    // which is how the crowd and the goal frames use it.
    double pxSize = 2 * cam.tanHalf / h;

    Image img(w, h, rgb8(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    Rgba c = stadiumRay(cam, st, lights, cam.ray(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss),
                                        pxSize / ss, seed);
                    r += c.r; g += c.g; b += c.b;
                }
            // Samples are averaged first and clamped after, so an overbright sample still counts
            // in full.
            double n = ss * ss;
            img.set(x, y, {clamp01(float(r / n)), clamp01(float(g / n)), clamp01(float(b / n)), 1});
        }

    // Goals at both ends.
    for (double s : {-1.0, 1.0}) {
        std::vector<V3> frame = {{s * 52.5, 0, -3.66}, {s * 52.5, 2.44, -3.66}, {s * 52.5, 2.44, 3.66}, {s * 52.5, 0, 3.66}};
        std::vector<std::pair<float, float>> net;
        for (V3 p : {V3{s * 52.5, 2.44, -3.66}, V3{s * 54.5, 2.0, -3.66}, V3{s * 54.5, 2.0, 3.66}, V3{s * 52.5, 2.44, 3.66}}) {
            double sx, sy;
            if (cam.project(p, sx, sy)) net.push_back({float(sx), float(sy)});
        }
        // The net is filled when its four corners are all in front of the camera; with fewer, the
        // polygon would have a wrong shape.
        if (net.size() == 4) img.fillSdf([&](float x, float y) { return sdPolygon(x, y, net); }, grey(0.9f, 0.22f));
        for (size_t i = 0; i + 1 < frame.size(); ++i) {
            double ax, ay, bx, by;
            if (!cam.project(frame[i], ax, ay) || !cam.project(frame[i + 1], bx, by)) continue;
            double d = std::sqrt(dot(frame[i] - cam.pos, frame[i] - cam.pos));
            // A 12 cm post converted to pixels, with a floor of 0.6 so that the far goal stays
            // visible. At 60 m and a pixel size of 0.001 it is 2 pixels wide.
            float width = float(std::max(0.6, 0.12 / (d * pxSize)));
            img.fillSdf([&](float x, float y) { return sdCapsule(x, y, float(ax), float(ay), float(bx), float(by), width * 0.5f); },
                        grey(0.97f));
        }
    }

    // Floodlights: bright lamp banks in a haze, added to what lies beneath.
    std::vector<float> light(size_t(w) * h, 0.0f);
    // Light from the lamps is summed in its own buffer and added to the picture once, so
    // overlapping halos build up before the clamp.
    for (const Flood& f : lights) {
        double sx, sy;
        if (!cam.project(f.pos, sx, sy)) continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Stretching dy by 1.6 flattens the halo into a wide ellipse. These sizes are in
                // pixels, so they don't follow the picture's resolution.
                double dx = x + 0.5 - sx, dy = (y + 0.5 - sy) * 1.6;
                double d = std::sqrt(dx * dx + dy * dy);
                // A soft-edged rectangle for the lamp bank: full within 3.5 units and gone at 4.5,
                // which is 7.2 pixels sideways and 2.25 up or down.
                double lamp = clamp01(float(4.5 - std::max(std::fabs(dx) / 1.6, std::fabs(y + 0.5 - sy) / 0.5)));
                light[size_t(y) * w + x] += float(0.8 * std::exp(-d / 9.0) + 0.2 * std::exp(-d / 45.0) + 0.035 * std::exp(-d / 220.0) + lamp);
            }
    }
    const Rgba tint = rgb8(220, 232, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // This l hides the Lettering parameter inside the loop; drawTitle below gets the
            // parameter again.
            float l = light[size_t(y) * w + x];
            Rgba c = img.get(x, y);
            img.set(x, y, {clamp01(c.r + tint.r * l), clamp01(c.g + tint.g * l), clamp01(c.b + tint.b * l), 1});
        }

    // The ball in the foreground.
    auto ball = numbers(shot, "ball", 3);
    // The record gives the ball as centre x, centre y and radius in picture pixels. The shadow
    // comes first so that the ball covers it, and it is shifted right because the light passed to
    // drawBall comes from the left.
    drawShadow(img, ball[0] + ball[2] * 0.35, ball[1] + ball[2] * 0.92, ball[2] * 1.05, ball[2] * 0.28, 0.7);
    drawBall(img, ball[0], ball[1], ball[2], {-0.45, 0.75, 0.55}, 0.4);

    // Vignette, then the title over the sky and stand.
    Image vig(w, h);
    // The darkening starts where the squared distance passes 0.45 and is capped at 0.6; a corner,
    // at 2, would otherwise reach about 0.70. The title is drawn afterwards and so stays undimmed.
    vig.paint([&](float x, float y) {
        double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        return float(std::clamp((dx * dx + dy * dy - 0.45) * 0.45, 0.0, 0.6));
    }, [](float, float) { return grey(0); });
    img.draw(vig, 0, 0);
    drawTitle(img, l, w / 2, int(shot.num("title")), l.size);
    return img;
}

// ---- The pitch from above ----

Image topDown(int w, int h, int ss, const PitchStyle& st, double cx, double cz, double pxPerM, double angleDeg,
              const std::function<double(double, double)>& light)
{
    // (cx, cz) is the pitch point at the picture's centre, and the view turns about it by
    // angleDeg. Supersampling shrinks the footprint, so pitchAt smooths for one sample and not for
    // a whole pixel.
    Image img(w, h, rgb8(0, 0, 0));
    double a = angleDeg * kPiD / 180, ca = std::cos(a), sa = std::sin(a);
    double footprint = 1.0 / pxPerM / ss;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    double u = (x + (sx + 0.5) / ss - w / 2.0) / pxPerM, v = (y + (sy + 0.5) / ss - h / 2.0) / pxPerM;
                    double wx = cx + u * ca - v * sa, wz = cz + u * sa + v * ca;
                    Rgba c = pitchAt(st, wx, wz, footprint);
                    // Beyond the run-off: the dark track round the pitch.
                    double out = std::max(std::fabs(wx) - 57.5, std::fabs(wz) - 38.0);
                    if (out > 0) c = mix(c, rgb8(22, 26, 34), float(std::clamp(out / 0.4, 0.0, 1.0)));
                    // Applied after the track is mixed in, so pitch and surroundings share the
                    // same light.
                    c = scale(c, light(wx, wz));
                    r += c.r; g += c.g; b += c.b;
                }
            double n = ss * ss;
            img.set(x, y, {clamp01(float(r / n)), clamp01(float(g / n)), clamp01(float(b / n)), 1});
        }
    return img;
}

Image exitPicture(const Record& set, const Record& shot, const PitchStyle& st, const Lettering& l)
{
    int w = int(set.num("width")), h = int(set.num("height")), ss = int(set.num("supersample"));
    const double corners[4][2] = {{-62, -44}, {62, -44}, {-62, 44}, {62, 44}};
    auto light = [&](double x, double z) {
        double v = 0.30;
        // Four wide corner glows overlap on the pitch. At the centre they add about 0.34 to the
        // base 0.30 and the middle glow of 0.45, so the grass there is lit at about 1.09.
        for (const auto& c : corners) v += 0.30 * std::exp(-(std::pow(x - c[0], 2) + std::pow(z - c[1], 2)) / (2 * 48.0 * 48.0));
        v += 0.45 * std::exp(-(x * x + z * z) / (2 * 30.0 * 30.0));
        return v;
    };
    // Fits 109 by 72 m into the picture with 20 pixels free on each side; the tighter direction
    // decides. At 800 by 600 the width wins with 760 / 109, about 6.97 pixels per metre.
    double pxPerM = std::min((w - 40) / 109.0, (h - 40) / 72.0);
    Image img = topDown(w, h, ss, st, 0, 0, pxPerM, 0, light);
    auto ball = numbers(shot, "ball", 3);
    // Four shadows, one from each floodlight, fanning out from the ball.
    for (const auto& c : corners) {
        // The direction runs from the floodlight through the pitch centre, wherever the ball is
        // placed, so its length can't be zero.
        double dx = -c[0], dz = -c[1], len = fastHypot(dx, dz);
        dx /= len; dz /= len;
        double r = ball[2];
        // The layer reaches 3 radii from the ball. The shadow ends at 1.5 + 0.8 = 2.3, which
        // leaves 0.7 of a radius for the blur to fade. Adding x0 and y0 below moves layer pixels
        // into picture coordinates.
        int size = int(r * 6), x0 = int(ball[0]) - size / 2, y0 = int(ball[1]) - size / 2;
        Image s(size, size);
        s.fillSdf([&](float x, float y) {
            return sdCapsule(x + x0, y + y0, float(ball[0]), float(ball[1]), float(ball[0] + dx * r * 1.5),
                             float(ball[1] + dz * r * 1.5), float(r * 0.8));
        }, grey(0, 0.30f));
        s.blur(float(r * 0.3));
        img.draw(s, x0, y0);
    }
    drawBall(img, ball[0], ball[1], ball[2], {-0.3, 0.5, 0.8}, 1.1);
    Image vig(w, h);
    vig.paint([&](float x, float y) {
        double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        return float(std::clamp((dx * dx + dy * dy - 0.35) * 0.6, 0.0, 0.75));
    }, [](float, float) { return rgb8(2, 6, 18); });
    img.draw(vig, 0, 0);
    drawTitle(img, l, w / 2, int(h * 0.2), l.size);
    return img;
}

Image backgroundPicture(const Record& set, const Record& shot, const PitchStyle& st)
{
    int w = int(set.num("width")), h = int(set.num("height")), ss = int(set.num("supersample"));
    double dim = shot.num("dim");
    auto light = [&](double x, double z) {
        // dim scales the whole light, from 0.75 of dim far away up to 1.2 at the bright spot 40 m
        // left of the centre.
        return dim * (0.75 + 0.45 * std::exp(-(std::pow(x + 40, 2) + std::pow(z + 10, 2)) / (2 * 25.0 * 25.0)));
    };
    Image img = topDown(w, h, ss, st, -30, 3, shot.num("scale"), shot.num("angle"), light);
    // A deep blue wash from the top and the edges keeps the menus readable.
    Image wash(w, h);
    wash.paint([&](float x, float y) {
        double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        double top = std::clamp(1.0 - y / (h * 0.55), 0.0, 1.0) * 0.55;
        double edge = std::clamp((dx * dx + dy * dy - 0.3) * 0.5, 0.0, 0.6);
        // The larger of the two, not their sum, so the wash stays at or below 0.6 where top and
        // edge overlap. The top part starts at 0.55 and ends at 55% of the height.
        return float(std::max(top, edge));
    }, [](float, float) { return rgb8(6, 14, 38); });
    img.draw(wash, 0, 0);
    // Soft diagonal beams of light.
    Image beams(w, h);
    beams.paint([&](float x, float y) {
        // (0.8, 0.6) is a unit direction, so the beams lie across it. The two sines of different
        // pace space them unevenly, and the sixth power thins them to narrow streaks with at most
        // 0.07 opacity.
        double u = (x * 0.8 + y * 0.6) / 90.0;
        double b = std::pow(std::max(0.0, std::sin(u) * std::sin(u * 0.37 + 1)), 6);
        return float(0.07 * b);
    }, [](float, float) { return rgb8(200, 220, 255); });
    img.draw(beams, 0, 0);
    return img;
}

} // namespace

void buildPicture(const std::string& which, const std::string& paramsPath, const std::string& titleFont,
                  const std::vector<std::string>& outputs)
{
    std::vector<Record> p = loadRecords(paramsPath);
    // These references point into p, so p must not be changed or moved from while they are in use.
    const Record& set = findRecord(p, "settings");
    const Record& grass = findRecord(p, "grass");
    const Record& let = findRecord(p, "lettering");
    const Record& titleRec = findRecord(p, "title");
    PitchStyle st;
    st.light = colourOf(grass, "light");
    st.dark = colourOf(grass, "dark");
    st.line = colourOf(grass, "line");
    st.stripes = int(grass.num("stripes"));
    Lettering l;
    l.font = titleFont;
    // Word 0 is the record's name; the rest is joined with single blanks, so "title Night Match"
    // draws "Night Match". Runs of blanks in the file collapse.
    for (size_t i = 1; i < titleRec.words.size(); ++i) l.text += (i > 1 ? " " : "") + titleRec.words[i];
    l.size = int(let.num("size"));
    l.top = colourOf(let, "top");
    l.bottom = colourOf(let, "bottom");
    l.outline = colourOf(let, "outline");

    Image img;
    if (which == "splash" || which == "exit" || which == "background") {
        const Record& shot = findRecord(p, which);
        // The shot's seed drives the grass; stadiumPicture reads the same value again for its
        // crowd.
        st.seed = unsigned(shot.num("seed"));
        img = which == "splash" ? stadiumPicture(set, shot, st, l)
            : which == "exit"   ? exitPicture(set, shot, st, l)
                                : backgroundPicture(set, shot, st);
    } else {
        throw std::runtime_error("unknown picture \"" + which + "\" (splash, exit or background)");
    }
    // The picture is rendered once and encoded for each output path.
    for (const std::string& out : outputs) {
        fs::path parent = fs::path(out).parent_path();
        // A bare file name has an empty parent, which is not a directory that could be created.
        if (!parent.empty()) fs::create_directories(parent);
        writeJpeg(out, img, int(set.num("quality")));
    }
}

} // namespace assetgen
