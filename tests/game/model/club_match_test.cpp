// The computer's management of its side during a 3D match: footballers for
// the eleven, substitutions, cover for a sent-off defender, changes of shape.
#include "squad_fakes.h"

using namespace squadtest;

namespace {

// Eleven on the pitch (0..10, with footballers) and a bench (11..).
class ClubMatchTest : public SquadTest {
protected:
    // Builds a side whose numbers and ids are easy to convert: numbers 0 to 10 have ids 1 to 11,
    // and the bench starts at number 11 with id 111. Formation 5 is a 4-4-2.
    TClub::Ptr sideWith(const std::vector<int>& benchPositions, int formationId = 5)
    {
        // Position codes by selection number: 1 keeper, 3 defender, 5 midfielder, 8 striker. The
        // bench lists in the tests also use 2 sweeper, 4 defensive midfielder, 6 attacking
        // midfielder and 7 forward.
        static const int positions[11] = {1, 3, 3, 3, 3, 5, 5, 5, 5, 8, 8};
        std::vector<TPerson::Ptr> squad;
        for (int n = 0; n <= 10; ++n) {
            squad.push_back(makePerson(n + 1, positions[n], 2, 60.0f));
            squad.back()->m_SelectionNo = n;
        }
        int s = 11;
        for (int pos : benchPositions) {
            squad.push_back(makePerson(100 + s, pos, 2, 60.0f));
            squad.back()->m_SelectionNo = s++;
        }
        for (const auto& p : squad) {
            // Tests that build several sides reuse the same ids, so a row that already exists must
            // not be an error.
            world.exec("INSERT OR IGNORE INTO person (id) VALUES (" + std::to_string(p->m_Id) + ")");
            p->m_KnownName = "K" + std::to_string(p->m_Id);
        }
        auto club = clubWith(squad, formationId);
        // Footballers are made according to the selection numbers, so this comes after all of them
        // are set.
        club->CheckGameObjects(1);
        return club;
    }
};

} // namespace

TEST_F(ClubMatchTest, FootballersForTheElevenOnly)
{
    auto club = sideWith({5, 7});
    EXPECT_EQ(match.actors.size(), 11u);
    // Compares two truth values: a person has a footballer exactly when his number is 10 or lower.
    for (const auto& p : club->l_Squad) EXPECT_EQ(p->m_Player != nullptr, p->m_SelectionNo <= 10) << p->m_Id;
    EXPECT_EQ(club->l_Squad[0]->m_Player->Team(), 1);
    ASSERT_FALSE(host.progress.empty());
    EXPECT_EQ(host.progress.front(), std::make_pair(5, std::string("Lambeth")));
    EXPECT_EQ(host.progress.back(), std::make_pair(100, std::string("Please Wait")));

    // A swap of numbers: the next check frees one and makes the other.
    club->SwitchPositions(3, 12);
    club->CheckGameObjects(1);
    EXPECT_EQ(match.freed, 1);
    // The fake keeps the freed footballer in its list: 11 from the start plus 1 new makes 12.
    EXPECT_EQ(match.actors.size(), 12u);
    EXPECT_TRUE(club->SelectPersonFromSquadBySelectionNo(3)->m_Player);
    EXPECT_FALSE(club->SelectPersonFromSquadBySelectionNo(12)->m_Player);

    club->ClearSquadList();
    EXPECT_FALSE(club->l_Squad.Exists());
    EXPECT_EQ(club->l_Squad.Count(), 0u);
    // Clearing the squad also cuts the link from the footballer back to his person, so he does not
    // point at someone who has left the list.
    EXPECT_EQ(match.actors[0]->person, nullptr);
    club->ComPickTeam(0); // after the match: nothing to pick, no crash
    match.minute = 10;
    EXPECT_EQ(club->CheckComManagement(0, 0, 50, 50), 0);
}

TEST_F(ClubMatchTest, ThreeSubstitutionsAtMost)
{
    auto club = sideWith({3, 5, 8, 1, 2});
    // Four injured men, ids 3, 7, 10 and 11, against a limit of three substitutions.
    for (int n : {2, 6, 9, 10}) club->SelectPersonFromSquadBySelectionNo(n)->m_MatchInjured = 1;
    match.minute = 30;
    match.half = 1;
    // The result says whether anything changed; it is 1 here although three men were replaced.
    EXPECT_EQ(club->CheckComManagement(0, 0, 50, 50), 1);
    EXPECT_EQ(club->m_SubsUsed, 3);
    // Off: 3, 7, 10 (ids); on by position: defender, midfielder, striker.
    EXPECT_EQ(club->SelectPersonFromSquadById(3)->m_SelectionNo, 101);
    // A man taken off gets 100 plus the count of substitutions so far, so the second one becomes
    // 102. His old number goes to the man who comes on.
    EXPECT_EQ(club->SelectPersonFromSquadById(7)->m_SelectionNo, 102);
    EXPECT_EQ(club->SelectPersonFromSquadById(10)->m_SelectionNo, 103);
    EXPECT_EQ(club->SelectPersonFromSquadById(111)->m_SelectionNo, 2);
    EXPECT_EQ(club->SelectPersonFromSquadById(112)->m_SelectionNo, 6);
    EXPECT_EQ(club->SelectPersonFromSquadById(113)->m_SelectionNo, 9);
    EXPECT_EQ(club->SelectPersonFromSquadById(11)->m_SelectionNo, 10); // the fourth stays on
    EXPECT_EQ(club->SelectPersonFromSquadById(3)->m_MatchSubbedOff, 30);
    EXPECT_EQ(club->SelectPersonFromSquadById(111)->m_MatchSubbedOn, 30);
    EXPECT_EQ(club->SelectPersonFromSquadById(111)->m_MatchAppearance, 1);
    EXPECT_EQ(match.stats.front(), "19:1:K3");
    EXPECT_EQ(match.stats[1], "12:1:K111");
    EXPECT_EQ(match.handovers.size(), 3u);
    // The three substitutions share one message and one call after the changes.
    ASSERT_EQ(ui.screen.size(), 1u);
    EXPECT_EQ(ui.screen[0].text, "@CMESSAGE_SUBSTITUTION");
    EXPECT_EQ(ui.screen[0].y, 100);
    EXPECT_EQ(match.afterChanges, 1);

    // Emptied so that the second check can be seen to do nothing: the fourth man is still injured,
    // but no substitution is left.
    ui.screen.clear();
    match.stats.clear();
    EXPECT_EQ(club->CheckComManagement(0, 0, 50, 50), 0);
    EXPECT_TRUE(match.stats.empty());
    EXPECT_TRUE(ui.screen.empty());
}

TEST_F(ClubMatchTest, SubstituteChosenByPositionThenAnyOutfieldThenAnyone)
{
    // Bench numbers are 11 plus the index in `bench`. In the first case {1, 5, 2, 3} the defender
    // has index 3, so number 14 comes on ahead of the sweeper at 13. Between two equally suitable
    // men the lower number wins: {1, 5, 4, 2} gives 13.
    struct Case {
        const char* what;
        int offSelection; // 0 keeper, 1 defender, 5 midfielder, 9 striker
        int offPosition;
        std::vector<int> bench;
        int expectedOnSelection; // the bench number that comes on, 0: nobody
    } cases[] = {
        {"same position first", 1, 3, {1, 5, 2, 3}, 14},
        {"defender: sweeper or defensive midfielder", 1, 3, {1, 5, 4, 2}, 13},
        {"midfielder: defensive or attacking", 5, 5, {1, 8, 6}, 13},
        {"attacking midfielder: midfielder or forward", 5, 6, {1, 7}, 12},
        {"striker: forward only", 9, 8, {1, 6, 7}, 13},
        {"sweeper: defender or defensive midfielder", 1, 2, {1, 4}, 12},
        {"outfield: any but a keeper", 9, 8, {1, 3}, 12},
        {"keeper: the same, else the first", 0, 1, {3, 1}, 12},
        {"keeper without a keeper on the bench", 0, 1, {3, 5}, 11},
        {"empty bench", 1, 3, {}, 0},
    };
    for (const Case& c : cases) {
        ui.screen.clear();
        // A new side for each case, so that m_SubsUsed starts at 0 again.
        auto club = sideWith(c.bench);
        auto off = club->SelectPersonFromSquadBySelectionNo(c.offSelection);
        // Set after the side is built, because the standard eleven has no sweeper or attacking
        // midfielder to take off.
        off->m_Position = c.offPosition;
        off->m_MatchInjured = 1;
        // Looked up before the check, since the change gives him another number and a later search
        // for the bench number would miss him.
        const auto on = c.expectedOnSelection ? club->SelectPersonFromSquadBySelectionNo(c.expectedOnSelection) : nullptr;
        const int result = club->CheckComManagement(0, 0, 50, 50);
        if (on) {
            EXPECT_EQ(on->m_SelectionNo, c.offSelection) << c.what;
            EXPECT_EQ(off->m_SelectionNo, 101) << c.what;
            EXPECT_EQ(result, 1) << c.what;
        } else {
            EXPECT_EQ(off->m_SelectionNo, c.offSelection) << c.what;
            EXPECT_EQ(club->m_SubsUsed, 0) << c.what;
            EXPECT_TRUE(ui.screen.empty()) << c.what;
        }
    }
}

TEST_F(ClubMatchTest, TiredOrCautionedPlayersComeOffLate)
{
    auto club = sideWith({3, 5, 8});
    auto tired = club->SelectPersonFromSquadBySelectionNo(6);
    // Low energy with a poor rating is not enough at minute 40, but it is at minute 76.
    tired->m_EnergyF = 25.0f;
    tired->m_MatchRating = 5;
    auto booked = club->SelectPersonFromSquadBySelectionNo(2);
    booked->m_MatchYellows = 2; // two yellows: left alone
    booked->m_MatchInjured = 1;
    match.half = 1;
    match.minute = 40;
    EXPECT_EQ(club->CheckComManagement(0, 0, 50, 50), 0);
    EXPECT_EQ(tired->m_SelectionNo, 6);
    match.minute = 76;
    EXPECT_EQ(club->CheckComManagement(0, 0, 50, 50), 1);
    EXPECT_EQ(tired->m_SelectionNo, 101);
    EXPECT_EQ(booked->m_SelectionNo, 2);

    // A footballer asking to come off; not while a goal is celebrated.
    auto asking = club->SelectPersonFromSquadBySelectionNo(9);
    // The footballers in these tests come from the fake match, so the cast down to FakeActor
    // holds.
    static_cast<FakeActor*>(asking->m_Player)->wantsOff = true;
    match.playStatus = 8;
    club->CheckComManagement(0, 0, 50, 50);
    EXPECT_EQ(asking->m_SelectionNo, 9);
    match.playStatus = 1;
    club->CheckComManagement(0, 0, 50, 50);
    // The second substitution of this side, hence 102; the request was kept while the goal was
    // celebrated.
    EXPECT_EQ(asking->m_SelectionNo, 102);
}

TEST_F(ClubMatchTest, SentOffDefenderIsCoveredByAnAttackerStillOn)
{
    auto club = sideWith({3});
    auto leftBack = club->SelectPersonFromSquadBySelectionNo(1);
    leftBack->m_MatchReds = 1;
    // Number 8 is a midfielder by position (5); the strikers are 9 and 10.
    auto attacker = club->SelectPersonFromSquadBySelectionNo(8);
    match.minute = 10;
    club->CheckComManagement(0, 0, 50, 50);
    // The two trade numbers, so the defender's place is filled by a man still on the pitch and the
    // sent-off man holds the place further forward. The defender on the bench is not used.
    EXPECT_EQ(leftBack->m_SelectionNo, 8);
    EXPECT_EQ(attacker->m_SelectionNo, 1);
    EXPECT_EQ(club->m_SubsUsed, 0); // a sent-off player is never substituted

    auto keeperSide = sideWith({3});
    auto keeper = keeperSide->SelectPersonFromSquadBySelectionNo(0);
    keeper->m_MatchReds = 1;
    keeperSide->CheckComManagement(0, 0, 50, 50);
    // The cover is for defenders: a sent-off keeper keeps number 0 and nobody takes his place.
    EXPECT_EQ(keeper->m_SelectionNo, 0);
}

// The window's match screen sorts the viewed club's list and a set piece's
// choice of taker sorts the attacking side's; a match without screens sees
// another order. Who comes off, who comes on and who covers a sent-off
// defender follow the team sheet either way.
TEST_F(ClubMatchTest, ChoicesFollowTheTeamSheetWhateverOrderTheListIsIn)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "the list reversed" : "the list as the team sheet");
        // A defender's cover on the bench at 11 and 13, a forward's at 12.
        auto club = sideWith({4, 7, 2});
        // With two substitutions used only one is left, so the order of the search decides which
        // of the injured numbers 2 and 3 goes off.
        club->m_SubsUsed = 2;
        for (int n : {2, 3}) club->SelectPersonFromSquadBySelectionNo(n)->m_MatchInjured = 1;
        // The persons are held here because their numbers change during the check.
        auto first = club->SelectPersonFromSquadBySelectionNo(2), cover = club->SelectPersonFromSquadBySelectionNo(11);
        auto leftBack = club->SelectPersonFromSquadBySelectionNo(1), attacker = club->SelectPersonFromSquadBySelectionNo(8);
        leftBack->m_MatchReds = 1;
        if (reversed) {
            TPerson::m_SortBy = SortKey::SelectionNo;
            // Sorts by selection number downwards, so the last man on the bench, 13, comes first.
            // The ASSERT makes sure the list really is reversed before anything is concluded from
            // it.
            club->l_Squad.Sort(false);
            ASSERT_EQ(club->l_Squad[0]->m_SelectionNo, 13);
        }
        match.minute = 30;
        club->CheckComManagement(0, 0, 50, 50);
        EXPECT_EQ(club->m_SubsUsed, 3);
        EXPECT_EQ(first->m_SelectionNo, 103); // the first injured on the sheet
        EXPECT_EQ(cover->m_SelectionNo, 2);   // the first cover on the bench
        // Number 3 is still the second injured man, so he was not replaced.
        EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(3)->m_MatchInjured, 1);
        EXPECT_EQ(leftBack->m_SelectionNo, 8);
        EXPECT_EQ(attacker->m_SelectionNo, 1);
    }
}

TEST_F(ClubMatchTest, NoChangeOfShapeBeforeMinute25)
{
    // The change of shape is drawn at random. Many seeds let both outcomes turn up, and each run
    // is judged by the branch it took.
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        auto club = sideWith({}, 5); // 4-4-2, four defenders
        match.minute = 24;
        // Arguments are own goals, goals against, own possession and the opponent's. Five goals
        // down with little of the ball, the side still keeps its shape at minute 24.
        EXPECT_EQ(club->CheckComTacticalChange(0, 5, 30, 70), 0);
        EXPECT_EQ(club->m_Formation->m_Id, 5);
        match.minute = 25;
        const int changed = club->CheckComTacticalChange(0, 2, 50, 50);
        const int id = club->m_Formation->m_Id;
        if (changed) {
            EXPECT_TRUE(id == 6 || id == 7 || id == 9 || id == 10) << id; // moderate shapes for four defenders
            EXPECT_EQ(club->m_LastTacticalChange, 25);
            ASSERT_FALSE(ui.screen.empty());
            EXPECT_EQ(ui.screen.back().text, "@CMESSAGE_FORMATION (" + club->m_Formation->m_Name + ")");
            EXPECT_EQ(ui.screen.back().y, 160);
            // 49 - 25 = 24 minutes have passed, one short of the wait, so even a worse score
            // changes nothing.
            match.minute = 49; // within 25 minutes of the last change
            EXPECT_EQ(club->CheckComTacticalChange(0, 3, 10, 90), 0);
        } else {
            EXPECT_EQ(id, 5);
        }
    }
}

TEST_F(ClubMatchTest, ShapeFollowsScoreMinuteAndPossession)
{
    // g and h are the goals for and against, p and q the possession of the side and of its
    // opponent. A single allowed id means that no draw may change the shape, as with formation 11,
    // which already has five at the back.
    struct Case {
        const char* what;
        int formation, g, h, p, q, minute;
        std::vector<int> allowed; // formation ids it may end in (the first: unchanged)
    } cases[] = {
        {"leading late, pressed: defend", 5, 1, 0, 30, 60, 80, {5, 8, 10, 11}},
        {"leading late, in control: stay", 5, 1, 0, 60, 30, 80, {5}},
        {"leading at 60: moderate", 1, 1, 0, 50, 50, 60, {1, 2}},
        {"trailing by two, pressed: attack (three at the back)", 1, 0, 2, 30, 60, 30, {1}},
        {"trailing by two: attack", 5, 0, 2, 30, 60, 30, {5, 3, 4, 7}},
        {"level with the ball: stay", 5, 0, 0, 70, 30, 80, {5}},
        {"level at 40: stay", 5, 0, 0, 50, 50, 40, {5}},
        {"five at the back, defending", 11, 1, 0, 20, 70, 80, {11}},
    };
    for (const Case& c : cases) {
        // The seeds show that no draw leaves the allowed set; they do not require each allowed
        // shape to turn up.
        for (int seed = 1; seed <= 30; ++seed) {
            SeedRnd(seed);
            auto club = sideWith({}, c.formation);
            match.minute = c.minute;
            club->CheckComTacticalChange(c.g, c.h, c.p, c.q);
            const int id = club->m_Formation->m_Id;
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), id), c.allowed.end()) << c.what << ": " << id;
        }
    }
}

TEST_F(ClubMatchTest, SubstitutionAndChangeOfShapeShowBothMessages)
{
    // The injured defender has a replacement on the bench, but the change of shape depends on the
    // draw, so seeds are tried until one check makes both.
    for (int seed = 1; seed <= 60; ++seed) {
        SeedRnd(seed);
        ui.screen.clear();
        auto club = sideWith({3});
        club->SelectPersonFromSquadBySelectionNo(1)->m_MatchInjured = 1;
        match.minute = 60;
        if (!club->CheckComManagement(0, 2, 40, 45)) continue;
        if (ui.screen.size() < 2) continue; // the draw kept the shape
        EXPECT_EQ(ui.screen[0].text, "@CMESSAGE_SUBSTITUTION");
        // Both messages sit 30 lower than when shown alone: the substitution at 130 instead of
        // 100, the formation at 190 instead of 160.
        EXPECT_EQ(ui.screen[0].y, 130);
        EXPECT_EQ(ui.screen[1].y, 190);
        EXPECT_EQ(match.afterChanges > 0, true);
        // One seed with both changes is enough. If none of the 60 has them, the failure below
        // keeps the test from passing without having checked anything.
        return;
    }
    ADD_FAILURE() << "no seed made both changes";
}

TEST_F(ClubMatchTest, KeeperConcedesAndRatings)
{
    auto club = sideWith({});
    club->KeeperConcedes();
    club->KeeperConcedes();
    // For the keeper m_MatchGoals counts goals conceded; the defender's count stays at 0.
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(0)->m_MatchGoals, 2);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(1)->m_MatchGoals, 0);
    club->UpdateMatchRatingAll(90, 1, 0, 1);
    for (const auto& p : club->l_Squad) {
        // Whatever the match adds or takes away, a rating has to stay within 1 to 10.
        EXPECT_GE(p->m_MatchRating, 1);
        EXPECT_LE(p->m_MatchRating, 10);
    }
}
