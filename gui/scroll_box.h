#pragma once
// Scroll boxes: a container whose children are drawn and updated shifted by
// one or two scroll bars (siblings of the box) and clipped to the box, a
// view onto content larger than the box. The children are placed relative
// to the box's top-left as if unscrolled.
#include "gui/gadget.h"
#include "gui/scroll_bar.h"

class vek_TScrollBox : public vek_TGadget {
public:
    static constexpr int V_SCROLL = 1;   // vertical bar only
    static constexpr int H_SCROLL = 2;   // horizontal bar only
    static constexpr int B_SCROLL = 3;   // both

    int gOX = 0;             // minus the horizontal bar's value
    int gOY = 0;             // minus the vertical bar's value
    int gBackground = 1;     // 0 nothing, 1 a one-pixel outline, 2 filled
    vek_TScrollBar* gHScroll = nullptr;   // named name + ":HScroll"
    vek_TScrollBar* gVScroll = nullptr;   // named name + ":VScroll"

    void SetBackground(int kind) { gBackground = kind; }
    // which 0: the vertical bar, otherwise the horizontal one; ignored
    // when the box has no such bar.
    void SetScrollColour(int r, int g, int b, int which);
    void HexScrollColour(const std::string& hex, int which);
    void SetScrollAlpha(float alpha, int which);
    // hmax, vmax: the content's width and height in pixels.
    static vek_TScrollBox* Create(const std::string& name, int x, int y, int w, int h, int kind, int hmax, int vmax,
                                  vek_TGadget* parent);

    void Render(float x, float y) override;
    void Update(int x, int y) override;

private:
    vek_TScrollBar* Bar(int which) const { return which != 0 ? gHScroll : gVScroll; }
};

// nullptr for an empty name.
vek_TScrollBox* vek_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int kind, int hmax,
                                    int vmax, vek_TGadget* parent = nullptr);
