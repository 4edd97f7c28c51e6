#include "support/career_db.h"

#include "app/sqliter.h"
#include "game/career/career_database.h"
#include "game/career/career_day_loop.h"
#include "game/career/career_files.h"
#include "game/career/save_game.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/worldcore/person_store.h"
#include "game/season/day_loop_host.h"
#include "game/season/day_loop.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ctime>
#include <functional>
#include <map>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::CareerValue;
using testsupport::TestCareer;

constexpr int kBatch = 3000;

// The kill moments are read on the child's own processor clock, not the
// wall clock: that clock runs only while the child runs, so a moment drawn
// from a measured round lands at the same point of its work however busy
// the machine is (on the wall clock, a loaded machine left the later part
// of a slower round unreached).
long micros(const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; }

// Waits for a child to end; its processor time in microseconds.
long waitForChild(pid_t child, int& status)
{
    rusage used{};
    if (wait4(child, &status, 0, &used) != child) return -1;
    return micros(used.ru_utime) + micros(used.ru_stime);
}

// Kills the child once its processor clock has run the given time, unless
// it ends first; waits for it either way.
void killAtChildTime(pid_t child, long at, int& status)
{
    clockid_t clock{};
    const bool readable = clock_getcpuclockid(child, &clock) == 0;
    for (;;) {
        if (waitpid(child, &status, WNOHANG) == child) return;
        timespec t{};
        if (!readable || clock_gettime(clock, &t) != 0 || t.tv_sec * 1000000L + t.tv_nsec / 1000 >= at) break;
        usleep(100);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
}

// The child: opens the career as the game does and writes batches for ever,
// each batch one transaction that inserts kBatch rows tagged n and records n
// in gamedata. Reports each commit on the pipe.
[[noreturn]] void writeForever(int out)
{
    if (LoadGame() != 1) _exit(2);
    db.Query("CREATE TABLE IF NOT EXISTS crashrows (id INTEGER PRIMARY KEY, batch INTEGER, filler TEXT);");
    const std::string filler(200, 'f');
    for (int n = 1;; ++n) {
        db.Query("BEGIN;");
        db.Execute("UPDATE gamedata SET spare1 = ? WHERE id = 1", n);
        TStatement st = db.Prepare("INSERT INTO crashrows (batch, filler) VALUES (?, ?)");
        for (int i = 0; i < kBatch; ++i) {
            st.Reset();
            st.BindAll(n, filler);
            st.Step();
        }
        st.Finalize();
        db.Query("COMMIT;");
        const char c = 'c';
        if (write(out, &c, 1) != 1) _exit(3);
    }
}

// A child that runs body (which never returns) with the write end of a
// pipe; the parent gets the read end. -1 when it could not be made.
pid_t forkTelling(const std::function<void(int)>& body, int& told)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(1);
    }
    close(fds[1]);
    told = fds[0];
    return child;
}

TEST(CareerCrash, AKilledWriterLeavesASoundCareer)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    db.Close();

    for (int round = 0; round < 3; ++round) {
        int told = -1;
        const pid_t child = forkTelling(
            [](int out) {
                dbGame = "TestCareer";
                writeForever(out);
            },
            told);
        ASSERT_GT(child, 0);
        // Let a few batches commit, then kill it at some point inside the next.
        char c;
        for (int i = 0; i < 2 + round; ++i) ASSERT_EQ(read(told, &c, 1), 1);
        usleep(2000 + 7000 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(told);
        ASSERT_TRUE(WIFSIGNALED(status));

        dbGame = "TestCareer";
        ASSERT_EQ(LoadGame(), 1) << "round " << round;
        EXPECT_EQ(CheckDatabaseIntegrity(), "");
        // Either the old or the new state: every committed batch whole, none
        // half-written, and gamedata agrees with the rows.
        int last = 0;
        {
            TStatement st = db.Prepare("SELECT batch, count(*) FROM crashrows GROUP BY batch");
            while (st.Next()) {
                EXPECT_EQ(st.Int(1), kBatch) << "batch " << st.Int(0);
                last = std::max(last, st.Int(0));
            }
            TStatement g = db.Prepare("SELECT spare1 FROM gamedata WHERE id = 1");
            ASSERT_TRUE(g.Next());
            EXPECT_EQ(g.Int(0), last);
        }
        EXPECT_GE(last, 2 + round);
        ASSERT_EQ(db.Execute("DROP TABLE crashrows"), SQLITE_OK);
        db.Close();
    }
}

// Ends PlayTime on a given day.
// The career's own host, so that each day saves its date as the game does.
class TStopOn : public TCareerDayLoopHost {
public:
    int until = 0;
    bool StopAfterDay() override { return dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day >= until; }
};

int ymd(const TDateTime& d) { return d.Year * 10000 + d.Month * 100 + d.Day; }

// SQLite's own error log, where a statement on a missing table shows even
// when the caller does not look at the result.
std::vector<std::string>& sqliteErrors()
{
    static std::vector<std::string> errors;
    return errors;
}

void collectSqliteErrors()
{
    db.Close();
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_LOG, +[](void*, int, const char* message) { sqliteErrors().push_back(message); },
                   nullptr);
    sqlite3_initialize();
}

// The child of a round: makes the career anew (replacing the one there,
// as a user who agreed would) or goes on with it, then plays days. Never
// returns.
[[noreturn]] void createOrPlay(bool create)
{
    TStopOn host;
    host.until = 20080625;
    InstallDayLoop(&host);
    if (create) {
        TNewCareer c = testsupport::DefaultNewCareer();
        c.replaceExisting = true;
        if (StartNewCareer(c) != TNewCareerResult::Ok) _exit(2);
    } else {
        dbGame = "TestCareer";
        if (LoadGame() != 1) _exit(3);
        host.until = ymd(dateGame) + 6;
    }
    while (ymd(dateGame) < host.until) PlayTime(0);
    db.Close();
    _exit(0);
}

pid_t startRound(bool create)
{
    const pid_t child = fork();
    if (child == 0) createOrPlay(create);
    return child;
}

// Many kills at random moments of a career's creation and of its days: the
// file under the career's name is always either absent or a whole career
// that loads and plays on.
TEST(CareerCrash, KilledCreationsAndDaysLeaveAWholeCareerOrNone)
{
    TestCareer career;
    const std::string path = career.CareerFile();
    collectSqliteErrors();

    // One round left to end measures how much work a round is.
    const pid_t first = startRound(true);
    ASSERT_GT(first, 0);
    int status = 0;
    const long roundMicros = waitForChild(first, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_GT(roundMicros, 0);

    // A day of the whole career: the missing tables any career reads (the
    // fixture check asks for every competition's table, made or not).
    auto playADay = [] {
        sqliteErrors().clear();
        TStopOn host;
        host.until = ymd(dateGame) + 1;
        InstallDayLoop(&host);
        PlayTime(0);
        InstallDayLoop(nullptr);
        std::set<std::string> missing;
        for (const std::string& e : sqliteErrors())
            if (e.find("no such table") != std::string::npos) missing.insert(e.substr(0, e.find(" in ")));
        return missing;
    };
    // What a whole career misses on every day the rounds can reach (a new
    // career's first days and six more): a match day asks for the tables of
    // its competitions as well, so one day's set is not every day's.
    std::set<std::string> alwaysMissing;
    TNewCareer fresh = testsupport::DefaultNewCareer();
    fresh.replaceExisting = true;
    ASSERT_TRUE(career.CreateAndStart(fresh));
    const int reach = ymd(TDateTime::Add("D", 10, dateGame));
    // A day that stops for its matches is played on the next turn.
    for (int turn = 0; turn < 24 && ymd(dateGame) <= reach; ++turn)
        for (const std::string& e : playADay()) alwaysMissing.insert(e);
    db.Close();

    const char* env = std::getenv("TVL_CRASH_KILLS");
    const int kills = env ? std::max(1, std::atoi(env)) : 100;
    std::mt19937 rng(2008);
    int killedWhole = 0, killedAbsent = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A round makes a first career, or one replacing the career there,
        // or plays on with it.
        if (round % 3 == 0) DeleteDatabaseFiles(path);
        const bool create = round % 3 != 2 || !std::filesystem::exists(path);
        const pid_t child = startRound(create);
        ASSERT_GT(child, 0);
        // The kills reach half a round past the measured one: on a busy
        // machine a round takes more processor time than the first one did,
        // and a range of only the measured time then killed every round
        // before its career was made.
        const long reachMicros = roundMicros + roundMicros / 2;
        killAtChildTime(child, static_cast<long>(rng() % static_cast<unsigned>(reachMicros + 1)), status);

        // As the game's start does.
        dbGame = "TVL4.db";
        DeleteAbandonedSaveFile();
        if (!std::filesystem::exists(path)) {
            ++killedAbsent;
            continue;
        }
        ++killedWhole;
        ASSERT_EQ(CheckDatabaseFileIntegrity(path), "");
        dbGame = "TestCareer";
        ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
        EXPECT_EQ(CheckCareerTables(), "");
        EXPECT_GT(PlayerId, 0);
        // Every tenth: it plays on without a missing table.
        if (round % 10 == 0)
            for (const std::string& e : playADay()) EXPECT_TRUE(alwaysMissing.count(e)) << e;
        db.Close();
    }
    EXPECT_GT(killedWhole, 0);
    std::printf("%d kills: %d left a whole career, %d none\n", kills, killedWhole, killedAbsent);
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_LOG, nullptr, nullptr);
    sqlite3_initialize();
}

// The committed state of a career at its saved date: the persons (their
// abilities, health and contracts), the user's money, the news. The person
// store's numbers (the logged days) are folded into their rows first.
std::size_t committedState()
{
    PersonStore().Fold();
    std::string rows = testsupport::CareerRows("SELECT year, month, day, bFixturesToday FROM gamedata") +
                       testsupport::CareerRows("SELECT * FROM person ORDER BY id") +
                       testsupport::CareerRows("SELECT * FROM finances ORDER BY id") +
                       testsupport::CareerRows("SELECT * FROM news ORDER BY id");
    return std::hash<std::string>{}(rows);
}

// Records the state at every save, which is every commit point of the day
// loop (a day, a day left behind, the save before playing), and after every
// day it sees end.
class TStateRecorder : public TStopOn {
public:
    std::multimap<int, std::size_t> states;
    void SaveGame() override
    {
        TStopOn::SaveGame();
        states.emplace(ymd(dateGame), committedState());
    }
    bool StopAfterDay() override
    {
        states.emplace(ymd(dateGame), committedState());
        return TStopOn::StopAfterDay();
    }
};

// Plays the career from its file with the given seed to the host's day.
void playTo(TStopOn& host, unsigned seed, std::multimap<int, std::size_t>* states)
{
    InstallDayLoop(&host);
    dbGame = "TestCareer";
    if (LoadGame() != 1) _exit(3);
    // As the start screen does after loading: the flag is the loaded day's,
    // not what the last run in this process left (children are forked).
    bFixturesToday = FixturesToday(dateGame, 99, gFixtureSwitch);
    SeedRnd(seed);
    if (states) states->emplace(ymd(dateGame), committedState());
    while (ymd(dateGame) < host.until) {
        PlayTime(0);
        if (states) states->emplace(ymd(dateGame), committedState());
    }
    db.Close();
}

// A run that folds the person store every third day and copies the career
// to its backup (a save) every fifth, so kills land in folds and saves too.
class TFoldAndSave : public TStopOn {
public:
    int days = 0;
    bool StopAfterDay() override
    {
        if (++days % 5 == 0) BackupSaveFile();
        return TStopOn::StopAfterDay();
    }
};

// The child of a round: plays the career from its file to the day, folding
// and saving as above. Never returns.
[[noreturn]] void foldAndSaveTo(int until, unsigned seed)
{
    TFoldAndSave host;
    host.until = until;
    PersonStore().SetFoldInterval(3);
    playTo(host, seed, nullptr);
    _exit(0);
}

// A career killed in the middle of its days, folds and saves resumes at the
// first day it had not committed, each earlier day applied once: what the
// file holds equals what an uninterrupted run of the same seed had
// committed on that date.
TEST(CareerCrash, AKilledDayIsNeverAppliedTwice)
{
    // The days are logged as the game logs them, and replayed.
    PersonStore().SetWriteThrough(false);
    TestCareer career;
    ASSERT_TRUE(career.CreateAndStart());
    db.Close();
    const std::string path = career.CareerFile();
    const std::string base = testsupport::readFile(path);
    constexpr unsigned kSeed = 11;
    const int kUntil = ymd(TDateTime::Add("D", 40, dateGame));

    // The uninterrupted run, every committed state by date. A kill before
    // the load's own repairs (the rank recount) are committed leaves the
    // career as it was made: that is a committed state of its first day too.
    TStateRecorder reference;
    reference.until = kUntil;
    ASSERT_EQ(db.Open(path, 0, TSQLiter::OpenMode::MustExist), SQLITE_OK);
    reference.states.emplace(CareerValue("SELECT year * 10000 + month * 100 + day FROM gamedata"), committedState());
    db.Close();
    playTo(reference, kSeed, &reference.states);
    InstallDayLoop(nullptr);
    ASSERT_GT(reference.states.size(), 20u);

    // A round left to end measures how much work a round is.
    const auto restore = [&] {
        DeleteDatabaseFiles(path);
        testsupport::writeFile(path, base);
    };
    restore();
    const pid_t whole = fork();
    ASSERT_GE(whole, 0);
    if (whole == 0) foldAndSaveTo(kUntil, kSeed);
    int wholeStatus = 0;
    const long runMicros = waitForChild(whole, wholeStatus);
    ASSERT_TRUE(WIFEXITED(wholeStatus) && WEXITSTATUS(wholeStatus) == 0) << wholeStatus;
    ASSERT_GT(runMicros, 0);

    std::mt19937 rng(31);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        restore();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) foldAndSaveTo(kUntil, kSeed);
        int status = 0;
        killAtChildTime(child, runMicros / 10 + static_cast<long>(rng() % static_cast<unsigned>(runMicros * 8 / 10 + 1)),
                        status);

        // The file as the crash left it (the write-ahead log read back in).
        ASSERT_EQ(CheckDatabaseFileIntegrity(path), "");
        ASSERT_EQ(db.Open(path, 0, TSQLiter::OpenMode::MustExist), SQLITE_OK);
        const int saved = CareerValue("SELECT year * 10000 + month * 100 + day FROM gamedata");
        const std::size_t state = committedState();
        db.Close();
        const auto [from, to] = reference.states.equal_range(saved);
        ASSERT_NE(from, to) << "no day ended on " << saved;
        bool same = false;
        for (auto it = from; it != to; ++it) same = same || it->second == state;
        EXPECT_TRUE(same) << "the career saved on " << saved << " holds other updates than that day's";

        // And it plays on from there.
        dbGame = "TestCareer";
        ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
        EXPECT_EQ(ymd(dateGame), saved);
        db.Close();
    }
    PersonStore().SetWriteThrough(true);
}

// The user's match of a day decided as the game's full time leaves it: its
// result, and the match report written as full time writes it. With
// `told` set the child then says so on the pipe and waits to be killed:
// the match is over and its day not yet committed.
class TReportingMatchDay : public TDayLoopMatchDay {
public:
    int told = -1;
    void MatchLoop(TFixture& fixture) override
    {
        TDayLoopMatchDay::MatchLoop(fixture);
        auto report = TMatchReport::CreateMatchReport(fixture.m_HomeTeam, fixture.m_AwayTeam);
        report->m_DateJulian = TDateTime::Conv_Date2Julian(dateGame);
        TMatchStats stats;
        stats.clubId1 = fixture.m_HomeTeam;
        stats.clubId2 = fixture.m_AwayTeam;
        stats.score1 = fixture.m_Score1;
        stats.score2 = fixture.m_Score2;
        if (report->FinalizeReport(static_cast<const TMatchFigures*>(nullptr), stats) != 0) _exit(5);
        if (told < 0) return;
        const char c = 'r';
        if (write(told, &c, 1) != 1) _exit(6);
        for (;;) pause();
    }
};

// The child: plays the career on from its file until its user's match has
// been played (the day after it), or stops at the match as above.
[[noreturn]] void playToTheUsersMatch(int told)
{
    TReportingMatchDay matchDay;
    matchDay.told = told;
    TStopOn host;
    host.until = 20991231;
    InstallDayLoop(&host, &matchDay);
    dbGame = "TestCareer";
    if (LoadGame() != 1) _exit(3);
    for (int turn = 0; turn < 120; ++turn) {
        const int before = ymd(dateGame);
        PlayTime(0);
        if (std::filesystem::exists(TMatchReport::ReportPath()) && ymd(dateGame) > before) _exit(0);
    }
    _exit(4);
}

// The files of the save folder's Images/Temp beginning with the report's name.
std::vector<std::string> reportFiles()
{
    std::vector<std::string> out;
    const std::string stem = std::filesystem::path(TMatchReport::ReportPath()).filename().string();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gSaveLoc + "Images/Temp", ec))
        if (e.path().filename().string().rfind(stem, 0) == 0) out.push_back(e.path().filename().string());
    return out;
}

// A day killed after its match's full time and before its commit is played
// again from its start, and the report of its match, written at full time,
// is not there for the newspaper (nor any file of it); a day left to commit
// puts its report in place.
TEST(CareerCrash, ADayKilledAfterFullTimeLeavesNoReportTheNewspaperReads)
{
    TestCareer career;
    ASSERT_TRUE(career.CreateAndStart());
    db.Close();
    const std::string base = testsupport::readFile(career.CareerFile());

    int told = -1;
    const pid_t child = forkTelling(playToTheUsersMatch, told);
    ASSERT_GT(child, 0);
    char c = 0;
    ASSERT_EQ(read(told, &c, 1), 1) << "the child never reached its user's match";
    close(told);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    dbGame = "TestCareer";
    ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
    EXPECT_EQ(TMatchReport::LoadMatchReport(), nullptr) << "the rolled-back day's report";
    EXPECT_EQ(reportFiles(), std::vector<std::string>{}) << "what the killed day wrote";
    db.Close();

    // From the same file, left to commit.
    DeleteDatabaseFiles(career.CareerFile());
    testsupport::writeFile(career.CareerFile(), base);
    const pid_t whole = fork();
    ASSERT_GE(whole, 0);
    if (whole == 0) playToTheUsersMatch(-1);
    waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
    const auto report = TMatchReport::LoadMatchReport();
    ASSERT_NE(report, nullptr);
    EXPECT_LT(report->m_DateJulian, TDateTime::Conv_Date2Julian(dateGame));
    EXPECT_EQ(reportFiles(), std::vector<std::string>{std::filesystem::path(TMatchReport::ReportPath()).filename().string()});
    db.Close();
}

} // namespace
