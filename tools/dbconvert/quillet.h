#pragma once
// Quillet: upgrades the world database "TVL4.db" of a folder in place to the
// schema the game expects and rebuilds its first- and last-name tables from
// the lists Names/<Nation>FNames.dat and Names/<Nation>LNames.dat.
#include <filesystem>
#include <ostream>

// Exit codes of a run.
enum QuilletResult {
    kQuilletDone = 0,
    kQuilletNoDatabase = 1,   // TVL4.db missing or not a world database
    kQuilletFailed = 2,       // a statement failed; the batch was undone
};

// Works on folder/TVL4.db (a copy of it is kept as folder/TVL4.bak first).
// Progress and problems are written to out. The conversion date stored in
// dbinfo is today's, or the day of SOURCE_DATE_EPOCH when that is set, so a
// build can repeat a world exactly.
int RunQuillet(const std::filesystem::path& folder, std::ostream& out);
