// Picking the team and editing tactics in a real window, as a player-manager
// does it: from the home screen the club screen, expanded to show the pitch;
// two tag clicks swap two players (their selection numbers in the career
// database); in edit mode a real drag picks up one position only, a click on
// an empty cell moves it there; a typed name and Save write the tactics file
// and its row, and choosing tactics in the box stores his preferred one. The
// navigation's Awards button shows the awards tables.
#include "game/model/formation.h"
#include "game/screens/awards_screen.h"
#include "game/screens/club_screen.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
// Last: it brings X11's macros.
#include "life_window_support.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

class TacticsCareerWindow : public LifeWindowTest {
protected:
    TacticsCareerWindow() : LifeWindowTest("Torvalo tactics career test") {}

    void TearDown() override
    {
        PlayerClass = 0;
        LifeWindowTest::TearDown();
    }

    // Window pixels of the canvas's origin.
    static int ox() { return pan_Tactics->gX + static_cast<int>(can_TacticsPitch->gX); }
    static int oy() { return pan_Tactics->gY + static_cast<int>(can_TacticsPitch->gY); }
    // Where a press picks a tag drawn at canvas (x, y): its hit box lies
    // five pixels up and left of the picture.
    static std::pair<int, int> hit(int x, int y) { return {ox() + x + 3, oy() + y + 3}; }
    // The middle of the drawn tag.
    static std::pair<int, int> face(int x, int y) { return {ox() + x + 8, oy() + y + 8}; }
    static std::pair<int, int> cellHit(int cell) { return hit(TagX(cell), TagY(cell)); }
    static std::pair<int, int> cellFace(int cell) { return face(TagX(cell), TagY(cell)); }
    // The cell of a selection number (1..10): the n-th occupied cell.
    static int cellOf(int selectionNo)
    {
        int n = 0;
        for (int cell = 0; cell < TFormation::kCells; ++cell)
            if (ViewClub->m_Formation->m_TacPos[cell] == 1 && ++n == selectionNo) return cell;
        return -1;
    }
    gamewindow::Rgb pixel(const gamewindow::Shot& shot, std::pair<int, int> at)
    {
        return gamewindow::RgbOf(shot.at(at.first, at.second));
    }
    int selectionOf(int personId)
    {
        return count("SELECT selectionno FROM person WHERE id = " + std::to_string(personId));
    }
    static int itemNamed(vek_TComboBox* combo, const std::string& name)
    {
        for (int i = 0; i < combo->CountItems(); ++i)
            if (combo->GetText(i) == name) return i;
        return -1;
    }
};

TEST_F(TacticsCareerWindow, ExpandSwapEditSaveChooseAndAwards)
{
    startCareer("Tactics");
    // He is his club's player-manager.
    db.Execute("UPDATE person SET classification = 1 WHERE id = ?", PlayerId);
    PlayerClass = 1;
    const std::string me = std::to_string(PlayerId);

    ASSERT_NO_FATAL_FAILURE(openHisClub());
    ASSERT_EQ(ViewClub->m_Id, PlayerClubId);
    ASSERT_EQ(switchSquadExpand, 0);
    ASSERT_NE(btn_SqdExpand, nullptr);

    // Expanded: the tactics panel with the pitch beside the squad.
    click(middle(btn_SqdExpand));
    ASSERT_TRUE(framesUntil([] { return switchSquadExpand == 1; }));
    ASSERT_NE(can_TacticsPitch, nullptr);
    EXPECT_EQ(pan_Tactics->gHidden, 0);
    EXPECT_EQ(cmb_TacticSelect->gHidden, 0);
    ASSERT_TRUE(ViewClub->m_Formation);
    ASSERT_EQ(tac_Edit, 0);
    // No team picked yet in a new career: Pick Team fills the slots.
    ASSERT_EQ(btn_AutoPick->gHidden, 0);
    click(middle(btn_AutoPick));
    ASSERT_TRUE(framesUntil([] { return GetPersonIdFromSelectionNo(1) > 0 && GetPersonIdFromSelectionNo(2) > 0; }));
    const int first = cellOf(1), second = cellOf(2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    {
        const gamewindow::Shot shot = screenshot("tactics_expanded_wtest");
        ASSERT_TRUE(shot.ok());
        // Grass between the rows of tags.
        int green = 0;
        for (int y = 40; y < 240; y += 24) {
            const gamewindow::Rgb c = pixel(shot, {ox() + 7 + 10, oy() + y});
            green += c.g > c.r + 40 && c.g > c.b + 40;
        }
        EXPECT_GE(green, 7);
        // The starters' tags are white.
        const gamewindow::Rgb tag = pixel(shot, cellFace(first));
        EXPECT_TRUE(tag.r > 200 && tag.g > 200 && tag.b > 200) << gamewindow::RgbText(tag);
    }

    // Two tag clicks: the first two starters change places.
    const int a = GetPersonIdFromSelectionNo(1), b = GetPersonIdFromSelectionNo(2);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_EQ(selectionOf(a), 1);
    ASSERT_EQ(selectionOf(b), 2);
    click(cellHit(first));
    ASSERT_TRUE(framesUntil([] { return tacselect == 1; }));
    click(cellHit(second));
    ASSERT_TRUE(framesUntil([&] { return selectionOf(a) == 2 && selectionOf(b) == 1; }));
    EXPECT_EQ(tacselect, -1);
    EXPECT_EQ(GetPersonIdFromSelectionNo(1), b);

    // Edit mode: the press on a tag, moves over three cells, the release.
    click(middle(btn_tacedit));
    ASSERT_TRUE(framesUntil([] { return tac_Edit == 1; }));
    for (int i = 0; i < 3; ++i) frame();
    auto& cells = ViewClub->m_Formation->m_TacPos;
    const auto before = cells;
    // A starter whose row has three cells to its right.
    int picked = -1;
    for (int cell = 0; cell < TFormation::kCells && picked < 0; ++cell)
        if (cells[cell] == 1 && TFormation::GetCol(cell) <= 3) picked = cell;
    ASSERT_GE(picked, 0);
    moveTo(cellHit(picked).first, cellHit(picked).second);
    gamewindow::Xdo("mousedown 1");
    ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
    frame();
    for (int step = 1; step <= 3; ++step) {
        const auto [x, y] = cellHit(picked + step);
        moveTo(x, y);
        frame();
    }
    gamewindow::Xdo("mouseup 1");
    ASSERT_TRUE(framesUntil([] { return !MouseDown(1); }));
    moveTo(ox() + 240, oy() + 280);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(tactagged, picked);
    for (int cell = 0; cell < TFormation::kCells; ++cell)
        EXPECT_EQ(cells[cell], cell == picked ? 2 : before[cell]) << "cell " << cell;
    int empty = -1;
    for (int cell = 0; cell < TFormation::kCells && empty < 0; ++cell)
        if (cells[cell] == 0 && TFormation::GetRow(cell) == 3) empty = cell;
    ASSERT_GE(empty, 0);
    {
        const gamewindow::Shot shot = screenshot("tactics_picked_wtest");
        ASSERT_TRUE(shot.ok());
        // Only the picked tag is red.
        for (int cell = 0; cell < TFormation::kCells; ++cell) {
            if (cells[cell] == 0) continue;
            const gamewindow::Rgb c = pixel(shot, cellFace(cell));
            const bool red = c.r > 200 && c.g < 80 && c.b < 80;
            EXPECT_EQ(red, cell == picked) << "cell " << cell << ": " << gamewindow::RgbText(c);
        }
    }

    // A click on an empty cell puts the position there.
    click(cellHit(empty));
    ASSERT_TRUE(framesUntil([&] { return cells[empty] == 1 && cells[picked] == 0; }));
    moveTo(ox() + 240, oy() + 280);
    EXPECT_EQ(tactagged, -1);
    {
        const gamewindow::Shot shot = screenshot("tactics_moved_wtest");
        ASSERT_TRUE(shot.ok());
        const gamewindow::Rgb now = pixel(shot, cellFace(empty)), old = pixel(shot, cellFace(picked));
        EXPECT_GT(now.r + now.g + now.b, 690) << gamewindow::RgbText(now);
        EXPECT_LT(old.r + old.g + old.b, 450) << gamewindow::RgbText(old);
    }

    // A typed name and Save: the notice, the file and the row.
    // Typed with a space; the file-name filter takes it out.
    const std::string typed = "Window Shape", name = "WindowShape";
    ASSERT_EQ(txt_TacSaveName->gHidden, 0);
    click(middle(txt_TacSaveName).first + static_cast<int>(txt_TacSaveName->gW) / 2 - 4,
          middle(txt_TacSaveName).second);
    ASSERT_TRUE(framesUntil([] { return txt_TacSaveName->gMode == vek_TTextField::INPUT_MODE; }));
    for (int guard = 0; guard < 40 && !txt_TacSaveName->GetText().empty(); ++guard) {
        const std::size_t length = txt_TacSaveName->GetText().size();
        gamewindow::Xdo("key BackSpace");
        framesUntil([&] { return txt_TacSaveName->GetText().size() < length; }, 50);
    }
    ASSERT_EQ(txt_TacSaveName->GetText(), "");
    gamewindow::Xdo("type --delay 30 '" + typed + "'");
    ASSERT_TRUE(framesUntil([&] { return txt_TacSaveName->GetText() == typed; })) << txt_TacSaveName->GetText();
    // Return ends the typing (a first press elsewhere would only end it).
    gamewindow::Xdo("key Return");
    ASSERT_TRUE(framesUntil([] { return txt_TacSaveName->gMode == vek_TTextField::IDLE_MODE; }));
    const std::string file = gSaveLoc + "Tactics/" + name + ".tac";
    // The notice is a modal box: its pass runs only while it is up.
    auto noticed = std::make_shared<bool>(false);
    clickInModalBoxes([noticed] {
        *noticed = true;
        return btn_MessageBox_Yes;
    });
    click(middle(btn_tacsave));
    ASSERT_TRUE(framesUntil([&] { return std::filesystem::exists(file) && bMessageBoxIsUp == 0; }, 600))
;
    EXPECT_EQ(txt_TacSaveName->GetText(), name);
    stopModalClicks();
    EXPECT_TRUE(*noticed);
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(TFormation::kCells));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "1"), 10);
        EXPECT_EQ(lines[static_cast<std::size_t>(empty)], "1");
        EXPECT_EQ(lines[static_cast<std::size_t>(picked)], "0");
    }
    const int saved = count("SELECT id FROM formation WHERE name = 'WindowShape'");
    ASSERT_GT(saved, 0);
    EXPECT_EQ(cmb_TacticSelect->SelectedText(), name);

    // Choosing tactics in the box: another one, then his own again.
    const int other = itemNamed(cmb_TacticSelect, "4-5-1");
    ASSERT_GE(other, 0);
    ASSERT_NO_FATAL_FAILURE(choose(cmb_TacticSelect, other));
    const int otherId = static_cast<int>(cmb_TacticSelect->GetData(other));
    ASSERT_TRUE(framesUntil([&] {
        return count("SELECT preferredformation FROM person WHERE id = " + me) == otherId;
    }));
    const int own = itemNamed(cmb_TacticSelect, name);
    ASSERT_GE(own, 0);
    ASSERT_NO_FATAL_FAILURE(choose(cmb_TacticSelect, own));
    ASSERT_TRUE(framesUntil([&] {
        return count("SELECT preferredformation FROM person WHERE id = " + me) == saved;
    }));
    EXPECT_EQ(ViewClub->m_Formation->m_Name, name);
    EXPECT_EQ(ViewClub->m_Formation->m_TacPos[static_cast<std::size_t>(empty)], 1);

    // The navigation's Awards button.
    click(middle(btn_Awards));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "awardscreen"; }));
    ASSERT_GT(tbl_Achievements->CountItems(), 10);
    EXPECT_EQ(tbl_AwardsClub->GetPanel()->gHidden, 0);
    {
        const gamewindow::Shot shot = screenshot("tactics_awards_wtest");
        ASSERT_TRUE(shot.ok());
        // The achievements' rows carry text and pictures.
        vek_TTable* t = tbl_Achievements;
        const int x0 = t->GetPanel()->gX + static_cast<int>(t->gX), y0 = t->GetPanel()->gY + static_cast<int>(t->gY);
        int marks = 0;
        for (int y = y0; y < y0 + 80; ++y)
            for (int x = x0; x < x0 + 200; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                marks += c.r + c.g + c.b > 600 || c.r + c.g + c.b < 120;
            }
        EXPECT_GT(marks, 100);
    }
}

} // namespace
