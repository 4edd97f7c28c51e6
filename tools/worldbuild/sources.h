#pragma once
// Reading the committed text sources of a world: CSV tables, the world's INI
// settings and the per-nation name lists.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A CSV table with a header line. Lines starting with '#' and blank lines are
// skipped; fields are separated by ',' and trimmed (no quoting: the sources
// never hold a comma inside a field).
class CsvTable {
public:
    static CsvTable load(const std::string& path);

    const std::vector<std::string>& header() const { return header_; }
    std::size_t rows() const { return rows_.size(); }
    bool has(const std::string& column) const { return index_.count(column) != 0; }
    const std::string& text(std::size_t row, const std::string& column) const;
    long long integer(std::size_t row, const std::string& column) const;
    double real(std::size_t row, const std::string& column) const;
    // 0 / empty when the column is absent or the field is empty.
    long long integerOr(std::size_t row, const std::string& column, long long fallback) const;
    std::string where(std::size_t row) const;

private:
    std::string path_;
    std::vector<std::string> header_;
    std::map<std::string, std::size_t> index_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

// key=value lines; '#' and ';' start comments.
class IniFile {
public:
    static IniFile load(const std::string& path);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    long long integer(const std::string& key, long long fallback) const;

private:
    std::map<std::string, std::string> values_;
};

// The names of one list file: ISO-8859-1 text, one name a line, the first line
// a header. Returned as UTF-8, blank lines dropped.
std::vector<std::string> loadNameList(const std::string& path);

std::string latin1ToUtf8(const std::string& bytes);
long long parseInteger(const std::string& text, const std::string& where);
double parseReal(const std::string& text, const std::string& where);
std::vector<std::string> splitOn(const std::string& text, char sep);
std::string trimmed(const std::string& text);
