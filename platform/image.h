#pragma once
// Images of the 2D drawing layer: one or more frames of equal size, each kept
// as a pixmap in main memory and uploaded to a texture when first drawn (so
// images can be loaded before the window opens, and survive window changes).
// Without a window images still load, lock and measure; drawing does nothing.
#include "platform/pixmap.h"

#include <memory>
#include <string>
#include <vector>

// Image flags.
enum : int {
    MASKEDIMAGE = 1,     // pixels of the mask colour become transparent
    FILTEREDIMAGE = 2,   // smooth (bilinear) scaling
    MIPMAPPEDIMAGE = 4,
    DYNAMICIMAGE = 8,    // drawn after frequent pixel changes
};
// The flags used when a caller passes -1 (see AutoImageFlags).
constexpr int DEFAULT_IMAGE_FLAGS = -1;

class TImage;
using ImagePtr = std::shared_ptr<TImage>;

class TImage {
public:
    TImage(int width, int height, int frames, int flags);
    ~TImage();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return static_cast<int>(pixmaps_.size()); }
    int Flags() const { return flags_; }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y) { handleX_ = x; handleY_ = y; }

    // The frame's pixels (RGBA). After changing them call Changed(frame).
    const PixmapPtr& Pixmap(int frame) const { return pixmaps_[frame]; }
    void SetPixmap(int frame, PixmapPtr pix);
    void Changed(int frame);

    // Backend data (textures); owned by the drawing layer.
    struct Gpu;
    Gpu* gpu() { return gpu_.get(); }

private:
    int width_, height_, flags_;
    float handleX_ = 0, handleY_ = 0;
    std::vector<PixmapPtr> pixmaps_;
    std::unique_ptr<Gpu> gpu_;
};

// Flags used for -1 (initially MASKEDIMAGE | FILTEREDIMAGE).
void AutoImageFlags(int flags);
int GetAutoImageFlags();
// When on, every new image gets its handle in its middle.
void AutoMidHandle(bool on);
// Mask colour for images loaded or created from now on (initially black).
// Masking applies to pictures that have no alpha of their own.
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);

// nullptr when the picture cannot be read.
ImagePtr LoadImage(const std::string& url, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadImage(const PixmapPtr& pix, int flags = DEFAULT_IMAGE_FLAGS);
// Cells of cellW x cellH, taken left to right, then top to bottom, starting
// at cell first. nullptr when the picture holds fewer cells.
ImagePtr LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadAnimImage(const PixmapPtr& pix, int cellW, int cellH, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);
// Blank (transparent black) frames.
ImagePtr CreateImage(int width, int height, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);

int ImageWidth(const ImagePtr& img);     // 0 for nullptr
int ImageHeight(const ImagePtr& img);
int ImageFrames(const ImagePtr& img);

// The handle is the point of the image placed at the drawing position (and
// the centre of rotation and scaling).
void SetImageHandle(const ImagePtr& img, float x, float y);
void MidHandleImage(const ImagePtr& img);

// Pixel access: the frame's pixmap; UnlockImage makes the change visible.
PixmapPtr LockImage(const ImagePtr& img, int frame = 0, bool read = true, bool write = true);
void UnlockImage(const ImagePtr& img, int frame = 0);
