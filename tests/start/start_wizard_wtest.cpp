// The start, the wizard and the window as a player meets them, in the real
// game (its own start-up in a private X server), by real clicks and keys:
// choices kept across Back and Forward and made into the career; a second
// New Career with empty fields, a save name the game must change (and says
// so); a name too long for its field cut with a message, drawn only inside
// its panel and shortened with an ellipsis in the person details; Save As
// with an empty field asking for a name; Escape closing an open list or
// panel before it ends anything; listing the saved careers leaving no file
// beside them. The test runs a copy of this program as the game.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/model/message_tip.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/screens/modal_ui.h"
#include "game/screens/person_panels.h"
#include "game/screens/start_screen.h"
#include "gui/toolkit.h"
#include "start/start_hooks.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "wizard_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_START_WIZARD_CHILD";

// --- The game side (the child process) ------------------------------------------------

// Every screen message shown so far (they fade), and the files of the save
// folder, as words; the person panel's name is blanked once the test asks
// for it (a file "blank-name" in the home folder), for a picture without it.
std::string StateLine()
{
    static std::vector<std::string> messages;
    for (const auto& m : TScreenMessage::list)
        if (std::find(messages.begin(), messages.end(), m->message) == messages.end()) messages.push_back(m->message);
    std::string shown;
    for (const std::string& m : messages) shown += (shown.empty() ? "" : "|") + gadgetstate::Encode(m);
    // The turning globe is put away first, for two pictures of a still screen.
    static bool still = false;
    const std::string home = std::getenv("HOME");
    if (!still && vek_ScreenName() == "homescreen" && testsupport::readFile(home + "/still") == "1") {
        Screens().ShowGlobeEntities(0);
        still = true;
    }
    static bool blanked = false;
    if (!blanked && lbl_Person_Name && vek_ScreenName() == "homescreen" &&
        testsupport::readFile(home + "/blank-name") == "1") {
        lbl_Person_Name->SetText("");
        blanked = true;
    }
    std::ostringstream now;
    now << "messages=" << (shown.empty() ? "-" : shown) << " still=" << still << " blanked=" << blanked << " db=" << (db.IsOpen() ? 1 : 0)
        << " " << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    // The person details' first name as the table draws it, whether that
    // fits its cell (the table's own measure), and the card's name as drawn.
    if (tbl_Person_Details && vek_ScreenName() == "personscreen" && tbl_Person_Details->CountItems() > 0) {
        const std::string drawn = tbl_Person_Details->ShownText(0, 1);
        now << " detailsname=" << gadgetstate::Encode(drawn)
            << " detailsfits=" << (TextWidth(tbl_Person_Details->gFont, drawn) <= tbl_Person_Details->TextRoom(1, false));
    }
    if (lbl_Person_Name && !lbl_Person_Name->gText.empty())
        now << " cardname=" << gadgetstate::Encode(lbl_Person_Name->gText[0]);
    return now.str();
}

TEST(StartWizardChild, RunsTheGame)
{
    const char* mode = std::getenv(kChildVariable);
    if (!mode) GTEST_SKIP() << "runs only as the test's game";
    if (std::string(mode) == "career") {
        // The first start screen makes a career and closes it, as the
        // wizard and Quit would; every start screen is the real one.
        StartHooks().setUpScreenStartGame = [] {
            static bool made = false;
            if (!made) {
                made = true;
                MakeDefaultCareerOrExit();
                TMessageTip::TipsOff();
                InstallModalCareerUi();
                db.Close();
                PlayerId = PlayerClubId = 0;
            }
            SetUpScreen_StartGame();
            return 0;
        };
    }
    statefile::RunGameWritingState(StateLine);
}

// --- The test side ------------------------------------------------------------------------

const std::string p1 = "newplayerpanel1/", p2 = "newplayerpanel2/", p3 = "newplayerpanel3/", p4 = "newplayerpanel4/",
                  p7 = "newplayerpanel7/";

std::vector<std::string> Watch()
{
    std::vector<std::string> watch = WizardWatchList();
    for (const std::string& path : std::vector<std::string>{
             "playbuttonpanel/btn_back", p1 + "txt_birthplace", p3 + "cmb_eye", "personprofile/lbl_name", "loadgamepanel", "loadgamepanel/tbl_load", "quickmatchpanel",
             "navpanel/btn_Person", "titlepanel/btn_Options", "optionnavpanel/btn_Play",
             "quickmatchpanel/cmb_nation1", "startpanel/btn_loadgame", "startpanel/btn_quickmatch"})
        watch.push_back(path);
    return watch;
}

int CareerInt(const std::string& file, const std::string& sql) { return std::atoi(CareerText(file, sql).c_str()); }

// The file names in a folder.
std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class StartWizardWindow : public GameWindowTest {
protected:
    std::string id_;
};

// Screen 1 as far as Forward, with the names typed and English chosen.
void FirstScreen(WindowDriver& d, const std::string& first, const std::string& last,
                 const std::function<std::string()>& why)
{
    ASSERT_TRUE(d.AwaitScreen("newplayerscreen1")) << why();
    ASSERT_TRUE(d.Type(p1 + "txt_fname", first)) << why();
    ASSERT_TRUE(d.Type(p1 + "txt_lname", last)) << why();
    ASSERT_TRUE(d.Choose(p1 + "cmb_firstnat", "English")) << why();
}

// From screen 3 to the home screen with what stands on the later screens:
// Forward on 3, 7 (the unspent points answered Yes), 6, 4, then the save
// name on 5 and Forward. A name the game changes (cleaned: what it becomes)
// is said at the Enter; Forward waits until the field shows the change.
void FinishFromLooks(WindowDriver& d, const std::string& save, const std::function<std::string()>& why,
                     const std::string& cleaned = "")
{
    for (const char* screen : {"newplayerscreen7", "newplayerscreen6", "newplayerscreen4", "newplayerscreen5"})
        ASSERT_TRUE(WizardForwardTo(d, screen)) << screen << why();
    ASSERT_TRUE(d.Type("savegamepanel/txt_savename", save)) << why();
    if (!cleaned.empty()) {
        ASSERT_TRUE(d.Await([&](const State& s) { return !s.modal() && s.text("savegamepanel/txt_savename") == cleaned; },
                            30))
            << why();
    }
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_fwd",
                              [](const State& s) { return s.modal() || s.screen() != "newplayerscreen5"; }, 30))
        << why();
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << why();
}

TEST_F(StartWizardWindow, ChoicesKeptAcrossBackAndForwardFreshEntriesAndALongNameCutAndClipped)
{
    fs::create_directory_symlink(fs::path(testsupport::dataDir()), install_.path() / "Data");
    Game game(exe_, home_.path(), {"--gtest_filter=StartWizardChild.*"},
              {{kChildVariable, "wizard"}, {"TVL_WATCH", Joined(Watch())}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    WindowDriver d(game, id_, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    auto on = [](const std::string& screen) { return [screen](const State& s) { return s.screen() == screen; }; };

    // The first career: blanks around the last name; a defender (item 2)
    // and the third hair colour and the first eye colour, each kept across
    // a Back and a Forward.
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << why();
    ASSERT_TRUE(d.ClickGadget("startpanel/btn_newgame", on("newplayerscreen1"), 30)) << why();
    ASSERT_NO_FATAL_FAILURE(FirstScreen(d, "Kai", "  Lund ", why));
    ASSERT_TRUE(d.Type(p1 + "txt_birthplace", "Leeds")) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen2")) << why();
    EXPECT_EQ(d.Now().text(p1 + "txt_lname"), "Lund");
    ASSERT_TRUE(d.Choose(p2 + "cmb_position", 2)) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen3")) << why();
    ASSERT_TRUE(d.Choose(p3 + "cmb_haircol", 2)) << why();
    ASSERT_TRUE(d.Choose(p3 + "cmb_eye", 1)) << why();
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen2"), 30)) << why();
    EXPECT_EQ(d.Now().num(p2 + "cmb_position"), 2);
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen1"), 30)) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen2")) << why();
    EXPECT_EQ(d.Now().num(p2 + "cmb_position"), 2) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen3")) << why();
    EXPECT_EQ(d.Now().num(p3 + "cmb_haircol"), 2) << why();
    EXPECT_EQ(d.Now().num(p3 + "cmb_eye"), 1) << why();
    // Screen 4 starts at the player's own nation's clubs.
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen7")) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen6")) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen4")) << why();
    const std::vector<std::string> nations = d.OpenItems(p4 + "cmb_clubnat");
    Xdo("key Escape"); // the list closes; the wizard stays
    ASSERT_TRUE(d.Await([](const State& s) { return s["menu"] == "-"; }, 10)) << why();
    ASSERT_TRUE(game.running());
    const int england = static_cast<int>(std::find(nations.begin(), nations.end(), "England") - nations.begin());
    ASSERT_LT(england, static_cast<int>(nations.size())) << why();
    EXPECT_EQ(d.Now().num(p4 + "cmb_clubnat"), england) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen5")) << why();
    // Back to 4 and on: the leagues and the save name stay as left.
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen4"), 30)) << why();
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen6"), 30)) << why();
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen7"), 30)) << why();
    ASSERT_TRUE(d.ClickGadget("playbuttonpanel/btn_back", on("newplayerscreen3"), 30)) << why();
    ASSERT_NO_FATAL_FAILURE(FinishFromLooks(d, "Kept", why));

    const std::string kept = SaveLoc() + "Save/Kept.db";
    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_quit", on("startscreen"), 60)) << why();
    ASSERT_TRUE(d.AwaitScreen("startscreen")) << why();
    {
        const std::string player = CareerText(kept, "SELECT playerid FROM gamedata");
        const std::string where = " FROM person WHERE id = " + player;
        EXPECT_EQ(CareerInt(kept, "SELECT position" + where), 4); // item 2: position code 4
        EXPECT_EQ(CareerInt(kept, "SELECT haircol" + where), 2);
        EXPECT_EQ(CareerInt(kept, "SELECT eyecol" + where), 12); // eye item 1
        EXPECT_EQ(CareerText(kept, "SELECT lastname" + where), "Lund");
        EXPECT_EQ(CareerText(kept, "SELECT placeofbirth" + where), "Leeds");
        EXPECT_EQ(CareerText(kept, "SELECT nation.name FROM club JOIN nation ON nation.id = club.nation WHERE club.id = "
                                   "(SELECT club" + where + ")"),
                  "England");
    }

    // The second career: every field empty, no preset shown; a first name
    // of 200 letters is cut at the field's 128 with a message.
    ASSERT_TRUE(d.ClickGadget("startpanel/btn_newgame", on("newplayerscreen1"), 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("newplayerscreen1")) << why();
    for (const std::string field : {"txt_fname", "txt_lname", "txt_nname", "txt_birthplace"})
        EXPECT_EQ(d.Now().text(p1 + field), "") << field;
    EXPECT_EQ(d.Now().num(p7 + "cmb_preset"), -1);
    {
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle(p1 + "txt_fname", x, y)) << why();
        ASSERT_TRUE(d.ClickUntil(x, y, [](const State& s) { return s.text("active") == "txt_fname"; })) << why();
        Xdo("type --delay 30 " + std::string(200, 'm'));
        EXPECT_TRUE(d.Await([&](const State& s) { return s.text(p1 + "txt_fname") == std::string(128, 'm'); }, 60))
            << d.Now().text(p1 + "txt_fname").size();
        Xdo("key Return");
        EXPECT_TRUE(d.Await([](const State& s) { return s.text("messages").find("too long") != std::string::npos; }, 20))
            << d.Now()["messages"];
    }
    ASSERT_TRUE(d.Type(p1 + "txt_lname", "Berg")) << why();
    ASSERT_TRUE(d.Choose(p1 + "cmb_firstnat", "English")) << why();
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen2")) << why();
    // Screen 2 and 3 come with their defaults again.
    EXPECT_EQ(d.Now().num(p2 + "cmb_position"), 5);
    ASSERT_TRUE(WizardForwardTo(d, "newplayerscreen3")) << why();
    EXPECT_EQ(d.Now().num(p3 + "cmb_haircol"), 0);
    // A save name that reaches up the folders to the quick match's file:
    // what is left of it is said before the career is made under it.
    ASSERT_NO_FATAL_FAILURE(FinishFromLooks(d, "..\\..\\Save\\QuickMatch", why, "SaveQuickMatch"));
    {
        const auto& answered = d.Answered();
        EXPECT_NE(std::find_if(answered.begin(), answered.end(),
                               [](const std::string& a) { return a.find("becomes SaveQuickMatch") != std::string::npos; }),
                  answered.end())
            << why();
    }

    // The person panel draws the name only inside its label: beside the
    // panel, along the name's row, the picture is the same with the name
    // and without it.
    d.MoveAway();
    const Geometry g = WindowGeometry(id_);
    const Rect name = d.Now().rect("personprofile/lbl_name");
    // The person panel in the 800 x 600 layout.
    const Rect panel{10, 70, 255, 230, true};
    ASSERT_TRUE(name.shown) << why();
    EXPECT_EQ(d.Now().labelText("personprofile/lbl_name").substr(0, 128), std::string(128, 'm'));
    // The card draws it shortened with an ellipsis.
    const std::string ellipsis = "\u2026";
    auto shortened = [&](const std::string& text) {
        return text.size() > ellipsis.size() && text.rfind(std::string(8, 'm'), 0) == 0 &&
               text.compare(text.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
    };
    EXPECT_TRUE(shortened(d.Now().text("cardname"))) << d.Now().text("cardname");
    writeFile(home_.str() + "still", "1");
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("still") == 1; }, 20)) << why();
    Sleep(3000);
    const Shot with(g);
    ASSERT_TRUE(with.ok());
    KeepShot(with, "long_name.png");
    writeFile(home_.str() + "blank-name", "1");
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("blanked") == 1; }, 20)) << why();
    Sleep(1500);
    const Shot without(g);
    KeepShot(without, "no_name.png");
    const int right = panel.x + panel.w;
    EXPECT_EQ(ShotsDiffer(with, without, right, name.y, g.w - right, name.h, 1), 0);
    EXPECT_EQ(ShotsDiffer(with, without, panel.x, name.y + name.h, panel.w, panel.h - (name.y + name.h - panel.y), 1), 0);
    // The name itself was drawn.
    EXPECT_GT(ShotsDiffer(with, without, name.x, name.y, name.w, name.h, 1), 0);

    // The person details show the long name shortened with an ellipsis,
    // inside its cell.
    // Each screen's first visit brings its tip, answered before going on.
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Person", on("personscreen"), 30)) << why();
    ASSERT_TRUE(d.Await([](const State& s) { return !s.modal() && s.has("detailsname"); }, 30)) << why();
    EXPECT_TRUE(shortened(d.Now().text("detailsname"))) << d.Now().text("detailsname");
    EXPECT_EQ(d.Now().num("detailsfits"), 1);
    KeepShot(Shot(g), "long_name_details.png");

    // Save As with the field emptied asks for a name; the career keeps its
    // own.
    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_Options", on("optionscreen"), 30)) << why();
    ASSERT_TRUE(d.Await([](const State& s) { return !s.modal() && s.screen() == "optionscreen"; }, 30)) << why();
    const size_t before = d.Answered().size();
    ASSERT_TRUE(d.Type("savegamepanel/txt_savename", "")) << why();
    ASSERT_TRUE(d.Await([](const State& s) { return !s.modal() && s.text("savegamepanel/txt_savename") == "SaveQuickMatch"; },
                        20))
        << why();
    ASSERT_GT(d.Answered().size(), before) << why();
    EXPECT_NE(d.Answered().back().find("type a name"), std::string::npos) << d.Answered().back();
    ASSERT_TRUE(d.ClickGadget("optionnavpanel/btn_Play", [](const State& s) { return s.screen() != "optionscreen"; }, 30))
        << why();

    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_quit", on("startscreen"), 60)) << why();
    ASSERT_TRUE(d.AwaitScreen("startscreen")) << why();
    const std::string saved = SaveLoc() + "Save/SaveQuickMatch.db";
    const std::string player = CareerText(saved, "SELECT playerid FROM gamedata");
    EXPECT_EQ(CareerText(saved, "SELECT firstname FROM person WHERE id = " + player), std::string(128, 'm'));

    Xdo("key Escape");
    EXPECT_EQ(game.WaitExit(60), 0) << why();
}

TEST_F(StartWizardWindow, EscapeClosesAnOpenListOrPanelFirstAndListingCareersLeavesNoFiles)
{
    testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    Game game(exe_, home_.path(), {"--gtest_filter=StartWizardChild.*"},
              {{kChildVariable, "career"}, {"TVL_WATCH", Joined(Watch())}});
    // The settings window: Escape with the language list open closes the
    // list; the program runs on and Enter leads to the start screen.
    id_ = FindWindow(30);
    ASSERT_FALSE(id_.empty()) << game.Output();
    ASSERT_TRUE(WaitFor(10, [&] {
        const Geometry g = WindowGeometry(id_);
        return g.w == 600 && g.h == 400;
    }));
    // The list shows below its box (box at 200, 130, 260 x 22). The click
    // once the window is drawn: its first frames come after its size is set,
    // and a click before them meets no box.
    const Geometry settings = WindowGeometry(id_);
    ASSERT_TRUE(WaitFor(30, [&] { return Shot(settings).NonBlack() > 600 * 400 / 4; })) << game.Output();
    const Shot closed(settings);
    auto listShown = [&] { return ShotsDiffer(Shot(settings), closed, 205, 160, 250, 40) > 0.2; };
    Click(id_, 200 + 130, 130 + 11);
    ASSERT_TRUE(WaitFor(30, listShown)) << game.Output();
    Xdo("key Escape");
    Sleep(1500);
    ASSERT_TRUE(game.running()) << game.Output();
    EXPECT_TRUE(WaitFor(5, [&] { return !listShown(); }));
    Xdo("mousemove --window " + id_ + " 300 30");
    Xdo("key Return");
    WindowDriver d(game, id_, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << why();

    // Continue Career lists the career and leaves no file beside it.
    const fs::path save = SaveLoc() + "Save";
    const std::set<std::string> before = FilesIn(save);
    ASSERT_TRUE(before.count("TestCareer.db")) << why();
    auto loadShown = [](const State& s) { return s.rect("loadgamepanel").shown; };
    ASSERT_TRUE(d.ClickGadget("startpanel/btn_loadgame", loadShown, 30)) << why();
    EXPECT_TRUE(d.Await([](const State& s) { return s.tableCount("loadgamepanel/tbl_load") == 1; }, 20));
    Sleep(1000);
    EXPECT_EQ(FilesIn(save), before);

    // Escape closes the panel and the program runs on.
    Xdo("key Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return !s.rect("loadgamepanel").shown; }, 20)) << why();
    Sleep(1000);
    ASSERT_TRUE(game.running());
    EXPECT_EQ(d.Now().screen(), "startscreen");
    EXPECT_EQ(FilesIn(save), before);

    // The quick match panel with a nation list open: Escape closes the
    // list, then the panel, then ends the program.
    auto quickShown = [](const State& s) { return s.rect("quickmatchpanel").shown; };
    ASSERT_TRUE(d.ClickGadget("startpanel/btn_quickmatch", quickShown, 60)) << why();
    const std::vector<std::string> items = d.OpenItems("quickmatchpanel/cmb_nation1");
    ASSERT_FALSE(items.empty()) << why();
    Xdo("key Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["menu"] == "-"; }, 20)) << why();
    Sleep(1000);
    ASSERT_TRUE(game.running());
    EXPECT_TRUE(quickShown(d.Now()));
    Xdo("key Escape");
    ASSERT_TRUE(d.Await([&](const State& s) { return !quickShown(s); }, 20)) << why();
    Sleep(1000);
    ASSERT_TRUE(game.running());
    Xdo("key Escape");
    EXPECT_EQ(game.WaitExit(60), 0) << why();
    EXPECT_FALSE(fs::exists(save / "TestCareer.db-wal"));
    EXPECT_FALSE(fs::exists(save / "TestCareer.db-shm"));
}

} // namespace
