#pragma once
// Stadiums with a position on the globe: a stadium whose latitude and
// longitude are both 0 has none.

// 1 when the stadium exists and has a position.
int StadiumHasPosition(int id);
// A stadium with a position drawn with the game's generator; 0 when no
// stadium has one.
int RandomStadiumWithPosition();
