#pragma once
// The start screen ("startscreen"): the first screen after start-up and the
// one a quick match, a replay or a finished career returns to. Its four
// buttons (new, load, quick match, replays) double as a mode switch through
// their opacity: while a side panel is open the other three are dimmed to
// 0.5 and ignore presses. No database is open while it stands idle.
#include <optional>
#include <string>
#include <vector>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

// Gadget references, made once by SetUpStartGameGlobals (null when the
// layout lacks the gadget; a null reference is skipped everywhere).
extern vek_TPanel* pan_Copyright;
extern vek_TButton* btn_WebUpdate;
extern vek_TButton* btn_WebGoals;
extern vek_TButton* btn_WebForum;
extern vek_TButton* btn_WebHome;
extern vek_TLabel* lbl_Copyright;
extern vek_TLabel* lbl_Version;
extern vek_TPanel* pan_Exit;
extern vek_TButton* btn_Exit;
extern vek_TButton* btn_StartHelp;
extern vek_TButton* btn_NewGame_New;
extern vek_TButton* btn_NewGame_Load;
extern vek_TButton* btn_NewGame_QuickMatch;
extern vek_TButton* btn_NewGame_Replays;
extern vek_TPanel* pan_LoadGame;
extern vek_TButton* btn_LoadGame_Load;
extern vek_TTable* tbl_LoadGame_Load;
extern vek_TLabel* lbl_LoadGame_None;   // shown over an empty list
extern vek_TButton* btn_LoadGame_Del;
extern vek_TPanel* pan_LoadReplay;
extern vek_TButton* btn_LoadReplay_Load;
extern vek_TTable* tbl_LoadReplay;
extern vek_TButton* btn_LoadReplay_Del;
extern vek_TButton* btn_LoadReplay_GOTM;

// The global set-up of the start screen and its quick-match panel (the
// "Startgame" include unit): looks the gadgets up and makes the image
// buttons of the bottom bar and the exit panel.
void SetUpStartGameGlobals();

int SetUpScreen_StartGame();
int ButtonLoadGamePanel();
int ButtonReplays();
int UpdateLoadTable();
int UpdateReplayTable();
int ButtonLoadGame();
int ButtonDeleteGame();
int ButtonLoadReplay();
int ButtonDeleteReplay();
int ButtonExitGame();
// Closes whichever side panel is open (load, replays, quick match) as its
// own button would; false when none is.
bool CloseStartPanel();
// The New button: enters the new-player wizard (ignored while dimmed).
int ButtonStartNewGame();

// True when the start button may act: its opacity is exactly 1.
bool StartButtonActive(const vek_TButton* button);
// Opens a side panel (dimming the other start buttons) or closes it
// (restoring them); own is the button that toggles it.
void ToggleStartPanel(vek_TPanel* panel, vek_TButton* own);

// --- The save and replay folders, without gadgets --------------------------------

// One career of the save folder: its name (file name less ".db") and its
// game date as "DD MMM YYYY".
struct TCareerListRow {
    std::string name;
    std::string date;
};
// The careers of a save folder ("<save>/Save/"): every "*.db" but exactly
// "QuickMatch.db", each read on a read-only connection of its own; a file
// that is not a database or has no gamedata row 1 is skipped (logged).
std::vector<TCareerListRow> ListCareers(const std::string& folder);

// The header of a replay file: three text lines (the player, the first and
// the second team's short name), then both scores as little-endian int32.
struct TReplayHeader {
    std::string player, team1, team2;
    int score1 = 0, score2 = 0;
};
// None, with the reason in error, for a file that cannot be opened or whose
// header is damaged (the replay files' reader checks it).
std::optional<TReplayHeader> ReadReplayHeader(const std::string& path, std::string& error);

struct TReplayListRow {
    std::string name;  // file name less ".rep"
    std::string teams; // "AAA v BBB"
    std::string score; // "2-1"
};
// The replays of a replay folder, made when it is missing; a file whose
// header is short is skipped with a log line.
std::vector<TReplayListRow> ListReplays(const std::string& folder);

// Deletes a career: its ".db" with the journal files and its ".bak".
void DeleteCareerFiles(const std::string& name);

// The start screen's rows of the event dispatcher.
void AddStartScreenDispatchRows();
