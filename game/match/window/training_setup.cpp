/*
 * Ties six training buttons to their set pieces through one table, kButtons, which the three
 * functions below walk. The buttons have to be looked up before the dispatch rows are built from
 * them. A press runs the row's set piece on the current engine and then refreshes the look of all
 * the buttons from its play status.
 */
#include "game/match/window/training_setup.h"

#include "app/locale.h"
#include "game/match/core/match_engine.h"
#include "game/match/training/challenges.h"
#include "game/screens/gadget_helpers.h"
#include "game/shell/dispatcher.h"
#include "gui/gadget_find.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <string>

vek_TButton* btn_Training_FreeKick1 = nullptr;
vek_TButton* btn_Training_FreeKick2 = nullptr;
vek_TButton* btn_Training_Corner1 = nullptr;
vek_TButton* btn_Training_Corner2 = nullptr;
vek_TButton* btn_Training_Penalty1 = nullptr;
vek_TButton* btn_Training_Penalty2 = nullptr;

namespace {

// The captions' language keys, by kind.
// lang-keys
const char* const kCaptions[] = {"Free Kick", "Corner", "Penalty"};

// Holds the address of the global pointer, not its value, because the table is filled while the
// pointers are still null. The kind is also the index into kCaptions, so the two must keep the
// same order.
struct TSetPieceButton {
    vek_TButton** button;
    const char* path;
    int kind; // 0 free kick, 1 corner, 2 penalty
    int side;
    int (*setPiece)(TMatchEngine&, int side);
};

const TSetPieceButton kButtons[] = {
    {&btn_Training_FreeKick1, "trainingsetup/btn_freekick1", 0, 1, training::TrainingFreeKick},
    {&btn_Training_FreeKick2, "trainingsetup/btn_freekick2", 0, 2, training::TrainingFreeKick},
    {&btn_Training_Corner1, "trainingsetup/btn_corner1", 1, 1, training::TrainingCorner},
    {&btn_Training_Corner2, "trainingsetup/btn_corner2", 1, 2, training::TrainingCorner},
    {&btn_Training_Penalty1, "trainingsetup/btn_penalty1", 2, 1, training::TrainingPenalty},
    {&btn_Training_Penalty2, "trainingsetup/btn_penalty2", 2, 2, training::TrainingPenalty},
};

} // namespace

void SetUpTrainingSetUpButtons()
{
    for (const TSetPieceButton& b : kButtons) {
        *b.button = vek_GetGadgetAs<vek_TButton>(b.path);
        // Kind 1 with side 2 gives the translated "Corner" followed by " 2".
        SetButtonText(*b.button, GetLocaleText(kCaptions[b.kind]) + " " + std::to_string(b.side));
    }
}

// Changes only the alpha, full at play status 1 and half otherwise; missing buttons are skipped.
void UpdateTrainingSetUpButtons(const TMatchEngine& engine)
{
    for (const TSetPieceButton& b : kButtons)
        if (*b.button) (*b.button)->SetAlpha(engine.m_PlayStatus == 1 ? 1.0f : 0.5f);
}

void AddTrainingSetUpDispatchRows()
{
    std::vector<TDispatchRow> rows;
    for (const TSetPieceButton& b : kButtons)
        rows.push_back(DispatchRow(vek_EventGadgetSelect, *b.button, true, [b](TFixture*) {
            // The engine is looked up at the press, not when the row is made, so one row serves
            // whichever match is running.
            if (!matchengine) return;
            b.setPiece(*matchengine, b.side);
            // The ball is dead now: no second set piece until play goes on.
            UpdateTrainingSetUpButtons(*matchengine);
        }));
    AddDispatchRows(rows);
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_Training_FreeKick1, btn_Training_FreeKick2, btn_Training_Corner1, btn_Training_Corner2,
                     btn_Training_Penalty1, btn_Training_Penalty2);
} // namespace
