#pragma once
// Progress bars: a value from 0 to 100 shown as a filled bar with a centred
// caption. Setting the value raises GadgetAction (11).
#include "gui/gadget.h"
#include "gui/skin.h"

#include <array>

class vek_TProgressBar : public vek_TGadget {
public:
    int gCapX = 0;   // caption's left edge, parent's coordinates
    // [0] the frame and the empty part, [1] the filled part; in place of the
    // base colour.
    std::array<std::array<int, 3>, 2> gColour{{{255, 255, 255}, {255, 0, 0}}};
    int gValue = 0;  // percent
    std::string gText;

    static inline vek_NineSlice gImage;   // the skin pieces, shared

    void SetText(const std::string& text);
    // Clamps to 0..100 and raises GadgetAction.
    void SetValue(int value);
    int GetValue() const { return gValue; }
    static vek_TProgressBar* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    // index 0 frame and empty part, 1 filled part (others are ignored); column unused.
    void SetColour(int r, int g, int b, int index = 0, int column = 0) override;
    void HexColour(const std::string& hex, int index = 0, int column = 0) override;
    // Centres the caption.
    void Refresh() override;
    // A colour scheme makes the caption black and leaves the bar's colours.
    void ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour,
                            float panelAlpha) override;
};

// nullptr for an empty name.
vek_TProgressBar* vek_CreateProgressBar(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                        vek_TGadget* parent = nullptr);
