#include "game/world/person_selections.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/world/core/row_reader.h"

#include <string>

namespace {

// The statement of a mode over "person" or "tempperson2"; an unknown mode
// has none and so loads nobody.
TStatement selectStatement(int id, int mode, const std::string& table)
{
    switch (mode) {
    case PersonSelect::ById: return db.Prepare("SELECT * FROM " + table + " WHERE id=?", id);
    case PersonSelect::ClubSquad:
        return db.Prepare("SELECT * FROM " + table +
                              " WHERE ((club=?1 AND onloanto = 0) OR onloanto = ?1) AND (classification=0 OR "
                              "classification=1) ORDER BY id",
                          id);
    case PersonSelect::BestOfNation:
        return db.Prepare("SELECT * FROM " + table +
                              " WHERE nationality=? and classification = 0 ORDER BY globalrankF DESC LIMIT 250",
                          id);
    default: return {};
    }
}

} // namespace

TPerson::Ptr SelectPerson(int id, int mode, int quick)
{
    AppLog("SelectPerson:" + IntToText(id));
    TPerson::list.Clear();
    TPerson::list.Make();
    {
        // The quick table lacks some columns (nationality among them): a
        // statement naming one does not prepare and loads nobody.
        TStatement st = selectStatement(id, mode, quick != 0 ? "tempperson2" : "person");
        if (st.Ok()) {
            const TRowReader row(st);
            while (st.Next()) {
                if (quick != 0)
                    TPerson::CreateQuickFromRow(row);
                else
                    TPerson::CreateFromRow(row);
            }
        }
    }
    for (const auto& p : TPerson::list) {
        if (quick == 0) p->SelectPersonExtraTables(0);
        if (mode == PersonSelect::ById) return p;
    }
    return nullptr;
}

int SelectSearchPerson(int id)
{
    TStatement st = db.Prepare("SELECT * FROM person WHERE id=?", id);
    if (!st.Ok()) return 0;
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
    return 0;
}

int SelectCoaches(int simulatedOnly, int unattachedOnly)
{
    if (TPerson::list.Exists()) TPerson::list.Clear();
    std::string sql = "SELECT * FROM person WHERE (classification = 2 OR classification = 1)";
    if (simulatedOnly != 0) sql += " AND simulate = 1";
    if (unattachedOnly != 0) sql += " AND club = 0";
    TStatement st = db.Prepare(sql);
    if (!st.Ok()) return 0;
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
    return 0;
}

int GetNextPersonID()
{
    TStatement st = db.Prepare("SELECT id FROM person ORDER BY id desc");
    int id = 0;
    while (st.Ok() && st.Next()) {
        id = st.Int(0);
        if (id > 0) break;
    }
    return id + 1;
}
