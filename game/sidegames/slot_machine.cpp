/*
 * Runs a three-reel fruit machine on a step clock. Main turns frame time into fixed steps, and
 * Step advances clock_, moves the reels and, once all three have stopped, calls DoPrize and frees
 * the buttons. Spin and Nudge just set reels going and raise spinning; the result is read later
 * from the fruit that TSlotStrip::Stop stored. minislots picks the mode: 0 plays for the stake,
 * another id plays the small machine, which improves that relationship and then goes back to the
 * relations screen. SetUpSlotsGlobals has to load the strips before SetUp hands them to the reels,
 * or they turn undrawn.
 */
#include "game/sidegames/slot_machine.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/life/relationships.h"
#include "game/model/screen_message.h"
#include "game/model/user_cash.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/loaders.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/sidegames/casino_helpers.h"
#include "game/sidegames/casino.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <algorithm>

TSlotMachine gameSlotMachine;

namespace {

ImagePtr imgStripCasino, imgStripTeam, imgStripFans, imgStripFamily, imgStripFriends, imgStripGirl, imgStripChildren;

// lang-keys
const char* const kFruitKeys[] = {"Orange", "Plum", "Banana", "Apple", "Grapes", "Cherries", "Pineapple", "Strawberry"};

// The ids other than 0 are the ones IsMiniRelation accepts, so a new small strip needs an entry in
// both and a picture loaded in SetUpSlotsGlobals.
ImagePtr StripOf(int relationId)
{
    switch (relationId) {
    case 0: return imgStripCasino;
    case 2: return imgStripTeam;
    case 3: return imgStripFans;
    case 5: return imgStripFamily;
    case 6: return imgStripFriends;
    case 7: return imgStripGirl;
    case 10: return imgStripChildren;
    default: return imgStripCasino;
    }
}

// The outcome a reel counts with: its symbol, or in the small mode the
// symbol's meaning (the pictures repeat every three).
int Outcome(const TSlotStrip& strip)
{
    // The six symbols of a small strip give three outcomes: 1 and 4 both count as 1 and so make a
    // pair.
    return strip.mini ? strip.fruit % 3 : strip.fruit;
}

} // namespace

bool IsMiniRelation(int relationId)
{
    return relationId == 2 || relationId == 3 || relationId == 5 || relationId == 6 || relationId == 7 ||
           relationId == 10;
}

// --- A reel -----------------------------------------------------------------------------

void TSlotStrip::SetUp(int x, int relationId)
{
    imgStrip = StripOf(relationId);
    mini = relationId != 0;
    // The count has to match the picture, since SymbolHeight divides the strip by it: 960 pixels
    // over 8 symbols give 120.
    fruitCount = relationId == 0 ? 8 : 6;
    // Without a picture the reel still turns on a strip of the usual size,
    // so it stops where a drawn one would.
    reelH = imgStrip ? ImageHeight(imgStrip) : 120 * fruitCount;
    xPos = x;
    yPos1 = 0;
    // The second copy starts one strip length above the first. Update keeps that distance, so the
    // window has no gap as the strip scrolls.
    yPos2 = static_cast<float>(-reelH);
    yVel = 0;
    reelstopped = 1;
}

// Sets a speed and a run time; Update does the stopping. The base times lie 500 ms apart with at
// most 250 ms of spread, so reel 1 runs out by 1750 ms, before reel 2 can at just over 2000. Each
// step takes 0.1 off the speed: a start at 18 is still about 7 after 1750 ms (109 steps), enough
// to reach the next symbol.
void TSlotStrip::Spin(int reel, long long now)
{
    spintime = now;
    const float slower = fruitCount == 6 ? 4.0f : 0.0f;
    const int shorter = fruitCount == 6 ? 750 : 0;
    // Each reel's speed spreads its run by about one turn of the strip, so
    // where it stops does not depend on where it rested: a player who sees
    // the reels cannot tell a good spin from a bad one before staking.
    switch (reel) {
    case 1:
        yVel = static_cast<float>(Rnd(18, 28)) - slower;
        spinlength = 1500 + Rand(1, 250) - shorter;
        break;
    case 2:
        yVel = static_cast<float>(Rnd(21, 29)) - slower;
        spinlength = 2000 + Rand(1, 250) - shorter;
        break;
    default:
        yVel = static_cast<float>(Rnd(24, 30)) - slower;
        spinlength = 2500 + Rand(1, 250) - shorter;
        break;
    }
    reelstopped = 0;
    PlayCasinoSound(snd_SlotsArm);
}

// Moves a resting reel on by one symbol when symbols are 120 pixels high. After 200 ms (13 steps)
// it has gone 94.9 pixels, beyond the half symbol where Update would stop it at the old place, so
// it runs until step 17, at 120.7, and snaps to 120. Another speed, time or symbol height can
// change how far a nudge goes.
void TSlotStrip::Nudge(long long now)
{
    yVel = 8;
    reelstopped = 0;
    spintime = now;
    spinlength = 200;
}

// Snaps the reel to symbol i and stores it as the result. An i equal to fruitCount becomes 0: it
// arises when the strip height does not divide evenly and a few pixel rows are left after the last
// symbol.
void TSlotStrip::Stop(int i)
{
    if (i >= fruitCount || i < 0) i = 0;
    const int h = SymbolHeight();
    yPos1 = static_cast<float>(i * h);
    yPos2 = yPos1 - static_cast<float>(reelH);
    fruit = i;
    PlayCasinoSound(snd_SlotsStop);
    if (mini)
        AppLog("Fruit: " + std::to_string(fruit % 3));
    else
        AppLog(GetLocaleText(kFruitKeys[fruit % 8]));
    reelstopped = 1;
    yVel = 0;
}

void TSlotStrip::Update(long long now)
{
    // The speed drops before the move and is held at 0, so a reel cannot start to turn backwards.
    if (yVel > 0) {
        yVel = std::max(0.0f, yVel - 0.1f);
        yPos1 += yVel;
        yPos2 += yVel;
    }
    // Past its time, the reel stops at the first step that finds it in the first half of a
    // symbol's place. With 120-pixel symbols, p = 290 lies in 240..300 and gives symbol 2; p = 310
    // fits none, so the reel runs on to 360 and symbol 3.
    if (!reelstopped && now > spintime + spinlength) {
        const int h = SymbolHeight();
        if (reelH <= 0 || h <= 0) {
            Stop(0);
        } else {
            int p = static_cast<int>(yPos1) % reelH;
            // yPos1 is negative after a wrap: -955 on a 960-pixel strip becomes 5, where the other
            // copy stands.
            if (p < 0) p += reelH;
            int found = -1;
            for (int i = 0; i <= fruitCount && found < 0; ++i)
                if (i * h <= p && p <= i * h + h / 2) found = i;
            if (found >= 0)
                Stop(found);
            else if (yVel <= 0)
                Stop(p / h); // at rest between two places: the one just passed
        }
    }
    if (reelH > 0) {
        // A copy that has left the bottom jumps above the other one: with 960 pixels, yPos1 = 965
        // and yPos2 = 5 put yPos1 at -955.
        if (yPos1 > static_cast<float>(reelH)) yPos1 = yPos2 - static_cast<float>(reelH);
        if (yPos2 > static_cast<float>(reelH)) yPos2 = yPos1 - static_cast<float>(reelH);
    }
}

void TSlotStrip::Draw() const
{
    if (!imgStrip) return;
    // Clips both copies to this reel's window. TSlotMachine::Draw sets the full viewport again
    // after the last reel.
    SetViewport(xPos + gOffSetX, kWindowY + gOffSetY, kWindowW, kWindowH);
    DrawImage(imgStrip, static_cast<float>(xPos + gOffSetX), yPos1 + static_cast<float>(gOffSetY));
    DrawImage(imgStrip, static_cast<float>(xPos + gOffSetX), yPos2 + static_cast<float>(gOffSetY));
}

// --- The machine ---------------------------------------------------------------------

int TSlotMachine::Multiplier(int fruit)
{
    // Played as well as the nudges allow, these return about 89 % of the
    // stakes, and no choice of stakes returns more (bench_casino).
    static constexpr std::array<int, 8> pays{1, 2, 4, 6, 8, 10, 13, 15};
    // The index is the symbol's place on the strip, so reordering the picture changes the prizes.
    // Three of symbol 2 at a stake of 10 pay 40; an index outside 0..7 pays 0.
    return fruit >= 0 && fruit < 8 ? pays[static_cast<std::size_t>(fruit)] : 0;
}

void TSlotMachine::HidePanelsForMini(bool hide)
{
    for (vek_TGadget* panel : std::initializer_list<vek_TGadget*>{pan_CasinoNav, pan_Date, pan_Title, pan_SlotsControl,
                                                                  pan_SlotsNudges, pan_SlotsNudgeCount})
        SetGadgetShown(panel, !hide);
}

void TSlotMachine::SetUp(int relationId)
{
    minislots = relationId;
    imgBG = nullptr;
    if (relationId != 0) {
        MoveMouse(screenW / 2 + 150, screenH / 2);
        // The screen behind the small machine: what the user left.
        Do3D();
        vek_Refresh();
        // Grabbed before the panels are hidden and before SetUpScreen_SlotMachine switches
        // screens, so the picture still shows the earlier screen.
        imgBG = CreateImage(screenW, screenH);
        if (imgBG) GrabImage(imgBG, 0, 0);
        HidePanelsForMini(true);
    } else {
        HidePanelsForMini(false);
    }
    spinning = 0;
    nudging = 0;
    nudges = 0;
    hiddennudges = 0;
    nudgestake = 0;
    // A casino spin leaves its stop time set. Without this reset, a small machine opened later
    // could close before it had spun.
    stopTime_ = -1;
    lastFrame_ = -1;
    slot1.SetUp(256, relationId);
    slot2.SetUp(357, relationId);
    slot3.SetUp(458, relationId);
    UpdateNudgeButtons();
}

void TSlotMachine::Main(long long now)
{
    const long long owed = StepsOwed(lastFrame_, now);
    // A step can switch to the relations screen, so the screen's name is tested before each step
    // and again before drawing.
    for (long long i = 0; i < owed && vek_ScreenName() == "slotmachinescreen"; ++i) Step();
    if (vek_ScreenName() == "slotmachinescreen") Draw();
}

void TSlotMachine::Step()
{
    clock_ += mpf;
    for (TSlotStrip* slot : {&slot1, &slot2, &slot3}) slot->Update(clock_);
    // A nudge raises spinning too, so both kinds of run end here. Clearing it makes the prize
    // settle once per run.
    if (AllStopped() && spinning == 1) {
        stopTime_ = clock_;
        spinning = 0;
        DoPrize();
        HideCasinoButtons(0);
    }
    // Leaves the small machine's result in view: stopped at 3200, it closes at 4704, the first
    // step more than 1500 ms later.
    if (minislots != 0 && stopTime_ >= 0 && clock_ - stopTime_ > 1500) {
        stopTime_ = -1;
        HidePanelsForMini(false);
        ShowScreen("relationscreen", "");
    }
}

void TSlotMachine::Draw() const
{
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    slot1.Draw();
    slot2.Draw();
    slot3.Draw();
    SetViewport(0, 0, screenW, screenH);
}

int TSlotMachine::GetBetTotal() const
{
    const int item = cmb_SlotMachineBetAmount ? cmb_SlotMachineBetAmount->SelectedItem() : -1;
    return BetAmountOfItem(item, 0);
}

void TSlotMachine::Spin(int relationId)
{
    if (spinning) return;
    if (relationId == 0) {
        const int amount = GetBetTotal();
        // A refused bet returns before anything changes: the reels, the nudges and the last stake
        // stay as they were.
        if (!CasinoBet(amount)) return;
        stake = amount;
        HideCasinoButtons(1);
    }
    slot1.Spin(1, clock_);
    slot2.Spin(2, clock_);
    slot3.Spin(3, clock_);
    spinning = 1;
    nudging = 0;
    // A nudge earned by a pair becomes usable with the next spin, and at most 3 are held: 3 held
    // and 1 pending stay 3.
    nudges = std::min(3, nudges + hiddennudges);
    hiddennudges = 0;
    UpdateNudgeButtons();
}

void TSlotMachine::DoPrize()
{
    const int f1 = Outcome(slot1), f2 = Outcome(slot2), f3 = Outcome(slot3);
    if (minislots != 0) {
        // The small machine gives 10 for three equal outcomes and 5 for a pair. minislots doubles
        // as the relationship's id, and the return below keeps money and nudges out of it.
        int amount = 0;
        if (f1 == f2 && f2 == f3)
            amount = 10;
        else if (f1 == f2 || f1 == f3 || f2 == f3)
            amount = 5;
        if (amount > 0) {
            TScreenMessage::Create("+" + std::to_string(amount), 10, 3, slot2.xPos + gOffSetX + 40, screenH / 2, 0,
                                   1, 1);
            UpdateRelationship(minislots, static_cast<float>(amount), 0, 1);
        }
        return;
    }
    UpdateGambling(0.35f, stake);
    // A result reached by a nudge can win, but a pair it leaves earns no further nudge.
    const bool nudged = nudging != 0;
    if (nudged) {
        nudging = 0;
    } else if ((f1 == f2 && f3 != f1) || (f2 == f3 && f1 != f2) || (f1 == f3 && f2 != f1)) {
        // Spin has already moved pending nudges into nudges, so 0 means none is left from an
        // earlier stake and the value starts afresh. After a pair at 10 and a next spin at 50, a
        // nudged win is paid on 10.
        nudgestake = nudges == 0 ? stake : std::min(nudgestake, stake);
        ++hiddennudges;
    }
    if (f1 == f2 && f2 == f3) {
        CasinoWin((nudged ? std::min(nudgestake, stake) : stake) * Multiplier(f1), -1, -1);
        nudges = 0;
        hiddennudges = 0;
    }
    UpdateNudgeButtons();
}

// The bet box is hidden while nudges are held. Without nudges the buttons are dimmed, not hidden,
// and Nudge itself refuses the press.
void TSlotMachine::UpdateNudgeButtons()
{
    SetGadgetShown(cmb_SlotMachineBetAmount, nudges <= 0);
    for (vek_TButton* button : {btn_SlotMachineNudge1, btn_SlotMachineNudge2, btn_SlotMachineNudge3}) {
        if (!button) continue;
        if (nudges > 0) button->Show();
        button->SetAlpha(nudges > 0 ? 1.0f : 0.5f);
    }
    if (lbl_nudges) lbl_nudges->SetText(std::to_string(nudges));
}

// Turns one reel while the other two stay stopped. Raising spinning lets Step settle the new
// result through DoPrize, and nudging tells DoPrize how it came about.
void TSlotMachine::Nudge(int reel)
{
    if (nudges < 1 || spinning) return;
    TSlotStrip* slot = reel == 1 ? &slot1 : reel == 2 ? &slot2 : reel == 3 ? &slot3 : nullptr;
    if (!slot) return;
    slot->Nudge(clock_);
    spinning = 1;
    nudging = 1;
    --nudges;
    UpdateNudgeButtons();
}

void TSlotMachine::Settle()
{
    if (!spinning) return;
    const TQuietCasino quiet;
    // The cap of 5000 steps (80 seconds of step clock) keeps a quit from hanging. The loop ends in
    // the step that pays, before the small machine's delayed return to the relations screen.
    for (int i = 0; i < 5000 && spinning; ++i) Step();
    AppLog("Slot machine spin settled for the quit request");
}

void SetUpSlotsGlobals()
{
    AppLog("Include Slots");
    const std::string folder = "Media/Casino/Slots/";
    imgStripCasino = LoadMyImage(folder + "Strip.png");
    imgStripTeam = LoadMyImage(folder + "MiniStripTeam.png");
    imgStripFans = LoadMyImage(folder + "MiniStripFans.png");
    imgStripFamily = LoadMyImage(folder + "MiniStripFamily.png");
    imgStripFriends = LoadMyImage(folder + "MiniStripFriends.png");
    imgStripGirl = LoadMyImage(folder + "MiniStripGirl.png");
    imgStripChildren = LoadMyImage(folder + "MiniStripChildren.png");
    // Starts from a fresh machine: clock, nudges and stake return to their defaults, and the reels
    // have no picture until SetUp.
    gameSlotMachine = TSlotMachine();
}

int SetUpScreen_SlotMachine(int relationId)
{
    TScreenMessage::Clear();
    gameSlotMachine.SetUp(relationId);
    vek_SetScreen("slotmachinescreen", 1);
    SetUpTitleBar();
    if (relationId != 0) gameSlotMachine.UpdateNudgeButtons();
    return 0;
}
