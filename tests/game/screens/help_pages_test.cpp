// The help window headless: wrapping and paging with a stub font, the line
// markup, the window's buttons and keys, and the shipped help files.
#include "modal_test_support.h"
#include "support/folder_swap.h"

#include "app/missing_lookups.h"
#include "app/program_constants.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/screens/help_pages.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using namespace modaltest;
namespace fs = std::filesystem;

// Every character 10 pixels wide, every line 18 high.
class TStubFont : public IHelpFont {
public:
    // The fixed width makes wrapping plain arithmetic: 74 characters are 740 pixels, the widest
    // line that fits.
    int TextWidth(const std::string& text) const override { return TextLen(text) * 10; }
    int TextHeight(const std::string&) const override { return 18; }
};

// THelpPage keeps its lines, page length and position in static members, so each test loads its
// own text. The application folder points to a temporary one, and help files are looked up below
// it in Languages/en/Help.
class HelpPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadModalLayouts();
        SetUpHelpGlobals();
        ResetInput();
        ClearDispatchTable();
        // THelpPage keeps only a pointer to this fixture's font. TearDown clears it before the
        // font is destroyed.
        THelpPage::measure = &font_;
        savedLanguage_ = gLanguageStr;
        folders_.App(dir_.str());
        gLanguageStr = "en";
        // The folder must exist before writeHelp, as opening a stream does not create folders.
        fs::create_directories(dir_.path() / "Languages/en/Help");
    }
    void TearDown() override
    {
        THelpPage::measure = nullptr;
        folders_.Restore();
        gLanguageStr = savedLanguage_;
        ClearDispatchTable();
        // One test leaves the quit request set. If it stayed set, modal windows in later tests
        // would close at once.
        SetAppTerminate(false);
        vek_GUI::Reset();
    }
    // Loads lines as a help file with the given page length.
    void load(const std::vector<std::string>& lines, int pagelength)
    {
        THelpPage::l_page.clear();
        // The page length is set before the lines are added, because AddToPage uses it to decide
        // where headings and page breaks need filling.
        THelpPage::pagelength = pagelength;
        for (const std::string& line : lines) THelpPage::AddToPage(line);
        // Whole-number division makes this the index of the last page, not the count: 7 lines at 3
        // a page give 2, for the pages 0, 1 and 2.
        THelpPage::totalpages = static_cast<int>(THelpPage::l_page.size()) / pagelength;
        THelpPage::currentpage = 0;
    }
    void writeHelp(const std::string& screen, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the help reads it.
        std::ofstream(dir_.path() / ("Languages/en/Help/" + screen + ".txt")) << text;
    }

    TStubFont font_;
    testsupport::TempDir dir_;
    std::string savedLanguage_;
    testsupport::FolderSwap folders_;
};

TEST_F(HelpPagesTest, LinesWrapGreedilyAt740Pixels)
{
    const std::string wide(80, 'w'); // 800 pixels
    // A page length of 100 keeps paging out of this test. In the last line, adding " z" would make
    // 76 characters, or 760 pixels, so z wraps.
    load({wide + " a", "", std::string(37, 'x') + " " + std::string(36, 'y') + " z"}, 100);
    // The wide word stays whole; the empty line is one line; 37 + 1 + 36
    // characters are exactly 740 pixels and stay on one line.
    EXPECT_EQ(THelpPage::l_page, (std::vector<std::string>{wide, "a", "", std::string(37, 'x') + " " +
                                                                              std::string(36, 'y'),
                                                           "z"}));
}

TEST_F(HelpPagesTest, PageLengthComesFromThePanelAndFont)
{
    EXPECT_EQ(THelpPage::PageLengthFor(520), 22); // (520 - 80) / (18 + 2)
    // (90 - 80) / 20 is 0 in whole numbers and (10 - 80) / 20 is negative. Both are raised to 1,
    // since totalpages is found by dividing by this length.
    EXPECT_EQ(THelpPage::PageLengthFor(90), 1);   // too small for one line: still one
    EXPECT_EQ(THelpPage::PageLengthFor(10), 1);
}

TEST_F(HelpPagesTest, AnExactMultipleOfThePageLengthEndsInAnEmptyPageThatNextReaches)
{
    load({"1", "2", "3", "4", "5", "6"}, 3);
    // 6 / 3 is 2, so the pages 0 and 1 are full and page 2 exists without lines. Next may reach it
    // but not go beyond it.
    EXPECT_EQ(THelpPage::totalpages, 2);
    THelpPage::PageNext();
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::currentpage, 2);
    EXPECT_TRUE(THelpPage::PageLines(2).empty());
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::currentpage, 2);
    EXPECT_EQ(btn_Help_Next->gAlpha, 0.5f);
    THelpPage::PagePrevious();
    EXPECT_EQ(THelpPage::currentpage, 1);
    // Page 1 has a neighbour on both sides, so going back must light Next again.
    EXPECT_EQ(btn_Help_Next->gAlpha, 1.0f);
    EXPECT_EQ(btn_Help_Prev->gAlpha, 1.0f);

    // Fewer lines than a page: Next changes nothing.
    load({"only"}, 3);
    // 1 / 3 is 0, so page 0 is also the last page.
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::currentpage, 0);
}

TEST_F(HelpPagesTest, HeadingsAndPageBreaksStartPages)
{
    // A heading that would be the last line of a page moves to the next.
    load({"a", "b", "c/Heading", "d"}, 3);
    // The heading would take the third and last line of page 0, apart from its text. A line with a
    // single space fills that place and pushes the heading to the top of page 1.
    EXPECT_EQ(THelpPage::PageLines(0), (std::vector<std::string>{"a", "b", " "}));
    EXPECT_EQ(THelpPage::PageLines(1), (std::vector<std::string>{"c/Heading", "d"}));
    load({"a", "b", "u/Heading"}, 3);
    EXPECT_EQ(THelpPage::PageLines(1).front(), "u/Heading");

    // A page break is the last line of its page.
    load({"a", "pagebreak/", "b"}, 4);
    // The break arrives as the second of four lines, so two fillers go before it until it is the
    // fourth. The next line then starts page 1.
    EXPECT_EQ(THelpPage::PageLines(0), (std::vector<std::string>{"a", "blank/", "blank/", "pagebreak/"}));
    EXPECT_EQ(THelpPage::PageLines(1), (std::vector<std::string>{"b"}));
    // Fillers and breaks count as lines for the paging but are not drawn.
    EXPECT_FALSE(ParseHelpLine("pagebreak/").drawn);
    EXPECT_FALSE(ParseHelpLine("blank/").drawn);
}

TEST_F(HelpPagesTest, MarkupTakesColoursIconsAndAlignment)
{
    struct Case {
        const char* line;
        const char* text;
        int colour;
        bool centred, underlined;
        const char* icon;
    };
    // skyblue/ and lblue/ both end in blue/, so the longer markers must be recognised first or
    // "sky" would stay in the text. Of several colours or icons one is used, but all the markers
    // are removed: btn_Home/btn_Exit/ keeps the first icon and leaves "Two icons". A c/ counts
    // anywhere in the line, which is why "etc/" loses its c and gets centred.
    const Case cases[] = {
        {"plain", "plain", 0, false, false, ""},
        {"skyblue/Sky", "Sky", 15, false, false, ""},
        {"lblue/Light", "Light", 3, false, false, ""},
        {"blue/Blue", "Blue", 2, false, false, ""},
        {"red/green/Both", "Both", 7, false, false, ""},
        {"orange/yellow/Both", "Both", 8, false, false, ""},
        {"c/u/grey/Title", "Title", 13, true, true, ""},
        {"etc/ anywhere", "et anywhere", 0, true, false, ""},
        {"btn_Home/btn_Exit/Two icons", "Two icons", 0, false, false, "btn_Home"},
        {"btn_IncidentPlay/btn_Club/Two icons", "Two icons", 0, false, false, "btn_IncidentPlay"},
        {"btn_PlayNewsPaper/Paper", "Paper", 0, false, false, "btn_PlayNewsPaper"},
        {"imgJoypad/Pad", "Pad", 0, false, false, "imgJoypad"},
    };
    for (const Case& c : cases) {
        const THelpLine line = ParseHelpLine(c.line);
        EXPECT_EQ(line.text, c.text) << c.line;
        EXPECT_EQ(line.colour, c.colour) << c.line;
        EXPECT_EQ(line.centred, c.centred) << c.line;
        EXPECT_EQ(line.underlined, c.underlined) << c.line;
        EXPECT_EQ(line.icon, c.icon) << c.line;
    }
}

TEST_F(HelpPagesTest, IconsAreFoundByGlobalNameThroughTheRegistry)
{
    vek_TButton* button = nullptr;
    // The registry takes the address of the variable, not the button itself. A lookup reads the
    // variable at that moment: null first, the new button after it is made.
    RegisterHelpIcon("btn_TestIcon", &button);
    EXPECT_EQ(HelpIcon("btn_TestIcon"), nullptr);
    button = vek_TButton::Create("b", "", 0, 0, 10, 10, nullptr);
    EXPECT_EQ(HelpIcon("btn_TestIcon"), button); // made after registering: still found
    EXPECT_EQ(HelpIcon("btn_Unknown"), nullptr);
}

TEST_F(HelpPagesTest, TheWindowPagesAndClosesByOkOrEscape)
{
    vek_SetScreen("homescreen", 1);
    std::string text;
    // Thirty lines are more than one page. At 22 lines a page, for example, 30 / 22 gives a last
    // index of 1, which the counter shows as 2 pages.
    for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
    writeHelp("homescreen", text);
    // Sets the doHelp hook that is called below, so the test opens help by the same way as the
    // shell.
    InstallHelp();

    // The first round closes by Escape, the second by OK. The first ends on page 2, so the second
    // also shows that help opens on page 1 again.
    for (int closeBy : {0, 1}) {
        std::vector<std::string> counters;
        bool open = false, up = false;
        float dim = 0, fore = 0;
        // doHelp returns only when the window is closed, so whatever holds while it is open must
        // be recorded inside this callback and checked afterwards.
        ScriptedUser user([&](int frame) {
            // Read before the frame's own action: frame 0 sees page 1, and frame 1 sees the effect
            // of the Next selected in frame 0.
            counters.push_back(lbl_Help_PageNo->GetText());
            if (frame == 0) {
                open = PopUpOpen("pan_messageboxback") && PopUpOpen("pan_helpfore");
                up = bMessageBoxIsUp == 1;
                dim = pan_MessageBoxBack->gAlpha;
                fore = pan_HelpFore->gAlpha;
                Select(btn_Help_Next);
            } else if (frame == 1) {
                if (closeBy == 0) PressKey(KEY_ESCAPE);
                else Select(btn_Help_Ok);
            }
        });
        ShellHooks().doHelp();
        EXPECT_TRUE(open);
        EXPECT_TRUE(up);
        EXPECT_FLOAT_EQ(dim, 0.75f);
        EXPECT_FLOAT_EQ(fore, 0.75f);
        EXPECT_EQ(bMessageBoxIsUp, 0);
        EXPECT_FALSE(PopUpOpen("pan_helpfore"));
        EXPECT_EQ(user.frames(), 2);
        // Fatal, because the two lines below index the vector.
        ASSERT_GE(counters.size(), 2u);
        EXPECT_EQ(counters[0], "Page 1/2");
        EXPECT_EQ(counters[1], "Page 2/2");
    }
}

TEST_F(HelpPagesTest, AScreenWithoutHelpShowsTheNoticeAndNoWindow)
{
    // Earlier lookups are cleared so that the list compared at the end holds this test's entry
    // alone.
    ClearMissingLookups();
    vek_SetScreen("tournamentscreen", 1);
    bool helpOpened = false;
    std::string notice;
    ScriptedUser user([&](int) {
        // Collected over all frames, so a help window that opened only briefly would still be
        // noticed.
        helpOpened = helpOpened || PopUpOpen("pan_helpfore");
        notice = lbl_MessageBox_Description->GetText();
        PressKey(KEY_ENTER);
    });
    DoHelp();
    EXPECT_FALSE(helpOpened);
    EXPECT_EQ(notice, GetLocaleText("CMESSAGE_NOHELP"));
    EXPECT_EQ(user.frames(), 1);
    EXPECT_EQ(bMessageBoxIsUp, 0);
    // The gap is reported for the walk tests to see.
    EXPECT_EQ(MissingLookups(), std::vector<std::string>{"help page: tournamentscreen"});
}

TEST_F(HelpPagesTest, ClosingTheProgramWindowClosesHelpAndKeepsTheQuitRequest)
{
    vek_SetScreen("homescreen", 1);
    writeHelp("homescreen", "text\n");
    // Neither OK nor Escape is used: the quit request alone must end the window's loop. The window
    // has to clean up after itself but leave the request set for the program's main loop.
    ScriptedUser user([&](int) { SetAppTerminate(true); });
    DoHelp();
    EXPECT_TRUE(AppTerminate());
    EXPECT_FALSE(PopUpOpen("pan_helpfore"));
    EXPECT_EQ(bMessageBoxIsUp, 0);
}

// The panels a screen lists that carry a help button: the title bar (its
// help button is made in code) and any panel with a gadget named *help*.
std::set<std::string> PanelsWithHelpButton()
{
    std::set<std::string> out{"titlepanel"};
    const std::regex panel(R"re(<panel name="([^"]+)")re"), help(R"re(name="[^"]*[Hh]elp[^"]*")re");
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::sourceDir() + "/data/Skin/Panels")) {
        if (entry.path().extension() != ".xml") continue;
        std::string current;
        std::ifstream in(entry.path());
        // The files are searched line by line and not parsed as XML. A gadget is counted for the
        // last panel named before it, so a panel's name must stand above its gadgets. The help
        // window's own panel is left out, as its buttons do not open help.
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, panel)) current = m[1];
            if (!current.empty() && current != "pan_helpfore" && std::regex_search(line, help)) out.insert(current);
        }
    }
    return out;
}

TEST(HelpFiles, EveryScreenWithAHelpButtonHasAHelpFileInEveryLanguage)
{
    const fs::path data = fs::path(testsupport::sourceDir()) / "data";
    std::vector<std::string> languages;
    for (const auto& entry : fs::directory_iterator(data / "Languages"))
        if (entry.is_directory() && entry.path().filename() != "Sources")
            languages.push_back(entry.path().filename().string());
    // With no language found, the loops below would check nothing and the test would pass.
    ASSERT_FALSE(languages.empty());
    const std::set<std::string> withHelp = PanelsWithHelpButton();
    const std::regex screenName(R"re(<screen name="([^"]+)")re"), panelName(R"re(<panel name="([^"]+)")re");
    int screens = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data / "Skin/Screens")) {
        if (entry.path().extension() != ".xml") continue;
        const std::string xml = testsupport::readFile(entry.path());
        std::smatch m;
        if (!std::regex_search(xml, m, screenName)) continue;
        const std::string name = m[1];
        bool hasHelp = false;
        // Looks at all panels named in the screen's file. One with a help button is enough to
        // require a page.
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), panelName); it != std::sregex_iterator(); ++it)
            hasHelp = hasHelp || withHelp.count((*it)[1]) > 0;
        if (!hasHelp) continue;
        ++screens;
        // Each language needs its own file: a page present in one language does not make up for
        // another.
        for (const std::string& lang : languages)
            EXPECT_TRUE(fs::exists(data / "Languages" / lang / "Help" / (name + ".txt")))
                << "no help page " << lang << "/Help/" << name << ".txt";
    }
    // Guards against a pass without any check, for example if a changed file layout stopped the
    // patterns from matching.
    EXPECT_GE(screens, 3);
}

TEST(HelpFiles, NoShippedLineHoldsAMarkerRightAfterALetter)
{
    // "etc/" would centre its line: a "c/" or "u/" must not follow a letter.
    const std::regex stray(R"([A-Za-z][cu]/)");
    const fs::path languages = fs::path(testsupport::sourceDir()) / "data/Languages";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(languages)) {
        // Only text files lying directly in a folder named Help are read; other files below
        // Languages are passed over.
        if (entry.path().parent_path().filename() != "Help" || entry.path().extension() != ".txt") continue;
        ++files;
        std::ifstream in(entry.path());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            // Counted from 1, so the failure message gives the line as an editor shows it.
            ++n;
            EXPECT_FALSE(std::regex_search(line, stray)) << entry.path() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
