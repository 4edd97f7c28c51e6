#pragma once
// The steps offered for wages and bonuses in contract talks, as text.
#include <string>
#include <vector>

extern std::vector<std::string> gWageBandList;
extern std::vector<std::string> gBonusBandList;

// Fills both lists: the wage bands up to the top wage, ending with the top
// wage itself (truncated to whole money) when it is not a band; the bonus
// bands in full.
void SetUpWageBands(float topWage);
