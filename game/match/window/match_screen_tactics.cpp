// The match screen's tactics display: where both sides' outfield players
// would stand for the ball at the mouse (attacking while the button is
// down), their markers gliding to those places; and the screen's set-up.
#include "game/match/window/match_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "game/match/core/match_engine.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/model/formation.h"
#include "game/model/person.h"
#include "game/screens/modal_frame.h"
#include "game/screens/pickers.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"

#include <unordered_map>

vek_TCanvas* can_TacticsDisplay = nullptr;
vek_TButton *btn_Match_SwapShirts = nullptr;
vek_TButton *btn_Match_ViewSquad1 = nullptr, *btn_Match_ViewSquad2 = nullptr, *btn_Match_SubOff = nullptr,
            *btn_Match_ViewStats = nullptr;

namespace {

// The markers by person id; a new match's persons start afresh.
std::unordered_map<int, TTacPlayer> gTacPlayers;

// The values go in by position, so their order has to follow the members of TFormationTuning; a
// swapped pair could compile and merely shift the players.
TFormationTuning Tuning(const TMatchEngine& e)
{
    return {e.cFormationWidth, e.cWithoutBallFormationWidth, e.cFormationHeight, e.cFormationDepth,
            e.cWidePlayerPush, e.cFormationXShift,        e.cWithoutBallFormationXShift, e.cFormationYShift};
}

} // namespace

float TacMarkerAlpha(const TPerson& person) { return person.m_MatchReds != 0 ? 0.2f : 1.0f; }

// Each axis moves by itself in whole steps without clamping, so a marker settles within one step
// of its target, not always on it. At gameSpeed 1 the step is 3: from x 0 towards 10 it goes 3, 6,
// 9, and the next call adds 3 and at once takes it off again.
void TTacPlayer::Update(float gameSpeed)
{
    const float step = 3.0f * gameSpeed;
    if (x < desx) x += step;
    if (x > desx) x -= step;
    if (y < desy) y += step;
    if (y > desy) y -= step;
}

// Creates the marker on first use. The reference holds until ClearTacPlayers, even when more
// persons are added, as an unordered_map does not move its elements.
TTacPlayer& TacPlayerOf(const TPerson& person) { return gTacPlayers[person.m_Id]; }
// Looks up without creating: null for a person TacPlayerOf was not asked for since the last
// clearing.
const TTacPlayer* FindTacPlayer(int personId)
{
    const auto it = gTacPlayers.find(personId);
    return it == gTacPlayers.end() ? nullptr : &it->second;
}
// Ends the life of every reference and pointer got from the two functions above.
void ClearTacPlayers() { gTacPlayers.clear(); }

int DoMatchPitch()
{
    if (GetMatchEngineStatus() == 0) return 0;
    SetDrawing(255, 255, 255, 1.0f, 3, 1);
    DrawImage(imgTacPitch, 0, 0);
    TMatchEngine* e = matchengine;
    // While a message box is up the bare pitch is still drawn, but the markers neither show nor
    // move, since Update is called only further down.
    if (bMessageBoxIsUp != 0 || !e) return 0;
    const int w = ImageWidth(imgTacPitch), h = ImageHeight(imgTacPitch);
    if (w <= 0 || h <= 0) return 0;
    int bx = w / 2, by = h / 2;
    // The panel stands on the screen: its own place is in window pixels.
    const int mx = pan_TacticsDisplay ? MouseX() - static_cast<int>(pan_TacticsDisplay->gX) : -1;
    // Without a panel the position is -1, which fails the inside test, and the ball then stays in
    // the middle.
    const int my = pan_TacticsDisplay ? MouseY() - static_cast<int>(pan_TacticsDisplay->gY) : -1;
    const bool inside = mx > 0 && mx < w && my > 0 && my < h;
    const bool down = MouseDown(1);
    if (inside) {
        bx = mx;
        by = my;
        SetColour(e->m_Colour1);
        DrawText(GetLocaleText(down ? "Attacking" : "Defending"), 2, static_cast<float>(h - 12));
        SetColour(e->m_Colour2);
        DrawText(GetLocaleText(down ? "Defending" : "Attacking"), 2, 2);
    }
    SetColor(255, 255, 255);
    DrawImage(imgTacBallIm, static_cast<float>(bx - ImageWidth(imgTacBallIm) / 2),
              static_cast<float>(by - ImageHeight(imgTacBallIm) / 2));
    const float speed = GetGameSpeed();
    int side = 1;
    for (TClub* club : {e->Club1, e->Club2}) {
        // Counted before the checks below, so Club2 stays side 2 even when Club1 is missing or has
        // no formation.
        const int thisSide = side++;
        if (!club || !club->m_Formation) continue;
        // With the mouse off the pitch both sides get 0; on it exactly one side gets 1.
        const int attacking = inside && (thisSide == 1 ? down : !down) ? 1 : 0;
        for (const auto& p : club->l_Squad) {
            if (p->m_SelectionNo < 1 || p->m_SelectionNo > 10) continue;
            float px = 0, py = 0;
            // The ball is passed as its distance from the centre: on an image 200 wide, a mouse at
            // 150 becomes 50.
            club->m_Formation->GetPlayerXY(p->m_SelectionNo, static_cast<float>(bx - w / 2),
                                           static_cast<float>(by - h / 2), static_cast<float>(w),
                                           static_cast<float>(h), thisSide - 1, attacking, px, py, Tuning(*e));
            // The answer counts from the centre too, with y upwards, so it is subtracted: with h
            // 300 and py 50, sy is 100, above the middle.
            const int sx = static_cast<int>(w / 2 + px), sy = static_cast<int>(h / 2 - py);
            const float tx = static_cast<float>(sx - 4);
            // Side 1 ends at sy itself and side 2 eight pixels higher: with sy 100 they get 100
            // and 92.
            const float ty = static_cast<float>(thisSide == 1 ? sy + 4 - 4 : sy - 4 - 4);
            TTacPlayer& t = TacPlayerOf(*p);
            // Four zeros stand for a marker not yet placed; it starts on its target instead of
            // gliding in from the corner.
            if (t.x == 0 && t.y == 0 && t.desx == 0 && t.desy == 0) {
                t.x = tx;
                t.y = ty;
            }
            t.desx = tx;
            t.desy = ty;
            // One step per drawing of the display, so the glide's pace follows the drawing rate as
            // well as the game speed.
            t.Update(speed);
            SetColour(thisSide == 1 ? e->m_Colour1 : e->m_Colour2);
            SetAlpha(TacMarkerAlpha(*p));
            DrawImage(p->m_Id == PlayerId ? imgTacStar : imgTacBlob, t.x, t.y);
        }
    }
    // Puts back the state set at the top, as the loop leaves the last marker's colour and alpha
    // behind.
    SetDrawing(255, 255, 255, 1.0f, 3, 1);
    return 0;
}

// The caption names the view now shown, not the one a press would bring. The two tables take
// turns, and the club box goes with the player table. Any value but 1 counts as the info view.
void ShowViewStatsTables(int viewStats)
{
    if (btn_Match_ViewStats) btn_Match_ViewStats->SetText(GetLocaleText(viewStats == 1 ? "Stats" : "Info"));
    SetGadgetShown(tbl_Match_Info, viewStats != 1);
    SetGadgetShown(tbl_Match_PlayerStats, viewStats == 1);
    SetGadgetShown(cmb_Match_ViewStatsClub, viewStats == 1);
    if (viewStats == 1) DisplayPlayerStats();
}

// Call this before AddMatchScreenDispatchRows, whose rows are given the pointers found here.
void SetUpMatchScreenPanels()
{
    AppLog("Include MatchScreen");
    lbl_Match_State = vek_GetGadgetAs<vek_TLabel>("matchtimepanel/lbl_state");
    lbl_Match_Time = vek_GetGadgetAs<vek_TLabel>("matchtimepanel/lbl_time");
    pan_Match_Squad1 = vek_GetGadgetAs<vek_TPanel>("matchsquad1");
    pan_Match_Squad2 = vek_GetGadgetAs<vek_TPanel>("matchsquad2");
    pan_Match_Stats = vek_GetGadgetAs<vek_TPanel>("matchstats");
    pan_Match_Events = vek_GetGadgetAs<vek_TPanel>("matchevents");
    tbl_Match_Squad1 = vek_GetGadgetAs<vek_TTable>("matchsquad1/tbl_squad");
    tbl_Match_Squad2 = vek_GetGadgetAs<vek_TTable>("matchsquad2/tbl_squad");
    tbl_Match_Data = vek_GetGadgetAs<vek_TTable>("matchstats/tbl_data");
    tbl_Match_Info = vek_GetGadgetAs<vek_TTable>("matchevents/tbl_info");
    tbl_Match_PlayerStats = vek_GetGadgetAs<vek_TTable>("matchevents/tbl_playerstats");
    cmb_Match_ViewStatsClub = vek_GetGadgetAs<vek_TComboBox>("matchevents/cmb_viewstatsclub");
    btn_Match_ViewSquad1 = vek_GetGadgetAs<vek_TButton>("matchsquad1/btn_viewsquad");
    btn_Match_ViewSquad2 = vek_GetGadgetAs<vek_TButton>("matchsquad2/btn_viewsquad");
    btn_Match_ViewStats = vek_GetGadgetAs<vek_TButton>("matchevents/btn_viewstats");
    btn_Match_SubOff = vek_GetGadgetAs<vek_TButton>("matchevents/btn_suboff");
    btn_Match_SwapShirts = vek_GetGadgetAs<vek_TButton>("matchevents/btn_swapshirts");
    can_TacticsDisplay = vek_GetGadgetAs<vek_TCanvas>("pan_TacticsDisplay/can_TacticsDisplay");
    if (can_TacticsDisplay) {
        can_TacticsDisplay->SetBackground(0);
        can_TacticsDisplay->SetDraw([] { DoMatchPitch(); });
    }
    SetGadgetShown(tbl_Match_PlayerStats, false);
    SetGadgetShown(cmb_Match_ViewStatsClub, false);
    SetGadgetShown(btn_Match_SubOff, false);
    SetGadgetShown(btn_Match_SwapShirts, false);
}

// The club box calls DisplayPlayerStats directly, so choosing another club refills the table.
// Cancel does nothing here without an engine.
void AddMatchScreenDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Match_ViewSquad1, true, [](TFixture* f) { ButtonViewSquad1(f); }),
        DispatchRow(kSelect, btn_Match_ViewSquad2, true, [](TFixture* f) { ButtonViewSquad2(f); }),
        DispatchRow(kSelect, btn_Match_SubOff, true, [](TFixture*) { SubMeOff(); }),
        DispatchRow(kSelect, btn_Match_SwapShirts, true, [](TFixture*) { SwapShirts(); }),
        DispatchRow(kSelect, btn_Match_ViewStats, true, [](TFixture*) { ButtonMatchViewStats(); }),
        DispatchRow(kSelect, cmb_Match_ViewStatsClub, true, [](TFixture*) { DisplayPlayerStats(); }),
        DispatchRow(kSelect, btn_Cancel, true, [](TFixture*) {
            if (matchengine) ButtonCancel();
        }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The value itself is not needed; its initialiser registers the pointers. A new gadget pointer of
// this unit belongs in the list, or it would outlive its gadget.
[[maybe_unused]] const bool kGadgetReferencesCleared = vek_ClearOnReset(
    lbl_Match_State, lbl_Match_Time, pan_Match_Squad1, pan_Match_Squad2, pan_Match_Stats, pan_Match_Events,
    tbl_Match_Squad1, tbl_Match_Squad2, tbl_Match_Data, tbl_Match_Info, tbl_Match_PlayerStats,
    cmb_Match_ViewStatsClub, can_TacticsDisplay, btn_Match_ViewSquad1, btn_Match_ViewSquad2, btn_Match_SubOff,
    btn_Match_ViewStats, btn_Match_SwapShirts);
} // namespace
