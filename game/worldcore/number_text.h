#pragma once
// Numbers shown as text: thousands separators, cut decimals, list ids.
#include <string>
#include <vector>

// Digits grouped in threes from the right with "," between the groups, at
// most four separators; a leading "-" stays in front ("-123456" -> "-123,456").
std::string GetStringNumberWithCommas(const std::string& number);
// text = its first position characters + insertion + the rest (position
// counted in characters from 0, kept within the text).
int StrInsert(std::string& text, const std::string& insertion, int position);
// x written as a 4-byte float with nine significant digits ("%#.9g"), cut
// (not rounded) after n decimals; n 0 gives the whole part without a point.
// GetFloatAsString(2.789f, 1) == "2.7", GetFloatAsString(-3.75f, 1) == "-3.7".
std::string GetFloatAsString(float x, int decimals);
// The integer held by entry index (from 0) of a list filled alongside a list
// box; 0 when the list is shorter.
int GetSelectedIdFromList(const std::vector<std::string>& ids, int index);
