// The computer manages its side during a 3D match: footballers for the
// eleven, substitutions, cover for a sent-off defender and changes of shape.
#include "game/model/club.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/text.h"
#include "game/ports.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

bool positionIn(int position, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), position) != set.end();
}

// The two positions that may stand in for a position (0: none).
std::pair<int, int> coverFor(int position)
{
    switch (position) {
    case 2: return {3, 4};
    case 3: return {2, 4};
    case 4: return {3, 5};
    case 5: return {4, 6};
    case 6: return {5, 7};
    case 7: return {6, 8};
    case 8: return {7, 0};
    default: return {0, 0};
    }
}

// The squad in team-sheet order (selection number, then id), whatever order
// a screen or a set piece's choice of taker left the list in: the window's
// match screen sorts the viewed club and a match without screens does not,
// and the computer manager must choose the same in both.
template <class List> std::vector<TClub::PersonPtr> teamSheet(const List& squad)
{
    std::vector<TClub::PersonPtr> sheet(squad.begin(), squad.end());
    std::sort(sheet.begin(), sheet.end(), [](const TClub::PersonPtr& a, const TClub::PersonPtr& b) {
        return std::make_pair(a->m_SelectionNo, a->m_Id) < std::make_pair(b->m_SelectionNo, b->m_Id);
    });
    return sheet;
}

std::string clubText(const std::string& key, const std::string& club)
{
    return TextReplace(GetLocaleText(key), "$club", club);
}

} // namespace

void CreateGameObject(TPerson& person, int team)
{
    person.m_Player = Match().CreateActor(person, team);
}

// Brings the footballer into line with the selection number and can be repeated without effect:
// above 10 he is freed, from 0 to 10 he is made if missing, and a negative number leaves things as
// they are.
void CheckGameObject(TPerson& person, int team)
{
    AppLog("CheckGameObject:" + person.m_LastName + " " + IntToText(person.m_SelectionNo));
    if (person.m_SelectionNo > 10) {
        if (person.m_Player) {
            AppLog("FreeObject: " + person.m_LastName);
            Match().FreeActor(person.m_Player);
            person.m_Player = nullptr;
        }
    } else if (person.m_SelectionNo >= 0 && !person.m_Player) {
        CreateGameObject(person, team);
    }
}

int TClub::CheckGameObjects(int team)
{
    AppLog("CheckGameObjects");
    const std::string label = Match().FixtureMatchType() < 6 ? m_Name : "Please Wait";
    int progress = 0;
    // The objects are made in one order whatever order a screen left the
    // list in (the club screen sorts it), so the match plays the same with
    // or without the screens: by selection, the unselected after, then id.
    std::vector<PersonPtr> squad(l_Squad.begin(), l_Squad.end());
    // Numbers outside 0 to LastSub share one rank, so those persons are ordered by id alone.
    const auto rank = [](const PersonPtr& p) {
        const int sel = p->m_SelectionNo;
        return std::make_pair(sel >= 0 && sel <= Selection::LastSub ? sel : Selection::LastSub + 1, p->m_Id);
    };
    std::sort(squad.begin(), squad.end(), [&](const PersonPtr& a, const PersonPtr& b) { return rank(a) < rank(b); });
    for (const auto& p : squad) {
        CheckGameObject(*p, team);
        // Held at 99 however large the squad is (20 members would already make 100); the full bar
        // is set after the loop.
        progress = std::min(progress + 5, 99);
        DayLoopHost().SetProgressBar(progress, label);
    }
    DayLoopHost().SetProgressBar(100, "Please Wait");
    return 0;
}

int TClub::ClearSquadList()
{
    for (const auto& p : l_Squad) {
        if (!p->m_Player) continue;
        if (Match().UnlinkActor(p->m_Player)) AppLog("ClearSquadList:" + p->m_LastName);
        // The persons live on in TPerson::list after the squad list is dropped, so the link has to
        // be cleared on each of them first.
        p->m_Player = nullptr;
    }
    l_Squad.Drop();
    return 0;
}

int TClub::SwitchPositions(int a, int b)
{
    for (const auto& p : l_Squad) {
        // One pass with an else: a person who has just received b must not be tested against b
        // again, or he would get a back. If nobody holds one of the numbers, the holder of the
        // other simply moves there. The change is made in memory and not written to the database.
        if (p->m_SelectionNo == a)
            p->m_SelectionNo = b;
        else if (p->m_SelectionNo == b)
            p->m_SelectionNo = a;
    }
    return 0;
}

// Picks the substitute in falling order of fit: same position, a covering position, any outfield
// person for an outfield person, then the first on the bench. With position 5 going off and 1, 3,
// 6, 8 on the bench, nobody plays 5, the cover is 4 or 6, and the 6 comes on. It returns 0 whether
// or not someone came on; m_SubsUsed tells the difference.
int TClub::SubPerson(const PersonPtr& off)
{
    AppLog("SubPerson");
    if (!off) return 0;
    std::vector<PersonPtr> bench;
    for (const auto& p : teamSheet(l_Squad))
        if (p->m_SelectionNo >= Selection::FirstSub && p->m_SelectionNo <= Selection::LastSub) bench.push_back(p);

    auto first = [&](auto pred) -> PersonPtr {
        for (const auto& p : bench)
            if (pred(*p)) return p;
        return nullptr;
    };
    const int pos = off->m_Position;
    PersonPtr on = first([&](const TPerson& p) { return p.m_Position == pos; });
    if (!on) {
        // Plain copies: a lambda may not capture structured bindings (clang 14).
        const auto cover = coverFor(pos);
        const auto a = std::get<0>(cover), b = std::get<1>(cover);
        // Both covering positions count equally, so bench order decides between them. The test on
        // b keeps a 0 from matching a person whose position is 0.
        if (a) on = first([&](const TPerson& p) { return p.m_Position == a || (b && p.m_Position == b); });
    }
    // An outfield person is replaced by the bench keeper just when nobody else sits there.
    if (!on && pos != 1) on = first([](const TPerson& p) { return p.m_Position != 1; });
    if (!on && !bench.empty()) on = bench.front();
    if (!on) return 0;

    TMatchPort& match = Match();
    const int minute = match.MatchMinute();
    // Kept before the number is overwritten, since the substitute inherits it and with it the
    // place in the formation.
    const int k = off->m_SelectionNo;
    const int team = off->m_Player ? off->m_Player->Team() : 0;
    ++m_SubsUsed;
    // The counter has already gone up, so each person taken off gets a number of his own, starting
    // at SubstitutedOff + 1.
    off->m_SelectionNo = Selection::SubstitutedOff + m_SubsUsed;
    off->m_MatchSubbedOff = minute;
    off->UpdateDatabase(1);
    match.AddStat(19, team, off->GetKnownName(), -1);

    on->m_SelectionNo = k;
    on->m_MatchSubbedOn = minute;
    on->m_MatchAppearance = 1;
    on->UpdateDatabase(1);
    match.AddStat(12, team, on->GetKnownName(), -1);

    AppLog("ComingOff:" + IntToText(off->m_Id) + " " + off->GetInitialDotLastName());
    AppLog("ComingOn:" + IntToText(on->m_Id) + " " + on->GetInitialDotLastName());
    match.HandOverBall(*off, *on);
    return 0;
}

int TClub::CheckComManagement(int g, int h, int p, int q)
{
    AppLog("CheckComManagement");
    TMatchPort& match = Match();
    match.RememberBall();
    bool changed = false, substituted = false;
    const int minute = match.MatchMinute();

    // A copy: a substitution changes numbers, not the squad.
    const std::vector<PersonPtr> squad = teamSheet(l_Squad);
    for (const auto& x : squad) {
        if (!x->m_Player) continue;
        // Tested again for each person, because the substitutions made in this same loop count
        // towards the three.
        if (m_SubsUsed >= 3 || match.PlayStatus() == 8) break;
        if (x->m_SelectionNo >= Selection::FirstSub || x->m_MatchYellows >= 2 || x->m_MatchReds > 0) continue;
        const int before = m_SubsUsed;
        if (x->m_MatchInjured) {
            SubPerson(x);
        } else if (match.WantsSubstitution(x->m_Player)) {
            SubPerson(x);
        } else if ((m_SubsUsed < 2 && match.Half() == 2) || minute > 75) {
            // Reached in the second half while fewer than two substitutions are used, or after
            // minute 75, so the third is held back for injuries and for what the match itself asks
            // for. Energy 25 with rating 5 goes off, with rating 6 stays. The random draw for a
            // booked, aggressive person happens when he is not tired enough to go off, and adding
            // draws elsewhere would shift the random sequence.
            if (x->m_EnergyF < 20.0f || (x->m_EnergyF < 30.0f && x->m_MatchRating < 6))
                SubPerson(x);
            else if (x->m_AbAggression > 70 && x->m_MatchYellows > 0 && Rand(1, 40) == 1)
                SubPerson(x);
        }
        // SubPerson may find an empty bench, so the counter is compared instead of assuming a
        // change.
        if (m_SubsUsed != before) substituted = changed = true;
    }

    // A sent-off defender's place is taken by an attacker still on the pitch.
    PersonPtr sentOff;
    // Sorted again: the substitutions above changed selection numbers.
    const std::vector<PersonPtr> sheet = teamSheet(l_Squad);
    for (const auto& x : sheet)
        if (x->m_Player && x->m_SelectionNo < 5 && x->m_MatchReds > 0) {
            sentOff = x;
            break;
        }
    if (sentOff && sentOff->m_SelectionNo > 0) {
        for (const auto& x : sheet)
            if (x->m_Player && x->m_SelectionNo >= 8 && x->m_SelectionNo <= 10 && x->m_MatchReds == 0) {
                // After the swap the sent-off person holds a number from 8 to 10, so the search
                // above no longer finds him and later calls do not move another attacker for him.
                SwitchPositions(sentOff->m_SelectionNo, x->m_SelectionNo);
                break;
            }
    }

    if (substituted)
        Screens().ScreenMessage(clubText("CMESSAGE_SUBSTITUTION", m_Name), 10, 3, screenW, p < q ? 130 : 100, 0, 0,
                                -2);
    if (CheckComTacticalChange(g, h, p, q) == 1) changed = true;
    if (changed) match.AfterTeamChange();
    return changed ? 1 : 0;
}

// No change before minute 25, nor within 25 minutes of the last one: after a change at 30 the next
// can come at 55. A side two goals down reacts at once, one goal down after minute 60. At 0-1 in
// minute 65 with possession 40 to 55, 55 > 50 leads to GoAttacking; with 48 to 52 it is
// GoModerate.
int TClub::CheckComTacticalChange(int g, int h, int p, int q)
{
    if (!m_Formation) return 0;
    const int m = Match().MatchMinute();
    if (m < 25 || m < m_LastTacticalChange + 25) return 0;
    const int before = m_Formation->m_Id;
    if (g > h && m > 70) {
        if (q > p + 10 && m > 60) GoDefensive();
    } else if (h > g + 1 || (h > g && m > 60)) {
        if (q > p + 10)
            GoAttacking();
        else
            GoModerate();
    } else {
        // Level, or ahead up to minute 70, a side with more than 10 points of extra possession
        // keeps its shape.
        if (p > q + 10) return 0;
        if (m > 50) GoModerate();
    }
    // The Go methods return 0 in every case and often load nothing, so the formation id shows what
    // happened. An attempt without effect does not restart the 25 minutes, and the next call may
    // try again.
    if (m_Formation->m_Id == before) return 0;
    m_LastTacticalChange = m;
    showFormationMessage(p, q);
    return 1;
}

void TClub::showFormationMessage(int p, int q)
{
    const std::string text = clubText("CMESSAGE_FORMATION", m_Name) + " (" + m_Formation->m_Name + ")";
    Screens().ScreenMessage(text, 10, 3, screenW, p < q ? 190 : 160, 0, 0, -2);
}

int TClub::GoAttacking()
{
    if (!m_Formation) return 0;
    // The draw is itself the formation number, and most draws fit no case and leave the shape
    // alone. With four defenders 3, 4 and 7 load, with three just 1, with five none.
    const int r = Rand(1, 11), d = m_Formation->m_Defenders;
    if ((r == 1 && d == 3) || ((r == 3 || r == 4 || r == 7) && d == 4)) m_Formation->Load(r);
    return 0;
}

int TClub::GoModerate()
{
    if (!m_Formation) return 0;
    // With three defenders 2 loads; with four 5, 6, 7, 9 and 10 do; five defenders stay as they
    // are.
    const int r = Rand(1, 11), d = m_Formation->m_Defenders;
    if ((r == 2 && d == 3) || (positionIn(r, {5, 6, 7, 9, 10}) && d == 4)) m_Formation->Load(r);
    return 0;
}

int TClub::GoDefensive()
{
    if (!m_Formation) return 0;
    // With three defenders 5, 6, 8, 10 and 11 load, with four 8, 10 and 11, with five just 11.
    const int r = Rand(1, 11), d = m_Formation->m_Defenders;
    if (((r == 5 || r == 6) && d == 3) || ((r == 8 || r == 10) && d < 5) || r == 11) m_Formation->Load(r);
    return 0;
}

int TClub::KeeperConcedes()
{
    // For the person in goal m_MatchGoals counts goals conceded, and whoever holds the keeper's
    // number at that moment gets it.
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo == Selection::Keeper) ++p->m_MatchGoals;
    return 0;
}

int TClub::UpdateMatchRatingAll(int minutes, int homeGoals, int awayGoals, int team)
{
    if (!l_Squad.Exists()) return 0;
    for (const auto& p : l_Squad) p->UpdateMatchRating(minutes, homeGoals, awayGoals, team);
    return 0;
}
