#pragma once
// What makes the window's match look like a match: the footballers' kits,
// numbers and cursors, the stadium with hoardings and crowd, the sky and the
// sides' waving flags. Fills the set-up hooks of TeamsHooks() in the game;
// headless runs leave them unset.

// Installs the set-ups of kits, stadium, crowd and flags into TeamsHooks().
void InstallMatchLooks();
