#pragma once
// Pixmaps: pixel buffers in main memory. They need no window, so tools and
// headless tests can load, edit and save pictures.
//
// Pixel values passed as one int are packed 0xAARRGGBB (alpha in the top
// byte). Coordinates start at the top-left pixel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum PixelFormat : int {
    PF_A8 = 1,        // alpha only
    PF_I8 = 2,        // grey (intensity)
    PF_RGB888 = 3,    // bytes in memory: red, green, blue
    PF_BGR888 = 4,
    PF_RGBA8888 = 5,  // bytes in memory: red, green, blue, alpha
    PF_BGRA8888 = 6,
};

int BytesPerPixel(int format);
bool FormatHasAlpha(int format);

class TPixmap;
using PixmapPtr = std::shared_ptr<TPixmap>;

class TPixmap {
public:
    // A blank pixmap; rows are padded to a multiple of align bytes. Pixels
    // start as 0.
    TPixmap(int width, int height, int format, int align = 4);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Format() const { return format_; }
    int Pitch() const { return pitch_; }   // bytes from one row to the next

    // The first byte of pixel (x, y); no bounds check.
    uint8_t* PixelPtr(int x = 0, int y = 0) { return base() + y * pitch_ + x * BytesPerPixel(format_); }
    const uint8_t* PixelPtr(int x = 0, int y = 0) const { return base() + y * pitch_ + x * BytesPerPixel(format_); }

    // 0xAARRGGBB; formats without alpha read as alpha 255. Out of range: 0.
    uint32_t ReadPixel(int x, int y) const;
    // Out of range: ignored.
    void WritePixel(int x, int y, uint32_t argb);
    void ClearPixels(uint32_t argb);

    // A view of part of this pixmap sharing its pixels (writes show in both).
    // The rectangle is clipped to the pixmap.
    PixmapPtr Window(int x, int y, int w, int h);
    // True when this pixmap is a view into another one's pixels.
    bool IsWindow() const { return window_; }

private:
    TPixmap() = default;
    uint8_t* base() { return data_->data() + offset_; }
    const uint8_t* base() const { return data_->data() + offset_; }
    std::shared_ptr<std::vector<uint8_t>> data_;
    size_t offset_ = 0;
    int width_ = 0, height_ = 0, format_ = PF_RGBA8888, pitch_ = 0;
    bool window_ = false;
};

// --- Making and changing --------------------------------------------------------

PixmapPtr CreatePixmap(int width, int height, int format = PF_RGBA8888, int align = 4);
// A deep copy (a window becomes a pixmap of its own).
PixmapPtr CopyPixmap(const PixmapPtr& pix);
// A copy in another pixel format (alpha 255 where the source has none).
PixmapPtr ConvertPixmap(const PixmapPtr& pix, int format);
// A scaled copy (bilinear filtering).
PixmapPtr ResizePixmap(const PixmapPtr& pix, int width, int height);
// An RGBA copy in which pixels of colour (r, g, b) get alpha 0 and the colour
// of their unmasked neighbours (so filtering shows no fringe); every other
// pixel gets alpha 255.
PixmapPtr MaskPixmap(const PixmapPtr& pix, int r, int g, int b);
PixmapPtr PixmapWindow(const PixmapPtr& pix, int x, int y, int w, int h);
PixmapPtr XFlipPixmap(const PixmapPtr& pix);
PixmapPtr YFlipPixmap(const PixmapPtr& pix);

int PixmapWidth(const PixmapPtr& pix);
int PixmapHeight(const PixmapPtr& pix);
int PixmapFormat(const PixmapPtr& pix);
int PixmapPitch(const PixmapPtr& pix);
uint8_t* PixmapPixelPtr(const PixmapPtr& pix, int x = 0, int y = 0);
uint32_t ReadPixel(const PixmapPtr& pix, int x, int y);
void WritePixel(const PixmapPtr& pix, int x, int y, uint32_t argb);
void ClearPixels(const PixmapPtr& pix, uint32_t argb);

// --- Loading and saving ---------------------------------------------------------
// url is anything ReadStream opens: a path, "incbin::name", ... .
// Loaders return nullptr when the file is missing or not a picture they read.

// PNG, JPEG or BMP, told apart by the file's first bytes. PNG keeps its alpha
// (PF_RGBA8888) or loads as PF_RGB888 / PF_I8 without; JPEG loads as
// PF_RGB888 (grey JPEGs as PF_I8); BMP as PF_RGB888 or PF_RGBA8888 (32-bit).
PixmapPtr LoadPixmap(const std::string& url);
PixmapPtr LoadPixmapPNG(const std::string& url);
PixmapPtr LoadPixmapJPeg(const std::string& url);
PixmapPtr LoadPixmapBMP(const std::string& url);
// The same from bytes in memory.
PixmapPtr LoadPixmapFromMemory(const void* data, size_t size);

// level 0 (none) .. 9 (best) zlib compression; alpha is kept.
bool SavePixmapPNG(const PixmapPtr& pix, const std::string& url, int level = 5);
// quality 1..100; alpha is dropped.
bool SavePixmapJPeg(const PixmapPtr& pix, const std::string& url, int quality = 75);
