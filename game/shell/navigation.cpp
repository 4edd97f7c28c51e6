/*
 * Turns clicks on the navigation and title bar buttons into screen switches, day loop runs and the
 * end of a career. AddShellDispatchRows ties five buttons to their handlers. Most handlers end in
 * ShowScreen, which finds a screen's set-up in ShellHooks() and runs it after the switch. Quitting
 * goes from the question through saving and backup to EndGameSession, which closes the database,
 * so the saving has to come first.
 */
#include "game/shell/navigation.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "game/devtools/squad_lists.h"
#include "game/ports.h"
#include "game/model/message_tip.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/model/null_member.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// Empty until the options screen is first opened. ButtonOptions stores the name here and uses it
// to go back.
std::string gOptionsReturnScreen;

// Looks up with find, since operator[] would add an empty entry for an unknown name. An entry
// holding an empty function counts as no set-up.
bool HasSetUp(const std::string& screen)
{
    auto it = ShellHooks().setUpScreen.find(screen);
    return it != ShellHooks().setUpScreen.end() && it->second;
}

void RunSetUp(const std::string& screen)
{
    if (HasSetUp(screen)) ShellHooks().setUpScreen.at(screen)();
}

} // namespace

const std::string& OptionsReturnScreen()
{
    return gOptionsReturnScreen;
}

int ShowScreen(const std::string& screen, const std::string& tip)
{
    // The switch comes before the set-up, so the set-up code already finds the new screen as the
    // current one.
    if (HasSetUp(screen)) {
        vek_SetScreen(screen, 1);
        RunSetUp(screen);
    } else if (vek_GUI::GetScreen(screen)) {
        // A screen whose layout stands but whose content is not built yet
        // still carries the title and navigation bars.
        vek_SetScreen(screen, 1);
        SetUpTitleBar();
    } else {
        AppLog("Screen not available: " + screen);
        return 0;
    }
    // Reached only when a screen was shown; the unknown screen has returned above, so its tip is
    // not offered.
    if (!tip.empty()) TMessageTip::DoTip(tip);
    return 0;
}

int ButtonHome()
{
    if (chn_CasinoAmbience) PauseChannel(chn_CasinoAmbience);
    return ShowScreen("homescreen", "CMESSAGETIP_HOME");
}

int gClubFixtures = 0;

int ButtonFixtures()
{
    // Set before ShowScreen, because the fixtures set-up runs inside that call.
    gClubFixtures = 0;
    return ShowScreen("fixturescreen", "CMESSAGETIP_FIXTURES");
}

int ButtonClubFixtures()
{
    gClubFixtures = 1;
    return ShowScreen("fixturescreen", "CMESSAGETIP_CLUBFIXTURES");
}

int ButtonOptions()
{
    // A second press on the options screen works as the way back.
    if (vek_ScreenName() == "optionscreen") {
        if (ShellHooks().saveGame) ShellHooks().saveGame();
        // Goes back without ShowScreen, so the earlier screen's set-up does not run again and no
        // tip appears; only the title bar is rebuilt.
        vek_SetScreen(gOptionsReturnScreen, 1);
        SetUpTitleBar();
        return 0;
    }
    // Tested before the name is stored, so an options screen that cannot open leaves the return
    // screen as it was.
    if (!HasSetUp("optionscreen") && !vek_GUI::GetScreen("optionscreen")) return 0;
    gOptionsReturnScreen = vek_ScreenName();
    return ShowScreen("optionscreen", "CMESSAGETIP_OPTIONS");
}

int ButtonHelp()
{
    // In debug mode a held control key also lists squads; the help still follows.
    if (gDebugMode == 1) {
        if (KeyDown(KEY_LCONTROL)) ListSquads();
        if (KeyDown(KEY_RCONTROL)) ListNationalSquads();
    }
    if (ShellHooks().doHelp) ShellHooks().doHelp();
    else NullMemberReached("TShellHooks::doHelp");
    return 0;
}

int ButtonPlay(TFixture* fixture)
{
    // Back to white: takes off the yellow that TShellCareerUi::HighlightButton put on these two
    // buttons.
    for (vek_TButton* button : {btn_Home, btn_Awards})
        if (button) button->SetColour(255, 255, 255);
    if (GetMatchEngineStatus() != 0) {
        if (ShellHooks().buttonPlayDuringMatch) ShellHooks().buttonPlayDuringMatch(fixture);
        return 0;
    }
    if (!ShellHooks().playTime) return 0;
    if (gDebugMode == 1 && KeyDown(KEY_LCONTROL)) {
        // Debug fast-forward: runs the day loop at least once and repeats until space is down or
        // the program is asked to end. PollSystem between the runs lets both be noticed.
        do {
            ShellHooks().playTime(0);
            PollSystem();
        } while (!KeyDown(KEY_SPACE) && !AppTerminate());
        return 0;
    }
    ShellHooks().playTime(0);
    return 0;
}

int ButtonQuit()
{
    if (Screens().Message("CMESSAGE_QUIT", "", "", 0) != 1) return 0;
    if (ShellHooks().leaveCareer) ShellHooks().leaveCareer();
    if (chn_CasinoAmbience) PauseChannel(chn_CasinoAmbience);
    // A running race is only told to end here. Its loop then calls quit again, and that later pass
    // does the saving and closes the session.
    if (ShellHooks().raceRunning && ShellHooks().raceRunning()) {
        if (ShellHooks().endRace) ShellHooks().endRace();
        return 0;
    }
    const std::string screen = vek_ScreenName();
    // A prefix test: rfind from position 0 can match only at the start, so "newplayerscreen2"
    // would count too. A career still being created is neither saved nor backed up here.
    const bool newPlayer = screen.rfind("newplayerscreen", 0) == 0;
    if (!newPlayer) {
        if (ShellHooks().saveGame) ShellHooks().saveGame();
        if (ShellHooks().backupSaveFile) ShellHooks().backupSaveFile();
    }
    return EndGameSession();
}

int EndGameSession()
{
    // The ids go to 0 along with the closed database, so nothing shown from here on starts from
    // the old career's player or club.
    db.Close();
    PlayerId = 0;
    PlayerClubId = 0;
    PlayerClass = 0;
    vek_Refresh();
    vek_SetScreen("startscreen", 1);
    if (ShellHooks().setUpScreenStartGame) ShellHooks().setUpScreenStartGame();
    return 0;
}

void AddShellDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // Only the play row passes its fixture on; the others ignore it. The handlers' return values
    // are dropped.
    AddDispatchRows({
        DispatchRow(kSelect, btn_Options, true, [](TFixture*) { ButtonOptions(); }),
        DispatchRow(kSelect, btn_Help, true, [](TFixture*) { ButtonHelp(); }),
        DispatchRow(kSelect, btn_Quit, true, [](TFixture*) { ButtonQuit(); }),
        DispatchRow(kSelect, btn_Home, true, [](TFixture*) { ButtonHome(); }),
        DispatchRow(kSelect, btn_Play, true, [](TFixture* fixture) { ButtonPlay(fixture); }),
    });
}
