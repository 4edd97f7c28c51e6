#include "game/match/core/match_view.h"

namespace {
TMatchView gNullView;
TMatchView* gView = &gNullView;
} // namespace

TMatchView& MatchView() { return *gView; }
void SetMatchView(TMatchView* view) { gView = view ? view : &gNullView; }
