/*
 * Forwards to the shared text splitter and adds no rules.
 */
#include "game/model/split_string.h"

#include "app/text.h"

std::vector<std::string> SplitString(std::string_view text, std::string_view separator)
{
    return TextSplit(text, separator);
}
