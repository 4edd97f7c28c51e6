// Choosing and starting the footballer's animation step by step, the
// kicking foot, and the replay frames he records.
#include "player_fixture.h"

#include "game/match/core/match_audio.h"
#include "game/model/club.h"
#include "game/shell/shell_gadgets.h"

namespace {

using playertest::PlayerTest;
using playertest::TLogCapture;
using Field = int TPlayer::*;

// Holds the two settings the step reads when it picks a sequence: what the mesh is playing now and
// how fast the player moves. Tests set these up, call DoAnim() once, then read the result back
// from the mesh and from MyAnimSeq, the sequence he wants.
class AnimTest : public PlayerTest {
protected:
    // Plays seq looping, as if started earlier, so the step's choice leaves
    // the wanted sequence alone.
    static void Playing(TPlayer& p, int seq) { e3d::Animate(p.mesh, 1, 1, seq, 0); }
    // Puts the whole speed on X and zeroes Z, so the ground speed equals s exactly and the gait
    // limits can be tested to the hundredth.
    static void Speed(TPlayer& p, float s)
    {
        p.vecVelocity.X = s;
        p.vecVelocity.Z = 0;
    }
};

// Sequences are named by pointers to members because their numbers are fields of the player;
// p.*c.seq looks the number up once a player exists.
struct StartCase {
    const char* name;
    Field seq;
    float speed;
    int mode;
    Field then; // nullptr: MyAnimSeq stays
};

// Each row asks for a sequence through MyAnimSeq, runs one step, and checks what started, at which
// speed and mode, and what he wants next.
TEST_F(AnimTest, EveryRowOfTheStartTable)
{
    // Apart from the three stands, which run at 1, each speed is a row's own factor times 0.9: a
    // short kick gives 4 * 0.9 = 3.6. The last column is filled for moves with a follow-up, such
    // as THROWLIFT, which leaves THROWIN wanted as soon as it starts.
    const StartCase cases[] = {
        {"STAND", &TPlayer::CANIM_STAND, 1, 3, nullptr},
        {"GK_STAND", &TPlayer::CANIM_GK_STAND, 1, 3, nullptr},
        {"GK_BALLSTAND", &TPlayer::CANIM_GK_BALLSTAND, 1, 3, nullptr},
        {"WALK", &TPlayer::CANIM_WALK, 1.25f * 0.9f, 3, nullptr},
        {"RUN", &TPlayer::CANIM_RUN, 0.9f, 3, nullptr},
        {"SPRINT", &TPlayer::CANIM_SPRINT, 0.9f, 3, nullptr},
        {"LONGKICK_R", &TPlayer::CANIM_LONGKICK_R, 0.9f, 3, nullptr},
        {"LONGKICK_L", &TPlayer::CANIM_LONGKICK_L, 0.9f, 3, nullptr},
        {"GK_WALK", &TPlayer::CANIM_GK_WALK, 0.9f, 3, nullptr},
        {"GK_BALLWALK", &TPlayer::CANIM_GK_BALLWALK, 0.9f, 3, nullptr},
        {"SHORTKICK_R", &TPlayer::CANIM_SHORTKICK_R, 4 * 0.9f, 3, nullptr},
        {"SHORTKICK_L", &TPlayer::CANIM_SHORTKICK_L, 4 * 0.9f, 3, nullptr},
        {"JUMPINGHEADER", &TPlayer::CANIM_JUMPINGHEADER, 2.5f * 0.9f, 3, nullptr},
        {"JUMPINGHEADER2", &TPlayer::CANIM_JUMPINGHEADER2, 2.5f * 0.9f, 3, nullptr},
        {"DIVINGHEADER", &TPlayer::CANIM_DIVINGHEADER, 1.25f * 0.9f, 3, &TPlayer::CANIM_DIVEGETUP},
        {"DIVEGETUP", &TPlayer::CANIM_DIVEGETUP, 2.5f * 0.9f, 3, nullptr},
        {"SLIDETACKLE", &TPlayer::CANIM_SLIDETACKLE, 3 * 0.9f, 3, &TPlayer::CANIM_SLIDEGETUP},
        {"SLIDEGETUP", &TPlayer::CANIM_SLIDEGETUP, 3 * 0.9f, 3, nullptr},
        {"THROWLIFT", &TPlayer::CANIM_THROWLIFT, 1.25f * 0.9f, 3, &TPlayer::CANIM_THROWIN},
        {"THROWIN", &TPlayer::CANIM_THROWIN, 5 * 0.9f, 3, nullptr},
        {"FALL", &TPlayer::CANIM_FALL, 1.25f * 0.9f, 3, &TPlayer::CANIM_DIVEGETUP},
        {"CELEBRATE1", &TPlayer::CANIM_CELEBRATE1, 1.75f * 0.9f, 3, nullptr},
        {"CELEBRATE2", &TPlayer::CANIM_CELEBRATE2, 0.75f * 0.9f, 1, nullptr},
        {"CELEBRATE3", &TPlayer::CANIM_CELEBRATE3, 1.25f * 0.9f, 3, nullptr},
        {"CELEBRATE4", &TPlayer::CANIM_CELEBRATE4, 1.25f * 0.9f, 1, nullptr},
        {"GK_RUN", &TPlayer::CANIM_GK_RUN, 0.75f * 0.9f, 3, nullptr},
        {"GK_SPRINT", &TPlayer::CANIM_GK_SPRINT, 0.75f * 0.9f, 3, nullptr},
        {"GK_THROW", &TPlayer::CANIM_GK_THROW, 2.5f * 0.9f, 3, nullptr},
        {"GK_CATCH_LOW", &TPlayer::CANIM_GK_CATCH_LOW, 2.5f * 0.9f, 3, nullptr},
        {"GK_JUMP", &TPlayer::CANIM_GK_JUMP, 4 * 0.9f, 3, nullptr},
        {"GK_JUMPLAND", &TPlayer::CANIM_GK_JUMPLAND, 3 * 0.9f, 3, nullptr},
        {"GK_DIVE_R", &TPlayer::CANIM_GK_DIVE_R, 2.5f * 0.9f, 3, &TPlayer::CANIM_GK_DIVEGETUP_R},
        {"GK_DIVE_L", &TPlayer::CANIM_GK_DIVE_L, 2.5f * 0.9f, 3, &TPlayer::CANIM_GK_DIVEGETUP_L},
        {"GK_DIVEGETUP_R", &TPlayer::CANIM_GK_DIVEGETUP_R, 3 * 0.9f, 3, nullptr},
        {"GK_DIVEGETUP_L", &TPlayer::CANIM_GK_DIVEGETUP_L, 3 * 0.9f, 3, nullptr},
    };
    // Needed for the THROWIN row: with status 0 the throw-in is held back and its check would
    // fail.
    engine_->m_PlayStatus = 1;
    TPlayer& p = Footballer();
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sequence already playing must differ from the wanted one, or the check below would
        // pass without anything having started. GK_THROW serves for every row but its own, which
        // uses GK_CATCH_LOW.
        Playing(p, p.*c.seq == p.CANIM_GK_THROW ? p.CANIM_GK_CATCH_LOW : p.CANIM_GK_THROW);
        p.MyAnimSeq = p.*c.seq;
        p.DoAnim();
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.*c.seq);
        EXPECT_FLOAT_EQ(Anim(p).anim_speed, c.speed);
        EXPECT_EQ(Anim(p).anim_mode, c.mode);
        // A row without a follow-up must leave the request standing, not clear it to 0.
        EXPECT_EQ(p.MyAnimSeq, c.then ? p.*c.then : p.*c.seq);
    }
    // 0 starts nothing.
    Playing(p, p.CANIM_GK_THROW);
    p.MyAnimSeq = 0;
    p.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_GK_THROW);
}

// A get-up asked for while he is kFallenOver is held back, not dropped: the second DoAnim() starts
// it from the same MyAnimSeq once the state has changed.
TEST_F(AnimTest, GetUpsStartOnlyOnHisFeet)
{
    TPlayer& p = Footballer();
    for (Field getup : {&TPlayer::CANIM_DIVEGETUP, &TPlayer::CANIM_SLIDEGETUP, &TPlayer::CANIM_GK_JUMPLAND,
                        &TPlayer::CANIM_GK_DIVEGETUP_R, &TPlayer::CANIM_GK_DIVEGETUP_L}) {
        // Puts the neutral loop back, since the previous pass ended with a get-up playing.
        Playing(p, p.CANIM_GK_THROW);
        p.m_state = TPlayer::kFallenOver;
        p.MyAnimSeq = p.*getup;
        p.DoAnim();
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_GK_THROW) << p.GetAnimName(p.*getup);
        p.m_state = TPlayer::kFormation;
        p.DoAnim();
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.*getup) << p.GetAnimName(p.*getup);
    }
}

// Starting FALL already sets MyAnimSeq to DIVEGETUP, so the request is pending during the whole
// fall. It has to survive both the end of the sequence and the steps in which he is still down.
TEST_F(AnimTest, AFinishedFallChainsIntoTheGetUp)
{
    TPlayer& p = Footballer();
    p.m_state = TPlayer::kFallenOver;
    p.MyAnimSeq = p.CANIM_FALL;
    p.DoAnim();
    ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_FALL);
    // Plays the fall to its end, so what follows tests a finished sequence and not one that is
    // interrupted.
    RunOut(p);
    ASSERT_FALSE(e3d::Animating(p.mesh));
    p.DoAnim(); // still down
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_FALL);
    p.m_state = TPlayer::kFormation;
    p.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_DIVEGETUP);

    // After a slide, a keeper's jump and dives the step picks the get-up itself.
    const std::pair<Field, Field> after[] = {{&TPlayer::CANIM_SLIDETACKLE, &TPlayer::CANIM_SLIDEGETUP},
                                             {&TPlayer::CANIM_DIVINGHEADER, &TPlayer::CANIM_DIVEGETUP},
                                             {&TPlayer::CANIM_GK_JUMP, &TPlayer::CANIM_GK_JUMPLAND},
                                             {&TPlayer::CANIM_GK_DIVE_R, &TPlayer::CANIM_GK_DIVEGETUP_R},
                                             {&TPlayer::CANIM_GK_DIVE_L, &TPlayer::CANIM_GK_DIVEGETUP_L}};
    // The state is still kFormation from above, so the get-up may start at once. MyAnimSeq is set
    // to the finished move itself, which means the get-up can't come from a request already
    // waiting; the step must derive it from the sequence that ended.
    for (const auto& [down, up] : after) {
        e3d::Animate(p.mesh, 3, 5, p.*down, 0);
        RunOut(p);
        p.MyAnimSeq = p.*down;
        p.DoAnim();
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.*up) << p.GetAnimName(p.*down);
    }
}

// THROWLIFT may start while m_PlayStatus is 0, but THROWIN may not. He stays on the finished lift,
// with the throw still wanted, until the status becomes 1.
TEST_F(AnimTest, TheThrowInWaitsForPlay)
{
    TPlayer& p = Footballer();
    engine_->m_PlayStatus = 0;
    p.MyAnimSeq = p.CANIM_THROWLIFT;
    p.DoAnim();
    ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_THROWLIFT);
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_THROWIN);
    RunOut(p);
    // Several steps, to show that the wait holds and doesn't give way after the first one.
    for (int i = 0; i < 3; ++i) p.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_THROWLIFT);
    engine_->m_PlayStatus = 1;
    p.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_THROWIN);
}

// With nothing playing, the step picks a gait from speed, role, injury and possession. An injury
// turns an outfield player's sprint into a run, but a keeper sprints regardless.
TEST_F(AnimTest, SpeedChoosesTheGait)
{
    struct Case { float speed; bool keeper, injured, holding; Field want; };
    // The limits belong to the slower gait: 0.05 still stands and 0.06 walks, 0.1 still walks and
    // 0.11 sprints. The rows sit on both sides of each limit, so changing a <= to a < shows up
    // here.
    const Case cases[] = {
        {0, false, false, false, &TPlayer::CANIM_STAND},
        {0.05f, false, false, false, &TPlayer::CANIM_STAND},
        {0.06f, false, false, false, &TPlayer::CANIM_WALK},
        {0.1f, false, false, false, &TPlayer::CANIM_WALK},
        {0.11f, false, false, false, &TPlayer::CANIM_SPRINT},
        {0.11f, false, true, false, &TPlayer::CANIM_RUN},
        {0.5f, false, true, false, &TPlayer::CANIM_RUN},
        {0.05f, true, false, false, &TPlayer::CANIM_GK_STAND},
        {0.1f, true, false, false, &TPlayer::CANIM_GK_WALK},
        {0.11f, true, false, false, &TPlayer::CANIM_GK_SPRINT},
        {0.5f, true, true, false, &TPlayer::CANIM_GK_SPRINT},
        {0.05f, true, false, true, &TPlayer::CANIM_GK_BALLSTAND},
        {0.06f, true, false, true, &TPlayer::CANIM_GK_BALLWALK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + (c.keeper ? " keeper" : "") + (c.injured ? " injured" : "") +
                     (c.holding ? " holding" : ""));
        // Each case needs a newly made player, because one left from the case before would already
        // be playing its gait.
        TGameObject::FreeObjectsAll();
        // Number 0 gives the keeper and 5 an outfield player.
        TPlayer& p = Footballer(c.keeper ? 0 : 5);
        p.m_Person->m_MatchInjured = c.injured;
        // Holding: in play, the ball his, inside a penalty area (the lines of no pitch meet at the centre).
        e3d::PositionEntity(p.mesh, 0, 0, 0);
        engine_->m_PlayStatus = 1;
        // Possession is matched by person id; 0 leaves the ball with nobody in the other rows.
        TBall::Create(1)->m_iControlledBy = c.holding ? p.PersonId() : 0;
        Speed(p, c.speed);
        p.DoAnim(); // a fresh body plays nothing: the step chooses
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.*c.want) << p.GetAnimName(e3d::AnimSeq(p.mesh));
    }
}

// Here the second step finds a gait already playing and must replace it when the speed falls to
// the standing range, for outfield player and keeper alike.
TEST_F(AnimTest, StoppingARunStands)
{
    TPlayer& p = Footballer();
    Speed(p, 0.5f);
    p.DoAnim();
    ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_SPRINT);
    Speed(p, 0.05f);
    p.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_STAND);

    TPlayer& k = Footballer(0);
    Speed(k, 0.07f);
    k.DoAnim();
    ASSERT_EQ(e3d::AnimSeq(k.mesh), k.CANIM_GK_WALK);
    Speed(k, 0);
    k.DoAnim();
    EXPECT_EQ(e3d::AnimSeq(k.mesh), k.CANIM_GK_STAND);
}

// Records what the match plays; answers "playing" as told.
class TAudioProbe : public TMatchAudio {
public:
    // Notes the channel and ignores the sound, so a test can count the plays without any audio
    // output.
    void Play(TMatchChannel channel, const SoundPtr& sound) override { played.push_back(channel); }
    bool Playing(TMatchChannel) const override { return busy; }
    std::vector<TMatchChannel> played;
    bool busy = false;
};

// A busy channel silences the slide but must not hold back the movement: the tackle starts and the
// get-up is queued in both passes.
TEST_F(AnimTest, TheSlideSoundWaitsForTheChannelButTheGetUpDoesNot)
{
    TAudioProbe audio;
    // The probe lives on this test's stack, so it has to be taken out again before the test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach that reset.
    SetMatchAudio(&audio);
    engine_->soundSlide = CreateSound({0, 0}, 1, 22050);
    TPlayer& p = Footballer();
    for (bool busy : {false, true}) {
        audio.busy = busy;
        // Without this the play recorded in the idle pass would be counted again in the busy one.
        audio.played.clear();
        Playing(p, p.CANIM_GK_THROW);
        p.MyAnimSeq = p.CANIM_SLIDETACKLE;
        p.DoAnim();
        EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_SLIDETACKLE);
        EXPECT_EQ(p.MyAnimSeq, p.CANIM_SLIDEGETUP);
        EXPECT_EQ(audio.played.size(), busy ? 0u : 1u);
    }
    SetMatchAudio(nullptr);
}

// AnimKick() returns 1 for the right foot and 0 for the left, and may also request a long kick
// through MyAnimSeq.
TEST_F(AnimTest, KickingFoot)
{
    struct Case { float diff, power, distance; int state, preferred, foot; Field anim; };
    // Up to 5 degrees either side the preferred foot kicks. Beyond that the side decides: -6 gives
    // the right foot even to a left-footer, 6 the left even to a right-footer. A long kick needs
    // power above 20, so 20 requests nothing and 21 does. With the ball farther than 5 away, or
    // the player fallen over, the answer is 1 whatever his preference, and no sequence is
    // requested.
    const Case cases[] = {
        {5, 10, 1, 0, 1, 1, nullptr},   {-5, 10, 1, 0, 0, 0, nullptr}, {5, 10, 1, 0, 0, 0, nullptr},
        {-6, 10, 1, 0, 0, 1, nullptr},  {6, 10, 1, 0, 1, 0, nullptr},  {6, 20, 1, 0, 1, 0, nullptr},
        {6, 21, 1, 0, 1, 0, &TPlayer::CANIM_LONGKICK_L}, {-6, 21, 1, 0, 0, 1, &TPlayer::CANIM_LONGKICK_R},
        {6, 30, 5.1f, 0, 0, 1, nullptr}, {6, 30, 5, 0, 0, 0, &TPlayer::CANIM_LONGKICK_L},
        {6, 30, 1, TPlayer::kFallenOver, 0, 1, nullptr},
    };
    TPlayer& p = Footballer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diff) + " power " + std::to_string(c.power) + " at " + std::to_string(c.distance));
        p.m_facing = 100;
        // Only the difference from the facing counts: -6 makes the kick direction 94, and 6 makes
        // it 106.
        p.m_kickdirection = 100 + c.diff;
        p.m_kickpower = c.power;
        p.m_DistanceToBall = c.distance;
        p.m_state = c.state;
        p.m_Person->m_Foot = c.preferred;
        // Cleared so that a long kick requested by the previous case can't be taken for this
        // one's; 0 then means that no sequence was requested.
        p.MyAnimSeq = 0;
        EXPECT_EQ(p.AnimKick(nullptr), c.foot);
        EXPECT_EQ(p.MyAnimSeq, c.anim ? p.*c.anim : 0);
    }
}

// ---- replay frames --------------------------------------------------------------------------

class ReplayTest : public AnimTest {
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        club1_.m_Id = 71;
        club2_.m_Id = 72;
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
    }
    void TearDown() override
    {
        // The clubs are members of this fixture, so the engine must let go of them before they are
        // destroyed.
        engine_->Club1 = engine_->Club2 = nullptr;
        AnimTest::TearDown();
    }
    TClub club1_, club2_;
};

// A frame taken at time 0 is stored as 0.013 when the player already has earlier frames, which
// sets it apart from a plain 0.
TEST_F(ReplayTest, FrameZeroOfANewSequenceIsMarked)
{
    TPlayer& p = Footballer();
    e3d::Animate(p.mesh, 1, 1, p.CANIM_WALK, 0);
    // Moves the walk off 0, so the first recorded frame has a real time and the later 0.013 can
    // only come from the new sequence.
    e3d::UpdateWorld(1);
    p.AddReplayFrame(1);
    ASSERT_GT(p.listReplayFrames.Back().animframe, 0);
    e3d::Animate(p.mesh, 1, 1, p.CANIM_RUN, 0);
    p.AddReplayFrame(2);
    EXPECT_EQ(p.listReplayFrames.Back().animsequence, p.CANIM_RUN);
    EXPECT_FLOAT_EQ(p.listReplayFrames.Back().animframe, 0.013f);
    p.AddReplayFrame(3); // held at 0
    EXPECT_FLOAT_EQ(p.listReplayFrames.Back().animframe, 0.013f);
    // The very first frame has nothing to compare with.
    TPlayer& q = Footballer();
    e3d::Animate(q.mesh, 1, 1, q.CANIM_WALK, 0);
    q.AddReplayFrame(3);
    EXPECT_EQ(q.listReplayFrames.Back().animframe, 0);
}

// A finished sequence reports time 0, which taken literally would show the opening pose again.
// Kicks, the throw-in and the keeper's get-up are stored as frame 0 of the matching stand; moves
// that end in a pose of their own keep their sequence with a fixed frame, such as 16 for the
// slide.
TEST_F(ReplayTest, EndedSequencesStoreAStillPose)
{
    struct Case { Field seq; Field stored; int frame; };
    const Case cases[] = {
        {&TPlayer::CANIM_SHORTKICK_R, &TPlayer::CANIM_STAND, 0},
        {&TPlayer::CANIM_LONGKICK_L, &TPlayer::CANIM_STAND, 0},
        {&TPlayer::CANIM_THROWIN, &TPlayer::CANIM_STAND, 0},
        {&TPlayer::CANIM_GK_DIVEGETUP_L, &TPlayer::CANIM_GK_STAND, 0},
        {&TPlayer::CANIM_SLIDETACKLE, &TPlayer::CANIM_SLIDETACKLE, 16},
        {&TPlayer::CANIM_FALL, &TPlayer::CANIM_FALL, 27},
        {&TPlayer::CANIM_GK_DIVE_L, &TPlayer::CANIM_GK_DIVE_L, 22},
        {&TPlayer::CANIM_CELEBRATE1, &TPlayer::CANIM_CELEBRATE1, 49},
    };
    TPlayer& p = Footballer();
    for (const Case& c : cases) {
        SCOPED_TRACE(p.GetAnimName(p.*c.seq));
        // The list must be empty here: after an earlier frame, a time of 0 could be stored as
        // 0.013 and miss the exact 0 in the table.
        p.listReplayFrames.Clear();
        e3d::Animate(p.mesh, 3, 5, p.*c.seq, 0);
        RunOut(p);
        ASSERT_EQ(e3d::AnimTime(p.mesh), 0) << "an ended sequence holds at 0";
        p.AddReplayFrame(1);
        EXPECT_EQ(p.listReplayFrames.Back().animsequence, p.*c.stored);
        EXPECT_EQ(p.listReplayFrames.Back().animframe, c.frame);
    }
}

TEST_F(ReplayTest, FrameFieldsClubsNamesAndTheWindow)
{
    TPlayer& p = Footballer();
    p.m_Person->m_KnownName = "Eñe";
    p.m_Person->m_Nationality = 9;
    p.m_Person->m_SkinCol = 2;
    e3d::PositionEntity(p.mesh, 3, 4, 5);
    // 0.25 has an exact binary form, so the stored value can be compared with EXPECT_EQ.
    p.vecVelocity.X = 0.25;
    p.AddReplayFrame(7);
    // Refers to this first frame only; the later checks call Back() again because each
    // AddReplayFrame() puts a new frame at the end.
    const TReplayFrame& f = p.listReplayFrames.Back();
    EXPECT_EQ(f.obText, "Eñe");
    EXPECT_EQ(f.obType, 2);
    EXPECT_EQ(f.obId, p.m_Person->m_Id);
    EXPECT_EQ(f.ftime, 7);
    EXPECT_EQ(f.clubid, 71);
    EXPECT_EQ(f.nationid, 9);
    EXPECT_EQ(f.skincol, 2);
    EXPECT_EQ(f.height, 180);
    EXPECT_EQ(f.x, 3);
    EXPECT_EQ(f.z, 5);
    EXPECT_EQ(f.vecVelocity.X, 0.25);

    // The local player's name is stored in capitals, and the Ñ shows that letters outside ASCII
    // are converted too. The same frame checks that team 2 takes its club id from Club2.
    engine_->localPlayer = &p;
    p.m_team = 2;
    p.AddReplayFrame(8);
    EXPECT_EQ(p.listReplayFrames.Back().obText, "EÑE");
    EXPECT_EQ(p.listReplayFrames.Back().clubid, 72);
    engine_->localPlayer = nullptr;

    TLogCapture log;
    // A team that is neither 1 nor 2 has no club: the frame is still recorded, with club id 0, and
    // one error is logged.
    p.m_team = 3;
    p.AddReplayFrame(9);
    EXPECT_EQ(p.listReplayFrames.Back().clubid, 0);
    EXPECT_EQ(log.Count("Replay frame error: No club id!"), 1);
    p.m_team = 1;

    // 5 s of 10 ms steps: frames of the last 500 steps stay.
    ASSERT_EQ(update_time, 10);
    p.listReplayFrames.Clear();
    // 5000 ms / 10 ms = 500 steps. At step 600 the oldest frame kept is 600 - 500 = 100, and since
    // both ends count, 100 to 600 makes 501 frames.
    for (int step = 1; step <= 600; ++step) p.AddReplayFrame(step);
    EXPECT_EQ(p.listReplayFrames.Size(), 501u);
    EXPECT_EQ(p.listReplayFrames.Front().ftime, 100);
    EXPECT_EQ(p.listReplayFrames.Back().ftime, 600);
}

// Runs the whole match step instead of calling the player directly: three steps must give him
// three frames, with none from the second footballer mixed in, and start the sprint that his speed
// calls for.
TEST_F(ReplayTest, TheEngineStepRecordsAndAnimates)
{
    TPlayer& p = Footballer();
    Footballer();
    Speed(p, 0.5f);
    for (int i = 0; i < 3; ++i) engine_->UpdateMatch();
    EXPECT_EQ(p.listReplayFrames.Size(), 3u);
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_SPRINT);
}

} // namespace
