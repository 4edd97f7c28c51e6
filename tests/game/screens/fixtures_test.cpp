// The fixtures screen on the small test world: the local and global scope,
// the day list with its blanking and selection, the club's season list, the
// schedule and the match-day navigation with its bounds.
#include "tournaments_test_support.h"

#include "game/screens/fixtures_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/world/club_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/fixtures_of_day.h"
#include "platform/input.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// Each id also names a table: the fixtures of competition 11 are stored in fixtures11.
constexpr int kFirstDivision = 11, kSecondDivision = 12, kAssociationCup = 14, kSpanishLeague = 21;
constexpr int kChampionsCup = 31, kQualifyingEurope = 51, kQualifyingSouthAmerica = 52, kWorldFinals = 53;
constexpr int kOtherContinentCup = 35; // added by the test: a club cup of South America
constexpr int kEngland = 1;

// Each test writes its own fixtures, sets dateGame or dateViewFixtures where it needs them, then
// calls a Button function directly or presses a gadget through the dispatcher. What the screen did
// is read back from the shared gadgets and globals, so SetUp and TearDown both put those globals
// in a known state.
class FixturesTest : public TournamentsTest {
protected:
    void SetUp() override
    {
        TournamentsTest::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp. Without this check the lines
        // below would run on a half-built world.
        if (HasFatalFailure()) return;
        SetUpFixturesGlobals();
        AddFixturesDispatchRows();
        // The hook is keyed by the screen's name. TearDown erases the same key, so the entry does
        // not outlast the test.
        ShellHooks().setUpScreen["fixturescreen"] = [] { SetUpScreen_Fixtures(); };
        ASSERT_NE(tbl_Fixtures, nullptr);
        ASSERT_NE(cmb_Comp, nullptr);
        // These globals outlive a test, so the scope switch, the list mode and the viewed objects
        // start each test from the same values.
        gFixtureSwitch = 1;
        gClubFixtures = 0;
        ViewClub = nullptr;
        ViewPerson = nullptr;
        // Three different clubs of division 11, taken in id order by OFFSET 0, 1 and 2. The first
        // becomes the user's club, the other two serve as opponents.
        user_ = value("SELECT id FROM club WHERE division = 11 ORDER BY id LIMIT 1");
        other_ = value("SELECT id FROM club WHERE division = 11 ORDER BY id LIMIT 1 OFFSET 1");
        third_ = value("SELECT id FROM club WHERE division = 11 ORDER BY id LIMIT 1 OFFSET 2");
        becomeUser(user_, kEngland);
    }
    void TearDown() override
    {
        // The schedule test holds left control, and a fatal assertion there returns before its own
        // key release. Releasing the key here keeps it from staying down for the next test.
        PostKeyUp(KEY_LCONTROL);
        ViewClub = nullptr;
        ViewPerson = nullptr;
        gClubFixtures = 0;
        gFixtureSwitch = 1;
        ShellHooks().setUpScreen.erase("fixturescreen");
        TournamentsTest::TearDown();
    }

    // Without the last three values a row is an unplayed match: result 0 and a stored score of
    // 0-0.
    struct Fx {
        int comp, id;
        TDateTime date;
        int round, home, away;
        int result = 0, score1 = 0, score2 = 0;
    };
    // Writes fixtures into fresh tables of their competitions.
    void fixtures(std::initializer_list<Fx> rows)
    {
        // Remembers which competitions already have their table in this call, so the table is
        // created before the first row of a competition and not again for its later rows. A second
        // call naming the same competition would create its table again, so a test lists all its
        // rows in one call.
        std::set<int> made;
        for (const Fx& f : rows) {
            if (made.insert(f.comp).second) CreateFixturesTable(f.comp);
            // Ten placeholders: Prepare fills the first seven (id, year, month, day, round, home,
            // away), and the Bind calls add result and the two scores as 8, 9 and 10. A new
            // placeholder in the middle shifts those numbers.
            TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(f.comp) +
                                           " (id, dateYY, dateMM, dateDD, round, groupno, matchtype, leg, hometeam,"
                                           " awayteam, result, resulttype, score1, score2, pens1, pens2, prevgroup,"
                                           " rank, prevcompid) VALUES (?, ?, ?, ?, ?, 1, 0, 0, ?, ?, ?, 1, ?, ?, 0, 0,"
                                           " 0, 0, 0)",
                                       f.id, f.date.Year, f.date.Month, f.date.Day, f.round, f.home, f.away);
            st.Bind(8, f.result);
            st.Bind(9, f.score1);
            st.Bind(10, f.score2);
            // A failed insert ends only this helper. The calling test goes on with the rows
            // written so far.
            ASSERT_EQ(st.Run(), SQLITE_OK);
        }
    }
    static TDateTime day(int d) { return TDateTime::FromDate(2008, 8, d); }
    // Sorted, so that two lists can be compared whatever order they were built in.
    static std::vector<int> listIds(const std::vector<TCompetition::Ptr>& list)
    {
        std::vector<int> out;
        for (const auto& c : list) out.push_back(c->m_Id);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> row(int r) { return tbl_Fixtures->GetAllText(r); }
    // Queues the select event and lets the dispatcher handle it. Calling a Button function
    // directly skips that path, so only press() can show that a dimmed button is ignored.
    static void press(vek_TGadget* gadget)
    {
        vek_CreateEvent(vek_EventGadgetSelect, gadget);
        dispatch();
    }

    int user_ = 0, other_ = 0, third_ = 0;
};

TEST_F(FixturesTest, LocalScopeIsExactlyWhatTheDayLoopFollows)
{
    exec("INSERT INTO competition (id, name, tla, locale, level, based, competitiontype, simulate) "
         "VALUES (35, 'Test Southern Cup', 'TSO', 1, 0, 4, 1, 1)");
    struct Case {
        int comp;
        bool local;
        const char* what;
    };
    const Case cases[] = {
        {kFirstDivision, true, "his own national league"},
        {kSpanishLeague, false, "another nation's league"},
        {kChampionsCup, true, "the club cup of his continent"},
        {kOtherContinentCup, false, "another continent's club cup"},
        {kQualifyingEurope, true, "national-team competition of his continent, locale 1"},
        {kQualifyingSouthAmerica, false, "another continent's national-team competition"},
        {kWorldFinals, false, "a world competition"},
    };
    // The list is dropped after the table was changed, so both scopes are built from rows that
    // include competition 35.
    TCompetition::list.Drop();
    const std::vector<int> local = listIds(GetCompetitionList(0));
    const std::vector<int> global = listIds(GetCompetitionList(1));
    // Counting instead of searching also catches a competition listed twice. All seven must be in
    // the global scope once, and in the local one once or not at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::count(local.begin(), local.end(), c.comp), c.local ? 1 : 0);
        EXPECT_EQ(std::count(global.begin(), global.end(), c.comp), 1);
    }
    // The cases above cover seven ids. Comparing the whole lists with the day loop's own also
    // catches a competition that only one side has, in either scope.
    std::vector<int> followed = FollowedCompetitionIds(0);
    std::sort(followed.begin(), followed.end());
    EXPECT_EQ(local, followed);
    std::vector<int> all = FollowedCompetitionIds(1);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(global, all);

    // A competition left out of the simulation is in neither scope.
    exec("UPDATE competition SET simulate = 0 WHERE id = 31");
    TCompetition::list.Drop();
    SelectCompetitionsAll(1);
    // This list was taken before the update. It shows that the cup was in the local scope, so the
    // 0 below is the effect of simulate = 0.
    EXPECT_EQ(std::count(local.begin(), local.end(), kChampionsCup), 1);
    const std::vector<int> local2 = listIds(GetCompetitionList(0));
    EXPECT_EQ(std::count(local2.begin(), local2.end(), kChampionsCup), 0);
}

TEST_F(FixturesTest, DayListBlanksRepeatsAndSelectsTheUsersMatch)
{
    // A 31-character name shows the three-letter name in the day list.
    exec("UPDATE competition SET name = 'Test First Division Long Name 31' WHERE id = 11");
    // Five matches on the 16th in three competitions and one on the 23rd. The user's opponent is
    // -3 instead of a club id, which stands for a tie still to be decided.
    fixtures({
        {kFirstDivision, 1101, day(16), 1, other_, third_},
        {kFirstDivision, 1102, day(16), 1, user_, -3},
        {kSecondDivision, 1201, day(16), 1, 9, 10},
        {kAssociationCup, 1401, day(16), 1, 5, 6},
        {kAssociationCup, 1402, day(16), 1, 7, 8},
        {kSecondDivision, 1202, day(23), 2, 10, 9},
    });
    dateGame = day(16);
    noofFixturesToday = 0;
    // Starts in the club mode on purpose: with no club viewed, ButtonFixtures must set this back
    // to 0 itself.
    gClubFixtures = 1; // no club viewed: the day list
    ButtonFixtures();
    ASSERT_EQ(vek_ScreenName(), "fixturescreen");
    EXPECT_EQ(gClubFixtures, 0);
    // The total goes from 0 to 6 while the table holds five rows, so it is not the same number as
    // CountItems.
    EXPECT_EQ(noofFixturesToday, 6);
    ASSERT_EQ(tbl_Fixtures->CountItems(), 5);
    EXPECT_EQ(btn_FixturesSwitch->gLabel->GetText(), "Global");
    EXPECT_EQ(lbl_FixturesDate->GetText(), TDateTime::Get_String(day(16), "DDD DD MMM YYYY"));

    // Three competitions play: the filter offers them after "All".
    EXPECT_EQ(cmb_Comp->gHidden, 0);
    // "All" and the competitions 11, 12 and 14 make four entries.
    EXPECT_EQ(cmb_Comp->CountItems(), 4);
    EXPECT_EQ(cmb_Comp->GetText(0), "All");

    // Rows are found by the fixture id they carry as data. The order of the two league matches is
    // left open: they only have to be neighbours.
    const int others = tbl_Fixtures->FindData(1101);
    const int users = tbl_Fixtures->FindData(1102);
    ASSERT_GE(others, 0);
    ASSERT_EQ(std::abs(users - others), 1);
    // Blanking goes by position, not by fixture: the upper row of the pair names competition and
    // round, whichever match it holds.
    const int first = std::min(users, others), second = first + 1;
    EXPECT_EQ(row(first)[0], "TFD");
    EXPECT_EQ(row(first)[1], "1");
    EXPECT_EQ(row(second)[0], ""); // same competition
    EXPECT_EQ(row(second)[1], ""); // same round too
    EXPECT_EQ(row(others)[3], GetClubNameFromId(other_, 1));
    EXPECT_EQ(row(others)[4], GetLocaleText("sla_versus"));
    EXPECT_EQ(row(users)[5], GetClubNameFromId(-3, 1)); // a tie not yet decided
    EXPECT_EQ(tbl_Fixtures->SelectedItem(), users);
    const int cupFirst = tbl_Fixtures->FindData(1401);
    ASSERT_GE(cupFirst, 0);
    EXPECT_EQ(row(cupFirst)[0], compName(kAssociationCup));
    EXPECT_EQ(row(cupFirst)[1], "1"); // a cup's round is shown as a league's
    EXPECT_EQ(row(cupFirst + 1)[1], "");

    // The filter: one competition only, and back to all.
    const auto item = std::find(l_FixComp.begin(), l_FixComp.end(), "14");
    ASSERT_NE(item, l_FixComp.end());
    cmb_Comp->SelectItem(static_cast<int>(item - l_FixComp.begin()));
    dispatch();
    ASSERT_EQ(tbl_Fixtures->CountItems(), 2);
    EXPECT_EQ(tbl_Fixtures->GetData(0), 1401);
    // The user plays no cup match that day, so the filtered list has no row to select.
    EXPECT_EQ(tbl_Fixtures->SelectedItem(), -1);

    // A day on which one competition plays hides the filter.
    const int counted = noofFixturesToday;
    // From the 16th the next global match day is the 23rd, where only competition 12 plays.
    ButtonFixturesNextRound(1);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(day(23)));
    EXPECT_EQ(cmb_Comp->gHidden, 1);
    ASSERT_EQ(tbl_Fixtures->CountItems(), 1);
    EXPECT_EQ(row(0)[0], compName(kSecondDivision));
    // Another day than today leaves the progress total alone.
    EXPECT_EQ(noofFixturesToday, counted);
}

TEST_F(FixturesTest, SeasonListReadsFromTheClubsSide)
{
    // 39 characters: the three-letter name in the season list; 31 is kept.
    const std::string name31 = "Test First Division Long Name 31";
    exec("UPDATE competition SET name = '" + name31 + "' WHERE id = 11");
    exec("UPDATE competition SET name = 'Test Association Cup With A Name Of 39x' WHERE id = 14");
    // The cup tie of the 20th lies in another table than the league matches and must come between
    // those of the 16th and the 30th. A list that reads one competition after the other without
    // sorting by date fails here.
    fixtures({
        {kFirstDivision, 1101, day(9), 1, user_, other_, 1, 2, 1},
        {kFirstDivision, 1102, day(16), 2, third_, user_, 1, 3, 1},
        {kFirstDivision, 1103, day(30), 3, user_, third_},
        {kAssociationCup, 1401, day(20), 1, other_, user_},
    });
    dateGame = day(20);
    // SetUp left ViewClub null. This call fills it with the user's club, which the season list
    // then follows.
    CheckViewObjects();
    ASSERT_TRUE(ViewClub);
    ASSERT_EQ(ViewClub->m_Id, user_);
    ButtonClubFixtures();
    EXPECT_EQ(gClubFixtures, 1);
    ASSERT_EQ(tbl_Fixtures->CountItems(), 4);
    EXPECT_EQ(btn_FixturesSwitch->gLabel->GetText(), ViewClub->m_Name);
    EXPECT_EQ(cmb_Comp->gHidden, 1);
    EXPECT_EQ(lbl_FixturesDate->gHidden, 1);
    // An alpha of 0.5 marks a dimmed button. The season list has no day to move through, so all
    // five are dimmed.
    for (vek_TButton* b : {btn_FixturesFirst, btn_FixturesPrev, btn_FixturesCurr, btn_FixturesNext, btn_FixturesLast})
        EXPECT_EQ(b->gAlpha, 0.5f);
    // By date: home win, away defeat read from his side, the cup tie today,
    // the unplayed match.
    const std::string home = GetLocaleText("sla_Home"), away = GetLocaleText("sla_Away");
    EXPECT_EQ(row(0)[1], name31);
    EXPECT_EQ(row(0)[3], "(" + home + ") " + GetClubNameFromId(other_, 1));
    EXPECT_EQ(row(0)[4], "2-1");
    EXPECT_EQ(row(1)[3], "(" + away + ") " + GetClubNameFromId(third_, 1));
    // Stored as 3-1 with the user's club away, shown as 1-3: his own goals come first.
    EXPECT_EQ(row(1)[4], "1-3");
    EXPECT_EQ(row(2)[1], "TAC");
    EXPECT_EQ(row(2)[2], "1"); // the cup tie's round
    // The stored score is 0-0, but with result 0 the match is unplayed, so the cell stays empty
    // instead of showing "0-0".
    EXPECT_EQ(row(2)[4], "");
    EXPECT_EQ(row(3)[2], "3");
    // The focus: the last fixture on or before today.
    EXPECT_EQ(tbl_Fixtures->SelectedItem(), 2);

    // Dimmed navigation does nothing through the dispatcher.
    const int shown = TDateTime::Conv_Date2Julian(dateViewFixtures);
    for (vek_TButton* b : {btn_FixturesFirst, btn_FixturesPrev, btn_FixturesCurr, btn_FixturesNext, btn_FixturesLast})
        press(b);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), shown);
    EXPECT_EQ(tbl_Fixtures->CountItems(), 4);
    EXPECT_EQ(tbl_Fixtures->GetData(0), 1101);

    // The switch goes back to the day list.
    press(btn_FixturesSwitch);
    EXPECT_EQ(gClubFixtures, 0);
    EXPECT_EQ(tbl_Fixtures->CountItems(), 1);
    EXPECT_EQ(tbl_Fixtures->GetData(0), 1401);

    // A club without fixtures: an empty season list.
    ViewClub = SelectClub(value("SELECT id FROM club WHERE division = 12 ORDER BY id LIMIT 1"), 0, 0);
    ASSERT_TRUE(ViewClub);
    ButtonClubFixtures();
    EXPECT_EQ(tbl_Fixtures->CountItems(), 0);
}

TEST_F(FixturesTest, ScheduleWhileLeftControlIsHeld)
{
    // Five fixtures but four pairs of competition and day, as the two league matches of the 9th
    // share a row. The Spanish and second division rows show that the schedule is not limited to
    // the viewed club.
    fixtures({
        {kFirstDivision, 1101, day(9), 1, user_, other_},
        {kFirstDivision, 1102, day(9), 1, third_, 5},
        {kFirstDivision, 1103, day(16), 2, other_, user_},
        {kSpanishLeague, 2101, day(9), 1, 20, 21},
        {kSecondDivision, 1201, day(2), 1, 9, 10},
    });
    CheckViewObjects();
    ASSERT_TRUE(ViewClub);
    PostKeyDown(KEY_LCONTROL);
    // The key has to read as held before the button is called, because the same button shows the
    // season list otherwise.
    ASSERT_TRUE(KeyDown(KEY_LCONTROL));
    ButtonClubFixtures();
    EXPECT_EQ(btn_FixturesSwitch->gLabel->GetText(), "Schedule");
    // One row per competition and match day, by date.
    ASSERT_EQ(tbl_Fixtures->CountItems(), 4);
    EXPECT_EQ(row(0)[0], TDateTime::Get_String(day(2), "YYYY MMM DD DDD"));
    EXPECT_EQ(row(0)[1], compName(kSecondDivision));
    // Both rows have the same date and their order is not fixed, so they are compared as a set.
    std::set<std::string> ninth{row(1)[1], row(2)[1]};
    EXPECT_EQ(ninth, (std::set<std::string>{compName(kFirstDivision), compName(kSpanishLeague)}));
    EXPECT_EQ(row(3)[0], TDateTime::Get_String(day(16), "YYYY MMM DD DDD"));
    EXPECT_EQ(row(3)[2], "2");
    // Column 4 holds the score in the season list. The schedule has no scores, so the column is
    // closed to width 0.
    EXPECT_EQ(tbl_Fixtures->GetColumn(4)->GetWidth(), 0);
    PostKeyUp(KEY_LCONTROL);
}

TEST_F(FixturesTest, NavigationStaysWithinTheGlobalCalendar)
{
    // Spain (global only) opens and closes the calendar; England plays between.
    fixtures({
        {kSpanishLeague, 2101, day(2), 1, 20, 21},
        {kFirstDivision, 1101, day(9), 1, user_, other_},
        {kFirstDivision, 1102, day(16), 2, other_, user_},
        {kSpanishLeague, 2102, day(30), 2, 21, 20},
    });
    // Today has no match. The "today" step therefore shows the date of the 12th with an empty
    // list.
    dateGame = day(12);
    struct Step {
        const char* what;
        int (*press)(int);
        int scope;
        int from; // day of August shown before
        int to;
        int rows;
    };
    // Scope 0 is local, 1 is global. Local steps that run out of days land on a global day but
    // still list the local scope: back from the 9th goes to the 2nd, where only Spain plays, so 0
    // rows are shown.
    const Step steps[] = {
        {"first, global", ButtonFixturesFirstRound, 1, 12, 2, 1},
        {"previous on the first global day stays", ButtonFixturesPrevRound, 1, 2, 2, 1},
        {"next, global", ButtonFixturesNextRound, 1, 2, 9, 1},
        {"first, local", ButtonFixturesFirstRound, 0, 30, 9, 1},
        {"back past the first local day: the first global day", ButtonFixturesPrevRound, 0, 9, 2, 0},
        {"next, local", ButtonFixturesNextRound, 0, 9, 16, 1},
        {"on past the last local day: the last global day", ButtonFixturesNextRound, 0, 16, 30, 0},
        {"next on the last global day stays", ButtonFixturesNextRound, 1, 30, 30, 1},
        {"last, local", ButtonFixturesLastRound, 0, 2, 16, 1},
        {"today", ButtonFixturesCurrentRound, 1, 30, 12, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Each step sets its own starting day, so no step depends on the one before it.
        dateViewFixtures = day(s.from);
        s.press(s.scope);
        EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(day(s.to)));
        EXPECT_EQ(tbl_Fixtures->CountItems(), s.rows);
        EXPECT_EQ(cmb_Comp->SelectedItem(), -1); // navigation keeps "All"
    }

    // The buttons through the dispatcher, undimmed.
    SetUpScreen_Fixtures();
    press(btn_FixturesNext);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(day(16)));
    press(btn_FixturesCurr);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(day(12)));
}

TEST_F(FixturesTest, AnEmptyCalendarShowsNothingAndKeepsARealDate)
{
    // No competition has a fixture table at all, then empty tables.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 has no fixture tables, pass 1 has tables without rows. Both must count as a
        // calendar without dates, not as an error.
        SCOPED_TRACE(pass);
        if (pass == 1)
            for (int id : FollowedCompetitionIds(1)) CreateFixturesTable(id);
        // One call asks for the global scope and the other for the local one. Without any fixture
        // the returned date tests as false.
        EXPECT_FALSE(GetVeryFirstFixtureDate(1));
        EXPECT_FALSE(GetVeryLastFixtureDate(0));
        dateGame = day(12);
        SetUpScreen_Fixtures();
        EXPECT_EQ(tbl_Fixtures->CountItems(), 0);
        // The button for today is left out: it goes to dateGame and needs no fixture date.
        for (auto press : {ButtonFixturesFirstRound, ButtonFixturesPrevRound, ButtonFixturesNextRound,
                           ButtonFixturesLastRound}) {
            for (int scope : {0, 1}) {
                // Set again before each press, so that a press which moved the date cannot spoil
                // the check of the next one.
                dateViewFixtures = day(12);
                EXPECT_EQ(press(scope), 0);
                EXPECT_EQ(tbl_Fixtures->CountItems(), 0);
                // The label is emptied while dateViewFixtures keeps the 12th, so a later press
                // still starts from a real date.
                EXPECT_EQ(lbl_FixturesDate->GetText(), "");
                EXPECT_EQ(TDateTime::Conv_Date2Julian(dateViewFixtures), TDateTime::Conv_Date2Julian(day(12)));
            }
        }
    }
}

} // namespace
