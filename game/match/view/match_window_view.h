#pragma once
// The window's view of the match: the match cameras and the heads-up display
// (radar, score bar, clock, shoot-out panel, power bar) behind TMatchView.
// The game installs it; headless runs keep the null view.

// Installs the program's one window view as MatchView().
void InstallMatchWindowView();
