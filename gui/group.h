#pragma once
// Groups: invisible containers that can line their children up.
#include "gui/gadget.h"

class vek_TGroup : public vek_TGadget {
public:
    int gXAlign = 0;   // 0 left to right, 1 each child centred, 2 right to left
    int gYAlign = 0;   // 0 top to bottom, 1 each child centred, 2 upward
    int gXGap = 5;
    int gYGap = 5;

    // Neither re-lays out the children.
    void SetAlign(int x, int y);
    void SetGap(int x, int y);
    static vek_TGroup* Create(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                              vek_TGadget* parent);
    // Lays the visible children out; runs when the group's position, size or
    // font is set.
    void Refresh() override;
};

// nullptr for an empty name.
vek_TGroup* vek_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                            vek_TGadget* parent = nullptr);
