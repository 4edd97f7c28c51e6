#pragma once
// The training screen ("trainingscreen"): the user's profile, health and
// abilities, a gym of eight machines (pace, acceleration, strength and
// stamina, each at two levels, usable once their equipment is bought), the
// purchases that change the health values (performance enhancers and their
// rehab, a drink, an energy drink), two training matches and six skill
// challenges. Every activity costs energy and free time, more so in the
// off-season.
#include <string>

class vek_TButton;
class vek_TCanvas;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;
class TFixture;

extern vek_TPanel* pan_Training;
extern vek_TPanel* pan_Training2;
extern vek_TPanel* pan_AbilitiesNews;
extern vek_TTable* tbl_AbilityNews;
extern vek_TPanel* pan_TrainingChallenge;
extern vek_TLabel* lbl_TrainingChallenge_Title;
extern vek_TLabel* lbl_TrainingChallenge_Desc;
extern vek_TLabel* lbl_TrainingChallenge_Tip;
extern vek_TButton* btn_Training_Indoor;
extern vek_TButton* btn_Training_Outdoor;
extern vek_TButton *btn_Training_Shooting, *btn_Training_Passing, *btn_Training_Heading;
extern vek_TButton *btn_Training_SetPieces, *btn_Training_Dribbling, *btn_Training_Tackling;
extern vek_TButton *btn_Gym_Pace1, *btn_Gym_Pace2, *btn_Gym_Acceleration1, *btn_Gym_Acceleration2;
extern vek_TButton *btn_Gym_Strength1, *btn_Gym_Strength2, *btn_Gym_Stamina1, *btn_Gym_Stamina2;
extern vek_TPanel* pan_PersonHealth2;
extern vek_TCanvas *can_ImgDrugs, *can_ImgBooze, *can_ImgNRG;

// Looks the gadgets up, makes the eight training image buttons and the three
// picture canvases, loads the pictures and hides the challenge briefing.
void SetUpTrainingGlobals();

// Shows and fills the screen (also after every activity).
int SetUpScreen_Training();
// Only the machines whose equipment is owned are usable.
int SetUpPanel_Gym();
// One workout on machine n (1..8: pace, acceleration, strength, stamina,
// each level 1 then level 2).
int ButtonGym(int n);

int ButtonDrugsBuy();
int ButtonDrugsRehab();
int ButtonAlcoholBuy();
int ButtonNRGBuy();

// The cost factor of every gym, training-match and challenge cost: 1 with
// the next fixture at most 30 days away, 2 up to 60 days, 3 beyond or with
// no fixture.
int CheckOffSeason();
// 1 when the user's energy is at least cost; else "CMESSAGE_ENERGYLOW" and 0.
int CheckEnergy(float cost);
// Takes cost from the user's free time and returns 1; 0 with
// "CMESSAGE_NOFREETIME" when there is not that much.
int CheckFreeTime(float cost);

int ButtonTrainingIndoor();
int ButtonTrainingOutdoor();
// Challenge n: 1 shooting, 2 passing, 3 heading, 4 set pieces, 5 dribbling,
// 6 tackling.
int ButtonTrainingChallenge(int n);
// A training resolved without play: thirteen abilities rise by a random
// gain each, news for the larger gains, the energy is spent.
int DoNonActionTraining(float progression);

// The kind of challenge n (the match's challenge type, 1..12): one of two at
// random; a weak shooter or header (below 10) always gets the first.
int ChallengeKind(int n, float shooting, float heading);
// The language keys of challenge n's title and of a kind's description;
// the tip key ("" for none).
std::string ChallengeTitleKey(int n);
std::string ChallengeDescriptionKey(int kind);
std::string ChallengeTipKey(int n);
// The club drawn as the opponent of a training match (kind 6 indoor, 7
// outdoor, 8 challenge): a club of the user's club's nation, never the
// user's club nor club 161. 0 when none qualifies.
int DrawTrainingOpponent(int matchType);

// The screen's set-up (by name) and its dispatcher rows.
void AddTrainingDispatchRows();
