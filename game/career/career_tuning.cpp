/*
 * Fills the tuning globals from one ini file, so it must run before code that relies on those
 * values.
 */
#include "game/career/career_tuning.h"

#include "app/globals.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "game/model/contract_offer.h"

void ReadCareerTuning(const std::string& engine)
{
    // The cast drops any fraction: 18.7 would count as 18.
    cMinSquadCount = static_cast<int>(LoadVariable(engine, "cMinSquadCount", 16, 33));
    // The lower bound is above zero, so the file cannot switch a drain off: 0 is held to 0.0001.
    cDailyPaceDrain = LoadVariable(engine, "cDailyPaceDrain", 0.0001f, 10);
    cDailyAccelerationDrain = LoadVariable(engine, "cDailyAccelerationDrain", 0.0001f, 10);
    cDailyStrengthDrain = LoadVariable(engine, "cDailyStrengthDrain", 0.0001f, 10);
    cDailyStaminaDrain = LoadVariable(engine, "cDailyStaminaDrain", 0.0001f, 10);
    cSkillProgression = LoadVariable(engine, "cSkillProgression", 0.001f, 1.5f);
    cYellowCardFreq = LoadVariable(engine, "cYellowCardFreq", 100, 1000);
    cTimeSpend = LoadVariable(engine, "cTimeSpend", 10, 100);
    cTopWage = LoadVariable(engine, "cTopWage", 50000, 500000);
    cMaxLeagues = static_cast<int>(LoadVariable(engine, "cMaxLeagues", 1, 50));
}
