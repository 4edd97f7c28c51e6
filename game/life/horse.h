#pragma once
// The career's racehorses: the pool in the career table `horse`, the yearly
// market, the user's stable (buy, sell, treat), the odds and the user's bets
// of the day's races, the daily upkeep, and the write-back after a race.
// THorse objects are short-lived views of the rows; THorse::list is the one
// program-wide list the stable screen and the race fill.
//
// The day loop and the career set-up call these rules directly. They ask the
// user through Screens() and pay through UpdateCash; they never redraw the
// stable: its handlers redraw after each call.
#include "app/datetime.h"
#include "game/life/horse_race.h"
#include "game/model/class_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class THorse {
public:
    using Ptr = std::shared_ptr<THorse>;

    // Bet types of m_BetType.
    static constexpr int kNoBet = -1, kWin = 0, kEachWay = 1;
    // Sort keys of m_SortBy.
    static constexpr int kByRandNo = 5, kByPlace = 30, kByStrength = 31, kByValue = 32;
    // What a treatment costs and what the vet reads as healthy.
    static constexpr int kTreatmentCost = 5000;
    // The odds: each field is run this many times on a generator of its own
    // before it is priced, and the book keeps this share of what is staked.
    static constexpr int kOddsRaces = 500;
    static constexpr double kBookKeeps = 0.10;
    // The longest price offered; above 20/1 prices go in steps of 5.
    static constexpr int kLongestPrice = 200;

    int m_RandNo = 0; // 1..1000, drawn when the object is made (sort key 5)
    int m_Id = 0;
    std::string m_Name;
    float m_Energy = 0, m_Health = 0, m_Strength = 0;
    std::array<int, 5> m_Form{}; // oldest first; 1..6 a place, 0 none
    int m_Prize = 0;
    int m_Owned = 0;   // -1 for sale, 0 in the pool, 1 the user's
    int m_LastRan = 0; // Julian day of the last race, 0 never
    int m_Racing = 0;  // a runner of the current race
    int m_BetType = kNoBet;
    int m_BetAmount = 0; // per part: each way costs twice this
    int m_Place = 0;     // finishing place, 0 until finished
    int m_Price = 0;     // odds m_Price to 1, 0 when not running

    static inline TClassList<THorse> list;
    static inline int m_SortBy = 0;

    THorse();

    // --- The table ---------------------------------------------------------
    // Rebuilds `horse` from the horse file (default: the data folder's
    // "Media/Horse/Horse.ini"), then renews the market. A missing or empty
    // file keeps the table as it is (made empty when there is none) and logs.
    static void SetUpHorseDatabase(const std::string& file = "");
    // Unsold horses leave the market; about a quarter of the pool goes on sale.
    static void SetUpHorsesForSale();
    // Up to count possible runners (in the pool, not run today) in a random
    // order; the pool horses loaded are marked running.
    static void SelectRunners(int clear, int count);
    static void SelectSellers(int clear);
    static void SelectOwned(int clear);
    static THorse::Ptr Create(int id, const std::string& name, float energy, float health, float strength, int form1,
                              int form2, int form3, int form4, int form5, int prize, int owned, int lastran);
    static int CountHorsesInDatabase();
    static int CountHorsesOwnedInDatabase();

    // --- The stable ----------------------------------------------------------
    // Each answers 1 when the horse changed hands or was treated.
    static int BuyHorse(int id);
    static int SellHorse(int id);
    static int TreatHorse(int id);
    // Enters the horse (every loaded copy) and prices the field again.
    static void RaceHorse(int id);
    // GetValue of the last loaded horse with that id; 0 when none is loaded.
    static int GetValueFunc(int id);
    // Reloads the user's horses and the market; the pool's runners stay.
    static void RefreshStableList();
    // The list most valuable first and every runner's odds from its chance
    // to win and to be placed in this field (PlaceCounts on OddsCourse());
    // horses not running 0.
    static void SetStakes();
    // The course the odds are reckoned on: the one the stable's race engine
    // set, else the fixed step of the program's settings.
    static horserace::TCourse OddsCourse();
    static void SetOddsCourse(const horserace::TCourse& course);
    // How often each runner of the field came first, second, third and
    // fourth in `races` races on the course, run by the race's step rule on
    // a generator seeded with `seed` (the game's generator is not touched).
    static std::vector<std::array<int, 4>> PlaceCounts(const std::vector<const THorse*>& field,
                                                       const horserace::TCourse& course, int races,
                                                       std::uint64_t seed);
    // The longest whole price at which neither a win bet nor an each-way bet
    // on a runner with these counts (out of `races`, in a field of `runners`)
    // pays back more than the book allows, 0/1 at the shortest.
    static int PriceFromCounts(const std::array<int, 4>& counts, int races, int runners);
    // Places, changes or (amount 0) withdraws the user's bet on a horse; an
    // earlier bet is refunded first. The stake and the bet's row in
    // `racefield` are written as one. 0 when no horse of that id is loaded,
    // or for a negative amount (refused with a log line, nothing changed).
    static int BetOnHorse(int id, int betType, int amount);

    // --- The current race's field (career table `racefield`) ----------------
    // One row per runner of the race (raceno, date) with its odds and the
    // user's open bet, so a race keeps its field and odds until it is run
    // and a stake is never lost with a race that is not run. Old careers get
    // the table when first needed.
    static void EnsureFieldTable();
    // Rewrites the table from the runners in `list`.
    static void SaveField(int raceNumber, const TDateTime& date);
    // The stored field of that race into `list` (emptied first): the pool's
    // runners from their rows, the market and the user's horses after them,
    // each runner with its stored odds and no bet. False (list untouched)
    // when no field is stored for that race.
    static bool LoadField(int raceNumber, const TDateTime& date);
    // The race was run: its rows go.
    static void ClearField();
    // Every open bet in the table is paid back and cleared (one
    // transaction), and the loaded horses' bets with them. Returns the
    // amount refunded.
    static long long RefundOpenBets();
    // The day's upkeep; 1 when a horse of the user fell ill (the day loop
    // stops for the news).
    static int DoDailyUpdate();
    static void ValidateHorseData();
    // The first loaded horse with that id, or null.
    static THorse::Ptr Find(int id);

private:
    // A career is open (it has the race row): `racefield` is made if missing.
    static bool FieldTableUsable();
    static inline horserace::TCourse oddsCourse_;
    static inline bool oddsCourseSet_ = false;

public:

    // --- One horse -------------------------------------------------------------
    // The buying price: class, recent form and health (the prize money won
    // was paid to the owner at the line and is not paid again).
    int GetValue() const;
    // What the dealer pays for a horse of that value: half, so a horse
    // bought, raced a few weeks and sold back does not pay for itself.
    static int SalePrice(int value);
    // The class an owned runner gains from a race (drawn from the game's
    // generator).
    static float RaceClassGain();
    std::string GetValueString() const;
    std::string GetBetString() const;
    std::string GetEnergyString() const;
    std::string GetHealthString() const;
    std::string GetFormString() const;
    std::string GetPrizeString() const;
    std::string GetPriceString() const;
    // What the bet costs: the amount, twice for each way, 0 without a bet.
    long long Stake() const;
    // What the bet pays at the horse's place in a field of `runners`.
    long long Winnings(int runners) const;
    // Writes the runner back after its race.
    void UpdateData();
    // By m_SortBy: 1 when this horse comes after the other, -1 before, 0 when
    // equal on every step (so sorting keeps their order) or for another key.
    int Compare(const THorse& other) const;
};

// A bet's return at a place (integer arithmetic): a win bet pays a + a x p
// for first; each way pays a + a x p / 1, 2, 3 for the first three places and
// a + a x p / 4 for fourth only in a field of more than 10 runners.
long long HorseBetWinnings(int betType, long long amount, int price, int place, int runners);
// The gamedata row's stable places.
int StableSize();
