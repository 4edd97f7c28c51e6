#pragma once
// Panels: skinned containers. Every screen is a list of top-level panels;
// the topmost panel under the pointer takes the mouse in a frame.
#include "gui/gadget.h"
#include "gui/skin.h"

class vek_TPanel : public vek_TGadget {
public:
    int gBackground = 1;   // draw the skin
    int gBorder = 1;       // 1: nine-slice; 0: only the centre piece, stretched

    static inline vek_NineSlice gImage;   // the skin pieces, shared

    void BackgroundOn() { gBackground = 1; }
    void BackgroundOff() { gBackground = 0; }
    void BorderOn() { gBorder = 1; }
    void BorderOff() { gBorder = 0; }
    // A panel, registered in the GUI's panel list whether or not it has a parent.
    static vek_TPanel* Create(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;

private:
    // True when the GUI's active gadget lies inside this panel.
    bool HoldsActiveGadget() const;
};

// nullptr for an empty name.
vek_TPanel* vek_CreatePanel(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent = nullptr);
