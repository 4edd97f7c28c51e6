// The message box headless: its three modes by key, the special notices,
// the placeholders, and the answers a user gives between frames.
#include "modal_test_support.h"

#include "app/random.h"
#include "game/model/currency.h"
#include "game/model/text_placeholders.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "platform/audio.h"

#include <set>
#include <tuple>
#include <utility>

namespace {

using namespace modaltest;

// Opens the real box through DoMessage, which returns only once it is answered, while a
// ScriptedUser callback runs in each frame to read the gadgets and queue the key or gadget event
// that ends it. The return value is the answer: 1 for yes or ok, 0 for no or a closed window.
// Layouts, input, dispatch rows and the terminate flag are global, so they are put back around
// each test. The placeholder tests also call FillMessageText directly, without a box.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadModalLayouts();
        ResetInput();
        ClearDispatchTable();
    }
    void TearDown() override
    {
        ClearDispatchTable();
        // The test that closes the window leaves this flag set, and a box opened while it is set
        // would be answered 0 without the user.
        SetAppTerminate(false);
        vek_GUI::Reset();
    }
    // What the box showed in its first frame.
    struct Shown {
        // Values are copied out during the frame, because by the time DoMessage returns the
        // pop-ups are gone and the flag is back to 0.
        std::string text, yes, no;
        bool noVisible = false;
        int yesX = 0, boxX = 0, boxY = 0;
        float dim = 0;
        bool up = false, open = false;
        bool cash = false;
    };
    // Shows the key and answers Enter in the first frame.
    Shown show(const std::string& key, const std::string& file = "", const std::string& item = "", int amount = 0)
    {
        Shown s;
        // The user has to exist before DoMessage is called, since the call blocks until this
        // callback has pressed Enter.
        ScriptedUser user([&](int) {
            s.text = lbl_MessageBox_Description->GetText();
            s.yes = Caption(btn_MessageBox_Yes);
            s.no = Caption(btn_MessageBox_No);
            s.noVisible = btn_MessageBox_No->gHidden == 0;
            s.yesX = static_cast<int>(btn_MessageBox_Yes->gX);
            s.boxX = static_cast<int>(pan_MessageBoxFore->gX);
            s.boxY = static_cast<int>(pan_MessageBoxFore->gY);
            s.dim = pan_MessageBoxBack->gAlpha;
            s.up = bMessageBoxIsUp == 1;
            s.open = PopUpOpen("pan_messageboxback") && PopUpOpen("pan_messageboxfore");
            // The channel is null in the tests that don't allocate one, so it is checked before
            // asking whether it plays.
            s.cash = chn_Casino && ChannelPlaying(chn_Casino);
            PressKey(KEY_ENTER);
        });
        EXPECT_EQ(DoMessage(key, file, item, amount), 1) << key;
        return s;
    }
};

TEST_F(MessageBoxTest, TheKeyChoosesTheButtons)
{
    ASSERT_TRUE(pan_MessageBoxBack && pan_MessageBoxFore && lbl_MessageBox_Description && btn_MessageBox_Yes &&
                btn_MessageBox_No);
    const int boxW = static_cast<int>(pan_MessageBoxFore->gW), yesW = static_cast<int>(btn_MessageBox_Yes->gW);
    struct Case {
        const char* key;
        const char* yes;
        const char* no; // nullptr: hidden
    };
    // Keys are matched exactly and with case: lower case or a trailing space turns a question into
    // a plain notice. Tips go by their prefix instead, so even an unknown CMESSAGETIP_ key gets
    // the Tips Off button.
    const Case cases[] = {
        {"CMESSAGE_QUIT", "Yes", "No"},
        {"CMESSAGE_DELETE", "Yes", "No"},
        {"CMESSAGE_SELLSHIRT", "Yes", "No"},
        {"CMESSAGE_PREMATCH_NOTSELECTED", "Yes", "No"},
        {"CMESSAGE_quit", "Ok", nullptr},
        {"cmessage_QUIT", "Ok", nullptr},
        {"CMESSAGE_QUIT ", "Ok", nullptr},
        {"CMESSAGETIP_CONTRACT", "Ok", "Tips Off"},
        {"CMESSAGETIP_SOMETHINGNEW", "Ok", "Tips Off"},
        {"CMESSAGE_NOFUNDS", "Ok", nullptr},
        {"CMESSAGE_SHOP_PURCHASED", "Ok", nullptr},
    };
    for (const Case& c : cases) {
        const Shown s = show(c.key);
        EXPECT_EQ(s.yes, c.yes) << c.key;
        EXPECT_EQ(s.noVisible, c.no != nullptr) << c.key;
        if (c.no) {
            EXPECT_EQ(s.no, c.no) << c.key;
            EXPECT_EQ(s.yesX, 10) << c.key;
        } else {
            // A lone button is centred in whole pixels, each half rounded down by itself: a box
            // 301 wide and a button 81 wide would give 150 - 40 = 110.
            EXPECT_EQ(s.yesX, boxW / 2 - yesW / 2) << c.key;
        }
        EXPECT_TRUE(s.up && s.open) << c.key;
        EXPECT_FLOAT_EQ(s.dim, 0.5f);
        EXPECT_EQ(s.boxX, 400 - boxW / 2);
        EXPECT_EQ(s.boxY, 300 - static_cast<int>(pan_MessageBoxFore->gH) / 2);
        // The box must leave nothing behind, or the next pass of the loop would start with a flag
        // or pop-up from this one.
        EXPECT_EQ(bMessageBoxIsUp, 0) << c.key;
        EXPECT_TRUE(vek_GUI::gPopUps.empty()) << c.key;
    }
    EXPECT_EQ(std::string(GetLocaleText("CMESSAGE_QUIT")), show("CMESSAGE_QUIT").text);
    // Every question has a text of its own, no missing-key text.
    EXPECT_EQ(show("CMESSAGE_SIMALLCLUBS").text.find("CMESSAGE"), std::string::npos);
}

TEST_F(MessageBoxTest, LargerWindowsDimEverythingAndCentreTheBox)
{
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 800}}) {
        // Reloading for each size lets the positions be worked out again from the new width and
        // height.
        LoadModalLayouts(w, h);
        int boxX = 0, boxY = 0, backX = 0, backY = 0, backW = 0, backH = 0;
        ScriptedUser user([&](int) {
            boxX = static_cast<int>(pan_MessageBoxFore->gX);
            boxY = static_cast<int>(pan_MessageBoxFore->gY);
            backX = static_cast<int>(pan_MessageBoxBack->gX);
            backY = static_cast<int>(pan_MessageBoxBack->gY);
            backW = static_cast<int>(pan_MessageBoxBack->gW);
            backH = static_cast<int>(pan_MessageBoxBack->gH);
            PressKey(KEY_ESCAPE);
        });
        EXPECT_EQ(DoMessage("CMESSAGE_QUIT", "", "", 0), 0);
        EXPECT_EQ(boxX, w / 2 - static_cast<int>(pan_MessageBoxFore->gW) / 2) << w;
        EXPECT_EQ(boxY, h / 2 - static_cast<int>(pan_MessageBoxFore->gH) / 2) << w;
        // The dimming panel reaches 10 pixels past every edge: at 1024 wide it runs from -10 for
        // 1044 pixels, to 1034.
        EXPECT_EQ(std::tuple(backX, backY, backW, backH), std::tuple(-10, -10, w + 20, h + 20)) << w;
    }
}

TEST_F(MessageBoxTest, ShopNoticesPlayTheCashSoundBeforeTheBoxOpens)
{
    chn_Casino = AllocChannel();
    // One second of mono sound at 44100 samples a second, so that it is still playing when the
    // first frame looks at the channel.
    snd_Cash = CreateSound(std::vector<int16_t>(44100, 1000), 1, 44100);
    for (const char* key : {"CMESSAGE_SHOP_PURCHASED", "CMESSAGE_SHOP_SOLD"}) {
        // Silences what the previous key started; otherwise its sound could still be running and
        // pass for this one's.
        StopChannel(chn_Casino);
        const Shown s = show(key, "", "a sports car", 0);
        EXPECT_TRUE(s.cash) << key;
        EXPECT_FALSE(s.noVisible);
    }
    // The same silence first, so that a playing channel afterwards could only come from the
    // ordinary notice.
    StopChannel(chn_Casino);
    show("CMESSAGE_NOFUNDS");
    EXPECT_FALSE(ChannelPlaying(chn_Casino));
    // Both are globals, so they are released here for the tests that follow.
    chn_Casino.reset();
    snd_Cash.reset();
}

TEST_F(MessageBoxTest, ABabyIsABoyOrAGirlNeverTheKeysOwnText)
{
    const std::string boy = FillMessageText(GetLocaleText("CMESSAGE_MAKEBABIES_BOY"), "", "", 0);
    const std::string girl = FillMessageText(GetLocaleText("CMESSAGE_MAKEBABIES_GIRL"), "", "", 0);
    ASSERT_NE(boy, girl);
    std::set<std::string> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        SeedRnd(seed);
        // Foretells the box's choice: the draw is taken once, then the same seed is set again so
        // that the box repeats it. This holds only while the choice is the first draw DoMessage
        // makes; an earlier draw there would shift the result.
        const int draw = Rand(1, 2);
        SeedRnd(seed);
        const std::string text = show("CMESSAGE_MAKEBABIES").text;
        EXPECT_EQ(text, draw == 1 ? boy : girl) << seed;
        seen.insert(text);
    }
    // Guards the loop itself: twelve seeds that all drew the same child would prove only one of
    // the two texts.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MessageBoxTest, PlaceholdersAreFilledInOnePass)
{
    const std::string zero = TCurrency::GetString(OpCurrency, 0);
    ASSERT_FALSE(zero.empty());
    struct Case {
        const char* text;
        const char* file;
        const char* item;
        int amount;
        std::string expected;
    };
    // Filled-in text is not searched again, so a file called $item.db keeps its name even when an
    // item is given. A placeholder needs no word end after it: $files with F becomes Fs. A lone $
    // stays as it is.
    const Case cases[] = {
        {"Delete $file?", "Career A", "", 0, "Delete Career A?"},
        {"Buy $item for $amount?", "", "a car", 0, "Buy a car for " + zero + "?"},
        {"$item, $item and $item", "", "x", 0, "x, x and x"},
        {"[$file][$item]", "", "", 0, "[][]"},
        {"$file holds $item", "$item.db", "ITEM", 0, "$item.db holds ITEM"},
        {"$item then $file", "F", "$file$amount", 0, "$file$amount then F"},
        {"$files and $items", "F", "I", 0, "Fs and Is"},
        {"no placeholder $", "F", "I", 0, "no placeholder $"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillMessageText(c.text, c.file, c.item, c.amount), c.expected) << c.text;
    EXPECT_EQ(FillMessageText("$amount", "", "", 1500), UserMoneyText(1500));
}

TEST_F(MessageBoxTest, TheUserAnswersWithKeysAndButtons)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        int expected;
    };
    // Escape wins over Enter within a frame. Among gadget events the first in the queue decides,
    // and a key wins over a button event of the same frame.
    const Case cases[] = {
        {"Enter", [] { PressKey(KEY_ENTER); }, 1},
        {"Escape", [] { PressKey(KEY_ESCAPE); }, 0},
        {"Enter and Escape in one frame", [] {
             PressKey(KEY_ESCAPE);
             PressKey(KEY_ENTER);
         }, 0},
        {"Yes", [] { Select(btn_MessageBox_Yes); }, 1},
        {"No", [] { Select(btn_MessageBox_No); }, 0},
        {"Yes, then No behind it", [] {
             Select(btn_MessageBox_Yes);
             Select(btn_MessageBox_No);
         }, 1},
        {"Enter, then No behind it", [] {
             PressKey(KEY_ENTER);
             Select(btn_MessageBox_No);
         }, 1},
    };
    for (const Case& c : cases) {
        int insideFlag = -1;
        ScriptedUser user([&](int frame) {
            insideFlag = bMessageBoxIsUp;
            // Acting in the third frame shows that the box waits when nothing happens: frames 0, 1
            // and 2 make the 3 counted below.
            if (frame == 2) c.act();
        });
        EXPECT_EQ(DoMessage("CMESSAGE_QUIT", "", "", 0), c.expected) << c.name;
        EXPECT_EQ(user.frames(), 3) << c.name;
        EXPECT_EQ(insideFlag, 1) << c.name;
        EXPECT_EQ(bMessageBoxIsUp, 0) << c.name;
    }
    // A notice has no No: only Ok or the keys answer.
    ScriptedUser user([&](int frame) {
        if (frame == 0) Select(btn_MessageBox_No);
        if (frame == 1) PressKey(KEY_ESCAPE);
    });
    EXPECT_EQ(DoMessage("CMESSAGE_NOFUNDS", "", "", 0), 0);
}

TEST_F(MessageBoxTest, EventsBehindTheAnswerReachNoScreen)
{
    vek_TButton* other = vek_CreateButton("btn_other", "Other", 10, 10, 50, 20, vek_GetPanel("navpanel"));
    ASSERT_TRUE(other);
    int reached = 0;
    static vek_TButton* otherRef = nullptr;
    otherRef = other;
    // The handler holds a reference to a local counter, so the row must not outlive this test;
    // TearDown clears the table.
    AddDispatchRows({DispatchRow(vek_EventGadgetSelect, otherRef, false, [&](TFixture*) { ++reached; })});
    ScriptedUser user([&](int) {
        Select(btn_MessageBox_Yes);
        Select(other);
        Select(other);
    });
    EXPECT_EQ(DoMessage("CMESSAGE_QUIT", "", "", 0), 1);
    // The answer takes the two later selections with it. Left in the queue, they would be
    // dispatched by the CheckInput that follows.
    EXPECT_EQ(vek_EventQueueSize(), 0);
    CheckInput(nullptr);
    EXPECT_EQ(reached, 0);
    // The same row works outside the box.
    Select(other);
    // Shows that the row is live, so the 0 above comes from the emptied queue and not from a row
    // that never matches.
    CheckInput(nullptr);
    EXPECT_EQ(reached, 1);
}

TEST_F(MessageBoxTest, ClosingTheWindowAnswersNoAndKeepsTheRequest)
{
    // One key for each mode: question, notice and tip.
    for (const char* key : {"CMESSAGE_QUIT", "CMESSAGE_NOFUNDS", "CMESSAGETIP_HOME"}) {
        // The box leaves the request set, so it has to be withdrawn before the next key or that
        // box would close before frame 1.
        SetAppTerminate(false);
        ScriptedUser user([&](int frame) {
            if (frame == 1) SetAppTerminate(true);
        });
        EXPECT_EQ(DoMessage(key, "", "", 0), 0) << key;
        EXPECT_TRUE(AppTerminate()) << key;
        EXPECT_EQ(bMessageBoxIsUp, 0);
        EXPECT_TRUE(vek_GUI::gPopUps.empty());
    }
}

} // namespace
