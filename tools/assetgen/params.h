#pragma once
// The builders' small parameter files: one record per line, words separated
// by blanks, "key=value" words as named values; a word starting with "#"
// starts a comment (a "#" inside a word, as in F#3, does not).
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Record {
    std::string file;
    int line = 0;
    std::vector<std::string> words;              // positional words, in order
    std::map<std::string, std::string> values;   // key=value words

    // Named value as a number; throws std::runtime_error with file:line when
    // it is missing (without a default) or not a number.
    double num(const std::string& key) const;
    double num(const std::string& key, double fallback) const;
    std::string str(const std::string& key, const std::string& fallback) const;
    std::string where() const { return file + ":" + std::to_string(line); }
};

// Reads a parameter file; throws std::runtime_error naming the file when it
// cannot be read.
std::vector<Record> loadRecords(const std::string& path);
// The first record whose first word is `name`; throws when there is none.
const Record& findRecord(const std::vector<Record>& records, const std::string& name);
// Cuts a comment off a line (from a "#" at the start of a word).
void stripComment(std::string& line);
// Text to a number in the C locale; false when the whole text is not one.
bool parseNumber(const std::string& text, double& out);

} // namespace assetgen
