/*
 * Draws small PNG buttons and logos from a parameter file, one image per record. Each image starts
 * as a shaded, rimmed face; on top goes either a symbol or a line of text, centred, and the result
 * is saved under the record's name. Symbols are signed distance functions, negative inside the
 * shape, built by joining and cutting simple primitives. Their coordinates are fractions of the
 * symbol's size measured from its centre, with y growing downwards, so one definition serves every
 * button size.
 */
#include "tools/assetgen/nav_buttons.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

using Sdf = std::function<float(float, float)>;

// The distance to the circle's line, less half the band's width: radius 10 with half 2 covers
// radii 8 to 12.
float sdRing(float x, float y, float cx, float cy, float r, float half)
{
    return std::fabs(sdCircle(x, y, cx, cy, r)) - half;
}

// The part of a outside b, as the larger of a and -b. A point inside both, with a = -3 and b = -1,
// gives 1 and so falls outside; with b = 5 it gives -3 and stays inside. The order of the
// arguments matters.
float sdDiff(float a, float b) { return a > -b ? a : -b; }

// The symbols, in a unit box scaled to s pixels with its centre at (cx, cy).
Sdf symbol(const std::string& name, float cx, float cy, float s, const std::string& where)
{
    // Maps fractions to pixels for polygon corners: with centre 16 and size 20, u = -0.45 lands at
    // x = 7. The shapes below capture this helper and the other values by copy, because the
    // returned function is called after symbol() has ended.
    auto P = [=](float u, float v) { return std::pair<float, float>{cx + u * s, cy + v * s}; };
    if (name == "house")
        return [=](float x, float y) {
            auto roof = sdPolygon(x, y, {P(-0.45f, -0.02f), P(0, -0.42f), P(0.45f, -0.02f)});
            auto body = sdBox(x, y, cx - 0.3f * s, cy - 0.05f * s, cx + 0.3f * s, cy + 0.38f * s);
            // The door reaches 0.4, a little past the body's 0.38, so the cut leaves no thin line
            // along the bottom edge.
            auto door = sdBox(x, y, cx - 0.08f * s, cy + 0.12f * s, cx + 0.08f * s, cy + 0.4f * s);
            return sdDiff(sdUnion(roof, body), door);
        };
    if (name == "person")
        return [=](float x, float y) {
            // The head ends at -0.03 and the shoulders begin at 0.04, which leaves a visible neck
            // gap.
            return sdUnion(sdCircle(x, y, cx, cy - 0.2f * s, 0.17f * s),
                           sdRoundBox(x, y, cx - 0.33f * s, cy + 0.04f * s, cx + 0.33f * s, cy + 0.5f * s, 0.16f * s));
        };
    if (name == "shield")
        return [=](float x, float y) {
            auto outer = sdPolygon(x, y, {P(-0.36f, -0.38f), P(0.36f, -0.38f), P(0.36f, 0.05f), P(0, 0.42f),
                                          P(-0.36f, 0.05f)});
            // The stripe stops short of the top edge and the lower point, so the shield stays in
            // one piece.
            auto stripe = sdBox(x, y, cx - 0.05f * s, cy - 0.3f * s, cx + 0.05f * s, cy + 0.3f * s);
            return sdDiff(outer, stripe);
        };
    if (name == "table")
        return [=](float x, float y) {
            // A distance larger than any in the image is the neutral start for a union: the first
            // real shape replaces it.
            float d = 1e9f;
            for (int i = 0; i < 4; ++i) {
                // Rows are 0.12 high and 0.2 apart, leaving gaps of 0.08. The first starts at
                // -0.36 and the last ends at 0.36, which centres the block.
                const float top = cy + (-0.36f + i * 0.2f) * s;
                d = sdUnion(d, sdBox(x, y, cx - 0.38f * s, top, cx - 0.22f * s, top + 0.12f * s));
                d = sdUnion(d, sdBox(x, y, cx - 0.14f * s, top, cx + 0.38f * s, top + 0.12f * s));
            }
            return d;
        };
    if (name == "ball")
        return [=](float x, float y) {
            // The ring's inner edge is at 0.28 and the patch reaches about 0.14, so the two stay
            // apart.
            auto disc = sdRing(x, y, cx, cy, 0.34f * s, 0.06f * s);
            auto patch = sdPolygon(x, y, {P(0, -0.14f), P(0.13f, -0.04f), P(0.08f, 0.12f), P(-0.08f, 0.12f),
                                          P(-0.13f, -0.04f)});
            return sdUnion(disc, patch);
        };
    if (name == "heart")
        return [=](float x, float y) {
            // The circles overlap by 0.06 in the middle and reach 0.37 to each side, just covering
            // the upper corners of the triangle at 0.36.
            auto lobes = sdUnion(sdCircle(x, y, cx - 0.17f * s, cy - 0.12f * s, 0.2f * s),
                                 sdCircle(x, y, cx + 0.17f * s, cy - 0.12f * s, 0.2f * s));
            auto tip = sdPolygon(x, y, {P(-0.36f, -0.05f), P(0.36f, -0.05f), P(0, 0.4f)});
            return sdUnion(lobes, tip);
        };
    if (name == "coins")
        return [=](float x, float y) {
            float d = 1e9f;
            // Coins stack upwards from i = 0 at the bottom, 0.14 high with gaps of 0.06. The ring
            // added afterwards dips to -0.16 and so touches the top coin, whose edge is at -0.18.
            for (int i = 0; i < 3; ++i)
                d = sdUnion(d, sdRoundBox(x, y, cx - 0.32f * s, cy + (0.22f - i * 0.2f) * s, cx + 0.32f * s,
                                          cy + (0.36f - i * 0.2f) * s, 0.06f * s));
            return sdUnion(d, sdRing(x, y, cx + 0.1f * s, cy - 0.3f * s, 0.1f * s, 0.04f * s));
        };
    if (name == "spade")
        return [=](float x, float y) {
            auto lobes = sdUnion(sdCircle(x, y, cx - 0.15f * s, cy + 0.06f * s, 0.17f * s),
                                 sdCircle(x, y, cx + 0.15f * s, cy + 0.06f * s, 0.17f * s));
            auto top = sdPolygon(x, y, {P(0, -0.42f), P(0.31f, 0.02f), P(-0.31f, 0.02f)});
            // The stem's point at 0.1 lies where the two lobes overlap, so it joins them without a
            // seam.
            auto stem = sdPolygon(x, y, {P(0, 0.1f), P(0.14f, 0.42f), P(-0.14f, 0.42f)});
            return sdUnion(sdUnion(lobes, top), stem);
        };
    if (name == "cards")
        return [=](float x, float y) {
            // Two cards fanned: the back one's outline and the front one whole.
            auto back = sdRoundBox(x, y, cx - 0.38f * s, cy - 0.36f * s,
                                                                    cx + 0.02f * s, cy + 0.24f * s, 0.06f * s);
            auto gap = sdRoundBox(x, y, cx - 0.17f * s, cy - 0.29f * s, cx + 0.31f * s, cy + 0.45f * s, 0.08f * s);
            auto front = sdRoundBox(x, y, cx - 0.1f * s, cy - 0.22f * s, cx + 0.38f * s, cy + 0.42f * s, 0.06f * s);
            auto pip = sdPolygon(x, y, {P(0.14f, -0.06f), P(0.25f, 0.1f), P(0.14f, 0.26f), P(0.03f, 0.1f)});
            // The gap extends 0.07 beyond the front card at the left and top. It is cut from the
            // back card before the front one is joined, which leaves a strip of the face showing
            // between them; cutting after the union would remove part of the front card too.
            return sdUnion(sdDiff(back, gap), sdDiff(front, pip));
        };
    if (name == "wheel")
        return [=](float x, float y) {
            auto rim = sdRing(x, y, cx, cy, 0.36f * s, 0.06f * s);
            auto hub = sdCircle(x, y, cx, cy, 0.09f * s);
            float spokes = 1e9f;
            // Four capsules through the centre make eight spokes, so angles over half a turn (0,
            // 45, 90 and 135 degrees) are enough. Their ends at 0.34 lie within the rim, which
            // covers 0.30 to 0.42.
            for (int i = 0; i < 4; ++i) {
                const float a = 3.14159265f * i / 4;
                const float dx = std::cos(a) * 0.34f * s, dy = std::sin(a) * 0.34f * s;
                spokes = sdUnion(spokes, sdCapsule(x, y, cx - dx, cy - dy, cx + dx, cy + dy, 0.035f * s));
            }
            return sdUnion(sdUnion(rim, hub), spokes);
        };
    if (name == "cherries")
        return [=](float x, float y) {
            auto left = sdCircle(x, y, cx - 0.18f * s, cy + 0.2f * s, 0.17f * s);
            auto right = sdCircle(x, y, cx + 0.2f * s, cy + 0.24f * s, 0.17f * s);
            // Both stems end at (0.06, -0.38), which is also the leaf's first corner; move the
            // three together.
            auto stemL = sdCapsule(x, y, cx - 0.16f * s, cy + 0.05f * s, cx + 0.06f * s, cy - 0.38f * s, 0.04f * s);
            auto stemR = sdCapsule(x, y, cx + 0.2f * s, cy + 0.08f * s, cx + 0.06f * s, cy - 0.38f * s, 0.04f * s);
            auto leaf = sdPolygon(x, y, {P(0.06f, -0.38f), P(0.34f, -0.42f), P(0.22f, -0.26f)});
            return sdUnion(sdUnion(sdUnion(left, right), sdUnion(stemL, stemR)), leaf);
        };
    if (name == "horseshoe")
        return [=](float x, float y) {
            auto ring = sdRing(x, y, cx, cy - 0.05f * s, 0.28f * s, 0.08f * s);
            auto open = sdBox(x, y, cx - 0.12f * s, cy + 0.05f * s, cx + 0.12f * s, cy + 0.5f * s);
            // The legs span 0.2 to 0.36, the ring's inner and outer radii, and start at the height
            // of its centre, so they continue its sides straight down. They are joined after the
            // opening is cut.
            auto legs = sdUnion(sdBox(x, y, cx - 0.36f * s, cy - 0.05f * s, cx - 0.2f * s, cy + 0.38f * s),
                                sdBox(x, y, cx + 0.2f * s, cy - 0.05f * s, cx + 0.36f * s, cy + 0.38f * s));
            return sdUnion(sdDiff(ring, open), legs);
        };
    if (name == "cup")
        return [=](float x, float y) {
            auto bowl = sdPolygon(x, y, {P(-0.28f, -0.38f), P(0.28f, -0.38f), P(0.2f, 0.0f), P(0, 0.1f),
                                         P(-0.2f, 0.0f)});
            auto handles = sdUnion(sdRing(x, y, cx - 0.28f * s, cy - 0.2f * s, 0.1f * s, 0.035f * s),
                                   sdRing(x, y, cx + 0.28f * s, cy - 0.2f * s, 0.1f * s, 0.035f * s));
            // The stem starts above the bowl's tip at 0.1 and ends below the base's top at 0.28;
            // the overlaps keep the parts joined when scaled.
            auto stem = sdBox(x, y, cx - 0.05f * s, cy + 0.05f * s, cx + 0.05f * s, cy + 0.3f * s);
            auto base = sdBox(x, y, cx - 0.2f * s, cy + 0.28f * s, cx + 0.2f * s, cy + 0.4f * s);
            return sdUnion(sdUnion(bowl, handles), sdUnion(stem, base));
        };
    if (name == "play")
        return [=](float x, float y) { return sdPolygon(x, y, {P(-0.28f, -0.38f), P(0.38f, 0), P(-0.28f, 0.38f)}); };
    if (name == "cross")
        return [=](float x, float y) {
            return sdUnion(sdCapsule(x, y, cx - 0.28f * s, cy - 0.28f * s, cx + 0.28f * s, cy + 0.28f * s, 0.08f * s),
                           sdCapsule(x, y, cx + 0.28f * s, cy - 0.28f * s, cx - 0.28f * s, cy + 0.28f * s, 0.08f * s));
        };
    if (name == "document")
        return [=](float x, float y) {
            // The second and third points slant off the top right corner, like a folded page.
            auto page = sdPolygon(x, y, {P(-0.28f, -0.4f), P(0.14f, -0.4f), P(0.28f, -0.26f), P(0.28f, 0.4f),
                                         P(-0.28f, 0.4f)});
            float lines = 1e9f;
            for (int i = 0; i < 4; ++i)
                lines = sdUnion(lines, sdBox(x, y, cx - 0.18f * s, cy + (-0.2f + i * 0.15f) * s, cx + 0.18f * s,
                                             cy + (-0.15f + i * 0.15f) * s));
            return sdDiff(page, lines);
        };
    if (name == "newspaper")
        return [=](float x, float y) {
            auto page = sdBox(x, y, cx - 0.38f * s, cy - 0.32f * s, cx + 0.38f * s, cy + 0.32f * s);
            auto head = sdBox(x, y, cx - 0.3f * s, cy - 0.24f * s, cx + 0.3f * s, cy - 0.1f * s);
            auto col1 = sdBox(x, y, cx - 0.3f * s, cy - 0.02f * s, cx - 0.04f * s, cy + 0.24f * s);
            auto col2 = sdBox(x, y, cx + 0.04f * s, cy - 0.02f * s, cx + 0.3f * s, cy + 0.24f * s);
            return sdDiff(page, sdUnion(head, sdUnion(col1, col2)));
        };
    if (name == "envelope")
        return [=](float x, float y) {
            auto body = sdBox(x, y, cx - 0.4f * s, cy - 0.28f * s, cx + 0.4f * s, cy + 0.28f * s);
            // Cut out of the body as a V meeting just below the centre. The rounded ends reach
            // 0.41, past the body's 0.4, so the lines open at the edges.
            auto flap = sdUnion(sdCapsule(x, y, cx - 0.36f * s, cy - 0.24f * s, cx, cy + 0.04f * s, 0.05f * s),
                                sdCapsule(x, y, cx + 0.36f * s, cy - 0.24f * s, cx, cy + 0.04f * s, 0.05f * s));
            return sdDiff(body, flap);
        };
    if (name == "magnifier")
        return [=](float x, float y) {
            // The handle begins inside the ring's band, about 0.25 from the lens centre where the
            // band covers 0.15 to 0.29, and its rounded end doesn't poke into the lens.
            return sdUnion(sdRing(x, y, cx - 0.08f * s, cy - 0.08f * s, 0.22f * s, 0.07f * s),
                           sdCapsule(x, y, cx + 0.1f * s, cy + 0.1f * s, cx + 0.34f * s, cy + 0.34f * s, 0.08f * s));
        };
    if (name == "gear")
        return [=](float x, float y) {
            float teeth = 1e9f;
            for (int i = 0; i < 8; ++i) {
                // One capsule every 45 degrees, each starting at the centre. The tips reach 0.43
                // and the disc 0.27, so the teeth stand out by 0.16.
                const float a = float(i) * 3.14159265f / 4;
                teeth = sdUnion(teeth, sdCapsule(x, y, cx, cy, cx + std::cos(a) * 0.36f * s,
                                                 cy + std::sin(a) * 0.36f * s, 0.07f * s));
            }
            auto body = sdUnion(teeth, sdCircle(x, y, cx, cy, 0.27f * s));
            // The hole comes last, because the teeth also fill the centre.
            return sdDiff(body, sdCircle(x, y, cx, cy, 0.11f * s));
        };
    if (name == "power")
        return [=](float x, float y) {
            auto ring = sdRing(x, y, cx, cy + 0.04f * s, 0.3f * s, 0.06f * s);
            auto gap = sdPolygon(x, y, {P(-0.14f, -0.5f), P(0.14f, -0.5f), P(0.05f, 0.0f), P(-0.05f, 0.0f)});
            auto bar = sdCapsule(x, y, cx, cy - 0.4f * s, cx, cy - 0.02f * s, 0.06f * s);
            // The wedge opens only the ring; the bar is joined afterwards so that the same cut
            // doesn't remove it.
            return sdUnion(sdDiff(ring, gap), bar);
        };
    if (name == "download")
        return [=](float x, float y) {
            auto shaft = sdBox(x, y, cx - 0.09f * s, cy - 0.42f * s, cx + 0.09f * s, cy + 0.02f * s);
            // The head starts above the shaft's lower end, joining the two, while its tip at 0.28
            // stops just short of the tray at 0.3.
            auto head = sdPolygon(x, y, {P(-0.3f, -0.04f), P(0.3f, -0.04f), P(0, 0.28f)});
            auto tray = sdBox(x, y, cx - 0.38f * s, cy + 0.3f * s, cx + 0.38f * s, cy + 0.42f * s);
            return sdUnion(sdUnion(shaft, head), tray);
        };
    if (name == "speech")
        return [=](float x, float y) {
            auto bubble = sdRoundBox(x, y, cx - 0.42f * s, cy - 0.34f * s, cx + 0.42f * s, cy + 0.18f * s, 0.14f * s);
            // The tail's top edge at 0.1 lies inside the bubble, which ends at 0.18.
            auto tail = sdPolygon(x, y, {P(-0.22f, 0.1f), P(0.02f, 0.1f), P(-0.26f, 0.42f)});
            return sdUnion(bubble, tail);
        };
    // The match controller devices (kit screen).
    if (name == "keyboard" || name == "keyboardmouse") {
        // The combined symbol shrinks the keyboard to 0.62 and moves it left: it then spans about
        // -0.43 to 0.11, clear of the mouse, which starts at 0.26. The corner radius isn't scaled
        // with it.
        const float k = name == "keyboard" ? 1.0f : 0.62f, ox = name == "keyboard" ? 0.0f : -0.16f;
        auto keys = [=](float x, float y) {
            auto body = sdRoundBox(x, y, cx + (ox - 0.44f * k) * s, cy - 0.26f * k * s, cx + (ox + 0.44f * k) * s,
                                   cy + 0.26f * k * s, 0.06f * s);
            float holes = 1e9f;
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 5; ++col) {
                    const float x0 = cx + (ox + (-0.36f + col * 0.15f) * k) * s, y0 = cy + (-0.18f + row * 0.13f) * k * s;
                    holes = sdUnion(holes, sdBox(x, y, x0, y0, x0 + 0.1f * k * s, y0 + 0.08f * k * s));
                }
            return sdDiff(body, holes);
        };
        if (name == "keyboard") return keys;
        // Holds its own copy of the keyboard function, so that outlives this block.
        return [=](float x, float y) {
            auto mouse = sdRoundBox(x, y, cx + 0.26f * s, cy - 0.1f * s, cx + 0.46f * s, cy + 0.26f * s, 0.09f * s);
            return sdUnion(keys(x, y), mouse);
        };
    }
    if (name == "mouse")
        return [=](float x, float y) {
            auto body = sdRoundBox(x, y, cx - 0.24f * s, cy - 0.38f * s, cx + 0.24f * s, cy + 0.38f * s, 0.22f * s);
            // A T-shaped cut separating two buttons from the palm rest. Both strokes run past the
            // outline, so the lines reach its edge.
            auto split = sdUnion(sdBox(x, y, cx - 0.025f * s, cy - 0.4f * s, cx + 0.025f * s, cy - 0.08f * s),
                                 sdBox(x, y, cx - 0.26f * s, cy - 0.1f * s, cx + 0.26f * s, cy - 0.06f * s));
            return sdDiff(body, split);
        };
    if (name == "joystick")
        return [=](float x, float y) {
            auto base = sdRoundBox(x, y, cx - 0.4f * s, cy + 0.16f * s, cx + 0.4f * s, cy + 0.4f * s, 0.08f * s);
            auto stick = sdBox(x, y, cx - 0.05f * s, cy - 0.2f * s, cx + 0.05f * s, cy + 0.2f * s);
            auto knob = sdCircle(x, y, cx, cy - 0.26f * s, 0.15f * s);
            return sdUnion(base, sdUnion(stick, knob));
        };
    // A button with neither text nor a symbol name also ends here, as its name is empty.
    throw std::runtime_error(where + ": unknown symbol \"" + name + "\"");
}

// A rounded face, lighter at the top, with a thin rim.
void drawFace(Image& img, const Record& r)
{
    const float w = float(img.width()), h = float(img.height());
    const float radius = float(r.num("radius", 6));
    const Rgba face = recordColour(r, "face", "52,92,168"), rim = recordColour(r, "rim", "214,224,244");
    // Inset by half a pixel on each side. Fill and stroke share this outline, so the rim follows
    // the face exactly.
    auto body = [&](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, w - 0.5f, h - 0.5f, radius); };
    // The colour starts 30% of the way to white at the top edge and reaches the plain face colour
    // at the bottom.
    img.fillSdf(body, [&](float, float y) { return mix(mix(face, grey(1), 0.3f), face, clamp01(y / h)); });
    // Stroked after the fill, which would otherwise paint over the rim.
    img.strokeSdf(body, 1.5f, -1.0f, rim);
}

} // namespace

void buildNavButtons(const std::string& paramsPath, const std::string& titleFont, const std::string& folder)
{
    // Images are saved one at a time, so a bad record stops the run but leaves the files of
    // earlier records written.
    for (const Record& r : loadRecords(paramsPath)) {
        if (r.words.size() < 2) throw std::runtime_error(r.where() + ": expected \"button|logo <name> ...\"");
        const std::string& kind = r.words[0];
        const int w = int(r.num("width", 32)), h = int(r.num("height", 32));
        Image img(w, h);
        drawFace(img, r);
        std::string text = r.str("text", "");
        // A button counts as a symbol button unless its "text" value is set; extra words after the
        // name don't change that.
        if (kind == "button" && text.empty()) {
            // Here "size" is the symbol's extent, by default 80% of the shorter side: 25.6 pixels
            // on a 32 by 32 button. In the text branch the same key is the text size, by default
            // 20.
            const float size = float(r.num("size", std::min(w, h) * 0.8));
            img.fillSdf(symbol(r.str("symbol", ""), w / 2.0f, h / 2.0f, size, r.where()), recordColour(r, "ink", "255,255,255"));
        } else if (kind == "button" || kind == "logo") {
            // Words after the name are appended with single spaces, following the "text" value if
            // there is one: "logo top Blue Moon" draws "Blue Moon".
            for (size_t i = 2; i < r.words.size(); ++i) text += (text.empty() ? "" : " ") + r.words[i];
            const int px = int(r.num("size", 20));
            TextMask m = renderText(titleFont, text, px, 1);
            // An empty text, or one that yields no visible width, is refused rather than saved as
            // a blank face.
            if (m.width == 0) throw std::runtime_error(r.where() + ": the logo text has no letters");
            const Rgba ink = recordColour(r, "ink", "255,255,255");
            // Centred by the mask's own measurements; an odd remainder rounds towards the top left
            // when the text fits, so a spare 61 pixels gives an offset of 30.
            paintMask(img, m, (w - m.width) / 2, (h - m.height) / 2, [&](float, float) { return ink; });
        } else {
            throw std::runtime_error(r.where() + ": unknown kind \"" + kind + "\"");
        }
        const std::string out = folder + "/" + r.words[1] + ".png";
        savePng(out, img);
    }
}

} // namespace assetgen
