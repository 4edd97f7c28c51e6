// The racehorses: the pool from the horse file, the market, values, odds,
// bets and their refunds, buying into a full stable, the daily upkeep and
// the write-back after a race.
#include "game/life/horse.h"

#include "app/text.h"
#include "app/text_file.h"
#include "game/model/currency.h"
#include "game/model/user_cash.h"
#include "game/worldcore/db_helpers.h"
#include "life_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

class HorseTest : public LifeTest {
protected:
    void SetUp() override
    {
        LifeTest::SetUp();
        THorse::list.Drop();
        setCash(100000);
    }
    void TearDown() override
    {
        THorse::list.Drop();
        LifeTest::TearDown();
    }
    testsupport::TempDir tmp_;
    void setCash(int cash) { db.Execute("UPDATE finances SET cash = ? WHERE id = ?", cash, kUser); }
    // A pool of n horses read from a file of made-up names.
    void makePool(int n)
    {
        const std::string file = tmp_.str() + "horses.ini";
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back("Horse " + std::to_string(i));
        ASSERT_TRUE(WriteTextLines(file, lines));
        THorse::SetUpHorseDatabase(file);
    }
    int value(const std::string& sql) { return count(sql); }
    static THorse::Ptr horse(int id, float strength, std::array<int, 5> form = {}, float health = 100, int prize = 0)
    {
        return THorse::Create(id, "H" + std::to_string(id), 100, health, strength, form[0], form[1], form[2], form[3],
                              form[4], prize, 0, 0);
    }
};

TEST_F(HorseTest, ValueFromStrengthFormAndHealthHeldAtTheFloorAndSoldForHalf)
{
    struct Case {
        float strength, health;
        std::array<int, 5> form;
        int prize, value;
    };
    const Case cases[] = {
        {50, 100, {1, 0, 0, 0, 0}, 0, 850000},
        {50.9f, 100, {0, 0, 0, 0, 0}, 0, 750000},               // whole part of the strength
        {10, 100, {2, 3, 4, 5, 6}, 0, 350000 + 210000},          // 80k+60k+40k+20k+10k
        {50, 99, {0, 0, 0, 0, 7}, 1234, 750000 - 1000},          // 7th counts nothing, health 99 costs 1,000
        {1, 1, {0, 0, 0, 0, 0}, 0, 250000},                      // weak and ill: the floor
        // The prize money was paid at the line: it is not paid again.
        {100, 100, {1, 1, 1, 1, 1}, 2000000, 1750000},
    };
    for (const Case& c : cases) {
        const auto h = horse(1, c.strength, c.form, c.health, c.prize);
        EXPECT_EQ(h->GetValue(), c.value) << c.strength;
        EXPECT_EQ(THorse::SalePrice(h->GetValue()), c.value / 2) << c.strength;
    }
}

TEST_F(HorseTest, OddsFollowEachRunnersChanceAndLeaveTheGamesGeneratorAlone)
{
    SeedRnd(7);
    for (int i = 1; i <= 12; ++i) horse(i, static_cast<float>(10 + 7 * i))->m_Racing = i != 3;
    TRandom untouched = GameRandom();
    THorse::SetStakes();
    EXPECT_EQ(GameRandom().Next64(), untouched.Next64()) << "pricing draws nothing from the game's generator";

    // Most valuable first; the horse not running is priced 0; the stronger
    // a runner, the shorter its price, and the long shots go up in fives.
    EXPECT_EQ(THorse::list.First()->m_Id, 12);
    EXPECT_EQ(THorse::Find(3)->m_Price, 0);
    std::map<int, int> price;
    for (const auto& h : THorse::list) price[h->m_Id] = h->m_Price;
    EXPECT_LE(price[12], 3);
    for (int id = 5; id <= 12; ++id) EXPECT_LE(price[id], price[id - 1]) << id;
    for (const auto& [id, p] : price) {
        EXPECT_LE(p, THorse::kLongestPrice);
        if (p > 20) {
            EXPECT_EQ(p % 5, 0) << id;
        }
    }

    // The same field is priced the same whatever the list's order.
    THorse::list.Clear();
    for (int i = 12; i >= 1; --i) horse(i, static_cast<float>(10 + 7 * i))->m_Racing = i != 3;
    THorse::SetStakes();
    for (const auto& h : THorse::list) EXPECT_EQ(h->m_Price, price[h->m_Id]) << h->m_Id;

    // A tired runner is priced longer than the same horse fresh.
    THorse::Find(12)->m_Energy = 5;
    THorse::SetStakes();
    EXPECT_GT(THorse::Find(12)->m_Price, price[12]);

    // A lone runner cannot lose: 0/1, the stake back and nothing more.
    THorse::list.Clear();
    horse(1, 20);
    horse(2, 90)->m_Racing = 0;
    THorse::list[0]->m_Racing = 1;
    THorse::SetStakes();
    EXPECT_EQ(THorse::Find(1)->m_Price, 0);
    EXPECT_EQ(THorse::Find(2)->m_Price, 0);
    EXPECT_EQ(THorse::Find(1)->GetPriceString(), "0/1");
}

TEST_F(HorseTest, APriceNeverPaysBackMoreThanTheBookAllows)
{
    // Counts of 1st..4th out of 500 trial races: neither a win nor an
    // each-way bet at the price returns more than 90 % of its stake at those
    // chances, and one more unit of price would break that; at 0/1, the
    // shortest, a bet returns at most its stake.
    const int races = 500;
    const std::array<int, 4> cases[] = {{250, 120, 60, 30}, {100, 90, 80, 70}, {20, 40, 60, 80}, {2, 5, 9, 14},
                                        {0, 0, 1, 3},       {499, 1, 0, 0},    {60, 60, 60, 60}};
    for (const auto& c : cases)
        for (int runners : {8, 14}) {
            const int p = THorse::PriceFromCounts(c, races, runners);
            const bool fourth = runners > 10;
            auto returns = [&](int price) {
                const double win = (c[0] + 1.0) / (races + 1);
                const double placed = (c[0] + c[1] + c[2] + (fourth ? c[3] : 0)) / double(races);
                const double shares = (c[0] + c[1] / 2.0 + c[2] / 3.0 + (fourth ? c[3] / 4.0 : 0) + 1) / (races + 1);
                return std::max((price + 1) * win, (placed + price * shares) / 2);
            };
            EXPECT_GE(p, 0);
            EXPECT_LE(p, THorse::kLongestPrice);
            EXPECT_LE(returns(p), p == 0 ? 1.0 : 1 - THorse::kBookKeeps + 1e-9) << c[0] << " " << runners;
            if (p < 20 && p > 0) {
                EXPECT_GT(returns(p + 1), 1 - THorse::kBookKeeps) << c[0] << " " << runners;
            }
        }
}

TEST_F(HorseTest, EqualHorsesKeepTheirOrderInBothDirections)
{
    for (int key : {THorse::kByValue, THorse::kByStrength, THorse::kByPlace, THorse::kByRandNo}) {
        THorse::list.Clear();
        for (int i = 1; i <= 5; ++i) {
            const auto h = horse(i, 40);
            h->m_Name = "Same";
            h->m_RandNo = 500;
        }
        THorse::m_SortBy = key;
        EXPECT_EQ(THorse::list[0]->Compare(*THorse::list[1]), 0);
        EXPECT_EQ(THorse::list[1]->Compare(*THorse::list[0]), 0);
        for (bool ascending : {true, false}) {
            THorse::list.Sort(ascending);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(THorse::list[static_cast<std::size_t>(i)]->m_Id, i + 1) << key;
        }
    }
    // Unequal: strength first, then the name.
    THorse::list.Clear();
    horse(1, 40)->m_Name = "Bravo";
    horse(2, 40)->m_Name = "Alpha";
    horse(3, 60);
    THorse::m_SortBy = THorse::kByStrength;
    THorse::list.Sort(false);
    EXPECT_EQ(THorse::list[0]->m_Id, 3);
    EXPECT_EQ(THorse::list[1]->m_Id, 1);
    EXPECT_EQ(THorse::list[2]->m_Id, 2);
}

TEST_F(HorseTest, TheShippedHorseFileLoadsEveryNameIntact)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(gAppLoc + "Media/Horse/Horse.ini", lines));
    ASSERT_GE(lines.size(), 150u);
    THorse::SetUpHorseDatabase();
    EXPECT_EQ(value("SELECT count() FROM horse"), static_cast<int>(lines.size()));
    EXPECT_EQ(THorse::CountHorsesInDatabase(), static_cast<int>(lines.size()));
    int apostrophes = 0, latin1 = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        EXPECT_EQ(GetDatabaseString("name", "horse", id), lines[i]);
        apostrophes += lines[i].find('\'') != std::string::npos;
        latin1 += Utf8ToLatin1(lines[i]).size() != lines[i].size();
    }
    EXPECT_GE(apostrophes, 3);
    EXPECT_GE(latin1, 3);
    // Every horse starts fit with a strength of 10 to 100 and no record.
    EXPECT_EQ(value("SELECT count() FROM horse WHERE energy = 100 AND health = 100 AND strength BETWEEN 10 AND 100 "
                    "AND form1 + form2 + form3 + form4 + form5 + prize + lastran = 0"),
              static_cast<int>(lines.size()));
}

TEST_F(HorseTest, AMissingOrEmptyHorseFileKeepsThePool)
{
    makePool(8);
    db.Execute("UPDATE horse SET owned = 1 WHERE id = 2");
    const std::string empty = tmp_.str() + "empty.ini";
    std::ofstream(empty) << "\r\n";
    for (const std::string& file : {empty, tmp_.str() + "missing.ini"}) {
        THorse::SetUpHorseDatabase(file);
        EXPECT_EQ(value("SELECT count() FROM horse"), 8) << file;
        EXPECT_EQ(value("SELECT owned FROM horse WHERE id = 2"), 1) << file;
    }
    // A career without the table gets an empty pool.
    db.Execute("DROP TABLE horse");
    THorse::SetUpHorseDatabase(empty);
    EXPECT_EQ(value("SELECT count() FROM horse"), 0);
    EXPECT_EQ(THorse::CountHorsesInDatabase(), 0);
}

TEST_F(HorseTest, TheMarketOffersAtMostAQuarterAndTakesBackTheUnsold)
{
    makePool(40);
    db.Execute("UPDATE horse SET owned = 1 WHERE id <= 4");
    for (int year = 0; year < 5; ++year) {
        db.Execute("UPDATE horse SET owned = -1 WHERE id = 40");
        THorse::SetUpHorsesForSale();
        const int forSale = value("SELECT count() FROM horse WHERE owned = -1");
        EXPECT_GE(forSale, 1);
        EXPECT_LE(forSale, 10);
        EXPECT_EQ(value("SELECT count() FROM horse WHERE owned = 1"), 4);
    }
    THorse::SelectSellers(1);
    for (const auto& h : THorse::list) EXPECT_EQ(h->m_Owned, -1);
}

TEST_F(HorseTest, BetsAreTakenChangedWithdrawnAndRefused)
{
    horse(1, 50)->m_Racing = 1;
    THorse::SetStakes();
    const auto h = THorse::Find(1);

    ASSERT_EQ(THorse::BetOnHorse(1, THorse::kEachWay, 1000), 1);
    EXPECT_EQ(GetCash(), 98000);
    EXPECT_EQ(h->Stake(), 2000);
    EXPECT_EQ(h->GetBetString(), TCurrency::GetStringShort(OpCurrency, 1000) + " " + GetLocaleText("tla_EachWay"));

    THorse::BetOnHorse(1, THorse::kWin, 5000);
    EXPECT_EQ(GetCash(), 100000 - 5000);
    EXPECT_EQ(h->m_BetType, THorse::kWin);
    EXPECT_EQ(h->m_BetAmount, 5000);

    THorse::BetOnHorse(1, THorse::kWin, 0);
    EXPECT_EQ(GetCash(), 100000);
    EXPECT_EQ(h->m_BetType, THorse::kNoBet);
    EXPECT_EQ(h->GetBetString(), "");

    // Too little cash: refused by the funds check, no bet recorded.
    setCash(1500);
    lifeUi.messages.clear();
    THorse::BetOnHorse(1, THorse::kEachWay, 1000);
    EXPECT_EQ(GetCash(), 1500);
    EXPECT_EQ(h->m_BetType, THorse::kNoBet);
    EXPECT_EQ(lifeUi.keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});

    // No such horse loaded: nothing happens.
    EXPECT_EQ(THorse::BetOnHorse(99, THorse::kWin, 100), 0);
    EXPECT_EQ(GetCash(), 1500);
}

TEST_F(HorseTest, WinningsByBetTypePlaceAndFieldSize)
{
    struct Case {
        int type, place, runners, paid;
    };
    const Case cases[] = {
        {THorse::kWin, 1, 8, 600},      {THorse::kWin, 2, 8, 0},        {THorse::kEachWay, 1, 8, 600},
        {THorse::kEachWay, 2, 8, 350},  {THorse::kEachWay, 3, 8, 266},  {THorse::kEachWay, 4, 10, 0},
        {THorse::kEachWay, 4, 11, 225}, {THorse::kEachWay, 5, 15, 0},   {THorse::kNoBet, 1, 8, 0},
        {THorse::kEachWay, 0, 8, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorseBetWinnings(c.type, 100, 5, c.place, c.runners), c.paid)
            << c.type << " place " << c.place << " of " << c.runners;
}

TEST_F(HorseTest, BuyingSellingAndTreatingThroughTheQuestions)
{
    makePool(8);
    db.Execute("UPDATE horse SET owned = -1, strength = 50 WHERE id = 3");
    db.Execute("UPDATE gamedata SET stablesize = 1 WHERE id = 1");
    setCash(1000000);
    THorse::RefreshStableList();

    // No: nothing changes. Yes: paid, owned, reloaded.
    lifeUi.answers = {0};
    EXPECT_EQ(THorse::BuyHorse(3), 0);
    EXPECT_EQ(value("SELECT owned FROM horse WHERE id = 3"), -1);
    EXPECT_EQ(THorse::BuyHorse(3), 1);
    EXPECT_EQ(value("SELECT owned FROM horse WHERE id = 3"), 1);
    EXPECT_EQ(GetCash(), 1000000 - 750000);
    EXPECT_EQ(lifeUi.messages.back().key, "CMESSAGE_BUYHORSE");
    EXPECT_EQ(lifeUi.messages.back().item, "Horse 3");
    EXPECT_EQ(lifeUi.messages.back().amount, 750000);
    ASSERT_TRUE(THorse::Find(3));
    EXPECT_EQ(THorse::Find(3)->m_Owned, 1);

    // The stable is full: refused before any question.
    db.Execute("UPDATE horse SET owned = -1 WHERE id = 4");
    THorse::RefreshStableList();
    lifeUi.messages.clear();
    EXPECT_EQ(THorse::BuyHorse(4), 0);
    EXPECT_EQ(lifeUi.keys(), std::vector<std::string>{"CMESSAGE_STABLE_NOROOM"});

    // Healthy: no treatment. Health 99: offered for 5,000.
    lifeUi.messages.clear();
    EXPECT_EQ(THorse::TreatHorse(3), 0);
    EXPECT_EQ(lifeUi.keys(), std::vector<std::string>{"CMESSAGE_HORSENOTSICK"});
    db.Execute("UPDATE horse SET health = 99 WHERE id = 3");
    EXPECT_EQ(THorse::TreatHorse(3), 1);
    EXPECT_EQ(value("SELECT health FROM horse WHERE id = 3"), 100);
    EXPECT_EQ(GetCash(), 250000 - 5000);

    // Sold back into the pool, not the market, for half its value.
    const int worth = THorse::GetValueFunc(3);
    EXPECT_EQ(THorse::SellHorse(3), 1);
    EXPECT_EQ(lifeUi.messages.back().key, "CMESSAGE_SELLHORSE");
    EXPECT_EQ(lifeUi.messages.back().amount, worth / 2);
    EXPECT_EQ(value("SELECT owned FROM horse WHERE id = 3"), 0);
    EXPECT_EQ(GetCash(), 245000 + worth / 2);
    EXPECT_FALSE(THorse::Find(3));
}

TEST_F(HorseTest, DailyUpkeepAndIllnessAreSeeded)
{
    makePool(6);
    db.Execute("UPDATE horse SET energy = 50, health = 100, strength = 40 WHERE id = 1");
    db.Execute("UPDATE horse SET energy = 95, health = 91, strength = 40 WHERE id = 2");
    db.Execute("UPDATE horse SET energy = 50, health = 69, strength = 1 WHERE id = 3");
    db.Execute("UPDATE horse SET energy = 50, health = 60, strength = 30 WHERE id = 4");
    THorse::DoDailyUpdate(); // nobody owns a horse: no illness can be drawn
    EXPECT_EQ(value("SELECT energy FROM horse WHERE id = 1"), 60);
    TStatement st = db.Prepare("SELECT energy, health, strength FROM horse WHERE id IN (2, 3, 4) ORDER BY id");
    std::vector<std::array<double, 3>> rows;
    while (st.Next()) rows.push_back({st.Double(0), st.Double(1), st.Double(2)});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::array<double, 3>{100, 90, 40})); // 105 held at 100
    EXPECT_EQ(rows[1], (std::array<double, 3>{50, 68, 1}));   // strength stays at least 1
    EXPECT_EQ(rows[2], (std::array<double, 3>{50, 59, 29}));  // below 70 it loses strength

    // An owned healthy horse: over the days it falls ill once in a while,
    // with the news, and the same seed gives the same days.
    auto run = [&](std::uint64_t seed) {
        makePool(6);
        db.Execute("UPDATE horse SET owned = 1 WHERE id = 5");
        db.Execute("DELETE FROM news");
        SeedRnd(seed);
        std::vector<int> days;
        for (int day = 0; day < 120; ++day) {
            db.Execute("UPDATE horse SET health = 100 WHERE id = 5");
            if (THorse::DoDailyUpdate() == 1) days.push_back(day);
        }
        return days;
    };
    const std::vector<int> ill = run(11);
    EXPECT_GE(ill.size(), 1u);
    EXPECT_LE(ill.size(), 12u);
    EXPECT_EQ(run(11), ill);
    EXPECT_EQ(value("SELECT count() FROM news WHERE type = 5"), static_cast<int>(ill.size()));
    TStatement news = db.Prepare("SELECT content FROM news WHERE type = 5");
    ASSERT_TRUE(news.Next());
    EXPECT_NE(news.Text(0).find("Horse 5"), std::string::npos);
}

TEST_F(HorseTest, RaceWriteBackShiftsTheFormAndRecordsSeventhAsNone)
{
    makePool(3);
    db.Execute("UPDATE horse SET form1 = 1, form2 = 2, form3 = 3, form4 = 4, form5 = 5, owned = 1 WHERE id = 1");
    db.Execute("UPDATE horse SET form5 = 6, energy = 40, health = 50 WHERE id = 2");
    THorse::SelectOwned(1);
    THorse::Create(2, "Horse 2", 40, 50, 30, 0, 0, 0, 0, 6, 0, 0, 0);
    const auto mine = THorse::Find(1);
    mine->m_Place = 7;
    mine->m_Energy = 55.5f;
    mine->m_Prize = 5000;
    const float strength = mine->m_Strength;
    mine->UpdateData();
    const auto pool = THorse::list[1];
    pool->m_Place = 2;
    pool->UpdateData();

    TStatement st = db.Prepare("SELECT form1, form2, form3, form4, form5, prize, lastran, energy, strength FROM horse "
                               "WHERE id = 1");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ((std::array<int, 5>{st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4)}),
              (std::array<int, 5>{2, 3, 4, 5, 0}));
    EXPECT_EQ(st.Int(5), 5000);
    EXPECT_EQ(st.Int(6), TDateTime::Conv_Date2Julian(dateGame));
    EXPECT_FLOAT_EQ(static_cast<float>(st.Double(7)), 55.5f); // an owned runner keeps what it spent
    // An owned runner gains a tenth to three tenths of a class point.
    EXPECT_GE(st.Double(8), strength + 0.1 - 1e-4);
    EXPECT_LE(st.Double(8), std::min(strength + 0.3, 100.0) + 1e-4);
    // A pool horse comes back fresh.
    EXPECT_EQ(value("SELECT energy FROM horse WHERE id = 2"), 100);
    EXPECT_EQ(value("SELECT health FROM horse WHERE id = 2"), 100);
    EXPECT_EQ(value("SELECT form5 FROM horse WHERE id = 2"), 2);
    // A runner of today is no possible runner again today.
    THorse::SelectRunners(1, 15);
    EXPECT_EQ(THorse::list.Count(), 1u);
    EXPECT_EQ(THorse::list[0]->m_Id, 3);
    EXPECT_EQ(THorse::list[0]->m_Racing, 1);
}

} // namespace
