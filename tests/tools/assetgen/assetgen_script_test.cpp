// The builder's text formats: note scripts, parameter records and the
// Latin-1 conversion of the credits.
#include <stdexcept>

#include <gtest/gtest.h>

#include "tools/assetgen/credits.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/music_script.h"
#include "tools/assetgen/params.h"

using namespace assetgen;

namespace {

const char* kHeader = "tempo 120\nsteps 4\nbeats 4\nbars 2\ninst b bass\ninst k kick\n";

// The numbers follow (octave + 1) * 12 plus the semitone above C: Bb2 is 3 * 12 + 10 = 46, and B-1
// is 0 + 11.
TEST(NoteScript, NoteNames)
{
    struct Case { const char* text; int midi; };
    for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#3", 54}, Case{"Bb2", 46}, Case{"G#1", 32},
                   Case{"B-1", 11}, Case{"E1", 28}}) {
        int m = -1;
        EXPECT_TRUE(parseNoteName(c.text, m)) << c.text;
        EXPECT_EQ(m, c.midi) << c.text;
    }
    // Covers a missing octave, a letter beyond G, a lower-case letter, a second octave digit and a
    // stray character. The rest sign "r" is not a note name either.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C44", "Cx4", "r"}) {
        int m = 0;
        EXPECT_FALSE(parseNoteName(bad, m)) << bad;
    }
}

TEST(NoteScript, LaysOutNotesChordsRestsAndRepeats)
{
    Score s = parseScore(std::string(kHeader) +
                             "play b 1 C2:4 r:4 C2+G2:8@0.5 | E2:16\n"
                             "play k 1-2 x...o...\n",
                         "t");
    // The bass gives three events, since the rest makes none. The pattern is 8 steps long and fits
    // four times into 32 steps, with two hits each time.
    ASSERT_EQ(s.events.size(), 3u + 4u * 2u);
    // C2 fills steps 0 to 3 and the rest steps 4 to 7, so the chord starts at step 8. Its two
    // notes share one event.
    const NoteEvent& chord = s.events[1];
    EXPECT_DOUBLE_EQ(chord.step, 8);
    EXPECT_DOUBLE_EQ(chord.length, 8);
    EXPECT_EQ(chord.notes, (std::vector<int>{36, 43}));
    EXPECT_DOUBLE_EQ(chord.velocity, 0.5);
    // The bar line separates the bars, and bar 2 begins at step 16.
    EXPECT_DOUBLE_EQ(s.events[2].step, 16);
    // The drum pattern repeats to the end of bar 2: hits at 0, 4, 8, ... 28.
    std::vector<double> kicks;
    for (const NoteEvent& e : s.events)
        if (e.instrument == 1) kicks.push_back(e.step);
    EXPECT_EQ(kicks, (std::vector<double>{0, 4, 8, 12, 16, 20, 24, 28}));
    // Events 0 to 2 are the bass and event 3 is the first "x", which makes event 4 the "o" at step
    // 4.
    EXPECT_DOUBLE_EQ(s.events[4].velocity, 0.55);   // "o" is a soft hit
    EXPECT_NEAR(s.loopSeconds(), 4.0, 1e-9);
}

TEST(NoteScript, RejectsMistakesWithTheirLine)
{
    struct Case { const char* body; const char* why; };
    const Case cases[] = {
        {"play x 1 C4:16\n", "unknown instrument"},
        {"play b 1 H4:16\n", "not a note"},
        {"play b 1 C4:0\n", "length must be above 0"},
        {"play b 1 C4:16@2\n", "velocity out of range"},
        {"play b 3 C4:16\n", "beyond the loop"},
        {"play b 2 C4:32\n", "runs past"},
        {"play b 1-2 C4:5\n", "whole number of bars"},
        {"play k 1 x..z\n", "pattern character"},
        {"inst b bass\n", "defined twice"},
        {"inst z tuba\n", "unknown instrument kind"},
        {"tempo fast\n", "not a number"},
        {"swing 0.9\n", "swing out of range"},
        {"loudness 11\n", "unknown statement"},
        {"inst q pad gain\n", "key=value"},
    };
    for (const Case& c : cases) {
        try {
            parseScore(std::string(kHeader) + c.body, "song.txt");
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const std::runtime_error& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("song.txt:7: "), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.why), std::string::npos) << msg;
        }
    }
    EXPECT_THROW(parseScore(kHeader, "empty.txt"), std::runtime_error);   // plays nothing
    EXPECT_THROW(loadScore("/nonexistent/score.txt"), std::runtime_error);
}

// A "#" that begins a word opens a comment, while one inside a word is a sharp: F#2 is 42 and G#1
// is 32. If G2 were read despite the comment there would be three events.
TEST(NoteScript, CommentsStartAtAWordNotInsideANote)
{
    Score s = parseScore(std::string(kHeader) + "# a comment\nplay b 1 F#2:16 # G2:16 is not played\n"
                                                "play b 2 G#1:16\n",
                         "t");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].notes, std::vector<int>{42});
    EXPECT_EQ(s.events[1].notes, std::vector<int>{32});
}

TEST(NoteScript, RendersExactlyOneLoop)
{
    Score s = parseScore(std::string(kHeader) + "play b 1-2 A1:4\nplay k 1-2 x...\n", "t");
    Stereo out = renderScore(s);
    // The loop lasts 4 seconds, and adding 0.5 before the cast rounds to the nearest sample. A
    // buffer lengthened by the tail of a note would fail here.
    EXPECT_EQ(out.size(), size_t(4.0 * kRate + 0.5));
    double peak = 0;
    for (size_t i = 0; i < out.size(); ++i) peak = std::max(peak, double(std::fabs(out.left[i])));
    EXPECT_GT(peak, 0.5);
    // The bounds catch both a nearly silent loop and one too close to full scale; the left channel
    // alone is measured.
    EXPECT_LE(peak, 0.9);
}

TEST(ParameterRecords, WordsValuesAndErrors)
{
    std::string line = "panel top=0.4 radius=5 # note=1";
    // The line is cut in place at the "#". The space before it stays, and note=1 must not survive
    // as a value.
    stripComment(line);
    EXPECT_EQ(line, "panel top=0.4 radius=5 ");
    std::string note = "play b 1 F#3";
    stripComment(note);
    EXPECT_EQ(note, "play b 1 F#3");

    Record r;
    r.file = "skin.txt";
    r.line = 3;
    r.words = {"panel"};
    // The decimal comma makes "1,5" an invalid number, used below to check that the error names
    // the file and line of the record.
    r.values = {{"top", "0.4"}, {"bad", "1,5"}};
    EXPECT_DOUBLE_EQ(r.num("top"), 0.4);
    // The fallback answers for a key that is absent. Without a fallback, the same key throws.
    EXPECT_DOUBLE_EQ(r.num("missing", 2.5), 2.5);
    try {
        r.num("bad");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("skin.txt:3"), std::string::npos);
    }
    EXPECT_THROW(r.num("missing"), std::runtime_error);
    EXPECT_THROW(findRecord({r}, "button"), std::runtime_error);
    double v = 0;
    // The whole text has to be a number: empty text and trailing characters are refused.
    EXPECT_FALSE(parseNumber("", v));
    EXPECT_FALSE(parseNumber("1.5x", v));
    EXPECT_TRUE(parseNumber("-0.25", v));
    EXPECT_DOUBLE_EQ(v, -0.25);
}

TEST(CreditsText, Utf8BecomesLatin1WithCrLf)
{
    // These cases fix the line endings: a bare line feed gains a carriage return, an existing pair
    // is not doubled, a missing final line end is added, and empty text stays empty.
    EXPECT_EQ(utf8ToLatin1Crlf("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(utf8ToLatin1Crlf("a\r\nb\r\n"), "a\r\nb\r\n");
    // Two UTF-8 bytes become one: C3 A9 gives 3 * 64 + 41 = 233, which is E9, and C2 A9 gives 2 *
    // 64 + 41 = 169, which is A9.
    EXPECT_EQ(utf8ToLatin1Crlf("Jos\xC3\xA9 \xC2\xA9"), "Jos\xE9 \xA9\r\n");
    EXPECT_EQ(utf8ToLatin1Crlf(""), "");
    EXPECT_THROW(utf8ToLatin1Crlf("ok\n\xE2\x82\xAC"), std::runtime_error);   // the euro sign is not Latin-1
    EXPECT_THROW(utf8ToLatin1Crlf("\xC3"), std::runtime_error);               // cut short
    EXPECT_THROW(utf8ToLatin1Crlf("\xA9"), std::runtime_error);               // a stray continuation byte
    // Decoded carelessly, C1 81 would give 1 * 64 + 1 = 65, a plain "A", which UTF-8 allows only
    // as a single byte.
    EXPECT_THROW(utf8ToLatin1Crlf("\xC1\x81"), std::runtime_error);           // overlong
    try {
        utf8ToLatin1Crlf("one\ntwo\n\xE2\x82\xAC");
    } catch (const std::runtime_error& e) {
        // Two line feeds come before the bad character, and lines are counted from 1.
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

} // namespace
