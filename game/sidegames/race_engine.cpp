/*
 * Takes a race from its field to its settlement. SetUpRace loads or draws the field,
 * CreateGameObjects puts it in lane order and hands it to the current seam, and FinishRace writes
 * the results back. The default seam runs a TRaceCourse to the end in one call; another seam may
 * call FinishRace from a later frame. The global raceno ties these steps together: it picks the
 * stored field and is written to the racedata row before and after a race.
 */
#include "game/sidegames/race_engine.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/model/message_tip.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/shell/frame_display.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/sidegames/stable_screen.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"
#include "platform/audio.h"

#include <algorithm>

std::unique_ptr<THorseEngine> horseengine;

namespace {

TRaceSeam gStepRuleSeam;
TRaceSeam* gRaceSeam = &gStepRuleSeam;

bool SameDay(const TDateTime& a, const TDateTime& b)
{
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

} // namespace

TRaceSeam& RaceSeam() { return *gRaceSeam; }
// The pointer is not owned, so a seam set here must outlive its use. Null falls back to the static
// step-rule seam, which is why RaceSeam() can return a reference unchecked.
void SetRaceSeam(TRaceSeam* seam) { gRaceSeam = seam ? seam : &gStepRuleSeam; }

void TRaceSeam::Run(THorseEngine& engine)
{
    AppLog("Race without pictures: run to the finish by the step rules");
    TRaceCourse course(engine.finishpost, GetGameSpeed(), engine.nose);
    for (const auto& horse : engine.field) course.AddRunner(horse);
    const int steps = course.RunToEnd();
    // All places are handed out by now: a field of 8 leaves 9 as the next one. This is read before
    // FinishRace, which empties the field.
    engine.place = static_cast<int>(engine.field.size()) + 1;
    AppLog("Race run in " + IntToText(steps) + " steps");
    engine.FinishRace();
}

// --- The step rules ------------------------------------------------------------

TRaceCourse::TRaceCourse(int finishpost, float speedFactor, float nose)
    // A factor of nothing would never reach the line.
    : course_{finishpost, std::max(speedFactor, 0.01f), nose}
{
}

void TRaceCourse::AddRunner(const THorse::Ptr& horse)
{
    AddRunner(horse, static_cast<float>(Rand(horserace::kStartFirst, horserace::kStartLast)));
}

void TRaceCourse::AddRunner(const THorse::Ptr& horse, float startZ)
{
    TRunner runner;
    runner.horse = horse;
    // Taken before the push, so the first runner gets lane 1 and lanes follow the order of adding.
    runner.lane = static_cast<int>(runners_.size()) + 1;
    runner.z = startZ;
    runners_.push_back(runner);
}

void TRaceCourse::Finish(TRunner& runner)
{
    THorse& horse = *runner.horse;
    horse.m_Place = place_++;
    // Place 1 reads kPrizes[0], 10000, and place 3 reads 2000; from place 4 on there is nothing to
    // pay. Each prize adds to the horse's own total, but only an owned horse's prize reaches the
    // user's cash.
    if (horse.m_Place > 3) return;
    const int prize = kPrizes[horse.m_Place - 1];
    horse.m_Prize += prize;
    if (horse.m_Owned != 0) UpdateCash(prize, 0);
}

void TRaceCourse::Step()
{
    for (TRunner& runner : runners_) {
        THorse& horse = *runner.horse;
        const bool over =
            horserace::Stride(GameRandom(), course_, horse.m_Strength, horse.m_Energy, runner.speed, runner.z);
        // Runners past the line keep striding, so the place check is what stops a second finish
        // and a second prize. It needs m_Place to be 0 at the start. When two cross in the same
        // step, the lower lane gets the better place.
        if (over && horse.m_Place == 0) Finish(runner);
    }
}

int TRaceCourse::RunToEnd(int maxSteps)
{
    int steps = 0;
    while (!AllFinished() && steps < maxSteps) {
        Step();
        ++steps;
    }
    if (!AllFinished()) {
        AppLog("Race stopped after " + IntToText(steps) + " steps: the rest placed by distance", LOG_ERROR);
        std::vector<TRunner*> out;
        for (TRunner& runner : runners_)
            if (runner.horse->m_Place == 0) out.push_back(&runner);
        // The furthest runner is placed first, and the stable sort leaves equal distances in lane
        // order. Places continue after those already given: with 4 home, the first one here
        // becomes fifth.
        std::stable_sort(out.begin(), out.end(), [](const TRunner* a, const TRunner* b) { return a->z > b->z; });
        for (TRunner* runner : out) Finish(*runner);
    }
    return steps;
}

// --- The engine -------------------------------------------------------------------

void THorseEngine::FreeEngine()
{
    AppLog("FreeEngine");
    // Leaving before the race: the stakes come back; the field and its odds
    // stay stored for this race.
    THorse::RefundOpenBets();
    field.clear();
    THorse::list.Clear();
    course.reset();
    RaceSeam().FreeCourse(*this);
    racestatus = 0;
}

void THorseEngine::SetUpEngine()
{
    AppLog("SetUpEngine");
    // The seam goes first because it receives the engine and may change finishpost or nose, which
    // the odds below are reckoned on.
    RaceSeam().SetUpCourse(*this);
    // The odds are reckoned on this course at this step.
    THorse::SetOddsCourse({finishpost, GetGameSpeed(), nose});
    SetUpRace(0);
}

void THorseEngine::SetUpRace(int next)
{
    AppLog("SetUpRace: " + IntToText(next));
    // FinishRace stores raceno + 1 but leaves raceno alone, so this step catches up with the row.
    // After race 6 it gives 7, which ends the day below unless the game date has changed.
    if (next != 0) ++raceno;
    racestatus = 4;
    place = 1;
    runners = Rand(6, 15);
    finished_ = false;
    field.clear();
    SetGadgetShown(btn_StablePlay, true);
    SetGadgetShown(pan_StableRace, true);
    if (!SameDay(dateGame, dateRace)) {
        // A new race day starts at the first race, with the bugle.
        raceno = 1;
        dateRace.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
        RaceSeam().NewRaceDay(*this);
    } else if (raceno > 6) {
        SetGadgetShown(btn_StablePlay, false);
        SetGadgetShown(pan_StableRace, false);
        racestatus = 5;
        runners = 0;
        Screens().DoMessage("CMESSAGE_STABLE_NORACES", "", "", 0);
    }
    if (runners > 0) {
        // A race keeps the field and odds it was first shown with until it is run.
        if (!THorse::LoadField(raceno, dateRace)) {
            THorse::SelectRunners(1, runners);
            THorse::SetStakes();
            THorse::SelectSellers(0);
            THorse::SelectOwned(0);
            // Saved only after the runners and stakes are set, so the next visit to this race
            // loads them instead of drawing again.
            THorse::SaveField(raceno, dateRace);
        }
    } else {
        THorse::SelectSellers(1);
        THorse::SelectOwned(0);
    }
    UdpateStables(0);
    UpdateRaceData(0);
}

void THorseEngine::CreateGameObjects()
{
    AppLog("CreateGameObjects");
    // The sort key is shared by the whole list and must be set before Sort. The order it gives
    // becomes the lane order, as the field is filled from the sorted list.
    THorse::m_SortBy = THorse::kByRandNo;
    THorse::list.Sort(true);
    field.clear();
    for (const auto& horse : THorse::list)
        if (horse->m_Racing == 1) field.push_back(horse);
    // The default seam finishes the race inside this call, so the field may already be empty when
    // it returns.
    RaceSeam().Run(*this);
}

void THorseEngine::FinishRace()
{
    if (finished_) return; // one write-back and one settlement per race
    finished_ = true;
    AppLog("FinishRace");
    racestatus = 5;
    // The seam is told while the course and the field still exist; both are dropped further down.
    RaceSeam().RaceOver(*this);
    course.reset();
    // The results, the settlement and the next race number commit together:
    // a bet is settled or refunded, never both or neither.
    TDbBatch batch;
    for (const auto& horse : field) horse->UpdateData();
    field.clear();
    UdpateStables(1);
    THorse::ClearField();
    UpdateRaceData(1);
}

void THorseEngine::RecountRunners()
{
    AppLog("RecountRunners");
    runners = static_cast<int>(std::count_if(THorse::list.begin(), THorse::list.end(),
                                             [](const THorse::Ptr& h) { return h->m_Racing != 0; }));
    AppLog("Runners=" + IntToText(runners));
}

void THorseEngine::UpdateRaceData(int add)
{
    AppLog("UpdateRaceData:" + IntToText(add));
    // With raceno 3, add 0 stores 3 as the race still to be run, and add 1 stores 4 once it is
    // over. The global raceno does not change here.
    UpdateDatabaseInt("racedata", "raceno", raceno + add, 1);
    UpdateDatabaseInt("racedata", "year", dateGame.Year, 1);
    UpdateDatabaseInt("racedata", "month", dateGame.Month, 1);
    UpdateDatabaseInt("racedata", "day", dateGame.Day, 1);
}

// --- Opening and leaving ----------------------------------------------------------------

int GoHorseRacing()
{
    if (cmb_StableBetAmount) {
        cmb_StableBetAmount->ClearItems();
        // The items are cleared first, so opening the stable again does not list the stakes twice.
        for (int amount : kStableBetAmounts) cmb_StableBetAmount->AddItem(TCurrency::GetString(OpCurrency, amount));
        cmb_StableBetAmount->SelectItem(1);
    }
    if (cmb_StableBetType) cmb_StableBetType->SelectItem(0);
    if (chn_CasinoAmbience) PauseChannel(chn_CasinoAmbience);
    vek_SetScreen("stablescreen", 1);
    SetUpTitleBar();
    Screens().ShowGlobeEntities(0);
    // The stored race number; the date decides whether it is still today's.
    raceno = GetDatabaseInt("raceno", "racedata", 1);
    horseengine = std::make_unique<THorseEngine>();
    // Needs raceno loaded already: SetUpRace(0) inside it looks the field up by that number and
    // writes it back.
    horseengine->SetUpEngine();
    TMessageTip::DoTip("CMESSAGETIP_STABLE");
    DiscardGuiEvents();
    return 0;
}

void SettleHorseBets()
{
    if (!horseengine) return;
    // In this order a race under way settles its bets by its result, and the refund then reaches
    // only bets that are still open.
    horseengine->CompleteRace();
    THorse::RefundOpenBets();
    // The course goes before the program's end clears the 3D world.
    RaceSeam().FreeCourse(*horseengine);
}

void EndRacing(int status)
{
    if (horseengine) {
        horseengine->CompleteRace();
        horseengine->FreeEngine();
    }
    // From here on SettleHorseBets returns at once, so leaving through quit cannot settle a second
    // time.
    horseengine.reset();
    Screens().ShowGlobeEntities(1);
    SetGadgetShown(btn_Search, true);
    if (status == 6)
        ButtonQuit();
    else
        ButtonHome();
}
