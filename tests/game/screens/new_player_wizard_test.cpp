// The new-player wizard's walk, its checks and the details, looks and build
// screens, on the null backend with the small test world.
#include "new_player_test_support.h"

#include "game/world/training.h"
#include "game/career/career_database.h"
#include "platform/filesystem.h"

#include <filesystem>
#include <tuple>

namespace {

using namespace newplayertest;

// Follows the wizard through its whole order and back out. The recorded views are cleared before
// each step, so every step is held to exactly one change of the globe.
TEST_F(NewPlayerTest, WalkForwardAndBackWithTheGlobeViewOfEachStep)
{
    ButtonNewGame();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen1");
    EXPECT_EQ(dbGame, "NewSaveFile");
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(preview_.created, 1);
    // A failed check moves nothing.
    screens_.views.clear();
    // The names are still empty, so the check of screen 1 fails and the globe must not be asked
    // for a new view either.
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "newplayerscreen1");
    EXPECT_TRUE(screens_.views.empty());

    fillScreen1();
    // The stub of the leagues screen stops the walk on screen 5.
    const std::vector<std::pair<std::string, int>> forward = {
        {"newplayerscreen2", 2}, {"newplayerscreen3", 2}, {"newplayerscreen7", 2},
        {"newplayerscreen6", 2}, {"newplayerscreen4", 2}, {"newplayerscreen5", 3}};
    for (const auto& [screen, view] : forward) {
        screens_.views.clear();
        ButtonForward();
        ASSERT_EQ(vek_ScreenName(), screen);
        ASSERT_EQ(screens_.views.size(), 1u) << screen;
        EXPECT_EQ(screens_.views[0], view) << screen;
    }

    // The exact reverse of the way forward, ending on screen 1. Going back from screen 5 also
    // returns the globe from view 3 to view 2.
    const std::vector<std::string> back = {"newplayerscreen4", "newplayerscreen6", "newplayerscreen7",
                                           "newplayerscreen3", "newplayerscreen2", "newplayerscreen1"};
    for (const auto& screen : back) {
        screens_.views.clear();
        ButtonBack();
        ASSERT_EQ(vek_ScreenName(), screen);
        EXPECT_EQ(screens_.views, std::vector<int>{2}) << screen;
    }
    // Screen 1 kept what was typed.
    EXPECT_EQ(txt_NewPlayer_LName->GetText(), "O'Connor-Ñúñez");

    screens_.views.clear();
    // Back on screen 1 leaves the wizard altogether: the database is closed and the preview freed
    // once, matching the single Create.
    ButtonBack();
    EXPECT_EQ(vek_ScreenName(), "startscreen");
    EXPECT_EQ(screens_.views, std::vector<int>{3});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(preview_.freed, 1);
    // Nothing holds the new career's file any more.
    std::error_code ec;
    // remove returns true only if the file was there and could be deleted. On Windows a handle
    // left open would make it fail, so this checks the closing too.
    EXPECT_TRUE(std::filesystem::remove(gSaveLoc + "Save/NewSaveFile.db", ec)) << ec.message();
}

TEST_F(NewPlayerTest, BackOnAnotherScreenDoesNothing)
{
    // The home screen is not a step of the wizard, so neither button finds a neighbour to move to.
    vek_SetScreen("homescreen", 1);
    ButtonBack();
    ButtonForward();
    EXPECT_EQ(vek_ScreenName(), "homescreen");
}

TEST_F(NewPlayerTest, DetailsOk1NamesNationalityAndTheDayCorrection)
{
    ButtonNewGame();
    ASSERT_EQ(cmb_NewPlayer_FirstNat->CountItems(), 6);
    // Fewer than 66 nations: the world's first nation (England) is chosen.
    EXPECT_EQ(cmb_NewPlayer_FirstNat->SelectedItem(), 2);
    EXPECT_EQ(cmb_NewPlayer_FirstNat->GetText(2), "English");

    // One run of the check: the two names, the nationality item or -1 for an emptied box, then the
    // expected result and label colours.
    struct Case {
        const char* first;
        const char* last;
        int nation;
        bool passes;
        std::array<int, 3> nameColour, natColour;
    };
    // Either name alone is enough; only both empty fails. The case that empties the nationality
    // box stands last, since no later case could select an item in it.
    const Case cases[] = {
        {"", "Smith", 0, true, kWhite, kWhite},
        {"John", "", 0, true, kWhite, kWhite},
        {"", "", 0, false, kRed, kWhite},
        {"John", "Smith", -1, false, kWhite, kRed},
    };
    for (const Case& c : cases) {
        txt_NewPlayer_FName->SetText(c.first);
        txt_NewPlayer_LName->SetText(c.last);
        if (c.nation >= 0)
            cmb_NewPlayer_FirstNat->SelectItem(c.nation);
        else
            cmb_NewPlayer_FirstNat->ClearItems();
        // The 5th of January exists in every year, so the date cannot influence the result and its
        // label has to stay white.
        cmb_NewPlayer_DOBMonth->SelectItem(0);
        cmb_NewPlayer_DOBDay->SelectItem(4);
        EXPECT_EQ(DetailsOk1(), c.passes ? 1 : 0) << c.first << "/" << c.last;
        EXPECT_EQ(colour(lbl_NewPlayer_FName), c.nameColour) << c.first << "/" << c.last;
        EXPECT_EQ(colour(lbl_NewPlayer_FirstNat), c.natColour);
        EXPECT_EQ(colour(lbl_NewPlayer_DOB), kWhite);
    }
}

TEST(NewPlayerNationality, PreselectionByPositionOrTheFirstNation)
{
    std::vector<std::string> big;
    // Builds 100 ids from 200 down to 101. With at least 66 entries the choice goes by position,
    // item 65, whatever id stands there.
    for (int id = 200; id > 100; --id) big.push_back(std::to_string(id));
    const std::pair<std::vector<std::string>, int> cases[] = {
        {big, 65},
        {{"22", "21", "1", "4"}, 2},
        {{"7"}, 0},
        {{}, -1},
    };
    // In the short list item 2 holds id "1". A list without that id falls back to item 0, and an
    // empty one gives -1, nothing selected.
    for (const auto& [ids, item] : cases) EXPECT_EQ(PreselectedNationalityItem(ids), item) << ids.size();
}

TEST_F(NewPlayerTest, DetailsOk1CorrectsDaysPastTheMonthsEnd)
{
    ButtonNewGame();
    fillScreen1();
    // month item, day item -> day item after the check, label colour
    const std::tuple<int, int, int, std::array<int, 3>> cases[] = {
        {1, 29, 28, kBlue}, {1, 30, 28, kBlue}, {1, 28, 28, kWhite}, {3, 30, 29, kBlue},
        {5, 30, 29, kBlue}, {8, 30, 29, kBlue}, {10, 30, 29, kBlue}, {0, 30, 30, kWhite},
        {11, 30, 30, kWhite}, {3, 29, 29, kWhite},
    };
    // Items count from 0, so month 1 is February and day item 29 is the 30th. {1, 29} becomes 28,
    // the 29th, in blue; {1, 28} stays as it is, so February is allowed 29 days.
    for (const auto& [month, day, after, mark] : cases) {
        cmb_NewPlayer_DOBMonth->SelectItem(month);
        cmb_NewPlayer_DOBDay->SelectItem(day);
        // A corrected day still passes: blue tells the user about the change, and only a missing
        // day is red and stops him.
        EXPECT_EQ(DetailsOk1(), 1) << month << "/" << day;
        EXPECT_EQ(cmb_NewPlayer_DOBDay->SelectedItem(), after) << month << "/" << day;
        EXPECT_EQ(colour(lbl_NewPlayer_DOB), mark) << month << "/" << day;
    }
    // No day chosen: red, fails.
    cmb_NewPlayer_DOBDay->ClearItems();
    EXPECT_EQ(DetailsOk1(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer_DOB), kRed);
}

TEST_F(NewPlayerTest, DetailsOk1SetsTheAllowancesByAgePassOrFail)
{
    ButtonNewGame();
    for (int age = 0; age <= 6; ++age) {
        cmb_NewPlayer_Age->SelectItem(age);
        txt_NewPlayer_FName->SetText(age % 2 ? "A" : "");   // passes or fails: the same allowances
        DetailsOk1();
        // Each age item adds 2 points to both totals: item 0 gives 40 and 20, item 6 gives 52 and
        // 32.
        EXPECT_EQ(totalpointsSkill, 40 + 2 * age);
        EXPECT_EQ(totalpointsFitTacTec, 20 + 2 * age);
    }
    // Screen 7's point labels follow: all sliders at 1 after the wizard began.
    EXPECT_EQ(lbl_NewPlayer_Fitness->GetText(), "Fitness Points: 28");
    EXPECT_EQ(lbl_NewPlayer_Skills->GetText(), "Skill Points: 44");
    // An emptied age box must not drop the totals to nothing: they read 52 and 32, the same as for
    // age item 6.
    cmb_NewPlayer_Age->ClearItems();
    DetailsOk1();
    EXPECT_EQ(totalpointsSkill, 52);
    EXPECT_EQ(totalpointsFitTacTec, 32);
}

TEST_F(NewPlayerTest, DetailsOk2And3MarkEachMissingChoice)
{
    ButtonNewGame();
    fillScreen1();
    ButtonForward();
    ASSERT_EQ(vek_ScreenName(), "newplayerscreen2");
    // Passes at once, because the screen preselects something in every box it checks.
    EXPECT_EQ(DetailsOk2(), 1);
    cmb_NewPlayer_Position->ClearItems();
    EXPECT_EQ(DetailsOk2(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer_Position), kRed);
    // Only the label of the emptied box turns red; the other two show that each choice is judged
    // by itself.
    EXPECT_EQ(colour(lbl_NewPlayer_Foot), kWhite);
    EXPECT_EQ(colour(lbl_NewPlayer_Side), kWhite);
    cmb_NewPlayer_Foot->ClearItems();
    cmb_NewPlayer_Side->ClearItems();
    EXPECT_EQ(DetailsOk2(), 0);
    for (vek_TLabel* l : {lbl_NewPlayer_Foot, lbl_NewPlayer_Position, lbl_NewPlayer_Side}) EXPECT_EQ(colour(l), kRed);

    // Fills the emptied boxes again with their preselections, as Forward would otherwise be held
    // on screen 2.
    SetUpScreen_NewPlayer2();
    ButtonForward();
    ASSERT_EQ(vek_ScreenName(), "newplayerscreen3");
    EXPECT_EQ(DetailsOk3(), 1);
    cmb_NewPlayer_EyeCol->ClearItems();
    EXPECT_EQ(DetailsOk3(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer_EyeCol), kRed);
    EXPECT_EQ(colour(lbl_NewPlayer_SkinCol), kWhite);
    EXPECT_EQ(colour(lbl_NewPlayer_HairCol), kWhite);
    cmb_NewPlayer_SkinCol->ClearItems();
    EXPECT_EQ(DetailsOk3(), 0);
    EXPECT_EQ(colour(lbl_NewPlayer_SkinCol), kRed);
}

TEST_F(NewPlayerTest, ScreensFillTheirBoxesWithThePreselections)
{
    ButtonNewGame();
    EXPECT_EQ(cmb_NewPlayer_DOBDay->CountItems(), 31);
    EXPECT_EQ(cmb_NewPlayer_DOBMonth->GetText(0), "January");
    EXPECT_EQ(cmb_NewPlayer_Age->CountItems(), 7);
    EXPECT_EQ(cmb_NewPlayer_Age->SelectedItem(), 0);
    EXPECT_EQ(lbl_NewPlayer_NName->GetText(), "Known As (Optional)");
    EXPECT_EQ(lbl_NewPlayer_BirthPlace->GetText(), "Place Of Birth (Optional)");
    fillScreen1();
    ButtonForward();
    EXPECT_EQ(cmb_NewPlayer_Foot->SelectedItem(), 1);
    EXPECT_EQ(cmb_NewPlayer_Position->CountItems(), 6);
    EXPECT_EQ(cmb_NewPlayer_Position->SelectedItem(), 5);
    EXPECT_EQ(cmb_NewPlayer_Side->SelectedItem(), 2);
    EXPECT_EQ(cmb_NewPlayer_SquadNo->SelectedItem(), 9);
    // The second position box is hidden and empty here, so the check of screen 2 cannot demand a
    // choice from it.
    EXPECT_EQ(cmb_NewPlayer_Position2->CountItems(), 0);
    EXPECT_EQ(cmb_NewPlayer_Position2->gHidden, 1);
    ButtonForward();
    // This box is hidden as well, but unlike the second position it keeps item 0 selected.
    EXPECT_EQ(cmb_NewPlayer_HairStyle->gHidden, 1);
    EXPECT_EQ(cmb_NewPlayer_HairStyle->SelectedItem(), 0);
    EXPECT_EQ(sld_NewPlayer_Height->GetValue(), 50);
    EXPECT_EQ(lbl_NewPlayer_HeightCm->GetText(), "Height: 180 cm");
    EXPECT_EQ(lbl_NewPlayer_WeightKg->GetText(), "Weight: 80 kg");
    // The caps his training will hold him to at 180 cm and 80 kg: 112 (a
    // full bar, abilities end at 100) and 63.
    EXPECT_EQ(prg_MaxAcceleration->GetValue(), 100);
    EXPECT_EQ(prg_MaxStrength->GetValue(), 63);
    // No event of the refills is left for the dispatcher.
    EXPECT_EQ(vek_EventQueueSize(), 0);
}

TEST_F(NewPlayerTest, SeededRunsNeverPreselectTheFirstDay)
{
    // The preselected birthday is random, so 40 seeds are tried. The day item must lie from 1 to
    // 30, that is from the 2nd to the 31st.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        SetUpScreen_NewPlayer1();
        ASSERT_GE(cmb_NewPlayer_DOBDay->SelectedItem(), 1) << seed;
        ASSERT_LE(cmb_NewPlayer_DOBDay->SelectedItem(), 30) << seed;
        ASSERT_GE(cmb_NewPlayer_DOBMonth->SelectedItem(), 0) << seed;
        // Closes the database after every round, so that the next set-up does not begin with one
        // left open.
        db.Close();
    }
}

TEST_F(NewPlayerTest, BuildConversionsAndCaps)
{
    // Both ends and the middle of the sliders, which start at 1 and not at 0: 1 is 160 cm and 60
    // kg, 50 is 180 and 80, 100 is 200 and 100.
    for (const auto& [slider, cm, kg] : {std::tuple{1, 160, 60}, {50, 180, 80}, {100, 200, 100}}) {
        EXPECT_EQ(ConvertSliderToHeight(slider), cm);
        EXPECT_EQ(ConvertSliderToWeight(slider), kg);
    }
    // The caps the daily training holds him to: 180 cm and 80 kg, then
    // 200 cm and 60 kg.
    EXPECT_EQ(NewPlayerMaxPace(50, 50), 115);
    EXPECT_EQ(NewPlayerMaxAcceleration(50, 50), 112);
    EXPECT_EQ(NewPlayerMaxStrength(50, 50), 63);
    EXPECT_EQ(NewPlayerMaxPace(100, 1), 125);
    EXPECT_EQ(NewPlayerMaxAcceleration(100, 1), 109);
    EXPECT_EQ(NewPlayerMaxStrength(100, 1), 66);
    // The wizard must promise the same caps that the training later applies. Mind the order of
    // arguments: the wizard's functions take height first, the training's take weight first.
    for (const auto& [height, weight] : {std::pair{1, 1}, {50, 50}, {100, 1}, {30, 90}}) {
        const int cm = ConvertSliderToHeight(height), kg = ConvertSliderToWeight(weight);
        EXPECT_EQ(NewPlayerMaxPace(height, weight), GetMaxPace(kg, cm));
        EXPECT_EQ(NewPlayerMaxAcceleration(height, weight), GetMaxAcceleration(kg, cm));
        EXPECT_EQ(NewPlayerMaxStrength(height, weight), GetMaxStrength(kg, cm));
    }
}

TEST_F(NewPlayerTest, DraggingTheHeightSliderMovesTheCapBarsThroughTheDispatcher)
{
    ButtonNewGame();
    fillScreen1();
    // Two steps, from screen 1 over screen 2 to the looks screen, both passing on the
    // preselections.
    ButtonForward();
    ButtonForward();
    ASSERT_EQ(vek_ScreenName(), "newplayerscreen3");
    // Read before the drag, since the test checks the direction of the change. Acceleration starts
    // as a full bar of 100 although its cap is 112, so it moves only once the cap falls below 100.
    const int accel = prg_MaxAcceleration->GetValue();
    const int strength = prg_MaxStrength->GetValue();
    sld_NewPlayer_Height->SetValue(100);
    // SetValue alone only queues the change; the dispatcher row of the slider is what updates the
    // bars, the label and the preview.
    CheckInput(nullptr);
    EXPECT_LT(prg_MaxAcceleration->GetValue(), accel);
    EXPECT_GT(prg_MaxStrength->GetValue(), strength);
    EXPECT_EQ(lbl_NewPlayer_HeightCm->GetText(), "Height: 200 cm");
    // The preview is scaled to the build: 2.0 m and 8.0 (80 kg) in yards x 20
    // over the model's depth 10, width 5 and height 4.
    EXPECT_NEAR(preview_.scale[1], 2.0f * 1.094f * 20 / 10, 1e-3);
    EXPECT_NEAR(preview_.scale[0], 8.0f * 1.094f * 20 / 5, 1e-3);
    EXPECT_NEAR(preview_.scale[2], 8.0f * 1.094f * 20 / 4, 1e-3);
}

TEST_F(NewPlayerTest, PreviewChoicesOfTheLooks)
{
    // The file numbers are one above the items: skin item 4 is Skin5 and hair item 6 is Hair7. The
    // last argument is the squad number.
    const TNewPlayerDress skin5 = NewPlayerDressFor(4, 6, 0, 0, -1, 7);
    EXPECT_EQ(skin5.skinPath, gAppLoc + "Media/Player/Skin5.png");
    EXPECT_EQ(skin5.hairPath, gAppLoc + "Media/Player/Hair7.png");
    EXPECT_EQ(skin5.squadNumber, 7);
    EXPECT_TRUE(FileExists(skin5.skinPath));
    EXPECT_TRUE(FileExists(skin5.hairPath));
    // The default kit is rendered for club -1.
    EXPECT_EQ(skin5.kitPath, gSaveLoc + "Images/Temp/tempkit1_0.png");
    EXPECT_TRUE(FileExists(skin5.kitPath));
    // -1, nothing chosen, falls back to the first skin, while an item past the last one gives an
    // empty path.
    EXPECT_EQ(NewPlayerDressFor(-1, -1, 0, 0, -1, 1).skinPath, gAppLoc + "Media/Player/Skin1.png");
    EXPECT_EQ(NewPlayerDressFor(5, 7, 0, 0, -1, 1).skinPath, "");
    EXPECT_EQ(NewPlayerDressFor(5, 7, 0, 0, -1, 1).hairPath, "");
    EXPECT_EQ(NewPlayerEyeColourCode(0), 14);
    EXPECT_EQ(NewPlayerEyeColourCode(1), 12);
    EXPECT_EQ(NewPlayerEyeColourCode(2), 16);
    // An item past the three eye colours gives -1 instead of a code.
    EXPECT_EQ(NewPlayerEyeColourCode(3), -1);

    // A looks box chosen through the dispatcher redresses with the squad number.
    ButtonNewGame();
    fillScreen1();
    ButtonForward();
    ButtonForward();
    // Forgets what was worn while the screens were set up, so that the single dress counted below
    // comes from the new skin choice.
    preview_.dresses.clear();
    cmb_NewPlayer_SkinCol->SelectItem(4);
    CheckInput(nullptr);
    ASSERT_EQ(preview_.dresses.size(), 1u);
    EXPECT_EQ(preview_.dresses[0].skinPath, gAppLoc + "Media/Player/Skin5.png");
    // The number comes from the squad box of screen 2, where item 9 is preselected and stands for
    // number 10.
    EXPECT_EQ(preview_.dresses[0].squadNumber, 10);
}

} // namespace
