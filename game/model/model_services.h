#pragma once
// What the data model calls in the layers above it. The model sits low in
// the build order, so it reaches world access, the season loop, the screens
// and the match through these interfaces, which those layers fill in at
// start-up (Set...). Each base class is the null version: it answers 0, ""
// or nothing, so the model runs without them (tests install their own).
#include "app/datetime.h"

#include <optional>
#include <string>

// World data access and the season loop.
class TModelWorldServices {
public:
    virtual ~TModelWorldServices() = default;
    // Club name (short != 0: the short name when there is one); a negative
    // id is a placeholder, "Team" and the number.
    virtual std::string GetClubNameFromId(int teamId, int shortName) { return {}; }
    // The winner's name of a tie once decided, else both names joined by " or ".
    virtual std::string GetStringFixtureWinner(int competitionId, int fixtureId, int level, int shortName)
    {
        return {};
    }
    // Competition links through the promotion places (0: none).
    virtual int GetNextCompetitionId(int competitionId) { return 0; }
    virtual int GetPrevCompetitionId(int competitionId) { return 0; }
    virtual int GetPrevLeagueContinuationCompetitionId(int competitionId) { return 0; }
    // The nation's active top league (0: none).
    virtual int GetTopDivisionByNationId(int nationId) { return 0; }
    // Coordinates of a club's stadium.
    virtual float GetLatitude(int clubId) { return 0.0f; }
    virtual float GetLongitude(int clubId) { return 0.0f; }
    // Refill TCompetition::list (simulatedOnly 1: only simulated ones).
    virtual void SelectCompetitionsAll(int simulatedOnly) {}
    // Fill TFixture::list from a competition's fixtures (round 0 and year
    // 9999: all; result -1: any) and sort it by fixture order.
    virtual void SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result) {}
    // Fill TLeague::list from a competition's table in standings order.
    virtual void SelectLeagueTable(int competitionId, int group, int clear) {}
    // Entrants of a competition counted from its promotion places.
    virtual int GetNoofTeamsInRound(int competitionId, int keepList) { return 0; }
    // The transfer value of a global rank as short money text in the user's currency.
    virtual std::string GetStringPlayerValue(int globalRank) { return {}; }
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

// Messages and sounds for the user.
class TModelUi {
public:
    virtual ~TModelUi() = default;
    // The modal message box: language key, file text, item, amount.
    virtual void DoMessage(const std::string& key, const std::string& fileText, const std::string& item, int amount) {}
    // A timed text floating over the screen.
    virtual void ScreenMessage(const std::string& text, int seconds, int fontSize, int x, int y, int align,
                               int shadow, int drift)
    {
    }
    virtual void AddNewsItem(const TNewsArgs& news) {}
};

// Weights of the match rating.
struct TRatingWeights {
    float minute = -0.25f, passes = 3.0f, goals = 17.0f, saves = 5.0f, defensiveHeaders = 3.0f, shots = 1.0f,
          assists = 12.0f, tackles = 5.0f, yellows = -8.0f, reds = -22.0f;
};

// The 3D match being played, when there is one.
class TModelMatch {
public:
    virtual ~TModelMatch() = default;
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

TModelWorldServices& ModelWorld();
TModelUi& ModelUi();
TModelMatch& ModelMatch();
// nullptr puts the null version back.
void SetModelWorld(TModelWorldServices* services);
void SetModelUi(TModelUi* ui);
void SetModelMatch(TModelMatch* match);
