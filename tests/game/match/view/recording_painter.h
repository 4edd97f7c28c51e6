/*
 * Stands in for the real painter so that HUD tests can ask what was drawn, where and in which
 * colour, alpha and font. The setters change the current state, and the drawing calls pass through
 * Add(), which stamps that state on a new record. Tests then read the records through drawn, Of()
 * or the one-argument Text().
 */
#pragma once
// A THudPainter that keeps every call with the drawing state it was made
// in, and measures text in a fixed-width font (6 pixels a character, a line
// 10 + 2 x font high).
#include "game/match/view/hud.h"

#include <string>
#include <vector>

namespace viewtest {

// For a "line", w and h hold the end point and not a size; for a "text" they stay 0. The image
// pointer does not keep the picture alive.
struct TDrawn {
    std::string op; // "rect", "frame", "line", "oval", "image", "text"
    float x = 0, y = 0, w = 0, h = 0;
    int r = 0, g = 0, b = 0;
    float alpha = 1;
    int font = 1;
    std::string text;
    const TImage* image = nullptr;
};

class TRecordingPainter : public THudPainter {
public:
    void Drawing(int r, int g, int b, float alpha, int font) override
    {
        Colour(r, g, b);
        alpha_ = alpha;
        Font(font);
    }
    void Colour(int r, int g, int b) override { r_ = r, g_ = g, b_ = b; }
    void Alpha(float alpha) override { alpha_ = alpha; }
    void Font(int font) override
    {
        // A number outside 1 to 3 is ignored and the font before it stays.
        if (font >= 1 && font <= 3) font_ = font;
    }
    void Rect(float x, float y, float w, float h) override { Add("rect", x, y, w, h); }
    void Frame(int x, int y, int w, int h, int r, int g, int b, float alpha) override
    {
        // The frame's colour and alpha stay set for the calls after it.
        Colour(r, g, b);
        alpha_ = alpha;
        Add("frame", float(x), float(y), float(w), float(h));
    }
    void Line(float x, float y, float x2, float y2) override { Add("line", x, y, x2, y2); }
    void Oval(float x, float y, float w, float h) override { Add("oval", x, y, w, h); }
    void Image(const ImagePtr& img, float x, float y) override
    {
        Add("image", x, y, float(ImageWidth(img)), float(ImageHeight(img))).image = img.get();
    }
    void ImageRect(const ImagePtr& img, float x, float y, float w, float h) override
    {
        Add("image", x, y, w, h).image = img.get();
    }
    void Text(std::string_view text, float x, float y) override { Add("text", x, y, 0, 0).text = text; }
    int TextWidth(std::string_view text) override { return 6 * int(text.size()); }
    int TextHeight() override { return 10 + 2 * font_; }

    std::vector<TDrawn> drawn;
    std::vector<TDrawn> Of(const std::string& op) const
    {
        std::vector<TDrawn> out;
        for (const TDrawn& d : drawn)
            if (d.op == op) out.push_back(d);
        return out;
    }
    // Finds the first text drawn with exactly these words, or null. The pointer leads into drawn,
    // so further drawing may invalidate it.
    const TDrawn* Text(const std::string& text) const
    {
        for (const TDrawn& d : drawn)
            if (d.op == "text" && d.text == text) return &d;
        return nullptr;
    }

private:
    // Returns the stored record so the caller can fill in its text or image; use it before the
    // next call adds another.
    TDrawn& Add(const char* op, float x, float y, float w, float h)
    {
        TDrawn d;
        d.op = op, d.x = x, d.y = y, d.w = w, d.h = h, d.r = r_, d.g = g_, d.b = b_, d.alpha = alpha_, d.font = font_;
        drawn.push_back(d);
        return drawn.back();
    }
    int r_ = 255, g_ = 255, b_ = 255, font_ = 1;
    float alpha_ = 1;
};

} // namespace viewtest
