#pragma once
// The gadget base class and the gadget tree. Every visible element of the GUI
// is a vek_TGadget; a gadget owns its children, and top-level gadgets (panels
// without a parent, drop-down lists) are owned by the GUI manager, so every
// gadget lives until the GUI is reset and raw pointers to gadgets stay valid.
#include "gui/event.h"
#include "platform/font.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class vek_TPanel;

// The places and sizes a window can use: a file's numbers are held to this,
// so a gadget's place summed with its parents' and drawn stays an int.
inline constexpr int vek_kGadgetReach = 100000;

class vek_TGadget {
public:
    static constexpr int IDLE_STATE = 0;
    static constexpr int MOUSEOVER_STATE = 1;
    static constexpr int MOUSEDOWN_STATE = 2;
    static constexpr int MOUSERELEASE_STATE = 3;
    static constexpr int BOUNDARY = 2;
    static constexpr int DOUBLEBOUNDARY = 4;

    vek_TGadget() = default;
    virtual ~vek_TGadget();
    vek_TGadget(const vek_TGadget&) = delete;
    vek_TGadget& operator=(const vek_TGadget&) = delete;

    std::string gName;               // lookups ignore letter case
    float gX = 0, gY = 0;            // relative to the parent (top level: window pixels)
    float gW = 0, gH = 0;
    vek_TGadget* gParent = nullptr;  // not owned
    std::vector<std::unique_ptr<vek_TGadget>> gChildren;   // later children drawn on top
    std::array<int, 3> gColour{255, 255, 255};
    std::array<int, 3> gTextColour{0, 0, 0};
    float gAlpha = 1.0f;
    float gTextAlpha = 1.0f;
    FontPtr gFont;                   // the "default" font once populated
    int gHidden = 0;
    int gState = IDLE_STATE;
    std::vector<vek_TEvent> gChildEvents;   // children's events of this update
    int gHasChildEvents = 0;
    int gRenderBoundaries = 1;       // 1: children clipped BOUNDARY pixels inside

    // Sets name, position and size, takes the "default" font and attaches the
    // gadget to parent (when given).
    virtual void PopulateGadget(const std::string& name, int x, int y, int w, int h, vek_TGadget* parent);
    // x, y: the parent's absolute top-left. The base draws the children.
    virtual void Render(float x, float y);
    // The mouse state machine; x, y: the parent's absolute top-left.
    virtual void Update(int x, int y);
    virtual void UpdateMouseOver(int x, int y);
    virtual void UpdateMouseDown(int x, int y);
    virtual void UpdateMouseRelease(int x, int y);
    // Offset from the top-level ancestor (whose own gX is not counted).
    virtual int AbsoluteX();
    virtual int AbsoluteY();
    virtual void PositionGadget(int x, int y);
    virtual void SetTopLeft(int x, int y);
    virtual void MoveGadget(int dx, int dy);     // no Refresh
    virtual void SetDimensions(int w, int h);
    virtual void ChangeDimensions(int dw, int dh);
    // index and column serve classes with several colours (tables).
    virtual void SetColour(int r, int g, int b, int index = 0, int column = 0);
    virtual void HexColour(const std::string& hex, int index = 0, int column = 0);
    virtual void SetTextColour(int r, int g, int b, int index = 0, int column = 0);
    virtual void HexTextColour(const std::string& hex, int index = 0, int column = 0);
    virtual void SetAlpha(float alpha, int index = 0, int column = 0);
    virtual void SetTextAlpha(float alpha, int index = 0, int column = 0);
    // A registered font by name; none (the default font) when unknown.
    virtual void SetFont(const std::string& name);
    virtual void Hide();     // raises Hide (15)
    virtual void Show();     // raises Show (16)
    virtual void ToggleDisplay();
    // The nearest ancestor that is a panel.
    virtual vek_TPanel* GetPanel();
    // Takes ownership of a gadget that has no parent yet.
    virtual void AddChild(vek_TGadget* child);
    // The first direct child of that name (letter case ignored).
    virtual vek_TGadget* GetChild(const std::string& name);
    // Recomputes what depends on text, font, size or position.
    virtual void Refresh();
    virtual void AddChildEvent(const vek_TEvent& event);
    virtual void SetChildEvents(int flag);

    // Applies a colour scheme (vek_SetGuiColour) to this gadget as a
    // descendant of a panel: the gadget colour, the text colour and the panel
    // alpha. Tables and progress bars colour themselves differently.
    virtual void ApplySchemeColours(const std::string& gadgetColour, const std::string& textColour,
                                    float panelAlpha);

protected:
    // Whether the mouse is over this gadget (x, y: the parent's top-left).
    virtual bool MouseOnGadget(int x, int y);
    // The mouse state machine; clearChildEvents as the base Update does.
    void RunStateMachine(int x, int y, bool clearChildEvents);
    // The base Render: the children, clipped to this gadget.
    void RenderChildren(float x, float y);
    // The children from the topmost down.
    void UpdateChildren(int x, int y);
};

// Makes a gadget of class T owned by the GUI until it is attached to a parent.
template <class T>
T* vek_NewGadget();
// Used by vek_NewGadget (gui_manager.cpp).
vek_TGadget* vek_AdoptGadget(std::unique_ptr<vek_TGadget> gadget);

template <class T>
T* vek_NewGadget()
{
    auto owned = std::make_unique<T>();
    T* g = owned.get();
    vek_AdoptGadget(std::move(owned));
    return g;
}

// A gadget by a path of names separated by "/", starting at a registered
// panel ("settingspanel/btn_ok"); letter case is ignored in every part.
// nullptr when any part finds nothing (also for "" and a trailing "/").
vek_TGadget* vek_GetGadget(const std::string& path);
// The same, converted to the expected class (nullptr for another class).
template <class T>
T* vek_GetGadgetAs(const std::string& path) { return dynamic_cast<T*>(vek_GetGadget(path)); }

// Hit tests against the mouse position (window pixels).
// x <= mouse x <= x + w and y <= mouse y <= y + h.
bool vek_MouseIn(int x, int y, int w, int h);
// The same for the point (px, py).
bool vek_PointIn(int x, int y, int w, int h, int px, int py);
// Distance from (x, y) to the mouse strictly below r.
bool vek_MouseInCircle(int x, int y, int r);
