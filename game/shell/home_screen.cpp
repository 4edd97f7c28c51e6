/*
 * Runs the date panel and the news list of the home screen. SetUpHomeScreenGlobals fills the
 * shared gadget pointers, SetUpScreen_Home then fills the screen from the player and club ids, and
 * the handlers react to the list and its buttons. Both deletions end in TNewsItem::ListNewsItems,
 * whose rows ShowHomeNewsList puts on the screen. The filter in force is not kept in a variable:
 * the handlers read it back from the alpha of the filter buttons.
 */
#include "game/shell/home_screen.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_selections.h"
#include "game/world/stadium_selection.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TPanel* pan_Date = nullptr;
vek_TLabel* lbl_Date_Day = nullptr;
vek_TLabel* lbl_Date_Date = nullptr;
vek_TPanel* pan_HomeNews = nullptr;
vek_TTable* tbl_News = nullptr;
vek_TLabel* lbl_NewsTitle = nullptr;
vek_TLabel* lbl_News = nullptr;
vek_TButton* btn_NewsDelete = nullptr;
vek_TButton* btn_News_All = nullptr;
vek_TButton* btn_News_Personal = nullptr;
vek_TButton* btn_News_Transfer = nullptr;
vek_TButton* btn_News_Stable = nullptr;
vek_TButton* btn_News_Abilities = nullptr;
vek_TButton* btn_NewsDeleteAll = nullptr;

namespace {

// Alpha doubles as the enabled state: ShowHomeNewsList sets 1.0 for live and 0.5 for dimmed, and
// the delete handlers refuse a dimmed button. A null gadget counts as not live.
bool Live(const vek_TGadget* g) { return g && g->gAlpha >= 1.0f; }

// This helper and the next accept null, since a layout may lack the gadget.
void SetAlphaOf(vek_TGadget* g, float alpha)
{
    if (g) g->SetAlpha(alpha);
}

void ShowGadget(vek_TGadget* g, bool show)
{
    if (!g) return;
    if (show) g->Show();
    else g->Hide();
}

} // namespace

void SetUpHomeScreenGlobals()
{
    pan_Date = vek_GetGadgetAs<vek_TPanel>("datepanel");
    lbl_Date_Day = vek_GetGadgetAs<vek_TLabel>("datepanel/day");
    lbl_Date_Date = vek_GetGadgetAs<vek_TLabel>("datepanel/date");
    pan_HomeNews = vek_GetGadgetAs<vek_TPanel>("homenews");
    tbl_News = vek_GetGadgetAs<vek_TTable>("homenews/tbl_news");
    lbl_NewsTitle = vek_GetGadgetAs<vek_TLabel>("homenews2/lbl_name");
    lbl_News = vek_GetGadgetAs<vek_TLabel>("homenews2/lbl_news");
    btn_NewsDelete = vek_GetGadgetAs<vek_TButton>("homenews2/btn_delete");
    btn_News_All = vek_GetGadgetAs<vek_TButton>("homenews/btn_news_all");
    btn_News_Personal = vek_GetGadgetAs<vek_TButton>("homenews/btn_news_personal");
    btn_News_Transfer = vek_GetGadgetAs<vek_TButton>("homenews/btn_news_transfers");
    btn_News_Stable = vek_GetGadgetAs<vek_TButton>("homenews/btn_news_stable");
    btn_News_Abilities = vek_GetGadgetAs<vek_TButton>("homenews/btn_news_abilities");
    // Made in code as a child of the news panel, so a layout without that panel has no delete-all
    // button either.
    btn_NewsDeleteAll = pan_HomeNews ? vek_CreateImageButton("btn_Trash", gAppLoc + "Skin/Graphics/Buttons/TrashSmall.png",
                                                             485, 190, 20, 20, pan_HomeNews)
                                     : nullptr;
    RegisterImageButton(btn_NewsDeleteAll);
    // Only hidden, not dropped: the three pointers stay set, and ShowHomeNewsList goes on changing
    // their alpha.
    ShowGadget(btn_News_Stable, false);
    ShowGadget(btn_News_Abilities, false);
    ShowGadget(btn_News_All, false);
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

int SetUpScreen_Home()
{
    AppLog("SetUpScreen_Home");
    SetUpTitleBar();
    // News and achievements tint the home button; seen now.
    if (btn_Home) btn_Home->SetColour(255, 255, 255);
    if (ShellHooks().clearSelectionLists) ShellHooks().clearSelectionLists();

    ViewPerson = SelectPerson(PlayerId, PersonSelect::ById, 0);
    // A club id of 0 or less means no club: ViewClub becomes null, the stadium selection is
    // skipped and the profile hook receives the null.
    ViewClub = PlayerClubId > 0 ? SelectClub(PlayerClubId, SquadMode::Load, 0) : nullptr;
    AppLog("PlayerClubId: " + IntToText(PlayerClubId));
    if (ViewClub) SelectStadium(GetDatabaseInt("stadium", "club", ViewClub->m_Id), 1);

    if (ShellHooks().setUpProfilePanels) ShellHooks().setUpProfilePanels(ViewPerson, ViewClub);
    UpdatePanel_Date();
    TContractOffer::CheckContractButton();
    CheckNewspaperButton();
    ShowGadget(vek_GetPanel("clubprofile"), true);
    ShowGadget(vek_GetPanel("personprofile"), true);
    ShowGadget(vek_GetGadget("titlepanel/cmb_nation"), false);
    ShowGadget(vek_GetGadget("titlepanel/cmb_club"), false);
    ShowGadget(vek_GetGadget("titlepanel/cmb_player"), false);
    // Last: the listing drops the events of the set-up, none is the user's.
    TNewsItem::ListNewsItems(0);
    return 0;
}

int UpdatePanel_Date()
{
    AppLog("UpdatePanel_Date");
    if (lbl_Date_Day) lbl_Date_Day->SetText(TDateTime::Get_String(dateGame, "DDDD"));
    if (lbl_Date_Date) lbl_Date_Date->SetText(TDateTime::Get_String(dateGame, "DD MMM YY"));
    return 0;
}

// Called by the dispatcher and also by ShowHomeNewsList, so the labels follow a refill as well as
// a click.
int TableNews()
{
    if (!tbl_News) return 0;
    // Column 0 is the date and column 1 the content, in the order ShowHomeNewsList adds them.
    if (lbl_NewsTitle) lbl_NewsTitle->SetText(GetLocaleText("News") + ": " + tbl_News->GetText(vek_TTable::SELECTED, 0));
    if (lbl_News) lbl_News->SetText(tbl_News->GetText(vek_TTable::SELECTED, 1));
    return 0;
}

int DeleteNews()
{
    AppLog("DeleteNews");
    // ShowHomeNewsList dims the button when there are no rows, so this test also keeps an empty
    // list away from the id lookup below.
    if (!Live(btn_NewsDelete) || !tbl_News) return 0;
    // The table gives the selection and l_tableids the news id belonging to it, so the two must be
    // kept in step.
    const int id = GetSelectedIdFromList(TNewsItem::l_tableids, tbl_News->SelectedItem());
    db.Execute("DELETE FROM news WHERE id = ?", id);
    // The filter is read from the buttons before the relisting sets them anew; with Personal
    // dimmed the list is taken to be the transfers.
    TNewsItem::ListNewsItems(Live(btn_News_Personal) ? 1 : 2);
    return 0;
}

int DeleteAllNews()
{
    AppLog("DeleteNewsAll");
    if (!Live(btn_NewsDeleteAll)) return 0;
    // 0 is all, 1 personal, 2 transfers. The number picks the question below and, when not 0, is
    // also the type that gets deleted, so the order of the questions must match it.
    int list = 0;
    if (Live(btn_News_Personal)) list = 1;
    if (Live(btn_News_Transfer)) list = 2;
    // lang-keys
    static const char* const questions[] = {"CMESSAGE_DELETENEWS_ALL", "CMESSAGE_DELETENEWS_PERSONAL",
                                            "CMESSAGE_DELETENEWS_TRANSFERS"};
    // Only the answer 1 deletes; after any other the news table is left as it was.
    if (Screens().Message(questions[list], "", "", 0) == 1) {
        // Without a filter every item with an id of 0 or more goes, whatever its type.
        if (list == 0) db.Execute("DELETE FROM news WHERE id > -1");
        else db.Execute("DELETE FROM news WHERE type = ?", list);
    }
    TNewsItem::ListNewsItems(0);
    return 0;
}

void ShowHomeNewsList(int type, const std::vector<TNewsListRow>& rows)
{
    // All five are dimmed first, so at most one ends up lit, whatever was lit before.
    for (vek_TButton* b : {btn_News_All, btn_News_Personal, btn_News_Transfer, btn_News_Stable, btn_News_Abilities})
        SetAlphaOf(b, 0.5f);
    // Type 0 lights Personal just as 1 does, and type 3 lights none. DeleteNews and DeleteAllNews
    // depend on this choice when they work out which list is shown.
    if (type == 2) SetAlphaOf(btn_News_Transfer, 1.0f);
    else if (type != 3) SetAlphaOf(btn_News_Personal, 1.0f);
    // For any type but 3 the hook is still called, with an empty list, so that it learns there are
    // no ability rows to show.
    if (type == 3 && ShellHooks().showAbilityNews) ShellHooks().showAbilityNews(rows);
    else if (ShellHooks().showAbilityNews) ShellHooks().showAbilityNews({});
    if (tbl_News) {
        tbl_News->ClearItems();
        for (const TNewsListRow& row : rows) tbl_News->AddItem({row.date, row.content}, row.id);
        tbl_News->SelectItem(0);
    }
    // Filling the table raised events of its own; none of them is the user's.
    vek_FlushEvents();
    // Called directly because the flush has just dropped any event that selecting the first row
    // raised; without this the labels would keep the previous item's text.
    TableNews();
    // One row is enough for 1.0; a missing or empty table gives 0.5, at which Live refuses both
    // deletions.
    const float alpha = tbl_News && tbl_News->CountItems() > 0 ? 1.0f : 0.5f;
    SetAlphaOf(btn_NewsDelete, alpha);
    SetAlphaOf(btn_NewsDeleteAll, alpha);
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Exists for the side effect of its initialiser, which hands the pointers over during static
// initialisation; nothing reads the value. A gadget pointer added to this unit belongs in the list
// too, or it would keep its old address after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Date, lbl_Date_Day, lbl_Date_Date, pan_HomeNews, tbl_News, lbl_NewsTitle, lbl_News, btn_NewsDelete,
                     btn_News_All, btn_News_Personal, btn_News_Transfer, btn_News_Stable, btn_News_Abilities, btn_NewsDeleteAll);
} // namespace
