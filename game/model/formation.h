#pragma once
// A team shape: 35 cells, 5 rows from defence (0) to attack (4) by 7 columns
// from left (0) to right (6), cell = row * 7 + column. The occupied cells
// hold the ten outfield players; outfield selection number n belongs to the
// n-th occupied cell in cell order, the goalkeeper (0) is not on the grid.
//
// Shapes are stored as tactics files "<name>.tac" (35 lines, one cell state
// each) in the data folder's Media/Tactics/ (built-in) or the save folder's
// Tactics/ (the user's), and listed in the table formation.
#include "game/model/class_list.h"

#include <array>
#include <memory>
#include <string>

// The shape tuning of the running match (Engine.ini values of the match
// engine) that turns a cell into a spot on the pitch.
struct TFormationTuning {
    float formationWidth = 10.0f;
    float withoutBallFormationWidth = 10.0f;
    float formationHeight = 10.0f;
    float formationDepth = 0.0f;
    float widePlayerPush = 0.0f;
    float formationXShift = 2.0f;
    float withoutBallFormationXShift = 2.0f;
    float formationYShift = 2.0f;
};

// A tactics name the user may save under: 1 to 30 characters of
// [A-Za-z0-9 _.-], not starting with a dot. The name becomes a file name in
// Tactics/ and a formation row, so nothing else may pass.
bool IsValidTacticsName(const std::string& name);
constexpr int kMaxTacticsNameLength = 30;
// The empty name, the shipped shapes ("4-4-2", "4-4-2 Diamond", ...) and any
// shape in the data folder's Media/Tactics/, in any letter case. Such a name
// cannot be saved over, deleted or taken by a user tactic.
bool IsBuiltInTacticsName(const std::string& name);

class TFormation {
public:
    using Ptr = std::shared_ptr<TFormation>;
    static constexpr int kCells = 35;
    static constexpr int kColumns = 7;

    // Four defenders, four midfielders and two forwards (cells 0, 2, 4, 6,
    // 14, 16, 18, 20, 30, 32); no name, id 0, the row counts still 0.
    TFormation();

    int m_Id = 0;
    std::string m_Name;
    int m_Defenders = 0;            // occupied cells of row 0
    int m_DefensiveMidfielders = 0; // row 1
    int m_Midfielders = 0;          // row 2
    int m_AttackingMidfielders = 0; // row 3
    int m_Attackers = 0;            // row 4
    // Cell states: 1 occupied, 0 empty; the tactics editor may leave other
    // values in memory, which Save turns back into 1 when above 2.
    std::array<int, kCells> m_TacPos{};
    std::array<std::string, kCells> m_TacLabel;

    // The formations of the table formation.
    static inline TClassList<TFormation> list;

    // Refills list from the table formation.
    static void SelectFormationsAll();
    // A formation with that id and name, its tactics file loaded, appended to list.
    static Ptr Create(int id, const std::string& name);
    // The name of a formation row, "" when there is none.
    static std::string GetFormationName(int id);

    // Takes the id and the row's name (the old name stays when there is no
    // row), then loads its tactics file.
    void Load(int id);
    // Row counts and cell labels from the grid.
    void UpdateLabels();
    // Reads the tactics file of m_Name: the data folder's Media/Tactics/,
    // else the save folder's Tactics/, else Media/Tactics/4-4-2.tac. Only 1
    // counts as occupied, and at most 11 occupied cells are taken; cells
    // past the file's end or the 11th occupied cell keep their values.
    // 1 when a file was read; 0 leaves grid and labels as they were.
    int LoadTactics();
    // Stores the grid as a new formation row and tactics file under name.
    // 1 when done; 0 (nothing changed) for a name IsValidTacticsName
    // refuses, a built-in name, a name a formation row has (any letter
    // case), or when the file or the row cannot be written.
    int SaveNewTactics(const std::string& name);
    // Writes the save folder's Tactics/<name>.tac (cell values above 2 become
    // 1 first). 1 when written; 0 for a refused name or a failed write.
    int Save(const std::string& name);

    // With mirrored != 0 the cell becomes 34 - cell. The number of occupied
    // cells from 0 to that cell when it is occupied, else -1.
    int GetSelectionNoFromSeg(int cell, int mirrored) const;
    static int GetCol(int cell) { return cell % kColumns; }
    static int GetRow(int cell);
    // Row or column of selection number n's cell; -1 when there is none (always for 0).
    int GetRowFromSelectionNo(int n) const;
    int GetColFromSelectionNo(int n) const;
    // Position-rating key of selection n: 11 for 0, 13 + row, 18 without a cell.
    int GetPosFromSelectionNo(int n) const;
    // Side key: 19 for 0 and without a cell; 20 left, 21 centre, 22 right.
    int GetSideFromSelectionNo(int n) const;

    // The spot of selection number n on the pitch for a ball at (ballX
    // across, ballY along), a pitch of width by length, the direction of
    // play (0 or not) and possession (1: this side has the ball).
    // Returns 0.0.
    float GetPlayerXY(int selectionNo, float ballX, float ballY, float width, float length, int direction,
                      int inPossession, float& outX, float& outY, const TFormationTuning& tuning) const;

    bool Occupied(int cell) const { return cell >= 0 && cell < kCells && m_TacPos[cell] == 1; }

private:
    // The cell of selection number n (1..), -1 when there is none.
    int cellOfSelectionNo(int n) const;
};
