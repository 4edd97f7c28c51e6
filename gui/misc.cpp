/*
 * Splits text, converts colours between RRGGBB text and numbers, picks random indices, searches
 * arrays and intersects line segments. The functions keep no state of their own. The two colour
 * setters pass their text through vek_HexColour and hand the numbers to the drawing layer.
 */
#include "gui/misc.h"

#include "app/random.h"
#include "app/text.h"
#include "platform/draw2d.h"

#include <cstdio>

std::vector<std::string> vek_SplitString(std::string_view text, std::string_view separator)
{
    std::vector<std::string> out(1);
    // An empty separator would be found at position 0 without ever shortening the text, so the
    // loop below would not end.
    if (separator.empty()) {
        out[0] = std::string(text);
        return out;
    }
    while (!text.empty()) {
        size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            out.back() = std::string(text);
            break;
        }
        out.back() = std::string(text.substr(0, at));
        text.remove_prefix(at + separator.size());
        out.emplace_back();
    }
    return out;
}

void vek_HexColour(std::string_view text, int& r, int& g, int& b)
{
    if (TextLen(text) != 6 || text.size() != 6) return;
    // The "$" makes TextToInt read the pair as hexadecimal: "FF8000" gives 255, 128 and 0.
    auto pair = [&](size_t at) { return TextToInt("$" + std::string(text.substr(at, 2))); };
    r = pair(0);
    g = pair(2);
    b = pair(4);
}

std::string vek_ColourToHex(const int colour[3])
{
    char buf[8];
    // The mask keeps each value to two digits (256 gives 00, -1 gives FF), so six digits and the
    // terminator fit the buffer.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", colour[0] & 0xFF, colour[1] & 0xFF, colour[2] & 0xFF);
    return buf;
}

void vek_SetHexColour(std::string_view text)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(text, r, g, b);
    SetColor(r, g, b);
}

void vek_SetHexClsColour(std::string_view text)
{
    int r = 0, g = 0, b = 0;
    vek_HexColour(text, r, g, b);
    SetClsColor(r, g, b);
}

std::string vek_Format_Float(float value, int decimals)
{
    std::string s = FloatToText(value);
    if (decimals < 0) decimals = 0;
    size_t point = s.find('.');
    if (point == std::string::npos) return s.substr(0, static_cast<size_t>(decimals));
    return s.substr(0, point + 1 + static_cast<size_t>(decimals));
}

int vek_RandomIndex(int count) { return count <= 0 ? 0 : Rand(0, count - 1); }

int vek_RandomElement(const std::vector<int>& weights, int total)
{
    if (weights.empty()) return -1;
    int r = Rand(1, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 2, 3, 5 and a draw of 6 the sums run 2, 5, 10 and index 2 is returned. A
        // weight of 0 is never picked.
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size());
}

int vek_SelectString(const std::vector<std::string>& array, std::string_view text)
{
    std::string want = TextLower(text);
    // The search runs to the end, so a later duplicate replaces an earlier match.
    int found = -1000;
    for (size_t i = 0; i < array.size(); ++i)
        if (TextLower(array[i]) == want) found = static_cast<int>(i);
    return found;
}

int vek_ArrayContainsInt(const std::vector<int>& array, int value)
{
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == value) return static_cast<int>(i);
    return -1;
}

void vek_SwapInts(int& a, int& b)
{
    int t = a;
    a = b;
    b = t;
}

bool vek_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2,
                          float x3, float y3, float x4, float y4)
{
    float dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    if (dx2 == 0) return false;
    float denom = dy1 - dy2 * dx1 / dx2;
    if (denom == 0) return false;   // parallel
    // m and n are the crossing's positions along the first and second segment, 0 to 1 inside each.
    // For (0,0)-(4,4) and (0,4)-(4,0), denom is 8, m and n are 0.5, and the point is (2,2).
    float m = ((y3 - y1) + (dy2 / dx2) * (x1 - x3)) / denom;
    float n = (x1 + dx1 * m - x3) / dx2;
    if (m < 0 || m > 1 || n < 0 || n > 1) return false;
    x = x1 + dx1 * m;
    y = y1 + dy1 * m;
    return true;
}
