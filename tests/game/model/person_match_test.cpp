/*
 * Checks what a person does around a match: whether he may play, which ban counts, how he is
 * rated, how his abilities grow, and which rises make the news. The fixture supplies four
 * competitions and a match object, but a test has to hand that object over with SetMatch before
 * the person code sees it. Until then bans read as 0 and ratings use default weights. Most tests
 * run one person through a chain of changes, so later expectations build on earlier steps.
 */
#include "model_test_support.h"

using namespace modeltest;

namespace {

// Stands in for the figure on the pitch. It gives the same place for any selection number, so a
// test moves the player simply by setting pos.
struct TestActor : TPersonActor {
    int team = 1, pos = 13;
    bool quickPassing = false;
    int Team() const override { return team; }
    int PosFromSelectionNo(int) const override { return pos; }
    bool QuickPassing() const override { return quickPassing; }
};

class MatchTest : public ModelTest {
protected:
    MatchTest()
    {
        addCompetition(10, "League", 0, 0, 1, CCOMPTYPE_LEAGUE);
        addCompetition(11, "Cup", 0, 0, 1, CCOMPTYPE_KO);
        addCompetition(12, "Continental", 1, 0, 1, CCOMPTYPE_POOL);
        addCompetition(13, "Nations", 0, 1, 1, CCOMPTYPE_POOL);
    }
    TestMatch match;
};

} // namespace

TEST_F(MatchTest, Eligibility)
{
    TPerson p;
    p.m_Id = 5;
    p.m_LastName = "O'Neil";
    p.m_FirstName = "Seán";
    EXPECT_EQ(p.ElegibleToPlay(1, 0), 1);

    p.m_InjuryLength = 1;
    EXPECT_EQ(p.ElegibleToPlay(1, 0), 0);
    // With 0 as first argument the refusal is silent, so the list below still holds one message.
    EXPECT_EQ(p.ElegibleToPlay(0, 0), 0);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"CMESSAGE_PLAYERINJURED:S.O'Neil"}));
    p.m_InjuryLength = 0;

    p.m_Alcohol = 90.0f;
    EXPECT_EQ(p.ElegibleToPlay(1, 0), 1) << "exactly 90 may play";
    p.m_Alcohol = 90.5f;
    EXPECT_EQ(p.ElegibleToPlay(1, 0), 0);
    p.m_Alcohol = 0.0f;

    const int today = TDateTime::Conv_Date2Julian(dateGame);
    // The date is a day number and the comparison is strict: today + 1 keeps him away, today
    // itself frees him.
    p.m_InternationalSelection = today + 1;
    EXPECT_EQ(p.ElegibleToPlay(0, 0), 0) << "away with his nation";
    EXPECT_EQ(p.ElegibleToPlay(0, 1), 1) << "but free for his nation";
    p.m_InternationalSelection = today;
    EXPECT_EQ(p.ElegibleToPlay(0, 0), 1);

    w.exec("UPDATE gamedata SET resting = 1;");
    EXPECT_EQ(p.ElegibleToPlay(0, 0), 1) << "only the user rests";
    PlayerId = 5;
    EXPECT_EQ(p.ElegibleToPlay(0, 0), 0);
    // The refusals for alcohol, national duty and rest added no message, although the alcohol
    // check was asked with 1.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(MatchTest, BansByTheKindOfTheMatch)
{
    TPerson p;
    p.m_KnownName = "Ñandú";
    // Five different values reveal which slot was read. League and cup both give 1, the first
    // slot; the continental match gives 3 and the nations match 4.
    p.m_CurrentBan = {1, 2, 3, 4, 5};
    EXPECT_EQ(p.GetCurrentBan(), 0) << "no match";
    SetMatch(&match);
    for (const auto& [competition, ban] : std::vector<std::pair<int, int>>{{10, 1}, {11, 1}, {12, 3}, {13, 4}}) {
        match.competition = competition;
        EXPECT_EQ(p.GetCurrentBan(), ban) << competition;
    }
    match.competition = 10;
    EXPECT_EQ(p.ElegibleToPlay(1, 0), 0);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"CMESSAGE_PLAYERBANNED:Ñandú"}));
}

TEST_F(MatchTest, MatchRatings)
{
    TPerson keeper;
    keeper.ResetMatchStats();
    keeper.m_SelectionNo = 0;
    keeper.m_MatchSaves = 3;
    keeper.UpdateMatchRating(90, 0, 0, 1);
    // The sum is divided by ten and cut, not rounded: 47.5 gives 4. A full 90 minutes costs 22.5,
    // a quarter point each, and three saves bring 5 each.
    EXPECT_EQ(keeper.m_MatchRating, 4) << "55 - 22.5 + 15 = 47.5";

    TestActor actor;
    keeper.m_Player = &actor;
    actor.pos = 11;
    keeper.UpdateMatchRating(90, 2, 0, 0);
    // 47.5 + 30 = 77.5 gives 7. The place comes from the actor, so this part needs m_Player to be
    // set.
    EXPECT_EQ(keeper.m_MatchRating, 7) << "clean sheet: 90 div 3 more";
    keeper.UpdateMatchRating(90, 0, 2, 0);
    EXPECT_EQ(keeper.m_MatchRating, 3) << "two conceded: 10 less";
    actor.pos = 16; // a midfielder's place: no clean-sheet part
    keeper.UpdateMatchRating(90, 0, 0, 0);
    EXPECT_EQ(keeper.m_MatchRating, 4);

    TPerson forward;
    forward.ResetMatchStats();
    forward.m_SelectionNo = 9;
    forward.m_MatchGoals = 2;
    forward.m_MatchPasses = 20;
    forward.UpdateMatchRating(90, 0, 0, 1);
    // 55 - 22.5 + 34 for two goals + 60 for twenty passes. The cut result would be 12, and 10 is
    // the ceiling.
    EXPECT_EQ(forward.m_MatchRating, 10) << "126.5, limited";

    TPerson sub;
    sub.ResetMatchStats();
    sub.m_SelectionNo = 12;
    sub.m_MatchSubbedOn = 60;
    sub.m_MatchYellows = 1;
    sub.m_MatchReds = 1;
    sub.UpdateMatchRating(90, 0, 0, 1);
    EXPECT_EQ(sub.m_MatchRating, 1) << "55 - 7.5 - 8 - 22 = 17.5";
    sub.m_MatchYellows = sub.m_MatchReds = 0;
    // On at 60 and off at 70 leaves ten minutes, a cost of 2.5: 52.5 gives 5.
    sub.m_MatchSubbedOff = 70;
    sub.UpdateMatchRating(90, 0, 0, 1);
    EXPECT_EQ(sub.m_MatchRating, 5) << "ten minutes";

    SetMatch(&match);
    // Once a match is set, its weights replace the defaults. With minutes and goals at nothing,
    // only the base of 55 and the passes are left.
    match.weights.minute = 0.0f;
    match.weights.goals = 0.0f;
    forward.UpdateMatchRating(90, 0, 0, 1);
    EXPECT_EQ(forward.m_MatchRating, 10) << "55 + 60";
    forward.m_MatchPasses = 0;
    forward.UpdateMatchRating(90, 0, 0, 1);
    EXPECT_EQ(forward.m_MatchRating, 5);
}

TEST_F(MatchTest, AbilityGrowthOfTheUsersFootballer)
{
    TPerson me;
    me.m_Id = PlayerId = 9;
    me.m_SelectionNo = 7;
    for (float* a : me.Abilities()) *a = 60.0f;
    me.m_AbPotentialF = 80.0f;
    me.m_Alcohol = 0.0f;
    cSkillProgression = 1.0f;
    screenW = 1024;
    screenH = 768;

    me.AddAbility(10, 0.1f);
    EXPECT_NEAR(me.m_AbControlF, 63.232f, 1e-4);
    ASSERT_EQ(ui.screenMessages, (std::vector<std::string>{"Control +3.23"}));
    EXPECT_EQ(ui.screenY.back(), 748);
    // Half a second later the first message still holds its line at 748, so the next one is placed
    // ten pixels lower.
    gMillisecs = 500;
    me.AddAbility(9, 0.1f);
    EXPECT_EQ(ui.screenY.back(), 758) << "a second message within a second goes below the first";

    // Tiny gains change the value quietly.
    const float pace = me.m_AbPaceF;
    me.AddAbility(11, 0.0001f);
    EXPECT_GT(me.m_AbPaceF, pace);
    EXPECT_EQ(ui.screenMessages.size(), 2u);

    // Nobody else learns, and nothing is learned from a kick-off.
    TPerson other = me;
    // The copy differs from the user's footballer in its id alone, so the id must be what stops
    // the growth.
    other.m_Id = 10;
    other.AddAbility(10, 0.1f);
    EXPECT_EQ(other.m_AbControlF, me.m_AbControlF);
    SetMatch(&match);
    match.ballStatus = 7;
    const float control = me.m_AbControlF;
    me.AddAbility(10, 0.1f);
    EXPECT_EQ(me.m_AbControlF, control);

    // A shot from a free kick trains the set piece.
    match.ballStatus = 5;
    const float shooting = me.m_AbShootingF, setPiece = me.m_AbSetPieceF;
    me.AddAbility(2, 0.1f);
    EXPECT_EQ(me.m_AbShootingF, shooting);
    EXPECT_GT(me.m_AbSetPieceF, setPiece);
    EXPECT_EQ(ui.screenMessages.back().rfind("SetPiece +", 0), 0u);

    // Keeper abilities grow only in goal; outfield ones only outside it.
    match.ballStatus = 0;
    const float bravery = me.m_AbTacklingF;
    // Number 21 works on the tackling value, which serves as a keeper ability when selection
    // number 0 is in goal.
    me.AddAbility(21, 0.1f);
    EXPECT_EQ(me.m_AbTacklingF, bravery);
    me.m_SelectionNo = 0;
    me.AddAbility(21, 0.1f);
    EXPECT_GT(me.m_AbTacklingF, bravery);
    const float heading = me.m_AbHeadingF;
    me.AddAbility(4, 0.1f);
    EXPECT_EQ(me.m_AbHeadingF, heading);

    // Aggression grows by whole points; training in a team-mode quick match teaches nothing.
    const int aggression = me.m_AbAggression;
    me.AddAbility(19, 0.001f);
    // Even a gain of 0.001 adds a full point; the minimum covers a start at 100.
    EXPECT_EQ(me.m_AbAggression, std::min(aggression + 1, 100));
    match.teamMode = match.quickMatch = true;
    me.AddAbility(10, 0.1f);
    // Control, number 9, set piece, number 21 and aggression make five. The last three came after
    // SetMatch, hence three sounds.
    EXPECT_EQ(ui.screenMessages.size(), 5u);
    EXPECT_EQ(match.sounds, 3) << "one for each message shown during the match";

    me.m_AbControlF = 99.99f;
    // Clearing teamMode alone lets him learn again, while quickMatch stays on.
    match.teamMode = false;
    me.AddAbility(10, 100.0f);
    EXPECT_EQ(me.m_AbControlF, 100.0f) << "kept within 100";
}

TEST_F(MatchTest, AbilitiesThatRoseInAMatchMakeTheNews)
{
    TPerson me;
    me.m_Position = 1;
    for (float* a : me.Abilities()) *a = 50.5f;
    me.m_AbAggression = 40;
    me.SetUpPreMatchAbilities();
    EXPECT_EQ(me.m_PreMatchVisionF, 50.5f);
    // Both values are cut to whole numbers before they are compared: 52 - 50 = 2. Control rises by
    // just half a point, yet 51 - 50 counts as 1.
    me.m_AbPassingF = 52.1f;   // +2 whole points
    me.m_AbVisionF = 50.99f;   // still 50
    me.m_AbControlF = 51.0f;   // +1
    me.m_AbAggression = 41;
    me.ComparePreMatchAbilities();
    EXPECT_EQ(ui.news, (std::vector<std::string>{"CNEWS_ABILITY_DISTRIBUTION", "CNEWS_ABILITY_CONTROL",
                                                 "CNEWS_ABILITY_AGGRESSION"}));
    EXPECT_EQ(ui.newsValues, (std::vector<float>{2.0f, 1.0f, 1.0f}));
    ui.news.clear();
    me.m_Position = 3;
    // The comparison leaves the stored values alone, so the same rises are reported again, now
    // under the outfield name for passing.
    me.ComparePreMatchAbilities();
    EXPECT_EQ(ui.news.front(), "CNEWS_ABILITY_PASSING");
}

TEST_F(MatchTest, AbilitiesAreKeptInRange)
{
    // The row starts at 50 so that the 100 read back below proves ValidateAbilities wrote the
    // limited value.
    w.insert("person", {{"id", 4LL}, {"tacklingF", 50.0}});
    TPerson p;
    p.m_Id = 4;
    for (float* a : p.Abilities()) *a = 50.0f;
    p.m_AbTacklingF = 130.0f;
    p.m_AbShootingF = -4.0f;
    p.m_AbPotentialF = 0.0f;
    p.m_AbAggression = 140;
    p.m_AbConsistency = 0;
    p.ValidateAbilities(1);
    EXPECT_EQ(std::tuple(p.m_AbTacklingF, p.m_AbShootingF, p.m_AbPotentialF), std::tuple(100.0f, 1.0f, 1.0f));
    EXPECT_EQ(std::tuple(p.m_AbAggression, p.m_AbConsistency), std::tuple(100, 1));
    EXPECT_EQ(GetDatabaseFloat("tacklingF", "person", 4), 100.0f);

    EXPECT_EQ(TPerson::GetAbilityString(13), "Strength");
    EXPECT_EQ(TPerson::GetAbilityString(26), "Organisation");
    // Numbers outside the table give an empty name.
    EXPECT_EQ(TPerson::GetAbilityString(27), "");
    EXPECT_EQ(TPerson::GetAbilityString(0), "");
}
