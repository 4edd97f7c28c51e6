/*
 * Ties each tuning key of the ini file to the field of TMatchTuning it fills, with the lowest and
 * highest value given for it. ReadMatchTuning hands this table, the ini and the target struct to
 * the shared ReadTuning, so the file itself has no parsing code. A new value needs a field in the
 * struct, a row in the table and a higher row count.
 */
#include "game/match/core/match_tuning.h"

#include <array>

namespace {

using S = TMatchTuning;
constexpr auto F = FloatKey<S>;
// Passes no type, unlike the cReplayLength row, which calls IntKey directly because it has to name
// one.
constexpr auto I = [](const char* key, double min, double max, int S::*field) { return IntKey<S>(key, min, max, field); };

// The count must equal the number of rows: one row too many does not compile, and the header
// promises the same 54. cReplayLength is written in seconds and kept in milliseconds, so 5 in the
// file becomes 5000. The key cMinVisionDistance and its field cMinvisionDistance differ in one
// letter's case, and the file must use the key's spelling. cFallWait and cSlideWait use F despite
// their whole-number limits, because their fields are floats.
const std::array<TTuningKey<S>, 54> kKeys = {{
    F("cCameraLooseness", 0.1, 1, &S::cCameraLooseness),
    IntKey<S>("cReplayLength", 5, 50, &S::cReplayLength, TTuningType::IntTimes1000),
    I("cCallWait", 500, 5000, &S::cCallWait),
    F("cShrinkage", 0.1, 1, &S::cShrinkage),
    I("cUseRightStickView", 0, 1, &S::cUseRightStickView),
    I("cClockSpeed", 1, 100, &S::cClockSpeed),
    F("cRatingMinute", -2, 0, &S::cRatingMinute),
    F("cRatingPasses", 1, 30, &S::cRatingPasses),
    F("cRatingDefensiveHeaders", 1, 30, &S::cRatingDefensiveHeaders),
    F("cRatingShots", 1, 30, &S::cRatingShots),
    F("cRatingGoals", 1, 30, &S::cRatingGoals),
    F("cRatingAssists", 1, 30, &S::cRatingAssists),
    F("cRatingSaves", 1, 30, &S::cRatingSaves),
    F("cRatingTackles", 1, 30, &S::cRatingTackles),
    F("cRatingYellows", -30, 0, &S::cRatingYellows),
    F("cRatingReds", -30, 0, &S::cRatingReds),
    F("cInjuryFreq", 1, 100, &S::cInjuryFreq),
    F("cSprintTankRate", 0.1, 10, &S::cSprintTankRate),
    F("powerbarspeed", 0.1, 1, &S::powerbarspeed),
    F("cStaminaEffect", 0.01, 1.1, &S::cStaminaEffect),
    F("cDistanceToGoalImportance", 0, 10, &S::cDistanceToGoalImportance),
    F("cDistanceToBallImportance", 0, 10, &S::cDistanceToBallImportance),
    F("cDistanceToOpponentImportance", 0, 10, &S::cDistanceToOpponentImportance),
    F("cWingImportance", 0, 10, &S::cWingImportance),
    F("cDribbleSkillImportance", 0.1, 2, &S::cDribbleSkillImportance),
    F("cFormationWidth", 2, 50, &S::cFormationWidth),
    F("cWithoutBallFormationWidth", 2, 50, &S::cWithoutBallFormationWidth),
    F("cFormationHeight", 2, 50, &S::cFormationHeight),
    F("cFormationDepth", 0, 50, &S::cFormationDepth),
    F("cWidePlayerPush", 0, 50, &S::cWidePlayerPush),
    F("cFormationXShift", 1, 5, &S::cFormationXShift),
    F("cWithoutBallFormationXShift", 1, 5, &S::cWithoutBallFormationXShift),
    F("cFormationYShift", 1, 5, &S::cFormationYShift),
    F("cPlayerRadius", 1, 20, &S::cPlayerRadius),
    F("cMinTopSpeed", 0, 10, &S::cMinTopSpeed),
    F("cMaxTopSpeed", 0, 10, &S::cMaxTopSpeed),
    F("cMinAcceleration", 0, 10, &S::cMinAcceleration),
    F("cMaxAcceleration", 0, 10, &S::cMaxAcceleration),
    F("cDribblePace", 0.1, 1, &S::cDribblePace),
    I("cMinVisionDistance", 10, 100, &S::cMinvisionDistance),
    I("cMinVisionAngle", 10, 180, &S::cMinVisionAngle),
    I("cMaxShootingDistance", 20, 120, &S::cMaxShootingDistance),
    F("cFallWait", 500, 5000, &S::cFallWait),
    F("cSlideWait", 500, 5000, &S::cSlideWait),
    F("cSlideSpeed", 1, 20, &S::cSlideSpeed),
    F("cJumpHeight", 0, 20, &S::cJumpHeight),
    F("cDiveSpeed", 0.1, 20, &S::cDiveSpeed),
    F("cKeeperDiveSpeed", 0.1, 20, &S::cKeeperDiveSpeed),
    F("cCollision", 0.001, 100, &S::cCollision),
    F("cJogSpeed", 0.1, 1, &S::cJogSpeed),
    F("cNoEnergySpeed", 0.1, 1, &S::cNoEnergySpeed),
    F("cInjuryWalkSpeed", 0.1, 1, &S::cInjuryWalkSpeed),
    F("cKeeperWalkSpeed", 0.1, 1, &S::cKeeperWalkSpeed),
    F("cTugDistance", 0.1, 4, &S::cTugDistance),
}};

} // namespace

// The span only points into kKeys, which lives as long as the program, so callers may keep it.
std::span<const TTuningKey<TMatchTuning>> MatchTuningKeys() { return kKeys; }

void ReadMatchTuning(const TEngineIni& ini, TMatchTuning& out)
{
    ReadTuning<TMatchTuning>(ini, MatchTuningKeys(), out, "match engine");
}
