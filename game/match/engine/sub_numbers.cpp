// After a match the footballers taken off (selection numbers from 100 up:
// the text engine that plays a skipped match's rest marks its first 100)
// get ordinary numbers back: each the lowest number from the bench on that
// no one in his club holds, in squad-number order, so no two share one. The
// bench places the substitutes left are filled first: the next match day's
// squad keeps its five substitutes, and no one taken off joins the eleven.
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
            if (p->m_SelectionNo < Selection::SubstitutedOff) held.insert(p->m_SelectionNo);
        TPerson::m_SortBy = SortKey::SquadNumber;
        club->l_Squad.Sort(true);
        int next = Selection::FirstSub;
        for (const auto& p : club->l_Squad) {
            if (p->m_SelectionNo < Selection::SubstitutedOff) continue;
            // 99 marks a member outside the squad: never handed out.
            while (held.count(next) != 0 || next == Selection::NotSelected) ++next;
            p->m_SelectionNo = next;
            held.insert(next);
            p->UpdateDatabase(1);
        }
        TPerson::m_SortBy = SortKey::SelectionNo;
        club->l_Squad.Sort(true);
        // A skipped match's rest is played by the text engine, which saves
        // none of its substitutions: the whole pick is stored, so the saved
        // eleven is the one that finished and no one holds two places.
        club->UpdateSquadSelectionNos();
    }
}
