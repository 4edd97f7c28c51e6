#pragma once
// The application log: one line per event, written only in debug mode, to
// the log file in the save folder (named after the executable, ".log") and to
// standard output. While logging is off a call costs one test of a flag.
#include <functional>
#include <string>

// 1 in debug mode (Settings.ini "debug").
extern int gDebugMode;

enum AppLogFlags {
    LOG_ERROR = 1,   // prefix "Error: "
    LOG_NOCRLF = 2,  // no line end
    LOG_NOTIFY = 4,  // also show a notification (serious with LOG_ERROR)
};

using AppLogCallback = std::function<void(const std::string&)>;

// Switches logging on (mode != 0) or off; "Logging started" and
// "Logging stopped" mark the change in the log.
void AppLogMode(int mode, AppLogCallback callback = nullptr);
int GetAppLogMode();
void AppLog(const std::string& text, int flags = 0);
// Where the log file is (or will be) written: gSaveLoc + executable + ".log".
std::string AppLogPath();
