/*
 * Runs the gadget tree: attaching, placing, drawing, mouse handling and lookup by name. Render and
 * Update pass absolute positions down, each gadget adding its own gX and gY for its children.
 * Children are drawn first to last but updated last to first, so the one on top meets the mouse
 * first. The mouse button and the active gadget are shared through vek_GUI, and that is how a
 * pressed gadget keeps the mouse from the others.
 */
#include "gui/gadget.h"
#include "gui/gadget_find.h"

#include "app/missing_lookups.h"
#include "app/text.h"
#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/misc.h"
#include "gui/panel.h"
#include "platform/input.h"

#include <cmath>
#include <cstdlib>

vek_TGadget::~vek_TGadget() = default;

void vek_TGadget::PopulateGadget(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent)
{
    gName = name;
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    gW = static_cast<float>(w);
    gH = static_cast<float>(h);
    gFont = vek_GUI::GetFont("default");
    // Attached last, so an AddChild override sees the gadget already named, sized and given its
    // font.
    if (parent) parent->AddChild(this);
}

void vek_TGadget::RenderChildren(float x, float y)
{
    if (gHidden) return;
    // vek_SetViewport can only narrow the viewport, so without the matching Pop the siblings drawn
    // next would be clipped to this gadget too.
    vek_State::Push();
    // A gadget 100 wide clips its children to 96 pixels, starting 2 in.
    if (gRenderBoundaries == 1)
        vek_SetViewport(static_cast<int>(x + gX + BOUNDARY), static_cast<int>(y + gY + BOUNDARY),
                        static_cast<int>(gW - DOUBLEBOUNDARY), static_cast<int>(gH - DOUBLEBOUNDARY));
    else
        vek_SetViewport(static_cast<int>(x + gX), static_cast<int>(y + gY), static_cast<int>(gW),
                        static_cast<int>(gH));
    // By index: a child's drawing may not add children, but stay safe if it does.
    for (size_t i = 0; i < gChildren.size(); ++i) gChildren[i]->Render(x + gX, y + gY);
    vek_State::Pop();
}

void vek_TGadget::Render(float x, float y) { RenderChildren(x, y); }

void vek_TGadget::UpdateChildren(int x, int y)
{
    int cx = static_cast<int>(x + gX), cy = static_cast<int>(y + gY);
    // The size is tested again because a child's update may shrink the list while the loop runs.
    for (size_t i = gChildren.size(); i-- > 0;)
        if (i < gChildren.size()) gChildren[i]->Update(cx, cy);
}

bool vek_TGadget::MouseOnGadget(int x, int y)
{
    return vek_MouseIn(static_cast<int>(gX + x), static_cast<int>(gY + y), static_cast<int>(gW),
                       static_cast<int>(gH));
}

void vek_TGadget::RunStateMachine(int x, int y, bool clearChildEvents)
{
    // Cleared before the children run, so afterwards the list holds only what they raised in this
    // update.
    if (clearChildEvents) gChildEvents.clear();
    // Tested before gHidden, so a gadget hidden while pressed still gets its release. Its children
    // are not updated during the press.
    if (gState == MOUSEDOWN_STATE) {
        // A pressed gadget keeps the mouse until the button comes up, wherever
        // the pointer is.
        if (vek_GUI::gMouseDown)
            UpdateMouseDown(x, y);
        else
            UpdateMouseRelease(x, y);
        return;
    }
    if (gHidden) return;
    // Children go first: one that takes the press becomes the active gadget before this gadget
    // asks whether it may react.
    UpdateChildren(x, y);
    // Also ends MOUSERELEASE_STATE, which therefore lasts from the release to the next update that
    // gets here.
    gState = IDLE_STATE;
    if (!vek_GUI::ActiveGadget(this)) return;
    if (MouseOnGadget(x, y)) {
        // Over comes before down, so that a press leaves the gadget in MOUSEDOWN_STATE.
        UpdateMouseOver(x, y);
        if (vek_GUI::gMouseDown) UpdateMouseDown(x, y);
    }
}

void vek_TGadget::Update(int x, int y) { RunStateMachine(x, y, true); }

void vek_TGadget::UpdateMouseOver(int x, int y)
{
    gState = MOUSEOVER_STATE;
    // The position is passed relative to the gadget's own corner: mouse 130, parent 100 and gX 20
    // give 10.
    vek_GUI::SetMouseOver(this, static_cast<int>(MouseX() - (gX + x)), static_cast<int>(MouseY() - (gY + y)));
}

void vek_TGadget::UpdateMouseDown(int, int)
{
    vek_GUI::SetActiveGadget(this);
    gState = MOUSEDOWN_STATE;
}

void vek_TGadget::UpdateMouseRelease(int, int)
{
    vek_GUI::ClearActiveGadget();
    gState = MOUSERELEASE_STATE;
}

// The top-level gadget returns 0, which ends the recursion. With a panel at 50, its child at 10
// and a grandchild at 5, the grandchild gets 15.
int vek_TGadget::AbsoluteX() { return gParent ? static_cast<int>(gX + gParent->AbsoluteX()) : 0; }
int vek_TGadget::AbsoluteY() { return gParent ? static_cast<int>(gY + gParent->AbsoluteY()) : 0; }

void vek_TGadget::PositionGadget(int x, int y)
{
    gX = static_cast<float>(x);
    gY = static_cast<float>(y);
    // Refresh comes after the new values are stored, here and in the other setters that call it,
    // so an override computes from them.
    Refresh();
}

void vek_TGadget::SetTopLeft(int x, int y) { PositionGadget(x, y); }

void vek_TGadget::MoveGadget(int dx, int dy)
{
    gX += static_cast<float>(dx);
    gY += static_cast<float>(dy);
}

void vek_TGadget::SetDimensions(int w, int h)
{
    gW = static_cast<float>(w);
    gH = static_cast<float>(h);
    Refresh();
}

void vek_TGadget::ChangeDimensions(int dw, int dh)
{
    gW += static_cast<float>(dw);
    gH += static_cast<float>(dh);
    Refresh();
}

void vek_TGadget::SetColour(int r, int g, int b, int, int) { gColour = {r, g, b}; }

void vek_TGadget::HexColour(const std::string& hex, int, int)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(hex, r, g, b);
    // Goes through the virtual SetColour, so a class that overrides only that one receives hex
    // colours too.
    SetColour(r, g, b, 0, 0);
}

void vek_TGadget::SetTextColour(int r, int g, int b, int, int) { gTextColour = {r, g, b}; }

void vek_TGadget::HexTextColour(const std::string& hex, int, int)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(hex, r, g, b);
    SetTextColour(r, g, b, 0, 0);
}

void vek_TGadget::SetAlpha(float alpha, int, int) { gAlpha = alpha; }
void vek_TGadget::SetTextAlpha(float alpha, int, int) { gTextAlpha = alpha; }

void vek_TGadget::SetFont(const std::string& name)
{
    gFont = vek_GUI::GetFont(name);
    Refresh();
}

// Raises the event even when the gadget is already hidden. The children's own gHidden stays as it
// was; they vanish because drawing and updating stop here.
void vek_TGadget::Hide()
{
    gHidden = 1;
    vek_CreateEvent(vek_EventHide, this);
}

void vek_TGadget::Show()
{
    gHidden = 0;
    vek_CreateEvent(vek_EventShow, this);
}

void vek_TGadget::ToggleDisplay()
{
    if (gHidden)
        Show();
    else
        Hide();
}

vek_TPanel* vek_TGadget::GetPanel()
{
    // The search starts at the parent, so a panel gets the panel around it and not itself; a
    // top-level gadget gets nullptr.
    if (!gParent) return nullptr;
    if (auto* p = dynamic_cast<vek_TPanel*>(gParent)) return p;
    return gParent->GetPanel();
}

void vek_TGadget::AddChild(vek_TGadget* child)
{
    // Only a gadget without a parent can be attached: the tree never moves one.
    if (!child || child == this || child->gParent) return;
    // Ownership moves from the GUI manager to gChildren. The caller's raw pointer stays valid, as
    // only the owning pointer moves and not the gadget.
    std::unique_ptr<vek_TGadget> owned = vek_GUI::Release(child);
    if (!owned) {
        vek_DebugLog("Gadget not made by the GUI cannot be attached: " + child->gName);
        return;
    }
    child->gParent = this;
    gChildren.push_back(std::move(owned));
}

vek_TGadget* vek_TGadget::GetChild(const std::string& name)
{
    // An empty name finds nothing, not even a child whose own name is empty.
    if (name.empty()) return nullptr;
    std::string want = TextLower(name);
    for (auto& c : gChildren)
        if (TextLower(c->gName) == want) return c.get();
    return nullptr;
}

void vek_TGadget::Refresh() {}

void vek_TGadget::AddChildEvent(const vek_TEvent& event)
{
    if (gHasChildEvents == 1) gChildEvents.push_back(event);
}

void vek_TGadget::SetChildEvents(int flag) { gHasChildEvents = flag; }

// The base ignores the panel alpha and sets just the two colours, through the virtual setters.
void vek_TGadget::ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour, float)
{
    HexColour(gadgetColour, 0, 0);
    HexTextColour(textColour, 0, 0);
}

vek_TGadget* vek_AdoptGadget(std::unique_ptr<vek_TGadget> gadget) { return vek_GUI::Adopt(std::move(gadget)); }

vek_TGadget* vek_FindGadget(const std::string& path)
{
    std::vector<std::string> parts = vek_SplitString(path, "/");
    vek_TGadget* g = vek_GUI::GetPanel(parts[0]);
    // Each further part is sought among the direct children only, and the first miss ends the walk
    // with nullptr.
    for (size_t i = 1; g && i < parts.size(); ++i) g = g->GetChild(parts[i]);
    return g;
}

vek_TGadget* vek_GetGadget(const std::string& path)
{
    vek_TGadget* g = vek_FindGadget(path);
    if (!g) ReportMissingLookup(TMissingKind::Gadget, path);
    return g;
}

bool vek_MouseIn(int x, int y, int w, int h) { return vek_PointIn(x, y, w, h, MouseX(), MouseY()); }

// Both edges belong to the box: x 10 with w 5 accepts 10 to 15, which is six pixel columns, so
// boxes placed edge to edge share one.
bool vek_PointIn(int x, int y, int w, int h, int px, int py) { return x <= px && px <= x + w && y <= py && py <= y + h; }

bool vek_MouseInCircle(int x, int y, int r)
{
    int dx = std::abs(x - MouseX()), dy = std::abs(y - MouseY());
    // Converted to double before multiplying, so large distances cannot overflow an int. Offsets
    // of 3 and 4 give 5, which is outside a radius of 5.
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) < r;
}
