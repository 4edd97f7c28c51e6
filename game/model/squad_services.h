#pragma once
// What clubs, squads, the computer's match management and player generation
// need of the layers above the data model (world data access, the season
// loop, the screens and the match engine). Those layers install their
// implementations at start-up; the base classes are the null versions used
// until then and in tests: they answer "nothing found" or 0. Message boxes
// go through the career UI (CareerUi().Message answers Yes or No).
#include "app/datetime.h"

#include <optional>
#include <string>

class TFormation;
class TPerson;
class TPersonActor;

// World data access, the season loop and the career screens.
class TSquadServices {
public:
    virtual ~TSquadServices() = default;
    // Fills TPerson::list (emptied first) with the players and
    // player-managers of a club and the players on loan to it (kind 1), or
    // with the best 250 players of a nationality (kind 2, best rank first).
    // tableFlag reads the light temporary person table.
    virtual void SelectPerson(int id, int kind, int tableFlag) {}
    // The date of the club's next unplayed fixture; none when it has none.
    virtual std::optional<TDateTime> GetClubsNextFixtureDate(int clubId) { return std::nullopt; }
    // A random first or last name ("firstname" / "lastname") of a nationality.
    virtual std::string GetRandomName(const std::string& kind, int nationality) { return {}; }
    // Changes the user's relationship row (1 boss, 9 national-team boss ...).
    virtual void UpdateRelationship(int relation, float change) {}
    // The squad screen's text for a selection number's place in a formation.
    virtual std::string GetTacticsPositionString(int selectionNo, const TFormation& formation) { return {}; }
    // The user declined to watch a national-team match without him: the
    // current fixture is computed at once in text mode and the 3D match is
    // called off.
    virtual void PlayCurrentFixtureWithoutUser() {}
    // The loading screen's progress bar.
    virtual void SetProgressBar(int percent, const std::string& label) {}
};

// The 3D match being played, as the computer's team management sees it.
class TSquadMatch {
public:
    virtual ~TSquadMatch() = default;
    virtual int MatchMinute() const { return 0; }
    virtual int Half() const { return 1; }
    // 8 while a goal is being celebrated.
    virtual int PlayStatus() const { return 0; }
    // Remembers the active ball's state before the team changes.
    virtual void RememberBall() {}
    // The remembered ball state passes control from one person to another.
    virtual void HandOverBall(TPerson& off, TPerson& on) {}
    // A match-statistics event (12 on, 19 off) for a team with a name.
    virtual void AddStat(int code, int team, const std::string& name, int extra) {}
    // After substitutions or a change of shape: the sides are refreshed,
    // the quick set-up is cleared, the active ball's set-piece delay becomes
    // 2000 and the match screen is refreshed.
    virtual void AfterTeamChange() {}
    // A footballer for the person, of team 1 or 2, standing at the left
    // touch line; nullptr when the match cannot make one.
    virtual TPersonActor* CreateActor(TPerson& person, int team) { return nullptr; }
    // Frees a footballer made by CreateActor.
    virtual void FreeActor(TPersonActor* actor) {}
    // Cuts the footballer's link back to its person; true when it had one.
    virtual bool UnlinkActor(TPersonActor* actor) { return false; }
    // True when the footballer asks to be substituted.
    virtual bool WantsSubstitution(const TPersonActor* actor) const { return false; }
};

TSquadServices& SquadServices();
TSquadMatch& SquadMatch();
// nullptr puts the null version back; the caller keeps the object alive.
void SetSquadServices(TSquadServices* services);
void SetSquadMatch(TSquadMatch* match);
