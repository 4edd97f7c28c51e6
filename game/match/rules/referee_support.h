#pragma once
// What the referee's files share: the footballers on the pitch, the sides,
// who may take a set piece, the whistle and the announcements.
#include "app/locale.h"
#include "game/model/screen_message.h"

#include <string>
#include <vector>

class TClub;
class TMatchEngine;
class TPerson;
class TPlayer;

namespace referee {

std::vector<TPlayer*> Footballers();
// Club1 for side 1, Club2 for side 2, else nullptr.
TClub* Side(const TMatchEngine& m, int team);
// 2 for 1 and 1 for 2; any other value is left alone.
int OtherSide(int team);
// On the pitch (selection number below 11, his footballer there and not
// sent off), no red card, not injured.
bool MayTakeSetPiece(const TPerson& person);
void Whistle(const TMatchEngine& m);
// The language text of key in large letters at the screen's centre for 5
// seconds, drifting down.
void Announce(const std::string& key);

} // namespace referee
