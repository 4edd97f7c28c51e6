#include "app/text_file.h"

#include "app/text.h"

#include <cstdio>
#include <fstream>
#include <iterator>

std::vector<std::string> SplitTextLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t e = bytes.find('\n', i);
        const bool last = e == std::string::npos;
        if (last) e = bytes.size();
        std::size_t len = e - i;
        if (len > 0 && bytes[i + len - 1] == '\r') --len;
        lines.push_back(bytes.substr(i, len));
        i = last ? e : e + 1;
    }
    return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, TextEncoding enc)
{
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lines = SplitTextLines(bytes);
    if (enc == TextEncoding::Latin1)
        for (auto& l : lines) l = Latin1ToUtf8(l);
    return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding enc)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    for (const auto& l : lines) {
        const std::string bytes = (enc == TextEncoding::Latin1 ? Utf8ToLatin1(l) : l) + "\r\n";
        ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    return std::fclose(f) == 0 && ok;
}
