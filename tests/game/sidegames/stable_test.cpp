// The stable screen on the null backend: the race day (six races, then none
// until tomorrow; the racedata row naming the next race), the race without
// pictures, the bets settled once, a withdrawn horse's stake returned, the
// stable's places, and the handlers' refusals.
#include "app/locale.h"
#include "app/random.h"
#include "app/text_file.h"
#include "stable_test_support.h"
#include "game/life/horse.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/stable_screen.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using stabletest::StableTest;


TEST_F(StableTest, TheRaceWithoutPicturesPlacesEveryRunnerOnceAndPaysTheOwnerItsPrize)
{
    GoHorseRacing();
    ASSERT_TRUE(horseengine);
    EXPECT_EQ(vek_ScreenName(), "stablescreen");
    EXPECT_EQ(GetMatchEngineStatus(), 4);
    const int field = static_cast<int>(runners().size());
    EXPECT_GE(field, 6);
    EXPECT_LE(field, 15);
    EXPECT_EQ(horseengine->runners, field);
    // Name, odds and bet per runner, then the total.
    ASSERT_EQ(tbl_StableRunners->CountItems(), field + 1);
    EXPECT_EQ(tbl_StableRunners->GetText(0, 1).back(), '1');
    EXPECT_EQ(lbl_StableRace->GetText(), "Next Race 1/6");

    tbl_StableOwned->SelectItem(row(tbl_StableOwned, 1));
    ButtonStableRaceHorse();
    ASSERT_EQ(static_cast<int>(runners().size()), field + 1);
    EXPECT_EQ(btn_StableRaceHorse->gLabel->GetText(), "Withdraw");
    const int cash = GetCash();

    ButtonStablePlay();
    EXPECT_EQ(horseengine->racestatus, 5);
    std::set<int> places;
    for (const auto& h : runners()) places.insert(h->m_Place);
    EXPECT_EQ(places.size(), static_cast<std::size_t>(field + 1));
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), field + 1);
    const auto mine = THorse::Find(1);
    const int prize = mine->m_Place <= 3 ? TRaceCourse::kPrizes[mine->m_Place - 1] : 0;
    EXPECT_EQ(GetCash(), cash + prize);
    EXPECT_EQ(value("SELECT prize FROM horse WHERE id = 1"), prize);
    EXPECT_EQ(value("SELECT form5 FROM horse WHERE id = 1"), mine->m_Place <= 6 ? mine->m_Place : 0);
    EXPECT_LT(value("SELECT energy FROM horse WHERE id = 1"), 100);
    // The result table: places in order, with the place column.
    EXPECT_EQ(lbl_StableRace->GetText(), "Result 1/6");
    EXPECT_EQ(tbl_StableRunners->GetText(0, 3), "1");
    EXPECT_TRUE(btn_StableRaceHorse->gHidden);

    // Betting after the race is ignored; a second write-back does nothing.
    tbl_StableRunners->SelectItem(0);
    ButtonStableBet();
    EXPECT_EQ(GetCash(), cash + prize);
    horseengine->FinishRace();
    EXPECT_EQ(GetCash(), cash + prize);
    EXPECT_EQ(value("SELECT prize FROM horse WHERE id = 1"), prize);
}

TEST_F(StableTest, BetsAreSettledOnceAndFeedTheMeterOnce)
{
    GoHorseRacing();
    // A win bet of 100 and an each-way bet of 50 on the two favourites.
    std::vector<THorse::Ptr> field = runners();
    std::sort(field.begin(), field.end(), [](const auto& a, const auto& b) { return a->m_Price < b->m_Price; });
    cmb_StableBetAmount->SelectItem(3);
    cmb_StableBetType->SelectItem(0);
    tbl_StableRunners->SelectItem(row(tbl_StableRunners, field[0]->m_Id));
    ButtonStableBet();
    cmb_StableBetAmount->SelectItem(2);
    cmb_StableBetType->SelectItem(1);
    tbl_StableRunners->SelectItem(row(tbl_StableRunners, field[1]->m_Id));
    ButtonStableBet();
    EXPECT_EQ(GetCash(), 100000 - 100 - 100);
    EXPECT_EQ(tbl_StableRunners->GetText(tbl_StableRunners->CountItems() - 1, 2),
              TCurrency::GetStringShort(OpCurrency, 200));
    const double meter = health("gambling");

    ButtonStablePlay();
    int won = 0;
    for (const auto& h : runners()) won += h->Winnings(static_cast<int>(runners().size()));
    EXPECT_EQ(GetCash(), 100000 - 200 + won);
    EXPECT_DOUBLE_EQ(health("gambling"), meter + 1);

    // Redrawing, a second finish: nothing paid or counted again.
    UdpateStables(0);
    horseengine->FinishRace();
    EXPECT_EQ(GetCash(), 100000 - 200 + won);
    EXPECT_DOUBLE_EQ(health("gambling"), meter + 1);

    // The next race without bets leaves the meter alone.
    ButtonStablePlay();
    EXPECT_EQ(horseengine->racestatus, 4);
    ButtonStablePlay();
    EXPECT_EQ(horseengine->racestatus, 5);
    EXPECT_DOUBLE_EQ(health("gambling"), meter + 1);
}

TEST_F(StableTest, AWithdrawnHorsesStakeComesBackAndTheOthersKeepTheirOdds)
{
    GoHorseRacing();
    tbl_StableOwned->SelectItem(row(tbl_StableOwned, 1));
    ButtonStableRaceHorse();
    tbl_StableRunners->SelectItem(row(tbl_StableRunners, 1));
    cmb_StableBetAmount->SelectItem(7);
    ButtonStableBet();
    EXPECT_EQ(GetCash(), 100000 - 1000);
    std::map<int, int> odds;
    for (const auto& h : runners())
        if (h->m_Id != 1) odds[h->m_Id] = h->m_Price;

    tbl_StableOwned->SelectItem(row(tbl_StableOwned, 1));
    ButtonStableRaceHorse();
    EXPECT_EQ(GetCash(), 100000);
    EXPECT_EQ(THorse::Find(1)->m_Racing, 0);
    EXPECT_EQ(THorse::Find(1)->m_BetType, THorse::kNoBet);
    for (const auto& h : runners()) EXPECT_EQ(odds[h->m_Id], h->m_Price);
    EXPECT_EQ(btn_StableRaceHorse->gLabel->GetText(), "Race Horse");

    // A tired horse cannot be entered.
    THorse::Find(1)->m_Energy = 19;
    ui.shown.clear();
    ButtonStableRaceHorse();
    EXPECT_EQ(ui.shown, std::vector<std::string>{"CMESSAGE_HORSETIRED"});
    EXPECT_EQ(THorse::Find(1)->m_Racing, 0);
}

TEST_F(StableTest, SixRacesADayAndTheRaceDataNamesTheNextRace)
{
    GoHorseRacing();
    EXPECT_EQ(raceno, 1);
    for (int race = 1; race <= 6; ++race) {
        SCOPED_TRACE(race);
        EXPECT_EQ(horseengine->racestatus, 4);
        ButtonStablePlay();
        EXPECT_EQ(value("SELECT raceno FROM racedata WHERE id = 1"), race + 1);
        // Saved and loaded between races: the stable opens on the next race.
        if (race == 3) {
            EndRacing(0);
            raceno = 0;
            GoHorseRacing();
            EXPECT_EQ(raceno, 4);
            continue;
        }
        ButtonStablePlay();
    }
    EXPECT_EQ(horseengine->racestatus, 5);
    EXPECT_EQ(horseengine->runners, 0);
    EXPECT_TRUE(btn_StablePlay->gHidden);
    EXPECT_EQ(ui.shown.back(), "CMESSAGE_STABLE_NORACES");
    // Again later that day: still none.
    EndRacing(0);
    ui.shown.clear();
    GoHorseRacing();
    EXPECT_EQ(horseengine->racestatus, 5);
    EXPECT_NE(std::find(ui.shown.begin(), ui.shown.end(), "CMESSAGE_STABLE_NORACES"), ui.shown.end());
    // The next day starts at race 1, without the horses that ran yesterday
    // being kept out.
    EndRacing(0);
    dateGame = TDateTime::FromDate(2008, 6, 2);
    GoHorseRacing();
    EXPECT_EQ(raceno, 1);
    EXPECT_EQ(horseengine->racestatus, 4);
    EXPECT_GE(runners().size(), 6u);
    EXPECT_EQ(value("SELECT raceno FROM racedata WHERE id = 1"), 1);
    EXPECT_EQ(value("SELECT day FROM racedata WHERE id = 1"), 2);
}

TEST_F(StableTest, TheStableGrowsToSixteenPlacesAtAQuarterMillionEach)
{
    GoHorseRacing();
    setCash(10000000);
    for (int size = 3; size <= kMaxStableSize; ++size) {
        ButtonStableIncrease();
        EXPECT_EQ(StableSize(), size);
    }
    EXPECT_EQ(GetCash(), 10000000 - 14 * kStablePlaceCost);
    EXPECT_EQ(lbl_StableOwned->GetText(), "Your Stable 1/16");
    ui.shown.clear();
    ButtonStableIncrease();
    EXPECT_EQ(ui.shown, std::vector<std::string>{"CMESSAGE_STABLE_MAXSIZE"});
    EXPECT_EQ(StableSize(), kMaxStableSize);
}

TEST_F(StableTest, ButtonsThatNeedAHorseAskForOne)
{
    GoHorseRacing();
    for (int (*handler)() : {ButtonStableBet, ButtonStableSellHorse, ButtonStableTreatHorse, ButtonStableRaceHorse,
                              ButtonStableBuyHorse}) {
        tbl_StableRunners->SelectItem(-1);
        tbl_StableOwned->SelectItem(-1);
        tbl_StableSellers->SelectItem(-1);
        ui.shown.clear();
        handler();
        EXPECT_EQ(ui.shown, std::vector<std::string>{"CMESSAGE_SELECTHORSE"});
    }
    // Buying a horse for sale: it moves to the user's table.
    setCash(10000000);
    ASSERT_GT(tbl_StableSellers->CountItems(), 0);
    const int id = tbl_StableSellers->GetData(0);
    tbl_StableSellers->SelectItem(0);
    ButtonStableBuyHorse();
    EXPECT_EQ(value("SELECT owned FROM horse WHERE id = " + std::to_string(id)), 1);
    EXPECT_GE(row(tbl_StableOwned, id), 0);
    EXPECT_EQ(lbl_StableOwned->GetText(), "Your Stable 2/2");
    // Home leaves the stable and frees the race.
    ButtonStableHome();
    EXPECT_FALSE(horseengine);
    EXPECT_EQ(GetMatchEngineStatus(), 0);
}

// The runners of the race as (id, odds), in id order.
std::map<int, int> FieldOdds()
{
    std::map<int, int> out;
    for (const auto& h : THorse::list)
        if (h->m_Racing) out[h->m_Id] = h->m_Price;
    return out;
}

TEST_F(StableTest, ABetOnARaceNotRunComesBackWhenTheStableIsLeftAndTheRaceKeepsItsField)
{
    struct Way {
        const char* name;
        void (*leave)();
    };
    const Way ways[] = {
        {"home", [] { ButtonStableHome(); }},
        // The window closed: the shutdown path settles the games, then the program ends.
        {"shutdown", [] {
             ShellHooks().settleGames();
             horseengine.reset();
             THorse::list.Drop();
         }},
    };
    GoHorseRacing();
    const std::map<int, int> odds = FieldOdds();
    ASSERT_GE(odds.size(), 6u);
    const int start = GetCash();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!horseengine) GoHorseRacing();
        EXPECT_EQ(FieldOdds(), odds); // the same runners at the same odds
        cmb_StableBetAmount->SelectItem(3); // 100
        cmb_StableBetType->SelectItem(1);   // each way: 200
        tbl_StableRunners->SelectItem(row(tbl_StableRunners, odds.begin()->first));
        ButtonStableBet();
        ASSERT_EQ(GetCash(), start - 200);
        EXPECT_EQ(value("SELECT betamount FROM racefield WHERE bettype = 1"), 100);
        way.leave();
        EXPECT_EQ(GetCash(), start);
        EXPECT_EQ(value("SELECT count() FROM racefield WHERE bettype <> -1 OR betamount <> 0"), 0);
        EXPECT_EQ(value("SELECT count() FROM racefield"), static_cast<int>(odds.size()));
    }
    // Back again: still that race, with no bet; once run, its field goes.
    GoHorseRacing();
    EXPECT_EQ(FieldOdds(), odds);
    for (const auto& h : runners()) EXPECT_EQ(h->m_BetType, THorse::kNoBet);
    ButtonStablePlay();
    EXPECT_EQ(value("SELECT count() FROM racefield"), 0);
    ButtonStablePlay();
    EXPECT_NE(FieldOdds(), odds);
    EXPECT_EQ(value("SELECT count() FROM racefield"), static_cast<int>(runners().size()));
}

TEST_F(StableTest, TheUsersEnteredHorseKeepsItsBetWhenAHorseIsBought)
{
    GoHorseRacing();
    setCash(10000000);
    tbl_StableOwned->SelectItem(row(tbl_StableOwned, 1));
    ButtonStableRaceHorse();
    tbl_StableRunners->SelectItem(row(tbl_StableRunners, 1));
    cmb_StableBetAmount->SelectItem(7); // 1000
    ButtonStableBet();
    const int price = THorse::Find(1)->m_Price;
    ASSERT_EQ(GetCash(), 10000000 - 1000);
    tbl_StableSellers->SelectItem(0);
    const int bought = tbl_StableSellers->GetData(0);
    const int value = THorse::GetValueFunc(bought);
    ButtonStableBuyHorse();
    ASSERT_EQ(GetCash(), 10000000 - 1000 - value);
    const auto mine = THorse::Find(1);
    EXPECT_EQ(mine->m_Racing, 1);
    EXPECT_EQ(mine->m_Price, price);
    EXPECT_EQ(mine->m_BetAmount, 1000);
    // Left before the race: that stake comes back too.
    ButtonStableHome();
    EXPECT_EQ(GetCash(), 10000000 - value);
}

TEST_F(StableTest, EveryMoneyEntryPointRefusesNegativeAndAbsurdAmounts)
{
    GoHorseRacing();
    const int horse = runners().front()->m_Id;
    enum Entry { Update1, Update0, Bet, Win, Horse };
    const char* names[] = {"UpdateCash check", "UpdateCash", "CasinoBet", "CasinoWin", "BetOnHorse"};
    struct Case {
        Entry entry;
        long long amount;
        int result;
        long long change;  // of the cash
        const char* message;
    };
    constexpr long long kCash = 1000, kAbsurd = kMaxMoneyAmount + 1;
    const Case cases[] = {
        // A charge is a negative amount to UpdateCash: more than the cash is refused or empties it.
        {Update1, -100, 1, -100, nullptr},
        {Update1, 0, 1, 0, nullptr},
        {Update1, -(kCash + 1), 0, 0, "CMESSAGE_NOFUNDS"},
        {Update1, kAbsurd, 0, 0, nullptr},
        {Update1, -kAbsurd, 0, 0, nullptr},
        {Update1, 3000000000LL, 1, 3000000000LL, nullptr},   // beyond 32 bits: paid in full
        {Update0, -(kCash + 1), 1, -kCash, nullptr},
        {Update0, kAbsurd, 0, 0, nullptr},
        {Update0, -kAbsurd, 0, 0, nullptr},
        // A stake is positive: a negative one is refused, none costs nothing.
        {Bet, -100, 0, 0, nullptr},
        {Bet, 0, 1, 0, nullptr},
        {Bet, kCash + 1, 0, 0, "CMESSAGE_NOFUNDS"},
        {Bet, kAbsurd, 0, 0, nullptr},
        {Bet, 100, 1, -100, nullptr},
        {Win, -100, 0, 0, nullptr},
        {Win, 0, 0, 0, nullptr},
        {Win, kAbsurd, 0, 0, nullptr},
        {Win, 3000000000LL, 1, 3000000000LL, nullptr},
        {Horse, -100, 0, 0, nullptr},
        {Horse, 0, 1, 0, nullptr},   // withdraws: nothing to give back
        {Horse, kCash + 1, 1, 0, "CMESSAGE_NOFUNDS"},
        {Horse, 2147483647LL, 1, 0, "CMESSAGE_NOFUNDS"},
        {Horse, 100, 1, -100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(names[c.entry]) + " " + std::to_string(c.amount));
        THorse::RefundOpenBets();
        setCash(kCash);
        ui.shown.clear();
        int result = -1;
        switch (c.entry) {
        case Update1: result = UpdateCash(c.amount, 1); break;
        case Update0: result = UpdateCash(c.amount, 0); break;
        case Bet: result = CasinoBet(c.amount); break;
        case Win: result = CasinoWin(c.amount, -1, -1); break;
        case Horse: result = THorse::BetOnHorse(horse, THorse::kWin, static_cast<int>(c.amount)); break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(GetCash(), kCash + c.change);
        EXPECT_EQ(ui.shown, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.entry == Horse) {
            const bool placed = c.change != 0;
            EXPECT_EQ(THorse::Find(horse)->m_BetType, placed ? THorse::kWin : THorse::kNoBet);
            EXPECT_EQ(value("SELECT betamount FROM racefield WHERE id = " + std::to_string(horse)),
                      placed ? -c.change : 0);
        }
    }
}

TEST(RaceCourse, SpeedsStayInBoundsAndTiesAreOrderedByLane)
{
    SeedRnd(99);
    std::vector<THorse::Ptr> horses;
    for (int i = 0; i < 15; ++i) {
        auto h = std::make_shared<THorse>();
        h->m_Id = i + 1;
        h->m_Strength = 100;
        h->m_Energy = i < 5 ? 0.0f : 100.0f;
        horses.push_back(h);
    }
    TRaceCourse course(10000, 0.6f);
    for (const auto& h : horses) course.AddRunner(h);
    for (const auto& r : course.Runners()) {
        EXPECT_GE(r.z, 2000);
        EXPECT_LE(r.z, 2100);
    }
    int steps = 0;
    while (!course.AllFinished() && steps < 100000) {
        course.Step();
        ++steps;
        for (const auto& r : course.Runners()) {
            ASSERT_GE(r.speed, TRaceCourse::kMinSpeed);
            ASSERT_LE(r.speed, TRaceCourse::kMaxSpeed);
        }
    }
    ASSERT_TRUE(course.AllFinished());
    std::set<int> places;
    for (const auto& h : horses) places.insert(h->m_Place);
    EXPECT_EQ(places.size(), 15u);
    // Prizes for the first three only; energy spent but never below 0.
    for (const auto& h : horses) {
        EXPECT_EQ(h->m_Prize, h->m_Place <= 3 ? TRaceCourse::kPrizes[h->m_Place - 1] : 0);
        EXPECT_GE(h->m_Energy, 0.0f);
    }

    // Two horses level all the way: the lower lane is placed first.
    SeedRnd(5);
    auto a = std::make_shared<THorse>(), b = std::make_shared<THorse>();
    a->m_Strength = b->m_Strength = 0; // no speed changes
    TRaceCourse level(3000, 1.0f);
    level.AddRunner(a, 2050);
    level.AddRunner(b, 2050);
    level.RunToEnd();
    EXPECT_EQ(a->m_Place, 1);
    EXPECT_EQ(b->m_Place, 2);
}

} // namespace
