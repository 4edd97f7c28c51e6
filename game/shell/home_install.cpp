/*
 * Ties the home screen into the shell. MakeHomeGlobals has the gadgets looked up and registers the
 * picture canvas and image buttons; InstallHomeScreen adds the dispatcher rows and stores the
 * callbacks through which the navigation and the home screen reach their set-up code.
 */
#include "game/shell/home_install.h"

#include "game/model/news_item.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "gui/toolkit.h"

void MakeHomeGlobals()
{
    // Runs first because it assigns btn_NewsDeleteAll, which the loop below registers; the other
    // way round the loop would see the old pointer.
    SetUpHomeScreenGlobals();
    if (can_GlobeStadiumImage) can_GlobeStadiumImage->SetDraw([] { DrawGlobeStadiumImg(); });
    RegisterPictureCanvas(can_GlobeStadiumImage);
    for (vek_TButton* b : {btn_Home, btn_Tournaments, btn_Person, btn_Club, btn_Casino, btn_Training, btn_Finances,
                           btn_Relations, btn_Play, btn_Mail, btn_Contract, btn_Newspaper, btn_Awards, btn_NewsDeleteAll,
                           btn_Stable, btn_TVL4, btn_Search, btn_Options, btn_Help, btn_Quit, btn_Cancel,
                           btn_GlobeStadium_Home})
        RegisterImageButton(b);
}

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

void InstallHomeScreen()
{
    // Guards the dispatcher rows, which a second call would otherwise add again. The two hooks
    // below are plain assignments, so repeating them changes nothing.
    static bool installed = false;
    if (!installed) {
        installed = true;
        AddHomeDispatchRows();
    }
    ShellHooks().setUpScreen["homescreen"] = [] { SetUpScreen_Home(); };
    HomeHooks().setUpTitleBar = [] { SetUpTitleBar(); };
    InstallShellCareerUi();
}
