/*
 * Draws one PNG for each record of a parameter file. The record's first word picks the drawing
 * function and the output folder, the second names the file. Shapes are distance functions,
 * negative inside; small builders return them as Sdf values, and both() nests these into a whole
 * symbol that a single fill paints in one colour. Buttons and pictures each start with a shaded
 * rounded body, and what lies on it is painted afterwards.
 */
#include "tools/assetgen/training_art.h"

#include "tools/assetgen/art_support.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace assetgen {

namespace {

using Sdf = std::function<float(float, float)>;

// Taking the absolute distance to the circle turns its edge into the middle of a band 2 * half
// wide: with r 10 and half 1, a point 10.5 from the centre gives -0.5 (inside), one at 12 gives 1
// (outside).
float sdRing(float x, float y, float cx, float cy, float r, float half)
{
    return std::fabs(sdCircle(x, y, cx, cy, r)) - half;
}

// A ball: a ring with a patch in the middle, radius r.
Sdf ball(float cx, float cy, float r)
{
    // The captures are copies, so the returned function outlives this call. With r 10 the ring
    // spans 7.4 to 10.2 from the centre, slightly past r, and the patch's top corner lies 4.2
    // above it.
    return [=](float x, float y) {
        auto patch = sdPolygon(x, y, {{cx, cy - 0.42f * r}, {cx + 0.4f * r, cy - 0.12f * r},
                                      {cx + 0.24f * r, cy + 0.36f * r}, {cx - 0.24f * r, cy + 0.36f * r},
                                      {cx - 0.4f * r, cy - 0.12f * r}});
        return sdUnion(sdRing(x, y, cx, cy, r * 0.88f, r * 0.14f), patch);
    };
}

Sdf line(float ax, float ay, float bx, float by, float r)
{
    return [=](float x, float y) { return sdCapsule(x, y, ax, ay, bx, by, r); };
}

// The result holds its own copies of a and b, so calls can be nested on temporaries.
Sdf both(Sdf a, Sdf b)
{
    return [=](float x, float y) { return sdUnion(a(x, y), b(x, y)); };
}

// The symbol of a training button, drawn in a w x h box.
Sdf symbol(const std::string& name, float w, float h, const std::string& where)
{
    // Only "hall" and "pitch" follow the box's size. The other symbols use fixed pixel positions
    // that suit the default 32 x 32 button, and on a wider one they stay at the left.
    const float cy = h / 2;
    // The roof reaches 22 pixels plus the pen's 1.6 to each side of the middle, so the button must
    // be about 48 wide to show all of it.
    if (name == "hall")
        // A hall's roof and walls over a ball.
        return both(both(line(w / 2 - 22, 12, w / 2, 4, 1.6f), line(w / 2, 4, w / 2 + 22, 12, 1.6f)),
                    both(both(line(w / 2 - 19, 12, w / 2 - 19, 28, 1.4f), line(w / 2 + 19, 12, w / 2 + 19, 28, 1.4f)),
                         ball(w / 2, 20, 7.5f)));
    if (name == "pitch")
        // A ball on a touchline with the halfway line behind.
        return both(both(line(6, 27, w - 6, 27, 1.2f), line(w / 2 + 14, 6, w / 2 + 14, 26, 1.0f)),
                    ball(w / 2 - 6, cy - 1, 10));
    if (name == "goal")
        return both(both(line(5, 9, 27, 9, 1.5f), both(line(5, 9, 5, 20, 1.5f), line(27, 9, 27, 20, 1.5f))),
                    ball(16, 23, 6));
    if (name == "pass")
        return both(both(ball(8, 22, 5.5f), line(14, 17, 26, 9, 1.4f)),
                    both(line(26, 9, 20, 9, 1.4f), line(26, 9, 25, 15, 1.4f)));
    // The shoulders go down to y 34, past the default height of 32, so their rounded lower corners
    // are cut off by the button's edge.
    if (name == "head")
        return both(ball(16, 8, 5.5f), [=](float x, float y) {
            return sdUnion(sdCircle(x, y, 16, 20, 5.5f), sdRoundBox(x, y, 7, 25, 25, 34, 4));
        });
    if (name == "flag")
        return both(line(10, 5, 10, 27, 1.4f), [=](float x, float y) {
            return sdUnion(sdPolygon(x, y, {{10, 5}, {24, 9}, {10, 14}}), sdRoundBox(x, y, 6, 26, 22, 28, 1));
        });
    if (name == "zigzag")
        return both(both(line(5, 8, 12, 16, 1.3f), line(12, 16, 5, 24, 1.3f)), ball(22, 16, 6.5f));
    if (name == "slide")
        return both(both(line(5, 25, 22, 18, 2.2f), line(22, 18, 27, 21, 2.2f)), ball(23, 9, 5.5f));
    throw std::runtime_error(where + ": unknown symbol \"" + name + "\"");
}

// A rounded face, lighter at the top, with a thin rim (as the navigation bar's).
Image button(const Record& r)
{
    const int w = int(r.num("width", 32)), h = int(r.num("height", 32));
    Image img(w, h);
    const float fw = float(w), fh = float(h);
    const Rgba face = recordColour(r, "face", "52,92,168"), rim = recordColour(r, "rim", "214,224,244");
    auto body = [=](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, 6); };
    // The blend runs from 30 percent white at the top to the plain face colour at the bottom: in a
    // button 32 high, y 8 is a quarter of the way down and still has 22.5 percent white.
    img.fillSdf(body, [&](float, float y) { return mix(mix(face, grey(1), 0.3f), face, clamp01(y / fh)); });
    img.strokeSdf(body, 1.5f, -1.0f, rim);
    // A record without a symbol passes an empty name, which matches no case and ends in symbol()'s
    // exception.
    img.fillSdf(symbol(r.str("symbol", ""), fw, fh, r.where()), recordColour(r, "ink", "255,255,255"));
    return img;
}

// The health panel's pictures (62 x 82): a card in the back colour with the
// thing in the ink colour.
Image picture(const Record& r)
{
    const int w = int(r.num("width", 62)), h = int(r.num("height", 82));
    Image img(w, h);
    const float fw = float(w), fh = float(h);
    const Rgba back = recordColour(r, "back"), ink = recordColour(r, "ink"), mark = recordColour(r, "mark");
    auto card = [=](float x, float y) { return sdRoundBox(x, y, 1, 1, fw - 1, fh - 1, 6); };
    img.fillSdf(card, [&](float, float y) { return mix(mix(back, grey(1), 0.25f), back, clamp01(y / fh)); });
    const std::string kind = r.str("kind", "");
    if (kind == "pills") {
        // Two capsules, half ink and half mark, and a syringe.
        img.fillSdf(line(12, 60, 28, 48, 6), ink);
        // Starts at the midpoint of the ink capsule, (20, 54), and covers its upper half, so it
        // must be painted second. The other capsule does the same from (42, 66) with the colours
        // swapped.
        img.fillSdf(line(20, 54, 28, 48, 6), mark);
        img.fillSdf(line(34, 70, 50, 62, 6), mark);
        img.fillSdf(line(42, 66, 50, 62, 6), ink);
        img.fillSdf([=](float x, float y) { return sdRoundBox(x, y, 18, 14, 44, 24, 3); }, ink);
        img.fillSdf(line(44, 19, 54, 19, 1.2f), grey(0.9f));
        img.fillSdf(line(10, 19, 18, 19, 2.2f), mark);
    } else if (kind == "bottle") {
        // A bottle and a glass.
        img.fillSdf([=](float x, float y) {
            // Body and neck overlap between y 34 and 36, so the union shows no gap at the
            // shoulder.
            return sdUnion(sdRoundBox(x, y, 10, 34, 28, 74, 4), sdRoundBox(x, y, 15, 14, 23, 36, 2));
        }, ink);
        img.fillSdf([=](float x, float y) { return sdRoundBox(x, y, 12, 46, 26, 60, 1); }, mark);
        img.fillSdf([=](float x, float y) { return sdPolygon(x, y, {{34, 46}, {52, 46}, {49, 74}, {37, 74}}); },
                    grey(0.95f, 0.85f));
        // The drink shares the glass's base and follows its slanted sides: 10 of 28 rows down, the
        // glass's left side has moved in from x 34 to about 35.
        img.fillSdf([=](float x, float y) { return sdPolygon(x, y, {{35, 56}, {51, 56}, {49, 74}, {37, 74}}); },
                    mark);
    } else if (kind == "can") {
        // A can with a lightning bolt.
        img.fillSdf([=](float x, float y) { return sdRoundBox(x, y, 16, 14, 46, 72, 5); }, ink);
        img.fillSdf([=](float x, float y) {
            return sdPolygon(x, y, {{34, 22}, {24, 45}, {31, 45}, {27, 64}, {39, 38}, {32, 38}, {37, 22}});
        }, mark);
    } else {
        throw std::runtime_error(r.where() + ": unknown kind \"" + kind + "\"");
    }
    // The rim goes on last so that nothing drawn on the card covers it.
    img.strokeSdf(card, 1.5f, -0.75f, grey(1));
    return img;
}

} // namespace

void buildTrainingArt(const std::string& paramsPath, const std::string& dataOut)
{
    for (const Record& r : loadRecords(paramsPath)) {
        // Guards the words[0] and words[1] reads below. Records are handled in turn, so a faulty
        // one stops the run with the earlier pictures already saved.
        if (r.words.size() < 2) throw std::runtime_error(r.where() + ": expected \"button|picture <name> ...\"");
        if (r.words[0] == "button")
            savePng(dataOut + "/Skin/Graphics/Buttons/" + r.words[1] + ".png", button(r));
        else if (r.words[0] == "picture")
            savePng(dataOut + "/Media/Health/" + r.words[1] + ".png", picture(r));
        else
            throw std::runtime_error(r.where() + ": unknown kind \"" + r.words[0] + "\"");
    }
}

} // namespace assetgen
