// Every change to a relationship: clash scaling, the zero-start rule,
// clamping, achievements, tips, end events and the confidence cap.
#include "game/life/confidence.h"
#include "game/life/relationships.h"
#include "life_fixture.h"

#include <gtest/gtest.h>

namespace {

using RelationshipTest = LifeTest;

// The cases pin both limits: 34 is the first mild clash and 67 the first strong one, while 33
// leaves the change as it is. A mild clash multiplies a gain by 0.75 and a loss by 1.5, so from 50
// a change of 10 gives 57.5 and one of -10 gives 35.
TEST_F(RelationshipTest, TheBossClashScalesGainsDownAndLossesUp)
{
    struct Case {
        int clash;
        float change, stored;
    };
    const Case cases[] = {
        {70, 10, 55}, {70, -10, 30},   // strong clash: halved gains, doubled losses
        {40, 10, 57.5}, {40, -10, 35}, // mild
        {67, 10, 55}, {34, 10, 57.5}, {33, 10, 60}, {33, -10, 40}, {0, -10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clash) + " / " + std::to_string(c.change));
        // The user's traits are 10, so adding the wanted clash to 10 produces exactly that gap;
        // the assertion below confirms it before the scaling is tested.
        setTraits(kManager, 10.0f + c.clash);
        ASSERT_EQ(GetPersonalityClash(kUser, kManager), c.clash);
        setRelation(Relation::Boss, 50);
        UpdateRelationship(Relation::Boss, c.change);
        EXPECT_FLOAT_EQ(relation(Relation::Boss), c.stored);
    }
}

TEST_F(RelationshipTest, TheTeamClashAveragesTheClubsGroupAndTheSlotGameSkipsIt)
{
    // Two of classification 1 at the club: their average is what counts.
    addPerson(41, kClub, 1, 0);
    // The starting trait of 0 does not matter, as each case sets both team-mates anew. The user
    // and the manager have other classifications and stay out of the average.
    addPerson(42, kClub, 1, 0);
    struct Case {
        float mates; // both team-mates' traits (the user's are 10)
        int skip, club;
        float change, stored;
    };
    // The team limits lie lower than the boss's: scaling starts at a clash of 26 and becomes
    // strong at 51. The factors are the same, so mates at 61 against the user's 10 turn a loss of
    // 10 into 20, leaving 30.
    const Case cases[] = {
        {61, 0, kClub, 10, 55},  {61, 0, kClub, -10, 30},   // clash 51
        {60, 0, kClub, 10, 57.5}, {60, 0, kClub, -10, 35},  // 50
        {36, 0, kClub, 10, 57.5},                           // 26
        {35, 0, kClub, 10, 60},  {35, 0, kClub, -10, 40},   // 25: unscaled
        {90, 1, kClub, 10, 60},  {90, 1, kClub, -10, 40},   // slot game prize: never scaled
        {10, 1, 0, 10, 50},      {10, 0, 0, -10, 50},       // no club: no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mates) + " skip " + std::to_string(c.skip) + " club " +
                     std::to_string(c.club) + " / " + std::to_string(c.change));
        setTraits(41, c.mates);
        setTraits(42, c.mates);
        PlayerClubId = c.club;
        setRelation(Relation::Team, 50);
        // The slot game flag is the fourth argument; the third is the skip flag that the end
        // events use, and stays 0 here.
        UpdateRelationship(Relation::Team, c.change, 0, c.skip);
        EXPECT_FLOAT_EQ(relation(Relation::Team), c.stored);
    }
    // A club without such persons averages 1s.
    EXPECT_EQ(GetPlayerToTeamPersonalityClash(kUser, 99), 9);
}

TEST_F(RelationshipTest, WithoutAClubBossTeamAndFansStayButConfidenceFollowsTheCap)
{
    // The club is cleared in the person's row as well as in the global, so the two agree that the
    // user has none.
    db.Execute("UPDATE person SET club = 0 WHERE id = ?", kUser);
    PlayerClubId = 0;
    // fans, family and friends 50, no girlfriend: the cap is 50.
    ASSERT_FLOAT_EQ(confidence(), 75);
    // The first pass brings confidence down from 75 to the cap of 50; the later passes show that
    // it stays there.
    for (int id : {Relation::Boss, Relation::Team, Relation::Fans}) {
        SCOPED_TRACE(id);
        lifeUi.bars = 0;
        UpdateRelationship(id, 20);
        EXPECT_FLOAT_EQ(relation(id), 50);
        EXPECT_EQ(lifeUi.bars, 1); // rewritten and shown all the same
        EXPECT_FLOAT_EQ(confidence(), 50);
    }
}

// A change of 30 is ignored at zero and one of 60 is taken in full. The ignored call must leave no
// trace at all: no message, no redrawn bars and no cap on confidence.
TEST_F(RelationshipTest, SponsorsAndGirlfriendAtZeroStartOnlyWithABigChange)
{
    for (int id : {Relation::Sponsors, Relation::Girlfriend}) {
        SCOPED_TRACE(id);
        setRelation(id, 0);
        // Assigning a new object clears the counters and recorded messages of the previous pass
        // together.
        lifeUi = LifeUi();
        SetScreens(&lifeUi);
        // The accepted change of the previous pass may have capped confidence, so it goes back
        // above the cap of 50; otherwise the check for 75 could not show that the cap was left
        // alone.
        db.Execute("UPDATE personhealth SET confidence = 75 WHERE id = ?", kUser);
        UpdateRelationship(id, 30);
        EXPECT_FLOAT_EQ(relation(id), 0);
        EXPECT_TRUE(lifeUi.messages.empty());
        EXPECT_EQ(lifeUi.bars, 0);
        EXPECT_FLOAT_EQ(confidence(), 75); // not even the cap applied
        UpdateRelationship(id, 60);
        EXPECT_FLOAT_EQ(relation(id), 60);
        EXPECT_EQ(lifeUi.sliders, id == Relation::Girlfriend ? 1 : 0);
    }
}

// Starting at 95, a gain of 10 would reach 105 and is held at 100. The second gain starts from 100
// and must not add another achievement.
TEST_F(RelationshipTest, ReachingAHundredAwardsItsAchievementOnce)
{
    struct Case {
        int id, achievement; // 0: none
    };
    const Case cases[] = {{1, 37}, {2, 38}, {3, 39}, {4, 40}, {5, 42}, {6, 43}, {7, 0},
                          {8, 41}, {9, 44}, {10, 0}, {11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Children need a details value of at least 1 here, since their relationship does not move
        // while there are none.
        setRelation(c.id, 95, c.id == Relation::Children ? 1 : 0);
        // Awards from earlier cases stay in the table, so the count is taken again for each case
        // and only the difference is checked.
        const int before = count("SELECT COUNT(*) FROM achievements WHERE awarded > 0");
        UpdateRelationship(c.id, 10);
        EXPECT_FLOAT_EQ(relation(c.id), 100);
        UpdateRelationship(c.id, 10);
        EXPECT_EQ(count("SELECT COUNT(*) FROM achievements WHERE awarded > 0"), before + (c.achievement ? 1 : 0));
        if (c.achievement) EXPECT_GT(awarded(c.achievement), 0);
    }
}

// Each case drops a relationship from 1.6 to its end and checks the messages, the transfer
// listing, the children, the sponsor deals and the spend slider together, so a side effect on the
// wrong relationship shows up too.
TEST_F(RelationshipTest, EndEvents)
{
    // Two deals are signed so that the sponsors' end can cost one and still leave one.
    sign(2, 5200);
    sign(5, 10400);
    struct Case {
        const char* name;
        int id, playerClass, listed, children, skip;
        std::vector<std::string> messages;
        int listedAfter;
    };
    const Case cases[] = {
        {"boss, not listed", 1, 0, 0, 0, 0, {"CMESSAGE_RELATIONEND_BOSS"}, 1},
        {"boss, already listed", 1, 0, 1, 0, 0, {}, 1},
        {"boss, wanted elsewhere", 1, 0, 2, 0, 0, {"CMESSAGE_RELATIONEND_BOSS"}, 1},
        {"boss, listed by request", 1, 0, 3, 0, 0, {"CMESSAGE_RELATIONEND_BOSS"}, 1},
        {"boss, retiring", 1, 0, 4, 0, 0, {}, 4},
        {"boss of a player-manager", 1, 1, 0, 0, 0, {}, 0},
        {"girlfriend", 7, 0, 0, 0, 0, {"CMESSAGE_RELATIONEND_GIRLFRIEND"}, 0},
        {"girlfriend with children", 7, 0, 0, 2, 0, {"CMESSAGE_RELATIONEND_GIRLFRIENDWITHCHILDREN"}, 0},
        {"the user leaves her", 7, 0, 0, 2, 1, {}, 0},
        {"sponsors", 4, 0, 0, 0, 0, {"CMESSAGE_RELATIONEND_SPONSORS"}, 0},
        {"sponsors, left by the user", 4, 0, 0, 0, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMessageTip::SetUpMessageTipDatabase();
        // Has to follow the set-up of the tips, which would otherwise come after the switch and
        // could replace it.
        TMessageTip::TipsOff(); // tips would show too
        lifeUi.messages.clear();
        lifeUi.sliders = 0;
        PlayerClass = c.playerClass;
        db.Execute("UPDATE personcontract SET transferlisted = ? WHERE id = ?", c.listed, kUser);
        // Written before the tested relationship, with the count in details: when she leaves and
        // there are children, their relationship falls from 30 to 20.
        setRelation(Relation::Children, 30, c.children);
        setRelation(c.id, 1.6f);
        // Read again for each case, because an earlier sponsor case has already ended a deal.
        const int deals = TSponsor::CountSponsors();
        UpdateRelationship(c.id, -1, c.skip); // 0.6 is stored as 0: an end
        EXPECT_EQ(lifeUi.keys(), c.messages);
        EXPECT_EQ(count("SELECT transferlisted FROM personcontract WHERE id = 10"), c.listedAfter);
        EXPECT_FLOAT_EQ(relation(Relation::Children), c.children && !c.skip ? 20 : 30);
        if (c.id == Relation::Sponsors) {
            EXPECT_EQ(TSponsor::CountSponsors(), c.skip ? deals : deals - 1);
            // Losing a deal restarts the sponsors at 10, while a parting by the user leaves them
            // at 0 and keeps the deals.
            EXPECT_FLOAT_EQ(relation(Relation::Sponsors), c.skip ? 0 : 10);
        } else {
            EXPECT_FLOAT_EQ(relation(c.id), 0);
        }
        if (c.id == Relation::Girlfriend) {
            EXPECT_EQ(lifeUi.sliders, c.skip ? 0 : 1);
        }
    }
    PlayerClass = 0;
}

// A tip needs a start of 20 or more and an end below it: 20 to 19.5 counts, 19 to 14 does not.
TEST_F(RelationshipTest, LowTipsOnlyWhenCrossingTwenty)
{
    struct Case {
        int id, playerClass;
        float from, change;
        const char* tip; // "" none
    };
    const Case cases[] = {
        {5, 0, 25, -10, "CMESSAGETIP_RELATIONLOW_FAMILY"},
        {5, 0, 20, -0.5f, "CMESSAGETIP_RELATIONLOW_FAMILY"},
        {5, 0, 19, -5, ""},  // already below
        {5, 0, 30, -5, ""},  // stays above
        {8, 0, 25, -10, "CMESSAGETIP_RELATIONLOW_MEDIA"},
        {3, 0, 25, -10, "CMESSAGETIP_RELATIONLOW_FANS"},
        {3, 2, 25, -10, ""}, // a manager's fans give no tip
        {9, 0, 25, -10, ""}, // no tip for the national boss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " from " + std::to_string(c.from));
        // Two cases expect the same family tip, so each starts from a newly set up tip table.
        TMessageTip::SetUpMessageTipDatabase();
        lifeUi.messages.clear();
        PlayerClass = c.playerClass;
        setRelation(c.id, c.from);
        UpdateRelationship(c.id, c.change);
        // An empty string begins with its terminating zero, so the test of the first character
        // picks the empty list.
        EXPECT_EQ(lifeUi.keys(), *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
    PlayerClass = 0;
}

// The caps fit the sum of the four values divided by three, held between 1 and 100: four times 60
// gives 80, and four times 100 would give 133 but stops at 100.
TEST_F(RelationshipTest, ConfidenceStaysBetweenZeroAndTheCap)
{
    struct Case {
        float fans, family, friends, girlfriend;
        float cap;
    };
    const Case caps[] = {{0, 0, 0, 0, 1}, {30, 30, 30, 0, 30}, {60, 60, 60, 60, 80}, {100, 100, 100, 100, 100},
                         {1, 0, 0, 0, 1}};
    for (const Case& c : caps) {
        setRelation(Relation::Fans, c.fans);
        setRelation(Relation::Family, c.family);
        setRelation(Relation::Friends, c.friends);
        setRelation(Relation::Girlfriend, c.girlfriend);
        EXPECT_FLOAT_EQ(GetMaxConfidenceLevel(), c.cap) << c.fans << " " << c.girlfriend;
    }
    for (int id : {Relation::Fans, Relation::Family, Relation::Friends}) setRelation(id, 50);
    setRelation(Relation::Girlfriend, 0); // cap 50
    // These calls build on one another: 75 plus 10 is cut to 50, then 40, then held at 0, so the
    // later gain of 40 ends at 40.
    EXPECT_FLOAT_EQ(UpdateConfidence(10), 50);
    EXPECT_FLOAT_EQ(UpdateConfidence(-10), 40);
    EXPECT_FLOAT_EQ(UpdateConfidence(-100), 0);
    EXPECT_FLOAT_EQ(confidence(), 0);
    UpdateConfidence(40);
    ASSERT_FALSE(lifeUi.confidence.empty());
    EXPECT_EQ(lifeUi.confidence.back().person, kUser);
    EXPECT_EQ(lifeUi.confidence.back().value, 40);
    EXPECT_EQ(lifeUi.confidence.back().text, "Confidence 40% (Maximum 50%)");
    // The manager still has the starting 75, and his text names no maximum.
    EXPECT_EQ(ConfidenceBarText(kManager), "Confidence 75%");
}

// The details column decides, not the relationship value: 1 in the girlfriend's row means married,
// and the children's row holds their number.
TEST_F(RelationshipTest, MarriageAndChildrenComeFromTheDetails)
{
    EXPECT_EQ(Married(), 0);
    EXPECT_EQ(GetNoofChildren(), 0);
    setRelation(Relation::Girlfriend, 80, 1);
    setRelation(Relation::Children, 40, 3);
    EXPECT_EQ(Married(), 1);
    EXPECT_EQ(GetNoofChildren(), 3);
    // Children without children do not change.
    setRelation(Relation::Children, 40, 0);
    UpdateRelationship(Relation::Children, 10);
    EXPECT_FLOAT_EQ(relation(Relation::Children), 40);
}

} // namespace
