// The game's random numbers per session, through the real start-up: two
// starts in a row each print their own seed and make different careers from
// the same choices (the world's horses, the user's footballer), while two
// starts with TVL_SEED=42 make the same career twice.
#include "app/globals.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "start/program_end.h"
#include "support/career_db.h"
#include "career_child_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_SESSION_SEED_CHILD";

// --- The game side (the child process) ------------------------------------------------

// What the seed decides in a new career: the horses' strengths and the
// market, the user's footballer and his health.
std::string CareerDraws()
{
    const std::string user = std::to_string(PlayerId);
    return testsupport::CareerRows("SELECT id, strength, owned FROM horse ORDER BY id") +
           testsupport::CareerRows("SELECT * FROM person WHERE id = " + user) +
           testsupport::CareerRows("SELECT * FROM personhealth WHERE id = " + user);
}

TEST(SessionSeedChild, MakesACareer)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    StartHooks().setUpScreenStartGame = [] {
        MakeDefaultCareerOrExit();
        writeFile(std::string(std::getenv("HOME")) + "/career.txt", CareerDraws());
        EndProgram(0);
        return 0;
    };
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

class SessionSeedWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    struct Session {
        std::string seed, career;
    };
    // One start of the game in a home of its own: its settings confirmed, the
    // default career made, the program ended.
    Session Start(const std::map<std::string, std::string>& env)
    {
        testsupport::TempDir home;
        writeFile(home.str() + "Documents/Torvalo 4/Settings/Settings.ini", kDefaultSettings);
        std::map<std::string, std::string> all = env;
        all[kChildVariable] = "1";
        Game game(exe_, home.path(), {"--gtest_filter=SessionSeedChild.*"}, all);
        std::string id;
        ConfirmSettingsWindow(game, id);
        EXPECT_EQ(game.WaitExit(300), 0) << game.Output();
        Session s;
        const std::string out = game.Output(), mark = "Random seed ";
        if (const size_t at = out.find(mark); at != std::string::npos)
            s.seed = out.substr(at + mark.size(), out.find_first_not_of("0123456789", at + mark.size()) - at - mark.size());
        s.career = readFile(home.str() + "career.txt");
        return s;
    }
};

TEST_F(SessionSeedWindow, EachStartHasItsOwnSeedAndTvlSeedRepeatsOne)
{
    const Session a = Start({}), b = Start({});
    ASSERT_FALSE(a.seed.empty());
    ASSERT_FALSE(b.seed.empty());
    ASSERT_FALSE(a.career.empty());
    EXPECT_NE(a.seed, b.seed);
    EXPECT_NE(a.career, b.career);

    const Session c = Start({{"TVL_SEED", "42"}}), d = Start({{"TVL_SEED", "42"}});
    EXPECT_EQ(c.seed, "42");
    EXPECT_EQ(d.seed, "42");
    ASSERT_FALSE(c.career.empty());
    EXPECT_EQ(c.career, d.career);
    EXPECT_NE(c.career, a.career);
}

} // namespace
