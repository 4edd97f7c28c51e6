#pragma once
#include <string>

namespace assetgen {

// UTF-8 text to ISO-8859-1 with CR LF line ends, as the game's plain text
// files are stored. Throws std::runtime_error (with the line number) for a
// character outside Latin-1 or malformed UTF-8.
std::string utf8ToLatin1Crlf(const std::string& utf8);

// Converts the committed credits (UTF-8) into the embedded credits file.
void buildCredits(const std::string& sourcePath, const std::string& outPath);

} // namespace assetgen
