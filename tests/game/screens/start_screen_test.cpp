// The start screen's handlers on the null platform: the careers and replays
// listed from the save folder, deleting with the question, and the start
// buttons as a mode switch.
#include "start_screen_test_support.h"

#include "app/applog.h"
#include "game/model/replay_data.h"
#include "platform/filesystem.h"
#include "platform/stream.h"
#include "support/test_support.h"

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::writeFile;

std::vector<std::string> Rows(vek_TTable* table)
{
    std::vector<std::string> rows;
    for (int r = 0; r < table->CountItems(); ++r) {
        std::string row;
        for (const auto& text : table->GetAllText(r)) row += (row.empty() ? "" : "|") + text;
        rows.push_back(row);
    }
    return rows;
}

// A replay header as the game writes it ("Tom Table", AAA v BBB, 2-1), cut
// after keep bytes when keep is not negative.
void WriteReplay(const std::string& path, long keep)
{
    TReplayHeaderData h;
    h.pname = "Tom Table";
    h.sixname1 = "AAA";
    h.sixname2 = "BBB";
    h.scr1 = 2;
    h.scr2 = 1;
    std::ostringstream bytes;
    WriteReplayHeaderData(bytes, h);
    std::string all = bytes.str();
    if (keep >= 0) all.resize(static_cast<size_t>(keep));
    StreamPtr out = WriteStream(path);
    ASSERT_TRUE(out);
    out->WriteBytes(all);
    out->Close();
}

TEST_F(StartScreenTest, TheLoadTableListsOnlyCareers)
{
    MakeSave(save() + "QuickMatch.db", 2009, 1, 1);     // the program's own file
    MakeSave(save() + "quickmatch.db", 2010, 3, 7);     // a career of that name in other letters
    MakeSave(save() + "Zed.db", 2008, 12, 25);
    MakeSave(save() + "NoRow.db", 2008, 6, 1, 2);       // no gamedata row 1
    {
        TSQLiter other;
        ASSERT_EQ(other.Open(save() + "NoTable.db", 1), SQLITE_OK);
        other.Query("CREATE TABLE club(id INTEGER)");
    }
    writeFile(save() + "Broken.db", "this is no database at all, only text");
    MakeSave(save() + "Zed.bak", 2008, 1, 1);
    writeFile(save() + "Notes.txt", "text");
    fs::create_directories(save() + "Folder.db");

    ButtonLoadGamePanel();
    EXPECT_EQ(Rows(tbl_LoadGame_Load), (std::vector<std::string>{"Zed|25 Dec 2008", "quickmatch|07 Mar 2010"}));
    EXPECT_EQ(tbl_LoadGame_Load->SelectedItem(), 0);
    ASSERT_TRUE(lbl_LoadGame_None);
    EXPECT_EQ(lbl_LoadGame_None->gHidden, 1);
    // Listing opens nothing on the program's connection.
    EXPECT_FALSE(db.IsOpen());
    // Nothing listed was changed: no journal left behind.
    EXPECT_FALSE(FileExists(save() + "Zed.db-wal"));
}

TEST_F(StartScreenTest, AnEmptyOrMissingSaveFolderListsNothing)
{
    ButtonLoadGamePanel();
    EXPECT_EQ(tbl_LoadGame_Load->CountItems(), 0);
    // The empty list says how a career is made.
    ASSERT_TRUE(lbl_LoadGame_None);
    EXPECT_EQ(lbl_LoadGame_None->gHidden, 0);
    EXPECT_EQ(lbl_LoadGame_None->GetText(), GetLocaleText("START_NoCareer"));
    ButtonLoadGamePanel();
    fs::remove_all(save());
    ButtonLoadGamePanel();
    EXPECT_EQ(tbl_LoadGame_Load->CountItems(), 0);
}

TEST_F(StartScreenTest, DeletingAsksFirstAndRemovesTheCareerWithItsFiles)
{
    MakeSave(save() + "Alpha.db", 2008, 7, 1);
    for (const char* extra : {"Alpha.db-wal", "Alpha.db-shm"}) writeFile(save() + extra, "");
    MakeSave(save() + "Alpha.bak", 2008, 6, 1);
    MakeSave(save() + "Beta.db", 2008, 7, 2);
    ButtonLoadGamePanel();
    ASSERT_EQ(tbl_LoadGame_Load->CountItems(), 2);

    struct Case {
        int answer;
        const char* name;
        bool gone;
    };
    for (const Case& c : {Case{0, "Alpha", false}, Case{1, "Alpha", true}, Case{1, "Beta", true}}) {
        SCOPED_TRACE(std::string(c.name) + " answered " + std::to_string(c.answer));
        screens_.answer = c.answer;
        screens_.asked.clear();
        tbl_LoadGame_Load->SelectItem(0);
        Press(btn_LoadGame_Del);
        EXPECT_EQ(screens_.asked, (std::vector<std::string>{std::string("CMESSAGE_DELETE:") + c.name}));
        const std::string base = save() + c.name;
        for (const std::string& file : {base + ".db", base + ".bak", base + ".db-wal", base + ".db-shm"})
            if (c.gone)
                EXPECT_FALSE(FileExists(file)) << file;
        if (!c.gone) {
            EXPECT_TRUE(FileExists(base + ".db"));
            EXPECT_TRUE(FileExists(base + ".bak"));
        }
    }
    EXPECT_EQ(tbl_LoadGame_Load->CountItems(), 0);
    // Nothing selected: no question.
    screens_.asked.clear();
    Press(btn_LoadGame_Del);
    EXPECT_TRUE(screens_.asked.empty());
}

TEST_F(StartScreenTest, ReplayHeadersSoundOrShort)
{
    const std::string replays = gSaveLoc + "Replays/";
    fs::create_directories(replays);
    WriteReplay(replays + "Final.rep", -1);
    // Inside the second score; inside the second line.
    WriteReplay(replays + "Cut.rep", 11 + 5 + 5 + 6);
    WriteReplay(replays + "Lines.rep", 11 + 3);
    writeFile(replays + "Other.txt", "x");

    std::string error;
    const auto header = ReadReplayHeader(replays + "Final.rep", error);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->player, "Tom Table");
    EXPECT_EQ(header->team1, "AAA");
    EXPECT_EQ(header->team2, "BBB");
    EXPECT_EQ(header->score1, 2);
    EXPECT_EQ(header->score2, 1);
    EXPECT_FALSE(ReadReplayHeader(replays + "Cut.rep", error));
    EXPECT_NE(error.find("away score"), std::string::npos) << error;
    EXPECT_FALSE(ReadReplayHeader(replays + "Lines.rep", error));
    EXPECT_NE(error.find("home side's name"), std::string::npos) << error;
    EXPECT_FALSE(ReadReplayHeader(replays + "Missing.rep", error));

    ButtonReplays();
    EXPECT_EQ(Rows(tbl_LoadReplay), (std::vector<std::string>{"Final|AAA v BBB|2-1"}));

    // Deleting a replay asks as well.
    screens_.answer = 1;
    Press(btn_LoadReplay_Del);
    EXPECT_FALSE(FileExists(replays + "Final.rep"));
    EXPECT_EQ(tbl_LoadReplay->CountItems(), 0);
}

TEST_F(StartScreenTest, AMissingReplayFolderIsMadeNotFatal)
{
    fs::remove_all(gSaveLoc + "Replays");
    ButtonReplays();
    EXPECT_EQ(tbl_LoadReplay->CountItems(), 0);
    EXPECT_EQ(FileType(gSaveLoc + "Replays"), FILETYPE_DIR);
}

TEST_F(StartScreenTest, TheStartButtonsSwitchOnePanelAtATime)
{
    SetUpScreen_StartGame();
    EXPECT_EQ(vek_ScreenName(), "startscreen");
    EXPECT_NE(lbl_Version->GetText().find("v"), std::string::npos);
    for (vek_TPanel* p : {pan_LoadGame, pan_LoadReplay, pan_QuickMatch}) EXPECT_NE(p->gHidden, 0);

    Press(btn_NewGame_Load);
    EXPECT_EQ(pan_LoadGame->gHidden, 0);
    for (vek_TButton* b : {btn_NewGame_New, btn_NewGame_QuickMatch, btn_NewGame_Replays}) EXPECT_EQ(b->gAlpha, 0.5f);
    EXPECT_EQ(btn_NewGame_Load->gAlpha, 1.0f);
    // Dimmed buttons do nothing.
    Press(btn_NewGame_Replays);
    Press(btn_NewGame_QuickMatch);
    Press(btn_NewGame_New);
    EXPECT_NE(pan_LoadReplay->gHidden, 0);
    EXPECT_NE(pan_QuickMatch->gHidden, 0);
    EXPECT_EQ(vek_ScreenName(), "startscreen");
    EXPECT_FALSE(db.IsOpen());
    // Its own button closes it.
    Press(btn_NewGame_Load);
    EXPECT_NE(pan_LoadGame->gHidden, 0);
    for (vek_TButton* b : {btn_NewGame_New, btn_NewGame_QuickMatch, btn_NewGame_Replays}) EXPECT_EQ(b->gAlpha, 1.0f);
    Press(btn_NewGame_Replays);
    EXPECT_EQ(pan_LoadReplay->gHidden, 0);
    EXPECT_EQ(btn_NewGame_Load->gAlpha, 0.5f);
    // The set-up closes whatever was open.
    SetUpScreen_StartGame();
    EXPECT_NE(pan_LoadReplay->gHidden, 0);
    EXPECT_EQ(btn_NewGame_Load->gAlpha, 1.0f);
}

TEST_F(StartScreenTest, TheImageButtonsStandOnTheBottomBar)
{
    ASSERT_TRUE(pan_Copyright);
    const int w = static_cast<int>(pan_Copyright->gW);
    int n = 1;
    for (vek_TButton* b : {btn_WebUpdate, btn_WebGoals, btn_WebForum, btn_WebHome}) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->gParent, pan_Copyright);
        EXPECT_EQ(static_cast<int>(b->gX), w - 23 * n++);
        EXPECT_EQ(b->gW, 16);
    }
    ASSERT_TRUE(btn_Exit);
    EXPECT_EQ(btn_Exit->gParent, pan_Exit);
}

// The buttons the set-up makes itself are gone with their GUI: a reset
// clears them (the help button was left pointing at its freed gadget, whose
// tip the next set-up wrote over).
TEST_F(StartScreenTest, AResetLeavesNoMadeButtonBehind)
{
    ASSERT_TRUE(btn_StartHelp);
    vek_GUI::Reset();
    for (vek_TButton* b : {btn_WebUpdate, btn_WebGoals, btn_WebForum, btn_WebHome, btn_Exit, btn_StartHelp})
        EXPECT_EQ(b, nullptr);
}

} // namespace
