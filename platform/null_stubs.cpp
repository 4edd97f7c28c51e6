// Temporary bodies so the API links while the real modules are written.
#include "platform/platform.h"


std::string TStream::ReadLine() { return {}; }
void TStream::WriteLine(std::string_view) {}
void TStream::WriteString(std::string_view) {}
std::string TStream::ReadAllText() { return {}; }
bool LoadTextLines(const std::string&, std::vector<std::string>&) { return false; }
bool SaveTextLines(const std::string&, const std::vector<std::string>&) { return false; }





