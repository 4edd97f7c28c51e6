/*
 * Asks the user one question at a time on a shared panel and turns the chosen row into a number, a
 * recorded shirt or a database write. The item lists are built first, from the person table, the
 * club's squad or a fixed set of codes. RunPicker then refills the one set of gadgets, waits, and
 * hands back a row index or -1, which the callers map to an item's value. The running match is
 * reached through a pointer that is never null, so it can be asked for its clubs even when none
 * runs.
 */
#include "game/screens/pickers.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/model/formation.h"
#include "game/model/person.h"
#include "game/screens/modal_frame.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "gui/toolkit.h"

#include <array>
#include <functional>

namespace {

struct TPickerGadgets {
    vek_TPanel* panel = nullptr;
    vek_TLabel* question = nullptr;
    vek_TComboBox* list = nullptr;
    vek_TButton* ok = nullptr;
};

TPickerGadgets LookUpPicker()
{
    return {vek_GetGadgetAs<vek_TPanel>("pan_squadnofore"),
            vek_GetGadgetAs<vek_TLabel>("pan_squadnofore/lbl_description"),
            vek_GetGadgetAs<vek_TComboBox>("pan_squadnofore/cmb_num"),
            vek_GetGadgetAs<vek_TButton>("pan_squadnofore/btn_ok")};
}

// The alpha doubles as the enabled state: RunPicker accepts OK only at exactly 1.0f, so a click at
// 0.5f has no effect.
void SetUsable(vek_TButton* button, bool usable)
{
    if (button) button->SetAlpha(usable ? 1.0f : 0.5f);
}

// The common frame of the pickers: question, list, OK usable as
// usableFor(selected index) says. Returns the chosen index, or -1 when the
// window was closed (or the layout lacks the picker).
int RunPicker(const std::string& questionKey, const std::vector<TPickerItem>& items,
              const std::function<bool(int index)>& usableFor)
{
    const TPickerGadgets g = LookUpPicker();
    // A missing question label costs only its text, but without the other three gadgets no choice
    // could be made. The callers treat this -1 like a closed window.
    if (!g.panel || !g.list || !g.ok) {
        AppLog("Picker panel pan_squadnofore is missing", LOG_ERROR);
        return -1;
    }
    // OK stays unusable until a select event from the list passes usableFor.
    SetUsable(g.ok, false);
    if (g.question) g.question->SetText(GetLocaleText(questionKey));
    g.list->ClearItems();
    for (const TPickerItem& item : items) g.list->AddItem(item.text, item.value);
    // Filling the list posted its own events: they are no choice.
    while (vek_PollEvent() != 0) {
    }

    // Both lambdas hold this local by reference, so the box must not outlive the call.
    bool confirmed = false;
    TModalBox box;
    box.fore = g.panel;
    box.onSelect = [&](vek_TGadget* source) {
        if (confirmed) return;
        if (source == g.ok) {
            confirmed = g.ok->gAlpha == 1.0f;
        } else if (source == g.list) {
            const int index = g.list->SelectedItem();
            // The test for index >= 0 comes first, so usableFor may index its items without a
            // check of its own.
            SetUsable(g.ok, index >= 0 && usableFor(index));
        }
    };
    box.decided = [&] { return confirmed; };
    if (!RunModalBox(box)) return -1;
    return g.list->SelectedItem();
}

void OrderBySelectionNo(TClub& club)
{
    // The sort key is static and shared by all person sorts, so it is put back; the squad itself
    // stays reordered.
    const int saved = TPerson::m_SortBy;
    TPerson::m_SortBy = 10;
    club.l_Squad.Sort();
    TPerson::m_SortBy = saved;
}

TShirtSwapMatch gNoMatch;
TShirtSwapMatch* gMatch = &gNoMatch;

} // namespace

std::vector<int> FreeSquadNumbers(int clubId)
{
    // One slot more than 1000, so that a number is its own index; slot 0 is unused.
    std::array<bool, 1001> taken{};
    TStatement st = db.Prepare("SELECT squadno FROM person WHERE club = ? AND classification < 2 "
                               "AND squadno > 0 AND squadno < 51",
                               clubId);
    while (st.Next()) {
        const int n = st.Int(0);
        if (n > 0 && n <= 1000) taken[n] = true;
    }
    std::vector<int> free;
    for (int n = 1; n <= 1000; ++n) {
        // With 7 and 50 free the loop stops at 51 and gives {7, 50}. With 1..50 all held it adds
        // 51 and stops at 52, so the result is never empty.
        if (n > 50 && !free.empty()) break;
        if (!taken[n]) free.push_back(n);
    }
    return free;
}

std::string PositionAbbreviation(int code)
{
    // lang-keys
    static const char* const kKeys[] = {"GK", "SW", "D", "DM", "M", "AM", "F", "S"};
    // Codes count from 1, so 3 reads kKeys[2], "D". SquadPickerItems relies on the empty answer
    // for positions outside the range.
    if (code < 1 || code > 8) return "";
    return GetLocaleText(kKeys[code - 1]);
}

std::vector<TPickerItem> SquadPickerItems(TClub& club, const std::string& first, bool appearedOnly)
{
    OrderBySelectionNo(club);
    // The extra entry takes row 0 with value 0, so the squad starts at row 1.
    std::vector<TPickerItem> items{{GetLocaleText(first), 0}};
    for (const auto& p : club.l_Squad) {
        if (appearedOnly && p->m_MatchAppearance != 1) continue;
        // Formation keys lie 10 above the position codes: 13 becomes 3, "D". Without a formation
        // everyone gets 18, which becomes 8, "S".
        const int key = club.m_Formation ? club.m_Formation->GetPosFromSelectionNo(p->m_SelectionNo) : 18;
        AppLog("Pos:" + std::to_string(key));
        items.push_back({PositionAbbreviation(key - 10) + " " + p->GetInitialDotLastName(), p->m_Id});
    }
    return items;
}

const std::vector<int>& SecondPositionCodes()
{
    static const std::vector<int> codes{3, 4, 5, 6, 7};
    return codes;
}

int DoSquadNo(int clubId)
{
    const std::vector<int> free = FreeSquadNumbers(clubId);
    std::vector<TPickerItem> items;
    for (int n : free) items.push_back({std::to_string(n), n});
    const int index = RunPicker("Please choose a squad number", items, [](int) { return true; });
    // The numbers were collected upwards, so the front one is the lowest.
    if (index < 0 || index >= static_cast<int>(items.size())) return free.empty() ? 0 : free.front();
    return items[index].value;
}

int DoPlayerSelect(TClub& club)
{
    const std::vector<TPickerItem> items = SquadPickerItems(club, "Control Team", false);
    const int index = RunPicker("Please choose a player to control", items, [](int) { return true; });
    // Row 0 also has value 0, so closing the window equals choosing "Control Team".
    if (index < 0 || index >= static_cast<int>(items.size())) return 0;
    return items[index].value;
}

TClub* ShirtSwapOpponent(TClub* club1, TClub* club2)
{
    if (!club1) return nullptr;
    bool ownTeam = false;
    // A national team's id is compared with the nationality of the user's person, a club's id with
    // PlayerClubId.
    if (club1->m_NationalTeam != 0)
        ownTeam = club1->m_Id == GetDatabaseInt("nationality", "person", PlayerId);
    else
        ownTeam = club1->m_Id == PlayerClubId;
    return ownTeam ? club2 : club1;
}

int SwapShirts()
{
    TClub* opponent = ShirtSwapOpponent(ShirtSwapMatch().Club1(), ShirtSwapMatch().Club2());
    if (!opponent) {
        AppLog("SwapShirts: no match is running");
        return 0;
    }
    const std::vector<TPickerItem> items = SquadPickerItems(*opponent, "None", true);
    const int index = RunPicker("Choose a player to swap shirts with", items, [](int) { return true; });
    // Row 0 is "None", so it ends here together with -1. The button is hidden only once a shirt
    // has been recorded.
    if (index <= 0 || index >= static_cast<int>(items.size())) return 0;
    if (TPerson::Ptr p = SelectPerson(items[index].value, PersonSelect::ById, 0)) {
        TAchievement::AddShirt(p->GetKnownName(), opponent->m_ShortName, p->m_Id);
        ShirtSwapMatch().HideSwapShirtsButton();
    }
    return 0;
}

int SecondPosition()
{
    const int position = GetDatabaseInt("position", "person", PlayerId);
    std::vector<TPickerItem> items;
    for (int code : SecondPositionCodes()) items.push_back({PositionAbbreviation(code), code});
    // The player's present position stays in the list but makes OK unusable: with position 5, row
    // 2 ("M") cannot be confirmed.
    const int index = RunPicker("You have achieved a second playing position", items,
                                [&](int i) { return items[i].value != position; });
    if (index < 0 || index >= static_cast<int>(items.size())) return 0;
    UpdateDatabaseInt("person", "secondposition", items[index].value, PlayerId);
    return 0;
}

TShirtSwapMatch& ShirtSwapMatch() { return *gMatch; }

// The match is not owned here: its owner must keep it alive until another match or nullptr is set.
void SetShirtSwapMatch(TShirtSwapMatch* match) { gMatch = match ? match : &gNoMatch; }
