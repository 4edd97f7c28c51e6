#pragma once
// The home screen ("homescreen"): the user's player and club, today's date
// and the news list with the text of the selected item. The date panel is
// shared by the career screens. The dispatcher calls the handlers:
//   tbl_News -> TableNews, btn_NewsDelete -> DeleteNews,
//   btn_NewsDeleteAll -> DeleteAllNews,
//   btn_News_Personal -> TNewsItem::ListNewsItems(1),
//   btn_News_Transfer -> TNewsItem::ListNewsItems(2).
// Wiring at start-up: the window's global set-up calls SetUpHomeScreenGlobals
// once the layouts are loaded; the screens port (TShellCareerUi or a class
// derived from it) routes the news listing here; ShellHooks() takes the
// profile panels of the screens that own them.
#include "game/ports.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/season/day_loop.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

// Gadget references of the date panel and the home news (made by
// SetUpHomeScreenGlobals; null before, or when the layout lacks them).
extern vek_TPanel* pan_Date;
extern vek_TLabel* lbl_Date_Day;
extern vek_TLabel* lbl_Date_Date;
extern vek_TPanel* pan_HomeNews;
extern vek_TTable* tbl_News;
extern vek_TLabel* lbl_NewsTitle;
extern vek_TLabel* lbl_News;
extern vek_TButton* btn_NewsDelete;
extern vek_TButton* btn_News_All;
extern vek_TButton* btn_News_Personal;
extern vek_TButton* btn_News_Transfer;
extern vek_TButton* btn_News_Stable;
extern vek_TButton* btn_News_Abilities;
extern vek_TButton* btn_NewsDeleteAll;

// The person and club that the profile panels show: ViewPerson and ViewClub
// of the day loop.

// Looks the home screen's gadgets up in the loaded layouts, makes the
// delete-all image button and hides the filter buttons that the home screen
// does not offer (stable, abilities, all). Part of the window's global
// set-up, after the layouts are loaded.
void SetUpHomeScreenGlobals();

// The news list's rows of the dispatcher: tbl_News, btn_NewsDelete,
// btn_NewsDeleteAll and the two filter buttons (each drains the queue).
void AddHomeDispatchRows();

// Fills the home screen: title bar, the user and his club (with its
// stadium), the profile panels, the date, the contract and newspaper
// buttons and the personal news. The caller has switched to "homescreen".
// Returns 0.
int SetUpScreen_Home();
// The date panel: weekday and "DD MMM YY" of the game date. Returns 0.
int UpdatePanel_Date();
// Shows the selected news row in the title and text labels. Returns 0.
int TableNews();
// Deletes the selected news item and lists the same filter again. Returns 0.
int DeleteNews();
// Asks, then deletes every item of the shown list; lists the personal news
// afterwards whatever the answer. Returns 0.
int DeleteAllNews();

// What the news listing shows: the filter buttons' alphas, the rows of
// tbl_News (type 3 also in the training screen's ability table), the first
// row selected and shown, the delete buttons live when there are rows.
void ShowHomeNewsList(int type, const std::vector<TNewsListRow>& rows);
