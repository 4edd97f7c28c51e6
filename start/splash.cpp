/*
 * Draws a picture tinted from black up to full colour and back, working out the tint from the
 * clock for each frame, so slow frames skip grey steps and do not lengthen the splash.
 * DoSplashScreen takes the tint from SplashLevel until it turns negative. LoadCredits stands apart
 * and appends to the shared credits list, so a second call would add the text again.
 */
#include "start/splash.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "platform/frame_pacing.h"
#include "start/program_end.h"
#include "start/start_hooks.h"
#include "app/text.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/system.h"

int SplashLevel(int elapsed, int hold)
{
    // 255 grey steps over the fade, as 51 frames of 5 at 60 frames a second.
    if (elapsed < kSplashFadeMillis) return elapsed * 255 / kSplashFadeMillis;
    elapsed -= kSplashFadeMillis;
    if (elapsed <= hold) return 255;
    elapsed -= hold;
    // With hold 2000, elapsed 3699 leaves 849 here and gives 255 - 254 = 1. At 3700 the division
    // alone would give 0, which is still a valid grey, so 1 more comes off and the -1 ends the
    // splash loop.
    return 255 - elapsed * 255 / kSplashFadeMillis - (elapsed >= kSplashFadeMillis ? 1 : 0);
}

int DoSplashScreen(const std::string& path, int hold)
{
    ImagePtr image = LoadMyImage(path);
    if (!image) return 0;
    FlushMouse();
    FlushKeys();
    const bool logos = TextInstr(TextLower(path), "splash1") > 0;
    bool alive = true;
    if (StartHooks().begin2D) StartHooks().begin2D();
    SetColor(0, 0, 0);
    SetAlpha(1.0f);
    SetBlend(ALPHABLEND);
    SetImageFont(FontSmall);
    const int start = MilliSecs();
    TFramePacer pacer;
    for (;;) {
        const int level = SplashLevel(MilliSecs() - start, hold);
        const int grey = level < 0 ? 0 : level;
        SetColor(grey, grey, grey);
        SetClsColor(0, 0, 0);
        Cls();
        DrawImageRect(image, 0, 0, static_cast<float>(screenW), static_cast<float>(screenH));
        if (logos) {
            if (imgOstrel) DrawImage(imgOstrel, 10, 10);
            if (imgTessix) DrawImage(imgTessix, 74, 16);
        }
        Flip(cFlipGlobal);
        pacer.Wait();
        if (AppTerminate()) alive = false;
        const bool skip = KeyDown(KEY_ESCAPE) || KeyHit(KEY_ESCAPE) > 0 || MouseHit(1) > 0;
        if (skip || level < 0 || !alive) break;
    }
    if (StartHooks().end2D) StartHooks().end2D();
    SetColor(255, 255, 255);
    // The quit waits until here so that end2D has run and the drawing colour is back to white.
    if (!alive) EndProgram(0);
    return 1;
}

void LoadCredits()
{
    AppLog("LoadCredits");
    std::vector<std::string> lines;
    if (!LoadTextLines("incbin::Inc/Credits.txt", lines))
        FatalError("Could not open file: Credits.txt");
    for (auto& line : lines)
        credits.push_back(std::move(line));
    AppLog("CreditsLoaded");
}
