/*
 * Turns pixmaps into images of one or more RGBA frames. Each load settles the flags first, then
 * masks or converts the whole picture, and only then fills the frames of a new TImage. Default
 * flags, mask colour and automatic mid handle are settings shared by the whole module and read
 * when an image is made, so changing them leaves existing images alone. New pixels reach the
 * drawing code through per-frame dirty marks.
 */
#include "platform/image.h"

#include "platform/image_internal.h"

namespace {

int g_autoFlags = MASKEDIMAGE | FILTEREDIMAGE;
bool g_autoMidHandle = false;
int g_maskR = 0, g_maskG = 0, g_maskB = 0;

int ResolveFlags(int flags) { return flags == DEFAULT_IMAGE_FLAGS ? g_autoFlags : flags; }

// The frame as it is kept: RGBA, masked when the picture has no alpha of its own.
PixmapPtr Prepare(const PixmapPtr& pix, int flags)
{
    // Looks at the source format, so it must come before conversion: once the picture is RGBA it
    // has alpha and would no longer qualify for masking.
    if ((flags & MASKEDIMAGE) && !FormatHasAlpha(pix->Format()))
        return MaskPixmap(pix, g_maskR, g_maskG, g_maskB);
    return ConvertPixmap(pix, PF_RGBA8888);
}

ImagePtr NewImage(int w, int h, int frames, int flags)
{
    auto img = std::make_shared<TImage>(w, h, frames, flags);
    if (g_autoMidHandle) MidHandleImage(img);
    return img;
}

} // namespace

TImage::TImage(int width, int height, int frames, int flags)
    : width_(width), height_(height), flags_(flags), gpu_(std::make_unique<Gpu>())
{
    for (int i = 0; i < frames; ++i) pixmaps_.push_back(CreatePixmap(width, height, PF_RGBA8888));
    // Sized from the pixmaps so one frame index serves all three lists; every frame starts dirty
    // with no texture.
    gpu_->textures.assign(pixmaps_.size(), 0);
    gpu_->dirty.assign(pixmaps_.size(), true);
}

TImage::~TImage()
{
    // The generation goes along because texture numbers mean nothing outside the context that made
    // them.
    platform_internal::ReleaseTextures(gpu_->textures, gpu_->generation);
}

void TImage::SetPixmap(int frame, PixmapPtr pix)
{
    // A bad frame number or null pixmap leaves the old pixels in place.
    if (frame < 0 || frame >= Frames() || !pix) return;
    pixmaps_[frame] = pix->Format() == PF_RGBA8888 ? std::move(pix) : ConvertPixmap(pix, PF_RGBA8888);
    Changed(frame);
}

void TImage::Changed(int frame)
{
    // The range test also serves UnlockImage, which passes its frame on unchecked.
    if (frame >= 0 && frame < static_cast<int>(gpu_->dirty.size())) gpu_->dirty[frame] = true;
}

void AutoImageFlags(int flags) { g_autoFlags = flags; }
int GetAutoImageFlags() { return g_autoFlags; }
void AutoMidHandle(bool on) { g_autoMidHandle = on; }

void SetMaskColor(int r, int g, int b)
{
    g_maskR = r;
    g_maskG = g;
    g_maskB = b;
}

void GetMaskColor(int& r, int& g, int& b)
{
    r = g_maskR;
    g = g_maskG;
    b = g_maskB;
}

ImagePtr LoadImage(const PixmapPtr& pix, int flags)
{
    if (!pix || pix->Width() <= 0 || pix->Height() <= 0) return nullptr;
    // Must precede Prepare: -1 has all bits set, so unresolved it would test as masked whatever
    // the defaults say.
    flags = ResolveFlags(flags);
    auto img = NewImage(pix->Width(), pix->Height(), 1, flags);
    img->SetPixmap(0, Prepare(pix, flags));
    return img;
}

ImagePtr LoadImage(const std::string& url, int flags)
{
    return LoadImage(LoadPixmap(url), flags);
}

ImagePtr LoadAnimImage(const PixmapPtr& pix, int cellW, int cellH, int first, int count, int flags)
{
    if (!pix || cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
    // Partial cells at the right and bottom edges are dropped: a width of 100 with cells of 32
    // gives 3 across.
    int across = pix->Width() / cellW, down = pix->Height() / cellH;
    // Also stops a picture smaller than one cell, where across may be 0 and would divide by zero
    // below.
    if (first + count > across * down) return nullptr;
    flags = ResolveFlags(flags);
    PixmapPtr prepared = Prepare(pix, flags);
    auto img = NewImage(cellW, cellH, count, flags);
    for (int i = 0; i < count; ++i) {
        int cell = first + i;
        // With 3 across and 32x32 cells, cell 4 is column 1, row 1, so x = 32 and y = 32.
        int x = (cell % across) * cellW, y = (cell / across) * cellH;
        img->SetPixmap(i, CopyPixmap(prepared->Window(x, y, cellW, cellH)));
    }
    return img;
}

ImagePtr LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count, int flags)
{
    return LoadAnimImage(LoadPixmap(url), cellW, cellH, first, count, flags);
}

ImagePtr CreateImage(int width, int height, int frames, int flags)
{
    if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
    // MASKEDIMAGE is merely stored here; no mask is applied to blank frames.
    return NewImage(width, height, frames, ResolveFlags(flags));
}

int ImageWidth(const ImagePtr& img) { return img ? img->Width() : 0; }
int ImageHeight(const ImagePtr& img) { return img ? img->Height() : 0; }
int ImageFrames(const ImagePtr& img) { return img ? img->Frames() : 0; }

void SetImageHandle(const ImagePtr& img, float x, float y)
{
    if (img) img->SetHandle(x, y);
}

void MidHandleImage(const ImagePtr& img)
{
    // Float division keeps the half pixel: a width of 5 gives 2.5.
    if (img) img->SetHandle(img->Width() / 2.0f, img->Height() / 2.0f);
}

// Hands out the frame's own pixmap, not a copy; the two bool arguments have no effect.
PixmapPtr LockImage(const ImagePtr& img, int frame, bool, bool)
{
    if (!img || frame < 0 || frame >= img->Frames()) return nullptr;
    return img->Pixmap(frame);
}

void UnlockImage(const ImagePtr& img, int frame)
{
    if (img) img->Changed(frame);
}
