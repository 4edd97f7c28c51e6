#pragma once
// The one frame of every modal box (the message box, the pickers, the help
// window): the dimming layer and a centred box opened as pop-ups, a nested
// loop that draws whole frames and empties the GUI event queue each pass,
// then both pop-ups closed, every event still queued dropped and the flag
// cleared. While it runs no other handler of the program runs.
#include <functional>

class vek_TGadget;
class vek_TPanel;

// 1 while a modal box is open; the match pitch display and the roulette
// table read it.
extern int bMessageBoxIsUp;
// The dimming layer behind every modal box ("pan_messageboxback").
extern vek_TPanel* pan_MessageBoxBack;

struct TModalBox {
    vek_TPanel* fore = nullptr;                            // the box, centred on the window
    std::function<void()> afterFrame;                      // after each frame's system poll (keys)
    std::function<void(vek_TGadget* source)> onSelect;     // a select (12) from any gadget
    std::function<bool()> decided;                         // ends the loop once true
    float backAlpha = 0.5f;                                // the dimming layer's opacity
    float foreAlpha = 1.0f;                                // the box's opacity
    bool openSound = true;                                 // the personal-news chime on opening
};

// Runs the box until decided. False when a quit request (the window was
// closed) ended it instead; the request stays set so the main loop ends.
bool RunModalBox(const TModalBox& box);

// Centres a panel on the window as the modal boxes are centred.
void CentreOnWindow(vek_TPanel* panel);

// What each pass of the loop draws and polls: DoDisplay(1) and PollSystem.
// Tests wrap it to act as the user between frames.
std::function<void()>& ModalFramePass();
