// Which footballer the user steers, and how the control moves between the
// footballers of his side.
#include "app/applog.h"
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"

#include <algorithm>
#include <vector>

namespace {

// 0 means no ball or nobody in control, so callers rule out 0 before comparing it with a person's
// id.
int BallControlledBy()
{
    const TBall* ball = TBall::SelectActiveBall();
    return ball ? ball->m_iControlledBy : 0;
}

// The control passes from cur (if any) to n: the call key held moves with
// it, n's kicks start afresh.
void HandControl(TMatchEngine& me, TPlayer* cur, TPlayer& n, long long now)
{
    long long calling = 0;
    // The old holder is released before the new one is set, so the result also holds when both are
    // the same footballer.
    if (cur) {
        cur->m_controller = TPlayer::kComputer;
        if (cur->joydevice) {
            calling = cur->joydevice->b_calling;
            cur->joydevice->b_calling = 0;
        }
    }
    me.localPlayer = &n;
    n.m_controller = TPlayer::kHuman;
    n.m_ChangeTime = static_cast<int>(now);
    if (n.joydevice) {
        n.joydevice->ResetKicks();
        n.joydevice->b_calling = calling;
    }
    n.m_kicktype = 0;
    n.m_kickpower = 0;
}

} // namespace

TPlayer* TPlayer::SelectLocalPlayer()
{
    // Goes by the controller mark, not by the engine's localPlayer pointer.
    for (TGameObject* o : List())
        if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_controller == kHuman) return p;
    return nullptr;
}

TPlayer* TPlayer::SelectPlayerById(int id)
{
    for (TGameObject* o : List())
        if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_Person && p->m_Person->m_Id == id) return p;
    return nullptr;
}

// Returns 1 only when control was handed over. A null n gives the user's footballer to the
// computer and leaves nobody steered.
int TPlayer::ChangeLocalPlayer(TPlayer* n, int interval)
{
    if (PlayerClubId == 0 || !matchengine) return 0;
    TMatchEngine& me = *matchengine;
    if (!n) {
        AppLog("LocalPlayer set to null");
        if (me.localPlayer) {
            me.localPlayer->m_controller = kComputer;
            me.localPlayer = nullptr;
        }
        return 0;
    }
    if (n->m_state == kSentOff) return 0;
    if (!me.localPlayer) {
        // With nobody steered, the first footballer in the list stands in as the old holder, so
        // the checks below have a change time to test.
        for (TGameObject* o : List())
            if (auto* p = dynamic_cast<TPlayer*>(o)) {
                me.localPlayer = p;
                break;
            }
    }
    TPlayer* cur = me.localPlayer;
    if (!cur) return 0; // no footballer in the list at all
    const int held = BallControlledBy();
    // Control stays put while the user's footballer has the ball.
    if (held != 0 && held == cur->PersonId()) return 0;
    const long long now = MatchMillisecs();
    const bool nHasBall = held != 0 && held == n->PersonId();
    // With a change at 10000 and interval 500, the next is allowed from 10501. A footballer who
    // has the ball can be chosen sooner.
    if (!(now > static_cast<long long>(cur->m_ChangeTime) + interval) && !nHasBall) return 0;
    HandControl(me, cur, *n, now);
    return 1;
}

// Skips the ball and interval checks of ChangeLocalPlayer, and also returns 1 when n is already
// steered.
int TPlayer::PickLocalPlayer(TPlayer* n)
{
    if (PlayerClubId == 0 || !matchengine || !n || n->m_state == kSentOff) return 0;
    TMatchEngine& me = *matchengine;
    if (me.localPlayer != n) HandControl(me, me.localPlayer, *n, MatchMillisecs());
    return 1;
}

int TPlayer::SelectNewLocalPlayer()
{
    if (PlayerClubId == 0 || !matchengine) return 0;
    TMatchEngine& me = *matchengine;
    const int held = BallControlledBy();
    if (me.localPlayer && held != 0 && held == me.localPlayer->PersonId()) return 0;
    if (!me.localPlayer) {
        const TClub* club = me.Club1 && PlayerClubId == me.Club1->m_Id ? me.Club1 : me.Club2;
        if (club) {
            for (const auto& person : club->l_Squad) {
                if (!person || !person->m_Player || person->m_SelectionNo <= 0) continue;
                auto* p = dynamic_cast<TPlayer*>(person->m_Player);
                if (p && p->m_state != kSentOff) me.localPlayer = p;
                break;
            }
        }
    }
    if (!me.localPlayer) return 0;
    const TPlayer* local = me.localPlayer;
    std::vector<TPlayer*> candidates;
    for (TGameObject* o : List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p || p->m_team != local->m_team || p->SelectionNo() <= 0 || p->m_state == kSentOff ||
            p->PersonId() == local->PersonId() || !p->PlayerOnFeet())
            continue;
        candidates.push_back(p);
    }
    sortby = 24;
    // A stable sort keeps list order between equals, so repeated presses meet ties in the same
    // order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TPlayer* a, const TPlayer* b) { return a->Compare(*b) < 0; });
    const long long now = MatchMillisecs();
    // Quick presses alternate between the first two candidates: the first press takes number 1, a
    // second within 2000 ms number 2, a third number 1 again. A longer pause starts over at 1.
    ++me.switchPresses;
    if (now > me.lastSwitchTime + 2000) me.switchPresses = 1;
    if (me.switchPresses > 2) me.switchPresses = 1;
    const TBall* ball = TBall::SelectActiveBall();
    const int thrower = me.m_PlayStatus == 2 && ball ? ball->m_iSetPieceTaker : 0;
    int count = 0;
    for (TPlayer* c : candidates) {
        // The taker is passed over before counting, so he does not use up a place.
        if (thrower != 0 && c->PersonId() == thrower) continue;
        if (++count == me.switchPresses) {
            me.lastSwitchTime = now;
            // Interval 0 removes the wait, though a second change within the same millisecond can
            // still be refused.
            ChangeLocalPlayer(c, 0);
            return 0;
        }
    }
    return 0;
}
