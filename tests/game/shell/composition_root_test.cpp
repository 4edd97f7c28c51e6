// The game's composition root without a window: every port member that a
// built rule calls is a real implementation once InstallShell has run, and
// torvalo-sim's part (InstallLogicServices) fills every member that needs no
// window. A member left at its base class's version is listed by name.
#include "game/career/composition_root.h"
#include "game/ports.h"
#include "game/season/match_day.h"
#include "game/shell/shell_install.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Which function a virtual member resolves to on an object (a GCC extension:
// a bound member function converts to its target's address).
#pragma GCC diagnostic ignored "-Wpmf-conversions"

namespace {

// Compares the function an installed port object would run for a virtual member with the one a
// plain object of the port's base class would run, and reports the name when the two are the same.
// The target overloads turn a bound member into the address it resolves to, Check compares two
// such addresses and appends misses to the caller's vector, and checkLogic holds the list a
// headless career needs. Each test runs its installer first, then the checks, and prints the
// collected names on failure. The ports are reached through global accessors, so the fixture
// installs the logic services again after each test.
template <class P, class R, class... A>
const void* target(P& object, R (P::*member)(A...))
{
    return reinterpret_cast<const void*>(object.*member);
}
// A pointer to a const member function has its own type, which the overload above cannot deduce,
// so const members need this twin.
template <class P, class R, class... A>
const void* target(P& object, R (P::*member)(A...) const)
{
    return reinterpret_cast<const void*>(object.*member);
}

// Collects the members of one port that still run the base (null) version.
template <class P>
class Check {
public:
    // Keeps references to the port and to the result vector, so both must outlive the Check. The
    // temporaries used below live until the semicolon that ends their chain of real calls.
    Check(P& installed, std::string port, std::vector<std::string>& missing)
        : installed_(installed), port_(std::move(port)), missing_(missing)
    {
    }
    // M is deduced from the argument, so the name passed must not be an overloaded one. Returning
    // the object itself lets one temporary check a whole list.
    template <class M>
    Check& real(M member, const char* name)
    {
        // Equal addresses mean that the installed class does not override the member. If nothing
        // replaced SaveGame, both sides would resolve to TDayLoopHost::SaveGame and that name
        // would be listed. Only addresses are compared and no member is called, so the check has
        // no side effects on the port.
        if (target(installed_, member) == target(null_, member)) missing_.push_back(port_ + "::" + name);
        return *this;
    }

private:
    P& installed_;
    // Its dynamic type is exactly P, so its virtual members resolve to P's own versions. P
    // therefore has to be default constructible, and a pure virtual member in it would stop this
    // from compiling.
    P null_;
    std::string port_;
    std::vector<std::string>& missing_;
};

// What a headless career calls: world access, the season's seams and the
// match day, the host's save.
void checkLogic(std::vector<std::string>& missing)
{
    Check<TWorldPort>(World(), "TWorldPort", missing)
        .real(&TWorldPort::GetClubNameFromId, "GetClubNameFromId")
        .real(&TWorldPort::GetStringFixtureWinner, "GetStringFixtureWinner")
        .real(&TWorldPort::GetNextCompetitionId, "GetNextCompetitionId")
        .real(&TWorldPort::GetPrevCompetitionId, "GetPrevCompetitionId")
        .real(&TWorldPort::GetPrevLeagueContinuationCompetitionId, "GetPrevLeagueContinuationCompetitionId")
        .real(&TWorldPort::GetTopDivisionByNationId, "GetTopDivisionByNationId")
        .real(&TWorldPort::GetLatitude, "GetLatitude")
        .real(&TWorldPort::GetLongitude, "GetLongitude")
        .real(&TWorldPort::SelectCompetitionsAll, "SelectCompetitionsAll")
        .real(&TWorldPort::SelectFixtures, "SelectFixtures")
        .real(&TWorldPort::SelectLeagueTable, "SelectLeagueTable")
        .real(&TWorldPort::GetNoofTeamsInRound, "GetNoofTeamsInRound")
        .real(&TWorldPort::SelectPerson, "SelectPerson")
        .real(&TWorldPort::GetClubsNextFixtureDate, "GetClubsNextFixtureDate")
        .real(&TWorldPort::GetRandomName, "GetRandomName")
        .real(&TWorldPort::GetPersonName, "GetPersonName")
        .real(&TWorldPort::ChooseSquadNumber, "ChooseSquadNumber")
        .real(&TWorldPort::RefreshSquadStatus, "RefreshSquadStatus")
        .real(&TWorldPort::PersonExists, "PersonExists")
        .real(&TWorldPort::FullName, "FullName")
        .real(&TWorldPort::FirstName, "FirstName")
        .real(&TWorldPort::KnownName, "KnownName")
        .real(&TWorldPort::Nationality, "Nationality")
        .real(&TWorldPort::RandomLastName, "RandomLastName");
    Check<TMatchDaySeams>(MatchDaySeams(), "TMatchDaySeams", missing)
        .real(&TMatchDaySeams::MatchLoop, "MatchLoop")
        .real(&TMatchDaySeams::CalculateResult, "CalculateResult")
        .real(&TMatchDaySeams::DoCupTeamProgress, "DoCupTeamProgress")
        .real(&TMatchDaySeams::DoPromotionPlaces, "DoPromotionPlaces")
        .real(&TMatchDaySeams::CheckLeagueAnnouncements, "CheckLeagueAnnouncements")
        .real(&TMatchDaySeams::CheckFullClubCupClashes, "CheckFullClubCupClashes")
        .real(&TMatchDaySeams::CheckSeasonComplete, "CheckSeasonComplete");
    // Only the save is asked of the day loop's host here, because this list must also hold when
    // InstallLogicServices has run alone. The host's display members are checked in the shell's
    // test.
    Check<TDayLoopHost>(DayLoopHost(), "TDayLoopHost", missing).real(&TDayLoopHost::SaveGame, "SaveGame");
}

// Ends every name with a line break, so the failure message shows one member a line. No names give
// an empty string.
std::string join(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& n : names) out += n + "\n";
    return out;
}

class CompositionRoot : public ::testing::Test {
protected:
    // InstallShell leaves the shell's implementations in the global ports, and a later test in the
    // same program would run against them without this.
    void TearDown() override { InstallLogicServices(); }
};

TEST_F(CompositionRoot, TheSimulatorsPartFillsEveryMemberALogicRuleCalls)
{
    InstallLogicServices();
    std::vector<std::string> missing;
    checkLogic(missing);
    EXPECT_TRUE(missing.empty()) << "null versions left:\n" << join(missing);
}

TEST_F(CompositionRoot, TheGamesRootFillsEveryMemberABuiltRuleCalls)
{
    // The null backend has to be chosen before InstallShell, so that the shell is installed
    // without a window.
    SetNullBackend(true);
    InstallShell();
    std::vector<std::string> missing;
    // The same logic list is checked again, because the shell's installer must leave none of those
    // members at the base version either.
    checkLogic(missing);
    // What the shell's screens answer.
    Check<TScreensPort>(Screens(), "TScreensPort", missing)
        .real(&TScreensPort::PlayMySound, "PlayMySound")
        .real(&TScreensPort::CurrentScreen, "CurrentScreen")
        .real(&TScreensPort::HighlightButton, "HighlightButton")
        .real(&TScreensPort::ShowNewsList, "ShowNewsList")
        .real(&TScreensPort::SetContractButtonVisible, "SetContractButtonVisible")
        .real(&TScreensPort::CheckNewspaperButton, "CheckNewspaperButton")
        .real(&TScreensPort::HideNewspaperButton, "HideNewspaperButton")
        .real(&TScreensPort::SetUpHomeScreen, "SetUpHomeScreen")
        .real(&TScreensPort::TextWidth, "TextWidth")
        .real(&TScreensPort::TextHeight, "TextHeight")
        .real(&TScreensPort::DrawText, "DrawText")
        .real(&TScreensPort::GetGameSpeed, "GetGameSpeed")
        .real(&TScreensPort::UpdateProgressTitle, "UpdateProgressTitle")
        .real(&TScreensPort::CashTextPosition, "CashTextPosition")
        .real(&TScreensPort::ApplyOptionBoxes, "ApplyOptionBoxes")
        .real(&TScreensPort::ApplyGuiColours, "ApplyGuiColours")
        .real(&TScreensPort::CheckMusicTrack, "CheckMusicTrack")
        .real(&TScreensPort::ReportProblem, "ReportProblem");
    Check<TDayLoopHost>(DayLoopHost(), "TDayLoopHost", missing)
        .real(&TDayLoopHost::SetProgressBar, "SetProgressBar")
        .real(&TDayLoopHost::DoDisplay, "DoDisplay")
        .real(&TDayLoopHost::UpdatePanelDate, "UpdatePanelDate")
        .real(&TDayLoopHost::PlayMySound, "PlayMySound")
        .real(&TDayLoopHost::CurrentScreen, "CurrentScreen")
        .real(&TDayLoopHost::ButtonFixtures, "ButtonFixtures")
        .real(&TDayLoopHost::ButtonHome, "ButtonHome")
        .real(&TDayLoopHost::ShowIncidentScreen, "ShowIncidentScreen")
        .real(&TDayLoopHost::ShowNewspaperButton, "ShowNewspaperButton")
        .real(&TDayLoopHost::HideNewspaperButton, "HideNewspaperButton")
        .real(&TDayLoopHost::NewspaperButtonShown, "NewspaperButtonShown")
        .real(&TDayLoopHost::CheckForIncident, "CheckForIncident");
    // The misses are already copied into strings, so the screens port can be taken out before the
    // result is judged.
    SetScreens(nullptr);
    EXPECT_TRUE(missing.empty()) << "null versions left:\n" << join(missing);
}

} // namespace
