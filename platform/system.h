#pragma once
// System services: the clock, system events and requests, dialogs, the
// browser, and the choice between the real (SDL) backend and the null
// backend used by headless tests and tools.
#include <functional>
#include <string>

// --- Backend --------------------------------------------------------------------------
// The null backend opens no window, audio device or dialog: graphics calls
// only record sizes, dialogs answer with the defaults below, OpenURL checks
// the address but starts nothing. It is chosen when TVL_NULL_PLATFORM=1 is
// in the environment, or by calling SetNullBackend before any other call.

void SetNullBackend(bool on);
bool NullBackend();

// --- Clock ------------------------------------------------------------------------------

// Milliseconds of a steady clock (never goes back); only differences matter.
int MilliSecs();
void Delay(int ms);

// --- System events -----------------------------------------------------------------------

// Processes pending system events: input, window close, focus changes.
void PollSystem();
// True once the user asked the program to quit (closed the window, ...).
bool AppTerminate();
void SetAppTerminate(bool on);       // sets or clears the request
// True while the window has lost the input focus (or is minimised).
bool AppSuspended();

enum class SystemEvent { Quit, Suspend, Resume, WindowClose, WindowResized };
// Called on the main thread from PollSystem; returns an id for RemoveHook.
int AddSystemHook(std::function<void(SystemEvent)> hook);
void RemoveSystemHook(int id);

// --- Dialogs ------------------------------------------------------------------------------

// A modal message box; serious shows it as an error. Programs reach it
// through Notify (app/notify.h) once UsePlatformDialogs has run.
void PlatformNotify(const std::string& text, bool serious = false);
// Makes Notify and FatalError (app/notify.h) show message boxes.
void UsePlatformDialogs();
// Yes/No; true for Yes.
bool Confirm(const std::string& text, bool serious = false);
// Yes/No/Cancel: 1 Yes, 0 No, -1 Cancel.
int Proceed(const std::string& text, bool serious = false);
// Answers of the null backend (Confirm: true, Proceed: 1 at first). Every
// dialog text is also passed to the platform log.
void SetDialogDefaults(bool confirm, int proceed);

// --- Browser -----------------------------------------------------------------------------

// True for an http:// or https:// address without blanks or control
// characters (the only ones OpenURL will pass on).
bool UrlAllowed(const std::string& url);
// Opens the address in the user's browser (xdg-open, started directly, no
// shell). False when the address is refused or the browser could not start.
bool OpenURL(const std::string& url);

// --- Program ----------------------------------------------------------------------------

// The running executable's absolute path and its folder (with trailing "/").
std::string AppFile();
std::string AppDir();

// --- Log ----------------------------------------------------------------------------------
// Where the layer reports what it does (loaders, drivers, dialogs). Without a
// sink nothing is written; the application connects its log here.
void SetPlatformLog(std::function<void(const std::string&)> sink);
void PlatformLog(const std::string& line);
