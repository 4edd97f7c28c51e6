/*
 * Brings the game from a chosen configuration to an open window with sound. SetUpConstants stores
 * the texts, loads fonts and images, reads Engine.ini through ReadEngineValues and Settings.ini
 * through ReadScreenSettings, then opens audio and the graphics window. The values read are left
 * in globals, which later steps pick up, so the calls cannot be reordered freely. Start hooks add
 * optional steps near the end.
 */
#include "start/setup_constants.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "app/wage_bands.h"
#include "start/splash.h"
#include "start/start_hooks.h"
#include "game/career/career_tuning.h"
#include "game/model/contract_offer.h"
#include "game/model/currency.h"
#include "game/shell/graphics_window.h"
#include "game/shell/gui_colour.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gui_manager.h"
#include "platform/audio.h"
#include "platform/filesystem.h"
#include "platform/image.h"
#include "platform/input.h"

namespace {

int IntVariable(const std::string& path, const std::string& key, float min, float max)
{
    // The cast drops any fraction: 59.9 becomes 59.
    return static_cast<int>(LoadVariable(path, key, min, max));
}

} // namespace

std::string EngineIniPath()
{
    return gAppLoc + "Settings/Engine.ini";
}

void ReadEngineValues()
{
    const std::string engine = EngineIniPath();
    cNetTimeOut = IntVariable(engine, "cNetTimeOut", 1, 30);
    cPort = IntVariable(engine, "cPort", 0, 100000000);
    cProxy = LoadVariableString(engine, "cProxy");
    cUpdatesPerSec = IntVariable(engine, "cUpdatesPerSec", kMinUpdatesPerSec, kMaxUpdatesPerSec);
    cGameSpeed = LoadVariable(engine, "cGameSpeed", kMinGameSpeed, kMaxGameSpeed);
    cGymProgression1 = LoadVariable(engine, "cGymProgression1", 0.0001f, 10);
    cGymProgression2 = LoadVariable(engine, "cGymProgression2", 0.0001f, 10);
    cGymEnergyCost1 = LoadVariable(engine, "cGymEnergyCost1", 0.0001f, 100);
    cGymEnergyCost2 = LoadVariable(engine, "cGymEnergyCost2", 0.0001f, 100);
    cGymTimeCost1 = LoadVariable(engine, "cGymTimeCost1", 0, 100);
    cGymTimeCost2 = LoadVariable(engine, "cGymTimeCost2", 0, 100);
    ReadCareerTuning(engine);
    // Stays 0 outside debug mode, whatever the file says, so gDebugMode must be set beforehand.
    gOnlyCheckFixtures = gDebugMode == 1 ? IntVariable(engine, "gOnlyCheckFixtures", 0, 1) : 0;
}

void ReadScreenSettings()
{
    const std::string settings = SettingsIniPath();
    OpWindow = IntVariable(settings, "fullscreen", 0, 1);
    OpBitDepth = IntVariable(settings, "bitdepth", 16, 32);
    // The range lets in values between the two, such as 24; these become 16.
    if (OpBitDepth != 16 && OpBitDepth != 32) OpBitDepth = 16;
    OpHertz = IntVariable(settings, "hertz", 1, 1000);
    gDetail = IntVariable(settings, "detail", 0, 1);
    screenW = IntVariable(settings, "screenw", 800, 10000);
    screenH = IntVariable(settings, "screenh", 600, 10000);
    // Half the room beyond the 800 x 600 layout, which centres it: 1024 x 768 gives 112 and 84.
    gOffSetX = (screenW - 800) / 2;
    gOffSetY = (screenH - 600) / 2;
}

void SetUpConstants()
{
    // Texts of the chosen language.
    gLanguageStr = LoadVariableString(SettingsIniPath(), "language");
    // A locale must be loaded by now: each text is stored once here and does not follow a later
    // language change.
    strPOSF = GetLocaleText("F");
    strPOSAM = GetLocaleText("AM");
    strPOSM = GetLocaleText("M");
    strPOSDM = GetLocaleText("DM");
    strPOSD = GetLocaleText("D");
    strPOSL = GetLocaleText("sla_Left");
    strPOSC = GetLocaleText("sla_Center");
    strPOSR = GetLocaleText("sla_Right");

    AppLog("Include Consts");
    gOnlineHelpURL = GetLocaleText("URL_OnlineHelp");

    // Fonts and pictures; pictures without alpha of their own lose this colour.
    LoadSharedFonts();
    // Set before LoadSharedImages, because the mask applies to images loaded after it.
    SetMaskColor(255, 0, 32);
    LoadSharedImages();

    ReadEngineValues();
    // Noon on the first day of the game; lastfixdate gets the same day from its date alone.
    dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
    lastfixdate = TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
    SetUpWageBands(cTopWage);

    AppLog("Include TVL_Setup");
    // Has to come before the window and the GUI resolution are set from OpWindow, screenW and
    // screenH.
    ReadScreenSettings();

    // Sound always goes through the software mixer; OpenAL is only looked
    // for (the platform logs what it found).
    AppLog(ProbeOpenAL() ? "OpenAL found; sound uses the software mixer" : "OpenAL not found");
    if (!OpenAudio()) AppLog("No audio device: the game is silent");
    AppLog("Using " + AudioDriverName());

    db.Close();
    SetUpGraphicsWindow(OpWindow);
    TCurrency::SetUpCurrencies();
    SetGuiColour("C2CFF5", "B9F597", "FFFFFF", OpPanelAlpha, "FFFFFF");
    vek_SetGuiResolution(screenW, screenH);
    HideMouse();

    LoadSharedSounds();
    const std::string quickMatch = gSaveLoc + "Save/QuickMatch.db";
    if (FileExists(quickMatch)) {
        // 0 means the database opened; otherwise the volumes keep their values.
        if (OpenMyDatabase(quickMatch, true) == 0) {
            OpVolumeMusic = GetDatabaseInt("opvolumemusic", "gameoptions", 1);
            OpVolumeFX = GetDatabaseInt("opvolumefx", "gameoptions", 1);
        }
        // Closed after a failed opening as well, so db is not left in use.
        db.Close();
        // Follows the volume read so that the music check can use the new values.
        CheckMusicTrack();
    }

    if (StartHooks().createJoyDevice) StartHooks().createJoyDevice();
    // Cleared so that running the set-up again starts from an empty list.
    credits.clear();
    LoadCredits();
    if (StartHooks().setUpRunOnceComps) StartHooks().setUpRunOnceComps();
}
