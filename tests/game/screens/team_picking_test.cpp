// Picking the team on the small test world with the game's layouts on the
// null backend: the swap and substitution rules with their bookkeeping, the
// set-piece takers, the tactics editor's hit test, modes, names and files,
// and the awards screen's tables.
#include "app/volumes.h"
#include "game/model/achievement.h"
#include "game/model/formation.h"
#include "game/screens/awards_screen.h"
#include "game/screens/club_screen.h"
#include "game/screens/squad_selection.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/shared_media.h"
#include "gui/table.h"
#include "game/season/day_loop.h"
#include "game/season/season_career_support.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "career_screen_support.h"
#include "support/folder_swap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TRecordingScreens : public TScreensPort {
public:
    int Message(const std::string& key, const std::string& file, const std::string&, int) override
    {
        messages.push_back(key + ":" + file);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string& file, const std::string&, int) override
    {
        messages.push_back(key + ":" + file);
    }
    void ShowAwards(const TAwardsView& view) override { ShowAwardsTables(view); }
    int SelectedShirtRow() override { return SelectedAwardsShirtRow(); }
    std::vector<std::string> messages;
    int answer = 1;
};

class TRecordingMatch : public TMatchPort {
public:
    int MatchMinute() const override { return 63; }
    int PlayStatus() const override { return status; }
    void HandOverBall(TPerson& off, TPerson& on) override { handovers.push_back({off.m_Id, on.m_Id}); }
    int status = 0;
    std::vector<std::pair<int, int>> handovers;
};

class TeamPickingTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CareerScreenTest::SetUp());
        // The squad panel's set-piece row, where the club screen's layout
        // does not hold it yet.
        if (!vek_GetGadget("clubsquad/cmb_penaltytaker")) {
            vek_TPanel* squad = vek_GetPanel("clubsquad");
            if (!squad) squad = vek_CreatePanel("clubsquad", 10, 310, 515, 220);
            for (const char* name : {"cmb_freekicktaker", "cmb_cornertaker", "cmb_penaltytaker"})
                vek_CreateComboBox(name, "", 0, 0, 120, 22, 0, 0, 0, squad);
        }
        SetUpSquadSelectGlobals();
        SetUpClubGlobals(); // the squad table that a swap refills
        ASSERT_NE(cmb_PenaltyTaker, nullptr);
        {
            // The pictures come from the game's data folder.
            testsupport::FolderSwap pictures;
            pictures.App(testsupport::dataDir());
            SetUpTacticsGlobals();
            SetUpAwardsGlobals();
        }
        ClearDispatchTable();
        AddSquadSelectDispatchRows();
        AddTacticsDispatchRows();
        AddAwardsDispatchRows();
        SetScreens(&screens_);
        SetMatch(&match_);
        std::filesystem::create_directories(gSaveLoc);

        // The user manages club 3 as its player-manager.
        PlayerClubId = 3;
        PlayerId = value("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id LIMIT 1");
        PlayerClass = 1;
        ViewClub = SelectClub(3, SquadMode::Load, 0);
        ASSERT_TRUE(ViewClub);
        ASSERT_GE(ViewClub->l_Squad.Count(), 18u);
        // Keeper, ten starters, five substitutes, the rest not selected.
        int n = 0;
        for (const auto& p : ViewClub->l_Squad) {
            p->m_SelectionNo = n <= 15 ? n : 99;
            p->m_InjuryLength = 0;
            p->m_Alcohol = 0;
            p->m_InternationalSelection = 0;
            p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = n + 1;
            ++n;
        }
        tacselect = -1;
        switchSquadExpand = 1;
    }
    void TearDown() override
    {
        ShellHooks().matchEngineStatus = nullptr;
        SetMatch(nullptr);
        SetScreens(nullptr);
        ClearDispatchTable();
        vek_GUI::Reset();
        SetUpClubGlobals(); // no reference to a freed gadget left behind
        ViewClub.reset();
        ViewPerson.reset();
        PlayerClass = 0;
        SeasonCareerTest::TearDown();
    }
    static void inMatch(bool on)
    {
        if (on) ShellHooks().matchEngineStatus = [] { return 2; };
        else ShellHooks().matchEngineStatus = nullptr;
    }
    TPerson& bySel(int n) { return *ViewClub->SelectPersonFromSquadBySelectionNo(n); }
    int idOf(int n) { return bySel(n).m_Id; }
    int storedSel(int id) { return value("SELECT selectionno FROM person WHERE id = " + std::to_string(id)); }

    TRecordingScreens screens_;
    TRecordingMatch match_;
};

TEST_F(TeamPickingTest, SwapsAndSubstitutions)
{
    // Before a match any swap and any number of changes go through.
    for (int i = 0; i < 4; ++i) {
        const int a = idOf(5), b = idOf(12);
        SelectPlayer(5, b);
        EXPECT_EQ(bySel(5).m_Id, b);
        EXPECT_EQ(bySel(12).m_Id, a);
        EXPECT_EQ(storedSel(b), 5);
    }
    EXPECT_EQ(ViewClub->m_SubsUsed, 0);
    const int reserve = ViewClub->l_Squad[17]->m_Id; // selection 99
    SelectPlayer(3, reserve);
    EXPECT_EQ(storedSel(reserve), 3);

    struct Refusal {
        const char* name;
        std::function<void()> arrange;
        int first;
        std::function<int()> person;
    };
    const std::vector<Refusal> refusals = {
        {"first out of range", [] {}, 100, [&] { return idOf(1); }},
        {"negative first", [] {}, -1, [&] { return idOf(1); }},
        {"reserve in a match", [] { inMatch(true); }, 2, [&] { return ViewClub->l_Squad[18]->m_Id; }},
        {"keeper with a starter", [] { inMatch(true); }, 0, [&] { return idOf(4); }},
        {"fourth substitution", [&] { inMatch(true); ViewClub->m_SubsUsed = 3; }, 4, [&] { return idOf(13); }},
        {"injured to the fifth substitute", [&] { idOf(0); ViewClub->l_Squad[19]->m_InjuryLength = 3; }, 15,
         [&] { return ViewClub->l_Squad[19]->m_Id; }},
        {"sent off", [&] { inMatch(true); bySel(6).m_MatchReds = 1; }, 6, [&] { return idOf(14); }},
        {"two yellows on the bench side", [&] { inMatch(true); bySel(14).m_MatchYellows = 2; }, 6,
         [&] { return idOf(14); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        r.arrange();
        std::vector<int> before;
        for (const auto& p : ViewClub->l_Squad) before.push_back(p->m_SelectionNo);
        tacselect = 7;
        SelectPlayer(r.first, r.person());
        std::vector<int> after;
        for (const auto& p : ViewClub->l_Squad) after.push_back(p->m_SelectionNo);
        EXPECT_EQ(after, before);
        EXPECT_EQ(tacselect, -1);
        inMatch(false);
        ViewClub->m_SubsUsed = 0;
        for (const auto& p : ViewClub->l_Squad) p->m_MatchReds = p->m_MatchYellows = 0;
    }
    ViewClub->l_Squad[19]->m_InjuryLength = 0;

    // In a match: the keeper may be replaced by a substitute; a substitution
    // numbers the player taken off 100 + count and books minutes.
    inMatch(true);
    const int keeper = idOf(0), sub = idOf(11);
    SelectPlayer(0, sub);
    EXPECT_EQ(bySel(0).m_Id, sub);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(keeper)->m_SelectionNo, 101);
    EXPECT_EQ(ViewClub->m_SubsUsed, 1);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(keeper)->m_MatchSubbedOff, 63);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(sub)->m_MatchSubbedOn, 63);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(sub)->m_MatchAppearance, 1);
    EXPECT_EQ(match_.handovers, (std::vector<std::pair<int, int>>{{keeper, sub}}));
    // The bench side picked first: the starter leaves the same way.
    const int starter = idOf(8), sub2 = idOf(12);
    SelectPlayer(12, starter);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(starter)->m_SelectionNo, 102);
    EXPECT_EQ(bySel(8).m_Id, sub2);
    // Two starters swap places without a substitution.
    const int s2 = idOf(2), s3 = idOf(3);
    SelectPlayer(2, s3);
    EXPECT_EQ(bySel(2).m_Id, s3);
    EXPECT_EQ(bySel(3).m_Id, s2);
    EXPECT_EQ(ViewClub->m_SubsUsed, 2);
    SelectPlayer(4, idOf(13));
    EXPECT_EQ(ViewClub->m_SubsUsed, 3);
    const int fourth = idOf(14);
    SelectPlayer(5, fourth);
    EXPECT_EQ(ViewClub->SelectPersonFromSquadById(fourth)->m_SelectionNo, 14) << "a fourth substitution";
}

TEST_F(TeamPickingTest, SetPieceTakers)
{
    UpdateTakerLists();
    ASSERT_EQ(cmb_PenaltyTaker->CountItems(), static_cast<int>(ViewClub->l_Squad.Count()));
    const std::vector<int> firstFour = {std::stoi(lst_PenTaker[0]), std::stoi(lst_PenTaker[1]),
                                        std::stoi(lst_PenTaker[2]), std::stoi(lst_PenTaker[3])};
    EXPECT_EQ(cmb_PenaltyTaker->GetText(0).substr(0, 2), "1 ");
    // The fourth becomes first; the first three move down one.
    cmb_PenaltyTaker->SelectItem(3);
    CheckInput(nullptr);
    EXPECT_EQ(lst_PenTaker[0], std::to_string(firstFour[3]));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lst_PenTaker[i + 1], std::to_string(firstFour[i]));
    EXPECT_EQ(value("SELECT penaltyorder FROM person WHERE id = " + std::to_string(firstFour[3])), 1);
    EXPECT_EQ(value("SELECT penaltyorder FROM person WHERE id = " + std::to_string(firstFour[0])), 2);
    EXPECT_EQ(cmb_PenaltyTaker->SelectedItem(), 0);

    // A shoot-out dims the penalty combo, which then ignores a choice.
    inMatch(true);
    match_.status = 10;
    UpdateTakerLists();
    EXPECT_EQ(cmb_PenaltyTaker->gAlpha, 0.5f);
    cmb_PenaltyTaker->SelectItem(2);
    CheckInput(nullptr);
    EXPECT_EQ(lst_PenTaker[0], std::to_string(firstFour[3]));
    inMatch(false);
    match_.status = 0;

    // A user who does not manage: the choice is undone.
    PlayerClass = 0;
    UpdateTakerLists();
    const std::string first = lst_FrKTaker[0];
    cmb_FreeKickTaker->SelectItem(5);
    CheckInput(nullptr);
    EXPECT_EQ(lst_FrKTaker[0], first);
    EXPECT_EQ(cmb_FreeKickTaker->SelectedItem(), 0);
}

TEST_F(TeamPickingTest, WithoutChosenTakersTheBestRatedComeFirstAndNoKeeper)
{
    // A new career's squad: nobody has a set-piece order yet.
    for (const auto& p : ViewClub->l_Squad) p->m_FreeKickOrder = p->m_CornerOrder = p->m_PenaltyOrder = 99;
    UpdateTakerLists();
    const std::pair<const std::vector<std::string>*, float (TPerson::*)() const> kinds[] = {
        {&lst_FrKTaker, &TPerson::GetPlayerFreeKickRating},
        {&lst_CrnTaker, &TPerson::GetPlayerCornerRating},
        {&lst_PenTaker, &TPerson::GetPlayerPenaltyRating}};
    for (const auto& [ids, rating] : kinds) {
        ASSERT_GE(ids->size(), 2u);
        float last = 1e9f;
        for (const std::string& id : *ids) {
            const TPerson::Ptr p = ViewClub->SelectPersonFromSquadById(std::stoi(id));
            ASSERT_TRUE(p);
            EXPECT_LE(((*p).*rating)(), last) << id;
            last = ((*p).*rating)();
        }
        EXPECT_NE(ViewClub->SelectPersonFromSquadById(std::stoi(ids->front()))->m_Position, 1);
    }
}

TEST_F(TeamPickingTest, TacticsCanvasAndHitTest)
{
    // A 400 x 300 panel: the canvas at 5, 34 of 390 x 260, the control
    // button at 358, 258.
    vek_TPanel* panel = vek_GetPanel("tacticspanel");
    ASSERT_NE(panel, nullptr);
    panel->SetDimensions(400, 300);
    {
        testsupport::FolderSwap pictures;
        pictures.App(testsupport::dataDir());
        SetUpTacticsGlobals();
    }
    ASSERT_NE(can_TacticsPitch, nullptr);
    EXPECT_EQ(int(can_TacticsPitch->gX), 5);
    EXPECT_EQ(int(can_TacticsPitch->gY), 34);
    EXPECT_EQ(int(can_TacticsPitch->gW), 390);
    EXPECT_EQ(int(can_TacticsPitch->gH), 260);
    EXPECT_EQ(int(btn_TeamControl->gX), 358);
    EXPECT_EQ(int(btn_TeamControl->gY), 258);
    // Edit mode shrinks the canvas; team selection gives it back.
    tac_Edit = 0;
    ButtonTacticEdit();
    EXPECT_EQ(int(can_TacticsPitch->gH), 300 - 165);
    EXPECT_EQ(btn_tacedit->gLabel->GetText(), GetLocaleText("Select Team"));
    EXPECT_EQ(btn_tacsave->gHidden, 0);
    ButtonTacticEdit();
    EXPECT_EQ(int(can_TacticsPitch->gH), 260);
    EXPECT_NE(btn_tacsave->gHidden, 0);

    // The hit test: strictly inside the picture's rectangle.
    ASSERT_TRUE(imgTacTag);
    const int w = imgTacTag->Width(), h = imgTacTag->Height();
    const int left = 40 + int(panel->gX) + 5 - 5, top = 50 + int(panel->gY) + 34 - 5;
    struct Case {
        int mx, my, expected;
    };
    for (const Case c : {Case{left, top + 2, 0}, Case{left + 1, top + 1, 1}, Case{left + w - 1, top + h - 1, 1},
                         Case{left + w, top + 3, 0}, Case{left + 3, top + h, 0}}) {
        PostMouseMove(c.mx, c.my);
        PollSystem();
        EXPECT_EQ(CheckMouseTag(imgTacTag, 40, 50, 1, 0), c.expected) << c.mx << "," << c.my;
    }
    // With the click flag: the left button down, an editable panel and a
    // manager are needed.
    PostMouseMove(left + 3, top + 3);
    PollSystem();
    EXPECT_EQ(CheckMouseTag(imgTacTag, 40, 50, 1, 1), 0);
    PostMouseDown(1);
    PollSystem();
    EXPECT_EQ(CheckMouseTag(imgTacTag, 40, 50, 1, 1), 1);
    EXPECT_EQ(CheckMouseTag(imgTacTag, 40, 50, 0, 1), 0);
    PlayerClass = 0;
    EXPECT_EQ(CheckMouseTag(imgTacTag, 40, 50, 1, 1), 0);
    PostMouseUp(1);
    PollSystem();
}

TEST_F(TeamPickingTest, SlotFactsAndNames)
{
    TFormation f;
    f.UpdateLabels();
    EXPECT_EQ(GetTacticsPositionString(0, f), GetLocaleText("GK"));
    EXPECT_EQ(GetTacticsPositionString(1, f), f.m_TacLabel[0]);
    EXPECT_EQ(GetTacticsPositionString(10, f), f.m_TacLabel[32]);
    EXPECT_EQ(GetTacticsPositionString(13, f), GetLocaleText("sla_Substitute") + "3");
    EXPECT_EQ(GetTacticsPositionString(16, f), "");

    bySel(4).m_MatchYellows = 1;
    bySel(5).m_MatchYellows = 2;
    bySel(6).m_MatchReds = 1;
    bySel(7).m_MatchInjured = 1;
    EXPECT_EQ(GetPersonCardStatusFromSelectionNo(4), 1);
    EXPECT_EQ(GetPersonCardStatusFromSelectionNo(5), 2);
    EXPECT_EQ(GetPersonCardStatusFromSelectionNo(6), 2);
    EXPECT_EQ(GetPersonCardStatusFromSelectionNo(3), 0);
    EXPECT_EQ(GetPersonInjuryStatusFromSelectionNo(7), 1);
    EXPECT_EQ(GetTagImg(7, -1), imgTacTagInj);
    EXPECT_EQ(GetTagImg(5, -1), imgTacTagOff);
    EXPECT_EQ(GetTagImg(4, -1), imgTacTag);
    EXPECT_EQ(GetPersonIdFromSelectionNo(50), 0);
    EXPECT_EQ(GetPersonNameFromSelectionNo(2), bySel(2).GetInitialDotLastName());

    // The board's labels: a position between two free cells keeps its whole
    // label; one beside another taken cell keeps it when it fits half the
    // room, and is cut to that half with an ellipsis when it does not, so two
    // neighbours' labels never meet.
    TFormation board;
    board.m_TacPos.fill(0);
    const int lone = 31, left = 2, right = 3; // a striker alone, two centre-backs side by side
    for (int cell : {lone, left, right}) board.m_TacPos[cell] = 1;
    board.UpdateLabels();
    EXPECT_EQ(TacticsBoardLabel(board, lone), board.m_TacLabel[lone]);
    for (int cell : {left, right}) {
        EXPECT_EQ(TacticsBoardLabel(board, cell), board.m_TacLabel[cell]);
        board.m_TacLabel[cell] = "Centre Back";
        const std::string label = TacticsBoardLabel(board, cell);
        EXPECT_LE(TextWidth(FontSmall, label), 29) << label;
        EXPECT_NE(label, board.m_TacLabel[cell]);
        EXPECT_NE(label.find(kVekEllipsis), std::string::npos) << label;
    }
}

TEST_F(TeamPickingTest, SavingAndDeletingTactics)
{
    ASSERT_NE(txt_TacSaveName, nullptr);
    ViewClub->m_Formation = std::make_shared<TFormation>();
    ViewClub->m_Formation->Load(1);
    UpdateTacticCombo();
    const int items = cmb_TacticSelect->CountItems();
    ASSERT_GT(items, 0);

    struct Case {
        const char* typed;
        std::string saved; // "" refused
    };
    const int next = GetNextId("formation");
    const Case cases[] = {
        {"4-4-2", "Custom" + std::to_string(next)}, // built-in: a new custom name
        {"", "Custom" + std::to_string(next + 1)},   // the empty name is built-in
        {"O'Brien", "OBrien"},                        // cleaned
        {"Défense", ""},                              // refused with a message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        screens_.messages.clear();
        txt_TacSaveName->SetText(c.typed);
        ButtonTacticSave();
        if (c.saved.empty()) {
            ASSERT_EQ(screens_.messages.size(), 1u);
            EXPECT_EQ(screens_.messages[0].rfind("CMESSAGE_TACTICS_BADNAME", 0), 0u);
            continue;
        }
        EXPECT_EQ(screens_.messages, std::vector<std::string>{"CMESSAGE_TACTICS_SAVED:" + c.saved});
        EXPECT_TRUE(std::filesystem::is_regular_file(gSaveLoc + "Tactics/" + c.saved + ".tac"));
        EXPECT_EQ(cmb_TacticSelect->SelectedText(), c.saved);
    }
    EXPECT_EQ(value("SELECT count(*) FROM formation WHERE name LIKE 'D%fense'"), 0);

    // Saving over a user tactic rewrites its file, no second row.
    ViewClub->m_Formation->m_TacPos[1] = 1;
    ViewClub->m_Formation->m_TacPos[0] = 0;
    txt_TacSaveName->SetText("OBrien");
    ButtonTacticSave();
    EXPECT_EQ(value("SELECT count(*) FROM formation WHERE name = 'OBrien'"), 1);
    EXPECT_EQ(testsupport::readFile(gSaveLoc + "Tactics/OBrien.tac").substr(0, 4), "0\r\n1");

    // A file an older career left, without a row here: saved, and now listed.
    std::filesystem::create_directories(gSaveLoc + "Tactics");
    testsupport::writeFile(gSaveLoc + "Tactics/Leftover.tac", "1\r\n");
    txt_TacSaveName->SetText("Leftover");
    ButtonTacticSave();
    EXPECT_EQ(value("SELECT count(*) FROM formation WHERE name = 'Leftover'"), 1);
    EXPECT_EQ(cmb_TacticSelect->SelectedText(), "Leftover");

    // Choosing it stores his preferred formation.
    ComboTacticSelect();
    const int leftover = value("SELECT id FROM formation WHERE name = 'Leftover'");
    EXPECT_EQ(value("SELECT preferredformation FROM person WHERE id = " + std::to_string(PlayerId)), leftover);
    EXPECT_EQ(btn_tacdelete->gAlpha, 1.0f);

    // Deleting it removes the row and the file; a row named with a quote is
    // deleted by binding and names no file.
    ButtonTacticDelete();
    EXPECT_EQ(value("SELECT count(*) FROM formation WHERE name = 'Leftover'"), 0);
    EXPECT_FALSE(std::filesystem::exists(gSaveLoc + "Tactics/Leftover.tac"));
    exec("INSERT INTO formation (id, name) VALUES (900, 'It''s; DROP TABLE person')");
    UpdateTacticCombo();
    cmb_TacticSelect->SelectItem(cmb_TacticSelect->CountItems() - 1);
    vek_FlushEvents();
    ButtonTacticDelete();
    EXPECT_EQ(value("SELECT count(*) FROM formation WHERE id = 900"), 0);
    EXPECT_GT(value("SELECT count(*) FROM person"), 0);

    // A built-in name deletes nothing and selects his preferred formation.
    exec("UPDATE person SET preferredformation = " + std::to_string(cmb_TacticSelect->GetData(2)) +
         " WHERE id = " + std::to_string(PlayerId));
    int builtIn = -1;
    for (int i = 0; i < cmb_TacticSelect->CountItems() && builtIn < 0; ++i)
        if (CheckDefaultTacticName(cmb_TacticSelect->GetText(i))) builtIn = i;
    ASSERT_GE(builtIn, 0);
    cmb_TacticSelect->SelectItem(builtIn);
    vek_FlushEvents();
    const int rows = value("SELECT count(*) FROM formation");
    ButtonTacticDelete();
    EXPECT_EQ(value("SELECT count(*) FROM formation"), rows);
    EXPECT_EQ(cmb_TacticSelect->SelectedItem(), 2);
}

TEST_F(TeamPickingTest, AwardsScreenTables)
{
    TAchievement::SetUpAchievementsDatabase(testsupport::dataDir() + "Languages/en/Achievements/Achievements.ini");
    exec("UPDATE achievements SET awarded = 1 WHERE id = 2");
    TAchievement::AddShirt("A. Keeper", "Rivals", PlayerId);
    vek_CreateEvent(vek_EventGadgetSelect, btn_Awards);
    CheckInput(nullptr);
    EXPECT_EQ(vek_ScreenName(), "awardscreen");
    ASSERT_GT(tbl_Achievements->CountItems(), 2);
    EXPECT_EQ(tbl_AwardsShirts->CountItems(), 1);
    EXPECT_EQ(btn_Awards_Auction->gAlpha, 1.0f);
    tbl_Achievements->SelectItem(1);
    vek_CreateEvent(vek_EventGadgetSelect, tbl_Achievements);
    CheckInput(nullptr);
    EXPECT_EQ(lbl_AchievementDesc->GetText(), tbl_Achievements->GetText(1, 0));
    // The auction needs a chosen shirt.
    screens_.messages.clear();
    vek_CreateEvent(vek_EventGadgetSelect, btn_Awards_Auction);
    CheckInput(nullptr);
    EXPECT_EQ(screens_.messages, std::vector<std::string>{"CMESSAGE_CHOOSESHIRT:"});
    tbl_AwardsShirts->SelectItem(0);
    EXPECT_EQ(SelectedAwardsShirtRow(), 0);
}

} // namespace
