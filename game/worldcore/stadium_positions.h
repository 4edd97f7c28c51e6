#pragma once
// Stadiums with a position on the globe: a stadium whose latitude and
// longitude are both 0 has none.

#include <optional>
#include <string>

// The columns of a stadium row that a stadium object is made from.
struct TStadiumRow {
    int id = 0;
    std::string name;
    std::string filename;
    int nation = 0;
    int capacity = 0;
    float longitude = 0.0f;
    float latitude = 0.0f;
};

// The stadium's row when it exists and has a position.
std::optional<TStadiumRow> ReadStadiumWithPosition(int id);
// 1 when the stadium exists and has a position.
int StadiumHasPosition(int id);
// A stadium with a position drawn with the game's generator; 0 when no
// stadium has one.
int RandomStadiumWithPosition();
