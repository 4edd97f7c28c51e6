// The options screen on a real career of the small test world, with the
// game's layouts and texts on the null backend: the fading volumes, the
// colour presets and transparency, the settings written at once, the
// preferred position and side with their refusals, the fixture scope and
// save as through the screen's own field and button.
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/career/save_names.h"
#include "game/model/currency.h"
#include "game/model/kit_colours.h"
#include "game/screens/options_screen.h"
#include "game/screens/options_volumes.h"
#include "game/screens/save_game_panel.h"
#include "game/season/day_loop.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

using testsupport::CareerValue;

class TAnswering : public TScreensPort {
public:
    int answer = 1;
    std::vector<std::string> keys, files;
    int Message(const std::string& key, const std::string& file, const std::string&, int) override
    {
        keys.push_back(key);
        files.push_back(file);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string& file, const std::string&, int) override
    {
        keys.push_back(key);
        files.push_back(file);
    }
};

class OptionsScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(career_.Create());
        SetScreens(&screens_);
        // A suite run before in the same process may have left a level or
        // another game speed: the fades below step at the default one.
        ResetMusicVolumeLevel();
        savedSpeed_ = {cGameSpeed, update_time};
        cGameSpeed = 10;
        update_time = 16;
        static bool loaded = false;
        if (!loaded) {
            LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
            loaded = true;
        }
        TCurrency::SetUpCurrencies();
        ASSERT_TRUE(guitest::LoadGameLayouts());
        MakeWindowHomeGlobals();
        SetUpOptionsGlobals();
        ClearDispatchTable();
        AddOptionsDispatchRows();
        vek_SetScreen("optionscreen", 0);
        ASSERT_EQ(vek_ScreenName(), "optionscreen");
        saved_ = {OpVolumeMusic, OpVolumeFX, Col1, Col2, Col3, Col4, OpPanelAlpha, OpCurrency, gFixtureSwitch};
    }
    void TearDown() override
    {
        OpVolumeMusic = saved_.music;
        OpVolumeFX = saved_.fx;
        Col1 = saved_.c1;
        Col2 = saved_.c2;
        Col3 = saved_.c3;
        Col4 = saved_.c4;
        OpPanelAlpha = saved_.alpha;
        OpCurrency = saved_.currency;
        gFixtureSwitch = saved_.scope;
        PlayerPrefPos = PlayerPrefSide = 0;
        vek_TButton::gButtonTips = 1;
        ShellHooks().matchEngineStatus = nullptr;
        ShellHooks().setUpBetAmounts = nullptr;
        ShellHooks().setGlobeActive = nullptr;
        chn_music = chn_fx = chn_CasinoAmbience = chn_Casino = nullptr;
        ResetMusicVolumeLevel();
        cGameSpeed = savedSpeed_.first;
        update_time = savedSpeed_.second;
        ClearDispatchTable();
        vek_GUI::Reset();
        SetScreens(nullptr);
    }

    // The user's person row.
    void setPlayer(const std::string& column, int value)
    {
        db.Execute("UPDATE person SET " + column + " = ? WHERE id = ?", value, PlayerId);
    }
    static int option(const std::string& column)
    {
        return CareerValue("SELECT " + column + " FROM gameoptions WHERE id = 1");
    }
    static void choose(vek_TComboBox* combo, int item)
    {
        ASSERT_NE(combo, nullptr);
        combo->SelectItem(item);
        CheckInput(nullptr);
    }
    static void toggle(vek_TCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        box->Toggle();
        vek_CreateEvent(vek_EventGadgetAction, box, box->GetState());
        CheckInput(nullptr);
    }
    static std::string hexOfKit(int code)
    {
        int r = -1, g = -1, b = -1;
        GetKitColour(code, r, g, b);
        char out[8];
        std::snprintf(out, sizeof out, "%02X%02X%02X", r, g, b);
        return out;
    }

    struct Saved {
        int music, fx;
        std::string c1, c2, c3, c4;
        float alpha;
        std::string currency;
        int scope;
    } saved_{};
    std::pair<float, int> savedSpeed_{};
    testsupport::TestCareer career_;
    TAnswering screens_;
};

TEST_F(OptionsScreenTest, SlidersBelowThreeAreSilentAndTheMusicFades)
{
    chn_music = AllocChannel();
    chn_fx = AllocChannel();
    chn_CasinoAmbience = AllocChannel();
    chn_Casino = AllocChannel();
    OpVolumeMusic = 80;
    OpVolumeFX = 60;
    SetUpScreen_Options();
    ASSERT_EQ(sld_Options_Music->GetValue(), 80);
    ASSERT_EQ(sld_Options_SoundFX->GetValue(), 60);

    // Effects to 2: silence; the music keeps its value.
    sld_Options_SoundFX->SetValue(2);
    CheckInput(nullptr);
    EXPECT_EQ(OpVolumeFX, 0);
    EXPECT_EQ(OpVolumeMusic, 80);
    for (const ChannelPtr& channel : {chn_fx, chn_CasinoAmbience, chn_Casino}) EXPECT_EQ(ChannelVolume(channel), 0.0f);
    EXPECT_NEAR(MusicVolumeLevel(), 80, 0.5);

    // Music to 50: one speed step per call down, then within a step of 50.
    const float step = 10.0f / (1000.0f / 16.0f);
    sld_Options_Music->SetValue(50);
    CheckInput(nullptr);
    EXPECT_EQ(OpVolumeMusic, 50);
    float before = MusicVolumeLevel();
    UpdateVolumes();
    EXPECT_NEAR(before - MusicVolumeLevel(), step, 1e-4);
    for (int i = 0; i < 1000; ++i) UpdateVolumes();
    EXPECT_LE(std::fabs(MusicVolumeLevel() - 50), step + 1e-4);
    EXPECT_NEAR(ChannelVolume(chn_music), MusicVolumeLevel() / 100, 1e-4);

    // While a match is played it fades out completely.
    ShellHooks().matchEngineStatus = [] { return 2; };
    for (int i = 0; i < 1000; ++i) UpdateVolumes();
    EXPECT_EQ(MusicVolumeLevel(), 0.0f);
    EXPECT_EQ(ChannelVolume(chn_music), 0.0f);
    ShellHooks().matchEngineStatus = nullptr;

    // The effects channels take the option at once.
    OpVolumeFX = 45;
    UpdateVolumes();
    for (const ChannelPtr& channel : {chn_fx, chn_CasinoAmbience, chn_Casino})
        EXPECT_NEAR(ChannelVolume(channel), 0.45f, 1e-6);
}

TEST_F(OptionsScreenTest, ColourPresetsAndTransparency)
{
    struct Row {
        int item;
        TGuiColours colours;
    };
    const Row rows[] = {
        {0, {"C2CFF5", "B9F597", "FFFFFF", "5078DC"}}, {1, {"F12600", "FFFF00", "FFFFFF", "000000"}},
        {2, {"FFFFFF", "FFFFFF", "3F3F3F", "97A8F6"}}, {3, {"22BD00", "22BD00", "FFFFFF", "0CBD00"}},
        {4, {"2D2D2D", "2D2D2D", "F7BA00", "D96100"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        OpPanelAlpha = 0.0f;
        choose(cmb_Options_DefaultColours, row.item);
        EXPECT_EQ((TGuiColours{Col1, Col2, Col3, Col4}), row.colours);
        EXPECT_EQ(OpPanelAlpha, 0.75f);
        EXPECT_EQ(cmb_Options_Alpha->SelectedItem(), 3);
    }

    // "My Club": the kit colours of the user's club; red shirts give the
    // kit table's red as panel colour.
    constexpr int kRed = 1, kWhite = 0, kBlack = 6, kBlue = 2;
    db.Execute("UPDATE club SET homekitshirtcol1 = ?, homekitshirtcol2 = ?, homekitsockscol = ?, homekitshortscol = ? "
               "WHERE id = ?",
               kRed, kWhite, kBlack, kBlue, PlayerClubId);
    choose(cmb_Options_DefaultColours, 5);
    EXPECT_EQ((TGuiColours{Col1, Col2, Col3, Col4}),
              (TGuiColours{hexOfKit(kRed), hexOfKit(kWhite), hexOfKit(kBlack), hexOfKit(kBlue)}));
    // "Random Club": the kit of some club of the world.
    choose(cmb_Options_DefaultColours, 6);
    bool someClubs = false;
    TStatement clubs = db.Prepare("SELECT id FROM club");
    while (clubs.Ok() && clubs.Next() && !someClubs) {
        TGuiColours kit;
        someClubs = ClubKitColours(clubs.Int(0), kit) && kit == TGuiColours{Col1, Col2, Col3, Col4};
    }
    EXPECT_TRUE(someClubs);

    // Transparency: "100%" is opacity 0 ... "0%" opacity 1, and back.
    const float alphas[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int item = 0; item < 5; ++item) {
        choose(cmb_Options_Alpha, item);
        EXPECT_EQ(OpPanelAlpha, alphas[item]);
        cmb_Options_Alpha->SelectItem((item + 1) % 5);
        vek_FlushEvents();
        UpdateComboAlpha();
        EXPECT_EQ(cmb_Options_Alpha->SelectedItem(), item);
    }
    // Another opacity selects nothing: the box keeps what it shows.
    cmb_Options_Alpha->SelectItem(2);
    vek_FlushEvents();
    OpPanelAlpha = 0.3f;
    UpdateComboAlpha();
    EXPECT_EQ(cmb_Options_Alpha->SelectedItem(), 2);
    EXPECT_EQ(vek_EventQueueSize(), 0);
    EXPECT_EQ(ItemOfAlpha(0.3f), -1);
}

TEST_F(OptionsScreenTest, CurrencyBoxesAndPreferencesAreWrittenAtOnce)
{
    setPlayer("secondposition", 0);
    setPlayer("side", 6);
    SetUpScreen_Options();
    int betRefills = 0;
    ShellHooks().setUpBetAmounts = [&] { ++betRefills; };
    int globe = -1;
    ShellHooks().setGlobeActive = [&](int active) { globe = active; };

    // The currency: the stored code is selected; another is written, labelled
    // and re-labels the casino's bets.
    ASSERT_GE(cmb_Options_Currency->CountItems(), 2);
    EXPECT_EQ(cmb_Options_Currency->SelectedText(), OpCurrency);
    const int other = cmb_Options_Currency->GetText(0) == OpCurrency ? 1 : 0;
    const std::string code = cmb_Options_Currency->GetText(other);
    choose(cmb_Options_Currency, other);
    EXPECT_EQ(OpCurrency, code);
    EXPECT_EQ(testsupport::CareerRows("SELECT opcurrency FROM gameoptions WHERE id = 1"), code + "\n");
    EXPECT_EQ(lbl_Options_Currency->GetText(), TCurrency::GetDescription(code));
    EXPECT_EQ(betRefills, 1);

    // Check boxes: each toggles its column (and its global).
    struct Box {
        vek_TCheckBox* box;
        const char* column;
    };
    for (const Box& b : {Box{chk_Options_TrainingAction, "optraining3D"}, Box{chk_Options_ButtonTips, "buttontips"},
                         Box{chk_Options_Globe, "spare1"}}) {
        SCOPED_TRACE(b.column);
        b.box->SetState(1);
        toggle(b.box);
        EXPECT_EQ(option(b.column), 0);
        toggle(b.box);
        EXPECT_EQ(option(b.column), 1);
    }
    toggle(chk_Options_ButtonTips);
    EXPECT_EQ(vek_TButton::gButtonTips, 0);
    toggle(chk_Options_Globe);
    EXPECT_EQ(globe, 0);

    // A player of every side may choose any; the choice is stored.
    EXPECT_EQ(cmb_Options_PrefSide->gHidden, 0);
    choose(cmb_Options_PrefSide, 3);
    EXPECT_EQ(option("spare3"), 3);
    EXPECT_EQ(PlayerPrefSide, 3);

    // A second position makes the position box usable; item 1 is stored.
    setPlayer("secondposition", 3);
    SetUpScreen_Options();
    ASSERT_EQ(cmb_Options_PrefPos->CountItems(), 2);
    EXPECT_EQ(cmb_Options_PrefPos->gAlpha, 1.0f);
    choose(cmb_Options_PrefPos, 1);
    EXPECT_EQ(option("spare2"), 1);
    EXPECT_EQ(PlayerPrefPos, 1);
    SetUpScreen_Options();
    EXPECT_EQ(cmb_Options_PrefPos->SelectedItem(), 1);
    // Opening the screen writes nothing by itself.
    EXPECT_EQ(option("spare3"), 3);
}

TEST_F(OptionsScreenTest, PositionAndSideChoicesThePlayerCannotMake)
{
    // No second position: the box is dimmed with his one position.
    setPlayer("secondposition", 0);
    setPlayer("side", 0);
    SetUpScreen_Options();
    EXPECT_EQ(cmb_Options_PrefPos->CountItems(), 1);
    EXPECT_EQ(cmb_Options_PrefPos->gAlpha, 0.5f);
    // One side: the box shows his side and stays hidden.
    EXPECT_EQ(cmb_Options_PrefSide->gHidden, 1);
    EXPECT_EQ(cmb_Options_PrefSide->SelectedItem(), 1);
    EXPECT_EQ(cmb_Options_PrefSide->CountItems(), 4);

    // Two sides: the third is refused (the stored choice comes back).
    struct Case {
        int side, refused, allowed;
    };
    for (const Case& c : {Case{3, 3, 1}, Case{4, 2, 3}, Case{5, 1, 2}}) {
        SCOPED_TRACE(c.side);
        setPlayer("side", c.side);
        db.Execute("UPDATE gameoptions SET spare3 = '0' WHERE id = 1");
        SetUpScreen_Options();
        EXPECT_EQ(cmb_Options_PrefSide->gHidden, 0);
        choose(cmb_Options_PrefSide, c.refused);
        EXPECT_EQ(option("spare3"), 0);
        EXPECT_EQ(cmb_Options_PrefSide->SelectedItem(), 0);
        choose(cmb_Options_PrefSide, c.allowed);
        EXPECT_EQ(option("spare3"), c.allowed);
    }
}

TEST_F(OptionsScreenTest, FixtureScopeButton)
{
    gFixtureSwitch = 1;
    SetUpScreen_Options();
    EXPECT_EQ(btn_ResultsGlobal->gLabel->GetText(), GetLocaleText("Global"));
    vek_CreateEvent(vek_EventGadgetSelect, btn_ResultsGlobal);
    CheckInput(nullptr);
    EXPECT_EQ(gFixtureSwitch, 0);
    EXPECT_EQ(btn_ResultsGlobal->gLabel->GetText(), GetLocaleText("Local"));
    vek_CreateEvent(vek_EventGadgetSelect, btn_ResultsGlobal);
    CheckInput(nullptr);
    EXPECT_EQ(gFixtureSwitch, 1);
    EXPECT_EQ(btn_ResultsGlobal->gLabel->GetText(), "Global");
}

TEST_F(OptionsScreenTest, SaveAsThroughTheFieldAndButton)
{
    SetUpScreen_Options();
    ASSERT_NE(txt_Options_SaveName, nullptr);
    EXPECT_EQ(txt_Options_SaveName->GetText(), "TestCareer");
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 0.5f);
    auto type = [](const std::string& text) {
        txt_Options_SaveName->SetText(text);
        vek_CreateEvent(vek_EventGadgetAction, txt_Options_SaveName, 0, 0, 0, text);
        CheckInput(nullptr);
    };
    // Names that cannot name a copy keep the button dimmed and show the
    // career's name again; a dimmed button saves nothing. Each says why,
    // once: an empty field or one the cleaning empties asks for a name, the
    // program's own names are refused; the career's own name says nothing.
    const std::vector<std::string> none, reserved = {"CMESSAGE_RESERVEDSAVENAME"},
                                         empty = {"CMESSAGE_SAVENAMEEMPTY"};
    const std::pair<const char*, const std::vector<std::string>*> refused[] = {
        {"", &empty}, {"!!!", &empty}, {"TestCareer", &none}, {"QuickMatch", &reserved}, {"newsavefile", &reserved}};
    for (const auto& [name, said] : refused) {
        SCOPED_TRACE(name);
        screens_.keys.clear();
        type(name);
        EXPECT_EQ(btn_Options_SaveAs->gAlpha, 0.5f);
        EXPECT_EQ(txt_Options_SaveName->GetText(), "TestCareer");
        vek_CreateEvent(vek_EventGadgetSelect, btn_Options_SaveAs);
        CheckInput(nullptr);
        EXPECT_EQ(dbGame, "TestCareer");
        EXPECT_EQ(screens_.keys, *said);
    }
    // Emptied after the button lit and pressed straight away: asked for a
    // name, nothing saved.
    type("Usable");
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 1.0f);
    screens_.keys.clear();
    txt_Options_SaveName->SetText("");
    vek_CreateEvent(vek_EventGadgetSelect, btn_Options_SaveAs);
    CheckInput(nullptr);
    EXPECT_EQ(screens_.keys, empty);
    EXPECT_EQ(dbGame, "TestCareer");
    EXPECT_EQ(txt_Options_SaveName->GetText(), "TestCareer");

    // A reserved name typed over a usable one and saved straight away.
    screens_.keys.clear();
    type("Usable");
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 1.0f);
    txt_Options_SaveName->SetText("QuickMatch");
    vek_CreateEvent(vek_EventGadgetSelect, btn_Options_SaveAs);
    CheckInput(nullptr);
    EXPECT_EQ(screens_.keys, reserved);
    EXPECT_EQ(dbGame, "TestCareer");
    EXPECT_FALSE(std::filesystem::exists(career_.CareerFile("QuickMatch")));
    EXPECT_EQ(txt_Options_SaveName->GetText(), "TestCareer");
    screens_.keys.clear();

    // A new name: cleaned (and the change said), the button usable;
    // pressing it saves the copy and the career goes on in it.
    type("New Name!");
    EXPECT_EQ(txt_Options_SaveName->GetText(), "NewName");
    EXPECT_EQ(screens_.keys, (std::vector<std::string>{"CMESSAGE_SAVENAMECHANGED"}));
    EXPECT_EQ(screens_.files.back(), "NewName");
    screens_.keys.clear();
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 1.0f);
    vek_CreateEvent(vek_EventGadgetSelect, btn_Options_SaveAs);
    CheckInput(nullptr);
    EXPECT_EQ(dbGame, "NewName");
    EXPECT_TRUE(std::filesystem::exists(career_.CareerFile("NewName")));
    EXPECT_TRUE(std::filesystem::exists(career_.CareerFile("TestCareer")));
    EXPECT_EQ(screens_.keys, (std::vector<std::string>{"CMESSAGE_GAMESAVED"}));
    EXPECT_EQ(txt_Options_SaveName->GetText(), "NewName");
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 0.5f);

    // The wizard's leagues screen only cleans the name, and says so.
    vek_SetScreen("newplayerscreen5", 0);
    screens_.keys.clear();
    type("Wiz ard?");
    EXPECT_EQ(txt_Options_SaveName->GetText(), "Wizard");
    EXPECT_EQ(btn_Options_SaveAs->gAlpha, 0.5f);
    EXPECT_EQ(screens_.keys, (std::vector<std::string>{"CMESSAGE_SAVENAMECHANGED"}));
}

} // namespace

namespace {

// Leaving full screen (the web links) refreshes the box from any screen;
// the wizard's save panel there stays where and as it is.
TEST_F(OptionsScreenTest, FromAnotherScreenOnlyTheFullScreenBoxIsRefreshed)
{
    vek_SetScreen("newplayerscreen5", 0);
    pan_Options_Save->SetTopLeft(210, 400);
    btn_Options_SaveAs->Hide();
    txt_Options_SaveName->SetText("SaveGame");
    chk_Options_Fullscreen->SetState(1);
    const int oldWindow = OpWindow;
    OpWindow = 0;
    SetUpScreen_Options();
    OpWindow = oldWindow;
    EXPECT_EQ(chk_Options_Fullscreen->GetState(), 0);
    EXPECT_EQ(static_cast<int>(pan_Options_Save->gX), 210);
    EXPECT_EQ(btn_Options_SaveAs->gHidden, 1);
    EXPECT_EQ(txt_Options_SaveName->GetText(), "SaveGame");
}

} // namespace
