/*
 * Fills career texts with names, figures and money, and picks the newspaper lines that serve as
 * templates. Replacement collects ids of the people involved, builds a table of placeholders with
 * functions that fetch their texts, then scans the template once from left to right. Line picking
 * reads a language's file, cuts out the wanted section and draws one line at random; it leaves
 * placeholders in the line, so the caller has to run the replacement on it.
 */
#include "game/model/text_placeholders.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/nation.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

const char* const kPound = "\xC2\xA3"; // "£" in UTF-8

int owned(int item) { return GetDatabaseInt("owned", "shopitems", item); }

// Checked in a fixed order, so owning items 11 and 15 gives the text for 15; with none of the
// three the plain car text is used.
std::string vehicleName()
{
    if (owned(15) >= 1) return GetLocaleText("Super Car");
    if (owned(14) >= 1) return GetLocaleText("4x4 Offroad");
    if (owned(11) >= 1) return GetLocaleText("Power Car");
    return GetLocaleText("Car");
}

// The first person of a query on one bound id, 0 when none.
int firstPerson(const char* sql, int id)
{
    TStatement st = db.Prepare(sql, id);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// Prefers the short name and falls back to the full one when the short name is empty.
std::string clubName(int clubId)
{
    const std::string shortName = GetDatabaseString("shortname", "club", clubId);
    return shortName.empty() ? GetDatabaseString("name", "club", clubId) : shortName;
}

struct TStat {
    const char* placeholder;
    const char* column;
};

// Pairs each placeholder with its column in personstatsleague. Both the public list and the
// replacement table are built from this array, so a new statistic needs just one entry here.
const TStat kStats[] = {
    {"$yellowcards", "yellows"}, {"$redcards", "reds"},         {"$sub", "sub"},
    {"$goals", "goals"},         {"$hattricks", "hattricks"},   {"$tackles", "tackles"},
    {"$passes", "passes"},       {"$shots", "shots"},           {"$assists", "assists"},
    {"$motm", "motm"},
};

} // namespace

const std::vector<std::string>& CareerPlaceholders()
{
    // Built on the first call and then shared. Apart from the statistics, the names are written
    // out again in ReplaceTextModifiers, so a new placeholder has to be added in both places.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v{"$playernamefull", "$playernamefirst", "$playername", "$yourcountry",
                                   "$bossnamefull_int", "$bossname_int", "$bossnamefull", "$bossname",
                                   "$clubname", "$girlfriend", "$randomteammate"};
        for (const TStat& s : kStats) v.push_back(s.placeholder);
        v.push_back("$girlname");
        v.push_back("$vehicle");
        return v;
    }();
    return list;
}

// Works on the text in place and returns 0 on both paths; with the database closed the text stays
// unchanged, without even the upper-casing.
int ReplaceTextModifiers(std::string& text, int upper)
{
    if (!db.IsOpen()) return 0;
    TWorldPort& people = World();
    const int playerId = PlayerId;
    const int clubId = PlayerClubId;
    const bool player = playerId > 0 && people.PersonExists(playerId);

    int coach = 0, manager = 0;
    if (player) {
        manager = firstPerson("SELECT id FROM person WHERE club = ? AND (classification = 2 OR classification = 1)",
                              clubId);
        // A national team is stored as the club whose id is the nation's.
        coach = firstPerson("SELECT id FROM person WHERE club = ? AND classification = 3",
                            people.Nationality(playerId));
        // An id the world does not know is reset to 0, so the entries below use the general word
        // for boss instead of asking for a name.
        if (coach > 0 && !people.PersonExists(coach)) coach = 0;
        if (manager > 0 && !people.PersonExists(manager)) manager = 0;
    }
    const std::string boss = GetLocaleText("Boss");

    // Each placeholder's text, worked out once and only when the template
    // holds it (some draw random numbers).
    using TValue = std::function<std::string()>;
    struct TPlaceholder {
        std::string name;
        TValue value;
        // Keeps the first result for the rest of the call, so a random teammate mentioned twice in
        // one text is the same person.
        std::optional<std::string> cached = {};
    };
    // The functions capture locals by reference, so the table must not outlive this call. Without
    // a player, the four player entries are left out and their placeholders stay in the text as
    // written.
    std::vector<TPlaceholder> table;
    if (player) {
        table.push_back({"$playernamefull", [&] { return people.FullName(playerId); }});
        table.push_back({"$playernamefirst", [&] { return people.FirstName(playerId); }});
        table.push_back({"$playername", [&] { return people.KnownName(playerId); }});
        table.push_back({"$yourcountry", [&] { return TNation::GetNationNameFromId(people.Nationality(playerId), 0); }});
    }
    table.push_back({"$bossnamefull_int", [&] { return coach > 0 ? people.FullName(coach) : boss; }});
    table.push_back({"$bossname_int", [&] { return coach > 0 ? people.KnownName(coach) : boss; }});
    table.push_back({"$bossnamefull", [&] { return manager > 0 ? people.FullName(manager) : boss; }});
    table.push_back({"$bossname", [&] { return manager > 0 ? people.KnownName(manager) : boss; }});
    table.push_back({"$clubname", [&] { return clubName(clubId); }});
    table.push_back({"$girlfriend", [&] { return GetLocaleText(people.Married() ? "wife" : "girlfriend"); }});
    table.push_back({"$randomteammate", [&] { return GetRandomTeammateName(playerId, clubId); }});
    for (const TStat& s : kStats)
        table.push_back({s.placeholder, [&, column = s.column] {
                             // The column is copied into the function, which runs long after the
                             // loop over the statistics has finished.
                             return IntToText(GetDatabaseInt(column, "personstatsleague", playerId));
                         }});
    table.push_back({"$girlname", [&] {
                         return "Maria " + people.RandomLastName(GetDatabaseInt("nation", "club", clubId));
                     }});
    table.push_back({"$vehicle", [] { return vehicleName(); }});
    // A placeholder that begins another (such as "$playername") is tried after it.
    std::stable_sort(table.begin(), table.end(),
                     [](const TPlaceholder& a, const TPlaceholder& b) { return a.name.size() > b.name.size(); });

    // One pass over the template: what a replacement puts in is never read
    // again, so a name such as "$clubname" stays as it is.
    std::string out;
    out.reserve(text.size());
    bool moneyDone = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '$') {
            TPlaceholder* hit = nullptr;
            // The table is sorted by length, so the first match is the longest: "$bossname_int" is
            // found before "$bossname" can take its beginning.
            for (TPlaceholder& p : table)
                if (text.compare(i, p.name.size(), p.name) == 0) {
                    hit = &p;
                    break;
                }
            if (hit) {
                if (!hit->cached) hit->cached = hit->value();
                out += *hit->cached;
                i += hit->name.size();
                // Skips the copying below, as i already stands behind the placeholder. A "$" that
                // matches nothing falls through and is copied like any other character.
                continue;
            }
        } else if (!moneyDone && text.compare(i, 2, kPound) == 0) {
            // Only the template's first "£amount£" pair is money.
            moneyDone = true;
            // The pound sign takes two bytes, hence the steps of 2. For "£1500£" at i = 0 the
            // second sign is at 6, the four bytes from 2 are the amount, and i moves on to 8.
            const std::size_t second = text.find(kPound, i + 2);
            if (second != std::string::npos) {
                out += UserMoneyText(TextToLong(std::string_view(text).substr(i + 2, second - i - 2)));
                i = second + 2;
                continue;
            }
        }
        // Copies single bytes; a longer UTF-8 character comes through whole because its bytes
        // follow in order.
        out += text[i++];
    }
    text = std::move(out);

    // Done last: the placeholders are in lower case and would no longer match in an upper-cased
    // template. The inserted names are raised as well.
    if (upper) text = TextUpper(text);
    return 0;
}

std::string UserMoneyText(long long amount)
{
    return TCurrency::GetString(OpCurrency, amount);
}

std::string WithTextModifiers(std::string text, int upper)
{
    ReplaceTextModifiers(text, upper);
    return text;
}

std::string GetRandomTeammateName(int personId, int clubId)
{
    const int loanClub = GetDatabaseInt("onloanto", "person", personId);
    // A player on loan has his teammates at the club he is lent to, so that club replaces the one
    // passed in.
    if (loanClub >= 1) clubId = loanClub;
    if (!db.IsOpen()) return {};
    TStatement st = db.Prepare("SELECT firstname, lastname, knownname FROM person WHERE club = ? AND id <> ? "
                               "AND classification = 0 ORDER BY RANDOM() LIMIT 1",
                               clubId, personId);
    if (!st.Ok() || !st.Next()) return {};
    const std::string first = st.Text(0), last = st.Text(1), known = st.Text(2);
    // The known name wins; otherwise first and last name are joined, and an empty first name
    // leaves the last name alone, without a leading blank.
    if (!known.empty()) return known;
    if (!first.empty()) return first + " " + last;
    return last;
}

// Headings are matched as whole lines, and the subsection is searched for from behind the section
// heading. With lines "A", "x", "B", "y", "/", "z", section "A" and subsection "B" give just "y".
// A heading that is not found runs to the end and gives an empty result.
std::vector<std::string> SelectTemplateLines(const std::vector<std::string>& lines, const std::string& section,
                                             const std::string& subsection)
{
    std::size_t i = 0;
    if (!section.empty()) {
        while (i < lines.size() && lines[i] != section) ++i;
        if (i < lines.size()) ++i;
    }
    if (!subsection.empty()) {
        while (i < lines.size() && lines[i] != subsection) ++i;
        if (i < lines.size()) ++i;
    }
    std::vector<std::string> kept;
    for (; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // Blank lines and lines starting with an apostrophe are passed over; a line starting with
        // "/" closes the block.
        if (l.empty() || l[0] == '\'') continue;
        if (l[0] == '/') break;
        kept.push_back(l);
    }
    return kept;
}

std::string NewspaperTemplateFolder(const std::string& language)
{
    return gAppLoc + "Languages/" + language + "/Newspaper/";
}

std::string GetRandomLine(const std::string& file, int dots, const std::string& section, const std::string& subsection)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(NewspaperTemplateFolder(GetCurrentLocale()) + file, lines, TextEncoding::Utf8)) {
        AppLog("File doesn't exist:" + file);
        return {};
    }
    const std::vector<std::string> kept = SelectTemplateLines(lines, section, subsection);
    // Needed before the draw, which would otherwise ask for a number from 1 to 0 and index an
    // empty vector.
    if (kept.empty()) return {};
    // Rand counts from 1, so one is taken off: with three lines, draws of 1 to 3 give indexes 0 to
    // 2.
    std::string line = kept[static_cast<std::size_t>(Rand(1, static_cast<int>(kept.size())) - 1)];
    if (dots) line += "... ";
    return line;
}

std::string GetRandomNewspaper(int nationId)
{
    // One folder for both lists: the file system tells letter cases apart.
    std::string path = gAppLoc + "Media/Newspapers/NewspaperNames_" + IntToText(nationId) + ".txt";
    std::error_code ec;
    // The error code overload reports a failed lookup as false instead of throwing, and the
    // general list then takes the nation's place.
    if (!std::filesystem::is_regular_file(path, ec)) path = gAppLoc + "Media/Newspapers/NewspaperNames.txt";
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        AppLog("File doesn't exist:" + path);
        // An unreadable list still gives a usable paper name, while a list that was read but has
        // no lines gives an empty text.
        return "News";
    }
    if (lines.empty()) return {};
    return lines[static_cast<std::size_t>(Rand(1, static_cast<int>(lines.size())) - 1)];
}
