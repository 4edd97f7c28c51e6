/*
 * Carries the program from its first library call to its shutdown. RunProgram fixes the order: the
 * platform services are connected, the data folder is found, then the save folder, and StartUp
 * fills that folder before any setting is read. The settings window, constants, globals and start
 * screen follow, then the splashes and the main loop. The steps pass their results on through
 * globals such as gAppLoc and gSaveLoc, so moving one ahead of the step that fills its globals
 * breaks it.
 */
#include "start/start_up.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "start/main_loop.h"
#include "start/program_end.h"
#include "start/session_seed.h"
#include "start/settings_window.h"
#include "start/setup_constants.h"
#include "start/splash.h"
#include "start/start_hooks.h"
#include "game/shell/save_files.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/system.h"

#include <cstdio>
#include <string>

namespace {

// Gives LoadBytes the signature that SetLocaleFileReader expects, so language files can come from
// "incbin::" names.
bool ReadEmbeddedFile(const std::string& url, std::string& bytes)
{
    return LoadBytes(url, bytes);
}

// Fatal errors reach standard error as well as a message box, so a start
// from a terminal or a script shows why it ended.
void StartFatal(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    // Flushed before the dialog, so the text is already out while the message box waits.
    std::fflush(stderr);
    PlatformNotify(message, true);
}

void ShowStartScreen()
{
    if (StartHooks().setUpScreenStartGame)
        StartHooks().setUpScreenStartGame();
    else
        vek_SetScreen("startscreen", 1);
}

} // namespace

// Each parent stands before its children, as "Images", "Images/Clubs", "Images/Clubs/Kits",
// because StartUp makes the folders one by one in this order. Put a new subfolder after its
// parent.
const std::vector<std::string>& SaveFolderTree()
{
    static const std::vector<std::string> tree = {
        "Images",        "Images/Clubs",         "Images/Clubs/Kits", "Images/Competitions",
        "Images/Confederations", "Images/Nations", "Images/Nations/Kits", "Images/People",
        "Images/Stadiums", "Images/Screenshots", "Images/Temp",       "Replays",
        "Save",          "Settings",             "Tactics",
    };
    return tree;
}

std::string SaveFolderErrorText()
{
    return "Error 1: Unable to create save folder. Please go to " + gForumURL + " for assistance.";
}

// Runs before the folders are looked for, so a fatal error there already goes through StartFatal.
void InitialiseModules()
{
    SetPlatformLog([](const std::string& line) { AppLog(line); });
    UsePlatformDialogs();
    SetFatalHandler(StartFatal);
    SetLocaleFileReader(ReadEmbeddedFile);
}

void FindDataFolder()
{
    appName = GetExecutableName();
    gAppLoc = FindAppLoc();
}

void FindSaveFolder()
{
    // Letter case kept: Linux paths are case-sensitive.
    std::string saveLoc = ChooseSaveLoc(LoadVariableText(EngineIniPath(), "SaveLoc"));
    // Paths are made by plain joining, so "/home/x/tvl" has to become "/home/x/tvl/" or "Images"
    // would end up as "/home/x/tvlImages". An empty location stays empty, and back() is not called
    // on it.
    if (!saveLoc.empty() && saveLoc.back() != '/') saveLoc += '/';
    gSaveLoc = saveLoc;
}

void StartUp()
{
    SeedSession();
    JoyCount();
    CreateDir(gSaveLoc, true);
    // The results of CreateDir are not looked at; the second check for Settings.ini below stands
    // in for them.
    for (const auto& folder : SaveFolderTree())
        if (FileType(gSaveLoc + folder) == FILETYPE_NONE) CreateDir(gSaveLoc + folder);
    const std::string you = gSaveLoc + "Images/People/You.jpg";
    // Copied only when missing, so a picture the user has put there survives the next start.
    if (!FileExists(you)) CopyFile(gAppLoc + "Media/Player/PersonIm.jpg", you);
    if (!FileExists(SettingsIniPath())) {
        std::printf("Settings.ini doesn't exist. Writing new one. (1)\n");
        WriteNewIni();
    }
    // The file was either there or has just been written, so if it is still missing the save
    // folder cannot be used.
    if (!FileExists(SettingsIniPath())) {
        std::fprintf(stderr, "%s\n", SaveFolderErrorText().c_str());
        Notify(SaveFolderErrorText(), true);
        EndProgram(1);
    }
}

void RunProgram(int argc, char** argv)
{
    PrepareSqliteLibrary();
    // Embedded files registered themselves before main.
    SetProgramArguments(argc, argv);
    InitialiseModules();
    e3d::InitEngineModule();
    SetAppTitle("Torvalo 4");
    gStartTime = MilliSecs();
    FindDataFolder();
    FindSaveFolder();
    StartUp();

    AppLogMode(static_cast<int>(LoadVariable(SettingsIniPath(), "Debug", 0, 1)));
    // The seed was set in StartUp, but the log is switched on only by the line above, so this is
    // the first place it can be recorded.
    AppLog("Random seed " + std::to_string(RndSeed()) + " (TVL_SEED repeats it)");
    AppLog("Include Includes");
    AppLog("Load Language file");
    SetCurrentLocale(LoadVariableString(SettingsIniPath(), "language"));
    AppLog("Include DateTime");
    if (!FileExists(SettingsIniPath())) {
        AppLog("Settings.ini doesn't exist. Writing new one. (2)");
        WriteNewIni();
    }

    RunSettingsWindow();
    SetUpConstants();

    MakeIncludedGlobals();

    DeleteAbandonedSaveFile();
    // Prepared ahead of the splashes, so the screen is ready when they end.
    ShowStartScreen();
    vek_FlushEvents();

    DoSplashScreen("incbin::Inc/Splash1.jpg", 2000);
    if (FileExists(gAppLoc + "Media/Backgrounds/Splash2.jpg"))
        DoSplashScreen(gAppLoc + "Media/Backgrounds/Splash2.jpg", 2000);

    AppLog("Start Main Loop");
    // Drops the key or click that ended a splash, which would otherwise act on the start screen.
    FlushKeys();
    FlushMouse();
    MainLoop();
    Shutdown();
}
