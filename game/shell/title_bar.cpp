/*
 * Redraws the title bar for whichever screen is current and keeps the tables that say what each
 * screen needs. SetUpTitleBar reads the screen name, looks it up in the screen map, dims that
 * screen's navigation button, fills the progress title and packs the visible title buttons to the
 * right. Other units extend the tables through AddTitleBarScreen and SetTitleBarSelectionCombos.
 * The screen name must therefore be set before SetUpTitleBar runs.
 */
#include "game/shell/title_bar.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Holds the address of the global button pointer, not the button, so a gadget created or replaced
// after the table was built is still found.
struct TTitleScreen {
    vek_TButton** button = nullptr;
    int progressKind = -1;
};

std::map<std::string, TTitleScreen>& TitleScreens()
{
    // Built on first use, so a caller in another unit can add a screen at any time and still find
    // the default entries in place.
    static std::map<std::string, TTitleScreen> screens = [] {
        std::map<std::string, TTitleScreen> s;
        s["homescreen"] = {&btn_Home, 0};
        s["personscreen"] = {&btn_Person, -1};
        s["clubscreen"] = {&btn_Club, -1};
        s["tournamentscreen"] = {&btn_Tournaments, -1};
        s["trainingscreen"] = {&btn_Training, 0};
        s["financescreen"] = {&btn_Finances, 0};
        s["relationscreen"] = {&btn_Relations, 1};
        s["awardscreen"] = {&btn_Awards, -1};
        s["optionscreen"] = {&btn_Options, -1};
        s["searchscreen"] = {&btn_Search, -1};
        // These screens have no navigation button to dim but still show the money title.
        for (const char* name : {"casinoscreen", "stablescreen", "contractscreen", "incidentscreen", "newspaperscreen"})
            s[name] = {nullptr, 0};
        return s;
    }();
    return screens;
}

// The buttons set back to alpha 1.0 before the shown screen's is dimmed.
std::vector<vek_TButton**>& NavButtons()
{
    static std::vector<vek_TButton**> buttons = {&btn_Awards, &btn_Club,    &btn_Finances,  &btn_Home,
                                                 &btn_Options, &btn_Person, &btn_Relations, &btn_Search,
                                                 &btn_Tournaments, &btn_Training};
    return buttons;
}

// Null until SetTitleBarSelectionCombos is called; SetShown skips a null reference, so the title
// bar works without them.
vek_TComboBox** gSelectNation = nullptr;
vek_TComboBox** gSelectClub = nullptr;
vek_TComboBox** gSelectPerson = nullptr;
vek_TComboBox** gSelectClubAction = nullptr;

void SetShown(vek_TGadget* gadget, bool shown) { SetGadgetShown(gadget, shown); }

void SetShown(vek_TComboBox** reference, bool shown)
{
    if (reference) SetGadgetShown(*reference, shown);
}

// A missing gadget counts as hidden, which lets the packing loop skip it without a separate null
// test.
bool Hidden(const vek_TGadget* gadget)
{
    return !gadget || gadget->gHidden != 0;
}

void SetAlpha(vek_TButton* button, float alpha)
{
    if (button) button->SetAlpha(alpha);
}

} // namespace

TProgressRgb ProgressColourOf(int value)
{
    if (value > 90) return {0, 255, 0};
    // Negative values are clamped to 0, which gives pure red. A value of 50 gives (255, 127, 0),
    // and 90 is the last one on this scale with (255, 229, 0).
    const int v = value < 0 ? 0 : value;
    return {255, static_cast<int>(static_cast<float>(v) * 2.55f), 0};
}

int SetProgressColour(vek_TProgressBar* bar)
{
    if (!bar) return 0;
    const TProgressRgb c = ProgressColourOf(bar->GetValue());
    bar->SetColour(c.r, c.g, c.b, 1);
    return 0;
}

void AddTitleBarScreen(const std::string& screen, vek_TButton** button, int progressKind)
{
    TitleScreens()[screen] = {button, progressKind};
    if (button) {
        auto& nav = NavButtons();
        // The button joins the reset list only once. Without this entry it would stay dimmed after
        // its screen is left, since only listed buttons go back to full alpha.
        if (std::find(nav.begin(), nav.end(), button) == nav.end()) nav.push_back(button);
    }
}

void SetTitleBarSelectionCombos(vek_TComboBox** nation, vek_TComboBox** club, vek_TComboBox** person,
                                vek_TComboBox** clubAction)
{
    gSelectNation = nation;
    gSelectClub = club;
    gSelectPerson = person;
    gSelectClubAction = clubAction;
}

int SetUpTitleBar()
{
    TScreenMessage::Clear();
    // While the match engine runs, the selection combos stay hidden even on the person and club
    // screens.
    const bool engineRunning = GetMatchEngineStatus() != 0;
    const std::string screen = vek_ScreenName();

    const bool personScreen = screen == "personscreen" && !engineRunning;
    const bool clubScreen = screen == "clubscreen" && !engineRunning;
    SetShown(gSelectNation, personScreen || clubScreen);
    SetShown(gSelectClub, personScreen || clubScreen);
    SetShown(gSelectPerson, personScreen);
    SetShown(gSelectClubAction, clubScreen);

    // Hidden first and shown again only for a screen with a progress kind of 0 or more, so an
    // unlisted screen never keeps the previous screen's title.
    SetShown(prg_Title, false);
    for (vek_TButton** button : NavButtons()) SetAlpha(*button, 1.0f);
    if (auto it = TitleScreens().find(screen); it != TitleScreens().end()) {
        // Must follow the loop that resets every button to 1.0, or the dimming would be undone at
        // once.
        if (it->second.button) SetAlpha(*it->second.button, 0.5f);
        if (it->second.progressKind >= 0) {
            UpdateProgressTitle(it->second.progressKind);
            SetShown(prg_Title, true);
        }
    }

    // All four start visible and the chosen set is hidden afterwards, so nothing hidden by the
    // previous screen carries over. The first matching branch wins: on the blackjack screen only
    // the search button goes, even if the engine is running.
    for (vek_TButton* button : {btn_Search, btn_Options, btn_Help, btn_Quit}) SetShown(button, true);
    std::vector<vek_TButton*> hidden;
    // Matches exactly newplayerscreen1 to newplayerscreen7: the prefix is 15 characters long, so
    // the digit sits at index 15 of a 16-character name.
    if (screen.rfind("newplayerscreen", 0) == 0 && screen.size() == 16 && screen[15] >= '1' && screen[15] <= '7')
        hidden = {btn_Search, btn_Options};
    else if (screen == "newspaperscreen" || screen == "incidentscreen")
        hidden = {btn_Search, btn_Options, btn_Help, btn_Quit};
    else if (screen == "optionscreen" || screen == "stablescreen")
        hidden = {btn_Search, btn_Options, btn_Quit};
    else if (screen == "casinoscreen" || screen == "blackjackscreen" || screen == "slotmachinescreen" ||
             screen == "roulettescreen")
        hidden = {btn_Search};
    else if (engineRunning)
        hidden = {btn_Search, btn_Options, btn_Quit};
    for (vek_TButton* button : hidden) SetShown(button, false);

    if (pan_Title) {
        // Places buttons from right to left, 42 pixels apart, and a hidden one takes no slot. On a
        // panel 800 wide with Help hidden, Quit lands at 758, Options at 716 and Search at 674.
        // This has to run after the visibility is settled.
        int x = static_cast<int>(pan_Title->gW) - 42;
        for (vek_TButton* button : {btn_Quit, btn_Help, btn_Options, btn_Search}) {
            if (Hidden(button)) continue;
            button->SetTopLeft(x, 10);
            x -= 42;
        }
    }
    return 0;
}

int UpdateProgressTitle(int kind)
{
    if (!prg_Title) return 0;
    switch (kind) {
    case 0:
        prg_Title->SetText(TCurrency::GetString(OpCurrency, GetCash()));
        // The bar itself is kept empty here; only the text carries the amount.
        prg_Title->SetValue(0);
        break;
    case 1: {
        const float freeTime = GetDatabaseFloat("freetime", "personhealth", PlayerId);
        prg_Title->SetText(GetLocaleText("Free Time"));
        prg_Title->SetValue(static_cast<int>(freeTime));
        // Free time is coloured by one threshold, cTimeSpend, and not by the gradual scale used
        // for energy.
        if (freeTime >= cTimeSpend)
            prg_Title->SetColour(0, 255, 0, 1);
        else
            prg_Title->SetColour(255, 0, 0, 1);
        break;
    }
    case 2: {
        const float energy = GetDatabaseFloat("energy", "personhealth", PlayerId);
        prg_Title->SetText(GetLocaleText("Energy"));
        prg_Title->SetValue(static_cast<int>(energy));
        // Reads the colour from the bar's own value, so it must come after SetValue.
        SetProgressColour(prg_Title);
        break;
    }
    default: break;
    }
    return 0;
}

