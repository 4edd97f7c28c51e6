#pragma once
// The one picture of a stadium, manager, player, club or competition that the
// profile panels, the globe and the match show, with its fall-back chain from
// the user's own pictures in the save folder to the data folder's defaults.
#include "platform/image.h"

#include <string>

extern ImagePtr imgGlobeStadium;     // kind 1
extern ImagePtr imgManager;          // kind 2
extern ImagePtr imgPlayer;           // kind 3
extern ImagePtr imgClubLogo;         // kind 4
extern ImagePtr imgCompetitionLogo;  // kind 5

enum TGameImageKind : int {
    kGameImageStadium = 1,
    kGameImageManager = 2,
    kGameImagePlayer = 3,
    kGameImageClub = 4,
    kGameImageCompetition = 5,
};

// The path the picture of that kind and id would be loaded from, taking the
// first candidate that is a file. A club without a picture gets its shield
// drawn and saved first (so the next call finds it). "" for another kind and
// for a competition without a picture.
std::string GameImagePath(int kind, int id);
// Frees the kind's picture, then loads the chosen path into it; returns the
// path ("" when nothing was chosen; the picture then stays empty).
std::string LoadMyGameImage(int kind, int id);
