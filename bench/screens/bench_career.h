#pragma once
// A career of the default world for the screens' benchmarks: made in a new
// temporary folder with the game's layouts parsed on the null backend.
#include "bench/bench_new_career.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/career/save_game.h"
#include "game/season/day_loop.h"
#include "gui/toolkit.h"
#include "platform/graphics.h"
#include "platform/system.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// setUpGlobals looks the screen's gadgets up once the layouts stand.
// Returns true when the career was made; dir is its folder.
inline bool StartBenchCareer(const std::string& tag, const std::vector<int>& nations, void (*setUpGlobals)(),
                             std::string& dir)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / ("tvl_" + tag + "_bench-XXXXXX")).string();
    dir = mkdtemp(tmpl.data());
    gAppLoc = TVL_DATA_FOLDER;
    gSaveLoc = dir + "/";
    std::filesystem::create_directories(gSaveLoc + "Save");
    gCareerFileWait = 0;
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    SetNullBackend(true);
    Graphics(800, 600);
    vek_GUI::Reset();
    vek_Initialise_XML();
    vek_LoadSkin(gAppLoc + "Skin");
    vek_ParseGUI();
    if (setUpGlobals) setUpGlobals();
    InstallDayLoop(nullptr);
    SeedRnd(5);
    return StartNewCareer(BenchNewCareer(nations)) == TNewCareerResult::Ok;
}
