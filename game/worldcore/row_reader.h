#pragma once
// Reads the columns of a statement's current row by name. The names are
// looked up once per statement, not once per row, so loading thousands of
// wide rows stays cheap. A missing column or NULL reads as 0, 0.0 or "".
#include "app/sqliter.h"

#include <string>
#include <string_view>
#include <unordered_map>

class TRowReader {
public:
    explicit TRowReader(const TStatement& statement);

    int Int(std::string_view column) const { return st_.Int(index(column)); }
    float Float(std::string_view column) const { return static_cast<float>(st_.Double(index(column))); }
    std::string Text(std::string_view column) const { return st_.Text(index(column)); }

private:
    int index(std::string_view column) const;
    const TStatement& st_;
    std::unordered_map<std::string, int> columns_;
};
