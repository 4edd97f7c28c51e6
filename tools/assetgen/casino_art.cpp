/*
 * Draws the casino pictures and saves them as PNG files: playing cards and banners, the roulette
 * table with its wheel, ball and chips, and the reels of the slot machines. buildCasinoArt loads
 * the parameter records and hands each drawing function its record, from which that function takes
 * its sizes and most of its colours. The functions return a finished Image built from signed
 * distance shapes, which are negative inside, with y growing downwards. Later shapes cover earlier
 * ones, so the order of the fill calls matters. Reel rows and pocket angles follow the game's own
 * arithmetic and cannot be changed on the picture side alone.
 */
#include "tools/assetgen/casino_art.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

using Sdf = std::function<float(float, float)>;

// A suit symbol of height s centred on (cx, cy).
Sdf suitShape(int suit, float cx, float cy, float s)
{
    // All proportions are in half heights. With s = 20, k is 10 and the diamond comes out 20 high
    // and 14 wide. The returned functions capture by value because they outlive this call.
    const float k = s / 2.0f;
    // The numbering must agree with the suits array in buildCasinoArt, which names the files, and
    // with card, which inks suits 1 and 2 in red.
    switch (suit) {
    case 0: // club: three leaves and a stem
        return [=](float x, float y) {
            // A union of distances is their minimum, so overlapping parts merge into one outline
            // without inner edges.
            float d = sdCircle(x, y, cx, cy - 0.45f * k, 0.36f * k);
            d = sdUnion(d, sdCircle(x, y, cx - 0.42f * k, cy + 0.1f * k, 0.36f * k));
            d = sdUnion(d, sdCircle(x, y, cx + 0.42f * k, cy + 0.1f * k, 0.36f * k));
            d = sdUnion(d, sdPolygon(x, y, {{cx, cy - 0.1f * k}, {cx + 0.28f * k, cy + 0.95f * k},
                                            {cx - 0.28f * k, cy + 0.95f * k}}));
            return d;
        };
    case 1: // diamond
        return [=](float x, float y) {
            return sdPolygon(x, y, {{cx, cy - k}, {cx + 0.7f * k, cy}, {cx, cy + k}, {cx - 0.7f * k, cy}});
        };
    case 2: // heart: two lobes over a point
        return [=](float x, float y) {
            // The lobes reach 0.42 + 0.46 = 0.88 k to each side and the triangle 0.86 k, so its
            // upper corners stay hidden within the lobes' width.
            float d = sdCircle(x, y, cx - 0.42f * k, cy - 0.35f * k, 0.46f * k);
            d = sdUnion(d, sdCircle(x, y, cx + 0.42f * k, cy - 0.35f * k, 0.46f * k));
            d = sdUnion(d, sdPolygon(x, y, {{cx - 0.86f * k, cy - 0.2f * k}, {cx + 0.86f * k, cy - 0.2f * k},
                                            {cx, cy + 0.95f * k}}));
            return d;
        };
    default: // spade: a heart upside down with a stem
        return [=](float x, float y) {
            float d = sdCircle(x, y, cx - 0.42f * k, cy + 0.2f * k, 0.44f * k);
            d = sdUnion(d, sdCircle(x, y, cx + 0.42f * k, cy + 0.2f * k, 0.44f * k));
            d = sdUnion(d, sdPolygon(x, y, {{cx - 0.84f * k, cy + 0.08f * k}, {cx, cy - k},
                                            {cx + 0.84f * k, cy + 0.08f * k}}));
            // The stem starts at 0.1 k, inside the body, so that no gap shows between the two.
            d = sdUnion(d, sdPolygon(x, y, {{cx, cy + 0.1f * k}, {cx + 0.3f * k, cy + 0.95f * k},
                                            {cx - 0.3f * k, cy + 0.95f * k}}));
            return d;
        };
    }
}

// The ace is 14, above the king. This is the lettering on the card, whereas the file names carry
// the plain number.
std::string valueText(int v)
{
    switch (v) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return std::to_string(v);
    }
}

// Text centred on (cx, cy) in one colour.
void letterCentred(Image& img, const std::string& font, const std::string& text, int size, float cx, float cy,
                   const Rgba& c)
{
    // The text's size is known only after rendering, so the top left corner is worked out from the
    // mask. A mask 21 wide centred on 14 starts at 3.5, which lround takes to 4.
    const TextMask m = renderText(font, text, size, 1);
    paintMask(img, m, int(std::lround(cx - m.width / 2.0f)), int(std::lround(cy - m.height / 2.0f)),
              [&](float, float) { return c; });
}

// The pip places of the number cards (in a 0..1 box of the card's middle).
std::vector<std::pair<float, float>> pips(int v)
{
    // Left, right and centre columns. The list for v has v entries, and card scales them into the
    // card's middle.
    const float L = 0.22f, R = 0.78f, C = 0.5f;
    switch (v) {
    case 2: return {{C, 0.1f}, {C, 0.9f}};
    case 3: return {{C, 0.1f}, {C, 0.5f}, {C, 0.9f}};
    case 4: return {{L, 0.1f}, {R, 0.1f}, {L, 0.9f}, {R, 0.9f}};
    case 5: return {{L, 0.1f}, {R, 0.1f}, {C, 0.5f}, {L, 0.9f}, {R, 0.9f}};
    case 6: return {{L, 0.1f}, {R, 0.1f}, {L, 0.5f}, {R, 0.5f}, {L, 0.9f}, {R, 0.9f}};
    case 7: return {{L, 0.1f}, {R, 0.1f}, {C, 0.3f}, {L, 0.5f}, {R, 0.5f}, {L, 0.9f}, {R, 0.9f}};
    case 8: return {{L, 0.1f}, {R, 0.1f}, {C, 0.3f}, {L, 0.5f}, {R, 0.5f}, {C, 0.7f}, {L, 0.9f}, {R, 0.9f}};
    case 9:
        return {{L, 0.1f}, {R, 0.1f}, {L, 0.37f}, {R, 0.37f}, {C, 0.5f}, {L, 0.63f}, {R, 0.63f}, {L, 0.9f}, {R, 0.9f}};
    case 10:
        return {{L, 0.1f},  {R, 0.1f},  {C, 0.24f}, {L, 0.37f}, {R, 0.37f},
                {L, 0.63f}, {R, 0.63f}, {C, 0.76f}, {L, 0.9f},  {R, 0.9f}};
    // Court cards and the ace have no pips. card does not ask for them, as it calls this for
    // values up to 10.
    default: return {};
    }
}

Image card(const Record& r, const std::string& font, int suit, int value)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    Image img(w, h);
    const Rgba paper = recordColour(r, "paper"), edge = recordColour(r, "edge");
    // Suits 1 and 2 are diamond and heart in suitShape's numbering.
    const Rgba ink = suit == 1 || suit == 2 ? recordColour(r, "red") : recordColour(r, "black");
    // Inset by half a pixel on every side. cardBack uses the same numbers, so the face and the
    // back of a card have the same silhouette.
    auto outline = [&](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 8); };
    img.fillSdf(outline, paper);
    img.strokeSdf(outline, 1.5f, -0.75f, edge);
    // Corner indexes: value over a small suit, top left and bottom right.
    const std::string text = valueText(value);
    // Both indexes stand upright, the lower one is not turned round. Its value sits at h - 34 so
    // that the suit 19 below it, at h - 15, still fits on the card.
    for (int corner = 0; corner < 2; ++corner) {
        const float cx = corner == 0 ? 14.0f : w - 14.0f;
        const float cy = corner == 0 ? 16.0f : h - 34.0f;
        letterCentred(img, font, text, 19, cx, cy, ink);
        img.fillSdf(suitShape(suit, cx, cy + 19, 12), ink);
    }
    // The middle: pips for the number cards, a framed letter for the court
    // cards, one large suit for the ace.
    const float x0 = 28, x1 = w - 28.0f, y0 = 22, y1 = h - 22.0f;
    if (value <= 10) {
        // On a card 100 wide x0 is 28 and x1 is 72, so the left column at 0.22 lands on 28 + 0.22
        // x 44 = 37.68. Nine and ten have four rows in the outer columns and get smaller pips to
        // keep them apart.
        for (auto [u, v] : pips(value))
            img.fillSdf(suitShape(suit, x0 + u * (x1 - x0), y0 + v * (y1 - y0), value >= 9 ? 17.0f : 20.0f), ink);
    } else if (value == 14) {
        img.fillSdf(suitShape(suit, w / 2.0f, h / 2.0f, 52), ink);
    } else {
        const Rgba frame = recordColour(r, "court");
        // The frame is the pip area shortened by 6 at the top and the bottom.
        auto box = [&](float x, float y) { return sdRoundBox(x, y, x0, y0 + 6, x1, y1 - 6, 5); };
        // A pale tint of the frame colour, three quarters paper, so that the letter and the suit
        // stand out on it.
        img.fillSdf(box, mix(frame, paper, 0.75f));
        img.strokeSdf(box, 1.5f, 0, frame);
        // The letter goes 14 above the middle and the suit 30 below it, so the two share the frame
        // without overlapping.
        letterCentred(img, font, text, 46, w / 2.0f, h / 2.0f - 14, ink);
        img.fillSdf(suitShape(suit, w / 2.0f, h / 2.0f + 30, 24), ink);
    }
    return img;
}

Image cardBack(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    Image img(w, h);
    const Rgba paper = recordColour(r, "paper"), field = recordColour(r, "back"), line = recordColour(r, "backline");
    auto outline = [&](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 8); };
    img.fillSdf(outline, paper);
    // Leaves a plain paper margin of 7 pixels around the patterned field.
    auto inner = [&](float x, float y) { return sdRoundBox(x, y, 7, 7, w - 7.0f, h - 7.0f, 5); };
    // A lattice of diamonds over the field.
    img.fillSdf(inner, [&](float x, float y) {
        // u and v are 0 on the two sets of diagonals, 12 apart, and grow to 6 between them. fmod
        // keeps the sign of its argument, so 600 is added to x - y. Being 50 x 12 it does not
        // shift the pattern: x - y = -5 becomes 595, whose remainder is 7 and v is 1. It covers
        // cards in which y exceeds x by up to 600.
        const float u = std::fabs(std::fmod(x + y, 12.0f) - 6.0f), v = std::fabs(std::fmod(x - y + 600, 12.0f) - 6.0f);
        return std::min(u, v) < 1.0f ? line : field;
    });
    img.strokeSdf(inner, 1.5f, 0, line);
    return img;
}

// A banner: a rounded plate with lettering.
Image banner(const Record& r, const std::string& font)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    Image img(w, h);
    const Rgba plate = recordColour(r, "plate"), rim = recordColour(r, "rim"), ink = recordColour(r, "ink");
    auto shape = [&](float x, float y) { return sdRoundBox(x, y, 2, 2, w - 2.0f, h - 2.0f, h / 4.0f); };
    // The plate darkens evenly from its own colour at the top to 35 percent black at the bottom.
    img.fillSdf(shape, [&](float, float y) { return mix(plate, mix(plate, {0, 0, 0, 1}, 0.35f), y / h); });
    img.strokeSdf(shape, 4, -2, rim);
    std::string text;
    // The first word is the record's name, so the lettering starts at the second. The words are
    // joined with single spaces, whatever spacing the record had.
    for (std::size_t i = 1; i < r.words.size(); ++i) text += (i > 1 ? " " : "") + r.words[i];
    const TextMask m = renderText(font, text, int(r.num("size")), 2);
    const TextMask shadow = dilate(m, 2);
    const int x = int(std::lround(w / 2.0f - m.width / 2.0f)), y = int(std::lround(h / 2.0f - m.height / 2.0f));
    // Painted before the lettering, which then covers its middle and leaves a dark edge around the
    // letters.
    paintMask(img, shadow, x - 2, y - 2 + 2, [&](float, float) { return Rgba{0, 0, 0, 0.6f}; });
    paintMask(img, m, x, y, [&](float, float) { return ink; });
    return img;
}


// --- The slot machine's reels -------------------------------------------------------

// The strip row showing symbol i when the reel rests on it (the game shows
// row (2 - i) mod n in the middle of its window).
int rowOfSymbol(int i, int n) { return ((2 - i) % n + n) % n; }

// An approximation: the point is scaled to a unit circle and the result multiplied by the smaller
// radius. The sign and the zero line are exact, the distance is not. With radii 12 and 5, a point
// 24 to the right gives 5 where the true distance is 12. Both radii must be above zero.
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

// A fruit (0 Orange .. 7 Strawberry) centred on (cx, cy) in a cell of size s.
void drawFruit(Image& img, int fruit, float cx, float cy, float s)
{
    // The fruits are laid out on a cell of 100 units, and k converts those units to pixels.
    const float k = s / 100.0f;
    const Rgba leaf = rgb8(60, 150, 50), stem = rgb8(100, 70, 30), dark = rgb8(0, 0, 0, 0.25f);
    // Gives a paint function lit from the top left. The factor t is 0.5 at the fruit's centre and
    // reaches 1, the darkest, when dx + dy is 35 units. The inner function copies base, cx, cy and
    // k, because base is gone once shade returns.
    auto shade = [&](Rgba base) {
        return [=](float x, float y) {
            const float t = clamp01(((x - cx) + (y - cy)) / (70 * k) + 0.5f);
            return mix(mix(base, {1, 1, 1, 1}, 0.35f), mix(base, {0, 0, 0, 1}, 0.3f), t);
        };
    };
    switch (fruit) {
    case 0: // orange
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx, cy + 4 * k, 30 * k); }, shade(rgb8(245, 140, 20)));
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx + 10 * k, cy - 28 * k, 12 * k, 5 * k); }, leaf);
        break;
    case 1: // plum
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx, cy + 4 * k, 26 * k, 32 * k); },
                    shade(rgb8(120, 40, 130)));
        img.fillSdf([&](float x, float y) { return sdCapsule(x, y, cx, cy - 26 * k, cx + 4 * k, cy - 38 * k, 2 * k); },
                    stem);
        break;
    case 2: // banana: a thick crescent
        img.fillSdf(
            [&](float x, float y) {
                // Two circles of the same radius about 20.6 units apart. Taking the maximum with
                // -inner cuts the second out of the first, and the maximum with the box trims the
                // long tips to the cell.
                const float outer = sdCircle(x, y, cx + 22 * k, cy - 42 * k, 58 * k);
                const float inner = sdCircle(x, y, cx + 32 * k, cy - 60 * k, 58 * k);
                return std::max(std::max(outer, -inner), sdBox(x, y, cx - 40 * k, cy - 40 * k, cx + 40 * k, cy + 40 * k));
            },
            shade(rgb8(245, 215, 50)));
        break;
    case 3: // apple
        img.fillSdf(
            [&](float x, float y) {
                return sdUnion(sdCircle(x, y, cx - 12 * k, cy + 4 * k, 24 * k), sdCircle(x, y, cx + 12 * k, cy + 4 * k, 24 * k));
            },
            shade(rgb8(215, 30, 30)));
        img.fillSdf([&](float x, float y) { return sdCapsule(x, y, cx, cy - 16 * k, cx + 3 * k, cy - 34 * k, 2.5f * k); },
                    stem);
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx + 14 * k, cy - 28 * k, 10 * k, 5 * k); }, leaf);
        break;
    case 4: // grapes
        // Rows of three, two, three and two berries. shade is centred on the bunch and not on each
        // berry, so the light runs across the whole bunch.
        for (auto uv : std::vector<std::pair<float, float>>{
                 {-18, -18}, {0, -18}, {18, -18}, {-9, -2}, {9, -2}, {-18, 14}, {0, 14}, {18, 14}, {-9, 30}, {9, 30}})
            img.fillSdf([&, u = uv.first, v = uv.second](float x, float y) { return sdCircle(x, y, cx + u * k, cy + v * k, 10 * k); },
                        shade(rgb8(90, 50, 150)));
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx + 8 * k, cy - 34 * k, 12 * k, 5 * k); }, leaf);
        break;
    case 5: // cherries
        // Both stems meet at the same point, 6 right and 34 up. They are drawn before the
        // cherries, which cover their lower ends.
        img.fillSdf([&](float x, float y) { return sdCapsule(x, y, cx - 14 * k, cy + 10 * k, cx + 6 * k, cy - 34 * k, 2 * k); },
                    stem);
        img.fillSdf([&](float x, float y) { return sdCapsule(x, y, cx + 16 * k, cy + 14 * k, cx + 6 * k, cy - 34 * k, 2 * k); },
                    stem);
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx - 14 * k, cy + 18 * k, 15 * k); }, shade(rgb8(200, 10, 30)));
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx + 16 * k, cy + 22 * k, 15 * k); }, shade(rgb8(200, 10, 30)));
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx + 16 * k, cy - 34 * k, 12 * k, 5 * k); }, leaf);
        break;
    case 6: // pineapple: crown over a hatched body
        // The crown is painted first and the body over it, hiding its straight lower edge.
        img.fillSdf(
            [&](float x, float y) {
                return sdPolygon(x, y, {{cx - 14 * k, cy - 18 * k}, {cx - 6 * k, cy - 44 * k}, {cx, cy - 24 * k},
                                        {cx + 6 * k, cy - 44 * k}, {cx + 14 * k, cy - 18 * k}});
            },
            leaf);
        img.fillSdf([&](float x, float y) { return sdEllipse(x, y, cx, cy + 10 * k, 22 * k, 30 * k); },
                    [&](float x, float y) {
                        // The same lattice as on the card back, scaled with the cell. The 1000
                        // keeps fmod's argument positive. Since y counts down the whole strip and
                        // not from the top of the cell, y - x has to stay below 1000 where the
                        // pineapple is drawn, in row 4 of the eight.
                        const float u = std::fabs(std::fmod(x + y + 1000, 12 * k) - 6 * k);
                        const float v = std::fabs(std::fmod(x - y + 1000, 12 * k) - 6 * k);
                        return std::min(u, v) < 1.2f * k ? rgb8(150, 100, 20) : rgb8(230, 180, 50);
                    });
        break;
    default: // strawberry
        img.fillSdf(
            [&](float x, float y) {
                return sdUnion(sdPolygon(x, y, {{cx - 28 * k, cy - 12 * k}, {cx + 28 * k, cy - 12 * k}, {cx, cy + 36 * k}}),
                               sdUnion(sdCircle(x, y, cx - 13 * k, cy - 10 * k, 16 * k),
                                       sdCircle(x, y, cx + 13 * k, cy - 10 * k, 16 * k)));
            },
            shade(rgb8(225, 30, 50)));
        // Seeds in a flat colour, painted after the body so that they show on it.
        for (auto uv : std::vector<std::pair<float, float>>{{-12, -6}, {4, -10}, {14, 0}, {-4, 6}, {8, 14}, {-10, 12}, {0, 24}})
            img.fillSdf([&, u = uv.first, v = uv.second](float x, float y) { return sdCircle(x, y, cx + u * k, cy + v * k, 1.6f * k); },
                        rgb8(250, 230, 120));
        img.fillSdf(
            [&](float x, float y) {
                return sdPolygon(x, y, {{cx - 18 * k, cy - 24 * k}, {cx, cy - 18 * k}, {cx + 18 * k, cy - 24 * k},
                                        {cx, cy - 30 * k}});
            },
            leaf);
        break;
    }
    (void)dark;
}

// The small machine's three meanings: a heart, a star and a smile.
void drawMeaning(Image& img, int meaning, float cx, float cy, float s, const Rgba& ink)
{
    const float k = s / 100.0f;
    if (meaning == 0) {
        img.fillSdf(
            [&](float x, float y) {
                float d = sdCircle(x, y, cx - 14 * k, cy - 10 * k, 17 * k);
                d = sdUnion(d, sdCircle(x, y, cx + 14 * k, cy - 10 * k, 17 * k));
                return sdUnion(d, sdPolygon(x, y, {{cx - 30 * k, cy - 4 * k}, {cx + 30 * k, cy - 4 * k}, {cx, cy + 32 * k}}));
            },
            ink);
    } else if (meaning == 1) {
        // A five-pointed star from ten corners 36 degrees apart, alternately 34 and 14 units from
        // the centre. The first angle is -90 degrees, which points up because y grows downwards.
        std::vector<std::pair<float, float>> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707963f + i * 3.14159265f / 5;
            const float r = (i % 2 ? 14.0f : 34.0f) * k;
            pts.push_back({cx + std::cos(a) * r, cy + 2 * k + std::sin(a) * r});
        }
        img.fillSdf([&](float x, float y) { return sdPolygon(x, y, pts); }, ink);
    } else {
        // The face is a disc in the ink colour, with the eyes and the mouth painted on it in
        // white.
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx, cy, 32 * k); }, ink);
        const Rgba face = rgb8(255, 255, 255);
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx - 11 * k, cy - 9 * k, 4.5f * k); }, face);
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, cx + 11 * k, cy - 9 * k, 4.5f * k); }, face);
        img.fillSdf(
            [&](float x, float y) {
                // The absolute value turns the circle of radius 18 into a ring from 15 to 21. The
                // second term is negative only more than 6 units below the centre, so the maximum
                // keeps just the lower arc as the smile.
                return std::max(std::fabs(sdCircle(x, y, cx, cy + 2 * k, 18 * k)) - 3 * k, cy + 6 * k - y);
            },
            face);
    }
}

// A reel strip: n cells of the record's size, stacked without seams.
Image reelStrip(const Record& r, int n, const std::function<void(Image&, int symbol, float cx, float cy, float s)>& draw)
{
    const int w = int(r.num("width")), h = int(r.num("cell"));
    Image img(w, h * n);
    const Rgba top = recordColour(r, "paper"), bottom = recordColour(r, "shade");
    // Coverage is 1 everywhere, so this paints the whole strip, including the corners of the
    // cells.
    img.paint([](float, float) { return 1.0f; },
              [&](float, float y) {
                  // Despite their names, top is the colour in the middle of a cell and bottom the
                  // colour at both its edges. In a cell 100 high, t is 0 at y = 50, 0.5 at y = 75
                  // and 1 at the edges. Neighbouring cells therefore meet in the same colour, and
                  // so do the strip's two ends.
                  const float t = std::fabs(std::fmod(y, float(h)) / h - 0.5f) * 2;
                  return mix(top, bottom, t * t);
              });
    // Symbols are placed by rowOfSymbol and not in drawing order: symbol 0 is in the third cell
    // from the top. Each takes 95 percent of the cell's shorter side.
    for (int i = 0; i < n; ++i) draw(img, i, w / 2.0f, rowOfSymbol(i, n) * h + h / 2.0f, float(std::min(w, h)) * 0.95f);
    return img;
}


// --- The roulette table --------------------------------------------------------------

// The numbers of the 38 pockets in wheel order (37 is "00"), as the game has them.
const int kPocketNum[38] = {0,  1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20, 7,  11, 30, 26, 9,  28,
                            37, 2,  14, 35, 23, 4,  16, 33, 21, 6,  18, 31, 19, 8,  12, 29, 25, 10, 27};

// Meant for 1 to 36. It also returns false for 0 and 37, so false means black only after
// numberColour has dealt with those two.
bool isRed(int n)
{
    static const int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int r : reds)
        if (r == n) return true;
    return false;
}

Rgba numberColour(const Record& r, int n)
{
    // 0 and 37, the double zero, must be caught before the question of red or black.
    if (n == 0 || n == 37) return recordColour(r, "green");
    return isRed(n) ? recordColour(r, "red") : recordColour(r, "black");
}

// The 5 x 14 betting table: outside bets in columns 1 and 2, 0 and 00 in
// row 1, the numbers in rows 2 to 13 and the column bets in row 14.
Image rouletteTable(const Record& r, const std::string& font)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    // Whole-number division: a table 252 wide gets columns of 50, and the last 2 pixels stay bare
    // felt. Widths divisible by 5 and heights divisible by 14 leave nothing over.
    const int c = w / 5, rh = h / 14;
    Image img(w, h);
    const Rgba felt = recordColour(r, "felt"), line = recordColour(r, "line"), ink = recordColour(r, "ink");
    const Rgba dead = recordColour(r, "dead");
    img.paint([](float, float) { return 1.0f; }, [&](float, float) { return felt; });
    // Takes the cell's full rectangle and insets the fill and the border itself, so callers pass
    // plain multiples of c and rh. Empty text draws no lettering.
    auto cell = [&](float x0, float y0, float x1, float y1, const Rgba& fill, const std::string& text, int size) {
        img.fillSdf([&](float x, float y) { return sdBox(x, y, x0 + 1.5f, y0 + 1.5f, x1 - 1.5f, y1 - 1.5f); }, fill);
        img.strokeSdf([&](float x, float y) { return sdBox(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1); }, 1.5f, 0, line);
        if (!text.empty()) letterCentred(img, font, text, size, (x0 + x1) / 2, (y0 + y1) / 2, ink);
    };
    // Dead corners.
    for (int row : {0, 13}) cell(0, row * rh, 2.0f * c, (row + 1) * rh, dead, "", 0);
    // The two empty entries, at 2 and 3, are the red and black bets, which get a diamond instead
    // of words.
    const char* outside[] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    // Each bet is two rows high: i = 0 covers row offsets 1 to 3 and i = 5 covers 11 to 13, ending
    // where the lower dead corner begins.
    for (int i = 0; i < 6; ++i) {
        const float y0 = float((1 + 2 * i) * rh), y1 = float((3 + 2 * i) * rh);
        cell(0, y0, float(c), y1, felt, outside[i], 15);
        if (i == 2 || i == 3) {
            const Rgba d = i == 2 ? recordColour(r, "red") : recordColour(r, "black");
            // The diamond is a fixed 48 by 40 pixels and does not grow with the table.
            img.fillSdf(
                [&](float x, float y) {
                    const float cx = c / 2.0f, cy = (y0 + y1) / 2;
                    return sdPolygon(x, y, {{cx, cy - 20}, {cx + 24, cy}, {cx, cy + 20}, {cx - 24, cy}});
                },
                d);
        }
    }
    const char* dozens[] = {"1st 12", "2nd 12", "3rd 12"};
    // Each dozen is four rows high, starting at row offsets 1, 5 and 9, beside the twelve numbers
    // it stands for.
    for (int i = 0; i < 3; ++i) cell(float(c), float((1 + 4 * i) * rh), 2.0f * c, float((5 + 4 * i) * rh), felt, dozens[i], 14);
    // The two zeros share the width of three number columns, one and a half each.
    cell(2.0f * c, 0, 3.5f * c, float(rh), recordColour(r, "green"), "0", 18);
    cell(3.5f * c, 0, 5.0f * c, float(rh), recordColour(r, "green"), "00", 18);
    for (int row = 2; row <= 13; ++row)
        for (int col = 3; col <= 5; ++col) {
            // Rows and columns count from 1 here. Row 2, column 3 gives 1, and row 13, column 5
            // gives 3 x 11 + 3 = 36.
            const int n = 3 * (row - 2) + (col - 2);
            cell(float((col - 1) * c), float((row - 1) * rh), float(col * c), float(row * rh), numberColour(r, n),
                 std::to_string(n), 17);
        }
    for (int col = 3; col <= 5; ++col) cell(float((col - 1) * c), 13.0f * rh, float(col * c), 14.0f * rh, felt, "2 to 1", 13);
    return img;
}

// The wheel's rim and ball track (not turning); its middle is left clear.
Image wheelOuter(const Record& r)
{
    const int s = int(r.num("size"));
    Image img(s, s);
    const float c = s / 2.0f;
    const Rgba wood = recordColour(r, "wood"), track = recordColour(r, "track"), trim = recordColour(r, "trim");
    // A ring described by its middle radius and half its width. With size 300, c is 150, the
    // middle is 120 and the half width 28, so it runs from 92 to 148. The inner radius 92 is that
    // of the disc in wheelInner, and the two must change together.
    img.fillSdf([&](float x, float y) { return std::fabs(sdCircle(x, y, c, c, (c - 2 + 92) / 2)) - (c - 2 - 92) / 2; },
                [&](float x, float y) {
                    // The ball track lies between 112 and 132 from the centre. The wood darkens
                    // outwards from 92 and would reach its full 40 percent of black at 152.
                    const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
                    return d > 112 && d < 132 ? track : mix(wood, {0, 0, 0, 1}, clamp01((d - 92) / 60) * 0.4f);
                });
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 2); }, 3, -1.5f, trim);
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, 112); }, 1.5f, 0, trim);
    return img;
}

// The turning part: 38 pockets in wheel order; pocket p lies at the picture
// angles p x 9.473 - 280 degrees (clockwise from the right), so that the
// game, drawing it turned by its angle + 280, has under the ball the pocket
// it computes.
Image wheelInner(const Record& r)
{
    const int s = int(r.num("size"));
    Image img(s, s);
    const float c = s / 2.0f;
    const Rgba trim = recordColour(r, "trim"), cone = recordColour(r, "cone");
    auto pocketAt = [&](float x, float y) {
        // atan2 gives -180 to 180 degrees. Adding 280 undoes the offset of the pocket angles, and
        // 720 is two whole turns that change nothing. A point straight right of the centre has 0 +
        // 280, and 280 / 9.473 = 29.6 makes it pocket 29, number 18.
        float a = std::atan2(y - c, x - c) * 180.0f / 3.14159265f;
        a = std::fmod(a + 280.0f + 720.0f, 360.0f);
        // 38 x 9.473 is 359.974, slightly short of a full turn, so the last sliver would come out
        // as pocket 38. The minimum puts it into pocket 37 and keeps the index within kPocketNum.
        return std::min(37, int(a / 9.473f));
    };
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c, 92); },
                [&](float x, float y) {
                    const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
                    // The cone in the middle darkens towards its edge, up to half black at 60.
                    if (d < 60) return mix(cone, {0, 0, 0, 1}, clamp01(d / 60) * 0.5f);
                    const int n = kPocketNum[pocketAt(x, y)];
                    // Thin separators between the pockets.
                    float a = std::atan2(y - c, x - c) * 180.0f / 3.14159265f;
                    a = std::fmod(a + 280.0f + 720.0f, 360.0f);
                    // The angle in degrees from the middle of the pocket: 0 there and 4.7365 at
                    // either border.
                    const float edge = std::fabs(std::fmod(a, 9.473f) - 4.7365f);
                    // 0.6 x 180 / (pi x d) is the angle that 0.6 pixels take up at distance d,
                    // about 0.55 degrees at 62 and 0.39 at 88. The separators thus keep one width
                    // of about 1.2 pixels instead of widening outwards. The first two tests draw
                    // the rings inside and outside the pockets.
                    if (d > 88 || d < 62 || edge > 4.7365f - 0.6f * 180 / (3.14159f * d)) return trim;
                    return numberColour(r, n);
                });
    // A cross of two rounded bars over the cone, with a round hub on top.
    img.fillSdf([&](float x, float y) {
        return sdUnion(sdCapsule(x, y, c - 14, c, c + 14, c, 3), sdCapsule(x, y, c, c - 14, c, c + 14, 3));
    }, trim);
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c, 6); }, trim);
    return img;
}

Image ball(const Record& r)
{
    const int s = int(r.num("size"));
    Image img(s, s);
    const float c = s / 2.0f;
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 0.5f); },
                [&](float x, float y) {
                    // Distance from a highlight up and left of the centre. With size 20 it sits at
                    // (7, 7) and the far edge is about 14 away, so the blend stops near 0.7 and
                    // the full grey is not reached.
                    const float d = std::sqrt((x - c * 0.7f) * (x - c * 0.7f) + (y - c * 0.7f) * (y - c * 0.7f));
                    return mix(rgb8(255, 255, 255), rgb8(150, 150, 160), clamp01(d / s));
                });
    return img;
}

Image chip(const Record& r, const std::string& font)
{
    const int s = int(r.num("size"));
    Image img(s, s);
    const float c = s / 2.0f;
    const Rgba face = recordColour(r, "face"), ink = recordColour(r, "ink");
    // A soft shadow one pixel lower than the chip. It goes first, so that just its lower rim
    // remains visible.
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c + 1, c - 1); }, rgb8(0, 0, 0, 0.4f));
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 1.5f); },
                [&](float x, float y) {
                    const float a = std::atan2(y - c, x - c);
                    const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
                    // White marks in the outer 6 pixels, one every eighth of a turn and 0.35
                    // radians, about 20 degrees, wide. The 10 keeps fmod's argument positive, as
                    // atan2 goes down to -pi. A full turn holds exactly eight steps, so the
                    // pattern closes where the angle jumps.
                    const bool dash = d > c - 6 && std::fmod(a + 10.0f, 3.14159265f / 4) < 0.35f;
                    return dash ? rgb8(255, 255, 255) : face;
                });
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 7); }, 1, 0, rgb8(255, 255, 255, 0.8f));
    std::string text;
    // Unlike in banner, the words are joined without spaces.
    for (std::size_t i = 1; i < r.words.size(); ++i) text += r.words[i];
    // The letter height has its own key, "text", because "size" is already the width and height of
    // the picture.
    letterCentred(img, font, text, int(r.num("text")), c, c, ink);
    return img;
}

} // namespace

// Expects one record for each fixed picture, looked up by name, and any number of "banner-",
// "chip-" and "ministrip-" records. Each of those gives one file, named after what follows the
// prefix.
void buildCasinoArt(const std::string& paramsPath, const std::string& fontPath, const std::string& dataFolder)
{
    const auto records = loadRecords(paramsPath);
    const std::string cards = dataFolder + "/Media/Casino/BlackJack/";
    const Record& c = findRecord(records, "cards");
    // Indexed by the suit number that suitShape draws, so reordering it would put the wrong
    // pictures under the file names.
    const std::array<const char*, 4> suits{"club", "diamond", "heart", "spade"};
    // 4 suits with 13 values give 52 files, from 2_club.png to 14_spade.png.
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v)
            savePng(cards + std::to_string(v) + "_" + suits[s] + ".png", card(c, fontPath, s, v));
    savePng(cards + "back.png", cardBack(c));
    // The 7 characters of "banner-" are cut off for the file name. A second word is required
    // because it is the first word of the lettering. The banners go into the same folder as the
    // cards.
    for (const Record& r : records)
        if (r.words.size() >= 2 && r.words[0].rfind("banner-", 0) == 0)
            savePng(cards + r.words[0].substr(7) + ".png", banner(r, fontPath));

    const std::string roulette = dataFolder + "/Media/Casino/Roulette/";
    savePng(roulette + "Table.png", rouletteTable(findRecord(records, "table"), fontPath));
    savePng(roulette + "Wheel.png", wheelOuter(findRecord(records, "wheel")));
    savePng(roulette + "Wheel_Inner.png", wheelInner(findRecord(records, "wheelinner")));
    savePng(roulette + "Ball.png", ball(findRecord(records, "ball")));
    for (const Record& r : records)
        if (!r.words.empty() && r.words[0].rfind("chip-", 0) == 0)
            savePng(roulette + "Chip_" + r.words[0].substr(5) + ".png", chip(r, fontPath));

    const std::string slots = dataFolder + "/Media/Casino/Slots/";
    // The 8 matches the fruits 0 to 7 of drawFruit. With more cells the extra ones would repeat
    // the strawberry, its default case.
    savePng(slots + "Strip.png", reelStrip(findRecord(records, "strip"), 8,
                                           [](Image& img, int i, float cx, float cy, float s) { drawFruit(img, i, cx, cy, s); }));
    for (const Record& r : records)
        if (!r.words.empty() && r.words[0].rfind("ministrip-", 0) == 0) {
            const Rgba ink = recordColour(r, "ink");
            savePng(slots + "MiniStrip" + r.words[0].substr(10) + ".png",
                    reelStrip(r, 6, [&](Image& img, int i, float cx, float cy, float s) {
                        drawMeaning(img, i % 3, cx, cy, s, ink);
                    }));
        }
}

} // namespace assetgen
