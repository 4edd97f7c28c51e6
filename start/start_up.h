#pragma once
// The program's start: folders, settings, the settings window, the set-up,
// the start screen and the splash screens, then the main loop and the end.
#include <string>
#include <vector>

// The folders below the save folder, in the order they are made.
const std::vector<std::string>& SaveFolderTree();

// Connects the platform layer to the application's services: its log to the
// application log, its dialogs to notifications and fatal errors, and its
// embedded files to the language loader.
void InitialiseModules();
// The data folder, beside the executable.
void FindDataFolder();
// The save folder from Engine.ini's SaveLoc (a missing Engine.ini is fatal).
void FindSaveFolder();
// Seeds the random numbers for the session (SeedSession), looks for joysticks, and makes the save folder,
// its tree, the default player picture and Settings.ini where missing. A
// save folder that cannot be made ends the program with a notification.
void StartUp();
// The message shown when the save folder cannot be made.
std::string SaveFolderErrorText();

// Everything, from the first step to the end of the shutdown; returns only
// through EndProgram.
[[noreturn]] void RunProgram(int argc, char** argv);
