// Lookups that find nothing are reported once per kind and key and counted:
// language keys, gadget paths, picture and sound files; what is found is not.
#include "app/locale.h"
#include "app/missing_lookups.h"
#include "gui/gadget_find.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks the language, gadget, picture and sound loaders for things that are and are not there, then
// reads the shared record of misses. That record and the toolkit are global, so set-up loads real
// texts, skin and layouts and only then clears the record, and the tests count only their own
// lookups.
class MissingLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        vek_GUI::Reset();
        vek_Initialise_XML();
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        ASSERT_TRUE(vek_LoadSkin(testsupport::dataDir() + "Skin"));
        vek_ParseGUI();
        // Cleared last, so that a gap met while the texts, skin or layouts load is not counted
        // against a test.
        ClearMissingLookups();
    }
    void TearDown() override
    {
        vek_GUI::Reset();
        ClearMissingLookups();
    }
};

TEST_F(MissingLookupsTest, EachGapIsReportedOnceWithItsKind)
{
    const std::string data = testsupport::dataDir();
    // Twice each: the second ask is not reported again.
    for (int round = 0; round < 2; ++round) {
        // A missing key still gives a text, the key behind an @, while the other lookups give
        // null.
        EXPECT_EQ(GetLocaleText("NO_SUCH_KEY_ANYWHERE"), "@NO_SUCH_KEY_ANYWHERE");
        EXPECT_EQ(vek_GetGadget("startpanel/btn_nosuchbutton"), nullptr);
        EXPECT_EQ(vek_GetGadget("nosuchpanel"), nullptr);
        EXPECT_EQ(LoadPixmap(data + "Media/nosuchpicture.png"), nullptr);
        EXPECT_EQ(LoadSound(data + "Sounds/nosuchsound.ogg"), nullptr);
    }
    // Ten asks leave five entries, in the order they were first made. Each entry is its kind and
    // the key as it was asked for, which for files is the whole path.
    EXPECT_EQ(MissingLookups(), (std::vector<std::string>{
                                    "language key: NO_SUCH_KEY_ANYWHERE",
                                    "gadget: startpanel/btn_nosuchbutton",
                                    "gadget: nosuchpanel",
                                    "file: " + data + "Media/nosuchpicture.png",
                                    "file: " + data + "Sounds/nosuchsound.ogg",
                                }));
    // The total is the sum over the kinds: 1 language key, 2 gadgets and 2 files.
    EXPECT_EQ(MissingLookupCount(), 5);
    EXPECT_EQ(MissingLookupCount(TMissingKind::LanguageKey), 1);
    EXPECT_EQ(MissingLookupCount(TMissingKind::Gadget), 2);
    EXPECT_EQ(MissingLookupCount(TMissingKind::File), 2);
    EXPECT_EQ(MissingLookupCount(TMissingKind::HelpPage), 0);
    ClearMissingLookups();
    EXPECT_EQ(MissingLookupCount(), 0);
}

TEST_F(MissingLookupsTest, WhatIsThereOrLookedForQuietlyIsNotReported)
{
    // Compared with the @ form because a missing key would return exactly that, not an empty text.
    EXPECT_NE(GetLocaleText("START_NewGame"), "@START_NewGame");
    EXPECT_NE(vek_GetGadget("startpanel/btn_newgame"), nullptr);
    // A look that may rightly find nothing.
    EXPECT_EQ(vek_FindGadget("startpanel/btn_nosuchbutton"), nullptr);
    EXPECT_NE(LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg"), nullptr);
    // On failure the recorded entries are printed, which names the lookup that went wrong.
    EXPECT_EQ(MissingLookupCount(), 0) << testing::PrintToString(MissingLookups());
}

} // namespace
