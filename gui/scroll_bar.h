#pragma once
// Scroll bars: which part of a longer content is visible. The value runs from
// 0 to the maximum less the visible range (all in the content's units, pixels
// for tables); arrows step by gInc, the track pages by gBig, the thumb can be
// dragged and the wheel steps while the pointer is over the bar. Every set
// value raises GadgetAction (11) with the value.
#include "gui/gadget.h"
#include "platform/image.h"

#include <array>

class vek_TScrollBar : public vek_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;      // the thumb
    static constexpr int DEC_PART = 2;      // up or left arrow
    static constexpr int INC_PART = 3;      // down or right arrow
    static constexpr int BIGDEC_PART = 4;   // track before the thumb
    static constexpr int BIGINC_PART = 5;   // track after the thumb
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gValue = 0;       // 0 .. gMax - gRange
    int gRange = 0;       // visible part, at least 1 once set
    int gMax = 0;         // whole content, at least 1 once set
    float gUnit = 0;      // track pixels per unit of value
    int gBig = 10;        // page step
    int gInc = 1;         // small step (arrows, wheel)
    float gStart = 0;     // thumb's leading edge in the parent's coordinates
    float gLength = 0;    // thumb length in pixels
    int gPart = NO_PART;  // part pressed or to be stepped
    int gGrab = 0;        // grab point from the thumb's leading edge
    int gOZ = 0;          // wheel position last seen

    // Shared skin: the track; arrows up, down, left, right; thumb pieces top
    // cap, bottom cap, vertical middle, left cap, right cap, horizontal middle.
    static inline ImagePtr gBackImage;
    static inline std::array<ImagePtr, 4> gButtonImage;
    static inline std::array<ImagePtr, 6> gBarImage;

    // Clamps to 0 .. gMax - gRange and raises GadgetAction (also unchanged).
    void SetValue(int value);
    int GetValue() const { return gValue; }
    // Drags the thumb's leading edge to p (parent's coordinates) and derives
    // the value; raises GadgetAction.
    void SetPosition(int p);
    void SetLength(int length);
    // Below 1 becomes 1; the value is clamped without an event.
    void SetRange(int range);
    void SetMax(int max);
    int GetRange() const { return gRange; }
    int GetMax() const { return gMax; }
    // Below 0 becomes 0.
    void SetInc(int step);
    void SetBigInc(int step);
    void UpdateBarLength();
    void UpdateBarPos();
    static vek_TScrollBar* Create(const std::string& name, int x, int y, int length, int align, int max, int range,
                                  vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    // Makes the step of the pressed arrow or track part (once per press).
    void UpdateMouseRelease(int x, int y) override;

private:
    void ClampValue();
};

// nullptr for an empty name. align 0 vertical (15 wide), else horizontal.
vek_TScrollBar* vek_CreateScrollBar(const std::string& name, int x, int y, int length, int align, int max, int range,
                                    vek_TGadget* parent = nullptr);
