/*
 * Answers how competitions connect by reading the promotionplaces and competition tables afresh on
 * each call. In a promotionplaces row, parentid is the competition the place belongs to and
 * promotiontoid the one it leads to; place codes above 100 mark the links followed here, and lower
 * codes are skipped.
 */
#include "game/worldcore/competition_links.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/competition_tables.h"

#include <vector>

int ParentCompetition(int compId)
{
    TStatement st = db.Prepare("SELECT id FROM promotionplaces WHERE promotiontoid = ? LIMIT 1", compId);
    return st.Ok() && st.Next() ? compId : 0;
}

// Stops at the first match. For rows (3, 40), (101, 50) and (102, 60) it returns 50, where
// GetPrevLeagueContinuationCompetitionId runs on and returns 60. The query sets no order, so first
// and last mean the order in which SQLite delivers the rows.
int GetPrevCompetitionId(int compId)
{
    TStatement st = db.Prepare("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = ?", compId);
    while (st.Ok() && st.Next())
        if (st.Int(0) >= 101) return st.Int(1);
    return 0;
}

int GetPrevLeagueContinuationCompetitionId(int compId)
{
    TStatement st = db.Prepare("SELECT place, parentid FROM promotionplaces WHERE promotiontoid = ?", compId);
    int parent = 0;
    while (st.Ok() && st.Next())
        if (st.Int(0) > 100) parent = st.Int(1);
    return parent;
}

// The same walk in the other direction: the competition is matched as parent and the target is
// returned.
int GetNextCompetitionId(int compId)
{
    TStatement st = db.Prepare("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = ?", compId);
    while (st.Ok() && st.Next())
        if (st.Int(0) >= 101) return st.Int(1);
    return 0;
}

int ClubCompetitionInThisNationCheck(int nationId, int tablesMustExist)
{
    // The ids are collected and the statement goes out of scope before CompetitionExists opens
    // statements of its own.
    std::vector<int> ids;
    {
        TStatement st = db.Prepare("SELECT id FROM competition WHERE locale = 0 AND level = 0 AND based = ?", nationId);
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    // Without a domestic competition the answer is 0, whether or not the nation has clubs.
    if (ids.empty()) return 0;
    if (tablesMustExist) {
        for (int id : ids)
            if (CompetitionExists(id) == 1) return 1;
        return 0;
    }
    // The same question for every competition: asked once.
    TStatement st = db.Prepare("SELECT id FROM club WHERE nation = ? LIMIT 1", nationId);
    return st.Ok() && st.Next() ? 1 : 0;
}

int GetTopDivisionByNationId(int nationId)
{
    AppLog("GetTopDivisionByNationId:" + IntToText(nationId));
    // The query sets no order, so if several leagues match, the first row delivered is taken.
    TStatement st = db.Prepare("SELECT id FROM competition WHERE level = 0 AND locale = 0 AND competitiontype = 0"
                               " AND based = ? AND status = 1", nationId);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}
