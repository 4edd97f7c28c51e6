/*
 * Keeps a team's shape as a grid of cells, seven to a row from defence to attack, and turns it
 * into labels, position codes and places on the pitch. The shape comes from a tactics file with
 * one line for each cell; the database holds the ids and names. LoadTactics fills the cells and
 * then has UpdateLabels rebuild the counts and labels. Selection numbers run from 1 over the
 * occupied cells in cell order, and the lookups by number and GetPlayerXY rest on that order, so
 * moving a player in the grid can renumber others.
 */
#include "game/model/formation.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// A line of a tactics file as a whole number: leading blanks and a sign,
// then digits; anything else reads as 0.
int lineValue(const std::string& line)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    // std::from_chars takes a minus sign but not a plus, so a plus is stepped over. Text after the
    // digits is ignored, so "1 x" reads as 1; a number too large for int reads as 0.
    if (line[i] == '+') ++i;
    int v = 0;
    const auto r = std::from_chars(line.data() + i, line.data() + line.size(), v);
    return r.ec == std::errc() ? v : 0;
}

float whole(float x)
{
    return std::trunc(x);
}

void clampTo(float& x, float lo, float hi)
{
    if (x < lo) x = lo;
    if (x > hi) x = hi;
}

} // namespace

// The name becomes a file name. Slashes are not in the allowed set and a leading dot is refused,
// so "../x" fails. Letters are tested as ASCII ranges, which keeps the answer the same in every
// locale.
bool IsValidTacticsName(const std::string& name)
{
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxTacticsNameLength) || name[0] == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        const unsigned char c = static_cast<unsigned char>(ch);
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '_'
               || c == '.' || c == '-';
    });
}

bool IsBuiltInTacticsName(const std::string& name)
{
    static const char* const kBuiltIn[] = {"3-4-3", "3-5-2", "4-2-4", "4-3-3", "4-4-1-1", "4-4-2",
                                           "4-4-2 Attack", "4-4-2 Defend", "4-4-2 Diamond", "4-5-1", "5-3-2"};
    // An empty name counts as built in, so the save methods refuse it here as well.
    if (name.empty()) return true;
    const std::string lower = TextLower(name);
    for (const char* b : kBuiltIn)
        if (lower == TextLower(b)) return true;
    // A shape shipped in the data folder is built in too, whatever its letter case.
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(gAppLoc + "Media/Tactics", ec))
        if (entry.path().extension() == ".tac" && TextLower(entry.path().stem().string()) == lower) return true;
    return false;
}

TFormation::TFormation()
{
    // A plain 4-4-2: four cells in row 0, four in row 2 and two in row 4. It stays in place when
    // LoadTactics can read no file. The counts and labels are not worked out here.
    for (int cell : {0, 2, 4, 6, 14, 16, 18, 20, 30, 32}) m_TacPos[cell] = 1;
}

void TFormation::SelectFormationsAll()
{
    AppLog("SelectFormationsAll");
    if (list.Exists()) list.Clear();
    TStatement st(db, "SELECT id, name FROM formation");
    // The rows are copied out and the statement is finalized first, so the query is not held open
    // while the tactics files are read.
    std::vector<std::pair<int, std::string>> rows;
    while (st.Ok() && st.Next()) rows.emplace_back(st.Int(0), st.Text(1));
    st.Finalize();
    for (const auto& [id, name] : rows) Create(id, name);
}

TFormation::Ptr TFormation::Create(int id, const std::string& name)
{
    auto f = std::make_shared<TFormation>();
    f->m_Id = id;
    f->m_Name = name;
    // The result is not checked: a formation whose file cannot be read is still listed, with the
    // constructor's shape.
    f->LoadTactics();
    list.Append(f);
    return f;
}

// Asks the database and not the list, so it works before SelectFormationsAll has run. An unknown
// id gives an empty string.
std::string TFormation::GetFormationName(int id)
{
    TStatement st = db.Prepare("SELECT name FROM formation WHERE id = ?", id);
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

// Changes this object in place and, unlike Create, does not add it to the list.
void TFormation::Load(int id)
{
    m_Id = id;
    TStatement st = db.Prepare("SELECT name FROM formation WHERE id = ?", id);
    if (st.Ok() && st.Next()) m_Name = st.Text(0);
    st.Finalize();
    LoadTactics();
}

void TFormation::UpdateLabels()
{
    // lang-keys
    static const char* const rowKeys[] = {"D", "DM", "M", "AM", "F"};
    // The order must match the row numbers of GetRow, and so must rowKeys, because both are
    // indexed by row.
    int* const counts[] = {&m_Defenders, &m_DefensiveMidfielders, &m_Midfielders, &m_AttackingMidfielders,
                           &m_Attackers};
    // Set to 0 first, since this runs again after each load and would otherwise add to the old
    // counts.
    for (int* c : counts) *c = 0;
    const std::string left = GetLocaleText("sla_Left"), centre = GetLocaleText("sla_Center"),
                      right = GetLocaleText("sla_Right");
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = GetRow(cell), col = GetCol(cell);
        // Only occupied cells are counted, but empty cells get a label too. Row 1, column 3 gives
        // the text for "DM" followed by the one for the centre.
        if (m_TacPos[cell] == 1) ++*counts[row];
        m_TacLabel[cell] = GetLocaleText(rowKeys[row]) + (col <= 1 ? left : col <= 4 ? centre : right);
    }
}

int TFormation::LoadTactics()
{
    const std::string file = m_Name + ".tac";
    AppLog("Loading Tactics:" + file);
    // A name from the database becomes a path only when it cannot leave the
    // tactics folders; any other falls back to the standard shape.
    std::string path;
    if (IsValidTacticsName(m_Name)) {
        // The data folder is tried before the save folder, so a shipped shape wins over a saved
        // one of the same name.
        path = gAppLoc + "Media/Tactics/" + file;
        if (FileType(path) != FILETYPE_FILE) path = gSaveLoc + "Tactics/" + file;
    }
    if (path.empty() || FileType(path) != FILETYPE_FILE) path = gAppLoc + "Media/Tactics/4-4-2.tac";

    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        AppLog("Cannot find tactics: " + file);
        return 0;
    }
    int occupied = 0;
    // Line n of the file belongs to cell n, counted from 0.
    for (int cell = 0; cell < kCells && cell < static_cast<int>(lines.size()) && occupied < 11; ++cell) {
        if (lineValue(lines[cell]) == 1) {
            m_TacPos[cell] = 1;
            ++occupied;
        } else {
            m_TacPos[cell] = 0;
        }
    }
    // The counts and labels are derived from the cells, so they are rebuilt once the cells have
    // changed.
    UpdateLabels();
    return 1;
}

int TFormation::SaveNewTactics(const std::string& name)
{
    AppLog("SaveNewTactics:" + name);
    if (!IsValidTacticsName(name) || IsBuiltInTacticsName(name)) {
        AppLog("SaveNewTactics: refused the name \"" + name + "\"", LOG_ERROR);
        return 0;
    }
    // One row per name: a known name is saved over with Save.
    {
        // NOCASE makes names that differ only in the case of ASCII letters count as the same. A
        // query that fails also refuses the name, because it could not be shown to be free.
        TStatement st = db.Prepare("SELECT count(*) FROM formation WHERE name = ? COLLATE NOCASE", name);
        if (!st.Ok() || !st.Next() || st.Int(0) > 0) {
            AppLog("SaveNewTactics: a tactic named \"" + name + "\" exists", LOG_ERROR);
            return 0;
        }
    }
    // The file first: a row must not point at a tactics file that is not there.
    if (!Save(name)) return 0;
    const int id = GetNextId("formation");
    TDbBatch batch;
    // No columns are named, so the nine values must match the number and order of the table's
    // columns.
    const int rc = db.Execute("INSERT INTO formation VALUES(?, ?, ?, 0, 0, 0, 0, 0, 0)", id, name, name + ".tac");
    if (rc != SQLITE_OK) {
        AppLog("SaveNewTactics: " + db.LastError(), LOG_ERROR);
        batch.Rollback();
        return 0;
    }
    batch.Release();
    // The object takes its new id and name only after the insert has worked; on an earlier return
    // it keeps the old ones.
    m_Id = id;
    m_Name = name;
    return 1;
}

// Writes only the file and leaves the formation table alone, so a new name needs SaveNewTactics to
// get a row.
int TFormation::Save(const std::string& name)
{
    AppLog("Saving Tactics:" + name);
    // The data folder's shape would be read in place of a file saved under its name.
    if (!IsValidTacticsName(name) || IsBuiltInTacticsName(name)) {
        AppLog("Saving Tactics: refused the name \"" + name + "\"", LOG_ERROR);
        return 0;
    }
    std::vector<std::string> lines;
    lines.reserve(kCells);
    // The loop runs by reference, so a value above 2 becomes 1 in the object as well as in the
    // file.
    for (int& v : m_TacPos) {
        if (v > 2) v = 1;
        lines.push_back(std::to_string(v));
    }
    const std::string folder = gSaveLoc + "Tactics";
    // The folder has to exist before the file can be written into it.
    CreateDir(folder, true);
    if (!WriteTextLines(folder + "/" + name + ".tac", lines)) {
        AppLog("Saving Tactics: cannot write " + folder + "/" + name + ".tac", LOG_ERROR);
        return 0;
    }
    return 1;
}

// The reverse of cellOfSelectionNo. In the constructor's shape, cell 4 gives 3, since cells 0, 2
// and 4 are occupied up to there, and the empty cell 3 gives -1. Mirroring counts from the other
// end of the grid, so cell 0 stands for the last one.
int TFormation::GetSelectionNoFromSeg(int cell, int mirrored) const
{
    if (mirrored) cell = kCells - 1 - cell;
    if (!Occupied(cell)) return -1;
    int n = 0;
    for (int c = 0; c <= cell; ++c)
        if (m_TacPos[c] == 1) ++n;
    return n;
}

int TFormation::GetRow(int cell)
{
    if (cell <= 6) return 0;
    if (cell <= 13) return 1;
    if (cell <= 20) return 2;
    if (cell <= 27) return 3;
    return 4;
}

// Walks the grid and stops at the nth occupied cell. In the constructor's shape, 5 gives cell 14,
// the first after the four in row 0. A number below 1 or above the number of occupied cells gives
// -1.
int TFormation::cellOfSelectionNo(int n) const
{
    if (n < 1) return -1;
    int count = 0;
    for (int cell = 0; cell < kCells; ++cell)
        if (m_TacPos[cell] == 1 && ++count == n) return cell;
    return -1;
}

int TFormation::GetRowFromSelectionNo(int n) const
{
    const int cell = cellOfSelectionNo(n);
    return cell < 0 ? -1 : GetRow(cell);
}

int TFormation::GetColFromSelectionNo(int n) const
{
    const int cell = cellOfSelectionNo(n);
    return cell < 0 ? -1 : GetCol(cell);
}

int TFormation::GetPosFromSelectionNo(int n) const
{
    // Number 0 has no cell in the grid and gets its own code. The others get 13 to 17 by row, so
    // number 5 of the constructor's shape, in row 2, gets 15; a number without a cell gets 18.
    if (n == 0) return 11;
    const int cell = cellOfSelectionNo(n);
    return cell < 0 ? 18 : 13 + GetRow(cell);
}

int TFormation::GetSideFromSelectionNo(int n) const
{
    const int cell = cellOfSelectionNo(n);
    if (n == 0 || cell < 0) return 19;
    const int col = GetCol(cell);
    // The same split of columns as in UpdateLabels: 0 and 1 left, 2 to 4 centre, the rest right.
    return col <= 1 ? 20 : col <= 4 ? 21 : 22;
}

// Places a player by his cell and the point bx, by. Inside, coordinates run from a corner of the
// pitch, 0 to Wd and 0 to Ln; outside, they are measured from its centre. d sets the direction of
// play and h is 1 with the ball. The place goes to outX and outY, and the return value is always
// 0.
float TFormation::GetPlayerXY(int selectionNo, float bx, float by, float Wd, float Ln, int d, int h, float& outX,
                              float& outY, const TFormationTuning& t) const
{
    const bool withBall = h == 1;
    const float p = -bx / (Wd / 2.0f);
    float X = -bx + Wd / 2.0f;
    float Y = by + Ln / 2.0f;
    const int r = GetRowFromSelectionNo(selectionNo), c = GetColFromSelectionNo(selectionNo);

    float u = Wd / (withBall ? t.formationWidth : t.withoutBallFormationWidth);
    const float v = Ln / t.formationHeight;
    clampTo(X, 3.0f * u, Wd - 3.0f * u);
    clampTo(Y, v, Ln - v);
    // Widens the column spacing with the distance from one end: with Ln 600, d 0 and Y 150 it adds
    // 450 / 30 = 15. This needs the clamped Y, and it follows the clamp of X, which uses the
    // narrower spacing.
    u += (d == 0 ? Ln - Y : Y) / 30.0f;

    const float depth = withBall ? v * t.formationDepth * 0.25f : v * t.formationDepth;
    Y += d == 0 ? depth : -depth;

    // Row offset g (by direction) and row margin F (with / without the ball).
    static const float rowOffset[5] = {1.25f, 0.5f, -0.25f, -1.0f, -1.75f};
    static const float rowMarginWith[5] = {1.8f, 1.6f, 1.4f, 1.2f, 1.0f};
    static const float rowMarginWithout[5] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
    // A selection number without a cell gives row and column -1, so offsets and margins stay 0 and
    // only the point decides the place.
    float g = 0.0f, F = 0.0f;
    if (r >= 0 && r <= 4) {
        // With v 40 and d 0, row 0 gets 1.25 * 40 = 50 and row 4 gets -70; the other direction
        // flips the signs.
        g = whole((d == 0 ? rowOffset[r] : -rowOffset[r]) * v);
        F = withBall ? rowMarginWith[r] : rowMarginWithout[r];
    }

    // Wide players of the back three rows push on.
    if (r >= 0 && r <= 2) {
        if (withBall) {
            if (c == 0 || c == 6) g = d == 0 ? whole(g - v * t.widePlayerPush) : whole(g + v * t.widePlayerPush);
        } else if (d == 0) {
            // Without the ball, only the wide player on the point's side moves, by half the push
            // times how far out the point is. With v 40, a push of 2 and p 0.5 that is 20.
            if ((c == 0 && p > 0.0f) || (c == 6 && p <= 0.0f))
                g = whole(g - v * t.widePlayerPush * 0.5f * std::fabs(p));
        } else {
            if ((c == 0 && p < 0.0f) || (c == 6 && p >= 0.0f))
                g = whole(g + v * t.widePlayerPush * 0.5f * std::fabs(p));
        }
    }

    // Column offset k and column margin E; the inner columns sit closer in
    // when playing the other way.
    static const float colOffsetFwd[7] = {-4.5f, -3.5f, -1.5f, 0.0f, 1.5f, 3.5f, 4.5f};
    static const float colOffsetBack[7] = {4.5f, 3.5f, 1.25f, 0.0f, -1.25f, -3.5f, -4.5f};
    static const float colMargin[7] = {1.5f, 2.0f, 3.0f, 3.5f, 3.0f, 2.0f, 1.5f};
    float k = 0.0f, E = 0.0f;
    if (c >= 0 && c <= 6) {
        k = whole((d == 0 ? colOffsetFwd[c] : colOffsetBack[c]) * u);
        E = colMargin[c];
    }

    // H is the player's place with the shape centred on the pitch, B his place with it centred on
    // the point.
    const float Hx = Wd / 2.0f - k, Hy = Ln / 2.0f + g;
    const float Bx = X - k, By = Y + g;
    const float s = withBall ? t.formationXShift : t.withoutBallFormationXShift;
    // Moves from B toward H by one part in s: with B 500, H 300 and s 4 the result is 450. A shift
    // of 1 gives H itself and a larger one stays closer to the point, so neither shift may be 0.
    float Nx = Bx - (Bx - Hx) / s;
    float Ny = By - (By - Hy) / t.formationYShift;
    clampTo(Nx, u * E, Wd - u * E);
    clampTo(Ny, v * F, Ln - v * F);

    // The central players of the back row may go at most a twelfth of the length past halfway.
    // With Ln 600 that stops Ny at 250 for d 0 and at 350 for the other direction.
    if (r == 0 && c >= 2 && c <= 4) {
        if (d == 0)
            Ny = std::max(Ny, Ln / 2.0f - Ln / 12.0f);
        else
            Ny = std::min(Ny, Ln / 2.0f + Ln / 12.0f);
    }
    outX = Wd / 2.0f - Nx;
    outY = Ln / 2.0f - Ny;
    return 0.0f;
}
