#pragma once
// The test skin of the layout loader (tests/gui/skin_fixture) made ready:
// copied beside the generated test images, its language texts added, loaded.
#include "app/locale.h"
#include "gui_test_support.h"

#include <string>

namespace guitest {

// The language texts the fixture's "text" and "heading" keys look up
// ("FixtureMissing" stays missing on purpose).
inline void AddFixtureTexts()
{
    ResetLocaleTexts();
    const std::pair<const char*, const char*> texts[] = {
        {"FixtureTitle", "Title text"}, {"FixtureNext", "Next"},       {"FixtureName", "Name"},
        {"FixtureMusic", "Music"},      {"FixtureInner", "Inner"},     {"FixtureChoose", "Choose one"},
        {"FixtureRed", "Red"},          {"FixtureGreen", "Green"},     {"FixtureBlue", "Blue"},
        {"FixtureAge", "Age"},          {"FixtureLoad", "Loading"},
    };
    for (auto [key, text] : texts) AddLocaleText(key, text, "en");
}

// Copies the fixture to folder + "Skin", adds the test images and loads the
// skin and the layouts. Returns the skin folder.
inline std::string LoadLayoutFixture(const std::string& folder)
{
    const std::string skin = folder + "Skin";
    CopyDir(testsupport::sourceDir() + "/tests/gui/skin_fixture", skin);
    WriteTestSkin(skin);
    AddFixtureTexts();
    RegisterTestFonts();
    vek_LoadSkin(skin);
    vek_Initialise_XML();
    vek_ParseGUI();
    return skin;
}

} // namespace guitest
