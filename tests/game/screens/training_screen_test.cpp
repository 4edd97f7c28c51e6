// The training screen on a small career: the off-season factor, gym
// workouts, the purchases and their button states, training matches and
// challenges with and without the 3D match.
#include "app/locale.h"
#include "game/life/relationships.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/user_cash.h"
#include "game/screens/person_panels.h"
#include "game/screens/training_screen.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/navigation.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "life_screen_support.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

// A 3D match that plays every training: it records what it was given and
// drains energy as a match would.
class TFakeTrainingMatch : public TMatchDaySeams {
public:
    // One entry for each call of PlayTrainingMatch, copied while the match runs, so that a test
    // can check the state at that moment after the button handler has moved on.
    struct Call {
        int matchType, home, away, challenge;
        bool briefed; // the briefing panel shown to the match
    };
    std::vector<Call> calls;
    // Energy the fake match takes off the user. Tests change it between clicks to tell the match's
    // own drain from a cost the screen sets.
    float drain = 35;
    // The answer given back to the screen. With 0 the screen treats the match as not played and
    // resolves the training itself.
    int played = 1;
    int PlayTrainingMatch(TFixture& fixture, int challengeType) override
    {
        // The briefing panel is sampled here because it is hidden again by the time the button
        // handler returns. The pointer is tested first, so a call without the panel counts as not
        // briefed.
        calls.push_back({fixture.m_MatchType, fixture.m_HomeTeam, fixture.m_AwayTeam, challengeType,
                         pan_TrainingChallenge && pan_TrainingChallenge->gHidden == 0});
        // The drain goes straight to the database before returning, as the screen works from the
        // stored energy afterwards: 80 with a drain of 35 is 45 when control comes back.
        const float energy = GetDatabaseFloat("energy", "personhealth", PlayerId);
        UpdateDatabaseFloat("personhealth", "energy", energy - drain, PlayerId);
        return played;
    }
};

// Common start of the tests: an outfield player with his trained abilities at 50, energy and free
// time 80, confidence 40, the next fixture 10 days off (cost factor 1) and 3D training off. Each
// test changes only what it is about, so the expected numbers below are counted from these values.
class TrainingScreenTest : public LifeScreenTest {
protected:
    void SetUp() override
    {
        LifeScreenTest::SetUp();
        SetUpPersonGlobals();
        SetUpTrainingGlobals();
        AddTrainingDispatchRows();
        // The two machine levels differ in gain and cost: level 1 gives 0.4 for 10 energy and 10
        // free time, level 2 gives 1.0 for 20 and 20. The expected values of the tests are worked
        // out from these six numbers.
        cGymProgression1 = 0.4f;
        cGymProgression2 = 1.0f;
        cGymEnergyCost1 = 10;
        cGymEnergyCost2 = 20;
        cGymTimeCost1 = 10;
        cGymTimeCost2 = 20;
        // Competition 11 has a fixtures table of its own, fixtures11, which fixtureIn() empties
        // and fills.
        world->insert("competition", {{"id", 11}, {"level", 0}, {"simulate", 1}});
        CreateFixturesTable(11);
        SelectCompetitionsAll(0);
        // Two more clubs of the user's nation, one weaker, and one abroad.
        world->insert("club", {{"id", 8}, {"name", "Weaker"}, {"nation", 1}, {"strength", 60}});
        world->insert("club", {{"id", 9}, {"name", "Stronger"}, {"nation", 1}, {"strength", 110}});
        // It has the strength of club 8, so only its nation can keep it out of a draw.
        world->insert("club", {{"id", 12}, {"name", "Abroad"}, {"nation", 2}, {"strength", 60}});
        // With the abilities level at 50, a gain is simply the stored value minus 50. Position 5
        // is an outfield one; the challenge test switches to 1 for the goalkeeper.
        db.Execute("UPDATE person SET position = 5, tacklingF = 50, shootingF = 50, passingF = 50, headingF = 50, "
                   "crossingF = 50, dribblingF = 50, setpieceF = 50, weakfootF = 50, flairF = 50, controlF = 50, "
                   "positioningF = 50, visionF = 50, paceF = 50, accelerationF = 50, strengthF = 50, staminaF = 50, "
                   "aggression = 50, determination = 50, consistency = 50, potentialF = 60 WHERE id = ?",
                   kUser);
        setHealth(80, 80, 40);
        fixtureIn(10);
        setTrainingIn3D(false);
    }
    void TearDown() override
    {
        // The fake match is a local variable of the test body and is already gone here, so the
        // global pointer to it has to be dropped.
        SetMatchDaySeams(nullptr);
        // The viewed person and the two lists are globals that outlive the test; left filled, they
        // would carry this career into the next one.
        ViewPerson.reset();
        TCompetition::list.Clear();
        TFixture::list.Clear();
        LifeScreenTest::TearDown();
    }
    void setHealth(float energy, float freeTime, float confidence)
    {
        db.Execute("UPDATE personhealth SET energy = ?, freetime = ?, confidence = ? WHERE id = ?", energy, freeTime,
                   confidence, kUser);
    }
    // This and ability() read the stored row and not ViewPerson, so they show what the screen has
    // really saved.
    float health(const char* column) { return GetDatabaseFloat(column, "personhealth", kUser); }
    float ability(const char* column) { return GetDatabaseFloat(column, "person", kUser); }
    // The user's club's only fixture, days after the game date (none: -1).
    void fixtureIn(int days)
    {
        // The old fixture goes first, otherwise an earlier call's date could still be the next
        // one. With -1 the table stays empty.
        db.Execute("DELETE FROM fixtures11");
        if (days < 0) return;
        const TDateTime d = TDateTime::Add("D", days, dateGame);
        db.Execute("INSERT INTO fixtures11 VALUES (1, ?, ?, ?, 1, 0, 1, 0, ?, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0)", d.Year,
                   d.Month, d.Day, kClub);
    }
    // On, the training buttons go through PlayTrainingMatch; off, the screen works out the result
    // at once.
    void setTrainingIn3D(bool on) { db.Execute("UPDATE gameoptions SET optraining3D = ? WHERE id = 1", on ? 1 : 0); }
    void open()
    {
        ShowScreen("trainingscreen", "");
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures.
        ASSERT_EQ(vek_ScreenName(), "trainingscreen");
    }
    // Without a message the result is an empty string, so a silent button shows up as a failed
    // comparison and not as a read from an empty list.
    std::string lastMessage() const { return lifeUi.messages.empty() ? "" : lifeUi.messages.back().key; }
};

TEST_F(TrainingScreenTest, OffSeasonFactorByTheNextFixture)
{
    // Both sides of each limit: up to 30 days the factor is 1, from 31 to 60 it is 2, and from 61
    // on, or with no fixture at all, it is 3.
    const std::vector<std::pair<int, int>> cases = {{-1, 3}, {61, 3}, {60, 2}, {31, 2}, {30, 1}, {0, 1}};
    for (const auto& [days, factor] : cases) {
        fixtureIn(days);
        EXPECT_EQ(CheckOffSeason(), factor) << days;
    }
    // A played fixture is no next fixture.
    fixtureIn(10);
    // At 10 days the factor would be 1. With a result the fixture no longer counts, which leaves
    // the same case as an empty table.
    db.Execute("UPDATE fixtures11 SET result = 1");
    EXPECT_EQ(CheckOffSeason(), 3);
}

TEST_F(TrainingScreenTest, GymWorkoutCostsByLevelAndSeason)
{
    // Shop items 42 and 43 are the equipment of machines 1 and 2, the two levels of the pace
    // machine. Without them each row would end in the missing equipment message.
    db.Execute("UPDATE shopitems SET owned = 1 WHERE id IN (42, 43)");
    struct Case {
        int machine, fixtureDays;
        float energy, freeTime;
        const char* message;
        float energyAfter, freeTimeAfter, paceAfter;
    };
    // The season factor multiplies both costs but not the gain. In the row {2, 61, 70, 80} the
    // costs are 20 x 3 = 60, so energy goes from 70 to 10 and free time from 80 to 20, while pace
    // still rises by 1.0 to 51. In the row with 29 free time the energy would do, but 10 x 3 = 30
    // free time is needed.
    const Case cases[] = {
        // Energy equal to the cost is enough; the energy stays at least 1.
        {1, 10, 10, 80, "CMESSAGE_GYMINCREASE_PACE", 1, 70, 50.4f},
        {2, 10, 50, 80, "CMESSAGE_GYMINCREASE_PACE", 30, 60, 51},
        // 31 days away: doubled; 61 days: tripled.
        {1, 31, 19, 80, "CMESSAGE_ENERGYLOW", 19, 80, 50},
        {1, 31, 20, 80, "CMESSAGE_GYMINCREASE_PACE", 1, 60, 50.4f},
        {1, 61, 50, 29, "CMESSAGE_NOFREETIME", 50, 29, 50},
        {2, 61, 70, 80, "CMESSAGE_GYMINCREASE_PACE", 10, 20, 51},
        {2, 61, 59, 80, "CMESSAGE_ENERGYLOW", 59, 80, 50},
    };
    for (const Case& c : cases) {
        // A completed workout raises pace and determination, so both go back to 50 to keep the
        // rows independent of each other.
        db.Execute("UPDATE person SET paceF = 50, determination = 50 WHERE id = ?", kUser);
        setHealth(c.energy, c.freeTime, 40);
        fixtureIn(c.fixtureDays);
        // Cleared so that a message of the row before cannot pass for this one's.
        lifeUi.messages.clear();
        ButtonGym(c.machine);
        // The success keys start with CMESSAGE_GYM and the refusals in the table do not.
        // Determination may rise by 1 only when the workout took place.
        const bool done = std::string(c.message).rfind("CMESSAGE_GYM", 0) == 0;
        EXPECT_EQ(lastMessage(), c.message) << c.machine << " " << c.fixtureDays;
        EXPECT_FLOAT_EQ(health("energy"), c.energyAfter) << c.machine << " " << c.fixtureDays;
        EXPECT_FLOAT_EQ(health("freetime"), c.freeTimeAfter) << c.machine << " " << c.fixtureDays;
        EXPECT_NEAR(ability("paceF"), c.paceAfter, 1e-4) << c.machine << " " << c.fixtureDays;
        EXPECT_EQ(GetDatabaseInt("determination", "person", kUser), done ? 51 : 50);
    }
}

TEST_F(TrainingScreenTest, GymRefusalsAndTheEnhancedGain)
{
    open();
    // Not owned: dimmed, and a click says why.
    EXPECT_EQ(btn_Gym_Strength1->gAlpha, 0.5f);
    // Machine 5 is the level 1 strength machine. A dimmed machine still takes the click and gives
    // a reason, unlike the dimmed purchase buttons, which ignore it.
    ButtonGym(5);
    EXPECT_EQ(lastMessage(), "CMESSAGE_NOGYMEQUIPMENT");
    EXPECT_FLOAT_EQ(ability("strengthF"), 50);

    db.Execute("UPDATE shopitems SET owned = 1 WHERE id = 46");
    // The equipment was written past the screen, so the panel has to be set up again to show it.
    // Item 46 belongs to machine 5 alone: the level 2 machine beside it stays dimmed.
    SetUpPanel_Gym();
    EXPECT_EQ(btn_Gym_Strength1->gAlpha, 1.0f);
    EXPECT_EQ(btn_Gym_Strength2->gAlpha, 0.5f);
    db.Execute("UPDATE personhealth SET injurylength = 3 WHERE id = ?", kUser);
    // The machine is owned and energy is plentiful, so only the injury can stop this workout. The
    // unchanged 80 shows that a refusal costs nothing.
    ButtonGym(5);
    EXPECT_EQ(lastMessage(), "CMESSAGE_NOTRAININGWHENINJURED");
    EXPECT_FLOAT_EQ(health("energy"), 80);

    // On enhancers a level-1 workout at progression 0.4 gives 1.0.
    db.Execute("UPDATE personhealth SET injurylength = 0, drugs = 50 WHERE id = ?", kUser);
    ButtonGym(5);
    EXPECT_EQ(lastMessage(), "CMESSAGE_GYMINCREASE_STRENGTH");
    // The message carries the gain really given, not the configured 0.4.
    EXPECT_EQ(lifeUi.messages.back().item, "+1.0");
    EXPECT_NEAR(ability("strengthF"), 51.0f, 1e-4);
    // The screen's person holds the workout, so a later save keeps it.
    ASSERT_TRUE(ViewPerson);
    EXPECT_NEAR(ViewPerson->m_AbStrengthF, 51.0f, 1e-4);
    EXPECT_EQ(ViewPerson->m_AbDetermination, 51);
}

TEST_F(TrainingScreenTest, PurchaseButtonStates)
{
    open();
    // As a day number the date can be stored in an integer column, and the days since the last
    // energy drink are a plain subtraction.
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    struct Case {
        float drugs, alcohol, energy;
        int lastDrinkDaysAgo;
        // Expected alpha of the four buttons: 1 is available, 0.5 is dimmed.
        float buy, rehab, drink, nrg;
    };
    // The limits lie between neighbouring rows. Drugs and alcohol behave as whole numbers: 90.5
    // still allows buying and 91 does not, 99.5 still allows a drink and 100 does not, 0.5 is too
    // little for rehab and 1 is enough. Energy keeps its fraction: 99 allows the energy drink,
    // 99.5 does not. Apart from energy, the last energy drink must be at least 5 days back, so 4
    // dims the button.
    const Case cases[] = {
        {0, 0, 50, 100, 1, 0.5f, 1, 1},      {90, 99, 99, 5, 1, 1, 1, 1},
        {90.5f, 99.5f, 99.5f, 5, 1, 1, 1, 0.5f}, {91, 100, 100, 100, 0.5f, 1, 0.5f, 0.5f},
        {0.5f, 0, 50, 4, 1, 0.5f, 1, 0.5f},  {1, 0, 50, 0, 1, 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        db.Execute("UPDATE personhealth SET drugs = ?, alcohol = ?, energy = ? WHERE id = ?", c.drugs, c.alcohol,
                   c.energy, kUser);
        UpdateDatabaseInt("gamedata", "lastnrg", today - c.lastDrinkDaysAgo, 1);
        UpdateTrainingHealthPanel(kUser);
        const std::string at = std::to_string(c.drugs) + " " + std::to_string(c.alcohol) + " " +
                               std::to_string(c.energy) + " " + std::to_string(c.lastDrinkDaysAgo);
        EXPECT_EQ(btn_Drugs_Buy->gAlpha, c.buy) << at;
        EXPECT_EQ(btn_Drugs_Rehab->gAlpha, c.rehab) << at;
        EXPECT_EQ(btn_Alcohol_Buy->gAlpha, c.drink) << at;
        EXPECT_EQ(btn_NRG_Buy->gAlpha, c.nrg) << at;
    }
}

TEST_F(TrainingScreenTest, EnhancersAndRehab)
{
    setCash(200000);
    open();
    ButtonDrugsBuy();
    EXPECT_EQ(lifeUi.messages.back().key, "CMESSAGE_DRUGS_BUY");
    EXPECT_EQ(lifeUi.messages.back().amount, 5000);
    EXPECT_FLOAT_EQ(health("drugs"), 100);
    // The price is 5000: 200000 - 5000 = 195000.
    EXPECT_EQ(GetCash(), 195000);
    EXPECT_EQ(btn_Drugs_Buy->gAlpha, 0.5f);
    EXPECT_EQ(btn_Drugs_Rehab->gAlpha, 1.0f);

    // Rehab: at least 7 days out; a longer injury stays as it is.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{10, 10}, {3, 7}, {0, 7}}) {
        // Rehab costs 20 points with the boss, so the relation starts at 50 in every round and has
        // to end at 30.
        setRelation(Relation::Boss, 50);
        // Injury type 4 serves as a marker. It survives when the 10 day injury is kept, and
        // becomes 1 when rehab sets its own 7 days over an injury of 3 or 0.
        db.Execute("UPDATE personhealth SET drugs = 100, injurylength = ?, injurytype = 4 WHERE id = ?", before,
                   kUser);
        // The round before left the rehab button dimmed, as drugs were at 0, and a dimmed button
        // ignores the click. The panel has to read the new values first.
        UpdateTrainingHealthPanel(kUser);
        setCash(200000);
        ButtonDrugsRehab();
        EXPECT_FLOAT_EQ(health("drugs"), 0) << before;
        EXPECT_EQ(GetDatabaseInt("injurylength", "personhealth", kUser), after) << before;
        EXPECT_EQ(GetDatabaseInt("injurytype", "personhealth", kUser), before >= 7 ? 4 : 1) << before;
        EXPECT_FLOAT_EQ(relation(Relation::Boss), 30) << before;
        EXPECT_EQ(GetCash(), 100000) << before;
    }
    // Without the money nothing changes; a No changes nothing either.
    db.Execute("UPDATE personhealth SET drugs = 100, injurylength = 0 WHERE id = ?", kUser);
    UpdateTrainingHealthPanel(kUser);
    // One below the price of 100000, so this is the highest sum that is still refused.
    setCash(99999);
    ButtonDrugsRehab();
    EXPECT_EQ(lastMessage(), "CMESSAGE_NOFUNDS");
    EXPECT_FLOAT_EQ(health("drugs"), 100);
    setCash(200000);
    // 2 is the answer No. The clicks before it had no answer queued and went through.
    lifeUi.answers = {2};
    ButtonDrugsRehab();
    EXPECT_FLOAT_EQ(health("drugs"), 100);
    EXPECT_EQ(GetCash(), 200000);
    // A dimmed button does nothing.
    ButtonDrugsBuy();
    EXPECT_EQ(GetCash(), 200000);
}

TEST_F(TrainingScreenTest, DrinksAndEnergyDrinks)
{
    // Below 1000 on purpose: the energy drink asks for confirmation only when cash is under that
    // sum, and the alcohol bought first brings it down to 899.
    setCash(999);
    setHealth(50, 80, 40);
    db.Execute("UPDATE personhealth SET alcohol = 90 WHERE id = ?", kUser);
    open();
    ButtonAlcoholBuy();
    EXPECT_FLOAT_EQ(health("alcohol"), 100);
    EXPECT_FLOAT_EQ(confidence(), 50); // raised to the cap of 50
    EXPECT_EQ(lastMessage(), "CMESSAGE_CONFIDENCEMAX");
    EXPECT_EQ(GetCash(), 899);
    EXPECT_EQ(btn_Alcohol_Buy->gAlpha, 0.5f);

    // With 899 the energy drink asks first; on day D it is dimmed until D + 5.
    lifeUi.messages.clear();
    ButtonNRGBuy();
    ASSERT_EQ(lifeUi.messages.size(), 2u);
    EXPECT_EQ(lifeUi.messages[0].key, "CMESSAGE_NRG_BUY");
    EXPECT_EQ(lifeUi.messages[1].key, "CMESSAGE_NRGINCREASE");
    EXPECT_EQ(lifeUi.messages[1].item, "+20");
    EXPECT_FLOAT_EQ(health("energy"), 70);
    EXPECT_EQ(GetCash(), 799);
    const TDateTime day = dateGame;
    for (int d = 1; d <= 5; ++d) {
        // Only the game date moves, the stored day of the last drink stays. The loop ends on D + 5
        // with the button lit, which the next purchase needs.
        dateGame = TDateTime::Add("D", d, day);
        UpdateTrainingHealthPanel(kUser);
        EXPECT_EQ(btn_NRG_Buy->gAlpha, d < 5 ? 0.5f : 1.0f) << d;
    }
    // With 1000 or more it does not ask; on enhancers it gives 30.
    setCash(1000);
    // A trace of 0.2 is enough for the stronger effect, though it would not be enough to light the
    // rehab button. Energy goes from 70 by 30 to 100.
    db.Execute("UPDATE personhealth SET drugs = 0.2 WHERE id = ?", kUser);
    lifeUi.messages.clear();
    ButtonNRGBuy();
    ASSERT_EQ(lifeUi.messages.size(), 1u);
    EXPECT_EQ(lifeUi.messages[0].item, "+30");
    EXPECT_FLOAT_EQ(health("energy"), 100);
    EXPECT_EQ(GetCash(), 900);
    // Below 100 it is refused.
    dateGame = TDateTime::Add("D", 10, dateGame);
    // Energy below the limit and a date 10 days on light the button again, so the refusal that
    // follows can come only from the 99 in cash.
    setHealth(50, 80, 40);
    UpdateTrainingHealthPanel(kUser);
    setCash(99);
    ButtonNRGBuy();
    EXPECT_EQ(lastMessage(), "CMESSAGE_NOFUNDS");
    EXPECT_FLOAT_EQ(health("energy"), 50);
}

TEST_F(TrainingScreenTest, OpeningChecksOfTrainingMatches)
{
    TFakeTrainingMatch match;
    SetMatchDaySeams(&match);
    // With 3D on, a training that passed the opening checks would reach the fake match, so the
    // empty call list at the end proves that each refusal came before it.
    setTrainingIn3D(true);
    open();
    struct Case {
        int fixtureDays;
        float energy, freeTime;
        int injury;
        bool outdoor;
        const char* message;
    };
    // Several rows sit just under a limit. At 31 days the costs double, so outdoor training asks
    // for 40 energy and indoor for 20, and 39 and 19 are refused. Outdoor free time at factor 1 is
    // 20, and 19 is refused.
    const Case cases[] = {
        // Outdoor needs cGymEnergyCost2 x factor even though less is taken without play.
        {10, 19, 80, 0, true, "CMESSAGE_ENERGYLOW"},
        {31, 39, 80, 0, true, "CMESSAGE_ENERGYLOW"},
        {31, 19, 80, 0, false, "CMESSAGE_ENERGYLOW"},
        // Short energy never spends free time, even with too little of it.
        {10, 5, 5, 0, false, "CMESSAGE_ENERGYLOW"},
        {10, 80, 19, 0, true, "CMESSAGE_NOFREETIME"},
        {10, 80, 80, 2, false, "CMESSAGE_NOTRAININGWHENINJURED"},
    };
    for (const Case& c : cases) {
        fixtureIn(c.fixtureDays);
        setHealth(c.energy, c.freeTime, 40);
        db.Execute("UPDATE personhealth SET injurylength = ? WHERE id = ?", c.injury, kUser);
        if (c.outdoor)
            ButtonTrainingOutdoor();
        else
            ButtonTrainingIndoor();
        EXPECT_EQ(lastMessage(), c.message) << c.energy;
        // A refusal must leave both values exactly as they were set for the row.
        EXPECT_FLOAT_EQ(health("energy"), c.energy);
        EXPECT_FLOAT_EQ(health("freetime"), c.freeTime);
    }
    db.Execute("UPDATE personhealth SET injurylength = 0 WHERE id = ?", kUser);
    for (int n = 1; n <= 6; ++n) {
        // The last row left the fixture 10 days away, so a challenge costs 10 energy and 9 is one
        // too few.
        setHealth(9, 80, 40);
        ButtonTrainingChallenge(n);
        EXPECT_EQ(lastMessage(), "CMESSAGE_ENERGYLOW");
    }
    EXPECT_TRUE(match.calls.empty());
}

TEST_F(TrainingScreenTest, TrainingWithoutPlayRaisesThirteenAbilities)
{
    open();
    setHealth(80, 80, 40);
    setRelation(Relation::Boss, 50);
    // Emptied so that the rows counted below come from this one training.
    db.Execute("DELETE FROM news");
    // The gains are random. A fixed seed keeps the run repeatable, and it has to give gains on
    // both sides of 0.1, which is checked after the loop.
    SeedRnd(17);
    ButtonTrainingIndoor();
    EXPECT_EQ(lastMessage(), "CMESSAGE_TRAINING_ABILITIESINCREASED");
    EXPECT_FLOAT_EQ(health("freetime"), 70);
    EXPECT_FLOAT_EQ(health("energy"), 70);
    // Training without play gives a fixed 5 points with the boss and 2 of confidence, from 50 and
    // 40.
    EXPECT_FLOAT_EQ(relation(Relation::Boss), 55);
    EXPECT_FLOAT_EQ(confidence(), 42);

    // Every listed ability rose by 0.04 .. 0.48; only gains of 0.1 or more made news.
    struct Trained {
        const char* column;
        const char* news;
    };
    // Twelve of the thirteen abilities. Aggression, the thirteenth, is stored as a whole number
    // and is checked separately below.
    const Trained trained[] = {
        {"tacklingF", "CNEWS_ABILITY_TACKLING"},     {"shootingF", "CNEWS_ABILITY_SHOOTING"},
        {"passingF", "CNEWS_ABILITY_PASSING"},       {"headingF", "CNEWS_ABILITY_HEADING"},
        {"crossingF", "CNEWS_ABILITY_CROSSING"},     {"dribblingF", "CNEWS_ABILITY_DRIBBLING"},
        {"setpieceF", "CNEWS_ABILITY_SETPIECE"},     {"weakfootF", "CNEWS_ABILITY_WEAKFOOT"},
        {"flairF", "CNEWS_ABILITY_FLAIR"},           {"controlF", "CNEWS_ABILITY_CONTROL"},
        {"positioningF", "CNEWS_ABILITY_POSITIONING"}, {"visionF", "CNEWS_ABILITY_VISION"},
    };
    int small = 0, news = 0;
    for (const Trained& t : trained) {
        const float gain = ability(t.column) - 50;
        // The bounds are 0.001 wider than the range itself to leave room for float rounding.
        EXPECT_GT(gain, 0.039f) << t.column;
        EXPECT_LT(gain, 0.481f) << t.column;
        std::string text = GetLocaleText(t.news);
        // The text is cut at the first bracket to match the news by its beginning. Without a
        // bracket find() gives npos and the whole text is kept.
        text = text.substr(0, text.find('('));
        const int rows = count("SELECT COUNT(*) FROM news WHERE type = 3 AND content LIKE '" + text + "%'");
        EXPECT_EQ(rows, gain >= 0.1f ? 1 : 0) << t.column << " " << gain;
        small += gain < 0.1f;
        news += rows;
    }
    // If all gains fell on one side of 0.1, the loop would have tested only one of the two news
    // cases.
    EXPECT_GT(small, 0) << "the seed should give some small gains";
    EXPECT_GT(news, 0);
    // Aggression is a whole number: a gain below 1 leaves it.
    EXPECT_EQ(GetDatabaseInt("aggression", "person", kUser), 50);
    // The gym's abilities are left alone.
    for (const char* c : {"paceF", "accelerationF", "strengthF", "staminaF"}) EXPECT_FLOAT_EQ(ability(c), 50) << c;
    // The screen lists the ability news again.
    ASSERT_FALSE(lifeUi.newsLists.empty());
    EXPECT_EQ(static_cast<int>(lifeUi.newsLists.back().size()), count("SELECT COUNT(*) FROM news WHERE type = 3"));
    EXPECT_LE(count("SELECT COUNT(*) FROM news WHERE type = 3"), news + 1); // + aggression's
}

TEST_F(TrainingScreenTest, ChallengeKinds)
{
    struct Case {
        int n;
        float shooting, heading;
        std::vector<int> kinds;
    };
    // The second kind of challenges 1 and 3 needs an ability of at least 10: shooting 9.5 leaves
    // challenge 1 only kind 3, shooting 10 adds kind 4; heading 9 and 10 do the same for kinds 5
    // and 6. The other challenges draw from both kinds even at ability 1.
    const Case cases[] = {
        {1, 9.5f, 50, {3}},   {1, 10, 50, {3, 4}}, {2, 1, 1, {9, 10}},  {3, 50, 9, {5}},
        {3, 50, 10, {5, 6}},  {4, 1, 1, {1, 2}},   {5, 1, 1, {11, 12}}, {6, 1, 1, {7, 8}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        SeedRnd(3);
        // Forty draws give both kinds ample chance to turn up. The set drops repeats and sorts, so
        // the expected kinds must be listed in ascending order.
        for (int i = 0; i < 40; ++i) seen.insert(ChallengeKind(c.n, c.shooting, c.heading));
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), c.kinds) << c.n;
        for (int k : c.kinds) {
            EXPECT_FALSE(GetLocaleText(ChallengeDescriptionKey(k)).empty());
            EXPECT_NE(GetLocaleText(ChallengeDescriptionKey(k))[0], '@');
        }
    }
    EXPECT_EQ(ChallengeTipKey(1), "CCHALLENGE_TIPCALL");
    EXPECT_EQ(ChallengeTipKey(4), "");
    EXPECT_EQ(ChallengeTitleKey(4), "Set-Piece Challenge");
}

TEST_F(TrainingScreenTest, ChallengesWithAndWithoutPlay)
{
    TFakeTrainingMatch match;
    SetMatchDaySeams(&match);
    setTrainingIn3D(true);
    open();

    // A played challenge: the energy is set from the value before the match.
    setHealth(80, 80, 40);
    setRelation(Relation::Boss, 50);
    // Below 10 only kind 3 is possible, so the recorded challenge does not depend on chance.
    db.Execute("UPDATE person SET shootingF = 9.5 WHERE id = ?", kUser);
    ButtonTrainingChallenge(1);
    ASSERT_EQ(match.calls.size(), 1u);
    EXPECT_EQ(match.calls[0].matchType, 8);
    EXPECT_EQ(match.calls[0].home, kClub);
    EXPECT_EQ(match.calls[0].challenge, 3);
    // Strength 90 + 10 = 100: of the nation's clubs only those of 81..119 qualify.
    EXPECT_EQ(match.calls[0].away, 9);
    // 80 less the cost of 10. The fake had left 45 in the database, and that value is overwritten.
    EXPECT_FLOAT_EQ(health("energy"), 70);
    EXPECT_FLOAT_EQ(health("freetime"), 70);
    EXPECT_FLOAT_EQ(relation(Relation::Boss), 55);
    EXPECT_FLOAT_EQ(confidence(), 42);
    // The briefing goes to the challenge's own screen, where it also shows
    // the result; back here it is closed.
    EXPECT_TRUE(match.calls[0].briefed);
    EXPECT_NE(pan_TrainingChallenge->gHidden, 0);
    EXPECT_NEAR(ability("shootingF"), 9.5f, 1e-4); // the match raises it, not the screen

    // A goalkeeper's challenge never reaches the match.
    db.Execute("UPDATE person SET position = 1 WHERE id = ?", kUser);
    // The position was changed only in the database. Dropping the viewed person makes open() work
    // from the stored one.
    ViewPerson.reset();
    open();
    ButtonTrainingChallenge(3);
    EXPECT_EQ(match.calls.size(), 1u);
    EXPECT_EQ(lastMessage(), "CMESSAGE_TRAINING_AGILITY");
    EXPECT_EQ(lifeUi.messages.back().item, "+0.4");
    // The goalkeeper's agility is kept in the heading column, which is why headingF rises here by
    // the level 1 gain of 0.4.
    EXPECT_NEAR(ability("headingF"), 50.4f, 1e-4);
    EXPECT_FLOAT_EQ(health("energy"), 60);
    EXPECT_FLOAT_EQ(relation(Relation::Boss), 55); // no boss change
    EXPECT_EQ(btn_Training_Heading->gTip, GetLocaleText("Agility"));

    // Not played (no 3D match yet): resolved as the option off.
    db.Execute("UPDATE person SET position = 5 WHERE id = ?", kUser);
    ViewPerson.reset();
    open();
    // The fake is still called, so the count goes to 2, but it reports no play and drains nothing.
    // The 10 energy from 60 to 50 is therefore the screen's own cost.
    match.played = 0;
    match.drain = 0;
    ButtonTrainingChallenge(2);
    EXPECT_EQ(match.calls.size(), 2u);
    EXPECT_EQ(lastMessage(), "CMESSAGE_TRAINING_PASSING");
    EXPECT_NEAR(ability("passingF"), 50.4f, 1e-4);
    EXPECT_FLOAT_EQ(health("energy"), 50);
    EXPECT_EQ(btn_Training_Heading->gTip, GetLocaleText("Heading"));

    // A played training match: the boss gains 1 + a tenth of the energy spent.
    match.played = 1;
    // The drain of 30 stays as the match left it, 80 to 50, unlike in a challenge. The boss goes
    // to 50 + 1 + 30 / 10 = 54.
    match.drain = 30;
    setHealth(80, 80, 40);
    setRelation(Relation::Boss, 50);
    ButtonTrainingOutdoor();
    ASSERT_EQ(match.calls.size(), 3u);
    EXPECT_EQ(match.calls[2].matchType, 7);
    EXPECT_EQ(match.calls[2].challenge, 0);
    // Free time is charged by the screen even when the match is played, here the outdoor cost of
    // 20.
    EXPECT_FLOAT_EQ(health("freetime"), 60);
    EXPECT_FLOAT_EQ(health("energy"), 50);
    EXPECT_FLOAT_EQ(relation(Relation::Boss), 54);
}

TEST_F(TrainingScreenTest, NoOpponentTrainsHimWithoutPlay)
{
    TFakeTrainingMatch match;
    SetMatchDaySeams(&match);
    setTrainingIn3D(true);
    open();
    // Indoor needs a club weaker than 100 of the nation: club 8 only.
    SeedRnd(1);
    ButtonTrainingIndoor();
    ASSERT_EQ(match.calls.size(), 1u);
    EXPECT_EQ(match.calls[0].away, 8);
    // Outdoor training takes the weaker and the stronger club alike. Club 12 must not come up, as
    // it belongs to another nation.
    for (int i = 0; i < 20; ++i) {
        const int outdoor = DrawTrainingOpponent(7);
        EXPECT_TRUE(outdoor == 8 || outdoor == 9) << outdoor;
    }

    // No club in the band: the training is resolved without play, as when
    // the match is not played; nothing reaches the match.
    db.Execute("UPDATE club SET nation = 3 WHERE id IN (8, 9)");
    // 0 means that no club fits. It holds for all three training match types once both clubs have
    // left the user's nation.
    for (int n : {6, 7, 8}) EXPECT_EQ(DrawTrainingOpponent(n), 0) << n;
    setHealth(80, 80, 40);
    ButtonTrainingIndoor();
    EXPECT_EQ(lastMessage(), "CMESSAGE_TRAINING_ABILITIESINCREASED");
    EXPECT_LT(health("freetime"), 80);
    ButtonTrainingChallenge(1);
    EXPECT_EQ(lastMessage(), "CMESSAGE_TRAINING_SHOOTING");
    // Still the one call from the start of the test: neither the training nor the challenge
    // without an opponent was handed on.
    EXPECT_EQ(match.calls.size(), 1u);
}

TEST_F(TrainingScreenTest, TheNavigationButtonShowsTheScreen)
{
    ButtonHome();
    // Unlike open(), this goes the way of a real click: the event is queued and dispatch() finds
    // the handler through the rows added in SetUp.
    vek_CreateEvent(vek_EventGadgetSelect, btn_Training);
    dispatch();
    EXPECT_EQ(vek_ScreenName(), "trainingscreen");
    EXPECT_EQ(pan_PersonHealth->gHidden, 0);
    EXPECT_EQ(pan_Training->gHidden, 0);
    EXPECT_NE(pan_TrainingChallenge->gHidden, 0);
    EXPECT_EQ(btn_Gym_Pace1->gAlpha, 0.5f);
    EXPECT_EQ(prg_PersonHealth_Energy->GetValue(), 80);
    EXPECT_EQ(btn_Training_Shooting->gTip, GetLocaleText("Shooting"));

    // A click on a machine without equipment explains itself.
    vek_CreateEvent(vek_EventGadgetSelect, btn_Gym_Pace1);
    dispatch();
    EXPECT_EQ(lastMessage(), "CMESSAGE_NOGYMEQUIPMENT");
}

} // namespace
