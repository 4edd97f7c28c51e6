/*
 * Defines the program-wide variables with the values they hold until start-up or a career replaces
 * them. The strings are constructed before main in no fixed order relative to other source files,
 * so initialisers of globals elsewhere must not rely on them.
 */
#include "app/program_constants.h"

#include "app/globals.h"

std::string dbGame = "TVL4.db";
int gNoofPlayers = 10000;
int cFlipGlobal = 1;

// A namespace-scope const is normally private to its source file; the extern declarations in the
// included header make these visible to others.
const std::string gVersionURL = "https://torvalo.example.org/download/version_tvl4linux.dat";
const std::string gDownloadURL = "https://torvalo.example.org/download/";
const std::string gTVLURL = "https://torvalo.example.org/";
const std::string gForumURL = "https://forum.torvalo.example.org/";
const std::string gGOTMURL = "https://torvalo.example.org/goals/";

int gStartTime = 0;
std::string appName;
int running = 1;

int OpVolumeMusic = 50;
int OpVolumeFX = 50;
// Six hex digits without a prefix: C2CFF5 is red 194, green 207, blue 245.
std::string Col1 = "C2CFF5";
std::string Col2 = "B9F597";
std::string Col3 = "FFFFFF";
std::string Col4 = "5078DC";
float OpPanelAlpha = 0.75f;

std::string gLanguageStr = "en";
int OpWindow = 0;
int OpBitDepth = 32;
int OpHertz = 60;
int gDetail = 1;
int gOffSetX = 0;
int gOffSetY = 0;

std::string strPOSF, strPOSAM, strPOSM, strPOSDM, strPOSD;
std::string strPOSL, strPOSC, strPOSR;
std::string gOnlineHelpURL;

int cNetTimeOut = 1;
int cPort = 0;
std::string cProxy;
int cUpdatesPerSec = 10;
float cGameSpeed = 10.0f;
int cMinSquadCount = 16;
float cGymProgression1 = 0.0001f, cGymProgression2 = 0.0001f;
float cGymEnergyCost1 = 0.0001f, cGymEnergyCost2 = 0.0001f;
float cGymTimeCost1 = 0.0f, cGymTimeCost2 = 0.0f;
float cDailyPaceDrain = 0.0001f, cDailyAccelerationDrain = 0.0001f, cDailyStrengthDrain = 0.0001f,
      cDailyStaminaDrain = 0.0001f;
float cYellowCardFreq = 100.0f;
float cTimeSpend = 10.0f;
int gOnlyCheckFixtures = 0;
int cMaxLeagues = 1;

TDateTime lastfixdate = TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
std::vector<std::string> credits;
