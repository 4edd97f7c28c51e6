/*
 * Looks up kit colour codes in one fixed RGB table. The drawing variant calls the plain lookup
 * first and then adjusts a single entry, so both share the same range check.
 */
#include "game/model/kit_colours.h"

namespace {

constexpr unsigned char kTable[kKitColourCount][3] = {
    {255, 255, 255}, {255, 0, 0},     {0, 0, 255},     {0, 255, 255},   {128, 0, 128},   {255, 255, 0},
    {255, 0, 255},   {0, 235, 0},     {255, 90, 0},    {0, 0, 0},       {230, 180, 0},   {120, 70, 30},
    {64, 0, 0},      {205, 205, 205}, {0, 0, 128},     {128, 128, 255}, {0, 128, 0},     {192, 0, 0},
    {240, 230, 140}, {255, 255, 224}, {5, 205, 50},    {225, 215, 155}, {240, 240, 240}, {75, 75, 75},
    {240, 200, 80},  {0, 128, 125},   {70, 50, 150},   {50, 18, 122},   {200, 230, 75},  {217, 149, 172},
    {200, 162, 200}};

} // namespace

bool GetKitColour(int code, int& r, int& g, int& b)
{
    // Refusing before any write lets a caller preload a fallback colour and keep it.
    if (code < 0 || code >= kKitColourCount) return false;
    r = kTable[code][0];
    g = kTable[code][1];
    b = kTable[code][2];
    return true;
}

bool GetKitDrawingColour(int code, int& r, int& g, int& b)
{
    if (!GetKitColour(code, r, g, b)) return false;
    if (code == 24) b = 79;
    return true;
}
