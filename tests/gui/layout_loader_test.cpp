// The layout loader: the test skin's elements with their attributes, screens
// and links, and the files it must skip or stop reading.
#include "layout_fixture.h"

#include <algorithm>

namespace {

using namespace guitest;

// Gives a test a skin folder of its own to fill. A test either writes layout files with Write and
// reads them with Parse, or loads the whole prepared skin through LoadLayoutFixture, which uses
// the same folder name. Missing files are part of what is tested, so nothing is created in
// advance.
class LayoutLoader : public GuiTest {
protected:
    // The base comes first because it resets the GUI and loads the ordinary test skin; the loader
    // and the texts are set up on top of that. Only the path of the skin folder is set here; the
    // folder appears with the first Write.
    void SetUp() override
    {
        GuiTest::SetUp();
        vek_Initialise_XML();
        AddFixtureTexts();
        skin = dir.str() + "Skin";
    }
    // The debug flag and the language texts are global. They are put back here and not just in the
    // tests, because a failed ASSERT leaves a test early and would pass them on to the next.
    void TearDown() override
    {
        vek_GUI::gDebugOutput = false;
        ResetLocaleTexts();
        GuiTest::TearDown();
    }
    // A file below the skin folder of this test.
    void Write(const std::string& file, const std::string& text) const
    {
        // Making the parent folders here lets a test write "Panels/a/y/deep.xml" in a single call.
        const std::string path = skin + "/" + file;
        CreateDir(ExtractDir(path), true);
        testsupport::writeFile(path, text);
    }
    // Sets the skin folder to this test's and reads its layouts.
    void Parse() const
    {
        // The folder is set directly, without vek_LoadSkin, so the images stay those loaded by
        // SetUp and a test's folder needs to hold nothing but layouts.
        vek_GUI::gSkin = skin;
        vek_ParseGUI();
    }
    // Names in the order the panels were registered, which shows the order in which the files were
    // read. Nested panels are in the list too.
    static std::vector<std::string> PanelNames()
    {
        std::vector<std::string> out;
        for (vek_TPanel* p : vek_GUI::gPanels) out.push_back(p->gName);
        return out;
    }
    // Counts exact matches, so a font registered twice shows up. Test fonts are registered once
    // per program and survive a GUI reset, so fonts from earlier tests can still be in the list; a
    // test has to use names of its own or compare two counts.
    static int FontsNamed(const std::string& name)
    {
        return static_cast<int>(std::count_if(vek_GUI::gFonts.begin(), vek_GUI::gFonts.end(),
                                              [&](const vek_TFont& f) { return f.gName == name; }));
    }

    // The test framework makes a new fixture object for each test, so each test gets a separate
    // folder.
    testsupport::TempDir dir;
    std::string skin;
};

// Looks a gadget up and checks its class. It uses EXPECT because ASSERT cannot be used in a
// function that returns a value, so after a failure the test goes on and the result can be null. A
// missing gadget reports both failures, since casting null gives null.
template <class T>
T* Find(const std::string& path)
{
    vek_TGadget* g = vek_GetGadget(path);
    EXPECT_NE(g, nullptr) << path;
    T* t = dynamic_cast<T*>(g);
    EXPECT_NE(t, nullptr) << path << " has another class";
    return t;
}

TEST_F(LayoutLoader, EveryElementOfTheTestSkinIsMadeWithItsAttributes)
{
    // The loader writes its messages to stderr only in debug mode. They are captured here because
    // the end of the test needs them to prove things that no lookup can show.
    vek_GUI::gDebugOutput = true;
    ::testing::internal::CaptureStderr();
    LoadLayoutFixture(dir.str());
    const std::string debug = ::testing::internal::GetCapturedStderr();
    vek_GUI::gDebugOutput = false;

    // Geometry of the elements that keep what the file says.
    struct Geometry {
        const char* path;
        float x, y, w, h;
    } geometry[] = {
        {"pan_Every", 20, 20, 760, 560},          {"pan_every/lbl_Title", 10, 10, 200, 20},
        {"pan_Every/btn_Next", 10, 60, 100, 25},  {"pan_Every/txt_Name", 10, 100, 150, 20},
        {"pan_Every/cnv_Pitch", 500, 10, 100, 80}, {"pan_Every/grp_Row", 10, 160, 300, 30},
        {"pan_Every/pan_Inner", 420, 380, 200, 150}, {"pan_Inner/lbl_Inner", 5, 5, 100, 20},
        {"pan_Second", 0, 0, 800, 40},            {"pan_Every/img_Empty", 470, 10, 20, 20},
    };
    for (const Geometry& g : geometry) {
        vek_TGadget* gadget = vek_GetGadget(g.path);
        // An ASSERT, because the lines below read through the pointer.
        ASSERT_NE(gadget, nullptr) << g.path;
        EXPECT_EQ(gadget->gX, g.x) << g.path;
        EXPECT_EQ(gadget->gY, g.y) << g.path;
        EXPECT_EQ(gadget->gW, g.w) << g.path;
        EXPECT_EQ(gadget->gH, g.h) << g.path;
    }

    auto* every = Find<vek_TPanel>("pan_Every");
    EXPECT_EQ(every->gColour, (std::array<int, 3>{0x33, 0x66, 0x99}));
    EXPECT_EQ(every->gTextColour, (std::array<int, 3>{255, 255, 255}));
    EXPECT_FLOAT_EQ(every->gAlpha, 0.75f);
    EXPECT_EQ(every->gParent, nullptr);

    auto* title = Find<vek_TLabel>("pan_Every/lbl_Title");
    // The element holds a key, and the loader puts the language text in its place: "FixtureTitle"
    // is registered as "Title text".
    EXPECT_EQ(title->GetText(), "Title text");
    EXPECT_EQ(title->gXAlign, 1);
    EXPECT_EQ(title->gYAlign, 1);
    EXPECT_EQ(title->gTextColour, (std::array<int, 3>{255, 0, 0}));
    EXPECT_FLOAT_EQ(title->gTextAlpha, 0.5f);
    ASSERT_NE(vek_GetFont("FixtureFont"), nullptr);
    EXPECT_EQ(title->gFont, vek_GetFont("FixtureFont"));

    // Unnamed: only the label is made, as a fixed caption.
    std::vector<vek_TGadget*> unnamed;
    for (auto& c : every->gChildren)
        if (c->gName.empty()) unnamed.push_back(c.get());
    // Other kinds of gadget are refused without a name, so whatever unnamed elements the panel
    // holds, one label is all that may come of them.
    ASSERT_EQ(unnamed.size(), 1u);
    auto* caption = dynamic_cast<vek_TLabel*>(unnamed[0]);
    ASSERT_NE(caption, nullptr);
    // A key without a text is shown as "@" and the key, so a gap in the language files can be seen
    // on the screen.
    EXPECT_EQ(caption->GetText(), "@FixtureMissing");
    EXPECT_EQ(caption->gBackground, 1);

    auto* next = Find<vek_TButton>("pan_Every/btn_Next");
    EXPECT_EQ(next->gLabel->GetText(), "Next");
    auto* square = Find<vek_TButton>("pan_Every/ibtn_Square");
    EXPECT_NE(square->gButtonImage, nullptr);   // the url is taken from the layout file's folder
    EXPECT_EQ(square->gW, 15);
    EXPECT_EQ(square->gCircle, 0);
    auto* round = Find<vek_TButton>("pan_Every/ibtn_Round");
    EXPECT_EQ(round->gCircle, 1);
    EXPECT_EQ(round->gRadius, 12);
    EXPECT_NE(round->gButtonImage, nullptr);

    auto* name = Find<vek_TTextField>("pan_Every/txt_Name");
    EXPECT_EQ(name->GetText(), "Name");
    EXPECT_EQ(name->gSearch, 0);
    EXPECT_EQ(name->gHidden, 0);
    auto* find = Find<vek_TTextField>("pan_Every/txt_Find");
    EXPECT_EQ(find->gSearch, 1);
    EXPECT_EQ(find->gHidden, 1);

    auto* music = Find<vek_TCheckBox>("pan_Every/chk_Music");
    EXPECT_EQ(music->GetState(), 1);
    EXPECT_EQ(music->gAlign, vek_TCheckBox::RIGHT_ALIGN);
    EXPECT_EQ(music->gText, "Music");
    EXPECT_EQ(music->gOrigX, 200);

    auto* logo = Find<vek_TImage>("pan_Every/img_Logo");
    EXPECT_NE(logo->gImage, nullptr);   // below the skin folder
    EXPECT_EQ(logo->gFit, 0);
    EXPECT_EQ(logo->gXAlign, 1);
    EXPECT_EQ(logo->gYAlign, 2);
    // The place after alignment, not the one in the file: the 15 pixel high image is set against
    // the bottom of a 40 pixel box that starts at 10, which gives 35.
    EXPECT_EQ(logo->gY, 10 + 40 - 15);
    EXPECT_EQ(Find<vek_TImage>("pan_Every/img_Empty")->gImage, nullptr);

    auto* pitch = Find<vek_TCanvas>("pan_Every/cnv_Pitch");
    EXPECT_EQ(pitch->gBackground, 0);
    EXPECT_EQ(pitch->gEvents, 1);

    auto* row = Find<vek_TGroup>("pan_Every/grp_Row");
    EXPECT_EQ(row->gXAlign, 2);
    EXPECT_EQ(row->gYAlign, 1);
    EXPECT_EQ(row->gChildren.size(), 2u);
    EXPECT_NE(vek_GetGadget("pan_Every/grp_Row/btn_B"), nullptr);

    auto* inner = Find<vek_TPanel>("pan_Every/pan_Inner");
    EXPECT_EQ(inner->gParent, every);
    EXPECT_EQ(inner->gBorder, 0);
    EXPECT_EQ(inner->gBackground, 0);
    // A nested panel can be reached by its own name or through its parent, and both ways must give
    // the same gadget, not a copy.
    EXPECT_EQ(vek_GetGadget("pan_Inner/lbl_Inner"), vek_GetGadget("pan_Every/pan_Inner/lbl_Inner"));
    EXPECT_EQ(PanelNames(), (std::vector<std::string>{"pan_Every", "pan_Inner", "pan_Second"}));

    auto* colour = Find<vek_TComboBox>("pan_Every/cmb_Colour");
    EXPECT_EQ(colour->gDefText, "Choose one");
    EXPECT_EQ(colour->gText, "Choose one");
    EXPECT_EQ(colour->gIconWidth, 16);
    // The size of the list and the height of its items are held by the menu and the table inside
    // it, not by the combo box.
    EXPECT_EQ(colour->gMenu->gW, 180);
    EXPECT_EQ(colour->gMenu->gMaxH, 100);
    EXPECT_EQ(colour->gMenu->gTable->gIH, 18);
    // An ASSERT, since the items are read by index below.
    ASSERT_EQ(colour->CountItems(), 3);   // the stray comboitem outside went nowhere
    EXPECT_EQ(colour->GetText(1), "Green");
    EXPECT_EQ(colour->GetData(1), 2);
    // A leading "$" marks a hexadecimal number, so the value is 1 x 16 + 0.
    EXPECT_EQ(colour->GetData(2), 16);   // "$10"

    auto* squad = Find<vek_TTable>("pan_Every/tbl_Squad");
    EXPECT_EQ(squad->gIH, 18);
    EXPECT_EQ(squad->gH, 150);
    EXPECT_EQ(squad->gHeader, 1);
    EXPECT_EQ(squad->gHighlight, 0);
    // Colours and alphas come in three slots. The table has its own set and a column can override
    // single entries, so the two levels are checked apart.
    EXPECT_EQ(squad->gBackground, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(squad->gColour[0], (vek_RGB{255, 255, 255}));   // "colour" reaches the first column only
    EXPECT_EQ(squad->gColour[1], (vek_RGB{255, 0, 0}));
    EXPECT_EQ(squad->gTextColour[1], (vek_RGB{0, 255, 0}));
    EXPECT_FLOAT_EQ(squad->gAlpha[1], 0.3f);
    EXPECT_FLOAT_EQ(squad->gTextAlpha[1], 0.7f);
    EXPECT_EQ(squad->gColour[2], (vek_RGB{0, 0, 0}));
    EXPECT_EQ(squad->gTextColour[2], (vek_RGB{255, 255, 255}));
    EXPECT_FLOAT_EQ(squad->gAlpha[2], 0.5f);
    EXPECT_FLOAT_EQ(squad->gTextAlpha[2], 0.9f);
    ASSERT_EQ(squad->CountColumns(), 3);   // the stray tablecolumn outside went nowhere
    const vek_TTableColumn& first = *squad->gColumns[0];
    EXPECT_EQ(first.gHeading, "Name");
    EXPECT_EQ(first.gWidth, 120);
    EXPECT_EQ(first.gImageWidth, 16);
    EXPECT_EQ(first.gColour[0], (vek_RGB{0xAA, 0xBB, 0xCC}));
    const vek_TTableColumn& age = *squad->gColumns[1];
    EXPECT_EQ(age.gHeading, "Age");
    EXPECT_EQ(age.gWidth, 40);
    EXPECT_EQ(age.gCentre, 1);
    EXPECT_EQ(age.gColour[0], (vek_RGB{0x11, 0x22, 0x33}));
    EXPECT_EQ(age.gTextColour[0], (vek_RGB{0x44, 0x55, 0x66}));
    EXPECT_FLOAT_EQ(age.gAlpha[0], 0.4f);
    EXPECT_FLOAT_EQ(age.gTextAlpha[0], 0.6f);
    EXPECT_EQ(age.gColour[2], (vek_RGB{0x77, 0x88, 0x99}));
    EXPECT_EQ(age.gTextColour[2], (vek_RGB{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(age.gColour[1], (vek_RGB{0xDD, 0xEE, 0xFF}));
    // A column's colours are optional. This slot has a background but no text colour, which shows
    // that the two are set independently and that a missing one stays unset instead of turning
    // black.
    EXPECT_FALSE(age.gTextColour[1].has_value());
    EXPECT_EQ(squad->gColumns[2]->gHeading, "");
    EXPECT_EQ(squad->gColumns[2]->gImageWidth, 12);
    // The scroll bar is found directly under the panel, with the table's name as the front part of
    // its own; it is not a step below the table in the path.
    EXPECT_EQ(vek_GetGadget("pan_Every/tbl_Squad:Scroll"), squad->gScroll);

    auto* side = Find<vek_TScrollBar>("pan_Every/scr_Side");
    EXPECT_EQ(side->gAlign, vek_TScrollBar::HORIZ_ALIGN);
    EXPECT_EQ(side->GetMax(), 500);
    EXPECT_EQ(side->GetRange(), 100);
    auto* volume = Find<vek_TSlider>("pan_Every/sld_Volume");
    EXPECT_EQ(volume->gStartVal, 0);
    EXPECT_EQ(volume->gEndVal, 50);
    EXPECT_EQ(volume->gInc, 1);
    EXPECT_EQ(volume->gAlign, vek_TSlider::VERT_ALIGN);
    auto* load = Find<vek_TProgressBar>("pan_Every/prg_Load");
    EXPECT_EQ(load->gText, "Loading");
    EXPECT_EQ(load->GetValue(), 40);
    EXPECT_EQ(load->gColour[1], (std::array<int, 3>{0, 255, 0}));
    auto* club = Find<vek_TSearchBox>("pan_Every/sch_Club");
    // With nothing chosen, a search box shows this text and holds -1 as its data.
    EXPECT_EQ(club->GetText(), "[None]");
    EXPECT_EQ(club->GetData(), -1);
    EXPECT_EQ(club->gIconWidth, 16);
    EXPECT_EQ(club->gSearchPanel->gW, 200);
    EXPECT_EQ(club->gSearchPanel->gH, 180);
    EXPECT_EQ(club->gSearchPanel->gResults->gIH, 18);
    auto* birth = Find<vek_TDate>("pan_Every/dat_Birth");
    EXPECT_EQ(birth->gDatePanel->gStart, 1950);
    EXPECT_EQ(birth->gDatePanel->gEnd, 2010);
    EXPECT_EQ(birth->gW, 150);

    // An unknown element makes nothing, but what it holds is still read,
    // as gadgets without a parent.
    EXPECT_EQ(vek_GetGadget("pan_Every/not_a_kind"), nullptr);
    EXPECT_EQ(vek_GetGadget("pan_Every/btn_Orphan"), nullptr);
    // The button has no parent, so no path leads to it from the panel. The debug message is the
    // evidence that it was made.
    EXPECT_NE(debug.find("Created gadget: btn_Orphan"), std::string::npos);
    EXPECT_NE(debug.find("Parsing file: " + skin + "/Panels/main/every_kind.xml"), std::string::npos);
    // An unknown element is skipped without counting as an error in the layout.
    EXPECT_EQ(debug.find("Layout error"), std::string::npos);

    // The font list: the element without a name registers nothing.
    EXPECT_EQ(FontsNamed("FixtureTiny"), FontsNamed("FixtureFont"));
    // An empty name must not become a font that a lookup for "" could find.
    EXPECT_EQ(FontsNamed(""), 0);
}

TEST_F(LayoutLoader, ScreensListTheirPanelsAndButtonsLinkToScreensOfLaterFiles)
{
    LoadLayoutFixture(dir.str());
    vek_TScreen* main = vek_GUI::GetScreen("fixturemain");
    vek_TScreen* second = vek_GUI::GetScreen("fixturesecond");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(main->gFamily, "tests");
    // Unknown panel names are skipped; names are found without regard to case.
    ASSERT_EQ(main->gPanels.size(), 2u);
    EXPECT_EQ(main->gPanels[0]->gName, "pan_Every");
    EXPECT_EQ(main->gPanels[1]->gName, "pan_Second");

    // Panels are read before screens, so the target does not exist yet when the button is made.
    // The link waits in vek_Link::Links and is resolved once the screens are there.
    EXPECT_EQ(Find<vek_TButton>("pan_Every/btn_Next")->gLink, second);
    EXPECT_EQ(Find<vek_TButton>("pan_Every/btn_Nowhere")->gLink, nullptr);
    // The waiting list is emptied even though one button names a screen that does not exist; that
    // button is simply left with a null link.
    EXPECT_TRUE(vek_Link::Links.empty());
}

TEST_F(LayoutLoader, OnlyFilesEndingInXmlAreReadInSortedDepthFirstOrder)
{
    // Each panel is named after its file, so the list of panel names tells which files were read
    // and in what order.
    Write("Panels/b.xml", R"(<panel name="p_b"/>)");
    Write("Panels/a/z.xml", R"(<panel name="p_az"/>)");
    Write("Panels/a/y/deep.xml", R"(<panel name="p_ayd"/>)");
    // The ending is compared with regard to case, so neither this file nor ".XML" is read.
    // "c.xml.bak" fails because ".xml" has to be at the very end.
    Write("Panels/Capital.XML", R"(<panel name="p_capital"/>)");
    Write("Panels/.XML", R"(<panel name="p_dotcaps"/>)");
    Write("Panels/notes.txt", R"(<panel name="p_txt"/>)");
    Write("Panels/c.xml.bak", R"(<panel name="p_bak"/>)");
    Write("Panels/A.xml", R"(<panel name="p_upper"/>)");
    Parse();
    // Capital letters sort before small ones, so "A.xml" comes before the folder "a". The folder
    // is read in full at its place in the order, its subfolder "y" before "z.xml", and only then
    // "b.xml".
    EXPECT_EQ(PanelNames(), (std::vector<std::string>{"p_upper", "p_ayd", "p_az", "p_b"}));
}

TEST_F(LayoutLoader, MissingFoldersAndFilesAreSkippedSilently)
{
    // Debug output is on so that an error would be seen; without it the check for silence would
    // prove nothing.
    vek_GUI::gDebugOutput = true;
    ::testing::internal::CaptureStderr();
    Parse();   // no Fonts, Panels or Screens
    vek_GUI::gSkin.clear();   // no skin folder: nothing is read, not even from "/"
    vek_ParseGUI();
    // The single-file functions are called directly as well, because a folder scan would never
    // hand them a file that does not exist.
    vek_ParsePanelFile(skin + "/Panels/none.xml");
    vek_ParseScreenFile(skin + "/Screens/none.xml");
    const std::string debug = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(vek_GUI::gPanels.empty());
    EXPECT_TRUE(vek_GUI::gScreens.empty());
    EXPECT_EQ(debug.find("Layout error"), std::string::npos);
}

TEST_F(LayoutLoader, FontListStopsAtTheFirstClosingTag)
{
    // The first font is written with a separate closing tag, and reading ends there. Only
    // self-closing font elements can be followed by another.
    Write("Fonts/Fonts.xml", R"(<fonts>
  <font name="ClosedOne" url="testfont.ttf" size="12"></font>
  <font name="ClosedTwo" url="testfont.ttf" size="12"></font>
</fonts>)");
    Parse();
    EXPECT_EQ(FontsNamed("ClosedOne"), 1);
    EXPECT_EQ(FontsNamed("ClosedTwo"), 0);
    ASSERT_NE(vek_GetFont("ClosedOne"), nullptr);
    EXPECT_EQ(vek_GetFont("ClosedOne")->Size(), 12);
}

TEST_F(LayoutLoader, MalformedXmlKeepsWhatWasReadAndIsReportedWithFileAndLine)
{
    // The file ends in the middle of a tag. Gadgets are made as their opening tags are read, so
    // "p_cut" exists although its element is never closed.
    Write("Panels/broken.xml", "<layout>\n  <panel name=\"p_before\" w=\"10\">\n    <label name=\"l_in\"/>\n"
                               "  </panel>\n  <panel name=\"p_cut\">\n    <label name=\"l_half\" x=\"1\"\n");
    Write("Panels/broken2.xml", "<layout>\n<panel name=\"p_bad\"></pane>\n<panel name=\"p_after\"/>\n</layout>\n");
    Write("Panels/fine.xml", R"(<panel name="p_fine"/>)");
    vek_GUI::gDebugOutput = true;
    ::testing::internal::CaptureStderr();
    Parse();
    const std::string debug = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(vek_GetGadget("p_before/l_in"), nullptr);
    EXPECT_NE(vek_GetGadget("p_cut"), nullptr);
    EXPECT_EQ(vek_GetGadget("p_after"), nullptr);
    // An error ends the reading of its own file only; the files after it are still read.
    EXPECT_NE(vek_GetGadget("p_fine"), nullptr);
    EXPECT_NE(debug.find("Layout error: " + skin + "/Panels/broken.xml line "), std::string::npos) << debug;
    // The line number is checked here but left open for the other file, where the input breaks off
    // instead of going wrong at a definite place.
    EXPECT_NE(debug.find("Layout error: " + skin + "/Panels/broken2.xml line 2"), std::string::npos) << debug;

    // Not a word of it without debug output.
    vek_GUI::gDebugOutput = false;
    ::testing::internal::CaptureStderr();
    // Reads a file already known to be faulty, so the silence comes from the flag and not from a
    // lack of errors.
    vek_ParsePanelFile(skin + "/Panels/broken2.xml");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(LayoutLoader, ScreenFilesNeedTheScreenElementFirstAndStopAtAClosingTag)
{
    // The screens below find these by name, so the panels must have been read first; Parse reads
    // both folders in that order.
    Write("Panels/p.xml", R"(<l><panel name="p1"/><panel name="p2"/></l>)");
    // The first node must be the screen element, and a comment before it is enough for the file to
    // be refused. The XML declaration in the last file is allowed.
    Write("Screens/1.xml", R"(<!-- a comment first --><screen name="commented"><panel name="p1"/></screen>)");
    Write("Screens/2.xml", R"(<screen name="" family="x"><panel name="p1"/></screen>)");
    Write("Screens/3.xml", R"(<other name="wrongroot"/>)");
    Write("Screens/4.xml", R"(<screen name="twice"><panel name="p1"/><panel name="P1"/><panel name="p2"></panel><panel name="p2"/></screen>)");
    Write("Screens/5.xml", R"(<?xml version="1.0"?><screen name="declared" family="f"/>)");
    Parse();
    EXPECT_EQ(vek_GUI::GetScreen("commented"), nullptr);
    EXPECT_EQ(vek_GUI::GetScreen("wrongroot"), nullptr);
    // The nameless screen leaves no lookup to test, so the total shows that it was refused: only
    // "twice" and "declared" remain.
    ASSERT_EQ(vek_GUI::gScreens.size(), 2u);
    vek_TScreen* twice = vek_GUI::GetScreen("twice");
    ASSERT_NE(twice, nullptr);
    // p1 twice, then p2 once: its closing tag ends the file.
    ASSERT_EQ(twice->gPanels.size(), 3u);
    // "P1" finds "p1", and a panel listed twice is kept twice.
    EXPECT_EQ(twice->gPanels[0], twice->gPanels[1]);
    EXPECT_EQ(twice->gPanels[2]->gName, "p2");
    vek_TScreen* declared = vek_GUI::GetScreen("declared");
    ASSERT_NE(declared, nullptr);
    EXPECT_EQ(declared->gFamily, "f");
}

TEST_F(LayoutLoader, AttributesReadAsTheProgramReadsNumbersAndColours)
{
    // Numbers are read from the front up to the first character that does not fit: " 12abc" gives
    // 12, and "0.25kg" gives 0.25. "$1F" is hexadecimal, 16 + 15 = 31, and "%101" is binary, 4 + 1
    // = 5. Text without any number, such as the alpha "x", gives 0.
    Write("Panels/p.xml", R"(<l>
  <panel name="p_num" x=" 12abc" y="$1F" w="%101" h="-7" colour="12345" alpha="x" textalpha="0.25kg"/>
  <label name="l_key" text="" x="+3"/>
</l>)");
    Parse();
    auto* p = Find<vek_TPanel>("p_num");
    EXPECT_EQ(p->gX, 12);
    EXPECT_EQ(p->gY, 31);
    EXPECT_EQ(p->gW, 5);
    EXPECT_EQ(p->gH, -7);
    EXPECT_EQ(p->gColour, (std::array<int, 3>{0, 0, 0}));   // not six digits: black
    EXPECT_EQ(p->gAlpha, 0);
    EXPECT_FLOAT_EQ(p->gTextAlpha, 0.25f);
}

// A damaged file's huge places and sizes are held to what a window can use,
// so summing them with the parents' and drawing stays within int.
TEST_F(LayoutLoader, HugePlacesAndSizesAreHeldWithinAWindowsReach)
{
    // Values are cut to between -100000 and 100000. The inputs sit near or at the ends of the int
    // range, where adding a parent's place would overflow, and 4444444444 does not fit in an int
    // at all.
    Write("Panels/p.xml", R"(<l>
  <panel name="p_huge" x="2147483000" y="-2147483000" w="2100000000" h="99999">
    <button name="b_in" x="2100000000" w="-2100000000"/>
    <table name="t_rows" w="100" h="100" ih="4444444444"/>
    <searchbox name="s_rows" w="100" h="20" pw="-2147483648" ph="2147483647" ih="2147483000"/>
    <combobox name="c_rows" w="100" h="20" mw="2147483647" mh="-2147483648" ih="2147483000"/>
  </panel>
</l>)");
    Parse();
    // Item heights, list sizes: the row pitch is multiplied (a page is ten rows).
    EXPECT_EQ(Find<vek_TTable>("p_huge/t_rows")->gIH, 100000);
    // For these two it is enough that they were made: their list sizes and item heights are
    // multiplied and added up during creation.
    EXPECT_NE(vek_GetGadget("p_huge/s_rows"), nullptr);
    EXPECT_NE(vek_GetGadget("p_huge/c_rows"), nullptr);
    auto* p = Find<vek_TPanel>("p_huge");
    EXPECT_EQ(p->gX, 100000);
    EXPECT_EQ(p->gY, -100000);
    EXPECT_EQ(p->gW, 100000);
    // Just inside the limit, so it must pass through unchanged.
    EXPECT_EQ(p->gH, 99999);
    vek_TGadget* b = vek_GetGadget("p_huge/b_in");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gX, 100000);
    // The sign is kept: a negative size is limited, not turned into zero.
    EXPECT_EQ(b->gW, -100000);
    // Nothing is checked afterwards. The call is there to run the sums of parent and child places,
    // such as 100000 + 100000, through the drawing code.
    p->Render(0, 0);
}

TEST_F(LayoutLoader, FurtherElementKindsCanBeRegistered)
{
    int calls = 0;
    // A kind with an empty name must never be used; its handler counts calls too, so the total of
    // 1 below shows that only the badge's handler ran.
    vek_XML_AddGadget("", [&](auto&&...) -> vek_TGadget* {
        ++calls;
        return nullptr;
    });
    // The handler receives the common attributes already read, with the text looked up
    // ("FixtureNext" arrives as "Next"). Attributes of its own, such as "shape", it takes from the
    // element.
    vek_XML_AddGadget("badge", [&](const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   vek_TGadget* parent, const vek_TLayoutElement& e) -> vek_TGadget* {
        ++calls;
        EXPECT_EQ(e.Text("shape"), "star");
        EXPECT_EQ(text, "Next");
        return vek_CreateLabel(name, text + "!", x, y, w, h, 0, 0, parent);
    });
    Write("Panels/p.xml", R"(<panel name="p"><badge name="b" text="FixtureNext" shape="star" hide="true"/></panel>)");
    Parse();
    EXPECT_EQ(calls, 1);
    auto* badge = Find<vek_TLabel>("p/b");
    // The "!" is added by the handler, so this shows that the gadget in the panel is the one the
    // handler returned.
    EXPECT_EQ(badge->GetText(), "Next!");
    EXPECT_EQ(badge->gHidden, 1);   // the common attributes apply to further kinds too
}

} // namespace
