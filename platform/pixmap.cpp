/*
 * Stores pixels in one of six byte layouts and converts, scales, masks and flips them. ReadAt and
 * WriteAt translate between a stored pixel and a packed ARGB value, so conversion between two
 * formats passes through that common form. The pixel bytes sit in a shared vector: a window holds
 * the same vector with its own offset and size, while the copying functions build a new pixmap and
 * leave their source unchanged. Rows may be padded, so code that walks a picture steps by the
 * pitch and not by width times pixel size.
 */
#include "platform/pixmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int BytesPerPixel(int format)
{
    switch (format) {
    case PF_A8:
    case PF_I8: return 1;
    case PF_RGB888:
    case PF_BGR888: return 3;
    case PF_RGBA8888:
    case PF_BGRA8888: return 4;
    }
    // An unknown format counts as four bytes; ReadAt gives 0 for it and WriteAt stores nothing.
    return 4;
}

bool FormatHasAlpha(int format)
{
    return format == PF_A8 || format == PF_RGBA8888 || format == PF_BGRA8888;
}

TPixmap::TPixmap(int width, int height, int format, int align)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format)
{
    if (align < 1) align = 1;
    // Rounds the row size up to a multiple of align. Three RGB888 pixels with align 4 take 9
    // bytes, and (9 + 3) / 4 * 4 gives a pitch of 12.
    pitch_ = (width_ * BytesPerPixel(format_) + align - 1) / align * align;
    // The extra byte keeps the vector from being empty, so a pixmap of zero width or height still
    // has a real base pointer.
    data_ = std::make_shared<std::vector<uint8_t>>(size_t(pitch_) * height_ + 1, 0);
}

namespace {

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t ReadAt(const uint8_t* p, int format)
{
    switch (format) {
    // An alpha-only pixel reads as white with that alpha, so converting it to a colour format
    // gives white.
    case PF_A8: return Pack(p[0], 255, 255, 255);
    case PF_I8: return Pack(255, p[0], p[0], p[0]);
    case PF_RGB888: return Pack(255, p[0], p[1], p[2]);
    case PF_BGR888: return Pack(255, p[2], p[1], p[0]);
    case PF_RGBA8888: return Pack(p[3], p[0], p[1], p[2]);
    case PF_BGRA8888: return Pack(p[3], p[2], p[1], p[0]);
    }
    return 0;
}

inline void WriteAt(uint8_t* p, int format, uint32_t argb)
{
    uint8_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    switch (format) {
    case PF_A8: p[0] = a; break;
    // Grey is the plain average of the three channels, so pure red (255, 0, 0) becomes 85. The sum
    // is done in int and can't wrap at 255.
    case PF_I8: p[0] = static_cast<uint8_t>((r + g + b) / 3); break;
    case PF_RGB888: p[0] = r; p[1] = g; p[2] = b; break;
    case PF_BGR888: p[0] = b; p[1] = g; p[2] = r; break;
    case PF_RGBA8888: p[0] = r; p[1] = g; p[2] = b; p[3] = a; break;
    case PF_BGRA8888: p[0] = b; p[1] = g; p[2] = r; p[3] = a; break;
    }
}

} // namespace

uint32_t TPixmap::ReadPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return ReadAt(PixelPtr(x, y), format_);
}

void TPixmap::WritePixel(int x, int y, uint32_t argb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    WriteAt(PixelPtr(x, y), format_, argb);
}

void TPixmap::ClearPixels(uint32_t argb)
{
    int bpp = BytesPerPixel(format_);
    uint8_t px[4];
    // The colour is encoded once and the bytes are then copied to each pixel. Padding is left
    // alone, which matters for a window: the bytes past its row end can be its parent's pixels.
    WriteAt(px, format_, argb);
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = PixelPtr(0, y);
        for (int x = 0; x < width_; ++x) std::memcpy(row + x * bpp, px, bpp);
    }
}

PixmapPtr TPixmap::Window(int x, int y, int w, int h)
{
    // The left and top edges are clamped first, then serve as lower bounds for the right and
    // bottom, so the size can't go negative. With width 10, x = -3 and w = 5, the edges become 0
    // and 2: the part outside is cut off, not shifted in.
    int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
    int x1 = std::clamp(x + w, x0, width_), y1 = std::clamp(y + h, y0, height_);
    // The default constructor is private, so make_shared can't reach it.
    PixmapPtr v(new TPixmap());
    // Sharing the vector also keeps the pixels alive when the parent pixmap is destroyed before
    // the window.
    v->data_ = data_;
    // Starting from this pixmap's own offset makes a window of a window land in the right place.
    // The parent's pitch is kept below, because the next row still lies a full parent row further
    // on.
    v->offset_ = offset_ + size_t(y0) * pitch_ + size_t(x0) * BytesPerPixel(format_);
    v->width_ = x1 - x0;
    v->height_ = y1 - y0;
    v->format_ = format_;
    v->pitch_ = pitch_;
    v->window_ = true;
    return v;
}

PixmapPtr CreatePixmap(int width, int height, int format, int align)
{
    return std::make_shared<TPixmap>(width, height, format, align);
}

PixmapPtr CopyPixmap(const PixmapPtr& pix)
{
    if (!pix) return nullptr;
    auto out = CreatePixmap(pix->Width(), pix->Height(), pix->Format());
    size_t row = size_t(pix->Width()) * BytesPerPixel(pix->Format());
    // Copied row by row because the two pitches can differ, as they do when the source is a
    // window.
    for (int y = 0; y < pix->Height(); ++y) std::memcpy(out->PixelPtr(0, y), pix->PixelPtr(0, y), row);
    return out;
}

PixmapPtr ConvertPixmap(const PixmapPtr& pix, int format)
{
    if (!pix) return nullptr;
    if (pix->Format() == format) return CopyPixmap(pix);
    auto out = CreatePixmap(pix->Width(), pix->Height(), format);
    int sb = BytesPerPixel(pix->Format()), db = BytesPerPixel(format);
    for (int y = 0; y < pix->Height(); ++y) {
        const uint8_t* s = pix->PixelPtr(0, y);
        uint8_t* d = out->PixelPtr(0, y);
        for (int x = 0; x < pix->Width(); ++x) WriteAt(d + x * db, format, ReadAt(s + x * sb, pix->Format()));
    }
    return out;
}

PixmapPtr ResizePixmap(const PixmapPtr& pix, int width, int height)
{
    if (!pix || width <= 0 || height <= 0) return nullptr;
    int sw = pix->Width(), sh = pix->Height();
    auto out = CreatePixmap(width, height, pix->Format());
    // An empty source has nothing to sample, so the result is a zeroed pixmap of the requested
    // size.
    if (sw == 0 || sh == 0) return out;
    int bpp = BytesPerPixel(pix->Format());
    float fx = float(sw) / width, fy = float(sh) / height;
    for (int y = 0; y < height; ++y) {
        // Maps pixel centres, not corners, so the picture doesn't drift. Going from 2 to 4 pixels,
        // the scale is 0.5: target 1 lands at 1.5 * 0.5 - 0.5 = 0.25, a quarter of the way from
        // source 0 to source 1. Target 0 lands at -0.25, and the clamps turn that into source 0
        // with weight 0.
        float sy = (y + 0.5f) * fy - 0.5f;
        int y0 = std::clamp(int(std::floor(sy)), 0, sh - 1), y1 = std::min(y0 + 1, sh - 1);
        float ty = std::clamp(sy - y0, 0.f, 1.f);
        uint8_t* d = out->PixelPtr(0, y);
        for (int x = 0; x < width; ++x) {
            float sx = (x + 0.5f) * fx - 0.5f;
            int x0 = std::clamp(int(std::floor(sx)), 0, sw - 1), x1 = std::min(x0 + 1, sw - 1);
            float tx = std::clamp(sx - x0, 0.f, 1.f);
            const uint8_t* p00 = pix->PixelPtr(x0, y0);
            const uint8_t* p10 = pix->PixelPtr(x1, y0);
            const uint8_t* p01 = pix->PixelPtr(x0, y1);
            const uint8_t* p11 = pix->PixelPtr(x1, y1);
            // Each byte is blended on its own, so channel order doesn't matter. Colour isn't
            // weighted by alpha, so the colour of fully transparent pixels shows in the result;
            // MaskPixmap picks that colour with care for this reason.
            for (int c = 0; c < bpp; ++c) {
                float top = p00[c] + (p10[c] - p00[c]) * tx;
                float bottom = p01[c] + (p11[c] - p01[c]) * tx;
                d[x * bpp + c] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    return out;
}

PixmapPtr MaskPixmap(const PixmapPtr& pix, int r, int g, int b)
{
    if (!pix) return nullptr;
    auto src = ConvertPixmap(pix, PF_RGBA8888);
    int w = src->Width(), h = src->Height();
    auto out = CreatePixmap(w, h, PF_RGBA8888);
    // Tests the source and not the output, so colours filled into masked pixels don't spread to
    // further ones.
    auto masked = [&](int x, int y) {
        const uint8_t* p = src->PixelPtr(x, y);
        return p[0] == r && p[1] == g && p[2] == b;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = src->PixelPtr(x, y);
            uint8_t* d = out->PixelPtr(x, y);
            if (!masked(x, y)) {
                // Any alpha the source had is replaced by 255 here.
                d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255;
                continue;
            }
            // Average colour of the unmasked neighbours, so scaled drawing
            // blends toward the picture's own edge colour.
            int sum[3] = {0, 0, 0}, n = 0;
            // Looks at up to eight neighbours. If two are unmasked, with red 200 and 100, the
            // pixel gets red 150 and alpha 0.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h && !masked(nx, ny)) {
                        const uint8_t* q = src->PixelPtr(nx, ny);
                        sum[0] += q[0]; sum[1] += q[1]; sum[2] += q[2];
                        ++n;
                    }
                }
            if (n) {
                d[0] = uint8_t(sum[0] / n); d[1] = uint8_t(sum[1] / n); d[2] = uint8_t(sum[2] / n);
            } else {
                // Deep inside a masked area no neighbour has a picture colour, so black is stored
                // and the division by zero is avoided.
                d[0] = d[1] = d[2] = 0;
            }
            d[3] = 0;
        }
    return out;
}

PixmapPtr PixmapWindow(const PixmapPtr& pix, int x, int y, int w, int h)
{
    return pix ? pix->Window(x, y, w, h) : nullptr;
}

PixmapPtr XFlipPixmap(const PixmapPtr& pix)
{
    if (!pix) return nullptr;
    auto out = CreatePixmap(pix->Width(), pix->Height(), pix->Format());
    int bpp = BytesPerPixel(pix->Format()), w = pix->Width();
    for (int y = 0; y < pix->Height(); ++y)
        for (int x = 0; x < w; ++x) std::memcpy(out->PixelPtr(w - 1 - x, y), pix->PixelPtr(x, y), bpp);
    return out;
}

PixmapPtr YFlipPixmap(const PixmapPtr& pix)
{
    if (!pix) return nullptr;
    auto out = CreatePixmap(pix->Width(), pix->Height(), pix->Format());
    size_t row = size_t(pix->Width()) * BytesPerPixel(pix->Format());
    int h = pix->Height();
    for (int y = 0; y < h; ++y) std::memcpy(out->PixelPtr(0, h - 1 - y), pix->PixelPtr(0, y), row);
    return out;
}

// These wrappers accept a null pointer and give 0, nullptr or no action. PixmapPixelPtr still does
// no bounds check.
int PixmapWidth(const PixmapPtr& pix) { return pix ? pix->Width() : 0; }
int PixmapHeight(const PixmapPtr& pix) { return pix ? pix->Height() : 0; }
int PixmapFormat(const PixmapPtr& pix) { return pix ? pix->Format() : 0; }
int PixmapPitch(const PixmapPtr& pix) { return pix ? pix->Pitch() : 0; }
uint8_t* PixmapPixelPtr(const PixmapPtr& pix, int x, int y) { return pix ? pix->PixelPtr(x, y) : nullptr; }
uint32_t ReadPixel(const PixmapPtr& pix, int x, int y) { return pix ? pix->ReadPixel(x, y) : 0; }
void WritePixel(const PixmapPtr& pix, int x, int y, uint32_t argb) { if (pix) pix->WritePixel(x, y, argb); }
void ClearPixels(const PixmapPtr& pix, uint32_t argb) { if (pix) pix->ClearPixels(argb); }
