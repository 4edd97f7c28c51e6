// Building a world again from the same sources gives the same rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/sqliter.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Every row of every table, in table order.
std::string dump(const std::string& path)
{
    TSQLiter db;
    // The failure text is returned in place of a dump. It is far shorter than the 1000 characters
    // the test demands, so it cannot pass for a world.
    if (db.Open(path, 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK)
        return "cannot open " + path;
    std::vector<std::string> tables;
    // Sorting by name makes the order independent of the order in which tables and indexes were
    // created.
    auto names = db.Prepare("SELECT name FROM sqlite_master WHERE type IN ('table', 'index') ORDER BY name");
    while (names.Next())
        tables.push_back(names.Text(0));
    std::string out;
    for (const auto& t : tables) {
        auto schema = db.Prepare("SELECT sql FROM sqlite_master WHERE name = ?", t);
        out += "== " + t + (schema.Next() ? ": " + schema.Text(0) : std::string()) + "\n";
        // For an index this statement does not prepare, so the index adds only its heading and
        // schema. Rows have no ORDER BY, so a difference in the order they are read also shows up
        // as a difference.
        auto rows = db.Prepare("SELECT * FROM \"" + t + "\"");
        while (rows.Ok() && rows.Next()) {
            for (int c = 0; c < rows.ColumnCount(); ++c)
                out += rows.Text(c) + "|";
            out += "\n";
        }
    }
    return out;
}

// Runs the two build tools in turn on a world inside dir and returns its dump, or a short message
// naming the tool that failed. The paths are in single quotes so that spaces do not split them.
std::string rebuild(const fs::path& dir, const std::string& sources)
{
    const std::string src = testsupport::sourceDir() + "/data/Database/Sources";
    fs::copy(src + "/Names", dir / "Names", fs::copy_options::recursive);
    const std::string bin = testsupport::binDir();
    const std::string build = "'" + bin + "/worldbuild' '" + src + "/schema.sql' '" + sources + "' '" + src + "/Names' '" +
                              (dir / "TVL4.db").string() + "' > /dev/null";
    if (std::system(build.c_str()) != 0)
        return "worldbuild failed";
    // SOURCE_DATE_EPOCH is the usual way to give a build a fixed time instead of the clock's, so
    // the result need not depend on when the test runs.
    const std::string finish = "cd '" + dir.string() + "' && SOURCE_DATE_EPOCH=1797811200 '" + bin + "/quillet' > /dev/null";
    if (std::system(finish.c_str()) != 0)
        return "quillet failed";
    return dump((dir / "TVL4.db").string());
}

TEST(WorldBuild, SameSourcesGiveTheSameWorld)
{
    struct Case { std::string sources, built; };
    const Case cases[] = {
        {testsupport::sourceDir() + "/data/Database/Sources", testsupport::dataDir() + "Database/TVL4.db"},
        {TVL_TEST_WORLD_SOURCES, TVL_TEST_WORLD},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string again = rebuild(dir.path(), c.sources);
        // Catches a failed rebuild first and prints its message, before the comparison with the
        // world already built.
        ASSERT_GT(again.size(), 1000u) << again;
        EXPECT_TRUE(again == dump(c.built)) << c.sources;
    }
}

TEST(WorldBuild, BadSourcesStopTheBuildWithTheirPlace)
{
    TempDir dir;
    const std::string src = testsupport::sourceDir() + "/data/Database/Sources";
    // The sources are copied because the next lines change clubs.csv, which must not touch the
    // files other tests build from.
    fs::copy(TVL_TEST_WORLD_SOURCES, dir.path() / "w", fs::copy_options::recursive);
    // A club whose division is no league of its nation.
    std::string clubs = testsupport::readFile(dir.path() / "w" / "clubs.csv");
    clubs += "99,Nowhere Rovers,Nowhere,NOWHER,The Lost,1,50,101,0,0,0,21,0,0/1/0/0/1,0/0/1/1/0,0,1,London\n";
    testsupport::writeFile(dir.path() / "w" / "clubs.csv", clubs);
    const std::string cmd = "'" + testsupport::binDir() + "/worldbuild' '" + src + "/schema.sql' '" + (dir.path() / "w").string() +
                            "' '" + src + "/Names' '" + (dir.path() / "TVL4.db").string() + "' 2> '" + (dir.path() / "err").string() + "'";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    // A refused build must leave no database at the output path, where a later step could take it
    // for a finished one.
    EXPECT_FALSE(fs::exists(dir.path() / "TVL4.db"));
    const std::string err = testsupport::readFile(dir.path() / "err");
    // The message has to name the file, followed by a colon, and the offending field.
    EXPECT_NE(err.find("clubs.csv:"), std::string::npos) << err;
    EXPECT_NE(err.find("division"), std::string::npos) << err;
}

} // namespace
