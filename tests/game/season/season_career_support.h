#pragma once
// A career on a copy of the small test world for the season's population
// and honours jobs: English texts, a data folder of the test's own (its
// Engine.ini, the test world's IntComps.ini), the news table empty.
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/model/news_item.h"
#include "game/ports.h"
#include "game/world/test_world_career.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <filesystem>
#include <string>
#include <vector>

class SeasonCareerTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        static bool loaded = false;
        if (!loaded) {
            LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
            loaded = true;
        }
        folders_.App(data_.str());
        // Settings paths are taken relative to the data folder only while a
        // save folder is set (an empty one matches every path).
        folders_.Save(data_.str() + "Save/");
        std::filesystem::create_directories(data_.path() / "Settings");
        setEngine("cSetUpEurope=8\ncSetUpSouthAmerica=1\n");
        cMinSquadCount = 16;
        std::filesystem::copy_file(std::string(TVL_TEST_WORLD_SOURCES) + "IntComps.ini",
                                   data_.path() / "Settings" / "IntComps.ini");
        TNewsItem::SetUpNewsDatabase();
        exec("PRAGMA synchronous = OFF"); // a throw-away copy
    }
    void TearDown() override
    {
        folders_.Restore();
        TestWorldCareer::TearDown();
    }
    void setEngine(const std::string& text) { testsupport::writeFile(data_.str() + "Settings/Engine.ini", text); }
    std::vector<std::string> news()
    {
        std::vector<std::string> out;
        TStatement st = db.Prepare("SELECT * FROM news");
        while (st.Ok() && st.Next())
            for (int c = 0; c < st.ColumnCount(); ++c) out.push_back(st.Text(c));
        return out;
    }
    bool newsMentions(const std::string& text)
    {
        for (const auto& n : news())
            if (n.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir data_;
    testsupport::FolderSwap folders_;
};
