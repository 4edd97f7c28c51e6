#pragma once
// Labels: text wrapped at spaces to the label's width and aligned inside it.
#include "gui/gadget.h"

#include <string>
#include <vector>

class vek_TLabel : public vek_TGadget {
public:
    std::string gOrigText;           // the text as set
    std::vector<std::string> gText;  // the wrapped lines
    int gXAlign = 0;                 // 0 left, 1 centre, 2 right
    int gYAlign = 0;                 // 0 top, 1 middle, 2 bottom
    std::vector<int> gTX;            // offset of each line inside the label
    std::vector<int> gTY;
    int gBackground = 0;             // fill with gColour and keep a 2-pixel margin
    // 1: one line, nothing of it drawn outside the label (a name of any
    // length stays in its place, shortened with an ellipsis).
    int gClip = 0;

    void SetText(const std::string& text);
    const std::string& GetText() const { return gOrigText; }
    void SetXAlign(int align);
    void SetYAlign(int align);
    void SetBackground(int flag);
    void SetClip(int flag);
    static vek_TLabel* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              int xalign, int yalign, vek_TGadget* parent);

    void Render(float x, float y) override;
    // Only the state: a label never takes the press from the gadget under it.
    void UpdateMouseDown(int x, int y) override;
    // Wraps the text into lines.
    void Refresh() override;
};

// Also made with an empty name (a fixed caption no path finds).
vek_TLabel* vek_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            int xalign = 0, int yalign = 0, vek_TGadget* parent = nullptr);
