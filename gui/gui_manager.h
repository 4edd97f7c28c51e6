#pragma once
// The GUI manager: the screens, panels, pop-ups and extras, the per-frame
// mouse state, fonts, cursors and the GUI frame that the game calls once per
// frame (vek_Refresh). Used only through its class functions.
#include "gui/gadget.h"
#include "gui/screen.h"
#include "gui/skin.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class vek_GUI {
public:
    static inline std::string gSkin;
    static inline std::vector<std::unique_ptr<vek_TScreen>> gScreens;
    static inline std::vector<vek_TPanel*> gPanels;        // every panel, nested ones included
    static inline vek_TGadget* gActiveGadget = nullptr;    // holds the mouse
    // The left button as this frame's gadgets read it (set as the frame begins).
    static inline bool gMouseDown = false;
    static inline vek_TGadget* gFocusGadget = nullptr;     // first mouse-over of the frame
    static inline vek_TPanel* gFocusPanel = nullptr;       // panel that took the mouse this frame
    static inline std::vector<vek_TGadget*> gExtras;       // drop-down lists, picker panels
    static inline std::vector<vek_TPanel*> gPopUps;        // open pop-ups in opening order
    static inline std::vector<vek_TFont> gFonts;
    static inline int gWidth = 800;
    static inline int gHeight = 600;
    static inline int gWindowed = 0;
    static inline std::array<ImagePtr, 4> gCursor;
    static inline int gCursorType = 0;
    static inline int gSystemCursor = 0;
    static inline vek_TScreen* gCurrentScreen = nullptr;
    static inline int gMouseR = 0, gMouseG = 0, gMouseB = 0;
    // Diagnostics for the developer (standard error) when set; from the
    // environment variable TVL_GUI_DEBUG.
    static inline bool gDebugOutput = false;

    static void RenderExtra();
    // Returns how many extras are visible after their update.
    static int UpdateExtra();
    static void RenderPopUps();
    static void UpdatePopUps();
    static void AddPanel(vek_TPanel* panel);
    // One GUI frame: draw screen, pop-ups and extras, then update extras,
    // pop-ups and (when neither is showing) the screen, then the cursor.
    static void Refresh();
    static void DrawCursor();
    static bool LoadSkin(const std::string& folder);
    static bool LoadCursors();
    static void SetRes(int width, int height, int windowed);
    static int ScreenWidth() { return gWidth; }
    static int ScreenHeight() { return gHeight; }
    static void SetScreen(vek_TScreen* screen);
    static vek_TScreen* GetScreen(const std::string& name);
    static void AddScreen(std::unique_ptr<vek_TScreen> screen);
    static vek_TPanel* GetPanel(const std::string& name);
    static void AddExtra(vek_TGadget* gadget);
    // True when no gadget is active or this one is.
    static bool ActiveGadget(const vek_TGadget* gadget);
    // Lets go of a pressed gadget that was hidden before the release.
    static void DropHiddenActiveGadget();
    static void ClearActiveGadget() { gActiveGadget = nullptr; }
    static void SetActiveGadget(vek_TGadget* gadget) { gActiveGadget = gadget; }
    // Records the first gadget under the mouse in a frame and queues MouseOver.
    static void SetMouseOver(vek_TGadget* gadget, int x, int y);
    static void SetFocusPanel(vek_TPanel* panel) { gFocusPanel = panel; }
    // True when no panel took the mouse this frame, or this panel or its
    // parent did.
    static bool FocusPanel(const vek_TPanel* panel);
    static void SetCursor(int type) { gCursorType = type; }
    static void SystemCursor(int flag) { gSystemCursor = flag; }
    static void AddFont(const std::string& name, const std::string& url, int size);
    static FontPtr GetFont(const std::string& name);
    static void OpenPopUp(const std::string& name);
    static void ClosePopUp(const std::string& name);

    // Ownership of gadgets without a parent.
    static vek_TGadget* Adopt(std::unique_ptr<vek_TGadget> gadget);
    // Hands over a parentless gadget (null when the GUI does not hold it).
    static std::unique_ptr<vek_TGadget> Release(vek_TGadget* gadget);

    // Forgets every gadget, screen, pop-up, extra, event and the per-frame
    // state, and sets the resolution back to 800 x 600. Skin and fonts stay.
    static void Reset();

private:
    static inline std::vector<std::unique_ptr<vek_TGadget>> owned_;
};

void vek_DebugLog(const std::string& text);

// --- Screens and the frame ---------------------------------------------------------------

// One GUI frame (the game calls it from its display function).
void vek_Refresh();
// Makes the screen current; with notify 1 queues SetScreen (1) with the
// screen as extra. An unknown name keeps the current screen (and still
// queues the event, without extra).
void vek_SetScreen(vek_TScreen* screen, int notify = 1);
void vek_SetScreen(const std::string& name, int notify = 1);
inline void vek_SetScreen(const char* name, int notify = 1) { vek_SetScreen(std::string(name), notify); }
std::string vek_ScreenName();
std::string vek_ScreenFamily();
vek_TPanel* vek_GetPanel(const std::string& name);
void vek_HidePanel(const std::string& name);
void vek_ShowPanel(const std::string& name);
// Opens a registered panel (name without regard to case) as a pop-up above
// the screen; while one is open the screen does not react.
void vek_OpenPopUp(const std::string& name);
// Closes every open pop-up whose name is exactly this (letter case counts).
void vek_ClosePopUp(const std::string& name);

void vek_SetResolution(int width, int height, int windowed);
// Sets the GUI size and centres the 800 x 600 layout in it: every top-level
// panel moves by the (integer) half of the extra width and height.
void vek_SetGuiResolution(int width, int height);
