#pragma once
// Image gadgets: a picture stretched over a box or at its own size, aligned
// inside the box.
#include "gui/gadget.h"
#include "platform/image.h"

class vek_TImage : public vek_TGadget {
public:
    ImagePtr gImage;
    std::string gURL;
    int gXAlign = 0;   // 0 left, 1 centre, 2 right (with gFit 0)
    int gYAlign = 0;   // 0 top, 1 middle, 2 bottom
    int gFit = 1;      // 1 stretched over the box; 0 natural size
    int gOx = 0, gOy = 0, gOw = 0, gOh = 0;   // the box, relative to the parent

    void SetFit(int fit);
    void SetImage(const ImagePtr& image);
    void SetXAlign(int align);
    void SetYAlign(int align);
    static vek_TImage* Create(const std::string& name, const std::string& file, int x, int y, int w, int h,
                              int fit, vek_TGadget* parent);

    void Render(float x, float y) override;
    // A size above 0 replaces the box's.
    void SetDimensions(int w, int h) override;
    // Moving the gadget moves its box with it.
    void PositionGadget(int x, int y) override;
    void MoveGadget(int dx, int dy) override;
    // The gadget's rectangle from the box, the fit and the alignment.
    void Refresh() override;
};

// nullptr for an empty name. An empty file makes an image without picture.
vek_TImage* vek_CreateImage(const std::string& name, const std::string& file, int x, int y, int w, int h,
                            int fit = 1, vek_TGadget* parent = nullptr);
