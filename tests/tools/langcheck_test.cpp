// The language check: every key the sources and layouts ask for has an
// English text. The first test is the check itself, run over this tree.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;
using testsupport::writeFile;

namespace {

// Runs the built langcheck program through the shell and compares its exit status and its reports
// with what each test expects. runCheck gives back a CheckRun, whose output the tests turn into a
// set of keys with reported, so neither order nor repeats matter. One test takes the real tree as
// it is, one takes it with a cut-down copy of the English texts, and one builds a small tree in a
// temporary folder, where each line number is known.
struct CheckRun {
    int rc = -1;
    std::string output;
};

CheckRun runCheck(const std::string& root, const std::string& langFolder = "")
{
    // The quotes keep a path with spaces as one argument.
    std::string cmd = "'" + testsupport::binDir() + "/langcheck' '" + root + "'";
    if (!langFolder.empty()) cmd += " '" + langFolder + "'";
    CheckRun run;
    // The shell appends the exit status to the text as a last "rc=" line, so one string carries
    // both results; 2>&1 brings the error messages into it too.
    run.output = testsupport::RunText(cmd + " 2>&1; echo \"rc=$?\"");
    // Searching from the end finds the shell's own marker even if the program printed "rc="
    // itself. Without a marker rc stays -1, which matches no expected status.
    const auto at = run.output.rfind("rc=");
    if (at != std::string::npos) {
        run.rc = std::stoi(run.output.substr(at + 3));
        run.output.erase(at);
    }
    return run;
}

// The keys the check reports missing, as "file:line key".
std::set<std::string> reported(const std::string& output)
{
    std::set<std::string> out;
    // The raw string needs its re delimiter because the pattern itself contains a parenthesis
    // followed by a quote. File names may hold no space or colon, while keys may hold spaces.
    static const std::regex line(R"re(([^\s:]+):(\d+): language key "([^"]*)")re");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str() + ":" + (*it)[2].str() + " " + (*it)[3].str());
    return out;
}

std::string textsFile(std::initializer_list<const char*> keys)
{
    // Keys go in unescaped, so they must hold no quote, ampersand or angle bracket.
    std::string s = "<texts>";
    for (const char* k : keys) s += std::string("<text key=\"") + k + "\">x</text>";
    return s + "</texts>";
}

} // namespace

TEST(LangCheck, SourceTreeHasEnglishTexts)
{
    const CheckRun run = runCheck(testsupport::sourceDir());
    EXPECT_EQ(run.rc, 0) << run.output;
}

TEST(LangCheck, FailsNamingEachRemovedKey)
{
    // The real English texts less three keys, used by a table of the code, a
    // layout and a table whose keys also carry a prefix.
    testsupport::TempDir dir;
    const fs::path en = fs::path(testsupport::sourceDir()) / "data/Languages/Sources/en";
    // The cuts are made in this copy, so the real texts stay as they are.
    fs::copy(en, dir.path() / "en");
    const std::pair<const char*, const char*> removed[] = {
        {"codes.xml", "<text key=\"Goal Keeper\">"},
        {"startup.xml", "<text key=\"Settings_OK\">"},
        {"datetime.xml", "<text key=\"tla_March\">"},
    };
    for (const auto& [file, start] : removed) {
        std::string text = testsupport::readFile(dir.path() / "en" / file);
        const auto b = text.find(start);
        ASSERT_NE(b, std::string::npos) << start;
        // Erases from the opening tag up to the line break, which stays. This expects the whole
        // text element to stand on one line.
        text.erase(b, text.find('\n', b) - b);
        writeFile(dir.path() / "en" / file, text);
    }

    // The name is joined without a slash, so dir.str() has to end in one.
    const CheckRun run = runCheck(testsupport::sourceDir(), dir.str() + "en");
    EXPECT_EQ(run.rc, 1) << run.output;
    std::set<std::string> keys;
    // Drops the line number, which would change with any edit to the real sources:
    // "app/datetime.cpp:40 tla_March" becomes "app/datetime.cpp tla_March". The first space always
    // ends the number, so "Goal Keeper" stays whole.
    for (const std::string& r : reported(run.output)) keys.insert(r.substr(0, r.find(':')) + " " + r.substr(r.find(' ') + 1));
    EXPECT_EQ(keys, (std::set<std::string>{"game/worldcore/code_strings.cpp Goal Keeper",
                                           "data/Skin/Panels/settings.xml Settings_OK", "app/datetime.cpp tla_March"}))
        << run.output;
}

TEST(LangCheck, FindsKeysInEveryForm)
{
    testsupport::TempDir dir;
    writeFile(dir.path() / "game/screen.cpp", R"src(
#include "not/a/key.h"
// GetLocaleText("InComment") is not code.
void f(bool b, int n)
{
    show(GetLocaleText("Plain"));
    show(GetLocaleText(b ? "Yes" : "No"));
    show(GetLocaleText(std::string(b ? "" : "pre_") + name(n)));   // made at run time
    show(GetLocaleText(a == "Compared" ? "Then" : "Else"));
    show(GetLocaleText("Joined" "Up"));
    show("NotLooked " + L("ByWrapper") + GetLocaleText(R"x(Raw)x"));
    TNewsItem::Create(1, "NewsKey", 2);
    Other::Create(1, "NotNews", 2);
    Ask("Question?", "NotAsked");
}
// lang-keys
const char* const kTable[] = {"", "TableA", "TableB"};
// lang-keys, each also with "short_" in front
const Row kRows[] = {{1, "RowA"}, {2, "RowB"}};
// lang-keys
std::string word(int n)
{
    if (n > 1) return "Many";
    return "One";
}
const char* notKeys[] = {"Loose"};
)src");
    writeFile(dir.path() / "data/Skin/Panels/p.xml",
              "<layout>\n<panel name=\"p\">\n<label text=\"LayoutText\"/>\n<table heading=\"LayoutHeading\"/>\n"
              "<button text=\"\"/></panel></layout>");
    // The number after a lookup name is the argument holding the key, counted from 1: 2 picks
    // "NewsKey" from TNewsItem::Create(1, "NewsKey", 2). Other::Create is not listed, so its
    // "NotNews" must not be reported.
    writeFile(dir.path() / "data/Languages/Sources/key_list.txt",
              "# comment\nlookup L 1\nlookup TNewsItem::Create 2\nlookup Ask 1\nRunTime Key\nrange tip_ 1 3\nrange key_ A C\n"
              "datafile data/items.ini 1\n");
    writeFile(dir.path() / "data/items.ini", ";key,type\r\n\r\nItemKey,1,90\r\n");
    writeFile(dir.path() / "tests/t.cpp", "GetLocaleText(\"InTests\");");
    // These four keys have a text and so are absent from the expected set: of the range tip_1 to
    // tip_3 only 1 and 3 are missing.
    writeFile(dir.path() / "data/Languages/Sources/en/a.xml", textsFile({"Plain", "Yes", "TableB", "tip_2"}));

    const CheckRun run = runCheck(dir.str());
    EXPECT_EQ(run.rc, 1);
    const std::set<std::string> expected = {
        "game/screen.cpp:7 No",
        "game/screen.cpp:9 Then",
        "game/screen.cpp:9 Else",
        "game/screen.cpp:10 JoinedUp",
        "game/screen.cpp:11 ByWrapper",
        "game/screen.cpp:11 Raw",
        "game/screen.cpp:12 NewsKey",
        "game/screen.cpp:14 Question?",
        "game/screen.cpp:17 TableA",
        "game/screen.cpp:19 RowA",
        "game/screen.cpp:19 short_RowA",
        "game/screen.cpp:19 RowB",
        "game/screen.cpp:19 short_RowB",
        "game/screen.cpp:23 Many",
        "game/screen.cpp:24 One",
        "data/Skin/Panels/p.xml:3 LayoutText",
        "data/Skin/Panels/p.xml:4 LayoutHeading",
        "data/Languages/Sources/key_list.txt:5 RunTime Key",
        "data/Languages/Sources/key_list.txt:6 tip_1",
        "data/Languages/Sources/key_list.txt:6 tip_3",
        "data/Languages/Sources/key_list.txt:7 key_A",
        "data/Languages/Sources/key_list.txt:7 key_B",
        "data/Languages/Sources/key_list.txt:7 key_C",
        "data/items.ini:3 ItemKey",
    };
    // Comparing whole sets also fails on a key reported wrongly, such as "Compared", "Loose" or
    // "InTests".
    EXPECT_EQ(reported(run.output), expected) << run.output;

    // With every key written, the check passes.
    std::string all = "<texts>";
    // Takes all after the first space, so "RunTime Key" keeps its own space.
    for (const std::string& e : expected) all += "<text key=\"" + e.substr(e.find(' ') + 1) + "\">x</text>";
    // Written beside a.xml, which still supplies its four keys, so passing needs both files to be
    // read.
    writeFile(dir.path() / "data/Languages/Sources/en/b.xml", all + "</texts>");
    const CheckRun fixed = runCheck(dir.str());
    EXPECT_EQ(fixed.rc, 0) << fixed.output;
}
