/*
 * Reads key=value lines into a map and hands out values as text, finite numbers or clamped
 * numbers. Both ways of building a TEngineIni go through addLines, which normalises keys just as
 * Text does on lookup. ClampedTuningValue notes absent and out-of-range keys in a report, which
 * LogTuningReport turns into one line.
 */
#include "game/match/core/tuning.h"

#include "app/applog.h"
#include "app/text.h"
#include "app/text_file.h"

#include <charconv>
#include <cmath>

TEngineIni::TEngineIni(const std::string& path) : path_(path)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        AppLog("Could not open file: " + path + ": tuning keys read as absent");
        return;
    }
    loaded_ = true;
    addLines(lines);
}

TEngineIni TEngineIni::FromLines(const std::vector<std::string>& lines)
{
    TEngineIni ini;
    ini.loaded_ = true;
    ini.addLines(lines);
    return ini;
}

void TEngineIni::addLines(const std::vector<std::string>& lines)
{
    for (const auto& line : lines) {
        // Only the first "=" splits the line, so "a=b=c" gives key "a" the value "b=c".
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = TextLower(TextTrim(line.substr(0, eq)));
        if (key.empty()) continue;
        values_[key] = TextTrim(line.substr(eq + 1));
    }
}

std::optional<std::string> TEngineIni::Text(const std::string& key) const
{
    const auto it = values_.find(TextLower(TextTrim(key)));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> TEngineIni::Number(const std::string& key) const
{
    const auto text = Text(key);
    if (!text || text->empty()) return std::nullopt;
    const char* first = text->data();
    const char* last = first + text->size();
    // std::from_chars does not accept a leading plus, so "+5" would otherwise count as no number.
    if (*first == '+') ++first;
    double v = 0.0;
    const auto r = std::from_chars(first, last, v);
    // The whole value must be the number; "nan" and "inf" are not numbers here.
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

double ClampedTuningValue(const TEngineIni& ini, const char* key, double min, double max, TTuningReport* report)
{
    double v = 0.0;
    if (const auto n = ini.Number(key)) {
        v = *n;
        // With bounds 10 to 1000, a value of 5 is reported as clamped and becomes 10; an absent
        // key also ends at 10 but is listed only as absent.
        if ((v < min || v > max) && report) report->clamped.push_back(key);
    } else if (report) {
        report->absent.push_back(key);
    }
    if (v < min) v = min;
    if (v > max) v = max;
    return v;
}

void LogTuningReport(const std::string& what, const TEngineIni& ini, const TTuningReport& report)
{
    // A missing file was logged once when it was read.
    if (!ini.Loaded() || (report.absent.empty() && report.clamped.empty())) return;
    auto joined = [](const std::vector<std::string>& keys) {
        std::string s;
        for (const auto& k : keys) s += (s.empty() ? "" : ", ") + k;
        return s;
    };
    std::string line = "Tuning " + what + ":";
    if (!report.absent.empty())
        line += " " + std::to_string(report.absent.size()) + " absent (" + joined(report.absent) + ")";
    if (!report.clamped.empty())
        line += " " + std::to_string(report.clamped.size()) + " clamped (" + joined(report.clamped) + ")";
    AppLog(line);
}
