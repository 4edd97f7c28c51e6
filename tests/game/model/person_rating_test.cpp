#include "model_test_support.h"

using namespace modeltest;

namespace {

class RatingTest : public ModelTest {
protected:
    // A person with every playing ability, aggression and determination at v.
    static TPerson make(int position, int side, float v = 50.0f)
    {
        TPerson p;
        p.m_Position = position;
        p.m_Side = side;
        for (float* a : p.Abilities()) *a = v;
        p.m_AbAggression = p.m_AbDetermination = static_cast<int>(v);
        p.m_Height = 185;
        p.m_Weight = 80;
        p.m_EnergyF = 40.0f; // no form bonus
        return p;
    }
};

} // namespace

TEST_F(RatingTest, KeeperBaseValue)
{
    TPerson keeper = make(1, 2);
    EXPECT_NEAR(keeper.GetRatingByPosition(11, 19), 555.0f / 11.0f, 1e-4);
    EXPECT_NEAR(keeper.GetRatingByPosition(11, 19), 50.45f, 0.005f);
    // With energy above 40 the five empty form slots add 5 each.
    keeper.m_EnergyF = 50.0f;
    EXPECT_NEAR(keeper.GetRatingByPosition(11, 19), 555.0f / 11.0f + 25.0f, 1e-4);
    // Poor recent form right after a match: three quarters, twice.
    keeper.m_Form[4][4] = 3;
    keeper.m_Form[4][3] = 4;
    keeper.m_PreferredFormation = TDateTime::Conv_Date2Julian(dateGame) - 2;
    EXPECT_NEAR(keeper.GetRatingByPosition(11, 19), 555.0f / 11.0f * 0.75f * 0.75f, 1e-3);
}

TEST_F(RatingTest, OutfieldPlayersInGoal)
{
    TPerson outfield = make(5, 2);
    EXPECT_FLOAT_EQ(outfield.GetRatingByPosition(11, 19), 0.7f);
    PlayerId = outfield.m_Id = 100;
    EXPECT_FLOAT_EQ(outfield.GetRatingByPosition(11, 19), 0.35f);
}

TEST_F(RatingTest, CentreBackInTheCentreAndOnTheWing)
{
    TPerson back = make(3, SideCode::Centre);
    back.m_AbStrengthF = 80.0f;
    // Thirteen units of 50 beside Strength; in the centre Strength counts twice.
    EXPECT_NEAR(back.GetRatingByPosition(13, 21), (13 * 50.0f + 2 * 80.0f) / 15, 1e-4);
    EXPECT_NEAR(back.GetRatingByPosition(13, 19), (13 * 50.0f + 80.0f) / 14, 1e-4);
    // Wing: Dribbling and Crossing join, divided by 16, then -75% (wrong side) and -30%.
    EXPECT_NEAR(back.GetRatingByPosition(13, 20), (15 * 50.0f + 80.0f) / 16 * 0.25f * 0.7f, 1e-4);
}

TEST_F(RatingTest, PositionFitTable)
{
    struct Case {
        int p1, p2, key;
        float factor; // against the base value of the key
    } cases[] = {
        {3, 0, 12, 0.25f * 0.7f}, // no sweeper: -75%, not natural
        {4, 5, 14, 1.0f},         // natural
        {5, 0, 14, 0.8f * 0.7f},  // a midfielder in front of the defence: -20%
        {6, 0, 15, 0.7f},         // natural, but the form rule needs position 5's neighbours
        {3, 0, 15, 0.25f * 0.7f},
        {5, 0, 16, 0.8f * 0.7f},
        {8, 0, 17, 1.0f},
        {2, 0, 17, 0.25f * 0.7f},
        {2, 0, 18, 1.0f},         // everybody but a keeper is a natural striker
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + "/" + std::to_string(c.p2) + " at " + std::to_string(c.key));
        TPerson p = make(c.p1, SideCode::All);
        p.m_SecondPosition = c.p2;
        const float rating = p.GetRatingByPosition(c.key, 19);
        TPerson natural = make(c.key - 10, SideCode::All);
        if (c.key == 15) natural.m_Position = 5;
        const float base = natural.GetRatingByPosition(c.key, 19);
        if (c.key == 15 && c.p1 == 6)
            EXPECT_NEAR(rating, base * 0.8f, 1e-3) << "attacking midfielder: natural at 15, -20%";
        else
            EXPECT_NEAR(rating, base * c.factor, 1e-3);
    }
    // A keeper anywhere but in goal or up front is given 1.
    const TPerson keeper = make(1, SideCode::All);
    EXPECT_FLOAT_EQ(keeper.GetRatingByPosition(13, 19), 0.7f);
    EXPECT_FLOAT_EQ(keeper.GetRatingByPosition(18, 19), 0.7f);
    EXPECT_FLOAT_EQ(make(5, 2).GetRatingByPosition(42, 19), 0.0f);
}

TEST_F(RatingTest, WideMidfieldersAreNaturalForwardsOnTheirWing)
{
    // Natural (so no -30%), but still -75% for not being a forward at all.
    TPerson winger = make(6, SideCode::Left);
    const TPerson forward = make(7, SideCode::Left);
    EXPECT_FLOAT_EQ(winger.GetRatingByPosition(17, 20), forward.GetRatingByPosition(17, 20) * 0.25f);
    EXPECT_FLOAT_EQ(winger.GetRatingByPosition(17, 22), forward.GetRatingByPosition(17, 22) * 0.25f);
    // Being natural earns the form bonus.
    winger.m_EnergyF = forward.m_EnergyF + 10.0f;
    EXPECT_FLOAT_EQ(winger.GetRatingByPosition(17, 20), forward.GetRatingByPosition(17, 20) * 0.25f + 25.0f);
}

TEST_F(RatingTest, TheUsersPreferencesLoanAndBoss)
{
    w.insert("person", {{"id", 100LL}, {"onloanto", 0LL}});
    PlayerId = 100;
    TPerson me = make(3, SideCode::Centre);
    me.m_Id = 100;
    me.m_SecondPosition = 7;
    me.m_AbPotentialF = 60.0f;
    me.m_EnergyF = 40.0f;
    const float asDefender = me.GetRatingByPosition(13, 19);
    PlayerPrefPos = 1; // he plays in his second position
    EXPECT_NEAR(me.GetRatingByPosition(17, 19), make(7, 2).GetRatingByPosition(17, 19), 1e-3);
    EXPECT_NEAR(me.GetRatingByPosition(13, 19), asDefender * 0.7f * 0.5f, 1e-3) << "still his second position";
    PlayerPrefPos = 0;
    PlayerPrefSide = 1; // left: a centre key no longer fits
    EXPECT_NEAR(me.GetRatingByPosition(13, 21), make(3, 2).GetRatingByPosition(13, 21) * 0.25f * 0.7f * 0.5f, 1e-3);
    PlayerPrefSide = 0;

    // Fresh and natural: the boss (relationship 70: +10%) and his potential while he is new.
    me.m_EnergyF = 60.0f;
    w.exec("UPDATE relations SET relationship = 70 WHERE id = 1;");
    const float base = asDefender + 25.0f; // form slots at energy above 40
    EXPECT_NEAR(me.GetRatingByPosition(13, 19), base * 1.1f + 60.0f, 1e-3);
    me.m_AppStarted[0] = 10;
    EXPECT_NEAR(me.GetRatingByPosition(13, 19), base * 1.1f, 1e-3);
    w.exec("UPDATE person SET onloanto = 9 WHERE id = 100;");
    EXPECT_NEAR(me.GetRatingByPosition(13, 19), base + 180.0f, 1e-3);
}

TEST_F(RatingTest, SelectionRatingFollowsConfidenceAndEnergy)
{
    TPerson p = make(3, SideCode::Centre);
    p.m_Confidence = 0.0f;
    p.m_AbStaminaF = 80.0f;
    TPerson::m_SortBy = 13;
    TPerson::m_SortSide = 21;
    struct Case {
        float energy, stamina;
        float factor;
    } cases[] = {{5.0f, 80.0f, 1.2f / 4}, {100.0f, 100.0f, 2.0f}, {100.0f, 80.0f, 1.96f}, {-20.0f, 80.0f, 0.0f}};
    for (const auto& c : cases) {
        p.m_EnergyF = c.energy;
        p.m_AbStaminaF = c.stamina;
        const float position = p.GetRatingByPosition(13, 21);
        EXPECT_NEAR(p.GetPlayerSelectionRating(), position * c.factor, 1e-3) << c.energy;
    }
    p.m_AbStaminaF = 100.0f;
    p.m_EnergyF = 100.0f;
    p.m_Confidence = 50.0f;
    EXPECT_NEAR(p.GetPlayerSelectionRating(), p.GetRatingByPosition(13, 21) * 1.1f * 2.0f, 1e-3);

    // A keeper's rating for an outfield key is not adjusted.
    TPerson keeper = make(1, 2);
    keeper.m_EnergyF = 5.0f;
    EXPECT_FLOAT_EQ(keeper.GetPlayerSelectionRating(), keeper.GetRatingByPosition(13, 21));
}

TEST_F(RatingTest, SetPieceRatingsAndManagers)
{
    TPerson p = make(7, 2);
    p.m_AbSetPieceF = 80.0f;
    p.m_AbShootingF = 70.0f;
    p.m_AbFlairF = 60.0f;
    p.m_AbCrossingF = 40.0f;
    EXPECT_FLOAT_EQ(p.GetPlayerFreeKickRating(), 290.0f);
    EXPECT_FLOAT_EQ(p.GetPlayerCornerRating(), 200.0f);
    EXPECT_FLOAT_EQ(p.GetPlayerPenaltyRating(), 150.0f);
    p.m_Position = 1;
    EXPECT_EQ(p.GetPlayerFreeKickRating() + p.GetPlayerCornerRating() + p.GetPlayerPenaltyRating(), 0.0f);

    TPerson m = make(0, 2, 10.0f);
    m.m_TacticalAbility = 50;
    m.m_Motivation = 60;
    m.m_KeeperCoaching = 20;
    EXPECT_FLOAT_EQ(m.GetManagerRating(), (130.0f + 160.0f) / 19.0f);
    for (int i = 0; i < 200; ++i) {
        const int f = TPerson::GetRandomPreferredFormation();
        EXPECT_TRUE(f >= 1 && f <= 9 && f != 3) << f;
    }
}
