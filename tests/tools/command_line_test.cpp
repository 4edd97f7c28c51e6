// The command-line tools' shared option reader: values, numbers in range,
// and the message naming the option at fault.
#include "tools/cli/command_line.h"

#include <gtest/gtest.h>

// Walks one reader through the whole list, so the order of calls matters. Next moves to the
// following argument, while Value and Number read the one after the current option. An empty value
// that is refused is not consumed and comes back from the following Next, whereas the out-of-range
// 99 is consumed, so Next then reaches --last.
TEST(CommandLine, OptionsValuesAndNumbers)
{
    const std::vector<std::string> args = {"--name", "x", "--n", "42", "--empty", "", "--big", "99", "--last"};
    TArgReader r(args);
    std::string text, error;
    long long n = 0;
    ASSERT_TRUE(r.Next());
    EXPECT_EQ(r.Arg(), "--name");
    ASSERT_TRUE(r.Value(text, error));
    EXPECT_EQ(text, "x");
    ASSERT_TRUE(r.Next());
    ASSERT_TRUE(r.Number(1, 100, n, error)) << error;
    EXPECT_EQ(n, 42);
    ASSERT_TRUE(r.Next());
    EXPECT_FALSE(r.Value(text, error, true));
    EXPECT_EQ(error, "--empty needs a value");
    ASSERT_TRUE(r.Next()); // the empty value
    ASSERT_TRUE(r.Next());
    EXPECT_FALSE(r.Number(1, 50, n, error));
    EXPECT_EQ(error, "--big: not a number from 1 to 50: 99");
    ASSERT_TRUE(r.Next());
    EXPECT_FALSE(r.Value(text, error));
    EXPECT_EQ(error, "--last needs a value");
    EXPECT_FALSE(r.Next());
}

TEST(CommandLine, WholeNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    // 4294967295 does not fit a signed 32-bit number, so it shows that the full width is kept. A
    // leading plus sign or space is refused, and the value is compared only where parsing should
    // succeed.
    for (const Case& c : {Case{"0", true, 0}, Case{"-4", true, -4}, Case{"4294967295", true, 4294967295LL},
                          Case{"", false, 0}, Case{"+4", false, 0}, Case{"4x", false, 0}, Case{" 4", false, 0}}) {
        long long n = 0;
        EXPECT_EQ(ParseWholeNumber(c.text, n), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(n, c.value) << c.text;
    }
}
