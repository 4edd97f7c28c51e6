/*
 * Reads line-based parameter files into records and looks values up in them. loadRecords cuts the
 * comment, splits the rest at blanks and sorts the words into named and positional ones; the num
 * accessors convert text when asked, so a bad number shows up at its use, with file and line.
 */
#include "tools/assetgen/params.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

bool parseNumber(const std::string& text, double& out)
{
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    // Requiring p == e rejects "12px", although out may already hold 12 by then.
    return ec == std::errc() && p == e && b != e;
}

void stripComment(std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.erase(i);
            return;
        }
}

double Record::num(const std::string& key) const
{
    auto it = values.find(key);
    if (it == values.end())
        throw std::runtime_error(where() + ": missing value \"" + key + "\"");
    double v = 0;
    if (!parseNumber(it->second, v))
        throw std::runtime_error(where() + ": \"" + key + "\" is not a number: " + it->second);
    return v;
}

double Record::num(const std::string& key, double fallback) const
{
    // A value that is present but malformed still throws; the fallback covers absence alone.
    return values.count(key) ? num(key) : fallback;
}

std::string Record::str(const std::string& key, const std::string& fallback) const
{
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

std::vector<Record> loadRecords(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Record> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        stripComment(line);
        std::istringstream words(line);
        Record r;
        r.file = path;
        r.line = number;
        std::string w;
        while (words >> w) {
            auto eq = w.find('=');
            // The first "=" splits, so a=b=c stores "b=c" under a; "=x" stays positional. A
            // repeated key keeps its last value.
            if (eq != std::string::npos && eq > 0)
                r.values[w.substr(0, eq)] = w.substr(eq + 1);
            else
                r.words.push_back(w);
        }
        if (!r.words.empty() || !r.values.empty()) out.push_back(std::move(r));
    }
    return out;
}

const Record& findRecord(const std::vector<Record>& records, const std::string& name)
{
    for (const Record& r : records)
        if (!r.words.empty() && r.words[0] == name) return r;
    std::string file = records.empty() ? std::string("parameter file") : records.front().file;
    throw std::runtime_error(file + ": no entry \"" + name + "\"");
}

} // namespace assetgen
