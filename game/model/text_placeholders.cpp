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
#include "game/world/core/db_helpers.h"

#include <filesystem>

namespace {

const char* const kPound = "\xC2\xA3"; // "£" in UTF-8

bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

void replaceAll(std::string& text, const char* what, const std::string& by)
{
    if (contains(text, what)) text = TextReplace(text, what, by);
}

// The first "£amount£" marker becomes the amount in the user's currency.
void replaceMoney(std::string& text)
{
    const std::size_t first = text.find(kPound);
    if (first == std::string::npos) return;
    const std::size_t start = first + 2;
    const std::size_t second = text.find(kPound, start);
    if (second == std::string::npos) return;
    const long long amount = TextToLong(std::string_view(text).substr(start, second - start));
    text.replace(first, second + 2 - first, UserMoneyText(amount));
}

int owned(int item) { return GetDatabaseInt("owned", "shopitems", item); }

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

std::string clubName(int clubId)
{
    const std::string shortName = GetDatabaseString("shortname", "club", clubId);
    return shortName.empty() ? GetDatabaseString("name", "club", clubId) : shortName;
}

struct TStat {
    const char* placeholder;
    const char* column;
};

const TStat kStats[] = {
    {"$yellowcards", "yellows"}, {"$redcards", "reds"},         {"$sub", "sub"},
    {"$goals", "goals"},         {"$hattricks", "hattricks"},   {"$tackles", "tackles"},
    {"$passes", "passes"},       {"$shots", "shots"},           {"$assists", "assists"},
    {"$motm", "motm"},
};

} // namespace

const std::vector<std::string>& CareerPlaceholders()
{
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
        if (coach > 0 && !people.PersonExists(coach)) coach = 0;
        if (manager > 0 && !people.PersonExists(manager)) manager = 0;
    }

    // Longer placeholders go before the ones they begin with.
    if (player) {
        replaceAll(text, "$playernamefull", people.FullName(playerId));
        replaceAll(text, "$playernamefirst", people.FirstName(playerId));
        replaceAll(text, "$playername", people.KnownName(playerId));
        replaceAll(text, "$yourcountry", TNation::GetNationNameFromId(people.Nationality(playerId), 0));
    }
    const std::string boss = GetLocaleText("Boss");
    replaceAll(text, "$bossnamefull_int", coach > 0 ? people.FullName(coach) : boss);
    replaceAll(text, "$bossname_int", coach > 0 ? people.KnownName(coach) : boss);
    replaceAll(text, "$bossnamefull", manager > 0 ? people.FullName(manager) : boss);
    replaceAll(text, "$bossname", manager > 0 ? people.KnownName(manager) : boss);
    replaceAll(text, "$clubname", clubName(clubId));
    replaceMoney(text);
    if (contains(text, "$girlfriend"))
        replaceAll(text, "$girlfriend", GetLocaleText(people.Married() ? "wife" : "girlfriend"));
    if (contains(text, "$randomteammate"))
        replaceAll(text, "$randomteammate", GetRandomTeammateName(playerId, clubId));
    for (const TStat& s : kStats)
        if (contains(text, s.placeholder))
            replaceAll(text, s.placeholder, IntToText(GetDatabaseInt(s.column, "personstatsleague", playerId)));
    if (contains(text, "$girlname"))
        replaceAll(text, "$girlname", "Maria " + people.RandomLastName(GetDatabaseInt("nation", "club", clubId)));
    if (contains(text, "$vehicle")) replaceAll(text, "$vehicle", vehicleName());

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
    if (loanClub >= 1) clubId = loanClub;
    if (!db.IsOpen()) return {};
    TStatement st = db.Prepare("SELECT firstname, lastname, knownname FROM person WHERE club = ? AND id <> ? "
                               "AND classification = 0 ORDER BY RANDOM() LIMIT 1",
                               clubId, personId);
    if (!st.Ok() || !st.Next()) return {};
    const std::string first = st.Text(0), last = st.Text(1), known = st.Text(2);
    if (!known.empty()) return known;
    if (!first.empty()) return first + " " + last;
    return last;
}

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
    if (kept.empty()) return {};
    std::string line = kept[static_cast<std::size_t>(Rand(1, static_cast<int>(kept.size())) - 1)];
    if (dots) line += "... ";
    return line;
}

std::string GetRandomNewspaper(int nationId)
{
    // One folder for both lists: the file system tells letter cases apart.
    std::string path = gAppLoc + "Media/Newspapers/NewspaperNames_" + IntToText(nationId) + ".txt";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) path = gAppLoc + "Media/Newspapers/NewspaperNames.txt";
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        AppLog("File doesn't exist:" + path);
        return "News";
    }
    if (lines.empty()) return {};
    return lines[static_cast<std::size_t>(Rand(1, static_cast<int>(lines.size())) - 1)];
}
