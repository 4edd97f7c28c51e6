/*
 * Runs the user's training and the purchases that affect his health. An activity checks injury,
 * energy and free time, is then either played as a match or resolved by raising abilities
 * directly, and ends by storing the new values and refreshing the panels. Costs grow with
 * CheckOffSeason, and whatever cannot be played falls back on the DoNonAction functions. Health
 * values are written straight to the database one column at a time, while abilities are partly
 * saved as a whole person row, so the user is loaded again before such a save.
 */
#include "game/screens/training_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/life/confidence.h"
#include "game/life/determination.h"
#include "game/life/relationships.h"
#include "game/model/fixture.h"
#include "game/model/news_item.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/help_pages.h"
#include "game/screens/person_panels.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/loaders.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

vek_TPanel* pan_Training = nullptr;
vek_TPanel* pan_Training2 = nullptr;
vek_TPanel* pan_AbilitiesNews = nullptr;
vek_TTable* tbl_AbilityNews = nullptr;
vek_TPanel* pan_TrainingChallenge = nullptr;
vek_TLabel* lbl_TrainingChallenge_Title = nullptr;
vek_TLabel* lbl_TrainingChallenge_Desc = nullptr;
vek_TLabel* lbl_TrainingChallenge_Tip = nullptr;
vek_TButton* btn_Training_Indoor = nullptr;
vek_TButton* btn_Training_Outdoor = nullptr;
vek_TButton *btn_Training_Shooting = nullptr, *btn_Training_Passing = nullptr, *btn_Training_Heading = nullptr;
vek_TButton *btn_Training_SetPieces = nullptr, *btn_Training_Dribbling = nullptr, *btn_Training_Tackling = nullptr;
vek_TButton *btn_Gym_Pace1 = nullptr, *btn_Gym_Pace2 = nullptr, *btn_Gym_Acceleration1 = nullptr,
            *btn_Gym_Acceleration2 = nullptr;
vek_TButton *btn_Gym_Strength1 = nullptr, *btn_Gym_Strength2 = nullptr, *btn_Gym_Stamina1 = nullptr,
            *btn_Gym_Stamina2 = nullptr;
vek_TPanel* pan_PersonHealth2 = nullptr;
vek_TCanvas *can_ImgDrugs = nullptr, *can_ImgBooze = nullptr, *can_ImgNRG = nullptr;

namespace {

// Kept at file scope because the canvases' draw functions capture nothing and read these each time
// they run.
ImagePtr imgDrugs, imgBooze, imgNRG;

// The gym machines in the order of ButtonGym's n.
struct TGymMachine {
    // The address of the global pointer, not the gadget: the table is built while the pointers are
    // still null, and SetUpTrainingGlobals fills them in through it.
    vek_TButton** button;
    const char* layoutPath;
    // The row of shopitems whose owned column tells whether the user has the machine.
    int shopItem;
    const char* column;
    // Level 1 or 2 picks the set of energy cost, time cost and progression constants.
    int level;
};
// Entry n - 1 belongs to machine n. The two machines of an ability stand next to each other, and
// ButtonGym relies on that when it picks the message by (n - 1) / 2.
const std::array<TGymMachine, 8> kMachines = {{
    {&btn_Gym_Pace1, "trainingpanel/btn_pace1", 42, "paceF", 1},
    {&btn_Gym_Pace2, "trainingpanel/btn_pace2", 43, "paceF", 2},
    {&btn_Gym_Acceleration1, "trainingpanel/btn_acceleration1", 44, "accelerationF", 1},
    {&btn_Gym_Acceleration2, "trainingpanel/btn_acceleration2", 45, "accelerationF", 2},
    {&btn_Gym_Strength1, "trainingpanel/btn_strength1", 46, "strengthF", 1},
    {&btn_Gym_Strength2, "trainingpanel/btn_strength2", 47, "strengthF", 2},
    {&btn_Gym_Stamina1, "trainingpanel/btn_stamina1", 48, "staminaF", 1},
    {&btn_Gym_Stamina2, "trainingpanel/btn_stamina2", 49, "staminaF", 2},
}};
// The message of a workout, by ability (two machines each).
// lang-keys
const char* const kGymMessages[4] = {"CMESSAGE_GYMINCREASE_PACE", "CMESSAGE_GYMINCREASE_ACCELERATION",
                                     "CMESSAGE_GYMINCREASE_STRENGTH", "CMESSAGE_GYMINCREASE_STAMINA"};

// The challenges by n: the ability a challenge without play raises and its
// messages for an outfield player and for a goalkeeper, and the hover tips.
struct TChallenge {
    // A pointer to member, so one piece of code can raise whichever ability the entry names. A
    // goalkeeper has the same field raised; only the message and the tip differ for him.
    float TPerson::*ability;
    const char* message;
    const char* keeperMessage;
    const char* tip;
    const char* keeperTip;
    // Again the address of the global pointer, read when the tips are set and when the dispatch
    // rows are built.
    vek_TButton** button;
};
// lang-keys
const std::array<TChallenge, 6> kChallenges = {{
    {&TPerson::m_AbShootingF, "CMESSAGE_TRAINING_SHOOTING", "CMESSAGE_TRAINING_HANDLING", "Shooting", "Handling",
     &btn_Training_Shooting},
    {&TPerson::m_AbPassingF, "CMESSAGE_TRAINING_PASSING", "CMESSAGE_TRAINING_DISTRIBUTION", "Passing",
     "Distribution", &btn_Training_Passing},
    {&TPerson::m_AbHeadingF, "CMESSAGE_TRAINING_HEADING", "CMESSAGE_TRAINING_AGILITY", "Heading", "Agility",
     &btn_Training_Heading},
    {&TPerson::m_AbSetPieceF, "CMESSAGE_TRAINING_SETPIECE", "CMESSAGE_TRAINING_ORGANISATION", "Set Pieces",
     "Organisation", &btn_Training_SetPieces},
    {&TPerson::m_AbDribblingF, "CMESSAGE_TRAINING_DRIBBLING", "CMESSAGE_TRAINING_REFLEXES", "Dribbling", "Reflexes",
     &btn_Training_Dribbling},
    {&TPerson::m_AbTacklingF, "CMESSAGE_TRAINING_TACKLING", "CMESSAGE_TRAINING_BRAVERY", "Tackling", "Bravery",
     &btn_Training_Tackling},
}};

// The abilities a training without play raises, in order, with their news.
struct TTrainedAbility {
    float TPerson::*ability; // null: aggression, a whole number
    // The text key of the news item, written only when the gain reaches 0.1.
    const char* news;
};
// lang-keys
const std::array<TTrainedAbility, 13> kTrained = {{
    {&TPerson::m_AbTacklingF, "CNEWS_ABILITY_TACKLING"},
    {&TPerson::m_AbShootingF, "CNEWS_ABILITY_SHOOTING"},
    {&TPerson::m_AbPassingF, "CNEWS_ABILITY_PASSING"},
    {&TPerson::m_AbHeadingF, "CNEWS_ABILITY_HEADING"},
    {&TPerson::m_AbCrossingF, "CNEWS_ABILITY_CROSSING"},
    {&TPerson::m_AbDribblingF, "CNEWS_ABILITY_DRIBBLING"},
    {&TPerson::m_AbSetPieceF, "CNEWS_ABILITY_SETPIECE"},
    {&TPerson::m_AbWeakFootF, "CNEWS_ABILITY_WEAKFOOT"},
    {&TPerson::m_AbFlairF, "CNEWS_ABILITY_FLAIR"},
    {&TPerson::m_AbControlF, "CNEWS_ABILITY_CONTROL"},
    {&TPerson::m_AbPositioningF, "CNEWS_ABILITY_POSITIONING"},
    {&TPerson::m_AbVisionF, "CNEWS_ABILITY_VISION"},
    {nullptr, "CNEWS_ABILITY_AGGRESSION"},
}};

// For messages that need no answer. The purchases call Screens().Message themselves because they
// go on only if it returns 1.
void Message(const std::string& key, const std::string& item = "", int amount = 0)
{
    Screens().DoMessage(key, "", item, amount);
}

// Reads the stored value each time, so a change made by a match or another function is seen at
// once.
float Health(const char* column) { return GetDatabaseFloat(column, "personhealth", PlayerId); }

// Stores the value as given, without limits; callers clamp it first where it could leave the
// range.
void SetHealth(const char* column, float value) { UpdateDatabaseFloat("personhealth", column, value, PlayerId); }

bool Injured() { return GetDatabaseInt("injurylength", "personhealth", PlayerId) > 0; }

// "+" and the gain cut to one decimal.
std::string Plus(float gain) { return "+" + GetFloatAsString(gain, 1); }

// The user as ViewPerson, loaded afresh (also before each activity) so that
// a whole-row save never writes back values older than the database's.
TPerson::Ptr LoadUser()
{
    ViewPerson = SelectPerson(PlayerId, PersonSelect::ById, 0);
    return ViewPerson;
}


// The game options are kept in row 1. When this is off, matches and challenges are resolved by the
// DoNonAction functions.
bool TrainingInThreeD() { return GetDatabaseInt("optraining3D", "gameoptions", 1) != 0; }

// The common opening of the training matches and challenges: not injured,
// enough energy, then the free time is spent. energyCost and timeCost are
// before the off-season factor.
bool OpenTraining(float energyCost, float timeCost)
{
    // The order matters: CheckEnergy only tests, while CheckFreeTime also deducts. Were they
    // swapped, a user short of energy would lose free time for a training he is refused. The
    // energy itself is taken later, once it is known how the training was carried out.
    if (Injured()) {
        Message("CMESSAGE_NOTRAININGWHENINJURED");
        return false;
    }
    const float factor = static_cast<float>(CheckOffSeason());
    if (CheckEnergy(energyCost * factor) == 0) return false;
    return CheckFreeTime(timeCost * factor) == 1;
}

// The energy after a challenge: the value before it less the challenge's cost.
void SpendChallengeEnergy(float energyBefore)
{
    // Starts from the energy before the challenge and overwrites the stored value, so whatever a
    // played challenge itself took off does not count in addition. An energy of 8 and a cost of 10
    // would store 0.
    const float cost = cGymEnergyCost1 * static_cast<float>(CheckOffSeason());
    SetHealth("energy", std::clamp(energyBefore - cost, 0.0f, 100.0f));
}

// Challenge n resolved without play: one ability rises.
void DoNonActionChallenge(int n, float energyBefore)
{
    // Loads the user, raises one field, limits and saves the whole row, then takes the energy and
    // redraws. The caller has checked n and has already spent the free time. If no user is found,
    // nothing is changed.
    const TPerson::Ptr user = LoadUser();
    if (!user) return;
    const TChallenge& c = kChallenges[static_cast<std::size_t>(n - 1)];
    (*user).*c.ability += cGymProgression1;
    // Position 1 is the goalkeeper, who gets the wording of his own skills.
    Message(user->m_Position == 1 ? c.keeperMessage : c.message, Plus(cGymProgression1));
    UpdateConfidence(2);
    // Limits the raised ability before the row is written, so the database does not receive the
    // unchecked sum.
    user->ValidateAbilities(0);
    user->UpdateDatabase(0);
    SpendChallengeEnergy(energyBefore);
    SetUpScreen_Training();
}

// Describes a match between the user's club and the opponent without storing it. The type is 6 for
// indoor, 7 for outdoor and 8 for a challenge.
TFixture TrainingFixture(int matchType, int opponent)
{
    TFixture fixture;
    fixture.m_HomeTeam = PlayerClubId;
    fixture.m_AwayTeam = opponent;
    fixture.m_MatchType = matchType;
    fixture.m_Level = 0;
    return fixture;
}

// Shared by the indoor and outdoor buttons. After the common opening there are three ways into
// DoNonActionTraining: the 3D option is off, no opponent is found, or the match returns 0. Free
// time is spent once on each path, because DoNonActionTraining does not charge it.
int TrainingMatch(int matchType)
{
    const bool indoor = matchType == 6;
    AppLog(indoor ? "ButtonTrainingIndoor" : "ButtonTrainingOutdoor");
    if (!OpenTraining(indoor ? cGymEnergyCost1 : cGymEnergyCost2, indoor ? cGymTimeCost1 : cGymTimeCost2)) return 0;
    if (!TrainingInThreeD()) return DoNonActionTraining(cGymProgression1);
    // Read before the match so that the energy it used up can be measured afterwards.
    const float energyBefore = Health("energy");
    const int opponent = DrawTrainingOpponent(matchType);
    // No club to play (no club of his own, none in the strength band): he
    // trains as he does when the match is not played.
    if (opponent == 0) return DoNonActionTraining(cGymProgression1);
    TFixture fixture = TrainingFixture(matchType, opponent);
    if (MatchDaySeams().PlayTrainingMatch(fixture, 0) == 0) return DoNonActionTraining(cGymProgression1);
    const float spent = energyBefore - Health("energy");
    // The harder the user worked, the more the boss likes it: 20 energy spent gives 1 + 20 * 0.1 =
    // 3.
    UpdateRelationship(Relation::Boss, 1.0f + spent * 0.1f);
    SetUpScreen_Training();
    return 0;
}

// Runs as the draw function of a canvas, possibly before the canvas pointer or the picture is set,
// hence the null test. The picture is inset by one pixel on each side: 60 by 80 in a canvas of 62
// by 82.
void DrawPicture(const ImagePtr& img, vek_TCanvas* canvas)
{
    if (!img || !canvas) return;
    SetDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    DrawImageRect(img, 1, 1, canvas->gW - 2, canvas->gH - 2);
}

// Needs pan_PersonHealth2 to be looked up first, as the canvas is created inside it. Without the
// panel the result is null.
vek_TCanvas* PictureCanvas(const char* name, int x, std::function<void()> draw)
{
    if (!pan_PersonHealth2) return nullptr;
    vek_TCanvas* canvas = vek_CreateCanvas(name, x, 13, 62, 82, pan_PersonHealth2);
    canvas->SetBackground(0);
    canvas->SetDraw(std::move(draw));
    return canvas;
}

// Creates the button inside pan_Training2, so that panel has to be looked up beforehand; without
// it the result is null and the button is missing.
vek_TButton* TrainingButton(const char* name, const char* file, int x, int y, int w, int h)
{
    if (!pan_Training2) return nullptr;
    vek_TButton* button = vek_CreateImageButton(name, ButtonPictureFolder() + file, x, y, w, h, pan_Training2);
    RegisterImageButton(button);
    return button;
}

// Reached through the showAbilityNews hook set in AddTrainingDispatchRows. The table is replaced
// as a whole, and events caused by the refill are discarded so that they are not taken for clicks.
void ShowAbilityNews(const std::vector<TNewsListRow>& rows)
{
    if (!tbl_AbilityNews) return;
    tbl_AbilityNews->ClearItems();
    for (const TNewsListRow& row : rows) tbl_AbilityNews->AddItem({row.date, row.content}, row.id);
    DiscardGuiEvents();
}

} // namespace

// Looks up the panels first, because the buttons and canvases created afterwards are placed in
// them and are skipped when their panel is null.
void SetUpTrainingGlobals()
{
    AppLog("Include Training");
    pan_Training = vek_GetPanel("trainingpanel");
    pan_Training2 = vek_GetPanel("trainingpanel2");
    pan_AbilitiesNews = vek_GetPanel("trainingpanelabilitynews");
    pan_TrainingChallenge = vek_GetPanel("trainingchallenge");
    lbl_TrainingChallenge_Title = vek_GetGadgetAs<vek_TLabel>("trainingchallenge/lbl_title");
    lbl_TrainingChallenge_Desc = vek_GetGadgetAs<vek_TLabel>("trainingchallenge/lbl_challenge");
    lbl_TrainingChallenge_Tip = vek_GetGadgetAs<vek_TLabel>("trainingchallenge/lbl_tip");
    SetGadgetShown(pan_TrainingChallenge, false);

    // The small skill buttons stand 41 pixels apart; the outdoor button
    // shares the set-piece button's x.
    btn_Training_Indoor = TrainingButton("btn_Training_Indoor", "Training_Indoor.png", 10, 15, 64, 32);
    // The skill buttons get no tip here: it depends on whether the user is a goalkeeper, so
    // SetUpScreen_Training sets it.
    btn_Training_Shooting = TrainingButton("btn_Training_Shooting", "Train_Shooting.png", 10, 60, 32, 32);
    btn_Training_Passing = TrainingButton("btn_Training_Passing", "Train_Passing.png", 51, 60, 32, 32);
    btn_Training_Heading = TrainingButton("btn_Training_Heading", "Train_Heading.png", 92, 60, 32, 32);
    btn_Training_Outdoor = TrainingButton("btn_Training_Outdoor", "PlayBall.png", 133, 15, 64, 32);
    btn_Training_SetPieces = TrainingButton("btn_Training_SetPieces", "Train_SetPieces.png", 133, 60, 32, 32);
    btn_Training_Dribbling = TrainingButton("btn_Training_Dribbling", "Train_Dribbling.png", 174, 60, 32, 32);
    btn_Training_Tackling = TrainingButton("btn_Training_Tackling", "Train_Tackling.png", 215, 60, 32, 32);
    RegisterHelpIcon("btn_Training_Indoor", &btn_Training_Indoor);
    RegisterHelpIcon("btn_Training_Outdoor", &btn_Training_Outdoor);
    AddToolTip(&btn_Training_Indoor, "Indoor Training Match");
    AddToolTip(&btn_Training_Outdoor, "Outdoor Training Match");
    SetToolTips();

    // Writes each gadget into its global through the address held in the table.
    for (const TGymMachine& m : kMachines) *m.button = vek_GetGadgetAs<vek_TButton>(m.layoutPath);
    pan_PersonHealth2 = vek_GetPanel("personhealth2");
    imgDrugs = LoadMyImage("Media/Health/Drugs.png");
    // The draw function reads the global can_ImgDrugs when it runs, since the canvas does not
    // exist yet when the function is handed over. The other two pictures work in the same way,
    // each 168 pixels further right.
    can_ImgDrugs = PictureCanvas("can_ImgDrugs", 10, [] { DrawPicture(imgDrugs, can_ImgDrugs); });
    imgBooze = LoadMyImage("Media/Health/Booze.png");
    can_ImgBooze = PictureCanvas("can_ImgBooze", 178, [] { DrawPicture(imgBooze, can_ImgBooze); });
    imgNRG = LoadMyImage("Media/Health/NRG.png");
    can_ImgNRG = PictureCanvas("can_ImgNRG", 346, [] { DrawPicture(imgNRG, can_ImgNRG); });
    btn_Drugs_Buy = vek_GetGadgetAs<vek_TButton>("personhealth2/btn_drugs_buy");
    btn_Drugs_Rehab = vek_GetGadgetAs<vek_TButton>("personhealth2/btn_drugs_rehab");
    btn_Alcohol_Buy = vek_GetGadgetAs<vek_TButton>("personhealth2/btn_alcohol_buy");
    btn_NRG_Buy = vek_GetGadgetAs<vek_TButton>("personhealth2/btn_nrg_buy");
    tbl_AbilityNews = vek_GetGadgetAs<vek_TTable>("trainingpanelabilitynews/tbl_abilitynews");
    DiscardGuiEvents();
}

// Serves both to open the screen and to refresh it after an activity, so it changes screen only
// when another one is showing. The panels are filled from a freshly loaded user and therefore show
// what the activity has just stored.
int SetUpScreen_Training()
{
    AppLog("SetUpScreen_Training");
    if (vek_ScreenName() != "trainingscreen") vek_SetScreen("trainingscreen", 1);
    SetUpTitleBar();
    const TPerson::Ptr user = LoadUser();
    SetGadgetShown(pan_PersonProfile, true);
    SetUpPanel_PersonProfile(user);
    SetUpPanel_PersonHealth(user);
    SetUpPanel_PersonAbilities(user);
    SetUpPanel_Gym();
    UpdateTrainingHealthPanel(PlayerId);
    // Without a user this is false and the outfield tips are used.
    const bool keeper = user && user->m_Position == 1;
    for (const TChallenge& c : kChallenges)
        if (*c.button) (*c.button)->gTip = GetLocaleText(keeper ? c.keeperTip : c.tip);
    // The briefing's place on this screen (the challenge's match screen shows it elsewhere).
    if (pan_TrainingChallenge) pan_TrainingChallenge->SetTopLeft(gOffSetX + 200, gOffSetY + 190);
    SetGadgetShown(pan_TrainingChallenge, false);
    return 0;
}

// Dims every machine first and restores those the user owns. Dimming is only a sign: a click still
// reaches ButtonGym, which answers with a message.
int SetUpPanel_Gym()
{
    for (const TGymMachine& m : kMachines) {
        SetGadgetAlpha(*m.button, 0.5f);
        if (GetDatabaseInt("owned", "shopitems", m.shopItem) > 0) SetGadgetAlpha(*m.button, 1.0f);
    }
    return 0;
}

// Gives the factor for energy and time costs from the distance to the club's next fixture. No
// fixture or more than 60 days gives 3, 31 to 60 days give 2, anything nearer gives 1. Thus 61
// days give 3, 60 give 2 and 30 give 1.
int CheckOffSeason()
{
    const TFixture::Ptr next = GetClubsNextFixture(PlayerClubId);
    if (!next) return 3;
    const int days = std::abs(TDateTime::Diff("D", dateGame, next->m_FixtureDate));
    if (days > 60) return 3;
    if (days > 30) return 2;
    return 1;
}

// Does its own checks and not those of OpenTraining, because both resources are tested before
// either is touched. After payment it raises one ability column directly, without saving the whole
// person row.
int ButtonGym(int n)
{
    if (n < 1 || n > 8) return 0;
    const TGymMachine& m = kMachines[static_cast<std::size_t>(n - 1)];
    AppLog("ButtonGym " + std::to_string(n));
    if (GetDatabaseInt("owned", "shopitems", m.shopItem) < 1) {
        Message("CMESSAGE_NOGYMEQUIPMENT");
        return 0;
    }
    if (Injured()) {
        Message("CMESSAGE_NOTRAININGWHENINJURED");
        return 0;
    }
    const float factor = static_cast<float>(CheckOffSeason());
    const float energyCost = (m.level == 1 ? cGymEnergyCost1 : cGymEnergyCost2) * factor;
    const float timeCost = (m.level == 1 ? cGymTimeCost1 : cGymTimeCost2) * factor;
    const float energy = Health("energy");
    const float freeTime = Health("freetime");
    if (energy < energyCost) {
        Message("CMESSAGE_ENERGYLOW");
        return 0;
    }
    if (freeTime < timeCost) {
        Message("CMESSAGE_NOFREETIME");
        return 0;
    }
    // A workout leaves at least 1 energy, while the free time may drop to 0.
    SetHealth("energy", std::clamp(energy - energyCost, 1.0f, 100.0f));
    SetHealth("freetime", std::clamp(freeTime - timeCost, 0.0f, 100.0f));
    float gain = m.level == 1 ? cGymProgression1 : cGymProgression2;
    // The drugs multiply the gain, not the cost: a gain of 0.4 becomes 1.0.
    if (Health("drugs") > 0) gain *= 2.5f;
    // The sum is held between 1 and 100, so a workout at 100 leaves the ability there.
    const float ability = std::clamp(GetDatabaseFloat(m.column, "person", PlayerId) + gain, 1.0f, 100.0f);
    UpdateDatabaseFloat("person", m.column, ability, PlayerId);
    // Integer division joins the two machines of an ability: n = 5 and n = 6 both give 2, the
    // strength message.
    Message(kGymMessages[(n - 1) / 2], Plus(gain));
    UpdateDetermination(1);
    UpdateTrainingHealthPanel(PlayerId);
    // The panel shows the stored abilities; a later whole-row save of the
    // user must not undo the workout.
    SetUpPanel_PersonAbilities(LoadUser());
    return 0;
}

// The order is confirm, pay, take effect. A refusal or a payment that does not go through returns
// before anything is changed. The later buttons that ask first follow the same pattern.
int ButtonDrugsBuy()
{
    if (!GadgetUsable(btn_Drugs_Buy)) return 0;
    if (Screens().Message("CMESSAGE_DRUGS_BUY", "", "", 5000) != 1) return 0;
    if (UpdateCash(-5000, 1) != 1) return 0;
    // A value above 0 raises the gain in ButtonGym and the boost in ButtonNRGBuy.
    SetHealth("drugs", 100);
    UpdateTrainingHealthPanel(PlayerId);
    return 0;
}

int ButtonDrugsRehab()
{
    if (!GadgetUsable(btn_Drugs_Rehab)) return 0;
    if (Screens().Message("CMESSAGE_DRUGS_REHAB", "", "", 100000) != 1) return 0;
    if (UpdateCash(-100000, 1) != 1) return 0;
    // The cure costs standing with the boss as well as money, and ends the bonuses that depend on
    // the drugs value.
    UpdateRelationship(Relation::Boss, -20);
    SetHealth("drugs", 0);
    // Raises a shorter absence to 7 and leaves a longer one alone: 3 becomes 7, 10 stays 10. From
    // then on Injured() is true and the gym, the matches and the challenges are refused.
    if (GetDatabaseInt("injurylength", "personhealth", PlayerId) < 7) {
        UpdateDatabaseInt("personhealth", "injurytype", 1, PlayerId);
        UpdateDatabaseInt("personhealth", "injurylength", 7, PlayerId);
    }
    UpdateTrainingHealthPanel(PlayerId);
    return 0;
}

// Raises alcohol and confidence by 20 each, then redraws the whole screen, not only the health
// panel.
int ButtonAlcoholBuy()
{
    if (!GadgetUsable(btn_Alcohol_Buy)) return 0;
    if (Screens().Message("CMESSAGE_ALCOHOL_BUY", "", "", 100) != 1) return 0;
    if (UpdateCash(-100, 1) != 1) return 0;
    // Cut to a whole number before the addition: 35.7 becomes 35 and is stored as 55, while 90 is
    // stored as 100 because of the limit.
    const int alcohol = static_cast<int>(Health("alcohol"));
    SetHealth("alcohol", static_cast<float>(std::clamp(alcohol + 20, 1, 100)));
    const float confidence = UpdateConfidence(20);
    SetUpScreen_Training();
    // The notice appears only when confidence has reached a cap that is itself below 100. With a
    // cap of 100 there is nothing further to explain.
    const float cap = GetMaxConfidenceLevel();
    if (confidence >= cap && cap < 100) Message("CMESSAGE_CONFIDENCEMAX");
    return 0;
}

// Asks for confirmation only when money is short: below 100 the purchase is refused, from 100 to
// 999 the user is asked, and from 1000 it goes through without a question.
int ButtonNRGBuy()
{
    if (!GadgetUsable(btn_NRG_Buy)) return 0;
    const long long cash = GetCash();
    if (cash < 100) {
        Message("CMESSAGE_NOFUNDS");
        return 0;
    }
    if (cash < 1000 && Screens().Message("CMESSAGE_NRG_BUY", "", "", 100) != 1) return 0;
    if (UpdateCash(-100, 1) != 1) return 0;
    const bool onDrugs = Health("drugs") > 0.1f;
    // The boost is 30 with drugs in the blood and 20 without. The energy is then capped, so 85 +
    // 20 is stored as 100.
    const float boost = onDrugs ? 30.0f : 20.0f;
    SetHealth("energy", std::clamp(Health("energy") + boost, 1.0f, 100.0f));
    // Remembers the day of the purchase as a day number in the single game row.
    UpdateDatabaseInt("gamedata", "lastnrg", TDateTime::Conv_Date2Julian(dateGame), 1);
    UpdateTrainingHealthPanel(PlayerId);
    Message("CMESSAGE_NRGINCREASE", onDrugs ? "+30" : "+20");
    return 0;
}

// Only tests and reports; the callers deduct the energy themselves once the training is over.
int CheckEnergy(float cost)
{
    if (Health("energy") >= cost) return 1;
    Message("CMESSAGE_ENERGYLOW");
    return 0;
}

// Unlike CheckEnergy it also deducts, so it has to be the last check before an activity, and be
// called once for it. A result of 1 means the time is already gone.
int CheckFreeTime(float cost)
{
    const float freeTime = Health("freetime");
    if (freeTime < cost) {
        Message("CMESSAGE_NOFREETIME");
        return 0;
    }
    SetHealth("freetime", std::clamp(freeTime - cost, 0.0f, 100.0f));
    return 1;
}

int ButtonTrainingIndoor() { return TrainingMatch(6); }

int ButtonTrainingOutdoor() { return TrainingMatch(7); }

// Opens like a training match, then plays the challenge if the 3D option is on, the user is an
// outfield player and an opponent is found. Otherwise, or if the match returns 0,
// DoNonActionChallenge resolves it. Either way SpendChallengeEnergy takes the cost once.
int ButtonTrainingChallenge(int n)
{
    if (n < 1 || n > 6) return 0;
    AppLog("ButtonTrainingChallenge " + std::to_string(n));
    if (!OpenTraining(cGymEnergyCost1, cGymTimeCost1)) return 0;
    // The opening has tested the energy but not changed it, so this is the value before the
    // challenge.
    const float energyBefore = Health("energy");
    const TPerson::Ptr user = LoadUser();
    if (!user) return 0;
    if (!TrainingInThreeD() || user->m_Position == 1) {
        DoNonActionChallenge(n, energyBefore);
        return 0;
    }
    const int opponent = DrawTrainingOpponent(8);
    if (opponent == 0) {
        DoNonActionChallenge(n, energyBefore);
        return 0;
    }
    TFixture fixture = TrainingFixture(8, opponent);
    // The abilities passed on decide whether a weak shooter or header gets a fixed kind.
    const int kind = ChallengeKind(n, user->m_AbShootingF, user->m_AbHeadingF);
    // The briefing is filled and shown before the call, since PlayTrainingMatch returns only with
    // the outcome. It is hidden again straight afterwards, whatever the result.
    SetGadgetShown(pan_TrainingChallenge, true);
    SetLabelText(lbl_TrainingChallenge_Title, GetLocaleText(ChallengeTitleKey(n)));
    SetLabelText(lbl_TrainingChallenge_Desc, GetLocaleText(ChallengeDescriptionKey(kind)));
    const std::string tip = ChallengeTipKey(n);
    SetLabelText(lbl_TrainingChallenge_Tip, tip.empty() ? "" : GetLocaleText(tip));
    const int played = MatchDaySeams().PlayTrainingMatch(fixture, kind);
    SetGadgetShown(pan_TrainingChallenge, false);
    if (played == 0) {
        DoNonActionChallenge(n, energyBefore);
        return 0;
    }
    SpendChallengeEnergy(energyBefore);
    UpdateRelationship(Relation::Boss, 5);
    UpdateConfidence(2);
    SetUpScreen_Training();
    return 0;
}

// Resolves a training match without play: the listed abilities each get their own random gain, the
// row is limited and saved, and the energy, the boss and the confidence follow. Callers have
// already checked injury and spent the free time.
int DoNonActionTraining(float progression)
{
    AppLog("DoNonActionTraining");
    const TPerson::Ptr user = LoadUser();
    if (!user) return 0;
    for (const TTrainedAbility& a : kTrained) {
        // Drawn anew for each ability, between a tenth and 1.2 times the progression: a
        // progression of 0.5 gives 0.05 to 0.6.
        const float gain = static_cast<float>(Rnd(progression * 0.1, progression * 1.2));
        // Smaller gains are still added below, but without a news item.
        if (gain >= 0.1f) TNewsItem::Create(3, a.news, PlayerId, 0, 0, 0, nullptr, 0, 0, 0, 0, gain, "", 1);
        // Aggression is a whole number and loses the fraction: 50 + 0.7 stays 50, while 50 + 1.1
        // becomes 51.
        if (a.ability)
            (*user).*a.ability += gain;
        else
            user->m_AbAggression = static_cast<int>(static_cast<float>(user->m_AbAggression) + gain);
    }
    user->ValidateAbilities(0);
    user->UpdateDatabase(0);
    const float cost = cGymEnergyCost1 * static_cast<float>(CheckOffSeason());
    // Takes the cost from the energy stored now, as no earlier value is handed in, and stops at 0.
    SetHealth("energy", std::clamp(Health("energy") - cost, 0.0f, 100.0f));
    Message("CMESSAGE_TRAINING_ABILITIESINCREASED");
    UpdateRelationship(Relation::Boss, 5);
    UpdateConfidence(2);
    SetUpScreen_Training();
    return 0;
}

// Turns a challenge button into one of twelve kinds, two per button. Passing, n = 2, starts at 9,
// so a draw of 1 gives 9 and a draw of 2 gives 10. Shooting or heading below 10 fixes the first
// kind of the pair. An n outside 1 to 6 gives 0, which has no description.
int ChallengeKind(int n, float shooting, float heading)
{
    // Index 0 is a filler so that n can be used directly. The values must agree with the order of
    // the keys in ChallengeDescriptionKey.
    static constexpr int kFirst[7] = {0, 3, 9, 5, 1, 11, 7};
    if (n < 1 || n > 6) return 0;
    const int first = kFirst[n];
    // Drawn first, so that a forced kind uses the generator as any other.
    const int kind = first + Rand(1, 2) - 1;
    if (n == 1 && shooting < 10) return first;
    if (n == 3 && heading < 10) return first;
    return kind;
}

// lang-keys
std::string ChallengeTitleKey(int n)
{
    // In the order of the challenge buttons, with an empty entry for 0. Other numbers outside the
    // range give an empty text as well.
    static const char* const kTitles[7] = {"",
                                           "Shooting Challenge",
                                           "Passing Challenge",
                                           "Heading Challenge",
                                           "Set-Piece Challenge",
                                           "Dribbling Challenge",
                                           "Tackling Challenge"};
    return n >= 1 && n <= 6 ? kTitles[n] : "";
}

// lang-keys
std::string ChallengeDescriptionKey(int kind)
{
    // Ordered by kind, not by button: set pieces come first here although their button is the
    // fourth. ChallengeKind does the translation, for example from button 4 to kinds 1 and 2.
    static const char* const kKeys[13] = {"",
                                          "CCHALLENGE_SETPIECES1",
                                          "CCHALLENGE_SETPIECES2",
                                          "CCHALLENGE_SHOOTING1",
                                          "CCHALLENGE_SHOOTING2",
                                          "CCHALLENGE_HEADING1",
                                          "CCHALLENGE_HEADING2",
                                          "CCHALLENGE_TACKLING1",
                                          "CCHALLENGE_TACKLING2",
                                          "CCHALLENGE_PASSING1",
                                          "CCHALLENGE_PASSING2",
                                          "CCHALLENGE_DRIBBLING1",
                                          "CCHALLENGE_DRIBBLING2"};
    return kind >= 1 && kind <= 12 ? kKeys[kind] : "";
}

// lang-keys
std::string ChallengeTipKey(int n) { return n >= 1 && n <= 3 ? "CCHALLENGE_TIPCALL" : ""; }

// Draws a club from the nation of the user's club, never that club itself. The match type sets the
// strength band. A result of 0 means there is no one to play, and the callers then resolve the
// training without a match.
int DrawTrainingOpponent(int matchType)
{
    int nation = 0;
    double strength = 0;
    {
        // The inner block ends this statement before the next query is prepared. A user without a
        // club row leaves here with 0.
        TStatement st = db.Prepare("SELECT nation, strength FROM club WHERE id = ?", PlayerClubId);
        if (!st.Ok() || !st.Next()) return 0;
        nation = st.Int(0);
        strength = st.Double(1);
    }
    // Club 161 is never drawn. The draw uses the game's own generator (not
    // the database's) so that a seeded career repeats.
    std::string sql = "SELECT id FROM club WHERE nation = ?1 AND id > 0 AND id <> 161 AND id <> ?2";
    // The candidates are gathered in id order, so the same random number picks the same club
    // again; without ORDER BY the row order would not be guaranteed.
    std::vector<int> ids;
    auto collect = [&ids](TStatement& st) {
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    };
    // Indoors there is an upper limit only: a club of strength 60 meets opponents below 70.
    if (matchType == 6) {
        TStatement st = db.Prepare(sql + " AND strength < ?3 ORDER BY id", nation, PlayerClubId, strength + 10);
        collect(st);
    } else if (matchType == 8) {
        // The band is centred 10 above the club's own strength and excludes both ends: for 60, s
        // is 70 and the opponents lie above 50 and below 90.
        const int s = static_cast<int>(strength + 10);
        TStatement st =
            db.Prepare(sql + " AND strength > ?3 AND strength < ?4 ORDER BY id", nation, PlayerClubId, s - 20, s + 20);
        collect(st);
    } else {
        // Outdoor matches have no strength limit; the query uses only the two common parameters.
        TStatement st = db.Prepare(sql + " ORDER BY id", nation, PlayerClubId);
        collect(st);
    }
    if (ids.empty()) return 0;
    // Rand counts from 1 up to the number of clubs, the vector from 0, hence the subtraction. The
    // empty case has to be caught before this, as there would be no valid range.
    return ids[static_cast<std::size_t>(Rand(1, static_cast<int>(ids.size())) - 1)];
}

// Connects the screen to the shell: two hooks by which other code can set it up or hand it ability
// news, and the rows that lead clicks to the handlers above. The navigation button uses ShowScreen
// with the same name under which the hook is stored.
void AddTrainingDispatchRows()
{
    ShellHooks().setUpScreen["trainingscreen"] = [] { SetUpScreen_Training(); };
    ShellHooks().showAbilityNews = ShowAbilityNews;
    constexpr int kSelect = vek_EventGadgetSelect;
    std::vector<TDispatchRow> rows = {
        DispatchRow(kSelect, btn_Training, true,
                    [](TFixture*) { ShowScreen("trainingscreen", "CMESSAGETIP_TRAINING"); }),
        DispatchRow(kSelect, btn_Drugs_Buy, false, [](TFixture*) { ButtonDrugsBuy(); }),
        DispatchRow(kSelect, btn_Drugs_Rehab, false, [](TFixture*) { ButtonDrugsRehab(); }),
        DispatchRow(kSelect, btn_Alcohol_Buy, false, [](TFixture*) { ButtonAlcoholBuy(); }),
        DispatchRow(kSelect, btn_NRG_Buy, false, [](TFixture*) { ButtonNRGBuy(); }),
        DispatchRow(kSelect, btn_Training_Indoor, false, [](TFixture*) { ButtonTrainingIndoor(); }),
        DispatchRow(kSelect, btn_Training_Outdoor, false, [](TFixture*) { ButtonTrainingOutdoor(); }),
    };
    // The number is captured by value, because the loop variable is long gone when a click
    // arrives. The machines below are handled alike, and the rows are handed over together at the
    // end.
    for (int n = 1; n <= 6; ++n)
        rows.push_back(DispatchRow(kSelect, *kChallenges[static_cast<std::size_t>(n - 1)].button, false,
                                   [n](TFixture*) { ButtonTrainingChallenge(n); }));
    // A dimmed machine still answers: its equipment is missing.
    for (int n = 1; n <= 8; ++n)
        rows.push_back(DispatchRow(kSelect, *kMachines[static_cast<std::size_t>(n - 1)].button, false,
                                   [n](TFixture*) { ButtonGym(n); }));
    AddDispatchRows(rows);
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The call runs when this constant is initialised at program start, and the value is not used
// afterwards. The machine and challenge tables hold addresses of these same pointers, so they see
// the cleared values too.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Training, pan_Training2, pan_AbilitiesNews, tbl_AbilityNews, pan_TrainingChallenge,
                     lbl_TrainingChallenge_Title, lbl_TrainingChallenge_Desc, lbl_TrainingChallenge_Tip, btn_Training_Indoor,
                     btn_Training_Outdoor, btn_Training_Shooting, btn_Training_Passing, btn_Training_Heading, btn_Training_SetPieces,
                     btn_Training_Dribbling, btn_Training_Tackling, btn_Gym_Pace1, btn_Gym_Pace2, btn_Gym_Acceleration1,
                     btn_Gym_Acceleration2, btn_Gym_Strength1, btn_Gym_Strength2, btn_Gym_Stamina1, btn_Gym_Stamina2,
                     pan_PersonHealth2, can_ImgDrugs, can_ImgBooze, can_ImgNRG);
} // namespace
