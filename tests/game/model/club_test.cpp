// Clubs: creation, squads with fillers, national squads, formations, the
// computer's team pick, captain, training team, pre-match checks and figures.
#include "squad_fakes.h"

#include "game/worldcore/db_helpers.h"
#include "game/worldcore/row_reader.h"

#include <algorithm>
#include <set>
#include <sstream>

using namespace squadtest;

namespace {

// Ids run on from firstId, positions cycle through 1 to 8 and sides through 0 to 6, and the level
// rises by one per person. Position 1, the keeper, returns at every eighth person, so players(20)
// has keepers with ids 1, 9 and 17.
std::vector<TPerson::Ptr> players(int count, int firstId = 1)
{
    std::vector<TPerson::Ptr> out;
    for (int i = 0; i < count; ++i) out.push_back(makePerson(firstId + i, 1 + i % 8, i % 7, 50.0f + i));
    return out;
}

// The numbers come in squad order, so a caller that only cares which numbers were given out sorts
// them first.
std::vector<int> numbers(const TClub& c)
{
    std::vector<int> n;
    for (const auto& p : c.l_Squad) n.push_back(p->m_SelectionNo);
    return n;
}

} // namespace

class ClubTest : public SquadTest {};

// The minimum size depends on PlayerId: 17 when it is set, 23 when it is 0. With a user, 16
// persons get one filler and 17 get none. The minimum is no upper limit, so 30 persons stay 30.
TEST_F(ClubTest, ShortSquadsAreFilledTo17WithAUserPlayerElse23)
{
    struct Case {
        int persons, playerId, expected;
    } cases[] = {{10, 5, 17}, {10, 0, 23}, {16, 5, 17}, {17, 5, 17}, {0, 0, 23}, {30, 0, 30}};
    for (const Case& c : cases) {
        services.persons = players(c.persons);
        PlayerId = c.playerId;
        TClub club;
        club.m_Id = 9;
        club.m_Strength = 55;
        club.LoadSquad(1, 0);
        EXPECT_EQ(club.l_Squad.Count(), static_cast<std::size_t>(c.expected)) << c.persons << "/" << c.playerId;
        // Fillers go into the club's own squad and not into TPerson::list, which must still hold
        // just the loaded persons.
        EXPECT_EQ(TPerson::list.Count(), static_cast<std::size_t>(c.persons));
        // Loaded persons come first, so everything from index c.persons on is a filler and carries
        // the m_QuickPlayer mark.
        for (std::size_t i = c.persons; i < club.l_Squad.Count(); ++i) EXPECT_EQ(club.l_Squad[i]->m_QuickPlayer, 1);
        ASSERT_FALSE(services.selected.empty());
        EXPECT_EQ(services.selected.back(), std::make_pair(9, 1));
    }
    // Mode -1 skips the load altogether: no persons are requested and no fillers are added, so the
    // squad stays at 0 rather than 17 or 23.
    services.selected.clear();
    TClub none;
    none.LoadSquad(-1, 0);
    EXPECT_TRUE(services.selected.empty());
    EXPECT_EQ(none.l_Squad.Count(), 0u);
}

// Sorting comes before clearing. By number the persons stand as 2 (2), 4 (3), 1 (4), 3 (4), 5
// (99). Then id 4 loses his number through injury and id 3 because id 1 already has the 4. Id 4
// therefore keeps second place although he ends with 99, and clearing first would give another
// order.
TEST_F(ClubTest, ModeZeroSortsClearsDoubledNumbersAndUnfitPersons)
{
    services.persons = players(5);
    services.persons[0]->m_SelectionNo = 4;
    services.persons[1]->m_SelectionNo = 2;
    services.persons[2]->m_SelectionNo = 4;
    services.persons[3]->m_SelectionNo = 3;
    services.persons[3]->m_InjuryLength = 10;
    services.persons[4]->m_SelectionNo = 99;
    TClub club;
    club.LoadSquad(0, 0);
    // Sorted by number (equal numbers keep their order): ids 2, 4, 1, 3, 5.
    ASSERT_GE(club.l_Squad.Count(), 5u);
    std::vector<int> ids, nos;
    // Only the first five are compared, because fillers may follow the loaded persons.
    for (std::size_t i = 0; i < 5; ++i) {
        ids.push_back(club.l_Squad[i]->m_Id);
        nos.push_back(club.l_Squad[i]->m_SelectionNo);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3, 5}));
    EXPECT_EQ(nos, (std::vector<int>{2, 99, 4, 99, 99}));
}

TEST_F(ClubTest, CreateTakesTheRowLoadsFormationAndSquadAndAppends)
{
    world.insert("club", {{"id", 7}, {"name", "Hackney Athletic"}, {"shortname", "Hackney"}, {"nation", 1},
                          {"strength", 89}, {"division", 101}, {"continentalcompetition1", 201},
                          {"homekittype", 1}, {"homekitshirtcol1", 2}, {"keeperkitsockscol", 9}, {"region", 2},
                          {"rivalclub2", 3}});
    world.insert("person", {{"id", 40}, {"club", 7}, {"classification", 2}, {"preferredformation", 2}});
    TStatement st(db, "SELECT * FROM club WHERE id = 7");
    ASSERT_TRUE(st.Next());
    TClub values = TClub::FromRow(TRowReader(st));
    // The manager is set on the values by hand and has to survive Create, which also needs him to
    // find the preferred formation.
    values.m_ManagerId = 40;
    services.persons = players(12);
    // The last argument, -1, names no formation, which leaves the choice to the manager's person
    // row inserted above.
    auto c = TClub::Create(values, 1, -1);
    ASSERT_EQ(TClub::list.Count(), 1u);
    EXPECT_EQ(TClub::list[0], c);
    EXPECT_EQ(c->m_Name, "Hackney Athletic");
    EXPECT_EQ(c->m_ShortName, "Hackney");
    EXPECT_EQ(c->m_Strength, 89);
    // The division fills the first slot and the continental competition the second. The row gives
    // nothing for the third, which reads as 0.
    EXPECT_EQ(c->m_Competition, (std::array<int, 3>{101, 201, 0}));
    EXPECT_EQ(c->m_RivalClub[1], 3);
    EXPECT_EQ(c->m_Kit[0].m_Style, 1);
    EXPECT_EQ(c->m_Kit[0].m_ShirtCol1, 2);
    // The keeper's kit is the last of the kits checked here, at index 3, while the home kit is at
    // index 0.
    EXPECT_EQ(c->m_Kit[3].m_SocksCol, 9);
    EXPECT_EQ(c->m_Region, 2);
    EXPECT_EQ(c->m_ManagerId, 40);
    EXPECT_GE(c->m_RandNo, 1);
    EXPECT_LE(c->m_RandNo, 1000);
    ASSERT_TRUE(c->m_Formation);
    EXPECT_EQ(c->m_Formation->m_Id, 2); // the manager's preferred formation
    EXPECT_EQ(c->m_Formation->m_Name, "3-5-2");
    EXPECT_EQ(c->l_Squad.Count(), 23u);

    // The quick form takes the strength as its second argument and the national team mark as its
    // last, and still ends up with a formation.
    auto q = TClub::CreateQuick(8, 40, -1, 0, 1);
    EXPECT_EQ(q->m_NationalTeam, 1);
    EXPECT_EQ(q->m_Strength, 40);
    ASSERT_TRUE(q->m_Formation);
    // A dummy club gets no formation, so code that walks TClub::list has to allow for a null
    // m_Formation: the dummy is appended like the other two.
    auto d = TClub::CreateDummyClub(-3);
    EXPECT_EQ(d->m_Id, -3);
    EXPECT_FALSE(d->m_Formation);
    EXPECT_EQ(TClub::list.Count(), 3u);
}

// The three rows share club 3 and differ in classification, so each expected id tells which row
// was used: 11 belongs to classification 2 and 1 to classification 3. The later steps change one
// condition at a time on the same club and depend on the state left by the step before.
TEST_F(ClubTest, FormationChoice)
{
    world.insert("person", {{"id", 1}, {"club", 3}, {"classification", 1}, {"preferredformation", 9}});
    world.insert("person", {{"id", 2}, {"club", 3}, {"classification", 2}, {"preferredformation", 11}});
    world.insert("person", {{"id", 3}, {"club", 3}, {"classification", 3}, {"preferredformation", 1}});
    auto club = clubWith({}, 0);
    club->m_Id = 3;
    club->LoadFormation(-1);
    EXPECT_EQ(club->m_Formation->m_Id, 11); // the last manager row wins
    club->m_NationalTeam = 1;
    club->LoadFormation(-1);
    EXPECT_EQ(club->m_Formation->m_Id, 1); // the national coach's

    club->m_NationalTeam = 0;
    PlayerClubId = 3;
    PlayerFormation = 6;
    // The argument 2 does not decide here. PlayerFormation is 6, and that is the formation whose
    // name is expected.
    club->LoadFormation(2);
    EXPECT_EQ(club->m_Formation->m_Name, "4-4-1-1"); // the user's choice without a footballer

    match.running = true;
    match.matchType = 6;
    club->LoadFormation(2);
    EXPECT_EQ(club->m_Formation->m_Id, 4);
    match.matchType = 8;
    // 77 is no built-in id, so finding it again proves the formation was not reloaded. The four
    // defenders come from the grid of formation 4, left by the previous step.
    club->m_Formation->m_Id = 77;
    club->LoadFormation(2);
    EXPECT_EQ(club->m_Formation->m_Id, 77); // 0: the grid stays, labels made again
    EXPECT_EQ(club->m_Formation->m_Defenders, 4);

    // No person row belongs to club 50, so the search for a manager finds nothing. The running
    // match is switched off first, since it would otherwise have a say in the choice.
    auto nobody = clubWith({}, 0);
    nobody->m_Id = 50;
    match.running = false;
    nobody->LoadFormation(-1); // no manager: -1 and the standard shape
    EXPECT_EQ(nobody->m_Formation->m_Id, -1);
    EXPECT_EQ(nobody->m_Formation->m_Defenders, 4);
}

// Number 0 is the keeper, 1 to 10 follow the occupied cells in rising order, and the bench starts
// at 11. With four backs, four midfielders and two strikers, cell 0 gives 1, cell 6 gives 4, cell
// 14 gives 5 and cell 20 gives 8.
TEST_F(ClubTest, PickOfTwentyFiveNumbersEveryoneAndFollowsTheCells)
{
    std::vector<TPerson::Ptr> squad;
    squad.push_back(makePerson(1, 1, 2, 40.0f)); // keepers
    squad.push_back(makePerson(2, 1, 2, 70.0f));
    squad.push_back(makePerson(3, 3, 0, 70.0f)); // left back
    squad.push_back(makePerson(4, 3, 1, 70.0f)); // right back
    squad.push_back(makePerson(5, 3, 2, 70.0f)); // centre backs
    squad.push_back(makePerson(6, 3, 2, 69.0f));
    squad.push_back(makePerson(7, 5, 0, 70.0f)); // midfield: left, centre, centre, right
    squad.push_back(makePerson(8, 5, 2, 70.0f));
    squad.push_back(makePerson(9, 5, 2, 69.0f));
    squad.push_back(makePerson(10, 5, 1, 70.0f));
    squad.push_back(makePerson(11, 8, 2, 70.0f)); // strikers
    squad.push_back(makePerson(12, 8, 2, 69.0f));
    // The remaining thirteen have positions 2 to 8 and a level of 30, so none is a keeper and none
    // should push a specialist out of the eleven. That leaves id 1 as the only keeper for the
    // bench.
    for (int id = 13; id <= 25; ++id) squad.push_back(makePerson(id, 2 + id % 7, id % 7, 30.0f));
    // The rows start at 99, so a number below 25 found there later can only come from the pick's
    // write-back.
    for (const auto& p : squad) world.insert("person", {{"id", p->m_Id}, {"selectionno", 99}});
    auto club = clubWith(squad);
    club->ComPickTeam(1);

    std::map<int, int> byId;
    for (const auto& p : club->l_Squad) byId[p->m_Id] = p->m_SelectionNo;
    EXPECT_EQ(byId[2], 0);
    EXPECT_EQ(byId[3], 1);  // cell 0: left back
    EXPECT_EQ(byId[4], 4);  // cell 6: right back
    EXPECT_EQ(byId[7], 5);  // cell 14: left midfielder
    EXPECT_EQ(byId[10], 8); // cell 20: right midfielder
    // Two central strikers fill two alike cells, and either order is accepted.
    EXPECT_TRUE((byId[11] == 9 && byId[12] == 10) || (byId[11] == 10 && byId[12] == 9));
    EXPECT_EQ(byId[1], 11); // the bench starts with the other keeper
    auto n = numbers(*club);
    std::sort(n.begin(), n.end());
    // Sorted, the numbers must be exactly 0 to 24, which rules out both a doubled number and a
    // person left at 99.
    std::vector<int> all(25);
    for (int i = 0; i < 25; ++i) all[i] = i;
    EXPECT_EQ(n, all);
    // Written back.
    for (const auto& [id, no] : byId) EXPECT_EQ(GetDatabaseInt("selectionno", "person", id), no) << id;
}

TEST_F(ClubTest, APickOfALightSquadIsWrittenBackFillersAside)
{
    // A match day loads its clubs light: their pick is what the screens show later.
    std::vector<TPerson::Ptr> squad = players(20);
    for (const auto& p : squad) {
        // Loaded persons of a light squad carry the same m_QuickPlayer mark as fillers, so the
        // mark alone must not stop the write-back.
        p->m_QuickPlayer = 1;
        world.insert("person", {{"id", p->m_Id}, {"selectionno", 99}});
    }
    auto club = clubWith(squad);
    auto filler = TPerson::CreateDummy(40);
    club->l_Squad.Append(filler);
    club->ComPickTeam(1);
    for (const auto& p : squad) EXPECT_EQ(GetDatabaseInt("selectionno", "person", p->m_Id), p->m_SelectionNo) << p->m_Id;
    // The eleven holds the numbers 0 to 10. The single filler may take one of them, so at least
    // ten must be found among the real persons' rows.
    TStatement st(db, "SELECT COUNT(*) FROM person WHERE selectionno < 11 AND id BETWEEN 1 AND 20");
    ASSERT_TRUE(st.Next());
    EXPECT_GE(st.Int(0), 10);
}

// Eight persons, of whom six can play: the keeper is injured and id 8 has an alcohol level of 95.
// Both have the highest level in the squad, 90, so fitness has to outweigh ability. The six share
// 0 to 5 and the other two keep 99.
TEST_F(ClubTest, PickWithTooFewFitPersonsLeavesNumbersUnused)
{
    std::vector<TPerson::Ptr> squad;
    for (int id = 1; id <= 6; ++id) squad.push_back(makePerson(id, 3 + id % 5, 2, 60.0f));
    squad.push_back(makePerson(7, 1, 2, 90.0f));
    squad.back()->m_InjuryLength = 5; // the only keeper cannot play
    squad.push_back(makePerson(8, 5, 2, 90.0f));
    squad.back()->m_Alcohol = 95.0f;
    auto club = clubWith(squad);
    club->ComPickTeam(0);
    auto n = numbers(*club);
    std::sort(n.begin(), n.end());
    // No keeper: the first outfield pick takes 0, the cells then 1..5.
    EXPECT_EQ(n, (std::vector<int>{0, 1, 2, 3, 4, 5, 99, 99}));
    EXPECT_EQ(club->SelectPersonFromSquadById(7)->m_SelectionNo, 99);
}

// Abilities are ten times the id, so with id 8 out the order is 7, 6, 5, 4, 3. The formula 8 - id
// turns that into 1 to 5: id 7 gets 1 and id 3 gets 5. Ids 1 and 2 are fit but fall outside the
// five and get 99, the same value as the injured one.
TEST_F(ClubTest, SetPieceTakersAreTheFiveBestFitOnes)
{
    std::vector<TPerson::Ptr> squad;
    for (int id = 1; id <= 8; ++id) {
        squad.push_back(makePerson(id, 5, 2, 40.0f));
        squad.back()->m_AbSetPieceF = 10.0f * id; // id 8 is the best
    }
    squad[7]->m_InjuryLength = 3; // id 8 injured: no orders
    auto club = clubWith(squad);
    club->ComPickTeam(0);
    for (const auto& p : club->l_Squad) {
        const int expected = p->m_Id == 8 ? 99 : p->m_Id >= 3 ? 8 - p->m_Id : 99;
        EXPECT_EQ(p->m_FreeKickOrder, expected) << p->m_Id;
        EXPECT_EQ(p->m_CornerOrder, expected) << p->m_Id;
        EXPECT_EQ(p->m_PenaltyOrder, expected) << p->m_Id;
    }
    TClub empty;
    // Drop removes the list itself, which is a different case from a list with nobody in it.
    empty.l_Squad.Drop();
    empty.ComPickTeam(1); // no squad list: nothing happens
}

// The pool is in rank order and has more persons than needed in each group, so the quotas decide.
// Called-up persons go in first and count against their group. Three keepers then use up one place
// more than the usual two, and with 24 places in all the strikers get 5 instead of 6: 3 + 8 + 8 +
// 5.
TEST_F(ClubTest, NationalSquadTakesCalledUpThenTwoEightEightSix)
{
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    std::vector<TPerson::Ptr> pool;
    int id = 0;
    auto add = [&](int position, int count) {
        for (int i = 0; i < count; ++i) pool.push_back(makePerson(++id, position, 2, 60.0f));
    };
    add(1, 3);
    // A call-up is stored as a day number, and one that lies five days ahead still counts.
    for (int i = 0; i < 3; ++i) pool[i]->m_InternationalSelection = today + 5; // called up
    add(0, 2);
    add(3, 10);
    add(2, 2);
    add(5, 12);
    add(8, 9);
    add(1, 2);
    services.persons = pool;
    TClub nation;
    nation.m_Id = 4;
    nation.m_NationalTeam = 1;
    nation.LoadInternationalSquad(1, 0);
    // National squads are requested with the nation's id and kind 2, where a club uses kind 1.
    EXPECT_EQ(services.selected.back(), std::make_pair(4, 2));
    int groups[5] = {};
    for (const auto& p : nation.l_Squad) {
        const int pos = p->m_Position;
        // Positions 2 and 3 count as defence, 4 to 6 as midfield, 7 and 8 as attack. Position 0
        // would slip into the defence group, which is why it is ruled out separately on the next
        // line.
        ++groups[pos == 1 ? 0 : pos <= 3 ? 1 : pos <= 6 ? 2 : pos <= 8 ? 3 : 4];
        EXPECT_NE(pos, 0);
    }
    EXPECT_EQ(groups[0], 3); // the three called-up keepers count, no more are taken
    EXPECT_EQ(groups[1], 8);
    EXPECT_EQ(groups[2], 8);
    EXPECT_EQ(groups[3], 5); // 24 in all
    EXPECT_EQ(nation.l_Squad.Count(), 24u);

    // Nobody called up yet: 2, 8, 8 and 6, in rank order.
    for (int i = 0; i < 3; ++i) pool[i]->m_InternationalSelection = 0;
    nation.LoadInternationalSquad(1, 0);
    int again[5] = {};
    for (const auto& p : nation.l_Squad) {
        const int pos = p->m_Position;
        ++again[pos == 1 ? 0 : pos <= 3 ? 1 : pos <= 6 ? 2 : pos <= 8 ? 3 : 4];
    }
    EXPECT_EQ(std::vector<int>(again, again + 5), (std::vector<int>{2, 8, 8, 6, 0}));
    // Keepers 1 and 2 lead the ranking, so id 3 now misses out, as do the two keepers at the end
    // of the pool.
    EXPECT_TRUE(nation.SelectPersonFromSquadById(1) && nation.SelectPersonFromSquadById(2));
    EXPECT_FALSE(nation.SelectPersonFromSquadById(3));
}

// The question comes only if the user is eligible and his club plays today. Six defenders are
// below the quota of eight, so when id 3 is missing it is due to his answer or his starts and not
// to competition for places.
TEST_F(ClubTest, NationalSquadAndTheUsersClubMatchToday)
{
    world.insert("personstatscareer", {{"id", 3}, {"started", 30}});
    std::vector<TPerson::Ptr> pool;
    for (int id = 1; id <= 6; ++id) pool.push_back(makePerson(id, 3, 2, 60.0f));
    services.persons = pool;
    PlayerId = 3;
    PlayerClubId = 20;
    services.nextFixture = dateGame;

    TClub nation;
    nation.m_NationalTeam = 1;
    ui.answer = 0; // stays with his club
    nation.LoadInternationalSquad(1, 0);
    EXPECT_EQ(ui.asked, (std::vector<std::string>{"CMESSAGE_INTERNATIONALCLASH"}));
    EXPECT_FALSE(nation.SelectPersonFromSquadById(3));
    EXPECT_EQ(nation.l_Squad.Count(), 5u);
    // The two answers mirror each other: the side he lets down drops by 10 and the other gains 5.
    // Relation 9 suffers when he stays with his club, relation 1 when he leaves it.
    EXPECT_EQ(services.relations[9], -10.0f);
    EXPECT_EQ(services.relations[1], 5.0f);

    ui.answer = 1; // joins his nation
    // The record is emptied so that the values below stem from the second answer alone.
    services.relations.clear();
    nation.LoadInternationalSquad(1, 0);
    ASSERT_TRUE(nation.SelectPersonFromSquadById(3));
    // Joining stamps him with today's day number, the same field that marks called-up persons.
    EXPECT_EQ(nation.SelectPersonFromSquadById(3)->m_InternationalSelection, TDateTime::Conv_Date2Julian(dateGame));
    EXPECT_EQ(services.relations[1], -10.0f);
    EXPECT_EQ(services.relations[9], 5.0f);

    // Fewer than 30 career starts: not called up, and no question.
    world.exec("UPDATE personstatscareer SET started = 29 WHERE id = 3");
    ui.asked.clear();
    nation.LoadInternationalSquad(1, 0);
    EXPECT_FALSE(nation.SelectPersonFromSquadById(3));
    EXPECT_TRUE(ui.asked.empty());
}

// The captain must come from the eleven. The four figures add up to 220 for c, 180 for b and 160
// for a, but c wears number 12, beyond 0 to 10, and b is chosen.
TEST_F(ClubTest, CaptainTrainingTeamAndSquadLookups)
{
    auto a = makePerson(1, 3, 1, 50.0f), b = makePerson(2, 5, 0, 50.0f), c = makePerson(3, 8, 2, 50.0f);
    a->m_SelectionNo = 3;
    b->m_SelectionNo = 7;
    c->m_SelectionNo = 12; // on the bench: never captain
    for (auto& p : {a, b, c}) p->m_AbAggression = p->m_AbDetermination = p->m_Intelligence = p->m_Ego = 40;
    c->m_Ego = 100;
    b->m_Intelligence = 60;
    auto club = clubWith({a, b, c});
    club->SelectCaptain();
    EXPECT_EQ(b->m_MatchCaptain, 1);
    EXPECT_EQ(a->m_MatchCaptain + c->m_MatchCaptain, 0);
    EXPECT_EQ(club->SelectPersonFromSquadBySelectionNo(7), b);
    EXPECT_EQ(club->SelectPersonFromSquadById(3), c);
    EXPECT_FALSE(club->SelectPersonFromSquadById(99));

    // Training: the user (a right-sided defender numbered 3) takes number 3's
    // place... he already has it; a left midfielder goes to 5.
    PlayerId = 2;
    PlayerClubId = 1;
    for (auto& p : {a, b, c}) p->m_Club = 1;
    // The holder has the number meant for the user, so the two must swap: b goes from 7 to 5 and
    // the holder from 5 to 7. Without the swap number 5 would be worn twice.
    auto holder = makePerson(4, 4, 2, 50.0f);
    holder->m_SelectionNo = 5;
    holder->m_Club = 1;
    club->l_Squad.Append(holder);
    club->PutHumanPlayerInTrainingTeam();
    EXPECT_EQ(b->m_SelectionNo, 5);
    EXPECT_EQ(holder->m_SelectionNo, 7);
    // In training the user gets order 0 for all three set pieces, ahead of the takers numbered
    // from 1, while the others stay as they were.
    EXPECT_EQ(b->m_FreeKickOrder + b->m_CornerOrder + b->m_PenaltyOrder, 0);
    EXPECT_EQ(a->m_PenaltyOrder, 99);
    // Training numbers are not those of the computer's pick, where the right back of a four-man
    // defence wears 4.
    PlayerId = 1; // a right back: number 3, which he holds already
    club->PutHumanPlayerInTrainingTeam();
    EXPECT_EQ(a->m_SelectionNo, 3);
}

// The relationship stays at 10 throughout, yet only the unselected case mentions it. A place on
// the bench or a drunk starter each produce a single message, and a fit, selected player hears
// nothing.
TEST_F(ClubTest, PreMatchChecksTellTheUserWhy)
{
    world.exec("UPDATE relations SET relationship = 10 WHERE id = 1");
    auto user = makePerson(5, 5, 2, 60.0f);
    PlayerId = 5;
    auto club = clubWith({user});
    struct Case {
        int selection;
        float confidence, alcohol;
        std::vector<std::string> messages;
    } cases[] = {
        {12, 80.0f, 0.0f, {"CMESSAGE_PREMATCH_ONBENCH"}},
        {99, 10.0f, 0.0f, {"CMESSAGE_PREMATCH_CONFIDENCE", "CMESSAGE_PREMATCH_BOSSRELATIONSHIP"}},
        {4, 80.0f, 95.0f, {"CMESSAGE_PREMATCH_DRUNK"}},
        {4, 80.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        // Messages pile up from call to call, so each case starts with an empty record.
        ui.messages.clear();
        user->m_SelectionNo = c.selection;
        user->m_Confidence = c.confidence;
        user->m_Alcohol = c.alcohol;
        club->CheckIfSelectedForMatch();
        EXPECT_EQ(ui.messages, c.messages) << c.selection;
    }
    EXPECT_EQ(services.relations[1], -10.0f);

    // Not in his national squad: asked whether to watch; No plays it without him.
    PlayerId = 77;
    club->m_NationalTeam = 1;
    ui.answer = 0;
    club->CheckIfSelectedForMatch();
    EXPECT_EQ(ui.asked, (std::vector<std::string>{"CMESSAGE_PREMATCH_NOTSELECTED"}));
    EXPECT_EQ(match.playedWithoutUser, 1);
    club->m_NationalTeam = 0;
    // The question belongs to national teams only. The count staying at 1 shows that the same
    // absence from a club squad passes in silence.
    club->CheckIfSelectedForMatch(); // not in his club's squad: nothing
    EXPECT_EQ(ui.asked.size(), 1u);
    PlayerClass = 2; // a manager is never checked
    PlayerId = 5;
    ui.messages.clear();
    // Number 12 brought the bench message in the first case, so silence here is due to PlayerClass
    // alone.
    user->m_SelectionNo = 12;
    club->CheckIfSelectedForMatch();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ClubTest, PersonalityBalanceHarmonyAndFigures)
{
    // One value serves as ego, intelligence and flamboyance alike, so the squad's mean is easy to
    // read from the list.
    auto squadOf = [&](std::initializer_list<int> values) {
        std::vector<TPerson::Ptr> s;
        int id = 0;
        for (int v : values) {
            s.push_back(makePerson(++id, 5, 2, 50.0f));
            s.back()->m_Ego = s.back()->m_Intelligence = s.back()->m_Flamboyance = v;
        }
        return clubWith(s);
    };
    // The results fit 100 less twice the distance of the mean from 50. A mean of 50 gives 100,
    // whether from 50 and 50 or from 40 and 60; a mean of 80 gives 100 - 60 = 40, and 0 gives 0.
    EXPECT_EQ(squadOf({50, 50})->CalculatePersonalityBalance(), 100);
    EXPECT_EQ(squadOf({40, 60})->CalculatePersonalityBalance(), 100);
    EXPECT_EQ(squadOf({0, 0, 0, 0})->CalculatePersonalityBalance(), 0);
    EXPECT_EQ(squadOf({80})->CalculatePersonalityBalance(), 40);
    TClub none;
    // With no squad list both figures fall back to the neutral 50 instead of dividing by nothing.
    none.l_Squad.Drop();
    EXPECT_EQ(none.CalculatePersonalityBalance(), 50);
    EXPECT_EQ(none.GetPersonalityBalance(1), 50.0f);

    auto club = squadOf({30, 60});
    // Only one trait of one person changes: flamboyance averages (90 + 60) / 2 = 75 while the
    // other two stay at 45. Harmony is the mean of the three, 55. An unknown kind such as 4 gives
    // 0.
    club->l_Squad[0]->m_Flamboyance = 90;
    EXPECT_EQ(club->GetPersonalityBalance(1), 45.0f);
    EXPECT_EQ(club->GetPersonalityBalance(3), 75.0f);
    EXPECT_EQ(club->GetPersonalityBalance(4), 0.0f);
    club->UpdateHarmony();
    EXPECT_FLOAT_EQ(club->m_Harmony, (45.0f + 75.0f + 45.0f) / 3.0f);

    auto a = club->l_Squad[0], b = club->l_Squad[1];
    // Number 0 is in the eleven and 13 on the bench, so only a enters the averages.
    a->m_SelectionNo = 0;
    b->m_SelectionNo = 13;
    a->m_EnergyF = 99.9f;
    a->m_AbConsistency = 65;
    EXPECT_EQ(club->CountFirstTeam(), 1);
    EXPECT_EQ(club->CountSubs(), 1);
    // The sum is cut to a whole number and divided by 11 as an integer, however few persons are in
    // the team. 99.9 becomes 99 and gives 9, and a consistency of 65 gives 5, not 5.9.
    EXPECT_EQ(club->GetAverageEnergyOfTeam(), 9.0f); // 99 / 11
    EXPECT_EQ(club->GetAverageConsistencyOfTeam(), 5.0f);
    const float rating = club->GetAverageRatingOfTeam();
    EXPECT_EQ(rating, static_cast<float>(static_cast<int>(a->m_SelectionRating) / 11));
}

TEST_F(ClubTest, MostNeededPosition)
{
    // The search asks for one person per place before it asks for a second. Side 4 covers left and
    // right-hand duties only in part: with second position 3 it fills the left back's place, so
    // the right back, side 1, is next. Side 6 leaves no side open, so the last case moves on to a
    // second keeper.
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> squad; // position, second position, side
        int pos, side;
    } cases[] = {
        {"no keeper", {}, 1, 0},
        {"no left back", {{1, 0, 2}, {3, 0, 2}, {5, 0, 2}, {7, 0, 2}}, 3, 0},
        {"second position counts", {{1, 0, 2}, {5, 3, 4}, {7, 0, 2}}, 3, 1},
        {"a second of each then", {{1, 0, 2}, {3, 0, 6}, {6, 5, 6}, {7, 0, 2}}, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<TPerson::Ptr> s;
        int id = 0;
        for (const auto& [pos, second, side] : c.squad) {
            s.push_back(makePerson(++id, pos, side, 50.0f));
            s.back()->m_SecondPosition = second;
        }
        auto club = clubWith(s);
        // Both fields start at -1, so an expected side of 0 cannot be a leftover.
        club->m_Pos_Priority = club->m_Side_Priority = -1;
        club->UpdateRequiredPosition();
        EXPECT_EQ(club->m_Pos_Priority, c.pos) << c.what;
        EXPECT_EQ(club->m_Side_Priority, c.side) << c.what;
    }
}

TEST_F(ClubTest, SortingListingAndInternationalSelection)
{
    for (auto [id, strength, name] : {std::tuple(1, 50, "Bravo"), std::tuple(2, 70, "Alpha"), std::tuple(3, 60, "Charlie")}) {
        auto c = TClub::CreateDummyClub(id);
        c->m_Strength = strength;
        c->m_Name = name;
    }
    auto order = [] {
        std::vector<int> ids;
        for (const auto& c : TClub::list) ids.push_back(c->m_Id);
        return ids;
    };
    // m_SortBy is shared by all clubs and picks the key. With the same argument true, strength
    // runs from high to low (70, 60, 50) but names from A onwards.
    TClub::m_SortBy = 0;
    TClub::list.Sort(true);
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1}));
    TClub::m_SortBy = 1;
    TClub::list.Sort(true);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
    TClub::m_SortBy = 7; // unknown: unchanged
    TClub::list.Sort(false);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));

    auto a = makePerson(11, 5, 2, 50.0f), b = makePerson(12, 1, 2, 50.0f);
    a->m_SelectionNo = 4;
    b->m_SelectionNo = 0;
    auto club = clubWith({a, b});
    std::ostringstream out;
    club->ListSquad(&out);
    // The list follows the selection number and not the order in which the persons were given: b
    // with 0 comes before a with 4. The leading count starts at 1, and lines end in CR LF.
    EXPECT_EQ(out.str(), "Lambeth\r\n1,P0,12,First12 Last12\r\n2,P4,11,First11 Last11\r\n");
    EXPECT_EQ(club->ListSquad(nullptr), 0);

    for (int id : {11, 12}) {
        world.insert("person", {{"id", id}});
        world.addPersonRows(id);
    }
    // Both persons get the date, but only the user's own call-up makes news, hence one item for
    // two persons.
    PlayerId = 12;
    club->SetInternationalSelection(5000);
    EXPECT_EQ(a->m_InternationalSelection, 5000);
    EXPECT_EQ(b->m_InternationalSelection, 5000);
    ASSERT_EQ(ui.news.size(), 1u);
    EXPECT_EQ(ui.news[0].key, "CNEWS_INTSELECTION");
    EXPECT_EQ(ui.news[0].personId, 12);
    EXPECT_EQ(ui.news[0].type, 4);
    EXPECT_EQ(ui.news[0].sound, 3);
}
