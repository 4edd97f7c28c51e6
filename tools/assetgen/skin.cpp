/*
 * Draws the skin's widget pictures, mouse cursors and small table icons and writes them as PNGs.
 * Shapes are distance functions, negative inside, and pictures are built in layers: the dark outer
 * shape first, then a slightly smaller body over it, so the edge is what stays uncovered.
 * buildSkin loads the parameter records once, makes the folders, then draws and writes one picture
 * after another. Widgets take their shades from the records, while the cursors and table icons
 * carry their colours in the code.
 */
#include "tools/assetgen/skin.h"

#include <cmath>
#include <filesystem>

#include "tools/assetgen/image.h"
#include "tools/assetgen/image_io.h"
#include "tools/assetgen/params.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

using Pts = std::vector<std::pair<float, float>>;

// A raised, rounded box filling the image: dark edge, vertical body
// gradient and a light rim along the top. Nine-slice images keep their
// corners inside the 5-pixel cells, so the edge cells stretch cleanly.
Image bevelBox(const Record& p, int w, int h)
{
    // The record's top, bottom, edge and rim are grey levels. Its radius should be at least 1,
    // since the body's corners use one less.
    Image img(w, h);
    float r = float(p.num("radius"));
    float top = float(p.num("top")), bottom = float(p.num("bottom"));
    float edge = float(p.num("edge")), rim = float(p.num("rim"));
    float rimAlpha = float(p.num("rimalpha", 0.8));
    auto outer = [&](float x, float y) { return sdRoundBox(x, y, 0, 0, float(w), float(h), r); };
    // One pixel in on each side with a radius one smaller, so both corners share a centre and the
    // edge keeps an even width round them.
    auto inner = [&](float x, float y) { return sdRoundBox(x, y, 1, 1, w - 1.0f, h - 1.0f, r - 1); };
    img.fillSdf(outer, grey(edge));
    img.fillSdf(inner, [&](float, float y) {
        // Runs over the body alone: in a 15-pixel box, y = 1 gives top and y = 14 gives bottom.
        return grey(top + (bottom - top) * clamp01((y - 1) / (h - 2)));
    });
    // Rim: one pixel inside the edge, strongest at the top, gone by mid height.
    img.paint([&](float x, float y) {
        // d falls from 0 at the body's edge to -1 one pixel inside. Shifting by a half and folding
        // makes that strip the only negative part, deepest at d = -0.5. At a height of 15 the fade
        // runs from y = 1.5 to 7.5.
        float d = inner(x, y);
        return coverageAt(std::fabs(d + 0.5f) - 0.5f) * (1 - smoothstep(1.5f, h * 0.5f, y));
    }, [&](float, float) { return grey(rim, rimAlpha); });
    return img;
}

// A sunken field: dark inside, a soft shadow under the top edge and a light
// lower edge, as a text entry usually looks.
Image sunkenBox(const Record& p, int w, int h)
{
    Image img(w, h);
    float r = float(p.num("radius"));
    float fill = float(p.num("fill")), edge = float(p.num("edge")), lower = float(p.num("lower"));
    auto outer = [&](float x, float y) { return sdRoundBox(x, y, 0, 0, float(w), float(h), r); };
    auto inner = [&](float x, float y) { return sdRoundBox(x, y, 1, 1, w - 1.0f, h - 1.0f, r - 1); };
    // The outline itself changes shade downwards: at a height of 15 it is edge down to y = 2 and
    // reaches lower at y = 13.
    img.fillSdf(outer, [&](float, float y) { return grey(edge + (lower - edge) * clamp01((y - 2) / (h - 4))); });
    img.fillSdf(inner, grey(fill));
    // This has to follow the fill, which would hide it. The shadow is black, clipped to the inner
    // shape, and fades between y = 1 and 4, so it is at half strength at 2.5.
    img.paint([&](float x, float y) { return coverageAt(inner(x, y)) * (1 - smoothstep(1, 4, y)); },
              [&](float, float) { return grey(0, float(p.num("shadow"))); });
    return img;
}

// Two 15-pixel frames side by side, unticked on the left and ticked on the right. Each box leaves
// a one-pixel clear margin within its frame.
Image checkBox(const Record& p)
{
    Image img(30, 15);
    float r = float(p.num("radius"));
    for (int frame = 0; frame < 2; ++frame) {
        // Every x in the frame is offset by this, so both boxes come out alike.
        float ox = frame * 15.0f;
        auto outer = [&](float x, float y) { return sdRoundBox(x, y, ox + 1, 1, ox + 14, 14, r); };
        auto inner = [&](float x, float y) { return sdRoundBox(x, y, ox + 2, 2, ox + 13, 13, r - 1); };
        img.fillSdf(outer, grey(float(p.num("edge"))));
        img.fillSdf(inner, [&](float, float y) {
            return grey(float(p.num("top")) + float(p.num("bottom") - p.num("top")) * clamp01((y - 2) / 11));
        });
        if (frame == 1) {
            // The two strokes share the point (6.6, 10.2), and their round ends join there without
            // a notch.
            auto tick = [&](float x, float y) {
                return sdUnion(sdCapsule(x, y, ox + 4.2f, 7.6f, ox + 6.6f, 10.2f, 1.15f),
                               sdCapsule(x, y, ox + 6.6f, 10.2f, ox + 11.0f, 4.4f, 1.15f));
            };
            // Subtracting from x and y moves the shape right and down, which gives the tick a
            // faint shadow. It is painted first so that the tick covers it.
            img.paint([&](float x, float y) { return coverageAt(tick(x - 0.6f, y - 0.8f)) * 0.45f; },
                      [&](float, float) { return grey(0); });
            img.fillSdf(tick, grey(float(p.num("tick"))));
        }
    }
    return img;
}

// Taking 0.15 off the distance grows the triangle by that much on all sides, which softens its
// points.
Image arrowImage(int w, int h, const Pts& tri, float shade)
{
    Image img(w, h);
    img.fillSdf([&](float x, float y) { return sdPolygon(x, y, tri) - 0.15f; }, grey(shade));
    return img;
}

// A scroll-bar arrow button: a small raised box with a light triangle.
Image scrollButton(const Record& p, int direction)
{
    // The same record feeds the box and the triangle, so it needs bevelBox's values as well as
    // arrow.
    Image img = bevelBox(p, 15, 15);
    // Triangle pointing up, then turned for the other directions.
    Pts up = {{7.5f, 4.6f}, {11.2f, 9.6f}, {3.8f, 9.6f}};
    Pts tri;
    for (auto [x, y] : up) {
        // Offsets from the centre of the 15-pixel box. The tip (7.5, 4.6) has dx = 0 and dy =
        // -2.9, so swapping the two for left puts it at (4.6, 7.5), and right puts it at (10.4,
        // 7.5).
        float dx = x - 7.5f, dy = y - 7.5f;
        switch (direction) {
        case 0: tri.push_back({7.5f + dx, 7.5f + dy}); break;       // up
        case 1: tri.push_back({7.5f + dx, 7.5f - dy}); break;       // down
        case 2: tri.push_back({7.5f + dy, 7.5f + dx}); break;       // left
        default: tri.push_back({7.5f - dy, 7.5f + dx}); break;      // right
        }
    }
    img.fillSdf([&](float x, float y) { return sdPolygon(x, y, tri) - 0.2f; }, grey(float(p.num("arrow"))));
    return img;
}

// Thumb pieces: a pill 11 pixels thick whose caps are the 3-pixel ends.
Image thumb(const Record& p, bool vertical)
{
    // The picture is 7 pixels along the bar and 15 across it.
    int w = vertical ? 15 : 7, h = vertical ? 7 : 15;
    Image img(w, h);
    float light = float(p.num("light")), dark = float(p.num("dark")), edge = float(p.num("edge"));
    // The pill spans 2 to 13 across the bar. Along it, two caps of radius 3 leave one straight
    // pixel, from 3 to 4, as the part between the ends.
    auto shape = [&](float x, float y) {
        return vertical ? sdRoundBox(x, y, 2, 0, 13, 7, 3) : sdRoundBox(x, y, 0, 2, 7, 13, 3);
    };
    auto body = [&](float x, float y) {
        return vertical ? sdRoundBox(x, y, 3, 1, 12, 6, 2) : sdRoundBox(x, y, 1, 3, 6, 12, 2);
    };
    img.fillSdf(shape, grey(edge));
    img.fillSdf(body, [&](float x, float y) {
        // The gradient runs across the bar, not along it: light at 3, dark at 12. A gradient along
        // the bar would change as the thumb is stretched.
        float t = clamp01(((vertical ? x : y) - 3) / 9);
        return grey(light + (dark - light) * t);
    });
    return img;
}

// The lens ring passes through about (6.05, 6.05) on the diagonal, so a handle starting at (6.3,
// 6.3) with a radius of 1 overlaps it and leaves no gap.
Image searchIcon(const Record& p)
{
    Image img(10, 10);
    float shade = float(p.num("shade"));
    img.strokeSdf([](float x, float y) { return sdCircle(x, y, 4.0f, 4.0f, 2.9f); }, 1.5f, 0, grey(shade));
    img.fillSdf([](float x, float y) { return sdCapsule(x, y, 6.3f, 6.3f, 8.6f, 8.6f, 1.0f); }, grey(shade));
    return img;
}

// Draws a cursor: soft shadow, then the shape's light body inside a dark
// outline, then creases (thin dark lines, e.g. between fingers).
struct CursorPart {
    // Distance in the cursor image's own pixels, negative inside the part.
    std::function<float(float, float)> sdf;
};
// The two ends of one crease, in the same pixels as the parts. A radius of 0.42 makes the line
// about 0.84 wide.
struct Crease {
    float ax, ay, bx, by;
};

// The parts are merged before anything is painted, so the outline runs round the whole shape and
// not round each part. Lines between touching parts therefore have to come from creases.
Image cursorImage(int w, int h, const std::vector<CursorPart>& parts, const Rgba& body, const Rgba& line,
                  const std::vector<Crease>& creases = {})
{
    Image img(w, h);
    auto all = [&](float x, float y) {
        // Starts far outside, so the first part always wins the union.
        float d = 1e9f;
        for (const CursorPart& p : parts) d = sdUnion(d, p.sdf(x, y));
        return d;
    };
    // The shadow has its own image because the blur must not touch the cursor, and it is laid down
    // before the shape. It falls 1.2 right and 1.6 down.
    Image shadow(w, h);
    shadow.fillSdf([&](float x, float y) { return all(x - 1.2f, y - 1.6f); }, grey(0, 0.45f));
    shadow.blur(0.9f);
    img.draw(shadow, 0, 0);
    // The full shape in the line colour, then the shape shrunk by 1.1 in the body colour, leaves
    // an outline 1.1 pixels wide.
    img.fillSdf(all, line);
    img.fillSdf([&](float x, float y) { return all(x, y) + 1.1f; }, body);
    // Creases go on last, or the body would cover them. Their colour lies a quarter of the way
    // from line to body: 0.08 and 1 give 0.31.
    for (const Crease& c : creases)
        img.fillSdf([&](float x, float y) { return sdCapsule(x, y, c.ax, c.ay, c.bx, c.by, 0.42f); },
                    mix(line, body, 0.25f));
    return img;
}

Image arrowCursor()
{
    // The tip pokes above the image so that the hot-spot pixel is solid.
    Pts arrow = {{0.0f, -0.5f}, {0.0f, 16.8f}, {4.2f, 13.2f}, {7.0f, 19.6f}, {9.6f, 18.4f},
                 {6.9f, 12.2f}, {12.0f, 12.2f}};
    // The image is larger than the arrow to leave room for the shadow: the lowest point, 19.6,
    // casts to 21.2 of 23 before the blur. The lambda holds its own copy of the points.
    return cursorImage(15, 23, {{[arrow](float x, float y) { return sdPolygon(x, y, arrow); }}},
                       grey(1), grey(0.08f));
}

// The pointing hand; its index finger's tip is the hot spot at (5, 0).
// Pressed, the other fingers curl in and the hand shades a little.
Image handCursor(bool pressed)
{
    // Lowers the top ends of three fingers by 2 pixels; their lower ends stay at 15.5, inside the
    // palm. The index finger doesn't move, so the hot spot holds while pressed.
    float curl = pressed ? 2.0f : 0.0f;
    std::vector<CursorPart> parts = {
        {[=](float x, float y) { return sdCapsule(x, y, 3.6f, 17.0f, 1.6f, 13.2f, 2.2f); }},           // thumb
        {[=](float x, float y) { return sdRoundBox(x, y, 3.2f, 10.5f, 18.6f, 23.6f, 4.2f); }},         // palm
        {[=](float x, float y) { return sdCapsule(x, y, 16.2f, 12.4f + curl, 16.2f, 15.5f, 2.2f); }},  // little finger
        {[=](float x, float y) { return sdCapsule(x, y, 12.9f, 11.0f + curl, 12.9f, 15.5f, 2.3f); }},
        {[=](float x, float y) { return sdCapsule(x, y, 9.4f, 10.2f + curl, 9.4f, 15.5f, 2.3f); }},
        {[=](float x, float y) { return sdCapsule(x, y, 5.5f, 2.45f, 5.5f, 15.0f, 2.35f); }},         // index
    };
    // Each of the first three lies about midway between two fingers, as 7.45 does between 5.5 and
    // 9.4, and its top follows the curl. The last one parts the thumb from the palm. Moving a
    // finger means moving its crease too.
    std::vector<Crease> creases = {
        {7.45f, 10.0f + curl, 7.45f, 14.5f},
        {11.15f, 10.6f + curl, 11.15f, 14.5f},
        {14.6f, 12.0f + curl, 14.6f, 14.5f},
        {3.6f, 15.6f, 3.9f, 17.6f},
    };
    return cursorImage(21, 26, parts, pressed ? grey(0.84f) : grey(1), grey(0.08f), creases);
}

// Text caret: an I-beam centred on (4, 9).
Image caretCursor()
{
    // Pixel 4 spans 4 to 5, so the stem stands at x = 4.5 to centre on it.
    std::vector<CursorPart> parts = {
        {[](float x, float y) {
            float d = sdCapsule(x, y, 4.5f, 2.5f, 4.5f, 16.5f, 1.55f);
            d = sdUnion(d, sdCapsule(x, y, 1.9f, 1.9f, 7.1f, 1.9f, 1.45f));
            return sdUnion(d, sdCapsule(x, y, 1.9f, 17.1f, 7.1f, 17.1f, 1.45f));
        }},
    };
    Image img(9, 19);
    for (const CursorPart& p : parts) {
        img.fillSdf(p.sdf, grey(0.08f));
        // Shrinking by 0.95 leaves a light core of radius 0.6 in the stem, about 1.2 pixels wide,
        // and 0.5 in the bars. There is no shadow here.
        img.fillSdf([&](float x, float y) { return p.sdf(x, y) + 0.95f; }, grey(1));
    }
    return img;
}

// Small table icons (at most 6 pixels wide so they fit the icon columns).
Image tableIcon(const std::string& kind)
{
    Image img(6, 10);
    if (kind == "Red" || kind == "Yel") {
        Rgba c = kind == "Red" ? rgb8(214, 36, 36) : rgb8(246, 204, 36);
        img.fillSdf([](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, 5.5f, 9.5f, 1.0f); }, grey(0.1f, 0.9f));
        // The card's colour is lightened towards white, by up to a quarter at the top and fading
        // downwards.
        img.fillSdf([](float x, float y) { return sdRoundBox(x, y, 1.3f, 1.3f, 4.7f, 8.7f, 0.6f); },
                    [&](float, float y) { return mix(c, grey(1), 0.25f * (1 - y / 10)); });
    } else if (kind == "Inj") {
        img.fillSdf([](float x, float y) { return sdCircle(x, y, 3, 5, 3); }, grey(1));
        auto cross = [](float x, float y) {
            return sdUnion(sdBox(x, y, 2.2f, 2.6f, 3.8f, 7.4f), sdBox(x, y, 0.6f, 4.2f, 5.4f, 5.8f));
        };
        img.fillSdf(cross, rgb8(206, 30, 40));
    } else if (kind == "Int") {
        img.fillSdf([](float x, float y) { return sdCircle(x, y, 3, 5, 2.9f); }, rgb8(40, 96, 200));
        // Equator and meridian are bands 0.9 wide. Taking the larger coverage keeps their crossing
        // as strong as the lines, and the 2.4 disc stops them short of the blue rim.
        img.paint([](float x, float y) {
            float d = sdCircle(x, y, 3, 5, 2.4f);
            float lines = std::fabs(y - 5) - 0.45f;
            float meridian = std::fabs(x - 3) - 0.45f;
            return coverageAt(d) * std::max(coverageAt(lines), coverageAt(meridian)) * 0.85f;
        }, [](float, float) { return rgb8(140, 220, 120); });
    } else {   // Star
        // Any kind not matched above ends up here as a star.
        Pts star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting straight up: even ones lie 3.2 out, odd ones
            // 1.4. With the centre at 5.4 the star spans about 2.2 to 8, which is the stretch the
            // gradient covers.
            float a = -1.5707963f + i * 0.62831853f;
            float r = (i % 2) ? 1.4f : 3.2f;
            star.push_back({3 + r * std::cos(a), 5.4f + r * std::sin(a)});
        }
        img.fillSdf([&](float x, float y) { return sdPolygon(x, y, star) - 0.1f; },
                    [](float, float y) { return mix(rgb8(255, 236, 120), rgb8(230, 160, 20), clamp01((y - 2) / 6)); });
    }
    return img;
}

} // namespace

void buildSkin(const std::string& paramsPath, const std::string& dataOut)
{
    std::vector<Record> params = loadRecords(paramsPath);
    // Hands out references, and scroll and track hold theirs over several calls, so params must
    // stay unchanged while the pictures are drawn.
    auto rec = [&](const char* name) -> const Record& { return findRecord(params, name); };
    fs::path g = fs::path(dataOut) / "Skin" / "graphics";
    // This path spells Graphics with a capital, unlike the one above, so a case-sensitive file
    // system keeps two folders.
    fs::path buttons = fs::path(dataOut) / "Skin" / "Graphics" / "Buttons";
    fs::create_directories(g / "cursors");
    fs::create_directories(buttons);
    auto out = [&](const fs::path& p, const Image& img) { writePng(p.string(), img); };

    // Fifteen pixels make three 5-pixel cells each way, the grid that nine-slice images are cut
    // into.
    out(g / "panel.png", bevelBox(rec("panel"), 15, 15));
    out(g / "button.png", bevelBox(rec("button"), 15, 15));
    out(g / "combobox.png", bevelBox(rec("combobox"), 15, 15));
    out(g / "menu.png", bevelBox(rec("menu"), 15, 15));
    out(g / "progress.png", sunkenBox(rec("progress"), 15, 15));
    out(g / "textfield.png", sunkenBox(rec("textfield"), 15, 15));
    out(g / "checkbox.png", checkBox(rec("checkbox")));
    out(g / "search.png", searchIcon(rec("search")));
    out(g / "combobox arrow.png",
        arrowImage(7, 4, {{0.2f, 0.2f}, {6.8f, 0.2f}, {3.5f, 3.9f}}, float(rec("comboarrow").num("shade"))));
    const Record& scroll = rec("scrollbutton");
    out(g / "scrollup.png", scrollButton(scroll, 0));
    out(g / "scrolldown.png", scrollButton(scroll, 1));
    out(g / "scrollleft.png", scrollButton(scroll, 2));
    out(g / "scrollright.png", scrollButton(scroll, 3));
    // The track is stretched along either axis and squeezed for sliders, so
    // it is one flat, translucent shade.
    const Record& track = rec("scrollback");
    out(g / "scrollback.png", Image(15, 15, grey(float(track.num("shade")), float(track.num("alpha")))));
    out(g / "vscrollbar.png", thumb(rec("thumb"), true));
    out(g / "hscrollbar.png", thumb(rec("thumb"), false));

    out(g / "cursors" / "normal.png", arrowCursor());
    out(g / "cursors" / "mouseover.png", handCursor(false));
    out(g / "cursors" / "mousedown.png", handCursor(true));
    out(g / "cursors" / "caret.png", caretCursor());

    // Each name is both the file's suffix and the kind to draw, so "Inj" becomes tbl_Inj.png. A
    // new name needs its own branch in tableIcon, or it comes out as a star.
    for (const char* kind : {"Inj", "Red", "Yel", "Int", "Star"})
        out(buttons / (std::string("tbl_") + kind + ".png"), tableIcon(kind));
}

} // namespace assetgen
