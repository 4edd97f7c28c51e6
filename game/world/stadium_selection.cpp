/*
 * Binds the shared stadium loading template to the program's own TStadium.
 */
#include "game/world/stadium_selection.h"

#include "game/model/stadium.h"

int SelectStadium(int id, int clear)
{
    return SelectStadiumInto<TStadium>(id, clear);
}
