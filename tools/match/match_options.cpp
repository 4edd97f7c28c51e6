/*
 * Turns the argument list into a filled TMatchToolOptions or a message saying why it cannot be
 * used. One loop reads the options and checks each value by itself; the tests after it look at
 * combinations, which can be judged only when all the options have been read, as they may come in
 * any order. A refused command line can leave the options partly filled, so the caller should then
 * use nothing but the message.
 */
#include "tools/match/match_options.h"

#include "tools/cli/command_line.h"

#include <filesystem>

// The defaults in this text are copied by hand from TMatchToolOptions and from the run's own
// fallbacks, so a change there needs one here.
std::string MatchToolUsage()
{
    return "usage: torvalo-match [options]\n"
           "  --home ID --away ID  the two clubs of a match of the world (a quick match)\n"
           "  --league ID          the clubs of a league of the world: seed S plays the league's\n"
           "                       season fixture number S (counted round), home and away as\n"
           "                       the league plays them; --seeds adds the league's figures\n"
           "  --world FILE         the world database (default: the data folder's Database/TVL4.db)\n"
           "  --career NAME        a career (its name in the saves folder, or a path to its .db file)\n"
           "  --fixture ID         with --career: the fixture to play\n"
           "  --competition ID     with --fixture: its competition, when the id is in several\n"
           "  --saves DIR          the folder holding Save/ (default: ~/Documents/Torvalo 4)\n"
           "  --seed N             the random seed (default 1)\n"
           "  --seeds A-B          play seeds A to B and print a summary\n"
           "  --replay FILE        write the match's replay file (the last seed's with --seeds)\n"
           "  --stats              print the match screen's statistics rows\n"
           "  --sound              play the match's sounds and weather through the mixer (on\n"
           "                       SDL's dummy driver nothing is heard): results do not change\n"
           "  --csv FILE           write one row per match under a header row\n"
           "  --time-limit S       match-clock seconds before a match without full time fails\n"
           "                       (default 14400: four hours)\n"
           "  --data DIR           the game's data folder (default: Data beside the program)\n"
           "  --check-replay FILE  read a replay file as the game does: its header and frame counts, or its fault\n"
           "The match is played on a temporary copy of the database; nothing given is changed.\n";
}

bool ParseMatchToolOptions(const std::vector<std::string>& args, TMatchToolOptions& o, std::string& error)
{
    // Needed because seedFirst is 1 by default: without the flag, "--seed 1" would look the same
    // as no --seed.
    bool seedGiven = false;
    TArgReader r(args);
    while (r.Next()) {
        const std::string& a = r.Arg();
        // Both helpers pass the caller's error on to the reader, so a branch that fails has only
        // to return false.
        auto value = [&](std::string& out) { return r.Value(out, error, true); };
        // The number helper leaves its result here, and each branch then narrows it to its field's
        // type.
        long long n = 0;
        auto number = [&](long long min, long long max) { return r.Number(min, max, n, error); };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--world") {
            if (!value(o.world)) return false;
        } else if (a == "--data") {
            if (!value(o.dataFolder)) return false;
            // Made absolute: the model loader does not resolve a relative folder.
            o.dataFolder = std::filesystem::absolute(o.dataFolder).string();
            // Later code builds paths by plain joining, as in folder + "Languages/TVL4.blf".
            // "/games/Data" gains the slash here and "/games/Data/" stays as it is.
            if (o.dataFolder.back() != '/') o.dataFolder += '/';
        } else if (a == "--career") {
            if (!value(o.career)) return false;
        } else if (a == "--saves") {
            if (!value(o.savesFolder)) return false;
        } else if (a == "--fixture") {
            // The upper bound is the largest 32-bit int, so the cast below loses nothing. The
            // lower bound keeps 0 free to mean "not given", which the tests after the loop rely
            // on.
            if (!number(1, 2147483647)) return false;
            o.fixtureId = static_cast<int>(n);
        } else if (a == "--competition") {
            if (!number(1, 2147483647)) return false;
            o.competitionId = static_cast<int>(n);
        } else if (a == "--home") {
            if (!number(1, 2147483647)) return false;
            o.homeId = static_cast<int>(n);
        } else if (a == "--league") {
            if (!number(1, 2147483647)) return false;
            o.leagueId = static_cast<int>(n);
        } else if (a == "--away") {
            if (!number(1, 2147483647)) return false;
            o.awayId = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!number(0, 4294967295LL)) return false;
            // A single seed is stored as a range of one, so the run needs just one loop for both
            // forms.
            o.seedFirst = o.seedLast = static_cast<std::uint64_t>(n);
            seedGiven = true;
        } else if (a == "--seeds") {
            std::string text;
            if (!value(text)) return false;
            // The text is split at the first dash: "3-10" gives 3 and 10. A text without a dash is
            // refused before the parts are taken, and "9-3" is refused because its first seed is
            // the greater.
            const auto dash = text.find('-');
            long long first = 0, last = 0;
            if (dash == std::string::npos || !ParseWholeNumber(text.substr(0, dash), first) ||
                !ParseWholeNumber(text.substr(dash + 1), last) || first < 0 || last > 4294967295LL || first > last) {
                error = "--seeds: a range A-B of seeds with A no greater than B is needed: " + text;
                return false;
            }
            // The difference is one less than the number of seeds: 1-100000 gives 99999 and
            // passes, 0-100000 gives 100000 and is refused.
            if (last - first >= 100000) {
                error = "--seeds: at most 100000 seeds: " + text;
                return false;
            }
            o.seedFirst = static_cast<std::uint64_t>(first);
            o.seedLast = static_cast<std::uint64_t>(last);
            o.seedRange = true;
        } else if (a == "--check-replay") {
            if (!value(o.checkReplay)) return false;
        } else if (a == "--replay") {
            if (!value(o.replayFile)) return false;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--sound") {
            o.sound = true;
        } else if (a == "--csv") {
            if (!value(o.csvFile)) return false;
        } else if (a == "--time-limit") {
            // From one second to one day of match clock.
            if (!number(1, 24 * 3600)) return false;
            o.timeLimitSeconds = n;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Neither of these plays a match, so the combination rules below are not applied to them. An
    // unknown option or a bad value has still been refused in the loop.
    if (o.help || !o.checkReplay.empty()) return true;
    if (seedGiven && o.seedRange) {
        error = "--seed and --seeds do not go together";
        return false;
    }
    // One of the two ids is enough to count here, so a career or a league with a lone --home is
    // refused as well.
    const bool clubs = o.homeId != 0 || o.awayId != 0;
    // From here on the kind of match is chosen in turn: a career's fixture, a league's season, or
    // two named clubs.
    if (!o.career.empty()) {
        if (clubs || o.leagueId != 0 || !o.world.empty()) {
            error = "--career does not go with --home, --away, --league or --world";
            return false;
        }
        if (o.fixtureId == 0) {
            error = "--career needs --fixture ID";
            return false;
        }
    } else if (o.leagueId != 0) {
        // --world is left out of this test on purpose of use: a league is looked up in whichever
        // world is given.
        if (clubs || o.fixtureId != 0 || o.competitionId != 0) {
            error = "--league does not go with --home, --away, --fixture or --competition";
            return false;
        }
    } else {
        if (o.fixtureId != 0 || o.competitionId != 0) {
            error = "--fixture needs --career NAME";
            return false;
        }
        // An empty command line also ends here, since it names neither a career nor a league.
        if (o.homeId == 0 || o.awayId == 0) {
            error = "give --home ID and --away ID (or --career NAME --fixture ID)";
            return false;
        }
        if (o.homeId == o.awayId) {
            error = "--home and --away name the same club " + std::to_string(o.homeId);
            return false;
        }
    }
    return true;
}
