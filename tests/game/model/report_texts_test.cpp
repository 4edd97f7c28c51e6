// The shipped English report templates and incident definitions: every file
// reads, every section the write-up asks for has lines, and every keyword and
// placeholder they use is one the code understands.
#include "game/model/incident.h"
#include "game/model/match_report.h"
#include "game/model/text_placeholders.h"

#include "app/text_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace {

// Ends in a slash, because folder and file names are simply appended to it.
const std::string kLanguage = testsupport::dataDir() + "Languages/en/";

// Takes the longest run of small letters, digits and underscores after a dollar sign, so "$goals,
// $motm" gives "$goals" and "$motm". The set drops repeats within one text.
std::set<std::string> placeholdersIn(const std::string& text)
{
    static const std::regex token(R"(\$[a-z_0-9]+)");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) found.insert(it->str());
    return found;
}

std::set<std::string> careerPlaceholders()
{
    const auto& v = CareerPlaceholders();
    return {v.begin(), v.end()};
}

// Counts matches that do not overlap, moving on by the length of what after each. That text must
// not be empty, or the search would find the same place again without end.
int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

} // namespace

TEST(ReportTexts, EveryTemplateHasItsSectionsAndKnownPlaceholders)
{
    const auto& uses = TMatchReport::TemplateFiles();
    // The number is fixed on purpose of the check: adding or dropping a template has to be matched
    // here.
    EXPECT_EQ(uses.size(), 40u);
    // Collects the file names for the reverse check at the end, which looks for files in the
    // folder that no entry lists.
    std::set<std::string> listed;
    for (const auto& use : uses) {
        SCOPED_TRACE(use.file);
        listed.insert(use.file);
        std::vector<std::string> lines;
        // An ASSERT ends the whole test, so one unreadable file also leaves the files after it
        // unchecked.
        ASSERT_TRUE(ReadTextLines(kLanguage + "Newspaper/" + use.file, lines, TextEncoding::Utf8));
        for (const std::string& section : use.sections) {
            SCOPED_TRACE(section);
            // Two lines at least, so that a random pick from the section has a choice.
            EXPECT_GE(SelectTemplateLines(lines, section, "").size(), 2u);
            // The empty name stands for the lines before the first header, so there is no header
            // line to look for.
            if (!section.empty())
                EXPECT_NE(std::find(lines.begin(), lines.end(), section), lines.end());
            if (use.ageBlocks) {
                // The "age<18" block must be this section's own, before the next section.
                const auto at = std::find(lines.begin(), lines.end(), section);
                const auto age = std::find(at, lines.end(), "age<18");
                auto next = lines.end();
                for (const std::string& other : use.sections)
                    if (other != section) {
                        const auto o = std::find(at + 1, lines.end(), other);
                        if (o > at && o < next) next = o;
                    }
                // A missing age block fails here too, because age is then lines.end(), which
                // cannot be less than next.
                EXPECT_LT(age, next);
                EXPECT_FALSE(SelectTemplateLines(lines, section, "age<18").empty());
            }
        }
        std::set<std::string> allowed = careerPlaceholders();
        // "%i" does not start with a dollar sign, so placeholdersIn cannot see it. It is kept as a
        // flag, and files without it are searched for the plain text instead.
        bool count = false;
        for (const std::string& p : TMatchReport::TemplatePlaceholders(use.file)) {
            if (p == "%i") count = true;
            else allowed.insert(p);
        }
        for (const std::string& l : lines) {
            // Comments and blank lines are not shown to the player, so they may contain anything.
            if (l.empty() || l[0] == '\'') continue;
            for (const std::string& p : placeholdersIn(l)) EXPECT_TRUE(allowed.count(p)) << p << " in: " << l;
            if (!count) EXPECT_EQ(l.find("%i"), std::string::npos) << l;
            EXPECT_EQ(l.find('\t'), std::string::npos) << l;
        }
    }
    // Nothing in the folder that the write-up never reads.
    for (const auto& entry : std::filesystem::directory_iterator(kLanguage + "Newspaper"))
        EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
}

TEST(ReportTexts, EveryIncidentFileParsesAndUsesKnownWords)
{
    std::vector<TIncident::Ptr> all;
    // Numbering runs on from file to file: after a first file with 5 incidents the second one
    // starts at 6.
    int nextId = 1;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kLanguage + "Incidents"))
        files.push_back(entry.path().string());
    // A directory iterator gives no fixed order; sorting keeps the numbering the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        ASSERT_EQ(f.substr(f.size() - 4), ".xml") << f;
        const int n = TIncident::ReadIncidentsFile(f, nextId, all);
        ASSERT_GT(n, 0) << f;
        nextId += n;
    }
    EXPECT_GE(all.size(), 40u);

    const auto& reqWords = RequirementKeywords();
    const auto& effWords = EffectKeywords();
    // What the files use is gathered here, so the words are compared in both directions: a used
    // word must be known, and at the end a known word must have been used.
    std::set<std::string> usedReq, usedEff;
    const std::set<std::string> allowed = careerPlaceholders();
    int girls = 0;
    for (const auto& inc : all) {
        SCOPED_TRACE(inc->m_Description);
        // Gathers the description, the choices and the outcomes, so the placeholder and money
        // checks below run once over them together.
        std::vector<std::string> texts{inc->m_Description};
        EXPECT_FALSE(inc->m_Description.empty());
        EXPECT_FALSE(inc->m_Type.empty());
        EXPECT_NE(inc->m_Type, "newsponsor"); // offers are made in code
        for (const auto& r : inc->m_RequirementList) {
            EXPECT_NE(std::find(reqWords.begin(), reqWords.end(), r.m_Type), reqWords.end()) << r.m_Type;
            usedReq.insert(r.m_Type);
        }
        EXPECT_GE(inc->m_ChoiceList.size(), 1u);
        EXPECT_LE(inc->m_ChoiceList.size(), 4u);
        for (const auto& c : inc->m_ChoiceList) {
            texts.push_back(c.m_Description);
            EXPECT_FALSE(c.m_Description.empty());
            EXPECT_FALSE(c.m_OutComeList.empty());
            for (const auto& o : c.m_OutComeList) {
                texts.push_back(o.m_OutCome);
                EXPECT_FALSE(o.m_OutCome.empty());
                for (const auto& e : o.m_EffectList) {
                    EXPECT_NE(std::find(effWords.begin(), effWords.end(), e.m_Type), effWords.end()) << e.m_Type;
                    usedEff.insert(e.m_Type);
                }
            }
        }
        if (inc->m_Type == "newgirlfriend") {
            ++girls;
            // The first choice must offer ten outcomes; the other choices are not held to a
            // number.
            EXPECT_EQ(inc->m_ChoiceList[0].m_OutComeList.size(), 10u);
            // A "girlfriend" requirement would always fail; only the age gate stands.
            for (const auto& r : inc->m_RequirementList) EXPECT_EQ(r.m_Type, "age");
        }
        for (const std::string& t : texts) {
            for (const std::string& p : placeholdersIn(t)) EXPECT_TRUE(allowed.count(p)) << p << " in: " << t;
            // Only the first money marker of a text is filled in.
            const int pounds = count(t, "\xC2\xA3");
            // One amount needs an opening and a closing sign. A single sign would stay in the text
            // as it is, and so would a second pair.
            EXPECT_TRUE(pounds == 0 || pounds == 2) << t;
        }
    }
    // Without this the checks for "newgirlfriend" could pass simply because no such incident was
    // read.
    EXPECT_GE(girls, 1);
    // A new keyword in the code therefore needs at least one incident that uses it.
    for (const std::string& k : reqWords) EXPECT_TRUE(usedReq.count(k)) << "requirement never used: " << k;
    for (const std::string& k : effWords) EXPECT_TRUE(usedEff.count(k)) << "effect never used: " << k;
}
