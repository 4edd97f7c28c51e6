/*
 * Turns each record of a parameter file into one small PNG for the match screen. The build
 * function checks a record's first two words, which give the folder and the file name, and passes
 * the record to picture(), which chooses the drawing by its "kind" value. The drawings are built
 * from distance functions: small helpers wrap a shape as a function of x and y, and the image
 * fills or strokes it. Later shapes cover earlier ones, so the order of the calls in a drawing
 * matters. A record that can't be understood throws and ends the run.
 */
#include "tools/assetgen/match_hud_art.h"

#include "tools/assetgen/art_support.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace assetgen {

namespace {

using Sdf = std::function<float(float, float)>;

// The returned function holds copies of the numbers, so it stays valid after this call has ended.
// The same goes for box and poly.
Sdf line(float ax, float ay, float bx, float by, float r)
{
    return [=](float x, float y) { return sdCapsule(x, y, ax, ay, bx, by, r); };
}

Sdf box(float x0, float y0, float x1, float y1, float r)
{
    return [=](float x, float y) { return sdRoundBox(x, y, x0, y0, x1, y1, r); };
}

// Takes the points by value and moves them into the returned function, which then owns them.
Sdf poly(std::vector<std::pair<float, float>> pts)
{
    return [pts = std::move(pts)](float x, float y) { return sdPolygon(x, y, pts); };
}

// A card of the given size with a dark rim, its top-left corner at (x, y).
void card(Image& img, float x, float y, float w, float h, const Rgba& face)
{
    // Fill and rim use the same box, set half a pixel inside the card's bounds. The rim comes
    // second so that it lies over the edge of the face.
    img.fillSdf(box(x + 0.5f, y + 0.5f, x + w - 0.5f, y + h - 0.5f, 1.5f), face);
    img.strokeSdf(box(x + 0.5f, y + 0.5f, x + w - 0.5f, y + h - 0.5f, 1.5f), 1.0f, -0.5f, grey(0.15f));
}

// The mouse pointer: an arrow, with speed lines behind it when moving.
Image pointer(const Record& r, int speedLines)
{
    const int w = int(r.num("width", 32)), h = int(r.num("height", 32));
    Image img(w, h);
    const Rgba ink = recordColour(r, "ink", "255,255,255");
    const Rgba rim = recordColour(r, "rim", "20,20,20");
    // These points are fixed pixels, reaching from (2, 2) to (20, 28). The record's width and
    // height change only the canvas, so a smaller one cuts the arrow off.
    auto arrow = poly({{2, 2}, {2, 24}, {8, 18}, {12, 28}, {16, 26}, {12, 17}, {20, 17}});
    img.fillSdf(arrow, ink);
    img.strokeSdf(arrow, 1.2f, -0.3f, rim);
    for (int i = 0; i < speedLines; ++i) {
        // Each line starts at x = 20, four pixels below the last and two shorter: y = 20, 24, 28
        // with ends at 30, 28, 26. On a canvas 32 high a fourth would sit on the bottom edge.
        const float y = 20.0f + 4.0f * float(i);
        img.fillSdf(line(20, y, 30 - 2.0f * float(i), y, 1.0f), ink);
    }
    return img;
}

Image picture(const Record& r)
{
    const std::string kind = r.str("kind", "");
    const int w = int(r.num("width", 16)), h = int(r.num("height", 16));
    const float fw = float(w), fh = float(h);
    Image img(w, h);
    if (kind == "ball") {
        // A ball: white with a dark patch and rim.
        const float c = fw / 2, rad = fw / 2 - 1.5f;
        // Centre and radius both come from the width, so the picture should be square. A width of
        // 16 gives a centre of 8 and a radius of 6.5, which leaves 1.5 pixels around the ball.
        img.fillSdf([=](float x, float y) { return sdCircle(x, y, c, c, rad); }, grey(0.97f));
        img.fillSdf(poly({{c, c - 0.45f * rad}, {c + 0.43f * rad, c - 0.13f * rad}, {c + 0.26f * rad, c + 0.38f * rad},
                          {c - 0.26f * rad, c + 0.38f * rad}, {c - 0.43f * rad, c - 0.13f * rad}}),
                    grey(0.1f));
        img.strokeSdf([=](float x, float y) { return sdCircle(x, y, c, c, rad); }, 1.2f, -0.3f, grey(0.1f));
    } else if (kind == "cross") {
        const Rgba ink = recordColour(r, "ink", "220,30,30");
        const float m = 4;
        // The strokes have round ends of radius 2.4 about points 4 pixels in, so 1.6 pixels stay
        // free at the edges.
        img.fillSdf(line(m, m, fw - m, fh - m, 2.4f), ink);
        img.fillSdf(line(fw - m, m, m, fh - m, 2.4f), ink);
    } else if (kind == "card") {
        card(img, 0, 0, fw, fh, recordColour(r, "face"));
    } else if (kind == "twocards") {
        // The second card lies over the first, moved right and down.
        const Rgba face = recordColour(r, "face"), front = recordColour(r, "front", "");
        // Both cards are 5 narrower and 4 lower than the picture, so the second, moved by (5, 4),
        // ends exactly at the right and bottom edges.
        card(img, 0, 0, fw - 5, fh - 4, face);
        card(img, 5, 4, fw - 5, fh - 4, front);
    } else if (kind == "injury") {
        card(img, 0, 0, fw, fh, grey(0.97f));
        const Rgba ink = recordColour(r, "ink", "210,30,30");
        img.fillSdf(box(fw / 2 - 1.5f, 3, fw / 2 + 1.5f, fh - 3, 0.3f), ink);
        img.fillSdf(box(2.5f, fh / 2 - 1.5f, fw - 2.5f, fh / 2 + 1.5f, 0.3f), ink);
    } else if (kind == "pointer") {
        // The pointer reads its own size, with 32 and not 16 as the default, and its image is
        // returned in place of the blank one made above.
        return pointer(r, int(r.num("lines", 0)));
    } else if (kind == "speech") {
        // A bubble with a tail at its bottom left.
        const Rgba face = recordColour(r, "face", "255,255,255");
        // Body and tail are joined into one shape so that the outline runs around both, with no
        // line between them. They overlap by half a pixel, from fh - 4 to fh - 3.5.
        auto bubble = [=](float x, float y) {
            return sdUnion(sdRoundBox(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 3.5f, 3),
                           sdPolygon(x, y, {{3, fh - 4}, {8, fh - 4}, {2, fh - 0.5f}}));
        };
        img.fillSdf(bubble, face);
        img.strokeSdf(bubble, 1.0f, -0.5f, grey(0.2f));
    } else if (kind == "flag") {
        // A raised linesman's flag: a pole and a chequered cloth.
        const Rgba a = recordColour(r, "face", "240,200,20"), b = recordColour(r, "mark", "220,40,30");
        img.fillSdf(line(3, 2, 3, fh - 1.5f, 1.0f), grey(0.25f));
        // Squares of 3 pixels are counted from the cloth's corner at (4, 2), and an even sum of
        // column and row takes the face colour. At (8.5, 3.5) the column is 1 and the row 0, so
        // the mark colour is used.
        img.fillSdf(box(4, 2, fw - 1, fh / 2 + 1, 0.5f), [=](float x, float y) {
            return ((int(std::floor((x - 4) / 3)) + int(std::floor((y - 2) / 3))) % 2 == 0) ? a : b;
        });
    } else if (kind == "arrow") {
        // A filled triangle pointing up, down, left or right.
        const std::string to = r.str("to", "");
        const Rgba ink = recordColour(r, "ink", "255,255,255");
        const float m = 2, c = fw / 2;
        std::vector<std::pair<float, float>> pts;
        // The tip lies halfway along its side, 2 pixels in. For "up" at 16 x 16 the corners are
        // (8, 2), (14, 14) and (2, 14).
        if (to == "up") pts = {{c, m}, {fw - m, fh - m}, {m, fh - m}};
        else if (to == "down") pts = {{m, m}, {fw - m, m}, {c, fh - m}};
        else if (to == "left") pts = {{m, fh / 2}, {fw - m, m}, {fw - m, fh - m}};
        else if (to == "right") pts = {{m, m}, {fw - m, fh / 2}, {m, fh - m}};
        else throw std::runtime_error(r.where() + ": unknown direction \"" + to + "\"");
        img.fillSdf(poly(pts), ink);
        img.strokeSdf(poly(pts), 1.0f, -0.5f, grey(0.15f));
    } else {
        // A missing or misspelt kind ends here, before anything is saved for the record.
        throw std::runtime_error(r.where() + ": unknown kind \"" + kind + "\"");
    }
    return img;
}

} // namespace

void buildMatchHudArt(const std::string& paramsPath, const std::string& dataOut)
{
    for (const Record& r : loadRecords(paramsPath)) {
        // The size is tested first because words[0] and words[1] are read afterwards. A record
        // with a single word is an error too.
        if (r.words.size() < 2 || (r.words[0] != "interface" && r.words[0] != "player"))
            throw std::runtime_error(r.where() + ": expected \"interface|player <name> kind=...\"");
        // Both folders begin with a slash, so dataOut is expected without one at its end.
        const std::string folder = r.words[0] == "interface" ? "/Media/Interface/" : "/Media/Player/";
        savePng(dataOut + folder + r.words[1] + ".png", picture(r));
    }
}

} // namespace assetgen
