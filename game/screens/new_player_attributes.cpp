/*
 * Runs two steps of creating a player: three personality questions, and sixteen ability sliders
 * that share limited points. The SetUp...Globals functions look the gadgets up and must run before
 * the matching SetUpScreen functions fill them. When a slider moves, the Check function of its
 * group calls balance, which takes points from the other sliders and then refreshes the bars, the
 * points left and the captions. One index order ties everything together: 0 to 3 fitness, 4 to 7
 * tactical and technical, 8 to 15 skills.
 */
#include "game/screens/new_player_attributes.h"

#include "app/applog.h"
#include "app/locale.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/new_player_details.h"
#include "game/shell/title_bar.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <string>

vek_TLabel* lbl_NewPlayer_Ego = nullptr;
vek_TLabel* lbl_NewPlayer_Intelligence = nullptr;
vek_TLabel* lbl_NewPlayer_Flamboyance = nullptr;
vek_TComboBox* cmb_NewPlayer_Ego = nullptr;
vek_TComboBox* cmb_NewPlayer_Intelligence = nullptr;
vek_TComboBox* cmb_NewPlayer_Flamboyance = nullptr;
vek_TComboBox* cmb_NewPlayer_SkillPreset = nullptr;
vek_TLabel* lbl_NewPlayer_Fitness = nullptr;
vek_TLabel* lbl_NewPlayer_TacTec = nullptr;
vek_TLabel* lbl_NewPlayer_Skills = nullptr;
vek_TSlider *sld_NewPlayer_Fitness1 = nullptr, *sld_NewPlayer_Fitness2 = nullptr, *sld_NewPlayer_Fitness3 = nullptr,
            *sld_NewPlayer_Fitness4 = nullptr;
vek_TSlider *sld_NewPlayer_TacTec1 = nullptr, *sld_NewPlayer_TacTec2 = nullptr, *sld_NewPlayer_TacTec3 = nullptr,
            *sld_NewPlayer_TacTec4 = nullptr;
vek_TSlider *sld_NewPlayer_Skills1 = nullptr, *sld_NewPlayer_Skills2 = nullptr, *sld_NewPlayer_Skills3 = nullptr,
            *sld_NewPlayer_Skills4 = nullptr, *sld_NewPlayer_Skills5 = nullptr, *sld_NewPlayer_Skills6 = nullptr,
            *sld_NewPlayer_Skills7 = nullptr, *sld_NewPlayer_Skills8 = nullptr;
vek_TProgressBar *prg_NewPlayer_Fitness1 = nullptr, *prg_NewPlayer_Fitness2 = nullptr,
                 *prg_NewPlayer_Fitness3 = nullptr, *prg_NewPlayer_Fitness4 = nullptr;
vek_TProgressBar *prg_NewPlayer_TacTec1 = nullptr, *prg_NewPlayer_TacTec2 = nullptr, *prg_NewPlayer_TacTec3 = nullptr,
                 *prg_NewPlayer_TacTec4 = nullptr;
vek_TProgressBar *prg_NewPlayer_Skills1 = nullptr, *prg_NewPlayer_Skills2 = nullptr, *prg_NewPlayer_Skills3 = nullptr,
                 *prg_NewPlayer_Skills4 = nullptr, *prg_NewPlayer_Skills5 = nullptr, *prg_NewPlayer_Skills6 = nullptr,
                 *prg_NewPlayer_Skills7 = nullptr, *prg_NewPlayer_Skills8 = nullptr;

// Points the eight skill sliders may hold together. The minimum of each slider counts towards it,
// so with all eight at 1 there are 32 left to spend.
int totalpointsSkill = 40;
// Applied to the fitness group and to the tactical/technical group separately: each may hold 20,
// not both together.
int totalpointsFitTacTec = 20;

namespace {

// One row of screen 7: gadget names and the slider's range.
struct TAbilityRow {
    // Both names lack the "newplayerpanel7/" prefix, which SetUpNewPlayer7Globals adds.
    const char* slider;
    const char* bar;
    // The most one slider can hold while the rest of its group stands at 1: 20 - 3 = 17 in the
    // groups of four, 40 - 7 = 33 among the eight skills. A change to an allowance calls for a
    // change here too.
    int max;
};
constexpr TAbilityRow kRows[16] = {
    {"sld_pace", "prg_pace", 17},           {"sld_accel", "prg_accel", 17},
    {"sld_strength", "prg_strength", 17},   {"sld_stamina", "prg_stamina", 17},
    {"sld_positioning", "prg_positioning", 17}, {"sld_vision", "prg_vision", 17},
    {"sld_flair", "prg_flair", 17},         {"sld_weakfoot", "prg_weakfoot", 17},
    {"sld_passing", "prg_passing", 33},     {"sld_shooting", "prg_shooting", 33},
    {"sld_dribbling", "prg_dribbling", 33}, {"sld_crossing", "prg_crossing", 33},
    {"sld_heading", "prg_heading", 33},     {"sld_control", "prg_control", 33},
    {"sld_setpiece", "prg_setpiece", 33},   {"sld_tackling", "prg_tackling", 33},
};
// The bars' captions, an outfield player's and a keeper's (whose skills
// are stored in the outfield fields).
// lang-keys
constexpr const char* kCaptions[16] = {"Pace",    "Acceleration", "Strength",  "Stamina",  "Positioning", "Vision",
                                       "Flair",   "Weak Foot",    "Passing",   "Shooting", "Dribbling",   "Crossing",
                                       "Heading", "Control",      "Set Pieces", "Tackling"};
// lang-keys
constexpr const char* kKeeperCaptions[16] = {
    "Pace",     "Acceleration", "Strength", "Stamina", "Positioning", "Vision",  "Flair",        "Weak Foot",
    "Distribution", "Handling", "Reflexes", "Aerial",  "Agility",     "Control", "Organisation", "Bravery"};

// The presets in ability order; "Reset" sets every slider to its minimum.
constexpr int kPresets[5][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 6, 6, 2, 8, 4, 4, 4, 3, 7, 7, 7, 7, 3, 3, 3},
    {4, 4, 6, 6, 8, 4, 4, 4, 6, 1, 1, 1, 10, 10, 1, 10},
    {6, 4, 4, 6, 4, 6, 4, 6, 8, 4, 4, 4, 4, 4, 4, 8},
    {6, 6, 4, 4, 6, 2, 6, 6, 6, 10, 6, 2, 6, 6, 2, 2},
};

// Returns the addresses of the global pointers rather than their values, so that
// SetUpNewPlayer7Globals can assign through them. The order must match kRows, kPresets and both
// caption tables, which are read with the same index.
std::array<vek_TSlider**, 16> sliderRefs()
{
    return {&sld_NewPlayer_Fitness1, &sld_NewPlayer_Fitness2, &sld_NewPlayer_Fitness3, &sld_NewPlayer_Fitness4,
            &sld_NewPlayer_TacTec1,  &sld_NewPlayer_TacTec2,  &sld_NewPlayer_TacTec3,  &sld_NewPlayer_TacTec4,
            &sld_NewPlayer_Skills1,  &sld_NewPlayer_Skills2,  &sld_NewPlayer_Skills3,  &sld_NewPlayer_Skills4,
            &sld_NewPlayer_Skills5,  &sld_NewPlayer_Skills6,  &sld_NewPlayer_Skills7,  &sld_NewPlayer_Skills8};
}

// Same order as sliderRefs, since bar i shows the value of slider i.
std::array<vek_TProgressBar**, 16> barRefs()
{
    return {&prg_NewPlayer_Fitness1, &prg_NewPlayer_Fitness2, &prg_NewPlayer_Fitness3, &prg_NewPlayer_Fitness4,
            &prg_NewPlayer_TacTec1,  &prg_NewPlayer_TacTec2,  &prg_NewPlayer_TacTec3,  &prg_NewPlayer_TacTec4,
            &prg_NewPlayer_Skills1,  &prg_NewPlayer_Skills2,  &prg_NewPlayer_Skills3,  &prg_NewPlayer_Skills4,
            &prg_NewPlayer_Skills5,  &prg_NewPlayer_Skills6,  &prg_NewPlayer_Skills7,  &prg_NewPlayer_Skills8};
}

// A missing slider counts as 0, so it adds nothing to its group's total.
int value(vek_TSlider* slider) { return slider ? slider->GetValue() : 0; }

int groupTotal(int first, int count)
{
    const auto sliders = NewPlayerAbilitySliders();
    int total = 0;
    for (int i = first; i < first + count; ++i) total += value(sliders[i]);
    return total;
}

// The balancing of one group (first slider index, size, allowance).
void balance(int first, int count, int allowance, int moved)
{
    const auto sliders = NewPlayerAbilitySliders();
    // Every slider at its minimum fits any allowance; a guard against
    // sliders that cannot move (missing gadgets).
    int current = moved % count;   // slider moved+1, counted from 0
    // The total is read again before each step, so the loop stops at the exact point where the
    // group fits. The guard allows 400 steps for a group of four and 800 for the skills.
    for (int guard = 0; groupTotal(first, count) > allowance && guard < 100 * count; ++guard) {
        vek_TSlider* s = sliders[first + current];
        // current counts from 0 and moved from 1, hence the - 1. Sliders already at gStartVal are
        // passed over, so none is pushed below its minimum.
        if (current != moved - 1 && s && s->GetValue() > s->gStartVal) {
            s->SetValue(s->GetValue() - 1);
            // The change came from here and not from the user; its event must not come back as
            // another move and start a new balancing.
            DiscardGuiEvents();
        }
        current = (current + 1) % count;
    }
    UpdateNewPlayerProgressBars();
}

// Item 0 of the position list stands for the keeper. Without the list the captions are an outfield
// player's.
bool keeperChosen() { return cmb_NewPlayer_Position && cmb_NewPlayer_Position->SelectedItem() == 0; }

void setAnswers(vek_TComboBox* box, const char* first, const char* second)
{
    if (!box) return;
    // Emptied first, because the screen may be set up again and the answers would otherwise pile
    // up.
    box->ClearItems();
    DiscardGuiEvents();
    box->AddItem(GetLocaleText(first));
    box->AddItem(GetLocaleText(second));
    box->AddItem(GetLocaleText("FLAMBOYANCE_ANSWER3"));
    // Items count from 0, so this preselects the middle of the three answers and the question has
    // a valid choice even if the user leaves it alone.
    box->SelectItem(1);
}

} // namespace

// Copies the pointers as they are at the time of the call. Take a new copy after a lookup or a GUI
// reset, and expect null for gadgets the layout lacks.
std::array<vek_TSlider*, 16> NewPlayerAbilitySliders()
{
    std::array<vek_TSlider*, 16> out{};
    const auto refs = sliderRefs();
    for (size_t i = 0; i < refs.size(); ++i) out[i] = *refs[i];
    return out;
}

std::array<vek_TProgressBar*, 16> NewPlayerAbilityBars()
{
    std::array<vek_TProgressBar*, 16> out{};
    const auto refs = barRefs();
    for (size_t i = 0; i < refs.size(); ++i) out[i] = *refs[i];
    return out;
}

// Only finds the gadgets; the questions and answers are written by SetUpScreen_NewPlayer6.
void SetUpNewPlayer6Globals()
{
    AppLog("Include NewPlayer6");
    lbl_NewPlayer_Ego = vek_GetGadgetAs<vek_TLabel>("newplayerpanel6/lbl_ego");
    lbl_NewPlayer_Intelligence = vek_GetGadgetAs<vek_TLabel>("newplayerpanel6/lbl_intelligence");
    lbl_NewPlayer_Flamboyance = vek_GetGadgetAs<vek_TLabel>("newplayerpanel6/lbl_flamboyance");
    cmb_NewPlayer_Ego = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel6/cmb_ego");
    cmb_NewPlayer_Intelligence = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel6/cmb_intelligence");
    cmb_NewPlayer_Flamboyance = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel6/cmb_flamboyance");
}

void SetUpNewPlayer7Globals()
{
    AppLog("Include NewPlayer7");
    cmb_NewPlayer_SkillPreset = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel7/cmb_preset");
    if (cmb_NewPlayer_SkillPreset) {
        cmb_NewPlayer_SkillPreset->ClearItems();
        // The position in this list is the row of kPresets that ComboNewPlayerPreset applies, so
        // both must keep the same order.
        for (const char* key : {"Reset", "Goal Keeper", "Defender", "Midfielder", "Forward"})
            cmb_NewPlayer_SkillPreset->AddItem(GetLocaleText(key), 0);
    }
    lbl_NewPlayer_Fitness = vek_GetGadgetAs<vek_TLabel>("newplayerpanel7/lbl_fitness");
    lbl_NewPlayer_TacTec = vek_GetGadgetAs<vek_TLabel>("newplayerpanel7/lbl_tactec");
    lbl_NewPlayer_Skills = vek_GetGadgetAs<vek_TLabel>("newplayerpanel7/lbl_skills");
    const auto sliders = sliderRefs();
    const auto bars = barRefs();
    // Writes through the addresses from sliderRefs into the sld_ globals, with kRows giving the
    // gadget name for each index.
    for (size_t i = 0; i < sliders.size(); ++i)
        *sliders[i] = vek_GetGadgetAs<vek_TSlider>(std::string("newplayerpanel7/") + kRows[i].slider);
    for (size_t i = 0; i < bars.size(); ++i)
        *bars[i] = vek_GetGadgetAs<vek_TProgressBar>(std::string("newplayerpanel7/") + kRows[i].bar);
    // Returns both allowances to their starting values in case they were changed since.
    totalpointsSkill = 40;
    totalpointsFitTacTec = 20;
    DiscardGuiEvents();
}

int SetUpScreen_NewPlayer6()
{
    SetUpTitleBar();
    SetLabelText(lbl_NewPlayer_Ego, GetLocaleText("EGO_QUESTION"));
    SetLabelText(lbl_NewPlayer_Intelligence, GetLocaleText("INTELLIGENCE_QUESTION"));
    SetLabelText(lbl_NewPlayer_Flamboyance, GetLocaleText("FLAMBOYANCE_QUESTION"));
    setAnswers(cmb_NewPlayer_Ego, "EGO_ANSWER1", "EGO_ANSWER2");
    setAnswers(cmb_NewPlayer_Intelligence, "INTELLIGENCE_ANSWER1", "INTELLIGENCE_ANSWER2");
    setAnswers(cmb_NewPlayer_Flamboyance, "FLAMBOYANCE_ANSWER1", "FLAMBOYANCE_ANSWER2");
    DiscardGuiEvents();
    return 0;
}

int SetUpScreen_NewPlayer7()
{
    SetUpTitleBar();
    const auto sliders = NewPlayerAbilitySliders();
    // The ranges must be set before the refresh below, which reads the sliders to work out bars
    // and points left.
    for (size_t i = 0; i < sliders.size(); ++i) SetUpSlider(sliders[i], 1, kRows[i].max, 1, 1);
    // The bars stand at their minimum: no preset is shown as chosen.
    if (cmb_NewPlayer_SkillPreset) cmb_NewPlayer_SkillPreset->Deselect();
    // With all sliders at 1 the labels show 20 - 4 = 16 points for each of the first two groups
    // and 40 - 8 = 32 for the skills.
    UpdateNewPlayerProgressBars();
    DiscardGuiEvents();
    return 0;
}

// The arguments are the group's first index and its size, the same pairs that the Check functions
// below pass to balance.
int GetFitnessSliderTotal() { return groupTotal(0, 4); }
int GetTacTecSliderTotal() { return groupTotal(4, 4); }
int GetSkillSliderTotal() { return groupTotal(8, 8); }

// Call it after a fitness slider has changed, with that slider's number from 1 to 4. The return
// value is 0 in every case and carries no result.
int CheckFitnessTotal(int moved)
{
    balance(0, 4, totalpointsFitTacTec, moved);
    return 0;
}

int CheckTacTecTotal(int moved)
{
    balance(4, 4, totalpointsFitTacTec, moved);
    return 0;
}

// Here moved runs from 1 to 8; the first skill slider is 1, although its index in the shared order
// is 8.
int CheckSkillsTotal(int moved)
{
    balance(8, 8, totalpointsSkill, moved);
    return 0;
}

// Brings everything shown in line with the sliders, which hold the real values; the bars are never
// read back. The labels give what is left, not what is spent: fitness at 6, 6, 6, 2 uses 20 and
// shows 0.
int UpdateNewPlayerProgressBars()
{
    const auto sliders = NewPlayerAbilitySliders();
    const auto bars = NewPlayerAbilityBars();
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->SetValue(value(sliders[i]));
    const std::string points = " " + GetLocaleText("Points") + ": ";
    SetLabelText(lbl_NewPlayer_Fitness,
                 GetLocaleText("Fitness") + points + std::to_string(totalpointsFitTacTec - GetFitnessSliderTotal()));
    SetLabelText(lbl_NewPlayer_TacTec, GetLocaleText("Tactical") + "/" + GetLocaleText("Technical") + points +
                                           std::to_string(totalpointsFitTacTec - GetTacTecSliderTotal()));
    SetLabelText(lbl_NewPlayer_Skills,
                 GetLocaleText("Skill") + points + std::to_string(totalpointsSkill - GetSkillSliderTotal()));
    UpdateStartingAttributeLabels();
    return 0;
}

// Only the words depend on the position, not the values: index 9 reads "Shooting" for an outfield
// player and "Handling" for a keeper. The position is read on each call, so this has to run again
// once it changes.
int UpdateStartingAttributeLabels()
{
    const auto sliders = NewPlayerAbilitySliders();
    const auto bars = NewPlayerAbilityBars();
    const bool keeper = keeperChosen();
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        const char* caption = keeper ? kKeeperCaptions[i] : kCaptions[i];
        bars[i]->SetText(GetLocaleText(caption) + "  " + std::to_string(value(sliders[i])));
    }
    return 0;
}

int ComboNewPlayerPreset()
{
    if (!cmb_NewPlayer_SkillPreset) return 0;
    const int item = cmb_NewPlayer_SkillPreset->SelectedItem();
    // Nothing may be selected, as after SetUpScreen_NewPlayer7; the check keeps the index within
    // the five rows of kPresets.
    if (item < 0 || item > 4) return 0;
    const auto sliders = NewPlayerAbilitySliders();
    for (size_t i = 0; i < sliders.size(); ++i)
        if (sliders[i]) sliders[i]->SetValue(kPresets[item][i]);
    // The balancing and the refresh run here rather than through the
    // events the sliders posted.
    DiscardGuiEvents();
    // One call serves all three groups, since balance ends by refreshing every bar and label. The
    // four player presets spend exactly 20, 20 and 40 points (the keeper's fitness is 6 + 6 + 6 +
    // 2), so at the starting allowances no points are taken away.
    CheckFitnessTotal(1);
    return 0;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Evaluated once at start-up for the sake of the call. A gadget pointer added to this unit belongs
// in this list as well, or it would keep its old address after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(lbl_NewPlayer_Ego, lbl_NewPlayer_Intelligence, lbl_NewPlayer_Flamboyance, cmb_NewPlayer_Ego,
                     cmb_NewPlayer_Intelligence, cmb_NewPlayer_Flamboyance, cmb_NewPlayer_SkillPreset, lbl_NewPlayer_Fitness,
                     lbl_NewPlayer_TacTec, lbl_NewPlayer_Skills, sld_NewPlayer_Fitness1, sld_NewPlayer_Fitness2,
                     sld_NewPlayer_Fitness3, sld_NewPlayer_Fitness4, sld_NewPlayer_TacTec1, sld_NewPlayer_TacTec2,
                     sld_NewPlayer_TacTec3, sld_NewPlayer_TacTec4, sld_NewPlayer_Skills1, sld_NewPlayer_Skills2,
                     sld_NewPlayer_Skills3, sld_NewPlayer_Skills4, sld_NewPlayer_Skills5, sld_NewPlayer_Skills6,
                     sld_NewPlayer_Skills7, sld_NewPlayer_Skills8, prg_NewPlayer_Fitness1, prg_NewPlayer_Fitness2,
                     prg_NewPlayer_Fitness3, prg_NewPlayer_Fitness4, prg_NewPlayer_TacTec1, prg_NewPlayer_TacTec2,
                     prg_NewPlayer_TacTec3, prg_NewPlayer_TacTec4, prg_NewPlayer_Skills1, prg_NewPlayer_Skills2,
                     prg_NewPlayer_Skills3, prg_NewPlayer_Skills4, prg_NewPlayer_Skills5, prg_NewPlayer_Skills6,
                     prg_NewPlayer_Skills7, prg_NewPlayer_Skills8);
} // namespace
