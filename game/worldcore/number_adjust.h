#pragma once
// Percentage changes and clamps of values kept in variables.

// value changed by pct per cent (pct kept within -100..100), the change cut
// towards zero: 7 by 10 stays 7, 150 by -200 becomes 0.
int AdjustByPercentage(int& value, int pct);
// value = value + value / 100 * pct, pct kept within -100..100.
int AdjustByPercentageFloat(float& value, float pct);
// Raised to min, then lowered to max.
int ValidateMinMax(int& value, int min, int max);
// The same for a float; a value that is not a number becomes min.
int ValidateMinMaxFloat(float& value, float min, float max);
