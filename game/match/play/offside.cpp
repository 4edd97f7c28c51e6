// The offside flags as the match applies the rule, the drain of the
// footballers' energy, and the call for the ball.
#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"

#include <algorithm>

namespace {

std::vector<TPlayer*> Footballers()
{
    std::vector<TPlayer*> out;
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) out.push_back(p);
    return out;
}

// In his own half: the centre line belongs to the opponents' half.
bool InOwnHalf(const TPlayer& p)
{
    const int dir = p.GetShootingDirection();
    return (dir == 1 && p.GetZ() < 0) || (dir == -1 && p.GetZ() > 0);
}

// An outfield opponent in his own half no farther than limit yards from his byline.
bool DefenderWithin(const TPlayer& attacker, float limit)
{
    const int opp = attacker.GetOpponentTeam();
    for (TPlayer* d : Footballers()) {
        const int sel = d->SelectionNo();
        if (d->m_team != opp || sel < 1 || sel > 10 || !InOwnHalf(*d)) continue;
        if (d->GetDistanceToByline(0) <= limit) return true;
    }
    return false;
}

} // namespace

int TPlayer::UpdateOffSide(int kicked)
{
    m_OffSide = 0;
    if (kicked) m_OffSideWhenKicked = 0;
    if (!matchengine) return 0;
    const int ps = matchengine->m_PlayStatus;
    if (ps == 2 || ps == 9) return 0;
    const TBall* ball = TBall::SelectActiveBall();
    if (ball && PersonId() != 0 && ball->m_iLastTouchedBy == PersonId()) return 0;
    const int type = matchengine->FixtureMatchType();
    if (type == 6) return 0;
    if (type == 7 && PlayerId != 0 && (GetKeeperId(1) == PlayerId || GetKeeperId(2) == PlayerId)) return 0;
    if (m_GoalSide != 0 || InOwnHalf(*this)) return 0;
    const float limit = static_cast<float>(static_cast<int>(GetDistanceToByline(1) + 1.5f));
    if (DefenderWithin(*this, limit)) return 0;
    if (m_team != matchengine->m_iAttackingTeam) return 0;
    m_OffSide = 1;
    if (kicked == 1) {
        m_OffSideWhenKicked = 1;
        m_OffSideWhenKicked_X = static_cast<int>(GetX());
        m_OffSideWhenKicked_Z = static_cast<int>(GetZ());
    }
    return 0;
}

int TPlayer::UpdateOffsideAll(int kicked)
{
    for (TPlayer* p : Footballers()) p->UpdateOffSide(kicked);
    return 0;
}

int TPlayer::ResetOffsideAll()
{
    for (TPlayer* p : Footballers()) p->m_OffSide = 0, p->m_OffSideWhenKicked = 0;
    return 0;
}

int TPlayer::GetLocalPlayerOffside() const
{
    if (m_GoalSide != 0 || InOwnHalf(*this)) return 0;
    const float limit = static_cast<float>(static_cast<int>(GetDistanceToByline(1)));
    return DefenderWithin(*this, limit) ? 0 : 1;
}

int TPlayer::UpdateEnergy()
{
    if (!matchengine || !m_Person) return 0;
    if (matchengine->teammode == 0 && matchengine->FixtureMatchType() >= 6 && m_Person->m_Id != PlayerId) return 0;
    if (GetSpeed() <= 1.0f) return 0;
    const float s = std::clamp(m_Person->m_AbStaminaF, 30.0f, 100.0f);
    // The tuning file's floor keeps the effect above 0; this keeps a bad value finite too.
    const float effect = std::max(matchengine->cStaminaEffect, 0.01f);
    float drain = 0.0277f / (effect * s);
    if (joydevice && joydevice->b_sprinting) drain *= 2;
    if (SelectionNo() == 0) drain *= 2;
    m_Person->m_EnergyF = std::max(0.0f, m_Person->m_EnergyF - drain * MatchClock().GameSpeed());
    return 0;
}

int TPlayer::UpdateEnergyAll()
{
    if (!matchengine) return 0;
    const long long second = MatchMillisecs() / 1000;
    const bool first = matchengine->energySecond < 0;
    if (second == matchengine->energySecond) return 0;
    matchengine->energySecond = second;
    if (first) return 0;
    for (TPlayer* p : Footballers()) p->UpdateEnergy();
    return 0;
}

int TPlayer::DoCall()
{
    if (!matchengine) return 0;
    // Drawn from the effects' generator before asking the channel: whether
    // the mixer is still busy must not move the game's numbers.
    const int pick = FxRand(1, 3);
    if (MatchAudio().Playing(TMatchChannel::Calling)) return 0;
    const SoundPtr& sound =
        pick == 1 ? matchengine->soundCalling1 : pick == 2 ? matchengine->soundCalling2 : matchengine->soundCalling3;
    if (sound) MatchAudio().Play(TMatchChannel::Calling, sound);
    return 0;
}
