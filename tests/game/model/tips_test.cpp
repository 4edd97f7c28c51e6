/*
 * Checks when a tip is shown, when it is held back and how the choice to turn tips off carries
 * over to another career, together with the string splitter. The tips table keeps a seen flag for
 * each tag, and the fake screen records the messages and supplies the answers. Tests call DoTip,
 * then compare the messages shown with the flags left in the table.
 */
#include "game/model/message_tip.h"
#include "game/model/split_string.h"
#include "platform/system.h"
#include "career_fixture.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TipsTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        TMessageTip::SetUpMessageTipDatabase();
    }
    int shown(const std::string& tag)
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& m : ui.messages) n += m.key == tag;
        return n;
    }
};

} // namespace

TEST_F(TipsTest, TableHoldsEveryTagInOrderWithAText)
{
    EXPECT_EQ(count("SELECT COUNT(*) FROM messagetips WHERE seentip = 0"), 35);
    TStatement st = db.Prepare("SELECT id, tag FROM messagetips ORDER BY id");
    int id = 0;
    while (st.Next()) {
        // Ids must run 1, 2, 3 without gaps. The check after the loop is needed too, since an
        // empty table would never enter it.
        EXPECT_EQ(st.Int(0), ++id);
        EXPECT_NE(GetLocaleText(st.Text(1)).substr(0, 1), "@") << st.Text(1);
    }
    EXPECT_EQ(id, 35);
    EXPECT_EQ(TMessageTip::Tags()[16], "CMESSAGETIP_CONTRACT");
    // The vector counts from 0 and the table from 1, so index 34 stands for the 35th tag.
    EXPECT_EQ(TMessageTip::Tags()[34], "CMESSAGETIP_ACHIEVEMENTS");
}

TEST_F(TipsTest, OkShowsATipOnce)
{
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    EXPECT_EQ(shown("CMESSAGETIP_HOME"), 1);
    TMessageTip::DoTip("CMESSAGETIP_CLUB");
    EXPECT_EQ(shown("CMESSAGETIP_CLUB"), 1);
    // Clears the seen flags, so the home tip, already shown once, appears a second time.
    TMessageTip::TipsOn();
    TMessageTip::DoTip("CMESSAGETIP_HOME");
    EXPECT_EQ(shown("CMESSAGETIP_HOME"), 2);
}

TEST_F(TipsTest, TipsOffSilencesEveryTip)
{
    ui.answers = {0};
    TMessageTip::DoTip("CMESSAGETIP_FINANCES");
    // One answer of 0 must silence all the tags, so the only message stays the finances tip that
    // was answered.
    for (const std::string& tag : TMessageTip::Tags()) TMessageTip::DoTip(tag);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM messagetips WHERE seentip = 0"), 0);
}

TEST_F(TipsTest, ClosingTheWindowDuringATipLeavesTheOtherTipsOn)
{
    // The box answers 0 when the window is closed: that is no "Tips Off".
    ui.answers = {0};
    SetAppTerminate(true);
    TMessageTip::DoTip("CMESSAGETIP_FINANCES");
    // The flag is program-wide; left set, it would make later tests run as if the window were
    // closing.
    SetAppTerminate(false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM messagetips WHERE seentip = 0"), 35);
}

TEST_F(TipsTest, NoTipDuringAQuickMatchAndUnknownTagsAlwaysShow)
{
    match.running = match.quick = true;
    TMessageTip::DoTip("CMESSAGETIP_MATCH");
    EXPECT_TRUE(ui.messages.empty());
    match.quick = false; // a career match does not hold tips back
    // Still unseen: a tip held back during a quick match is not used up and can appear later.
    EXPECT_EQ(count("SELECT seentip FROM messagetips WHERE tag = 'CMESSAGETIP_MATCH'"), 0);

    // A tag with no row has nowhere to store a seen flag, so it shows on each call.
    TMessageTip::DoTip("CMESSAGETIP_NOT_A_TIP");
    TMessageTip::DoTip("CMESSAGETIP_NOT_A_TIP");
    EXPECT_EQ(shown("CMESSAGETIP_NOT_A_TIP"), 2);
    // A tag with a quote is only ever a bound value.
    TMessageTip::DoTip("it's");
    EXPECT_EQ(shown("it's"), 1);
}

// Each separator yields one more part, so leading, trailing and doubled ones give empty strings,
// and an empty text gives one empty part. An empty separator never splits.
TEST(SplitString, PartsBetweenSeparators)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitString("a,b", ","), (V{"a", "b"}));
    EXPECT_EQ(SplitString("a,b,", ","), (V{"a", "b", ""}));
    EXPECT_EQ(SplitString(",a", ","), (V{"", "a"}));
    EXPECT_EQ(SplitString("", ","), (V{""}));
    EXPECT_EQ(SplitString("abc", ","), (V{"abc"}));
    EXPECT_EQ(SplitString("one two  three", " "), (V{"one", "two", "", "three"}));
    EXPECT_EQ(SplitString("abc", ""), (V{"abc"}));
}

// The user's Tips Off holds for the careers made after it, until the tips
// are turned on again.
TEST_F(TipsTest, TipsOffHoldsForTheNextCareerUntilTipsOn)
{
    testsupport::TempDir save;
    std::filesystem::create_directories(save.path() / "Settings");
    testsupport::FolderSwap folders;
    // The save folder is swapped before the tip is answered, so whatever the test stores there
    // goes into the temporary folder.
    folders.Save(save.str());
    ui.answers = {0};
    TMessageTip::DoTip("CMESSAGETIP_FINANCES");
    EXPECT_TRUE(TMessageTip::TipsRememberedOff());
    // Building the table again while tips are remembered as off creates every row already seen;
    // after TipsOn the same call gives 35 unseen rows.
    TMessageTip::SetUpMessageTipDatabase(); // the next career's table
    EXPECT_EQ(count("SELECT COUNT(*) FROM messagetips WHERE seentip = 0"), 0);
    TMessageTip::TipsOn();
    EXPECT_FALSE(TMessageTip::TipsRememberedOff());
    TMessageTip::SetUpMessageTipDatabase();
    EXPECT_EQ(count("SELECT COUNT(*) FROM messagetips WHERE seentip = 0"), 35);
    folders.Restore();
}
