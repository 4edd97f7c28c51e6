// Text split, colour texts, viewport clipping and the small array helpers.
#include "gui_test_support.h"

#include "app/random.h"

namespace {

using Parts = std::vector<std::string>;

// Each separator ends one part, so a text with n separators gives n + 1 parts. "a//b" has two and
// gives three, and an empty text gives one empty part, not an empty list.
TEST(GuiMisc, SplitStringKeepsEmptyParts)
{
    struct Case {
        const char* text;
        Parts parts;
    } cases[] = {
        {"settingspanel/btn_ok", {"settingspanel", "btn_ok"}},
        {"settingspanel/btn_ok/", {"settingspanel", "btn_ok", ""}},
        {"/btn_ok", {"", "btn_ok"}},
        {"", {""}},
        {"alone", {"alone"}},
        {"a//b", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(vek_SplitString(c.text, "/"), c.parts) << c.text;
    EXPECT_EQ(vek_SplitString("two  spaces", " "), (Parts{"two", "", "spaces"}));
}

// The function writes its result through the three references and accepts digits in either case.
TEST(GuiMisc, HexColourReadsSixDigitsOnly)
{
    int r = 1, g = 2, b = 3;
    vek_HexColour("FFFFFF", r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{255, 255, 255}));
    vek_HexColour("000000", r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{0, 0, 0}));
    vek_HexColour("ff8001", r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{255, 128, 1}));
    // Fresh values that no earlier call produced, so a rejected text shows up as outputs left
    // untouched.
    r = 7, g = 8, b = 9;
    vek_HexColour("FFFFF", r, g, b);   // five characters: unchanged
    EXPECT_EQ((std::array{r, g, b}), (std::array{7, 8, 9}));
    vek_HexColour("FFFFFFF", r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{7, 8, 9}));

    int colour[3] = {255, 128, 0};
    EXPECT_EQ(vek_ColourToHex(colour), "FF8000");
    // Channels out of range wrap to their low eight bits and are not clamped: 266 becomes 10,
    // written "0A", and -1 becomes 255, written "FF".
    int wide[3] = {256 + 10, -1, 15};
    EXPECT_EQ(vek_ColourToHex(wide), "0AFF0F");
}

TEST(GuiMisc, SetViewportClipsToTheCurrentOne)
{
    SetNullBackend(true);
    struct Case {
        int x, y, w, h;
        int ex, ey, ew, eh;
    } cases[] = {
        {50, 10, 100, 20, 100, 10, 50, 20},
        {250, 10, 100, 20, 250, 10, 50, 20},
        {350, 10, 100, 20, 300, 10, 0, 20},
        {0, -50, 500, 700, 100, 0, 200, 600},
    };
    // The outer viewport is set again for each case, because the call under test replaces it with
    // the clipped one. It covers x 100 to 300, so a request for 50 to 150 keeps 100 to 150, width
    // 50. A request starting at 350 gets x 300 and width 0, never a negative width.
    for (const auto& c : cases) {
        SetViewport(100, 0, 200, 600);
        vek_SetViewport(c.x, c.y, c.w, c.h);
        int x, y, w, h;
        GetViewport(x, y, w, h);
        EXPECT_EQ((std::array{x, y, w, h}), (std::array{c.ex, c.ey, c.ew, c.eh})) << c.x << "," << c.y;
    }
    // This viewport covers 100 to 200 on both axes. A start of 90 with size 10 reaches exactly 100
    // and counts as inside, while 80 with size 10 ends at 90 and does not.
    SetViewport(100, 100, 100, 100);
    EXPECT_TRUE(vek_IsInViewport(90, 90, 10));     // touches from the top-left
    EXPECT_FALSE(vek_IsInViewport(80, 150, 10));   // ends left of it
    EXPECT_TRUE(vek_IsInViewport(200, 200, 5));    // right and bottom edges inclusive
    EXPECT_FALSE(vek_IsInViewport(201, 150, 5));
    ResetDrawState();
}

TEST(GuiMisc, ArrayHelpers)
{
    // A fixed seed makes the draws repeat on every run, so the comparison of counts below cannot
    // fail by chance.
    SeedRnd(7);
    std::vector<int> counts(4, 0);
    // Weights 1, 1, 2 out of 4: draws 1 -> 0, 2 -> 1, 3 and 4 -> 2.
    for (int i = 0; i < 400; ++i) {
        int k = vek_RandomElement({1, 1, 2}, 4);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 2);
        ++counts[k];
    }
    // Item 2 has half of the total weight, about 200 of the 400 draws, against about 100 for item
    // 0.
    EXPECT_GT(counts[2], counts[0]);
    // The weights add up to 2 of a total of 4, so the result depends on the draw and may be the
    // length, 2. Only its sign is checked.
    EXPECT_EQ(vek_RandomElement({1, 1}, 4) >= 0, true);
    EXPECT_EQ(vek_RandomElement({}, 4), -1);
    EXPECT_EQ(vek_RandomElement({0, 0}, 1), 2);   // weights short of the draw: the length

    EXPECT_EQ(vek_SelectString({"a", "B", "b"}, "b"), 2);
    EXPECT_EQ(vek_SelectString({"a", "B", "c"}, "b"), 1);
    EXPECT_EQ(vek_SelectString({"a"}, "z"), -1000);
    // With duplicates the first index is returned. A missing value gives -1 here, but -1000 from
    // vek_SelectString.
    EXPECT_EQ(vek_ArrayContainsInt({4, 5, 5}, 5), 1);
    EXPECT_EQ(vek_ArrayContainsInt({4}, 9), -1);

    std::vector<std::string> words{"a", "b", "c", "d"};
    EXPECT_EQ(RemoveArrayElement(words, 1), "b");
    EXPECT_EQ(words, (Parts{"a", "d", "c"}));   // the last moved into its place
    // An index past the end gives an empty element.
    EXPECT_EQ(RemoveArrayElement(words, 9), "");
    std::vector<int> none;
    EXPECT_EQ(RemoveRandomElement(none), 0);

    int a = 1, b = 2;
    vek_SwapInts(a, b);
    EXPECT_EQ(a * 10 + b, 21);

    EXPECT_EQ(vek_Format_Float(1.5f, 2), "1.50");
    // Surplus digits are cut off, not rounded: 18.288 to one place would round to 18.3. With no
    // places the point still stays.
    EXPECT_EQ(vek_Format_Float(18.288f, 1), "18.2");
    EXPECT_EQ(vek_Format_Float(3.0f, 0), "3.");
}

TEST(GuiMisc, LineIntersection)
{
    // The outputs start at -1, so the values of 5 checked below must have been written by the
    // call.
    float x = -1, y = -1;
    EXPECT_TRUE(vek_LineIntersection(x, y, 0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_FALSE(vek_LineIntersection(x, y, 0, 0, 1, 1, 5, 10, 10, 5));   // would cross beyond both ends
    EXPECT_FALSE(vek_LineIntersection(x, y, 0, 0, 10, 0, 0, 5, 10, 5));   // parallel
    EXPECT_FALSE(vek_LineIntersection(x, y, 0, 0, 10, 10, 5, 0, 5, 10));  // vertical second segment
}

} // namespace
