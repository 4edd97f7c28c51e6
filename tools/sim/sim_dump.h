#pragma once
// Every table of the open database as text, for comparing two runs.
#include <ostream>
#include <string>

// Tables in name order; each as its name line and one line per row in rowid
// order, values joined by "|". Returns the number of tables written.
int DumpDatabase(std::ostream& out);
// The same into a file; false when it cannot be written.
bool DumpDatabaseToFile(const std::string& path);
