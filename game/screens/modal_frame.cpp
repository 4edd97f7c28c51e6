/*
 * Runs a box as a nested frame loop on behalf of its caller, who supplies the panel and the
 * callbacks. Each pass draws and polls, checks for a quit request, lets afterFrame read the keys,
 * feeds selects to onSelect and finally asks decided. The answer itself stays with the caller;
 * RunModalBox reports only whether a quit cut it short.
 */
#include "game/screens/modal_frame.h"

#include "app/globals.h"
#include "game/shell/frame_display.h"
#include "game/shell/gui_sounds.h"
#include "game/shell/shared_media.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/system.h"

int bMessageBoxIsUp = 0;
vek_TPanel* pan_MessageBoxBack = nullptr;

std::function<void()>& ModalFramePass()
{
    static std::function<void()> pass = [] {
        DoDisplay(1);
        PollSystem();
    };
    return pass;
}

void CentreOnWindow(vek_TPanel* panel)
{
    if (!panel) return;
    panel->SetAlpha(1.0f);
    panel->PositionGadget(static_cast<int>(screenW / 2 - panel->gW / 2),
                          static_cast<int>(screenH / 2 - panel->gH / 2));
}

namespace {

void DropQueuedEvents()
{
    while (vek_PollEvent() != 0) {
    }
}

} // namespace

bool RunModalBox(const TModalBox& box)
{
    bMessageBoxIsUp = 1;
    if (pan_MessageBoxBack) {
        pan_MessageBoxBack->SetAlpha(box.backAlpha);
        // Twenty larger than the window and placed at -10, so the layer reaches 10 pixels past
        // each edge.
        pan_MessageBoxBack->SetDimensions(screenW + 20, screenH + 20);
        pan_MessageBoxBack->PositionGadget(-10, -10);
    }
    CentreOnWindow(box.fore);
    // Has to follow CentreOnWindow, which sets the opacity to 1.
    if (box.fore) box.fore->SetAlpha(box.foreAlpha);
    if (pan_MessageBoxBack) vek_OpenPopUp(pan_MessageBoxBack->gName);
    if (box.fore) vek_OpenPopUp(box.fore->gName);
    if (box.openSound && snd_NewsPersonal && chn_fx) PlaySound(snd_NewsPersonal, chn_fx);

    bool quit = false;
    for (;;) {
        ModalFramePass()();
        if (AppTerminate()) {
            quit = true;
            break;
        }
        if (box.afterFrame) box.afterFrame();
        // The whole queue each pass, also behind a decision.
        while (const int id = vek_PollEvent()) {
            if (id == vek_EventGadgetOpen || id == vek_EventGadgetClose) {
                PlayGuiSound(1);
            } else if (id == vek_EventGadgetSelect) {
                PlayGuiSound(0);
                if (box.onSelect) box.onSelect(vek_EventSource());
            }
        }
        // Without a decided callback the box closes after a single pass.
        if (!box.decided || box.decided()) break;
    }

    if (box.fore) vek_ClosePopUp(box.fore->gName);
    if (pan_MessageBoxBack) vek_ClosePopUp(pan_MessageBoxBack->gName);
    // Keeps events left over from the box from reaching whichever handler polls next.
    DropQueuedEvents();
    bMessageBoxIsUp = 0;
    return !quit;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_MessageBoxBack);
} // namespace
