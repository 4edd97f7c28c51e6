// globegen <continents.txt> <data folder>: draws the menu globe's pictures
// into Media/Planet of the data folder from the hand-drawn continent outline.
#include "tools/assetgen/image_io.h"
#include "tools/globegen/maps.h"
#include "tools/globegen/outline.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: globegen <continents.txt> <data folder>\n");
        return 2;
    }
    std::string error;
    const auto blocks = globegen::ReadOutline(argv[1], error);
    if (blocks.empty()) {
        std::fprintf(stderr, "globegen: %s\n", error.empty() ? "the outline is empty" : error.c_str());
        return 1;
    }
    const std::string planet = std::string(argv[2]) + "/Media/Planet/";
    try {
        std::filesystem::create_directories(planet);
        constexpr int kW = 2048, kH = 1024;
        const auto earth = globegen::MakeEarth(globegen::RasteriseOutline(blocks, 2 * kW, 2 * kH), kW, kH);
        assetgen::writePng(planet + "earthmap.png", globegen::DrawEarthMap(earth));
        assetgen::writePng(planet + "earthmapnormal.png", globegen::DrawNormalMap(earth, 1024, 512));
        assetgen::writePng(planet + "earthcloudmap.png", globegen::DrawCloudMap(1024, 512));
        assetgen::writePng(planet + "standinball.png", globegen::DrawStandInBall(512, 256));
        assetgen::writeJpeg(planet + "reflection.jpg", globegen::DrawReflection(256), 90);
        // The sprite is 1.3 times the earth; seen from the globe camera the
        // earth's rim lies at about 1.04 of its radius in the sprite's plane.
        assetgen::writePng(planet + "atmoswhite.png", globegen::DrawAtmosphere(256, 1.044f / 1.3f));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "globegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
