// A whole season of the small test world through the day loop: from the
// career's first day to 1 July of the next year.
#include "day_loop_support.h"

#include <chrono>
#include <iostream>

namespace {

// Drives the day loop through a long stretch of a career and reports on stderr instead of
// asserting. Each run prepares the world, starts the career and calls PlayTime until the game date
// reaches a chosen end. It prints timings and overdue fixtures, then saves the database for
// inspection by hand. Environment variables can shorten or lengthen the run.
class SeasonRunTest : public DayLoopCareerTest {};

TEST_F(SeasonRunTest, ExploreOneSeason)
{
    makeUser(5);
    setUpWorld();
    const auto t0 = std::chrono::steady_clock::now();
    startCareer();
    std::cerr << "after start: " << dateGame.mGet_String("YYYY-MM-DD") << " overdue " << overdueFixtures() << "\n";
    TDateTime until = TDateTime::FromDate(2009, getenv("UNTIL_M") ? atoi(getenv("UNTIL_M")) : 7, getenv("UNTIL_D") ? atoi(getenv("UNTIL_D")) : 1);
    int calls = 0;
    // The end is tested by date because a call need not advance the game by a whole day; the cap
    // of 4000 calls ends a run that stops moving.
    while (ymd(dateGame) < ymd(until) && calls < 4000) {
        PlayTime(0);
        ++calls;
        const int od = overdueFixtures();
        if (od) {
            std::cerr << dateGame.mGet_String("YYYY-MM-DD") << " overdue " << od << "\n";
            // The run stops at the first overdue fixture, so the saved database shows the state
            // close to the cause.
            break;
        }
    }
    const auto t1 = std::chrono::steady_clock::now();
    std::cerr << "calls " << calls << " date " << dateGame.mGet_String("YYYY-MM-DD") << " secs "
              << std::chrono::duration<double>(t1 - t0).count() << "\n";
    for (int id : ids("SELECT id FROM competition"))
        std::cerr << id << " startyear " << value("SELECT startyear FROM competition WHERE id = " + std::to_string(id))
                  << " fixtures " << value("SELECT count() FROM fixtures" + std::to_string(id))
                  << " unplayed " << value("SELECT count() FROM fixtures" + std::to_string(id) + " WHERE result <> 1")
                  << "\n";
    std::cerr << "news " << value("SELECT count() FROM news") << "\n";
    // VACUUM INTO refuses a target file that already has content, so the copy of an earlier run is
    // removed first.
    std::remove("/tmp/season_run.db");
    exec("VACUUM INTO '/tmp/season_run.db'");
}

} // namespace

namespace {

class DefaultWorldRun : public DayLoopCareerTest {};

// GoogleTest skips names that begin with DISABLED_ unless disabled tests are requested.
TEST_F(DefaultWorldRun, DISABLED_ExploreDefaultWorld)
{
    // The small world is released and replaced before the set-up, which then works on a copy of
    // the full database.
    world_.reset();
    world_ = testsupport::WorldDb::CopyOf(testsupport::dataDir() + "Database/TVL4.db");
    // Simulation is switched on for all rows, so the timings cover the whole world.
    exec("UPDATE competition SET simulate = 1; UPDATE nation SET simulate = 1; UPDATE club SET simulate = 1; "
         "UPDATE person SET simulate = 1;");
    TNewsItem::SetUpNewsDatabase();
    exec("PRAGMA synchronous = OFF");
    if (getenv("EXCL")) exec("PRAGMA locking_mode = EXCLUSIVE");
    makeUser(1);
    const auto t0 = std::chrono::steady_clock::now();
    setUpWorld();
    const auto t1 = std::chrono::steady_clock::now();
    startCareer();
    const auto t2 = std::chrono::steady_clock::now();
    std::cerr << "setup " << std::chrono::duration<double>(t1 - t0).count() << " start "
              << std::chrono::duration<double>(t2 - t1).count() << " date " << dateGame.mGet_String("YYYY-MM-DD")
              << " overdue " << overdueFixtures() << "\n";
    const int months = getenv("MONTHS") ? atoi(getenv("MONTHS")) : 13;
    // The default of 13 months from 1 June 2008 ends on 1 July 2009.
    TDateTime until = TDateTime::Add("M", months, TDateTime::FromDate(2008, 6, 1));
    auto last = std::chrono::steady_clock::now();
    int lastMonth = dateGame.Month;
    while (ymd(dateGame) < ymd(until)) {
        PlayTime(0);
        // A line is printed when the month changes, with the seconds since the last one, which
        // shows the slow parts of the season.
        if (dateGame.Month != lastMonth) {
            const auto now = std::chrono::steady_clock::now();
            std::cerr << dateGame.mGet_String("YYYY-MM-DD") << " " << std::chrono::duration<double>(now - last).count()
                      << "s overdue " << overdueFixtures() << "\n";
            last = now;
            lastMonth = dateGame.Month;
        }
    }
    std::remove("/tmp/default_run.db");
    exec("VACUUM INTO '/tmp/default_run.db'");
}

} // namespace
