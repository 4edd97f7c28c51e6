#pragma once
// A floating-point RGBA canvas (premultiplied alpha) and the anti-aliased
// drawing the skin, cursor and picture builders share.
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// A straight (not premultiplied) colour, components 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb8(int r, int g, int b, float a = 1.0f);
Rgba grey(float v, float a = 1.0f);
Rgba mix(const Rgba& x, const Rgba& y, float t);

class Image {
public:
    Image() = default;
    Image(int w, int h, Rgba fill = {0, 0, 0, 0});

    int width() const { return w_; }
    int height() const { return h_; }

    Rgba get(int x, int y) const;
    void set(int x, int y, const Rgba& c);
    // Paints c over the pixel with the given coverage (0..1).
    void blend(int x, int y, const Rgba& c, float coverage = 1.0f);

    // Paints every pixel: coverage(px, py) and colour(px, py) are evaluated
    // at the pixel centre (x + 0.5, y + 0.5).
    void paint(const std::function<float(float, float)>& coverage,
               const std::function<Rgba(float, float)>& colour);
    // Paints a signed-distance shape (negative inside) in one colour or a
    // colour function, anti-aliased over one pixel.
    void fillSdf(const std::function<float(float, float)>& sdf, const Rgba& c);
    void fillSdf(const std::function<float(float, float)>& sdf,
                 const std::function<Rgba(float, float)>& colour);
    // Strokes the outline of a signed-distance shape: a band of the given
    // width centred at offset (negative = inside the edge).
    void strokeSdf(const std::function<float(float, float)>& sdf, float width, float offset,
                   const Rgba& c);

    // Places another image over this one at (x, y).
    void draw(const Image& src, int x, int y, float opacity = 1.0f);
    // Gaussian blur of all four channels (premultiplied, so edges stay clean).
    void blur(float sigma);

    // Straight 8-bit RGBA rows, top to bottom.
    std::vector<unsigned char> toRgba8() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<float> px_;   // premultiplied r, g, b, a
};

// Signed distances (pixels; negative inside).
float sdCircle(float px, float py, float cx, float cy, float r);
float sdBox(float px, float py, float x0, float y0, float x1, float y1);
float sdRoundBox(float px, float py, float x0, float y0, float x1, float y1, float r);
float sdCapsule(float px, float py, float ax, float ay, float bx, float by, float r);
float sdPolygon(float px, float py, const std::vector<std::pair<float, float>>& pts);
inline float sdUnion(float a, float b) { return a < b ? a : b; }
// Coverage of a pixel whose centre lies at signed distance d.
float coverageAt(float d);

float clamp01(float v);
// sqrt(x² + y²) without std::hypot's care for huge values (never met here).
inline double fastHypot(double x, double y) { return __builtin_sqrt(x * x + y * y); }
float smoothstep(float e0, float e1, float x);

} // namespace assetgen
