#pragma once
// Canvases: an area the game draws every frame through a callback, in canvas
// coordinates and clipped to the canvas; optionally reports clicks.
#include "gui/gadget.h"

#include <functional>

class vek_TCanvas : public vek_TGadget {
public:
    std::function<void()> fDraw;
    int gBackground = 1;   // clear to gColour before the callback
    int gEvents = 0;       // report presses (11 every held frame) and releases (12)

    void SetBackground(int flag) { gBackground = flag; }
    void SetDraw(std::function<void()> draw) { fDraw = std::move(draw); }
    void SetEvents(int flag) { gEvents = flag; }
    static vek_TCanvas* Create(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent);

    void Render(float x, float y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
};

// nullptr for an empty name.
vek_TCanvas* vek_CreateCanvas(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent = nullptr);
