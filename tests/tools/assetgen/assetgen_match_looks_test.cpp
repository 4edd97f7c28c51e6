// The match's scenery pictures: the crowd's markers are exact, the boards
// are lower-case pictures of both folders, the sky's side faces meet at
// their edges, and every nation of the world has a flag.
#include "asset_readers.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using assettest::readPng;

// Counts only opaque pixels that match one of two exact colours, 254,254,254 or 0,0,254. A pixel
// that is off by a single step, such as 255,255,255, is not counted, so any smoothing or colour
// conversion in the making of the picture would show up here as a low count.
TEST(GeneratedMatchLooks, CrowdMarkersAndBoards)
{
    const std::string data = testsupport::dataDir();
    const auto fan = readPng(data + "Media/Stadiums/Small/Fan16.png");
    ASSERT_TRUE(fan.ok);
    int first = 0, second = 0;
    for (int y = 0; y < fan.height; ++y)
        for (int x = 0; x < fan.width; ++x) {
            const unsigned char* p = fan.at(x, y);
            first += p[0] == 254 && p[1] == 254 && p[2] == 254 && p[3] == 255;
            second += p[0] == 0 && p[1] == 0 && p[2] == 254 && p[3] == 255;
        }
    EXPECT_GT(first, 500);
    EXPECT_GT(second, 100);
    for (const char* folder : {"MyHoardings", "Ads"}) {
        int boards = 0;
        for (const auto& e : fs::directory_iterator(data + "Media/Stadiums/" + folder)) {
            const std::string name = e.path().filename().string();
            // Only files ending in exactly ".png" are examined and count towards the eight;
            // anything else in the folder is passed over.
            if (e.path().extension() != ".png") continue;
            ++boards;
            for (char c : name) EXPECT_FALSE(c >= 'A' && c <= 'Z') << name;
            const auto png = readPng(e.path().string());
            EXPECT_TRUE(png.ok) << name;
            EXPECT_GT(png.width, 2 * png.height) << name;
        }
        EXPECT_GE(boards, 8) << folder;
    }
}

TEST(GeneratedMatchLooks, SkyFacesMeetAtTheirEdges)
{
    const std::string data = testsupport::dataDir();
    // The faces are listed in turning order, so the right edge of each one touches the left edge
    // of the next. The index (i + 1) % 4 closes the ring: for i = 3, "left" is compared with
    // "front".
    const char* ring[] = {"front", "right", "back", "left"};
    for (const char* look : {"fine", "dark"})
        for (int i = 0; i < 4; ++i) {
            const auto a = readPng(data + "Media/Sky/" + look + ring[i] + ".png");
            const auto b = readPng(data + "Media/Sky/" + look + ring[(i + 1) % 4] + ".png");
            ASSERT_TRUE(a.ok && b.ok);
            // The right column of one face against the left column of the next.
            double diff = 0;
            for (int y = 0; y < a.height; ++y)
                for (int c = 0; c < 3; ++c) diff += std::abs(a.at(a.width - 1, y)[c] - b.at(0, y)[c]);
            // The sum covers three channels over the full height, so the quotient is a mean
            // difference in colour levels. With a height of 256, for example, the sum has to stay
            // below 3072.
            EXPECT_LT(diff / (3.0 * a.height), 4.0) << look << ring[i];
        }
}

TEST(GeneratedMatchLooks, EveryNationHasAFlag)
{
    std::ifstream in(testsupport::sourceDir() + "/data/Database/Sources/nations.csv");
    ASSERT_TRUE(in);
    int nations = 0;
    for (std::string line; std::getline(in, line);) {
        // Only lines that begin with a digit are records, which passes over a heading line and
        // blank lines.
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        // The id stays text, so it enters the picture's file name exactly as the list writes it.
        const std::string id = line.substr(0, line.find(','));
        ++nations;
        EXPECT_TRUE(readPng(testsupport::dataDir() + "Media/Nations/NationIm_" + id + ".png").ok) << id;
    }
    // Without this count, a list with no usable record would let the loop pass without checking a
    // single flag.
    EXPECT_GT(nations, 10);
}

} // namespace
