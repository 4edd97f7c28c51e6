/*
 * Picks national squads or lets them lapse on the current game date, driven by pairs of
 * competitions read from a settings file and cached in gPairs. For a pair,
 * CheckInternationalCompDates looks up the start of one competition and the end of the other, then
 * either selects squads for the teams in the first one's fixtures or clears expired selections.
 * CheckInternationalSquadSelection carries one flag through all pairs, so the order of the lines
 * affects when the clearing runs.
 */
#include "game/season/international_squads.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "app/notify.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/club.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// An empty optional means not read yet, which keeps a file without lines from being read again on
// each call.
std::optional<std::vector<std::pair<int, int>>> gPairs;
std::string gPath;

// Leading blanks skipped, then an optional sign and digits; anything else reads 0.
int ToInt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // from_chars takes a minus but no plus. It leaves value at 0 when no digits follow or the
    // number overflows, and stops at the first other character, so "7x" reads 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<TDateTime> DateOf(TStatement st)
{
    if (!st.Ok() || !st.Next()) return std::nullopt;
    return TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2));
}

std::string TwoDigits(int n)
{
    n %= 100;
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

} // namespace

std::vector<std::pair<int, int>> ParseInternationalCompPairs(const std::string& text)
{
    std::vector<std::pair<int, int>> pairs;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            pairs.emplace_back(0, 0);
        else
            pairs.emplace_back(ToInt(std::string_view(line).substr(0, comma)),
                               ToInt(std::string_view(line).substr(comma + 1)));
    }
    return pairs;
}

void ResetInternationalCompPairs(const std::string& path)
{
    // Destroys the cached vector, so references handed out earlier by InternationalCompPairs must
    // no longer be used.
    gPairs.reset();
    gPath = path;
}

const std::vector<std::pair<int, int>>& InternationalCompPairs()
{
    if (!gPairs) {
        const std::string path = gPath.empty() ? gAppLoc + "Settings/IntComps.ini" : gPath;
        std::ifstream file(path, std::ios::binary);
        if (!file) FatalError("Could not open file: IntComps.ini");
        std::ostringstream text;
        text << file.rdbuf();
        gPairs = ParseInternationalCompPairs(text.str());
    }
    return *gPairs;
}

int CheckInternationalSquadSelection()
{
    bool lapsed = false;
    for (const auto& [a, b] : InternationalCompPairs()) CheckInternationalCompDates(a, b, &lapsed);
    return 0;
}

int CheckInternationalCompDates(int compA, int compB, bool* lapsed)
{
    // Drops the (0, 0) pairs that lines without a comma produce.
    if (compA < 1) return 0;
    const auto start = DateOf(db.Prepare("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compA) +
                                         " LIMIT 1"));
    if (!start) return 0;
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    const int startDay = TDateTime::Conv_Date2Julian(*start);
    AppLog("Days until " + GetDatabaseString("name", "competition", compA) + " = " +
           std::to_string(startDay - today));

    std::optional<TDateTime> end;
    if (compB > 0)
        end = DateOf(db.Prepare("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compB) +
                                " ORDER BY id DESC LIMIT 1"));
    AppLog("End date: " + (end ? TwoDigits(end->Day) + "-" + TwoDigits(end->Month) + "-" + TwoDigits(end->Year)
                               : std::string()));

    // Equality limits the selection to a single day: for a start on the 20th, that is the 6th of
    // the month.
    if (startDay != today + 14) {
        if (lapsed && *lapsed) return 0;
        TDbBatch batch = TDbBatch::Join();
        // selected is compared as a day number; a value equal to today is kept until the date has
        // passed it.
        db.Execute("UPDATE personstatsinternational SET selected = 0 WHERE selected < ? AND selected <> 0", today);
        if (lapsed) *lapsed = true;
        return 0;
    }
    // Makes the next pair that selects nothing run the clearing again.
    if (lapsed) *lapsed = false;

    AppLog("Do Squad Selection for comp:" + std::to_string(compA));
    // Without an end the squad would never lapse; the window then ends with A's start.
    const int endDay = end ? TDateTime::Conv_Date2Julian(*end) : startDay;
    std::vector<std::string> teams;
    // DISTINCT works within one column, so a nation found both at home and away is filtered by the
    // search below and picked once.
    for (const char* side : {"hometeam", "awayteam"}) {
        TStatement st = db.Prepare(std::string("SELECT DISTINCT ") + side + " FROM " + FixturesTableName(compA));
        while (st.Ok() && st.Next()) {
            const std::string team = st.Text(0);
            if (std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
        }
    }
    for (const std::string& team : teams) {
        const int nation = ToInt(team);
        if (nation < 1) continue; // "0" and the placeholders of undrawn places
        TClub::Ptr club = SelectNationalTeam(nation, SquadMode::Pick, 0);
        if (club) club->SetInternationalSelection(endDay);
    }
    return 0;
}
