#pragma once
// The kit colour table: codes 0..30 (kits, boots, eyes, match cursors) and
// their RGB values. The screens' colour functions read the same table.
constexpr int kKitColourCount = 31;

// The code's RGB; false, with the outputs untouched, for a code outside 0..30.
bool GetKitColour(int code, int& r, int& g, int& b);
// The drawing colour the 2D layer is given for a code: the same as
// GetKitColour except code 24, which draws with blue 79 rather than 80.
bool GetKitDrawingColour(int code, int& r, int& g, int& b);
