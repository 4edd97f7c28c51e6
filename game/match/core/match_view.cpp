/*
 * Keeps the view in use, falling back to the null view, which answers with the engine's own
 * camdirection.
 */
#include "game/match/core/match_view.h"

#include "game/match/core/match_engine.h"

namespace {
TMatchView gNullView;
TMatchView* gView = &gNullView;
} // namespace

int TMatchView::GetCamDirection(const TMatchEngine& engine) const { return engine.camdirection; }

TMatchView& MatchView() { return *gView; }
void SetMatchView(TMatchView* view) { gView = view ? view : &gNullView; }
