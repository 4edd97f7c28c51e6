// The footballer's animation: the 35 sequences cut from the model, the
// choice made every step, the kicking foot, and the texts and order of the
// debug views.
#include "game/match/play/player.h"

#include "app/applog.h"
#include "app/text.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/player_anims.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/shell/shell_gadgets.h"
#include "game/worldcore/pitch_geometry.h"

#include <array>
#include <cmath>

namespace {

using Field = int TPlayer::*;

// The sequence fields in cutting order (1..35).
constexpr std::array<Field, playeranims::kCount> kSeqFields = {
    &TPlayer::CANIM_STAND,         &TPlayer::CANIM_WALK,           &TPlayer::CANIM_RUN,
    &TPlayer::CANIM_SPRINT,        &TPlayer::CANIM_LONGKICK_R,     &TPlayer::CANIM_LONGKICK_L,
    &TPlayer::CANIM_SHORTKICK_R,   &TPlayer::CANIM_SHORTKICK_L,    &TPlayer::CANIM_JUMPINGHEADER,
    &TPlayer::CANIM_JUMPINGHEADER2, &TPlayer::CANIM_DIVINGHEADER,  &TPlayer::CANIM_DIVEGETUP,
    &TPlayer::CANIM_SLIDETACKLE,   &TPlayer::CANIM_SLIDEGETUP,     &TPlayer::CANIM_THROWLIFT,
    &TPlayer::CANIM_THROWIN,       &TPlayer::CANIM_FALL,           &TPlayer::CANIM_CELEBRATE1,
    &TPlayer::CANIM_CELEBRATE2,    &TPlayer::CANIM_CELEBRATE3,     &TPlayer::CANIM_CELEBRATE4,
    &TPlayer::CANIM_GK_STAND,      &TPlayer::CANIM_GK_WALK,        &TPlayer::CANIM_GK_RUN,
    &TPlayer::CANIM_GK_SPRINT,     &TPlayer::CANIM_GK_THROW,       &TPlayer::CANIM_GK_JUMP,
    &TPlayer::CANIM_GK_JUMPLAND,   &TPlayer::CANIM_GK_DIVE_R,      &TPlayer::CANIM_GK_DIVEGETUP_R,
    &TPlayer::CANIM_GK_DIVE_L,     &TPlayer::CANIM_GK_DIVEGETUP_L, &TPlayer::CANIM_GK_CATCH_LOW,
    &TPlayer::CANIM_GK_BALLWALK,   &TPlayer::CANIM_GK_BALLSTAND};

// A sequence whose gate is shut is not dropped: DoAnim returns with MyAnimSeq unchanged and tries
// again on the next call. OnFeet reads m_state through PlayerOnFeet, InPlay needs a play status of
// 1.
enum class Gate { None, OnFeet, InPlay };
// Follow makes DoAnim put the next sequence into MyAnimSeq as soon as the first one starts. What
// holds the second back is its own gate, so a follow-up needs one, as the get-ups and the throw
// have.
enum class Then { Nothing, Follow, FollowAndSlideSound };

// How a sequence is started: its speed factor (times 0.9 unless fixed),
// mode (3 once, 1 loop), the condition it waits for and the sequence wanted
// after it.
struct StartRow {
    Field seq;
    float factor;
    bool fixed;
    int mode;
    Gate gate;
    Then then;
    Field next;
};

// DoAnim searches these rows for the wanted number and takes the first match, so their order is
// free and need not follow the cutting order. A sequence without a row would never be started by
// it.
const std::array<StartRow, 35> kStart = {{
    {&TPlayer::CANIM_STAND, 1, true, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_STAND, 1, true, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_BALLSTAND, 1, true, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_WALK, 1.25f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_RUN, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_SPRINT, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_LONGKICK_R, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_LONGKICK_L, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_WALK, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_BALLWALK, 1.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_SHORTKICK_R, 4.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_SHORTKICK_L, 4.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_JUMPINGHEADER, 2.5f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_JUMPINGHEADER2, 2.5f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_DIVINGHEADER, 1.25f, false, 3, Gate::None, Then::Follow, &TPlayer::CANIM_DIVEGETUP},
    {&TPlayer::CANIM_DIVEGETUP, 2.5f, false, 3, Gate::OnFeet, Then::Nothing, nullptr},
    {&TPlayer::CANIM_SLIDETACKLE, 3.0f, false, 3, Gate::None, Then::FollowAndSlideSound, &TPlayer::CANIM_SLIDEGETUP},
    {&TPlayer::CANIM_SLIDEGETUP, 3.0f, false, 3, Gate::OnFeet, Then::Nothing, nullptr},
    {&TPlayer::CANIM_THROWLIFT, 1.25f, false, 3, Gate::None, Then::Follow, &TPlayer::CANIM_THROWIN},
    {&TPlayer::CANIM_THROWIN, 5.0f, false, 3, Gate::InPlay, Then::Nothing, nullptr},
    {&TPlayer::CANIM_FALL, 1.25f, false, 3, Gate::None, Then::Follow, &TPlayer::CANIM_DIVEGETUP},
    {&TPlayer::CANIM_CELEBRATE1, 1.75f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_CELEBRATE2, 0.75f, false, 1, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_CELEBRATE3, 1.25f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_CELEBRATE4, 1.25f, false, 1, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_RUN, 0.75f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_SPRINT, 0.75f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_THROW, 2.5f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_CATCH_LOW, 2.5f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_JUMP, 4.0f, false, 3, Gate::None, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_JUMPLAND, 3.0f, false, 3, Gate::OnFeet, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_DIVE_R, 2.5f, false, 3, Gate::None, Then::Follow, &TPlayer::CANIM_GK_DIVEGETUP_R},
    {&TPlayer::CANIM_GK_DIVE_L, 2.5f, false, 3, Gate::None, Then::Follow, &TPlayer::CANIM_GK_DIVEGETUP_L},
    {&TPlayer::CANIM_GK_DIVEGETUP_R, 3.0f, false, 3, Gate::OnFeet, Then::Nothing, nullptr},
    {&TPlayer::CANIM_GK_DIVEGETUP_L, 3.0f, false, 3, Gate::OnFeet, Then::Nothing, nullptr},
}};

} // namespace

const std::array<int TPlayer::*, 35>& TPlayer::SequenceFields() { return kSeqFields; }

void TPlayer::SetUpAnimSeqs()
{
    for (int i = 0; i < playeranims::kCount; ++i) {
        const auto& r = playeranims::kSequences[size_t(i)];
        // Entry i of both tables must mean the same sequence: the third pairs CANIM_RUN with
        // frames 49 to 64. Cutting in another order would change the numbers that stored replays
        // refer to.
        this->*kSeqFields[size_t(i)] = e3d::ExtractAnimSeq(mesh, r.first, r.last);
    }
    // AddReplayFrame uses these as the pose in which a finished move is held. They count from the
    // start of the sequence: the slide begins at 290, so its 16 is model frame 306, the last of
    // the cut.
    CFRAME_JUMPINGHEADER = playeranims::kFrameJumpingHeader;
    CFRAME_JUMPINGHEADER2 = playeranims::kFrameJumpingHeader2;
    CFRAME_DIVE = playeranims::kFrameDive;
    CFRAME_SLIDE = playeranims::kFrameSlide;
    CFRAME_THROWLIFT = playeranims::kFrameThrowLift;
    CFRAME_CELEBRATE1 = playeranims::kFrameCelebrate1;
    CFRAME_CELEBRATE3 = playeranims::kFrameCelebrate3;
    CFRAME_GK_JUMP = playeranims::kFrameGkJump;
    CFRAME_GK_DIVE_R = playeranims::kFrameGkDiveR;
    CFRAME_GK_DIVE_L = playeranims::kFrameGkDiveL;
}

// ---- queries --------------------------------------------------------------------------------

bool TPlayer::PlayerOnFeet() const
{
    switch (m_state) {
    case kFallenOver: case kSliding: case kJumpingHeader: case kDivingHeader: case kDiving: case kJumping:
    case kCatching: return false;
    default: return true;
    }
}

// Looks at the wanted sequence, unlike the neighbouring queries that read the mesh. It is
// therefore already true during a dive or slide whose get-up is waiting in MyAnimSeq, which keeps
// DoAnim from cutting that move short.
bool TPlayer::PlayerGettingUp() const
{
    return MyAnimSeq == CANIM_DIVEGETUP || MyAnimSeq == CANIM_SLIDEGETUP || MyAnimSeq == CANIM_GK_DIVEGETUP_R ||
           MyAnimSeq == CANIM_GK_DIVEGETUP_L;
}

bool TPlayer::PlayerKicking() const
{
    const int s = e3d::AnimSeq(mesh);
    return s == CANIM_LONGKICK_R || s == CANIM_LONGKICK_L || s == CANIM_SHORTKICK_R || s == CANIM_SHORTKICK_L;
}

bool TPlayer::PlayerHeading() const
{
    const int s = e3d::AnimSeq(mesh);
    return s == CANIM_JUMPINGHEADER || s == CANIM_JUMPINGHEADER2 || s == CANIM_DIVINGHEADER || s == CANIM_DIVEGETUP ||
           m_state == kJumpingHeader || m_state == kDivingHeader;
}

// The lift counts from the moment it is wanted and for as long as the mesh shows it, so DoAnim
// leaves the raised arms alone until play resumes. The throw itself counts only once its time has
// moved past 0.
bool TPlayer::PlayerThrowing() const
{
    const int s = e3d::AnimSeq(mesh);
    return s == CANIM_THROWLIFT || (s == CANIM_THROWIN && e3d::AnimTime(mesh) > 0) || MyAnimSeq == CANIM_THROWLIFT;
}

// More than a query: once the sequence has stopped and over 10 seconds have passed since
// iCelebrationTime, it puts the player back into formation and answers false, after which DoAnim
// can choose a normal sequence. Without an engine the elapsed time is 0, so this never happens.
bool TPlayer::PlayerCelebrating()
{
    const int s = e3d::AnimSeq(mesh);
    if (s != CANIM_CELEBRATE1 && s != CANIM_CELEBRATE2 && s != CANIM_CELEBRATE3 && s != CANIM_CELEBRATE4) return false;
    const long long since = matchengine ? MatchMillisecs() - matchengine->iCelebrationTime : 0;
    if (!e3d::Animating(mesh) && since > 10000) {
        m_state = kFormation;
        return false;
    }
    return true;
}

// Sequence or state is enough, so the answer holds both before the dive is started on the mesh and
// through the landing or get-up after it. QuickShot picks the computer's kick type by it.
bool TPlayer::KeeperDiving() const
{
    const int s = e3d::AnimSeq(mesh);
    return s == CANIM_GK_JUMP || s == CANIM_GK_JUMPLAND || s == CANIM_GK_DIVE_R || s == CANIM_GK_DIVE_L ||
           s == CANIM_GK_DIVEGETUP_R || s == CANIM_GK_DIVEGETUP_L || s == CANIM_GK_CATCH_LOW || m_state == kDiving ||
           m_state == kJumping || m_state == kCatching;
}

bool TPlayer::PlayerWalkOrRun() const
{
    const int s = e3d::AnimSeq(mesh);
    return s == CANIM_WALK || s == CANIM_RUN || s == CANIM_SPRINT || s == CANIM_GK_WALK || s == CANIM_GK_RUN ||
           s == CANIM_GK_SPRINT || s == CANIM_GK_BALLWALK;
}

// ---- the animation of a step ----------------------------------------------------------------

void TPlayer::DoAnim()
{
    const float s = GetSpeed();
    const int cur = e3d::AnimSeq(mesh);
    bool restart = false;
    if (e3d::Animating(mesh) && s <= cWalkSpeed && !KeeperDiving() && !PlayerThrowing() && !PlayerCelebrating() &&
        !PlayerHeading() && !PlayerGettingUp() && m_state != kFallenOver) {
        // Stopping a run. Only a stopped run starts afresh: a stand or a kick
        // he is playing on the spot plays on.
        if (cur == CANIM_GK_WALK || cur == CANIM_GK_RUN || cur == CANIM_GK_SPRINT) MyAnimSeq = CANIM_GK_STAND;
        if (cur == CANIM_WALK || cur == CANIM_RUN || cur == CANIM_SPRINT) MyAnimSeq = CANIM_STAND;
        if (cur == CANIM_GK_BALLWALK) MyAnimSeq = CANIM_GK_BALLSTAND;
        restart = PlayerWalkOrRun();
    } else if (!e3d::Animating(mesh) && PlayerOnFeet() && !PlayerThrowing() && !PlayerCelebrating()) {
        // Reached when the sequence has ended and the state says he is up. While the state is
        // still kFallenOver this branch is skipped and the gate below keeps a get-up waiting; once
        // it changes, the get-up is chosen here and starts in the same call.
        if (cur == CANIM_DIVINGHEADER || cur == CANIM_FALL) MyAnimSeq = CANIM_DIVEGETUP;
        else if (cur == CANIM_SLIDETACKLE) MyAnimSeq = CANIM_SLIDEGETUP;
        else if (cur == CANIM_GK_JUMP) MyAnimSeq = CANIM_GK_JUMPLAND;
        else if (cur == CANIM_GK_DIVE_R) MyAnimSeq = CANIM_GK_DIVEGETUP_R;
        else if (cur == CANIM_GK_DIVE_L) MyAnimSeq = CANIM_GK_DIVEGETUP_L;
        else {
            // These sequences run once, so a player who keeps running wants the one that has just
            // finished. Without the flag the comparison below would see no change and he would
            // freeze in the last pose.
            restart = true;
            if (IsKeeper()) {
                const bool holding = CheckKeeperHoldingBall() != 0;
                if (holding) MyAnimSeq = s > cWalkSpeed ? CANIM_GK_BALLWALK : CANIM_GK_BALLSTAND;
                else MyAnimSeq = s > cRunSpeed ? CANIM_GK_SPRINT : s > cWalkSpeed ? CANIM_GK_WALK : CANIM_GK_STAND;
            } else {
                const bool injured = m_Person && m_Person->m_MatchInjured;
                MyAnimSeq = s > cRunSpeed ? (injured ? CANIM_RUN : CANIM_SPRINT) : s > cWalkSpeed ? CANIM_WALK : CANIM_STAND;
            }
        }
    }
    if (MyAnimSeq == cur && !restart) return;
    if (MyAnimSeq == 0) return;
    for (const StartRow& row : kStart) {
        if (this->*row.seq != MyAnimSeq) continue;
        if (row.gate == Gate::OnFeet && !PlayerOnFeet()) return;
        if (row.gate == Gate::InPlay && !(matchengine && matchengine->m_PlayStatus == 1)) return;
        e3d::Animate(mesh, row.mode, row.fixed ? row.factor : row.factor * 0.9f, MyAnimSeq, 0);
        // Has to follow Animate, which is given the old value. For a slide the mesh now plays
        // CANIM_SLIDETACKLE at 2.7 while MyAnimSeq already names CANIM_SLIDEGETUP.
        if (row.then != Then::Nothing) MyAnimSeq = this->*row.next;
        // Only the sound waits for the channel; the follow-up never does.
        if (row.then == Then::FollowAndSlideSound && matchengine && matchengine->soundSlide &&
            !MatchAudio().Playing(TMatchChannel::Calling))
            MatchAudio().Play(TMatchChannel::Calling, matchengine->soundSlide);
        return;
    }
}

// Returns the kicking foot, 0 for left and 1 for right, and asks for a long kick only above power
// 20; at 20 or less MyAnimSeq is left as it is. Off his feet or more than 5 from the ball he gets
// 1 and no animation.
int TPlayer::AnimKick(TBall* /*ball*/)
{
    if (!PlayerOnFeet() || m_DistanceToBall > 5) return 1;
    int foot = m_Person ? m_Person->m_Foot : 1;
    // Rounded to a thousandth: a difference of exactly 5 degrees must not come
    // out a float's width above 5.
    const float d = std::round(GetDiffBetweenTwoAngles(static_cast<float>(m_facing), m_kickdirection, 0) * 1000.0f) /
                    1000.0f;
    if (d < -5) foot = 1;
    if (d > 5) foot = 0;
    if (m_kickpower > 20 && foot == 0) MyAnimSeq = CANIM_LONGKICK_L;
    if (m_kickpower > 20 && foot == 1) MyAnimSeq = CANIM_LONGKICK_R;
    AppLog(foot == 0 ? "Kick LEFT" : "Kick RIGHT");
    return foot;
}

// ---- texts and order ------------------------------------------------------------------------

std::string TPlayer::GetAnimName(int seq) const
{
    if (seq == 0) return "No Anim";
    for (int i = 0; i < playeranims::kCount; ++i)
        if (this->*kSeqFields[size_t(i)] == seq) {
            if (kSeqFields[size_t(i)] == &TPlayer::CANIM_SHORTKICK_L) return "CANIM_SHORT_KICK_L";
            return std::string("CANIM_") + playeranims::kSequences[size_t(i)].name;
        }
    return "No Anim";
}

std::string TPlayer::GetStateAsString() const
{
    // Indexed by m_state, so the texts have to keep the order of the state values up to kSentOff;
    // a value outside that range is shown as a plain number.
    static const char* const kTexts[] = {"Formation",       "Chasing",        "Covering",      "Dribbling",
                                         "Fallen Over",     "Set-Piece Taker", "Celebrate",     "Commiseration",
                                         "Sliding",         "Marking",        "Jumping Header", "Diving Header",
                                         "Diving",          "Jumping",        "Catching",      "Sent Off"};
    const TBall* ball = TBall::SelectActiveBall();
    if (m_state == kSetPieceTaker && m_Person && ball && ball->m_iSetPieceBuddy == m_Person->m_Id)
        return "Set-Piece Buddy";
    if (m_state >= 0 && m_state <= kSentOff) return kTexts[m_state];
    return IntToText(m_state);
}

std::string TPlayer::GetKickTypeAsString() const
{
    static const char* const kTexts[] = {"Kick Off", "Shoot", "Pass", "Lob", "Knock", "Header Shoot", "Header Pass",
                                         "Header Lob"};
    return m_kicktype >= 0 && m_kicktype <= 7 ? kTexts[m_kicktype] : "Kick Off";
}

// The field is picked by sortby, and the smaller value yields -1. An object that is no player, the
// player himself or an unlisted sortby gives 0, as does a missing person when selection numbers
// are compared.
int TPlayer::Compare(const TGameObject& other) const
{
    const auto* o = dynamic_cast<const TPlayer*>(&other);
    if (o == this || !o) return 0;
    const auto order = [](float a, float b) { return a < b ? -1 : a > b ? 1 : 0; };
    switch (sortby) {
    case 23: return order(m_DistanceToBall, o->m_DistanceToBall);
    case 24: return order(m_DistanceToMetaBall, o->m_DistanceToMetaBall);
    case 25: return order(m_PassPotential, o->m_PassPotential);
    case 41: return order(m_DistanceToIntercept, o->m_DistanceToIntercept);
    case 10:
        if (!m_Person || !o->m_Person) return 0;
        return order(static_cast<float>(m_Person->m_SelectionNo), static_cast<float>(o->m_Person->m_SelectionNo));
    default: return 0;
    }
}

// ---- replay ---------------------------------------------------------------------------------

void TPlayer::AddReplayFrame(int step)
{
    if (!m_Person || !matchengine) return;
    const TPerson& p = *m_Person;
    TReplayFrame f;
    f.obType = kPlayer;
    f.obId = p.m_Id;
    f.ftime = step;
    f.obText = matchengine->localPlayer == this ? TextUpper(p.GetKnownName()) : p.GetKnownName();
    if (m_team == 1 && matchengine->Club1) f.clubid = matchengine->Club1->m_Id;
    else if (m_team == 2 && matchengine->Club2) f.clubid = matchengine->Club2->m_Id;
    else AppLog("Replay frame error: No club id!");
    f.nationid = p.m_Nationality;
    f.selectionno = p.m_SelectionNo;
    f.skincol = p.m_SkinCol;
    f.haircol = p.m_HairCol;
    f.eyecol = p.m_EyeCol;
    f.height = p.m_Height;
    f.weight = p.m_Weight;
    f.x = GetX();
    f.y = GetY();
    f.z = GetZ();
    f.xrot = GetPitch();
    f.yrot = GetYaw();
    f.zrot = GetRoll();
    f.vecVelocity = vecVelocity;
    f.animsequence = e3d::AnimSeq(mesh);
    f.animframe = e3d::AnimTime(mesh);
    constexpr float kZeroFrame = 0.013f;
    if (f.animframe == 0 && !listReplayFrames.Empty()) {
        // A slide that has just replaced a run is stored at 0.013, not 0, and keeps that while its
        // time stays 0. When it later ends and reads 0 again, the last frame holds another time,
        // so 0 remains and the step below swaps in the held pose, frame 16.
        const TReplayFrame& last = listReplayFrames.Back();
        if (last.animsequence != f.animsequence) f.animframe = kZeroFrame;
        else if (last.animframe == kZeroFrame) f.animframe = kZeroFrame;
    }
    if (f.animframe == 0) {
        const int s = f.animsequence;
        // Kicks, get-ups and the throw end upright, so at time 0 they are stored as the matching
        // stand pose.
        if (s == CANIM_SHORTKICK_R || s == CANIM_SHORTKICK_L || s == CANIM_LONGKICK_R || s == CANIM_LONGKICK_L ||
            s == CANIM_SLIDEGETUP || s == CANIM_DIVEGETUP || s == CANIM_THROWIN)
            f.animsequence = CANIM_STAND;
        else if (s == CANIM_GK_JUMPLAND || s == CANIM_GK_DIVEGETUP_R || s == CANIM_GK_DIVEGETUP_L)
            f.animsequence = CANIM_GK_STAND;
        else {
            const std::pair<int, int> keyed[] = {
                {CANIM_SLIDETACKLE, CFRAME_SLIDE},       {CANIM_JUMPINGHEADER, CFRAME_JUMPINGHEADER},
                {CANIM_JUMPINGHEADER2, CFRAME_JUMPINGHEADER2}, {CANIM_DIVINGHEADER, CFRAME_DIVE},
                {CANIM_FALL, CFRAME_DIVE},               {CANIM_THROWLIFT, CFRAME_THROWLIFT},
                {CANIM_GK_JUMP, CFRAME_GK_JUMP},         {CANIM_GK_DIVE_R, CFRAME_GK_DIVE_R},
                {CANIM_GK_DIVE_L, CFRAME_GK_DIVE_L},     {CANIM_CELEBRATE1, CFRAME_CELEBRATE1},
                {CANIM_CELEBRATE3, CFRAME_CELEBRATE3}};
            for (const auto& [seq, frame] : keyed)
                if (s == seq && seq != 0) {
                    f.animframe = static_cast<float>(frame);
                    break;
                }
        }
    }
    const int window = ReplayWindowSteps(matchengine->cReplayLength, update_time);
    // With one frame per step and a window of 100, step 500 keeps steps 400 to 500, which is 101
    // frames, plus the one still waiting to be trimmed: 102, the window plus 2.
    listReplayFrames.Reserve(static_cast<size_t>(window) + 2);
    listReplayFrames.PushBack(f);
    listReplayFrames.TrimBefore(step - window);
}

void TPlayer::SetReplayFrames(std::vector<TReplayFrame> frames) { listReplayFrames.Assign(frames); }

void TPlayer::ReplayAnimation(const TReplayFrame& frame)
{
    // Sets the pose straight on the mesh and leaves MyAnimSeq alone. The stored number only fits a
    // model cut in the same order.
    if (mesh) e3d::SetAnimTime(mesh, frame.animframe, frame.animsequence);
}
