/*
 * Plays a career by itself and reports on it. RunSim prepares a data and a save folder, resets the
 * program-wide state, creates a career from the world database and plays days through PlayTime
 * until the stop date. TSimHost tells the day loop when to stop and measures what the days cost,
 * while TSimMatchDay collects the settled competitions that are printed afterwards. Paths, game
 * date and database are globals, so the order of the setup matters: folders first, then the reset,
 * the tuning, the services, the seed and the career.
 */
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_stats.h"

#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "game/worldcore/person_store.h"
#include "app/volumes.h"
#include "app/wage_bands.h"
#include "game/career/career_database.h"
#include "game/career/composition_root.h"
#include "game/career/career_tuning.h"
#include "game/career/save_game.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/contract_offer.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/model/person.h"
#include "game/model/promotion_place.h"
#include "game/model/stadium.h"
#include "game/worldcore/player_value.h"
#include "game/season/run_once.h"
#include "tools/sim/sim_checks.h"
#include "tools/sim/sim_dump.h"
#include "tools/sim/sim_population.h"
#include "tools/sim/sim_record.h"
#include "tools/cli/run_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int julian(const TDateTime& d)
{
    return TDateTime::Conv_Date2Julian(d);
}

std::string ymd(const TDateTime& d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

// Bytes this process handed to write() so far.
long long bytesWritten()
{
    // The file holds lines of a key and a number. Where it cannot be opened the loop does not run
    // and 0 is returned, so the byte figures come out as 0 and the run goes on.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

// This process's processor time in milliseconds: on a shared machine the
// wall clock also counts the time other programs held the processor.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What one simulated day cost: from its date's change to its end, with
// its matches when it had any.
struct TDayCost {
    double ms = 0;
    double cpuMs = 0;
    bool matchDay = false;
    long long prepares = 0, commits = 0, bytes = 0;
    TDateTime date;
};

// Ends the day loop on the stop date, and times each day.
class TSimHost : public TCareerDayLoopHost {
public:
    TDateTime stopAt;
    bool timing = false;
    std::vector<TDayCost> days;

    // Closes the day before and opens the new one by storing the clock, SQL and byte totals that
    // EndDay later subtracts from. The stored values are running totals of the process, so only
    // the differences describe a day.
    void UpdatePanelDate() override
    {
        if (open_ && julian(dateGame) == day_) return; // the same day shown again
        EndDay();
        if (!timing) return;
        open_ = true;
        day_ = julian(dateGame);
        date_ = dateGame;
        matchDay_ = false;
        start_ = std::chrono::steady_clock::now();
        cpuStart_ = cpuMs();
        counters_ = SqlCounters();
        bytes_ = bytesWritten();
    }
    void ButtonFixtures() override
    {
        matchDay_ = true;
        TCareerDayLoopHost::ButtonFixtures();
    }
    // A day ends where the next one begins (a day that stopped for its
    // matches goes on in the next play) or where the play ends.
    void EndDay()
    {
        // A second call for the same day adds nothing, so both UpdatePanelDate and the end of the
        // play may call this.
        if (!open_) return;
        open_ = false;
        const TSqlCounters& c = SqlCounters();
        days.push_back({std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count(),
                        cpuMs() - cpuStart_, matchDay_, c.prepares - counters_.prepares, c.commits - counters_.commits,
                        bytesWritten() - bytes_, date_});
    }
    bool StopAfterDay() override { return julian(dateGame) >= julian(stopAt); }

private:
    bool open_ = false, matchDay_ = false;
    int day_ = 0;
    TDateTime date_;
    std::chrono::steady_clock::time_point start_;
    TSqlCounters counters_;
    long long bytes_ = 0;
    double cpuStart_ = 0;
};

// "median M ms, 90th percentile P ms" of the days that pass.
std::string percentiles(const std::vector<TDayCost>& days, int match, double TDayCost::*cost = &TDayCost::ms)
{
    std::vector<double> ms;
    for (const auto& d : days)
        if (match < 0 || d.matchDay == (match == 1)) ms.push_back(d.*cost);
    // An empty selection must leave here: the index arithmetic below needs at least one value.
    if (ms.empty()) return "none";
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        // The nearest rank, with no averaging between neighbours: for 5 days the median is at
        // ceil(2.5) - 1 = 2 and the 90th percentile at ceil(4.5) - 1 = 4.
        const std::size_t i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size()))) - 1;
        return ms[std::min(i, ms.size() - 1)];
    };
    char text[96];
    std::snprintf(text, sizeof text, "median %.1f ms, 90th percentile %.1f ms (%zu days)", at(0.5), at(0.9),
                  ms.size());
    return text;
}

void printDayCosts(const std::vector<TDayCost>& days, std::ostream& out)
{
    if (days.empty()) return;
    long long prepares = 0, commits = 0, bytes = 0;
    for (const auto& d : days) {
        prepares += d.prepares;
        commits += d.commits;
        bytes += d.bytes;
    }
    const double n = static_cast<double>(days.size());
    char per[160];
    std::snprintf(per, sizeof per, "per day %.0f prepares, %.1f commits, %.2f MB written", prepares / n,
                  commits / n, bytes / n / 1e6);
    out << "Days: " << percentiles(days, -1) << "; quiet days " << percentiles(days, 0) << "; match days "
        << percentiles(days, 1) << "; " << per << "\n";
    const auto cpu = &TDayCost::cpuMs;
    out << "Days (processor time): " << percentiles(days, -1, cpu) << "; quiet days " << percentiles(days, 0, cpu)
        << "; match days " << percentiles(days, 1, cpu) << "\n";
    double cpuMs = 0;
    for (const auto& d : days) cpuMs += d.cpuMs;
    char all[96];
    std::snprintf(all, sizeof all, "Days in all (processor time): %.2f s for %zu days\n", cpuMs / 1000, days.size());
    out << all;
    // The season start and the first of each month carry the year's and the
    // month's jobs: the dearest days name them.
    std::vector<const TDayCost*> dearest;
    for (const auto& d : days) dearest.push_back(&d);
    const std::size_t shown = std::min<std::size_t>(5, dearest.size());
    // Only the first places, at most five, need sorting. Pointers are sorted, so the days
    // themselves keep their order of play.
    std::partial_sort(dearest.begin(), dearest.begin() + static_cast<std::ptrdiff_t>(shown), dearest.end(),
                      [](const TDayCost* a, const TDayCost* b) { return a->cpuMs > b->cpuMs; });
    out << "Dearest days (processor time):";
    for (std::size_t i = 0; i < shown; ++i) {
        char ms[32];
        std::snprintf(ms, sizeof ms, " %.1f ms", dearest[i]->cpuMs);
        out << (i ? "," : "") << " " << ymd(dearest[i]->date) << ms;
    }
    out << "\n";
}

// The data copy of another world, in the run's save folder.
const std::string kSimDataStem = "torvalo-sim-data";

// A data folder for another world: the game's data folder's files read in
// place, its settings copied (with the world's competition lists), and the
// world as Database/TVL4.db.
bool makeDataFolder(const TSimOptions& o, const fs::path& into, std::ostream& err)
{
    // Each call sets ec anew, so the last copy, that of the world itself, decides the result; a
    // data folder without Corrections.txt, for one, still passes.
    std::error_code ec;
    const fs::path game = o.dataFolder;
    fs::create_directories(into / "Database", ec);
    fs::create_directories(into / "Settings", ec);
    for (const auto& entry : fs::directory_iterator(game, ec)) {
        const auto name = entry.path().filename();
        // Database and Settings are real folders made above because files are put into them;
        // through a link those files would land in the game's own data folder.
        if (name != "Database" && name != "Settings") fs::create_directory_symlink(entry.path(), into / name, ec);
    }
    for (const auto& entry : fs::directory_iterator(game / "Settings", ec))
        fs::copy_file(entry.path(), into / "Settings" / entry.path().filename(), ec);
    // Comes after the game's own settings, so that the world's lists replace them; a list missing
    // from the given folder leaves the game's in place.
    if (!o.settingsFolder.empty())
        for (const char* file : {"IntComps.ini", "RunOnceComps.ini"})
            if (fs::exists(fs::path(o.settingsFolder) / file))
                fs::copy_file(fs::path(o.settingsFolder) / file, into / "Settings" / file,
                              fs::copy_options::overwrite_existing, ec);
    fs::copy_file(game / "Database" / "Corrections.txt", into / "Database" / "Corrections.txt", ec);
    fs::copy_file(o.world, into / "Database" / "TVL4.db", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        err << "cannot copy the world " << o.world << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

int queryInt(const std::string& sql, int arg = 0)
{
    TStatement st = db.Prepare(sql, arg);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

std::string queryText(const std::string& sql, int arg)
{
    TStatement st = db.Prepare(sql, arg);
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

// The footballer of a simulated career: the chosen club's nation, every
// nation with clubs simulated unless chosen.
bool chooseCareer(const TSimOptions& o, TNewCareer& c, std::ostream& err)
{
    c.firstName = "Sim";
    c.lastName = "Player";
    c.placeOfBirth = "Nowhere";
    c.saveName = "Sim";
    c.replaceExisting = true;
    c.ageIndex = 3;
    c.dobDayIndex = 14;
    c.dobMonthIndex = 3;
    c.clubId = o.clubId;
    // 0 means that no --club was given. The query takes the lowest competition id among the
    // matching leagues and then the lowest club id, so the same world gives the same club.
    if (c.clubId == 0)
        c.clubId = queryInt("SELECT c.id FROM club c JOIN competition k ON k.id = c.division"
                            " WHERE k.level = 0 AND k.locale = 0 AND k.competitiontype = 0 AND k.status = 1"
                            " ORDER BY k.id, c.id LIMIT 1");
    // Also the test that the club exists: an unknown id finds no row, gives nation 0 and ends the
    // run.
    c.nationId = queryInt("SELECT nation FROM club WHERE id = ?", c.clubId);
    if (c.nationId == 0) {
        err << "no club " << c.clubId << " in this world\n";
        return false;
    }
    c.favouriteClubId = c.clubId;
    c.dislikedClubId = queryInt("SELECT id FROM club WHERE nation = ? AND id <> ?1 ORDER BY id LIMIT 1", c.nationId);
    c.includeNations = o.nations;
    if (c.includeNations.empty()) {
        TStatement st = db.Prepare("SELECT DISTINCT nation FROM club ORDER BY nation");
        while (st.Ok() && st.Next()) c.includeNations.push_back(st.Int(0));
    }
    return true;
}

// A season runs from July to June: 2009-03-15 belongs to 2008-09 and 2009-07-01 to 2009-10. The
// remainder keeps the second year at two digits across a century, so 2099 gives 2099-00.
std::string seasonOf(const TDateTime& d)
{
    const int start = d.Month >= 7 ? d.Year : d.Year - 1;
    char text[16];
    std::snprintf(text, sizeof text, "%d-%02d", start, (start + 1) % 100);
    return text;
}

std::string competitionName(int id)
{
    const std::string name = queryText("SELECT name FROM competition WHERE id = ?", id);
    return name.empty() ? "competition " + std::to_string(id) : name;
}

void printSettled(const std::vector<TSettledCompetition>& settled, bool brief, std::ostream& out)
{
    std::string season;
    for (const auto& s : settled) {
        // A heading is printed when the season differs from the entry before, so the entries must
        // come in date order. They do, as they are appended while the days are played.
        if (seasonOf(s.date) != season) {
            season = seasonOf(s.date);
            out << "\nSeason " << season << "\n";
        }
        out << "  " << ymd(s.date) << "  " << s.name;
        if (s.winner != 0)
            out << ": won by " << TeamName(s.winner, s.level);
        else if (!s.table.empty())
            out << ": first " << TeamName(s.table.front().team, s.level) << " (" << s.table.front().points << " pts)";
        out << "\n";
        if (!brief && s.winner == 0 && !s.table.empty()) {
            // Positions count within a group, and -1 makes the first row open one. The caption
            // appears only when the first and last rows differ in group, so a plain league gets
            // none. The rows of a group must stand together, or the count would start again in the
            // middle of it.
            int pos = 0, group = -1;
            for (const auto& r : s.table) {
                if (r.group != group) {
                    group = r.group;
                    pos = 0;
                    if (s.table.back().group != s.table.front().group) out << "      group " << group << "\n";
                }
                out << "    " << std::setw(3) << ++pos << " " << std::left << std::setw(28)
                    << TeamName(r.team, s.level).substr(0, 28) << std::right << std::setw(4) << r.played
                    << std::setw(4) << r.won << std::setw(4) << r.drawn << std::setw(4) << r.lost << std::setw(5)
                    << r.goalsFor << std::setw(4) << r.against << std::setw(5) << r.points << "\n";
            }
        }
        for (const auto& n : s.news) out << "      news: " << n << "\n";
        for (const auto& m : s.moves)
            out << "      " << TeamName(m.club, 0) << ": " << competitionName(m.from) << " -> "
                << competitionName(m.to) << "\n";
    }
}

void printUser(const std::vector<TSettledCompetition>& settled, std::ostream& out)
{
    const int club = PlayerClubId;
    const int division = queryInt("SELECT division FROM club WHERE id = ?", club);
    out << "\nThe user's club: " << TeamName(club, 0) << ", now in " << competitionName(division) << "\n";
    for (const auto& s : settled) {
        for (std::size_t i = 0; i < s.table.size(); ++i)
            if (s.table[i].team == club && s.type == 0 && s.level == 0)
                out << "  " << seasonOf(s.date) << " " << s.name << ": " << i + 1 << ". with " << s.table[i].points
                    << " pts\n";
        if (s.winner == club) out << "  " << seasonOf(s.date) << " won the " << s.name << "\n";
    }
}

// The program-wide lists and sort keys as a fresh program has them, so that
// a second run in the same process repeats the first.
void resetProgramState()
{
    // The lists are static and outlive a run; records left by an earlier career would otherwise be
    // met by the next one.
    TClub::list.Drop();
    TPerson::list.Drop();
    TFixture::list.Drop();
    TCompetition::list.Drop();
    TLeague::list.Drop();
    TNation::list.Drop();
    TPromotionPlace::list.Drop();
    TContractOffer::list.Drop();
    TClub::m_SortBy = TPerson::m_SortBy = TPerson::m_SortSide = TFixture::m_SortBy = TCompetition::m_SortBy = 0;
    TLeague::m_SortBy = TLeague::m_Level = TNation::m_SortBy = TStadium::m_SortBy = 0;
    TContractOffer::m_SortBy = TCupClub::m_SortBy = 0;
    gTopGlobalRank = 0.0f;
    bFixturesToday = 0;
    gFixtureSwitch = 1;
    PlayerId = PlayerClubId = PlayerClass = 0;
    dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
    listRunOnceComps.clear();
}

} // namespace

// Reads Engine.ini from the data folder in use, so gAppLoc must be set first. gOnlyCheckFixtures
// is cleared after the reading, so it is 0 whatever the reading left there, and the wage bands are
// set up last, from cTopWage.
void ReadSimulationTuning()
{
    const std::string engine = gAppLoc + "Settings/Engine.ini";
    ReadCareerTuning(engine);
    gOnlyCheckFixtures = 0;
    SetUpWageBands(cTopWage);
}

// Returns kSimFailed when a folder, the world, the career or the dump cannot be made, kSimProblems
// when the checks found something, and otherwise kSimOk. figures may be null; it is filled only
// after the days were played, not with --stats.
int RunSim(const TSimOptions& o, std::ostream& out, std::ostream& err, TSimFigures* figures)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };

    // Folders: the game's data folder (or a copy for another world) and a
    // save folder of the run's own. The data copy lives inside the save
    // folder (--out or a temporary one), so a killed run leaves nothing
    // elsewhere, and the next run removes what a killed one left.
    TRunFolder dataCopy, saves;
    std::error_code ec;
    if (o.saveFolder.empty()) {
        if (!saves.Make(fs::temp_directory_path(), "torvalo-sim-save")) return kSimFailed;
        gSaveLoc = saves.Path().string() + "/";
    } else {
        saves.Adopt(o.saveFolder);
        // Joining with an empty path adds the closing slash that the string joins below need. The
        // folder is created before the data copy, which is placed inside it.
        gSaveLoc = (fs::absolute(o.saveFolder) / "").string();
        fs::create_directories(gSaveLoc, ec);
    }
    if (o.world.empty()) {
        gAppLoc = o.dataFolder;
    } else {
        if (!dataCopy.Make(gSaveLoc, kSimDataStem) || !makeDataFolder(o, dataCopy.Path(), err)) return kSimFailed;
        gAppLoc = dataCopy.Path().string() + "/";
    }
    if (!fs::exists(gAppLoc + "Database/TVL4.db")) {
        err << "no world database at " << gAppLoc << "Database/TVL4.db\n";
        return kSimFailed;
    }
    fs::create_directories(gSaveLoc + "Save", ec);
    fs::create_directories(gSaveLoc + "Settings", ec);

    // Stands after gAppLoc is set, since the locale and tuning files are read from there, and
    // before the career is made, which must start from the cleared state.
    resetProgramState();
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    ReadSimulationTuning();
    SetUpRunOnceComps();
    TSimHost host;
    TSimMatchDay matchDay;
    InstallLogicServices(&host, &matchDay);
    // Seeded before the career is made, so that random draws during its creation repeat with the
    // same seed as well.
    SeedRnd(o.seed);
    // The career's creation plays its first days: they stop where the
    // creation's own day loop stops.
    host.stopAt = TDateTime::FromDate(2099, 12, 31);

    const auto t0 = Clock::now();
    if (CreateNewDatabase(0) != 0) {
        err << "cannot make a career from " << gAppLoc << "Database/TVL4.db\n";
        return kSimFailed;
    }
    TNewCareer career;
    if (!chooseCareer(o, career, err)) return kSimFailed;
    if (FinishNewCareer(career) != TNewCareerResult::Ok) {
        err << "the career could not be made\n";
        return kSimFailed;
    }
    const auto t1 = Clock::now();
    // The date at which the creation left off. --days and the timings count from here, not from
    // the fixed start date.
    const TDateTime started = dateGame;
    // The statistics need only the new career: this path returns before the day loop, so no checks
    // run and no dump is written. Seed 1 with 5 seasons is announced as seeds 1..5, hence the
    // minus one.
    if (o.statsSeasons > 0) {
        const int league = queryInt("SELECT division FROM club WHERE id = ?", PlayerClubId);
        out << "World " << (o.world.empty() ? gAppLoc + "Database/TVL4.db" : o.world) << ", the user at "
            << TeamName(PlayerClubId, 0) << ", seeds " << o.seed << ".." << o.seed + o.statsSeasons - 1 << "\n";
        PlayLeagueSeasons(league, o.seed, o.statsSeasons)
            .Print(queryText("SELECT name FROM competition WHERE id = ?", league), out);
        return kSimOk;
    }

    // The parser lets at most one of the three periods through. The last branch needs no test,
    // because seasons is 1 when none was given; 1 season ends on 1 July of the year after
    // CSTARTYEAR.
    TDateTime until;
    if (o.until)
        until = *o.until;
    else if (o.days > 0)
        until = TDateTime::Add("D", o.days, started);
    else
        until = TDateTime::FromDate(CSTARTYEAR + o.seasons, 7, 1);

    out << "World " << (o.world.empty() ? gAppLoc + "Database/TVL4.db" : o.world) << ", seed " << o.seed
        << ", the user at " << TeamName(PlayerClubId, 0) << " (club " << PlayerClubId << ")\n";
    out << "Career made " << ymd(TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY)) << ", season starts "
        << ymd(started) << ", playing to " << ymd(until) << "\n";

    // Play. With the checks the run also stops on each 2 June (the day after
    // the yearly jobs topped the squads up and gave every club its manager),
    // each 1 July (the season's end, after the contracts of 30 June ran out)
    // and each 2 September and 2 February (the day after a transfer window
    // closed), and checks the world there.
    std::vector<std::string> problems;
    std::map<int, int> leagueSizes = LeagueSizes();
    // Keeps the limit between 16 and 33 whatever the tuning holds: 10 becomes 16 and 40 becomes
    // 33.
    const int minSquad = std::clamp(cMinSquadCount, 16, 33);
    if (o.check) WatchBannedPlayers();
    TDateTime populationMark = dateGame;
    if (o.check) MarkPopulation();
    const auto check = [&]() {
        if (!o.check) return;
        // The checks read whole tables: the person store's numbers first.
        const TPersonStore::TSqlScope rows(false);
        const std::string when = ymd(dateGame) + ": ";
        // Taken once and kept, because taking it starts the count again and both the problem list
        // and the printed figures need the number.
        const int banned = TakeBannedAppearances();
        WatchBannedPlayers();
        std::vector<std::string> found = OverdueFixtureProblems();
        // LeagueSizeProblems also adds leagues it has not met to leagueSizes, so the league count
        // in the figures below includes them.
        for (const auto& part : {LeagueTableProblems(), SquadProblems(minSquad), LeagueSizeProblems(leagueSizes),
                                 CutShortProblems()})
            found.insert(found.end(), part.begin(), part.end());
        if (banned > 0) found.push_back(std::to_string(banned) + " appearances of banned players");
        for (const auto& p : found) problems.push_back(when + p);
        const TWorldFigures f = WorldFigures(minSquad);
        out << "Figures " << ymd(dateGame) << ": smallest squad " << f.smallestSquad << ", clubs below "
            << minSquad << " " << f.clubsBelowMinimum << ", without a manager " << f.clubsWithoutManager << " (after a sacking "
            << f.clubsAfterSacking << ")"
            << ", free agents " << f.freeAgents << ", leagues " << leagueSizes.size() << " (resized "
            << LeagueSizeProblems(leagueSizes).size() << "), banned appearances " << banned << "\n";
        // Reported, never a problem: how the people age and renew, counted
        // over the season (to each 1 July).
        out << "Ages " << ymd(dateGame) << ": " << PopulationFigures().Line(ymd(populationMark)) << "\n";
        // The mark moves only after the line above is printed, so the figures of 1 July still
        // cover the time since the mark before; the other stops show the season so far.
        if (dateGame.Month == 7 && dateGame.Day == 1) {
            MarkPopulation();
            populationMark = dateGame;
        }
    };
    const auto nextCheck = [&]() {
        TDateTime best = until;
        for (int year : {dateGame.Year, dateGame.Year + 1})
            for (const auto& [m, d] : {std::pair{2, 2}, std::pair{6, 2}, std::pair{7, 1}, std::pair{9, 2}}) {
                const TDateTime at = TDateTime::FromDate(year, m, d);
                // Strictly later than today: a stop on the current day would let no time pass, and
                // the play loop would check again without end. From 2 September 2010 the choice
                // falls on 2 February 2011, which is why next year's dates are tried too.
                if (julian(at) > julian(dateGame) && julian(at) < julian(best)) best = at;
            }
        return best;
    };
    const auto t2 = Clock::now();
    const long long foldsBefore = PersonStore().Folds();
    // Switched on only now, so that days played during the career's creation are not among the
    // costs.
    host.timing = true;
    // One turn for each stop. PlayTime can return before the stop is reached, as when a day halts
    // for its matches, so it is called until the date is there. The last stop is until itself, so
    // the check also runs at the end of the play.
    while (julian(dateGame) < julian(until)) {
        const TDateTime stop = o.check ? nextCheck() : until;
        host.stopAt = stop;
        while (julian(dateGame) < julian(stop)) PlayTime(0);
        check();
    }
    const auto t3 = Clock::now();
    // Closes the last day before the save, whose time, commits and bytes would otherwise be
    // charged to it.
    host.EndDay();
    host.timing = false;
    SaveGame();
    // As the game quits: the person store's numbers into their rows.
    PersonStore().Fold();

    printSettled(matchDay.settled, o.brief, out);
    printUser(matchDay.settled, out);

    const int days = julian(dateGame) - julian(started);
    const double play = seconds(t2, t3);
    out << std::fixed << std::setprecision(2);
    out << "\nTimings: career made in " << seconds(t0, t1) << " s; " << days << " days (" << ymd(started) << " to "
        << ymd(dateGame) << ") in " << play << " s";
    // No day was played when the end date is not after the start, and the division must then be
    // left out. 10 days in 2 s give 0.2000 s per day and 73.0 s per season.
    if (days > 0)
        out << ": " << std::setprecision(4) << play / days << " s per day, " << std::setprecision(1)
            << play / days * 365.0 << " s per season (365 days)";
    out << "\n";
    printDayCosts(host.days, out);
    out << "Person store: " << PersonStore().Folds() - foldsBefore << " folds of the days\n";
    if (figures) {
        figures->days = days;
        figures->playSeconds = play;
        std::vector<double> cpu;
        for (const auto& d : host.days) cpu.push_back(d.cpuMs);
        std::sort(cpu.begin(), cpu.end());
        // The lower of the two middle values for an even count, the same choice as in percentiles:
        // 4 days give index 1.
        figures->medianDayCpuMs = cpu.empty() ? 0 : cpu[(cpu.size() - 1) / 2];
    }

    // Placed after the save and the fold and before db.Close, as the dump reads the open database.
    if (!o.dumpFile.empty() && !DumpDatabaseToFile(o.dumpFile)) {
        err << "cannot write " << o.dumpFile << "\n";
        return kSimFailed;
    }
    if (o.check) {
        out << "World checks: " << (problems.empty() ? "sound" : std::to_string(problems.size()) + " problems")
            << "\n";
        for (const auto& p : problems) out << "  " << p << "\n";
    }
    db.Close();
    // problems is filled only by check, so a run without --check that gets this far returns
    // kSimOk.
    return problems.empty() ? kSimOk : kSimProblems;
}
