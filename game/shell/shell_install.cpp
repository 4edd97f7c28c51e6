/*
 * Wires the shell together: dispatcher rows for the shell and home screen, the host that the day
 * loop runs against, and the hooks through which the home screen, play time and saving are
 * reached.
 */
#include "game/shell/shell_install.h"

#include "app/applog.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "game/career/career_database.h"
#include "game/career/composition_root.h"
#include "game/career/save_game.h"
#include "game/ports.h"
#include "game/model/news_item.h"
#include "game/season/day_loop.h"
#include "game/shell/colours.h"
#include "game/shell/gui_colour.h"
#include "game/shell/shared_media.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/gui_day_loop_host.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/world_services.h"
#include "gui/toolkit.h"

void InstallShell()
{
    // Both statics outlive the call. The flag keeps the tool tip from being added twice, and the
    // host must persist because its address is handed to InstallLogicServices.
    static bool installed = false;
    static TGuiDayLoopHost dayLoopHost;
    // Again after the table was emptied (a window test's fresh start).
    if (!installed || DispatchTable().empty()) {
        AddShellDispatchRows();
        AddHomeDispatchRows();
    }
    if (!installed) AddToolTip(&btn_NewsDeleteAll, "Delete All");
    installed = true;
    InstallLogicServices(&dayLoopHost);
    InstallShellCareerUi();
    // The hooks are plain assignments, so a repeated call overwrites the same entries instead of
    // piling up duplicates.
    ShellHooks().setUpScreen["homescreen"] = [] { SetUpScreen_Home(); };
    ShellHooks().playTime = [](int quiet) { PlayTime(quiet); };
    ShellHooks().saveGame = [] { SaveGame(); };
    ShellHooks().backupSaveFile = [] { BackupSaveFile(); };
}
