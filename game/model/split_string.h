#pragma once
// Splitting a text into the parts between the occurrences of a separator.
#include <string>
#include <string_view>
#include <vector>

// One part per separator plus one; empty parts are kept, so "a,b," gives
// "a", "b" and "". An empty text gives one empty part; an empty separator
// gives the text itself as the only part.
std::vector<std::string> SplitString(std::string_view text, std::string_view separator);
