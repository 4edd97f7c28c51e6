#include "tools/assetgen/casino_art.h"

#include <array>
#include <cmath>
#include <functional>

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/random.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

using Sdf = std::function<float(float, float)>;

// A suit symbol of height s centred on (cx, cy).
Sdf suitShape(int suit, float cx, float cy, float s)
{
    const float k = s / 2.0f;
    switch (suit) {
    case 0: // club: three leaves and a stem
        return [=](float x, float y) {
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
            d = sdUnion(d, sdPolygon(x, y, {{cx, cy + 0.1f * k}, {cx + 0.3f * k, cy + 0.95f * k},
                                            {cx - 0.3f * k, cy + 0.95f * k}}));
            return d;
        };
    }
}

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
    const TextMask m = renderText(font, text, size, 1);
    paintMask(img, m, int(std::lround(cx - m.width / 2.0f)), int(std::lround(cy - m.height / 2.0f)),
              [&](float, float) { return c; });
}

// The pip places of the number cards (in a 0..1 box of the card's middle).
std::vector<std::pair<float, float>> pips(int v)
{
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
    default: return {};
    }
}

Image card(const Record& r, const std::string& font, int suit, int value)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    Image img(w, h);
    const Rgba paper = recordColour(r, "paper"), edge = recordColour(r, "edge");
    const Rgba ink = suit == 1 || suit == 2 ? recordColour(r, "red") : recordColour(r, "black");
    auto outline = [&](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 8); };
    img.fillSdf(outline, paper);
    img.strokeSdf(outline, 1.5f, -0.75f, edge);
    // Corner indexes: value over a small suit, top left and bottom right.
    const std::string text = valueText(value);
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
        for (auto [u, v] : pips(value))
            img.fillSdf(suitShape(suit, x0 + u * (x1 - x0), y0 + v * (y1 - y0), value >= 9 ? 17.0f : 20.0f), ink);
    } else if (value == 14) {
        img.fillSdf(suitShape(suit, w / 2.0f, h / 2.0f, 52), ink);
    } else {
        const Rgba frame = recordColour(r, "court");
        auto box = [&](float x, float y) { return sdRoundBox(x, y, x0, y0 + 6, x1, y1 - 6, 5); };
        img.fillSdf(box, mix(frame, paper, 0.75f));
        img.strokeSdf(box, 1.5f, 0, frame);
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
    auto inner = [&](float x, float y) { return sdRoundBox(x, y, 7, 7, w - 7.0f, h - 7.0f, 5); };
    // A lattice of diamonds over the field.
    img.fillSdf(inner, [&](float x, float y) {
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
    img.fillSdf(shape, [&](float, float y) { return mix(plate, mix(plate, {0, 0, 0, 1}, 0.35f), y / h); });
    img.strokeSdf(shape, 4, -2, rim);
    std::string text;
    for (std::size_t i = 1; i < r.words.size(); ++i) text += (i > 1 ? " " : "") + r.words[i];
    const TextMask m = renderText(font, text, int(r.num("size")), 2);
    const TextMask shadow = dilate(m, 2);
    const int x = int(std::lround(w / 2.0f - m.width / 2.0f)), y = int(std::lround(h / 2.0f - m.height / 2.0f));
    paintMask(img, shadow, x - 2, y - 2 + 2, [&](float, float) { return Rgba{0, 0, 0, 0.6f}; });
    paintMask(img, m, x, y, [&](float, float) { return ink; });
    return img;
}

} // namespace

void buildCasinoArt(const std::string& paramsPath, const std::string& fontPath, const std::string& dataFolder)
{
    const auto records = loadRecords(paramsPath);
    const std::string cards = dataFolder + "/Media/Casino/BlackJack/";
    const Record& c = findRecord(records, "cards");
    const std::array<const char*, 4> suits{"club", "diamond", "heart", "spade"};
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v)
            savePng(cards + std::to_string(v) + "_" + suits[s] + ".png", card(c, fontPath, s, v));
    savePng(cards + "back.png", cardBack(c));
    for (const Record& r : records)
        if (r.words.size() >= 2 && r.words[0].rfind("banner-", 0) == 0)
            savePng(cards + r.words[0].substr(7) + ".png", banner(r, fontPath));
}

} // namespace assetgen
