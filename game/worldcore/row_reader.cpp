/*
 * Builds the name-to-index map at construction and keeps only a reference to the statement, which
 * must therefore outlive the reader.
 */
#include "game/worldcore/row_reader.h"

TRowReader::TRowReader(const TStatement& statement) : st_(statement)
{
    const int n = st_.ColumnCount();
    for (int i = 0; i < n; ++i) columns_.emplace(st_.ColumnName(i), i); // the first of equal names wins
}

int TRowReader::index(std::string_view column) const
{
    const auto it = columns_.find(std::string(column));
    return it == columns_.end() ? -1 : it->second;
}
