/*
 * Runs the two squad list writers on the test career and checks the bytes they leave in the save
 * folder: the heading, the CR LF line ends and a block for every team name in the database.
 * Progress goes through the day loop host, which a test replaces with a log.
 */
#include "devtools_fixture.h"

#include "app/text.h"
#include "game/devtools/squad_lists.h"
#include "game/ports.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testsupport::readFile;

namespace {

struct TProgressLog : TDayLoopHost {
    std::vector<std::pair<int, std::string>> shown;
    void SetProgressBar(int percent, const std::string& text) override { shown.emplace_back(percent, text); }
};

} // namespace

class SquadLists : public DevtoolsWorld {
protected:
    void TearDown() override
    {
        // A test's host is a local that is already gone by now, so the pointer is cleared before
        // the base class cleans up.
        SetDayLoopHost(nullptr);
        DevtoolsWorld::TearDown();
    }
    // Checks the file's form and that every team's name heads a block.
    void expectList(const std::string& file, const std::string& namesSql)
    {
        const std::string bytes = readFile(saveDir_.path() / file);
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes.rfind("Selection, Position, Id, Name\r\n", 0), 0u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') {
                ASSERT_EQ(bytes[i - 1], '\r') << file << " at " << i;
            }
        // The file is Latin-1 and the names in the database are UTF-8, so the text is converted
        // first. A name counts only as a whole line, not as part of a longer one.
        const std::string text = Latin1ToUtf8(bytes);
        for (const auto& name : column(db.File(), namesSql))
            EXPECT_NE(text.find("\r\n" + name + "\r\n"), std::string::npos) << name;
    }
};

TEST_F(SquadLists, ClubSquadsWithProgress)
{
    TProgressLog progress;
    SetDayLoopHost(&progress);
    ListSquads();
    expectList("Squads.csv", "SELECT name FROM club");
    ASSERT_GE(progress.shown.size(), 3u);
    EXPECT_EQ(progress.shown.front(), std::make_pair(1, std::string("Please Wait")));
    EXPECT_EQ(progress.shown.back(), std::make_pair(0, std::string("Please Wait")));
    // Leaves out the opening call and the final reset to 0. In between, each percentage must be
    // above the one before it and at most 100.
    for (std::size_t i = 2; i + 1 < progress.shown.size(); ++i) {
        EXPECT_GT(progress.shown[i].first, progress.shown[i - 1].first);
        EXPECT_LE(progress.shown[i].first, 100);
    }
}

TEST_F(SquadLists, NationalSquads)
{
    ListNationalSquads();
    expectList("IntSquads.csv", "SELECT name FROM nation");
}
