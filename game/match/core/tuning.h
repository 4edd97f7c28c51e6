#pragma once
// Tuning values of the match from "Settings/Engine.ini", read once per
// engine. The file is read into memory once (TEngineIni); each part of the
// match describes its keys in a table (TTuningKey: key, bounds, how it is
// stored) and ReadTuning fills its own struct from that table. A key that
// is absent, or whose value is not a finite number ("abc", "nan"), reads
// as 0 and is then clamped to its bounds; integers are truncated toward
// zero after clamping. A missing or unreadable file logs one line and
// every key reads as absent; nothing stops.
//
// To add keys (the pitch, the ball, the controls): declare a struct with
// the fields, a table of TTuningKey<ThatStruct> and call ReadTuning with
// the engine's TEngineIni (TMatchEngine::Ini()).
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The key=value lines of one tuning file. Keys compare without regard to
// letter case and must be followed directly (blanks allowed) by "="; the
// last line with a key wins.
class TEngineIni {
public:
    TEngineIni() = default;
    // Reads the file; a missing or unreadable one logs one line.
    explicit TEngineIni(const std::string& path);
    // Lines given directly (tests, tools).
    static TEngineIni FromLines(const std::vector<std::string>& lines);

    bool Loaded() const { return loaded_; }
    const std::string& Path() const { return path_; }
    // The value's text, trimmed; nothing when the key is absent.
    std::optional<std::string> Text(const std::string& key) const;
    // The value as a finite number; nothing when absent or not a number.
    std::optional<double> Number(const std::string& key) const;

private:
    void addLines(const std::vector<std::string>& lines);
    std::map<std::string, std::string> values_; // lower-case key -> value
    std::string path_;
    bool loaded_ = false;
};

// How a key's clamped value is stored.
enum class TTuningType {
    Float,     // float
    Int,       // int, truncated toward zero
    IntTimes1000 // int: the value (seconds) times 1000, truncated (milliseconds)
};

// One key of a table: the key as written in the file, its bounds, and the
// field of S it fills (floatField for Float, intField otherwise).
template <class S>
struct TTuningKey {
    const char* key;
    double min, max;
    TTuningType type;
    float S::*floatField = nullptr;
    int S::*intField = nullptr;
};

template <class S>
constexpr TTuningKey<S> FloatKey(const char* key, double min, double max, float S::*field)
{
    return {key, min, max, TTuningType::Float, field, nullptr};
}
template <class S>
constexpr TTuningKey<S> IntKey(const char* key, double min, double max, int S::*field,
                               TTuningType type = TTuningType::Int)
{
    return {key, min, max, type, nullptr, field};
}

// What a read found, for its one log line.
struct TTuningReport {
    std::vector<std::string> absent;  // keys absent or not a number
    std::vector<std::string> clamped; // keys outside their bounds
};

// The clamped number of one key: absent or not a number reads 0; a value
// below min becomes min, above max becomes max (so an absent key whose
// bounds lie wholly below 0 takes max).
double ClampedTuningValue(const TEngineIni& ini, const char* key, double min, double max, TTuningReport* report);

// Stores a clamped value by the key's type.
template <class S>
void StoreTuningValue(const TTuningKey<S>& k, double v, S& out)
{
    switch (k.type) {
    case TTuningType::Float: out.*(k.floatField) = static_cast<float>(v); break;
    case TTuningType::Int: out.*(k.intField) = static_cast<int>(v); break;
    case TTuningType::IntTimes1000: out.*(k.intField) = static_cast<int>(v * 1000.0); break;
    }
}

// Logs one line when keys were absent or clamped ("what" names the table).
void LogTuningReport(const std::string& what, const TEngineIni& ini, const TTuningReport& report);

// Fills out from the table; one log line names the keys absent or clamped.
template <class S>
void ReadTuning(const TEngineIni& ini, std::span<const TTuningKey<S>> table, S& out, const std::string& what)
{
    TTuningReport report;
    for (const auto& k : table) StoreTuningValue(k, ClampedTuningValue(ini, k.key, k.min, k.max, &report), out);
    LogTuningReport(what, ini, report);
}
