/*
 * Paints the template pictures pixel by pixel, with marker colours standing for shirt, shorts,
 * socks, eyes and boots. Each Draw function makes its own pixmap, picks a colour from the pixel's
 * position and the style or tone asked for, and returns it; nothing is kept between calls, so
 * their order is free. Kit, skin and hair share the region limits of playerlayout, which keeps
 * them aligned on one texture. Shield and shine both take their shape from InsideShield.
 */
#include "tools/kitgen/kit_templates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kitgen {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
// Channels must already be 0 to 255, as nothing masks them and other values would spill into their
// neighbours. rgb(190, 191, 254) gives 0xFFBEBFFE.
constexpr uint32_t rgb(int r, int g, int b)
{
    return kOpaque | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

constexpr uint32_t kShirt1 = rgb(255, 0, 0);
constexpr uint32_t kShirt2 = rgb(0, 0, 255);
constexpr uint32_t kShorts = rgb(0, 255, 0);
constexpr uint32_t kSocks = rgb(255, 255, 0);
constexpr uint32_t kTrim = rgb(128, 128, 128);
constexpr uint32_t kBody = rgb(0, 0, 0);

constexpr uint32_t kEyes = rgb(0, 0, 128);
constexpr uint32_t kBootA = rgb(255, 0, 255);
constexpr uint32_t kBootB = rgb(0, 255, 255);
constexpr uint32_t kCloth = rgb(236, 236, 236);

constexpr uint32_t kShieldSocks = rgb(190, 191, 254);
constexpr uint32_t kShieldEdge = rgb(0, 0, 0);
constexpr uint32_t kShieldBall = rgb(255, 255, 255);

// Which shirt colour a style puts at (x, y) of the shirt; x runs 0..127 over
// the front (and again over the back), y from the collar down.
uint32_t shirtMarker(int style, int x, int y)
{
    // Eight stripes of 16 fill the 128 columns, from red at 0 to blue at 127, so the alternation
    // carries on where the back restarts at 0. The sash follows x = y: (40, 30) differs by 10 and
    // is blue, (40, 20) by 20 and is red.
    switch (style) {
    case 1: return (x / 16) % 2 == 0 ? kShirt1 : kShirt2;          // stripes
    case 2: return (y / 18) % 2 == 0 ? kShirt1 : kShirt2;          // hoops
    case 3: return x < 64 ? kShirt1 : kShirt2;                     // halves
    case 4: return std::abs(x - y) < 14 ? kShirt2 : kShirt1;       // sash
    case 5: return (x < 24 || x >= 104) ? kShirt2 : kShirt1;       // sleeves
    default: return kShirt1;                                       // plain
    }
}

} // namespace

PixmapPtr DrawKitPattern(int style)
{
    PixmapPtr pix = CreatePixmap(kTextureW, kTextureH, PF_RGB888);
    for (int y = 0; y < kTextureH; ++y) {
        for (int x = 0; x < kTextureW; ++x) {
            uint32_t c = kBody;
            if (x < 256) {
                // Tested from the top down, so each branch relies on the earlier ones having
                // failed. Taking the collar rows off y gives the first hoop its full height.
                if (y < kShirtBottom)
                    c = y < kCollarRows ? kTrim : shirtMarker(style, x % 128, y - kCollarRows);
                else if (y < kShortsBottom)
                    c = kShorts;
                else
                    c = y < kSocksTop + playerlayout::kSockTrimRows ? kTrim : kSocks;
            }
            WritePixel(pix, x, y, c);
        }
    }
    return pix;
}

PixmapPtr DrawSkin(int tone)
{
    using namespace playerlayout;
    static const int tones[kSkinTones][3] = {
        {241, 194, 167}, {224, 172, 138}, {198, 134, 96}, {141, 85, 54}, {92, 56, 38}};
    // Tones count from 1 and the table from 0; clamping turns a tone of 0 into the first row and 9
    // into the last.
    const int* t = tones[std::clamp(tone, 1, kSkinTones) - 1];
    PixmapPtr pix = CreatePixmap(kTextureW, kTextureH, PF_RGB888);
    // Stops at 0 because rgb does not mask: the darkest tone less 70 would be (22, -14, -32) and
    // becomes (22, 0, 0).
    auto shaded = [t](int d) { return rgb(std::max(0, t[0] - d), std::max(0, t[1] - d), std::max(0, t[2] - d)); };
    auto eyeColumn = [](int x, int pad) {
        return (x >= kEyeLeft1 - pad && x < kEyeLeft1 + kEyeW + pad) || (x >= kEyeLeft2 - pad && x < kEyeLeft2 + kEyeW + pad);
    };
    for (int y = 0; y < kTextureH; ++y) {
        for (int x = 0; x < kTextureW; ++x) {
            uint32_t c = kCloth;
            if (x >= kBodyLeft) {
                // A little shading down the limbs so the body is not flat.
                c = shaded(4 * ((y % 64) / 16));
                const bool face = x >= kHeadLeft && x < kHeadBackLeft && y < kHeadBottom;
                // The first match wins, and what is left keeps the limb shading. Brows end two
                // rows above the eyes and, with a pad of 1, reach one pixel further on both sides.
                if (y >= kBootsTop)
                    c = x < kBootSoleLeft ? kBootA : kBootB;
                else if (y >= kEyeTop && y < kEyeBottom && eyeColumn(x, 0))
                    c = kEyes;
                else if (face && y >= kEyeTop - 4 && y < kEyeTop - 2 && eyeColumn(x, 1))
                    c = shaded(70);   // brows
                else if (face && y >= 42 && y < 44 && std::abs(x - kFaceCentre) < 6)
                    c = shaded(60);   // mouth
                else if (face && y >= 30 && y < 38 && std::abs(x - kFaceCentre) < 2)
                    c = shaded(25);   // nose
            }
            WritePixel(pix, x, y, c);
        }
    }
    return pix;
}

PixmapPtr DrawHair(int colour)
{
    using namespace playerlayout;
    static const int colours[kHairColours][3] = {{28, 24, 22},  {222, 188, 120}, {112, 74, 44}, {66, 44, 30},
                                                 {110, 34, 24}, {196, 96, 44},   {160, 158, 154}};
    const int* c = colours[std::clamp(colour, 1, kHairColours) - 1];
    PixmapPtr pix = CreatePixmap(kTextureW, kTextureH, PF_RGB888);
    for (int y = 0; y < kTextureH; ++y)
        for (int x = 0; x < kTextureW; ++x) {
            const bool head = x >= kHeadLeft && x < kHeadRight;
            const bool top = y < kHairLine;
            // x * 7 % 5 runs through 0, 2, 4, 1, 3, so the lower edge of the back hair is ragged
            // by up to four rows.
            const bool back = x >= kHeadBackLeft && y < kHairBackBottom - (x * 7 % 5);
            const bool sides = (x < kHeadLeft + 5 || x >= kHeadBackLeft - 5) && y < kEyeBottom + 4;
            if (!head || !(top || back || sides)) {
                WritePixel(pix, x, y, rgb(255, 255, 255));
                continue;
            }
            // Strands: a fixed ripple across x, darker toward the roots. No
            // channel reaches 255, which would mark the pixel as no hair.
            const int strand = ((x * 37 + (x / 3) * 11) % 23) - 11;
            const int root = (y % 32) / 8;
            // The present table stays within the limits, from 22 - 11 - 9 = 2 up to 222 + 11 =
            // 233; they hold the rule for lighter or darker entries.
            auto ch = [&](int v) { return std::clamp(v + strand - root * 3, 0, 254); };
            WritePixel(pix, x, y, rgb(ch(c[0]), ch(c[1]), ch(c[2])));
        }
    return pix;
}

bool InsideShield(int x, int y)
{
    // A flat top, straight sides and two arcs meeting in a point at the bottom.
    if (x < 2 || x > kShieldW - 3 || y < 2 || y > kShieldH - 3) return false;
    if (y <= 44) return true;
    const double cx = kShieldW / 2.0 - 0.5;
    const double half = (kShieldW - 4) / 2.0;
    const double t = (y - 44) / double(kShieldH - 3 - 44); // 0 at the shoulder, 1 at the point
    // At y = 76, w is about 6.8 and columns 23 to 36 are inside. At y = 77, w is 0 and no whole
    // column is that close to 29.5, so row 76 is the last one filled.
    const double w = half * std::sqrt(std::max(0.0, 1.0 - t * t));
    return std::abs(x - cx) <= w;
}

PixmapPtr DrawShield(int style)
{
    PixmapPtr pix = CreatePixmap(kShieldW, kShieldH, PF_RGBA8888);
    for (int y = 0; y < kShieldH; ++y) {
        for (int x = 0; x < kShieldW; ++x) {
            if (!InsideShield(x, y)) {
                WritePixel(pix, x, y, 0x00000000u);
                continue;
            }
            bool edge = false;
            // Edge means that something in the surrounding 5 by 5 square is outside, giving a
            // border two pixels thick along the straight sides. Coordinates beyond the picture are
            // fine, as InsideShield only compares numbers.
            for (int dy = -2; dy <= 2 && !edge; ++dy)
                for (int dx = -2; dx <= 2 && !edge; ++dx)
                    edge = !InsideShield(x + dx, y + dy);
            uint32_t c;
            if (edge)
                c = kShieldEdge;
            else if (y < 18)
                c = kShieldSocks; // the chief: a band across the top
            else {
                // Counted from the first pixel inside the border and below the chief, so neither
                // value is negative and the first stripe and hoop are full size.
                const int fx = x - 4, fy = y - 18;
                switch (style) {
                case 1: c = (fx / 7) % 2 == 0 ? kShirt1 : kShirt2; break;
                case 2: c = (fy / 8) % 2 == 0 ? kShirt1 : kShirt2; break;
                case 3: c = x < kShieldW / 2 ? kShirt1 : kShirt2; break;
                case 4: c = std::abs(fx - fy) < 7 ? kShirt2 : kShirt1; break;
                case 5: c = (x < kShieldW / 2) == (y < 46) ? kShirt1 : kShirt2; break;
                default: c = kShirt1; break;
                }
                // A ball in the middle of the field.
                const double d = std::hypot(x - 29.5, y - 46.0);
                // Drawn last so that it covers every style: (37, 46) is 7.5 from the centre and
                // joins the black ring, (35, 46) is 5.5 away and white.
                if (d <= 8.0) c = d > 6.5 ? kShieldEdge : kShieldBall;
            }
            WritePixel(pix, x, y, c);
        }
    }
    return pix;
}

PixmapPtr DrawShine()
{
    PixmapPtr pix = CreatePixmap(kShieldW, kShieldH, PF_RGBA8888);
    for (int y = 0; y < kShieldH; ++y) {
        for (int x = 0; x < kShieldW; ++x) {
            int a = 0;
            if (InsideShield(x, y)) {
                // Brightest at the top left, gone past the diagonal.
                const double t = (x / double(kShieldW) + y / double(kShieldH));
                // t grows from 0 at the top left corner: (30, 8) gives 0.5 + 0.1 = 0.6 and an
                // alpha of 85.
                a = t < 0.9 ? int(std::lround(255.0 * (0.9 - t) / 0.9)) : 0;
            }
            WritePixel(pix, x, y, (uint32_t(a) << 24) | 0x00FFFFFFu);
        }
    }
    return pix;
}

} // namespace kitgen
