// After a match the footballers taken off (selection numbers above 100)
// get ordinary numbers back: each the lowest number above the match squad
// that no one in his club holds, in squad-number order, so no two share one.
#include "game/match/core/match_engine.h"

#include "app/applog.h"
#include "game/model/club.h"
#include "game/model/model_codes.h"
#include "game/model/person.h"

#include <set>

void TMatchEngine::ResetSubSelectionNumbers()
{
    AppLog("ResetSubSelectionNumbers");
    for (TClub* club : {Club1, Club2}) {
        if (!club) continue;
        std::set<int> held;
        for (const auto& p : club->l_Squad)
            if (p->m_SelectionNo <= Selection::SubstitutedOff) held.insert(p->m_SelectionNo);
        TPerson::m_SortBy = SortKey::SquadNumber;
        club->l_Squad.Sort(true);
        int next = Selection::LastSub + 1;
        for (const auto& p : club->l_Squad) {
            if (p->m_SelectionNo <= Selection::SubstitutedOff) continue;
            // 99 marks a member outside the squad: never handed out.
            while (held.count(next) != 0 || next == Selection::NotSelected) ++next;
            p->m_SelectionNo = next;
            held.insert(next);
            p->UpdateDatabase(1);
        }
        TPerson::m_SortBy = SortKey::SelectionNo;
        club->l_Squad.Sort(true);
    }
}
