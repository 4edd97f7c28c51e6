/*
 * Runs the GUI's frame and keeps the shared lists and mouse state that gadgets consult during it.
 * Parentless gadgets are owned in owned_ and screens in gScreens; panels, pop-ups and extras are
 * listed as plain pointers. Refresh clears the frame's mouse claims, draws from back to front,
 * then updates from front to back, so whatever lies on top can claim the mouse first. Reset tears
 * all of this down in an order that keeps pointers from outliving their gadgets. The vek_
 * functions are mostly thin wrappers that look a screen or panel up by name.
 */
#include "gui/gui_manager.h"

#include "app/text.h"
#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gadget_references.h"
#include "gui/layout_loader.h"
#include "gui/panel.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Unset, empty or starting with '0' means off; any other text, even "no", turns the output on.
bool DebugFromEnvironment()
{
    const char* v = std::getenv("TVL_GUI_DEBUG");
    return v && *v && *v != '0';
}

// The constant exists so that its initialiser runs at program start, before vek_DebugLog is needed
// by the game.
const bool g_debugInit = [] {
    vek_GUI::gDebugOutput = DebugFromEnvironment();
    return true;
}();

} // namespace

void vek_DebugLog(const std::string& text)
{
    if (vek_GUI::gDebugOutput) std::fprintf(stderr, "%s\n", text.c_str());
}

// --- Ownership ---------------------------------------------------------------------------

vek_TGadget* vek_GUI::Adopt(std::unique_ptr<vek_TGadget> gadget)
{
    // The address is taken first because the move below leaves the parameter null.
    vek_TGadget* g = gadget.get();
    if (g) owned_.push_back(std::move(gadget));
    return g;
}

std::unique_ptr<vek_TGadget> vek_GUI::Release(vek_TGadget* gadget)
{
    // A gadget is normally attached right after it is made: search from the end.
    for (size_t i = owned_.size(); i-- > 0;) {
        if (owned_[i].get() == gadget) {
            // The pointer is moved out before the erase, which would otherwise destroy the gadget
            // being handed over.
            std::unique_ptr<vek_TGadget> out = std::move(owned_[i]);
            owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
            return out;
        }
    }
    return nullptr;
}

namespace {

struct TResetClearers {
    std::vector<std::function<void()>> clear;
    std::size_t count = 0;
};
// Built on first use, so static initialisers in other source files can register a clearer whatever
// order they run in.
TResetClearers& ResetClearers()
{
    static TResetClearers clearers;
    return clearers;
}

} // namespace

// The count is the caller's own figure for how many references its function clears; it is added up
// for reporting and not checked. An empty function is refused along with its count, since calling
// it would throw.
void vek_AddResetClearer(std::function<void()> clear, std::size_t count)
{
    if (!clear) return;
    ResetClearers().clear.push_back(std::move(clear));
    ResetClearers().count += count;
}

// The functions stay registered and run again at the next reset. None of them may call
// vek_AddResetClearer, as growing the vector would break this loop.
std::size_t vek_ClearGadgetReferences()
{
    for (const auto& clear : ResetClearers().clear) clear();
    return ResetClearers().count;
}

std::size_t vek_ListedGadgetReferences() { return ResetClearers().count; }

void vek_GUI::Reset()
{
    // Before the gadgets go: no listed reference may outlive them.
    const std::size_t cleared = vek_ClearGadgetReferences();
    if (gDebugOutput) vek_DebugLog("GUI reset: " + std::to_string(cleared) + " gadget references cleared");
    vek_ResetEvents();
    gCurrentScreen = nullptr;
    gActiveGadget = nullptr;
    gMouseDown = false;
    gFocusGadget = nullptr;
    gFocusPanel = nullptr;
    // These three lists hold plain pointers, so clearing them destroys nothing. They are emptied
    // before owned_, which destroys the gadgets it holds.
    gPopUps.clear();
    gExtras.clear();
    gPanels.clear();
    gScreens.clear();
    vek_Link::Links.clear();   // they point at the gadgets that go now
    owned_.clear();
    gWidth = 800;
    gHeight = 600;
    gWindowed = 0;
    gCursorType = 0;
    gSystemCursor = 0;
    gMouseR = gMouseG = gMouseB = 0;
    vek_State::list.clear();
}

// --- Lists ---------------------------------------------------------------------------------

void vek_GUI::AddPanel(vek_TPanel* panel)
{
    if (panel) gPanels.push_back(panel);
}

void vek_GUI::AddExtra(vek_TGadget* gadget)
{
    if (gadget) gExtras.push_back(gadget);
}

void vek_GUI::AddScreen(std::unique_ptr<vek_TScreen> screen)
{
    if (screen) gScreens.push_back(std::move(screen));
}

vek_TScreen* vek_GUI::GetScreen(const std::string& name)
{
    if (name.empty()) return nullptr;
    std::string want = TextLower(name);
    // With duplicate names the screen added first is found.
    for (auto& s : gScreens)
        if (TextLower(s->gName) == want) return s.get();
    return nullptr;
}

vek_TPanel* vek_GUI::GetPanel(const std::string& name)
{
    if (name.empty()) return nullptr;
    std::string want = TextLower(name);
    for (vek_TPanel* p : gPanels)
        if (TextLower(p->gName) == want) return p;
    return nullptr;
}

void vek_GUI::SetScreen(vek_TScreen* screen)
{
    if (!screen) {
        vek_DebugLog("Null Screen when attempting to set screen");
        return;
    }
    gCurrentScreen = screen;
}

// --- Mouse state of the frame ------------------------------------------------------------

void vek_GUI::DropHiddenActiveGadget()
{
    // A gadget hidden (or in a hidden panel) while pressed never sees the
    // button come up: once it is up the gadget lets the mouse go, unpressed,
    // or every other gadget would stay deaf to clicks. (While the button is
    // held a hidden gadget may keep it: a closed list swallows its press.)
    if (!gActiveGadget || gMouseDown) return;
    // The walk goes up to the parentless ancestor: one hidden gadget anywhere on the way makes the
    // pressed one unseen, and top ends as the ancestor that the lists are searched for.
    bool seen = true;
    vek_TGadget* top = gActiveGadget;
    for (vek_TGadget* g = gActiveGadget; g; g = g->gParent) {
        if (g->gHidden) seen = false;
        top = g;
    }
    // Its top panel must still be on the screen, a pop-up or a drop-down.
    const auto holds = [top](const auto& list) { return std::find(list.begin(), list.end(), top) != list.end(); };
    const bool placed = (gCurrentScreen && holds(gCurrentScreen->gPanels)) || holds(gPopUps) || holds(gExtras);
    if (seen && placed) return;
    gActiveGadget->gState = vek_TGadget::IDLE_STATE;
    gActiveGadget = nullptr;
}

bool vek_GUI::ActiveGadget(const vek_TGadget* gadget) { return !gActiveGadget || gActiveGadget == gadget; }

void vek_GUI::SetMouseOver(vek_TGadget* gadget, int x, int y)
{
    // The first claim of a frame wins and queues the one event; Refresh clears gFocusGadget before
    // the next frame's claims.
    if (gFocusGadget) return;
    gFocusGadget = gadget;
    vek_CreateEvent(vek_EventMouseOver, gadget, 0, x, y);
}

bool vek_GUI::FocusPanel(const vek_TPanel* panel)
{
    // Just one level up is checked: a panel whose grandparent took the mouse is refused.
    return !gFocusPanel || gFocusPanel == panel || (panel && gFocusPanel == panel->gParent);
}

// --- Pop-ups and extras -------------------------------------------------------------------

void vek_GUI::OpenPopUp(const std::string& name)
{
    vek_TPanel* p = GetPanel(name);
    if (!p) {
        vek_DebugLog("Cannot pop up panel: Panel not found");
        return;
    }
    // Opening a panel again adds a second entry; ClosePopUp removes both.
    gPopUps.push_back(p);
}

void vek_GUI::ClosePopUp(const std::string& name)
{
    std::erase_if(gPopUps, [&](vek_TPanel* p) { return p->gName == name; });
}

void vek_GUI::RenderPopUps()
{
    for (size_t i = 0; i < gPopUps.size(); ++i) gPopUps[i]->Render(0, 0);
}

void vek_GUI::UpdatePopUps()
{
    // Newest first, the reverse of the drawing order. The bound is tested again because an update
    // may close pop-ups and shorten the list.
    for (size_t i = gPopUps.size(); i-- > 0;)
        if (i < gPopUps.size()) gPopUps[i]->Update(0, 0);
}

void vek_GUI::RenderExtra()
{
    for (size_t i = 0; i < gExtras.size(); ++i) gExtras[i]->Render(0, 0);
}

int vek_GUI::UpdateExtra()
{
    int visible = 0;
    for (size_t i = gExtras.size(); i-- > 0;) {
        if (i >= gExtras.size()) continue;
        gExtras[i]->Update(0, 0);
        // Counted after the update, so an extra that hides itself in it no longer holds back the
        // screen.
        if (!gExtras[i]->gHidden) ++visible;
    }
    return visible;
}

// --- The frame ------------------------------------------------------------------------------

void vek_GUI::Refresh()
{
    // Push and Pop bracket the frame so that the caller gets its drawing state back.
    vek_State::Push();
    // The claims and the cursor type last one frame; gadgets set them anew while they update.
    gFocusGadget = nullptr;
    gFocusPanel = nullptr;
    gCursorType = 0;
    // The button held, or pressed since the last frame and released again: a
    // quick click on a slow frame is the gadgets' even when a drawing, the
    // game loop or a watcher read MouseDown first (that read lets its
    // release take effect). The GUI reads nothing that changes theirs.
    const bool pressed = MouseWentDown(1);
    gMouseDown = MouseHeld(1) || pressed;
    // Once a frame, before any gadget asks who holds the mouse.
    DropHiddenActiveGadget();
    // Drawing comes before updating, so a change made by this frame's updates is seen in the next
    // frame.
    if (gCurrentScreen) gCurrentScreen->Render();
    RenderPopUps();
    RenderExtra();
    int extras = UpdateExtra();
    UpdatePopUps();
    // The pop-up list is read after its update: if the last pop-up closed just now, the screen
    // already reacts in this frame.
    if (gPopUps.empty() && extras == 0 && gCurrentScreen) gCurrentScreen->Update();
    // Last, so that the cursor lies on top and has the type chosen by this frame's updates.
    DrawCursor();
    vek_State::Pop();
}

void vek_GUI::DrawCursor()
{
    SetColor(255, 255, 255);
    ::SetAlpha(1);
    int mx = MouseX(), my = MouseY();
    // The offsets put the image's active point on the mouse: with the mouse at (100, 50) the caret
    // image is drawn at (96, 41).
    int px = 0, py = 0;
    switch (gCursorType) {
    case vek_CursorNormal: px = mx; py = my; break;
    case vek_CursorOver:
    case vek_CursorDown: px = mx - 5; py = my; break;
    case vek_CursorCaret: px = mx - 4; py = my - 9; break;
    default: break;
    }
    // The system's pointer stands in for the normal cursor alone, and in windowed mode; for the
    // other types it is hidden and the skin's image drawn.
    if (gSystemCursor == 1 && gCursorType == vek_CursorNormal && gWindowed == 1) {
        if (!MouseVisible()) ShowMouse();
        return;
    }
    if (MouseVisible()) HideMouse();
    // SetCursor stores any number, so the index is checked against the four images.
    if (gCursorType >= 0 && gCursorType < static_cast<int>(gCursor.size())) vek_DrawImage(gCursor[gCursorType], px, py);
}

void vek_GUI::SetRes(int width, int height, int windowed)
{
    // Records the numbers for the GUI; the display itself is not touched here.
    gWidth = width;
    gHeight = height;
    gWindowed = windowed;
}

// --- Module functions ------------------------------------------------------------------------

void vek_Refresh() { vek_GUI::Refresh(); }

void vek_SetScreen(vek_TScreen* screen, int notify)
{
    vek_GUI::SetScreen(screen);
    // The extra holds exactly a vek_TScreen*, the type a reader must name in std::any_cast.
    if (notify == 1) vek_CreateEvent(vek_EventSetScreen, nullptr, 0, 0, 0, screen ? std::any(screen) : std::any());
}

void vek_SetScreen(const std::string& name, int notify) { vek_SetScreen(vek_GUI::GetScreen(name), notify); }

std::string vek_ScreenName() { return vek_GUI::gCurrentScreen ? vek_GUI::gCurrentScreen->gName : std::string(); }
std::string vek_ScreenFamily() { return vek_GUI::gCurrentScreen ? vek_GUI::gCurrentScreen->gFamily : std::string(); }

vek_TPanel* vek_GetPanel(const std::string& name) { return vek_GUI::GetPanel(name); }

void vek_HidePanel(const std::string& name)
{
    if (vek_TPanel* p = vek_GUI::GetPanel(name)) p->Hide();
}

void vek_ShowPanel(const std::string& name)
{
    if (vek_TPanel* p = vek_GUI::GetPanel(name)) p->Show();
}

void vek_OpenPopUp(const std::string& name) { vek_GUI::OpenPopUp(name); }
void vek_ClosePopUp(const std::string& name) { vek_GUI::ClosePopUp(name); }

void vek_SetResolution(int width, int height, int windowed) { vek_GUI::SetRes(width, height, windowed); }

void vek_SetGuiResolution(int width, int height)
{
    // The windowed flag becomes 0 here, so DrawCursor uses the skin's images.
    vek_GUI::SetRes(width, height, 0);
    // At 1024 x 768 the panels move by 112 and 84; an axis at or below the layout's size gives 0.
    // The shift is added to the present position, so a second call moves them further, and panels
    // registered later are not moved.
    int dx = width > 800 ? (width - 800) / 2 : 0;
    int dy = height > 600 ? (height - 600) / 2 : 0;
    // Nested panels sit inside their parent, which already moves.
    for (vek_TPanel* p : vek_GUI::gPanels)
        if (!p->gParent) {
            p->gX += static_cast<float>(dx);
            p->gY += static_cast<float>(dy);
        }
}

// --- Screens ----------------------------------------------------------------------------------

void vek_TScreen::Render()
{
    for (size_t i = 0; i < gPanels.size(); ++i) gPanels[i]->Render(0, 0);
}

void vek_TScreen::Update()
{
    // The panel added last is drawn on top and so is updated first; the bound is tested again in
    // case an update removes panels.
    for (size_t i = gPanels.size(); i-- > 0;)
        if (i < gPanels.size()) gPanels[i]->Update(0, 0);
}

void vek_TScreen::AddPanel(vek_TPanel* panel)
{
    // The screen lists the panel without owning it, so one panel can appear on several screens.
    if (panel) gPanels.push_back(panel);
}

vek_TPanel* vek_TScreen::GetPanel(const std::string& name) const
{
    if (name.empty()) return nullptr;
    std::string want = TextLower(name);
    for (vek_TPanel* p : gPanels)
        if (TextLower(p->gName) == want) return p;
    return nullptr;
}

vek_TScreen* vek_TScreen::Create(const std::string& name, const std::string& family)
{
    auto s = std::make_unique<vek_TScreen>();
    s->gName = name;
    s->gFamily = family;
    // The GUI owns the screen from here on; the returned pointer stays good until gScreens is
    // cleared.
    vek_TScreen* out = s.get();
    vek_GUI::AddScreen(std::move(s));
    return out;
}

vek_TScreen* vek_CreateScreen(const std::string& name, const std::string& family)
{
    if (name.empty()) return nullptr;
    return vek_TScreen::Create(name, family);
}
