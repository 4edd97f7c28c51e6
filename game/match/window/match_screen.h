#pragma once
// The match screen while the match is paused: the team panels with names
// and score, the state and clock, both squads, the statistics, the players'
// figures, the tactics display and the door to substitutions (a side's
// squad on the club screen, confirmed with Play or cancelled).
#include <string>
#include <vector>

class TClub;
class TFixture;
class TMatchEngine;
class TPerson;
class vek_TButton;
class vek_TCanvas;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

extern vek_TLabel *lbl_Match_State, *lbl_Match_Time;
extern vek_TPanel *pan_Match_Squad1, *pan_Match_Squad2, *pan_Match_Stats, *pan_Match_Events;
extern vek_TTable *tbl_Match_Squad1, *tbl_Match_Squad2, *tbl_Match_Data, *tbl_Match_Info, *tbl_Match_PlayerStats;
extern vek_TComboBox* cmb_Match_ViewStatsClub;
extern vek_TCanvas* can_TacticsDisplay;
extern vek_TButton *btn_Match_ViewSquad1, *btn_Match_ViewSquad2, *btn_Match_SubOff, *btn_Match_ViewStats,
    *btn_Match_SwapShirts;

// ---- texts (no gadgets) ---------------------------------------------------------------------

// A club's name for the team panel: over 20 characters its short name, or
// without one its first 20 characters.
std::string MatchPanelName(const TClub* club);
struct TScoreTexts {
    std::string team1, team2;
};
// Both team panels' texts: names, goals, the first leg's goals in brackets
// in a second leg, the shoot-out winner's "p".
TScoreTexts ScoreTexts(const TMatchEngine& engine);
// The clock: seconds left in a challenge, else the minute and "mins".
std::string GetMatchTimeString(const TMatchEngine& engine);
// The state label by matchstatus ("" for the line-up, which leaves it).
std::string MatchStateText(const TMatchEngine& engine);
// The statistics rows: label, home value, away value.
std::vector<std::vector<std::string>> MatchStatsRows(const TMatchEngine& engine);
// A squad table row: position, name (captain mark outside quick matches),
// energy, goals, rating ("-" for a man who has not played: neither on the
// pitch in 3D, taken off, nor counted as appeared; goals always for a keeper).
std::vector<std::string> SquadRow(const TPerson& person, const TClub& club, bool quickmatch);
// A player statistics row of ten texts.
std::vector<std::string> PlayerStatsRow(const TPerson& person, const TClub& club);
// The players' figures table's rows for the combo's choice (0 home, 1 away,
// 2 both with an empty separator row): each row's texts and person id (0
// for the separator).
struct TPlayerStatsRow {
    std::vector<std::string> texts;
    int personId = 0;
    bool motm = false;
};
std::vector<TPlayerStatsRow> PlayerStatsRows(TClub* club1, TClub* club2, int choice);

// ---- the tactics display's markers ------------------------------------------------------------

struct TTacPlayer {
    float x = 0, y = 0, desx = 0, desy = 0;
    // Towards the target by 3 x game speed on each axis; may dither one step.
    void Update(float gameSpeed);
};
// The marker of a person (made on first use, kept across pauses).
TTacPlayer& TacPlayerOf(const TPerson& person);
// The person's marker, or nullptr before he was first shown.
const TTacPlayer* FindTacPlayer(int personId);
// Forgets every marker (a new match's persons start afresh).
void ClearTacPlayers();
// A footballer sent off is drawn faint.
float TacMarkerAlpha(const TPerson& person);

// ---- the screen --------------------------------------------------------------------------------

// Gadget references of the screen's own panels; the tactics canvas's
// drawing. Called by the start-up after the layouts are loaded.
void SetUpMatchScreenPanels();
void AddMatchScreenDispatchRows();
// Installs the team-control port the club screen calls during a match.
void InstallMatchTeamControl();
// Installs the running match the shirt swap's picker asks for its clubs
// and its button.
void InstallMatchShirtSwap();

int SetUpScreen_Match(TFixture* fixture);
int UpdateScreen_Match(TFixture* fixture);
int UpdatePanel_MatchTime();
int DisplayScore();
int UpdateTeamPanelColours(int colour1, int colour2);
int DisplaySquad(vek_TTable* table, TClub* club);
int DisplayMatchStats();
int DisplayMatchInfo();
int DisplayPlayerStats();
// 1: the players' figures and the side combo; 0: the event table.
void ShowViewStatsTables(int viewStats);
// The tactics canvas's drawing callback.
int DoMatchPitch();

// ---- substitutions during a break -------------------------------------------------------------

// side 1 or 2: the side's squad on the club screen for changes (refused for
// the user's own managed club while the ball is live).
int ButtonViewSquad(int side, TFixture* fixture);
int ButtonViewSquad1(TFixture* fixture);
int ButtonViewSquad2(TFixture* fixture);
int ButtonCancel();
int BackupSelectionNumbers();
int ResetSelectionNumbers();
// 1 when a footballer came into the eleven since the backup; adds the
// events of those who came on and went off.
int CheckForSubs();
int SubMeOff();
int UpdateButtonSubOff();
