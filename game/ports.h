#pragma once
// The ports: every call from a lower layer of the game into a higher one goes
// through one of the classes in this file, and nothing else crosses upward.
// A call into the same or a lower library is a direct call, never a port.
//
//   TScreensPort  what logic asks of the screens (ask, show, draw, refresh)
//   TWorldPort    what the data model asks of world access and the season loop
//   TMatchPort    what logic asks of the 3D match
//   TDayLoopHost  what the day loop asks of the program that runs it
//   TMatchDaySeams (game/season/match_day.h) the match day's hand-offs: the
//                 user's fixture to the match, settled competitions to tools
//   TShellHooks   (game/shell/shell_hooks.h) what the shell asks of the
//                 screens, casino, race and 3D engine built above it
//
// Each port has one real version, installed by the program's composition
// root (InstallLogicServices for everything that needs no window, then
// InstallShell in the game), and a null version: the base class. Per member
// the comment says who fills it and what the null version does:
//   "null: logs"  a built rule depends on it: the null version calls
//                 NullMemberReached (logged once; stops a debug run with
//                 TVL_STRICT_PORTS set) and answers 0, "" or nothing;
//   "null: ..."   a legitimate headless answer, or the default of a member
//                 whose real version is built later by the part named.
// Rules: ports read no wall clock; members may be called inside a database
// transaction; the caller keeps an installed object alive.
#include "app/datetime.h"

#include <optional>
#include <string>
#include <vector>

class TFormation;
class TPerson;
class TPersonActor;

// ---- Shared argument types -------------------------------------------------------

// Navigation buttons that the model tints to point at something new.
enum class TNavButton { Home, Awards };

// One row of the home screen's news table.
struct TNewsListRow {
    int id = 0;
    std::string date; // "DD MMM YY"
    std::string content;
};

// One row of the awards screen's achievements table.
struct TAchievementRow {
    std::string text; // description, "* " in front when won today, date behind
    bool awarded = false;
};

// The awards screen's four tables.
struct TAwardsView {
    std::vector<TAchievementRow> achievements;
    std::vector<std::string> clubAwards;
    std::vector<std::string> internationalAwards;
    std::vector<std::string> shirts;
    int selectedAchievement = -1; // first achievement won today, -1 none
    bool auctionEnabled = false;  // the auction button is usable (alpha 1)
};

// One row of the sponsor table of the finance and incident screens.
struct TSponsorRow {
    std::string name;
    std::string expiry; // "DD-MMM-YY", "" without a contract
    std::string amount; // money text
};

// The arguments of a news item of the news feed.
struct TNewsArgs {
    int type = 0;
    std::string key; // language key, "CNEWS_..."
    int personId = 0, clubId = 0, otherClubId = 0, competitionId = 0;
    std::optional<TDateTime> date;
    int money = 0, number = 0, horseId = 0, sound = 0;
    float value = 0.0f;
    std::string text;
    int listFlag = 0;
};

// Weights of the match rating.
struct TRatingWeights {
    float minute = -0.25f, passes = 3.0f, goals = 17.0f, saves = 5.0f, defensiveHeaders = 3.0f, shots = 1.0f,
          assists = 12.0f, tackles = 5.0f, yellows = -8.0f, reds = -22.0f;
};

// A person's actor in the 3D match (owned by the match, not by the person).
class TPersonActor {
public:
    virtual ~TPersonActor() = default;
    virtual int Team() const = 0; // 1 home, 2 away
    // The position key (11..18) of a selection number in his club's formation.
    virtual int PosFromSelectionNo(int selectionNo) const = 0;
    virtual bool QuickPassing() const = 0;
};

// ---- TScreensPort: what logic asks of the screens ---------------------------------
// Real: TShellCareerUi (game/shell) in the game, extended by each screen's
// issue. Headless programs (torvalo-sim, tests) keep the null version: no
// screen, so nothing is shown and every question gets the Enter answer.
class TScreensPort {
public:
    virtual ~TScreensPort() = default;

    // Message box. Filled by the message box screen. Null: answers 1 (Enter).
    // 1 for Yes, Ok or Enter, 0 for No, Tips Off or Esc.
    virtual int Message(const std::string& key, const std::string& file, const std::string& item, int amount);
    // The same without the answer.
    virtual void DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount);
    // Lets the user pick a free squad number at the club; 0 none chosen.
    // Filled by the squad-number box. Null: 0 (the club's lowest free number).
    virtual int DoSquadNo(int clubId) { return 0; }
    // Lets the user's player pick the second position he earned in training
    // and writes it. Filled by the position picker. Null: the first position
    // offered (defender, defensive midfielder, midfielder, attacking
    // midfielder, forward) that is not his own.
    virtual void SecondPosition();

    // A timed text floating over the screen, and a news item. The base writes
    // them (TScreenMessage::Create, TNewsItem::Create): the screens draw and
    // list what is written. Tests record them.
    virtual void ScreenMessage(const std::string& text, int seconds, int fontSize, int x, int y, int align,
                               int shadow, int drift);
    virtual void AddNewsItem(const TNewsArgs& news);

    // Interface sounds (2 newspaper, 3 personal news, 4 injury recovery,
    // 5 cash, 6 achievement). Shell. Null: silent.
    virtual void PlayMySound(int kind) {}
    // Name of the screen shown ("homescreen", ...). Shell. Null: "".
    virtual std::string CurrentScreen() { return ""; }
    // Tints a navigation button until its screen is visited. Shell. Null: nothing.
    virtual void HighlightButton(TNavButton button) {}

    // Tables the records fill. Home news: shell; the training screen's
    // ability news, awards and sponsor tables: their screens. Null: nothing.
    virtual void ShowNewsList(int type, const std::vector<TNewsListRow>& rows) {}
    virtual void ShowAwards(const TAwardsView& view) {}
    // The awards screen's selected shirt row. Awards screen. Null: -1 (none).
    virtual int SelectedShirtRow() { return -1; }
    virtual void ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total) {}

    // Contract screen and the home screen's contract and newspaper buttons.
    // Buttons: shell; ShowContract, ButtonContractReject: the contract
    // screen. Null: nothing.
    virtual void SetContractButtonVisible(bool visible) {}
    virtual void CheckNewspaperButton() {}
    virtual void HideNewspaperButton() {}
    virtual void ShowContract() {}
    // Rejects the offer shown on the contract screen (it removes the offer).
    virtual void ButtonContractReject() {}
    // The home screen's set-up while a new career is made. Shell. Null: nothing.
    virtual void SetUpHomeScreen() {}

    // Screen messages: text metrics and drawing in the shared fonts (1 small,
    // 2 medium, 3 large), white or black, alpha-blended. Shell, through the
    // platform's 2D text. Null: 0 pixels, nothing drawn.
    virtual int TextWidth(int size, const std::string& text) { return 0; }
    virtual int TextHeight(int size) { return 0; }
    virtual void DrawText(const std::string& text, int x, float y, float alpha, int size, bool black) {}
    // The per-update speed factor of moving screen messages. Shell. Null: 1.
    virtual float GetGameSpeed() { return 1.0f; }
    // The title bar's progress title (0 money, 1 free time, 2 energy). Shell.
    // Null: nothing.
    virtual void UpdateProgressTitle(int kind) {}
    // Where floating money texts start: the right end of the title bar's cash
    // gadget. Shell. Null: x and y left as they are.
    virtual void CashTextPosition(int& x, int& y) {}
    // The squad screen's text for a selection number's place in a formation.
    // Squad screen. Null: "".
    virtual std::string GetTacticsPositionString(int selectionNo, const TFormation& formation) { return {}; }

    // Creating and loading a career. Shell (colours, music, problems); the
    // options screen, globe and controller settings fill the rest. Null:
    // nothing, except ReportProblem, which logs the message.
    // The training, button-tips and globe boxes of the options screen.
    virtual void ApplyOptionBoxes(int training3D, int buttonTips, int globe) {}
    // The music and effect volumes of OpVolumeMusic and OpVolumeFX.
    virtual void UpdateVolumes() {}
    // SetGuiColour with the career's colours and the image buttons' colours.
    virtual void ApplyGuiColours() {}
    // The menu globe's view.
    virtual void ShowGlobeEntities(int view) {}
    // The controller settings of matchoptions.
    virtual void UpdateGlobalJoyDevice() {}
    virtual void CheckMusicTrack() {}
    // The career failed its integrity check and has a sound backup: 1 to
    // restore it (the damaged file is kept aside), 0 to leave it. Null: 0.
    virtual int OfferBackup(const std::string& career, const std::string& problem) { return 0; }
    // A career could not be made or opened; the message says why.
    virtual void ReportProblem(const std::string& message);

    // What the life rules (relationships, confidence, the weekly money) show.
    // Null: logs its name the first time a rule reaches it.
    // The relations screen's eight bars, from the stored values. Relations screen.
    virtual void UpdateRelationProgressBars();
    // The finance screen's girlfriend slider: usable only with a girlfriend. Finance screen.
    virtual void CheckGirlfriendSpendSlider();
    // The finance screen's lifestyle rating and assets. Finance screen.
    virtual void SetUpPanel_Lifestyle();
    // The health panel's confidence bar of a person: value and caption. Person panels.
    virtual void ShowConfidence(int personId, int value, const std::string& text);
};

TScreensPort& Screens();
// nullptr puts the null version back.
void SetScreens(TScreensPort* screens);

// ---- TWorldPort: what the data model asks of world access and the season --------
// Real: TWorldServices (game/world), with the season's entrant count added
// by TSeasonWorldServices (game/season). Every member is built: null: logs.
class TWorldPort {
public:
    virtual ~TWorldPort() = default;

    // Club name (short != 0: the short name when there is one); a negative
    // id is a placeholder, "Team" and the number.
    virtual std::string GetClubNameFromId(int teamId, int shortName);
    // The winner's name of a tie once decided, else both names joined by " or ".
    virtual std::string GetStringFixtureWinner(int competitionId, int fixtureId, int level, int shortName);
    // Competition links through the promotion places (0: none).
    virtual int GetNextCompetitionId(int competitionId);
    virtual int GetPrevCompetitionId(int competitionId);
    virtual int GetPrevLeagueContinuationCompetitionId(int competitionId);
    // The nation's active top league (0: none).
    virtual int GetTopDivisionByNationId(int nationId);
    // Coordinates of a club's stadium.
    virtual float GetLatitude(int clubId);
    virtual float GetLongitude(int clubId);
    // Refill TCompetition::list (simulatedOnly 1: only simulated ones).
    virtual void SelectCompetitionsAll(int simulatedOnly);
    // Fill TFixture::list from a competition's fixtures (round 0 and year
    // 9999: all; result -1: any) and sort it by fixture order.
    virtual void SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result);
    // Fill TLeague::list from a competition's table in standings order.
    virtual void SelectLeagueTable(int competitionId, int group, int clear);
    // Entrants of a competition counted from its promotion places (keepList
    // 1 leaves the places that lead to it in TPromotionPlace::list). Season.
    virtual int GetNoofTeamsInRound(int competitionId, int keepList);

    // Fills TPerson::list (emptied first) with the players and
    // player-managers of a club and the players on loan to it (kind 1), or
    // with the best 250 players of a nationality (kind 2, best rank first).
    // tableFlag reads the light temporary person table.
    virtual void SelectPerson(int id, int kind, int tableFlag);
    // The date of the club's next unplayed fixture; none when it has none.
    virtual std::optional<TDateTime> GetClubsNextFixtureDate(int clubId);
    // A random first or last name ("firstname" / "lastname") of a nationality.
    virtual std::string GetRandomName(const std::string& kind, int nationality);

    // The person's known name, else first and last name (last only: the last name).
    virtual std::string GetPersonName(int personId, int lastOnly);
    // The lowest free squad number at the club that suits the person, 0 none.
    virtual int ChooseSquadNumber(int personId, int clubId);
    // Squad statuses of the club by world rank (2, then 1 for fourteen, 0).
    virtual void RefreshSquadStatus(int clubId);

    // Persons for the text placeholders.
    virtual bool PersonExists(int personId);
    // A person's full, first and known name.
    virtual std::string FullName(int personId);
    virtual std::string FirstName(int personId);
    virtual std::string KnownName(int personId);
    virtual int Nationality(int personId);
    // A random last name of the nation.
    virtual std::string RandomLastName(int nationId);

    // True when the user is married. Relations. Null: false.
    virtual bool Married() { return false; }
    // Changes the user's relationship row (1 boss, 9 national-team boss ...).
    // Relations. Null: nothing.
    virtual void UpdateRelationship(int relation, float change) {}
};

TWorldPort& World();
// nullptr puts the null version back.
void SetWorld(TWorldPort* world);

// ---- TMatchPort: what logic asks of the 3D match ----------------------------------
// Real: TMatchEngine (game/match/core/match_engine.h), installed while an
// engine exists; it answers the members below its rules need so far, the
// rest keep the null answers until the match's parts that own them land.
// Null: no match is running, so the text-mode match plays the user's
// fixture and none of these is reached by a headless career.
class TMatchPort {
public:
    virtual ~TMatchPort() = default;
    // Null: false, 0 or nothing throughout.
    virtual bool Running() const { return false; }
    virtual bool TeamMode() const { return false; }
    virtual bool QuickMatch() const { return false; }
    virtual int FixtureMatchType() const { return 0; }
    virtual int FixtureCompetitionId() const { return 0; }
    virtual TRatingWeights RatingWeights() const { return {}; }
    // How the active ball was last put into play (-1: no ball).
    virtual int BallPlayStatusWhenKicked() const { return -1; }
    // The skill sound on the whistle channel, unless that channel is playing.
    virtual void PlaySkillSound() {}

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
    // After substitutions or a change of shape: the sides are refreshed, the
    // quick set-up is cleared, the active ball's set-piece delay becomes 2000
    // and the match screen is refreshed.
    virtual void AfterTeamChange() {}
    // A footballer for the person, of team 1 or 2, standing at the left touch
    // line; nullptr when the match cannot make one.
    virtual TPersonActor* CreateActor(TPerson& person, int team) { return nullptr; }
    // Frees a footballer made by CreateActor.
    virtual void FreeActor(TPersonActor* actor) {}
    // Cuts the footballer's link back to its person; true when it had one.
    virtual bool UnlinkActor(TPersonActor* actor) { return false; }
    // True when the footballer asks to be substituted.
    virtual bool WantsSubstitution(const TPersonActor* actor) const { return false; }
    // The user declined to watch a national-team match without him: the
    // current fixture is computed at once in text mode and the 3D match is
    // called off.
    virtual void PlayCurrentFixtureWithoutUser() {}
};

TMatchPort& Match();
// nullptr puts the null version back.
void SetMatch(TMatchPort* match);

// ---- TDayLoopHost: what the day loop asks of the program that runs it ------------
// Real: TGuiDayLoopHost (game/shell) in the game; TCareerDayLoopHost
// (game/career, saves the career) in torvalo-sim and tests. The base class
// is the headless host: it draws and plays nothing, saves nothing, and only
// remembers the screen it was asked to show, so that the loop's "is the
// fixtures screen up?" test works without a window.
class TDayLoopHost {
public:
    virtual ~TDayLoopHost() = default;

    // The one progress display of long jobs (day loop, season start,
    // shortlists, squads). 0 and above 99 switch back to the screen shown
    // before. The text is a language key or shown text; "Please Wait"
    // stands for its language text. Headless: nothing.
    virtual void SetProgressBar(int percent, const std::string& text) {}
    // One frame of the main display. Headless: nothing.
    virtual void DoDisplay() {}
    // The title bar's date. Headless: nothing.
    virtual void UpdatePanelDate() {}
    // GUI sounds: 0 click and 1 open (only while the effects channel is
    // quiet), 2 .. 6 as TScreensPort::PlayMySound. Headless: silent.
    virtual void PlayMySound(int kind) {}

    // Screens. Headless: remembers the name.
    virtual std::string CurrentScreen() { return screen_; }
    virtual void ButtonFixtures() { screen_ = "fixturescreen"; }
    virtual void ButtonHome() { screen_ = "homescreen"; }
    virtual void ShowIncidentScreen() { screen_ = "incidentscreen"; }
    // The person screen's nation list after the user's objects reloaded.
    // Person screen. Headless: nothing.
    virtual void UpdateNationComboList() {}
    // The newspaper button: shown at y 10, left of the play button (84 pixels
    // when the contract button is shown, else 42). Headless: remembered.
    virtual void ShowNewspaperButton() { newspaper_ = true; }
    virtual void HideNewspaperButton() { newspaper_ = false; }
    virtual bool NewspaperButtonShown() { return newspaper_; }

    // Writes the career's state to its database. TCareerDayLoopHost.
    // Headless: nothing.
    virtual void SaveGame() {}
    // 1 when an incident is due today (the incident screen then shows it).
    // Headless: 0 (nobody would answer it); the game asks TIncident.
    virtual int CheckForIncident() { return 0; }
    // Asked after each day the loop went through: true ends the loop there
    // as a stop for news would (a headless run that ends on a date).
    virtual bool StopAfterDay() { return false; }

protected:
    std::string screen_;
    bool newspaper_ = false;
};

// The installed host (the headless one unless another is installed).
TDayLoopHost& DayLoopHost();
// nullptr puts the headless version back.
void SetDayLoopHost(TDayLoopHost* host);
