#pragma once
// Pictures of the running match for the newspaper: a region of the screen
// saved as the user's match picture now and then during open play.
#include "platform/pixmap.h"

#include <string>

struct TGrabRegion {
    int x = 0, y = 0, w = 0, h = 0;
};

// The region a grab of w x h takes: centred on the screen, a size of 0 (or
// one larger than the screen) taking the whole side. x and y are replaced
// by the centring.
TGrabRegion MatchGrabRegion(int x, int y, int w, int h, int screenWidth, int screenHeight);
// Whether a grab is due: more than 20 s of program time since the last one,
// the match being played (status 2) and play on (1) or a goal (8).
bool MatchGrabDue(long long now, long long lastGrab, int matchstatus, int playStatus);
// Writes the picture beside path and renames it there, so a reader never
// sees half a file. False (and logged) when it cannot.
bool SaveMatchPicture(const PixmapPtr& picture, const std::string& path);
// The camera's grab of the running match into the user's match picture,
// when due: the region is taken by TakeMatchPicture from the next frame
// once its 3D picture is drawn. Nothing without a match engine. Returns 0.
int GrabMatchPicture(int x, int y, int w, int h);
// Saves the region asked for from the frame drawn so far (before the
// swap); nothing when none is asked for or without a window. Returns 0.
int TakeMatchPicture();
// Forgets a region asked for (the match is freed before a frame is drawn).
void DropMatchPicture();
