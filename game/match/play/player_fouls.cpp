// The referee's side of a footballer: whether a slide tackle is a foul and
// which card follows, bookings and sending-offs, falls and the injuries they
// may bring, keeping footballers off the ball at set pieces, and the
// goalkeeper's handling rules.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr int kInPlay = 1, kThrowIn = 2, kGoalKick = 3, kCorner = 4, kFreeKick = 5, kPenalty = 6, kCentre = 7,
              kGoal = 8, kTunnel = 9, kShootOut = 10;
// Training matches and skill challenges (fixture match types 6, 7, 8) book and injure nobody.
constexpr int kFirstTrainingType = 6;
// Limits per team: once reached, AddCard shows no further card to that side and DoPossibleInjury
// injures nobody else in it.
constexpr int kMaxSentOff = 3, kMaxInjuries = 3;
constexpr int kYellow = 1, kRed = 2;
constexpr int kStatYellow = 10, kStatRed = 11, kStatInjury = 13, kStatSecondYellow = 21;
constexpr int kAggression = 19;

// The heading of a velocity, as the footballer's facing counts it.
float VelocityHeading(const TMyVector& v) { return static_cast<float>(std::atan2(v.Z, v.X) / kRad); }

// The heading of a world point seen from (x1, z1).
float Heading(float x1, float z1, float x2, float z2) { return -GetDirection(x1, z1, x2, z2); }

// Picks the value belonging to the team; any team but 1 or 2 gives 0, so it never reaches a limit.
int Side(int team, int a, int b) { return team == 1 ? a : team == 2 ? b : 0; }

void GrowAggression(TPlayer& p, float amount)
{
    if (p.m_Person) p.m_Person->AddAbility(kAggression, amount);
}

// Drops a kick still waiting for ball contact, so a booked or injured player does not play it
// afterwards.
void ClearPreparedKick(TPlayer& p)
{
    p.m_kickpower = 0;
    p.m_kicktype = 0;
}

void ShowCard(const char* key)
{
    Screens().ScreenMessage(GetLocaleText(key), 5, 3, screenW / 2, screenH - 150, 0, 0, 1);
}

// A sound still running on the channel is left to finish; the new one is dropped, not queued.
void PlayIfIdle(TMatchChannel channel, const SoundPtr& sound)
{
    if (sound && !MatchAudio().Playing(channel)) MatchAudio().Play(channel, sound);
}

std::string KnownName(const TPlayer& p) { return p.m_Person ? p.m_Person->GetKnownName() : std::string(); }

// Moves the destination from p by 2 (r - d) along the line to the spot:
// away from it while d < r, toward it while d > r.
void ShiftDestination(TPlayer& p, float px, float pz, float sx, float sz, float r, float d)
{
    // The added half turn makes the angle point away from the spot. With r 10 and d 6 he moves 8
    // outward and ends 14 away; with r 6 and d 8 he moves 4 inward and ends 4 away. Both overshoot
    // the ring by as much as he was short of it.
    const double a = std::atan2(sz - pz, sx - px) + 3.14159265358979323846;
    p.m_desX = px + static_cast<float>(2 * (r - d) * std::cos(a));
    p.m_desZ = pz + static_cast<float>(2 * (r - d) * std::sin(a));
}

} // namespace

// ---- fouls and cards ------------------------------------------------------------------------

int TPlayer::CheckFoulOnOpponent(TPlayer& opponent)
{
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    const long long now = MatchMillisecs();
    // Only the first half second after m_fallcount can be a foul, and only while sliding. The
    // widening to long long keeps the addition from overflowing. Returns 1 only when a free kick
    // is given.
    if (me->m_PlayStatus != kInPlay || me->challenge_type > 0 || now > static_cast<long long>(m_fallcount) + 500 ||
        m_state != kSliding)
        return 0;
    // The opponent goes down, and may be injured, even if the tackle turns out to be fair.
    opponent.FallOver(1);

    const int id = PersonId();
    const TBall* ball = TBall::SelectActiveBall();
    // The non-zero id matters: a tackler without a person must not match a ball that nobody has
    // slid for.
    if (ball && id != 0 && ball->m_iLastSlider == id && now < ball->m_iLastSlideTime + 1000) {
        // He won the ball first.
        GrowAggression(*this, 0.5f);
        return 0;
    }

    const float motion = VelocityHeading(vecVelocity);
    // A small f means both were moving the same way, so the tackle came from behind; t is the
    // heading from tackler to opponent.
    const float f = GetDiffBetweenTwoAngles(motion, static_cast<float>(opponent.m_facing), 1);
    const float t = Heading(GetX(), GetZ(), opponent.GetX(), opponent.GetZ());
    int card = 0;
    float gain = 1.0f;
    // Stopping a man clean through is red wherever the ball is. Otherwise its distance decides: up
    // to 1 is a foul without a card, up to 7.5 is yellow from behind only, and farther is yellow
    // at least. So f 30 with the ball at 5 is yellow, while f 90 at 5 is just a free kick. Far
    // from the ball, a tackle from behind aimed at the man turns red on half the draws.
    if (opponent.CleanThrough()) {
        card = kRed, gain = 2.0f;
    } else if (m_DistanceToBall <= 1) {
    } else if (m_DistanceToBall <= 7.5f) {
        if (f < 45) card = kYellow;
    } else if (f < 45 && GetDiffBetweenTwoAngles(t, motion, 1) <= 45 && Rand(1, 2) == 1) {
        card = kRed, gain = 2.0f;
    } else {
        card = kYellow;
    }
    GrowAggression(*this, gain);

    // Noted before AddCard, which may refuse a card and still return 1; comparing the counts
    // afterwards is how a refusal is told apart.
    const int yellows = m_Person ? m_Person->m_MatchYellows : 0, reds = m_Person ? m_Person->m_MatchReds : 0;
    const int result = card ? AddCard(card) : 1;
    // The free kick is given where the tackler is, and the result passed along is 2 when he has to
    // go off.
    me->SetUpFreeKick(static_cast<int>(GetX()), static_cast<int>(GetZ()), 1, m_team, result);
    // Only a card actually shown goes into the report.
    const bool shown = m_Person && (m_Person->m_MatchYellows != yellows || m_Person->m_MatchReds != reds);
    if (card && shown && me->matchreport) {
        const int event = card == kRed ? kEventRedCard : result == 2 ? kEventSecondYellow : kEventYellowCard;
        me->matchreport->AddEvent(event, me->matchmin, me->matchscore1, me->matchscore2, id, opponent.PersonId(), 0,
                                  0, 0, 0);
    }
    return 1;
}

// Returns 2 when the player is to be sent off, 1 when he stays on, including when no card is
// given, and 0 for an unknown kind.
int TPlayer::AddCard(int kind)
{
    TMatchEngine* me = matchengine;
    if (!me || !m_Person) return 1;
    if (me->FixtureMatchType() >= kFirstTrainingType) return 1;
    // Once the side has three red cards not even a yellow is shown. This comes before the booing
    // and the message, so a refused card goes unnoticed.
    if (Side(m_team, me->redcards1, me->redcards2) >= kMaxSentOff) return 1;
    PlayIfIdle(TMatchChannel::Crowd4, me->soundBoo);
    if (kind == kYellow) {
        ShowCard("Yellow Card");
        ++m_Person->m_MatchYellows;
        ClearPreparedKick(*this);
        if (m_Person->m_MatchYellows >= 2) {
            // The second yellow also counts as a red for the player, but is recorded under its own
            // statistic instead of as another yellow or a red.
            ++m_Person->m_MatchReds;
            me->AddStat(kStatSecondYellow, m_team, KnownName(*this), -1);
            return 2;
        }
        me->AddStat(kStatYellow, m_team, KnownName(*this), -1);
        return 1;
    }
    if (kind == kRed) {
        ++m_Person->m_MatchReds;
        ShowCard("Red Card");
        me->AddStat(kStatRed, m_team, KnownName(*this), -1);
        ClearPreparedKick(*this);
        return 2;
    }
    return 0;
}

// ---- falls and injuries ---------------------------------------------------------------------

int TPlayer::FallOver(int injury)
{
    if (matchengine) PlayIfIdle(TMatchChannel::Calling, matchengine->soundOof);
    m_state = kFallenOver;
    MyAnimSeq = CANIM_FALL;
    // The time of the fall.
    m_fallcount = static_cast<int>(MatchMillisecs());
    ResetKickButtons();
    ResetQuickKick();
    // He keeps 30 per cent of his speed, so he tumbles on in his direction instead of stopping
    // dead.
    vecVelocity.X *= 0.3;
    vecVelocity.Z *= 0.3;
    // Returns 1 only if the fall was allowed to injure and did.
    return injury ? DoPossibleInjury() : 0;
}

int TPlayer::DoPossibleInjury()
{
    TMatchEngine* me = matchengine;
    if (!me || !m_Person) return 0;
    if (Side(m_team, me->injuries1, me->injuries2) >= kMaxInjuries) return 0;
    if (me->FixtureMatchType() >= kFirstTrainingType) return 0;
    TPerson& person = *m_Person;
    // The chance is one in n. With a frequency of 60 that is 1 in 60, or 1 in 20 with m_Drugs set.
    // Energy under 30 gives 1 in 30 and replaces the drug value, because it is tested last.
    int n = static_cast<int>(me->cInjuryFreq);
    if (person.m_Drugs > 0) n = static_cast<int>(me->cInjuryFreq / 3);
    if (person.m_EnergyF < 30) n = static_cast<int>(me->cInjuryFreq / 2);
    // A small tuning value truncates to 0 (or below): every fall then injures.
    n = std::max(n, 1);
    if (Rand(n, 1) != 1) return 0;

    // upTo is cumulative, so the rows must stay in rising order and end at 100, or some draws
    // would match nothing. A draw of 93 passes 50 and 90 and stops at 99: type 3, length 61 to
    // 180. The shares are 50, 40, 9 and 1 per cent.
    static constexpr struct {
        int upTo, type, shortest, longest;
    } kInjuries[] = {{50, 1, 1, 14}, {90, 2, 15, 60}, {99, 3, 61, 180}, {100, 4, 181, 365}};
    const int r = Rand(1, 100);
    for (const auto& row : kInjuries)
        if (r <= row.upTo) {
            person.m_InjuryType = row.type;
            person.m_InjuryLength = Rand(row.shortest, row.longest);
            break;
        }
    // The person with the id in PlayerId is spared the two worst types; his injury becomes type 2
    // with a new length. The test for 0 keeps an unset PlayerId from matching a person whose id is
    // 0.
    if (PlayerId != 0 && person.m_Id == PlayerId && person.m_InjuryType > 2) {
        person.m_InjuryType = 2;
        person.m_InjuryLength = Rand(15, 60);
    }
    person.m_MatchInjured = 1;
    ClearPreparedKick(*this);
    // Leaves him next to no energy and no sprint.
    person.m_EnergyF = 1.0f;
    m_SprintTank = 0;
    me->AddStat(kStatInjury, m_team, KnownName(*this), -1);
    return 1;
}

// ---- encroachment ---------------------------------------------------------------------------

int TPlayer::CheckEncroachmentAll()
{
    for (TGameObject* o : List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) p->CheckEncroachment();
    return 0;
}

int TPlayer::CheckEncroachment()
{
    // Cleared on each call and only raised from here on, so the checks below can add to one
    // another in any order.
    m_Encroaching = 0;
    TMatchEngine* me = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!me || !ball) return 0;
    const int id = PersonId();
    // A person id of 0 is never the taker or buddy; otherwise players without a person would match
    // an empty slot.
    const bool taker = id != 0 && ball->m_iSetPieceTaker == id;
    const bool buddy = id != 0 && ball->m_iSetPieceBuddy == id;
    const bool ready = ball->m_bSetPieceReady != 0;
    const bool keeper = IsKeeper();
    // Keeps a ready taker between 2.5 and 6 yards from the ball until he starts his kick. The
    // outer limit binds human players only, since TrapYardsClear ignores the others.
    const auto takerRule = [&] {
        if (!taker || !ready || m_kickpower != 0) return;
        if (m_DistanceToBall < 2.5f) MoveYardsClear(2.5f);
        if (m_DistanceToBall > 6) TrapYardsClear(6);
    };

    const int ps = me->m_PlayStatus;
    switch (ps) {
    case kInPlay:
        if (!keeper) {
            TPlayer* holder = SelectPlayerById(ball->m_iControlledBy);
            // Opponents of a keeper with the ball in his hands are held off and lose their quick
            // kick. The query is not passive: CheckKeeperHoldingBall may also set the holder's
            // state.
            if (holder && holder->m_team != m_team && holder->CheckKeeperHoldingBall()) {
                m_Encroaching = 1;
                ResetQuickKick();
            }
        }
        break;
    case kThrowIn:
    case kGoal: break;
    case kGoalKick:
        // At a goal kick everyone but the ready taker is flagged.
        if (!taker || !ready) m_Encroaching = 1;
        takerRule();
        break;
    case kCorner:
        if (!taker) MoveYardsClear(10);
        takerRule();
        break;
    case kFreeKick:
        if (!taker && !buddy) MoveYardsClear(10);
        takerRule();
        break;
    case kCentre:
        if (!taker && !buddy) MoveYardsClear(10);
        // Flags all players at the kick-off, taker and buddy included.
        m_Encroaching = 1;
        break;
    case kTunnel: m_Encroaching = 1; break;
    default:
        // A penalty, a shoot-out kick: clear of the spot and out of its penalty area.
        if (!taker && !keeper) {
            MoveYardsClear(11);
            // The sign of the spot's z tells which goal is used. The edge lies a yard outside that
            // penalty area, and a player who stands or is heading beyond it is sent back to it.
            if (ball->m_iSetPieceZ < 0) {
                const float edge = static_cast<float>(me->PenBoxD2) + Yards(1);
                if (GetZ() < edge || m_desZ < edge) m_desZ = edge, m_Encroaching = 1;
            } else {
                const float edge = static_cast<float>(me->PenBoxD1) - Yards(1);
                if (GetZ() > edge || m_desZ > edge) m_desZ = edge, m_Encroaching = 1;
            }
        }
        takerRule();
        break;
    }

    // Until the set piece is ready its taker and buddy are flagged as well, except for a keeper
    // under human control.
    if (!ready && (taker || buddy) && !(keeper && m_controller == kHuman)) m_Encroaching = 1;
    // With the local player in goal at a penalty or shoot-out, any player not exactly at his
    // destination is flagged until the kick is ready.
    if (me->localPlayer && me->localPlayer->IsKeeper() && (ps == kPenalty || ps == kShootOut) && !ready &&
        (GetX() != m_desX || GetZ() != m_desZ))
        m_Encroaching = 1;
    return 0;
}

int TPlayer::MoveYardsClear(float yards)
{
    TMatchEngine* me = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!me || !ball) return 0;
    const bool human = m_controller == kHuman;
    // A human is measured where he stands, a computer player where he is heading, because he will
    // walk to his destination by himself.
    const float px = std::trunc(human ? GetX() : m_desX), pz = std::trunc(human ? GetZ() : m_desZ);
    const float sx = static_cast<float>(ball->m_iSetPieceX), sz = static_cast<float>(ball->m_iSetPieceZ);
    const float r = radius + Yards(yards);
    const float d = GetDistance(px, pz, sx, sz);
    // Returns 0 when already clear and 1 when he was inside the ring, whether or not he is moved
    // at once.
    if (d >= r) return 0;
    ShiftDestination(*this, px, pz, sx, sz, r, d);
    const int ps = me->m_PlayStatus;
    // The new destination is kept, but nobody is moved directly while a penalty is being set up,
    // while the ball is rolling or once he is sent off.
    if (((ps == kPenalty || ps == kShootOut) && ball->m_bSetPieceReady == 0) || ball->GetSpeed() > 1 ||
        m_state == kSentOff)
        return 1;
    // A human is eased toward the new destination as well, except at the kick-off; a computer
    // player gets just the destination.
    if (human && PlayerOnFeet() && ps != kCentre) SmoothGroove(m_desX, m_desZ, 0.05f);
    return 1;
}

int TPlayer::TrapYardsClear(float yards)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball || m_controller != kHuman) return 0;
    const float px = std::trunc(GetX()), pz = std::trunc(GetZ());
    const float sx = static_cast<float>(ball->m_iSetPieceX), sz = static_cast<float>(ball->m_iSetPieceZ);
    const float r = radius + Yards(yards);
    const float d = GetDistance(px, pz, sx, sz);
    // The mirror image of MoveYardsClear: it acts outside the ring and pulls him in, with twice
    // the easing factor.
    if (d <= r) return 0;
    ShiftDestination(*this, px, pz, sx, sz, r, d);
    if (PlayerOnFeet()) SmoothGroove(m_desX, m_desZ, 0.1f);
    return 1;
}

// ---- the goalkeeper's handling --------------------------------------------------------------

int TPlayer::CheckKeeperHoldingBall()
{
    const TMatchEngine* me = matchengine;
    if (!me || !IsKeeper() || me->m_PlayStatus != kInPlay) return 0;
    const TBall* ball = TBall::SelectActiveBall();
    const int id = PersonId();
    if (!ball || id == 0 || ball->m_iControlledBy != id || !PlayerInBox()) return 0;
    // A side effect of asking: a keeper with the ball in his own hands is put into the dribbling
    // state, from which his kick is later chosen. A dive in progress is not interrupted.
    if (!KeeperDiving()) m_state = kDribbling;
    return 1;
}

int TPlayer::CheckEitherKeeperHasBall()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || ball->m_iControlledBy == 0) return 0;
    const TPlayer* p = SelectPlayerById(ball->m_iControlledBy);
    return p && p->IsKeeper() ? 1 : 0;
}

// Returns 1 when the keeper may not use his hands, because of where he is or because a team-mate
// kicked the ball to him.
int TPlayer::CheckBackPass()
{
    const TMatchEngine* me = matchengine;
    if (!me || !IsKeeper() || me->m_PlayStatus != kInPlay) return 0;
    const float x = GetX(), z = GetZ();
    // The box is taken two yards smaller on its inner sides, so close to the edge he already
    // counts as outside. The z test covers the stretch between the two penalty areas, so it works
    // for either end.
    if (x < me->PenBoxL + Yards(2) || x > me->PenBoxR - Yards(2)) return 1;
    if (z > me->PenBoxD2 - Yards(2) && z < me->PenBoxD1 + Yards(2)) return 1;
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    const int type = ball->m_iLastKickType;
    const bool header = type == 5 || type == 6 || type == 7;
    const int kicker = ball->m_iLastKickedBy;
    // Headed balls (5 and 6 are the types GetHeaderTypeCPU sets), a ball nobody has kicked and his
    // own last touch may all be handled; any other kick is judged by the kicker's team.
    if (header || kicker == 0 || kicker == PersonId()) return 0;
    const TPlayer* k = SelectPlayerById(kicker);
    return k && k->m_team == m_team ? 1 : 0;
}
