#include "platform/input.h"

#include <gtest/gtest.h>

class Input : public ::testing::Test {
protected:
    void SetUp() override { ResetInput(); }
    void TearDown() override { ResetInput(); }
};

TEST_F(Input, KeyHitCountsPressesSinceTheLastQuestion)
{
    PostKeyDown(KEY_SPACE);
    PostKeyUp(KEY_SPACE);
    PostKeyDown(KEY_SPACE);
    EXPECT_TRUE(KeyDown(KEY_SPACE));
    EXPECT_EQ(KeyHit(KEY_SPACE), 2);
    EXPECT_EQ(KeyHit(KEY_SPACE), 0);
    EXPECT_TRUE(KeyDown(KEY_SPACE));   // still held
    // A second "down" without a release (auto-repeat) is no new press.
    PostKeyDown(KEY_SPACE);
    EXPECT_EQ(KeyHit(KEY_SPACE), 0);
    PostKeyUp(KEY_SPACE);
    EXPECT_FALSE(KeyDown(KEY_SPACE));
    // Keys are counted apart.
    PostKeyDown(KEY_A);
    EXPECT_EQ(KeyHit(KEY_B), 0);
    EXPECT_EQ(KeyHit(KEY_A), 1);
}

TEST_F(Input, KeyPressesCountsEveryPressAndNoReaderOrFlushTakesIt)
{
    const long before = KeyPresses(KEY_ESCAPE);
    // A tap between two reads, its hit taken by another reader.
    PostKeyDown(KEY_ESCAPE);
    PostKeyUp(KEY_ESCAPE);
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    EXPECT_FALSE(KeyDown(KEY_ESCAPE));
    EXPECT_EQ(KeyPresses(KEY_ESCAPE), before + 1);
    // Auto-repeat is no new press; a flush forgets nothing of the count.
    PostKeyDown(KEY_ESCAPE);
    PostKeyDown(KEY_ESCAPE);
    FlushKeys();
    EXPECT_EQ(KeyPresses(KEY_ESCAPE), before + 2);
    EXPECT_EQ(KeyPresses(KEY_MAX), 0);
}

TEST_F(Input, FlushForgetsPressesHeldKeysAndCharacters)
{
    PostKeyDown(KEY_ESCAPE);
    PostText("ab");
    FlushKeys();
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
    EXPECT_FALSE(KeyDown(KEY_ESCAPE));
    EXPECT_EQ(GetChar(), 0);
    // The next press counts again.
    PostKeyUp(KEY_ESCAPE);
    PostKeyDown(KEY_ESCAPE);
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
}

TEST_F(Input, OutOfRangeKeysAreIgnored)
{
    PostKeyDown(0);
    PostKeyDown(-5);
    PostKeyDown(KEY_MAX);
    EXPECT_EQ(KeyHit(-5), 0);
    EXPECT_EQ(KeyHit(KEY_MAX), 0);
    EXPECT_FALSE(KeyDown(1000));
}

TEST_F(Input, WaitKeyGivesPressesInOrderAndNeverBlocksHeadless)
{
    PostKeyDown(KEY_LSHIFT);
    PostKeyDown(KEY_A);
    EXPECT_EQ(WaitKey(), KEY_LSHIFT);
    EXPECT_EQ(WaitKey(), KEY_A);
    EXPECT_EQ(WaitKey(), 0);
}

TEST_F(Input, CharactersComeAsCodePoints)
{
    PostText("a\xC3\xA9\xE2\x82\xAC");   // a, e acute, euro sign
    EXPECT_EQ(GetChar(), 'a');
    EXPECT_EQ(GetChar(), 0xE9);
    EXPECT_EQ(GetChar(), 0x20AC);
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(Input, MouseButtonsWheelAndPosition)
{
    PostMouseMove(120, 45);
    EXPECT_EQ(MouseX(), 120);
    EXPECT_EQ(MouseY(), 45);
    PostMouseDown(1);
    PostMouseUp(1);
    PostMouseDown(2);
    EXPECT_EQ(MouseHit(1), 1);
    // A click between two reads (a slow frame) reads as held once, then
    // as released.
    EXPECT_TRUE(MouseDown(1));
    EXPECT_FALSE(MouseDown(1));
    EXPECT_TRUE(MouseDown(2));
    EXPECT_EQ(MouseHit(1), 0);
    // A press already read is released at once; a second quick click counts.
    PostMouseDown(3);
    EXPECT_TRUE(MouseDown(3));
    PostMouseUp(3);
    EXPECT_FALSE(MouseDown(3));
    PostMouseDown(3);
    PostMouseUp(3);
    PostMouseDown(3);
    PostMouseUp(3);
    EXPECT_EQ(MouseHit(3), 3);
    EXPECT_TRUE(MouseDown(3));
    EXPECT_FALSE(MouseDown(3));
    // The wheel is a running total.
    PostMouseWheel(1);
    PostMouseWheel(1);
    PostMouseWheel(-3);
    EXPECT_EQ(MouseZ(), -1);
    FlushMouse();
    EXPECT_FALSE(MouseDown(2));
    EXPECT_EQ(MouseHit(2), 0);
    EXPECT_EQ(MouseZ(), -1);
}

// The press one reader is told of apart from MouseDown's one read of a
// quick click, and the button as held, neither changing what MouseDown says.
TEST_F(Input, APressIsToldOnceToItsOwnReaderWhoeverReadTheButton)
{
    PostMouseDown(1);
    PostMouseUp(1);
    EXPECT_FALSE(MouseHeld(1)) << "released";
    EXPECT_TRUE(MouseDown(1)) << "its one read is still there";
    EXPECT_FALSE(MouseDown(1));
    EXPECT_TRUE(MouseWentDown(1));
    EXPECT_FALSE(MouseWentDown(1));
    PostMouseDown(1);
    EXPECT_TRUE(MouseHeld(1));
    EXPECT_TRUE(MouseHeld(1));
    EXPECT_TRUE(MouseWentDown(1));
    PostMouseDown(1);
    EXPECT_FALSE(MouseWentDown(1)) << "still the same press";
    PostMouseUp(1);
    EXPECT_TRUE(MouseDown(1));
    // Flushed or lost with the focus: no press to tell of.
    PostMouseDown(2);
    FlushMouse();
    EXPECT_FALSE(MouseWentDown(2));
    PostMouseDown(2);
    ReleaseHeldInput();
    EXPECT_FALSE(MouseWentDown(2));
    EXPECT_FALSE(MouseWentDown(0));
    EXPECT_FALSE(MouseHeld(4));
}

TEST_F(Input, NoJoystickReadsAsNothing)
{
    EXPECT_EQ(JoyCount(), 0);
    EXPECT_EQ(JoyX(0), 0.0f);
    EXPECT_FALSE(JoyDown(0, 0));
    EXPECT_EQ(JoyHit(3, 0), 0);
    EXPECT_EQ(JoyHat(0), -1.0f);
    FlushJoy(-1);
}

TEST_F(Input, MouseButtonsAnswerAsTheKeyCodesOneTwoAndFour)
{
    const struct {
        int button, key;
    } cases[] = {{1, KEY_LBUTTON}, {2, KEY_RBUTTON}, {3, KEY_MBUTTON}};
    for (const auto& c : cases) {
        EXPECT_FALSE(KeyDown(c.key));
        PostMouseDown(c.button);
        EXPECT_TRUE(KeyDown(c.key)) << c.key;
        EXPECT_EQ(KeyHit(c.key), 1) << c.key;
        EXPECT_EQ(KeyHit(c.key), 0) << c.key;
        EXPECT_EQ(MouseHit(c.button), 1) << "asked apart from the key";
        PostMouseUp(c.button);
        EXPECT_FALSE(KeyDown(c.key));
    }
    EXPECT_FALSE(KeyDown(3)) << "3 is no mouse key code";
    PostMouseDown(1);
    FlushMouse();
    EXPECT_EQ(KeyHit(KEY_LBUTTON), 0);
}

TEST_F(Input, LosingTheFocusReleasesEveryHeldKeyAndButton)
{
    PostKeyDown(KEY_UP);
    PostKeyDown(KEY_LSHIFT);
    PostMouseDown(1);
    ReleaseHeldInput();
    EXPECT_FALSE(KeyDown(KEY_UP));
    EXPECT_FALSE(KeyDown(KEY_LSHIFT));
    EXPECT_FALSE(MouseDown(1));
    EXPECT_FALSE(KeyDown(KEY_LBUTTON));
    // A press made before is still reported once.
    EXPECT_EQ(KeyHit(KEY_UP), 1);
    // The next press after coming back counts again.
    PostKeyDown(KEY_UP);
    EXPECT_EQ(KeyHit(KEY_UP), 1);
}
