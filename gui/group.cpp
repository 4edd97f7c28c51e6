/*
 * Places a group's visible children inside its box, working out the two axes independently.
 * Refresh walks gChildren in order with a running point (cx, cy), which a child moves on by its
 * size and the gap unless that axis is centred. Changed alignments or gaps show at the next
 * Refresh.
 */
#include "gui/group.h"

void vek_TGroup::SetAlign(int x, int y)
{
    gXAlign = x;
    gYAlign = y;
}

void vek_TGroup::SetGap(int x, int y)
{
    gXGap = x;
    gYGap = y;
}

vek_TGroup* vek_TGroup::Create(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                               vek_TGadget* parent)
{
    auto* g = vek_NewGadget<vek_TGroup>();
    g->PopulateGadget(name, x, y, w, h, parent);
    g->gXAlign = xalign;
    g->gYAlign = yalign;
    g->gRenderBoundaries = 0;
    g->SetChildEvents(1);
    return g;
}

vek_TGroup* vek_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign, int yalign,
                            vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TGroup::Create(name, x, y, w, h, xalign, yalign, parent);
}

void vek_TGroup::Refresh()
{
    auto start = [](int align, float size) {
        return align == 1 ? static_cast<int>(size / 2) : align == 2 ? static_cast<int>(size) : 0;
    };
    int cx = start(gXAlign, gW), cy = start(gYAlign, gH);
    for (size_t i = 0; i < gChildren.size(); ++i) {
        vek_TGadget* c = gChildren[i].get();
        // A hidden child takes up neither room nor a gap.
        if (c->gHidden) continue;
        // With alignment 2 the child's width comes off before it is placed and the gap after: in a
        // group 200 wide with gap 5, two children 50 wide land at 150 and 95.
        if (gXAlign == 1) cx = static_cast<int>(cx - c->gW / 2);
        else if (gXAlign == 2) cx = static_cast<int>(cx - c->gW);
        if (gYAlign == 1) cy = static_cast<int>(cy - c->gH / 2);
        else if (gYAlign == 2) cy = static_cast<int>(cy - c->gH);
        c->SetTopLeft(cx, cy);
        // Centring starts again from the middle, since the subtraction above moved cx; the gap
        // plays no part there.
        if (gXAlign == 0) cx = static_cast<int>(cx + c->gW + gXGap);
        else if (gXAlign == 1) cx = static_cast<int>(gW / 2);
        else if (gXAlign == 2) cx = cx - gXGap;
        if (gYAlign == 0) cy = static_cast<int>(cy + c->gH + gYGap);
        else if (gYAlign == 1) cy = static_cast<int>(gH / 2);
        else if (gYAlign == 2) cy = cy - gYGap;
    }
}
