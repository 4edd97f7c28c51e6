/*
 * Turns the builder's text sources into strings, numbers and tables. A file is read whole, cut
 * into lines, then handled as a CSV table, as key=value settings or as a plain list of names.
 * Tables and settings keep their values as trimmed text and parse a number when a caller asks for
 * it, so a malformed number surfaces at that call and not at loading. Failures are thrown as
 * SourceError.
 */
#include "tools/worldbuild/sources.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Blank lines are kept, since CsvTable::load counts lines for its messages. A closing newline adds
// no extra line: "a\r\nb\n" gives a and b, as does the same text without its last newline.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r')
                cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r')
            cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

} // namespace

std::string trimmed(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r'))
        --e;
    return text.substr(b, e - b);
}

// There is one more part than separators, and empty parts stay: "a,,b" gives three, and an empty
// text gives one empty part.
std::vector<std::string> splitOn(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(trimmed(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(trimmed(cur));
    return parts;
}

long long parseInteger(const std::string& text, const std::string& where)
{
    long long v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, v);
    // The pointer test rejects trailing characters, so 12x fails although 12 was read; a value too
    // large for long long fails through the error code.
    if (text.empty() || r.ec != std::errc() || r.ptr != e)
        throw SourceError(where + ": not a whole number: '" + text + "'");
    return v;
}

double parseReal(const std::string& text, const std::string& where)
{
    double v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != e)
        throw SourceError(where + ": not a number: '" + text + "'");
    return v;
}

std::string latin1ToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // A byte from 0x80 up becomes two: 0xE9 turns into 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

CsvTable CsvTable::load(const std::string& path)
{
    CsvTable t;
    t.path_ = path;
    const auto lines = splitLines(readWhole(path));
    int lineNo = 0;
    for (const auto& raw : lines) {
        // Skipped lines count too, so the stored number is the line's place in the file.
        ++lineNo;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        auto fields = splitOn(line, ',');
        if (t.header_.empty()) {
            t.header_ = fields;
            for (std::size_t i = 0; i < fields.size(); ++i)
                t.index_[fields[i]] = i;
            continue;
        }
        // Equal width is what lets text() index a row by the header's position without a check.
        if (fields.size() != t.header_.size())
            throw SourceError(path + ":" + std::to_string(lineNo) + ": " + std::to_string(fields.size()) +
                              " fields, the header has " + std::to_string(t.header_.size()));
        t.rows_.push_back(std::move(fields));
        t.lines_.push_back(lineNo);
    }
    if (t.header_.empty())
        throw SourceError(path + ": no header line");
    return t;
}

std::string CsvTable::where(std::size_t row) const
{
    return path_ + ":" + std::to_string(lines_.at(row));
}

const std::string& CsvTable::text(std::size_t row, const std::string& column) const
{
    auto it = index_.find(column);
    if (it == index_.end())
        throw SourceError(path_ + ": no column '" + column + "'");
    return rows_.at(row)[it->second];
}

long long CsvTable::integer(std::size_t row, const std::string& column) const
{
    return parseInteger(text(row, column), where(row) + " (" + column + ")");
}

double CsvTable::real(std::size_t row, const std::string& column) const
{
    return parseReal(text(row, column), where(row) + " (" + column + ")");
}

long long CsvTable::integerOr(std::size_t row, const std::string& column, long long fallback) const
{
    // The has() test comes first because text() throws on an absent column. A field that is filled
    // but malformed still throws instead of giving the fallback.
    if (!has(column) || text(row, column).empty())
        return fallback;
    return integer(row, column);
}

IniFile IniFile::load(const std::string& path)
{
    IniFile ini;
    for (const auto& raw : splitLines(readWhole(path))) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        auto eq = line.find('=');
        if (eq == std::string::npos)
            throw SourceError(path + ": line without '=': " + line);
        // Only the first '=' divides, so a=b=c gives the value b=c; a repeated key keeps its last
        // value.
        ini.values_[trimmed(line.substr(0, eq))] = trimmed(line.substr(eq + 1));
    }
    return ini;
}

std::string IniFile::text(const std::string& key, const std::string& fallback) const
{
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

long long IniFile::integer(const std::string& key, long long fallback) const
{
    auto it = values_.find(key);
    // The fallback serves only an absent key; a key written with an empty value throws.
    return it == values_.end() ? fallback : parseInteger(it->second, key);
}

std::vector<std::string> loadNameList(const std::string& path)
{
    const auto lines = splitLines(readWhole(path));
    std::vector<std::string> names;
    // Starting at 1 passes over the header; an empty file gives an empty list.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty())
            names.push_back(latin1ToUtf8(lines[i]));
    }
    return names;
}
