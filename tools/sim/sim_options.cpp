/*
 * Turns the arguments of torvalo-sim into a TSimOptions and holds the usage text. ParseSimOptions
 * walks the arguments once, storing values as it meets them, and gives up at the first bad one
 * with a message in error; options stored before that stay set. What depends on the whole command
 * line, such as the clash of playing periods, the default of one season and the closing slash of
 * two folders, is settled after the loop. RunSim relies on that last step, since it builds paths
 * by joining strings.
 */
#include "tools/sim/sim_options.h"

#include "tools/cli/command_line.h"

namespace {

// Takes exactly ten characters with dashes at positions 4 and 7, so 2010-07-01 passes and 2010-7-1
// fails by its length. out is written only on success.
bool toDate(const std::string& text, TDateTime& out)
{
    long long y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    if (!ParseWholeNumber(text.substr(0, 4), y) || !ParseWholeNumber(text.substr(5, 2), m) || !ParseWholeNumber(text.substr(8, 2), d)) return false;
    if (y < 2008 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = TDateTime::FromDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    return true;
}

} // namespace

std::string SimUsage()
{
    return "usage: torvalo-sim [world.db] [options]\n"
           "  world.db          the world database (default: the data folder's Database/TVL4.db)\n"
           "  --seed N          the game's random seed (default 1)\n"
           "  --days N          play N days after the career's start\n"
           "  --seasons N       play until 1 July of the start year + N (default 1)\n"
           "  --until Y-M-D     play until that date\n"
           "  --club ID         the user's club (default: first club of the first top division)\n"
           "  --nations A,B,..  the simulated nations (default: every nation with clubs)\n"
           "  --settings DIR    IntComps.ini and RunOnceComps.ini of the world\n"
           "  --data DIR        the game's data folder (default: Data beside the program)\n"
           "  --out DIR         keep the career in DIR/Save (default: a temporary folder)\n"
           "  --dump FILE       write every table of the career as text\n"
           "  --check           check the world at each season's end; exit 1 on a problem; report the\n"
           "                    players' ages and the persons made and gone (never a problem)\n"
           "  --brief           champions and cup winners only\n"
           "  --stats N         play the user's league's season N times by the text match (seeds from --seed)\n"
           "                    and print its football figures; no day loop\n";
}

bool ParseSimOptions(const std::vector<std::string>& args, TSimOptions& o, std::string& error)
{
    // Counts the uses of --days, --seasons and --until, not the kinds used: --days given twice
    // makes 2 and is refused as well.
    int periods = 0;
    TArgReader r(args);
    while (r.Next()) {
        const std::string& a = r.Arg();
        auto value = [&](std::string& out) { return r.Value(out, error); };
        long long n = 0;
        auto number = [&](long long min, long long max) { return r.Number(min, max, n, error); };
        std::string text;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seed") {
            if (!number(0, 4294967295LL)) return false;
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--days") {
            if (!number(1, 100000)) return false;
            o.days = static_cast<int>(n);
            ++periods;
        } else if (a == "--seasons") {
            if (!number(1, 90)) return false;
            o.seasons = static_cast<int>(n);
            ++periods;
        } else if (a == "--until") {
            if (!value(text)) return false;
            TDateTime d;
            if (!toDate(text, d)) {
                error = "--until: not a date YYYY-MM-DD from 2008 on: " + text;
                return false;
            }
            o.until = d;
            ++periods;
        } else if (a == "--club") {
            if (!number(1, 1000000000)) return false;
            o.clubId = static_cast<int>(n);
        } else if (a == "--nations") {
            if (!value(text)) return false;
            // A later --nations replaces an earlier one instead of adding to it.
            o.nations.clear();
            std::size_t start = 0;
            // The test is <= so that the piece after a trailing comma is looked at too. In "5,12"
            // the pieces start at 0 and 2, and start then becomes 5, past the size of 4. In "5,"
            // the second piece is empty, gives no id of 1 or more, and the list is refused.
            while (start <= text.size()) {
                const std::size_t comma = std::min(text.find(',', start), text.size());
                long long id = 0;
                if (!ParseWholeNumber(text.substr(start, comma - start), id) || id < 1) {
                    error = "--nations: not a list of nation ids: " + text;
                    return false;
                }
                o.nations.push_back(static_cast<int>(id));
                start = comma + 1;
            }
        } else if (a == "--settings") {
            if (!value(o.settingsFolder)) return false;
        } else if (a == "--data") {
            if (!value(o.dataFolder)) return false;
        } else if (a == "--out") {
            if (!value(o.saveFolder)) return false;
        } else if (a == "--dump") {
            if (!value(o.dumpFile)) return false;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--brief") {
            o.brief = true;
        } else if (a == "--stats") {
            if (!number(1, 1000)) return false;
            o.statsSeasons = static_cast<int>(n);
        } else if (!a.empty() && a[0] == '-') {
            // Tested after the known options and before the world, so a word that starts with a
            // dash is never taken for a database path.
            error = "unknown option " + a;
            return false;
        } else if (o.world.empty()) {
            o.world = a;
        } else {
            error = "more than one world given: " + a;
            return false;
        }
    }
    if (periods > 1) {
        error = "give only one of --days, --seasons and --until";
        return false;
    }
    if (periods == 0) o.seasons = 1;
    // An empty folder stays empty because that means the default; a slash added to it would name
    // the root folder.
    if (!o.dataFolder.empty() && o.dataFolder.back() != '/') o.dataFolder += '/';
    if (!o.settingsFolder.empty() && o.settingsFolder.back() != '/') o.settingsFolder += '/';
    return true;
}
