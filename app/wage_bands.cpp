/*
 * Fills the two shared lists of wage and bonus steps as text. SetUpWageBands empties both first,
 * so it can be called again with another top wage.
 */
#include "app/wage_bands.h"

#include "app/text.h"

std::vector<std::string> gWageBandList;
std::vector<std::string> gBonusBandList;

namespace {

// Each list ends with the mark -1.
const int kWageBands[] = {100,   250,   500,   750,    1000,   2000,   3000,   4000,   5000,
                          7500,  10000, 15000, 20000,  25000,  30000,  35000,  40000,  45000,
                          50000, 60000, 70000, 80000,  90000,  100000, 125000, 150000, 200000,
                          250000, 300000, 350000, 400000, 450000, 500000, -1};
const int kBonusBands[] = {10,   50,   100,  200,  300,  400,  500,  750,  1000, 1250,
                           1500, 1750, 2000, 2500, 3000, 3500, 4000, 4500, 5000, -1};

} // namespace

void SetUpWageBands(float topWage)
{
    gWageBandList.clear();
    gBonusBandList.clear();
    for (int band : kWageBands) {
        gWageBandList.push_back(IntToText(band));
        // The band is added before this test, so the loop leaves one entry too many. A top wage of
        // 600 adds 100, 250, 500 and 750; then 750 is removed and 600 appended.
        if (band == -1 || band > topWage) break;
    }
    // The last entry is the end mark or the first band above the top wage.
    gWageBandList.pop_back();
    const std::string top = IntToText(static_cast<long long>(topWage));
    // The list is empty when the top wage is below 100, and back must not be called then.
    if (gWageBandList.empty() || gWageBandList.back() != top) gWageBandList.push_back(top);
    for (int band : kBonusBands) {
        if (band == -1) break;
        gBonusBandList.push_back(IntToText(band));
    }
}
