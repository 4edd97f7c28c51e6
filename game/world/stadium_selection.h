#pragma once
// Loading a stadium with a position for the globe and stadium views.
#include "app/applog.h"
#include "app/text.h"
#include "game/worldcore/stadium_positions.h"

// Loads the stadium of that id into Stadium::list through Stadium::Create
// (id, name, filename, nation, capacity, longitude, latitude), emptying the
// list first when clear is set. A stadium without a position is replaced by
// one drawn at random among those that have one; when the list already held
// a stadium, or no stadium has a position, nothing more is tried. Written for
// the program's stadium class (SelectStadium) and any class of that shape.
template <class Stadium>
int SelectStadiumInto(int id, int clear)
{
    AppLog("SelectStadium:" + IntToText(id));
    if (clear && Stadium::list.Exists()) Stadium::list.Clear();
    auto load = [](int stadiumId) {
        if (const auto row = ReadStadiumWithPosition(stadiumId))
            Stadium::Create(row->id, row->name, row->filename, row->nation, row->capacity, row->longitude,
                            row->latitude);
    };
    load(id);
    Stadium::list.Make();
    if (!Stadium::list.Empty()) return 0;
    if (const int other = RandomStadiumWithPosition()) load(other);
    return 0;
}

// Loads one stadium with a position into TStadium::list (another one drawn at
// random when that stadium has none); see SelectStadiumInto.
int SelectStadium(int id, int clear);
