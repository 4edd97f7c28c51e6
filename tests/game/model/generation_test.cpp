// Player and manager generation: quality, ability ranges, positions and
// dates, names, looks, and the bound insert of the new person.
#include "squad_fakes.h"

#include "game/model/nation.h"
#include "game/model/person_generation.h"
#include "game/worldcore/row_reader.h"

#include <set>

using namespace squadtest;

namespace {

class GenerationTest : public SquadTest {};

// Follows the pointers of Abilities() to each ability float, then checks potential and twelve
// whole-number values against the closed range 1 to 100. They are EXPECTs, so one bad person
// reports each value that is out. A person without abilities, whose floats stay at 0, would fail
// here.
void expectInRange(const TPerson& p, const std::string& what)
{
    for (const float* a : p.Abilities()) {
        EXPECT_GE(*a, 1.0f) << what;
        EXPECT_LE(*a, 100.0f) << what;
    }
    EXPECT_GE(p.m_AbPotentialF, 1.0f) << what;
    EXPECT_LE(p.m_AbPotentialF, 100.0f) << what;
    for (int v : {p.m_AbConsistency, p.m_AbAggression, p.m_AbDetermination, p.m_Ego, p.m_Flamboyance,
                  p.m_Intelligence, p.m_Loyalty, p.m_TacticalAbility, p.m_Motivation, p.m_KeeperCoaching,
                  p.m_CoachAbTackling, p.m_CoachAbVision}) {
        EXPECT_GE(v, 1) << what;
        EXPECT_LE(v, 100) << what;
    }
}

// Fills the common part of a request. Birth month and day, classification and favourite club keep
// the defaults of TGeneratePlayerArgs, so a test that depends on them must set them itself. The
// empty known name also means that the names are not all "-1", so John Smith is used as given.
TGeneratePlayerArgs args(int id, int position, int side, int level)
{
    TGeneratePlayerArgs a;
    a.id = id;
    a.club = 3;
    a.level = level;
    a.nationality = 1;
    a.position = position;
    a.side = side;
    a.firstName = "John";
    a.lastName = "Smith";
    a.knownName = "";
    a.birthYear = 1985;
    return a;
}

} // namespace

TEST(PlayerQuality, FollowsTheFloatFactors)
{
    // The cases sit on both sides of the steps: with status 0, level 90 keeps its value while 89
    // falls to 80, and with status 4, level 87 gives 80 but 88 gives 90. Levels 0 and -20 both end
    // at the lower bound of 1.
    struct Case {
        int level, status, quality;
    } cases[] = {{90, 0, 90}, {89, 0, 80}, {80, 0, 71}, {55, 0, 44}, {0, 0, 1}, {100, 0, 100},
                 {86, 1, 90}, {82, 2, 90}, {95, 3, 100}, {87, 4, 80}, {88, 4, 90}, {50, 0, 39}, {-20, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(GetPlayerQuality(c.level, c.status), c.quality) << c.level;
}

TEST(ClubStrengthSteps, StrengthHundredChangesByOneToElevenPercent)
{
    SeedRnd(3);
    float up = 50.0f;
    IncreaseByClubStrength(up, 100);
    EXPECT_FLOAT_EQ(up, 50.5f);
    // At strength 100 a reduction takes 1 to 11 percent, so 50 must land between 44.5 and 49.5.
    // The amount varies from draw to draw, hence 200 tries, and the 1e-4 leaves room for float
    // rounding at both ends.
    for (int i = 0; i < 200; ++i) {
        float down = 50.0f;
        ReduceByClubStrength(down, 100);
        EXPECT_GE(down, 50.0f * 0.89f - 1e-4f);
        EXPECT_LE(down, 50.0f * 0.99f + 1e-4f);
    }
    float high = 99.0f;
    IncreaseByClubStrength(high, 0);
    EXPECT_LE(high, 100.0f);
}

TEST_F(GenerationTest, AbilitiesStayWithinRangeForEveryPositionAndLevel)
{
    SeedRnd(2024);
    int id = 0;
    for (int level : {0, 1, 30, 55, 89, 90, 100}) {
        for (int position = 0; position <= 8; ++position) {
            for (int side : {0, 2, 4, 6}) {
                for (int year : {1970, 1992, 2001}) {
                    TGeneratePlayerArgs a = args(++id, position, side, level);
                    a.birthYear = year;
                    const TPerson p = GeneratePlayer(a);
                    const std::string what = std::to_string(level) + "/" + std::to_string(position);
                    expectInRange(p, what);
                    EXPECT_GE(p.m_AbConsistency, 10) << what;
                    EXPECT_LE(p.m_AbConsistency, 90) << what;
                    EXPECT_EQ(p.m_PreferredFormation, 0);
                    // Position 0 gets no side, foot or second position, even when side 2, 4 or 6
                    // is asked for. One sum covers the three fields as long as none is negative.
                    if (position == 0) {
                        EXPECT_EQ(p.m_Side + p.m_Foot + p.m_SecondPosition, 0);
                    }
                    if (position == 1) {
                        EXPECT_EQ(p.m_SecondPosition, 0);
                    }
                }
            }
        }
    }
}

TEST_F(GenerationTest, SecondPositionsFootAndLooksFollowTheTables)
{
    // Maps each position to the second positions it may get, with 0 allowed for all of them. The
    // table serves twice: each draw must be listed, and each listed value must have been drawn by
    // the end.
    const std::map<int, std::set<int>> seconds = {{2, {0, 4, 5}}, {3, {0, 4, 5}}, {4, {0, 3, 5, 6}},
                                                  {5, {0, 3, 4, 6}}, {6, {0, 4, 5, 7}}, {7, {0, 5, 6, 3}},
                                                  {8, {0, 5, 6, 3}}};
    auto nation = std::make_shared<TNation>();
    // The id has to match nationality 1 from args(), because the expected skin colours 3 and 1
    // come from this nation.
    nation->m_Id = 1;
    nation->m_PredominantSkinCol = 3;
    nation->m_SecondarySkinCol = 1;
    TNation::list.Clear();
    TNation::list.Append(nation);
    SeedRnd(99);
    std::map<int, std::set<int>> seen;
    std::set<int> feet, skins, eyes;
    for (int i = 0; i < 3000; ++i) {
        // Position and side both follow i % 7, so position 2 is asked for with side 0, position 3
        // with side 1, up to 8 with side 6. Each position gets at least 428 of the 3000 draws,
        // which gives rare outcomes room to turn up.
        const int position = 2 + i % 7;
        const TPerson p = GeneratePlayer(args(i + 1, position, i % 7, 60));
        EXPECT_TRUE(seconds.at(position).count(p.m_SecondPosition)) << position << " " << p.m_SecondPosition;
        seen[position].insert(p.m_SecondPosition);
        if (p.m_Side == 0) feet.insert(p.m_Foot);
        skins.insert(p.m_SkinCol);
        eyes.insert(p.m_EyeCol);
        if (p.m_SkinCol == 3) {
            EXPECT_TRUE(p.m_HairCol == 0 || p.m_HairCol == 3);
        }
        EXPECT_GE(p.m_Height, 165);
        EXPECT_LE(p.m_Height, 200);
        EXPECT_GE(p.m_Weight, 65);
        EXPECT_LE(p.m_Weight, 90);
    }
    EXPECT_EQ(seen, seconds); // every listed outcome happens
    EXPECT_EQ(feet, (std::set<int>{0, 1}));
    EXPECT_EQ(skins, (std::set<int>{1, 3}));
    EXPECT_EQ(eyes, (std::set<int>{2, 7, 11, 12, 16}));
    TNation::list.Drop();
}

TEST_F(GenerationTest, BirthDatesAndContract)
{
    dateGame.Set_DateTimeSerial(2011, 8, 20, 12, 0, 0);
    SeedRnd(5);
    // dayKept says whether the given day must survive. The month's length is not looked at for
    // April, so day 31 stays 31, while a given February day need not survive, not even the valid
    // 10th. Month 0 leaves the month to chance; if that gives February, the 15 is no longer
    // required and the limit is 28.
    struct Case {
        int month, day;
        bool dayKept;
    } cases[] = {{4, 31, true}, {2, 30, false}, {2, 10, false}, {7, 0, false}, {0, 15, true}};
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            TGeneratePlayerArgs a = args(1, 5, 2, 50);
            a.birthMonth = c.month;
            a.birthDay = c.day;
            const TPerson p = GeneratePlayer(a);
            const TDateTime& b = p.m_DateOfBirth;
            if (c.month) {
                EXPECT_EQ(b.Month, c.month);
            }
            EXPECT_GE(b.Month, 1);
            EXPECT_LE(b.Month, 12);
            if (c.dayKept && b.Month != 2) {
                EXPECT_EQ(b.Day, c.day);
            }
            EXPECT_GE(b.Day, 1);
            EXPECT_LE(b.Day, b.Month == 2 ? 28 : c.dayKept ? 31 : 30);
        }
    }
    const TPerson p = GeneratePlayer(args(1, 5, 2, 50));
    EXPECT_EQ(p.m_JoinedClubDate.Year, 2011);
    EXPECT_EQ(p.m_ContractStart.Month, 8);
    EXPECT_EQ(p.m_ContractExpires.Day, 20);
    EXPECT_GE(p.m_ContractExpires.Year, 2014);
    EXPECT_LE(p.m_ContractExpires.Year, 2016);
}

TEST_F(GenerationTest, AgeCountsFromTheCareersStartYear)
{
    dateGame.Set_DateTimeSerial(2015, 6, 1, 12, 0, 0);
    SeedRnd(8);
    for (int i = 0; i < 100; ++i) {
        TGeneratePlayerArgs a = args(1, 5, 2, 50);
        a.birthYear = 1992; // 16 in the start year, 23 now
        const TPerson p = GeneratePlayer(a);
        // The range follows from the age of 16 in the start year; counting from 2015 would make
        // him 23.
        EXPECT_GE(p.m_AbPotentialF, 30.0f); // the youngest range
        EXPECT_EQ(p.m_JoinedAs, 0);
    }
    TGeneratePlayerArgs child = args(1, 5, 2, 50);
    child.birthYear = 2010; // 5 years old in the game year
    EXPECT_EQ(GeneratePlayer(child).m_JoinedAs, 2);
}

TEST_F(GenerationTest, RandomNamesOnlyWhenAllThreeAreMinusOne)
{
    TGeneratePlayerArgs a = args(1, 5, 2, 50);
    a.nationality = 7;
    // The text "-1" in all three names asks for names by nationality, here 7, and the known name
    // is then emptied. One real name is enough to switch this off, after which "-1" is kept as
    // literal text.
    a.firstName = a.lastName = a.knownName = "-1";
    TPerson p = GeneratePlayer(a);
    EXPECT_EQ(p.m_FirstName, "firstname7");
    EXPECT_EQ(p.m_LastName, "lastname7");
    EXPECT_EQ(p.m_KnownName, "");
    a.knownName = "Kaka";
    p = GeneratePlayer(a);
    EXPECT_EQ(p.m_FirstName, "-1");
    EXPECT_EQ(p.m_KnownName, "Kaka");
}

TEST_F(GenerationTest, ManagersGetCoachingValuesAndAFormation)
{
    SeedRnd(17);
    for (int i = 0; i < 200; ++i) {
        // Even i gives level 70 with classification 1, odd i gives level 0 with classification 2.
        // At level 70 potential equals the level exactly and tactical ability lies within 15 of
        // it, from 55 to 85.
        TGeneratePlayerArgs a = args(i + 1, 0, 0, i % 2 ? 0 : 70);
        a.classification = 1 + i % 2;
        const TPerson p = GeneratePlayer(a);
        expectInRange(p, "manager");
        EXPECT_NE(p.m_PreferredFormation, 3);
        EXPECT_NE(p.m_PreferredFormation, 10);
        EXPECT_GE(p.m_PreferredFormation, 1);
        EXPECT_LE(p.m_PreferredFormation, 9);
        EXPECT_LE(p.m_Loyalty, 50);
        if (i % 2 == 0) {
            EXPECT_EQ(p.m_AbPotentialF, 70.0f);
            EXPECT_GE(p.m_TacticalAbility, 55);
            EXPECT_LE(p.m_TacticalAbility, 85);
        }
    }
    TGeneratePlayerArgs girl = args(1, 0, 0, 70);
    girl.classification = 4;
    const TPerson g = GeneratePlayer(girl);
    EXPECT_EQ(g.m_AbTacklingF, 0.0f); // no abilities for other kinds of person
}

TEST_F(GenerationTest, SameSeedSamePerson)
{
    SeedRnd(42);
    const TPerson a = GeneratePlayer(args(1, 7, 3, 75));
    // The first person has used up draws from the shared generator, so the seed must be set again
    // right before the second. Exact float comparison fits because both runs repeat the same
    // calculations.
    SeedRnd(42);
    const TPerson b = GeneratePlayer(args(1, 7, 3, 75));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(*a.Abilities()[i], *b.Abilities()[i]);
    EXPECT_EQ(a.m_AbPotentialF, b.m_AbPotentialF);
    EXPECT_EQ(a.m_Height, b.m_Height);
    EXPECT_EQ(a.m_SecondPosition, b.m_SecondPosition);
}

TEST_F(GenerationTest, GeneratedPersonIsInsertedWithBoundValues)
{
    SeedRnd(77);
    TGeneratePlayerArgs a = args(501, 3, 2, 65);
    // The quotes and the SQL inside the last name would break or alter a statement built by
    // joining text. They must come back unchanged, with one row in person at the end.
    a.firstName = "D'Arcy";
    a.lastName = "O'Neill'); DROP TABLE person; --";
    a.knownName = "Dee";
    a.placeOfBirth = "St. John's";
    a.favouriteClub = 8;
    a.secondNationality = 12;
    const TPerson p = GeneratePlayer(a);
    ASSERT_EQ(InsertGeneratedPerson(p, 1), 0) << db.LastError();
    EXPECT_NE(InsertGeneratedPerson(p, 1), 0); // the id is taken

    TStatement st = db.Prepare("SELECT * FROM person WHERE id = ?", 501);
    ASSERT_TRUE(st.Next());
    const TRowReader row(st);
    EXPECT_EQ(row.Text("firstname"), "D'Arcy");
    EXPECT_EQ(row.Text("lastname"), "O'Neill'); DROP TABLE person; --");
    EXPECT_EQ(row.Text("knownname"), "Dee");
    EXPECT_EQ(row.Text("placeofbirth"), "St. John's");
    EXPECT_EQ(row.Int("club"), 3);
    EXPECT_EQ(row.Int("favouriteclub"), 8);
    EXPECT_EQ(row.Int("secondnationality"), 12);
    EXPECT_EQ(row.Int("position"), 3);
    EXPECT_EQ(row.Int("side"), 2);
    EXPECT_EQ(row.Int("dobyear"), 1985);
    EXPECT_EQ(row.Int("contractendmonth"), p.m_ContractExpires.Month);
    for (const char* column : {"tackling", "shooting", "heading", "vision", "modified", "globalrankF",
                               "desiredclub"})
        EXPECT_EQ(row.Int(column), 0) << column;
    // Potential is stored twice: cut to a whole number here, so 71.9 would give 71, and in full as
    // potentialF below.
    EXPECT_EQ(row.Int("potential"), static_cast<int>(p.m_AbPotentialF));
    EXPECT_EQ(row.Float("tacklingF"), p.m_AbTacklingF);
    EXPECT_EQ(row.Float("weakfootF"), p.m_AbWeakFootF);
    EXPECT_EQ(row.Float("potentialF"), p.m_AbPotentialF);
    EXPECT_EQ(row.Int("consistency"), p.m_AbConsistency);
    EXPECT_EQ(row.Int("eyecol"), p.m_EyeCol);
    for (const char* column : {"selectionno", "freekickorder", "cornerorder", "penaltyorder"})
        EXPECT_EQ(row.Int(column), 99) << column;
    EXPECT_EQ(row.Int("simulate"), 1);
    EXPECT_EQ(world.count("person"), 1);
}
