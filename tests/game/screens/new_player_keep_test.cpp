// The wizard keeps what the user chose while he walks back and forth, and a
// second career starts from fresh entries; blanks around the names go; the
// starting, favourite and hated clubs' nations follow the nationality; a changed starting nation
// is included in screen 5's leagues on the way back to it.
#include "new_player_test_support.h"

#include "game/screens/save_game_panel.h"
#include "game/screens/selection_lists.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace newplayertest;

// Forward until the screen shows (the checks pass with the defaults).
void forwardTo(const std::string& screen)
{
    for (int step = 0; step < 8 && vek_ScreenName() != screen; ++step) ButtonForward();
    ASSERT_EQ(vek_ScreenName(), screen);
}

void backTo(const std::string& screen)
{
    for (int step = 0; step < 8 && vek_ScreenName() != screen; ++step) ButtonBack();
    ASSERT_EQ(vek_ScreenName(), screen);
}

TEST_F(NewPlayerTest, ChoicesStayAcrossBackAndForwardAndReachTheCareer)
{
    ButtonNewGame();
    fillScreen1();
    type(txt_NewPlayer_LName, "  Lund ");
    type(txt_NewPlayer_BirthPlace, " Leeds");
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen2"));
    EXPECT_EQ(txt_NewPlayer_LName->GetText(), "Lund");
    EXPECT_EQ(txt_NewPlayer_BirthPlace->GetText(), "Leeds");
    cmb_NewPlayer_Position->SelectItem(2);
    cmb_NewPlayer_SquadNo->SelectItem(3);
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen3"));
    cmb_NewPlayer_HairCol->SelectItem(2);
    cmb_NewPlayer_EyeCol->SelectItem(1);
    sld_NewPlayer_Height->SetValue(80);
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen6"));
    cmb_NewPlayer_Ego->SelectItem(0);
    vek_FlushEvents();
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen5"));
    txt_Options_SaveName->SetText("Mine");
    ASSERT_NO_FATAL_FAILURE(backTo("newplayerscreen1"));
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen5"));
    EXPECT_EQ(cmb_NewPlayer_Position->SelectedItem(), 2);
    EXPECT_EQ(cmb_NewPlayer_SquadNo->SelectedItem(), 3);
    EXPECT_EQ(cmb_NewPlayer_HairCol->SelectedItem(), 2);
    EXPECT_EQ(cmb_NewPlayer_EyeCol->SelectedItem(), 1);
    EXPECT_EQ(sld_NewPlayer_Height->GetValue(), 80);
    EXPECT_EQ(cmb_NewPlayer_Ego->SelectedItem(), 0);
    EXPECT_EQ(txt_Options_SaveName->GetText(), "Mine");
    const TNewCareer c = NewCareerFromWizard();
    EXPECT_EQ(c.positionIndex, 2);
    EXPECT_EQ(c.hairColIndex, 2);
    EXPECT_EQ(c.eyeColIndex, 1);
    EXPECT_EQ(c.heightSlider, 80);
    EXPECT_EQ(c.egoIndex, 0);
    EXPECT_EQ(c.lastName, "Lund");
}

TEST_F(NewPlayerTest, ASecondCareerStartsFromFreshEntries)
{
    ButtonNewGame();
    fillScreen1();
    type(txt_NewPlayer_NName, "Zed");
    type(txt_NewPlayer_BirthPlace, "Oslo");
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen2"));
    cmb_NewPlayer_Position->SelectItem(1);
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen7"));
    cmb_NewPlayer_SkillPreset->SelectItem(2);
    ComboNewPlayerPreset();
    ASSERT_NO_FATAL_FAILURE(backTo("startscreen"));

    ButtonNewGame();
    for (vek_TTextField* field : {txt_NewPlayer_FName, txt_NewPlayer_LName, txt_NewPlayer_NName, txt_NewPlayer_BirthPlace})
        EXPECT_EQ(field->GetText(), "") << field->gName;
    EXPECT_EQ(cmb_NewPlayer_SkillPreset->SelectedItem(), -1);
    for (vek_TSlider* slider : NewPlayerAbilitySliders()) EXPECT_EQ(slider->GetValue(), 1);
    fillScreen1();
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen2"));
    EXPECT_EQ(cmb_NewPlayer_Position->SelectedItem(), 5);
}

TEST_F(NewPlayerTest, TheStartingClubsNationFollowsTheNationalityAndItsLeagueIsIncluded)
{
    ButtonNewGame();
    fillScreen1();
    // The last nationality of the list: a nation other than the first one
    // with clubs when the world has one.
    const int last = cmb_NewPlayer_FirstNat->CountItems() - 1;
    cmb_NewPlayer_FirstNat->SelectItem(last);
    vek_FlushEvents();
    const std::string own = firstnatlist[static_cast<size_t>(last)];
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen4"));
    const auto at = std::find(nationlist.begin(), nationlist.end(), own);
    const int expected = at == nationlist.end() ? 0 : static_cast<int>(at - nationlist.begin());
    EXPECT_EQ(cmb_NewPlayer4_ClubNat->SelectedItem(), expected);
    // So do the favourite and the hated club's: their lists hold that
    // nation's clubs after "None", and none is chosen.
    std::vector<std::string> ownClubs = {"0"};
    ownClubs.insert(ownClubs.end(), clublist.begin(), clublist.end());
    for (const auto& [nation, clubs, ids] : {std::tuple{cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_FavClubTeam, &favlist},
                                             std::tuple{cmb_NewPlayer4_HateClubNat, cmb_NewPlayer4_HateClubTeam, &hatelist}}) {
        EXPECT_EQ(nation->SelectedItem(), expected) << nation->gName;
        EXPECT_EQ(*ids, ownClubs) << nation->gName;
        EXPECT_EQ(clubs->SelectedItem(), -1) << clubs->gName;
    }

    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen5"));
    ASSERT_EQ(includelist.size(), 1u);
    const std::string first = includelist[0];
    // Back to 4, another starting nation, forward: its league replaces the first.
    ButtonBack();
    const int other = cmb_NewPlayer4_ClubNat->SelectedItem() == 0 ? 1 : 0;
    cmb_NewPlayer4_ClubNat->SelectItem(other);
    UpdateClubCmb();
    vek_FlushEvents();
    ASSERT_NO_FATAL_FAILURE(forwardTo("newplayerscreen5"));
    ASSERT_EQ(includelist.size(), 1u);
    EXPECT_EQ(includelist[0], nationlist[static_cast<size_t>(other)]);
    EXPECT_NE(std::find(rejectlist.begin(), rejectlist.end(), first), rejectlist.end());
}

} // namespace
