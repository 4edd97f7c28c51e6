/*
 * Runs the game frame by frame and takes it down at the end. Each pass draws, collects system
 * events and handles GUI input, then looks for reasons to stop: a quit request, Escape, or running
 * at 0. Drawing and input go through hooks once these are set, with the minimal versions standing
 * in until then.
 */
#include "start/main_loop.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "platform/frame_pacing.h"
#include "start/program_end.h"
#include "start/splash.h"
#include "start/start_hooks.h"
#include "game/screens/start_screen.h"
#include "game/shell/save_files.h"
#include "game/shell/shared_media.h"
#include "game/model/null_member.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

TFramePacer gPacer;

// The hook is looked up anew on every call, so one set in mid-run takes over with the next frame.
int DoDisplay(int flip, const std::string& text)
{
    return StartHooks().doDisplay ? StartHooks().doDisplay(flip, text) : MinimalDoDisplay(flip, text);
}

int CheckInput(TFixture* fixture)
{
    return StartHooks().checkInput ? StartHooks().checkInput(fixture) : MinimalCheckInput(fixture);
}

// Does nothing: zooming was never built.
void CheckZoom() {}

} // namespace

int MinimalDoDisplay(int flip, const std::string&)
{
    // Program time, counted from gStartTime; set first so that what follows in the frame can read
    // it.
    gMillisecs = MilliSecs() - gStartTime;
    CheckMusicTrack();
    SetClsColor(0, 0, 0);
    Cls();
    ResetDrawState();
    if (imgBg_Main) DrawImageRect(imgBg_Main, 0, 0, static_cast<float>(screenW), static_cast<float>(screenH));
    vek_Refresh();
    // With any other flip the frame is only drawn, neither shown nor paced.
    if (flip == 1) {
        Flip(cFlipGlobal);
        gPacer.Wait();
    }
    return 1;
}

int MinimalCheckInput(TFixture*)
{
    while (vek_PollEvent() != 0) {
    }
    return 0;
}

void MainLoop()
{
    for (;;) {
        DoDisplay(1, "");
        PollSystem();
        CheckInput(nullptr);
        CheckZoom();
        if (AppTerminate()) {
            // A hand or spin under way is settled before the program ends.
            if (ShellHooks().settleGames) ShellHooks().settleGames();
            else NullMemberReached("TShellHooks::settleGames");
            running = 0;
        }
        if (gDebugMode == 1 && KeyDown(KEY_LCONTROL)) {
            if (KeyHit(KEY_A) > 0 && StartHooks().autoStatAll) StartHooks().autoStatAll();
            if (KeyHit(KEY_3) > 0 && StartHooks().exportTVL3Data) StartHooks().exportTVL3Data();
        }
        // Escape closes an open list, then an open side panel of the start
        // screen; a press with neither open on the start screen ends the
        // program.
        if (KeyHit(KEY_ESCAPE) > 0 && !vek_CloseOpenList() && vek_ScreenName() == "startscreen" &&
            !CloseStartPanel())
            break;
        // Tested last, so a frame in which running was cleared still gets through its key checks.
        if (running == 0) break;
    }
}

void Shutdown()
{
    AppLog("Shutdown");
    DeleteAbandonedSaveFile();
    ShowMouse();
    DoSplashScreen("incbin::Inc/Screen5.jpg", 2000);
    if (StartHooks().clearWorld) StartHooks().clearWorld();
    // Comes last: it closes the window the splash was drawn in and does not return.
    EndProgram(0);
}
