#pragma once
// A career on the small test world with the game's own layouts and texts
// loaded on the null backend, the tournaments screen's gadgets looked up,
// and helpers to generate and play fixtures and to dispatch the screen's
// events as the program's dispatcher does.
#include "app/applog.h"
#include "game/model/continent.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/model/promotion_place.h"
#include "game/screens/leader_board.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/league_fixtures.h"
#include "game/season/match_day.h"
#include "game/season/match_day_tables.h"
#include "game/season/quick_result.h"
#include "game/season/season_match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "game/world/competition_selections.h"
#include "game/world/person_tables.h"
#include "game/season/season_career_support.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"

#include <string>
#include <vector>

class TournamentsTest : public SeasonCareerTest {
protected:
    void SetUp() override
    {
        SeasonCareerTest::SetUp();
        setEngine(testsupport::readFile(testsupport::dataDir() + "Settings/Engine.ini"));
        ASSERT_TRUE(guitest::LoadGameLayouts());
        MakeWindowHomeGlobals();
        SetUpTournamentsGlobals();
        ClearDispatchTable();
        AddTournamentsDispatchRows();
        TContinent::SelectContinentsAll();
        gDebugMode = 0;
    }
    void TearDown() override
    {
        gDebugMode = 0;
        ClearDispatchTable();
        vek_GUI::Reset();
        TLeague::list.Drop();
        TNation::list.Drop();
        TPromotionPlace::list.Drop();
        TLeaderBoard::list.Drop();
        SetMatchDaySeams(nullptr);
        SeasonCareerTest::TearDown();
    }

    // The user: a player of the club, of that nationality.
    void becomeUser(int club, int nationality)
    {
        PlayerId = value("SELECT id FROM person WHERE club = " + std::to_string(club) +
                         " AND classification = 0 ORDER BY id LIMIT 1");
        ASSERT_GT(PlayerId, 0);
        exec("UPDATE person SET nationality = " + std::to_string(nationality) +
             " WHERE id = " + std::to_string(PlayerId));
        PlayerClubId = club;
    }
    // Generates the competitions' schedules as the season start does.
    void generate(std::initializer_list<int> ids)
    {
        for (int id : ids) {
            SelectCompetitionsAll(1);
            const TCompetition::Ptr comp = TCompetition::SelectCompetition(id);
            ASSERT_TRUE(comp);
            CreateFixtures(*comp);
        }
    }
    // Plays the days from the game date on with quick results.
    void playDays(int days)
    {
        CreatePersonDataAll();
        SetUpTempPersonTableForQuickResult();
        SetUpTempPersonTableForQuickSelect();
        TPersonMatchStats::SetUpStatLists();
        InstallSeasonMatchDay();
        SeedRnd(20080601);
        for (int d = 0; d < days; ++d) {
            PlayMatches(dateGame);
            dateGame = TDateTime::Add("D", 1, dateGame);
        }
    }
    // The queued events through the program's dispatcher.
    static void dispatch() { CheckInput(nullptr); }
    static std::vector<std::string> comboItems(vek_TComboBox* combo)
    {
        std::vector<std::string> out;
        for (int i = 0; i < combo->CountItems(); ++i) out.push_back(combo->GetText(i));
        return out;
    }
    std::string compName(int id) { return text("SELECT name FROM competition WHERE id = " + std::to_string(id)); }
    std::string nationName(int id) { return text("SELECT name FROM nation WHERE id = " + std::to_string(id)); }
    // Distinct match days of a competition, in order, as day numbers.
    std::vector<int> matchDays(int compId)
    {
        std::vector<int> out;
        TStatement st = db.Prepare("SELECT DISTINCT dateYY, dateMM, dateDD FROM fixtures" + std::to_string(compId) +
                                   " WHERE dateYY > 0 ORDER BY dateYY, dateMM, dateDD");
        while (st.Ok() && st.Next())
            out.push_back(TDateTime::Conv_Date2Julian(TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2))));
        return out;
    }
    static int viewDay() { return TDateTime::Conv_Date2Julian(dateViewFixtures); }
    static vek_RGB rowColour(int row) { return tbl_Tournaments_LeagueTable->gRowColour[row]; }
    static vek_RGB rowText(int row) { return tbl_Tournaments_LeagueTable->gRowTextColour[row]; }
};
