#pragma once
// Check boxes: a ticked or unticked box with a caption; a click toggles it
// and queues GadgetAction (11) with the new state on release.
#include "gui/gadget.h"
#include "platform/image.h"

#include <cstdlib>

class vek_TCheckBox : public vek_TGadget {
public:
    static constexpr int LEFT_ALIGN = 0;    // box at the given x, caption right of it
    static constexpr int RIGHT_ALIGN = 1;   // box ends at the given x, caption left of it

    int gTicked = 0;
    std::string gText;
    int gCapX = 0;     // caption x, relative to the parent
    int gImgX = 0;     // box x, relative to the parent
    int gAlign = LEFT_ALIGN;
    int gOrigX = 0;    // where the check box was placed

    static inline ImagePtr gImage;   // two 15 x 15 frames: unticked, ticked

    // 0 or 1; other values are ignored.
    void SetAlign(int align);
    void SetText(const std::string& text);
    void Toggle() { gTicked = std::abs(gTicked - 1); }
    // No event.
    void SetState(int ticked) { gTicked = ticked; }
    int GetState() const { return gTicked; }
    static vek_TCheckBox* Create(const std::string& name, const std::string& text, int x, int y, int align,
                                 vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
    // Box and caption from gOrigX, the alignment and the caption's width.
    void Refresh() override;
    void PositionGadget(int x, int y) override;
    void MoveGadget(int dx, int dy) override;
};

// nullptr for an empty name. The height is the box image's.
vek_TCheckBox* vek_CreateCheckBox(const std::string& name, const std::string& text, int x, int y, int align = 0,
                                  vek_TGadget* parent = nullptr);
