#include "game/shell/shell_install.h"

#include "game/model/career_services.h"
#include "game/model/news_item.h"
#include "game/season/day_loop.h"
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

namespace {

// The world's services with the shell's money and speed factor.
class TShellCareerServices : public TWorldCareerServices {
public:
    int UpdateCash(int amount, int check) override { return ::UpdateCash(amount, check); }
    float GetGameSpeed() override { return ::GetGameSpeed(); }
};

void AddHomeDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, tbl_News, true, [](TFixture*) { TableNews(); }),
        DispatchRow(kSelect, btn_NewsDelete, true, [](TFixture*) { DeleteNews(); }),
        DispatchRow(kSelect, btn_NewsDeleteAll, true, [](TFixture*) { DeleteAllNews(); }),
        DispatchRow(kSelect, btn_News_Personal, true, [](TFixture*) { TNewsItem::ListNewsItems(1); }),
        DispatchRow(kSelect, btn_News_Transfer, true, [](TFixture*) { TNewsItem::ListNewsItems(2); }),
    });
}

} // namespace

void InstallShell()
{
    static bool installed = false;
    static TShellCareerServices career;
    static TGuiDayLoopHost dayLoopHost;
    if (!installed) {
        installed = true;
        AddShellDispatchRows();
        AddHomeDispatchRows();
        AddToolTip(&btn_NewsDeleteAll, "Delete All");
    }
    InstallWorldServices();
    SetCareerServices(&career);
    InstallShellCareerUi();
    InstallDayLoop(&dayLoopHost);
    HomeHooks().setUpTitleBar = [] { SetUpTitleBar(); };
    ShellHooks().setUpScreen["homescreen"] = [] { SetUpScreen_Home(); };
    ShellHooks().playTime = [](int quiet) { PlayTime(quiet); };
}
