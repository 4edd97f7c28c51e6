#pragma once
// The match engine's own tuning values (Engine.ini), kept under the names
// the whole match reads them by through `matchengine`. TMatchEngine derives
// from this struct, so `matchengine->cShrinkage` reads one.
#include "game/match/core/tuning.h"

#include <span>

struct TMatchTuning {
    float cCameraLooseness = 0;
    int cReplayLength = 0; // milliseconds (the file gives seconds)
    int cCallWait = 0;     // milliseconds
    float cShrinkage = 0;
    int cUseRightStickView = 0;
    int cClockSpeed = 0; // milliseconds of frame clock per game second
    float cRatingMinute = 0, cRatingPasses = 0, cRatingDefensiveHeaders = 0, cRatingShots = 0, cRatingGoals = 0,
          cRatingAssists = 0, cRatingSaves = 0, cRatingTackles = 0, cRatingYellows = 0, cRatingReds = 0;
    float cInjuryFreq = 0, cSprintTankRate = 0, powerbarspeed = 0, cStaminaEffect = 0;
    float cDistanceToGoalImportance = 0, cDistanceToBallImportance = 0, cDistanceToOpponentImportance = 0,
          cWingImportance = 0, cDribbleSkillImportance = 0;
    float cFormationWidth = 0, cWithoutBallFormationWidth = 0, cFormationHeight = 0, cFormationDepth = 0,
          cWidePlayerPush = 0, cFormationXShift = 0, cWithoutBallFormationXShift = 0, cFormationYShift = 0;
    float cPlayerRadius = 0, cMinTopSpeed = 0, cMaxTopSpeed = 0, cMinAcceleration = 0, cMaxAcceleration = 0,
          cDribblePace = 0;
    int cMinvisionDistance = 0; // key "cMinVisionDistance"
    int cMinVisionAngle = 0;    // degrees
    int cMaxShootingDistance = 0;
    float cFallWait = 0, cSlideWait = 0; // milliseconds
    float cSlideSpeed = 0, cJumpHeight = 0, cDiveSpeed = 0, cKeeperDiveSpeed = 0, cCollision = 0;
    float cJogSpeed = 0, cNoEnergySpeed = 0, cInjuryWalkSpeed = 0, cKeeperWalkSpeed = 0, cTugDistance = 0;
};

// The 54 keys in the engine's field order.
std::span<const TTuningKey<TMatchTuning>> MatchTuningKeys();

// Reads all 54 keys.
void ReadMatchTuning(const TEngineIni& ini, TMatchTuning& out);
