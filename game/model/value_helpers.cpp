#include "game/model/value_helpers.h"

#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/text.h"

#include <algorithm>

void AdjustByPercentageFloat(float& value, float percent)
{
    percent = std::clamp(percent, -100.0f, 100.0f);
    value = value + value * percent / 100.0f;
}

void ValidateMinMax(int& value, int min, int max)
{
    if (!(value >= min)) value = min;
    if (value > max) value = max;
}

void ValidateMinMaxFloat(float& value, float min, float max)
{
    if (!(value >= min)) value = min;
    if (value > max) value = max;
}

void CheckEyeColour(int& eyeColour)
{
    switch (eyeColour) {
    case 2: case 3: case 7: case 9: case 10: case 11: case 12: case 14: case 15: case 16: return;
    default: eyeColour = 11;
    }
}

std::string GetFloatAsString(float value, int decimals)
{
    std::string s = FloatToText(value);
    if (s.find_first_of("eE") != std::string::npos) s = FixedToText(value, std::max(decimals, 0) + 1);
    const auto dot = s.find('.');
    if (dot == std::string::npos) return s;
    if (decimals <= 0) return s.substr(0, dot);
    return s.substr(0, std::min(s.size(), dot + 1 + static_cast<std::size_t>(decimals)));
}

int GetAgeFromDOB(const TDateTime& dateOfBirth)
{
    int age = dateGame.Year - dateOfBirth.Year;
    if (dateGame.Month < dateOfBirth.Month || (dateGame.Month == dateOfBirth.Month && dateGame.Day < dateOfBirth.Day))
        --age;
    return age;
}

std::string GetStringPositionOnly(int position, int secondPosition)
{
    static const char* const kLabels[] = {"None", "GK", "SW", "D", "DM", "M", "AM", "F", "S"};
    auto label = [](int p) { return p >= 0 && p <= 8 ? GetLocaleText(kLabels[p]) : std::string(); };
    std::string text = label(position);
    if (secondPosition > 0 && secondPosition <= 8) text += "/" + label(secondPosition);
    return text;
}

std::string GetStringSideOnly(int side, int mode)
{
    if (mode != 1) return {};
    const std::string left = GetLocaleText("sla_Left"), right = GetLocaleText("sla_Right"),
                      centre = GetLocaleText("sla_Center");
    switch (side) {
    case 0: return left;
    case 1: return right;
    case 2: return centre;
    case 3: return left + "/" + right;
    case 4: return left + "/" + centre;
    case 5: return centre + "/" + right;
    case 6: return left + "/" + centre + "/" + right;
    default: return {};
    }
}
