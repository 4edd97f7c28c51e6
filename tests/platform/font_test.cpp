#include "platform/draw2d.h"
#include "platform/font.h"

#include <gtest/gtest.h>

TEST(Fonts, MeasureWithoutAWindow)
{
    auto font = LoadImageFont("incbin::Test/DejaVuSans.ttf", 16, SMOOTHFONT);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Size(), 16);
    EXPECT_GE(font->Height(), 16);
    EXPECT_LE(font->Height(), 22);
    int w1 = TextWidth(font, "W");
    EXPECT_GT(w1, 8);
    EXPECT_EQ(TextWidth(font, "WW"), 2 * w1);
    EXPECT_EQ(TextWidth(font, ""), 0);
    EXPECT_GT(TextWidth(font, "\xC3\xA9t\xC3\xA9"), TextWidth(font, "t"));   // UTF-8 counted by characters
    auto big = LoadImageFont("incbin::Test/DejaVuSans.ttf", 32, SMOOTHFONT);
    EXPECT_GT(TextWidth(big, "Hello"), TextWidth(font, "Hello"));
    auto bold = LoadImageFont("incbin::Test/DejaVuSans.ttf", 16, SMOOTHFONT | BOLDFONT);
    EXPECT_GE(TextWidth(bold, "Hello"), TextWidth(font, "Hello"));

    // The drawing layer measures in its current font, else the default font.
    SetImageFont(font);
    EXPECT_EQ(TextWidth("Hello"), TextWidth(font, "Hello"));
    EXPECT_EQ(TextHeight("Hello"), font->Height());
    SetImageFont(nullptr);
    EXPECT_GT(TextWidth("Hello"), 0);
    EXPECT_EQ(TextHeight(), DefaultImageFont()->Height());

    EXPECT_FALSE(LoadImageFont("incbin::Test/none.ttf", 12));
    EXPECT_FALSE(LoadImageFont("incbin::Test/hello.txt", 12));
    // A damaged layout's size of thousands of pixels is refused, not drawn
    // into glyph pages for most of a minute.
    EXPECT_TRUE(LoadImageFont("incbin::Test/DejaVuSans.ttf", kLargestFontPixels, SMOOTHFONT));
    EXPECT_FALSE(LoadImageFont("incbin::Test/DejaVuSans.ttf", kLargestFontPixels + 1, SMOOTHFONT));
    EXPECT_FALSE(LoadImageFont("incbin::Test/DejaVuSans.ttf", 14200, SMOOTHFONT));
}

TEST(Fonts, DrawingStateWithoutAWindow)
{
    ResetDrawState();
    SetColor(1, 2, 3);
    SetAlpha(0.5f);
    SetBlend(ALPHABLEND);
    SetViewport(10, 20, 30, 40);
    TDrawState saved = GetDrawState();
    SetColor(9, 9, 9);
    SetRotation(45);
    DrawText("nothing happens", 0, 0);
    DrawRect(0, 0, 10, 10);
    EXPECT_FALSE(GrabPixmap(0, 0, 10, 10));
    SetDrawState(saved);
    int r, g, b, x, y, w, h;
    GetColor(r, g, b);
    GetViewport(x, y, w, h);
    EXPECT_EQ(r + g + b, 6);
    EXPECT_EQ(GetRotation(), 0.0f);
    EXPECT_EQ(w, 30);
    ResetDrawState();
}

TEST(Fonts, MissingCodePointsComeFromTheDefaultFont)
{
    // A serif without the emoticons: the smiley is drawn from the default
    // font at the same size; a code point no font has stays missing.
    auto serif = LoadImageFont("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf", 16, SMOOTHFONT);
    auto sans = LoadImageFont("incbin::Platform/DefaultFont.ttf", 16, SMOOTHFONT);
    ASSERT_TRUE(serif);
    ASSERT_TRUE(sans);
    const std::string smiley = "\U0001F600", trophy = "\U0001F3C6";
    EXPECT_TRUE(serif->HasGlyph(U'A'));
    EXPECT_TRUE(serif->HasGlyph(U'\U0001F600'));
    EXPECT_EQ(TextWidth(serif, smiley), TextWidth(sans, smiley));
    EXPECT_NE(TextWidth(serif, "Hello world"), TextWidth(sans, "Hello world"));   // its own letters stay
    EXPECT_FALSE(serif->HasGlyph(U'\U0001F3C6'));
    EXPECT_FALSE(sans->HasGlyph(U'\U0001F3C6'));
    EXPECT_TRUE(FontHasGlyph(nullptr, U'\U0001F600'));
    EXPECT_FALSE(FontHasGlyph(nullptr, U'\U0001F3C6'));
}
