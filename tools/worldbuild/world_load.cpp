/*
 * Builds a World from the settings, the CSV tables and the name lists, then hands out continental
 * places. Tables are read in the order in which they refer to each other: continents and stadiums,
 * then nations, competitions, promotion places and clubs, so a row can be checked against tables
 * already held. Rivals and hosts point within their own table and wait until it is complete.
 * Several tables are also kept as raw rows of text. preEnterContinentalClubs needs a loaded world,
 * because it looks up competitions without handling a missing one.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "tools/worldbuild/world.h"

namespace {

std::string joinPath(const std::string& dir, const std::string& name)
{
    return (std::filesystem::path(dir) / name).string();
}

RawRow rawRow(const CsvTable& t, std::size_t row)
{
    RawRow r;
    for (const auto& col : t.header())
        r.emplace_back(col, t.text(row, col));
    return r;
}

std::vector<RawRow> rawRows(const CsvTable& t)
{
    std::vector<RawRow> rows;
    for (std::size_t i = 0; i < t.rows(); ++i)
        rows.push_back(rawRow(t, i));
    return rows;
}

// The style in front is not held to a range; the four colours are. 1/5/9/9/5 reads as style 1,
// shirt 5 and 9, shorts 9, socks 5.
Kit parseKit(const std::string& text, const std::string& where)
{
    auto parts = splitOn(text, '/');
    if (parts.size() != 5)
        throw SourceError(where + ": a kit is style/shirt1/shirt2/shorts/socks, not '" + text + "'");
    Kit k{};
    for (int i = 0; i < 5; ++i) {
        k[i] = static_cast<int>(parseInteger(parts[i], where));
        if (i > 0 && (k[i] < 0 || k[i] > 30))
            throw SourceError(where + ": kit colour codes run from 0 to 30");
    }
    return k;
}

// Third kit: the home colours turned round; keeper: a plain kit in the first
// keeper colour that neither outfield shirt uses.
void deriveKits(std::array<Kit, 4>& kits)
{
    const Kit& home = kits[0];
    const Kit& away = kits[1];
    // Home 1/5/9/9/5 gives 1/9/5/5/9: the shirt colours swap, the shorts take the first home
    // colour and the socks the second.
    kits[2] = Kit{home[0], home[2], home[1], home[1], home[2]};
    // With a single-coloured home shirt the swap would give the same shirt again, so the away
    // shirt's colours are used in reverse order, with style 0.
    if (kits[2][1] == kits[2][2])
        kits[2] = Kit{0, away[2], away[1], away[2], away[2]};
    static const int keeperColours[] = {5, 7, 9, 8, 23, 15, 28};
    // Two shirts use at most four colours and there are seven candidates, so a free one is always
    // found and the keeper's kit is always set. With 5 and 7 at home and 9 and 0 away, the loop
    // stops at 8 and gives 0/8/8/9/8. Shorts are 9 unless the shirt itself is 9, which takes 23.
    for (int c : keeperColours) {
        if (c != home[1] && c != home[2] && c != away[1] && c != away[2]) {
            kits[3] = Kit{0, c, c, c == 9 ? 23 : 9, c};
            break;
        }
    }
}

std::vector<int> parseIdList(const std::string& text, const std::string& where)
{
    std::vector<int> ids;
    // splitOn would turn an empty text into one empty part, which parseInteger rejects, so an
    // empty field is answered here with an empty list. A gap inside the list, as in 3||5, still
    // throws.
    if (text.empty())
        return ids;
    for (const auto& p : splitOn(text, '|'))
        ids.push_back(static_cast<int>(parseInteger(p, where)));
    return ids;
}

std::vector<std::string> parseTextList(const std::string& text)
{
    std::vector<std::string> items;
    if (text.empty())
        return items;
    // Unlike in an id list, gaps are dropped: a||b gives two items, and a lone | gives none.
    for (auto& p : splitOn(text, '|'))
        if (!p.empty())
            items.push_back(p);
    return items;
}

int intOf(const RawRow& row, const std::string& column, const std::string& where)
{
    for (const auto& [c, v] : row)
        if (c == column)
            return static_cast<int>(parseInteger(v, where + " (" + column + ")"));
    throw SourceError(where + ": no column '" + column + "'");
}

} // namespace

World loadWorld(const std::string& dir, const std::string& namesDir)
{
    World w;
    const IniFile ini = IniFile::load(joinPath(dir, "world.ini"));
    w.settings.seed = static_cast<unsigned long long>(ini.integer("seed", 1));
    w.settings.startYear = static_cast<int>(ini.integer("startyear", 2008));
    w.settings.squadMin = static_cast<int>(ini.integer("squadmin", 22));
    w.settings.squadMax = static_cast<int>(ini.integer("squadmax", 28));
    w.settings.freeAgents = static_cast<int>(ini.integer("freeagents", 0));
    w.settings.freeManagers = static_cast<int>(ini.integer("freemanagers", 0));
    w.settings.loanPercent = static_cast<int>(ini.integer("loanpercent", 3));
    w.settings.playerManagerPercent = static_cast<int>(ini.integer("playermanagerpercent", 0));
    if (w.settings.squadMin < 2 || w.settings.squadMax < w.settings.squadMin)
        throw SourceError("world.ini: squadmin/squadmax out of order");

    const CsvTable continents = CsvTable::load(joinPath(dir, "continents.csv"));
    w.continentRows = rawRows(continents);
    std::set<int> continentIds;
    for (std::size_t i = 0; i < continents.rows(); ++i)
        continentIds.insert(static_cast<int>(continents.integer(i, "id")));

    const CsvTable stadiums = CsvTable::load(joinPath(dir, "stadiums.csv"));
    w.stadiumRows = rawRows(stadiums);
    for (std::size_t i = 0; i < stadiums.rows(); ++i) {
        const int id = static_cast<int>(stadiums.integer(i, "id"));
        // emplace refuses an id already present, which is how the duplicate shows. The map also
        // serves below as the list of known stadiums for nations and clubs.
        if (!w.stadiumPositions.emplace(id, std::make_pair(stadiums.real(i, "latitude"), stadiums.real(i, "longitude"))).second)
            throw SourceError(stadiums.where(i) + ": stadium id used twice");
    }

    const CsvTable nations = CsvTable::load(joinPath(dir, "nations.csv"));
    for (std::size_t i = 0; i < nations.rows(); ++i) {
        Nation n;
        const std::string where = nations.where(i);
        n.id = static_cast<int>(nations.integer(i, "id"));
        if (n.id < 1 || n.id > 200)
            throw SourceError(where + ": nation ids run from 1 to 200");
        n.name = nations.text(i, "name");
        n.shortName = nations.text(i, "shortname");
        n.tla = nations.text(i, "tla");
        n.nationality = nations.text(i, "nationality");
        n.continent = static_cast<int>(nations.integer(i, "continent"));
        if (!continentIds.count(n.continent))
            throw SourceError(where + ": unknown continent");
        for (int r = 0; r < 3; ++r)
            n.rivals[r] = static_cast<int>(nations.integer(i, "rival" + std::to_string(r + 1)));
        n.strength = static_cast<int>(nations.integer(i, "strength"));
        n.stadium = static_cast<int>(nations.integer(i, "stadium"));
        n.kits[0] = parseKit(nations.text(i, "home"), where);
        n.kits[1] = parseKit(nations.text(i, "away"), where);
        deriveKits(n.kits);
        n.climate = static_cast<int>(nations.integer(i, "climate"));
        n.skin1 = static_cast<int>(nations.integer(i, "skin1"));
        n.skin2 = static_cast<int>(nations.integer(i, "skin2"));
        n.foreignPercent = static_cast<int>(nations.integerOr(i, "foreign", 0));
        n.knownNamePercent = static_cast<int>(nations.integerOr(i, "knownnames", 0));
        n.quota = static_cast<int>(nations.integerOr(i, "quota", 0));
        n.hosts = parseIdList(nations.text(i, "hosts"), where);
        n.cities = parseTextList(nations.text(i, "cities"));
        if (n.cities.empty())
            throw SourceError(where + ": a nation needs cities (places of birth)");
        if (!w.stadiumPositions.count(n.stadium))
            throw SourceError(where + ": unknown stadium " + std::to_string(n.stadium));
        // The nation's name is part of the file name: Italy needs ItalyFNames.dat and
        // ItalyLNames.dat, so renaming a nation means renaming both files.
        n.firstNames = loadNameList(joinPath(namesDir, n.name + "FNames.dat"));
        n.lastNames = loadNameList(joinPath(namesDir, n.name + "LNames.dat"));
        if (n.firstNames.empty() || n.lastNames.empty())
            throw SourceError(where + ": empty name list for " + n.name);
        if (!w.nations.emplace(n.id, std::move(n)).second)
            throw SourceError(where + ": nation id used twice");
    }
    // A nation may name a rival further down the file, so these checks wait for the full map.
    // Rival 0 means none; a host has no such exception.
    for (const auto& [id, n] : w.nations) {
        for (int r : n.rivals)
            if (r != 0 && !w.nations.count(r))
                throw SourceError("nations.csv: rival " + std::to_string(r) + " of " + n.name + " is no nation");
        for (int h : n.hosts)
            if (!w.nations.count(h))
                throw SourceError("nations.csv: host " + std::to_string(h) + " of " + n.name + " is no nation");
    }

    const CsvTable comps = CsvTable::load(joinPath(dir, "competitions.csv"));
    w.competitionRows = rawRows(comps);
    for (std::size_t i = 0; i < comps.rows(); ++i) {
        Competition c;
        c.id = static_cast<int>(comps.integer(i, "id"));
        c.name = comps.text(i, "name");
        c.locale = static_cast<int>(comps.integer(i, "locale"));
        c.level = static_cast<int>(comps.integer(i, "level"));
        c.based = static_cast<int>(comps.integer(i, "based"));
        c.type = static_cast<int>(comps.integer(i, "competitiontype"));
        c.startMonth = static_cast<int>(comps.integer(i, "startmonth"));
        c.status = static_cast<int>(comps.integer(i, "status"));
        c.groups = static_cast<int>(comps.integer(i, "groups"));
        const bool national = c.locale == 0;
        if (national ? !w.nations.count(c.based) : (c.locale == 1 && !continentIds.count(c.based)))
            throw SourceError(comps.where(i) + ": 'based' names no " + std::string(national ? "nation" : "continent"));
        if (!w.competitions.emplace(c.id, c).second)
            throw SourceError(comps.where(i) + ": competition id used twice");
    }

    const CsvTable places = CsvTable::load(joinPath(dir, "promotionplaces.csv"));
    w.placeRows = rawRows(places);
    for (std::size_t i = 0; i < places.rows(); ++i) {
        PromotionPlace p;
        p.id = static_cast<int>(places.integer(i, "id"));
        p.parent = static_cast<int>(places.integer(i, "parentid"));
        p.place = static_cast<int>(places.integer(i, "place"));
        p.target = static_cast<int>(places.integer(i, "promotiontoid"));
        // preEnterContinentalClubs looks up both ends with at(), which throws out_of_range on an
        // unknown id, so a bad row has to be caught here.
        if (!w.competitions.count(p.parent) || !w.competitions.count(p.target))
            throw SourceError(places.where(i) + ": names a competition that does not exist");
        w.places.push_back(p);
    }

    w.formationRows = rawRows(CsvTable::load(joinPath(dir, "formations.csv")));

    const CsvTable clubs = CsvTable::load(joinPath(dir, "clubs.csv"));
    for (std::size_t i = 0; i < clubs.rows(); ++i) {
        Club c;
        const std::string where = clubs.where(i);
        c.id = static_cast<int>(clubs.integer(i, "id"));
        c.name = clubs.text(i, "name");
        c.shortName = clubs.text(i, "shortname");
        c.sixLetterName = clubs.text(i, "sixlettername");
        c.nickname = clubs.text(i, "nickname");
        c.nation = static_cast<int>(clubs.integer(i, "nation"));
        c.strength = static_cast<int>(clubs.integer(i, "strength"));
        c.stadium = static_cast<int>(clubs.integer(i, "stadium"));
        for (int r = 0; r < 3; ++r)
            c.rivals[r] = static_cast<int>(clubs.integer(i, "rival" + std::to_string(r + 1)));
        // Minus one marks a value the table leaves out; both are filled in once all clubs are
        // read.
        c.financialStatus = static_cast<int>(clubs.integerOr(i, "financialstatus", -1));
        c.fanLoyalty = static_cast<int>(clubs.integerOr(i, "fanloyalty", -1));
        c.division = static_cast<int>(clubs.integer(i, "division"));
        c.continental1 = static_cast<int>(clubs.integerOr(i, "continental", 0));
        c.kits[0] = parseKit(clubs.text(i, "home"), where);
        c.kits[1] = parseKit(clubs.text(i, "away"), where);
        deriveKits(c.kits);
        c.bTeamOf = static_cast<int>(clubs.integerOr(i, "bteamof", 0));
        c.squadSize = static_cast<int>(clubs.integerOr(i, "squad", 0));
        c.hasManager = clubs.integerOr(i, "manager", 1) != 0;
        c.city = clubs.has("city") ? clubs.text(i, "city") : std::string();
        if (!w.nations.count(c.nation))
            throw SourceError(where + ": unknown nation");
        if (!w.stadiumPositions.count(c.stadium))
            throw SourceError(where + ": unknown stadium");
        // Division 0 passes as a club without a league. Otherwise level, locale and type must all
        // be 0 and based must be the club's own nation, so a cup or another country's league is
        // refused.
        if (c.division != 0) {
            auto it = w.competitions.find(c.division);
            if (it == w.competitions.end() || it->second.level != 0 || it->second.locale != 0 ||
                it->second.based != c.nation || it->second.type != 0)
                throw SourceError(where + ": the division must be a league of the club's nation");
        }
        if (c.continental1 != 0 && !w.competitions.count(c.continental1))
            throw SourceError(where + ": unknown continental competition");
        if (!w.clubs.emplace(c.id, c).second)
            throw SourceError(where + ": club id used twice");
    }
    // The derived values use the club's own columns and not the random generator, so they are the
    // same for any seed. With id 10 and strength 60 the status is 60 + 370 % 21 - 10 = 63; the id
    // moves it by up to ten either way before the clamp.
    for (auto& [id, c] : w.clubs) {
        for (int r : c.rivals)
            if (r != 0 && !w.clubs.count(r))
                throw SourceError("clubs.csv: rival " + std::to_string(r) + " of " + c.name + " is no club");
        // Money follows the club's size unless the sources say otherwise.
        if (c.financialStatus < 0)
            c.financialStatus = std::clamp(c.strength + ((c.id * 37) % 21) - 10, 10, 100);
        // Id 10 gives 40 + 530 % 61 = 82. For small non-negative ids the sum lies between 40 and
        // 100, inside the clamp.
        if (c.fanLoyalty < 0)
            c.fanLoyalty = std::clamp(40 + ((c.id * 53) % 61), 1, 100);
    }
    // The parsed id is dropped: the call is here for its exception when a formation's id is
    // missing or not a whole number.
    for (const auto& row : w.formationRows)
        intOf(row, "id", "formations.csv");
    return w;
}

// Places are served in the order of the promotion table, and a club that gets one is no longer
// free for the next, so reordering the rows can change which clubs get in.
void preEnterContinentalClubs(World& w)
{
    auto byStrength = [&](int division) {
        std::vector<int> ids;
        for (const auto& [id, c] : w.clubs)
            if (c.division == division)
                ids.push_back(id);
        // The ids arrive in ascending order from the map, and the stable sort keeps that for equal
        // strengths, so ties go to the lower id and the result is repeatable.
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
            return w.clubs.at(a).strength > w.clubs.at(b).strength;
        });
        return ids;
    };
    auto topDivision = [&](int nation) {
        for (const auto& [id, c] : w.competitions)
            if (c.level == 0 && c.locale == 0 && c.type == 0 && c.based == nation && c.status == 1)
                return id;
        return 0;
    };
    for (const auto& p : w.places) {
        const Competition& target = w.competitions.at(p.target);
        const Competition& parent = w.competitions.at(p.parent);
        // Only places leading from a national competition to a continental one, both of level 0,
        // count; promotion between leagues of a nation falls out here.
        if (target.level != 0 || target.locale != 1 || parent.level != 0 || parent.locale != 0)
            continue;
        std::vector<int> table;
        int skip = 0;
        if (parent.type == 0 && p.place >= 1 && p.place <= 99) {
            table = byStrength(parent.id);
            skip = p.place - 1;
        } else {
            // A cup's place: last season's winner is taken as the strongest free
            // club of the nation's top division.
            table = byStrength(topDivision(parent.based));
        }
        // A taken club passes its place down. With A, B, C, D by strength and A already entered,
        // league place 1 goes to B; place 2 then starts at B, finds it taken and goes to C. If no
        // club further down is free, the place stays unfilled.
        for (std::size_t k = static_cast<std::size_t>(skip); k < table.size(); ++k) {
            Club& c = w.clubs.at(table[k]);
            if (c.continental1 == 0) {
                c.continental1 = p.target;
                break;
            }
        }
    }
}
