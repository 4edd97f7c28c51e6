/*
 * Draws interface pictures, portraits and backgrounds from the records of a parameter file and
 * saves them under the data folder. The build function loads the records, then for each picture
 * finds its record, hands it to a drawing function and saves the returned image as PNG or JPEG.
 * The drawing functions share no state: each makes its own canvas and lays shapes on it, mostly as
 * signed distances that are negative inside. Later layers cover earlier ones, so the order of
 * calls within a function matters. Some sizes come from the record, while the 800 by 600
 * backgrounds have theirs fixed in the code.
 */
#include "tools/assetgen/home_art.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/random.h"

namespace assetgen {

namespace {

// Fine grain so that large flat areas do not band.
void grain(Image& img, unsigned seed, float amount)
{
    // One value is drawn per pixel, row by row, from a generator started with the record's seed.
    // Swapping the loops or drawing more values per pixel would change the grain of every picture
    // that uses it.
    Rng rng(seed);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba c = img.get(x, y);
            // The same offset goes to red, green and blue, so the grain changes lightness and not
            // tint, except where clamping cuts a channel off. Alpha is kept.
            const float d = float(rng.bipolar()) * amount;
            img.set(x, y, {clamp01(c.r + d), clamp01(c.g + d), clamp01(c.b + d), c.a});
        }
}

// Maps 0..1 round the colour circle at full strength. For h = 1/6 the sums give r 1, g 1, b 0,
// yellow; for 1/3 only g is left, green. Both 0 and 1 give red.
Rgba hue(float h)
{
    const float r = clamp01(std::fabs(h * 6 - 3) - 1);
    const float g = clamp01(2 - std::fabs(h * 6 - 2));
    const float b = clamp01(2 - std::fabs(h * 6 - 4));
    return {r, g, b, 1};
}

Image trash(const Record& r)
{
    const int s = int(r.num("size"));
    Image img(s, s);
    const Rgba body = recordColour(r, "body"), rim = recordColour(r, "rim"), lid = recordColour(r, "lid");
    // Coordinates are on a grid of 20 units, and k scales them to the picture: at size 40, k is 2
    // and the can's corner (5, 6) lands on pixel (10, 12).
    const float k = s / 20.0f;
    auto can = [&](float x, float y) {
        return sdPolygon(x, y, {{5 * k, 6 * k}, {15 * k, 6 * k}, {14 * k, 18 * k}, {6 * k, 18 * k}});
    };
    img.fillSdf(can, body);
    img.strokeSdf(can, 1.2f * k, -0.3f * k, rim);
    // The ribs' round ends add half a unit, so they reach from 8 to 16, inside the can's 6 to 18.
    for (float x : {8.0f, 10.0f, 12.0f})
        img.fillSdf([&](float px, float py) { return sdCapsule(px, py, x * k, 8.5f * k, x * k, 15.5f * k, 0.5f * k); },
                    rim);
    img.fillSdf([&](float x, float y) { return sdRoundBox(x, y, 3.5f * k, 3.5f * k, 16.5f * k, 5.5f * k, 1 * k); }, lid);
    img.fillSdf([&](float x, float y) { return sdRoundBox(x, y, 8 * k, 1.5f * k, 12 * k, 3.5f * k, 0.8f * k); }, lid);
    return img;
}

Image picker(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height")), greys = int(r.num("greys"));
    Image img(w, h);
    // The rightmost columns are kept for the grey ramp: width 200 with 20 greys leaves columns 0
    // to 179 for hues. If greys takes the whole width, the grey branch catches every column and
    // the division by hues is never reached.
    const int hues = w - greys;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Dividing by h - 1 makes the last row exactly 1, so the bottom is pure black. A
            // picture of one row would divide by zero, hence the test.
            const float t = h > 1 ? float(y) / float(h - 1) : 0;
            if (x >= hues) {
                img.set(x, y, grey(1 - t));
                continue;
            }
            // The quotient stays below 1, so the red of column 0 is not repeated at the right end.
            const Rgba c = hue(float(x) / float(hues));
            // Top half: white to the hue; bottom half: the hue to black.
            img.set(x, y, t < 0.5f ? mix(grey(1), c, t * 2) : mix(c, grey(0), (t - 0.5f) * 2));
        }
    return img;
}

Image stadium(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const Rgba sky = recordColour(r, "sky"), stand = recordColour(r, "stand"), roof = recordColour(r, "roof"),
               grass = recordColour(r, "grass");
    Image img(w, h);
    // The ground is three bands by height: sky to 30%, seats to 62%, grass below. The bands meet
    // in hard lines.
    img.paint([](float, float) { return 1.0f; }, [&](float, float y) {
        if (y < h * 0.3f) return mix(mix(sky, grey(1), 0.35f), sky, y / (h * 0.3f));
        if (y < h * 0.62f) {
            // Rows of seats.
            const float row = std::fmod(y, 6.0f) < 1.0f ? 0.8f : 1.0f;
            // The factor works out as 0.15 where row is 0.8 and 0 where it is 1, so one pixel line
            // in six is darkened by 15%.
            const Rgba s = mix(stand, grey(0), 0.15f * (1 - row) * 5);
            // The stand also fades towards dark grey on its way down, reaching 35% at its lower
            // edge.
            return mix(s, grey(0.2f), clamp01((y - h * 0.3f) / (h * 0.32f)) * 0.35f);
        }
        // Mown stripes, 9 pixels deep whatever the picture's height; every other one has 90% of
        // the brightness.
        const float stripe = int(y / 9) % 2 ? 1.0f : 0.9f;
        return Rgba{grass.r * stripe, grass.g * stripe, grass.b * stripe, 1};
    });
    // The roof spans 26% to 31% of the height and so hides the join of sky and stand at 30%.
    img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, h * 0.26f, w + 1.0f, h * 0.31f); }, roof);
    const Rgba line = grey(0.95f);
    img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, h * 0.72f, w + 1.0f, h * 0.72f + 1.5f); }, line);
    // Scaling y by 2.4 flattens the circle into an ellipse seen at a slant: 38 pixels to each side
    // but about 16 up and down. The centre must be scaled by the same factor, or the ring would
    // move. The radius is in pixels and does not follow the width.
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y * 2.4f, w * 0.5f, h * 0.9f * 2.4f, 38); }, 1.5f, 0, line);
    grain(img, unsigned(r.num("seed")), 0.015f);
    return img;
}

Image boss(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const Rgba ground = recordColour(r, "background"), figure = recordColour(r, "figure"), shirt = recordColour(r, "shirt"),
               tie = recordColour(r, "tie");
    Image img(w, h, ground);
    img.paint([](float, float) { return 1.0f; },
              [&](float, float y) { return mix(mix(ground, grey(1), 0.25f), ground, clamp01(y / h)); });
    const float cx = w / 2.0f, headR = w * 0.19f, headY = h * 0.34f;
    // The body's block ends at 1.3 times the height, below the picture, so its lower edge never
    // shows.
    img.fillSdf([&](float x, float y) {
        const float head = sdCircle(x, y, cx, headY, headR);
        const float body = sdRoundBox(x, y, cx - w * 0.44f, h * 0.68f, cx + w * 0.44f, h * 1.3f, w * 0.2f);
        return sdUnion(head, body);
    }, figure);
    // The open collar and the tie.
    img.fillSdf([&](float x, float y) {
        return sdPolygon(x, y, {{cx - w * 0.12f, h * 0.68f}, {cx + w * 0.12f, h * 0.68f}, {cx, h * 0.92f}});
    }, shirt);
    // The tie must follow the shirt, which would otherwise cover it. It starts 1% of the height
    // lower, leaving a strip of shirt above.
    img.fillSdf([&](float x, float y) {
        return sdPolygon(x, y, {{cx - w * 0.03f, h * 0.69f}, {cx + w * 0.03f, h * 0.69f}, {cx + w * 0.04f, h * 0.86f},
                                {cx, h * 0.9f}, {cx - w * 0.04f, h * 0.86f}});
    }, tie);
    return img;
}

Image stable(const Record& r)
{
    // The barn, door and fence below are placed in pixels of this fixed size, so a change here
    // means moving them too.
    const int w = 800, h = 600;
    const Rgba sky = recordColour(r, "sky"), grass = recordColour(r, "grass"), fence = recordColour(r, "fence"),
               wood = recordColour(r, "wood");
    Image img(w, h);
    img.paint([](float, float) { return 1.0f; }, [&](float, float y) {
        // The horizon lies at 45% of 600, y = 270, the same height as the barn's eaves.
        if (y < h * 0.45f) return mix(mix(sky, grey(1), 0.4f), sky, y / (h * 0.45f));
        return mix(mix(grass, grey(1), 0.1f), mix(grass, grey(0), 0.3f), (y - h * 0.45f) / (h * 0.55f));
    });
    // A barn on the horizon and a paddock fence across the front.
    img.fillSdf([&](float x, float y) {
        return sdPolygon(x, y, {{520, 270}, {600, 200}, {680, 270}, {680, 330}, {520, 330}});
    }, wood);
    // The doorway reuses the wood colour, 45% darker, and is drawn after the barn so that it
    // shows.
    img.fillSdf([&](float x, float y) { return sdBox(x, y, 580, 280, 620, 330); }, mix(wood, grey(0), 0.45f));
    for (float rail : {420.0f, 470.0f})
        img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, rail, w + 1.0f, rail + 8); }, fence);
    // Posts are 12 wide and 100 apart: the first covers x 20 to 32. They run from 400 to 500 and
    // so cross both rails.
    for (int post = 0; post <= 8; ++post)
        img.fillSdf([&](float x, float y) { return sdBox(x, y, post * 100 + 20.0f, 400, post * 100 + 32.0f, 500); },
                    fence);
    grain(img, unsigned(r.num("seed")), 0.02f);
    // A 35% black veil over everything, grain included, brings white down to 0.65. It has to come
    // last to darken all the layers alike.
    img.paint([](float, float) { return 0.35f; }, [](float, float) { return grey(0); });
    return img;
}

Image casino(const Record& r)
{
    const int w = 800, h = 600;
    const Rgba carpet = recordColour(r, "carpet"), pattern = recordColour(r, "pattern"), light = recordColour(r, "light");
    Image img(w, h);
    img.paint([](float, float) { return 1.0f; }, [&](float x, float y) {
        // Diamonds in the carpet.
        const float u = std::fabs(std::fmod(x + 1000, 60.0f) - 30) + std::fabs(std::fmod(y + 1000, 60.0f) - 30);
        // u is 0 at the middle of each 60-pixel tile and grows with the distance along x plus y,
        // so a fixed u traces a diamond. The line sits at u = 22: full strength within half a
        // unit, half strength at 23, gone at 23.5.
        const float edge = clamp01(1.5f - std::fabs(u - 22));
        Rgba c = mix(carpet, pattern, edge * 0.6f);
        // Warm light from above.
        const float d = std::sqrt((x - w / 2.0f) * (x - w / 2.0f) + (y - h * 0.2f) * (y - h * 0.2f)) / w;
        // d is the distance from a point at the upper middle, in picture widths. The glow starts
        // at 28% and is gone at 0.35, 280 pixels out, while darkening begins at 0.2, so the two
        // overlap. In the bottom corners d is about 0.78, which gives some 46% black.
        return mix(mix(c, light, clamp01(0.35f - d) * 0.8f), grey(0), clamp01(d - 0.2f) * 0.8f);
    });
    grain(img, unsigned(r.num("seed")), 0.015f);
    return img;
}

Image felt(const Record& r)
{
    const int w = 800, h = 600;
    const Rgba cloth = recordColour(r, "colour"), rim = recordColour(r, "rim");
    Image img(w, h);
    img.paint([](float, float) { return 1.0f; }, [&](float x, float y) {
        // Distance from the centre, where 560 pixels count as 1. The corners are 500 away, about
        // 0.89, so the cloth darkens right out to them without reaching the clamp.
        const float d = std::sqrt((x - w / 2.0f) * (x - w / 2.0f) + (y - h / 2.0f) * (y - h / 2.0f)) / (w * 0.7f);
        return mix(mix(cloth, grey(1), 0.08f), mix(cloth, grey(0), 0.45f), clamp01(d));
    });
    // The rim is drawn before the weave, so the weave's faint darkening runs over it as well.
    img.strokeSdf([&](float x, float y) { return sdBox(x, y, 0, 0, float(w), float(h)); }, 24, -12, rim);
    // The weave: a faint regular cross-hatch (regular, so the PNG stays small).
    img.paint([](float x, float y) { return (int(x) + int(y)) % 4 == 0 ? 0.05f : 0.0f; },
              [](float, float) { return grey(0); });
    return img;
}

// A cabinet with a dark window where the reels turn (transparent, so that the
// reels drawn behind show through).
Image machine(const Record& r, int w, int h)
{
    const Rgba body = recordColour(r, "body"), trim = recordColour(r, "trim"), glass = recordColour(r, "glass");
    Image img(w, h);
    // Both directions scale with the width alone. At 350 wide k is 0.4375, and the window spans x
    // 66 to 284 and y 74 to 188. The height moves only the cabinet's lower edge, so a new size
    // should stay close to 4:3.
    const float k = w / 800.0f;
    auto cabinet = [&](float x, float y) { return sdRoundBox(x, y, 40 * k, 20 * k, w - 40 * k, h - 20 * k, 40 * k); };
    img.fillSdf(cabinet, [&](float, float y) { return mix(mix(body, grey(1), 0.2f), mix(body, grey(0), 0.4f), y / h); });
    img.strokeSdf(cabinet, 8 * k, -4 * k, trim);
    auto window = [&](float x, float y) { return sdRoundBox(x, y, 150 * k, 170 * k, w - 150 * k, 430 * k, 12 * k); };
    // The trim is drawn before the window is cut, so the cut clears whatever paint lies inside the
    // window's outline. A pixel is cleared entirely when its centre is inside, which gives a hard
    // edge.
    img.strokeSdf(window, 10 * k, 5 * k, trim);
    // Cut the window out.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (window(x + 0.5f, y + 0.5f) < 0) img.set(x, y, {0, 0, 0, 0});
    // This panel ends at 130 k, above the window's top at 170 k, so filling it after the cut
    // leaves the opening clear.
    img.fillSdf([&](float x, float y) { return sdRoundBox(x, y, 200 * k, 60 * k, w - 200 * k, 130 * k, 16 * k); }, glass);
    return img;
}

// The studio's mark for the first splash: a round badge with a bird in
// flight, two wings and a body drawn from plain shapes.
Image studioMark(const Record& r)
{
    const int s = int(r.num("size"));
    const Rgba badge = recordColour(r, "badge"), rim = recordColour(r, "rim"), bird = recordColour(r, "bird");
    Image img(s, s);
    // The bird is laid out on a grid of 56 units: at size 112, k is 2. The badge's 1.5 pixel
    // margin is not scaled.
    const float c = s / 2.0f, k = s / 56.0f;
    img.fillSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 1.5f); },
                [&](float, float y) { return mix(mix(badge, grey(1), 0.25f), mix(badge, grey(0), 0.3f), y / s); });
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 1.5f); }, 2.5f * k, -1.2f * k, rim);
    // The parts overlap and are merged into one shape, so a single fill colours them without
    // seams. The wings are deliberately uneven: the left tip is at (9, 19), the right one at (47,
    // 16).
    auto wings = [&](float x, float y) {
        const float left = sdPolygon(x, y, {{28 * k, 31 * k}, {9 * k, 19 * k}, {15 * k, 30 * k}, {25 * k, 36 * k}});
        const float right = sdPolygon(x, y, {{28 * k, 31 * k}, {47 * k, 16 * k}, {42 * k, 29 * k}, {31 * k, 36 * k}});
        const float body = sdCapsule(x, y, 24 * k, 35 * k, 34 * k, 34 * k, 3.2f * k);
        const float tail = sdPolygon(x, y, {{22 * k, 34 * k}, {15 * k, 41 * k}, {24 * k, 38 * k}});
        return sdUnion(sdUnion(left, right), sdUnion(body, tail));
    };
    img.fillSdf(wings, bird);
    return img;
}

// The engine's mark for the first splash: three hexagons laid edge to edge.
Image engineMark(const Record& r)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const Rgba a = recordColour(r, "first"), b = recordColour(r, "second"), line = recordColour(r, "line");
    Image img(w, h);
    // Everything is sized from the height. The three shapes together take 3 rad, 90% of the
    // height, and 3 dx, about 1.56 times the height, so a narrower picture would cut off the outer
    // two.
    const float rad = h * 0.3f, dx = rad * 1.7320508f;
    auto hexagon = [&](float cx, float cy) {
        std::vector<std::pair<float, float>> pts;
        for (int i = 0; i < 6; ++i) {
            // Corners start at 30 degrees and step by 60, which puts a point at top and bottom and
            // upright sides left and right, dx apart.
            const float t = 3.14159265f / 3 * i + 3.14159265f / 6;
            pts.push_back({cx + rad * std::cos(t), cy + rad * std::sin(t)});
        }
        return pts;
    };
    // x0 puts the middle hexagon at half the width, with one dx on either side.
    const float cy = h / 2.0f, x0 = (w - 2 * dx) / 2.0f;
    const float centres[3][2] = {{x0, cy - rad * 0.5f}, {x0 + dx, cy + rad * 0.5f}, {x0 + 2 * dx, cy - rad * 0.5f}};
    for (int i = 0; i < 3; ++i) {
        const auto pts = hexagon(centres[i][0], centres[i][1]);
        img.fillSdf([&](float x, float y) { return sdPolygon(x, y, pts); }, i == 1 ? b : a);
        img.strokeSdf([&](float x, float y) { return sdPolygon(x, y, pts); }, 1.5f, 0, line);
    }
    return img;
}

// A gloss laid over a competition's logo: clear but for a soft white band
// across the upper left and a faint glow along the top.
Image competitionShine(const Record& r)
{
    const int s = int(r.num("size"));
    const float strength = float(r.num("alpha")) / 255.0f;
    Image img(s, s);
    img.paint(
        [&](float x, float y) {
            const float u = (x + y) / (2.0f * s);          // 0 top left .. 1 bottom right
            // The band peaks at u = 0.32 and is gone at 0.18 and 0.46. Squaring it softens the
            // edges. At size 100 the pixel (32, 32) gets the full strength and the centre, u =
            // 0.5, stays clear.
            const float band = clamp01(1 - std::fabs(u - 0.32f) / 0.14f);
            // The glow starts at 0.4 on the top edge and ends a quarter of the way down. Where it
            // meets the band the sum is clamped, so the result never exceeds strength.
            const float top = clamp01(1 - y / (s * 0.25f)) * 0.4f;
            return clamp01(band * band + top) * strength;
        },
        [](float, float) { return grey(1); });
    return img;
}

} // namespace

void buildHomeArt(const std::string& paramsPath, const std::string& dataOut)
{
    // The records stay in this variable for the whole function because the references taken below
    // point into it.
    const auto recs = loadRecords(paramsPath);
    const std::string d = dataOut + "/";
    savePng(d + "Skin/Graphics/Buttons/TrashSmall.png", trash(findRecord(recs, "trash")));
    savePng(d + "Media/Interface/ColourPick.png", picker(findRecord(recs, "picker")));
    savePng(d + "Media/Interface/Ostrel.png", studioMark(findRecord(recs, "studio")));
    savePng(d + "Media/Interface/Tessix.png", engineMark(findRecord(recs, "engine")));
    savePng(d + "Media/Club/CompShine.png", competitionShine(findRecord(recs, "shine")));
    // The record is looked up once and used twice, for the drawing and for its JPEG quality.
    const Record& st = findRecord(recs, "stadium");
    saveJpeg(d + "Media/Stadiums/Small/StadiumIm.jpg", stadium(st), int(st.num("quality")));
    const Record& bo = findRecord(recs, "boss");
    saveJpeg(d + "Media/Player/BossIm.jpg", boss(bo), int(bo.num("quality")));
    const Record& sb = findRecord(recs, "stable");
    saveJpeg(d + "Media/Backgrounds/bg_stable.jpg", stable(sb), int(sb.num("quality")));
    const Record& ca = findRecord(recs, "casino");
    saveJpeg(d + "Media/Backgrounds/bg_casino.jpg", casino(ca), int(ca.num("quality")));
    // Both felts come from the same code; only their records differ.
    savePng(d + "Media/Backgrounds/bg_felt.png", felt(findRecord(recs, "felt")));
    savePng(d + "Media/Backgrounds/bg_feltblue.png", felt(findRecord(recs, "feltblue")));
    // The cabinets need PNG, since JPEG has no transparency and the window would be filled in.
    savePng(d + "Media/Backgrounds/bg_machine.png", machine(findRecord(recs, "machine"), 800, 600));
    savePng(d + "Media/Backgrounds/bg_minimachine.png", machine(findRecord(recs, "minimachine"), 350, 260));
}

} // namespace assetgen
