// The computer's team pick, the captain, the training team, the checks
// before the user's match and the squad figures.
#include "game/model/club.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/ports.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The side key of a formation column.
int sideKeyOfColumn(int col)
{
    // Columns 0 and 1 are left, 2 to 4 centre, the rest right.
    return col <= 1 ? SortKey::SideLeft : col <= 4 ? SortKey::SideCentre : SortKey::SideRight;
}

} // namespace

// Returns the first free, eligible person in list order, or none. The caller has to give him a
// number before the next call, or he is returned again. The sort keys are static members of
// TPerson, so a call with sort changes both the order of l_Squad and the keys that later sorts
// start from.
TClub::PersonPtr TClub::pickBest(int ratingKey, int sideKey, bool sort)
{
    if (sort) {
        TPerson::m_SortBy = ratingKey;
        TPerson::m_SortSide = sideKey;
        l_Squad.Sort(false);
    }
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo == Selection::NotSelected && p->ElegibleToPlay(0, m_NationalTeam)) return p;
    return nullptr;
}

int TClub::ComPickTeam(int save)
{
    if (!l_Squad.Exists()) {
        AppLog("Not l_Squad");
        return 0;
    }
    AppLog("ComPickTeam");
    // pickBest considers nobody but the unselected, so the old numbers must go before the first
    // pick.
    for (const auto& p : l_Squad) {
        p->m_SelectionNo = Selection::NotSelected;
        p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = kSetPieceNone;
    }

    // Set-piece takers, chosen apart from the eleven: the five best fit ones.
    const std::pair<int, int TPerson::*> takers[] = {{SortKey::FreeKickRating, &TPerson::m_FreeKickOrder},
                                                      {SortKey::CornerRating, &TPerson::m_CornerOrder},
                                                      {SortKey::PenaltyRating, &TPerson::m_PenaltyOrder}};
    for (const auto& [key, order] : takers) {
        TPerson::m_SortBy = key;
        l_Squad.Sort(false);
        int n = 0;
        for (const auto& p : l_Squad) {
            if (n >= 5) break;
            // Injured persons are passed over without using up a number: if the best taker is
            // injured, the second best gets 1.
            if (p->m_InjuryLength == 0) (*p).*order = ++n;
        }
    }

    AppLog("Pick keeper");
    const PersonPtr keeper = pickBest(SortKey::RatingGoalkeeper, SortKey::SideAny, true);
    if (keeper) keeper->m_SelectionNo = Selection::Keeper;

    AppLog("Pick 1st team");
    // Without an eligible keeper the numbering starts at 0, and the first occupied cell fills it.
    int next = keeper ? 1 : 0;
    if (m_Formation) {
        for (int cell = 0; cell < TFormation::kCells; ++cell) {
            if (!m_Formation->Occupied(cell)) continue;
            // The row selects the rating key, 13 for row 0, 14 for row 1 and so on. Cells are
            // filled in order, each taking the best person still free, so an earlier cell has
            // first choice. A cell nobody can fill does not use up a number, which keeps the
            // numbers without gaps.
            const PersonPtr p = pickBest(13 + TFormation::GetRow(cell), sideKeyOfColumn(TFormation::GetCol(cell)), true);
            if (p) p->m_SelectionNo = next++;
        }
    }

    AppLog("Pick subs");
    static const int benchKeys[5] = {11, 13, 15, 17, 18};
    const int size = static_cast<int>(l_Squad.Count());
    // The bench numbers each sort by a key of their own, one entry of benchKeys per number.
    // Numbers after LastSub do not sort again and take the remaining persons in the order the last
    // sort left. Once nobody eligible is free, the rest of the loop changes nothing and the others
    // stay NotSelected.
    for (int s = Selection::FirstSub; s < size; ++s) {
        const bool bench = s <= Selection::LastSub;
        const PersonPtr p = pickBest(bench ? benchKeys[s - Selection::FirstSub] : TPerson::m_SortBy, SortKey::SideAny,
                                     bench);
        if (p) p->m_SelectionNo = s;
    }
    if (save) UpdateSquadSelectionNos();
    return 0;
}

int TClub::SelectCaptain()
{
    PersonPtr best;
    int bestScore = 0;
    for (const auto& p : l_Squad) {
        // Cleared for the whole squad, so a captain from an earlier call does not remain beside
        // the new one.
        p->m_MatchCaptain = 0;
        if (p->m_SelectionNo < 0 || p->m_SelectionNo > 10) continue;
        // Age plus half the larger of each pair: age 30, aggression 60, determination 81,
        // intelligence 50 and ego 70 give 30 + 40 + 35 = 105. On equal scores the one earlier in
        // the list wins, so the order of the squad can matter.
        const int score = p->GetAge() + std::max(p->m_AbAggression / 2, p->m_AbDetermination / 2)
                          + std::max(p->m_Intelligence / 2, p->m_Ego / 2);
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    if (best) best->m_MatchCaptain = 1;
    return 0;
}

int TClub::PutHumanPlayerInTrainingTeam()
{
    PersonPtr user;
    for (const auto& p : l_Squad) {
        if (p->m_Id == PlayerId && !user) {
            user = p;
            p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = kSetPieceUserTraining;
        } else if (p->m_Club == PlayerClubId) {
            p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = kSetPieceNone;
        }
    }
    if (!user) return 0;
    const int pos = user->m_Position, side = user->m_Side, before = user->m_SelectionNo;
    const bool leftish = side == 0 || side == 3 || side == 4;
    int target;
    // A left-sided user at position 3 gets number 2, any other side 3; positions 4 to 6 get 5 or 7
    // in the same way. Another position leaves the numbers alone, though the set pieces are his
    // already.
    switch (pos) {
    case 1: target = 0; break;
    case 2:
    case 3: target = leftish ? 2 : 3; break;
    case 4:
    case 5:
    case 6: target = leftish ? 5 : 7; break;
    case 7:
    case 8: target = 9; break;
    default: return 0;
    }
    // The holder is looked up before the user's number changes, otherwise the search could find
    // the user himself. If the user already holds the target, both assignments together leave it
    // unchanged.
    if (const PersonPtr holder = SelectPersonFromSquadBySelectionNo(target)) holder->m_SelectionNo = before;
    user->m_SelectionNo = target;
    return 0;
}

int TClub::CheckIfSelectedForMatch()
{
    if (PlayerClass != 0) return 0;
    const PersonPtr user = PlayerId != 0 ? SelectPersonFromSquadById(PlayerId) : nullptr;
    if (!user) {
        // Just a national team asks whether to watch; an answer of 0 plays the fixture without
        // him.
        if (m_NationalTeam && !Screens().Message("CMESSAGE_PREMATCH_NOTSELECTED", "", "", 0))
            Match().PlayCurrentFixtureWithoutUser();
        return 0;
    }
    TScreensPort& ui = Screens();
    if (user->m_Alcohol > 90.0f) {
        ui.DoMessage("CMESSAGE_PREMATCH_DRUNK", "", "", 0);
        World().UpdateRelationship(1, -10.0f);
    }
    const int sel = user->m_SelectionNo;
    if (sel < 0 || sel > 15) {
        // The reasons are tested separately, so a banned user with confidence 15 sees two messages
        // in a row.
        if (user->GetCurrentBan() > 0) ui.DoMessage("CMESSAGE_PREMATCH_BANNED", "", "", 0);
        if (user->m_Confidence < 20.0f) ui.DoMessage("CMESSAGE_PREMATCH_CONFIDENCE", "", "", 0);
        if (GetDatabaseFloat("relationship", "relations", 1) < 20.0f)
            ui.DoMessage("CMESSAGE_PREMATCH_BOSSRELATIONSHIP", "", "", 0);
    } else if (sel >= Selection::FirstSub) {
        ui.DoMessage("CMESSAGE_PREMATCH_ONBENCH", "", "", 0);
    }
    return 0;
}

float TClub::GetAverageRatingOfTeam()
{
    // Adding into an int drops the fraction at each step, and the sum is divided by 11 however
    // many are selected: ten persons rated 70 give 700 / 11 = 63. Each rating is also stored in
    // m_SelectionRating as a side effect.
    int total = 0;
    for (const auto& p : l_Squad) {
        const int sel = p->m_SelectionNo;
        if (sel < 0 || sel > 10) continue;
        const int posKey = m_Formation ? m_Formation->GetPosFromSelectionNo(sel) : (sel == 0 ? 11 : 18);
        const int sideKey = m_Formation ? m_Formation->GetSideFromSelectionNo(sel) : 19;
        p->m_SelectionRating = p->GetRatingByPosition(posKey, sideKey);
        total = static_cast<int>(static_cast<float>(total) + p->m_SelectionRating);
    }
    return static_cast<float>(total / 11);
}

float TClub::GetAverageEnergyOfTeam() const
{
    int total = 0;
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10)
            total = static_cast<int>(static_cast<float>(total) + p->m_EnergyF);
    return static_cast<float>(total / 11);
}

float TClub::GetAverageConsistencyOfTeam() const
{
    int total = 0;
    for (const auto& p : l_Squad)
        if (p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10) total += p->m_AbConsistency;
    return static_cast<float>(total / 11);
}

int TClub::CountFirstTeam() const
{
    return static_cast<int>(std::count_if(l_Squad.begin(), l_Squad.end(), [](const PersonPtr& p) {
        return p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10;
    }));
}

int TClub::CountSubs() const
{
    return static_cast<int>(std::count_if(l_Squad.begin(), l_Squad.end(), [](const PersonPtr& p) {
        return p->m_SelectionNo >= Selection::FirstSub && p->m_SelectionNo <= Selection::LastSub;
    }));
}

float TClub::GetPersonalityBalance(int kind) const
{
    // Also keeps the division below from dividing by zero. An unknown kind sums nothing and gives
    // 0 for a squad with members.
    if (l_Squad.Empty()) return 50.0f;
    int sum = 0;
    for (const auto& p : l_Squad) {
        switch (kind) {
        case 1: sum += p->m_Ego; break;
        case 2: sum += p->m_Intelligence; break;
        case 3: sum += p->m_Flamboyance; break;
        default: break;
        }
    }
    return static_cast<float>(sum) / static_cast<float>(l_Squad.Count());
}

int TClub::UpdateHarmony()
{
    m_Harmony = (GetPersonalityBalance(1) + GetPersonalityBalance(3) + GetPersonalityBalance(2)) / 3.0f;
    return 0;
}

int TClub::CalculatePersonalityBalance() const
{
    // Measures how far the three squad means lie from 50 and scales the result to 0 to 100. Means
    // of 60, 50 and 30 give d = 10 + 0 + 20 = 30, then 120 / 3 * 2 = 80. A missing list gives 50,
    // but an existing empty one gives 2: each mean becomes 1, d is 147 and 3 is left.
    if (!l_Squad.Exists()) return 50;
    int ego = 0, intelligence = 0, flamboyance = 0;
    for (const auto& p : l_Squad) {
        ego += p->m_Ego;
        intelligence += p->m_Intelligence;
        flamboyance += p->m_Flamboyance;
    }
    const float n = l_Squad.Empty() ? 1.0f : static_cast<float>(l_Squad.Count());
    auto mean = [n](int sum) { return static_cast<float>(sum <= 0 ? 1 : sum) / n; };
    const float d = std::fabs(50.0f - mean(ego)) + std::fabs(50.0f - mean(intelligence))
                    + std::fabs(50.0f - mean(flamboyance));
    const float e = std::max(150.0f - d, 1.0f);
    return static_cast<int>(e / 3.0f * 2.0f);
}

int TClub::UpdateRequiredPosition()
{
    int keepers = 0, centreBacks = 0, leftBacks = 0, rightBacks = 0, leftMids = 0, rightMids = 0, centreMids = 0,
        defensiveMids = 0, attackingMids = 0, attackers = 0;
    // Called for the first and the second position of each person, so one person can count in
    // several groups. A side may cover more than one key, which also puts a full back into the
    // centre backs when his side covers the centre.
    auto count = [&](int pos, int side) {
        const bool left = SideKeyCovers(SortKey::SideLeft, side), right = SideKeyCovers(SortKey::SideRight, side),
                   centre = SideKeyCovers(SortKey::SideCentre, side);
        switch (pos) {
        case 1: ++keepers; break;
        case 2: ++centreBacks; break;
        case 3:
            if (centre) ++centreBacks;
            if (left) ++leftBacks;
            if (right) ++rightBacks;
            break;
        case 4:
        case 5:
        case 6:
            if (left) ++leftMids;
            if (right) ++rightMids;
            if (centre) ++centreMids;
            if (pos == 4) ++defensiveMids;
            if (pos == 6) ++attackingMids;
            break;
        case 7:
        case 8: ++attackers; break;
        default: break;
        }
    };
    for (const auto& p : l_Squad) {
        count(p->m_Position, p->m_Side);
        count(p->m_SecondPosition, p->m_Side);
    }
    // Raises the demand round by round, so the thinnest group is found first and the table order
    // settles ties. With two keepers, one centre back and at least one in each other group, round
    // 1 passes and round 2 stops at the centre backs, setting position 3, side 2. Defensive and
    // attacking midfielders are asked for one fewer. If all five rounds pass, the earlier
    // priorities stay as they were.
    for (int g = 1; g <= 5; ++g) {
        const struct {
            int have, need, pos, side;
        } checks[] = {{keepers, g, 1, 0},         {centreBacks, g, 3, 2},        {centreMids, g, 5, 2},
                      {attackers, g, 7, 2},       {leftBacks, g, 3, 0},          {rightBacks, g, 3, 1},
                      {leftMids, g, 5, 0},        {rightMids, g, 5, 1},          {defensiveMids, g - 1, 4, 2},
                      {attackingMids, g - 1, 6, 2}};
        for (const auto& c : checks) {
            if (c.have < c.need) {
                m_Pos_Priority = c.pos;
                m_Side_Priority = c.side;
                return 0;
            }
        }
    }
    return 0;
}
