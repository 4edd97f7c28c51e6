// A whole career by real clicks, as a new user lives it: the game's own
// start-up with an empty home folder in a private X server; the settings
// window confirmed with Enter, the splash clicked away, New game; the wizard
// with typed names (an apostrophe, accents and a nickname of a 4-byte
// character); every screen the home screen's bars reach, each with its help
// window and one screenshot; days played through the user's first fixture and
// a month on, incidents answered; quitting from the title bar; a second start
// that loads the career again with the same date, cash and news. Throughout,
// the game reports every language key, gadget, file and help page it looked
// for and did not find: the walk ends with none. A step whose screen is not
// built yet is skipped by name with a message. The test runs a copy of this
// program as the game, beside the built data folder.
#include "app/datetime.h"
#include "app/globals.h"
#include "app/missing_lookups.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/life/relationships.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/season/day_loop.h"
#include "game/worldcore/person_store.h"
#include "gui/toolkit.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "wizard_walk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_CAREER_WALK_CHILD";

// --- The game side (the child process) ------------------------------------------------

int CountOf(const std::string& sql)
{
    TStatement st = db.Prepare(sql);
    return st.Next() ? st.Int(0) : -1;
}

// The screens the game has: a step whose screen is missing is skipped.
std::string ScreenNames()
{
    std::string names;
    for (const auto& screen : vek_GUI::gScreens) names += (names.empty() ? "" : ",") + screen->gName;
    return names;
}

// The names of the start screen's careers (the load table's first column).
std::string LoadTableNames()
{
    auto* table = dynamic_cast<vek_TTable*>(vek_FindGadget("loadgamepanel/tbl_load"));
    std::string names;
    for (int row = 0; table && row < table->CountItems(); ++row)
        names += (row ? "|" : "") + gadgetstate::Encode(table->GetText(row, 0));
    return names.empty() ? "-" : names;
}

// The walk's words besides the gadgets': the career's file, date, cash, news
// (their number and the newest), the user's next fixture, the media's
// opinion of him, the start screen's careers, and every lookup that found
// nothing so far.
std::string WalkState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    const bool career = db.IsOpen() && PlayerId > 0 && vek_ScreenName().rfind("newplayer", 0) != 0;
    if (career) {
        std::string newest;
        {
            TStatement st = db.Prepare("SELECT content FROM news ORDER BY id DESC LIMIT 1");
            if (st.Next()) newest = st.Text(0);
        }
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        out << " date=" << TDateTime::Get_String(dateGame, "YYYY-MM-DD") << " cash=" << GetCash()
            << " news=" << CountOf("SELECT COUNT(*) FROM news") << " newest=" << gadgetstate::Encode(newest)
            << " nextfix=" << (next ? TDateTime::Get_String(*next, "YYYY-MM-DD") : std::string("-"))
            << " today=" << bFixturesToday << " file=" << gadgetstate::Encode(dbGame)
            << " media=" << static_cast<int>(GetRelationship(Relation::Media));
    }
    if (vek_ScreenName() == "startscreen") out << " careers=" << LoadTableNames();
    std::string misses;
    for (const std::string& miss : MissingLookups()) misses += (misses.empty() ? "" : "|") + gadgetstate::Encode(miss);
    out << " missing=" << MissingLookupCount() << " misses=" << (misses.empty() ? "-" : misses)
        << " screens=" << ScreenNames();
    return out.str();
}

TEST(CareerWalkChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The person store logs and folds as in the game.
    PersonStore().SetWriteThrough(false);
    statefile::RunGameWritingState(WalkState);
}

// --- The test side ------------------------------------------------------------------------

// One screen the bars reach: the button that opens it, the screen it shows,
// and the issue that builds it when it is not built yet.
struct ScreenStep {
    const char* name;
    const char* button;
    const char* screen;
    const char* issue;
};

const ScreenStep kScreenSteps[] = {
    {"person", "navpanel/btn_Person", "personscreen", ""},
    {"club", "navpanel/btn_Club", "clubscreen", ""},
    {"fixtures", "clubprofile/btn_ClubFixtures", "fixturescreen", ""},
    {"tournaments", "navpanel/btn_Tournaments", "tournamentscreen", ""},
    {"training", "navpanel/btn_Training", "trainingscreen", "W2.17"},
    {"relations", "navpanel/btn_Relations", "relationscreen", ""},
    {"finances", "navpanel/btn_Finances", "financescreen", ""},
    {"casino", "navpanel/btn_Casino", "casinoscreen", ""},
    {"stable", "navpanel/btn_Stable", "stablescreen", "W2.21"},
    {"awards", "navpanel/btn_Awards", "awardscreen", ""},
    {"search", "titlepanel/btn_Search", "searchscreen", "W2.13"},
    {"options", "titlepanel/btn_Options", "optionscreen", "W2.07"},
};

// The newspaper's play button, like the options screen's, goes back to the
// screen it was opened from.
const char* const kHomeButtons[] = {"navpanel/btn_Home", "casinonavpanel/btn_CasinoHome", "stablenavpanel/btn_StableHome",
                                    "optionnavpanel/btn_Play", "newspapernavpanel/btn_Play"};

// The gadgets of the steps after the bars: the charity slider, the praise of
// the team-mates, the save-as field and button, the message box's buttons.
constexpr const char* kCharity = "pan_disposable/sld_charity";
constexpr const char* kPraiseTeam = "relations_team/cmb_action";
constexpr const char* kSaveName = "savegamepanel/txt_savename";
// The person screen's ability bars, tackling to determination.
constexpr const char* kAbilityBars[20] = {
    "personabilities/prg_tackling",    "personabilities/prg_Shooting",     "personabilities/prg_Passing",
    "personabilities/prg_Dribbling",   "personabilities/prg_Heading",      "personabilities/prg_Crossing",
    "personabilities/prg_SetPiece",    "personabilities/prg_Control",      "personabilities/prg_Pace",
    "personabilities/prg_Acceleration", "personabilities/prg_Strength",    "personabilities/prg_Stamina",
    "personabilities/prg_Positioning", "personabilities/prg_Vision",       "personabilities/prg_Flair",
    "personabilities/prg_WeakFoot",    "personabilities/prg_Potential",    "personabilities/prg_Consistency",
    "personabilities/prg_Aggression",  "personabilities/prg_Determination"};
constexpr const char* kSaveAs = "savegamepanel/btn_saveas";
constexpr const char* kYes = "pan_messageboxfore/btn_yes";
constexpr const char* kNo = "pan_messageboxfore/btn_no";
// The media's opinion the papers want before they print a praise.
constexpr int kMediaForPraise = 10;

class CareerWalkWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        // A new user: nothing in the home folder.
        fs::remove_all(SaveLoc());
        fs::create_directory_symlink(fs::path(testsupport::dataDir()), install_.path() / "Data");
        SetNullBackend(true);   // only for reading the background picture
        background_ = LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg");
        ASSERT_TRUE(background_);
        // The test's output folder (ctest runs it in build/tests).
        shots_ = (fs::current_path() / "career_walk_shots").string() + "/";
        fs::remove_all(shots_);
        fs::create_directories(shots_);
    }

    static std::vector<std::string> Watch()
    {
        std::vector<std::string> watch = WizardWatchList();
        for (const ScreenStep& step : kScreenSteps) watch.push_back(step.button);
        for (const char* home : kHomeButtons) watch.push_back(home);
        for (const char* path : {"navpanel/btn_Play", "navpanel/btn_News", "titlepanel/btn_Help",
                                 "titlepanel/btn_Quit", "pan_helpfore",
                                 "clubsquad/btn_SqdExpand", "tacticspanel", "pan_incident/btn_option1",
                                 "navpanelincident/btn_IncidentPlay", "startpanel/btn_loadgame", "loadgamepanel/tbl_load",
                                 "loadgamepanel/btn_loadgame", WindowDriver::kKitScreenPlay, kCharity, kPraiseTeam, kSaveName, kSaveAs, kYes, kNo})
            watch.push_back(path);
        for (const char* bar : kAbilityBars) watch.push_back(bar);
        return watch;
    }

    // The twenty ability bars of the person screen, opened from home.
    std::vector<int> PersonScreenAbilities(WindowDriver& d)
    {
        std::vector<int> out;
        if (!GoHome()) return out;
        if (!d.ClickGadget("navpanel/btn_Person", [](const State& s) { return s.screen() == "personscreen"; }, 30) ||
            !d.AwaitScreen("personscreen"))
            return out;
        const State s = d.Now();
        for (const char* bar : kAbilityBars) out.push_back(s.num(bar));
        return out;
    }

    // The game started as a person starts it: Enter on the settings window,
    // a click on the splash, the start screen.
    void StartGame(std::unique_ptr<Game>& game, std::unique_ptr<WindowDriver>& d)
    {
        fs::remove(home_.path() / "state.txt");
        game = std::make_unique<Game>(exe_, home_.path(), std::vector<std::string>{"--gtest_filter=CareerWalkChild.*"},
                                      std::map<std::string, std::string>{{kChildVariable, "1"},
                                                                         {"TVL_WATCH", Joined(Watch())}});
        ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(*game, id_));
        d = std::make_unique<WindowDriver>(*game, id_, home_.str() + "state.txt");
        ASSERT_TRUE(WaitFor(60, [&] { return WindowGeometry(id_).w == 800 || !game->running(); })) << game->Output();
        // The splash goes at a click. Two splashes stand in turn, each ending
        // on its own and each dropping a click made before it began: clicks
        // are repeated only to shorten them, the wait below is the test's.
        for (int attempt = 0; attempt < 20 && d->Now().screen() != "startscreen" && game->running(); ++attempt) {
            Xdo("mousemove --window " + id_ + " 795 300 click 1");
            WaitFor(3, [&] { return d->Now().screen() == "startscreen"; });
        }
        ASSERT_TRUE(d->AwaitScreen("startscreen", 120)) << game->Output();
    }

    // The screen as it stands: kept as <name>.png in the shots folder, and
    // something of the screen drawn over the background.
    void Screenshot(const std::string& name)
    {
        WindowDriver& d = *d_;
        d.MoveAway();
        Sleep(400);
        const Shot shot(WindowGeometry(id_));
        ASSERT_TRUE(shot.ok());
        shot.SavePng(shots_ + name + ".png");
        // The working area: below the title bar, above the navigation bar.
        EXPECT_GT(DiffersFrom(shot, background_, 12, 70, 776, 460), 0.1) << name << ": only the background shows";
    }

    // The help button of the title bar opens the screen's help (or the notice
    // that it has none, which the instruments count); Escape closes it.
    void PressHelp(const std::string& name)
    {
        WindowDriver& d = *d_;
        d.AnswerMessages(false);
        ASSERT_TRUE(d.ClickGadget("titlepanel/btn_Help", [](const State& s) { return s.modal(); }, 20))
            << name << "\n" << Why();
        d.Note(name + " help: " + (d.Now().rect("pan_helpfore").shown ? "window" : "notice"));
        // The state shows the box once a frame of it has run, after it
        // dropped the keys pressed before it: one Escape is read.
        Xdo("key Escape");
        EXPECT_TRUE(WaitFor(20, [&] { return !d.Now().modal(); })) << name;
        d.AnswerMessages(true);
    }

    // Screens that stop a day until they are answered or played through.
    static bool DayStopScreen(const std::string& screen)
    {
        return screen == "incidentscreen" || screen == "kitscreen" || screen == "newspaperscreen";
    }

    // The last day played may have stopped on an incident, the kit or a
    // paper: leave it as a turn would (before going home).
    void LeaveDayStops(std::vector<std::string>& visited)
    {
        WindowDriver& d = *d_;
        for (int turn = 0; turn < 5; ++turn) {
            d.Await([](const State& s) {
                return !s.modal() && (s.rect("navpanel/btn_Play").shown || DayStopScreen(s.screen()));
            }, 120);
            if (!DayStopScreen(d.Now().screen())) return;
            ASSERT_NO_FATAL_FAILURE(PlayTurn(visited));
        }
    }

    // Back to the home screen from any screen of the bars.
    bool GoHome()
    {
        WindowDriver& d = *d_;
        // The screens' own bars: the career's, the casino's, the stable's, and
        // the options screen's play button, which goes back to the screen the
        // options were opened from (then that screen's bar leads home).
        for (int hop = 0; hop < 3; ++hop) {
            const State now = d.Now();
            if (now.screen() == "homescreen") return true;
            const std::string from = now.screen();
            bool clicked = false;
            for (const char* home : kHomeButtons)
                if (now.rect(home).shown) {
                    clicked = d.ClickGadget(home, [&](const State& s) { return s.screen() != from; }, 20);
                    break;
                }
            if (!clicked) return false;
        }
        return d.AwaitScreen("homescreen");
    }

    bool HasScreen(const std::string& screen) const
    {
        const std::string names = "," + d_->Now()["screens"] + ",";
        return names.find("," + screen + ",") != std::string::npos;
    }

    void Skip(const std::string& step, const std::string& why)
    {
        skipped_.push_back(step);
        std::printf("[ SKIPPED STEP ] %s: %s\n", step.c_str(), why.c_str());
        std::fflush(stdout);
    }

    std::string Why() const
    {
        return (d_ ? d_->Trace() : std::string()) + "\nmisses: " + (d_ ? d_->Now()["misses"] : "") + "\n" +
               (game_ ? game_->Output() : std::string());
    }

    // The seconds since the last lap, printed with the walk's part.
    void Lap(const std::string& part)
    {
        const auto now = std::chrono::steady_clock::now();
        std::printf("[ WALK ] %s: %lld s\n", part.c_str(),
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(now - lap_).count()));
        std::fflush(stdout);
        lap_ = now;
    }

    // One turn of the days: an incident answered on its screen, or the
    // Play button clicked, which plays on to the next day with news, a
    // fixture or an incident (on a fixture day it plays the day's matches).
    // The match's newspaper is read when its button comes up.
    void PlayTurn(std::vector<std::string>& visited)
    {
        WindowDriver& d = *d_;
        const State now = d.Now();
        if (now.screen() == "incidentscreen") {
            // An answer may put him in the papers: the newspaper opens.
            if (now.rect("pan_incident/btn_option1").shown)
                d.ClickGadget("pan_incident/btn_option1", [](const State& s) {
                    return s.rect("navpanelincident/btn_IncidentPlay").shown || s.screen() != "incidentscreen";
                }, 20);
            if (d.Now().screen() == "incidentscreen") {
                ASSERT_TRUE(d.ClickGadget("navpanelincident/btn_IncidentPlay",
                                          [](const State& s) { return s.screen() != "incidentscreen"; }, 30))
                    << Why();
            }
            return;
        }
        // The newspaper, the incident and the kit screens have no help button
        // (the title bar hides it there).
        if (now.screen() == "newspaperscreen") {
            if (!incidentPaper_) {
                incidentPaper_ = true;
                Screenshot("incident_newspaper");
                visited.push_back("an incident's newspaper");
            }
            ASSERT_TRUE(d.ClickGadget("newspapernavpanel/btn_Play",
                                      [](const State& s) { return s.screen() != "newspaperscreen"; }, 30))
                << Why();
            return;
        }
        if (!matchPaper_ && now.rect("navpanel/btn_News").shown) {
            matchPaper_ = true;
            if (d.ClickGadget("navpanel/btn_News", [](const State& s) { return s.screen() == "newspaperscreen"; }, 30)) {
                d.AwaitScreen("newspaperscreen");
                Screenshot("match_newspaper");
                visited.push_back("the match's newspaper");
            }
            return;
        }
        if (now.screen() == "kitscreen") {
            // Before each of the user's matches: the kits, then Play. The
            // screen has no help button; its help page must be there still.
            if (!kitScreen_) {
                kitScreen_ = true;
                Screenshot("kit");
                EXPECT_TRUE(fs::exists(testsupport::dataDir() + "Languages/en/Help/kitscreen.txt"));
                visited.push_back("kit");
            }
            ASSERT_TRUE(d.PassKitScreen(now)) << Why();
            return;
        }
        // The rest of the match: the line-up, the match screen, full time
        // (a question or tip on the way is answered while waiting).
        if (now.has("match")) {
            if (!d.PassKitScreen(now)) d.Await([](const State& s) { return !s.modal(); }, 30);
            return;
        }
        if (!now.rect("navpanel/btn_Play").shown) {
            ASSERT_TRUE(GoHome()) << now.screen() << "\n" << Why();
            return;
        }
        const std::string date = now["date"], screen = now.screen(), today = now["today"], news = now["news"];
        ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [&](const State& s) {
            return s["date"] != date || s.screen() != screen || s["today"] != today || s["news"] != news;
        }, 120)) << Why();
        // Until the day is over: the Play button back, or a screen that
        // stops the day (an incident to answer, the kit before a match).
        d.Await([](const State& s) {
            return !s.modal() && ((s.rect("navpanel/btn_Play").shown && !s.has("match")) ||
                                  s.screen() == "incidentscreen" || s.screen() == "kitscreen");
        }, 120);
    }

    // Save As on the options screen with a usable name: the message box's
    // text kept and the box answered with its button; the game goes on in
    // "WalkSaved" (the new name, or still after a refusal).
    void SaveAs(const std::string& name, const char* answer, std::string& message)
    {
        WindowDriver& d = *d_;
        ASSERT_TRUE(d.Type(kSaveName, name)) << Why();
        ASSERT_TRUE(d.Await([](const State& s) { return s.num(kSaveAs) == 100; }, 20)) << d.Now()[kSaveAs] << "\n"
                                                                                          << Why();
        d.AnswerMessages(false);
        ASSERT_TRUE(d.ClickGadget(kSaveAs, [](const State& s) { return s.modal(); }, 120)) << Why();
        message = d.Now().labelText(WindowDriver::kMessageText);
        ASSERT_TRUE(d.ClickGadget(answer, [](const State& s) { return !s.modal(); }, 20)) << Why();
        d.AnswerMessages(true);
        ASSERT_TRUE(d.Await([](const State& s) {
            return s.text("file") == "WalkSaved" && s.text(kSaveName) == "WalkSaved";
        })) << Why();
    }

    // The date a career file stands at, "YYYY-MM-DD".
    static std::string FileDate(const std::string& file)
    {
        return CareerText(file, "SELECT printf('%04d-%02d-%02d', year, month, day) FROM gamedata WHERE id = 1");
    }

    std::chrono::steady_clock::time_point lap_ = std::chrono::steady_clock::now();
    bool matchPaper_ = false, incidentPaper_ = false, kitScreen_ = false;
    PixmapPtr background_;
    std::string shots_, id_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<WindowDriver> d_;
    std::vector<std::string> skipped_;
};

TEST_F(CareerWalkWindow, ANewUserLivesACareerAndFindsNothingMissing)
{
    const auto started = std::chrono::steady_clock::now();
    lap_ = started;
    auto on = [](const std::string& screen) { return [screen](const State& s) { return s.screen() == screen; }; };
    // 1. The first start.
    ASSERT_NO_FATAL_FAILURE(StartGame(game_, d_));
    WindowDriver& d = *d_;
    Screenshot("start");
    Lap("start");

    // 2. The wizard, into a new career.
    const WizardEntry entry{"D'Arcy", "Ñúñez-O'Hara", "😀", "Walk Career!"};
    WizardResult wizard;
    ASSERT_NO_FATAL_FAILURE(WalkWizard(d, entry, wizard, [&] { return Why(); }));
    Screenshot("home");
    PressHelp("home");
    Lap("wizard");

    // 3. Every screen the bars reach, its help, a screenshot.
    std::vector<std::string> visited = {"home"};
    for (const ScreenStep& step : kScreenSteps) {
        if (!HasScreen(step.screen)) {
            Skip(step.name, std::string(step.screen) + " is not built yet (" + step.issue + ")");
            continue;
        }
        if (!d.Now().rect(step.button).shown) {
            ASSERT_TRUE(GoHome()) << step.name << "\n" << Why();
        }
        const std::string screen = step.screen;
        ASSERT_TRUE(d.ClickGadget(step.button, on(screen), 30)) << step.name << "\n" << Why();
        ASSERT_TRUE(d.AwaitScreen(screen)) << step.name << "\n" << Why();
        Screenshot(step.name);
        PressHelp(step.name);
        visited.push_back(step.name);
        if (screen == "clubscreen") {
            // The squad widens and shows the tactics beside it.
            ASSERT_TRUE(d.ClickGadget("clubsquad/btn_SqdExpand",
                                      [](const State& s) { return s.rect("tacticspanel").shown; }, 20))
                << Why();
            Screenshot("squad_tactics");
            visited.push_back("squad and tactics");
        }
        if (screen == "financescreen") {
            // Charity gets the most of what is left each week (the slider
            // dragged to its top): the media think better of him week by week.
            const Rect track = d.Now().rect(kCharity);
            const int bar = track.x + 7 + (track.w - 14) * d.Now().num(kCharity) / 50;
            ASSERT_TRUE(d.Drag(bar, track.y + 7, track.x + track.w + 20,
                               [](const State& s) { return s.num(kCharity) == 50; }))
                << d.Now()[kCharity] << "\n" << Why();
        }
    }
    ASSERT_TRUE(GoHome()) << Why();
    Lap("screens");

    // 4. Days: through the user's first fixture, then a month on, and on
    // until the media think well enough of him for the papers.
    const std::string firstFixture = d.Now()["nextfix"];
    ASSERT_NE(firstFixture, "-") << Why();
    TDateTime fixtureDate;
    std::sscanf(firstFixture.c_str(), "%d-%d-%d", &fixtureDate.Year, &fixtureDate.Month, &fixtureDate.Day);
    const std::string until = TDateTime::Get_String(TDateTime::Add("D", 31, fixtureDate), "YYYY-MM-DD");
    const std::string latest = TDateTime::Get_String(TDateTime::Add("D", 80, fixtureDate), "YYYY-MM-DD");
    auto moreDays = [&](const State& s) {
        return s["date"] < until || (s.num("media") < kMediaForPraise && s["date"] < latest);
    };
    for (int turn = 0; turn < 400 && moreDays(d.Now()); ++turn) ASSERT_NO_FATAL_FAILURE(PlayTurn(visited));
    EXPECT_GE(d.Now()["date"], until) << Why();
    ASSERT_GE(d.Now().num("media"), kMediaForPraise) << Why();
    ASSERT_NO_FATAL_FAILURE(LeaveDayStops(visited));
    Screenshot("after_a_month");
    Lap("days");

    // The newspaper: praise of the team-mates on the relations screen
    // makes the papers; the page's play button goes back there.
    ASSERT_TRUE(GoHome()) << d.Now().screen() << "\n" << Why();
    ASSERT_TRUE(d.ClickGadget("navpanel/btn_Relations", on("relationscreen"), 30)) << Why();
    ASSERT_TRUE(d.AwaitScreen("relationscreen")) << Why();
    ASSERT_TRUE(d.Choose(kPraiseTeam, 0, on("newspaperscreen"))) << Why();
    ASSERT_TRUE(d.AwaitScreen("newspaperscreen")) << Why();
    Screenshot("newspaper");
    visited.push_back("newspaper");
    ASSERT_TRUE(d.ClickGadget("newspapernavpanel/btn_Play", on("relationscreen"), 30)) << Why();
    Lap("newspaper");

    // 5. Options: saved as a new name, the game goes on in the copy; a
    // reserved name and the name of another career are refused.
    const std::string saves = SaveLoc() + "Save/";
    ASSERT_TRUE(GoHome()) << Why();
    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_Options", on("optionscreen"), 30)) << Why();
    ASSERT_TRUE(d.AwaitScreen("optionscreen")) << Why();
    EXPECT_EQ(d.Now().text(kSaveName), "WalkCareer");
    std::string saved;
    ASSERT_NO_FATAL_FAILURE(SaveAs("WalkSaved", kYes, saved));
    EXPECT_NE(saved.find("WalkSaved"), std::string::npos) << saved;
    EXPECT_TRUE(fs::exists(saves + "WalkSaved.db"));
    EXPECT_EQ(FileDate(saves + "WalkCareer.db"), d.Now()["date"]);
    visited.push_back("save as");

    // The program's own name: the field takes the career's name back, the
    // button stays dimmed and does nothing.
    ASSERT_TRUE(d.Type(kSaveName, "QuickMatch")) << Why();
    EXPECT_TRUE(d.Await([](const State& s) { return s.text(kSaveName) == "WalkSaved" && s.num(kSaveAs) == 50; }, 20))
        << d.Now()[kSaveName] << " " << d.Now()[kSaveAs];
    {
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle(kSaveAs, x, y)) << Why();
        d.Press(x, y);
        d.MoveAway();
        EXPECT_FALSE(d.Await([](const State& s) { return s.modal(); }, 3)) << d.Now().labelText(WindowDriver::kMessageText);
    }
    EXPECT_FALSE(fs::exists(saves + "QuickMatch.db"));

    // Another career's name: the game asks before replacing it; No leaves
    // that career as it was.
    const auto oldTime = fs::last_write_time(saves + "WalkCareer.db");
    const auto oldSize = fs::file_size(saves + "WalkCareer.db");
    std::string question;
    ASSERT_NO_FATAL_FAILURE(SaveAs("WalkCareer", kNo, question));
    EXPECT_NE(question.find("\"WalkCareer\""), std::string::npos) << question; // the name, not its path
    EXPECT_EQ(fs::last_write_time(saves + "WalkCareer.db"), oldTime);
    EXPECT_EQ(fs::file_size(saves + "WalkCareer.db"), oldSize);
    Screenshot("options_saved");

    // A day on, in the copy.
    ASSERT_TRUE(GoHome()) << Why();
    const std::string savedOn = d.Now()["date"];
    for (int turn = 0; turn < 20 && d.Now()["date"] == savedOn; ++turn) ASSERT_NO_FATAL_FAILURE(PlayTurn(visited));
    ASSERT_GT(d.Now()["date"], savedOn) << Why();
    ASSERT_NO_FATAL_FAILURE(LeaveDayStops(visited));
    Lap("save as");

    // The abilities the person screen shows after the month and more of
    // days (each grown day by day), to be seen again after loading.
    const std::vector<int> abilities = PersonScreenAbilities(d);
    ASSERT_EQ(abilities.size(), 20u) << Why();

    // 6. Quitting from the title bar: the question answered Yes.
    ASSERT_TRUE(GoHome()) << d.Now().screen() << "\n" << Why();
    const State before = d.Now();
    const size_t answeredBefore = d.Answered().size();
    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_Quit", on("startscreen"), 60)) << Why();
    ASSERT_TRUE(d.AwaitScreen("startscreen")) << Why();
    EXPECT_GT(d.Answered().size(), answeredBefore) << "quitting asked nothing";
    EXPECT_EQ(before.num("missing"), 0) << before["misses"];
    Xdo("keydown Escape");
    const int code = game_->WaitExit(60);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << Why();

    // The copy went on; the first file stayed where it was saved.
    const std::string file = saves + "WalkSaved.db";
    ASSERT_TRUE(fs::exists(file)) << Why();
    EXPECT_EQ(FileDate(file), before["date"]);
    EXPECT_EQ(FileDate(saves + "WalkCareer.db"), savedOn);
    const std::string where = " FROM person WHERE id = (SELECT playerid FROM gamedata)";
    for (const std::string& career : {file, saves + "WalkCareer.db"}) {
        EXPECT_EQ(CareerText(career, "PRAGMA integrity_check"), "ok") << career;
        EXPECT_EQ(CareerText(career, "SELECT firstname" + where), entry.first) << career;
        EXPECT_EQ(CareerText(career, "SELECT lastname" + where), entry.last) << career;
        EXPECT_EQ(CareerText(career, "SELECT knownname" + where), entry.known) << career;
    }
    Lap("quit");

    // 7. The second start loads the copy from the start screen.
    ASSERT_NO_FATAL_FAILURE(StartGame(game_, d_));
    WindowDriver& again = *d_;
    ASSERT_TRUE(again.ClickGadget("startpanel/btn_loadgame",
                                  [](const State& s) { return s.tableCount("loadgamepanel/tbl_load") > 0; }, 30))
        << Why();
    EXPECT_EQ(again.Now()["careers"], "WalkCareer|WalkSaved");
    int rowX = 0, rowY = 0;
    ASSERT_TRUE(again.Now().TableRow("loadgamepanel/tbl_load", 1, rowX, rowY)) << Why();
    ASSERT_TRUE(again.ClickUntil(rowX, rowY, [](const State& s) { return s.num("loadgamepanel/tbl_load") == 1; }))
        << Why();
    ASSERT_TRUE(again.ClickGadget("loadgamepanel/btn_loadgame", [](const State& s) { return s.screen() != "startscreen"; },
                                  60))
        << Why();
    // The career opens where it stood: at home, or at the fixtures of a day
    // whose matches are still to play.
    ASSERT_TRUE(again.Await([](const State& s) {
        return !s.modal() && (s.screen() == "homescreen" || s.screen() == "fixturescreen");
    }, 120)) << Why();
    const State loaded = again.Now();
    EXPECT_EQ(loaded.text("file"), "WalkSaved");
    EXPECT_EQ(loaded["date"], before["date"]);
    EXPECT_EQ(loaded["cash"], before["cash"]);
    EXPECT_EQ(loaded["news"], before["news"]);
    EXPECT_EQ(loaded.text("newest"), before.text("newest"));
    Screenshot("loaded");
    EXPECT_EQ(PersonScreenAbilities(again), abilities) << Why();
    ASSERT_TRUE(again.ClickGadget("titlepanel/btn_Quit", on("startscreen"), 60)) << Why();
    ASSERT_TRUE(again.AwaitScreen("startscreen")) << Why();
    EXPECT_EQ(again.Now().num("missing"), 0) << again.Now()["misses"];
    Xdo("keydown Escape");
    EXPECT_EQ(game_->WaitExit(60), 0) << Why();
    Xdo("keyup Escape");
    Lap("reload");

    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::string list;
    for (const std::string& v : visited) list += (list.empty() ? "" : ", ") + v;
    std::printf("The walk took %lld s; screens visited: %s; steps skipped: %zu\n", static_cast<long long>(seconds),
                list.c_str(), skipped_.size());
}

} // namespace
