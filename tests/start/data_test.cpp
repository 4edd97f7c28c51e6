// The start-up's part of the data folder: its language texts and layouts.
#include "app/key_names.h"
#include "app/locale.h"
#include "gui/layout_loader.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
#include "start_fixture.h"

// Checks the shipped data folder against what the start-up asks of it. One test loads the language
// file, picks English and looks up texts, key names and the flag picture; the other loads the same
// file and the skin, has the layouts parsed and then looks up screens, panel and gadgets by name.
TEST_F(StartTest, LanguageFileHoldsTheStartUpTexts)
{
    LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
    SetCurrentLocale("en");
    // rfind with position 0 can match only at the first character, so a text fails just when it
    // begins with '@'; one further in passes.
    for (const char* key : {"NationId", "Window", "Full Screen", "Low", "High", "JOYFOUND", "JOYNOTFOUND", "F", "AM",
                            "M", "DM", "D", "sla_Left", "sla_Center", "sla_Right", "URL_OnlineHelp"})
        EXPECT_NE(GetLocaleText(key).rfind('@', 0), 0u) << key;
    SetUpKeyNames();
    int named = 0;
    for (int code = 0; code < kKeyNameCount; ++code) {
        if (keystring[code].empty()) continue;
        ++named;
        EXPECT_NE(keystring[code][0], '@') << code;
    }
    // An exact count: giving a name to one more key code, or emptying one, means changing this
    // number too.
    EXPECT_EQ(named, 114);
    EXPECT_EQ(KeyName(13), "Enter");
    // The language's flag is in the data folder.
    EXPECT_TRUE(FileExists(testsupport::dataDir() + "Media/Nations/NationIm_" + GetLocaleText("NationId") + ".png"));
}

TEST_F(StartTest, LayoutsOfTheSettingsAndStartScreens)
{
    LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
    // A failed ASSERT leaves the test before the Reset at its end, so a run cannot rely on that
    // one alone.
    vek_GUI::Reset();
    vek_Initialise_XML();
    ASSERT_TRUE(vek_LoadSkin(testsupport::dataDir() + "Skin"));
    vek_ParseGUI();
    ASSERT_NE(vek_GUI::GetScreen("settingsscreen"), nullptr);
    ASSERT_NE(vek_GUI::GetScreen("startscreen"), nullptr);
    vek_TPanel* panel = vek_GetPanel("settingspanel");
    // Stops here on null, as the size checks read through the pointer.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gW, 600);
    EXPECT_EQ(panel->gH, 400);
    EXPECT_NE(vek_GetGadgetAs<vek_TButton>("settingspanel/btn_ok"), nullptr);
    vek_TLabel* joypad = vek_GetGadgetAs<vek_TLabel>("settingspanel/lbl_joypad");
    ASSERT_NE(joypad, nullptr);
    EXPECT_NE(joypad->GetText().rfind('@', 0), 0u);
    for (const char* combo : {"cmb_language", "cmb_screen", "cmb_res", "cmb_detail"})
        EXPECT_NE(vek_GetGadget(std::string("settingspanel/") + combo), nullptr) << combo;
    vek_GUI::Reset();
}
