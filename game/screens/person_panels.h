#pragma once
// The six panels that show one person: profile card, health, statistics,
// contract, abilities and personal details. The person screen shows all of
// them; the home, club, search, training, incident, contract and match
// screens share some. A shared panel places itself by the current screen's
// name; every fill replaces all it shows.
#include "game/model/person.h"

#include <string>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TProgressBar;
class vek_TTable;

// Gadget references, looked up once by SetUpPersonGlobals (null when the
// layout lacks the gadget; a null reference is skipped everywhere).
extern vek_TPanel* pan_PersonProfile;
extern vek_TLabel *lbl_Person_Name, *lbl_Person_Class, *lbl_Person_Age;
extern vek_TLabel *lbl_Person_Detail0, *lbl_Person_Detail1, *lbl_Person_Detail2, *lbl_Person_Detail3;
extern vek_TProgressBar *prg_Person_Ego, *prg_Person_Flamboyance, *prg_Person_Intelligence;
extern vek_TButton* btn_Person_ProfView;
extern vek_TButton* btn_Person_ProfClub;
extern vek_TTable* tbl_Person_Details;
extern vek_TTable* tbl_Person_Stats;
extern vek_TTable* tbl_Person_Abilities;
extern vek_TTable* tbl_Person_Contract;
// The contract panel's "+": the person screen shows the viewed club's squad
// in place of the statistics and the contract.
extern vek_TButton* btn_Person_SquadView;
extern vek_TPanel* pan_PersonHealth;
extern vek_TProgressBar *prg_PersonHealth_Energy, *prg_PersonHealth_FreeTime, *prg_PersonHealth_Confidence,
    *prg_PersonHealth_Gambling, *prg_PersonHealth_Alcohol, *prg_PersonHealth_Drugs, *prg_PersonHealth_Injury;
extern vek_TPanel* pan_PersonAbilities;
extern vek_TLabel *lbl_Skills, *lbl_Physical, *lbl_TacTec, *lbl_Mental;
extern vek_TButton* btn_Person_AbilityView;
// The twenty ability bars in ability order (1 tackling .. 20 determination).
extern vek_TProgressBar* prg_Person_Ability[20];
extern vek_TComboBox *cmb_BootCol1, *cmb_BootCol2, *cmb_HairCol;
// The training screen's purchase buttons, which the health filler dims; null
// until that screen makes them.
extern vek_TButton *btn_Drugs_Buy, *btn_Drugs_Rehab, *btn_Alcohol_Buy, *btn_NRG_Buy;

// 0 shows the abilities as bars, 1 as the table.
extern int gAbilityView;

// The global set-up: looks the gadgets up, makes the card's two image
// buttons (the club one hidden) and its picture canvas.
void SetUpPersonGlobals();

int SetUpPanel_PersonProfile(const TPerson::Ptr& person);
int SetUpPanel_PersonHealth(const TPerson::Ptr& person);
int SetUpPanel_PersonStats(const TPerson::Ptr& person);
int SetUpPanel_PersonContract(const TPerson::Ptr& person);
int SetUpPanel_PersonAbilities(const TPerson::Ptr& person);
int SetUpPanel_PersonDetails(const TPerson::Ptr& person);
// Bars or table by gAbilityView.
int ButtonAbilityView();
// The abilities' "+" button and a click in their table: the other view.
int ToggleAbilityView();
// The user's first (n 1) or second (n 2) boot colour, and his hair colour,
// from the combos; a colour needs the matching sponsor deal.
int NewBootColour(int n);
int NewHairColour();

// Fills the health bars of a person (values, captions, colours) and dims
// the training screen's purchases that cannot be made now.
int UpdateTrainingHealthPanel(int personId);
// Traffic-light colours for energy, free time and confidence; fixed ones
// for the vices and the injury.
int UpdateHealthProgressColours();
// The confidence bar's value and caption (what the life rules show).
void ShowConfidenceBar(int personId, int value, const std::string& text);

// Statistics headings of a person: keepers (position 1) get four of their own.
std::vector<std::string> StatsHeadingKeys(int position);
// The seven first ability captions (keys) by position.
std::vector<std::string> AbilityCaptionKeys(int position);
// The eye colour code shown for a stored one (three codes are shown as others).
int ShownEyeColour(int code);
// "DD MMM YYYY", or "-- --- ----" for a date of the year 1900 or before.
std::string ContractDateText(const TDateTime& date);

// The panel rows of the dispatcher: ability view button and table, the three
// colour combos (none drains the queue).
void AddPersonPanelDispatchRows();
