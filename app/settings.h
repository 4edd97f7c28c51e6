#pragma once
// Settings files and tuning values: plain key=value lines, no sections.
// Keys compare without regard to letter case and must be followed by "="
// (blanks around it are allowed); the value is the rest of the line without
// surrounding blanks. When a key occurs on several lines the last one wins.
#include <string>
#include <utility>
#include <vector>

// A number clamped to [min, max]. A path that holds neither gAppLoc nor
// gSaveLoc (and is not absolute) is taken relative to the data folder. A
// missing file or key is logged and gives min when min > 0, else 0 clamped.
// The result is a 4-byte float; products are taken in double, so that
// 80.0 * a value of 0.9 gives 71.99999... and truncates to 71.
float LoadVariable(const std::string& path, const std::string& key, float min, float max);
// The value lower-cased; "" when the key is missing. A file that cannot be
// opened is fatal: "Could not open file: " + path. The path is used as given.
std::string LoadVariableString(const std::string& path, const std::string& key);
// As LoadVariableString but with the value's letter case kept (paths).
std::string LoadVariableText(const std::string& path, const std::string& key);
// The value lower-cased; the data-folder rule of LoadVariable applies. A file
// that cannot be opened or a missing key is fatal.
std::string LoadString(const std::string& path, const std::string& key);

// Settings.ini in the save folder and its default lines.
std::string SettingsIniPath();
extern const std::vector<std::pair<std::string, std::string>> kSettingsDefaults;
// Writes the default Settings.ini; nothing when it cannot be created.
// Always returns 0.
int WriteNewIni();
// Writes key=value lines (ISO-8859-1, CR LF; UTF-8 behind a byte-order mark
// when a text goes beyond ISO-8859-1, which the readers recognise); false when
// the file cannot be created or an entry would not read back as written (a
// control character, invalid UTF-8, "=" in the key, an empty key, blanks at a
// value's ends): then nothing is written. The settings window's WriteIni
// builds its lines and calls this.
bool WriteSettingsFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);
