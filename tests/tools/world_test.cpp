// The built worlds: schema, squads, names, competitions and settings that the
// game relies on, in the default world and in the small test world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/sqliter.h"
#include "support/test_support.h"

using testsupport::dataDir;
using testsupport::sourceDir;

namespace {

// One set of inputs for WorldTest. SetUp opens db, the competition list test reads the two list
// paths, and the squad test compares club ids with smallClub. The name becomes the last part of
// each test's name.
struct World {
    const char* name;
    std::string db;
    std::string intComps, runOnceComps;
    int smallClub;   // the club left below 16 players on purpose, 0 for none
};

// gtest finds this by argument-dependent lookup, so it has to stay in World's namespace. Without
// it a failing test would print the struct as raw bytes.
void PrintTo(const World& w, std::ostream* os) { *os << w.name; }

// Evaluated while gtest registers the tests, before a test body runs, so it just puts paths
// together and opens nothing.
std::vector<World> worlds()
{
    // Aggregate initialisation: the values must keep the order of World's fields. The small world
    // names club 32 as its short squad, the default world has no such exception.
    return {
        {"default", dataDir() + "Database/TVL4.db", dataDir() + "Settings/IntComps.ini", dataDir() + "Settings/RunOnceComps.ini", 0},
        {"test", TVL_TEST_WORLD, std::string(TVL_TEST_WORLD_SOURCES) + "IntComps.ini",
         std::string(TVL_TEST_WORLD_SOURCES) + "RunOnceComps.ini", 32},
    };
}

// SQLite's affinity rules for a declared column type.
std::string affinity(std::string type)
{
    // The cast matters because toupper is undefined for negative char values other than EOF.
    for (auto& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The order of these tests is part of the rules, since the first match wins. "VARCHAR(30)"
    // gives TEXT, but "FLOATING POINT" gives INTEGER, because "POINT" contains "INT" and that is
    // looked for before "FLOA".
    if (type.find("INT") != std::string::npos) return "INTEGER";
    if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos || type.find("TEXT") != std::string::npos)
        return "TEXT";
    // A column declared without a type has BLOB affinity, so the empty string must not fall
    // through to NUMERIC.
    if (type.empty() || type.find("BLOB") != std::string::npos) return "BLOB";
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos || type.find("DOUB") != std::string::npos)
        return "REAL";
    // Whatever matched nothing above ends here, for example DATE, BOOLEAN or DECIMAL(10,2).
    return "NUMERIC";
}

// A file that cannot be opened gives an empty vector and no error. Callers therefore need a check
// of their own that fails on too little content, or their loops would pass without testing
// anything.
std::vector<std::string> lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
        // Files with Windows line ends keep the '\r' where the stream does not translate it. It
        // would stick to the last field, and "INTEGER\r" would not equal "INTEGER".
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// First column of the first row, or -1 when the statement fails to prepare or gives no row. A
// count cannot be negative, so a misspelt query fails the checks for 0 and for a minimum. An upper
// bound alone would let -1 pass, which is why each one here is paired with a lower bound.
int intOf(TSQLiter& db, const std::string& sql)
{
    auto st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Int(0) : -1;
}

// gtest builds a new fixture for each test and each world, so every test works on its own
// connection.
class WorldTest : public ::testing::TestWithParam<World> {
protected:
    // Read-only, so a test cannot change the database it is judging. A failed ASSERT in SetUp also
    // keeps the test body from running on a database that did not open.
    void SetUp() override { ASSERT_EQ(db.Open(GetParam().db, 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK) << GetParam().db; }
    TSQLiter db;
};

// The list holds one "table.column:AFFINITY" per line, with blank lines and lines starting with #
// skipped. Affinities are compared instead of declared types, so INT and BIGINT both satisfy
// INTEGER.
TEST_P(WorldTest, EveryColumnTheGameReadsHasItsAffinity)
{
    int checked = 0;
    for (const auto& line : lines(sourceDir() + "/tests/tools/world_columns.txt")) {
        if (line.empty() || line[0] == '#')
            continue;
        // With "person.club:INTEGER" the dot is at 6 and the colon at 11, so the column is the 11
        // - 6 - 1 = 4 characters from position 7, "club".
        const auto dot = line.find('.'), colon = line.find(':');
        const std::string table = line.substr(0, dot), column = line.substr(dot + 1, colon - dot - 1), want = line.substr(colon + 1);
        auto st = db.Prepare("SELECT type FROM pragma_table_info(?) WHERE name = ?", table, column);
        ASSERT_TRUE(st.Ok());
        // Without a row there is no type to read below, so a missing column ends the test, while a
        // wrong affinity is reported and the loop goes on.
        ASSERT_TRUE(st.Next()) << table << "." << column << " is missing";
        EXPECT_EQ(affinity(st.Text(0)), want) << table << "." << column;
        ++checked;
    }
    // Guards against a list that is missing or cut short, with which the loop above would have
    // little or nothing to check.
    EXPECT_GT(checked, 200);
}

TEST_P(WorldTest, ClubsHaveSquadsWithKeepersAndPlacedStadiums)
{
    // Who plays for a club: its players not out on loan, and those loaned to it.
    std::map<int, int> players, keepers;
    // A player of club 2 on loan to club 5 counts for 5 and not for 2. Rows with club 0 and those
    // with a classification above 1 are left out.
    auto squad = db.Prepare("SELECT CASE WHEN onloanto > 0 THEN onloanto ELSE club END, position FROM person"
                            " WHERE classification <= 1 AND club > 0");
    while (squad.Next()) {
        ++players[squad.Int(0)];
        if (squad.Int(1) == 1)
            ++keepers[squad.Int(0)];
    }
    // The LEFT JOIN keeps a club whose stadium does not exist. Its coordinates are then NULL,
    // which SQLite converts to 0.0, so the position check below reports it instead of the club
    // dropping out of the result.
    auto st = db.Prepare("SELECT c.id, c.name, s.latitude, s.longitude FROM club c LEFT JOIN stadium s ON s.id = c.stadium");
    int clubs = 0;
    while (st.Next()) {
        ++clubs;
        const int id = st.Int(0);
        // The short squad is pinned to exactly 14, so filling it up fails as well. A club without
        // players is no special case: operator[] creates its entry as 0, which fails the minimum.
        if (id == GetParam().smallClub)
            EXPECT_EQ(players[id], 14) << st.Text(1);
        else
            EXPECT_GE(players[id], 16) << st.Text(1);
        EXPECT_GE(keepers[id], 1) << st.Text(1);
        // One coordinate other than zero is enough, since a ground on the equator or the prime
        // meridian rightly has a 0 in the other.
        EXPECT_TRUE(st.Double(2) != 0.0 || st.Double(3) != 0.0) << st.Text(1) << " has no stadium position";
    }
    EXPECT_GT(clubs, 0);
    // Counts the nations whose stadium id finds no row in stadium.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM nation n LEFT JOIN stadium s ON s.id = n.stadium WHERE s.id IS NULL"), 0);
}

TEST_P(WorldTest, EveryNationalityInUseHasNames)
{
    // Starts from the nationalities persons really have, so a nation nobody belongs to needs no
    // names.
    auto st = db.Prepare("SELECT DISTINCT nationality FROM person");
    while (st.Next()) {
        const int n = st.Int(0);
        EXPECT_GE(intOf(db, "SELECT count(*) FROM firstname WHERE nationality = " + std::to_string(n)), 15) << n;
        EXPECT_GE(intOf(db, "SELECT count(*) FROM lastname WHERE nationality = " + std::to_string(n)), 15) << n;
    }
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM firstname WHERE firstname = '' OR firstname IS NULL"), 0);
}

// The four minimums below add up to 2 + 8 + 8 + 5 = 23 players for each nation.
TEST_P(WorldTest, NationalTeamsCanPickSquadsAndHaveCoaches)
{
    auto st = db.Prepare("SELECT id, name FROM nation");
    while (st.Next()) {
        const std::string id = std::to_string(st.Int(0));
        // Shared tail of the four position queries. It begins with a space because it is appended
        // straight after "count(*)".
        const std::string where = " FROM person WHERE classification = 0 AND nationality = " + id;
        EXPECT_GE(intOf(db, "SELECT count(*)" + where + " AND position = 1"), 2) << st.Text(1);
        EXPECT_GE(intOf(db, "SELECT count(*)" + where + " AND position IN (2, 3)"), 8) << st.Text(1);
        EXPECT_GE(intOf(db, "SELECT count(*)" + where + " AND position IN (4, 5, 6)"), 8) << st.Text(1);
        EXPECT_GE(intOf(db, "SELECT count(*)" + where + " AND position IN (7, 8)"), 5) << st.Text(1);
        // For classification 3 the club column holds a nation id, as this comparison shows.
        // Queries about club players must therefore filter on classification, or nation 5's coach
        // would be counted at club 5.
        EXPECT_EQ(intOf(db, "SELECT count(*) FROM person WHERE classification = 3 AND club = " + id), 1) << st.Text(1);
    }
}

// Each query counts the rows that break a rule, so 0 is the passing result and the -1 of a failed
// query does not pass.
TEST_P(WorldTest, ReferencesBetweenTablesHold)
{
    // Division 0 stands for no division. Any other value must be a competition of the club's own
    // nation, so a club placed in a foreign league is counted too.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club c WHERE division <> 0 AND NOT EXISTS"
                        " (SELECT 1 FROM competition k WHERE k.id = c.division AND k.level = 0 AND k.locale = 0 AND k.based = c.nation)"), 0);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM promotionplaces p WHERE NOT EXISTS (SELECT 1 FROM competition WHERE id = p.parentid)"
                        " OR NOT EXISTS (SELECT 1 FROM competition WHERE id = p.promotiontoid)"), 0);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club c WHERE continentalcompetition1 <> 0 AND NOT EXISTS"
                        " (SELECT 1 FROM competition k WHERE k.id = c.continentalcompetition1 AND k.locale = 1 AND k.level = 0)"), 0);
    // Classification 3 is left out because its club column refers to nation.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person p WHERE club > 0 AND classification < 3 AND NOT EXISTS (SELECT 1 FROM club WHERE id = p.club)"), 0);
    // A loan must have at least 1 left to run and must not be to the player's own club.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person p WHERE onloanto > 0 AND (loanlength < 1 OR onloanto = club)"), 0);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person WHERE nationality NOT IN (SELECT id FROM nation)"), 0);
    // Ids the game corrects on loading a career belong to nothing here.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE id IN (8, 26, 169, 360, 361, 362, 1015) OR id BETWEEN 36100 AND 36104"), 0);
    // Ages 16 to 40 on the first day of a career, 1 June 2008.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person WHERE classification = 0 AND (dobyear < 1967 OR dobyear > 1992)"), 0);
    // The comparison itself is selected, giving 1 when it holds and 0 when it does not. A missing
    // row 1 gives -1, so that fails as well.
    EXPECT_EQ(intOf(db, "SELECT creationdate > 0 FROM dbinfo WHERE id = 1"), 1);
}

// Both files hold comma-separated ids. The run-once file is read a second time at the end, where
// each whole line goes into the query as a single id, so it needs one id per line.
TEST_P(WorldTest, CompetitionListsNameExistingCompetitions)
{
    int ids = 0;
    for (const auto& file : {GetParam().intComps, GetParam().runOnceComps}) {
        const auto content = lines(file);
        ASSERT_FALSE(content.empty()) << file;
        for (const auto& line : content) {
            std::stringstream ss(line);
            for (std::string id; std::getline(ss, id, ',');) {
                ++ids;
                // Going through atoi drops leading blanks and whatever follows the digits, so "
                // 31" looks up 31. The count must be exactly 1, which catches an unknown id and a
                // doubled one.
                EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE id = " + std::to_string(std::atoi(id.c_str()))), 1)
                    << file << ": " << line;
            }
        }
    }
    // A file of blank lines passes the emptiness check above but yields no ids, so at least three
    // are required in total.
    EXPECT_GT(ids, 2);
    // The run-once competitions have their clubs entered in advance.
    for (const auto& line : lines(GetParam().runOnceComps))
        EXPECT_GE(intOf(db, "SELECT count(*) FROM club WHERE continentalcompetition1 = " + line), 4) << line;
}

// Every WorldTest runs once per entry of worlds(), so a new world needs just a new entry. Its name
// must be unique and made of letters, digits and underscores, because gtest builds the test name
// from it.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldTest, ::testing::ValuesIn(worlds()), [](const auto& info) { return info.param.name; });

// Size and content that hold for the default world alone, which is why this stands outside
// WorldTest and opens the database itself.
TEST(DefaultWorld, HoldsWhatTheGameNeeds)
{
    TSQLiter db;
    ASSERT_EQ(db.Open(dataDir() + "Database/TVL4.db", 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    EXPECT_EQ(intOf(db, "SELECT count(DISTINCT continent) FROM nation"), 6);
    EXPECT_GE(intOf(db, "SELECT count(*) FROM nation"), 40);
    // Counts distinct places, so a nation with four matching divisions adds 1 and not 4.
    EXPECT_GE(intOf(db, "SELECT count(DISTINCT based) FROM competition WHERE locale = 0 AND level = 0 AND competitiontype = 0 AND status = 1"), 12);
    const int clubs = intOf(db, "SELECT count(*) FROM club");
    EXPECT_GE(clubs, 350);
    EXPECT_LE(clubs, 450);
    const int persons = intOf(db, "SELECT count(*) FROM person");
    EXPECT_GE(persons, 10000);
    EXPECT_LE(persons, 14000);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM person WHERE club = 0 AND classification = 0"), 0);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM person WHERE onloanto > 0"), 0);
    // Cups of both kinds, play-offs, a best-placed table, pools by region.
    EXPECT_GT(intOf(db, "SELECT count(*) FROM competition WHERE competitiontype = 1 AND locale = 0 AND nooflegs = 1"), 0);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM competition WHERE competitiontype = 1 AND locale = 0 AND nooflegs = 0"), 0);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM competition WHERE competitiontype = 2"), 0);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM promotionplaces WHERE place = 108"), 0);
    EXPECT_GT(intOf(db, "SELECT count(*) FROM promotionplaces WHERE place = 103"), 0);
    // Every continental club competition that starts first has its clubs.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club WHERE continentalcompetition1 = 501"), 16);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club WHERE continentalcompetition1 = 503"), 24);
    // Competitions are named whole in the fixture lists (30 characters at
    // most; longer names show the three-letter name), and three-letter
    // names tell competitions apart.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE length(name) > 30"), 0);
    // The difference is 0 when no name repeats. count(DISTINCT) skips NULL, so a competition
    // without a three-letter name fails too.
    EXPECT_EQ(intOf(db, "SELECT count(*) - count(DISTINCT tla) FROM competition"), 0);
    // A formation row for every tactics file the game loads by id.
    for (int id = 1; id <= 11; ++id) {
        // The formation's name doubles as the file name, so renaming either the row or the .tac
        // file alone breaks the pair.
        auto st = db.Prepare("SELECT name FROM formation WHERE id = ?", id);
        ASSERT_TRUE(st.Next()) << id;
        EXPECT_TRUE(std::ifstream(dataDir() + "Media/Tactics/" + st.Text(0) + ".tac").good()) << st.Text(0);
    }
}

// Most numbers here are exact: a change to the small world's sources that moves one of them has to
// be made here as well.
TEST(TestWorld, KeepsItsDeliberateOddities)
{
    TSQLiter db;
    ASSERT_EQ(db.Open(TVL_TEST_WORLD, 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM nation"), 6);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club"), 32);
    EXPECT_GE(intOf(db, "SELECT count(*) FROM person"), 600);
    EXPECT_LE(intOf(db, "SELECT count(*) FROM person"), 800);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person WHERE club = 2 AND onloanto = 0 AND classification <= 1"), 32);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM person WHERE club = 28 AND classification IN (1, 2)"), 0);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club WHERE nation = 4"), 4);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE competitiontype = 4"), 2);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE competitiontype = 3"), 2);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM competition WHERE level = 1"), 4);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM club WHERE continentalcompetition1 = 31"), 8);
}

// Engine.ini: every tuning key the game reads is there, inside its bounds.
TEST(EngineIni, EveryKeyIsSetInsideItsBounds)
{
    // Both bounds are inclusive.
    struct Key { const char* key; double lo, hi; };
    static const Key keys[] = {
        {"cNetTimeOut", 1, 30}, {"cPort", 0, 1e8}, {"cUpdatesPerSec", 50, 1000}, {"cGameSpeed", 10, 100}, {"cMinSquadCount", 16, 33},
        {"cGymProgression1", 0.0001, 10}, {"cGymProgression2", 0.0001, 10}, {"cGymEnergyCost1", 0.0001, 100}, {"cGymEnergyCost2", 0.0001, 100},
        {"cGymTimeCost1", 0, 100}, {"cGymTimeCost2", 0, 100}, {"cDailyPaceDrain", 0.0001, 10}, {"cDailyAccelerationDrain", 0.0001, 10},
        {"cDailyStrengthDrain", 0.0001, 10}, {"cDailyStaminaDrain", 0.0001, 10}, {"cSkillProgression", 0.001, 1.5}, {"cYellowCardFreq", 100, 1000},
        {"cTimeSpend", 10, 100}, {"cTopWage", 50000, 500000}, {"gOnlyCheckFixtures", 0, 1}, {"cMaxLeagues", 1, 50}, {"cGlobeActive", 0, 1},
        {"cChancelow", 10, 10000}, {"cChancemed", 10, 10000}, {"cChancehigh", 10, 10000}, {"cMinCamHeight", 0, 10000}, {"cMaxCamHeight", 0, 10000},
        {"cMinCamAngle", 1, 9}, {"cSetUpAsia", 1, 12}, {"cSetUpAfrica", 1, 12}, {"cSetUpNorthAmerica", 1, 12}, {"cSetUpSouthAmerica", 1, 12},
        {"cSetUpOceania", 1, 12}, {"cSetUpEurope", 1, 12}, {"cCameraLooseness", 0.1, 1}, {"cReplayLength", 5, 50}, {"cCallWait", 500, 5000},
        {"cShrinkage", 0.1, 1}, {"cUseRightStickView", 0, 1}, {"cClockSpeed", 1, 100}, {"cRatingMinute", -2, 0}, {"cRatingPasses", 1, 30},
        {"cRatingDefensiveHeaders", 1, 30}, {"cRatingShots", 1, 30}, {"cRatingGoals", 1, 30}, {"cRatingAssists", 1, 30}, {"cRatingSaves", 1, 30},
        {"cRatingTackles", 1, 30}, {"cRatingYellows", -30, 0}, {"cRatingReds", -30, 0}, {"cInjuryFreq", 1, 100}, {"cSprintTankRate", 0.1, 10},
        {"powerbarspeed", 0.1, 1}, {"cStaminaEffect", 0.01, 1.1}, {"cDistanceToGoalImportance", 0, 10}, {"cDistanceToBallImportance", 0, 10},
        {"cDistanceToOpponentImportance", 0, 10}, {"cWingImportance", 0, 10}, {"cDribbleSkillImportance", 0.1, 2}, {"cFormationWidth", 2, 50},
        {"cWithoutBallFormationWidth", 2, 50}, {"cFormationHeight", 2, 50}, {"cFormationDepth", 0, 50}, {"cWidePlayerPush", 0, 50},
        {"cFormationXShift", 1, 5}, {"cWithoutBallFormationXShift", 1, 5}, {"cFormationYShift", 1, 5}, {"cPlayerRadius", 1, 20},
        {"cMinTopSpeed", 0, 10}, {"cMaxTopSpeed", 0, 10}, {"cMinAcceleration", 0, 10}, {"cMaxAcceleration", 0, 10}, {"cDribblePace", 0.1, 1},
        {"cMinVisionDistance", 10, 100}, {"cMinVisionAngle", 10, 180}, {"cMaxShootingDistance", 20, 120}, {"cFallWait", 500, 5000},
        {"cSlideWait", 500, 5000}, {"cSlideSpeed", 1, 20}, {"cJumpHeight", 0, 20}, {"cDiveSpeed", 0.1, 20}, {"cKeeperDiveSpeed", 0.1, 20},
        {"cCollision", 0.001, 100}, {"cJogSpeed", 0.1, 1}, {"cNoEnergySpeed", 0.1, 1}, {"cInjuryWalkSpeed", 0.1, 1}, {"cKeeperWalkSpeed", 0.1, 1},
        {"cTugDistance", 0.1, 4}, {"TopSpeed", 10, 100}, {"Gravity", 0.5, 0.9}, {"AirFriction", 0.01, 0.9}, {"GroundFriction", 0.01, 0.9},
        {"Bounce", 0.1, 0.9}, {"ShotTrajectory", 0, 30}, {"LobTrajectory", 0, 30}, {"PassTrajectory", 0, 30}, {"ShotPace", 0.1, 10},
        {"LobPace", 0.1, 10}, {"PassPace", 0.1, 10}, {"KnockPower", 1, 20}, {"CurlTime", 100, 1500}, {"CurlMax", 0, 50}, {"CurlInc", 0, 10},
        {"cTouchingFeetWithBall", 0.1, 2}, {"cTouchingFeetWithOutBall", 0.1, 2}, {"cTouchingHead", 0.1, 2}, {"cTouchingHands", 0.1, 2},
        {"DribblePower", 0.1, 10}, {"cMaxAbilityError", 0.1, 10}, {"PitchWidth", 1, 10000}, {"PitchLength", 1, 10000}, {"cForceSnow", 0, 1},
        {"cSnowFlakes", 0, 2000}, {"cKeyboardResponse", 0, 2000}, {"SeatSurface", 0, 1000}, {"FlagSurface", 0, 1000}};
    // A repeated key overwrites the earlier value in the map, so a separate set is what notices
    // the repetition.
    std::map<std::string, std::string> values;
    std::set<std::string> seen;
    for (const auto& line : lines(dataDir() + "Settings/Engine.ini")) {
        if (line.empty() || line[0] == ';')
            continue;
        // Splits at the first '=', so a value may contain more of them. The key is not trimmed:
        // "cPort =1" is stored as "cPort " and cPort is then reported missing.
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        const std::string key = line.substr(0, eq);
        EXPECT_TRUE(seen.insert(key).second) << key << " twice";
        values[key] = line.substr(eq + 1);
    }
    for (const auto& k : keys) {
        // Has to come before values[k.key], which would insert an empty value for an absent key
        // and read it as 0.
        ASSERT_TRUE(values.count(k.key)) << k.key << " missing";
        const double v = std::atof(values[k.key].c_str());
        EXPECT_GE(v, k.lo) << k.key;
        EXPECT_LE(v, k.hi) << k.key;
    }
    // These hold text, so their presence is checked and not their value.
    for (const char* text : {"SaveLoc", "cProxy", "Stadium"})
        EXPECT_TRUE(values.count(text)) << text;
    // The reader matches a line by the key's beginning: no key may begin another.
    for (const auto& a : values)
        for (const auto& b : values)
            if (a.first != b.first) {
                // Compared in lower case and for both orders of each pair. CurlMax beside
                // CurlMaxSpeed would fail, and so would two keys that differ in case alone.
                std::string la = a.first, lb = b.first;
                for (auto& c : la) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                for (auto& c : lb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // rfind with position 0 can match at the very start only, which makes it a test
                // for a prefix.
                EXPECT_NE(lb.rfind(la, 0), 0u) << a.first << " begins " << b.first;
            }
}

} // namespace
