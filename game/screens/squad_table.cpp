/*
 * Fills the squad table and the person selector from a club's squad, one row per person who passes
 * the position and side filters, in the columns of the chosen view. SetUpPanel_Squad drives it: it
 * sorts, clears and walks the squad, CheckPlayerSide filters and DisplayPlayer appends the row.
 * Table row i, selector item i and personlist entry i are the same person, which is how
 * TableSelectPlayer gets from a click to an id. A change of filter or view rebuilds all three.
 * SetUpSquadGlobals has to look up the gadgets first.
 */
#include "game/screens/squad_table.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/model/model_codes.h"
#include "game/ports.h"
#include "game/screens/club_selectors.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/squad_selection.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/game_images.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TPanel* pan_Squad = nullptr;
vek_TTable* tbl_Squad = nullptr;
vek_TComboBox* cmb_FilterPos = nullptr;
vek_TComboBox* cmb_FilterSide = nullptr;
vek_TComboBox* cmb_SquadView = nullptr;
vek_TButton* btn_Squad_ProfPerson = nullptr;
vek_TButton* btn_AutoPick = nullptr;
vek_TButton* btn_SqdExpand = nullptr;
vek_TButton* btn_Squad_PersonStats = nullptr;

namespace {

// lang-keys
const char* const kPositionFilters[] = {"All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers"};
// lang-keys
const char* const kSideFilters[] = {"All Sides", "Left", "Center", "Right"};
// lang-keys
const char* const kViews[] = {"Form", "Skills", "PhyTacTec", "Mental", "Health", "GoalKeeping", "Contract"};
// The four views of a quick match.
constexpr int kQuickMatchViews[] = {SquadView::Skills, SquadView::PhyTacTec, SquadView::Mental,
                                    SquadView::GoalKeeping};

// Thirteen widths, 460 in all: four lead columns, eight ratings and the energy. The four views
// that share them have thirteen headings and cells each, so a column added to one view needs
// widths of its own.
const std::vector<int> kWideViewWidths = {24, 140, 42, 32, 24, 24, 24, 24, 24, 24, 24, 24, 30};

void Flush()
{
    vek_FlushEvents();
}

// Cuts the fraction off rather than rounding, so a rating of 7.9 is shown as 7.
int Whole(float v)
{
    return static_cast<int>(v);
}

std::string Num(float v)
{
    return IntToText(Whole(v));
}

// The second position counts as much as the main one, so a person with codes 3 and 4 is listed
// under both defenders and midfielders.
bool HasPosition(const TPerson& p, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (p.m_Position == c || p.m_SecondPosition == c) return true;
    return false;
}

// The filter is the item number in kPositionFilters, so the two have to change together. Item 0
// and a negative number (nothing selected) let everyone through.
bool PositionAdmits(const TPerson& p, int filter)
{
    switch (filter) {
    case 1: return HasPosition(p, {PositionCode::Goalkeeper});
    case 2: return HasPosition(p, {2, 3});
    case 3: return HasPosition(p, {4, 5, 6});
    case 4: return HasPosition(p, {7, 8});
    default: return true;
    }
}

// The cases give the side codes: 0 left, 1 right, 2 centre, 3 left and right, 4 left and centre, 5
// right and centre, 6 all three. Code 4 thus appears under Left and Center but not under Right.
bool SideAdmits(int side, int filter)
{
    switch (filter) {
    case 1: return side == 0 || side == 3 || side == 4 || side == 6;
    case 2: return side == 2 || side == 4 || side == 5 || side == 6;
    case 3: return side == 1 || side == 3 || side == 5 || side == 6;
    default: return true;
    }
}

bool NationalView()
{
    return ViewClub && ViewClub->m_NationalTeam != 0;
}

std::vector<std::string> Headings(std::initializer_list<const char*> keys)
{
    std::vector<std::string> out;
    for (const char* k : keys) out.push_back(GetLocaleText(k));
    return out;
}

// The first four cells of every view but "Contract".
std::vector<std::string> LeadCells(const TPerson& p)
{
    // Stays empty when no club is viewed or it has no formation; the cell is still added, so the
    // columns do not shift.
    std::string tactical;
    if (ViewClub && ViewClub->m_Formation) tactical = GetTacticsPositionString(p.m_SelectionNo, *ViewClub->m_Formation);
    return {tactical, p.GetFullName(), p.GetPosString(), p.GetSideString()};
}

} // namespace

std::string InjuryText(int type)
{
    switch (type) {
    case 1: return GetLocaleText("Slight");
    case 2: return GetLocaleText("Moderate");
    case 3: return GetLocaleText("Bad");
    case 4: return GetLocaleText("Serious");
    default: return "";
    }
}

// Up to 14 days are given in days, more in whole weeks with the rest dropped: 14 stays 14 days,
// while 15 and 20 both become 2 weeks. Zero gives an empty cell.
std::string InjuryLengthText(int days)
{
    if (days == 0) return "";
    if (days > 14) return IntToText(days / 7) + GetLocaleText("sla_weeks");
    return IntToText(days) + GetLocaleText("sla_days");
}

namespace {

// The cells and headings of one row in a view; sets the table's columns.
std::vector<std::string> ViewRow(const TPerson& p, int view)
{
    // Headings and widths are set again with every row, in the same case that builds the cells;
    // within a view the three must agree in number and order. Without a table the cells are still
    // built.
    std::vector<std::string> cells;
    const auto lead = [&] { cells = LeadCells(p); };
    const auto keeperOnly = HasPosition(p, {PositionCode::Goalkeeper});
    // Codes from 2 up are the outfield ones, as in PositionAdmits; this holds only if both
    // positions are lower.
    const bool noOutfield = p.m_Position < 2 && p.m_SecondPosition < 2;
    switch (view) {
    case SquadView::Form: {
        lead();
        int apps = 0, goals = 0, motm = 0;
        float rating = 0;
        // A national team's table counts internationals alone, a club's adds up league, cup and
        // continental matches.
        const std::vector<int> kinds = NationalView() ? std::vector<int>{StatsIndex::International}
                                                      : std::vector<int>{StatsIndex::League, StatsIndex::Cup,
                                                                         StatsIndex::Continental};
        for (int k : kinds) {
            apps += p.m_AppStarted[k] + p.m_AppOnAsSub[k];
            goals += p.m_Goals[k];
            motm += p.m_MOTM[k];
            // Despite its name the field is treated as a sum of ratings: 70 from 10 matches and 14
            // from 2 give 84 / 12, an average of 7.
            rating += p.m_AverageRating[k];
        }
        // Without appearances a fixed text replaces a division by zero.
        const std::string average = apps <= 0 ? "0.0" : GetFloatAsString(rating / static_cast<float>(apps), 1);
        // A keeper's goals column holds the goals he conceded, as a negative
        // count: under "goals" it would read as goals scored.
        const std::string scored = p.m_Position == PositionCode::Goalkeeper ? "-" : IntToText(goals);
        cells.insert(cells.end(), {IntToText(apps), scored, IntToText(motm), p.GetClubFormString(),
                                   average, Num(p.m_Confidence), Num(p.m_EnergyF)});
        if (tbl_Squad) {
            // lang-keys
            tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_Appearances",
                                                  "tla_Goals", "tla_ManOfTheMatch",
                                                  NationalView() ? "tla_InternationalForm" : "Form", "tla_Rating",
                                                  "tla_Confidence", "tla_Energy"}));
            tbl_Squad->SetColumnWidthAll({24, 130, 42, 32, 25, 25, 25, 84, 29, 25, 25});
        }
        break;
    }
    case SquadView::Skills:
    case SquadView::GoalKeeping: {
        lead();
        // Both views read the same seven fields, and the keeper headings give them another
        // meaning: tackling is shown as bravery, shooting as handling, passing as distribution and
        // so on. The order here must suit both heading lists.
        const float values[] = {p.m_AbTacklingF, p.m_AbShootingF, p.m_AbPassingF, p.m_AbDribblingF,
                                p.m_AbHeadingF,  p.m_AbCrossingF, p.m_AbSetPieceF};
        // Skills shows dashes for a person without an outfield position, GoalKeeping for one
        // without the keeper's. Control and energy are numbers in either case.
        const bool dash = view == SquadView::Skills ? noOutfield : !keeperOnly;
        for (float v : values) cells.push_back(dash ? "-" : Num(v));
        cells.push_back(Num(p.m_AbControlF));
        cells.push_back(Num(p.m_EnergyF));
        if (tbl_Squad) {
            if (view == SquadView::Skills)
                // lang-keys
                tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_Tackling",
                                                      "tla_Shooting", "tla_Passing", "tla_Dribbling", "tla_Heading",
                                                      "tla_Crossing", "tla_SetPiece", "tla_Control", "tla_Energy"}));
            else
                // lang-keys
                tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_Bravery",
                                                      "tla_Handling", "tla_Distribution", "tla_Reflexes",
                                                      "tla_Agility", "tla_Aerial", "tla_Organisation", "tla_Control",
                                                      "tla_Energy"}));
            tbl_Squad->SetColumnWidthAll(kWideViewWidths);
        }
        break;
    }
    case SquadView::PhyTacTec: {
        lead();
        for (float v : {p.m_AbPaceF, p.m_AbAccelerationF, p.m_AbStrengthF, p.m_AbStaminaF, p.m_AbPositioningF,
                        p.m_AbVisionF})
            cells.push_back(Num(v));
        // The cell shows flair plus half the alcohol value, and the stored flair is not changed.
        // The fraction is dropped before and after adding: 12.8 with alcohol 5 gives 12 + 2.5,
        // shown as 14.
        cells.push_back(IntToText(Whole(static_cast<float>(Whole(p.m_AbFlairF)) + p.m_Alcohol / 2.0f)));
        cells.push_back(Num(p.m_AbWeakFootF));
        cells.push_back(Num(p.m_EnergyF));
        if (tbl_Squad) {
            // lang-keys
            tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_Pace",
                                                  "tla_Acceleration", "tla_Strength", "tla_Stamina", "tla_Positioning",
                                                  "tla_Vision", "tla_Flair", "tla_WeakFoot", "tla_Energy"}));
            tbl_Squad->SetColumnWidthAll(kWideViewWidths);
        }
        break;
    }
    case SquadView::Mental: {
        lead();
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (float v : {p.m_AbPotentialF, static_cast<float>(p.m_AbConsistency), static_cast<float>(p.m_AbAggression),
                        static_cast<float>(p.m_AbDetermination), static_cast<float>(p.m_Ego),
                        static_cast<float>(p.m_Flamboyance), static_cast<float>(p.m_Intelligence), p.m_Confidence,
                        p.m_EnergyF})
            cells.push_back(Num(v));
        if (tbl_Squad) {
            // lang-keys
            tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_Potential",
                                                  "tla_Consistency", "tla_Aggression", "tla_Determination", "tla_Ego",
                                                  "tla_Flamboyance", "tla_Intelligence", "tla_Confidence",
                                                  "tla_Energy"}));
            tbl_Squad->SetColumnWidthAll(kWideViewWidths);
        }
        break;
    }
    case SquadView::Health: {
        lead();
        cells.insert(cells.end(), {Num(p.m_FreeTime), Num(p.m_Gambling), Num(p.m_Alcohol), Num(p.m_Drugs),
                                   InjuryText(p.m_InjuryType), InjuryLengthText(p.m_InjuryLength),
                                   IntToText(p.GetAge()), Num(p.m_EnergyF)});
        if (tbl_Squad) {
            // lang-keys
            tbl_Squad->SetColumnTextAll(Headings({"tla_Position", "Player", "tla_Position", "Side", "tla_FreeTime",
                                                  "tla_Gambling", "tla_Alcohol", "tla_Drugs", "Injury", "tla_Length",
                                                  "tla_Age", "tla_Energy"}));
            tbl_Squad->SetColumnWidthAll({24, 140, 42, 32, 25, 25, 25, 24, 48, 24, 24, 30});
        }
        break;
    }
    // Serves Contract and any value without a case. It skips the lead cells and starts with the
    // name, which is why SetUpPanel_Squad passes column 0 instead of 1 to FitTableToPanel for this
    // view.
    default: {
        // A year of 1900 or earlier is taken as no date and shown as dashes.
        const std::string expires =
            p.m_ContractExpires.Year > 1900 ? p.m_ContractExpires.mGet_String("MMM YY") : std::string("--- --");
        std::string clauses;
        if (p.m_ClauseBigClub) clauses += "B ";
        if (p.m_ClauseManagerJob) clauses += "M ";
        if (p.m_ClauseRelegation) clauses += "R";
        cells = {p.GetFullName(),
                 p.GetPosString(),
                 p.GetSideString(),
                 expires,
                 TCurrency::GetStringShort(OpCurrency, p.m_Wage),
                 p.GetStringTransferStatus(),
                 p.m_ClauseMinFee > 0 ? TCurrency::GetStringShort(OpCurrency, p.m_ClauseMinFee) : std::string(),
                 clauses,
                 p.GetStringPlayerValue()};
        if (tbl_Squad) {
            // lang-keys
            tbl_Squad->SetColumnTextAll(Headings({"Player", "tla_Position", "short_Side", "short_ContractExpires",
                                                  "short_Wage", "short_TransferStatus", "short_ClauseMinFee",
                                                  "short_Clause", "short_Value"}));
            tbl_Squad->SetColumnWidthAll({134, 40, 34, 42, 40, 56, 42, 42, 42});
        }
        break;
    }
    }
    return cells;
}

// The first rule that fits decides, since a row has one icon: an injured man shows the injury even
// when he is also banned, and a call-up shows only if nothing else applies. National teams' tables
// leave the call-up out. Null means no icon.
ImagePtr RowIcon(const TPerson& p)
{
    if (p.m_MatchInjured == 1 || p.m_InjuryLength > 0) return img_TableInj;
    if (p.m_MatchYellows == 1) return img_TableYel;
    if (p.m_MatchReds > 0 || p.m_MatchYellows >= 2 || p.GetCurrentBan() != 0) return img_TableRed;
    if (!NationalView() && p.m_InternationalSelection != 0) return img_TableInt;
    return nullptr;
}

bool QuickMatchViews()
{
    return Match().Running() && Match().QuickMatch();
}

void SetShown(vek_TGadget* g, bool shown)
{
    SetGadgetShown(g, shown);
}

} // namespace

void SetUpSquadGlobals()
{
    pan_Squad = vek_GetPanel("clubsquad");
    tbl_Squad = vek_GetGadgetAs<vek_TTable>("clubsquad/tbl_squad");
    cmb_FilterPos = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_filterpos");
    cmb_FilterSide = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_filterside");
    cmb_SquadView = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_view");
    btn_AutoPick = vek_GetGadgetAs<vek_TButton>("clubsquad/btn_pickteam");
    // Cleared first, so a layout without the panel leaves nulls and not pointers from an earlier
    // call.
    btn_Squad_ProfPerson = nullptr;
    btn_SqdExpand = nullptr;
    btn_Squad_PersonStats = nullptr;
    if (pan_Squad) {
        btn_Squad_ProfPerson = vek_CreateImageButton("btn_Squad_ProfPerson", ButtonPictureFolder() + "PersonSmall.png",
                                                     10, 6, 20, 20, pan_Squad);
        // Shares its place with the statistics button created next. SetUpPanel_Squad shows that
        // one only on the person screen, where it hides this one.
        btn_SqdExpand = vek_CreateImageButton("btn_SqdExpand", ButtonPictureFolder() + "ClubExpandSmall.png", 485, 6,
                                              20, 20, pan_Squad);
        btn_Squad_PersonStats = vek_CreateImageButton("btn_SquadStats", ButtonPictureFolder() + "ClubContractSmall.png",
                                                      485, 6, 20, 20, pan_Squad);
        RegisterImageButton(btn_Squad_ProfPerson);
        RegisterImageButton(btn_SqdExpand);
        RegisterImageButton(btn_Squad_PersonStats);
    }
    AddToolTip(&btn_Squad_ProfPerson, "Player Profile");
    SetToolTips();
    // Emptied before filling, so a second call does not double the entries. The item numbers are
    // the cases of PositionAdmits, those of the side combo the cases of SideAdmits.
    if (cmb_FilterPos) {
        cmb_FilterPos->ClearItems();
        for (const char* k : kPositionFilters) cmb_FilterPos->AddItem(GetLocaleText(k));
    }
    if (cmb_FilterSide) {
        cmb_FilterSide->ClearItems();
        for (const char* k : kSideFilters) cmb_FilterSide->AddItem(GetLocaleText(k));
    }
}

// The list has to be refilled when a quick match starts or ends, because CurrentSquadView reads
// the item number against whichever list applies at that moment.
int SetUpViewCombo()
{
    if (!cmb_SquadView) return 0;
    cmb_SquadView->ClearItems();
    if (QuickMatchViews()) {
        // The view values index kViews, so that array has to keep the order of SquadView.
        for (int v : kQuickMatchViews) cmb_SquadView->AddItem(GetLocaleText(kViews[v]));
    } else {
        for (const char* k : kViews) cmb_SquadView->AddItem(GetLocaleText(k));
    }
    Flush();
    return 0;
}

// Item 0 is the unfiltered entry of both filters and the first view, which is Skills in a quick
// match and Form otherwise. Empty combos are skipped.
int ResetSquadViewCombos()
{
    for (vek_TComboBox* c : {cmb_FilterPos, cmb_FilterSide, cmb_SquadView})
        if (c && c->CountItems() > 0) c->SelectItem(0);
    Flush();
    return 0;
}

// Turns the item number into a view: item 3 is GoalKeeping in a quick match but Mental in the full
// list. Nothing selected gives Form; a number past the end gives Skills in a quick match and Form
// otherwise.
int CurrentSquadView()
{
    const int item = cmb_SquadView ? cmb_SquadView->SelectedItem() : 0;
    if (item < 0) return SquadView::Form;
    if (QuickMatchViews()) return item < 4 ? kQuickMatchViews[item] : SquadView::Skills;
    return item <= SquadView::Contract ? item : SquadView::Form;
}

// Rebuilds the whole panel: buttons, sorted rows, selection and taker combos. A null club changes
// nothing. Id 0 stands for no club, so the controls for picking a team are hidden and the expanded
// view is switched off.
int SetUpPanel_Squad(const TClub::Ptr& club, int sortKey, int reset)
{
    if (!club) return 0;
    vek_TGadget* const setPieces[] = {lbl_FrK, lbl_Crn, lbl_Pen, cmb_FreeKickTaker, cmb_CornerTaker, cmb_PenaltyTaker};
    if (club->m_Id == 0) {
        SetShown(btn_AutoPick, false);
        SetShown(btn_SqdExpand, false);
        for (vek_TGadget* g : setPieces) SetShown(g, false);
        SetShown(pan_Tactics, false);
        switchSquadExpand = 0;
    } else {
        SetShown(btn_AutoPick, true);
        SetShown(btn_SqdExpand, true);
        for (vek_TGadget* g : setPieces) SetShown(g, true);
        // The half alpha does more than dim: ChooseTaker returns early for a combo below 1.
        const bool manages = club->m_Id == PlayerClubId && (PlayerClass == 1 || PlayerClass == 2);
        for (vek_TComboBox* c : {cmb_FreeKickTaker, cmb_CornerTaker, cmb_PenaltyTaker})
            if (c) c->SetAlpha(manages ? 1.0f : 0.5f);
    }

    // Emptied together with the selector and the table further down; if one kept its entries, the
    // shared row numbers would no longer match.
    personlist.clear();
    TPerson::m_SortBy = sortKey;
    club->l_Squad.Sort(true);
    if (reset) ResetSquadViewCombos();

    const int status = GetMatchEngineStatus();
    // Overrides the showing done above. Picking stays available at status 1, although the expand
    // button is hidden at any status but 0.
    const bool pick = club->m_Id != 0 && club->m_Id == PlayerClubId && PlayerClass != 0 && status <= 1;
    SetShown(btn_AutoPick, pick);
    if (status != 0) SetShown(btn_SqdExpand, false);
    // The squad-selection view is the club screen's: on the person screen
    // the expand button's place leads back to the statistics.
    const bool personScreen = vek_ScreenName() == "personscreen";
    if (personScreen) SetShown(btn_SqdExpand, false);
    SetShown(btn_Squad_PersonStats, personScreen);

    if (cmb_Select_Person) cmb_Select_Person->ClearItems();
    Flush();
    if (tbl_Squad) tbl_Squad->ClearItems();
    Flush();

    const int posFilter = cmb_FilterPos ? cmb_FilterPos->SelectedItem() : 0;
    int row = 0, viewedRow = -1;
    for (const auto& p : club->l_Squad) {
        if (!p || p->m_Id == 0) continue;
        if (!PositionAdmits(*p, posFilter)) continue;
        // CheckPlayerSide also adds the row, so it must be called once per person and before
        // ViewPerson is tested. Rows are counted after filtering: if the second of five persons is
        // filtered out, the third stands in row 1.
        if (CheckPlayerSide(p) == 1 && ViewPerson) {
            if (p->m_Id == ViewPerson->m_Id) viewedRow = row;
            ++row;
        }
    }
    // The view's widths are made for a narrower font: what does not fit is
    // widened at the cost of the names.
    FitTableToPanel(tbl_Squad, {CurrentSquadView() == SquadView::Contract ? 0 : 1});
    if (viewedRow >= 0) {
        if (cmb_Select_Person) cmb_Select_Person->SelectItem(viewedRow);
        if (tbl_Squad) tbl_Squad->SelectItem(viewedRow);
        Flush();
    } else {
        // The viewed person is not among the rows, so the selector goes to the first one shown and
        // ComboSelectPerson is called to follow it.
        if (cmb_Select_Person && cmb_Select_Person->CountItems() > 0) cmb_Select_Person->SelectItem(0);
        Flush();
        ComboSelectPerson();
    }
    if (tbl_Squad) tbl_Squad->ShowItem(0);
    // Sorts ViewClub's squad again and leaves it in selection-number order, so a row must be
    // resolved through personlist and not by its index in l_Squad.
    UpdateTakerLists();
    UpdateTacticTextField();
    return 0;
}

// Does more than check: a person who passes the side filter is displayed at once. Returns 1 for
// him and 0 for one kept out.
int CheckPlayerSide(const TPerson::Ptr& person)
{
    const int filter = cmb_FilterSide ? cmb_FilterSide->SelectedItem() : 0;
    if (!SideAdmits(person->m_Side, filter)) return 0;
    DisplayPlayer(person);
    return 1;
}

// Appends to personlist, selector and table in one go, which keeps their indices equal. A missing
// selector or table is skipped, but the list entry is made all the same.
int DisplayPlayer(const TPerson::Ptr& person)
{
    const TPerson& p = *person;
    personlist.push_back(IntToText(p.m_Id));
    const std::string number = (p.m_SquadNumber < 10 ? "0" : "") + IntToText(p.m_SquadNumber);
    if (cmb_Select_Person)
        cmb_Select_Person->AddItem(number + " (" + p.GetPosString() + ") " + p.GetInitialDotLastName());
    const std::vector<std::string> cells = ViewRow(p, CurrentSquadView());
    if (!tbl_Squad) return 0;
    // The icon belongs to the second column, so its image list starts with a null for the first.
    tbl_Squad->SetImageWidth(1, 6);
    tbl_Squad->AddItem(cells, p.m_Id, {}, {nullptr, RowIcon(p)});
    return 0;
}

// Makes the clicked person ViewPerson. What follows depends on the place: all panels change on the
// person screen, the profile card in the small view, and in the expanded view the click counts
// towards a swap. A row outside personlist is ignored.
int TableSelectPlayer()
{
    if (!tbl_Squad) return 0;
    const int row = tbl_Squad->SelectedItem();
    if (row < 0 || row >= static_cast<int>(personlist.size())) return 0;
    TPerson::Ptr person = SelectPerson(GetSelectedIdFromList(personlist, row), 0, 0);
    if (!person) return 0;
    ViewPerson = person;
    // On the person screen every panel shows the person clicked; the
    // table keeps its filters and order.
    if (vek_ScreenName() == "personscreen") {
        SetUpPersonPanels(ViewPerson);
        if (cmb_Select_Person && row < cmb_Select_Person->CountItems()) cmb_Select_Person->SelectItem(row);
        Flush();
        return 0;
    }
    if (switchSquadExpand == 0) {
        SetUpPanel_PersonProfile(ViewPerson);
        return 0;
    }
    if (ViewClub && ViewClub->m_Id == PlayerClubId && (PlayerClass > 0 || gDebugMode == 1)) {
        // Two clicks make a swap. Clicking the man on 9 stores 9 in tacselect; clicking the one on
        // 12 then calls SelectPlayer(9, -1), where -1 means the row just selected. The first click
        // must hit the eleven or the bench, numbers below 16; the second is judged by
        // SelectPlayer.
        if (tacselect > -1)
            SelectPlayer(tacselect, -1);
        else if (person->m_SelectionNo < 16)
            tacselect = person->m_SelectionNo;
    }
    return 0;
}

namespace {

// Reset has to be 0 here: 1 would put the combos back to item 0 and undo the choice just made.
int RefillWithFilters()
{
    if (ViewClub) SetUpPanel_Squad(ViewClub, 0, 0);
    return 0;
}

} // namespace

int ComboClubScreenFilterPos()
{
    // A negative item means nothing is selected, and the table is left as it is.
    if (!cmb_FilterPos || cmb_FilterPos->SelectedItem() < 0) return 0;
    return RefillWithFilters();
}

int ComboClubScreenFilterSide()
{
    if (!cmb_FilterSide || cmb_FilterSide->SelectedItem() < 0) return 0;
    return RefillWithFilters();
}

int ComboClubScreenFilterView()
{
    if (!cmb_SquadView || cmb_SquadView->SelectedItem() < 0) return 0;
    return RefillWithFilters();
}

// Reset 1 returns the filters and the view to their first entries, so the new line-up is listed
// unfiltered and in selection order.
int ButtonAutoPick()
{
    if (!ViewClub) return 0;
    ViewClub->ComPickTeam(1);
    SetUpPanel_Squad(ViewClub, SortKey::SelectionNo, 1);
    return 0;
}

// The lambdas drop the fixture, which the handlers do not need, and the handlers' return values.
void AddSquadTableDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, tbl_Squad, false, [](TFixture*) { TableSelectPlayer(); }),
        DispatchRow(kSelect, btn_AutoPick, false, [](TFixture*) { ButtonAutoPick(); }),
        DispatchRow(kSelect, cmb_FilterPos, false, [](TFixture*) { ComboClubScreenFilterPos(); }),
        DispatchRow(kSelect, cmb_FilterSide, false, [](TFixture*) { ComboClubScreenFilterSide(); }),
        DispatchRow(kSelect, cmb_SquadView, false, [](TFixture*) { ComboClubScreenFilterView(); }),
        DispatchRow(kSelect, btn_Squad_ProfPerson, false, [](TFixture*) { ButtonViewPerson(); }),
        DispatchRow(kSelect, btn_SqdExpand, false, [](TFixture*) { ButtonExpandSquadSelectPanel(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Initialized for the sake of the call, which registers the pointers; one added to this unit must
// be listed here too.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Squad, tbl_Squad, cmb_FilterPos, cmb_FilterSide, cmb_SquadView, btn_Squad_ProfPerson, btn_AutoPick,
                     btn_SqdExpand, btn_Squad_PersonStats);
} // namespace
