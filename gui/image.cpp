/*
 * Keeps two rectangles for a picture: the box that was asked for (gOx, gOy, gOw, gOh) and the
 * rectangle drawn (gX, gY, gW, gH). Setters change the box or the options and then call Refresh,
 * which derives the drawn rectangle; Render uses that result alone.
 */
#include "gui/image.h"

#include "gui/drawing.h"
#include "platform/draw2d.h"

vek_TImage* vek_TImage::Create(const std::string& name, const std::string& file, int x, int y, int w, int h,
                               int fit, vek_TGadget* parent)
{
    auto* img = vek_NewGadget<vek_TImage>();
    if (!file.empty()) {
        img->gImage = ::LoadImage(file, FILTEREDIMAGE);
        img->gURL = file;
    }
    img->PopulateGadget(name, x, y, w, h, parent);
    // The box is written after PopulateGadget and before Refresh, which computes the rectangle
    // from it.
    img->gOx = x;
    img->gOy = y;
    img->gOw = w;
    img->gOh = h;
    img->gFit = fit;
    img->Refresh();
    return img;
}

vek_TImage* vek_CreateImage(const std::string& name, const std::string& file, int x, int y, int w, int h, int fit,
                            vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TImage::Create(name, file, x, y, w, h, fit, parent);
}

void vek_TImage::SetFit(int fit)
{
    gFit = fit;
    Refresh();
}

void vek_TImage::SetImage(const ImagePtr& image)
{
    gImage = image;
    Refresh();
}

void vek_TImage::SetXAlign(int align)
{
    gXAlign = align;
    Refresh();
}

void vek_TImage::SetYAlign(int align)
{
    gYAlign = align;
    Refresh();
}

void vek_TImage::SetDimensions(int w, int h)
{
    if (w > 0) gOw = w;
    if (h > 0) gOh = h;
    Refresh();
}

void vek_TImage::PositionGadget(int x, int y)
{
    // Shift the box so that the picture lands where it was asked to go.
    gOx += static_cast<int>(x - gX);
    // A picture 40 wide, right-aligned in a box 100 wide at 0, stands at 60. Asked to go to 70,
    // the box shifts by 10 and Refresh arrives at 70 again.
    gOy += static_cast<int>(y - gY);
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    Refresh();
}

void vek_TImage::MoveGadget(int dx, int dy)
{
    // Without the box moving too, the next Refresh would pull the picture back.
    gOx += dx;
    gOy += dy;
    vek_TGadget::MoveGadget(dx, dy);
}

void vek_TImage::Refresh()
{
    // A fit other than 0 or 1 leaves the rectangle as it is.
    if (gFit == 1) {
        gX = static_cast<float>(gOx);
        gY = static_cast<float>(gOy);
        gW = static_cast<float>(gOw);
        gH = static_cast<float>(gOh);
    } else if (gFit == 0) {
        // Without a picture the gadget keeps its present size and is aligned with that.
        if (gImage) {
            gW = static_cast<float>(ImageWidth(gImage));
            gH = static_cast<float>(ImageHeight(gImage));
        }
        switch (gXAlign) {
        case 0: gX = static_cast<float>(gOx); break;
        // For a box 100 wide at 10 and a picture 40 wide: 10 + 50 - 20 = 40.
        case 1: gX = static_cast<float>(gOx + gOw / 2) - gW / 2; break;
        case 2: gX = static_cast<float>(gOx + gOw) - gW; break;
        default: break;
        }
        switch (gYAlign) {
        case 0: gY = static_cast<float>(gOy); break;
        case 1: gY = static_cast<float>(gOy + gOh / 2) - gH / 2; break;
        case 2: gY = static_cast<float>(gOy + gOh) - gH; break;
        default: break;
        }
    }
}

void vek_TImage::Render(float x, float y)
{
    if (gHidden) return;
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    vek_DrawImageRect(gImage, static_cast<int>(gX + x), static_cast<int>(gY + y), gW, gH);
    RenderChildren(x, y);
}
