#include "game/shell/frame_display.h"

#include "engine3d/engine_api.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/model/screen_message.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/filesystem.h"
#include "platform/frame_pacing.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"

#include <malloc.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

long long gLastScreenshot = 0;
long long gCreditsTime = 0;
std::size_t gCreditsIndex = 0;
int gFrameCounter = 0;
long long gCounterTime = 0;
int gFramesPerSecond = 0;

// Software OpenGL presents without waiting for the display: the pacer keeps
// the frame loop near 60 frames a second, and an idle screen whose frames
// are slower than that rests between them.
TFramePacer gPacer;
// An idle match menu's frame: 5 frames a second (its rest ends at the
// user's first input).
constexpr int kMatchMenuIdleFrameMillis = 200;

std::vector<std::pair<vek_TButton**, std::string>>& ToolTips()
{
    static std::vector<std::pair<vek_TButton**, std::string>> tips = {
        {&btn_Home, "Home"},
        {&btn_GlobeStadium_Home, "Home"},
        {&btn_Tournaments, "Competitions"},
        {&btn_Person, "Player Profile"},
        {&btn_Club, "Club Profile"},
        {&btn_Casino, "Casino"},
        {&btn_Training, "Training"},
        {&btn_Finances, "Finances"},
        {&btn_Relations, "Relationships"},
        {&btn_Play, "Continue"},
        {&btn_Mail, "Mail"},
        {&btn_Contract, "Contract"},
        {&btn_Newspaper, "Newspaper"},
        {&btn_Awards, "Awards"},
        {&btn_Stable, "Horse Racing"},
        {&btn_Search, "Search"},
        {&btn_Options, "Options"},
        {&btn_Help, "Help"},
        {&btn_Quit, "Quit Game"},
        {&btn_Cancel, "Cancel"},
    };
    return tips;
}

std::string ScreenshotFolder() { return gSaveLoc + "Images/Screenshots/"; }

// Enough numbers for any player; past them the shot is refused, not looped on.
constexpr int kMaxScreenshots = 100000;

} // namespace

void SetFrameDrawing(int r, int g, int b, float alpha, int blend, int font)
{
    SetScale(1, 1);
    SetColor(r, g, b);
    SetAlpha(alpha);
    SetBlend(blend);
    switch (font) {
    case 1: SetImageFont(FontSmall); break;
    case 2: SetImageFont(FontMedium); break;
    case 3: SetImageFont(FontLarge); break;
    default: break;
    }
}

std::string NextScreenshotPath(const std::string& folder)
{
    for (int n = 1; n <= kMaxScreenshots; ++n) {
        std::string path = folder + "Screenshot_" + std::to_string(n) + ".jpg";
        if (FileType(path) == FILETYPE_NONE) return path;
    }
    return {};
}

bool SaveScreenShot()
{
    AppLog("SaveScreenShot");
    PixmapPtr shot = GrabPixmap(0, 0, screenW, screenH);
    if (!shot) return false;
    const std::string folder = ScreenshotFolder();
    if (FileType(folder) == FILETYPE_NONE) CreateDir(folder, true);
    const std::string path = NextScreenshotPath(folder);
    if (path.empty()) return false;
    return SavePixmapJPeg(shot, path, 75);
}

bool ScreenshotKeyPressed()
{
    static long f5 = 0, five = 0;
    const long nowF5 = KeyPresses(KEY_F5), nowFive = KeyPresses(KEY_5);
    const bool pressed = nowF5 != f5 || nowFive != five;
    f5 = nowF5, five = nowFive;
    return pressed || KeyDown(KEY_F5) || KeyDown(KEY_5);
}

int DoDisplay(int flip)
{
    gMillisecs = MilliSecs() - gStartTime;
    CheckMusicTrack();

    // The shot is taken once the frame is drawn (before the flip): the back
    // buffer holds nothing defined before this frame's drawing.
    bool screenshot = false;
    if (ScreenshotKeyPressed() && gMillisecs > gLastScreenshot + 2000) {
        gLastScreenshot = gMillisecs;
        screenshot = true;
    }

    // Each frame starts on the whole window: a clip left by the last frame
    // (the small slot machine's, when it hands back to another screen in
    // the middle of its frame) would hide every panel from then on.
    SetViewport(0, 0, screenW, screenH);
    const int status = GetMatchEngineStatus();
    const std::string screen = vek_ScreenName();
    if (screen == "stablescreen") {
        if (status == 2 || status == 10)
            Do3D();
        else
            DrawBackground(2);
    } else if (screen == "casinoscreen" || screen == "blackjackscreen" || screen == "roulettescreen" ||
               screen == "slotmachinescreen") {
        DrawBackground(2);
        auto it = ShellHooks().casinoMain.find(screen);
        if (it != ShellHooks().casinoMain.end() && it->second) it->second();
    } else {
        Do3D();
    }

    switch (status) {
    case 0: case 1: case 3: case 4: case 5: case 7: case 9:
        vek_Refresh();
        break;
    case 10: {
        SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 3);
        const std::string paused = GetLocaleText("PAUSED");
        DrawText(paused, static_cast<float>(screenW / 2 - TextWidth(paused) / 2),
                 static_cast<float>(screenH / 3 - TextHeight(paused) / 2));
        break;
    }
    default: break;
    }

    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    if (screen == "startscreen") DoCredits();
    if (gDebugMode == 1) DoFPS();
    TScreenMessage::UpdateAll();

    if (screenshot) SaveScreenShot();

    const bool matchExists = ShellHooks().matchEngineExists && ShellHooks().matchEngineExists();
    if ((status == 2 || (status == 7 && flip == 0)) && matchExists)
        return ShellHooks().doWeather ? ShellHooks().doWeather() : 0;
    if (flip == 1) {
        Flip(cFlipGlobal);
        // A match in play keeps its frame rate however still the player sits
        // (its frames are not flipped here). The line-up and the match screen
        // hold the match's picture: left idle they draw few frames (the null
        // backend draws nothing, so nothing is saved). The loading screen
        // draws between stretches of work: the time since its last frame is
        // the work's, and resting on it would slow the work.
        const bool matchMenu = matchExists && (status == 1 || status == 3) && !NullBackend();
        gPacer.Wait((!matchExists || matchMenu) && screen != "loadingscreen", matchMenu ? kMatchMenuIdleFrameMillis : 0);
    }
    return 0;
}

int Do3D()
{
    const int status = GetMatchEngineStatus();
    if (ShellHooks().do3D) {
        ShellHooks().do3D(status);
    } else {
        // No 3D scene yet: the menus stand on the main background.
        SetClsColor(0, 0, 0);
        Cls();
        DrawBackground(2);
    }
    SetBlend(ALPHABLEND);
    return 0;
}

int DrawBackground(int blend)
{
    SetFrameDrawing(255, 255, 255, 1, blend, 1);
    const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
    const std::string screen = vek_ScreenName();
    auto full = [&](const ImagePtr& picture) {
        if (picture) DrawImageRect(picture, 0, 0, w, h);
    };
    if (screen == "stablescreen") {
        full(imgBg_Stable);
    } else if (screen == "casinoscreen") {
        full(imgBg_Casino);
    } else if (screen == "blackjackscreen") {
        full(imgBg_FeltBlue);
    } else if (screen == "roulettescreen") {
        full(imgBg_Felt);
    } else if (screen == "slotmachinescreen") {
        const ImagePtr mini = ShellHooks().slotMachineMiniPicture ? ShellHooks().slotMachineMiniPicture() : nullptr;
        if (!mini) {
            SetColor(130, 130, 255);
            DrawRect(0, 0, w, h);
            SetFrameDrawing(255, 255, 255, 1, blend, 1);
            if (imgBg_SlotMachine) DrawImageRect(imgBg_SlotMachine, gOffSetX, gOffSetY, 800, 600);
        } else {
            full(mini);
            if (imgBg_SlotMachineMini) DrawImageRect(imgBg_SlotMachineMini, gOffSetX + 225, gOffSetY + 168, 350, 260);
            // The rest of the frame's 2D drawing is clipped away until the
            // next viewport change.
            SetViewport(2000, 2000, 1, 1);
        }
    } else {
        full(imgBg_Main);
    }
    SetBlend(ALPHABLEND);
    return 0;
}

int DoCredits()
{
    if (gMillisecs <= gCreditsTime + 5000) return 0;
    const std::string line = gCreditsIndex < credits.size() ? credits[gCreditsIndex] : std::string();
    ++gCreditsIndex;
    gCreditsTime = gMillisecs;
    if (gCreditsIndex >= credits.size()) gCreditsIndex = 0;
    TScreenMessage::Create(line, 4, 1, gOffSetX + 10, screenH - gOffSetY - 25, -1, 1, 0);
    return 0;
}

int DoFPS()
{
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    ++gFrameCounter;
    if (gMillisecs > gCounterTime + 1000) {
        gCounterTime = gMillisecs;
        gFramesPerSecond = gFrameCounter;
        gFrameCounter = 0;
    }
    const float y = static_cast<float>(screenH - 10);
    DrawText("FPS: " + std::to_string(gFramesPerSecond), 200, y);
    DrawText(GetMem(), 250, y);
    DrawText("gMillisecs: " + std::to_string(gMillisecs), 350, y);
    return 0;
}

std::string GroupThousands(long long bytes)
{
    std::string text = std::to_string(bytes);
    for (std::size_t limit : {3u, 7u, 11u, 15u})
        if (text.size() > limit) text.insert(text.size() - limit, ",");
    return text;
}

std::string GetMem()
{
    // Memory in use; no trim first: it does not change the figure, and giving
    // the free memory back every frame made the next frame fault it in again.
    const struct mallinfo2 info = mallinfo2();
    return "MEMORY: " + GroupThousands(static_cast<long long>(info.uordblks + info.hblkhd));
}

int SetCameraFOV(const std::shared_ptr<e3d::TEntity>& camera, float fov)
{
    e3d::CameraZoom(camera, static_cast<float>(1.0 / std::tan(fov / 2.0 * 3.14159265358979323846 / 180.0)));
    return 0;
}

float GetGameSpeed()
{
    if (update_time <= 0) return 0.0f;
    return static_cast<float>(cGameSpeed / (1000.0 / update_time));
}

void AddToolTip(vek_TButton** button, const std::string& key)
{
    if (button) ToolTips().emplace_back(button, key);
}

void ForgetToolTipButtons()
{
    for (auto& tip : ToolTips()) *tip.first = nullptr;
}

int SetToolTips()
{
    for (const auto& [button, key] : ToolTips())
        if (*button) (*button)->gTip = GetLocaleText(key);
    if (btn_TVL4) btn_TVL4->gTip = GetLocaleText(gTVLURL);
    return 0;
}
