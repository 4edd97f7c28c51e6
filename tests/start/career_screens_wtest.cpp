// The career screens as a player meets them, in the real game: the game's own
// start-up in a private X server with the small test world, a career made
// by the creation code, then real clicks. An incident answered leaves the
// finance screen its sponsors; the small slot machine of Spend Time gives
// the screens back; on the contract screen a wage picked and reset lights
// Accept again and the clean-sheet bonus can be asked; the awards screen
// shows its won and not-won pictures; after a match day the squad table and
// the tactics pitch name the picked eleven; no two panels of any career
// screen lie over each other; the home stadium shows its picture. A second
// career, of a player-manager, switches
// Edit Tactics twice outside a match: the team-control button stays hidden.
// A third shows the user's club's squad on the person screen in the place of
// his statistics and contract, a click on a row shows that person, and a
// position filter keeps; every view of the squad and of the search's results
// then shows its headings and values whole (names may end in an ellipsis).
// The test runs a copy of this program as the game.
#include "app/datetime.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/model/contract_offer.h"
#include "game/model/incident.h"
#include "game/model/message_tip.h"
#include "game/ports.h"
#include "game/season/day_loop.h"
#include "game/screens/awards_screen.h"
#include "game/screens/incident_screen.h"
#include "game/screens/modal_ui.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/person_panels.h"
#include "game/screens/search_screen.h"
#include "game/screens/squad_table.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/navigation.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"
#include "platform/pixmap.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_CAREER_SCREENS_CHILD";
// Set: the user manages his club (a player-manager).
constexpr const char* kManagerVariable = "TVL_CAREER_SCREENS_MANAGER";
constexpr int kOfferClub = 7;

const char* const kIncident = R"(<?xml version="1.0" encoding="UTF-8"?>
<incidents>
  <incident type="test">
    <incident_text>The boss asks whether you would help at the youth team's open day.</incident_text>
    <choice>
      <choice_text>Of course</choice_text>
      <outcome><outcome_text>The children loved it.</outcome_text><effect type="boss">5</effect></outcome>
    </choice>
  </incident>
</incidents>
)";

// --- The game side (the child process) ------------------------------------------------

std::string Listed(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "|") + gadgetstate::Encode(p);
    return out.empty() ? "-" : out;
}

// The squad table's rows (person ids and names), how many of its cells and
// headings show a missing text ("@key") and how many of its rows are
// keepers; the viewed person with the names his details table shows and
// those his row holds; the squad of the user's club as the database holds it.
std::string SquadWords(bool career)
{
    std::vector<std::string> ids, names;
    int missing = 0, keepers = 0;
    for (int c = 0; tbl_Squad && c < tbl_Squad->CountColumns(); ++c)
        missing += tbl_Squad->gColumns[static_cast<size_t>(c)]->gHeading.find('@') != std::string::npos;
    for (int row = 0; tbl_Squad && row < tbl_Squad->CountItems(); ++row) {
        const int id = tbl_Squad->GetData(row);
        ids.push_back(std::to_string(id));
        names.push_back(tbl_Squad->GetText(row, 1));
        for (int c = 0; c < tbl_Squad->CountColumns(); ++c)
            missing += tbl_Squad->GetText(row, c).find('@') != std::string::npos;
        if (career && vek_ScreenName() == "personscreen") {
            TStatement st = db.Prepare("SELECT COUNT(*) FROM person WHERE id = ? AND (position = 1 OR secondposition = 1)",
                                       id);
            keepers += st.Next() ? st.Int(0) : 0;
        }
    }
    std::ostringstream out;
    out << " sqids=" << Listed(ids) << " sqnames=" << Listed(names) << " sqmissing=" << missing
        << " sqkeepers=" << keepers << " viewperson=" << (ViewPerson ? ViewPerson->m_Id : 0);
    std::string details;
    for (int row = 0; tbl_Person_Details && row < 2 && row < tbl_Person_Details->CountItems(); ++row)
        details += (row ? " " : "") + tbl_Person_Details->GetText(row, 1);
    out << " details=" << gadgetstate::Encode(details);
    std::string stored;
    if (career && ViewPerson) {
        TStatement st = db.Prepare("SELECT firstname, lastname FROM person WHERE id = ?", ViewPerson->m_Id);
        if (st.Next()) stored = st.Text(0) + " " + st.Text(1);
    }
    out << " storedname=" << gadgetstate::Encode(stored);
    std::vector<std::string> club;
    if (career) {
        TStatement st = db.Prepare("SELECT id FROM person WHERE ((club = ?1 AND onloanto = 0) OR onloanto = ?1) AND "
                                   "(classification = 0 OR classification = 1) ORDER BY id",
                                   PlayerClubId);
        while (st.Next()) club.push_back(std::to_string(st.Int(0)));
    }
    out << " clubids=" << Listed(club);
    return out.str();
}

// How a table's texts are drawn: "<key>cut" counts the headings and cells
// drawn shortened outside the names' columns (give), "<key>over" the drawn
// texts wider than the room their cell leaves them (a cell cut without an
// ellipsis), both measured with the table's own font; "<key>cuts" lists
// the shortened ones. Nothing for a hidden table.
std::string FitWords(const std::string& key, vek_TTable* t, const std::vector<int>& give)
{
    int cut = 0, over = 0;
    std::vector<std::string> cuts;
    if (t && gadgetstate::Shown(t)) {
        for (int c = 0; c < t->CountColumns(); ++c) {
            const vek_TTableColumn* column = t->GetColumn(c);
            if (column->GetWidth() <= 0) continue;
            auto check = [&](const std::string& whole, const std::string& shown, bool picture) {
                over += TextWidth(t->gFont, shown) > t->TextRoom(c, picture);
                if (std::find(give.begin(), give.end(), c) == give.end() && shown != whole) {
                    ++cut;
                    cuts.push_back(std::to_string(c) + ":" + whole);
                }
            };
            check(column->gHeading, t->ShownHeading(c), column->gImage != nullptr);
            for (int row = 0; row < t->CountItems(); ++row)
                check(t->GetText(row, c), t->ShownText(row, c), t->GetImage(row, c) != nullptr);
        }
    }
    std::ostringstream out;
    out << " " << key << "cut=" << cut << " " << key << "over=" << over << " " << key << "cuts=" << Listed(cuts);
    return out.str();
}

// Besides the watched gadgets: the shown panels of the screen with their
// places, the squad table's first column, the names the tactics pitch
// writes under the keeper's and the ten starters' tags, how many of the
// user's club are stored as starters, the rows of the achievements table
// by their picture (Y won, N not won, - dropped), the user's id and his next
// fixture.
std::string ScreensState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    std::vector<std::string> panels;
    if (vek_TScreen* screen = vek_GUI::gCurrentScreen)
        for (vek_TPanel* p : screen->gPanels)
            if (gadgetstate::Shown(p))
                panels.push_back(p->gName + ":" + std::to_string(static_cast<int>(p->gX)) + "," +
                                 std::to_string(static_cast<int>(p->gY)) + "," + std::to_string(static_cast<int>(p->gW)) +
                                 "," + std::to_string(static_cast<int>(p->gH)));
    out << " panels=" << Listed(panels);
    std::vector<std::string> pos;
    for (int row = 0; tbl_Squad && row < tbl_Squad->CountItems(); ++row) pos.push_back(tbl_Squad->GetText(row, 0));
    out << " sqpos=" << Listed(pos);
    std::vector<std::string> pitch;
    if (ViewClub && vek_ScreenName() == "clubscreen")
        for (int n = 0; n <= 10; ++n) pitch.push_back(GetPersonNameFromSelectionNo(n));
    out << " pitch=" << Listed(pitch);
    const bool career = db.IsOpen() && PlayerClubId > 0;
    int starters = -1;
    if (career) {
        TStatement st = db.Prepare("SELECT COUNT(*) FROM person WHERE club = ? AND selectionno BETWEEN 0 AND 10",
                                   PlayerClubId);
        if (st.Next()) starters = st.Int(0);
    }
    out << " starters=" << starters;
    // The stored places of the match squad (0 to 15) whose holder may not
    // play: the club screen's load takes him out of the squad.
    int unfit = -1;
    if (career && ViewClub && ViewClub->m_Id == PlayerClubId) {
        unfit = 0;
        TStatement st = db.Prepare("SELECT id FROM person WHERE club = ? AND selectionno BETWEEN 0 AND 15",
                                   PlayerClubId);
        while (st.Next()) {
            const auto p = ViewClub->SelectPersonFromSquadById(st.Int(0));
            unfit += p && !p->ElegibleToPlay(0, 0);
        }
    }
    out << " unfit=" << unfit;
    std::string awards;
    for (int row = 0; tbl_Achievements && row < tbl_Achievements->CountItems(); ++row) {
        const vek_TTableItem* item = tbl_Achievements->GetItem(row);
        const ImagePtr picture = item && !item->GetAllImages().empty() ? item->GetAllImages()[0] : nullptr;
        awards += !picture ? '-' : item->GetData() == 1 ? 'Y' : 'N';
    }
    out << " awards=" << (awards.empty() ? "-" : awards) << " playerid=" << PlayerId;
    out << SquadWords(career);
    // The squad's names give way in every view but the contract's, where
    // they stand first; the search's likewise.
    const std::string screen = vek_ScreenName();
    if (screen == "clubscreen" || screen == "personscreen")
        out << FitWords("sq", tbl_Squad, {CurrentSquadView() == SquadView::Contract ? 0 : 1});
    if (screen == "searchscreen")
        out << FitWords("sr", tbl_SearchResults,
                        SelectedItemOf(cmb_SearchFilterView) == 6 ? std::vector<int>{0, 7} : std::vector<int>{1});
    if (career) {
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        out << " today=" << bFixturesToday << " date=" << TDateTime::Get_String(dateGame, "YYYY-MM-DD")
            << " nextfix=" << (next ? TDateTime::Get_String(*next, "YYYY-MM-DD") : std::string("-"));
    }
    return out.str();
}

// The career's first screen: for a player, a due contract offer, one won
// achievement and the test's incident to answer; a player-manager goes home.
void EnterCareer()
{
    // The game's own screens' UI again (the career was made with nobody at
    // the message boxes): the driver answers them.
    InstallModalCareerUi();
    TMessageTip::TipsOff();
    if (std::getenv(kManagerVariable)) {
        UpdateDatabaseInt("person", "classification", 1, PlayerId);
        PlayerClass = 1;
        ButtonHome();
        return;
    }
    auto offer = TContractOffer::CreateContractOffer(PlayerId, kOfferClub, 0);
    offer->m_Length = 3;
    offer->m_Wage = 90000;
    offer->m_Delay = 0;
    offer->InsertOfferIntoDb();
    TContractOffer::CheckContractButton();
    TAchievement::CheckAchievement(1);
    const std::string file = std::string(std::getenv("HOME")) + "/incident.xml";
    std::ofstream(file) << kIncident;
    TIncident::list.clear();
    TIncident::ParseIncidentsFile(file);
    if (TIncident::list.empty()) std::_Exit(4);
    gCurrentIncident = TIncident::list.front()->Prepared();
    SetUpScreen_Incident();
    gCurrentIncident->DisplayIncident();
    // Later days draw none from the list; a sponsor's offer may still come
    // (its own rule, once his club's ratings are good), answered as a turn.
    TIncident::list.clear();
}

TEST(CareerScreensChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerOnFirstStart(EnterCareer);
    statefile::WriteMouseEveryFrame();
    statefile::RunGameWritingState(ScreensState);
}

// --- The test side ------------------------------------------------------------------------

struct Panel {
    std::string name;
    Rect r;
};

std::vector<Panel> PanelsOf(const State& s)
{
    std::vector<Panel> out;
    std::istringstream in(s["panels"]);
    for (std::string word; std::getline(in, word, '|');) {
        const std::string text = gadgetstate::Decode(word);
        const size_t colon = text.find(':');
        if (colon == std::string::npos) continue;
        Panel p{text.substr(0, colon), {}};
        p.r.shown = std::sscanf(text.c_str() + colon + 1, "%d,%d,%d,%d", &p.r.x, &p.r.y, &p.r.w, &p.r.h) == 4;
        out.push_back(p);
    }
    return out;
}

std::vector<std::string> Words(const std::string& joined)
{
    std::vector<std::string> out;
    std::istringstream in(joined);
    for (std::string word; std::getline(in, word, '|');) out.push_back(gadgetstate::Decode(word));
    return out;
}

// The pairs of shown panels of the screen that lie over each other, as
// "a/b" texts.
std::vector<std::string> Overlaps(const State& s)
{
    std::vector<std::string> out;
    const std::vector<Panel> panels = PanelsOf(s);
    for (size_t i = 0; i < panels.size(); ++i)
        for (size_t j = i + 1; j < panels.size(); ++j) {
            const Rect &a = panels[i].r, &b = panels[j].r;
            if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                out.push_back(panels[i].name + "/" + panels[j].name);
        }
    return out;
}

// The share of grid points of a rectangle that are not black: a panel drawn
// over the background is hardly black anywhere, a frame whose 2D drawing is
// clipped away is black outside the 3D scene (the globe is off).
double NonBlackShare(const Shot& shot, const Rect& r)
{
    int lit = 0, total = 0;
    for (int y = r.y + 2; y < r.y + r.h - 2; y += 5)
        for (int x = r.x + 2; x < r.x + r.w - 2; x += 5) {
            const Rgb c = RgbOf(shot.at(x, y));
            lit += c.r + c.g + c.b > 45;
            ++total;
        }
    return total ? double(lit) / total : 0;
}

// How well a picture's opaque pixels show at the best place near (x, y):
// the share of them whose colour the shot has there.
double PictureShown(const Shot& shot, const PixmapPtr& picture, int x, int y, int reachX, int reachY)
{
    double best = 0;
    for (int dy = -reachY; dy <= reachY; ++dy)
        for (int dx = 0; dx <= reachX; ++dx) {
            int near = 0, opaque = 0;
            for (int py = 0; py < picture->Height(); ++py)
                for (int px = 0; px < picture->Width(); ++px) {
                    const uint32_t p = picture->ReadPixel(px, py);
                    if ((p >> 24) < 250) continue;
                    ++opaque;
                    const Rgb a = RgbOf(p), b = RgbOf(shot.at(x + dx + px, y + dy + py));
                    near += std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
                }
            if (opaque) best = std::max(best, double(near) / opaque);
        }
    return best;
}

const char* const kNavButtons[] = {"navpanel/btn_Home",     "navpanel/btn_Person",   "navpanel/btn_Club",
                                   "navpanel/btn_Finances", "navpanel/btn_Relations", "navpanel/btn_Training",
                                   "navpanel/btn_Tournaments", "navpanel/btn_Awards", "navpanel/btn_Contract",
                                   "navpanel/btn_Play"};
// The career screens the navigation bar reaches, by their button.
const std::pair<const char*, const char*> kCareerScreens[] = {
    {"navpanel/btn_Home", "homescreen"},         {"navpanel/btn_Person", "personscreen"},
    {"navpanel/btn_Club", "clubscreen"},         {"navpanel/btn_Finances", "financescreen"},
    {"navpanel/btn_Relations", "relationscreen"}, {"navpanel/btn_Training", "trainingscreen"},
    {"navpanel/btn_Tournaments", "tournamentscreen"}, {"navpanel/btn_Awards", "awardscreen"},
};

// The other career screens with a panel of their own: how each is opened
// from the home screen (through the club screen for the fixtures) and left.
struct OtherScreen {
    const char* via;
    const char* viaScreen;
    const char* button;
    const char* screen;
    const char* back;
};
const OtherScreen kOtherScreens[] = {
    {nullptr, nullptr, "titlepanel/btn_Search", "searchscreen", "navpanel/btn_Home"},
    {"navpanel/btn_Club", "clubscreen", "clubprofile/btn_ClubFixtures", "fixturescreen", "navpanel/btn_Home"},
    {nullptr, nullptr, "navpanel/btn_Casino", "casinoscreen", "casinonavpanel/btn_CasinoHome"},
    {nullptr, nullptr, "navpanel/btn_Stable", "stablescreen", "stablenavpanel/btn_StableHome"},
    {nullptr, nullptr, "titlepanel/btn_Options", "optionscreen", "optionnavpanel/btn_Play"},
};

constexpr const char* kStadium = "clubprofile/btn_ClubStadium";
constexpr const char* kStadiumBack = "globestadium/btn_GlobeStadium_Home";
constexpr const char* kSpendFamily = "relations_Family/btn_action";
constexpr const char* kWage = "pan_contractoffer/cmb_wage";
constexpr const char* kCleanSheet = "pan_contractoffer/cmb_bonus3";
constexpr const char* kReset = "pan_contractoffer/btn_reset";
constexpr const char* kAccept = "navpanelcontract/btn_accept";
constexpr const char* kContractExit = "navpanelcontract/btn_exit";
constexpr const char* kAchievements = "pan_achievements/tbl_achievements";
constexpr const char* kExpand = "clubsquad/btn_SqdExpand";
constexpr const char* kTacEdit = "tacticspanel/btn_tacedit";
constexpr const char* kTeamControl = "tacticspanel/btn_TeamControl";
constexpr const char* kTeamControlLabel = "tacticspanel/lbl_controlteam";
constexpr const char* kSquad = "clubsquad/tbl_squad";
constexpr const char* kToSquad = "personcontract/btn_PersonSquad";
constexpr const char* kToStats = "clubsquad/btn_SquadStats";
constexpr const char* kFilterPos = "clubsquad/cmb_filterpos";
constexpr const char* kCardName = "personprofile/lbl_name";
constexpr const char* kView = "clubsquad/cmb_view";
constexpr const char* kSearchView = "searchresultpanel/cmb_view";
constexpr const char* kResults = "searchresultpanel/tbl_searchresults";

class CareerScreensWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        SetNullBackend(true);   // only for reading pictures
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }

    static std::vector<std::string> Watch()
    {
        std::vector<std::string> watch(std::begin(kNavButtons), std::end(kNavButtons));
        for (const OtherScreen& o : kOtherScreens) {
            watch.push_back(o.button);
            watch.push_back(o.back);
        }
        for (const char* path : {"pan_incident/btn_option1", "navpanelincident/btn_IncidentPlay", "pan_sponsors",
                                 kStadium, kStadiumBack, "globestadium", kSpendFamily, kWage, kCleanSheet, kReset, kAccept, kContractExit, kAchievements,
                                 kExpand, kTacEdit, kTeamControl, kTeamControlLabel, "tacticspanel", "tacticspanel/btn_tacsave",
                                 "clubsquad", "personstats", "personcontract", kSquad, kToSquad, kToStats, kFilterPos,
                                 kCardName, kView, kSearchView, kResults,
                                 WindowDriver::kKitScreenPlay, WindowDriver::kMessageText})
            watch.push_back(path);
        return watch;
    }

    void StartGame(bool manager)
    {
        std::map<std::string, std::string> env{{kChildVariable, "1"}, {"TVL_WATCH", gamewindow::Joined(Watch())}};
        if (manager) env[kManagerVariable] = "1";
        game_ = std::make_unique<Game>(exe_, home_.path(), std::vector<std::string>{"--gtest_filter=CareerScreensChild.*"},
                                       env);
        ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(*game_, id_));
        d_ = std::make_unique<WindowDriver>(*game_, id_, home_.str() + "state.txt");
        ASSERT_TRUE(WaitFor(60, [&] { return WindowGeometry(id_).w == 800 || !game_->running(); })) << game_->Output();
        // The splash goes at a click. Two splashes stand in turn, each ending
        // on its own and each dropping a click made before it began: clicks
        // are repeated only to shorten them, the wait below is the test's.
        for (int attempt = 0; attempt < 20 && d_->Now().screen() != "homescreen" &&
                              d_->Now().screen() != "incidentscreen" && game_->running();
             ++attempt) {
            Xdo("mousemove --window " + id_ + " 795 300 click 1");
            WaitFor(3, [&] {
                return d_->Now().screen() == "homescreen" || d_->Now().screen() == "incidentscreen";
            });
        }
        ASSERT_TRUE(d_->AwaitScreen(manager ? "homescreen" : "incidentscreen", 180)) << Why();
    }

    std::string Why() const
    {
        return (d_ ? d_->Trace() + "\nstate: screen=" + d_->Now()["screen"] + " panels=" + d_->Now()["panels"]
                   : std::string()) +
               "\n" + (game_ ? game_->Output().substr(0, 4000) : std::string());
    }

    // To a screen of the navigation bar, from any screen that shows it.
    bool Open(const std::string& button, const std::string& screen)
    {
        if (d_->Now().screen() == screen) return true;
        return d_->ClickGadget(button, [&](const State& s) { return s.screen() == screen && !s.modal(); }, 30);
    }

    // The window as it stands, once the pointer is out of the way.
    Shot Look(const std::string& name)
    {
        d_->MoveAway();
        Sleep(600);
        Shot shot(WindowGeometry(id_));
        KeepShot(shot, "career_screens_" + name + ".png");
        return shot;
    }

    // Every shown panel of the screen is drawn.
    void ExpectPanelsDrawn(const std::string& name)
    {
        const Shot shot = Look(name);
        ASSERT_TRUE(shot.ok());
        const std::vector<Panel> panels = PanelsOf(d_->Now());
        EXPECT_GE(panels.size(), 3u) << name;
        for (const Panel& p : panels) EXPECT_GT(NonBlackShare(shot, p.r), 0.8) << name << ": " << p.name;
    }

    // An incident answered with its first answer, then Play: home.
    void AnswerIncident()
    {
        ASSERT_TRUE(d_->ClickGadget("pan_incident/btn_option1",
                                    [](const State& s) { return s.rect("navpanelincident/btn_IncidentPlay").shown; },
                                    30))
            << Why();
        ASSERT_TRUE(d_->ClickGadget("navpanelincident/btn_IncidentPlay",
                                    [](const State& s) { return s.screen() == "homescreen" && !s.modal(); }, 60))
            << Why();
    }

    // One turn of the days with the play button: on to the next day, or to
    // the day's fixtures and through them (the kit screen passed and
    // messages answered by the driver).
    void PlayTurn()
    {
        WindowDriver& d = *d_;
        // The user's match (kit screen, line-up, match screen, full time) is
        // passed as a user would, a step a turn.
        if (const State now = d.Now(); now.has("match") || now.screen() == "kitscreen") {
            if (!d.PassKitScreen(now)) d.Await([](const State& s) { return !s.modal(); }, 30);
            return;
        }
        if (d.Now().screen() == "incidentscreen") {
            ASSERT_NO_FATAL_FAILURE(AnswerIncident());
            return;
        }
        if (!d.Now().rect("navpanel/btn_Play").shown) {
            ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
        }
        const State now = d.Now();
        const std::string date = now["date"], screen = now.screen(), today = now["today"];
        ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [&](const State& s) {
            return s["date"] != date || s.screen() != screen || s["today"] != today;
        }, 180)) << Why();
        ASSERT_TRUE(d.Await([](const State& s) {
            return !s.modal() && (s.rect("navpanel/btn_Play").shown || s.screen() == "incidentscreen");
        }, 180)) << Why();
    }

    std::string id_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<WindowDriver> d_;
};

TEST_F(CareerScreensWindow, APlayerSeesEveryPanelFigureAndPicture)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(false));
    WindowDriver& d = *d_;
    EXPECT_TRUE(Overlaps(d.Now()).empty()) << "incidentscreen: " << Listed(Overlaps(d.Now())) << "\n"
                                           << d.Now()["panels"];

    // An incident answered, then the finance screen with its sponsors.
    ASSERT_NO_FATAL_FAILURE(AnswerIncident());
    ASSERT_TRUE(Open("navpanel/btn_Finances", "financescreen")) << Why();
    EXPECT_TRUE(d.Now().rect("pan_sponsors").shown) << Why();
    ASSERT_NO_FATAL_FAILURE(ExpectPanelsDrawn("finance_after_incident"));

    // Spend Time with the family: the small machine spins and hands back.
    ASSERT_TRUE(Open("navpanel/btn_Relations", "relationscreen")) << Why();
    ASSERT_TRUE(d.ClickGadget(kSpendFamily, [](const State& s) { return s.screen() == "slotmachinescreen"; }, 30))
        << Why();
    ASSERT_TRUE(d.AwaitScreen("relationscreen", 60)) << Why();
    ASSERT_NO_FATAL_FAILURE(ExpectPanelsDrawn("relations_after_spend_time"));
    for (const auto& [button, screen] : {std::pair{"navpanel/btn_Home", "homescreen"},
                                         std::pair{"navpanel/btn_Finances", "financescreen"},
                                         std::pair{"navpanel/btn_Club", "clubscreen"}}) {
        ASSERT_TRUE(Open(button, screen)) << Why();
        ASSERT_NO_FATAL_FAILURE(ExpectPanelsDrawn(std::string(screen) + "_after_spend_time"));
    }

    // The contract offer: a wage asked and reset, the clean-sheet bonus asked.
    ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
    ASSERT_TRUE(Open("navpanel/btn_Contract", "contractscreen")) << Why();
    EXPECT_TRUE(Overlaps(d.Now()).empty()) << Listed(Overlaps(d.Now())) << "\n" << d.Now()["panels"];
    Look("contract");
    EXPECT_EQ(d.Now().num(kAccept), 100);
    ASSERT_TRUE(d.Choose(kWage, 0)) << Why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num(kAccept) == 50 && s.num(kReset) == 100; }, 10)) << Why();
    ASSERT_TRUE(d.ClickGadget(kReset, [](const State& s) { return s.num(kAccept) == 100; }, 20)) << Why();
    EXPECT_EQ(d.Now().num(kWage), -1);
    EXPECT_EQ(d.Now().num(kReset), 50);
    ASSERT_TRUE(d.Choose(kCleanSheet, 1)) << Why();
    EXPECT_EQ(d.Now().num(kCleanSheet), 1);
    EXPECT_EQ(d.Now().num(kAccept), 50);
    ASSERT_TRUE(d.ClickGadget(kReset, [](const State& s) { return s.num(kAccept) == 100; }, 20)) << Why();
    ASSERT_TRUE(d.ClickGadget(kContractExit, [](const State& s) { return s.screen() == "homescreen"; }, 20)) << Why();

    // The awards: a won and a not-won picture.
    ASSERT_TRUE(Open("navpanel/btn_Awards", "awardscreen")) << Why();
    {
        const State now = d.Now();
        const std::string awards = now["awards"];
        const size_t won = awards.find('Y'), lost = awards.find('N');
        ASSERT_NE(won, std::string::npos) << awards;
        ASSERT_NE(lost, std::string::npos) << awards;
        const Shot shot = Look("awards");
        const Rect table = now.rect(kAchievements);
        const PixmapPtr yes = LoadPixmap(testsupport::dataDir() + "Skin/Graphics/Buttons/AchievementYes.png");
        const PixmapPtr no = LoadPixmap(testsupport::dataDir() + "Skin/Graphics/Buttons/AchievementNo.png");
        ASSERT_TRUE(yes && no);
        int wonX = 0, wonY = 0, lostX = 0, lostY = 0;
        ASSERT_TRUE(now.TableRow(kAchievements, static_cast<int>(won), wonX, wonY)) << now[kAchievements];
        ASSERT_TRUE(now.TableRow(kAchievements, static_cast<int>(lost), lostX, lostY)) << now[kAchievements];
        EXPECT_GT(PictureShown(shot, yes, table.x, wonY - yes->Height() / 2, 16, 4), 0.8);
        EXPECT_GT(PictureShown(shot, no, table.x, lostY - no->Height() / 2, 16, 4), 0.8);
    }

    // Every career screen: no panel over another.
    for (const auto& [button, screen] : kCareerScreens) {
        ASSERT_TRUE(Open(button, screen)) << Why();
        d.MoveAway();
        EXPECT_TRUE(Overlaps(d.Now()).empty()) << screen << ": " << Listed(Overlaps(d.Now())) << "\n"
                                               << d.Now()["panels"];
    }
    for (const OtherScreen& o : kOtherScreens) {
        ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
        if (o.via) {
            ASSERT_TRUE(Open(o.via, o.viaScreen)) << Why();
        }
        ASSERT_TRUE(Open(o.button, o.screen)) << o.screen << "\n" << Why();
        d.MoveAway();
        EXPECT_TRUE(Overlaps(d.Now()).empty()) << o.screen << ": " << Listed(Overlaps(d.Now())) << "\n"
                                               << d.Now()["panels"];
        Look(o.screen);
        ASSERT_TRUE(d.ClickGadget(o.back, [](const State& s) { return s.screen() == "homescreen" && !s.modal(); }, 30))
            << o.screen << "\n" << Why();
    }

    // The home stadium from the club card: its picture, not a grey box (the
    // default picture's grass at the bottom of the canvas). The panel shows
    // first at its layout place; the globe's next frame puts it in the
    // bottom right corner (a loaded machine draws that frame late), where
    // its picture and its button are read.
    ASSERT_TRUE(d.ClickGadget(kStadium, [](const State& s) {
        const Rect r = s.rect("globestadium");
        return r.shown && r.x + r.w == 800 - 10 && r.y + r.h == 600 - 10;
    }, 30)) << Why();
    {
        const Shot shot = Look("home_stadium");
        const Rect panel = d.Now().rect("globestadium");
        int grass = 0, total = 0;
        for (int y = panel.y + 98 + 130; y < panel.y + 98 + 168; y += 3)
            for (int x = panel.x + 12; x < panel.x + 240; x += 3) {
                const Rgb c = RgbOf(shot.at(x, y));
                grass += c.g > c.r + 30 && c.g > c.b + 30;
                ++total;
            }
        EXPECT_GT(grass, total / 2) << grass << " of " << total;
    }
    ASSERT_TRUE(d.ClickGadget(kStadiumBack, [](const State& s) { return s.screen() == "homescreen"; }, 30)) << Why();

    // Days on through the user's first match day: the pick is stored, the
    // squad table's tactical column and the pitch name the eleven.
    ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
    const std::string firstFixture = d.Now()["nextfix"];
    ASSERT_NE(firstFixture, "-") << Why();
    // The day after it may stop on a sponsor's offer: answered too.
    for (int turn = 0; turn < 80 && (d.Now()["date"] <= firstFixture || d.Now().screen() == "incidentscreen"); ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayTurn());
    ASSERT_GT(d.Now()["date"], firstFixture) << Why();
    EXPECT_GE(d.Now().num("starters"), 10) << d.Now()["starters"];
    ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
    ASSERT_TRUE(Open("navpanel/btn_Club", "clubscreen")) << Why();
    // The club screen keeps the view the match left: the squad selection
    // with the tactics panel, which the line-up used.
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect("tacticspanel").shown; }, 20)) << Why();
    {
        const State now = d.Now();
        // Footballers hurt or sent off in the match, in the eleven or on the
        // bench, however many, leave the squad when it is loaded again (they
        // may not play): their tags may be empty, their places in the squad
        // table with them.
        const std::vector<std::string> pitch = Words(now["pitch"]);
        ASSERT_EQ(pitch.size(), 11u) << now["pitch"];
        const int gone = static_cast<int>(std::count(pitch.begin(), pitch.end(), std::string()));
        const int unfit = now.num("unfit");
        ASSERT_GE(unfit, 0) << now["unfit"];
        EXPECT_LE(gone, unfit) << now["pitch"];
        // The rest of the eleven and of the five substitutes have a place;
        // the others none.
        const std::vector<std::string> pos = Words(now["sqpos"]);
        const int placed = static_cast<int>(
            std::count_if(pos.begin(), pos.end(), [](const std::string& p) { return !p.empty(); }));
        EXPECT_EQ(placed + unfit, 16) << now["sqpos"] << "\n" << now["pitch"];
        Look("squad_after_match_day");
    }
}

TEST_F(CareerScreensWindow, APlayerManagerSwitchingTacticsOutsideAMatchGetsNoTeamControl)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(true));
    WindowDriver& d = *d_;
    ASSERT_TRUE(Open("navpanel/btn_Club", "clubscreen")) << Why();
    ASSERT_TRUE(d.ClickGadget(kExpand, [](const State& s) { return s.rect("tacticspanel").shown; }, 20)) << Why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect(kTacEdit).shown; }, 20)) << Why();
    EXPECT_FALSE(d.Now().rect(kTeamControl).shown);
    const std::string player = d.Now()["playerid"];
    // Into edit mode and back to team selection.
    ASSERT_TRUE(d.ClickGadget(kTacEdit, [](const State& s) { return s.rect("tacticspanel/btn_tacsave").shown; }, 20))
        << Why();
    ASSERT_TRUE(d.ClickGadget(kTacEdit, [](const State& s) { return !s.rect("tacticspanel/btn_tacsave").shown; }, 20))
        << Why();
    const State now = d.Now();
    EXPECT_FALSE(now.rect(kTeamControl).shown) << now[std::string(kTeamControl) + "@"];
    EXPECT_FALSE(now.rect(kTeamControlLabel).shown);
    // Where the button stood nothing picks another player.
    const Rect r = now.rect(kTeamControl);
    d.Press(r.midX(), r.midY());
    d.MoveAway();
    EXPECT_FALSE(d.Await([](const State& s) { return s.modal(); }, 3));
    EXPECT_EQ(d.Now()["playerid"], player);
}

TEST_F(CareerScreensWindow, ThePersonScreenShowsTheViewedClubsSquadAndEveryTableViewFits)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(false));
    ASSERT_NO_FATAL_FAILURE(AnswerIncident());
    WindowDriver& d = *d_;
    ASSERT_TRUE(Open("navpanel/btn_Person", "personscreen")) << Why();
    const std::string me = d.Now()["playerid"];
    // First his statistics and contract; the squad a click away.
    {
        const State now = d.Now();
        EXPECT_TRUE(now.rect("personstats").shown && now.rect("personcontract").shown);
        EXPECT_FALSE(now.rect("clubsquad").shown);
        EXPECT_TRUE(now.rect(kToSquad).shown);
        EXPECT_TRUE(Overlaps(now).empty()) << Listed(Overlaps(now)) << "\n" << now["panels"];
    }
    ASSERT_TRUE(d.ClickGadget(kToSquad, [](const State& s) { return s.rect("clubsquad").shown; }, 20)) << Why();
    const State now = d.Now();
    EXPECT_FALSE(now.rect("personstats").shown);
    EXPECT_FALSE(now.rect("personcontract").shown);
    EXPECT_TRUE(now.rect(kToStats).shown);
    EXPECT_FALSE(now.rect(kExpand).shown);
    EXPECT_TRUE(Overlaps(now).empty()) << Listed(Overlaps(now)) << "\n" << now["panels"];
    // One row for each of his club's squad, named, no text missing; his
    // own row is the selected one.
    const std::vector<std::string> ids = Words(now["sqids"]), names = Words(now["sqnames"]);
    std::vector<std::string> sorted = ids, club = Words(now["clubids"]);
    std::sort(sorted.begin(), sorted.end());
    std::sort(club.begin(), club.end());
    ASSERT_GE(club.size(), 11u) << now["clubids"];
    EXPECT_EQ(sorted, club) << now["sqids"] << "\n" << now["clubids"];
    for (const std::string& name : names) EXPECT_FALSE(name.empty()) << now["sqnames"];
    EXPECT_EQ(now.num("sqmissing"), 0) << now["sqnames"];
    const auto mine = std::find(ids.begin(), ids.end(), me);
    ASSERT_NE(mine, ids.end()) << now["sqids"];
    const int myRow = static_cast<int>(mine - ids.begin());
    EXPECT_EQ(now.num(kSquad), myRow) << now[kSquad];
    ASSERT_NO_FATAL_FAILURE(ExpectPanelsDrawn("person_squad"));
    {
        // Letters in the name column of every row the table shows whole,
        // and his row drawn in the selected rows' colour.
        const Shot shot = Look("person_squad_rows");
        ASSERT_TRUE(shot.ok());
        const Rect table = now.rect(kSquad);
        int shownRows = 0, otherRow = -1;
        for (int row = 0; row < static_cast<int>(ids.size()); ++row) {
            int x = 0, y = 0;
            if (!now.TableRow(kSquad, row, x, y)) continue;
            ++shownRows;
            if (row != myRow && otherRow < 0) otherRow = row;
            int light = 0;
            for (int py = y - 5; py <= y + 5; ++py)
                for (int px = table.x + 28; px < table.x + 150; ++px) {
                    const Rgb c = RgbOf(shot.at(px, py));
                    light += c.r + c.g + c.b > 450;
                }
            EXPECT_GT(light, 10) << "row " << row << " (" << names[static_cast<size_t>(row)] << ")";
        }
        EXPECT_GE(shownRows, 8);
        int x = 0, mineY = 0, otherY = 0;
        ASSERT_TRUE(now.TableRow(kSquad, myRow, x, mineY)) << now[kSquad];
        ASSERT_TRUE(now.TableRow(kSquad, otherRow, x, otherY)) << now[kSquad];
        // The empty right end of the name cell: the row's own colour.
        const Rgb selected = RgbOf(shot.at(table.x + 150, mineY + 4)), plain = RgbOf(shot.at(table.x + 150, otherY + 4));
        EXPECT_GT(std::abs(selected.r - plain.r) + std::abs(selected.g - plain.g) + std::abs(selected.b - plain.b), 40)
            << RgbText(selected) << " " << RgbText(plain);
    }

    // Another player's row: every panel shows him, the squad stays.
    {
        int x = 0, y = 0;
        const int other = myRow == 0 ? 1 : 0;
        ASSERT_TRUE(now.TableRow(kSquad, other, x, y)) << now[kSquad];
        const std::string id = ids[static_cast<size_t>(other)], name = names[static_cast<size_t>(other)];
        ASSERT_TRUE(d.ClickUntil(x, y, [&](const State& s) { return s["viewperson"] == id; })) << Why();
        const State after = d.Now();
        EXPECT_EQ(after.labelText(kCardName), name);
        EXPECT_EQ(after.text("details"), after.text("storedname")) << "details of " << id;
        EXPECT_EQ(after.num(kSquad), other);
        EXPECT_TRUE(after.rect("clubsquad").shown);
        EXPECT_FALSE(after.rect("personstats").shown);
        EXPECT_FALSE(after.rect("personcontract").shown);
        EXPECT_TRUE(Overlaps(after).empty()) << Listed(Overlaps(after)) << "\n" << after["panels"];
    }

    // The keepers only: the filter keeps, and shows a keeper.
    ASSERT_TRUE(d.Choose(kFilterPos, 1)) << Why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num(kFilterPos) == 1; }, 10)) << Why();
    {
        const State after = d.Now();
        const std::vector<std::string> keepers = Words(after["sqids"]);
        ASSERT_FALSE(keepers.empty());
        EXPECT_LT(keepers.size(), ids.size());
        EXPECT_EQ(after.num("sqkeepers"), static_cast<int>(keepers.size())) << after["sqnames"];
        EXPECT_NE(std::find(keepers.begin(), keepers.end(), after["viewperson"]), keepers.end())
            << after["viewperson"] << " not in " << after["sqids"];
        EXPECT_EQ(after.labelText(kCardName), Words(after["sqnames"])[static_cast<size_t>(after.num(kSquad))]);
        EXPECT_TRUE(Overlaps(after).empty()) << Listed(Overlaps(after)) << "\n" << after["panels"];
    }

    // Back to his statistics and contract; the club screen keeps its squad.
    ASSERT_TRUE(d.ClickGadget(kToStats, [](const State& s) { return !s.rect("clubsquad").shown; }, 20)) << Why();
    EXPECT_TRUE(d.Now().rect("personstats").shown && d.Now().rect("personcontract").shown);
    EXPECT_TRUE(Overlaps(d.Now()).empty()) << Listed(Overlaps(d.Now())) << "\n" << d.Now()["panels"];
    ASSERT_NO_FATAL_FAILURE(ExpectPanelsDrawn("person_stats"));
    ASSERT_TRUE(Open("navpanel/btn_Club", "clubscreen")) << Why();
    EXPECT_TRUE(d.Now().rect("clubsquad").shown);
    EXPECT_TRUE(Overlaps(d.Now()).empty()) << Listed(Overlaps(d.Now())) << "\n" << d.Now()["panels"];

    // Every view of the club's squad and of the search's results draws its
    // headings and values whole, but for names shortened with an ellipsis;
    // no text passes its cell (measured in the game with the tables' font).
    auto viewsFit = [&](const std::string& combo, const std::string& key, const std::string& shot) {
        for (int view = 0; view < 7; ++view) {
            SCOPED_TRACE(combo + " view " + std::to_string(view));
            ASSERT_TRUE(d.Choose(combo, view)) << Why();
            ASSERT_TRUE(d.Await([&](const State& s) { return s.num(combo) == view && s.has(key + "cut"); }, 20))
                << Why();
            Look(shot + "_" + std::to_string(view));
            const State now = d.Now();
            EXPECT_EQ(now.num(key + "cut"), 0) << now[key + "cuts"];
            EXPECT_EQ(now.num(key + "over"), 0);
        }
    };
    viewsFit(kView, "sq", "squad_view");
    ASSERT_TRUE(Open("navpanel/btn_Home", "homescreen")) << Why();
    ASSERT_TRUE(Open("titlepanel/btn_Search", "searchscreen")) << Why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.tableCount(kResults) > 0; }, 60)) << Why();
    viewsFit(kSearchView, "sr", "search_view");
}

} // namespace
