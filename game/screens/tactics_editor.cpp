/*
 * Draws the club's formation on a pitch canvas and lets the user rearrange it, either by swapping
 * players between selection numbers or by moving positions on the grid. Input on the pitch is
 * polled while drawing: DoTacticsEd runs as the canvas's draw callback, picks the mode from
 * tac_Edit, and each tag tests the mouse as it is drawn. The four mode integers carry state from
 * one drawing to the next, and tachold makes one press count once. Buttons and the combo box
 * arrive through the dispatcher instead and load, save or delete formations, which live both as
 * rows of the formation table and as ".tac" files. SetUpTacticsGlobals has to run first, since it
 * fetches the gadgets and pictures everything else uses.
 */
#include "game/screens/tactics_editor.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/career/save_names.h"
#include "game/model/club.h"
#include "game/ports.h"
#include "game/screens/squad_selection.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "gui/drawing.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/filesystem.h"
#include "platform/input.h"

#include <filesystem>

vek_TPanel* pan_Tactics = nullptr;
vek_TLabel* lbl_TeamControl = nullptr;
vek_TButton* btn_TeamControl = nullptr;
vek_TComboBox* cmb_TacticSelect = nullptr;
vek_TButton* btn_tacedit = nullptr;
vek_TTextField* txt_TacSaveName = nullptr;
vek_TButton *btn_tacsave = nullptr, *btn_tacdelete = nullptr;
vek_TCanvas* can_TacticsPitch = nullptr;
// Formation ids as text, in the order of the combo box's items, so that an item's index finds its
// id. UpdateTacticCombo fills both in one loop; changing one without the other would load the
// wrong formation.
std::vector<std::string> formationlist;
ImagePtr imgTacPitch, imgTacTag, imgTacTagOff, imgTacTagInj, imgTacControlStar, imgTacBallIm, imgTacStar, imgTacBlob;

int tac_Edit = 0;
int tachold = 0;
// While a position is being carried, this cell holds state 2 in m_TacPos. Code that replaces the
// formation or changes the mode must reset the index, or it would point into a shape it was not
// taken from.
int tactagged = -1;
// 0 is a real pick, the goalkeeper, so tests for "none" must compare with values below 0.
int tacselect = -1;

namespace {

// A picture that failed to load counts as 16 by 16, so that layout and mouse tests still have a
// size to work with.
int ImgW(const ImagePtr& img) { return img ? img->Width() : 16; }
int ImgH(const ImagePtr& img) { return img ? img->Height() : 16; }

void Draw(const ImagePtr& img, int x, int y)
{
    if (img) DrawImage(img, static_cast<float>(x), static_cast<float>(y));
}

// A label centred over a tag.
void DrawLabelAbove(const std::string& text, int x, int y)
{
    DrawText(text, static_cast<float>(x + ImgW(imgTacTag) / 2 - TextWidth(text) / 2),
             static_cast<float>(y - TextHeight(text) - 1));
}

} // namespace

// A neighbour counts as soon as its cell is not 0, so a picked-up position (2) still takes room.
// The label gets 29 pixels beside a neighbour and 60 without one. The column tests keep the lookup
// within the row: without them column 0 would read the end of the row before, or index -1 for cell
// 0.
std::string TacticsBoardLabel(const TFormation& f, int cell)
{
    constexpr int kPitch = 31; // between the tags of a row
    const int col = TFormation::GetCol(cell);
    const bool crowded = (col > 0 && f.m_TacPos[cell - 1] != 0) ||
                         (col < TFormation::kColumns - 1 && f.m_TacPos[cell + 1] != 0);
    return vek_FitText(FontSmall, f.m_TacLabel[cell], crowded ? kPitch - 2 : 2 * kPitch - 2);
}

namespace {

void DrawNameUnder(const std::string& text, int x, int y)
{
    DrawText(text, static_cast<float>(x + ImgW(imgTacTag) / 2 - TextWidth(text) / 2),
             static_cast<float>(y + ImgH(imgTacTag) - 1));
}

// Changes are allowed only on the user's own club and only while switchSquadExpand is 1. The id
// must be above 0, so a user without a club never matches.
bool Editable()
{
    return ViewClub && PlayerClubId > 0 && ViewClub->m_Id == PlayerClubId && switchSquadExpand == 1;
}

bool UsersClub() { return ViewClub && PlayerClubId > 0 && ViewClub->m_Id == PlayerClubId; }

// Screen position of the canvas: tags are placed relative to the canvas, while the mouse is
// compared with panel plus canvas offset.
int CanvasOriginX() { return (pan_Tactics ? static_cast<int>(pan_Tactics->gX) : 0) + (can_TacticsPitch ? static_cast<int>(can_TacticsPitch->gX) : 0); }
int CanvasOriginY() { return (pan_Tactics ? static_cast<int>(pan_Tactics->gY) : 0) + (can_TacticsPitch ? static_cast<int>(can_TacticsPitch->gY) : 0); }

// A click on a team-selection tag: the first pick, or the swap.
void PickSlot(int slot)
{
    if (tacselect < 0) {
        tacselect = slot;
    } else {
        // The second click names the other slot, and the person found there is handed to
        // SelectPlayer for the slot picked first. An empty second slot gives id 0: nobody moves,
        // but the pick is still dropped.
        const int person = GetPersonIdFromSelectionNo(slot);
        if (person > 0) SelectPlayer(tacselect, person);
        tacselect = -1;
    }
    // Blocks further picks until the button is up; otherwise the next drawing with the button
    // still held would take the same press as the second click.
    tachold = 1;
}

// Each cell is 0 empty, 1 a position or 2 the one picked up. A first press turns 1 into 2; a press
// on an empty cell then clears the old cell and sets the new one, and a press on the carried cell
// sets it back to 1. No step adds or loses a position, so a shape of ten stays a shape of ten.
void DrawEditMode(int editable)
{
    if (!ViewClub || !ViewClub->m_Formation) return;
    TFormation& f = *ViewClub->m_Formation;
    for (int cell = 0; cell < TFormation::kCells; ++cell) {
        const int x = TagX(cell), y = TagY(cell);
        if (tachold == 0 && CheckMouseTag(imgTacTag, x, y, editable, 1)) {
            int& state = f.m_TacPos[cell];
            if (state == 0 && tactagged >= 0) {
                // The old cell has to be cleared before tactagged is reset, as that index is the
                // only record of where the position came from.
                f.m_TacPos[tactagged] = 0;
                state = 1;
                tactagged = -1;
                tachold = 1;
            } else if (state == 1 && tactagged < 0) {
                state = 2;
                tactagged = cell;
                tachold = 1;
            } else if (state == 2) {
                state = 1;
                tactagged = -1;
                tachold = 1;
            }
            // The test above required tachold to be 0, so a 1 here means this very press changed
            // the shape and the labels must be worked out again.
            if (tachold) f.UpdateLabels();
        }
        // Read again because the press may just have changed this cell.
        const int state = f.m_TacPos[cell];
        if (state == 0) {
            SetColor(255, 255, 255);
            SetAlpha(0.25f);
        } else {
            if (state == 2) SetColor(255, 0, 0);
            else SetColor(255, 255, 255);
            SetAlpha(1.0f);
            DrawLabelAbove(TacticsBoardLabel(f, cell), x, y);
        }
        Draw(imgTacTag, x, y);
    }
    SetAlpha(1.0f);
    if (!MouseDown(1)) {
        // A press on another occupied cell also ends here, as the loop ignores it while something
        // is carried. The carried position goes back and tachold stays 0, so if the button is
        // still down at the next drawing, the other position is picked up.
        tachold = 0;
    } else if (tachold == 0 && tactagged >= 0) {
        // A press beside every cell puts the picked-up position back.
        f.m_TacPos[tactagged] = 1;
        tactagged = -1;
    }
}

// Outfield selection numbers are not stored in the formation: the first cell with state 1 belongs
// to number 1, the second to number 2 and so on. The counter n must therefore advance once for
// each such cell and in cell order, as GetTacticsPositionString does too.
void DrawSelectMode(int editable)
{
    if (!ViewClub || !ViewClub->m_Formation) return;
    const TFormation& f = *ViewClub->m_Formation;
    const int ox = CanvasOriginX(), oy = CanvasOriginY();
    int n = 1;
    for (int cell = 0; cell < TFormation::kCells; ++cell) {
        if (f.m_TacPos[cell] != 1) continue;
        const int x = TagX(cell), y = TagY(cell);
        SetColor(255, 255, 255);
        // An empty slot yields person id 0, so without the first test a PlayerId of 0 would mark
        // empty slots as the user's.
        const bool user = PlayerId > 0 && GetPersonIdFromSelectionNo(n) == PlayerId;
        // Drawn before the tag so that the tag covers its middle.
        if (user) Draw(imgTacControlStar, x - 4, y - 4);
        // GetTagImg sets the drawing colour as a side effect, and the tag and, unless it is the
        // user's, the label above it are drawn in that colour.
        Draw(GetTagImg(n, tacselect), x, y);
        if (user) SetColor(0, 0, 0);
        DrawLabelAbove(TacticsBoardLabel(f, cell), x, y);
        const std::string name = GetPersonNameFromSelectionNo(n);
        // With the click flag 0 the edit right is not asked for, so the full name appears under
        // the pointer for other clubs as well.
        if (CheckMouseTag(imgTacTag, x, y, editable, 0)) {
            const int tw = TextWidth(name), th = TextHeight(name);
            // The mouse is turned back into canvas coordinates. With the pointer at canvas x 100
            // and a name 60 wide, c is 75; the grey box starts at 73 and is 64 wide, the white one
            // at 74 and 62 wide, which leaves a one-pixel frame.
            const int c = MouseX() - ox + 5 - tw / 2, r = MouseY() - oy;
            SetColor(100, 100, 100);
            DrawRect(static_cast<float>(c - 2), static_cast<float>(r + 19), static_cast<float>(tw + 4),
                     static_cast<float>(th + 5));
            SetColor(255, 255, 255);
            DrawRect(static_cast<float>(c - 1), static_cast<float>(r + 20), static_cast<float>(tw + 2),
                     static_cast<float>(th + 3));
            SetColor(0, 0, 0);
            DrawText(name, static_cast<float>(c), static_cast<float>(r + 21));
        } else {
            SetColor(0, 0, 0);
            DrawNameUnder(TextLeft(name, 5), x, y);
        }
        if (tachold == 0 && CheckMouseTag(imgTacTag, x, y, editable, 1)) PickSlot(n);
        ++n;
    }
    // The goalkeeper.
    SetColor(255, 255, 255);
    // The goalkeeper has no cell in the grid, so his tag has a fixed place and selection number 0.
    if (tacselect == 0) SetColor(255, 0, 0);
    Draw(imgTacTag, 112, 265);
    SetColor(0, 0, 0);
    DrawNameUnder(GetPersonNameFromSelectionNo(0), 112, 265);
    if (tachold == 0 && CheckMouseTag(imgTacTag, 112, 265, editable, 1)) PickSlot(0);
    if (!MouseDown(1)) tachold = 0;
    // The substitutes.
    for (int k = 1; k <= 5; ++k) {
        // Substitutes hold numbers 11 to 15 and are stacked one tag height apart: with a tag 16
        // high, number 11 lies at y 292 and number 15 at y 356.
        const int slot = 10 + k, x = 17, y = 276 + k * ImgH(imgTacTag);
        SetColor(255, 255, 255);
        if (tacselect == slot) SetColor(255, 0, 0);
        Draw(imgTacTag, x, y);
        SetColor(0, 0, 0);
        const std::string name = TextLeft(GetPersonNameFromSelectionNo(slot), 12);
        DrawText(name, static_cast<float>(x + ImgW(imgTacTag) + 2),
                 static_cast<float>(y + ImgH(imgTacTag) / 2 - TextHeight(name) / 2));
        if (tachold == 0 && CheckMouseTag(imgTacTag, x, y, editable, 1)) PickSlot(slot);
        if (!MouseDown(1)) tachold = 0;
    }
}

void ShowGadget(vek_TGadget* g, bool shown) { SetGadgetShown(g, shown); }

} // namespace

// Columns are 31 pixels apart, the same distance TacticsBoardLabel assumes for its widths; change
// both together.
int TagX(int cell) { return 18 + 31 * TFormation::GetCol(cell); }
// Row 0 is the lowest on the canvas at y 221 and each further row lies 48 higher, so row 1 is at
// 173.
int TagY(int cell) { return 221 - 48 * TFormation::GetRow(cell); }

void SetUpTacticsGlobals()
{
    AppLog("Include TacticsEd");
    pan_Tactics = vek_GetPanel("tacticspanel");
    lbl_TeamControl = vek_GetGadgetAs<vek_TLabel>("tacticspanel/lbl_controlteam");
    cmb_TacticSelect = vek_GetGadgetAs<vek_TComboBox>("tacticspanel/combo_tacselect");
    btn_tacedit = vek_GetGadgetAs<vek_TButton>("tacticspanel/btn_tacedit");
    txt_TacSaveName = vek_GetGadgetAs<vek_TTextField>("tacticspanel/txt_savename");
    btn_tacsave = vek_GetGadgetAs<vek_TButton>("tacticspanel/btn_tacsave");
    btn_tacdelete = vek_GetGadgetAs<vek_TButton>("tacticspanel/btn_tacdelete");
    // Saving and deleting belong to edit mode, and the panel starts in team selection (tac_Edit is
    // set to 0 below).
    ShowGadget(btn_tacsave, false);
    ShowGadget(btn_tacdelete, false);
    // Cleared first, so that a layout without the panel leaves no pointers from an earlier set-up.
    btn_TeamControl = nullptr;
    can_TacticsPitch = nullptr;
    if (pan_Tactics) {
        const int w = static_cast<int>(pan_Tactics->gW), h = static_cast<int>(pan_Tactics->gH);
        can_TacticsPitch = vek_CreateCanvas("can_TacticsPitch", 5, 34, w - 10, h - 40, pan_Tactics);
        if (can_TacticsPitch) {
            can_TacticsPitch->SetBackground(0);
            can_TacticsPitch->SetDraw([] { DoTacticsEd(); });
        }
        // After the canvas, so that the button lies over it and takes its clicks.
        btn_TeamControl = vek_CreateImageButton("btn_TeamControl", ButtonPictureFolder() + "ControlTeam.png", w - 42,
                                                h - 42, 32, 32, pan_Tactics);
        RegisterImageButton(btn_TeamControl);
    }
    AddToolTip(&btn_TeamControl, "Control Mode");
    SetToolTips();
    formationlist.clear();
    const std::string media = gAppLoc + "Media/Tactics/";
    imgTacPitch = LoadMyImage(media + "TacPitch.png");
    imgTacTag = LoadMyImage(media + "TacTag.png");
    imgTacTagOff = LoadMyImage(media + "TacTagOff.png");
    imgTacTagInj = LoadMyImage(media + "TacTagInj.png");
    imgTacControlStar = LoadMyImage(media + "TacControlStar.png");
    imgTacBallIm = LoadMyImage(media + "Ball.png");
    imgTacStar = LoadMyImage(media + "TacStar.png");
    imgTacBlob = LoadMyImage(media + "TacBlob.png");
    // Formations and picks of an earlier run must not carry over into the new gadgets.
    tac_Edit = 0;
    tachold = 0;
    tactagged = -1;
    tacselect = -1;
}

int CheckMouseTag(const ImagePtr& picture, int x, int y, int editable, int click)
{
    // The sensitive area lies 5 pixels up and left of the picture, and both edges are excluded.
    // With the canvas at 0, a tag at x 18 and 16 wide has left 13 and reacts to mouse x 14 to 28.
    const int left = x + CanvasOriginX() - 5, top = y + CanvasOriginY() - 5;
    const int mx = MouseX(), my = MouseY();
    if (!(mx > left && my > top && mx < left + ImgW(picture) && my < top + ImgH(picture))) return 0;
    if (!click) return 1;
    // Needs both the edit right and a PlayerClass other than 0. The answer below is the button's
    // state, not a single click: it stays 1 in every drawing while the button is held, which is
    // why callers test tachold first.
    if (editable == 0 || PlayerClass == 0) return 0;
    return MouseDown(1) ? 1 : 0;
}

// An injury outranks cards, and the red of a picked slot outranks the yellow of a booking. A
// picked player with one yellow card thus gets the plain tag in red, and an injured one with a
// card shows only the injury picture.
ImagePtr GetTagImg(int selectionNo, int pick)
{
    SetColor(255, 255, 255);
    const bool picked = selectionNo == pick;
    if (picked) SetColor(255, 0, 0);
    if (GetPersonInjuryStatusFromSelectionNo(selectionNo) == 1) return imgTacTagInj;
    switch (GetPersonCardStatusFromSelectionNo(selectionNo)) {
    case 1:
        if (!picked) SetColor(255, 255, 0);
        return imgTacTag;
    case 2: return imgTacTagOff;
    default: return imgTacTag;
    }
}

namespace {
// Searches the squad of the viewed club and returns the first member with that number, or null for
// an empty slot or when no club is viewed. The lookups below turn null into an empty name or 0.
TPerson::Ptr MemberWith(int selectionNo)
{
    if (!ViewClub) return nullptr;
    for (const auto& p : ViewClub->l_Squad)
        if (p->m_SelectionNo == selectionNo) return p;
    return nullptr;
}
} // namespace

std::string GetPersonNameFromSelectionNo(int selectionNo)
{
    const TPerson::Ptr p = MemberWith(selectionNo);
    return p ? p->GetInitialDotLastName() : std::string();
}

int GetPersonIdFromSelectionNo(int selectionNo)
{
    const TPerson::Ptr p = MemberWith(selectionNo);
    return p ? p->m_Id : 0;
}

int GetPersonCardStatusFromSelectionNo(int selectionNo)
{
    const TPerson::Ptr p = MemberWith(selectionNo);
    if (!p) return 0;
    if (p->m_MatchYellows > 1 || p->m_MatchReds > 0) return 2;
    return p->m_MatchYellows == 1 ? 1 : 0;
}

int GetPersonInjuryStatusFromSelectionNo(int selectionNo)
{
    const TPerson::Ptr p = MemberWith(selectionNo);
    return p && p->m_MatchInjured == 1 ? 1 : 0;
}

// Number 0 is the goalkeeper, 1 to 10 the outfield cells and 11 to 15 the substitutes; others give
// an empty text.
std::string GetTacticsPositionString(int selectionNo, const TFormation& formation)
{
    if (selectionNo == 0) return GetLocaleText("GK");
    if (selectionNo >= 1 && selectionNo <= 10) {
        int n = 0;
        // The counter rises only for occupied cells, because && skips ++n otherwise. With
        // positions in cells 3, 7 and 12, number 2 gives the label of cell 7; a shape with too few
        // positions falls through to the empty text.
        for (int cell = 0; cell < TFormation::kCells; ++cell)
            if (formation.m_TacPos[cell] == 1 && ++n == selectionNo) return formation.m_TacLabel[cell];
        return {};
    }
    if (selectionNo >= 11 && selectionNo <= 15) return GetLocaleText("sla_Substitute") + std::to_string(selectionNo - 10);
    return {};
}

int DoTacticsEd()
{
    const int editable = Editable() ? 1 : 0;
    // The drawing state is shared, so blend, colour, opacity and font are set before anything is
    // drawn, and colour and opacity are put back at the end.
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    if (FontSmall) SetImageFont(FontSmall);
    Draw(imgTacPitch, 7, 1);
    if (tac_Edit == 1) DrawEditMode(editable);
    else DrawSelectMode(editable);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    return 0;
}

int ButtonTacticEdit()
{
    const int w = pan_Tactics ? static_cast<int>(pan_Tactics->gW) : 0;
    const int h = pan_Tactics ? static_cast<int>(pan_Tactics->gH) : 0;
    if (tac_Edit == 1) {
        tac_Edit = 0;
        if (btn_tacedit) btn_tacedit->SetText(GetLocaleText("Edit Tactics"));
        ShowGadget(txt_TacSaveName, false);
        ShowGadget(btn_tacsave, false);
        ShowGadget(btn_tacdelete, false);
        if (can_TacticsPitch) can_TacticsPitch->SetDimensions(w - 10, h - 40);
        ShowTeamControl(ViewClub.get());
    } else {
        tac_Edit = 1;
        if (btn_tacedit) btn_tacedit->SetText(GetLocaleText("Select Team"));
        ShowGadget(txt_TacSaveName, true);
        ShowGadget(btn_tacsave, true);
        ShowGadget(btn_tacdelete, true);
        // Edit mode shortens the canvas by a further 125 pixels to make room for the name field
        // and its buttons: in a panel 400 high it goes from 360 to 235.
        if (can_TacticsPitch) can_TacticsPitch->SetDimensions(w - 10, h - 165);
        ShowGadget(btn_TeamControl, false);
        ShowGadget(lbl_TeamControl, false);
    }
    tactagged = -1;
    return 0;
}

int UpdateTacticCombo()
{
    AppLog("UpdateTacticCombo");
    SetUpTitleBar();
    if (cmb_TacticSelect) cmb_TacticSelect->ClearItems();
    vek_FlushEvents();
    formationlist.clear();
    TFormation::SelectFormationsAll();
    for (const auto& f : TFormation::list) {
        // The id goes into the item's data as well; ButtonTacticDelete searches by it.
        if (cmb_TacticSelect) cmb_TacticSelect->AddItem(f->m_Name, f->m_Id);
        formationlist.push_back(std::to_string(f->m_Id));
    }
    return 0;
}

int UpdateTacticTextField()
{
    if (txt_TacSaveName && cmb_TacticSelect) txt_TacSaveName->SetText(cmb_TacticSelect->SelectedText());
    return 0;
}

int CheckDefaultTacticName(const std::string& name) { return IsBuiltInTacticsName(name) ? 1 : 0; }

int CheckCustomTacticName(const std::string& name)
{
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty range and so 0.
    // The whole file name is compared, upper and lower case included, and a name with a path
    // separator can never match.
    for (const auto& entry : std::filesystem::directory_iterator(gSaveLoc + "Tactics", ec))
        if (entry.path().filename().string() == name + ".tac") return 1;
    return 0;
}

int ComboTacticSelect()
{
    if (!cmb_TacticSelect || cmb_TacticSelect->SelectedItem() < 0 || !ViewClub) return 0;
    const int id = GetSelectedIdFromList(formationlist, cmb_TacticSelect->SelectedItem());
    // A club may have no formation yet, and Load needs an object to fill.
    if (!ViewClub->m_Formation) ViewClub->m_Formation = std::make_shared<TFormation>();
    ViewClub->m_Formation->Load(id);
    tactagged = -1;
    UpdateTacticTextField();
    // Without a player the choice is kept in PlayerFormation. With one it is stored as that
    // person's preference, but only at his own club; for another club just the formation in memory
    // changes.
    if (PlayerId == 0) {
        PlayerFormation = id;
        RefillSquadTable();
    } else if (UsersClub()) {
        UpdateDatabaseInt("person", "preferredformation", id, PlayerId);
        // Keeps the person on view in step with the row just written.
        if (ViewPerson && ViewPerson->m_Id == PlayerId) ViewPerson->m_PreferredFormation = id;
        // The opacity doubles as a lock: ButtonTacticDelete refuses to act below 1, so a built-in
        // formation dims the button to 0.5.
        if (btn_tacdelete)
            btn_tacdelete->SetAlpha(CheckDefaultTacticName(ViewClub->m_Formation->m_Name) ? 0.5f : 1.0f);
        RefillSquadTable();
    }
    return 0;
}

namespace {

// Selects the combo item of that text; the last stays selected when none has it.
void SelectTacticNamed(const std::string& name)
{
    if (!cmb_TacticSelect || cmb_TacticSelect->SelectedText() == name) return;
    for (int i = 0; i < cmb_TacticSelect->CountItems(); ++i) {
        cmb_TacticSelect->SelectItem(i);
        vek_FlushEvents();
        if (cmb_TacticSelect->GetText(i) == name) break;
    }
}

bool HasFormationRow(const std::string& name)
{
    // The name is bound as a parameter, so a quote in it cannot break the statement. A failed
    // query counts as no row.
    TStatement st = db.Prepare("SELECT count(*) FROM formation WHERE name = ?", name);
    return st.Ok() && st.Next() && st.Int(0) > 0;
}

} // namespace

int ButtonTacticSave()
{
    if (!txt_TacSaveName || !ViewClub || !ViewClub->m_Formation || !UsersClub()) return 0;
    std::string name = CheckFileName(txt_TacSaveName->GetText());
    txt_TacSaveName->SetText(name);
    vek_FlushEvents();
    TFormation& f = *ViewClub->m_Formation;
    // Built-in formations are not overwritten: with 12 as the next id the shape is saved as
    // "Custom12". This comes before the validity test, so the substitute name is tested too.
    if (CheckDefaultTacticName(name)) name = "Custom" + std::to_string(GetNextId("formation"));
    if (!IsValidTacticsName(name)) {
        Screens().DoMessage("CMESSAGE_TACTICS_BADNAME", name, "", 0);
        return 0;
    }
    int saved = 0;
    // An existing file is overwritten in place, while a new name goes through SaveNewTactics.
    // Taking the second path for both would treat an existing tactic as new.
    if (CheckCustomTacticName(name)) {
        saved = f.Save(name);
        // A file an older career left has no row here: give it one so that
        // the tactic can be chosen.
        if (saved && !HasFormationRow(name))
            saved = db.Execute("INSERT INTO formation (id, name) VALUES (?, ?)", GetNextId("formation"), name) ==
                            SQLITE_OK
                        ? 1
                        : 0;
    } else {
        saved = f.SaveNewTactics(name);
    }
    if (!saved) {
        Screens().DoMessage("CMESSAGE_SAVEFAILED", name, "", 0);
        return 0;
    }
    // Only a successful save renames the club's formation; after a failure it keeps its old name.
    // The combo box is then rebuilt before selecting, since a new name is not in it until then.
    f.m_Name = name;
    Screens().DoMessage("CMESSAGE_TACTICS_SAVED", name, "", 0);
    UpdateTacticCombo();
    SelectTacticNamed(name);
    return 0;
}

int ButtonTacticDelete()
{
    if (!UsersClub() || !btn_tacdelete || btn_tacdelete->gAlpha < 1.0f || !cmb_TacticSelect) return 0;
    // Taken before the question and the deletion, because rebuilding the combo box below empties
    // it and the selection with it.
    const std::string name = cmb_TacticSelect->SelectedText();
    if (Screens().Message("CMESSAGE_DELETE", name, "", 0) != 1) return 0;
    if (CheckDefaultTacticName(name)) {
        // Nothing to delete: back to his own shape.
        const int preferred = GetDatabaseInt("preferredformation", "person", PlayerId);
        for (int i = 0; i < cmb_TacticSelect->CountItems(); ++i)
            if (cmb_TacticSelect->GetData(i) == preferred) cmb_TacticSelect->SelectItem(i);
        return 0;
    }
    db.Execute("DELETE FROM formation WHERE name = ?", name);
    // Only a name that can be a tactics file names a path.
    if (IsValidTacticsName(name)) {
        std::error_code ec;
        // The error code keeps a failed removal from throwing; the row is already gone by then, so
        // the tactic leaves the list either way.
        std::filesystem::remove(gSaveLoc + "Tactics/" + name + ".tac", ec);
    }
    UpdateTacticCombo();
    if (cmb_TacticSelect->CountItems() > 0) cmb_TacticSelect->SelectItem(0);
    return 0;
}

void AddTacticsDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // The pitch has no row here, as its presses are read in the draw callback.
    AddDispatchRows({
        DispatchRow(kSelect, btn_tacedit, false, [](TFixture*) { ButtonTacticEdit(); }),
        DispatchRow(kSelect, btn_tacsave, false, [](TFixture*) { ButtonTacticSave(); }),
        DispatchRow(kSelect, btn_tacdelete, false, [](TFixture*) { ButtonTacticDelete(); }),
        DispatchRow(kSelect, cmb_TacticSelect, false, [](TFixture*) { ComboTacticSelect(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists only for the call that initialises it. Pictures and mode integers are not in
// the list; SetUpTacticsGlobals sets those anew. A new gadget pointer of this unit belongs in the
// list.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Tactics, lbl_TeamControl, btn_TeamControl, cmb_TacticSelect, btn_tacedit, txt_TacSaveName, btn_tacsave,
                     btn_tacdelete, can_TacticsPitch);
} // namespace
