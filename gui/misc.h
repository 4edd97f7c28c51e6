#pragma once
// Small helpers the toolkit and its users share: the text split used by gadget
// paths and label lines, the RRGGBB colour parser, and array conveniences.
#include <string>
#include <string_view>
#include <vector>

// Splits at every occurrence of the one-character separator: one element more
// than there are separators, empty elements kept ("a/" gives "a" and "").
std::vector<std::string> vek_SplitString(std::string_view text, std::string_view separator);

// Reads six-digit RRGGBB text (either letter case) into r, g, b. Text of any
// other length leaves the three values unchanged; a pair that is not
// hexadecimal reads as far as its digits go.
void vek_HexColour(std::string_view text, int& r, int& g, int& b);
// RRGGBB with upper-case digits from the low byte of each value.
std::string vek_ColourToHex(const int colour[3]);
// The drawing colour / clear colour from RRGGBB text (black when malformed).
void vek_SetHexColour(std::string_view text);
void vek_SetHexClsColour(std::string_view text);

// The value's decimal text cut after `decimals` digits behind the point.
std::string vek_Format_Float(float value, int decimals);

// Takes out element index by moving the last element into its place (order
// is not kept). A default value when the index is out of range.
template <class T>
T RemoveArrayElement(std::vector<T>& a, int index)
{
    if (index < 0 || index >= static_cast<int>(a.size())) return T{};
    T out = std::move(a[index]);
    if (index != static_cast<int>(a.size()) - 1) a[index] = std::move(a.back());
    a.pop_back();
    return out;
}
inline void RemoveArrayElementStr(std::vector<std::string>& a, int index) { RemoveArrayElement(a, index); }
// RemoveArrayElement at a random index; a default value for an empty array.
int vek_RandomIndex(int count);
template <class T>
T RemoveRandomElement(std::vector<T>& a)
{
    if (a.empty()) return T{};
    return RemoveArrayElement(a, vek_RandomIndex(static_cast<int>(a.size())));
}
template <class T>
void vek_AddElement(std::vector<T>& a, T item) { a.push_back(std::move(item)); }
template <class T>
void vek_AddArray(std::vector<T>& a, const std::vector<T>& more) { a.insert(a.end(), more.begin(), more.end()); }
// Appends every element of `more` that is not null.
template <class T>
void vek_AddList(std::vector<T>& list, const std::vector<T>& more)
{
    for (const T& x : more)
        if (x) list.push_back(x);
}
// The first element, or a default value for an empty list.
template <class T>
T vek_ListFirst(const std::vector<T>& list) { return list.empty() ? T{} : list.front(); }
// The element at a 0-based index, a default value out of range.
template <class T>
T vek_GetListItem(const std::vector<T>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size())) return T{};
    return list[index];
}

// Draws 1..total and returns the first index whose running sum of weights
// reaches it; the array's length when the weights fall short, -1 when empty.
int vek_RandomElement(const std::vector<int>& weights, int total);
// Index of the last element equal to text ignoring letter case, -1000 if none.
int vek_SelectString(const std::vector<std::string>& array, std::string_view text);
// Index of the first element equal to value, -1 if none.
int vek_ArrayContainsInt(const std::vector<int>& array, int value);
void vek_SwapInts(int& a, int& b);
// True (and the crossing point in x, y) when the segments (x1,y1)-(x2,y2) and
// (x3,y3)-(x4,y4) cross. A vertical second segment or parallel segments
// never cross.
bool vek_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2,
                          float x3, float y3, float x4, float y4);
