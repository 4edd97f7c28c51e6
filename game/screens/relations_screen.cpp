/*
 * Binds the eight relationship panels to their layout gadgets, shows the stored relationships as
 * bars and turns the user's picks into changes of the "relations" table. SetUpRelationsGlobals has
 * to run first; SetUpScreen_Relations then fills the bars, and UpdateRelationProgressBars ends in
 * SetUpCombos, which decides what may be picked. The dispatch rows lead each pick to an action
 * that checks its waiting time, stamps the day and changes one or more relationships. Two view
 * flags let the boss and girlfriend panels stand for a second relationship each, and drawing as
 * well as actions read them.
 */
#include "game/screens/relations_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/life/relationships.h"
#include "game/model/achievement.h"
#include "game/model/text_placeholders.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/newspaper.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/loaders.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gadget_references.h"
#include "platform/draw2d.h"

#include <string>

vek_TPanel* pan_RelationsBoss = nullptr;
vek_TPanel* pan_RelationsTeam = nullptr;
vek_TPanel* pan_RelationsFans = nullptr;
vek_TPanel* pan_RelationsSponsors = nullptr;
vek_TPanel* pan_RelationsFamily = nullptr;
vek_TPanel* pan_RelationsFriends = nullptr;
vek_TPanel* pan_RelationsGirlfriend = nullptr;
vek_TPanel* pan_RelationsMedia = nullptr;
vek_TProgressBar* prg_Boss = nullptr;
vek_TProgressBar* prg_Team = nullptr;
vek_TProgressBar* prg_Fans = nullptr;
vek_TProgressBar* prg_Sponsors = nullptr;
vek_TProgressBar* prg_Family = nullptr;
vek_TProgressBar* prg_Friends = nullptr;
vek_TProgressBar* prg_Girlfriend = nullptr;
vek_TProgressBar* prg_Media = nullptr;
vek_TCanvas* can_ImgBoss = nullptr;
vek_TCanvas* can_ImgTeam = nullptr;
vek_TCanvas* can_ImgFans = nullptr;
vek_TCanvas* can_ImgSponsors = nullptr;
vek_TCanvas* can_ImgFamily = nullptr;
vek_TCanvas* can_ImgFriends = nullptr;
vek_TCanvas* can_ImgGirlfriend = nullptr;
vek_TCanvas* can_ImgMedia = nullptr;
vek_TComboBox* cmb_Actions_Boss = nullptr;
vek_TButton* btn_Actions_Team = nullptr;
vek_TComboBox* cmb_Actions_Team = nullptr;
vek_TButton* btn_Actions_Fans = nullptr;
vek_TComboBox* cmb_Actions_Fans = nullptr;
vek_TComboBox* cmb_Actions_Sponsors = nullptr;
vek_TButton* btn_Actions_Family = nullptr;
vek_TButton* btn_Actions_Friends = nullptr;
vek_TComboBox* cmb_Actions_Media = nullptr;
vek_TButton* btn_RelationsBossView = nullptr;
vek_TLabel* lbl_Boss = nullptr;
vek_TButton* btn_Actions_Girlfriend = nullptr;
vek_TComboBox* cmb_Actions_Girlfriend = nullptr;
vek_TButton* btn_RelationsGirlView = nullptr;
vek_TLabel* lbl_Girl = nullptr;

// Both flags are flipped by the "+" buttons and set back to 1 in SetUpRelationsGlobals only, so
// the chosen view is kept while the user visits other screens.
int gRelationsBossView = 1;
int gRelationsGirlView = 1;

namespace {

// The pictures of the eight panels, in the order of the bars.
std::array<ImagePtr, 8> gRelationImages;

// One panel with its parts. The fields point at the global gadget pointers, not at the gadgets,
// because the table is built while those globals are still null. SetUpRelationsGlobals writes
// through them, and later readers see whatever the globals hold at that moment, including null.
struct TRelationPanel {
    vek_TPanel** panel;
    vek_TProgressBar** bar;
    vek_TCanvas** canvas;
    const char* name;   // boss, team, ... as in the layout paths and picture names
    // Capitalised form for the picture file and the canvas name: "Boss" gives
    // Media/Relations/Boss.png and can_ImgBoss.
    const char* picture;
};
// The position in this table is also the index into gRelationImages and the number the draw
// callbacks carry. It is not a Relation id, so don't use one for the other. A further panel needs
// both array sizes raised.
const std::array<TRelationPanel, 8> kPanels = {{
    {&pan_RelationsBoss, &prg_Boss, &can_ImgBoss, "boss", "Boss"},
    {&pan_RelationsTeam, &prg_Team, &can_ImgTeam, "team", "Team"},
    {&pan_RelationsFans, &prg_Fans, &can_ImgFans, "fans", "Fans"},
    {&pan_RelationsSponsors, &prg_Sponsors, &can_ImgSponsors, "sponsors", "Sponsors"},
    {&pan_RelationsFamily, &prg_Family, &can_ImgFamily, "family", "Family"},
    {&pan_RelationsFriends, &prg_Friends, &can_ImgFriends, "friends", "Friends"},
    {&pan_RelationsGirlfriend, &prg_Girlfriend, &can_ImgGirlfriend, "girlfriend", "Girlfriend"},
    {&pan_RelationsMedia, &prg_Media, &can_ImgMedia, "media", "Media"},
}};

// The game date as a running day number, so that waiting times can be tested by plain subtraction.
int Today()
{
    return TDateTime::Conv_Date2Julian(dateGame);
}

void ShowBar(vek_TProgressBar* bar, float value)
{
    const int v = static_cast<int>(value);
    SetBar(bar, v, std::to_string(v) + "%");
}

// A gadget the layout lacks is passed over, so callers need no null test of their own.
void Show(vek_TGadget* g, bool shown)
{
    if (g) shown ? g->Show() : g->Hide();
}

// The praise combos keep their two items; a refill leaves no item chosen,
// so that the same pick acts again next time.
void FillPraiseCombo(vek_TComboBox* combo)
{
    if (!combo) return;
    combo->ClearItems();
    // The position matters: ComboRelationActionPraiseCriticize takes entry 0 for praise and entry
    // 1 for criticism.
    combo->AddItem(GetLocaleText("Praise"), 0);
    combo->AddItem(GetLocaleText("Criticize"), 1);
}

// Runs as the draw callback of the canvas at this table index. The picture and canvas are looked
// up on each draw, so a picture that did not load or a cleared canvas pointer simply draws
// nothing.
void DrawRelationImage(int index)
{
    const ImagePtr& img = gRelationImages[static_cast<std::size_t>(index)];
    vek_TCanvas* canvas = *kPanels[static_cast<std::size_t>(index)].canvas;
    if (!img || !canvas) return;
    SetDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    // One pixel is left free on every side: a canvas of 62 by 82 gets a picture of 60 by 80 at 1,
    // 1.
    DrawImageRect(img, 1, 1, canvas->gW - 2, canvas->gH - 2);
}

// The text keys for one target and the relationship row that the story changes. The row can differ
// from the id asked for, as it does for the national boss.
struct THeadline {
    const char* praise;
    const char* criticize;
    int row;
};

// lang-keys
THeadline HeadlineOf(int id)
{
    // Ids without a case of their own end in the media default, so Family or Friends would print a
    // media story and change the media row. Pass only the five ids that have a praise combo.
    switch (id) {
    case Relation::Boss:
        // The class is tested before the view flag, so the national boss is reached only with
        // PlayerClass 0 and the boss view at 0.
        if (PlayerClass != 0) return {"CHEADLINE_PRAISECHAIRMAN", "CHEADLINE_CRITICIZECHAIRMAN", Relation::Boss};
        if (gRelationsBossView == 0)
            return {"CHEADLINE_PRAISEBOSS_INT", "CHEADLINE_CRITICIZEBOSS_INT", Relation::NationalBoss};
        return {"CHEADLINE_PRAISEBOSS", "CHEADLINE_CRITICIZEBOSS", Relation::Boss};
    case Relation::Team: return {"CHEADLINE_PRAISETEAM", "CHEADLINE_CRITICIZETEAM", Relation::Team};
    case Relation::Fans: return {"CHEADLINE_PRAISEFANS", "CHEADLINE_CRITICIZEFANS", Relation::Fans};
    case Relation::Sponsors: return {"CHEADLINE_PRAISESPONSORS", "CHEADLINE_CRITICIZESPONSORS", Relation::Sponsors};
    default: return {"CHEADLINE_PRAISEMEDIA", "CHEADLINE_CRITICIZEMEDIA", Relation::Media};
    }
}

} // namespace

// Fetches the gadgets by their layout paths, loads the pictures and puts both views back to 1. The
// four-way split of the texts is left to the screen's set-up: here only the praise combos get
// items, because the girlfriend combo's items depend on the relationship of the day.
void SetUpRelationsGlobals()
{
    AppLog("Include Relations");
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        const TRelationPanel& p = kPanels[i];
        const std::string name = std::string("relations_") + p.name;
        *p.panel = vek_GetGadgetAs<vek_TPanel>(name);
    }
    // The canvases are created as children of the panels found in the first loop; without a panel
    // there is no canvas either.
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        const TRelationPanel& p = kPanels[i];
        const std::string name = std::string("relations_") + p.name;
        *p.bar = vek_GetGadgetAs<vek_TProgressBar>(name + "/prg_" + p.name);
        // A picture that fails to load needs no handling here, since DrawRelationImage tests it
        // before drawing.
        gRelationImages[i] = LoadMyImage(std::string("Media/Relations/") + p.picture + ".png");
        *p.canvas = *p.panel ? vek_CreateCanvas(std::string("can_Img") + p.picture, 10, 13, 62, 82, *p.panel)
                             : nullptr;
        if (*p.canvas) {
            (*p.canvas)->SetBackground(0);
            // Captured by value, because the callback runs long after this loop has ended.
            const int index = static_cast<int>(i);
            (*p.canvas)->SetDraw([index] { DrawRelationImage(index); });
        }
    }
    cmb_Actions_Boss = vek_GetGadgetAs<vek_TComboBox>("relations_boss/cmb_action");
    FillPraiseCombo(cmb_Actions_Boss);
    btn_Actions_Team = vek_GetGadgetAs<vek_TButton>("relations_team/btn_action");
    cmb_Actions_Team = vek_GetGadgetAs<vek_TComboBox>("relations_team/cmb_action");
    FillPraiseCombo(cmb_Actions_Team);
    btn_Actions_Fans = vek_GetGadgetAs<vek_TButton>("relations_fans/btn_action");
    cmb_Actions_Fans = vek_GetGadgetAs<vek_TComboBox>("relations_fans/cmb_action");
    FillPraiseCombo(cmb_Actions_Fans);
    cmb_Actions_Sponsors = vek_GetGadgetAs<vek_TComboBox>("relations_Sponsors/cmb_action");
    FillPraiseCombo(cmb_Actions_Sponsors);
    btn_Actions_Family = vek_GetGadgetAs<vek_TButton>("relations_Family/btn_action");
    btn_Actions_Friends = vek_GetGadgetAs<vek_TButton>("relations_Friends/btn_action");
    cmb_Actions_Media = vek_GetGadgetAs<vek_TComboBox>("relations_Media/cmb_action");
    FillPraiseCombo(cmb_Actions_Media);
    btn_RelationsBossView = vek_GetGadgetAs<vek_TButton>("relations_Boss/btn_view");
    SetButtonText(btn_RelationsBossView, "+");
    lbl_Boss = vek_GetGadgetAs<vek_TLabel>("relations_Boss/lbl_name");
    btn_Actions_Girlfriend = vek_GetGadgetAs<vek_TButton>("relations_girlfriend/btn_action");
    // Left empty here; SetUpCombos gives it its two items according to whether the user is
    // married.
    cmb_Actions_Girlfriend = vek_GetGadgetAs<vek_TComboBox>("relations_Girlfriend/cmb_action");
    btn_RelationsGirlView = vek_GetGadgetAs<vek_TButton>("relations_Girlfriend/btn_view");
    SetButtonText(btn_RelationsGirlView, "+");
    lbl_Girl = vek_GetGadgetAs<vek_TLabel>("relations_Girlfriend/lbl_name");
    gRelationsBossView = 1;
    gRelationsGirlView = 1;
    // Filling combos can queue select events. Dropping them keeps the dispatcher from taking the
    // set-up for picks by the user.
    DiscardGuiEvents();
}

// Serves both the first showing of the screen and the "+" buttons, which call it again after
// flipping a view. The bars come first, since their update also settles which combos and buttons
// are shown; the fading of the spend-time buttons follows.
int SetUpScreen_Relations()
{
    SetUpTitleBar();
    for (const TRelationPanel& p : kPanels)
        if (*p.bar) (*p.bar)->SetTextColour(128, 128, 128);
    UpdateRelationProgressBars();
    UpdateSpendTimeButtons();
    return 0;
}

// Writes all values, then the colours, then calls SetUpCombos. That order has to stay: without a
// club SetUpCombos sets some of the bars just filled back to 0, and running it earlier would let
// the stored values show again.
int UpdateRelationProgressBars()
{
    UpdateProgressTitle(1);
    ShowBar(prg_Team, GetRelationship(Relation::Team));
    ShowBar(prg_Fans, GetRelationship(Relation::Fans));
    ShowBar(prg_Sponsors, GetRelationship(Relation::Sponsors));
    ShowBar(prg_Family, GetRelationship(Relation::Family));
    ShowBar(prg_Friends, GetRelationship(Relation::Friends));
    ShowBar(prg_Media, GetRelationship(Relation::Media));
    // View 0 puts the national boss's value and name into the same bar and label that otherwise
    // serve the club's boss.
    if (gRelationsBossView == 0) {
        ShowBar(prg_Boss, GetRelationship(Relation::NationalBoss));
        SetLabelText(lbl_Boss, GetLocaleText("National Boss"));
    } else {
        ShowBar(prg_Boss, GetRelationship(Relation::Boss));
        // Only PlayerClass 0 can switch to the national boss; any other class sees a chairman and
        // no "+" button.
        Show(btn_RelationsBossView, PlayerClass == 0);
        SetLabelText(lbl_Boss, GetLocaleText(PlayerClass == 0 ? "Boss" : "Chairman"));
    }
    if (gRelationsGirlView == 0) {
        ShowBar(prg_Girlfriend, GetRelationship(Relation::Children));
        // The label carries the number of children, as in "Children (2)", while the bar shows the
        // relationship with them.
        SetLabelText(lbl_Girl, GetLocaleText("Children") + " (" + std::to_string(GetNoofChildren()) + ")");
    } else {
        ShowBar(prg_Girlfriend, GetRelationship(Relation::Girlfriend));
        SetLabelText(lbl_Girl, GetLocaleText(Married() ? "Wife" : "Girlfriend"));
    }
    for (const TRelationPanel& p : kPanels) SetProgressColour(*p.bar);
    SetUpCombos();
    return 0;
}

// Decides which actions are on offer from the girlfriend view, the club and the sponsors'
// relationship. It changes only what is shown and leaves the stored relationships alone.
int SetUpCombos()
{
    // Emptied before the branches, so that no items from an earlier marriage state survive in any
    // of them.
    if (cmb_Actions_Girlfriend) cmb_Actions_Girlfriend->ClearItems();
    if (gRelationsGirlView == 0) {
        Show(cmb_Actions_Girlfriend, false);
        // Children have no combo, only the spend-time button, and that only while their
        // relationship is above 0.
        Show(btn_Actions_Girlfriend, GetRelationship(Relation::Children) > 0);
    } else if (GetRelationship(Relation::Girlfriend) > 0) {
        Show(cmb_Actions_Girlfriend, true);
        Show(btn_Actions_Girlfriend, true);
        if (cmb_Actions_Girlfriend) {
            const bool married = Married() != 0;
            // ComboRelationActionGirlfriend goes by these positions: entry 0 ends the relationship
            // or marriage, entry 1 takes it one step further.
            cmb_Actions_Girlfriend->AddItem(GetLocaleText(married ? "End Marriage" : "End Relationship"), 0);
            cmb_Actions_Girlfriend->AddItem(GetLocaleText(married ? "Make Babies" : "Get Married"), 1);
        }
    } else {
        Show(cmb_Actions_Girlfriend, false);
        Show(btn_Actions_Girlfriend, false);
    }
    // A user without a club has no club boss, team or fans, so their bars read 0 whatever the
    // table holds. The boss bar is spared in view 0, where it belongs to the national boss.
    if (PlayerClubId == 0) {
        if (gRelationsBossView == 1) {
            ShowBar(prg_Boss, 0);
            // The caller has already coloured the bars for the stored values, so a bar set to 0
            // here has to be coloured again.
            SetProgressColour(prg_Boss);
            Show(cmb_Actions_Boss, false);
        }
        for (vek_TProgressBar* bar : {prg_Team, prg_Fans}) {
            ShowBar(bar, 0);
            SetProgressColour(bar);
        }
        Show(cmb_Actions_Team, false);
        Show(cmb_Actions_Fans, false);
    } else {
        Show(cmb_Actions_Boss, true);
        Show(cmb_Actions_Team, true);
        Show(cmb_Actions_Fans, true);
    }
    // With the sponsors at exactly 0 there is nobody to praise or criticize, and the combo
    // disappears.
    if (GetRelationship(Relation::Sponsors) == 0) Show(cmb_Actions_Sponsors, false);
    else Show(cmb_Actions_Sponsors, true);
    DiscardGuiEvents();
    return 0;
}

// Two waits guard the papers: 28 days for the same target and 7 days between any two stories.
// After a story about the team on day 100, the fans are refused on day 105 and accepted on day
// 107, the team itself only from day 128. The test also records the day, so call it once per
// attempt.
int CheckRecentLastMediaAction(int id)
{
    const int today = Today();
    if (today - GetDatabaseInt("lastaction", "relations", id) < 28 ||
        today - GetDatabaseInt("lastaction", "relations", Relation::Media) < 7) {
        Screens().DoMessage("CMESSAGE_PRAISETOOMUCH", "", "", 0);
        // A refused attempt costs 5 with the media but stamps nothing, so trying too early does
        // not lengthen the wait.
        UpdateRelationship(Relation::Media, -5);
        return 1;
    }
    // Only the shared media row is stamped here; ComboRelationActionPraiseCriticize stamps the
    // target's own row once the story goes ahead.
    UpdateDatabaseInt("relations", "lastaction", today, Relation::Media);
    return 0;
}

int CheckRecentLastSpendTimeAction(int id)
{
    const int today = Today();
    // A difference below 1 means the same day: stamped on day 100, the row is refused on day 100
    // and free again on day 101.
    if (today - GetDatabaseInt("lastspendtime", "relations", id) < 1) {
        Screens().DoMessage("CMESSAGE_SPENDTOOMUCHTIME", "", "", 0);
        return 1;
    }
    UpdateDatabaseInt("relations", "lastspendtime", today, id);
    return 0;
}

// Takes one pick from a praise combo to the printed story. The waiting times are checked first,
// then the media's goodwill; after that the target's row is stamped, the story printed and the
// relationship changed. Every early exit returns 0 as well, so the result tells nothing about
// success.
int ComboRelationActionPraiseCriticize(vek_TComboBox* combo, int id)
{
    // Must be read before the refill, which wipes the selection. A missing combo counts as no
    // pick.
    const int entry = combo ? combo->SelectedItem() : -1;
    // The pick is acted on once: the combo shows no choice afterwards.
    FillPraiseCombo(combo);
    DiscardGuiEvents();
    if (entry != 0 && entry != 1) return 0;
    const bool criticize = entry == 1;
    if (CheckRecentLastMediaAction(id) == 1) return 0;
    // Below 10 the media print nothing about anyone.
    if (GetRelationship(Relation::Media) < 10) {
        Screens().DoMessage("CMESSAGE_MEDIALOW", "", "", 0);
        return 0;
    }
    // The media like a quarrel: criticism of any target earns 5 with them, praise earns nothing
    // here.
    if (criticize) UpdateRelationship(Relation::Media, 5);
    // Stamped under the id passed in, even when HeadlineOf moves the change to the national boss.
    // Both bosses therefore share one 28-day wait.
    UpdateDatabaseInt("relations", "lastaction", Today(), id);
    const THeadline h = HeadlineOf(id);
    std::string story = GetLocaleText(criticize ? h.criticize : h.praise);
    // Works on the story in place, so it has to come before the printing.
    ReplaceTextModifiers(story, 0);
    NewsPaper(story);
    // Criticism costs twice what praise gains. When the media themselves are the target, this -10
    // meets the +5 from above on the same row.
    UpdateRelationship(h.row, criticize ? -10.0f : 5.0f);
    return 0;
}

int ComboRelationActionFans()
{
    return SpendTime(Relation::Fans);
}

// Spends cTimeSpend of the user's free time on one relationship, at most once a day over all of
// them. The id plays no part in the checks; it is only handed on to the slot machine, and no
// relationship is changed here.
int SpendTime(int id)
{
    // The fraction is dropped before comparing and storing. Were cTimeSpend 10, a free time of
    // 30.7 would count as 30 and leave 20.
    const int freetime = static_cast<int>(GetDatabaseFloat("freetime", "personhealth", PlayerId));
    if (static_cast<float>(freetime) < cTimeSpend) {
        Screens().DoMessage("CMESSAGE_NOFREETIME", "", "", 0);
    } else {
        bool refused = false;
        // Each check that passes also stamps its row, so one accepted visit marks all six rows
        // with today. A second visit on the same day, to whomever, is then refused at the first
        // row and costs no time.
        for (int row : {Relation::Team, Relation::Fans, Relation::Family, Relation::Friends, Relation::Girlfriend,
                        Relation::Children})
            if (CheckRecentLastSpendTimeAction(row) == 1) {
                refused = true;
                break;
            }
        if (!refused) {
            UpdateDatabaseFloat("personhealth", "freetime",
                                static_cast<float>(static_cast<int>(static_cast<float>(freetime) - cTimeSpend)),
                                PlayerId);
            // The hook takes over from here with the chosen id. It may be unset, which is noted in
            // the log.
            if (ShellHooks().setUpSlotMachine) ShellHooks().setUpSlotMachine(id);
            else AppLog("SpendTime: no slot machine installed");
        }
    }
    // Runs after refusals too, so the title bar and the fading of the buttons always match the
    // database.
    UpdateProgressTitle(1);
    UpdateSpendTimeButtons();
    return 0;
}

// Fades all five buttons together as soon as one of the rows carries today's stamp; one is enough,
// because SpendTime stamps them in one go. The alpha is more than looks: the guarded dispatch rows
// react only at alpha 1, so another value for the normal state would disable the buttons.
int UpdateSpendTimeButtons()
{
    float alpha = 1.0f;
    const int today = Today();
    for (int row : {Relation::Fans, Relation::Family, Relation::Friends, Relation::Girlfriend, Relation::Children})
        if (GetDatabaseInt("lastspendtime", "relations", row) == today) alpha = 0.5f;
    for (vek_TButton* b : {btn_Actions_Team, btn_Actions_Fans, btn_Actions_Family, btn_Actions_Friends,
                           btn_Actions_Girlfriend})
        SetGadgetAlpha(b, alpha);
    return 0;
}

// Handles both entries of the girlfriend combo. The relationship value, marriage state and day are
// read once before anything is changed, so the branches judge the state at the time of the pick.
// All paths past the first test end in a full refresh, which also empties the combo of its choice.
int ComboRelationActionGirlfriend()
{
    const int entry = cmb_Actions_Girlfriend ? cmb_Actions_Girlfriend->SelectedItem() : -1;
    // In the children view, or with nothing picked, only the combo is rebuilt.
    if (gRelationsGirlView != 1 || (entry != 0 && entry != 1)) {
        SetUpCombos();
        return 0;
    }
    TScreensPort& ui = Screens();
    const float g = GetRelationship(Relation::Girlfriend);
    const bool married = Married() != 0;
    const int today = Today();
    // Anything but 1 from the question means no: the other branches need entry 1, so only the
    // refresh at the end runs.
    if (entry == 0 && ui.Message("CMESSAGE_ENDRELATIONSHIPCHECK", "", "", 0) == 1) {
        if (!married) {
            ui.DoMessage("CMESSAGE_ENDRELATIONSHIP", "", "", 0);
            UpdateRelationship(Relation::Family, -10);
            UpdateRelationship(Relation::Friends, -10);
            UpdateRelationship(Relation::Girlfriend, -100, 1);
        } else {
            ui.DoMessage("CMESSAGE_ENDMARRIAGE", "", "", 0);
            // "details" on the girlfriend row is the marriage mark: 1 is written at the wedding, 0
            // at the divorce.
            UpdateDatabaseInt("relations", "details", 0, Relation::Girlfriend);
            UpdateRelationship(Relation::Girlfriend, -100, 1);
            UpdateRelationship(Relation::Family, -20);
            UpdateRelationship(Relation::Friends, -20);
            // Divorce takes half the cash: with 100000 in hand, 50000 goes.
            UpdateCash(-(GetCash() / 2), 1);
        }
    } else if (entry == 1 && !married) {
        // A proposal has three outcomes: above 95 she accepts, above 30 up to and including 95 she
        // refuses for 10 points, and at 30 or less it costs 100. A value of exactly 95 is thus
        // still a refusal.
        if (g > 95) {
            ui.DoMessage("CMESSAGE_MARRIAGE", "", "", 0);
            UpdateRelationship(Relation::Girlfriend, 5);
            UpdateRelationship(Relation::Family, 10);
            UpdateRelationship(Relation::Friends, 10);
            UpdateDatabaseInt("relations", "details", 1, Relation::Girlfriend);
            TAchievement::CheckAchievement(46);
            // The wedding day starts the wait for the first child, which is counted from this same
            // column.
            UpdateDatabaseInt("relations", "lastaction", today, Relation::Girlfriend);
        } else if (g > 30) {
            ui.DoMessage("CMESSAGE_MARRIAGE_REFUSAL", "", "", 0);
            UpdateRelationship(Relation::Girlfriend, -10);
        } else {
            ui.DoMessage("CMESSAGE_MARRIAGE_BACKFIRE", "", "", 0);
            UpdateRelationship(Relation::Girlfriend, -100);
        }
    } else if (entry == 1) {
        const int children = GetNoofChildren();
        // The first child needs 90 days from the wedding, each later one 270 from the child
        // before, since every birth stamps the day anew. Married on day 1000, the couple can have
        // a first child from day 1090; if it comes that day, the next is possible from day 1360.
        const int wait = children == 0 ? 90 : 270;
        // The wait is tested before the relationship, so asking too early costs 10 even when she
        // would have agreed.
        if (today - GetDatabaseInt("lastaction", "relations", Relation::Girlfriend) < wait) {
            ui.DoMessage(children == 0 ? "CMESSAGE_BABIESTOOSOON1" : "CMESSAGE_BABIESTOOSOON2", "", "", 0);
            UpdateRelationship(Relation::Girlfriend, -10);
        } else if (g > 95) {
            ui.DoMessage("CMESSAGE_MAKEBABIES", "", "", 0);
            TAchievement::CheckAchievement(47);
            // The number of children is kept in "details" of the children's own row.
            UpdateDatabaseInt("relations", "details", children + 1, Relation::Children);
            UpdateDatabaseInt("relations", "lastaction", today, Relation::Girlfriend);
        } else {
            ui.DoMessage("CMESSAGE_BABY_REFUSAL", "", "", 0);
            UpdateRelationship(Relation::Girlfriend, -10);
        }
    }
    UpdateRelationProgressBars();
    return 0;
}

// One button serves both views, so the view flag decides whom the time is spent with.
int ButtonRelationActionGirlfriend()
{
    return SpendTime(gRelationsGirlView == 0 ? Relation::Children : Relation::Girlfriend);
}

// Registers the screen's set-up and ties each gadget to its action. The handlers name the global
// pointers instead of capturing them, so they use the combo that is current when the event
// arrives.
void AddRelationsDispatchRows()
{
    // The key has to match the name that the btn_Relations row passes to ShowScreen.
    ShellHooks().setUpScreen["relationscreen"] = [] { SetUpScreen_Relations(); };
    constexpr int kSelect = vek_EventGadgetSelect;
    // Spend-time buttons act only at alpha 1: one action a day.
    constexpr bool kGuard = true;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Relations, true,
                    [](TFixture*) { ShowScreen("relationscreen", "CMESSAGETIP_RELATIONS"); }),
        DispatchRow(kSelect, cmb_Actions_Boss, false,
                    [](TFixture*) { ComboRelationActionPraiseCriticize(cmb_Actions_Boss, Relation::Boss); }),
        DispatchRow(kSelect, cmb_Actions_Team, false,
                    [](TFixture*) { ComboRelationActionPraiseCriticize(cmb_Actions_Team, Relation::Team); }),
        DispatchRow(kSelect, cmb_Actions_Fans, false,
                    [](TFixture*) {
                        if (cmb_Actions_Fans && cmb_Actions_Fans->SelectedItem() == 2)
                            ComboRelationActionFans();
                        else
                            ComboRelationActionPraiseCriticize(cmb_Actions_Fans, Relation::Fans);
                    }),
        DispatchRow(kSelect, cmb_Actions_Sponsors, false,
                    [](TFixture*) { ComboRelationActionPraiseCriticize(cmb_Actions_Sponsors, Relation::Sponsors); }),
        DispatchRow(kSelect, cmb_Actions_Media, false,
                    [](TFixture*) { ComboRelationActionPraiseCriticize(cmb_Actions_Media, Relation::Media); }),
        DispatchRow(kSelect, btn_Actions_Team, false, [](TFixture*) { SpendTime(Relation::Team); }, kGuard),
        DispatchRow(kSelect, btn_Actions_Fans, false, [](TFixture*) { SpendTime(Relation::Fans); }, kGuard),
        DispatchRow(kSelect, btn_Actions_Family, false, [](TFixture*) { SpendTime(Relation::Family); }, kGuard),
        DispatchRow(kSelect, btn_Actions_Friends, false, [](TFixture*) { SpendTime(Relation::Friends); }, kGuard),
        DispatchRow(kSelect, cmb_Actions_Girlfriend, false, [](TFixture*) { ComboRelationActionGirlfriend(); }),
        DispatchRow(kSelect, btn_Actions_Girlfriend, false, [](TFixture*) { ButtonRelationActionGirlfriend(); },
                    kGuard),
        DispatchRow(kSelect, btn_RelationsBossView, false,
                    [](TFixture*) {
                        gRelationsBossView = gRelationsBossView == 0 ? 1 : 0;
                        // The whole screen is set up again, because the flag changes the bar, the
                        // label and the actions on offer.
                        SetUpScreen_Relations();
                    }),
        DispatchRow(kSelect, btn_RelationsGirlView, false,
                    [](TFixture*) {
                        gRelationsGirlView = gRelationsGirlView == 0 ? 1 : 0;
                        SetUpScreen_Relations();
                    }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists for its initialiser, which hands over the pointers at program start; its
// value is not read. A gadget pointer added to this unit belongs in the list too, or it would
// still point at the old gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_RelationsBoss, pan_RelationsTeam, pan_RelationsFans, pan_RelationsSponsors, pan_RelationsFamily,
                     pan_RelationsFriends, pan_RelationsGirlfriend, pan_RelationsMedia, prg_Boss, prg_Team, prg_Fans, prg_Sponsors,
                     prg_Family, prg_Friends, prg_Girlfriend, prg_Media, can_ImgBoss, can_ImgTeam, can_ImgFans, can_ImgSponsors,
                     can_ImgFamily, can_ImgFriends, can_ImgGirlfriend, can_ImgMedia, cmb_Actions_Boss, btn_Actions_Team,
                     cmb_Actions_Team, btn_Actions_Fans, cmb_Actions_Fans, cmb_Actions_Sponsors, btn_Actions_Family,
                     btn_Actions_Friends, cmb_Actions_Media, btn_RelationsBossView, lbl_Boss, btn_Actions_Girlfriend,
                     cmb_Actions_Girlfriend, btn_RelationsGirlView, lbl_Girl);
} // namespace
