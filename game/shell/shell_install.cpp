#include "game/shell/shell_install.h"

#include "app/applog.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "game/career/career_database.h"
#include "game/career/career_shell.h"
#include "game/career/composition_root.h"
#include "game/career/save_game.h"
#include "game/model/career_services.h"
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

namespace {

// The world's services with the shell's money and speed factor.
class TShellCareerServices : public TWorldCareerServices {
public:
    float GetGameSpeed() override { return ::GetGameSpeed(); }
};

// What creating and loading a career ask of the screens, as far as the
// shell holds them.
class TShellCareerShell : public TCareerShell {
public:
    void ApplyOptionBoxes(int, int buttonTips, int) override { vek_TButton::gButtonTips = buttonTips; }
    void ApplyGuiColours() override
    {
        SetGuiColour(Col1, Col2, Col3, OpPanelAlpha, "FFFFFF");
        ResetImageButtonColours();
    }
    void CheckMusicTrack() override { ::CheckMusicTrack(); }
    void ReportProblem(const std::string& message) override
    {
        AppLog(message, LOG_ERROR);
        Notify(message);
    }
};

} // namespace

void InstallShell()
{
    static bool installed = false;
    static TShellCareerServices career;
    static TGuiDayLoopHost dayLoopHost;
    static TShellCareerShell careerShell;
    if (!installed) {
        installed = true;
        AddShellDispatchRows();
        AddHomeDispatchRows();
        AddToolTip(&btn_NewsDeleteAll, "Delete All");
    }
    InstallLogicServices(&dayLoopHost);
    SetCareerServices(&career);
    InstallShellCareerUi();
    HomeHooks().setUpTitleBar = [] { SetUpTitleBar(); };
    ShellHooks().setUpScreen["homescreen"] = [] { SetUpScreen_Home(); };
    ShellHooks().playTime = [](int quiet) { PlayTime(quiet); };
    ShellHooks().saveGame = [] { SaveGame(); };
    ShellHooks().backupSaveFile = [] { BackupSaveFile(); };
    SetCareerShell(&careerShell);
    CareerHooks().setUpHomeScreen = [] {
        vek_SetScreen("homescreen", 1);
        SetUpScreen_Home();
    };
}
