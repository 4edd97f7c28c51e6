// Formations: the grid, tactics files in the data and save folders, safe
// names, formation rows, selection numbers and pitch spots.
#include "game/model/formation.h"
#include "support/folder_swap.h"

#include "app/volumes.h"
#include "support/test_support.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::TempDir;

namespace {

// Builds the tactics file format: one cell value per line in grid order, with CRLF line ends
// unless told otherwise.
std::string tacText(const std::vector<int>& cells, const char* eol = "\r\n")
{
    std::string s;
    for (int v : cells) s += std::to_string(v) + eol;
    return s;
}

// The grid has 35 cells, five rows of seven, numbered row by row: cell 16 is row 2, column 2. Row
// 0 holds the defenders and row 4 the attackers. Indexes must stay within 0 to 34, since nothing
// here checks them.
std::vector<int> grid(std::initializer_list<int> occupied)
{
    std::vector<int> g(35, 0);
    for (int c : occupied) g[c] = 1;
    return g;
}

std::vector<int> cellsOf(const TFormation& f)
{
    return std::vector<int>(f.m_TacPos.begin(), f.m_TacPos.end());
}

// Data and save folders of their own, and a career database.
class FormationTest : public ::testing::Test {
protected:
    // Points the data and save folders at empty temporary ones before any formation code runs.
    // Only 4-4-2 is put in the data folder, because it is the shape a load falls back on. The save
    // folder gets no Tactics folder yet, so tests can see whether a save creates it.
    void SetUp() override
    {
        folders_.App(data_.str());
        folders_.Save(save_.str());
        std::filesystem::create_directories(data_.path() / "Media/Tactics");
        testsupport::writeFile(data_.path() / "Media/Tactics/4-4-2.tac",
                               tacText(grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32})));
        testsupport::loadTestTexts();
    }
    void TearDown() override
    {
        // The folder settings and the list outlive a test, so both are put back before the next
        // one.
        folders_.Restore();
        TFormation::list.Drop();
    }
    void writeData(const std::string& name, const std::string& text)
    {
        testsupport::writeFile(data_.path() / "Media/Tactics" / (name + ".tac"), text);
    }
    void writeSave(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(save_.path() / "Tactics");
        testsupport::writeFile(save_.path() / "Tactics" / (name + ".tac"), text);
    }
    // Members are destroyed in reverse order, so the folder swap goes before the temporary folders
    // it points to.
    TempDir data_, save_;
    testsupport::WorldDb world_;
    testsupport::FolderSwap folders_;
};

} // namespace

TEST_F(FormationTest, NewFormationIsFourFourTwoWithCountsFromLabels)
{
    TFormation f;
    EXPECT_EQ(cellsOf(f), grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32}));
    // The counts are filled by UpdateLabels and not by the constructor.
    EXPECT_EQ(f.m_Defenders + f.m_Midfielders + f.m_Attackers, 0);
    f.UpdateLabels();
    EXPECT_EQ(f.m_Defenders, 4);
    EXPECT_EQ(f.m_DefensiveMidfielders, 0);
    EXPECT_EQ(f.m_Midfielders, 4);
    EXPECT_EQ(f.m_AttackingMidfielders, 0);
    EXPECT_EQ(f.m_Attackers, 2);
    EXPECT_EQ(f.m_TacLabel[0], "Dsla_Left");
    // Cell 17 is row 2, column 3, and is empty in this shape: labels are made for unoccupied cells
    // too. The letters in front come from the row, the rest is a text key for the side.
    EXPECT_EQ(f.m_TacLabel[17], "Msla_Center");
    EXPECT_EQ(f.m_TacLabel[27], "AMsla_Right");
}

TEST_F(FormationTest, TacticsFileRoundTripsThroughTheSaveFolder)
{
    TFormation f;
    f.m_TacPos.fill(0);
    for (int c : {1, 3, 5, 9, 11, 15, 17, 19, 29, 33}) f.m_TacPos[c] = 1;
    f.m_TacPos[24] = 3; // picked up in the editor: saved as occupied
    ASSERT_EQ(f.Save("My Shape_2.0"), 1);
    // Save tidies the grid in memory as well as in the file, so editor states don't survive it.
    EXPECT_EQ(f.m_TacPos[24], 1);
    const std::string text = testsupport::readFile(save_.path() / "Tactics/My Shape_2.0.tac");
    EXPECT_EQ(text, tacText(cellsOf(f)));

    TFormation g;
    g.m_Name = "My Shape_2.0";
    ASSERT_EQ(g.LoadTactics(), 1);
    EXPECT_EQ(cellsOf(g), cellsOf(f));
    EXPECT_EQ(g.m_Defenders, 3);
    EXPECT_EQ(g.m_DefensiveMidfielders, 2);
}

TEST_F(FormationTest, UnsafeNamesAreRefusedWithoutFileOrRow)
{
    const std::string thirty(30, 'a');
    for (const std::string& name : {std::string("../x"), std::string(""), std::string(".hidden"),
                                   std::string("a/b"), std::string("a\\b"), thirty + "b", std::string("x';DROP"),
                                   std::string("caf\xC3\xA9"), std::string("tab\there")}) {
        TFormation f;
        EXPECT_FALSE(IsValidTacticsName(name)) << name;
        EXPECT_EQ(f.Save(name), 0) << name;
        EXPECT_EQ(f.SaveNewTactics(name), 0) << name;
        EXPECT_EQ(f.m_Id, 0);
        EXPECT_EQ(f.m_Name, "");
    }
    EXPECT_EQ(world_.count("formation"), 0);
    // Seen from the Tactics folder, ../x would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(save_.path() / "x.tac"));
    EXPECT_TRUE(!std::filesystem::exists(save_.path() / "Tactics") ||
                std::filesystem::is_empty(save_.path() / "Tactics"));
    EXPECT_TRUE(IsValidTacticsName(thirty));
    EXPECT_TRUE(IsValidTacticsName("4-4-2 Diamond"));
    EXPECT_TRUE(IsValidTacticsName("a..b"));
}

TEST_F(FormationTest, BuiltInShapeNamesAreRefusedInAnyLetterCase)
{
    // Loading reads the data folder's shape first, so a user file of that
    // name would silently never be read.
    writeData("9-0-1", tacText(grid({0})));
    // Two sources count as built in: names such as 5-3-2 that have no file here, and a file found
    // in the data folder, such as 9-0-1.
    for (const char* name : {"4-4-2", "4-4-2 attack", "4-4-2 DIAMOND", "5-3-2", "3-4-3", "9-0-1", "9-0-1"}) {
        TFormation f;
        EXPECT_TRUE(IsBuiltInTacticsName(name)) << name;
        EXPECT_EQ(f.Save(name), 0) << name;
        EXPECT_EQ(f.SaveNewTactics(name), 0) << name;
    }
    EXPECT_TRUE(IsBuiltInTacticsName(""));
    EXPECT_FALSE(IsBuiltInTacticsName("4-4-2b"));
    EXPECT_EQ(world_.count("formation"), 0);
    EXPECT_FALSE(std::filesystem::exists(save_.path() / "Tactics/4-4-2.tac"));

    // Never two rows of one name: a second new tactic of a known name is refused.
    TFormation f;
    ASSERT_EQ(f.SaveNewTactics("Mine"), 1);
    EXPECT_EQ(f.SaveNewTactics("Mine"), 0);
    EXPECT_EQ(f.SaveNewTactics("MINE"), 0);
    // Save may overwrite the user's own tactic, since it writes the file and adds no row.
    // SaveNewTactics refuses a known name, whatever its letter case.
    EXPECT_EQ(f.Save("Mine"), 1);
    EXPECT_EQ(world_.count("formation"), 1);
}

TEST_F(FormationTest, SaveNewTacticsAddsABoundRowAndTheFile)
{
    world_.exec("INSERT INTO formation VALUES(11, '5-3-2', '5-3-2.tac', 0, 0, 0, 0, 0, 0)");
    TFormation f;
    ASSERT_EQ(f.SaveNewTactics("Back 3_v1.0"), 1);
    EXPECT_EQ(f.m_Id, 12);
    EXPECT_EQ(f.m_Name, "Back 3_v1.0");
    EXPECT_EQ(world_.dump("formation"),
              "11|'5-3-2'|'5-3-2.tac'|0|0|0|0|0|0\n12|'Back 3_v1.0'|'Back 3_v1.0.tac'|0|0|0|0|0|0\n");
    EXPECT_TRUE(std::filesystem::exists(save_.path() / "Tactics/Back 3_v1.0.tac"));
    EXPECT_EQ(TFormation::GetFormationName(12), "Back 3_v1.0");
    EXPECT_EQ(TFormation::GetFormationName(13), "");
}

TEST_F(FormationTest, FailedWriteIsReportedAndAddsNoRow)
{
    // The save folder's "Tactics" is a file, so nothing can be written below it.
    testsupport::writeFile(save_.path() / "Tactics", "not a folder");
    TFormation f;
    EXPECT_EQ(f.Save("Mine"), 0);
    // The row depends on the file being written. A row without its file would later load as 4-4-2
    // under the user's name.
    EXPECT_EQ(f.SaveNewTactics("Mine"), 0);
    EXPECT_EQ(f.m_Id, 0);
    EXPECT_EQ(world_.count("formation"), 0);
}

TEST_F(FormationTest, LoadingReadsOnlyOnesAndAtMostElevenCells)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> expected;
    };
    std::vector<int> twelve(35, 0), first11(35, 0);
    for (int c = 0; c < 12; ++c) twelve[c] = 1;
    // Reading stops taking cells after the eleventh 1, so cells 0 to 10 are set and cell 11 stays
    // empty.
    for (int c = 0; c < 11; ++c) first11[c] = 1;
    // The cells past the 11th keep what the grid held (the default 4-4-2).
    for (int c : {14, 16, 18, 20, 30, 32}) first11[c] = 1;
    std::vector<int> withTwo = grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32});
    withTwo[5] = 2;
    std::vector<int> shortFile = grid({1, 3, 5});
    // Only ten lines are written: cells 0 to 9 come from the file, which clears 0, 2, 4 and 6, and
    // cells from 10 on keep the default shape.
    shortFile.resize(10);
    std::vector<int> shortExpected = grid({1, 3, 5, 14, 16, 18, 20, 30, 32});
    // In the last case the five lines set cell 0, clear 1, 2 and 3, since x and -1 are not a 1,
    // and set 4 despite the leading space. Cell 6 is past the end of the file and keeps its
    // default.
    const std::vector<Case> cases = {
        {"a 2 is empty", tacText(withTwo), grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32})},
        {"short file keeps the rest", tacText(shortFile), shortExpected},
        {"twelfth occupied cell ignored", tacText(twelve), first11},
        {"LF line ends and junk", "1\n0\nx\n-1\n 1\n", grid({0, 4, 6, 14, 16, 18, 20, 30, 32})},
    };
    for (const Case& c : cases) {
        writeData("Case", c.text);
        TFormation f;
        f.m_Name = "Case";
        ASSERT_EQ(f.LoadTactics(), 1) << c.what;
        EXPECT_EQ(cellsOf(f), c.expected) << c.what;
    }
}

TEST_F(FormationTest, DataFolderFirstThenSaveFolderThenFourFourTwo)
{
    writeData("Both", tacText(grid({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})));
    writeSave("Both", tacText(grid({34})));
    writeSave("Mine", tacText(grid({28, 29, 30, 31, 32, 33, 34, 21, 22, 23})));
    TFormation both, mine, missing, unsafe;
    both.m_Name = "Both";
    mine.m_Name = "Mine";
    missing.m_Name = "Nowhere";
    // This path leads from the tactics folder back to the existing Both file. Getting 4-4-2 proves
    // the name was refused and not merely missing.
    unsafe.m_Name = "../../Media/Tactics/Both";
    for (TFormation* f : {&both, &mine, &missing, &unsafe}) {
        // Clears the built-in default, which equals the fallback shape and would hide a load that
        // did nothing.
        f->m_TacPos.fill(0);
        EXPECT_EQ(f->LoadTactics(), 1);
    }
    EXPECT_EQ(cellsOf(both), grid({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(cellsOf(mine), grid({21, 22, 23, 28, 29, 30, 31, 32, 33, 34}));
    EXPECT_EQ(cellsOf(missing), grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32}));
    EXPECT_EQ(cellsOf(unsafe), grid({0, 2, 4, 6, 14, 16, 18, 20, 30, 32}));

    // Without even 4-4-2 the grid and labels stay as they were.
    std::filesystem::remove(data_.path() / "Media/Tactics/4-4-2.tac");
    TFormation none;
    none.m_Name = "Nowhere";
    // 7 is no value a load leaves behind, so it shows that the grid wasn't touched.
    none.m_TacPos[1] = 7;
    EXPECT_EQ(none.LoadTactics(), 0);
    EXPECT_EQ(none.m_TacPos[1], 7);
    EXPECT_EQ(none.m_TacLabel[0], "");
}

TEST_F(FormationTest, RowsLoadTheirTacticsFiles)
{
    writeData("3-5-2", tacText(grid({1, 3, 5, 10, 14, 16, 18, 20, 30, 32})));
    world_.exec("INSERT INTO formation VALUES(2, '3-5-2', '3-5-2.tac', 0, 0, 0, 0, 0, 0);"
                "INSERT INTO formation VALUES(5, '4-4-2', '4-4-2.tac', 0, 0, 0, 0, 0, 0);");
    TFormation::SelectFormationsAll();
    ASSERT_EQ(TFormation::list.Count(), 2u);
    EXPECT_EQ(TFormation::list[0]->m_Defenders, 3);
    EXPECT_EQ(TFormation::list[0]->m_DefensiveMidfielders, 1);
    EXPECT_EQ(TFormation::list[1]->m_Defenders, 4);
    TFormation::SelectFormationsAll();
    EXPECT_EQ(TFormation::list.Count(), 2u);

    TFormation f;
    f.m_Name = "kept";
    f.Load(2);
    EXPECT_EQ(f.m_Id, 2);
    EXPECT_EQ(f.m_Name, "3-5-2");
    EXPECT_EQ(f.m_Defenders, 3);
    // An unknown id is still stored in m_Id, while the name stays from the earlier load. Callers
    // can't tell a failed load from m_Id.
    f.Load(99);
    EXPECT_EQ(f.m_Id, 99);
    EXPECT_EQ(f.m_Name, "3-5-2");
}

TEST_F(FormationTest, SelectionNumbersMapToCells)
{
    TFormation f; // cells 0, 2, 4, 6, 14, 16, 18, 20, 30, 32
    // Selection numbers 1 to 10 count the occupied cells in grid order. 0 and 11 belong to no
    // cell, so they get fixed positions, and -1 as row or column.
    EXPECT_EQ(f.GetPosFromSelectionNo(0), 11);
    EXPECT_EQ(f.GetSideFromSelectionNo(0), 19);
    EXPECT_EQ(f.GetPosFromSelectionNo(1), 13);
    EXPECT_EQ(f.GetSideFromSelectionNo(1), 20);
    EXPECT_EQ(f.GetSideFromSelectionNo(2), 21);
    EXPECT_EQ(f.GetSideFromSelectionNo(4), 22);
    EXPECT_EQ(f.GetPosFromSelectionNo(5), 15);
    EXPECT_EQ(f.GetPosFromSelectionNo(10), 17);
    EXPECT_EQ(f.GetPosFromSelectionNo(11), 18);
    EXPECT_EQ(f.GetSideFromSelectionNo(11), 19);
    EXPECT_EQ(f.GetRowFromSelectionNo(0), -1);
    // Number 9 is cell 30: row 30 / 7 = 4, column 30 - 28 = 2.
    EXPECT_EQ(f.GetRowFromSelectionNo(9), 4);
    EXPECT_EQ(f.GetColFromSelectionNo(9), 2);
    EXPECT_EQ(f.GetColFromSelectionNo(11), -1);

    EXPECT_EQ(f.GetSelectionNoFromSeg(0, 0), 1);
    EXPECT_EQ(f.GetSelectionNoFromSeg(34, 1), 1); // mirrored: looks at cell 0
    EXPECT_EQ(f.GetSelectionNoFromSeg(32, 0), 10);
    // Mirrored, segment 2 means cell 34 - 2 = 32, the tenth occupied cell.
    EXPECT_EQ(f.GetSelectionNoFromSeg(2, 1), 10);
    EXPECT_EQ(f.GetSelectionNoFromSeg(1, 0), -1);
    EXPECT_EQ(TFormation::GetRow(6), 0);
    EXPECT_EQ(TFormation::GetRow(7), 1);
    EXPECT_EQ(TFormation::GetRow(27), 3);
    EXPECT_EQ(TFormation::GetRow(28), 4);
    EXPECT_EQ(TFormation::GetCol(13), 6);
}

TEST_F(FormationTest, WideDefendersWithoutTheBallPushOnOneSideOnly)
{
    TFormation f;
    f.m_TacPos.fill(0);
    f.m_TacPos[0] = 1; // selection 1: row 0, column 0
    f.m_TacPos[6] = 1; // selection 2: row 0, column 6
    // Both tunings are the defaults apart from the push, so a difference in y can only come from
    // it.
    TFormationTuning still, push;
    push.widePlayerPush = 2.0f;
    const float W = 70.0f, L = 110.0f;
    auto spotY = [&](int sel, float ballX, const TFormationTuning& t) {
        float x = 0, y = 0;
        EXPECT_EQ(f.GetPlayerXY(sel, ballX, 0.0f, W, L, 0, 0, x, y, t), 0.0f);
        return y;
    };
    // Ball on the negative x side: p > 0, column 0 moves, column 6 does not.
    EXPECT_NE(spotY(1, -20.0f, still), spotY(1, -20.0f, push));
    EXPECT_EQ(spotY(2, -20.0f, still), spotY(2, -20.0f, push));
    // Ball on the other side (p < 0) and in the middle (p = 0): only column 6.
    EXPECT_EQ(spotY(1, 20.0f, still), spotY(1, 20.0f, push));
    EXPECT_NE(spotY(2, 20.0f, still), spotY(2, 20.0f, push));
    EXPECT_EQ(spotY(1, 0.0f, still), spotY(1, 0.0f, push));
}

TEST_F(FormationTest, CentralDefendersStayInTheirHalf)
{
    TFormation f;
    f.m_TacPos.fill(0);
    f.m_TacPos[3] = 1; // a central defender
    TFormationTuning t;
    t.formationDepth = -20.0f; // pull the shape far up the pitch
    const float W = 70.0f, L = 120.0f;
    float x = 0, y = 0;
    // L / 12 is 10 here, so y may reach at most 10. The second call changes the sixth argument
    // from 0 to 1 and mirrors the limit to -10.
    f.GetPlayerXY(1, 0.0f, 60.0f, W, L, 0, 1, x, y, t);
    EXPECT_LE(y, L / 12.0f + 1e-3f); // Ny >= L/2 - L/12, so y = L/2 - Ny <= L/12
    f.GetPlayerXY(1, 0.0f, -60.0f, W, L, 1, 1, x, y, t);
    EXPECT_GE(y, -L / 12.0f - 1e-3f);
    // A selection number without a cell gets no row or column offset.
    f.GetPlayerXY(5, 0.0f, 0.0f, W, L, 0, 1, x, y, TFormationTuning{});
    // Only cell 3 is set, so number 5 has no cell; with the ball at x 0, nothing moves the spot
    // sideways.
    EXPECT_FLOAT_EQ(x, 0.0f);
}
