#pragma once
// Plain text files, line by line. Plain files are ISO-8859-1 and come back as
// UTF-8; "UTF8" files are read as they are. A line ends at LF; a CR before it
// is dropped. Written lines end with CR LF.
#include <string>
#include <vector>

enum class TextEncoding { Latin1, Utf8 };

// False when the file cannot be opened (lines is then empty).
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                   TextEncoding enc = TextEncoding::Latin1);
// Creates or replaces path (through a temporary file renamed over it);
// false when it cannot be written.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    TextEncoding enc = TextEncoding::Latin1);
// Splits bytes into lines by the rule above (no empty line after a final LF).
std::vector<std::string> SplitTextLines(const std::string& bytes);
