// Fouls after a slide tackle, cards, falls and injuries, keeping footballers
// off the ball at set pieces, and the goalkeeper's handling rules.
#include "motion_fixture.h"

#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/model/screen_message.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using motiontest::MotionTest;

// The engine's statistics as the foul rules record them.
class TStatEngine : public TMatchEngine {
public:
    using TMatchEngine::TMatchEngine;
    // Nothing is passed on to TMatchEngine, so a statistic ends in this list and a test reads back
    // exactly what the foul and injury code reported.
    void AddStat(int code, int team, const std::string& name, int extra) override
    {
        stats.emplace_back(code, team, name, extra);
    }
    // Rows stay in call order as code, side, name, extra. The helpers below pick the code out with
    // std::get<0>, so a change of the order breaks them.
    std::vector<std::tuple<int, int, std::string, int>> stats;
};

// What a foul visibly earned, as Shown works it out. A second booking counts as kYellow although
// it also sends him off.
enum Card { kNone, kYellow, kRed };

class FoulsTest : public MotionTest {
protected:
    void SetUp() override
    {
        // The base fixture has to come first: it sets the world, the folders and the update rate,
        // and Fresh then replaces its engine with one that records.
        MotionTest::SetUp();
        Fresh();
    }
    void TearDown() override
    {
        TScreenMessage::Clear();
        MotionTest::TearDown();
    }
    // A new engine that records statistics, with a match report and no messages.
    void Fresh(int matchType = 0)
    {
        // This frees every game object and the old engine, so footballer and ball pointers from
        // before the call are dead. The persons stay in people_ until TearDown, which keeps ids
        // distinct from row to row. The tuning is the shipped file's, so a test that needs a
        // certain injury frequency sets it after this call.
        NewEngine<TStatEngine>(matchType);
        engine_->matchreport = TMatchReport::CreateMatchReport(1, 2);
        // Arbitrary but distinct numbers, so that a report event that swaps the minute and the
        // scores is noticed. The card test compares its event with 37, 1, 2.
        engine_->matchmin = 37, engine_->matchscore1 = 1, engine_->matchscore2 = 2;
        TScreenMessage::Clear();
    }
    // The cast holds because SetUp and Fresh both install a TStatEngine. A test that calls
    // NewEngine without that type must not use this.
    TStatEngine& Engine() { return static_cast<TStatEngine&>(*engine_); }
    // The cards' statistics; the free kick's (4) is the referee's.
    std::vector<int> StatCodes()
    {
        std::vector<int> codes;
        for (const auto& s : Engine().stats)
            if (std::get<0>(s) != 4) codes.push_back(std::get<0>(s));
        return codes;
    }
    int FreeKicks()
    {
        int n = 0;
        // The comparison counts as 0 or 1, so n rises by one for every row with code 4.
        for (const auto& s : Engine().stats) n += std::get<0>(s) == 4;
        return n;
    }
    std::vector<int> Events() const
    {
        std::vector<int> out;
        for (const TMatchEvent& e : *engine_->matchreport->l_MatchReport) out.push_back(e.m_EventType);
        return out;
    }
    // A slider of side 1 running along +x, just starting his slide, and an
    // opponent of side 2 a yard ahead of him, facing the same way, not clean
    // through; the opponent's side has had its three injuries.
    std::pair<TPlayer*, TPlayer*> Tackle()
    {
        // Heading 0 is +x, the way the slider runs. With the opponent a yard along +x and facing
        // 0, the slide comes from behind, the harshest angle for the card rules.
        TPlayer& s = On(1, 5, 0, -Y(20));
        TPlayer& o = On(2, 9, Y(1), -Y(20));
        s.m_state = TPlayer::kSliding;
        // The field holds the time the slide began, and the same field is stamped when a man
        // falls. Its age against MatchMillisecs is what decides whether a slide is still fresh;
        // here it is 0.
        s.m_fallcount = static_cast<int>(MatchMillisecs());
        s.vecVelocity.SetXYZ(1, 0, 0);
        // Inside the 7.5 yards that count as near, so an unchanged tackle from behind earns a
        // yellow.
        s.m_DistanceToBall = 5;
        // 30 against the opponent's 60 means the slider is still well placed to defend. Tests make
        // the opponent clean through by lowering his 60 to 20, below this 30.
        s.m_DistanceToGoalOwn = 30;
        o.m_DistanceToGoalOpp = 60;
        o.m_facing = 0;
        // With three injuries used up the fall draws no random numbers. The seeded red-or-yellow
        // test relies on that, and no injury statistic can slip into StatCodes.
        engine_->injuries2 = 3;
        return {&s, &o};
    }
    static Card Shown(const TPlayer& p, int yellowsBefore)
    {
        // A second booking raises both counts, so reds alone cannot tell the two apart. Going from
        // 1 yellow to 2 with one red gives kYellow, while an unchanged yellow count with a red
        // gives kRed.
        if (p.m_Person->m_MatchReds > 0 && p.m_Person->m_MatchYellows == yellowsBefore) return kRed;
        return p.m_Person->m_MatchYellows > yellowsBefore ? kYellow : kNone;
    }
};

// ---- when a slide is a foul ---------------------------------------------------------------

TEST_F(FoulsTest, NoFoulOutsideOpenPlayInChallengesForALateOrNoSlideOrWhenHeWonTheBall)
{
    // Rows name just what differs from a foul in open play. The initializers must follow the order
    // of these fields, and foul and opponentFalls have no default, so each row states both.
    struct Case {
        const char* name;
        int playStatus = 1, challenge = 0, slideAgo = 0, state = TPlayer::kSliding;
        int wonBallAgo = -1; // the slide touched the ball this long ago; -1 it did not
        int foul;
        bool opponentFalls;
    };
    // The pairs sit on either side of a limit: a slide 500 ms old still counts and 501 does not,
    // while a touch of the ball excuses him for 999 ms and no longer at 1000.
    const std::vector<Case> cases = {
        {.name = "a foul", .foul = 1, .opponentFalls = true},
        {.name = "the slide began 500 ms ago", .slideAgo = 500, .foul = 1, .opponentFalls = true},
        {.name = "the slide began 501 ms ago", .slideAgo = 501, .foul = 0, .opponentFalls = false},
        {.name = "a free kick", .playStatus = 5, .foul = 0, .opponentFalls = false},
        {.name = "a skill challenge", .challenge = 2, .foul = 0, .opponentFalls = false},
        {.name = "not sliding", .state = TPlayer::kChasing, .foul = 0, .opponentFalls = false},
        {.name = "won the ball 999 ms ago", .wonBallAgo = 999, .foul = 0, .opponentFalls = true},
        {.name = "won the ball a second ago", .wonBallAgo = 1000, .foul = 1, .opponentFalls = true},
    };
    // Later rows subtract up to 1000 ms from the clock, so it is run on before the first stamp is
    // made.
    for (int i = 0; i < 300; ++i) MatchClock().Advance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto [s, o] = Tackle();
        const long long now = MatchMillisecs();
        engine_->m_PlayStatus = c.playStatus;
        engine_->challenge_type = c.challenge;
        s->m_state = c.state;
        s->m_fallcount = static_cast<int>(now - c.slideAgo);
        // Both stamps are needed, who slid and when. For -1 the ball keeps what the new engine
        // gave it, so no touch is on record.
        if (c.wonBallAgo >= 0) ball_->m_iLastSlider = s->PersonId(), ball_->m_iLastSlideTime = now - c.wonBallAgo;
        s->m_DistanceToBall = 1; // close to the ball: a foul without a card
        EXPECT_EQ(s->CheckFoulOnOpponent(*o), c.foul);
        // Falling and being fouled are separate results: the man who lost the ball to a fair slide
        // goes down although the call returns 0.
        EXPECT_EQ(o->m_state == TPlayer::kFallenOver, c.opponentFalls);
        EXPECT_EQ(Shown(*s, 0), kNone);
        EXPECT_TRUE(StatCodes().empty());
        EXPECT_EQ(FreeKicks(), c.foul);
    }
}

TEST_F(FoulsTest, ASlidingOpponentWhoKnocksHimDownIsJudged)
{
    // Both rows have the same crash, and a goes down in both. The slide alone makes the difference
    // between an accident and a booking.
    for (bool sliding : {false, true}) {
        SCOPED_TRACE(sliding);
        Fresh();
        TPlayer& a = On(1, 5, 0, -Y(20));
        TPlayer& b = On(2, 6, 3, -Y(20));
        a.vecVelocity.SetXYZ(1, 0, 0);
        b.vecVelocity.SetXYZ(-2, 0, 0);
        // Twice the weight and twice the speed, coming the other way, make sure that a is the one
        // knocked over even when b is not sliding.
        b.mass = a.mass * 2;
        a.m_DistanceToBall = b.m_DistanceToBall = 5;
        a.m_facing = 180; // b comes from behind him
        a.m_DistanceToGoalOpp = 60, b.m_DistanceToGoalOwn = 30;
        if (sliding) b.m_state = TPlayer::kSliding, b.m_fallcount = static_cast<int>(MatchMillisecs());
        // Goes through the collision pass rather than CheckFoulOnOpponent, so it also covers that
        // the pass hands the slider over as the offender, although he is second in the pair here.
        TPlayer::CheckCollisions();
        EXPECT_EQ(a.m_state, TPlayer::kFallenOver);
        EXPECT_EQ(b.m_Person->m_MatchYellows, sliding ? 1 : 0);
        EXPECT_EQ(a.m_Person->m_MatchYellows, 0);
    }
}

TEST_F(FoulsTest, EverySlideThatHitsAnOpponentWithoutTheBallIsJudgedWhateverTheWeightsAndSpeeds)
{
    // The slider of side 2 comes at him from behind (head-on to his facing):
    // lighter, as heavy or heavier, slower or faster than the man he hits.
    struct Case {
        // The ratio is the slider's mass over the victim's; the speeds are along -x for both, so
        // the slider is running after the man.
        double massRatio, sliderSpeed, victimSpeed;
    };
    // The rows include ones where the slider has far less momentum: in {0.5, 1, 3} it is 0.5
    // against 3 in units of the man's mass. The hit must still put the man down and be judged.
    const std::vector<Case> cases = {
        {0.5, 2, 1}, {0.5, 1, 3}, {0.9, 4, 4}, {1.0, 1, 2}, {1.0, 3, 0}, {2.0, 1, 3}, {2.0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass x" << c.massRatio << ", slider " << c.sliderSpeed << ", man "
                                        << c.victimSpeed);
        Fresh();
        TPlayer& man = On(1, 5, 0, -Y(20));
        TPlayer& slider = On(2, 6, 3, -Y(20));
        man.vecVelocity.SetXYZ(-c.victimSpeed, 0, 0);
        slider.vecVelocity.SetXYZ(-c.sliderSpeed, 0, 0);
        slider.mass = static_cast<float>(man.mass * c.massRatio);
        man.m_DistanceToBall = slider.m_DistanceToBall = 5;
        man.m_facing = 180;
        man.m_DistanceToGoalOpp = 60, slider.m_DistanceToGoalOwn = 30;
        slider.m_state = TPlayer::kSliding, slider.m_fallcount = static_cast<int>(MatchMillisecs());
        // The man who falls is on side 1 this time, so it is that side's count which has to be
        // used up to keep injury draws out.
        engine_->injuries1 = 3;
        TPlayer::CheckCollisions();
        EXPECT_EQ(man.m_state, TPlayer::kFallenOver);
        EXPECT_EQ(FreeKicks(), 1);
        // Within 7.5 yards of the ball, along his facing: a booking.
        EXPECT_EQ(slider.m_Person->m_MatchYellows, 1);
        EXPECT_EQ(man.m_Person->m_MatchYellows, 0);
    }
}

// ---- which card ---------------------------------------------------------------------------

TEST_F(FoulsTest, TheCardFollowsDistanceAngleAndTheOpponentsChance)
{
    // The rows are filled by position, so a field added in the middle shifts every value after it.
    struct Case {
        const char* name;
        float distanceToBall;
        int opponentFacing;      // the slider runs along heading 0
        bool beside = false;     // the opponent stands 90 degrees off his run
        bool cleanThrough = false;
        int yellowsBefore = 0;
        Card card;               // kRed|kYellow for the random row: decided below
        std::vector<int> stats, events;
        int result;              // AddCard's result as the free kick gets it
    };
    // Being clean through outranks all else, even half a yard from the ball. After that a slide
    // within a yard costs no card, and up to 7.5 yards the angle decides, with the limit between
    // 40 and 50 degrees. Beyond that it is at least a yellow. Statistics 10, 21 and 11 pair with
    // events 9, 10 and 8 for a booking, a second booking and a red.
    const std::vector<Case> cases = {
        {"clean through", 5, 0, false, true, 0, kRed, {11}, {8}, 2},
        {"clean through, close to the ball", 0.5f, 90, false, true, 0, kRed, {11}, {8}, 2},
        {"within a yard of the ball", 1, 0, false, false, 0, kNone, {}, {}, 1},
        {"near, from the side", 7.5f, 50, false, false, 0, kNone, {}, {}, 1},
        {"near, from behind", 7.5f, 40, false, false, 0, kYellow, {10}, {9}, 1},
        {"near, from behind, already booked", 3, 0, false, false, 1, kYellow, {21}, {10}, 2},
        {"far, from the side", 8, 90, false, false, 0, kYellow, {10}, {9}, 1},
        {"far, from behind, beside his run", 8, 0, true, false, 0, kYellow, {10}, {9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto [s, o] = Tackle();
        s->m_DistanceToBall = c.distanceToBall;
        o->m_facing = c.opponentFacing;
        // From a yard ahead to a yard along -z: the line to the opponent is now at right angles to
        // the run along +x, while his facing stays as the row gave it.
        if (c.beside) e3d::PositionEntity(o->mesh, 0, 0, -Y(21));
        // 20 is less than the 30 the slider has to his own goal, which turns the same tackle into
        // the denial of a chance.
        if (c.cleanThrough) o->m_DistanceToGoalOpp = 20;
        s->m_Person->m_MatchYellows = c.yellowsBefore;
        // The return value says that a free kick is due, whatever the card; a sending-off does not
        // change it.
        EXPECT_EQ(s->CheckFoulOnOpponent(*o), 1);
        EXPECT_EQ(Shown(*s, c.yellowsBefore), c.card);
        // A result of 2 stands for a sending-off, reached by a straight red or by a second yellow,
        // and both must raise the count of reds.
        EXPECT_EQ(s->m_Person->m_MatchReds, c.result == 2 ? 1 : 0);
        EXPECT_EQ(StatCodes(), c.stats);
        EXPECT_EQ(Events(), c.events);
        if (!c.events.empty()) {
            // Taking the front is valid because the row expects events and the list was compared
            // just above. The offender is the first player of the event and the man he fouled the
            // second.
            const TMatchEvent& e = engine_->matchreport->l_MatchReport->front();
            EXPECT_EQ(std::tie(e.m_MatchTime, e.m_Score1, e.m_Score2, e.m_PlayerId1, e.m_PlayerId2),
                      std::make_tuple(37, 1, 2, s->PersonId(), o->PersonId()));
        }
    }
}

TEST_F(FoulsTest, AFarSlideFromBehindIntoHisPathIsRedOneTimeInTwo)
{
    std::set<Card> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Fresh();
        auto [s, o] = Tackle();
        // Past the 7.5 yards, and Tackle already has him coming from behind along his run, which
        // leads to the branch decided by chance.
        s->m_DistanceToBall = 10;
        // The only draw of the foul: the injury draws of the fall are spent (three injuries).
        SeedRnd(seed);
        // The test makes the same draw the foul is about to make and keeps its outcome as the
        // expected card.
        const Card want = Rand(1, 2) == 1 ? kRed : kYellow;
        // Seeding again puts the generator back to before that draw. Another draw made earlier in
        // the foul would shift the sequence and break the match.
        SeedRnd(seed);
        EXPECT_EQ(s->CheckFoulOnOpponent(*o), 1);
        EXPECT_EQ(Shown(*s, 0), want);
        EXPECT_EQ(Events(), std::vector<int>{want == kRed ? 8 : 9});
        seen.insert(want);
    }
    // Guards against a one-sided draw: if the twelve seeds gave the same card each time, the
    // comparisons above would prove little.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(FoulsTest, AFourthSendingOffIsNeverShownButTheFoulStands)
{
    struct Case {
        int redsOfHisSide;
        bool clean;
        Card card;
    };
    // With two sent off the side can still lose a third man. With three, both the red and the
    // plain yellow are withheld, so the limit stops bookings too.
    for (const Case& c : {Case{2, true, kRed}, Case{3, true, kNone}, Case{3, false, kNone}, Case{2, false, kYellow}}) {
        SCOPED_TRACE(c.redsOfHisSide);
        Fresh();
        auto [s, o] = Tackle();
        // The slider is of side 1, so this is the count that matters to him; the other side's is
        // set to 0 to keep it out of the result.
        engine_->redcards1 = c.redsOfHisSide;
        engine_->redcards2 = 0;
        s->m_DistanceToBall = 5;
        if (c.clean) o->m_DistanceToGoalOpp = 20;
        EXPECT_EQ(s->CheckFoulOnOpponent(*o), 1) << "a free kick either way";
        EXPECT_EQ(Shown(*s, 0), c.card);
        EXPECT_EQ(Events().size(), c.card == kNone ? 0u : 1u);
        // The referee announces the free kick; a card is shown beside it.
        EXPECT_EQ(TScreenMessage::list.Count(), c.card == kNone ? 1u : 2u);
    }
}

// ---- cards --------------------------------------------------------------------------------

TEST_F(FoulsTest, AddCardBooksSendsOffOrRefuses)
{
    struct Case {
        const char* name;
        int kind, matchType = 0, yellowsBefore = 0, redsOfSide = 0;
        int result, yellows, reds;
        std::vector<int> stats;
        const char* message; // nullptr: none
    };
    // Kind 1 is a yellow and 2 a red. The result is 0 for a kind it does not know, 2 when he is
    // sent off and 1 otherwise, including the cases where the card is silently dropped: training
    // (6, 7), the challenge (8) and a side with three men off. A second yellow still announces
    // itself as a yellow.
    const std::vector<Case> cases = {
        {"yellow", 1, 0, 0, 0, 1, 1, 0, {10}, "Yellow Card"},
        {"second yellow", 1, 0, 1, 0, 2, 2, 1, {21}, "Yellow Card"},
        {"red", 2, 0, 0, 0, 2, 0, 1, {11}, "Red Card"},
        {"red after a yellow", 2, 0, 1, 0, 2, 1, 1, {11}, "Red Card"},
        {"another kind", 3, 0, 0, 0, 0, 0, 0, {}, nullptr},
        {"indoor training", 2, 6, 0, 0, 1, 0, 0, {}, nullptr},
        {"outdoor training", 1, 7, 0, 0, 1, 0, 0, {}, nullptr},
        {"skill challenge", 1, 8, 0, 0, 1, 0, 0, {}, nullptr},
        {"a cup tie", 2, 3, 0, 0, 2, 0, 1, {11}, "Red Card"},
        {"three sent off already", 2, 0, 0, 3, 1, 0, 0, {}, nullptr},
        {"three sent off already, a yellow", 1, 0, 0, 3, 1, 0, 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.matchType);
        TPlayer& p = On(2, 7, 0, 0);
        p.m_Person->m_KnownName = "Booked";
        p.m_Person->m_MatchYellows = c.yellowsBefore;
        // A prepared kick, so that the check below can tell a card that clears it from a refused
        // card that leaves the 40 alone.
        p.m_kickpower = 40, p.m_kicktype = 2;
        engine_->redcards2 = c.redsOfSide;
        EXPECT_EQ(p.AddCard(c.kind), c.result);
        EXPECT_EQ(p.m_Person->m_MatchYellows, c.yellows);
        EXPECT_EQ(p.m_Person->m_MatchReds, c.reds);
        EXPECT_EQ(StatCodes(), c.stats);
        // The code is compared with itself because StatCodes has settled it; this line is about
        // the side, the known name and the -1 in the last place.
        for (const auto& s : Engine().stats) EXPECT_EQ(s, std::make_tuple(std::get<0>(s), 2, std::string("Booked"), -1));
        EXPECT_EQ(p.m_kickpower, c.stats.empty() ? 40 : 0) << "a card clears his prepared kick";
        // An assertion that stops the test, since the lines below dereference the first message
        // and an empty list has none.
        ASSERT_EQ(TScreenMessage::list.Count(), c.message ? 1u : 0u);
        if (c.message) {
            const TScreenMessage& m = *TScreenMessage::list.First();
            // Compared through the same lookup the game uses, so the test holds whichever language
            // is loaded.
            EXPECT_EQ(m.message, GetLocaleText(c.message));
            EXPECT_EQ(std::tie(m.duration, m.size, m.xalign, m.shadow, m.direction), std::make_tuple(5000, 3, 0, 0, 1));
        }
    }
}

// ---- falls and injuries -------------------------------------------------------------------

TEST_F(FoulsTest, AFallPutsHimDownAndSlowsHim)
{
    // The argument says whether this fall may injure at all. With odds of one the result then
    // equals the argument.
    for (int injury : {0, 1}) {
        SCOPED_TRACE(injury);
        Fresh();
        engine_->cInjuryFreq = 1; // every fall that may injure does
        TPlayer& p = On(1, 5, 0, 0);
        // Moves the clock on after the footballer was made, so that a stamp the fall failed to
        // write would not match the current time.
        for (int i = 0; i < 7; ++i) MatchClock().Advance();
        p.vecVelocity.SetXYZ(2, 1, -4);
        EXPECT_EQ(p.FallOver(injury), injury);
        EXPECT_EQ(p.m_state, TPlayer::kFallenOver);
        EXPECT_EQ(p.MyAnimSeq, p.CANIM_FALL);
        EXPECT_EQ(p.m_fallcount, MatchMillisecs());
        // The slowing applies to the ground plane: 2 becomes 0.6 and -4 becomes -1.2, while the
        // vertical 1 is kept.
        EXPECT_DOUBLE_EQ(p.vecVelocity.X, 2 * 0.3);
        EXPECT_DOUBLE_EQ(p.vecVelocity.Y, 1);
        EXPECT_DOUBLE_EQ(p.vecVelocity.Z, -4 * 0.3);
        EXPECT_EQ(p.m_Person->m_MatchInjured, injury);
    }
}

TEST_F(FoulsTest, WithOddsOfOneEveryFallInjuresEvenWhenTheTuningTruncatesToNothing)
{
    struct Case {
        const char* name;
        float freq, drugs, energy;
    };
    // The odds are one in the whole part of the tuning value after its adjustments. Drugs of 1
    // turn 2 into 0.67 and energy of 20 turns 1 into 0.5; both truncate to 0, which has to act
    // like one in one and injure every time.
    const std::vector<Case> cases = {
        {"odds of one", 1, 0, 100},
        {"odds below one", 0.5f, 0, 100},
        {"no odds at all", 0, 0, 100},
        {"drugs: a third of two", 2, 1, 100},
        {"tired: half of one", 1, 0, 20},
    };
    // Kind of injury, then its shortest and longest length, both included. The ranges join without
    // gaps, so a length belongs to exactly one kind.
    static constexpr int kRows[][3] = {{1, 1, 14}, {2, 15, 60}, {3, 61, 180}, {4, 181, 365}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SeedRnd(99);
        engine_->cInjuryFreq = c.freq;
        TPlayer& p = On(2, 4, 0, 0);
        std::set<int> types;
        for (int i = 0; i < 300; ++i) {
            // Everything an injury changes is set anew each round. Energy, for one, is left at 1
            // afterwards, and without the reset the later rounds would all run with a tired man's
            // odds.
            p.m_Person->m_Drugs = c.drugs;
            p.m_Person->m_EnergyF = c.energy;
            p.m_Person->m_MatchInjured = 0;
            // Tank and kick power start above zero, so the zeros checked below must come from the
            // injury.
            p.m_SprintTank = 50;
            p.m_kickpower = 30;
            ASSERT_EQ(p.DoPossibleInjury(), 1);
            const TPerson& q = *p.m_Person;
            // These two assertions stop the test before a kind outside 1 to 4 could index past the
            // table.
            ASSERT_GE(q.m_InjuryType, 1);
            ASSERT_LE(q.m_InjuryType, 4);
            // Kinds count from 1 and rows from 0: kind 3 reads row 2, which allows 61 to 180.
            const auto& row = kRows[q.m_InjuryType - 1];
            EXPECT_GE(q.m_InjuryLength, row[1]);
            EXPECT_LE(q.m_InjuryLength, row[2]);
            EXPECT_EQ(q.m_MatchInjured, 1);
            EXPECT_EQ(q.m_EnergyF, 1.0f);
            EXPECT_EQ(p.m_SprintTank, 0.0f);
            EXPECT_EQ(p.m_kickpower, 0.0f);
            types.insert(q.m_InjuryType);
        }
        // One statistic for each injury. It also shows that 300 direct calls for one side all go
        // through, unlike falls, which stop injuring once the side's count is three.
        EXPECT_EQ(Engine().stats.size(), 300u);
        EXPECT_EQ(Engine().stats.front(), std::make_tuple(13, 2, p.m_Person->GetKnownName(), -1));
        EXPECT_TRUE(types.count(1) && types.count(2) && types.count(3)) << "every kind but the rarest comes up";
    }
}

TEST_F(FoulsTest, TheOddsAreOneInTheTuningValue)
{
    engine_->cInjuryFreq = 4.9f; // truncated: 4
    TPlayer& p = On(1, 5, 0, 0);
    SeedRnd(5);
    int injuries = 0;
    for (int i = 0; i < 4000; ++i) {
        // An injury leaves energy at 1, and a tired man has shorter odds. Without this the rate
        // would climb after the first injury.
        p.m_Person->m_EnergyF = 100;
        injuries += p.DoPossibleInjury();
    }
    // One in four of 4000 is 1000. The band of 150 either way is wide enough for chance, yet shuts
    // out odds of one in 4.9 (about 816) and one in five (800).
    EXPECT_GT(injuries, 850);
    EXPECT_LT(injuries, 1150);
}

TEST_F(FoulsTest, TheUsersFootballerIsNeverOutForMoreThanSixtyDays)
{
    engine_->cInjuryFreq = 1;
    TPlayer& user = On(1, 5, 0, 0);
    TPlayer& other = On(1, 6, Y(5), 0);
    // This global is how the injury code knows which person is the user; the second footballer, of
    // the same side, is the control.
    PlayerId = user.PersonId();
    SeedRnd(123);
    std::set<int> userTypes, otherTypes;
    int longest = 0;
    for (int i = 0; i < 1000; ++i) {
        for (TPlayer* p : {&user, &other}) p->m_Person->m_EnergyF = 100;
        user.DoPossibleInjury();
        other.DoPossibleInjury();
        userTypes.insert(user.m_Person->m_InjuryType);
        otherTypes.insert(other.m_Person->m_InjuryType);
        longest = std::max(longest, user.m_Person->m_InjuryLength);
    }
    // Kinds 3 and 4 start at 61 and 181, so a cap of 60 means the user can get just the first two.
    EXPECT_EQ(userTypes, (std::set<int>{1, 2}));
    // Equality, not a bound: the longest injury allowed does come up within the seeded draws, so a
    // cap set too low would fail as well.
    EXPECT_EQ(longest, 60);
    // The long kinds do occur for someone else in the same run, so their absence for the user is
    // his cap and not luck.
    EXPECT_TRUE(otherTypes.count(3) && otherTypes.count(4));
}

TEST_F(FoulsTest, NoInjuryAfterThreeOnHisSideNorInTrainingOrChallenges)
{
    struct Case {
        const char* name;
        int matchType, injuriesOwn, injuriesOther;
        int injured;
    };
    // The limit is counted per side: three on his own stop further injuries, three on the other do
    // not. A cup tie (3) behaves like a league match, in contrast to 6, 7 and 8.
    const std::vector<Case> cases = {
        {"two so far", 0, 2, 0, 1},
        {"three so far", 0, 3, 0, 0},
        {"three on the other side", 0, 0, 3, 1},
        {"a cup tie", 3, 0, 0, 1},
        {"indoor training", 6, 0, 0, 0},
        {"outdoor training", 7, 0, 0, 0},
        {"skill challenge", 8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run for both sides because each has its own counter, and a mix-up of the two would pass
        // with one side alone.
        for (int team : {1, 2}) {
            Fresh(c.matchType);
            engine_->cInjuryFreq = 1;
            (team == 1 ? engine_->injuries1 : engine_->injuries2) = c.injuriesOwn;
            (team == 1 ? engine_->injuries2 : engine_->injuries1) = c.injuriesOther;
            TPlayer& p = On(team, 5, 0, 0);
            EXPECT_EQ(p.FallOver(1), c.injured);
            EXPECT_EQ(p.m_Person->m_MatchInjured, c.injured);
            // The fall happens in every row; the limits take away the injury and not the knock.
            EXPECT_EQ(p.m_state, TPlayer::kFallenOver);
        }
    }
}

// ---- encroachment ---------------------------------------------------------------------------

class EncroachTest : public FoulsTest {
protected:
    // A set piece of side 1 at (0, -30 yards): its taker and buddy, a
    // team-mate, an opponent and the opponents' keeper, all 20 yards or more
    // from the spot, each standing at his destination.
    struct Squad {
        // The pointers belong to the game's object list, so a Squad is dead after the next Fresh.
        // The order of All is the order in which the expected flags are written.
        TPlayer *taker, *buddy, *mate, *opponent, *keeper;
        std::vector<TPlayer*> All() const { return {taker, buddy, mate, opponent, keeper}; }
    };
    Squad SetPiece(int playStatus, bool ready)
    {
        // Selection number 0 is what makes a goalkeeper. From the spot the five are 20, 20, 20, 25
        // and 75 yards away.
        Squad s{&On(1, 9, 0, -Y(50)), &On(1, 8, Y(20), -Y(30)), &On(1, 6, -Y(20), -Y(30)), &On(2, 7, 0, -Y(5)),
                &On(2, 0, 0, Y(45))};
        // Destination equal to position means nobody is on his way anywhere, so a flag set later
        // comes from the rule under test and not from movement.
        for (TPlayer* p : s.All()) p->m_desX = p->GetX(), p->m_desZ = p->GetZ(), p->m_DistanceToBall = 20;
        engine_->m_PlayStatus = playStatus;
        // The spot is kept in whole units, so it is cut to an integer while the ball itself is
        // placed at the exact z.
        ball_->m_iSetPieceX = 0, ball_->m_iSetPieceZ = static_cast<int>(-Y(30));
        e3d::PositionEntity(ball_->mesh, 0, ball_->radius, -Y(30));
        ball_->m_iSetPieceTaker = s.taker->PersonId();
        ball_->m_iSetPieceBuddy = s.buddy->PersonId();
        ball_->m_bSetPieceReady = ready;
        return s;
    }
    static std::vector<int> Flags(const Squad& s)
    {
        std::vector<int> out;
        for (const TPlayer* p : s.All()) out.push_back(p->m_Encroaching);
        return out;
    }
};

TEST_F(EncroachTest, WhoMayNotTouchTheBallByPlayState)
{
    struct Case {
        int playStatus;
        bool ready;
        std::vector<int> flags; // taker, buddy, team-mate, opponent, keeper
    };
    // In open play nobody is held. At a goal kick (3) everyone but the ready taker is, and in
    // states 7 and 9 all five are, ready or not. In the others just the taker and his buddy wait
    // until the kick is ready.
    const std::vector<Case> cases = {
        {1, true, {0, 0, 0, 0, 0}},   {2, true, {0, 0, 0, 0, 0}},   {2, false, {1, 1, 0, 0, 0}},
        {3, true, {0, 1, 1, 1, 1}},   {3, false, {1, 1, 1, 1, 1}},  {4, true, {0, 0, 0, 0, 0}},
        {4, false, {1, 1, 0, 0, 0}},  {5, true, {0, 0, 0, 0, 0}},   {5, false, {1, 1, 0, 0, 0}},
        {6, true, {0, 0, 0, 0, 0}},   {6, false, {1, 1, 0, 0, 0}},  {7, true, {1, 1, 1, 1, 1}},
        {8, true, {0, 0, 0, 0, 0}},   {8, false, {1, 1, 0, 0, 0}},  {9, true, {1, 1, 1, 1, 1}},
        {10, true, {0, 0, 0, 0, 0}},  {10, false, {1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playStatus) + (c.ready ? " ready" : " not ready"));
        Fresh();
        const Squad s = SetPiece(c.playStatus, c.ready);
        // A value the rule does not write, so a footballer whom the pass leaves out shows up as 7
        // instead of passing for a 0.
        for (TPlayer* p : s.All()) p->m_Encroaching = 7;
        TPlayer::CheckEncroachmentAll();
        EXPECT_EQ(Flags(s), c.flags);
    }
}

TEST_F(EncroachTest, AHumanKeeperTakingTheKickMayTouchItBeforeItIsReady)
{
    // Not ready, the state in which the table above has a taker held back.
    Squad s = SetPiece(5, false);
    s.keeper->m_controller = TPlayer::kHuman;
    ball_->m_iSetPieceTaker = s.keeper->PersonId();
    s.keeper->CheckEncroachment();
    EXPECT_EQ(s.keeper->m_Encroaching, 0);
    // Same man, same kick, other controller: the exemption hangs on his being human and not on his
    // being the keeper or the taker.
    s.keeper->m_controller = TPlayer::kComputer;
    s.keeper->CheckEncroachment();
    EXPECT_EQ(s.keeper->m_Encroaching, 1);
}

TEST_F(EncroachTest, WhileTheUserKeepsGoalAtAPenaltyEveryoneOffHisSpotIsHeldBack)
{
    for (int status : {6, 10}) {
        SCOPED_TRACE(status);
        Fresh();
        Squad s = SetPiece(status, false);
        engine_->localPlayer = s.keeper;
        // One unit is enough to count as not yet in place. The opponent still stands at his
        // destination and so stays free in the result below.
        s.mate->m_desX += 1;
        TPlayer::CheckEncroachmentAll();
        EXPECT_EQ(Flags(s), (std::vector<int>{1, 1, 1, 0, 0}));
        // Readiness lifts the hold on the taker, the buddy and the team-mate alike.
        ball_->m_bSetPieceReady = 1;
        TPlayer::CheckEncroachmentAll();
        EXPECT_EQ(Flags(s), (std::vector<int>{0, 0, 0, 0, 0}));
        // The next Fresh frees the footballers before it drops the engine, so the engine must not
        // be left pointing at this one.
        engine_->localPlayer = nullptr;
    }
}

TEST_F(EncroachTest, InPlayEveryOutfieldOpponentOfAKeeperHoldingTheBallWaits)
{
    Squad s = SetPiece(1, true);
    // The keeper of side 2 holds it in his penalty area.
    TPlayer& keeper1 = On(1, 0, 0, -Y(45));
    // PenBoxD1 is the front line of the area at positive z, and going further up z leads into it.
    // Five yards puts him clearly inside.
    e3d::PositionEntity(s.keeper->mesh, 0, 0, static_cast<float>(engine_->PenBoxD1) + Y(5));
    ball_->m_iControlledBy = s.keeper->PersonId();
    TPlayer::CheckEncroachmentAll();
    // The three outfield men of side 1 wait; the fourth is the keeper's own team-mate and may move
    // as he likes.
    EXPECT_EQ(Flags(s), (std::vector<int>{1, 1, 1, 0, 0}));
    // The other keeper is an opponent too, but the rule leaves him out.
    EXPECT_EQ(keeper1.m_Encroaching, 0);
    // The check is not a pure query: finding that the keeper holds the ball also changes his
    // state.
    EXPECT_EQ(s.keeper->m_state, TPlayer::kDribbling);
    // Outside his area he no longer holds it.
    e3d::PositionEntity(s.keeper->mesh, 0, 0, static_cast<float>(engine_->PenBoxD1) - Y(5));
    // The flags are worked out afresh on each pass, so those set a moment ago drop as soon as the
    // ball no longer counts as held.
    TPlayer::CheckEncroachmentAll();
    EXPECT_EQ(Flags(s), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(EncroachTest, AtPenaltiesEveryoneButTheTakerAndTheKeepersStaysOutOfTheArea)
{
    struct Case {
        const char* name;
        bool spotBelow; // the spot in the half of negative z
    };
    for (const Case& c : {Case{"negative half", true}, Case{"positive half", false}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Squad s = SetPiece(6, true);
        // Points from midfield to the goal the penalty is taken at, so the positions below can be
        // written once for both ends.
        const float sign = c.spotBelow ? -1.0f : 1.0f;
        const float spotZ = sign * static_cast<float>(engine_->PenSpot1);
        ball_->m_iSetPieceZ = static_cast<int>(c.spotBelow ? -std::abs(spotZ) : std::abs(spotZ));
        // The place men are sent back to, a yard outside the front of the area. It is D2 plus a
        // yard at the negative end and D1 minus a yard at the positive one.
        const float line = c.spotBelow ? static_cast<float>(engine_->PenBoxD2) + Y(1)
                                       : static_cast<float>(engine_->PenBoxD1) - Y(1);
        // The team-mate inside the area wide of the spot, the opponent heading into it, the
        // keeper on his line, the taker at the spot.
        e3d::PositionEntity(s.mate->mesh, Y(15), 0, line + sign * Y(3));
        s.mate->m_desX = s.mate->GetX(), s.mate->m_desZ = s.mate->GetZ();
        // Measured from the line he starts two yards on the midfield side, so three outside the
        // area, with a destination one yard inside it. He must be stopped for where he is going,
        // while the team-mate is stopped for where he is.
        e3d::PositionEntity(s.opponent->mesh, -Y(15), 0, line - sign * Y(2));
        s.opponent->m_desX = -Y(15), s.opponent->m_desZ = line + sign * Y(2);
        const float keeperZ = sign * static_cast<float>(engine_->GoalLine1);
        e3d::PositionEntity(s.keeper->mesh, 0, 0, keeperZ);
        s.keeper->m_desX = 0, s.keeper->m_desZ = keeperZ;
        TPlayer::CheckEncroachmentAll();
        EXPECT_EQ(Flags(s), (std::vector<int>{0, 0, 1, 1, 0}));
        // Just z is corrected to the line; it is the same for the man already inside and the man
        // on his way in.
        EXPECT_EQ(s.mate->m_desZ, line);
        EXPECT_EQ(s.opponent->m_desZ, line);
        EXPECT_EQ(s.keeper->m_desZ, keeperZ);
    }
}

TEST_F(EncroachTest, MoveYardsClearPushesADestinationStraightAwayFromTheSpot)
{
    struct Case {
        const char* name;
        float yards, fromSpot; // yards from the spot (along +x) to his destination
        bool moves;
    };
    for (const Case& c : std::vector<Case>{{"inside", 10, 4, true}, {"at the spot", 10, 0, true}, {"outside", 10, 12, false}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Squad s = SetPiece(5, true);
        TPlayer& p = *s.opponent;
        // The odd 0.75 is there to show whether the distance is taken from the whole or the exact
        // number.
        p.m_desX = Y(c.fromSpot) + 0.75f, p.m_desZ = -Y(30);
        // The clearance is measured to his edge and not his centre, so his radius is added to the
        // yards.
        const float r = p.radius + Y(c.yards);
        const float d = std::trunc(p.m_desX);
        EXPECT_EQ(p.MoveYardsClear(c.yards), c.moves ? 1 : 0);
        // From the truncated destination, twice the shortfall on (from the spot itself: along -x).
        const float away = c.fromSpot > 0 ? 1.0f : -1.0f;
        // This reflects the destination about the edge of the circle. With r = 100 and d = 40 he
        // is 60 short and goes to 40 + 120 = 160. At the spot d is 0, so he ends at -2r.
        const float want = c.moves ? d + away * 2 * (r - d) : Y(c.fromSpot) + 0.75f;
        EXPECT_NEAR(p.m_desX, want, 1e-3);
        EXPECT_NEAR(p.m_desZ, -Y(30), 1e-3);
    }
}

TEST_F(EncroachTest, AHumanIsGlidedClearOnlyWhenPlayGoesOnAroundHim)
{
    struct Case {
        const char* name;
        int playStatus = 5, state = TPlayer::kFormation;
        bool ready = true;
        double ballSpeed = 0;
        int controller = TPlayer::kHuman;
        bool glides;
    };
    // A glide needs a human on his feet, a ball at rest, and a set piece of the right kind that is
    // ready. Each row after the first changes one of these, apart from the ready penalty, which
    // shows that a penalty as such is no obstacle.
    const std::vector<Case> cases = {
        {.name = "a free kick", .glides = true},
        {.name = "a computer footballer", .controller = TPlayer::kComputer, .glides = false},
        {.name = "a penalty not ready", .playStatus = 6, .ready = false, .glides = false},
        {.name = "a penalty ready", .playStatus = 6, .glides = true},
        {.name = "the ball rolling", .ballSpeed = 1.5, .glides = false},
        {.name = "sent off", .state = TPlayer::kSentOff, .glides = false},
        {.name = "on the ground", .state = TPlayer::kFallenOver, .glides = false},
        {.name = "a kick-off", .playStatus = 7, .glides = false},
    };
    for (int i = 0; i < 30; ++i) MatchClock().Advance(); // past the curl stamp's quarter second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Squad s = SetPiece(c.playStatus, c.ready);
        TPlayer& p = *s.opponent;
        // Three yards from the spot is well inside the ten asked for, so each row has a reason to
        // move him.
        e3d::PositionEntity(p.mesh, Y(3), 0, -Y(30));
        p.m_desX = Y(3), p.m_desZ = -Y(30);
        p.m_controller = c.controller;
        p.m_state = c.state;
        ball_->vecVelocity.SetXYZ(c.ballSpeed, 0, 0);
        // Puts the curl stamp far in the past so that it cannot hold up the glide.
        ball_->m_iCurlCountDown = -100000;
        p.MoveYardsClear(10);
        EXPECT_GT(p.m_desX, Y(10)) << "the destination moves whoever he is";
        // The destination is changed for everyone, the mesh just for the glided. Position is
        // therefore the sign to look at, within the one call and with no update in between.
        EXPECT_EQ(p.GetX() > Y(3), c.glides);
    }
}

TEST_F(EncroachTest, AHumanTakerStrayingFromTheSpotIsPulledBack)
{
    Squad s = SetPiece(5, true);
    TPlayer& t = *s.taker;
    ball_->m_iCurlCountDown = -100000;
    e3d::PositionEntity(t.mesh, Y(10), 0, -Y(30));
    // Far from where he stands, so the test can tell whether the pull starts from his position or
    // from his destination.
    t.m_desX = Y(40);
    t.m_DistanceToBall = 10;
    // A computer taker is left alone.
    EXPECT_EQ(t.TrapYardsClear(6), 0);
    EXPECT_EQ(t.m_desX, Y(40));
    t.m_controller = TPlayer::kHuman;
    EXPECT_EQ(t.TrapYardsClear(6), 1);
    const float r = t.radius + Y(6), d = Y(10);
    // It starts from his position, unlike MoveYardsClear, and reflects him inwards: with r = 70
    // and d = 100 he is 30 too far out and is sent to 40. The old destination of 40 yards plays no
    // part.
    EXPECT_NEAR(t.m_desX, d - 2 * (d - r), 1e-3);
    EXPECT_LT(t.GetX(), Y(10)) << "on his feet he is glided in";
    // Within reach nothing changes.
    t.m_desX = 5;
    e3d::PositionEntity(t.mesh, Y(4), 0, -Y(30));
    EXPECT_EQ(t.TrapYardsClear(6), 0);
    EXPECT_EQ(t.m_desX, 5);
}

TEST_F(EncroachTest, AReadyTakerKeepsHisRunUpAndHisReach)
{
    struct Case {
        float distance;
        float kickpower;
        bool pushed, pulled;
    };
    // A waiting taker is kept in a ring: pushed out at 1 yard, left alone at 4 and pulled in at 8.
    // Once he has begun to load his kick, shown by a power of 20, he may come close without being
    // pushed.
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 20, false, false}, Case{4, 0, false, false},
                          Case{8, 0, false, true}}) {
        SCOPED_TRACE(c.distance);
        Fresh();
        Squad s = SetPiece(4, true);
        TPlayer& t = *s.taker;
        t.m_controller = TPlayer::kHuman;
        e3d::PositionEntity(t.mesh, Y(c.distance), 0, -Y(30));
        t.m_desX = Y(c.distance), t.m_desZ = -Y(30);
        t.m_DistanceToBall = c.distance;
        t.m_kickpower = c.kickpower;
        t.CheckEncroachment();
        // Moving his destination is separate from barring him from the ball: a ready taker is
        // corrected but stays free to touch it.
        EXPECT_EQ(t.m_Encroaching, 0);
        if (c.pushed) EXPECT_GT(t.m_desX, Y(c.distance));
        else if (c.pulled) EXPECT_LT(t.m_desX, Y(c.distance));
        else EXPECT_EQ(t.m_desX, Y(c.distance));
    }
}

// ---- the goalkeeper's handling ------------------------------------------------------------------

TEST_F(FoulsTest, AKeeperHoldsTheBallOnlyInPlayInAPenaltyAreaWithItUnderControl)
{
    struct Case {
        const char* name;
        int selectionNo = 0, playStatus = 1, state = TPlayer::kFormation;
        bool controls = true, inBox = true;
        int holding, stateAfter;
    };
    // Each row after the second breaks one condition and must leave the state alone. The dive is
    // the exception among the holders: he keeps the ball but his state stays kDiving.
    const std::vector<Case> cases = {
        {.name = "holding", .holding = 1, .stateAfter = TPlayer::kDribbling},
        {.name = "holding in a dive", .state = TPlayer::kDiving, .holding = 1, .stateAfter = TPlayer::kDiving},
        {.name = "an outfield footballer", .selectionNo = 4, .holding = 0, .stateAfter = TPlayer::kFormation},
        {.name = "a goal kick", .playStatus = 3, .holding = 0, .stateAfter = TPlayer::kFormation},
        {.name = "not his ball", .controls = false, .holding = 0, .stateAfter = TPlayer::kFormation},
        {.name = "outside the area", .inBox = false, .holding = 0, .stateAfter = TPlayer::kFormation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // PenBoxD2 is the front of the area at negative z, so inside means going further down.
        const float z = static_cast<float>(engine_->PenBoxD2) + (c.inBox ? -Y(3) : Y(3));
        TPlayer& k = On(1, c.selectionNo, 0, z);
        k.m_state = c.state;
        engine_->m_PlayStatus = c.playStatus;
        ball_->m_iControlledBy = c.controls ? k.PersonId() : 0;
        EXPECT_EQ(k.CheckKeeperHoldingBall(), c.holding);
        EXPECT_EQ(k.m_state, c.stateAfter);
        // A wider question than holding: it asks for control by a keeper and ignores place and
        // play state, so the goal kick and the spell outside the area still give 1.
        EXPECT_EQ(TPlayer::CheckEitherKeeperHasBall(), c.controls && c.selectionNo == 0 ? 1 : 0);
    }
}

TEST_F(FoulsTest, TheBackPassAndTheEdgesOfTheAreaForbidHandling)
{
    struct Case {
        const char* name;
        float x, zInside;        // yards: across, and inside the area from its front line
        int kicker;              // 0 nobody, 1 a team-mate, 2 an opponent, 3 himself
        int kickType = 1;
        int selectionNo = 0, playStatus = 1;
        int backPass;
    };
    // A result of 1 means hands off, and a back pass is just one way to get it. The kick types 5
    // and 7 are headers and lift the ban on a team-mate's ball, while a chest (8) does not. Within
    // a yard of the front or the side, or outside the area, it is 1 even for an opponent's shot.
    const std::vector<Case> cases = {
        {"deep in the area, an opponent's shot", 0, 5, 2, 1, 0, 1, 0},
        {"deep in the area, nobody's kick", 0, 5, 0, 1, 0, 1, 0},
        {"deep in the area, his own kick", 0, 5, 3, 1, 0, 1, 0},
        {"a team-mate's pass", 0, 5, 1, 1, 0, 1, 1},
        {"a team-mate's header", 0, 5, 1, 5, 0, 1, 0},
        {"a team-mate's diving header", 0, 5, 1, 7, 0, 1, 0},
        {"a team-mate's chest", 0, 5, 1, 8, 0, 1, 1},
        {"a yard inside the front line", 0, 1, 2, 1, 0, 1, 1},
        {"near the side of the area", 1, 5, 2, 1, 0, 1, 1},
        {"outfield footballer", 0, 5, 1, 1, 4, 1, 0},
        {"a goal kick", 0, 5, 1, 1, 0, 3, 0},
        {"outside the area", 0, -5, 2, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int end : {1, 2}) {
            Fresh();
            const float front = end == 1 ? static_cast<float>(engine_->PenBoxD1) : static_cast<float>(engine_->PenBoxD2);
            const float into = end == 1 ? 1.0f : -1.0f;
            // Zero stands for the middle of the pitch; other values count inwards from the side
            // line of the area, so 1 is a yard inside it.
            const float x = c.x == 0 ? 0 : static_cast<float>(engine_->PenBoxR) - Y(c.x);
            // At end 1 the area lies above its front line and at end 2 below, so five yards inside
            // is D1 + Y(5) or D2 - Y(5), and -5 lands outside at both.
            TPlayer& k = On(1, c.selectionNo, x, front + into * Y(c.zInside));
            TPlayer& mate = On(1, 5, 0, 0);
            TPlayer& opponent = On(2, 5, Y(5), 0);
            engine_->m_PlayStatus = c.playStatus;
            // The row's kicker indexes this list, so its order must follow the numbers given in
            // Case. Id 0 stands for nobody, as persons here start at 1000.
            const int ids[] = {0, mate.PersonId(), opponent.PersonId(), k.PersonId()};
            ball_->m_iLastKickedBy = ids[c.kicker];
            ball_->m_iLastKickType = c.kickType;
            EXPECT_EQ(k.CheckBackPass(), c.backPass) << "end " << end;
        }
    }
}

} // namespace
