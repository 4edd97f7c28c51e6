/*
 * Narrows viewports, tests visibility, fits text to a width and wraps the 2D calls that gadgets
 * draw with. The wrappers first hand their arguments to Trace, which adds them with a snapshot of
 * the drawing state to the sink set by vek_TraceDrawing, and then draw. Rectangle outlines and
 * unfilled circles are built from vek_DrawLine, so a trace shows them as separate lines.
 */
#include "gui/drawing.h"

#include "app/text.h"

#include <algorithm>
#include <cmath>

namespace {

// Not owned: the vector must outlive the tracing, or be detached with nullptr first.
std::vector<vek_DrawCall>* g_trace = nullptr;

void Trace(vek_DrawCall::Kind kind, float x, float y, float w, float h,
           const ImagePtr& img = nullptr, int frame = 0, std::string_view text = {})
{
    if (!g_trace) return;
    TDrawState s = GetDrawState();
    vek_DrawCall c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    // A bare pointer, like the font below: the record does not keep the image alive.
    c.image = img.get();
    c.frame = frame;
    c.text = std::string(text);
    c.r = s.r;
    c.g = s.g;
    c.b = s.b;
    c.alpha = s.alpha;
    c.vx = s.vx;
    c.vy = s.vy;
    c.vw = s.vw;
    c.vh = s.vh;
    c.ox = s.originX;
    c.oy = s.originY;
    c.font = s.font.get();
    g_trace->push_back(std::move(c));
}

} // namespace

void vek_TraceDrawing(std::vector<vek_DrawCall>* sink) { g_trace = sink; }

void vek_SetViewport(int x, int y, int w, int h)
{
    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    // With a viewport from 10 to 110, x = -5 and w = 50 give left 10, right 45 and width 35. An
    // area wholly outside gives a zero or negative difference, which becomes width 0.
    int left = std::min(std::max(x, vx), vx + vw);
    int right = std::min(x + w, vx + vw);
    int width = std::max(right - left, 0);
    int top = std::min(std::max(y, vy), vy + vh);
    int bottom = std::min(y + h, vy + vh);
    int height = std::max(bottom - top, 0);
    SetViewport(left, top, width, height);
}

bool vek_IsInViewport(int x, int y, int size)
{
    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    // Both edges count: for a viewport from 100 to 150, a square of size 20 touches at x = 80 and
    // at x = 150, but not at 79 or 151.
    bool horizontal = (x < vx && x + size >= vx) || (vx <= x && x <= vx + vw);
    bool vertical = (y < vy && y + size >= vy) || (vy <= y && y <= vy + vh);
    return horizontal && vertical;
}

void vek_DrawLineRect(float x, float y, float w, float h)
{
    vek_DrawLine(x, y, x + w, y);
    vek_DrawLine(x + w, y, x + w, y + h);
    vek_DrawLine(x + w, y + h, x, y + h);
    vek_DrawLine(x, y + h, x, y);
}

void vek_DrawCircle(float x, float y, float r, bool filled)
{
    if (filled) {
        Trace(vek_DrawCall::Oval, x - r, y - r, 2 * r, 2 * r);
        DrawOval(x - r, y - r, 2 * r, 2 * r);
        return;
    }
    constexpr float kRad = 3.14159265358979f / 180.0f;
    for (int a = 0; a < 360; a += 10) {
        float a0 = a * kRad, a1 = (a + 10) * kRad;
        vek_DrawLine(x + r * std::cos(a0), y + r * std::sin(a0), x + r * std::cos(a1), y + r * std::sin(a1));
    }
}

void vek_DrawImage(const ImagePtr& img, float x, float y, int frame)
{
    if (!img) return;
    Trace(vek_DrawCall::Image, x, y, static_cast<float>(img->Width()), static_cast<float>(img->Height()), img, frame);
    DrawImage(img, x, y, frame);
}

void vek_DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame)
{
    if (!img) return;
    Trace(vek_DrawCall::ImageRect, x, y, w, h, img, frame);
    DrawImageRect(img, x, y, w, h, frame);
}

void vek_DrawRect(float x, float y, float w, float h)
{
    Trace(vek_DrawCall::Rect, x, y, w, h);
    DrawRect(x, y, w, h);
}

void vek_DrawText(std::string_view text, float x, float y)
{
    Trace(vek_DrawCall::Text, x, y, 0, 0, nullptr, 0, text);
    DrawText(text, x, y);
}

int TextTop(int boxHeight, int lineHeight)
{
    return std::clamp(boxHeight - lineHeight, 0, 3);
}

std::string vek_FitText(const FontPtr& font, const std::string& text, int width)
{
    if (TextWidth(font, text) <= width) return text;
    // A font without the one-character ellipsis (and without a stand-in for
    // it) gets three dots.
    const std::string ellipsis = FontHasGlyph(font, U'\u2026') ? "\u2026" : "...";
    if (TextWidth(font, ellipsis) > width) return {};
    // The longest start that fits with the ellipsis: widths grow with the
    // characters, so a binary search over their count finds it.
    int lo = 0, hi = TextLen(text);
    while (lo < hi) {
        // Rounded up so that lo = mid makes progress: with lo 3 and hi 4, rounding down would give
        // 3 again and the loop would not end.
        const int mid = (lo + hi + 1) / 2;
        if (TextWidth(font, TextLeft(text, mid) + ellipsis) <= width) lo = mid;
        else hi = mid - 1;
    }
    // Blanks before the ellipsis would only push it away from the text.
    std::string kept = TextLeft(text, lo);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + ellipsis;
}

void vek_DrawLine(float x, float y, float x2, float y2)
{
    Trace(vek_DrawCall::Line, x, y, x2, y2);
    DrawLine(x, y, x2, y2);
}
