#pragma once
// Readers the asset tests use to look inside the generated files.
#include <string>
#include <vector>

namespace assettest {

struct Png {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;   // width * height * 4
    const unsigned char* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};
Png readPng(const std::string& path);

struct Jpeg {
    bool ok = false;
    int width = 0, height = 0, components = 0;
    std::vector<unsigned char> pixels;
};
Jpeg readJpeg(const std::string& path);

struct Audio {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> samples;   // per channel
    double seconds() const { return samples.empty() ? 0 : double(samples[0].size()) / rate; }
};
Audio readOgg(const std::string& path);

} // namespace assettest
