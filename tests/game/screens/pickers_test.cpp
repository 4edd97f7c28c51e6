// The four pickers on the small test world: the numbers, players and
// positions they offer, when OK may confirm, what they write, the match they
// need, and the daily training that asks for a second position.
#include "modal_test_support.h"

#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/formation.h"
#include "game/screens/pickers.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "game/world/test_world_career.h"
#include "game/world/training.h"

#include <memory>

namespace {

using namespace modaltest;

// Drives each picker as a user would: a test installs a ScriptedUser whose callback runs once per
// frame while the picker waits, then calls the picker and checks its return value, the database
// and the gadgets. The fixture looks up one shared panel with its list, OK button and label, so
// list entries are captured inside the callback while the picker is up. Actions are spread over
// frames so that the picker can react to a choice before OK is pressed. The last test instead
// counts requests made by training through a screens port.
constexpr int kClub = 5;

class PickersTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        LoadModalLayouts();
        ResetInput();
        // The layouts must be loaded before these lookups, because the gadgets are found by their
        // path in the loaded panel.
        panel = vek_GetGadgetAs<vek_TPanel>("pan_squadnofore");
        list = vek_GetGadgetAs<vek_TComboBox>("pan_squadnofore/cmb_num");
        ok = vek_GetGadgetAs<vek_TButton>("pan_squadnofore/btn_ok");
        question = vek_GetGadgetAs<vek_TLabel>("pan_squadnofore/lbl_description");
        ASSERT_TRUE(panel && list && ok && question);
        PlayerId = value("SELECT id FROM person WHERE club = 5 AND classification = 0 ORDER BY id LIMIT 1");
        PlayerClubId = kClub;
        ASSERT_GT(PlayerId, 0);
    }
    void TearDown() override
    {
        // Undoes what tests leave behind: a closing script leaves the terminate flag set, and the
        // match and screens pointers refer to objects local to a test body that are gone by now.
        SetAppTerminate(false);
        SetShirtSwapMatch(nullptr);
        SetScreens(nullptr);
        vek_GUI::Reset();
        TestWorldCareer::TearDown();
    }
    std::vector<std::string> items() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->CountItems(); ++i) out.push_back(list->GetText(i));
        return out;
    }
    // Takes the club's squad numbers 1..50 from the first 50 persons.
    void fillNumbers(int club)
    {
        // Clearing first matters for members of the club outside the first 50 persons, who would
        // otherwise keep old numbers and disturb the expected free list.
        exec("UPDATE person SET squadno = 0 WHERE club = " + std::to_string(club));
        // The subquery ranks a person by id among all persons, so the lowest id gets 1 and the
        // fiftieth gets 50, with no gaps or duplicates.
        exec("UPDATE person SET club = " + std::to_string(club) +
             ", classification = 0, squadno = (SELECT count() FROM person p WHERE p.id <= person.id) "
             "WHERE id IN (SELECT id FROM person ORDER BY id LIMIT 50)");
    }
    // A squad of persons of the world with these selection numbers, the
    // n-th one appeared in the match when appeared[n].
    TClub squad(const std::vector<int>& selections, const std::vector<int>& appeared = {})
    {
        TClub club;
        club.m_Id = 7;
        club.m_ShortName = "Rivals";
        club.m_Formation = std::make_shared<TFormation>();
        // Ten occupied cells for the ten outfield players. Selection number n from 1 to 10 stands
        // on the n-th cell listed: 1 is on cell 0, shown as D, and 10 is on cell 32, shown as F.
        for (int cell : {0, 2, 4, 6, 14, 16, 18, 20, 30, 32}) club.m_Formation->m_TacPos[cell] = 1;
        // Only 20 ids are fetched and persons[i] is not range-checked, so selections must not be
        // longer than that.
        const std::vector<int> persons = ids("SELECT id FROM person WHERE classification = 0 ORDER BY id LIMIT 20");
        for (size_t i = 0; i < selections.size(); ++i) {
            TPerson::Ptr p = SelectPerson(persons[i], PersonSelect::ById, 0);
            p->m_SelectionNo = selections[i];
            // A short or omitted appeared list counts the remaining players as not having
            // appeared.
            p->m_MatchAppearance = i < appeared.size() ? appeared[i] : 0;
            club.l_Squad.Append(p);
        }
        return club;
    }
    int shirts() { return value("SELECT count() FROM achievements WHERE type = " + std::to_string(TAchievement::kShirt)); }

    vek_TPanel* panel = nullptr;
    vek_TComboBox* list = nullptr;
    vek_TButton* ok = nullptr;
    vek_TLabel* question = nullptr;
};

TEST_F(PickersTest, FreeSquadNumbers)
{
    fillNumbers(kClub);
    // 51 is offered only because 1 to 50 are all taken; as soon as one of those is free, as below,
    // 51 is gone from the list.
    EXPECT_EQ(FreeSquadNumbers(kClub), std::vector<int>{51});
    // Numbers of managers and player-managers' peers above 50 do not count.
    const int seven = value("SELECT id FROM person WHERE club = 5 AND squadno = 7");
    exec("UPDATE person SET classification = 2 WHERE id = " + std::to_string(seven));
    EXPECT_EQ(FreeSquadNumbers(kClub), std::vector<int>{7});
    // With classification 1 the holder of 7 blocks his number again, unlike with classification 2.
    exec("UPDATE person SET classification = 1 WHERE id = " + std::to_string(seven));
    EXPECT_EQ(FreeSquadNumbers(kClub), std::vector<int>{51});
    // Moving two holders to 60 frees 3 and 9, while 60 itself neither appears nor extends the
    // range.
    exec("UPDATE person SET squadno = 60 WHERE club = 5 AND squadno IN (3, 9)");
    EXPECT_EQ(FreeSquadNumbers(kClub), (std::vector<int>{3, 9}));
    // A club without numbers offers 1 to 50.
    EXPECT_EQ(FreeSquadNumbers(99999).size(), 50u);
}

TEST_F(PickersTest, SquadNumberByListAndOk)
{
    exec("UPDATE person SET squadno = 0 WHERE club = 5");
    // With only number 1 taken, the list runs from 2 to 50, which gives the 49 entries checked
    // below.
    exec("UPDATE person SET squadno = 1 WHERE id = (SELECT id FROM person WHERE club = 5 LIMIT 1)");
    std::vector<std::string> shown;
    float okBefore = 0, okAfterPress = 0;
    ScriptedUser user([&](int frame) {
        if (frame == 0) {
            shown = items();
            okBefore = ok->gAlpha;
            Select(ok); // before any choice: nothing
        }
        if (frame == 1) {
            okAfterPress = ok->gAlpha;
            // Index 3 of 2, 3, 4, 5 is number 5. The expected result is therefore the chosen
            // number, which merely equals the club id.
            list->SelectItem(3);
        }
        if (frame == 2) Select(ok);
    });
    EXPECT_EQ(DoSquadNo(kClub), 5);
    // Three frames prove that the OK press in frame 0 did not end the picker.
    EXPECT_EQ(user.frames(), 3);
    ASSERT_EQ(shown.size(), 49u);
    EXPECT_EQ(shown.front(), "2");
    EXPECT_EQ(shown.back(), "50");
    EXPECT_FLOAT_EQ(okBefore, 0.5f);
    EXPECT_FLOAT_EQ(okAfterPress, 0.5f);
    EXPECT_EQ(bMessageBoxIsUp, 0);
    EXPECT_TRUE(vek_GUI::gPopUps.empty());

    // Closing the window gives the lowest free number.
    ScriptedUser closing([&](int) { SetAppTerminate(true); });
    EXPECT_EQ(DoSquadNo(kClub), 2);
    EXPECT_TRUE(AppTerminate());
}

TEST_F(PickersTest, PlayerSelectListsTheSquadByPosition)
{
    // Keeper, a defender, a forward (10th cell: row 4), a substitute.
    TClub club = squad({11, 0, 1, 10});
    std::vector<std::string> shown;
    ScriptedUser user([&](int frame) {
        if (frame == 0) {
            shown = items();
            list->SelectItem(0);
        }
        if (frame == 1) Select(ok);
    });
    // The first entry, Control Team, stands for no player and returns 0.
    EXPECT_EQ(DoPlayerSelect(club), 0);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "Control Team");
    // Evaluated after the call, when the picker has sorted l_Squad in place: the man with
    // selection 11, appended first, is now at index 3.
    auto name = [&](int i) { return club.l_Squad[i]->GetInitialDotLastName(); };
    // Ordered by selection number: keeper first, substitute last.
    EXPECT_EQ(shown[1], "GK " + name(0));
    EXPECT_EQ(shown[2], "D " + name(1));
    EXPECT_EQ(shown[3], "F " + name(2));
    EXPECT_EQ(shown[4], "S " + name(3));
    EXPECT_EQ(club.l_Squad[3]->m_SelectionNo, 11);

    ScriptedUser pick([&](int frame) {
        if (frame == 0) list->SelectItem(2);
        if (frame == 1) Select(ok);
    });
    // Entry 2 maps to squad index 1 because Control Team takes entry 0.
    EXPECT_EQ(DoPlayerSelect(club), club.l_Squad[1]->m_Id);
}

TEST_F(PickersTest, SecondPositionRefusesHisOwn)
{
    exec("UPDATE person SET position = 5, secondposition = 0 WHERE id = " + std::to_string(PlayerId));
    std::vector<std::string> shown;
    std::vector<float> alphas;
    ScriptedUser user([&](int frame) {
        if (frame == 0) {
            shown = items();
            list->SelectItem(2); // M: his own
        }
        if (frame == 1) {
            alphas.push_back(ok->gAlpha);
            // Pressed while his own position is selected; the later frames run only because this
            // press is ignored.
            Select(ok);
        }
        if (frame == 2) list->SelectItem(3); // AM
        if (frame == 3) {
            alphas.push_back(ok->gAlpha);
            list->SelectItem(2);
        }
        if (frame == 4) {
            alphas.push_back(ok->gAlpha);
            list->SelectItem(0); // D
        }
        if (frame == 5) Select(ok);
    });
    EXPECT_EQ(SecondPosition(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"D", "DM", "M", "AM", "F"}));
    // Half alpha for his own position, full for AM, and half again on returning to M: OK follows
    // the current choice, not the first valid one.
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f}));
    // D is stored as 3, so the value written is a position code and not the list index 0.
    EXPECT_EQ(GetDatabaseInt("secondposition", "person", PlayerId), 3);
    EXPECT_EQ(question->GetText(), GetLocaleText("You have achieved a second playing position"));

    // Closing the window writes nothing.
    exec("UPDATE person SET secondposition = 0 WHERE id = " + std::to_string(PlayerId));
    ScriptedUser closing([&](int frame) {
        if (frame == 0) list->SelectItem(0);
        if (frame == 1) SetAppTerminate(true);
    });
    // D was a valid choice when the window closed, yet without OK it is dropped.
    SecondPosition();
    EXPECT_EQ(GetDatabaseInt("secondposition", "person", PlayerId), 0);
}

// Stands in for the running match. The club pointers are borrowed from the test, and hidden counts
// how often the button was told to hide.
class FakeMatch : public TShirtSwapMatch {
public:
    TClub* one = nullptr;
    TClub* two = nullptr;
    int hidden = 0;
    TClub* Club1() override { return one; }
    TClub* Club2() override { return two; }
    void HideSwapShirtsButton() override { ++hidden; }
};

TEST_F(PickersTest, SwapShirtsWithAnOpponentWhoPlayed)
{
    // shirts() and the description query below read this table, so it has to exist even if the
    // world lacks it.
    exec("CREATE TABLE IF NOT EXISTS achievements (id INTEGER PRIMARY KEY, description TEXT, type INTEGER, "
         "awarded INTEGER)");
    // Without a running match no box opens.
    {
        ScriptedUser none([&](int) { ADD_FAILURE() << "a box opened"; });
        EXPECT_EQ(SwapShirts(), 0);
        EXPECT_EQ(none.frames(), 0);
    }
    TClub own;
    own.m_Id = kClub;
    // Four rivals, of whom the second did not appear. He is left out of the list but stays in
    // l_Squad, so entries 1, 2 and 3 map to squad indices 0, 2 and 3.
    TClub rivals = squad({0, 1, 2, 12}, {1, 0, 1, 1});
    FakeMatch match;
    match.one = &own;
    match.two = &rivals;
    SetShirtSwapMatch(&match);
    EXPECT_EQ(ShirtSwapOpponent(&own, &rivals), &rivals);
    // The opponent is the side that is not the player's club, whichever order the two are passed
    // in.
    EXPECT_EQ(ShirtSwapOpponent(&rivals, &own), &rivals);

    const int before = shirts();
    std::vector<std::string> shown;
    ScriptedUser none([&](int frame) {
        if (frame == 0) {
            shown = items();
            list->SelectItem(0);
        }
        if (frame == 1) Select(ok);
    });
    SwapShirts();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "None");
    EXPECT_EQ(shown[1], "GK " + rivals.l_Squad[0]->GetInitialDotLastName());
    EXPECT_EQ(shown[2], "D " + rivals.l_Squad[2]->GetInitialDotLastName());
    EXPECT_EQ(shown[3], "S " + rivals.l_Squad[3]->GetInitialDotLastName());
    // Confirming None records no shirt and leaves the button showing, so the user can still swap
    // later.
    EXPECT_EQ(shirts(), before);
    EXPECT_EQ(match.hidden, 0);

    ScriptedUser pick([&](int frame) {
        if (frame == 0) list->SelectItem(3);
        if (frame == 1) Select(ok);
    });
    SwapShirts();
    EXPECT_EQ(shirts(), before + 1);
    EXPECT_EQ(match.hidden, 1);
    const std::string description = text("SELECT description FROM achievements ORDER BY id DESC LIMIT 1");
    EXPECT_NE(description.find("(Rivals)"), std::string::npos) << description;
    EXPECT_NE(description.find(rivals.l_Squad[3]->GetKnownName()), std::string::npos) << description;
}

// Counts the requests and then lets the base class answer. That base call supplies the second
// position the cases expect to be written, so no scripted user is needed.
class CountingUi : public TScreensPort {
public:
    int asked = 0;
    void SecondPosition() override
    {
        ++asked;
        TScreensPort::SecondPosition();
    }
};

TEST_F(PickersTest, TrainingAsksForASecondPositionOnce)
{
    CountingUi ui;
    SetScreens(&ui);
    const std::string me = std::to_string(PlayerId);
    // Each case rewrites the player's whole relevant state, so the order does not matter.
    // Positioning of 90 does not trigger the question while 91 does, and an existing second
    // position suppresses it even at 99.
    struct Case {
        int position, second;
        float positioning;
        int asked, written;
    };
    const Case cases[] = {
        {3, 0, 91, 1, 4}, // the first position offered that is not his own
        {5, 0, 91, 1, 3},
        {5, 0, 90, 0, 0},
        {1, 0, 99, 0, 0}, // a keeper never
        {5, 6, 99, 0, 6},
    };
    for (const Case& c : cases) {
        ui.asked = 0;
        exec("UPDATE person SET position = " + std::to_string(c.position) + ", secondposition = " +
             std::to_string(c.second) + ", positioningF = " + std::to_string(c.positioning) + " WHERE id = " + me);
        DoTrainingHuman();
        EXPECT_EQ(ui.asked, c.asked) << c.position << " " << c.positioning;
        EXPECT_EQ(GetDatabaseInt("secondposition", "person", PlayerId), c.written) << c.position;
        // The next day he has one: no second question.
        DoTrainingHuman();
        // The counter is not reset between the two training days, so an unchanged count means the
        // second day asked nothing.
        EXPECT_EQ(ui.asked, c.asked);
    }
}

} // namespace
