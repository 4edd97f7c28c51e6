#pragma once
// An UPDATE of one row by id with every value bound:
//   TRowUpdate u("person"); u.Set("lastname", name); u.Set("weight", 80); u.Run(id);
// Table and column names must be on the fixed lists of db_names.h; floats are
// stored as DbFloat gives them.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TRowUpdate {
public:
    explicit TRowUpdate(std::string table) : table_(std::move(table)) {}

    TRowUpdate& Set(const char* column, int value);
    TRowUpdate& Set(const char* column, float value);
    TRowUpdate& Set(const char* column, const std::string& value);

    // Runs "UPDATE table SET c1 = ?, ... WHERE id = ?"; returns SQLite's code
    // (a failure is also logged). Nothing runs when a name is not listed.
    int Run(int id) const;

private:
    using Value = std::variant<long long, double, std::string>;
    std::string table_;
    std::vector<std::pair<const char*, Value>> values_;
};
