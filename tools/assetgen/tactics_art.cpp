/*
 * Paints eight small PNG pictures from a parameter file. buildTacticsArt loads the records once,
 * looks one up by name for each picture and hands it to a drawing function, which takes sizes and
 * colours from it and returns an Image to be saved. Shapes are distance functions that the image
 * fills or strokes, painted in order, so a later shape covers an earlier one. The drawing
 * functions share no state.
 */
#include "tools/assetgen/tactics_art.h"

#include "tools/assetgen/art_support.h"

#include <cmath>

namespace assetgen {

namespace {

Image pitch(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const Rgba grass = recordColour(r, "grass"), stripe = recordColour(r, "stripe"), line = recordColour(r, "line");
    // Starting from a full grass fill leaves just the odd bands of 16 rows to paint: rows 0 to 15
    // stay grass, rows 16 to 31 become stripe.
    Image img(w, h, grass);
    // Mowing stripes across the pitch.
    for (int y = 0; y < h; ++y)
        if ((y / 16) % 2 == 1)
            for (int x = 0; x < w; ++x) img.set(x, y, stripe);
    const float fw = float(w), fh = float(h);
    auto frame = [&](float x0, float y0, float x1, float y1) {
        img.strokeSdf([=](float x, float y) { return sdBox(x, y, x0, y0, x1, y1); }, 1.5f, 0.0f, line);
    };
    frame(3, 3, fw - 3, fh - 3);                                   // touch and goal lines
    // Widths scale with the picture but the depth is fixed in pixels: at 100 x 200 this box runs
    // from x 22 to 78 and y 150 to 197, sharing its lower edge with the goal line.
    frame(fw * 0.22f, fh - 50, fw * 0.78f, fh - 3);               // own penalty area
    frame(fw * 0.22f, 3, fw * 0.78f, 50);                         // the other one
    // Centred on the upper goal line, so the part above row 0 falls outside the picture and the
    // arc reaches down to y 31.
    img.strokeSdf([=](float x, float y) { return sdCircle(x, y, fw / 2, 3, 28); }, 1.5f, 0.0f, line);
    return img;
}

Image disc(const Record& r)
{
    const int s = int(r.num("size"));
    const float c = s / 2.0f;
    Image img(s, s);
    img.fillSdf([=](float x, float y) { return sdCircle(x, y, c, c, c - 1.0f); }, recordColour(r, "face"));
    img.strokeSdf([=](float x, float y) { return sdCircle(x, y, c, c, c - 1.0f); }, 1.5f, -0.75f,
                  recordColour(r, "rim"));
    if (r.values.count("cross")) {
        const Rgba cross = recordColour(r, "cross");
        img.fillSdf([=](float x, float y) { return sdBox(x, y, c - 1.5f, 3.5f, c + 1.5f, s - 3.5f); }, cross);
        img.fillSdf([=](float x, float y) { return sdBox(x, y, 3.5f, c - 1.5f, s - 3.5f, c + 1.5f); }, cross);
    }
    return img;
}

Image star(const Record& r)
{
    const int s = int(r.num("size"));
    const float c = s / 2.0f, outer = c - 1.0f, inner = outer * 0.45f;
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at -90 degrees, which points up because y grows
        // downwards. Even ones are tips, odd ones notches.
        const float a = float(M_PI) * (-0.5f + i / 5.0f);
        const float rad = i % 2 == 0 ? outer : inner;
        pts.push_back({c + rad * std::cos(a), c + rad * std::sin(a)});
    }
    // The star is not convex: its five points and the middle as triangles.
    auto sdf = [=](float x, float y) {
        float d = sdCircle(x, y, c, c, inner);
        for (int i = 0; i < 10; i += 2) {
            const auto& tip = pts[size_t(i)];
            // Adding 9 instead of subtracting 1 keeps the index from going negative: tip 0 has
            // notch 9 on its left.
            const auto& left = pts[size_t((i + 9) % 10)];
            const auto& right = pts[size_t((i + 1) % 10)];
            d = sdUnion(d, sdPolygon(x, y, {left, tip, right, {c, c}}));
        }
        return d;
    };
    Image img(s, s);
    img.fillSdf(sdf, recordColour(r, "colour"));
    if (r.values.count("rim")) img.strokeSdf(sdf, 1.0f, -0.5f, recordColour(r, "rim"));
    return img;
}

Image blob(const Record& r)
{
    const int s = int(r.num("size"));
    const float c = s / 2.0f;
    Image img(s, s);
    img.fillSdf([=](float x, float y) { return sdCircle(x, y, c, c, c - 0.5f); }, recordColour(r, "colour"));
    return img;
}

} // namespace

void buildTacticsArt(const std::string& paramsPath, const std::string& dataOut)
{
    const auto recs = loadRecords(paramsPath);
    const std::string d = dataOut + "/Media/Tactics/";
    savePng(d + "TacPitch.png", pitch(findRecord(recs, "pitch")));
    savePng(d + "TacTag.png", disc(findRecord(recs, "tag")));
    savePng(d + "TacTagOff.png", disc(findRecord(recs, "tagoff")));
    savePng(d + "TacTagInj.png", disc(findRecord(recs, "taginj")));
    savePng(d + "TacControlStar.png", star(findRecord(recs, "star")));
    savePng(d + "Ball.png", disc(findRecord(recs, "ball")));
    savePng(d + "TacStar.png", star(findRecord(recs, "tacstar")));
    savePng(d + "TacBlob.png", blob(findRecord(recs, "blob")));
}

} // namespace assetgen
