#pragma once
// Small number and text helpers of the game that the data model needs and
// the screens use as well.
#include <string>

class TDateTime;

// value + value * percent / 100, with percent first limited to -100..100.
void AdjustByPercentageFloat(float& value, float percent);
// Clamps in place (a value that is not at least min becomes min).
void ValidateMinMax(int& value, int min, int max);
void ValidateMinMaxFloat(float& value, float min, float max);
// Keeps the eye colours that exist (2, 3, 7, 9, 10, 11, 12, 14, 15, 16);
// any other becomes 11.
void CheckEyeColour(int& eyeColour);
// The float's text (nine significant digits) cut, not rounded, after that
// many decimals; with 0 the whole part alone. 3.232 with 2 gives "3.23".
std::string GetFloatAsString(float value, int decimals);
// Whole years from the date of birth to the game date.
int GetAgeFromDOB(const TDateTime& dateOfBirth);
// Short position labels ("GK", "D" ...), the second position after a "/".
std::string GetStringPositionOnly(int position, int secondPosition);
// Side names with mode 1 ("Left", "Left/Center" ...); other modes give "".
std::string GetStringSideOnly(int side, int mode);
