#pragma once
// A headless career on a copy of the small test world with a footballer of
// the user's at an English first-division club, the world set up as a new
// career sets it up, the real tuning values and the day loop installed with
// a host that records what the loop asked of the screens.
#include "game/model/contract_offer.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/model/sponsor.h"
#include "game/season/day_loop.h"
#include "game/season/day_loop_host.h"
#include "game/season/match_day.h"
#include "game/season/match_day_tables.h"
#include "game/season/population.h"
#include "game/season/run_once.h"
#include "game/season/season_start.h"
#include "game/world/loans_contracts.h"
#include "game/world/person_tables.h"
#include "game/world/squad_numbers.h"
#include "game/world/training.h"
#include "game/world/transfer_list.h"
#include "season_career_support.h"

#include <string>
#include <vector>

// Remembers the screens and saves the loop asked for; an
// incident can be made due for the next day.
class RecordingDayLoopHost : public TDayLoopHost {
public:
    std::vector<std::string> screens;
    int saves = 0, incidentsAsked = 0;
    bool incidentDue = false;
    void ButtonFixtures() override
    {
        TDayLoopHost::ButtonFixtures();
        screens.push_back(screen_);
    }
    void ButtonHome() override
    {
        TDayLoopHost::ButtonHome();
        screens.push_back(screen_);
    }
    void ShowIncidentScreen() override
    {
        TDayLoopHost::ShowIncidentScreen();
        screens.push_back(screen_);
    }
    void SaveGame() override { ++saves; }
    int CheckForIncident() override
    {
        ++incidentsAsked;
        const bool due = incidentDue;
        incidentDue = false;
        return due ? 1 : 0;
    }
    void SetScreen(const std::string& name) { screen_ = name; }
};

class DayLoopCareerTest : public SeasonCareerTest {
protected:
    RecordingDayLoopHost host_;

    void SetUp() override
    {
        SeasonCareerTest::SetUp();
        setEngine(testsupport::readFile(testsupport::dataDir() + "Settings/Engine.ini"));
        SetUpRunOnceComps(std::string(TVL_TEST_WORLD_SOURCES) + "RunOnceComps.ini");
        bFixturesToday = 0;
        gFixtureSwitch = 1;
        InstallDayLoop(&host_);
        SeedRnd(20080601);
    }
    void TearDown() override
    {
        SetDayLoopHost(nullptr);
        SetMatchDaySeams(nullptr);
        ViewPerson.reset();
        ViewClub.reset();
        gMatchReport.reset();
        bFixturesToday = 0;
        gFixtureSwitch = 1;
        listRunOnceComps.clear();
        SeasonCareerTest::TearDown();
    }

    // The user: a player of the club.
    void makeUser(int clubId)
    {
        PlayerId = value("SELECT id FROM person WHERE club = " + std::to_string(clubId) +
                         " AND classification = 0 ORDER BY id LIMIT 1");
        PlayerClubId = clubId;
        exec("UPDATE gamedata SET playerid = " + std::to_string(PlayerId));
        // No birthday in the days the tests play.
        exec("UPDATE person SET dobmonth = 1, dobday = 15 WHERE id = " + std::to_string(PlayerId));
        exec("INSERT OR REPLACE INTO finances VALUES (" + std::to_string(PlayerId) + ", 500, 0, 0, 0, 0, 0, 0)");
    }
    // What a new career does to the world before its season starts.
    void setUpWorld()
    {
        ResetLoanEndDates();
        TNation::SelectNationsAll();
        TNation::UpdateInternationalStrengths();
        ValidateSkillsAll();
        CreatePersonTables();
        CheckPlayerGenerationAll(1);
        CheckForDuplicateSquadNumbersAll();
        UpdateTopGlobalRank();
        TContractOffer::SetUpContractOfferDatabase();
        SetUpShortLists();
        TSponsor::SetUpSponsorDatabase();
        TMessageTip::SetUpMessageTipDatabase();
        CheckViewObjects();
    }
    static int ymd(const TDateTime& d) { return d.Year * 10000 + d.Month * 100 + d.Day; }
    // Unplayed fixtures with real teams dated before the game date, in
    // every competition that has a table.
    int overdueFixtures()
    {
        int n = 0;
        for (int id : ids("SELECT id FROM competition")) {
            if (value("SELECT count() FROM sqlite_master WHERE name = 'fixtures" + std::to_string(id) + "'") < 1)
                continue;
            n += value("SELECT count() FROM fixtures" + std::to_string(id) +
                       " WHERE result <> 1 AND dateYY * 10000 + dateMM * 100 + dateDD < " +
                       std::to_string(ymd(dateGame)));
        }
        return n;
    }
};
