/*
 * Turns numbers into display text by working on their characters, and reads ids back from a list
 * of strings.
 */
#include "game/worldcore/number_text.h"

#include "app/text.h"

std::string GetStringNumberWithCommas(const std::string& number)
{
    std::string sign;
    std::string digits = number;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    // Separators go in from the right; four cover sixteen digits.
    int separators = 0;
    // With "1234567" commas go in at 4 and then at 1, giving "1,234,567". Stopping at 0 keeps a
    // comma off the front of "123".
    for (int pos = static_cast<int>(digits.size()) - 3; pos > 0 && separators < 4; pos -= 3) {
        digits.insert(static_cast<std::size_t>(pos), ",");
        ++separators;
    }
    return sign + digits;
}

int StrInsert(std::string& text, const std::string& insertion, int position)
{
    const int len = TextLen(text);
    if (position < 0) position = 0;
    if (position > len) position = len;
    // TextMid counts from 1, hence the + 1: "abcd" with "X" at 2 gives "abXcd".
    text = TextLeft(text, position) + insertion + TextMid(text, position + 1);
    return 0;
}

std::string GetFloatAsString(float x, int decimals)
{
    const std::string text = FloatToText(x);
    const std::size_t point = text.find('.');
    // "nan" and "inf" have no point to cut at.
    if (point == std::string::npos) return text;
    if (decimals <= 0) return text.substr(0, point);
    // substr stops at the end of the text, so asking for too many decimals adds no zeros.
    return text.substr(0, point + 1 + static_cast<std::size_t>(decimals));
}

int GetSelectedIdFromList(const std::vector<std::string>& ids, int index)
{
    if (index < 0 || index >= static_cast<int>(ids.size())) return 0;
    return TextToInt(ids[static_cast<std::size_t>(index)]);
}
