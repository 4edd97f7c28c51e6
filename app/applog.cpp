/*
 * Passes a logged line to up to four places in a fixed order: notification, log file, standard
 * output, callback. The mode is tested without the lock, so calls return early while logging is
 * off; the mutex guards the file and the callback. The file stays open when logging stops.
 */
#include "app/applog.h"

#include "app/notify.h"
#include "app/text.h"
#include "app/volumes.h"

#include <atomic>
#include <cstdio>
#include <mutex>

int gDebugMode = 0;

namespace {

std::atomic<int> gMode{0};
std::mutex gMutex;
AppLogCallback gCallback;
std::FILE* gFile = nullptr;
bool gFileTried = false;

} // namespace

std::string AppLogPath()
{
    return gSaveLoc + GetExecutableName() + ".log";
}

int GetAppLogMode()
{
    return gMode.load(std::memory_order_relaxed);
}

void AppLogMode(int mode, AppLogCallback callback)
{
    // The stop line must go out before the mode becomes 0, because AppLog drops text in that mode;
    // the start line follows the change for the same reason.
    if (mode == 0)
        AppLog("Logging stopped");
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gMode.store(mode, std::memory_order_relaxed);
        gCallback = std::move(callback);
    }
    if (mode != 0)
        AppLog("Logging started");
}

void AppLog(const std::string& text, int flags)
{
    if (gMode.load(std::memory_order_relaxed) == 0)
        return;
    std::string line = text;
    if (flags & LOG_NOTIFY)
        Notify(text, (flags & LOG_ERROR) != 0);
    if (flags & LOG_ERROR)
        line = "Error: " + line;
    AppLogCallback cb;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gFile && !gFileTried) {
            // Created at the first line; an unwritable place leaves only stdout.
            gFileTried = true;
            gFile = std::fopen(AppLogPath().c_str(), "wb");
        }
        const char* end = (flags & LOG_NOCRLF) ? "" : "\r\n";
        if (gFile) {
            const std::string bytes = Utf8ToLatin1(line) + end;
            std::fwrite(bytes.data(), 1, bytes.size(), gFile);
            std::fflush(gFile);
        }
        std::fputs(line.c_str(), stdout);
        if (!(flags & LOG_NOCRLF)) std::fputc('\n', stdout);
        // Copied here and called after the lock is released; a callback that enters AppLog would
        // otherwise lock gMutex twice.
        cb = gCallback;
    }
    if (cb)
        cb(line + ((flags & LOG_NOCRLF) ? "" : "\r\n"));
}
