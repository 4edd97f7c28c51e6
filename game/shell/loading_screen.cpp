/*
 * Shows progress on the loading screen and goes back afterwards. A call from another screen
 * remembers that screen and switches; further calls update the bar and redraw when the throttle
 * allows; a percent of 0 or above 99 returns to the remembered screen.
 */
#include "game/shell/loading_screen.h"

#include "app/locale.h"
#include "game/season/day_loop_host.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/system.h"

namespace {

std::string gReturnScreen;
TProgressThrottle gThrottle(kProgressRedrawMillis);

} // namespace

const std::string& ProgressReturnScreen()
{
    return gReturnScreen;
}

int ShowLoadingProgress(int percent, const std::string& text)
{
    bool switched = false;
    if (vek_ScreenName() != "loadingscreen") {
        // Saved only when coming from another screen; otherwise the next call would store the
        // loading screen itself and lose the way back.
        gReturnScreen = vek_ScreenName();
        vek_SetScreen("loadingscreen", 1);
        switched = true;
        if (pan_GlobeStadiumProfile) {
            pan_GlobeStadiumProfile->Hide();
            if (ShellHooks().showStadiumWhileLoading && ShellHooks().showStadiumWhileLoading())
                pan_GlobeStadiumProfile->Show();
        }
    }
    const std::string caption = text == "Please Wait" ? GetLocaleText(text) : text;
    if (prg_NavPanel_Progress) {
        prg_NavPanel_Progress->SetAlpha(percent > 1 ? 1.0f : 0.0f);
        prg_NavPanel_Progress->SetText(caption);
        prg_NavPanel_Progress->SetValue(percent);
    }
    const bool leaving = percent == 0 || percent > 99;
    if (switched) gThrottle.Reset();
    if (gThrottle.Due(percent, MilliSecs())) {
        // The day loop handles no events; pumping the system's keeps the
        // window alive while it runs.
        PollSystem();
        DoDisplay(1);
    }
    // Left until after the redraw, so a frame that is due still shows the final value.
    if (leaving) vek_SetScreen(gReturnScreen, 1);
    return 0;
}
