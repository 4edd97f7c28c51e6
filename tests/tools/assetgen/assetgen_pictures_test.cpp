// The splash screens and the main background, and the other embedded files.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using assettest::readJpeg;

namespace {

std::string inc(const std::string& name) { return std::string(TVL_EMBED_DIR) + "Inc/" + name; }

TEST(GeneratedPictures, SplashesAndBackgroundAre800By600Pictures)
{
    for (const std::string& path : {inc("Splash1.jpg"), inc("Screen5.jpg"), inc("bg_main.jpg"),
                                    testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg"}) {
        SCOPED_TRACE(path);
        assettest::Jpeg j = readJpeg(path);
        ASSERT_TRUE(j.ok);
        EXPECT_EQ(j.width, 800);
        EXPECT_EQ(j.height, 600);
        EXPECT_EQ(j.components, 3);
        // Not blank: a real picture has both dark and light areas (the
        // background is kept calm, but not flat).
        double sum = 0, sum2 = 0;
        for (unsigned char v : j.pixels) { sum += v; sum2 += double(v) * v; }
        double n = double(j.pixels.size()), mean = sum / n, var = sum2 / n - mean * mean;
        EXPECT_GT(mean, 20);
        EXPECT_LT(mean, 200);
        EXPECT_GT(std::sqrt(var), 8);
    }
    // The game reads the main background from the data folder; the embedded copy is the same picture.
    EXPECT_EQ(testsupport::readFile(inc("bg_main.jpg")),
              testsupport::readFile(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg"));
}

TEST(GeneratedPictures, SplashIsBrightestInThePitchNotTheCorners)
{
    // The logos drawn over the splash's top-left corner need a dark, calm area.
    assettest::Jpeg j = readJpeg(inc("Splash1.jpg"));
    ASSERT_TRUE(j.ok);
    auto lum = [&](int x0, int y0, int w, int h) {
        double s = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c) s += j.pixels[(size_t(y) * j.width + x) * 3 + c];
        return s / (w * h * 3);
    };
    EXPECT_LT(lum(0, 0, 70, 60), 90);
    EXPECT_GT(lum(0, 400, 800, 200), lum(0, 0, 70, 60));
}

TEST(EmbeddedFiles, CreditsAreLatin1WithCrLfLines)
{
    std::string text = testsupport::readFile(inc("Credits.txt"));
    ASSERT_FALSE(text.empty());
    // Every line feed follows a carriage return, and the text ends with one.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Latin-1: the copyright sign is the single byte A9, never UTF-8's C2 A9.
    EXPECT_NE(text.find('\xA9'), std::string::npos);
    EXPECT_EQ(text.find("\xC2\xA9"), std::string::npos);
    for (const char* name : {"DejaVu", "Liberation", "Bitstream Vera Fonts licence", "GNU General Public License",
                             "FreeType", "Independent JPEG Group"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

// The three fonts under the names the game loads are copies of the free fonts
// the source list names.
TEST(EmbeddedFiles, FontsAreTheListedFreeFonts)
{
    std::ifstream list(std::string(ASSETGEN_PARAMS) + "fonts.txt");
    ASSERT_TRUE(list);
    std::map<std::string, std::string> sources;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, source;
        words >> name >> source;
        sources[name] = source;
    }
    for (const char* name : {"trebucbd.ttf", "times.ttf", "ariblk.ttf"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sources.count(name));
        EXPECT_TRUE(sources[name].find("dejavu") != std::string::npos ||
                    sources[name].find("liberation") != std::string::npos);
        std::string bytes = testsupport::readFile(inc(name));
        ASSERT_GT(bytes.size(), 1000u);
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x01\x00\x00", 4)) << "not TrueType";
        EXPECT_EQ(bytes, testsupport::readFile(sources[name]));
    }
}

} // namespace
