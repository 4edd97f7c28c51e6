#pragma once
// The skill challenges of the training screen played in the 3D match: the
// exercise each of the twelve types sets up, the final score turned into
// ability and a high score, and the training set pieces.
#include <string>

class TMatchEngine;
class TPerson;

namespace training {

// Sets up the exercise of the engine's challenge_type (1..12). Returns 0.
int SetUpChallenge(TMatchEngine& m);
// The end of the countdown: the high score, the skill's gain, the training
// screen's labels and the saved footballer. Returns 0.
int DoChallengeScore(TMatchEngine& m);

// Set pieces for side 1 or 2 while the ball is in play. A free kick inside
// a penalty area is taken a yard outside its front edge. Return 0.
int TrainingFreeKick(TMatchEngine& m, int side);
int TrainingCorner(TMatchEngine& m, int side);
int TrainingPenalty(TMatchEngine& m, int side);

// The ability gain of a final score: points / 100 within 0..3.
float ChallengeGain(int points);
// The skill a challenge type raises (nullptr for another type) and the
// language key of its name.
float* ChallengeSkill(int challengeType, TPerson& person);
std::string ChallengeSkillText(int challengeType);
// The end texts: the points, with the note of a new high score; the skill
// and its gain ("Dribbling +2.5").
std::string ChallengePointsText(int points, bool newHigh);
std::string ChallengeGainText(int challengeType, int points);

// Installs the two functions above as the match's challenge set-up and
// score (the clock and the squads call them).
void InstallChallenges();

} // namespace training
