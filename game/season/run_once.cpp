/*
 * Keeps the file's lines as raw text and converts each entry to an integer at every lookup.
 * Setting up clears the list before reading, so a second call replaces the entries, and a lookup
 * made before the first finds nothing.
 */
#include "game/season/run_once.h"

#include "app/applog.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"

std::vector<std::string> listRunOnceComps;

int SetUpRunOnceComps(const std::string& path)
{
    listRunOnceComps.clear();
    std::vector<std::string> lines;
    if (!ReadTextLines(path.empty() ? gAppLoc + "Settings/RunOnceComps.ini" : path, lines)) {
        AppLog("Could not open file: RunOnceComps.ini");
        return 0;
    }
    for (const auto& line : lines) {
        AppLog(line);
        listRunOnceComps.push_back(line);
    }
    AppLog("Set Up listRunOnceComps:" + std::to_string(listRunOnceComps.size()));
    return 0;
}

int CompInRunOnceList(int compId)
{
    for (const auto& entry : listRunOnceComps)
        if (TextToInt(entry) == compId) return 1;
    return 0;
}
