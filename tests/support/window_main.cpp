// main() of the window test programs. One program holds every window test
// of its folder (one link in place of one per file), and ctest runs it once
// per *_wtest.cpp with TVL_WINDOW_SOURCE naming that file's stem: only the
// tests written in that file run, as when each file was a program of its
// own. A filter given on the command line is left as it is (a test's game,
// a copy of this program, is started with one).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* source = std::getenv("TVL_WINDOW_SOURCE");
    if (source && *source && ::testing::GTEST_FLAG(filter) == "*") {
        const std::string ending = "/" + std::string(source) + ".cpp";
        std::string filter;
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const ::testing::TestInfo& test = *suite.GetTestInfo(j);
                const std::string file = test.file() ? test.file() : "";
                if (file.size() >= ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0)
                    filter += (filter.empty() ? "" : ":") + std::string(suite.name()) + "." + test.name();
            }
        }
        if (filter.empty()) {
            std::fprintf(stderr, "TVL_WINDOW_SOURCE=%s: no test of this program is written in %s.cpp\n", source, source);
            return 1;
        }
        ::testing::GTEST_FLAG(filter) = filter;
    }
    return RUN_ALL_TESTS();
}
