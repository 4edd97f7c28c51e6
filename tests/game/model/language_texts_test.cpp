// The texts a user reads for codes, score lines and keys made at run time,
// with the shipped language file loaded: every code of every range has an
// English text (no "@key"), and the common ones read as a football game says them.
#include "app/datetime.h"
#include "app/key_names.h"
#include "app/locale.h"
#include "game/model/message_tip.h"
#include "game/model/model_codes.h"
#include "game/model/person.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/score_line.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class LanguageTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Texts left over from an earlier test could hide a key that the shipped file lacks.
        ResetLocaleTexts();
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
    }
    void TearDown() override { ResetLocaleTexts(); }
};

// A key without a text is shown as the key behind an at sign. An empty string passes as well, so
// the test over the code tables checks for emptiness separately.
bool shown(const std::string& text) { return text.find('@') == std::string::npos; }

// Builds the score line of a match that has been played: result 1 marks it so, while a default
// input stands for a match still to come and reads "v".
TScoreLineInput played(int s1, int s2, int resultType)
{
    TScoreLineInput in;
    in.score1 = s1;
    in.score2 = s2;
    in.resultType = resultType;
    in.result = 1;
    return in;
}

} // namespace

TEST_F(LanguageTextsTest, EveryCodeOfEveryTableHasAText)
{
    // Both ends of a range are included, and text turns one code into what the user reads.
    struct Range {
        const char* name;
        int first, last;
        std::function<std::string(int)> text;
    };
    // Classification 3 reads as an empty string, so its entry gives "-" instead to get past the
    // emptiness check. The position entry pairs code c with 8 - c, so each code is tried in both
    // places.
    const Range ranges[] = {
        {"classification", 0, 4, [](int c) { return c == 3 ? std::string("-") : GetStringClassification(c); }},
        {"foot", 0, 1, GetStringFoot},
        {"position name", 0, 8, GetStringPositionName},
        {"position", 0, 8, [](int c) { return GetStringPositionOnly(c, 8 - c); }},
        {"short side", 0, 6, [](int c) { return GetStringSideOnly(c, 1); }},
        {"long side", 0, 6, [](int c) { return GetStringSideOnly(c, 0); }},
        {"side and position", 0, 6, [](int c) { return GetStringPosition(c + 1, c, c); }},
        {"hair colour", 0, 6, GetStringHairColour},
        {"hair style", 0, 6, GetStringHairStyle},
        {"skin", 0, 4, GetStringSkinColour},
        {"colour", 0, 30, GetStringColour},
        {"joined as", 0, 2, GetStringJoinedAs},
        {"injury", 0, 400, GetInjuryString},
        {"fixture", 0, 3, [](int leg) { return GetStringFixInfoOf(leg, 4, leg == 0 ? 2 : 0, 1); }},
        {"transfer status", TransferStatus::NotListed, TransferStatus::Retiring, [](int s) {
             // The status text is read from a person, so each code gets a fresh one.
             TPerson p;
             p.m_TransferListed = s;
             return p.GetStringTransferStatus();
         }},
        {"score line", 0, 4, [](int type) { return GetStringScorelineOf(played(1, 0, type), 0); }},
        {"month", 1, 12, [](int m) {
             // Short and long names are asked for together. The weekday entry below uses 1 to 7
             // January 2024, seven days in a row and therefore each weekday once.
             const TDateTime d{2024, m, 1};
             return TDateTime::Get_String(d, "MMM MMMM DDD DDDD");
         }},
        {"weekday", 1, 7, [](int day) { return TDateTime::Get_String(TDateTime{2024, 1, day}, "DDD DDDD"); }},
    };
    for (const Range& r : ranges)
        for (int code = r.first; code <= r.last; ++code) {
            const std::string text = r.text(code);
            EXPECT_FALSE(text.empty()) << r.name << " " << code;
            EXPECT_TRUE(shown(text)) << r.name << " " << code << ": " << text;
        }
    // A match not yet played takes its own path through the score line.
    EXPECT_TRUE(shown(GetStringScorelineOf(TScoreLineInput{}, 0)));
}

TEST_F(LanguageTextsTest, KeysMadeAtRunTimeHaveTextsOverTheirWholeRange)
{
    for (int code = 0; code < kKeyNameCount; ++code) {
        const std::string key = KeyNameKey(code);
        // An empty key means that the code has no name to show, so there is no text to look up.
        if (!key.empty()) EXPECT_TRUE(shown(GetLocaleText(key))) << code << " " << key;
    }
    for (const std::string& tag : TMessageTip::Tags()) EXPECT_TRUE(shown(GetLocaleText(tag))) << tag;
}

TEST_F(LanguageTextsTest, CodesReadAsAFootballGameSaysThem)
{
    EXPECT_EQ(GetStringPositionName(1), "Goal Keeper");
    EXPECT_EQ(GetStringPositionName(8), "Striker");
    // The arguments are two positions and a side. A keeper alone shows no side, although 2 is the
    // centre; a keeper who also plays in defence gets the "C", as two lines further down.
    EXPECT_EQ(GetStringPosition(1, 0, 2), "GK");
    // Sides in their short form, as the narrow side columns and the
    // formation's grid (DL, AMC) show them.
    EXPECT_EQ(GetStringPosition(3, 4, 0), "L D/DM");
    EXPECT_EQ(GetStringPosition(1, 3, 2), "C GK/D");
    EXPECT_EQ(GetStringSideOnly(6, 1), "L/C/R");
    // The same position given twice is written once.
    EXPECT_EQ(GetStringPositionOnly(5, 5), "M");
    EXPECT_EQ(GetStringSideOnly(4, 0), "Left/Centre");
    EXPECT_EQ(GetStringFoot(0), "Left");
    EXPECT_EQ(GetStringClassification(1), "Player-Manager");
    EXPECT_EQ(GetStringClassification(3), "");
    EXPECT_EQ(GetStringColour(28), "Fluorescent Yellow");
    EXPECT_EQ(GetStringHairColour(1), "Blond");
    EXPECT_EQ(GetInjuryString(0), "Injury: None");
    EXPECT_EQ(GetInjuryString(1), "Injury: 1 day");
    // Thirty days are the last to be counted in days; 31 already reads as 1 month, and 60 as 2
    // months.
    EXPECT_EQ(GetInjuryString(30), "Injury: 30 days");
    EXPECT_EQ(GetInjuryString(31), "Injury: 1 month");
    EXPECT_EQ(GetInjuryString(60), "Injury: 2 months");
    EXPECT_EQ(GetStringJoinedAs(2), "Youth");
    // Leg 3 reads as a replay, and leg 0 with a group number in the last argument names the group.
    EXPECT_EQ(GetStringFixInfoOf(1, 4, 0, 0), "Leg 1");
    EXPECT_EQ(GetStringFixInfoOf(3, 4, 0, 0), "Replay");
    EXPECT_EQ(GetStringFixInfoOf(0, 1, 4, 3), "Group 3");
    // The winner's marker stands on his side of the score.
    EXPECT_EQ(GetStringScorelineOf(played(2, 1, 2), 0), "(a.e.t.) 2-1");
    EXPECT_EQ(GetStringScorelineOf(played(1, 2, 2), 0), "1-2 (a.e.t.)");
    // A 1-1 draw settled on penalties keeps its score and adds the shoot-out tally, here won by
    // the second side, so the marker stands on the right.
    TScoreLineInput pens = played(1, 1, 3);
    pens.pens1 = 3;
    pens.pens2 = 4;
    EXPECT_EQ(GetStringScorelineOf(pens, 0), "1-1 (3-4 p)");
    EXPECT_EQ(GetStringScorelineOf(TScoreLineInput{}, 0), "v");
    TPerson p;
    p.m_TransferListed = TransferStatus::ListedForLoan;
    EXPECT_EQ(p.GetStringTransferStatus(), "Listed For Loan");
}
