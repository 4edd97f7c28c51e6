#pragma once
// Sliders: an integer between a start and an end value, set by dragging a
// 15-pixel bar along a track (snapped to steps of the increment) or by a
// click beside the bar (one increment on release). A vertical slider has its
// start value at the bottom. Every set value raises GadgetAction (11).
#include "gui/gadget.h"
#include "platform/image.h"

#include <array>

class vek_TSlider : public vek_TGadget {
public:
    static constexpr int NO_PART = 0;
    static constexpr int BAR_PART = 1;
    static constexpr int BIGDEC_PART = 4;
    static constexpr int BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0;
    static constexpr int HORIZ_ALIGN = 1;

    int gAlign = VERT_ALIGN;
    int gSX = 0, gSY = 0;    // the track's left and top end, parent's coordinates
    int gSLen = 0;           // track length (the slider's length less 14)
    int gValue = 0;          // gStartVal .. gEndVal
    int gStartVal = 0;
    int gEndVal = 0;         // never below gStartVal
    float gUnit = 0;         // track pixels per increment; 0 when there is no step
    int gInc = 1;            // never negative
    int gStart = 0;          // the bar's leading edge, parent's coordinates
    int gLength = 15;        // the bar's length
    int gPart = NO_PART;
    int gGrab = 0;

    // Shared skin: the track (and its centre tick) and the bar pieces as the
    // scroll bar's thumb.
    static inline ImagePtr gBackImage;
    static inline std::array<ImagePtr, 6> gBarImage;

    // Clamps to the range and raises GadgetAction.
    void SetValue(int value);
    int GetValue() const { return gValue; }
    // The value nearest to a pixel offset along the track (from its top or
    // left end); raises GadgetAction twice (the drag).
    void SetPosition(int p);
    // Reversed ends are swapped; the value is clamped at the next SetValue.
    void SetRange(int start, int end);
    // The absolute value is taken.
    void SetIncrement(int inc);
    void UpdateUnitLength();
    void UpdateBarPos();
    static vek_TSlider* Create(const std::string& name, int x, int y, int length, int align, int start, int end,
                               int inc, vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
    // The track follows the slider's position and length.
    void Refresh() override;
    void MoveGadget(int dx, int dy) override;
};

// nullptr for an empty name. align 0 vertical (15 wide), else horizontal.
vek_TSlider* vek_CreateSlider(const std::string& name, int x, int y, int length, int align, int start, int end,
                              int inc, vek_TGadget* parent = nullptr);
