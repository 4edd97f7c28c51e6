#include "tools/sim/sim_dump.h"

#include "app/sqliter.h"
#include "game/worldcore/person_store.h"

#include <fstream>
#include <vector>

int DumpDatabase(std::ostream& out)
{
    // The person store's numbers into their rows; its log is then empty
    // and not part of the world.
    const TPersonStore::TSqlScope rows(false);
    std::vector<std::string> tables;
    {
        TStatement st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (st.Ok() && st.Next())
            if (st.Text(0) != "personlog") tables.push_back(st.Text(0));
    }
    for (const std::string& table : tables) {
        out << "== " << table << "\n";
        // The name comes from the database's own catalogue: quoted as an identifier.
        std::string quoted = "\"";
        for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += "\"";
        TStatement st = db.Prepare("SELECT * FROM " + quoted + " ORDER BY rowid");
        if (!st.Ok()) st = db.Prepare("SELECT * FROM " + quoted);
        while (st.Ok() && st.Next()) {
            for (int c = 0; c < st.ColumnCount(); ++c) out << (c ? "|" : "") << st.Text(c);
            out << "\n";
        }
    }
    return static_cast<int>(tables.size());
}

bool DumpDatabaseToFile(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    DumpDatabase(out);
    return static_cast<bool>(out);
}
