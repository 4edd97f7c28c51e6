/*
 * Runs the roulette table: the bets, the turning wheel, the ball and the payout. Main runs the
 * steps owed for the time gone by, then takes table clicks and draws. A result of 0 means a spin
 * is under way and locks the bets; 1 means the table is open. Spin stakes the total and starts
 * wheel and ball, Step moves them until the ball stops, and GetResult pays and reopens the table.
 * Bets are held by index: 0 to 36 are the numbers, 37 is 00, and 38 to 49 the outside bets.
 */
#include "game/sidegames/roulette.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/modal_frame.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "game/shell/title_bar.h"
#include "game/sidegames/casino_helpers.h"
#include "game/sidegames/casino.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <cmath>

TRoulette gameRoulette;

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

bool IsRed(int n)
{
    return TRouletteWheel::GetColour(n) == 1;
}

} // namespace

// --- Wheel ---------------------------------------------------------------------------

int TRouletteWheel::GetColour(int number)
{
    // Gives 1 for red, 0 for black and -1 for the greens, which are 0 and 00, the latter held as
    // 37.
    switch (number) {
    case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18:
    case 19: case 21: case 23: case 25: case 27: case 30: case 32: case 34: case 36:
        return 1;
    case 0: case 37:
        return -1;
    default:
        return 0;
    }
}

// Starts between 6.1 and 7.1. Losing 0.025 a step, the wheel falls below 4, where the ball begins
// to drop, after roughly 85 to 125 steps.
void TRouletteWheel::Reset()
{
    fSpeed = 6.0f + static_cast<float>(Rnd(0.1, 1.1));
}

void TRouletteWheel::Update()
{
    fRot += fSpeed;
    fSpeed = fSpeed > 0 ? std::max(0.0f, fSpeed - 0.025f) : 0.0f;
    if (fRot > 360) fRot = 1;
}

void TRouletteWheel::Draw() const
{
    const float x = fX + static_cast<float>(gOffSetX), y = fY + static_cast<float>(gOffSetY);
    DrawCentred(imageOuter, x, y);
    DrawCentred(imageInner, x, y, fRot + 280);
}

// --- Ball ----------------------------------------------------------------------------

void TRouletteBall::Reset(const TRouletteWheel&)
{
    fLineRot = static_cast<float>(Rand(1, 360));
    fSpeed = -9.6f;
    fDist = TRouletteWheel::iRimSize / 2.0f;
    fVel = -0.1f;
    bDropped = 0;
    bStopped = 0;
    PlayCasinoSound(snd_RouletteSpin);
}

int TRouletteBall::Pocket() const
{
    // At 360 degrees against a wheel at 0 the index would be 38: it is pocket 0.
    const int p = static_cast<int>(fPocket);
    return ((p % 38) + 38) % 38;
}

// The ball circles at the rim until the wheel turns slower than 4, then falls inwards and bounces
// until it settles. fPocket is its angle relative to the wheel, counted in pockets: ball at 10
// degrees and wheel at 200 give about -20.06, and adding 38 makes 17.94, pocket 17.
void TRouletteBall::Update(const TRouletteWheel& wheel)
{
    fLineRot += fSpeed;
    if (fLineRot > 360) fLineRot -= 360;
    if (fLineRot < 1) fLineRot += 360;
    fPocket = fLineRot / TRouletteWheel::kPocketDegrees - wheel.fRot / TRouletteWheel::kPocketDegrees;
    if (fPocket < 0) fPocket += 38;
    if (wheel.fSpeed < 4 && !bStopped) {
        fVel -= fGrav;
        fDist += fVel;
        if (fDist <= TRouletteWheel::iWheelSize / 2.0f) {
            if (!bDropped) PlayCasinoSound(snd_RouletteHit);
            fDist = TRouletteWheel::iWheelSize / 2.0f;
            // Each bounce keeps 60 percent of the speed: an inward 2 comes back as an outward 1.2.
            // Under 0.5 after the bounce, the ball counts as landed.
            fVel = -0.6f * fVel;
            if (fVel > -0.5f && fVel < 0.5f) {
                if (!bDropped) PlayCasinoSound(snd_RouletteLand);
                bDropped = 1;
                fSpeed = wheel.fSpeed;
                // The landed ball is nudged 0.2 degrees at a time until it sits between 0.58 and
                // 0.62 of a pocket. That window is about 0.38 degrees wide, so one nudge cannot
                // carry it across, and the result is read clear of a pocket's border.
                const float fraction = fPocket - std::floor(fPocket);
                if (fraction > 0.62f)
                    fLineRot -= 0.2f;
                else if (fraction < 0.58f)
                    fLineRot += 0.2f;
                else
                    bStopped = 1;
            } else {
                fSpeed = static_cast<float>(Rnd(-0.1, wheel.fSpeed + fSpeed));
            }
        }
    } else if (bStopped) {
        // At rest in its pocket: it turns with the wheel.
        fSpeed = wheel.fSpeed;
    }
    fX = std::cos(fLineRot * kDegrees) * fDist + wheel.fX;
    fY = std::sin(fLineRot * kDegrees) * fDist + wheel.fY;
}

void TRouletteBall::Draw() const
{
    DrawCentred(imBallIm, fX + static_cast<float>(gOffSetX), fY + static_cast<float>(gOffSetY));
    if (!lbl_RouletteBall) return;
    const int number = TRouletteWheel::PocketNum[static_cast<std::size_t>(Pocket())];
    lbl_RouletteBall->SetText(number == 37 ? "00" : std::to_string(number));
    switch (TRouletteWheel::GetColour(number)) {
    case -1: lbl_RouletteBall->SetTextColour(0, 200, 0); break;
    case 1: lbl_RouletteBall->SetTextColour(230, 0, 0); break;
    // Black pockets' numbers in white, as on the wheel: black text is lost
    // on the dark panel.
    default: lbl_RouletteBall->SetTextColour(255, 255, 255); break;
    }
}

// --- The table -------------------------------------------------------------------------

void TRoulette::SetUp()
{
    tableX = gOffSetX + 400;
    tableY = gOffSetY + 80;
    if (imgRouletteTable) {
        tableW = ImageWidth(imgRouletteTable);
        tableH = ImageHeight(imgRouletteTable);
    }
    tableColW = tableW / 5;
    tableRowH = tableH / 14;
    // The table is opened first, as ClearBets does nothing while result is 0. One Update of the
    // stopped ball works out its place on the wheel.
    result = 1;
    roulball.bStopped = 1;
    roulball.Update(wheel);
    ClearBets();
}

void TRoulette::Main(long long now)
{
    const long long owed = StepsOwed(lastFrame_, now);
    for (long long i = 0; i < owed; ++i) Step();
    CheckTableInput();
    Draw();
}

// The wheel moves first, since the ball reads its angle and speed. GetResult follows in the very
// step the ball stops and sets result to 1, so a spin is paid once.
void TRoulette::Step()
{
    clock_ += 16;
    wheel.Update();
    roulball.Update(wheel);
    if (result == 0 && roulball.bStopped) GetResult();
}

void TRoulette::Draw()
{
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    if (imgRouletteTable) DrawImage(imgRouletteTable, static_cast<float>(tableX), static_cast<float>(tableY));
    wheel.Draw();
    roulball.Draw();
    DrawChips();
}

// A bet is placed on release, at the cell under the mouse then, if the press was taken inside the
// table. A message box or a running spin drops a half-made click.
void TRoulette::CheckTableInput()
{
    if (bMessageBoxIsUp || result == 0) {
        pressedInTable_ = false;
        return;
    }
    const int x = MouseX() - tableX, y = MouseY() - tableY;
    const bool inside = x > 0 && x < tableW && y > 0 && y < tableH;
    if (MouseDown(1)) {
        if (!pressedInTable_ && inside && MouseHit(1) > 0) {
            pressedInTable_ = true;
            pressX_ = x;
            pressY_ = y;
        }
        return;
    }
    if (pressedInTable_) {
        pressedInTable_ = false;
        if (inside) PlaceBet(GetCol(x), GetRow(y), x);
    }
}

// Since x counts from 0, 1 is added: with columns of 50 pixels, x = 49 is column 1 and x = 50
// column 2. Pixels left over from the division fall to column 5.
int TRoulette::GetCol(int x) const
{
    const int c = tableColW, xp = x + 1;
    if (xp > 4 * c) return 5;
    if (xp > 3 * c) return 4;
    if (xp > 2 * c) return 3;
    if (xp > c) return 2;
    return 1;
}

int TRoulette::GetRow(int y) const
{
    for (int r = 14; r >= 2; --r)
        if (y > (r - 1) * tableRowH) return r;
    return 1;
}

// Turns a cell into its bet index, or -1 for a blank one. Column 1 takes two rows a bet and column
// 2 four: column 1, row 5 gives 39 and column 2, row 9 gives 45. Numbers run across columns 3 to
// 5, so column 4, row 5 is 11. Row 1 is split halfway between 0 and 00.
int TRoulette::CellBet(int column, int row, int x) const
{
    if (column == 1) {
        if (row >= 2 && row <= 13) return 38 + (row - 2) / 2;
        return -1;
    }
    if (column == 2) {
        if (row >= 2 && row <= 13) return 44 + (row - 2) / 4;
        return -1;
    }
    if (column < 3 || column > 5) return -1;
    if (row == 1) {
        if (column == 3) return 0;
        if (column == 5) return 37;
        return x < 3 * tableColW + tableColW / 2 ? 0 : 37;
    }
    if (row >= 2 && row <= 13) return 3 * (row - 2) + (column - 2);
    if (row == 14) return 47 + (column - 3);
    return -1;
}

void TRoulette::PlaceBet(int column, int row, int x)
{
    const int index = CellBet(column, row, x);
    if (index >= 0) SetBet(index);
}

// A click on a cell that holds a bet removes it. A new bet is entered before the cash check, so
// that GetBetTotal includes it, and taken out again if the cash falls short.
void TRoulette::SetBet(int index)
{
    if (index < 0 || index >= kBets || result == 0) return;
    vek_FlushEvents();
    if (bet[static_cast<std::size_t>(index)] != 0) {
        bet[static_cast<std::size_t>(index)] = 0;
    } else {
        const int item = cmb_RouletteBetAmount ? cmb_RouletteBetAmount->SelectedItem() : -1;
        bet[static_cast<std::size_t>(index)] = BetAmountOfItem(item, 0);
        if (GetCash() < GetBetTotal()) {
            Screens().DoMessage("CMESSAGE_NOFUNDS", "", "", 0);
            bet[static_cast<std::size_t>(index)] = 0;
        }
    }
    UpdateTotalLabel();
}

// The reverse of CellBet, giving the chip's centre from the table's corner. In columns 1 and 2 the
// y is a row's bottom edge, the middle of a cell several rows high: bet 39 covers rows 4 and 5,
// and its chip sits at 4 * h.
std::pair<int, int> TRoulette::ChipPosition(int index) const
{
    const int c = tableColW, h = tableRowH;
    auto at = [&](int column, int row) {
        return std::pair<int, int>{column * c - (row == 1 ? 0 : c / 2), row * h - (column > 2 ? h / 2 : 0)};
    };
    // Row 1's two cells are one and a half columns wide: their chips sit in
    // the middle of them (at a column's edge the 00 chip would hang off the
    // table).
    if (index == 0) return {2 * c + (3 * c) / 4, h / 2};
    if (index == 37) return {3 * c + c / 2 + (3 * c) / 4, h / 2};
    if (index >= 1 && index <= 36) return at(3 + (index - 1) % 3, 2 + (index - 1) / 3);
    if (index >= 38 && index <= 43) return at(1, 2 + 2 * (index - 38));
    if (index >= 44 && index <= 46) return at(2, 3 + 4 * (index - 44));
    return at(3 + (index - 47), 14);
}

void TRoulette::DrawChips()
{
    for (int i = 0; i < kBets; ++i) {
        const int amount = bet[static_cast<std::size_t>(i)];
        if (amount <= 0) continue;
        const auto [x, y] = ChipPosition(i);
        for (std::size_t k = 0; k < kBetAmounts.size(); ++k)
            if (kBetAmounts[k] == amount)
                DrawCentred(imgChip[k], static_cast<float>(tableX + x), static_cast<float>(tableY + y));
    }
    UpdateTotalLabel();
}

void TRoulette::PlaceChip(int column, int row, int amount)
{
    const int c = tableColW, h = tableRowH;
    const int x = tableX + column * c - (row == 1 ? 0 : c / 2);
    const int y = tableY + row * h - (column > 2 ? h / 2 : 0);
    for (std::size_t k = 0; k < kBetAmounts.size(); ++k)
        if (kBetAmounts[k] == amount) DrawCentred(imgChip[k], static_cast<float>(x), static_cast<float>(y));
}

void TRoulette::UpdateTotalLabel() const
{
    if (lbl_RouletteTotal) lbl_RouletteTotal->SetText(TCurrency::GetString(OpCurrency, GetBetTotal()));
}

int TRoulette::GetBetTotal() const
{
    int total = 0;
    for (int b : bet) total += b;
    return total;
}

void TRoulette::ClearBets()
{
    if (result == 0) return;
    bet.fill(0);
    UpdateTotalLabel();
}

// A refused stake leaves the table as it was, because the lock is set only after CasinoBet
// accepts. Bets stay on the table after the result, so the next spin stakes them again.
void TRoulette::Spin()
{
    if (result == 0) return;
    if (!CasinoBet(GetBetTotal())) return;
    result = 0;
    wheel.Reset();
    roulball.Reset(wheel);
    HideCasinoButtons(1);
}

// Gives the sum to pay as a multiple of the stake: 10 on the winning number gives 360, on its
// colour 20, on its dozen 30.
int TRoulette::Payout(int index, int n, int stake)
{
    if (stake <= 0) return 0;
    if (index >= 0 && index <= 37) return index == n ? 36 * stake : 0;
    if (n == 0 || n == 37) return 0;
    bool wins = false;
    int times = 2;
    switch (index) {
    case 38: wins = n <= 18; break;
    case 39: wins = n % 2 == 0; break;
    case 40: wins = IsRed(n); break;
    case 41: wins = !IsRed(n); break;
    case 42: wins = n % 2 == 1; break;
    case 43: wins = n >= 19; break;
    case 44: case 45: case 46:
        times = 3;
        wins = (n - 1) / 12 == index - 44;
        break;
    case 47: case 48: case 49:
        times = 3;
        wins = (n - 1) % 3 == index - 47;
        break;
    default: break;
    }
    return wins ? times * stake : 0;
}

void TRoulette::GetResult()
{
    result = 1;
    const int n = TRouletteWheel::PocketNum[static_cast<std::size_t>(roulball.Pocket())];
    int payout = 0;
    for (int i = 0; i < kBets; ++i) payout += Payout(i, n, bet[static_cast<std::size_t>(i)]);
    const int total = GetBetTotal();
    if (total > 0) UpdateGambling(1, total);
    if (payout > 0) CasinoWin(payout, -1, -1);
    HideCasinoButtons(0);
    AppLog("Roulette: " + std::string(n == 37 ? "00" : std::to_string(n)));
}

// Plays a running spin out at once through the same Step, so it is paid as usual. The limit of
// 20000 steps bounds the loop.
void TRoulette::Settle()
{
    if (result != 0) return;
    const TQuietCasino quiet;
    for (int i = 0; i < 20000 && result == 0; ++i) Step();
    AppLog("Roulette spin settled for the quit request");
}

void SetUpRouletteGlobals()
{
    AppLog("Include Roulette");
    const std::string folder = "Media/Casino/Roulette/";
    TRoulette& r = gameRoulette;
    // A fresh table drops earlier bets and any spin. SetUp comes after the loading because it
    // takes the cell sizes from the table picture.
    r = TRoulette();
    r.imgRouletteTable = LoadMyImage(folder + "Table.png");
    for (std::size_t k = 0; k < kBetAmounts.size(); ++k)
        r.imgChip[k] = LoadMyImage(folder + "Chip_" + std::to_string(kBetAmounts[k]) + ".png");
    r.wheel.imageOuter = LoadMyImage(folder + "Wheel.png");
    r.wheel.imageInner = LoadMyImage(folder + "Wheel_Inner.png");
    r.roulball.imBallIm = LoadMyImage(folder + "Ball.png");
    r.SetUp();
}

int SetUpScreen_Roulette()
{
    gameRoulette.ClearBets();
    gameRoulette.StartClock(-1);
    TScreenMessage::Clear();
    vek_SetScreen("roulettescreen", 1);
    SetUpTitleBar();
    return 0;
}
