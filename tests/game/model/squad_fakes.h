/*
 * Gives tests a club world without screens, a match engine or a real data folder. The fakes
 * implement the port interfaces, note each call in public vectors and counters, and answer from
 * public fields that a test sets beforehand. The fixture installs them as the program-wide ports,
 * writes tactics files and matching formation rows, and resets the player globals. A test then
 * makes persons, puts them into a club, runs the model code and reads the fakes. Teardown must
 * uninstall the ports, because they point at members of the fixture.
 */
#pragma once
// Recording stand-ins for the layers above the data model, and persons made
// in memory, for the club, match-management and generation tests.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/model/club.h"
#include "support/test_support.h"
#include "support/world_db.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace squadtest {

// What is kept of a text drawn on the screen: the other numbers of the call are dropped, so tests
// can check wording and height only.
struct ScreenLine {
    std::string text;
    int y;
};

class FakeUi : public TScreensPort {
public:
    // Keeps only the key and returns the preset answer, so a test that wants another reply must
    // set it before the call. Questions go to their own list, apart from the plain messages.
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        asked.push_back(key);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override
    {
        messages.push_back(key);
    }
    void ScreenMessage(const std::string& text, int, int, int, int y, int, int, int) override
    {
        screen.push_back({text, y});
    }
    void AddNewsItem(const TNewsArgs& n) override { news.push_back(n); }
    std::string GetTacticsPositionString(int selectionNo, const TFormation&) override
    {
        // Makes the label from the selection number alone, so 3 gives "P3" whatever the formation.
        return "P" + std::to_string(selectionNo);
    }
    std::vector<std::string> messages;
    std::vector<ScreenLine> screen;
    std::vector<TNewsArgs> news;
    std::vector<std::string> asked; // questions with Yes and No
    int answer = 1;
};

class FakeServices : public TWorldPort {
public:
    // Notes the request, then refills the program-wide list with all the prepared persons. The id
    // and kind select nothing here, so a test must put just the wanted persons into the vector
    // first.
    void SelectPerson(int id, int kind, int) override
    {
        selected.emplace_back(id, kind);
        TPerson::list.Clear();
        TPerson::list.Make();
        for (const auto& p : persons) TPerson::list.Append(p);
    }
    // Gives the same date for any club; left unset, it means there is no next fixture.
    std::optional<TDateTime> GetClubsNextFixtureDate(int) override { return nextFixture; }
    std::string GetRandomName(const std::string& kind, int nationality) override
    {
        return kind + std::to_string(nationality);
    }
    // A relation not seen before starts at 0 and changes add up, so +5 followed by -2 is kept as
    // 3.
    void UpdateRelationship(int relation, float change) override { relations[relation] += change; }

    std::vector<TPerson::Ptr> persons; // what SelectPerson loads
    std::vector<std::pair<int, int>> selected;
    std::optional<TDateTime> nextFixture;
    std::map<int, float> relations;
};

// The progress display.
class FakeHost : public TDayLoopHost {
public:
    void SetProgressBar(int percent, const std::string& label) override { progress.emplace_back(percent, label); }
    std::vector<std::pair<int, std::string>> progress;
};

// Holds a plain pointer to a person it does not own; the person must outlive it or be unlinked
// first. A test sets the wantsOff flag to make the match report that this actor should be
// substituted.
class FakeActor : public TPersonActor {
public:
    FakeActor(TPerson* p, int team) : person(p), team_(team) {}
    int Team() const override { return team_; }
    int PosFromSelectionNo(int) const override { return 0; }
    bool QuickPassing() const override { return false; }
    TPerson* person;
    bool wantsOff = false;

private:
    int team_;
};

class FakeMatch : public TMatchPort {
public:
    bool Running() const override { return running; }
    int FixtureMatchType() const override { return matchType; }
    void PlayCurrentFixtureWithoutUser() override { ++playedWithoutUser; }
    int MatchMinute() const override { return minute; }
    int Half() const override { return half; }
    int PlayStatus() const override { return playStatus; }
    void AddStat(int code, int team, const std::string& name, int) override
    {
        // Joined as code:team:name, so code 2 for team 1 and "Last7" is stored as "2:1:Last7". The
        // last argument is not recorded.
        stats.push_back(std::to_string(code) + ":" + std::to_string(team) + ":" + name);
    }
    void HandOverBall(TPerson& off, TPerson& on) override { handovers.emplace_back(off.m_Id, on.m_Id); }
    void AfterTeamChange() override { ++afterChanges; }
    TPersonActor* CreateActor(TPerson& person, int team) override
    {
        // The vector owns the actors through unique pointers, so the address handed out stays
        // valid when the vector grows.
        actors.push_back(std::make_unique<FakeActor>(&person, team));
        return actors.back().get();
    }
    // Only counts. The actor lives on until the fake is destroyed, so tests can still look at it
    // after it was freed.
    void FreeActor(TPersonActor* actor) override { ++freed; (void)actor; }
    bool UnlinkActor(TPersonActor* actor) override
    {
        auto* a = static_cast<FakeActor*>(actor);
        // True only for the first call on an actor; a second finds the person already null and
        // returns false.
        const bool had = a->person != nullptr;
        a->person = nullptr;
        return had;
    }
    bool WantsSubstitution(const TPersonActor* actor) const override
    {
        return static_cast<const FakeActor*>(actor)->wantsOff;
    }
    int minute = 60, half = 2, playStatus = 1;
    std::vector<std::string> stats;
    std::vector<std::pair<int, int>> handovers;
    std::vector<std::unique_ptr<FakeActor>> actors;
    int afterChanges = 0, freed = 0;
    bool running = false;
    int matchType = 0;
    int playedWithoutUser = 0;
};


// A fit, sober, confident person with every ability at level.
inline TPerson::Ptr makePerson(int id, int position, int side, float level)
{
    auto p = std::make_shared<TPerson>();
    p->m_Id = id;
    p->m_FirstName = "First" + std::to_string(id);
    p->m_LastName = "Last" + std::to_string(id);
    p->m_Position = position;
    p->m_Side = side;
    // Abilities() hands out pointers to the person's own fields, so writing through them sets
    // every ability without naming each.
    for (float* a : p->Abilities()) *a = level;
    p->m_EnergyF = 100.0f;
    p->m_Confidence = 75.0f;
    p->m_Height = 180;
    p->m_Weight = 75;
    p->m_DateOfBirth.Set_DateSerial(1985, 1, 1);
    return p;
}

// A tactics file line per cell.
inline std::string tacFile(const std::vector<int>& occupied)
{
    // The grid has 35 cells, one number per line. Cells passed in must lie between 0 and 34, as
    // they index the vector directly. For {1, 3} the file starts 0, 1, 0, 1 and goes on with
    // zeros.
    std::vector<int> g(35, 0);
    for (int c : occupied) g[c] = 1;
    std::string s;
    for (int v : g) s += std::to_string(v) + "\r\n";
    return s;
}

// A career database, a data folder with the eleven built-in shapes, the
// seams replaced by recorders and the program-wide lists and user emptied.
class SquadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.App(data_.str());
        folders_.Save(save_.str());
        // Only the test texts: a message key with no text reads as "@" + key.
        ResetLocaleTexts();
        testsupport::loadTestTexts();
        // The ports receive addresses of this fixture's members, which is why they must be taken
        // out again in TearDown.
        SetScreens(&ui);
        SetWorld(&services);
        SetMatch(&match);
        SetDayLoopHost(&host);
        PlayerId = 0;
        PlayerClubId = 0;
        PlayerClass = 0;
        PlayerFormation = 0;
        // A fixed day and a fixed random seed make ages, expiry dates and random draws repeat from
        // run to run.
        dateGame.Set_DateTimeSerial(2008, 6, 1, 12, 0, 0);
        SeedRnd(1234);
        // The folder must exist before the loop below writes the tactics files into it.
        std::filesystem::create_directories(data_.path() / "Media/Tactics");
        // Ten occupied cells for each shape. In 3-4-3, cells 1, 3, 5 are the three, 14, 16, 18, 20
        // the four and 29, 31, 33 the last three.
        const std::pair<const char*, std::vector<int>> shapes[] = {
            {"3-4-3", {1, 3, 5, 14, 16, 18, 20, 29, 31, 33}},
            {"3-5-2", {1, 3, 5, 10, 14, 16, 18, 20, 30, 32}},
            {"4-3-3", {0, 2, 4, 6, 16, 17, 18, 29, 31, 33}},
            {"4-2-4", {0, 2, 4, 6, 16, 18, 28, 30, 32, 34}},
            {"4-4-2", {0, 2, 4, 6, 14, 16, 18, 20, 30, 32}},
            {"4-4-1-1", {0, 2, 4, 6, 14, 16, 18, 20, 24, 31}},
            {"4-4-2 Attack", {0, 2, 4, 6, 16, 18, 21, 27, 30, 32}},
            {"4-4-2 Defend", {0, 2, 4, 6, 9, 11, 14, 20, 30, 32}},
            {"4-4-2 Diamond", {0, 2, 4, 6, 10, 15, 19, 24, 30, 32}},
            {"4-5-1", {0, 2, 4, 6, 14, 16, 17, 18, 20, 31}},
            {"5-3-2", {0, 2, 3, 4, 6, 16, 17, 18, 30, 32}},
        };
        // Ids count up from 1 in the order of the array, so 4-4-2 gets id 5, the default that
        // clubWith loads. Inserting a shape before it would change which formation the tests play.
        int id = 0;
        for (const auto& [name, cells] : shapes) {
            testsupport::writeFile(data_.path() / "Media/Tactics" / (std::string(name) + ".tac"), tacFile(cells));
            world.insert("formation", {{"id", ++id}, {"name", name}, {"file", std::string(name) + ".tac"}});
        }
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        SetWorld(nullptr);
        SetMatch(nullptr);
        SetDayLoopHost(nullptr);
        TPerson::list.Drop();
        TClub::list.Drop();
        TFormation::list.Drop();
        PlayerId = PlayerClubId = PlayerClass = PlayerFormation = 0;
        folders_.Restore();
    }
    // A club whose squad is exactly these persons, in this order.
    TClub::Ptr clubWith(const std::vector<TPerson::Ptr>& persons, int formationId = 5)
    {
        auto c = std::make_shared<TClub>();
        c->m_Id = 1;
        c->m_Name = "Lambeth";
        c->m_Strength = 60;
        c->m_Formation = std::make_shared<TFormation>();
        // An id of 0 or less leaves the formation object in place but unloaded, for tests that
        // need a club with no shape.
        if (formationId > 0) c->m_Formation->Load(formationId);
        for (const auto& p : persons) c->l_Squad.Append(p);
        return c;
    }

    // Members are destroyed in reverse order, so the temporary folders go last, after the database
    // and the folder swap.
    testsupport::TempDir data_, save_;
    testsupport::WorldDb world;
    FakeUi ui;
    FakeServices services;
    FakeMatch match;
    FakeHost host;
    testsupport::FolderSwap folders_;
};

} // namespace squadtest
