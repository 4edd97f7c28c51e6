// torvalo-match as a user runs it from a shell: bad input, files it cannot
// write, a match that never reaches full time, a career left as it was,
// and one seed run twice. In the test's own process: the computer-only
// match's replay file, byte for byte the same for one seed.
#include "app/random.h"
#include "app/sqliter.h"
#include "engine3d/scene/global.h"
#include "game/match/core/game_object.h"
#include "game/match/play/input_source.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_fixture.h"
#include "game/match/engine/match_runner.h"
#include "game/match/replay/replay_file.h"
#include "game/match/view/match_sounds.h"
#include "game/model/fixture.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "game/career/career_files.h"
#include "tools/match/match_figures.h"
#include "tools/match/match_options.h"
#include "tools/match/match_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TRun {
    int code = -1;
    std::string out, err;
};

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The built tool run by the shell in folder, as a user would.
TRun runTool(const std::vector<std::string>& args, const fs::path& folder)
{
    std::string command = "cd " + quoted(folder.string()) + " && " + quoted(std::string(TVL_BIN_DIR) + "/torvalo-match");
    for (const auto& a : args) command += " " + quoted(a);
    const fs::path out = folder / "run.out", err = folder / "run.err";
    command += " > " + quoted(out.string()) + " 2> " + quoted(err.string());
    const int status = std::system(command.c_str());
    TRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = testsupport::readFile(out);
    r.err = testsupport::readFile(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// Every file under folder with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = testsupport::readFile(e.path());
    return files;
}

std::string world() { return TVL_TEST_WORLD; }

// Ten seeds from the shell, silent and with --sound through the mixer on
// the dummy driver: the same results, row for row, and the same replay.
TEST(MatchTool, TenSeedsGiveTheSameResultsWithSoundAndWithout)
{
    testsupport::TempDir dir;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> outs, rows;
    // Both runs at once, each in its own folder: twenty whole matches one
    // after the other took longer than a loaded machine allows a test.
    const auto run = [&](bool sound) {
        const fs::path folder = dir.path() / (sound ? "sound" : "silent");
        fs::create_directories(folder);
        std::vector<std::string> args = {"--world", world(), "--home", "1", "--away", "2", "--seeds", "1-10",
                                         "--csv", (dir.path() / (sound ? "sound.csv" : "silent.csv")).string(),
                                         "--replay", (dir.path() / (sound ? "sound.rep" : "silent.rep")).string()};
        if (sound) args.push_back("--sound");
        return runTool(args, folder);
    };
    auto silentRun = std::async(std::launch::async, run, false);
    auto soundRun = std::async(std::launch::async, run, true);
    const TRun runs[2] = {silentRun.get(), soundRun.get()};
    for (const bool sound : {false, true}) {
        const std::string csv = (dir.path() / (sound ? "sound.csv" : "silent.csv")).string();
        const TRun& r = runs[sound ? 1 : 0];
        ASSERT_EQ(r.code, 0) << r.err;
        // The seeds' score lines, without the wall time.
        std::string scores;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Seed ", 0) == 0) scores += line + "\n";
        outs.push_back(scores);
        std::string table;
        std::istringstream csvLines(testsupport::readFile(csv));
        for (std::string line; std::getline(csvLines, line);) table += line.substr(0, line.rfind(',')) + "\n";
        rows.push_back(table);
    }
    EXPECT_EQ(std::count(outs[0].begin(), outs[0].end(), '\n'), 10);
    EXPECT_EQ(outs[0], outs[1]);
    EXPECT_EQ(rows[0], rows[1]);
    const std::string replay = testsupport::readFile(dir.path() / "silent.rep");
    EXPECT_FALSE(replay.empty());
    EXPECT_EQ(replay, testsupport::readFile(dir.path() / "sound.rep")) << "the last seed's replay";
}

TEST(MatchTool, BadInputGivesAMessageAndChangesNothing)
{
    testsupport::TempDir dir;
    fs::copy_file(world(), dir.path() / "world.db");
    fs::create_directories(dir.path() / "saves" / "Save");
    testsupport::writeFile(dir.path() / "saves" / "Save" / "Broken.db", "not a career at all");
    const std::string w = (dir.path() / "world.db").string(), saves = (dir.path() / "saves").string();
    // Worlds that are none: an empty file, a text file, a database of other tables.
    testsupport::writeFile(dir.path() / "empty.db", "");
    testsupport::writeFile(dir.path() / "text.db", "a world, it says\n");
    {
        TSQLiter other;
        ASSERT_EQ(other.Open((dir.path() / "other.db").string(), 0, TSQLiter::OpenMode::Create), SQLITE_OK);
        other.Execute("CREATE TABLE notes (id INTEGER)");
        other.Close();
    }
    // A data folder without the language file.
    fs::create_directories(dir.path() / "bare" / "Settings");
    const std::string nodata = (dir.path() / "nodata").string(), bare = (dir.path() / "bare").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--world", w, "--home", "1", "--away", "999999"}, "no club 999999"},
        {{"--world", w, "--home", "5", "--away", "5"}, "same club"},
        {{"--world", (dir.path() / "missing.db").string(), "--home", "1", "--away", "5"}, "no world database"},
        {{"--career", "Broken", "--saves", saves, "--fixture", "1"}, "damaged"},
        {{"--career", "Nobody", "--saves", saves, "--fixture", "1"}, "no career"},
        {{"--world", w, "--home", "1", "--away", "5", "--seeds", "9-3"}, "--seeds"},
        {{"--world", w, "--home", "1", "--away", "5", "--seeds", "x-3"}, "--seeds"},
        {{"--world", w, "--home", "1", "--away", "5", "--seed", "-4"}, "--seed"},
        {{"--world", w, "--home", "1"}, "--away"},
        {{"--career", "Broken", "--saves", saves}, "--fixture"},
        {{"--world", w, "--home", "1", "--away", "5", "--bogus"}, "unknown option"},
        {{"--world", w, "--league", "999999", "--seeds", "1-2"}, "no league 999999"},
        {{"--world", w, "--league", "13", "--seed", "1"}, "no league 13"},
        {{"--world", w, "--league", "11", "--home", "1"}, "--league does not go"},
        {{"--data", nodata, "--world", w, "--home", "1", "--away", "5"}, "no data folder at " + nodata},
        {{"--data", bare, "--world", w, "--home", "1", "--away", "5"}, "has no language file Languages/TVL4.blf"},
        {{"--world", (dir.path() / "empty.db").string(), "--home", "1", "--away", "5"}, "empty.db is empty"},
        {{"--world", (dir.path() / "text.db").string(), "--home", "1", "--away", "5"}, "text.db is not a database"},
        {{"--world", (dir.path() / "other.db").string(), "--home", "1", "--away", "5"},
         "other.db is not a world database: no table club"},
    };
    const auto before = filesIn(dir.path());
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const TRun r = runTool(c.args, dir.path());
        EXPECT_EQ(r.code, kMatchToolBadInput);
        EXPECT_NE(r.err.find("torvalo-match: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(filesIn(dir.path()), before) << "nothing changed";
    }
}

TEST(MatchTool, AFileThatCannotBeWrittenIsReportedBeforePlayAndLeavesNothing)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.path() / "plain", "a file, not a folder");
    const auto before = filesIn(dir.path());
    // A folder that takes no new file though it says it is writable (/proc).
    for (const std::string& target : {(dir.path() / "plain" / "out").string(), std::string("/proc/self/out")})
        for (const char* option : {"--replay", "--csv"}) {
            SCOPED_TRACE(std::string(option) + " " + target);
            const TRun r = runTool({"--world", world(), "--home", "1", "--away", "5", option, target}, dir.path());
            EXPECT_EQ(r.code, kMatchToolFailed);
            EXPECT_NE(r.err.find("torvalo-match: cannot write " + target), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "") << "nothing played";
            EXPECT_EQ(filesIn(dir.path()), before) << "no partial file";
        }
}

// A match that is not at full time within the limit ends the run with the
// play status and the clock, never a result; the same seed fails the same
// way in a second process.
TEST(MatchTool, AMatchWithoutFullTimeInTheLimitNamesPlayStatusAndClock)
{
    testsupport::TempDir dir;
    const std::vector<std::string> args = {"--world", world(), "--home", "1", "--away", "5", "--seed", "3",
                                           "--time-limit", "2", "--csv", (dir.path() / "rows.csv").string()};
    const TRun first = runTool(args, dir.path());
    EXPECT_EQ(first.code, kMatchToolFailed);
    EXPECT_NE(first.err.find("no full time after 0:00:02 of match time"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("play status"), std::string::npos);
    EXPECT_NE(first.err.find("match clock"), std::string::npos);
    EXPECT_EQ(first.out.find('-'), std::string::npos) << "no score line: " << first.out;
    EXPECT_FALSE(fs::exists(dir.path() / "rows.csv"));
    const TRun second = runTool(args, dir.path());
    EXPECT_EQ(second.code, first.code);
    EXPECT_EQ(second.err, first.err);
    EXPECT_EQ(second.out, first.out);
}

// A league's season goes on past a match without full time: every such
// seed is named and the run fails at its end.
TEST(MatchTool, ALeaguesSeasonGoesOnPastAMatchWithoutFullTime)
{
    testsupport::TempDir dir;
    const std::string csv = (dir.path() / "rows.csv").string();
    const TRun r = runTool({"--world", world(), "--league", "11", "--seeds", "1-2", "--time-limit", "2", "--csv", csv},
                           dir.path());
    EXPECT_EQ(r.code, kMatchToolFailed);
    EXPECT_NE(r.err.find("seed 1: no full time"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("seed 2: no full time"), std::string::npos) << r.err;
    std::vector<TMatchFigureRow> rows;
    std::string error;
    EXPECT_TRUE(ReadMatchCsv(csv, rows, error)) << error;
    EXPECT_TRUE(rows.empty());
}

// The output without its wall-clock figures.
std::string withoutWallTime(const std::string& text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Wall time", 0) != 0) out += line + "\n";
    return out;
}

// A whole match: score, statistics, events and replay bytes repeat in a
// second process. The tool's own limit: a whole match with its stoppages
// runs past a quarter of an hour of match time.
TEST(MatchTool, OneSeedTwiceGivesTheSameMatchAndReplayBytes)
{
    testsupport::TempDir dir;
    std::vector<TRun> runs;
    for (const char* n : {"1", "2"}) {
        runs.push_back(runTool({"--world", world(), "--home", "5", "--away", "1", "--seed", "4", "--stats",
                                "--replay", (dir.path() / (std::string(n) + ".rep")).string(),
                                "--csv", (dir.path() / (std::string(n) + ".csv")).string()},
                               dir.path()));
        ASSERT_EQ(runs.back().code, 0) << runs.back().err;
    }
    EXPECT_EQ(withoutWallTime(runs[0].out), withoutWallTime(runs[1].out));
    EXPECT_NE(runs[0].out.find("Result type"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(dir.path() / "1.rep"), testsupport::readFile(dir.path() / "2.rep"));
    // What the tool writes its check reads, at the data folder's step rate
    // (a ten-second window of the shipped 100 steps a second).
    const TRun check = runTool({"--check-replay", (dir.path() / "1.rep").string()}, dir.path());
    EXPECT_EQ(check.code, 0) << check.err;
    EXPECT_NE(check.out.find("objects: 23 (22 footballers)"), std::string::npos) << check.out;
    const std::string csv = testsupport::readFile(dir.path() / "1.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), kMatchCsvHeader);
    // The same row but for its last column, the wall time.
    const std::string other = testsupport::readFile(dir.path() / "2.csv");
    EXPECT_EQ(csv.substr(0, csv.rfind(',')), other.substr(0, other.rfind(',')));
}

// The folders of runs in the temporary folder: this run's own, or none.
std::vector<fs::path> runFolders(const fs::path& tmp, pid_t pid)
{
    std::vector<fs::path> out;
    const std::string stem = "torvalo-match-" + std::to_string(pid) + "-";
    for (const auto& e : fs::directory_iterator(tmp))
        if (e.path().filename().string().rfind(stem, 0) == 0) out.push_back(e.path());
    return out;
}

// A run's temporary folder goes with a run ended by a signal it can take,
// and the next run removes one that a run killed outright left; the folder
// of a run still going is left alone.
TEST(MatchTool, ARunsTemporaryFolderGoesWithItOrWithTheNextRun)
{
    testsupport::TempDir dir;
    const fs::path tmp = dir.path() / "tmp";
    fs::create_directories(tmp);
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const fs::path stale = tmp / ("torvalo-match-" + std::to_string(dead) + "-AbCdEf");
    const fs::path live = tmp / ("torvalo-match-" + std::to_string(getpid()) + "-GhIjKl");
    for (const fs::path& f : {stale, live}) {
        fs::create_directories(f / "Save");
        testsupport::writeFile(f / "Save" / "QuickMatch.db", "left by a run");
    }
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            setenv("TMPDIR", tmp.c_str(), 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            const std::string tool = std::string(TVL_BIN_DIR) + "/torvalo-match";
            execl(tool.c_str(), tool.c_str(), "--world", world().c_str(), "--home", "1", "--away", "5", nullptr);
            _exit(127);
        }
        // Its folder made (the match is being played), it is ended.
        for (int i = 0; i < 3000 && runFolders(tmp, run).empty(); ++i) usleep(10000);
        ASSERT_EQ(runFolders(tmp, run).size(), 1u);
        kill(run, sig);
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_EQ(runFolders(tmp, run), std::vector<fs::path>{});
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(live / "Save" / "QuickMatch.db"));
    }
}

TEST(MatchTool, AMissingTuningFileIsSaidOnceAndEveryKeyTakesItsBound)
{
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "Data";
    fs::create_directories(data / "Settings");
    for (const auto& e : fs::directory_iterator(testsupport::dataDir()))
        if (e.path().filename() != "Settings") fs::create_directory_symlink(e.path(), data / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(testsupport::dataDir()) / "Settings"))
        if (e.path().filename() != "Engine.ini") fs::copy_file(e.path(), data / "Settings" / e.path().filename());
    const TRun r = runTool({"--data", data.string(), "--world", world(), "--home", "1", "--away", "5",
                            "--time-limit", "1"},
                           dir.path());
    const std::string said = "cannot read " + (data / "Settings" / "Engine.ini").string();
    ASSERT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "once";
    // The match still runs on the bounds (here to its short limit).
    EXPECT_NE(r.err.find("play status"), std::string::npos) << r.err;
}

TEST(MatchTool, ACareersFixtureIsPlayedOnACopy)
{
    testsupport::TempDir saves;
    std::string file;
    int fixtureId = 0, league = 0;
    {
        testsupport::TestCareer career;
        ASSERT_TRUE(career.CreateAndStart());
        // A fixture of the user's club in his league.
        league = testsupport::CareerValue("SELECT division FROM club WHERE id = " +
                                                    std::to_string(PlayerClubId));
        ASSERT_GT(league, 0);
        fixtureId = testsupport::CareerValue("SELECT id FROM fixtures" + std::to_string(league) +
                                             " WHERE hometeam = " + std::to_string(PlayerClubId) + " ORDER BY id");
        ASSERT_GT(fixtureId, 0);
        db.Close();
        fs::create_directories(saves.path() / "Save");
        file = (saves.path() / "Save" / "Mine.db").string();
        fs::copy_file(career.CareerFile(), file);
    }
    const std::string bytes = testsupport::readFile(file);
    const TRun r = runTool({"--career", "Mine", "--saves", saves.path().string(), "--fixture",
                            std::to_string(fixtureId), "--competition", std::to_string(league), "--time-limit", "2"},
                           saves.path());
    // The match is cut short here; the career file is never touched.
    EXPECT_EQ(r.code, kMatchToolFailed) << r.err;
    EXPECT_NE(r.err.find("play status"), std::string::npos) << r.err;
    EXPECT_EQ(testsupport::readFile(file), bytes);
    EXPECT_EQ(filesIn(saves.path()).size(), 1u) << "nothing beside the career";
    // Without its competition the id is not enough in a career.
    const TRun ambiguous = runTool({"--career", file, "--fixture", std::to_string(fixtureId)}, saves.path());
    EXPECT_EQ(ambiguous.code, kMatchToolBadInput);
    EXPECT_NE(ambiguous.err.find("--competition"), std::string::npos) << ambiguous.err;
}

// Two seeds of a league from the shell: the season's first two fixtures
// between two clubs of that league, home and away as the schedule has them,
// then the league's figures.
TEST(MatchTool, ALeaguesSeedsPlayItsFixturesAndEndWithItsFigures)
{
    testsupport::TempDir dir;
    const std::string csv = (dir.path() / "league.csv").string();
    const TRun r = runTool({"--world", world(), "--league", "11", "--seeds", "1-2", "--csv", csv}, dir.path());
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(OpenMyDatabase(world(), true), SQLITE_OK);
    std::string error;
    const auto fixtures = LeagueSeasonFixtures(11, error);
    db.Close();
    ASSERT_GE(fixtures.size(), 2u) << error;
    std::vector<TMatchFigureRow> rows;
    ASSERT_TRUE(ReadMatchCsv(csv, rows, error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].home, fixtures[k].first) << "seed " << k + 1;
        EXPECT_EQ(rows[k].away, fixtures[k].second) << "seed " << k + 1;
    }
    EXPECT_NE(r.out.find("League 11, seeds 1-2:"), std::string::npos) << r.out;
    for (const char* figure : {"goals a game", "home wins", "draws", "0-0", "shots a team", "corners a team",
                               "fouls a team", "yellow cards a team", "red cards a game", "possession 40-60%",
                               "wins of the stronger"})
        EXPECT_NE(r.out.find(figure), std::string::npos) << figure;
}

// A league's season, even or odd in size: every club meets every other once
// at home and once away, and nobody plays twice on a match day.
TEST(MatchToolLeague, EveryClubMeetsEveryOtherOnceAtHomeAndOnceAway)
{
    testsupport::TempDir dir;
    const fs::path copy = dir.path() / "world.db";
    fs::copy_file(world(), copy);
    for (const bool odd : {false, true}) {
        ASSERT_EQ(OpenMyDatabase(copy.string()), SQLITE_OK);
        // Odd: one club of the second division moved up.
        if (odd) db.Execute("UPDATE club SET division = 11 WHERE id = (SELECT MIN(id) FROM club WHERE division = 12)");
        std::vector<int> clubs;
        {
            TStatement st = db.Prepare("SELECT id FROM club WHERE division = 11");
            while (st.Next()) clubs.push_back(st.Int(0));
        }
        std::string error;
        const auto fixtures = LeagueSeasonFixtures(11, error);
        db.Close();
        const size_t n = clubs.size();
        ASSERT_EQ(n % 2, odd ? 1u : 0u);
        ASSERT_EQ(fixtures.size(), n * (n - 1)) << error;
        std::set<std::pair<int, int>> seen(fixtures.begin(), fixtures.end());
        EXPECT_EQ(seen.size(), fixtures.size()) << "a pairing twice";
        for (const auto& [home, away] : fixtures) {
            EXPECT_NE(home, away);
            EXPECT_NE(std::find(clubs.begin(), clubs.end(), home), clubs.end());
            EXPECT_NE(std::find(clubs.begin(), clubs.end(), away), clubs.end());
        }
        if (!odd)
            for (size_t day = 0; day < fixtures.size(); day += n / 2) {
                std::set<int> playing;
                for (size_t k = day; k < day + n / 2; ++k) playing.insert({fixtures[k].first, fixtures[k].second});
                EXPECT_EQ(playing.size(), n) << "match day " << day / (n / 2) + 1;
            }
    }
}

TEST(MatchToolOptions, SeedsAndFilesParse)
{
    TMatchToolOptions o;
    std::string error;
    ASSERT_TRUE(ParseMatchToolOptions({"--home", "1", "--away", "2", "--seeds", "1-20", "--csv", "a.csv", "--stats"},
                                      o, error))
        << error;
    EXPECT_EQ(o.seedFirst, 1u);
    EXPECT_EQ(o.seedLast, 20u);
    EXPECT_TRUE(o.seedRange);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.csvFile, "a.csv");
    EXPECT_FALSE(ParseMatchToolOptions({"--home", "1", "--away", "2", "--seed", "4", "--seeds", "1-2"}, o, error));
    EXPECT_FALSE(ParseMatchToolOptions({"--career", "x", "--fixture", "2", "--home", "1"}, o, error));
    // A relative data folder is kept as a whole path: the models load from it.
    TMatchToolOptions rel;
    ASSERT_TRUE(ParseMatchToolOptions({"--home", "1", "--away", "2", "--data", "Data"}, rel, error)) << error;
    EXPECT_EQ(rel.dataFolder, (std::filesystem::current_path() / "Data").string() + "/");
    EXPECT_STREQ(kMatchCsvHeader,
                 "seed,home_id,away_id,home_goals,away_goals,home_shots,away_shots,home_on_target,away_on_target,"
                 "home_possession,home_corners,away_corners,home_fouls,away_fouls,home_yellows,away_yellows,"
                 "home_reds,away_reds,result_type,steps,wall_ms");
}

// The one added to the sum leaves a rest that goes wholly to the side with
// more possession (the away side when level).
TEST(MatchPossession, TheMatchScreensRowSumsToAHundred)
{
    struct Case {
        int p1, p2, home, away;
    };
    for (const Case& c : {Case{0, 0, 0, 100}, Case{1, 1, 33, 67}, Case{2, 1, 75, 25}, Case{1, 2, 25, 75},
                          Case{5400, 3600, 61, 39}, Case{3, 0, 100, 0}}) {
        int h = -1, a = -1;
        TMatchEngine::PossessionPercents(c.p1, c.p2, h, a);
        EXPECT_EQ(h, c.home) << c.p1 << " " << c.p2;
        EXPECT_EQ(a, c.away) << c.p1 << " " << c.p2;
    }
}

// ---- in the test's own process ---------------------------------------------------------

std::int32_t intAt(const std::string& b, size_t at)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

// Reads a line ending in CR LF at pos; pos moves past it.
std::string lineAt(const std::string& b, size_t& pos)
{
    const size_t end = b.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos);
    if (end == std::string::npos) return {};
    std::string line = b.substr(pos, end - pos);
    pos = end + 2;
    return line;
}

class ComputerMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        // The career is made by the game's generator: the same career
        // whatever ran before in this process.
        SeedRnd(1);
        ASSERT_TRUE(career_.Create());
    }
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // A cut-short computer-only match of seed; its replay file's bytes.
    // With audio and view: the match also sounds and does its weather.
    std::string Replay(std::uint64_t seed, int steps, TMatchAudio* audio = nullptr, TMatchView* view = nullptr)
    {
        TFixture fixture;
        fixture.m_HomeTeam = PlayerClubId;
        fixture.m_AwayTeam = 1;
        fixture.m_MatchType = 3;
        std::string bytes;
        {
            TComputerMatch match(fixture, seed, 1, audio, view);
            TMatchRunLimits limits;
            limits.timeLimitMs = static_cast<long long>(steps) * MatchClock().UpdateTime();
            const TMatchRunResult r = match.Play(limits);
            EXPECT_EQ(r.steps, steps);
            const fs::path file = dir_.path() / ("seed" + std::to_string(seed) + ".rep");
            std::string error;
            EXPECT_TRUE(TReplay::WriteReplayFile(file.string(), error)) << error;
            bytes = testsupport::readFile(file);
        }
        return bytes;
    }
    testsupport::TestCareer career_;
    testsupport::TempDir dir_;
};

TEST_F(ComputerMatchTest, TheReplayFileHoldsTheBallThenTwentyTwoFootballersWithinTheWindow)
{
    const std::string b = Replay(5, 1200);
    size_t pos = 0;
    size_t texts = 0;
    for (int i = 0; i < 3; ++i) texts += lineAt(b, pos).size();
    pos += 17 * 4;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lineAt(b, pos), "-");
    EXPECT_EQ(pos, texts + 86) << "three texts and 86 bytes";
    EXPECT_EQ(intAt(b, texts + 6 + 3 * 4), 3) << "the match type";
    EXPECT_EQ(intAt(b, texts + 6 + 4 * 4), PlayerClubId) << "the home club's id";
    EXPECT_EQ(intAt(b, texts + 6 + 5 * 4), 1) << "the away club's id";
    // Frames: the ball's first, then each footballer's, oldest first.
    std::vector<int> order;
    std::map<int, int> counts;
    int lastType = 0, lastId = -1, lastStep = 0;
    while (pos < b.size()) {
        const size_t start = pos;
        const std::string text = lineAt(b, pos);
        const int type = intAt(b, pos), id = intAt(b, pos + 4), step = intAt(b, pos + 8);
        pos += 88;
        ASSERT_EQ(pos - start, text.size() + 90) << "a frame is its label and 90 bytes";
        ASSERT_LE(pos, b.size());
        const int key = type == 1 ? -1 : id;
        if (type != lastType || key != lastId) {
            order.push_back(key);
            lastType = type;
            lastId = key;
        } else {
            EXPECT_EQ(step, lastStep + 1) << "oldest first, one a step";
        }
        lastStep = step;
        ++counts[key];
        EXPECT_EQ(text.empty(), type == 1) << "a footballer's frame carries his name";
    }
    EXPECT_EQ(pos, b.size());
    ASSERT_EQ(order.size(), 23u);
    EXPECT_EQ(order.front(), -1) << "the ball first";
    EXPECT_EQ(counts.size(), 23u) << "each object's frames together";
    // The window's steps and the newest: at most the window's frames.
    const int window = TMatchEngine(TEngineIni(gAppLoc + "Settings/Engine.ini")).cReplayLength /
                       MatchClock().UpdateTime();
    ASSERT_LT(window, 1200);
    for (const auto& [key, n] : counts) EXPECT_EQ(n, window + 1) << key;
}

TEST_F(ComputerMatchTest, OneSeedTwiceInOneProcessGivesTheSameBytes)
{
    const std::string first = Replay(11, 300);
    const std::string second = Replay(11, 300);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Nothing of one process (where its objects lie, what it ran before) reaches
// the match: two fresh processes write the bytes this one writes. Each is
// this program running this test alone with TVL_REPLAY_OUT set, where it
// writes seed 11's cut-short replay to that file and ends.
TEST_F(ComputerMatchTest, OneSeedInTwoProcessesGivesTheSameBytes)
{
    if (const char* out = std::getenv("TVL_REPLAY_OUT")) {
        testsupport::writeFile(out, Replay(11, 300));
        return;
    }
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    ASSERT_FALSE(ec) << ec.message();
    std::vector<std::string> bytes;
    for (const char* n : {"1", "2"}) {
        const fs::path out = dir_.path() / (std::string("process") + n + ".rep");
        const std::string command = "TVL_REPLAY_OUT=" + quoted(out.string()) + " " + quoted(self.string()) +
                                    " --gtest_filter=ComputerMatchTest.OneSeedInTwoProcessesGivesTheSameBytes"
                                    " > " + quoted((dir_.path() / "process.log").string()) + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << testsupport::readFile(dir_.path() / "process.log");
        bytes.push_back(testsupport::readFile(out));
    }
    ASSERT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_EQ(bytes[0], Replay(11, 300));
}

// The R key held all match long: the rain falls from the first step.
class TRainKeyHeld : public TInputSource {
public:
    bool KeyDown(int key) override { return key == 82; }
    int KeyHit(int) override { return 0; }
    bool MouseDown(int) override { return false; }
    int MouseX() override { return 0; }
    int MouseY() override { return 0; }
    float JoyX(int) override { return 0; }
    float JoyY(int) override { return 0; }
    bool JoyDown(int, int) override { return false; }
    int JoyHit(int, int) override { return 0; }
};

// The sounds, the crowd and the rain's sound and overlay draw from the
// effects generator and never reach play: ten seeds in the rain give the
// same replay bytes silent and through the mixer.
TEST_F(ComputerMatchTest, TheMatchsSoundsAndWeatherNeverChangeTheReplayBytes)
{
    TRainKeyHeld rain;
    SetControlInput(&rain);
    const bool opened = OpenAudio();
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::string silent = Replay(seed, 600);
        TPlatformMatchAudio mixer;
        matchtest::TLogCapture log;
        const std::string heard = Replay(seed, 600, &mixer, &MatchSoundView());
        ASSERT_FALSE(silent.empty());
        EXPECT_EQ(silent, heard) << "seed " << seed;
        EXPECT_GT(log.Count("Rain.ogg"), 0) << "the rain's sound was loaded";
        EXPECT_GT(log.Count("Crowdloop1.ogg"), 0);
    }
    StopAllChannels();
    if (opened) CloseAudio();
    SetControlInput(nullptr);
}

TEST_F(ComputerMatchTest, AReplayThatCannotBeWrittenLeavesNoFile)
{
    TFixture fixture;
    fixture.m_HomeTeam = PlayerClubId;
    fixture.m_AwayTeam = 1;
    fixture.m_MatchType = 3;
    TComputerMatch match(fixture, 1, 1);
    testsupport::writeFile(dir_.path() / "plain", "x");
    const auto before = filesIn(dir_.path());
    std::string error;
    EXPECT_FALSE(TReplay::WriteReplayFile((dir_.path() / "plain" / "x.rep").string(), error));
    EXPECT_NE(error.find("Could not save replay"), std::string::npos) << error;
    EXPECT_EQ(filesIn(dir_.path()), before);
}

TEST_F(ComputerMatchTest, CreateReplayTakesTheFirstFreeNumber)
{
    const fs::path replays = fs::path(gSaveLoc) / "Replays";
    fs::create_directories(replays);
    for (const char* taken : {"Replay_01.rep", "Replay_02.rep", "Replay_04.rep"})
        testsupport::writeFile(replays / taken, "x");
    EXPECT_EQ(TReplay::FreeReplayName(replays.string()), "Replay_03.rep");
    for (int n = 3; n <= 9; ++n) testsupport::writeFile(replays / ("Replay_0" + std::to_string(n) + ".rep"), "x");
    EXPECT_EQ(TReplay::FreeReplayName(replays.string()), "Replay_10.rep");
}

} // namespace
