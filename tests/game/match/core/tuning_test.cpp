// The match engine's tuning from Engine.ini: one table-driven reader over the
// 54 keys, values clamped to their bounds, absent or non-numeric values read
// as 0 before clamping, one log line for a missing file.
#include "app/applog.h"
#include "game/match/core/match_tuning.h"
#include "game/match/core/tuning.h"
#include "match_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Key = TTuningKey<TMatchTuning>;

TMatchTuning Read(const std::vector<std::string>& lines)
{
    TMatchTuning t;
    ReadMatchTuning(TEngineIni::FromLines(lines), t);
    return t;
}

// The stored value of a key, in the file's unit (seconds for milliseconds).
double Stored(const TMatchTuning& t, const Key& k)
{
    switch (k.type) {
    case TTuningType::Float: return t.*(k.floatField);
    case TTuningType::Int: return t.*(k.intField);
    case TTuningType::IntTimes1000: return (t.*(k.intField)) / 1000.0;
    }
    return 0;
}

// What a clamped value becomes once stored (integers truncate toward zero).
double AsStored(const Key& k, double v)
{
    if (k.type == TTuningType::Float) return static_cast<float>(v);
    if (k.type == TTuningType::Int) return static_cast<int>(v);
    return static_cast<int>(v * 1000.0) / 1000.0;
}

std::string Line(const char* key, double v) { return std::string(key) + "=" + std::to_string(v); }

TEST(MatchTuning, TheTableHoldsTheFiftyFourKeysOnce)
{
    std::set<std::string> keys;
    for (const Key& k : MatchTuningKeys()) keys.insert(k.key);
    EXPECT_EQ(MatchTuningKeys().size(), 54u);
    EXPECT_EQ(keys.size(), 54u);
}

TEST(MatchTuning, EveryKeyIsKeptInRangeAndClampedOutside)
{
    for (const Key& k : MatchTuningKeys()) {
        SCOPED_TRACE(k.key);
        const double mid = k.min + (k.max - k.min) * 0.5;
        EXPECT_DOUBLE_EQ(Stored(Read({Line(k.key, mid)}), k), AsStored(k, mid));
        EXPECT_DOUBLE_EQ(Stored(Read({Line(k.key, k.max + 7)}), k), AsStored(k, k.max));
        EXPECT_DOUBLE_EQ(Stored(Read({Line(k.key, k.min - 7)}), k), AsStored(k, k.min));
        // Absent: 0 clamped, which is the lower bound unless the range ends at or below 0.
        const double absent = k.max <= 0 ? k.max : k.min;
        EXPECT_DOUBLE_EQ(Stored(Read({}), k), AsStored(k, absent));
        // Not a number counts as absent.
        for (const char* text : {"abc", "nan", "inf", ""})
            EXPECT_DOUBLE_EQ(Stored(Read({std::string(k.key) + "=" + text}), k), AsStored(k, absent)) << text;
    }
}

TEST(MatchTuning, NamedCases)
{
    const TMatchTuning absent = Read({});
    EXPECT_EQ(absent.cRatingMinute, 0.0f);
    EXPECT_EQ(absent.cRatingYellows, 0.0f);
    EXPECT_EQ(absent.cRatingReds, 0.0f);
    EXPECT_EQ(absent.cReplayLength, 5000);
    EXPECT_EQ(absent.cCallWait, 500);
    EXPECT_FLOAT_EQ(absent.cCollision, 0.001f);

    EXPECT_EQ(Read({"cCallWait=1500.9"}).cCallWait, 1500);
    EXPECT_EQ(Read({"cReplayLength=12"}).cReplayLength, 12000);
    // A longer key is another key; keys ignore letter case and blanks before "=".
    EXPECT_EQ(Read({"cFallWaitX=3000"}).cFallWait, 500.0f);
    EXPECT_EQ(Read({"  CFALLWAIT  = 3000"}).cFallWait, 3000.0f);
    // The file's spelling feeds the field's.
    EXPECT_EQ(Read({"cMinVisionDistance=55"}).cMinvisionDistance, 55);
    // The last line wins; comments are no keys.
    EXPECT_EQ(Read({"cClockSpeed=40", "; cClockSpeed=50", "cClockSpeed=60"}).cClockSpeed, 60);
    EXPECT_EQ(Read({"cClockSpeed=+30"}).cClockSpeed, 30);
}

class TuningLog : public ::testing::Test {
protected:
    matchtest::TLogCapture capture;
    std::vector<std::string>& log = capture.lines;
};

TEST_F(TuningLog, AMissingFileLogsOnceAndEveryKeyReadsAsAbsent)
{
    const TEngineIni ini("/nonexistent/Settings/Engine.ini");
    TMatchTuning t;
    ReadMatchTuning(ini, t);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Could not open file: /nonexistent/Settings/Engine.ini"), std::string::npos);
    EXPECT_FALSE(ini.Loaded());
    EXPECT_EQ(t.cReplayLength, 5000);
    EXPECT_EQ(t.cRatingReds, 0.0f);
}

TEST_F(TuningLog, AbsentAndClampedKeysAreNamedOnOneLine)
{
    TMatchTuning t;
    ReadMatchTuning(TEngineIni::FromLines({"cCallWait=9000"}), t);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("53 absent"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("1 clamped (cCallWait)"), std::string::npos) << log[0];
}

} // namespace
