// The tournaments screen on the small test world: the choice boxes, the
// standings with their promotion shades, the match-day browser, the groups
// and the leader boards.
#include "tournaments_test_support.h"

#include "game/screens/promotion_markers.h"
#include "game/worldcore/competition_tables.h"

#include <algorithm>
#include <set>

namespace {

// These ids are also written out as text and as table names: complist holds "11" and "12", and the
// queries read fixtures12 and league31. A changed id therefore has to be changed in those strings
// too, and in the bare 13, 14, 15, 21, 25 and 27 used further down.
constexpr int kFirstDivision = 11;
constexpr int kSecondDivision = 12;
constexpr int kRegionalLeague = 24;
constexpr int kChampionsCup = 31; // continental club league in two groups
constexpr int kQualifyingEurope = 51;
constexpr int kEngland = 1, kSpain = 2, kEurope = 6;

// kNone stands for a row without a colour of its own. The text of a shaded row is {1, 1, 1} rather
// than plain black, so a comparison can tell it from kNone.
const vek_RGB kNone{0, 0, 0}, kYellow{255, 255, 0}, kAmber{255, 205, 0}, kMarkText{1, 1, 1};

// Runs as one long session: the screen is opened once, and the later steps start from the level,
// type and boxes that the earlier ones left behind.
TEST_F(TournamentsTest, ChoiceBoxesByLevelAndType)
{
    // The boxes are expected to name just these five. Competitions 13, 14 and 15 also belong to
    // England but have no schedule here, so they must stay out of its list.
    generate({kFirstDivision, kSecondDivision, kRegionalLeague, kChampionsCup, kQualifyingEurope});
    becomeUser(9, kEngland); // a club of the second division
    std::vector<std::string> continents;
    for (const auto& c : TContinent::list) continents.push_back(c->m_Name);
    const int europeIndex = static_cast<int>(
        std::find(continents.begin(), continents.end(), text("SELECT name FROM continent WHERE id = 6")) -
        continents.begin());

    // The navigation button opens the screen and is dimmed while it shows.
    ASSERT_NE(btn_Tournaments, nullptr);
    // The event is only queued here. dispatch() hands it to CheckInput, so the press also tests
    // the row that AddTournamentsDispatchRows put in the dispatch table.
    vek_CreateEvent(vek_EventGadgetSelect, btn_Tournaments);
    dispatch();
    EXPECT_EQ(vek_ScreenName(), "tournamentscreen");
    EXPECT_EQ(btn_Tournaments->gAlpha, 0.5f);
    // Club competitions, domestic: nations with played leagues, his club's
    // nation chosen; its leagues, his club's division chosen.
    EXPECT_EQ(gCompLevel, 0);
    EXPECT_EQ(gCompType, 0);
    EXPECT_EQ(btn_Tournaments_Level->gLabel->GetText(), "Club");
    EXPECT_EQ(btn_Tournaments_CompType->gLabel->GetText(), "Domestic");
    EXPECT_EQ(comboItems(cmb_Tournaments_Location), (std::vector<std::string>{nationName(kEngland), nationName(kSpain)}));
    EXPECT_EQ(cmb_Tournaments_Location->SelectedItem(), 0);
    EXPECT_EQ(comboItems(cmb_Tournaments_Competitions),
              (std::vector<std::string>{compName(kFirstDivision), compName(kSecondDivision)}));
    // Club 9 plays in competition 12, the second entry, so index 1 is expected and not the first
    // row.
    EXPECT_EQ(cmb_Tournaments_Competitions->SelectedItem(), 1);
    EXPECT_EQ(gTournamentsViewCompId, kSecondDivision);
    // complist holds the ids in the same order as the names in the box, so a box index is also an
    // index into complist: row 1 is "12".
    EXPECT_EQ(complist, (std::vector<std::string>{"11", "12"}));

    // Another nation: its own leagues.
    cmb_Tournaments_Location->SelectItem(1);
    dispatch();
    EXPECT_EQ(comboItems(cmb_Tournaments_Competitions), (std::vector<std::string>{compName(kRegionalLeague)}));
    EXPECT_EQ(gTournamentsViewCompId, kRegionalLeague);

    // One press and the whole state expected after it. shown is the id left in
    // gTournamentsViewCompId, 0 when the competitions box is empty.
    struct Case {
        const char* name;
        std::function<void()> press;
        int level, type;
        const char* levelText;
        const char* typeText;
        std::vector<std::string> locations; // empty: the box is hidden
        std::vector<int> comps;
        int shown;
    };
    // The order matters, as one press changes either the level or the type and keeps the other.
    // From level 0, type 0 the four presses go to (0, 1), (1, 1), (1, 0) and back to (0, 0). Spain
    // was chosen before the loop, yet the last case expects England and the second division again,
    // so the way back must pick the user's own nation and division anew.
    const Case cases[] = {
        {"club continental", [] { ButtonTournamentType(); }, 0, 1, "Club", "Continent", continents, {kChampionsCup},
         kChampionsCup},
        {"national continental", [] { ButtonTournamentsLevel(); }, 1, 1, "International", "Continent", continents,
         {kQualifyingEurope}, kQualifyingEurope},
        // Nothing worldwide has been drawn: the box stays empty.
        {"national worldwide", [] { ButtonTournamentType(); }, 1, 0, "International", "World", {}, {}, 0},
        {"club domestic again", [] { ButtonTournamentsLevel(); }, 0, 0, "Club", "Domestic",
         {nationName(kEngland), nationName(kSpain)}, {kFirstDivision, kSecondDivision}, kSecondDivision},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.press();
        dispatch();
        EXPECT_EQ(gCompLevel, c.level);
        EXPECT_EQ(gCompType, c.type);
        EXPECT_EQ(btn_Tournaments_Level->gLabel->GetText(), c.levelText);
        EXPECT_EQ(btn_Tournaments_CompType->gLabel->GetText(), c.typeText);
        EXPECT_EQ(cmb_Tournaments_Location->gHidden, c.locations.empty() ? 1 : 0);
        EXPECT_EQ(lbl_Tournaments_Location->gHidden, c.locations.empty() ? 1 : 0);
        EXPECT_EQ(comboItems(cmb_Tournaments_Location), c.locations);
        // Both continental cases expect Europe to be preselected. The test for an empty list keeps
        // the worldwide case out, where the box is hidden and has nothing to select.
        if (!c.locations.empty() && c.locations == continents) {
            EXPECT_EQ(cmb_Tournaments_Location->SelectedItem(), europeIndex);
        }
        std::vector<std::string> names;
        for (int id : c.comps) names.push_back(compName(id));
        EXPECT_EQ(comboItems(cmb_Tournaments_Competitions), names);
        EXPECT_EQ(gTournamentsViewCompId, c.shown);
    }
}

TEST_F(TournamentsTest, DebugModeOffersEveryCompetitionAndAnEmptyOneShowsNothing)
{
    // Only one competition gets a schedule, so the other four names expected below can come from
    // debug mode alone.
    generate({kSecondDivision});
    becomeUser(9, kEngland);
    // Set before the screen is built, because the boxes are filled from there on. The fixture's
    // SetUp and TearDown put it back to 0, so it does not leak into other tests.
    gDebugMode = 1;
    SetUpScreen_Tournaments();
    dispatch();
    // Every club competition of England, drawn or not, of any type.
    std::vector<std::string> expected;
    for (int id : {kFirstDivision, kSecondDivision, 13, 14, 15}) expected.push_back(compName(id));
    std::vector<std::string> items = comboItems(cmb_Tournaments_Competitions);
    std::vector<std::string> sortedItems = items;
    // Both sides are sorted, which checks what the box contains and leaves its order open.
    std::sort(sortedItems.begin(), sortedItems.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedItems, expected);

    // A competition without a single fixture: no rows, no match day, and the
    // match-day buttons return at once.
    const auto it = std::find(complist.begin(), complist.end(), "15");
    // The position in complist becomes the box index in the next step. Without this stop a missing
    // "15" would select an index one past the last entry.
    ASSERT_NE(it, complist.end());
    cmb_Tournaments_Competitions->SelectItem(static_cast<int>(it - complist.begin()));
    dispatch();
    EXPECT_EQ(gTournamentsViewCompId, 15);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->CountItems(), 0);
    EXPECT_EQ(lst_Tournaments_Fixtures->CountItems(), 0);
    using Press = int (*)();
    // The handlers are called directly and not through dispatch(), so that their return value can
    // be checked as well.
    for (Press press : {ButtonTournamentsFirstRound, ButtonTournamentsPrevRound, ButtonTournamentsCurrentRound,
                       ButtonTournamentsNextRound, ButtonTournamentsLastRound}) {
        EXPECT_EQ(press(), 0);
        EXPECT_EQ(lst_Tournaments_Fixtures->CountItems(), 0);
    }
    // The same with its fixture table made but empty.
    CreateFixturesTable(15);
    EXPECT_EQ(UpdateTournamentsListFixtures(dateGame), 0);
    EXPECT_EQ(ButtonTournamentsNextRound(), 0);
    EXPECT_EQ(lst_Tournaments_Fixtures->CountItems(), 0);
    // With no match day to move to, the viewed date stays on the game date. When the competition
    // has fixtures, the view moves on to its first match day instead.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(dateGame));
}

TEST_F(TournamentsTest, PromotionPlacesAreShadedByDestination)
{
    generate({kFirstDivision, kSecondDivision});
    becomeUser(9, kEngland);
    SetUpScreen_Tournaments();
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kSecondDivision);
    // A stop and not a mere check: the loop below reads eight row colours, which a shorter table
    // would not have.
    ASSERT_EQ(tbl_Tournaments_LeagueTable->CountItems(), 8);
    // Places 1-2 go up, 3-6 to the play-offs, 7-8 nowhere.
    const vek_RGB second[] = {kYellow, kYellow, kAmber, kAmber, kAmber, kAmber, kNone, kNone};
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rowColour(row), second[row]);
        EXPECT_EQ(rowText(row), second[row] == kNone ? kNone : kMarkText);
    }
    // His club's row is selected; the label names where it leads.
    const int own = tbl_Tournaments_LeagueTable->SelectedItem();
    // Guards the GetData call against a table without a selected row.
    ASSERT_GE(own, 0);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->GetData(own), 9);
    // One row from each band: row 0 is place 1 and leads to the first division, row 3 is place 4
    // and leads to competition 13, row 7 is place 8 and gives an empty label.
    for (auto [row, label] : {std::pair{0, compName(kFirstDivision)}, std::pair{3, compName(13)},
                              std::pair{7, std::string()}}) {
        tbl_Tournaments_LeagueTable->SelectItem(row);
        UpdatePromPlaceInfo();
        EXPECT_EQ(lbl_Tournaments_PromPlace->GetText(), label) << row;
    }

    // The first division: three continental places; the relegation codes
    // counted from the bottom stay unshaded.
    cmb_Tournaments_Competitions->SelectItem(0);
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kFirstDivision);
    for (int row = 0; row < 8; ++row) EXPECT_EQ(rowColour(row), row < 3 ? kYellow : kNone) << row;
    // A filled table without a selected row leaves the label blank, unlike an empty table, whose
    // label lists the destinations.
    EXPECT_EQ(lbl_Tournaments_PromPlace->GetText(), ""); // none of his rows here
    // Standings before a ball is kicked are in name order.
    EXPECT_EQ(tbl_Tournaments_LeagueTable->GetData(0), value("SELECT id FROM club WHERE division = 11 ORDER BY name LIMIT 1"));
    EXPECT_EQ(tbl_Tournaments_LeagueTable->GetText(0, 1), text("SELECT shortname FROM club WHERE division = 11 ORDER BY name LIMIT 1"));
    EXPECT_EQ(tbl_Tournaments_LeagueTable->GetText(0, 0), "1");
}

TEST_F(TournamentsTest, MarkersWithoutAListEmptyTableAndRegionalPools)
{
    generate({kRegionalLeague});
    // An empty table lists every destination but the continuations; a pool
    // is named by where its winner goes.
    gTournamentsViewCompId = kRegionalLeague;
    // The screen has not been opened in this test, so the viewed competition is set by hand, and
    // both the table and the club list are emptied. What the label shows then has to come from the
    // promotion places.
    tbl_Tournaments_LeagueTable->ClearItems();
    TLeague::list.Clear();
    UpdatePromPlaceInfo();
    // Repeated names are not merged: competition 21 is expected twice.
    EXPECT_EQ(lbl_Tournaments_PromPlace->GetText(),
              compName(21) + ", " + compName(21) + ", " + compName(27));

    // The regional league: each region's top club is marked for its pool.
    becomeUser(23, kSpain);
    SetUpScreen_Tournaments();
    cmb_Tournaments_Location->SelectItem(1);
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kRegionalLeague);
    const int rows = tbl_Tournaments_LeagueTable->CountItems();
    ASSERT_EQ(rows, 6);
    std::set<int> seenRegions;
    for (int row = 0; row < rows; ++row) {
        const int club = tbl_Tournaments_LeagueTable->GetData(row);
        const int region = value("SELECT region FROM club WHERE id = " + std::to_string(club));
        EXPECT_GT(region, 0);
        // The rows are in standings order, so insert() succeeds just for the first row of a
        // region, which is its top club. Rows of regions 1, 1, 3 would be expected yellow, plain,
        // yellow. The top clubs of regions other than 1 and 3 stay plain.
        const bool top = seenRegions.insert(region).second && (region == 1 || region == 3);
        EXPECT_EQ(rowColour(row), top ? kYellow : kNone) << row;
        if (!top) continue;
        tbl_Tournaments_LeagueTable->SelectItem(row);
        UpdatePromPlaceInfo();
        EXPECT_EQ(lbl_Tournaments_PromPlace->GetText(), compName(21)) << row;
    }
    EXPECT_FALSE(seenRegions.empty());

    // Codes counted from the bottom of a region pick its last club.
    exec("UPDATE promotionplaces SET place = 99 WHERE parentid = 25");
    tbl_Tournaments_LeagueTable->SelectItem(-1);
    // The row colour is checked after this call alone, so it is expected to bring the changed
    // place into the shades as well as the label.
    UpdatePromPlaceInfo();
    // The loop overwrites this with each match and so ends on the lowest row of region 1. A value
    // of -1 means that no such row was found, and the check after the loop stops before it is used
    // as an index.
    int lastNorth = -1;
    for (int row = 0; row < rows; ++row)
        if (value("SELECT region FROM club WHERE id = " + std::to_string(tbl_Tournaments_LeagueTable->GetData(row))) == 1)
            lastNorth = row;
    ASSERT_GE(lastNorth, 0);
    EXPECT_EQ(rowColour(lastNorth), kYellow);
}

TEST_F(TournamentsTest, MatchDayButtonsStopAtTheFirstAndLastDay)
{
    generate({kSecondDivision});
    becomeUser(9, kEngland);
    const std::vector<int> days = matchDays(kSecondDivision);
    // The steps below read days[1], days[2] and the last day but one, so fewer than three days
    // would read past the end of the vector.
    ASSERT_GE(days.size(), 3u);
    // The game date must lie before the first match day, or the opening view and the current-round
    // button would not both land on days.front().
    ASSERT_LT(TDateTime::Conv_Date2Julian(dateGame), days.front());

    // The game date has no match: the view moves on to the first match day.
    SetUpScreen_Tournaments();
    dispatch();
    EXPECT_EQ(viewDay(), days.front());
    EXPECT_EQ(lbl_view->GetText(), "Fixtures");
    // A date row, then the day's four matches.
    ASSERT_EQ(lst_Tournaments_Fixtures->CountItems(), 5);
    EXPECT_EQ(lst_Tournaments_Fixtures->GetText(0, 0), TDateTime::Get_String(dateViewFixtures, "DDD DD MMM YYYY"));
    EXPECT_EQ(lst_Tournaments_Fixtures->GetText(1, 1), ""); // unplayed
    // His club's match is the selected row.
    const int fixture = lst_Tournaments_Fixtures->GetData(lst_Tournaments_Fixtures->SelectedItem());
    // The count is 1 only if the selected row's fixture involves club 9. Another club's match, or
    // a row whose data is no fixture id, gives 0.
    EXPECT_EQ(value("SELECT count() FROM fixtures12 WHERE (hometeam = 9 OR awayteam = 9) AND id = " +
                    std::to_string(fixture)),
              1);

    struct Step {
        int (*press)();
        int day;
    };
    // Each step starts where the one before it ended. Back from the first day stays there, two
    // steps forward reach days[2], and forward from the last day stays there too. Reordering the
    // rows changes the expected days.
    const Step steps[] = {
        {ButtonTournamentsPrevRound, days.front()},    {ButtonTournamentsNextRound, days[1]},
        {ButtonTournamentsNextRound, days[2]},         {ButtonTournamentsPrevRound, days[1]},
        {ButtonTournamentsLastRound, days.back()},     {ButtonTournamentsNextRound, days.back()},
        {ButtonTournamentsPrevRound, days[days.size() - 2]}, {ButtonTournamentsFirstRound, days.front()},
        {ButtonTournamentsCurrentRound, days.front()},
    };
    for (const Step& s : steps) {
        s.press();
        EXPECT_EQ(viewDay(), s.day);
        // Five rows after each step show that the list is emptied before it is filled again;
        // appended days would give ten.
        EXPECT_EQ(lst_Tournaments_Fixtures->CountItems(), 5);
    }
    // Through the buttons, as the dispatcher runs them.
    vek_CreateEvent(vek_EventGadgetSelect, btn_Tournaments_FixturesLast);
    dispatch();
    EXPECT_EQ(viewDay(), days.back());
}

TEST_F(TournamentsTest, PlayedDaysShowScoresAndLeaderBoards)
{
    // The first division is played as well, so its players collect statistics too. A leader board
    // that mixed the leagues would fail the division check below.
    generate({kFirstDivision, kSecondDivision, kChampionsCup});
    becomeUser(9, kEngland);
    // Needs at least six match days. The loop below plays whole weeks until the game date is past
    // the sixth, so that day itself is played. playDays seeds the random numbers anew on each
    // call, which keeps the results repeatable.
    const std::vector<int> days = matchDays(kSecondDivision);
    while (TDateTime::Conv_Date2Julian(dateGame) <= days[5]) playDays(7);

    SetUpScreen_Tournaments();
    dispatch();
    // Standings follow the points.
    int lastPoints = 1000;
    for (int row = 0; row < tbl_Tournaments_LeagueTable->CountItems(); ++row) {
        // Column 9 holds the points and column 2 the matches played. Equal points are allowed, and
        // the starting 1000 lies above what a club can have after these weeks.
        const int points = std::stoi(tbl_Tournaments_LeagueTable->GetText(row, 9));
        EXPECT_LE(points, lastPoints);
        lastPoints = points;
        EXPECT_GT(std::stoi(tbl_Tournaments_LeagueTable->GetText(row, 2)), 0);
    }
    // Today's match day shows its results.
    ButtonTournamentsPrevRound();
    // Row 0 is the date, so a score can be read only if at least one match row follows it. The
    // score column is empty for an unplayed match.
    ASSERT_GT(lst_Tournaments_Fixtures->CountItems(), 1);
    EXPECT_NE(lst_Tournaments_Fixtures->GetText(1, 1), "");

    // A domestic league offers the five boards in turn, then the fixtures.
    EXPECT_EQ(btn_fixswitch->gAlpha, 1.0f);
    const char* captions[] = {"Top Scorers", "Top Assisters", "Top Tacklers", "Top Passers", "Top Keepers"};
    // Matched with the captions by position: view 1 reads entry 0, view 5 entry 4. The keepers'
    // board is thus checked against the hattricks column.
    const char* columns[] = {"goals", "assists", "tackles", "passes", "hattricks"};
    for (int view = 1; view <= 5; ++view) {
        SCOPED_TRACE(captions[view - 1]);
        vek_CreateEvent(vek_EventGadgetSelect, btn_fixswitch);
        dispatch();
        EXPECT_EQ(gFixSwitch, view);
        EXPECT_EQ(lbl_view->GetText(), captions[view - 1]);
        EXPECT_EQ(btn_Tournaments_FixturesNext->gHidden, 1);
        const int rows = lst_Tournaments_Fixtures->CountItems();
        EXPECT_LE(rows, 20);
        // Starts above any real count so that the first row passes. After that the figures may
        // repeat but not rise: 5, 5, 3 is fine, 3, 5 is not.
        int last = 1 << 30;
        for (int row = 0; row < rows; ++row) {
            const int person = lst_Tournaments_Fixtures->GetData(row);
            const int stat = std::stoi(lst_Tournaments_Fixtures->GetText(row, 1));
            // People with a zero are left out, so a board may have fewer than 20 rows.
            EXPECT_GE(stat, 1);
            EXPECT_LE(stat, last);
            last = stat;
            EXPECT_EQ(stat, value(std::string("SELECT ") + columns[view - 1] +
                                  " FROM personstatsleague WHERE id = " + std::to_string(person)));
            const int position = value("SELECT position FROM person WHERE id = " + std::to_string(person));
            // Checks both directions at once: position 1 must appear on the fifth board and must
            // not appear on the first four.
            EXPECT_EQ(position == 1, view == 5);
            EXPECT_EQ(value("SELECT division FROM club WHERE id = (SELECT club FROM person WHERE id = " +
                            std::to_string(person) + ")"),
                      kSecondDivision);
        }
        // Only the scorers' board has to have rows. The others may be empty, and the loop above
        // then checks nothing for them.
        if (view == 1) {
            EXPECT_GT(rows, 0);
        }
    }
    // The sixth press wraps from view 5 to 0 and brings the match-day buttons back.
    vek_CreateEvent(vek_EventGadgetSelect, btn_fixswitch);
    dispatch();
    EXPECT_EQ(gFixSwitch, 0);
    EXPECT_EQ(lbl_view->GetText(), "Fixtures");
    EXPECT_EQ(btn_Tournaments_FixturesNext->gHidden, 0);

    // A continental league dims the switch and keeps the fixtures.
    ButtonTournamentType();
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kChampionsCup);
    EXPECT_EQ(btn_fixswitch->gAlpha, 0.5f);
    // Called directly, past the dimmed button, to show that the handler itself refuses to change
    // the view for this competition.
    ButtonTournamentsFixSwitch(1);
    EXPECT_EQ(gFixSwitch, 0);
    EXPECT_EQ(lbl_view->GetText(), "Fixtures");
}

TEST_F(TournamentsTest, GroupsArePagedWithinTheirRange)
{
    generate({kSecondDivision, kChampionsCup});
    becomeUser(9, kEngland);
    SetUpScreen_Tournaments();
    ButtonTournamentType(); // continental clubs
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kChampionsCup);
    EXPECT_EQ(gTournamentsViewGroup, 1);
    EXPECT_EQ(lbl_Tournaments_Group->GetText(), "Group: 1");
    EXPECT_EQ(btn_Tournaments_GroupNext->gHidden, 0);
    const int groupOne = tbl_Tournaments_LeagueTable->CountItems();
    EXPECT_GT(groupOne, 0);
    using Press = int (*)();
    // There are two groups, so back from 1 stays at 1 and forward from 2 stays at 2.
    const std::pair<Press, int> presses[] = {{ButtonTournamentsPrevGroup, 1}, {ButtonTournamentsNextGroup, 2},
                                             {ButtonTournamentsNextGroup, 2}, {ButtonTournamentsPrevGroup, 1}};
    for (auto [press, group] : presses) {
        press();
        EXPECT_EQ(gTournamentsViewGroup, group);
        EXPECT_EQ(lbl_Tournaments_Group->GetText(), "Group: " + std::to_string(group));
        EXPECT_EQ(tbl_Tournaments_LeagueTable->CountItems(),
                  value("SELECT count() FROM league31 WHERE groupno = " + std::to_string(group)));
    }

    // With his club in the competition, its group is shown first.
    const int member = value("SELECT clubid FROM league31 WHERE groupno = 2 LIMIT 1");
    // The member is taken from group 2 because the presses above ended on group 1. A club from
    // group 1 would pass even if the user's group were not looked up.
    becomeUser(member, kEngland);
    // becomeUser changes the user but not the screen, so the competition box's handler is run
    // again to choose the group and refill the table.
    ComboTournamentCompetition();
    EXPECT_EQ(gTournamentsViewGroup, 2);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->GetData(tbl_Tournaments_LeagueTable->SelectedItem()), member);

    // A league has no groups: no caption, no group buttons.
    ButtonTournamentType();
    dispatch();
    EXPECT_EQ(lbl_Tournaments_Group->GetText(), "");
    EXPECT_EQ(btn_Tournaments_GroupPrev->gHidden, 1);
    EXPECT_EQ(btn_Tournaments_GroupNext->gHidden, 1);
}

TEST(LeaderBoardTest, SortsHighestFirst)
{
    // The list is shared by the whole program and this test has no fixture to clear it, so it is
    // emptied here and again at the end. Leftover entries would show up in the order below.
    TLeaderBoard::list.Drop();
    for (auto [id, stat] : {std::pair{1, 3}, std::pair{2, 9}, std::pair{3, 0}, std::pair{4, 5}})
        TLeaderBoard::Create(id, stat);
    const TLeaderBoard& first = *TLeaderBoard::list[0];
    EXPECT_EQ(first.Compare(first), 0);
    TLeaderBoard::list.Sort(false);
    std::vector<int> order;
    for (const auto& e : TLeaderBoard::list) order.push_back(e->id);
    // The figures 3, 9, 0 and 5 belong to ids 1 to 4. Sorted from high to low they are 9, 5, 3, 0,
    // which gives ids 2, 4, 1, 3; the zero is kept, as sorting does not filter.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    TLeaderBoard::list.Drop();
}

} // namespace
