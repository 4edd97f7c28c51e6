#pragma once
// A career made from the small test world, plus a data folder whose world
// database is another copy of the test world and an empty save folder, both
// temporary. The original test world is never opened for writing.
#include "app/volumes.h"
#include "game/world/test_world_career.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <filesystem>
#include <string>
#include <vector>

class DevtoolsWorld : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        std::filesystem::create_directories(appDir_.path() / "Database");
        std::filesystem::copy_file(TVL_TEST_WORLD, worldPath());
        folders_.App(appDir_.str());
        folders_.Save(saveDir_.str());
    }
    void TearDown() override
    {
        folders_.Restore();
        TestWorldCareer::TearDown();
    }

    std::string worldPath() const { return (appDir_.path() / "Database" / "TVL4.db").string(); }

    // Runs SQL with bound values on the data folder's world copy.
    template <typename... A>
    void worldExecute(const std::string& sql, A&&... args)
    {
        TSQLiter w;
        ASSERT_EQ(w.Open(worldPath(), 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
        ASSERT_EQ(w.Execute(sql, std::forward<A>(args)...), SQLITE_OK) << w.LastError();
    }
    // The first column of every row of a query on a database file.
    static std::vector<std::string> column(const std::string& path, const std::string& sql)
    {
        TSQLiter w;
        std::vector<std::string> out;
        if (w.Open(path, 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK) return out;
        TStatement st = w.Prepare(sql);
        while (st.Ok() && st.Next()) out.push_back(st.Text(0));
        return out;
    }

    testsupport::TempDir appDir_, saveDir_;
    testsupport::FolderSwap folders_;
};
