/*
 * Corrects an unlisted eye colour in place; for example, 5 becomes 11.
 */
#include "game/model/value_helpers.h"

void CheckEyeColour(int& eyeColour)
{
    switch (eyeColour) {
    case 2: case 3: case 7: case 9: case 10: case 11: case 12: case 14: case 15: case 16: return;
    default: eyeColour = 11;
    }
}
