/*
 * Converts UTF-8 text to Latin-1 bytes with CR LF line ends and writes them to a file. The
 * conversion works in memory and reports malformed input by line number. The file step reads the
 * whole source first, puts its path in front of any such message, and opens the output only once
 * conversion has succeeded, so malformed input leaves an existing output untouched.
 */
#include "tools/assetgen/credits.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string utf8ToLatin1Crlf(const std::string& s)
{
    std::string out;
    int line = 1;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned code = 0;
        auto fail = [&](const char* why) {
            throw std::runtime_error("line " + std::to_string(line) + ": " + why);
        };
        if (c < 0x80) {
            code = c;
            i += 1;
        } else if ((c & 0xE0) == 0xC0) {
            if (i + 1 >= s.size() || (static_cast<unsigned char>(s[i + 1]) & 0xC0) != 0x80)
                fail("malformed UTF-8");
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            // A two-byte form below 0x80 is overlong: C1 81 would give 0x41, which one byte
            // already encodes.
            if (code < 0x80) fail("malformed UTF-8");
            i += 2;
        } else if ((c & 0xF0) == 0xE0 || (c & 0xF8) == 0xF0) {
            fail("character outside Latin-1");
        } else {
            fail("malformed UTF-8");
        }
        // Dropping CR here keeps CR LF input from gaining a second CR.
        if (code == '\r') continue;
        if (code == '\n') {
            out += "\r\n";
            ++line;
            continue;
        }
        out += static_cast<char>(code);
    }
    // Empty text stays empty. The size test keeps size() - 2 from wrapping.
    if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)) out += "\r\n";
    return out;
}

void buildCredits(const std::string& sourcePath, const std::string& outPath)
{
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + sourcePath);
    std::ostringstream text;
    text << in.rdbuf();
    std::string latin1;
    try {
        latin1 = utf8ToLatin1Crlf(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error(sourcePath + ": " + e.what());
    }
    std::ofstream out(outPath, std::ios::binary);
    out << latin1;
    if (!out.flush()) throw std::runtime_error("cannot write " + outPath);
}

} // namespace assetgen
