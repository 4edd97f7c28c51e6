#pragma once
// Title lettering: a text rendered with FreeType into a coverage mask.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

struct TextMask {
    int width = 0, height = 0;
    std::vector<float> coverage;   // width * height, 0..1
    float at(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f : coverage[size_t(y) * width + x];
    }
};

// Renders ASCII text at a pixel size with the font file; the mask is cut to
// the ink with `margin` empty pixels around it. Throws std::runtime_error
// naming the font when it cannot be loaded.
TextMask renderText(const std::string& fontPath, const std::string& text, int pixelSize,
                    int margin, float tracking = 0.0f);

// The mask grown by `radius` pixels (a round pen), for outlines.
TextMask dilate(const TextMask& m, float radius);

// Paints the mask at (x, y) with a colour function of the mask position.
void paintMask(Image& img, const TextMask& m, int x, int y,
               const std::function<Rgba(float, float)>& colour);

} // namespace assetgen
