// Shirt numbers painted onto a footballer's texture from the digit pictures.
#include "game/model/shirt_number.h"
#include "support/folder_swap.h"

#include "app/volumes.h"
#include "game/model/player_layout.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace playerlayout;

class ShirtNumberTest : public ::testing::Test {
protected:
    // Tests also call this in the middle to get a fresh texture. It starts wholly black, so a
    // pixel in the number colour must come from the painting.
    void SetUp() override
    {
        SetNullBackend(true);
        folders_.App(testsupport::dataDir());
        tex_ = CreatePixmap(kTextureW, kTextureH, PF_RGB888);
        for (int y = 0; y < kTextureH; ++y)
            for (int x = 0; x < kTextureW; ++x) WritePixel(tex_, x, y, 0xFF000000u);
    }
    void TearDown() override { folders_.Restore(); }
    // Columns that got the number colour, left- and rightmost.
    std::pair<int, int> Painted() const
    {
        // With nothing painted these starting values come back unchanged, so a right edge of -1
        // means no number.
        int lo = kTextureW, hi = -1;
        for (int y = 0; y < kTextureH; ++y)
            for (int x = 0; x < kTextureW; ++x)
                if ((ReadPixel(tex_, x, y) & 0xFFFFFFu) == 0x10E020u) {
                    // The colour compared above is red 0x10, green 0xE0, blue 0x20 with the alpha
                    // masked off, so tests must paint with exactly those three values.
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                    EXPECT_GE(y, kNumberTop);
                    EXPECT_LT(y, kNumberTop + kDigitH);
                }
        return {lo, hi};
    }
    testsupport::FolderSwap folders_;
    PixmapPtr tex_;
};

} // namespace

TEST_F(ShirtNumberTest, OneOrTwoDigitsSitCentredOnTheBack)
{
    const double back = (kTorsoBackLeft + kTorsoBackRight) / 2.0;
    ASSERT_EQ(PaintShirtNumber(tex_, 8, 0x10, 0xE0, 0x20), 1);
    auto [lo, hi] = Painted();
    EXPECT_GE(lo, kNumberLeft1);
    EXPECT_LT(hi, kNumberLeft1 + kDigitW);
    EXPECT_NEAR((lo + hi) / 2.0, back, 3);

    SetUp();
    ASSERT_EQ(PaintShirtNumber(tex_, 10, 0x10, 0xE0, 0x20), 1);
    std::tie(lo, hi) = Painted();
    EXPECT_GE(lo, kNumberLeft2);
    // The second digit starts kNumberGap to the right of the first, so the pair ends one digit's
    // width after that.
    EXPECT_LT(hi, kNumberLeft2 + kNumberGap + kDigitW);
    EXPECT_NEAR((lo + hi) / 2.0, back, 4);
}

TEST_F(ShirtNumberTest, ThreeDigitsPaintTheFirstAndLastAndZeroPaintsNothing)
{
    // 108 paints "1" and "8" just as 18 does.
    ASSERT_EQ(PaintShirtNumber(tex_, 108, 0x10, 0xE0, 0x20), 1);
    // Keeps the first result: SetUp puts a new pixmap into tex_ and does not wipe the old one.
    PixmapPtr three = tex_;
    SetUp();
    ASSERT_EQ(PaintShirtNumber(tex_, 18, 0x10, 0xE0, 0x20), 1);
    for (int y = 0; y < kTextureH; ++y)
        for (int x = 0; x < kTextureW; ++x) ASSERT_EQ(ReadPixel(three, x, y), ReadPixel(tex_, x, y));
    SetUp();
    EXPECT_EQ(PaintShirtNumber(tex_, 0, 0x10, 0xE0, 0x20), 0);
    EXPECT_EQ(Painted().second, -1);
}
