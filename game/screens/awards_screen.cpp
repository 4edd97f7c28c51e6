/*
 * Shows the user's achievements, club and international honours and swapped shirts in four tables.
 * SetUpAwardsGlobals has to run first, because the other functions work on the gadget pointers and
 * pictures it stores. SetUpScreen_Awards switches the screen and asks TAchievement for a refresh,
 * while ShowAwardsTables turns a TAwardsView into table rows. Later clicks arrive through the
 * dispatch rows, which update the description label or start a shirt sale.
 */
#include "game/screens/awards_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/model/achievement.h"
#include "game/model/message_tip.h"
#include "game/shell/dispatcher.h"
#include "game/shell/loaders.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TLabel* lbl_AchievementDesc = nullptr;
vek_TTable *tbl_Achievements = nullptr, *tbl_AwardsClub = nullptr, *tbl_AwardsInternational = nullptr,
           *tbl_AwardsShirts = nullptr;
vek_TButton* btn_Awards_Auction = nullptr;

namespace {

ImagePtr imgAchievementNo, imgAchievementYes;

// Rows keep the order of the vector, so a row number in the table is also an index into the list
// that filled it. A missing table is skipped.
void FillList(vek_TTable* table, const std::vector<std::string>& rows)
{
    if (!table) return;
    table->ClearItems();
    for (const std::string& r : rows) table->AddItem({r});
}

} // namespace

void SetUpAwardsGlobals()
{
    lbl_AchievementDesc = vek_GetGadgetAs<vek_TLabel>("pan_achievements/lbl_desc");
    tbl_Achievements = vek_GetGadgetAs<vek_TTable>("pan_achievements/tbl_achievements");
    tbl_AwardsClub = vek_GetGadgetAs<vek_TTable>("pan_awardsclub/tbl_awardsclub");
    tbl_AwardsInternational = vek_GetGadgetAs<vek_TTable>("pan_awardsinternational/tbl_awardsinternational");
    tbl_AwardsShirts = vek_GetGadgetAs<vek_TTable>("pan_awardsshirts/tbl_awardsshirts");
    btn_Awards_Auction = vek_GetGadgetAs<vek_TButton>("pan_awardsshirts/btn_auction");
    for (vek_TTable* t : {tbl_Achievements, tbl_AwardsClub, tbl_AwardsInternational, tbl_AwardsShirts})
        if (t) t->SetHeader(0);
    imgAchievementNo = LoadMyImage(ButtonPictureFolder() + "AchievementNo.png");
    imgAchievementYes = LoadMyImage(ButtonPictureFolder() + "AchievementYes.png");
}

int SetUpScreen_Awards()
{
    AppLog("SetUpScreen_Awards");
    vek_SetScreen("awardscreen", 1);
    SetUpTitleBar();
    // btn_Awards belongs to the shell, not to this unit, so it is tested for null like the gadgets
    // looked up here.
    if (btn_Awards) btn_Awards->SetColour(255, 255, 255);
    TAchievement::RefreshAchievementsTable();
    TMessageTip::DoTip("CMESSAGETIP_ACHIEVEMENTS");
    return 0;
}

void ShowAwardsTables(const TAwardsView& view)
{
    // The row's second argument carries the awarded state as 1 or 0, and the picture follows the
    // same flag.
    if (tbl_Achievements) {
        tbl_Achievements->ClearItems();
        for (const TAchievementRow& row : view.achievements)
            tbl_Achievements->AddItem({row.text}, row.awarded ? 1 : 0, {},
                                      {row.awarded ? imgAchievementYes : imgAchievementNo});
        // A negative selectedAchievement means no selection; row 0 is a valid choice.
        if (view.selectedAchievement >= 0) {
            tbl_Achievements->SelectItem(view.selectedAchievement);
            tbl_Achievements->ShowItem(view.selectedAchievement);
        }
    }
    FillList(tbl_AwardsClub, view.clubAwards);
    FillList(tbl_AwardsInternational, view.internationalAwards);
    FillList(tbl_AwardsShirts, view.shirts);
    if (btn_Awards_Auction) btn_Awards_Auction->SetAlpha(view.auctionEnabled ? 1.0f : 0.5f);
    // Filling raised table events; none of them is the user's.
    vek_FlushEvents();
    // The flush above also drops the event of the selection made here, so the description label
    // has to be updated by a direct call.
    TableAchievements();
}

// Returns -1 as well when the table itself is missing, so a caller needs only one test.
int SelectedAwardsShirtRow()
{
    return tbl_AwardsShirts ? tbl_AwardsShirts->SelectedItem() : -1;
}

int TableAchievements()
{
    if (lbl_AchievementDesc && tbl_Achievements)
        lbl_AchievementDesc->SetText(tbl_Achievements->GetText(vek_TTable::SELECTED, 0));
    return 0;
}

void AddAwardsDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Awards, true, [](TFixture*) { SetUpScreen_Awards(); }),
        DispatchRow(kSelect, tbl_Achievements, false, [](TFixture*) { TableAchievements(); }),
        DispatchRow(kSelect, btn_Awards_Auction, false, [](TFixture*) { TAchievement::SellShirt(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists so that its initialiser runs at program start and registers the pointers. A
// gadget pointer added to this unit belongs in this list too.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(lbl_AchievementDesc, tbl_Achievements, tbl_AwardsClub, tbl_AwardsInternational, tbl_AwardsShirts,
                     btn_Awards_Auction);
} // namespace
