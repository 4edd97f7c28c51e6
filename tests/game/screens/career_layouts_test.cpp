// The career screens' layouts as the game loads them: no panel of a screen
// lies over another unless the screen shows them in turn or the code places
// one of them elsewhere on that screen (the exceptions, each with its
// reason), and no table drops the pictures its rows carry because its rows
// are too low for them.
#include "gui/gadget_find.h"
#include "gui/toolkit.h"
#include "platform/image.h"
#include "support/test_support.h"
#include "gui/gui_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Exception {
    const char* screen;
    const char* first;
    const char* second;
    const char* why;
};

// Pairs that may lie over each other in the layouts: on that screen the
// code places one of them elsewhere, or the two are shown in turn.
const Exception kExceptions[] = {
    {"clubscreen", "clubprofile", "clubpersonalities", "the club screen's profile stands at (10, 70), 515 wide"},
    {"clubscreen", "clubprofile", "tacticspanel", "the club screen's profile stands at (10, 70), 515 wide"},
    {"clubscreen", "clubpersonalities", "tacticspanel", "the squad-selection view shows tactics for personalities"},
    {"contractscreen", "pan_contractoffer", "pan_finances", "the contract screen's budget stands at (535, 70)"},
    {"incidentscreen", "pan_incident", "personhealth", "the incident screen's health panel stands at (540, 310)"},
    {"incidentscreen", "pan_incident", "pan_finances", "the incident screen's budget stands at (540, 70)"},
    {"incidentscreen", "pan_incident", "pan_sponsors", "the incident screen's sponsors stand at (490, 323)"},
    {"optionscreen", "savegamepanel", "optionpanelgeneral", "the options screen's save panel stands at (405, 70)"},
    {"optionscreen", "savegamepanel", "optionpanelwindow", "the options screen's save panel stands at (405, 70)"},
    {"personscreen", "clubsquad", "personabilities", "the person screen's squad stands at (275, 310)"},
    {"personscreen", "clubsquad", "personstats", "the person screen shows squad or statistics in turn"},
    {"personscreen", "clubsquad", "personcontract", "the person screen shows squad or contract in turn"},
    {"searchscreen", "searchresultpanel", "personprofile", "the search screen's profile card stands at (535, 310)"},
    {"trainingscreen", "trainingchallenge", "personprofile", "the challenge's briefing, hidden but while it is played"},
    {"trainingscreen", "trainingchallenge", "personhealth", "the challenge's briefing, hidden but while it is played"},
    {"trainingscreen", "trainingchallenge", "trainingpanel", "the challenge's briefing, hidden but while it is played"},
    {"trainingscreen", "trainingchallenge", "personabilities", "the challenge's briefing, hidden but while it is played"},
    {"trainingscreen", "trainingchallenge", "personhealth2", "the challenge's briefing, hidden but while it is played"},
};

std::string Key(const std::string& screen, const std::string& a, const std::string& b)
{
    return screen + ":" + std::min(a, b) + "/" + std::max(a, b);
}

bool Over(const vek_TPanel& a, const vek_TPanel& b)
{
    return a.gX < b.gX + b.gW && b.gX < a.gX + a.gW && a.gY < b.gY + b.gH && b.gY < a.gY + a.gH;
}

class CareerLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(guitest::LoadGameLayouts()); }
    void TearDown() override { vek_GUI::Reset(); }
};

TEST_F(CareerLayoutsTest, NoPanelOfACareerScreenLiesOverAnotherButTheListedOnes)
{
    std::set<std::string> allowed;
    for (const Exception& e : kExceptions) allowed.insert(Key(e.screen, e.first, e.second));
    std::set<std::string> used;
    int screens = 0;
    for (const auto& screen : vek_GUI::gScreens) {
        if (screen->gFamily != "career") continue;
        ++screens;
        const auto& panels = screen->gPanels;
        for (size_t i = 0; i < panels.size(); ++i)
            for (size_t j = i + 1; j < panels.size(); ++j) {
                if (panels[i]->gHidden || panels[j]->gHidden || !Over(*panels[i], *panels[j])) continue;
                const std::string key = Key(screen->gName, panels[i]->gName, panels[j]->gName);
                EXPECT_TRUE(allowed.count(key)) << key;
                used.insert(key);
            }
    }
    EXPECT_GE(screens, 10);
    // Every exception is still needed.
    for (const std::string& key : allowed) EXPECT_TRUE(used.count(key)) << key << " no longer overlaps";
}

// A table and the pictures its rows carry (in the column the code puts them
// in, with the picture width the code gives that column, 0: the layout's).
struct TablePictures {
    const char* table;
    int column;
    int imageWidth;
    std::vector<const char*> pictures;
};

const TablePictures kTablePictures[] = {
    {"pan_achievements/tbl_achievements", 0, 0,
     {"Skin/Graphics/Buttons/AchievementYes.png", "Skin/Graphics/Buttons/AchievementNo.png"}},
    {"personstats/tbl_playerstats", 0, 0, {"Skin/Graphics/Buttons/tbl_Red.png", "Skin/Graphics/Buttons/tbl_Yel.png"}},
    {"clubsquad/tbl_squad", 1, 6,
     {"Skin/Graphics/Buttons/tbl_Inj.png", "Skin/Graphics/Buttons/tbl_Red.png", "Skin/Graphics/Buttons/tbl_Yel.png",
      "Skin/Graphics/Buttons/tbl_Int.png"}},
};

TEST_F(CareerLayoutsTest, NoTableDropsThePicturesOfItsRows)
{
    for (const TablePictures& t : kTablePictures) {
        auto* table = dynamic_cast<vek_TTable*>(vek_FindGadget(t.table));
        ASSERT_TRUE(table) << t.table;
        if (t.imageWidth > 0) table->SetImageWidth(t.column, t.imageWidth);
        for (const char* file : t.pictures) {
            const ImagePtr picture = LoadImage(testsupport::dataDir() + file);
            ASSERT_TRUE(picture) << file;
            table->ClearItems();
            std::vector<std::string> texts(static_cast<size_t>(t.column) + 1, "text");
            std::vector<ImagePtr> images(static_cast<size_t>(t.column) + 1);
            images[static_cast<size_t>(t.column)] = picture;
            table->AddItem(texts, 0, {}, images);
            const vek_TTableItem* item = table->GetItem(0);
            ASSERT_TRUE(item);
            ASSERT_GT(item->GetAllImages().size(), static_cast<size_t>(t.column)) << t.table;
            EXPECT_TRUE(item->GetAllImages()[static_cast<size_t>(t.column)])
                << t.table << ": " << file << " (" << ImageWidth(picture) << " x " << ImageHeight(picture)
                << ") dropped by rows of " << table->gIH;
        }
    }
}

// Tables whose columns must all stand inside their panel (no scrolling
// sideways): the last column's right edge within the panel's width.
TEST_F(CareerLayoutsTest, CompactTablesFitTheirPanels)
{
    const std::pair<const char*, size_t> tables[] = {{"personabilities/tbl_playerabilities", 10},
                                                     {"personstats/tbl_playerstats", 14}};
    for (const auto& [path, columns] : tables) {
        auto* table = dynamic_cast<vek_TTable*>(vek_FindGadget(path));
        ASSERT_TRUE(table) << path;
        int right = static_cast<int>(table->gX) - 3;
        for (const auto& column : table->gColumns) right += column->gWidth + 3;
        ASSERT_TRUE(table->gParent);
        EXPECT_LE(right, static_cast<int>(table->gParent->gW) - 4) << path;
        EXPECT_EQ(table->gColumns.size(), columns) << path;
    }
}

} // namespace
