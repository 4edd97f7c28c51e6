// The new-player wizard's clubs, leagues, personality and attribute screens,
// the save name and the finish's reading of the gadgets, on the null
// backend with the small test world.
#include "new_player_test_support.h"

#include "app/program_constants.h"
#include "game/career/save_names.h"
#include "game/screens/save_game_panel.h"
#include "game/screens/selection_lists.h"
#include "game/career/composition_root.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <fstream>

namespace {

using namespace newplayertest;

// Each test starts on the wizard's first screen with entries that pass its check. The league limit
// is a global that some tests change, so the fixture saves it and puts it back.
class NewPlayerLaterTest : public NewPlayerTest {
protected:
    void SetUp() override
    {
        NewPlayerTest::SetUp();
        // A failed ASSERT in the base SetUp ends only that function, so without this check the
        // wizard would start on layouts that never loaded.
        if (HasFatalFailure()) return;
        oldMaxLeagues_ = cMaxLeagues;
        ButtonNewGame();
        fillScreen1();
    }
    void TearDown() override
    {
        cMaxLeagues = oldMaxLeagues_;
        NewPlayerTest::TearDown();
    }
    // Forward until the screen, every check passing.
    void walkTo(const std::string& screen)
    {
        // From screen 1 the order is 2, 3, 7, 6, 4, 5, so six steps reach the last screen. The
        // bound ends the loop when a check keeps the wizard where it is, and the ASSERT then
        // reports the screen it stuck on.
        for (int i = 0; i < 7 && vek_ScreenName() != screen; ++i) ButtonForward();
        ASSERT_EQ(vek_ScreenName(), screen);
    }
    // Reads the first column from top to bottom, so comparing the result checks the sort order as
    // well as the contents.
    static std::vector<std::string> names(vek_TTable* table)
    {
        std::vector<std::string> out;
        for (int r = 0; r < table->CountItems(); ++r) out.push_back(table->GetText(r, 0));
        return out;
    }
    // Selects a row and calls the handler directly, without the dispatcher. The tests pass 1 for a
    // row of the included table and 2 for one of the rejected table.
    static void chooseRow(vek_TTable* table, int row, int which)
    {
        table->SelectItem(row);
        CheckLeagueIncRejLists(which);
    }
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so this default is what gets
    // written back when SetUp returned before saving the real limit.
    int oldMaxLeagues_ = 5;
};

TEST_F(NewPlayerLaterTest, ClubsScreenListsLeagueClubsAndReadsNoneAsZero)
{
    walkTo("newplayerscreen4");
    // England, Italy, Spain have clubs; England first by name.
    ASSERT_EQ(nationlist, (std::vector<std::string>{"1", "4", "2"}));
    EXPECT_EQ(cmb_NewPlayer4_ClubTeam->CountItems(), 16);
    EXPECT_EQ(cmb_NewPlayer4_ClubTeam->SelectedItem(), 0);
    // "None" takes item 0 of the box and id "0" takes the front of favlist, so a box item can
    // index favlist directly: item 2 is the second real club.
    EXPECT_EQ(cmb_NewPlayer4_FavClubTeam->GetText(0), "None");
    EXPECT_EQ(favlist.front(), "0");
    EXPECT_EQ(NewCareerFromWizard().favouriteClubId, 0);   // nothing chosen
    cmb_NewPlayer4_FavClubTeam->SelectItem(0);
    EXPECT_EQ(NewCareerFromWizard().favouriteClubId, 0);   // "None"
    cmb_NewPlayer4_FavClubTeam->SelectItem(2);
    EXPECT_EQ(NewCareerFromWizard().favouriteClubId, std::stoi(favlist[2]));
    EXPECT_EQ(DetailsOk4(), 1);

    // Italy's league is not played: no club to start at, the screen fails.
    db.Query("UPDATE competition SET rounds = 0 WHERE id = 41");
    // Item 1 is Italy, since nationlist[1] is "4". CheckInput hands the queued selection to the
    // dispatcher, which refills the club box for the new nation.
    cmb_NewPlayer4_ClubNat->SelectItem(1);
    CheckInput(nullptr);
    EXPECT_EQ(cmb_NewPlayer4_ClubTeam->CountItems(), 0);
    // An empty club box is read as id 0 instead of indexing an empty list.
    EXPECT_EQ(NewCareerFromWizard().clubId, 0);
    EXPECT_EQ(DetailsOk4(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer4_Club), kRed);
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen4");
}

TEST_F(NewPlayerLaterTest, LeaguesScreenIncludesRejectsAndKeepsNameOrder)
{
    // Set before the walk, because screen 5 shows the limit in its heading as the second number of
    // (1/5).
    cMaxLeagues = 5;
    walkTo("newplayerscreen4");
    // The starting nation must be chosen before screen 5 is entered: its league is the one found
    // included there, and the others are listed as rejected.
    cmb_NewPlayer4_ClubNat->SelectItem(2);   // Spain
    CheckInput(nullptr);
    walkTo("newplayerscreen5");
    EXPECT_EQ(names(tbl_SelectLeagues_Include), std::vector<std::string>{"Spain"});
    EXPECT_EQ(names(tbl_SelectLeagues_Reject), (std::vector<std::string>{"England", "Italy"}));
    EXPECT_EQ(tbl_SelectLeagues_Include->GetColumn(0)->gHeading, "Included Leagues (1/5)");
    EXPECT_EQ(txt_Options_SaveName->GetText(), "SaveGame");
    EXPECT_EQ(chk_SelectLeagues_QuickDb->GetState(), 1);

    // Rejecting the own nation: the notice, nothing changes.
    chooseRow(tbl_SelectLeagues_Include, 0, 1);
    // The refusal is known by its message key. The table's row and includelist both have to keep
    // Spain, whose id is "2".
    EXPECT_EQ(screens_.asked.back(), "CMESSAGE_CANNOTREJECTLEAGUE");
    EXPECT_EQ(includelist, std::vector<std::string>{"2"});

    // The rejected rows are England 0 and Italy 1. Taking row 1 first leaves England at row 0 for
    // the next call.
    chooseRow(tbl_SelectLeagues_Reject, 1, 2);   // Italy in
    chooseRow(tbl_SelectLeagues_Reject, 0, 2);   // England in
    // England went in last yet stands first, so an added league is placed by name and not
    // appended.
    EXPECT_EQ(names(tbl_SelectLeagues_Include), (std::vector<std::string>{"England", "Italy", "Spain"}));
    EXPECT_EQ(tbl_SelectLeagues_Include->GetColumn(0)->gHeading, "Included Leagues (3/5)");
    chooseRow(tbl_SelectLeagues_Include, 1, 1);  // Italy out again
    EXPECT_EQ(names(tbl_SelectLeagues_Include), (std::vector<std::string>{"England", "Spain"}));
    EXPECT_EQ(names(tbl_SelectLeagues_Reject), std::vector<std::string>{"Italy"});
    // The career gets nation ids in the order of the included table: England 1, then Spain 2.
    EXPECT_EQ(NewCareerFromWizard().includeNations, (std::vector<int>{1, 2}));
}

TEST_F(NewPlayerLaterTest, AtTheLimitNothingMoves)
{
    // With a limit of 1 the starting nation's own league already fills the list, so the first
    // attempt to add another must be turned away.
    cMaxLeagues = 1;
    walkTo("newplayerscreen5");
    chooseRow(tbl_SelectLeagues_Reject, 0, 2);
    EXPECT_EQ(includelist, std::vector<std::string>{"1"});
    EXPECT_EQ(rejectlist.size(), 2u);
    EXPECT_EQ(tbl_SelectLeagues_Include->GetColumn(0)->gHeading, "Included Leagues (1/1)");
}

TEST_F(NewPlayerLaterTest, SaveNamesAreCleanedAndReservedOnesFail)
{
    walkTo("newplayerscreen5");
    // The empty field shows by its label; a name the cleaning empties asks
    // for one; the program's own names say why they are refused.
    const std::pair<const char*, std::vector<std::string>> refused[] = {
        {"", {}},
        {"!!!", {"CMESSAGE_SAVENAMEEMPTY"}},
        {"QuickMatch", {"CMESSAGE_RESERVEDSAVENAME"}},
        {"newsavefile", {"CMESSAGE_RESERVEDSAVENAME"}},
        {"..\\..\\Save\\QuickMatch", {"CMESSAGE_SAVENAMECHANGED"}}};
    // Each pair is a typed name and the exact messages its check may give. The messages are
    // cleared every round, so one case cannot satisfy the next.
    for (const auto& [name, said] : refused) {
        screens_.asked.clear();
        txt_Options_SaveName->SetText(name);
        // This is the one name in the table that passes. Its dots and backslashes are dropped, and
        // what remains, SaveQuickMatch, is no longer equal to the reserved QuickMatch.
        const bool changed = std::string(name) == "..\\..\\Save\\QuickMatch";
        EXPECT_EQ(DetailsOk5(), changed ? 1 : 0) << name;
        EXPECT_EQ(colour(lbl_Options_SaveAs), changed ? kWhite : kRed) << name;
        EXPECT_EQ(screens_.asked, said) << name;
    }
    EXPECT_EQ(txt_Options_SaveName->GetText(), "SaveQuickMatch");
    // Every change the cleaning makes is said, once.
    screens_.asked.clear();
    txt_Options_SaveName->SetText("Zoë's Career!");
    // The apostrophe, the blank and the exclamation mark go, while the letter ë stays: cleaning is
    // not limited to ASCII letters.
    EXPECT_EQ(DetailsOk5(), 1);
    EXPECT_EQ(txt_Options_SaveName->GetText(), "ZoësCareer");
    EXPECT_EQ(colour(lbl_Options_SaveAs), kWhite);
    // The field now holds the cleaned name, so a second check finds nothing to change and adds no
    // second message.
    EXPECT_EQ(DetailsOk5(), 1);
    EXPECT_EQ(screens_.asked, std::vector<std::string>{"CMESSAGE_SAVENAMECHANGED"});
    // The 21 letters typed are cut to the first 16, ending at p.
    txt_Options_SaveName->SetText("Abcdefghijklmnopqrstu");
    DetailsOk5();
    EXPECT_EQ(txt_Options_SaveName->GetText(), "Abcdefghijklmnop");
}

TEST_F(NewPlayerLaterTest, AnExistingCareerAsksAndNoStaysWithEveryEntry)
{
    walkTo("newplayerscreen5");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Forward looks for it.
    std::ofstream(gSaveLoc + "Save/Taken.db") << "a career";
    txt_Options_SaveName->SetText("Taken");
    // 0 is the "No" answer of the recording port, whose default is 1.
    screens_.answer = 0;
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen5");
    EXPECT_EQ(screens_.asked.back(), "CMESSAGE_OVERWRITEFILE");
    EXPECT_EQ(txt_Options_SaveName->GetText(), "Taken");
    EXPECT_EQ(txt_NewPlayer_LName->GetText(), "O'Connor-Ñúñez");
    // After "No" the wizard still works on its own file, which stays open, and the existing career
    // keeps its contents.
    EXPECT_EQ(dbGame, "NewSaveFile");
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(testsupport::readFile(gSaveLoc + "Save/Taken.db"), "a career");
}

TEST_F(NewPlayerLaterTest, PersonalityAnswersArePreselectedAndMapped)
{
    walkTo("newplayerscreen6");
    for (vek_TComboBox* box : {cmb_NewPlayer_Ego, cmb_NewPlayer_Intelligence, cmb_NewPlayer_Flamboyance}) {
        EXPECT_EQ(box->CountItems(), 3);
        EXPECT_EQ(box->SelectedItem(), 1);
    }
    EXPECT_EQ(lbl_NewPlayer_Ego->GetText(), GetLocaleText("EGO_QUESTION"));
    EXPECT_EQ(DetailsOk6(), 1);
    // Emptying the box is how these tests get a state with nothing chosen, since a preselection is
    // otherwise present.
    cmb_NewPlayer_Ego->ClearItems();
    EXPECT_EQ(DetailsOk6(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer_Ego), kRed);
    EXPECT_EQ(colour(lbl_NewPlayer_Intelligence), kWhite);
}

TEST_F(NewPlayerLaterTest, PresetsSpendTheAllowancesByAge)
{
    // item, age item -> points left in the three groups
    for (int age : {0, 6}) {
        // The age sets the allowances, but only when DetailsOk1 runs, so it has to be called
        // before a preset is measured against them.
        cmb_NewPlayer_Age->SelectItem(age);
        DetailsOk1();
        for (int preset = 1; preset <= 4; ++preset) {
            cmb_NewPlayer_SkillPreset->SelectItem(preset);
            CheckInput(nullptr);
            // Each preset spends 20, 20 and 40 points. Age item 0 allows just that and leaves 0;
            // item 6 allows 32, 32 and 52 and leaves 12 in each group.
            const int left = age == 0 ? 0 : 12;
            EXPECT_EQ(totalpointsFitTacTec - GetFitnessSliderTotal(), left) << preset;
            EXPECT_EQ(totalpointsFitTacTec - GetTacTecSliderTotal(), left) << preset;
            EXPECT_EQ(totalpointsSkill - GetSkillSliderTotal(), left) << preset;
        }
    }
    // Item 0 sets every slider back to 1, the lowest value, which still costs a point each: four
    // in fitness, four in tactics and technique, eight in skills.
    cmb_NewPlayer_SkillPreset->SelectItem(0);
    CheckInput(nullptr);
    for (vek_TSlider* s : NewPlayerAbilitySliders()) EXPECT_EQ(s->GetValue(), 1);
    EXPECT_EQ(lbl_NewPlayer_Fitness->GetText(), "Fitness Points: " + std::to_string(totalpointsFitTacTec - 4));
    EXPECT_EQ(lbl_NewPlayer_TacTec->GetText(),
              "Tactical/Technical Points: " + std::to_string(totalpointsFitTacTec - 4));
    EXPECT_EQ(lbl_NewPlayer_Skills->GetText(), "Skill Points: " + std::to_string(totalpointsSkill - 8));
}

TEST_F(NewPlayerLaterTest, RaisingPaceLowersTheOthersInTurn)
{
    cmb_NewPlayer_Age->SelectItem(0);
    DetailsOk1();
    ASSERT_EQ(totalpointsFitTacTec, 20);
    // The three others hold 15 points, and pace at 1 makes 16 of the 20 allowed.
    for (vek_TSlider* s : {sld_NewPlayer_Fitness2, sld_NewPlayer_Fitness3, sld_NewPlayer_Fitness4}) s->SetValue(5);
    sld_NewPlayer_Fitness1->SetValue(1);
    // Drops the events of the preparation, so that the dispatcher sees only the drag being tested.
    vek_FlushEvents();
    // 17 + 15 is 32, 12 over the allowance. Three sliders going from 5 to 1 give back exactly 12,
    // and pace keeps its value.
    sld_NewPlayer_Fitness1->SetValue(17);
    CheckInput(nullptr);
    EXPECT_EQ(sld_NewPlayer_Fitness1->GetValue(), 17);
    for (vek_TSlider* s : {sld_NewPlayer_Fitness2, sld_NewPlayer_Fitness3, sld_NewPlayer_Fitness4})
        EXPECT_EQ(s->GetValue(), 1);
    EXPECT_EQ(prg_NewPlayer_Fitness1->GetValue(), 17);
    // In turn: from 6, 6, 6 acceleration gives first.
    for (vek_TSlider* s : {sld_NewPlayer_Fitness2, sld_NewPlayer_Fitness3, sld_NewPlayer_Fitness4}) s->SetValue(6);
    sld_NewPlayer_Fitness1->SetValue(1);
    vek_FlushEvents();
    sld_NewPlayer_Fitness1->SetValue(3);   // 21 points: one too many
    CheckInput(nullptr);
    EXPECT_EQ(sld_NewPlayer_Fitness2->GetValue(), 5);
    EXPECT_EQ(sld_NewPlayer_Fitness3->GetValue(), 6);
}

TEST_F(NewPlayerLaterTest, GoalkeeperRelabelsTheSkillBarsKeepingValues)
{
    walkTo("newplayerscreen2");
    sld_NewPlayer_Skills1->SetValue(9);
    // The bar's text is built from a label and the slider's value, and the label depends on the
    // chosen position.
    UpdateNewPlayerProgressBars();
    EXPECT_EQ(prg_NewPlayer_Skills1->gText, "Passing  9");
    cmb_NewPlayer_Position->SelectItem(0);
    // Checking screen 2 is what applies the new position to the bars. The goalkeeper gets other
    // skill names, the fitness names stay, and no value moves.
    DetailsOk2();
    EXPECT_EQ(prg_NewPlayer_Skills1->gText, "Distribution  9");
    EXPECT_EQ(prg_NewPlayer_Skills8->gText, "Bravery  1");
    EXPECT_EQ(prg_NewPlayer_Fitness1->gText, "Pace  1");
    EXPECT_EQ(sld_NewPlayer_Skills1->GetValue(), 9);
}

TEST_F(NewPlayerLaterTest, UnspentPointsAskYesPassesNoStays)
{
    walkTo("newplayerscreen7");
    // All sliders stand at 1, so points are left over and Forward has to ask. With "No" the wizard
    // stays on this screen.
    screens_.answer = 0;
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen7");
    EXPECT_EQ(screens_.asked.back(), "CMESSAGE_SKILLPOINTS");
    screens_.answer = 1;
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen6");
    // All points spent: no question.
    ButtonBack();
    cmb_NewPlayer_SkillPreset->SelectItem(2);
    CheckInput(nullptr);
    // Removes the earlier question, so the empty list below proves that this Forward asked
    // nothing.
    screens_.asked.clear();
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen6");
    EXPECT_TRUE(screens_.asked.empty());
}

TEST_F(NewPlayerLaterTest, GadgetsBecomeTheNewCareer)
{
    cmb_NewPlayer_DOBMonth->SelectItem(1);
    // Item 30 is the 31st, which February lacks. The check made when leaving screen 1 moves it to
    // item 28.
    cmb_NewPlayer_DOBDay->SelectItem(30);
    cmb_NewPlayer_Age->SelectItem(2);
    walkTo("newplayerscreen2");
    cmb_NewPlayer_Position->SelectItem(0);
    cmb_NewPlayer_SquadNo->SelectItem(0);
    walkTo("newplayerscreen3");
    cmb_NewPlayer_EyeCol->SelectItem(2);
    sld_NewPlayer_Height->SetValue(70);
    walkTo("newplayerscreen7");
    cmb_NewPlayer_SkillPreset->SelectItem(1);
    CheckInput(nullptr);
    // The preset leaves 4 points in each group at this age, so Forward asks here too. The walk
    // goes on because the port answers 1 by default.
    walkTo("newplayerscreen6");
    cmb_NewPlayer_Ego->SelectItem(0);
    cmb_NewPlayer_Intelligence->SelectItem(1);
    cmb_NewPlayer_Flamboyance->SelectItem(2);
    walkTo("newplayerscreen4");
    cmb_NewPlayer4_FavClubTeam->SelectItem(1);
    walkTo("newplayerscreen5");
    txt_Options_SaveName->SetText("Mine");
    vek_FlushEvents();

    // The career is read straight from the gadgets of all the screens, including those no longer
    // shown, so each must keep its state to the end.
    const TNewCareer c = NewCareerFromWizard();
    EXPECT_EQ(c.firstName, "Zoë");
    EXPECT_EQ(c.lastName, "O'Connor-Ñúñez");
    EXPECT_EQ(c.nationId, std::stoi(firstnatlist[0]));
    EXPECT_EQ(c.dobMonthIndex, 1);
    EXPECT_EQ(c.dobDayIndex, 28);   // corrected to the 29th
    EXPECT_EQ(c.ageIndex, 2);
    EXPECT_EQ(c.positionIndex, 0);
    EXPECT_EQ(c.squadNoIndex, 0);
    EXPECT_EQ(c.eyeColIndex, 2);
    EXPECT_EQ(c.heightSlider, 70);
    EXPECT_EQ(c.weightSlider, 50);
    EXPECT_EQ(c.egoIndex, 0);
    EXPECT_EQ(c.intelligenceIndex, 1);
    EXPECT_EQ(c.flamboyanceIndex, 2);
    // The keeper preset's bars (age 17: 24 and 44 points, the preset spends 20 and 40).
    EXPECT_EQ(c.abilities.pace, 6);
    EXPECT_EQ(c.abilities.stamina, 2);
    EXPECT_EQ(c.abilities.positioning, 8);
    EXPECT_EQ(c.abilities.shooting, 7);
    EXPECT_EQ(c.abilities.tackling, 3);
    EXPECT_EQ(c.clubId, std::stoi(clublist[0]));
    EXPECT_EQ(c.favouriteClubId, std::stoi(favlist[1]));
    // No disliked club was chosen, which reads as 0 just like an explicit "None".
    EXPECT_EQ(c.dislikedClubId, 0);
    EXPECT_EQ(c.includeNations, std::vector<int>{1});
    EXPECT_TRUE(c.quickDatabase);
    EXPECT_EQ(c.saveName, "Mine");
}

} // namespace

namespace {

using namespace newplayertest;

TEST_F(NewPlayerLaterTest, ForwardOnTheLeaguesScreenMakesTheCareer)
{
    InstallLogicServices();
    // Set once more after the services are installed, so that the recording port is the one in
    // place when Forward asks its questions.
    SetScreens(&screens_);
    walkTo("newplayerscreen4");
    // The id is taken while screen 4 is showing, to be compared with the club stored in the
    // finished career.
    const int club = std::stoi(clublist[0]);
    walkTo("newplayerscreen5");
    txt_Options_SaveName->SetText("My Career!");
    ButtonForward();
    // Fatal, because the queries below need the finished career. The recorded messages are printed
    // to show what stopped it.
    ASSERT_EQ(dbGame, "MyCareer") << testing::PrintToString(screens_.asked);
    EXPECT_TRUE(FileExists(gSaveLoc + "Save/MyCareer.db"));
    // The career must end up under the cleaned name alone, with the wizard's working file gone.
    EXPECT_FALSE(FileExists(gSaveLoc + "Save/NewSaveFile.db"));
    EXPECT_GE(preview_.freed, 1);
    EXPECT_EQ(testsupport::CareerRows("SELECT firstname, lastname, club FROM person WHERE id = " +
                                      std::to_string(PlayerId)),
              "Zoë|O'Connor-Ñúñez|" + std::to_string(club) + "\n");
    const std::vector<std::string> expected = {"CMESSAGE_NEWPLAYER_SETUP", "CMESSAGE_YOUTHCONTRACT"};
    // Looks for each key anywhere in the record, so other messages and their order do not matter.
    for (const auto& key : expected)
        EXPECT_NE(std::find(screens_.asked.begin(), screens_.asked.end(), key), screens_.asked.end()) << key;
    // His club has a manager: the welcome news.
    EXPECT_EQ(testsupport::CareerValue("SELECT count() FROM news WHERE content LIKE '%Welcome to the club%'"), 1);
}

} // namespace
