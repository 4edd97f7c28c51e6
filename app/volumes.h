#pragma once
// The user's folders and the program's own two folders.
#include <string>

// The data folder ("Data/" beside the executable) and the save folder, each
// absolute with a trailing "/". Data paths are gAppLoc + name, user files
// gSaveLoc + name.
extern std::string gAppLoc;
extern std::string gSaveLoc;

// The user's documents folder without a trailing "/": XDG_DOCUMENTS_DIR of
// user-dirs.dirs (in $XDG_CONFIG_HOME, else ~/.config), else $HOME/Documents.
// Never empty.
std::string GetUserDocumentsDir();
// $HOME, else the account's home folder, else "/tmp".
std::string GetUserHomeDir();

// The running executable's absolute path, and its file name without folder
// and extension.
std::string GetExecutablePath();
std::string GetExecutableName();
// The data folder beside the executable: its folder + "/Data/".
std::string FindAppLoc();
// The save folder for Engine.ini's SaveLoc value: the trimmed value when it
// has four or more characters (used as written), else the documents folder
// + "/Torvalo 4/".
std::string ChooseSaveLoc(const std::string& saveLocSetting);
