// The contract offers and incident screens in a real window on the game's own
// start-up (testsupport::StartGameInWindow), as a person
// uses them: a career of the small test world with one due offer. Real
// clicks (xdotool) open it from the home screen's contract button, pick a
// wage band (accept dims), negotiate, and after the club's answer accept
// it: the database holds the new contract. Then, with a test incident whose
// first answer pleases the boss, the career plays on until the incident
// screen stops it; its first answer shows the outcome and the play button,
// raises the boss's row, and play returns home.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "app/text.h"
#include "app/wage_bands.h"
#include "game/worldcore/db_helpers.h"
#include "game/model/contract_offer.h"
#include "game/model/incident.h"
#include "game/model/message_tip.h"
#include "game/ports.h"
#include "game/screens/contract_screen.h"
#include "game/screens/incident_screen.h"
#include "game/screens/menu_globe.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_ui.h"
#include "game/screens/unattended_ui.h"
#include "game/screens/person_panels.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_install.h"
#include "gui/window_test_support.h"
#include "support/career_db.h"
#include "career_child_support.h"
#include "support/game_start.h"
#include "game/screens/tournaments_window_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "game_window_support.h"

#include <fstream>

namespace {

using namespace gamewindow;

const char* const kTitle = "Torvalo offers and incidents test";
constexpr int kOfferClub = 7;

const char* const kIncident = R"(<?xml version="1.0" encoding="UTF-8"?>
<incidents>
  <incident type="test">
    <incident_text>The boss asks whether you would help at the youth team's open day.</incident_text>
    <choice>
      <choice_text>Of course</choice_text>
      <outcome><outcome_text>The children loved it, and so did the boss.</outcome_text><effect type="boss">10</effect></outcome>
    </choice>
    <choice>
      <choice_text>Not this time</choice_text>
      <outcome><outcome_text>The boss shrugs.</outcome_text></outcome>
    </choice>
  </incident>
</incidents>
)";


class OffersIncidentsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        career_ = std::make_unique<testsupport::TestCareer>(13);
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(kTitle));
        testsupport::StartGameInWindow();
        // Nobody stands at the kit screen of the matches played on the way:
        // its play button is pressed as a click would press it.
        PlayThroughKitScreens();
        // A dimmed button lets the background through: the pictures this
        // test reads lie over a still one, the turning globe behind the
        // screens off (as its option lets a user set it).
        SetGlobeActive(0);
        SetScreens(&ui_);
        SetUpWageBands(100000);
    }
    void TearDown() override
    {
        ClearDispatchTable();
        gCurrentIncident.reset();
        ViewContract = nullptr;
        SetIncidentScreen(nullptr);
        SetIncidentCareer(nullptr);
        InstallShellCareerUi();
        vek_GUI::Reset();
        EndGraphics();
        career_.reset();
    }

    static void frame() { gamewindow::LoopFrame(); }
    template <class F>
    static bool framesUntil(F done, int maxFrames = 300)
    {
        return gamewindow::FramesUntil(done, maxFrames);
    }
    void click(int x, int y) { gamewindow::LoopClick(window_, x, y); }
    void clickOn(vek_TGadget* g)
    {
        ASSERT_TRUE(g);
        const int x = g->GetPanel()->gX + g->AbsoluteX() + static_cast<int>(g->gW) / 2;
        const int y = g->GetPanel()->gY + g->AbsoluteY() + static_cast<int>(g->gH) / 2;
        click(x, y);
    }
    // How green a gadget's pixels are, summed (green over the larger of red
    // and blue): a dimmed button lets the blue panel behind it through, which
    // may leave it no darker but always less green.
    long long greenness(const Shot& shot, vek_TGadget* g) const
    {
        const int x0 = g->GetPanel()->gX + g->AbsoluteX(), y0 = g->GetPanel()->gY + g->AbsoluteY();
        long long sum = 0;
        for (int y = y0 + 2; y < y0 + static_cast<int>(g->gH) - 2; ++y)
            for (int x = x0 + 2; x < x0 + static_cast<int>(g->gW) - 2; ++x) {
                const uint32_t p = shot.at(x, y);
                const int r = p >> 16 & 255, gr = p >> 8 & 255, b = p & 255;
                sum += std::max(0, gr - std::max(r, b));
            }
        return sum;
    }
    // Plays on (through the fixtures screen's days) until done holds.
    template <class F>
    static bool playUntil(F done, int turns = 80)
    {
        for (int turn = 0; turn < turns && !done(); ++turn) {
            PlayTime(0);
            if (vek_ScreenName() == "fixturescreen" && !done()) PlayTime(0);
        }
        return done();
    }

    std::unique_ptr<testsupport::TestCareer> career_;
    TUnattendedUi ui_;
    std::string window_;
};

TEST_F(OffersIncidentsWindow, NegotiateAndAcceptAnOfferThenAnswerAnIncident)
{
    ASSERT_TRUE(career_->CreateAndStart());
    TMessageTip::TipsOff();
    // Only the test's incident, and not before the offer is settled.
    TIncident::list.clear();
    window_ = testsupport::RunText("xdotool search --name '^" + std::string(kTitle) + "$' | head -n 1");
    ASSERT_FALSE(window_.empty());
    const Geometry g = WindowGeometry(window_);

    auto offer = TContractOffer::CreateContractOffer(PlayerId, kOfferClub, 0);
    offer->m_Length = 3;
    offer->m_Wage = 90000;
    offer->m_Delay = 0;
    offer->InsertOfferIntoDb();
    TContractOffer::CheckContractButton();
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen" && !btn_Contract->gHidden; }));

    clickOn(btn_Contract);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "contractscreen"; }));
    ASSERT_TRUE(ViewContract);
    for (int i = 0; i < 5; ++i) frame();
    Xdo("mousemove --window " + window_ + " 700 200");
    for (int i = 0; i < 5; ++i) frame();
    const long long lit = greenness(Shot(g), btn_ContractOffer_Accept);

    // The wage list, then its first band.
    clickOn(cmb_ContractOffer_Wage);
    vek_TComboMenu* menu = cmb_ContractOffer_Wage->gMenu;
    ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
    vek_TTable* list = menu->gTable;
    click(static_cast<int>(menu->gX + list->gX) + 30, static_cast<int>(menu->gY + list->gY) + list->gIH / 2);
    ASSERT_TRUE(framesUntil([] { return cmb_ContractOffer_Wage->SelectedItem() == 0; }));
    Xdo("mousemove --window " + window_ + " 700 200");
    for (int i = 0; i < 5; ++i) frame();
    const Shot picked(g);
    picked.SavePng(testsupport::binDir() + "/../tests/offers_incidents_wtest_offer.png");
    EXPECT_EQ(btn_ContractOffer_Accept->gAlpha, 0.5f);
    EXPECT_LT(greenness(picked, btn_ContractOffer_Accept), lit * 7 / 10) << "accept is not dimmed: " << greenness(picked, btn_ContractOffer_Accept) << " of " << lit;
    EXPECT_EQ(btn_ContractOffer_Negotiate->gAlpha, 1.0f);

    clickOn(btn_ContractOffer_Negotiate);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    const std::string id = std::to_string(offer->m_Id);
    EXPECT_EQ(testsupport::CareerValue("SELECT wage FROM contractoffer WHERE id = " + id), TextToInt(gWageBandList[0]));
    EXPECT_TRUE(btn_Contract->gHidden);

    // The club answers after two days: the button is back.
    ASSERT_TRUE(playUntil([] { return btn_Contract && !btn_Contract->gHidden; }));
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    clickOn(btn_Contract);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "contractscreen"; }));
    ASSERT_TRUE(ViewContract);
    ASSERT_EQ(ViewContract->m_ClubId, kOfferClub);
    clickOn(btn_ContractOffer_Accept);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    const std::string me = std::to_string(PlayerId);
    EXPECT_EQ(testsupport::CareerValue("SELECT club FROM person WHERE id = " + me), kOfferClub);
    EXPECT_EQ(testsupport::CareerValue("SELECT wage FROM personcontract WHERE id = " + me),
              TextToInt(gWageBandList[0]));

    // Now the incident: the career stops on it.
    const std::string file = career_->SaveFolder() + "test_incident.xml";
    std::ofstream(file) << kIncident;
    ASSERT_EQ(TIncident::ParseIncidentsFile(file, 1), 1);
    SeedRnd(5);
    ASSERT_TRUE(playUntil([] { return vek_ScreenName() == "incidentscreen"; }));
    ASSERT_TRUE(gCurrentIncident);
    // A sponsorship offer could come first; answer it and play on.
    for (int i = 0; i < 3 && gCurrentIncident->m_Type == "newsponsor"; ++i) {
        ButtonIncidentChoice(2);
        ASSERT_TRUE(playUntil([] { return vek_ScreenName() == "incidentscreen"; }));
    }
    ASSERT_EQ(gCurrentIncident->m_Type, "test");
    const float bossBefore = GetDatabaseFloat("relationship", "relations", 1);
    Xdo("mousemove --window " + window_ + " 700 560");
    for (int i = 0; i < 5; ++i) frame();
    {
        const Shot shown(g);
        shown.SavePng(testsupport::binDir() + "/../tests/offers_incidents_wtest_incident.png");
        // The text: light letters over the panel in the description's area.
        const int lx = lbl_IncidentDesc->GetPanel()->gX + lbl_IncidentDesc->AbsoluteX();
        const int ly = lbl_IncidentDesc->GetPanel()->gY + lbl_IncidentDesc->AbsoluteY();
        int light = 0;
        for (int y = ly; y < ly + 40; ++y)
            for (int x = lx; x < lx + 400; ++x) {
                const uint32_t p = shown.at(x, y);
                light += (p >> 16 & 255) > 200 && (p >> 8 & 255) > 200 && (p & 255) > 200;
            }
        EXPECT_GT(light, 50) << "no incident text";
        // The health panel stands under the bars.
        EXPECT_FALSE(pan_PersonHealth->gHidden);
        EXPECT_EQ(pan_PersonHealth->gY, pan_RelationsAll->gY + 240);
        // The bars: each filled in its traffic-light colour (red through
        // yellow or green) at its left end.
        for (vek_TProgressBar* bar : {prg_RelationsAll_Boss, prg_RelationsAll_Team, prg_RelationsAll_Fans}) {
            const int bx = bar->GetPanel()->gX + bar->AbsoluteX() + 12;
            const int by = bar->GetPanel()->gY + bar->AbsoluteY() + static_cast<int>(bar->gH) / 2;
            const uint32_t p = shown.at(bx, by);
            const int r = p >> 16 & 255, gr = p >> 8 & 255, b = p & 255;
            EXPECT_TRUE((r > 150 || gr > 150) && b < 100) << bar->gName << " " << r << "," << gr << "," << b;
        }
    }
    clickOn(btn_Incident_Choice1);
    ASSERT_TRUE(framesUntil([] { return !btn_IncidentPlay->gHidden; }));
    EXPECT_EQ(lbl_IncidentDesc->GetText().rfind("The children loved it", 0), 0u) << lbl_IncidentDesc->GetText();
    EXPECT_TRUE(btn_Incident_Choice1->gHidden);
    EXPECT_GT(GetDatabaseFloat("relationship", "relations", 1), bossBefore);
    clickOn(btn_IncidentPlay);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
}

} // namespace
