#pragma once
// The shared behaviour of the boxes that open a pop-up (a list, a calendar or
// a search panel) under themselves, or above when the screen ends too soon.
#include "gui/gadget.h"
#include "gui/skin.h"
#include "platform/image.h"

#include <string>

class vek_TDropDownBox : public vek_TGadget {
public:
    virtual void Open(int x, int y) = 0;

    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    // Opens the pop-up below the box, or above it when it would leave the screen.
    void UpdateMouseRelease(int x, int y) override;
    // The face's text as drawn from textX pixels in: shortened with an
    // ellipsis before the arrow's room when it is too long.
    std::string FaceText(const std::string& text, int textX) const;

protected:
    static constexpr int kArrowRoom = 14;
    virtual float PopUpHeight() const = 0;
    // The box face at bx,by: the nine-slice in the box colour, an optional icon
    // area (iconWidth 0: none) and the text in the text colour.
    void RenderFace(const vek_NineSlice& face, int bx, int by, const std::string& text,
                    const ImagePtr& icon, int iconWidth, int iconY);
};

// Closes the open list of a drop-down box (or a picker's panel), choosing
// nothing: what Escape does first. True when one was open.
bool vek_CloseOpenList();
