#pragma once
// Program-wide constants, the user's option defaults and the tuning values
// that the start-up reads from Settings.ini and Engine.ini. Every layer reads
// them; the start-up sets them once (career loading replaces the options).
#include "app/datetime.h"

#include <string>
#include <vector>

// --- Fixed before the program runs ---------------------------------------------------

inline const std::string gVersion = "4.07";
extern std::string dbGame;           // name of the open database ("TVL4.db")
// The base names of the files a new career is built in and a quick match is
// played from: never a career of the user's.
inline constexpr const char* kNewCareerFile = "NewSaveFile";
inline constexpr const char* kQuickMatchFile = "QuickMatch";
extern int gNoofPlayers;             // persons handled by the person-table set-up
extern int cFlipGlobal;              // frame presentation: 1 waits for the display's refresh

// Addresses of the update check and the web links.
extern const std::string gVersionURL;
extern const std::string gDownloadURL;
extern const std::string gTVLURL;
extern const std::string gForumURL;
extern const std::string gGOTMURL;

// The start-up's clock reading (random seed and zero of the program clock),
// the executable's name and the main-loop flag (1 until the program is to end).
extern int gStartTime;
extern std::string appName;
extern int running;

// --- The user's options (replaced by a career's own) ---------------------------------

extern int OpVolumeMusic;            // 0..100
extern int OpVolumeFX;               // 0..100
extern std::string Col1, Col2, Col3, Col4;   // RRGGBB
extern float OpPanelAlpha;

// --- Settings.ini (read after the settings window) -----------------------------------

extern std::string gLanguageStr;     // language code; names the per-language data folders
extern int OpWindow;                 // 0 window, 1 full screen
extern int OpBitDepth;               // 16 or 32
extern int OpHertz;                  // 1..1000
extern int gDetail;                  // 0 low, 1 high
// Where the 800 x 600 layout starts in a larger window.
extern int gOffSetX, gOffSetY;

// Position abbreviations and side names in the current language.
extern std::string strPOSF, strPOSAM, strPOSM, strPOSDM, strPOSD;
extern std::string strPOSL, strPOSC, strPOSR;
extern std::string gOnlineHelpURL;

// --- Engine.ini ------------------------------------------------------------------------
// (cSkillProgression lives in app/globals.h, cTopWage with the contract offers.)

extern int cNetTimeOut;              // seconds, 1..30
extern int cPort;                    // 0: none
extern std::string cProxy;           // "": none
extern int cUpdatesPerSec;           // fixed match and race steps per second
extern float cGameSpeed;             // speed factor of the 3D world
// Their bounds in the tuning file. Below 50 steps a second (gs = cGameSpeed
// / cUpdatesPerSec above 2) a bouncing ball settles into a hop of
// Gravity x gs x gs x Bounce / (1 + Bounce) for ever, out of the reach of the
// footballers standing at it, and a match need never end.
inline constexpr int kMinUpdatesPerSec = 50, kMaxUpdatesPerSec = 1000;
inline constexpr float kMinGameSpeed = 10, kMaxGameSpeed = 100;
extern int cMinSquadCount;
extern float cGymProgression1, cGymProgression2;
extern float cGymEnergyCost1, cGymEnergyCost2;
extern float cGymTimeCost1, cGymTimeCost2;
extern float cDailyPaceDrain, cDailyAccelerationDrain, cDailyStrengthDrain, cDailyStaminaDrain;
extern float cYellowCardFreq;
extern float cTimeSpend;
extern int gOnlyCheckFixtures;       // read in debug mode only
extern int cMaxLeagues;

// --- Made by the set-up ----------------------------------------------------------------

extern TDateTime lastfixdate;        // 1 June 2008, time 0
extern std::vector<std::string> credits;   // the credits text, line by line
