/*
 * Runs the camera strip shown while a replay is viewed: looks up its gadgets, writes the key help
 * and carries values between three sliders and the replay camera held by the match engine.
 * SetUpReplayCamGlobals has to come first, since it fills the gadget pointers the other functions
 * share. SetUpScreen_Replay then loads the sliders and puts the engine into its replay status;
 * from there a slider's action event reaches MatchReplayCam through the dispatcher. The sliders
 * count in coarse steps: one step of height is 100 camera units and one of angle 10, while
 * direction is taken as it is.
 */
#include "game/match/window/match_options_replay.h"

#include "app/applog.h"
#include "app/locale.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/window/match_options.h"
#include "game/shell/dispatcher.h"
#include "gui/gadget_find.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TSlider *sld_ReplayCamDirection = nullptr, *sld_ReplayCamHeight = nullptr, *sld_ReplayCamAngle = nullptr;
vek_TButton *btn_ExitReplay = nullptr, *btn_SaveReplay = nullptr;
vek_TLabel *lbl_ReplayControls1 = nullptr, *lbl_ReplayControls2 = nullptr, *lbl_ReplayControls3 = nullptr,
           *lbl_ReplayControls4 = nullptr;
vek_TCheckBox* chk_Replay_Names = nullptr;

namespace {

void Range(vek_TSlider* slider, int start, int end)
{
    if (!slider) return;
    slider->SetRange(start, end);
    slider->SetIncrement(1);
}

void Label(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

void Value(vek_TSlider* slider, float value)
{
    if (slider) slider->SetValue(static_cast<int>(value));
}

} // namespace

void SetUpReplayCamGlobals()
{
    sld_ReplayCamDirection = vek_GetGadgetAs<vek_TSlider>("matchreplaycampanel/sld_replaycamdirection");
    sld_ReplayCamHeight = vek_GetGadgetAs<vek_TSlider>("matchreplaycampanel/sld_replaycamheight");
    sld_ReplayCamAngle = vek_GetGadgetAs<vek_TSlider>("matchreplaycampanel/sld_replaycamangle");
    btn_ExitReplay = vek_GetGadgetAs<vek_TButton>("matchreplaycampanel/btn_exitreplay");
    btn_SaveReplay = vek_GetGadgetAs<vek_TButton>("matchreplaycampanel/btn_savereplay");
    lbl_ReplayControls1 = vek_GetGadgetAs<vek_TLabel>("matchreplaycampanel/lbl_controls1");
    lbl_ReplayControls2 = vek_GetGadgetAs<vek_TLabel>("matchreplaycampanel/lbl_controls2");
    lbl_ReplayControls3 = vek_GetGadgetAs<vek_TLabel>("matchreplaycampanel/lbl_controls3");
    lbl_ReplayControls4 = vek_GetGadgetAs<vek_TLabel>("matchreplaycampanel/lbl_controls4");
    chk_Replay_Names = vek_GetGadgetAs<vek_TCheckBox>("matchreplaycampanel/chk_names");
    if (chk_Replay_Names) chk_Replay_Names->SetState(0);
    Range(sld_ReplayCamDirection, 1, 360);
    // The two bounds are globals that must be loaded before this runs. They count in slider steps,
    // so a bound of 5 stands for a camera height of 500.
    Range(sld_ReplayCamHeight, cMinCamHeight, cMaxCamHeight);
    // The replay camera may look flatter than the match camera.
    Range(sld_ReplayCamAngle, 1, 9);
}

void AddReplayCamDispatchRows()
{
    constexpr int kAction = vek_EventGadgetAction;
    AddDispatchRows({
        DispatchRow(kAction, sld_ReplayCamDirection, true, [](TFixture*) { MatchReplayCam(); }),
        DispatchRow(kAction, sld_ReplayCamHeight, true, [](TFixture*) { MatchReplayCam(); }),
        DispatchRow(kAction, sld_ReplayCamAngle, true, [](TFixture*) { MatchReplayCam(); }),
    });
}

int SetUpScreen_Replay()
{
    vek_SetScreen("matchreplayscreen", 1);
    AppLog("SetUpScreen_Replay");
    Label(lbl_ReplayControls1, GetLocaleText("Pass") + ":");
    Label(lbl_ReplayControls2, GetLocaleText("Pause") + "/" + GetLocaleText("Slow-Motion"));
    Label(lbl_ReplayControls3, GetLocaleText("Lob") + ":");
    Label(lbl_ReplayControls4, GetLocaleText("Height") + "/" + GetLocaleText("Direction"));
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    // The sliders must read the last replay's values before the lines below overwrite them with
    // the match camera's. Value drops fractions, so a height of 1250 shows as 12.
    Value(sld_ReplayCamDirection, e->replaycamdirection);
    Value(sld_ReplayCamHeight, e->replaycamy / 100);
    Value(sld_ReplayCamAngle, e->replaycamr / 10);
    e->replaycamy = e->camy;
    e->replaycamr = e->camr;
    e->replaycamdirection = 0;
    e->matchstatus = TMatchEngine::kReplay;
    return 0;
}

// Serves all three sliders: moving one reads the other two as well, so the whole camera takes what
// the strip shows. Slider values 12 and 3 give height 1200 and angle 30; a missing slider leaves
// its own value untouched.
int MatchReplayCam()
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    if (sld_ReplayCamDirection) e->replaycamdirection = static_cast<float>(sld_ReplayCamDirection->GetValue());
    if (sld_ReplayCamHeight) e->replaycamy = static_cast<float>(sld_ReplayCamHeight->GetValue() * 100);
    if (sld_ReplayCamAngle) e->replaycamr = static_cast<float>(sld_ReplayCamAngle->GetValue() * 10);
    return 0;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Exists only for its initialiser, which registers the pointers at program start. A gadget pointer
// added to this unit has to join the list, or a reset would leave it set.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(sld_ReplayCamDirection, sld_ReplayCamHeight, sld_ReplayCamAngle, btn_ExitReplay, btn_SaveReplay,
                     lbl_ReplayControls1, lbl_ReplayControls2, lbl_ReplayControls3, lbl_ReplayControls4,
                     chk_Replay_Names);
} // namespace
