#include "tools/assetgen/match_buttons.h"

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/image.h"

#include <cmath>
#include <functional>

namespace assetgen {

namespace {

using Shape = std::function<float(float, float)>;

// A circular arrow around (cx, cy): an arc of radius r and thickness t
// from angle a0 to a1 (radians, clockwise on the picture), its head at a1.
float sdArrowArc(float x, float y, float cx, float cy, float r, float t, float a0, float a1)
{
    const float dx = x - cx, dy = y - cy;
    float a = std::atan2(dy, dx);
    while (a < a0) a += 2 * float(M_PI);
    const float ring = std::fabs(std::hypot(dx, dy) - r) - t / 2;
    // Outside the arc's span: the distance to its nearer end cap.
    float d = ring;
    if (a > a1) {
        const float e0 = std::hypot(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0))) - t / 2;
        const float e1 = std::hypot(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1))) - t / 2;
        d = std::min(e0, e1);
    }
    // The head: a triangle across the arc's end, pointing along it.
    const float hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
    const float tx = -std::sin(a1), ty = std::cos(a1); // the arc's direction at its end
    const float nx = std::cos(a1), ny = std::sin(a1);  // outward
    const float h = t * 1.6f;
    const float head = sdPolygon(x, y, {{hx + nx * h, hy + ny * h}, {hx + tx * h * 1.3f, hy + ty * h * 1.3f},
                                        {hx - nx * h, hy - ny * h}});
    return sdUnion(d, head);
}

Shape skipSymbol(float cx, float cy, float s)
{
    return [=](float x, float y) {
        const float a = sdPolygon(x, y, {{cx - 0.38f * s, cy - 0.3f * s}, {cx - 0.02f * s, cy}, {cx - 0.38f * s, cy + 0.3f * s}});
        const float b = sdPolygon(x, y, {{cx - 0.04f * s, cy - 0.3f * s}, {cx + 0.32f * s, cy}, {cx - 0.04f * s, cy + 0.3f * s}});
        const float bar = sdBox(x, y, cx + 0.3f * s, cy - 0.3f * s, cx + 0.4f * s, cy + 0.3f * s);
        return sdUnion(sdUnion(a, b), bar);
    };
}

Shape replaySymbol(float cx, float cy, float s)
{
    return [=](float x, float y) {
        const float arrow = sdArrowArc(x, y, cx, cy, 0.3f * s, 0.1f * s, -2.6f, 2.2f);
        const float dot = sdCircle(x, y, cx, cy, 0.08f * s);
        return sdUnion(arrow, dot);
    };
}

Shape rematchSymbol(float cx, float cy, float s)
{
    return [=](float x, float y) {
        const float pi = float(M_PI);
        return sdUnion(sdArrowArc(x, y, cx, cy, 0.3f * s, 0.1f * s, -pi + 0.35f, -0.35f),
                       sdArrowArc(x, y, cx, cy, 0.3f * s, 0.1f * s, 0.35f, pi - 0.35f));
    };
}

// A rounded green face, lighter at the top, with the symbol in white.
void writeButton(const std::string& path, int size, const Rgba& face, const std::function<Shape(float, float, float)>& symbol)
{
    Image img(size, size);
    const float w = float(size), radius = size >= 32 ? 6.0f : 3.0f;
    const Shape body = [=](float x, float y) { return sdRoundBox(x, y, 0.5f, 0.5f, w - 0.5f, w - 0.5f, radius); };
    img.fillSdf(body, [&](float, float y) { return mix(mix(face, grey(1), 0.3f), face, clamp01(y / w)); });
    img.strokeSdf(body, 1.5f, -1.0f, rgb8(214, 224, 244));
    img.fillSdf(symbol(w / 2, w / 2, w * 0.8f), grey(1));
    savePng(path, img);
}

} // namespace

void buildMatchButtons(const std::string& folder)
{
    const Rgba green = rgb8(40, 140, 70), blue = rgb8(52, 92, 168);
    writeButton(folder + "/Skip.png", 32, green, skipSymbol);
    writeButton(folder + "/Replay.png", 32, blue, replaySymbol);
    writeButton(folder + "/Rematch.png", 32, green, rematchSymbol);
    writeButton(folder + "/RematchSmall.png", 16, green, rematchSymbol);
}

} // namespace assetgen
