/*
 * Reads the world database through a borrowed connection and writes it as text files with one
 * value per line: Nations.dat for all nations, a file for each nation that passes the club
 * competition check, and Leagues.dat naming those files. Lines are gathered from nation to
 * division, club and player, and each file is written once its list is complete. The division and
 * club indexes keep counting from one nation to the next. The Tvl3 functions turn the game's
 * values into the codes written; where one returns -1, the player's value is drawn at random.
 */
#include "game/devtools/tvl3_export.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/devtools/borrowed_db.h"
#include "game/model/club.h"
#include "game/model/nation.h"
#include "game/model/person.h"
#include "game/world/club_selections.h"
#include "game/worldcore/competition_links.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_adjust.h"
#include "game/world/person_queries.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// A program-wide list put aside and given back, so the tool leaves the
// loaded state of an open career as it found it.
template <typename T>
class TKeptList {
public:
    // Whether the list existed is kept apart from its items, since an empty list and no list are
    // different states.
    explicit TKeptList(TClassList<T>& list) : list_(list), existed_(list.Exists()), items_(list.Items()) {}
    ~TKeptList()
    {
        // Drops what the export loaded, then makes the list again only if there was one before.
        list_.Drop();
        if (existed_) list_.Make();
        list_.Items() = std::move(items_);
    }
    TKeptList(const TKeptList&) = delete;
    TKeptList& operator=(const TKeptList&) = delete;

private:
    TClassList<T>& list_;
    bool existed_;
    std::vector<typename TClassList<T>::Ptr> items_;
};

// Gives an int its old value back at the end of the scope, early returns included. The int must
// outlive this object.
class TKeptValue {
public:
    explicit TKeptValue(int& value) : ref_(value), saved_(value) {}
    ~TKeptValue() { ref_ = saved_; }
    TKeptValue(const TKeptValue&) = delete;
    TKeptValue& operator=(const TKeptValue&) = delete;

private:
    int& ref_;
    int saved_;
};

// Squad members beyond this number are left out of the file.
constexpr std::size_t kMaxPlayerBlocks = 33;

// The running indexes over the whole export.
struct TExportIndexes {
    int nation = 0;   // 0-based place of the nation in Nations.dat
    int division = 0;
    int club = 0;
};

void add(std::vector<std::string>& lines, long long v) { lines.push_back(IntToText(v)); }

void addKit(std::vector<std::string>& lines, const TKit& kit)
{
    for (auto& line : Tvl3KitLines(kit)) lines.push_back(std::move(line));
}

bool writeFile(const std::string& path, const std::vector<std::string>& lines)
{
    if (WriteTextLines(path, lines, TextEncoding::Latin1)) return true;
    AppLog("ExportTVL3Data: could not write " + path, LOG_ERROR);
    return false;
}

// The 51 lines of one squad member. Fillers that the squad loader adds to a
// short squad (no first and no last name) get names, a position and a build
// drawn for the nation; nothing is written back.
void addPlayer(std::vector<std::string>& lines, const TPerson& p, int nationId, const TExportIndexes& at)
{
    // The number of lines is fixed: 6 for names, age and contract, 14 skills, 12 from foot to caps
    // and 19 zeros make 51. One line more or less would shift everything that follows in the file.
    int nationality = p.m_Nationality;
    std::string first = p.m_FirstName, last = p.m_LastName;
    int position = 0, build = 0;
    if (first.empty() && last.empty()) {
        nationality = nationId;
        first = GetRandomName("firstname", nationId);
        last = GetRandomName("lastname", nationId);
        const int r = Rand(1, 6);
        // A draw of 1 gives class 3, 2 and 3 give class 2, and 4 to 6 draw again between 0 and 1.
        position = r == 1 ? 3 : r <= 3 ? 2 : Rand(0, 1);
        build = Rand(0, 4);
    } else {
        position = Tvl3PositionClass(p.m_Position);
        if (position < 0) position = Rand(0, 3);
        build = Tvl3BuildClass(p.m_Height, p.m_Weight);
    }
    first = ReplaceAnsi(first);
    last = ReplaceAnsi(last);
    lines.push_back(first);
    lines.push_back(last);
    lines.push_back(first + " " + last);
    lines.push_back(ReplaceAnsi(p.m_KnownName));
    // A filler has no birth date (year 0), which would read as an age of
    // two thousand years: it counts as unknown too.
    int age = p.m_DateOfBirth.Year < 2 ? 0 : p.GetAge();
    if (age <= 0) age = Rand(20, 30);
    add(lines, age);
    add(lines, Tvl3ContractYears(p.m_ContractExpires.Year));
    for (float skill : {p.m_AbWeakFootF, p.m_AbDribblingF, p.m_AbFlairF, p.m_AbHeadingF, p.m_AbPaceF,
                        p.m_AbPassingF, p.m_AbPositioningF, p.m_AbSetPieceF, p.m_AbShootingF, p.m_AbStrengthF,
                        p.m_AbStaminaF, p.m_AbControlF, p.m_AbTacklingF, p.m_AbVisionF}) {
        // Exactly 0 counts as not set. The draw of 1 to 30 goes through Tvl3Skill as well, so it
        // is written as 1 to 10.
        if (skill == 0.0f) skill = static_cast<float>(Rand(1, 30));
        add(lines, Tvl3Skill(skill));
    }
    add(lines, p.m_Foot);
    add(lines, position);
    add(lines, p.m_Side);
    add(lines, build);
    int hair = Tvl3HairClass(p.m_HairCol);
    add(lines, hair >= 0 ? hair : Rand(1, 2));
    int skin = Tvl3SkinClass(p.m_SkinCol);
    add(lines, skin >= 0 ? skin : Rand(0, 2));
    add(lines, Rand(0, 5));
    // Written 0-based, so id 1 becomes 0. The nation index on the next line is a place in
    // Nations.dat, which need not equal an id less one.
    add(lines, nationality - 1);
    add(lines, at.nation);
    add(lines, at.division);
    add(lines, at.club);
    add(lines, p.m_IntCaps);
    for (int i = 0; i < 19; ++i) lines.push_back("0");
}

// Reads the statement to its end before anything else is loaded; one that failed to prepare gives
// an empty list.
std::vector<int> ids(TStatement st)
{
    std::vector<int> out;
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

void addClub(std::vector<std::string>& lines, TClub& club, int nationId, const TExportIndexes& at)
{
    lines.push_back(ReplaceAnsi(club.m_Name));
    lines.push_back(ReplaceAnsi(club.m_ShortName));
    // Whole-number division: a strength of 87 is written as 8.
    add(lines, club.m_Strength / 10);
    lines.push_back("0");
    addKit(lines, club.m_Kit[0]);
    addKit(lines, club.m_Kit[1]);
    // The count says how many player blocks follow, so it stops where they do.
    const std::size_t n = std::min(club.l_Squad.Count(), kMaxPlayerBlocks);
    add(lines, static_cast<long long>(n));
    for (std::size_t i = 0; i < n; ++i) addPlayer(lines, *club.l_Squad[i], nationId, at);
}

// The indexes come by reference because they go on counting in the next nation's file.
void writeNationFile(const std::string& path, const TNation& nation, TExportIndexes& at)
{
    std::vector<std::string> lines;
    lines.push_back(ReplaceAnsi(nation.m_Name));
    add(lines, nation.m_Strength);
    lines.push_back("7");
    lines.push_back("4");
    add(lines, nation.m_Continent - 1);
    add(lines, nation.m_Id - 1);
    add(lines, Tvl3Climate(nation.m_Climate));
    lines.push_back("0");

    const std::vector<int> divisions =
        ids(db.Prepare("SELECT id, name FROM competition WHERE duration > 0 AND rounds > 0 AND locale=0 AND "
                       "level=0 AND based=? AND competitiontype = 0",
                       nation.m_Id));
    add(lines, static_cast<long long>(divisions.size()));
    AppLog("Noof Divs:" + IntToText(static_cast<long long>(divisions.size())));
    for (const int division : divisions) {
        const std::string name = GetDatabaseString("name", "competition", division);
        AppLog(name);
        lines.push_back(ReplaceAnsi(name));
        // Loaded first, so the count written is the count of clubs that follow.
        std::vector<TClub::Ptr> clubs;
        for (const int id : ids(db.Prepare("SELECT id FROM club WHERE division = ?", division)))
            if (TClub::Ptr club = SelectClub(id, SquadMode::Load, 0)) clubs.push_back(club);
        add(lines, static_cast<long long>(clubs.size()));
        for (const auto& club : clubs) {
            addClub(lines, *club, nation.m_Id, at);
            // Raised after the club's block is built, so its players carry the club's own 0-based
            // place.
            ++at.club;
        }
        // Raised for a division without clubs too, as its name and a count of 0 are in the file.
        ++at.division;
    }
    writeFile(path, lines);
}

} // namespace

// Applies the pairs one after another to the whole text, so "Ødegård" becomes "Odegard". No
// replacement yields a letter that another pair looks for, so their order does not matter. Letters
// outside the table, such as "ñ", stay as they are.
std::string ReplaceAnsi(const std::string& text)
{
    static const std::pair<const char*, const char*> kFolds[] = {
        {"á", "a"}, {"ą", "a"}, {"â", "a"}, {"ă", "a"}, {"ä", "a"}, {"å", "a"}, {"æ", "a"},
        {"ę", "e"}, {"é", "e"}, {"ě", "e"},
        {"í", "i"}, {"ï", "i"}, {"ı", "i"},
        {"ö", "o"}, {"ó", "o"}, {"ø", "o"}, {"ô", "o"},
        {"ú", "u"}, {"ü", "u"},
        {"Â", "A"}, {"Ä", "A"}, {"À", "A"}, {"Å", "A"}, {"Á", "A"},
        {"Í", "I"},
        {"Ö", "O"}, {"Ó", "O"}, {"Ø", "O"},
        {"Ü", "U"},
        {"ý", "y"},
        {"Š", "S"},
        {"Ž", "Z"},
        {"Č", "C"},
        {"č", "c"}, {"ć", "c"},
    };
    std::string out = text;
    for (const auto& [from, to] : kFolds) out = TextReplace(out, from, to);
    return out;
}

// Gives five lines, the second shirt colour before the first. The limits come before the style
// test, so a style of 20 with shirt colours 5 and 9 becomes style 0 with 5 and 5. Values below 0
// are not changed.
std::vector<std::string> Tvl3KitLines(const TKit& kit)
{
    TKit k = kit;
    if (k.m_Style > 14) k.m_Style = 0;
    for (int* c : {&k.m_ShirtCol1, &k.m_ShirtCol2, &k.m_ShortsCol, &k.m_SocksCol})
        if (*c > 17) *c = 0;
    if (k.m_Style == 0) k.m_ShirtCol2 = k.m_ShirtCol1;
    return {IntToText(k.m_Style), IntToText(k.m_ShirtCol2), IntToText(k.m_ShirtCol1), IntToText(k.m_ShortsCol),
            IntToText(k.m_SocksCol)};
}

// Limits the value to 3 to 90 and cuts the third of it to a whole number, so results run from 1 to
// 30: 50 gives 16, 0 gives 1.
int Tvl3Skill(float value)
{
    ValidateMinMaxFloat(value, 3.0f, 90.0f);
    return static_cast<int>(value / 3.0);
}

// Height gives 0, 1 or 2, and a weight above 85 turns 0 and 1 into 3 and 2 into 4. Height 175 with
// weight 90 gives 3; a height of exactly 180 still counts as 1.
int Tvl3BuildClass(int height, int weight)
{
    int build = height > 180 ? 2 : height > 170 ? 1 : 0;
    if (weight > 85) build = build == 2 ? 4 : 3;
    return build;
}

// Positions outside 1 to 8 give -1, for which addPlayer draws a class.
int Tvl3PositionClass(int position)
{
    switch (position) {
    case 1: return 3;
    case 2:
    case 3: return 0;
    case 4:
    case 5:
    case 6: return 1;
    case 7:
    case 8: return 2;
    default: return -1;
    }
}

int Tvl3HairClass(int hairCol)
{
    switch (hairCol) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return -1;
    }
}

int Tvl3SkinClass(int skinCol)
{
    switch (skinCol) {
    case 0: return 0;
    case 1: return 3;
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    default: return -1;
    }
}

int Tvl3Climate(int climate)
{
    switch (climate) {
    case 1: return 0;
    case 3: return 2;
    default: return 1; // 0, 2 and codes the old game never had
    }
}

// An end year before 2009, a missing year 0 included, counts as 2009 before the start year is
// taken off.
int Tvl3ContractYears(int endYear)
{
    return std::max(endYear, 2009) - CSTARTYEAR;
}

// Slashes and control characters become "_", so "A/B" gives "A_B" and a name cannot point into
// another folder. An empty name gives "_".
std::string Tvl3FileName(const std::string& nationName)
{
    std::string out;
    for (const char c : nationName) {
        const unsigned char u = static_cast<unsigned char>(c);
        out += (c == '/' || c == '\\' || u < 32 || u == 127) ? '_' : c;
    }
    if (out.size() > 200) {
        // Cut at a character boundary of the UTF-8 text.
        std::size_t cut = 200;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        // The limit is in bytes. When a two-byte letter fills bytes 199 and 200, the cut steps
        // back to 199 and drops the whole letter.
        out.resize(cut);
    }
    return out.empty() ? "_" : out;
}

int ExportTVL3Data()
{
    AppLog("ExportTVL3Data");
    const std::string worldPath = gAppLoc + "Database/TVL4.db";
    // Declared before the borrowed connection: destruction runs in reverse, so `db` gets its old
    // connection back first, then the sort values and the lists follow.
    TKeptList<TNation> keptNations(TNation::list);
    TKeptList<TClub> keptClubs(TClub::list);
    TKeptList<TPerson> keptPersons(TPerson::list);
    TKeptValue keptNationSort(TNation::m_SortBy), keptClubSort(TClub::m_SortBy),
        keptPersonSort(TPerson::m_SortBy), keptPersonSide(TPerson::m_SortSide);

    TBorrowedDb world(worldPath, true);
    if (!world.Ok()) {
        AppLog("ExportTVL3Data: could not open the world database " + worldPath + ": " + world.Error(), LOG_ERROR);
        return 0;
    }

    TNation::SelectNationsAll();
    const std::string folder = gSaveLoc + "TVL3/";
    if (!CreateDir(folder, true)) {
        AppLog("ExportTVL3Data: could not create " + folder, LOG_ERROR);
        return 0;
    }

    std::vector<std::string> nations;
    std::vector<std::size_t> exported; // places in TNation::list
    add(nations, static_cast<long long>(TNation::list.Count()));
    for (std::size_t i = 0; i < TNation::list.Count(); ++i) {
        const TNation& n = *TNation::list[i];
        nations.push_back(ReplaceAnsi(n.m_Name));
        nations.push_back(ReplaceAnsi(n.m_Nationality));
        add(nations, n.m_Continent - 1);
        add(nations, n.m_Strength);
        addKit(nations, n.m_Kit[0]);
        addKit(nations, n.m_Kit[1]);
        // Keeps the place in the list and not the id, because the place is what the player blocks
        // refer to.
        if (ClubCompetitionInThisNationCheck(n.m_Id, 0) != 0) exported.push_back(i);
    }
    writeFile(folder + "Nations.dat", nations);

    // The nation list is copied: loading squads must not disturb the walk.
    const std::vector<TNation::Ptr> all = TNation::list.Items();
    std::vector<std::string> leagues;
    // The first line reads like "12 Leagues"; the file names follow without their ".dat" ending.
    leagues.push_back(IntToText(static_cast<long long>(exported.size())) + " Leagues");
    TExportIndexes at;
    for (const std::size_t i : exported) {
        const TNation& n = *all[i];
        AppLog(n.m_Name);
        const std::string fileName = Tvl3FileName(n.m_Name);
        leagues.push_back(fileName);
        // Counted among all nations, not just the exported ones, so that it matches the order of
        // Nations.dat.
        at.nation = static_cast<int>(i);
        writeNationFile(folder + fileName + ".dat", n, at);
    }
    writeFile(folder + "Leagues.dat", leagues);
    return 0;
}
