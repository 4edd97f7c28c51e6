#pragma once
// What the casino's slot machine and the stable's bookmaker pay back of what
// is staked, played on the game's own rules: the slot machine's reels
// (TSlotStrip) and multiples, the race's step rule (TRaceCourse), the odds
// (THorse::SetStakes), the settlement (HorseBetWinnings) and the prices
// (THorse::GetValue, THorse::SalePrice). Shared by the unit tests and
// bench_casino.
#include "app/program_constants.h"
#include "app/random.h"
#include "app/settings.h"
#include "game/life/horse.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/slot_machine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace casinoreturns {

// --- The slot machine --------------------------------------------------------------------

// For each reel, the chance that a paid spin stops it d symbols on from
// where it rested (d = 0..7). A reel rests exactly on a symbol and its spin
// draws only its own speed and length, so this is all a spin does.
using TReelShifts = std::array<std::array<double, 8>, 3>;

// Runs one reel to its stop on the machine's 16 ms step clock.
inline void RunToStop(TSlotStrip& reel, long long& clock)
{
    while (!reel.reelstopped) {
        clock += TSlotMachine::mpf;
        reel.Update(clock);
    }
}

inline TReelShifts MeasureReelShifts(int spins, std::uint64_t seed)
{
    SeedRnd(seed);
    TReelShifts shifts{};
    long long clock = 0;
    for (int r = 0; r < 3; ++r) {
        TSlotStrip reel;
        reel.SetUp(256, 0);
        for (int i = 0; i < spins; ++i) {
            const int from = reel.fruit;
            reel.Spin(r + 1, clock);
            RunToStop(reel, clock);
            shifts[static_cast<std::size_t>(r)][static_cast<std::size_t>((reel.fruit - from + 8) % 8)] += 1.0 / spins;
        }
    }
    return shifts;
}

inline std::array<int, 8> MachineMultiples()
{
    std::array<int, 8> pays{};
    for (int f = 0; f < 8; ++f) pays[static_cast<std::size_t>(f)] = TSlotMachine::Multiplier(f);
    return pays;
}

// Whether the machine keeps the stake its nudges were earned with, so that
// a nudge's win pays at that stake when the spin's is higher; without it
// every win pays at the spin's stake.
template <class TMachine>
constexpr bool KeepsNudgeStake = requires(TMachine& m) { m.nudgestake; };
inline constexpr bool kNudgesKeepTheirStake = KeepsNudgeStake<TSlotMachine>;

// The stakes of a state of the machine, 1 the highest, 0 the low one: the
// box's (the last paid spin's) and the one the nudges held or pending were
// earned with.
struct TSlotStakes {
    int box = 1, nudges = 1;
};

// The best play for a player who knows the reels: for every state after the
// reels stop (the three symbols, the nudges held, a hidden nudge pending for
// the next spin and TSlotStakes), spin again or nudge a reel, and when no
// nudge is held (the bet box shown) the stake of the next spin: the highest,
// or `low` of it (a `low` of 1 stakes the same on every spin). Chosen to
// make the most of what is paid less `charge` times what is staked, per spin
// in the long run (relative value iteration; the nudges cost no spin). With
// `charge` 0 and one stake that is the best return; no play returns its
// stakes when the best value at `charge` 1 is below nothing. Without
// `nudge` the nudges are never used.
class TSlotPlay {
public:
    static constexpr int kSpin = -1;
    TSlotPlay(const TReelShifts& shifts, const std::array<int, 8>& pays, double low = 1, double charge = 0,
              bool nudge = true)
        : low_(std::min(low, 1.0))
    {
        std::vector<std::pair<int, double>> moves[3];
        for (std::size_t r = 0; r < 3; ++r)
            for (int d = 0; d < 8; ++d) {
                const double p = shifts[r][static_cast<std::size_t>(d)];
                if (p > 0) moves[r].emplace_back(d, p);
            }
        const bool varied = low_ < 1;
        auto pay = [&](int fruit) { return static_cast<double>(pays[static_cast<std::size_t>(fruit)]); };
        std::vector<double> w(kStates, 0.0), spinValue(kStates), next(kStates);
        // What a spin leads to, by the nudges it holds, its stake and the
        // nudges' stake: first as a function of where the reels stop, then
        // summed over where they started from, one reel at a time.
        std::vector<double> after(kLayers * 512), pass(512);
        action_.assign(kStates, kSpin);
        high_.assign(kStates, 1);
        for (int iteration = 0; iteration < 5000; ++iteration) {
            for (int layer = 0; layer < kLayers; ++layer) {
                const int held = layer / 4, k = layer / 2 % 2, m = layer % 2;
                double* f = &after[static_cast<std::size_t>(layer) * 512];
                for (int x = 0; x < 8; ++x)
                    for (int y = 0; y < 8; ++y)
                        for (int z = 0; z < 8; ++z) {
                            const bool three = x == y && y == z;
                            const bool pair = !three && (x == y || y == z || x == z);
                            f[(x * 8 + y) * 8 + z] =
                                three ? pay(x) * Stake(k) + w[Index(x, y, z, 0, 0, {k, k})]
                                : pair ? w[Index(x, y, z, held, 1, {k, held == 0 ? k : std::min(m, k)})]
                                       : w[Index(x, y, z, held, 0, {k, held == 0 ? k : m})];
                        }
                for (int r = 0; r < 3; ++r) {
                    for (int i = 0; i < 512; ++i) {
                        int c[3] = {i / 64, i / 8 % 8, i % 8};
                        const int from = c[r];
                        double v = 0;
                        for (auto [d, p] : moves[r]) {
                            c[r] = (from + d) % 8;
                            v += p * f[(c[0] * 8 + c[1]) * 8 + c[2]];
                        }
                        pass[static_cast<std::size_t>(i)] = v;
                    }
                    std::copy(pass.begin(), pass.end(), f);
                }
            }
            // A spin: the held and pending nudges join, the reels move on;
            // with none held the stake may change.
            for (int i = 0; i < kStates; ++i) {
                const TState s = Decode(i);
                const int held = std::min(3, s.n + s.h);
                const int reels = (s.a * 8 + s.b) * 8 + s.c;
                auto value = [&](int k) {
                    const int layer = (held * 2 + k) * 2 + s.stakes.nudges;
                    return after[static_cast<std::size_t>(layer) * 512 + static_cast<std::size_t>(reels)] -
                           charge * Stake(k);
                };
                int k = s.stakes.box;
                if (s.n == 0) k = varied && value(0) > value(1) + 1e-12 ? 0 : 1;
                spinValue[static_cast<std::size_t>(i)] = value(k);
                high_[static_cast<std::size_t>(i)] = static_cast<signed char>(k);
            }
            // Or a nudge, which leads to a state holding one less: fewer first.
            for (int n = 0; n < 4; ++n)
                for (int i = 0; i < kStates; ++i) {
                    const TState s = Decode(i);
                    if (s.n != n) continue;
                    double best = spinValue[static_cast<std::size_t>(i)];
                    int act = kSpin;
                    const int k = s.stakes.box, m = s.stakes.nudges;
                    const int prize = kNudgesKeepTheirStake ? std::min(m, k) : k;
                    for (int r = 0; r < 3 && n > 0 && nudge; ++r) {
                        int f[3] = {s.a, s.b, s.c};
                        f[r] = (f[r] + 1) % 8;
                        const bool three = f[0] == f[1] && f[1] == f[2];
                        // With the last nudge gone and none pending, the
                        // nudges' stake is the box's again.
                        const bool none = n == 1 && s.h == 0;
                        const double v = three ? pay(f[0]) * Stake(prize) + next[Index(f[0], f[1], f[2], 0, 0, {k, k})]
                                               : next[Index(f[0], f[1], f[2], n - 1, s.h, {k, none ? k : m})];
                        if (v > best + 1e-12) {
                            best = v;
                            act = r;
                        }
                    }
                    next[static_cast<std::size_t>(i)] = best;
                    action_[static_cast<std::size_t>(i)] = static_cast<signed char>(act);
                }
            const double ref = next[Index(0, 0, 0, 0, 0, {})];
            double change = 0;
            for (std::size_t i = 0; i < w.size(); ++i) {
                // Half steps: the reels' chain may be periodic.
                const double v = 0.5 * w[i] + 0.5 * (next[i] - ref);
                change = std::max(change, std::abs(v - w[i]));
                w[i] = v;
            }
            value_ = ref;
            if (iteration > 50 && change < 1e-10) break;
        }
    }
    // kSpin, or the reel (0..2) to nudge.
    int Act(int a, int b, int c, int nudges, int hidden, TSlotStakes stakes = {}) const
    {
        return action_[Index(a, b, c, std::clamp(nudges, 0, 3), hidden ? 1 : 0, stakes)];
    }
    // The stake (1 the highest, 0 the low one) of the next spin.
    int NextStake(int a, int b, int c, int nudges, int hidden, TSlotStakes stakes = {}) const
    {
        return high_[Index(a, b, c, std::clamp(nudges, 0, 3), hidden ? 1 : 0, stakes)];
    }
    double Stake(int high) const { return high ? 1.0 : low_; }
    // What this play makes per spin in the long run: paid less `charge`
    // times staked (the highest stake 1).
    double Value() const { return value_; }

private:
    struct TState {
        int a, b, c, n, h;
        TSlotStakes stakes;
    };
    static constexpr int kStates = 512 * 4 * 2 * 4, kLayers = 4 * 4;
    static std::size_t Index(int a, int b, int c, int n, int h, TSlotStakes stakes)
    {
        return static_cast<std::size_t>(((((a * 8 + b) * 8 + c) * 4 + n) * 2 + h) * 4 + stakes.box * 2 +
                                        stakes.nudges);
    }
    static TState Decode(int i)
    {
        return {i / 2048, i / 256 % 8, i / 32 % 8, i / 8 % 4, i / 4 % 2, {i / 2 % 2, i % 2}};
    }
    double low_;
    std::vector<signed char> action_, high_;
    double value_ = 0;
};

// The best return of a play that may stake `low` of the highest stake on
// some spins and the highest on others: the charge a unit staked at which
// the best play just makes nothing (bisection; every play returns less).
inline double BestVariedReturn(const TReelShifts& shifts, const std::array<int, 8>& pays, double low, bool nudge,
                               double from = 0.05, double to = 8.0, double within = 1e-3)
{
    while (to - from > within) {
        const double mid = (from + to) / 2;
        (TSlotPlay(shifts, pays, low, mid, nudge).Value() > 0 ? from : to) = mid;
    }
    return (from + to) / 2;
}

// Stakes and prizes of a run of paid spins, the highest stake 1; also split
// by the nudges the player held for the spin (0..3).
struct TSlotTally {
    double staked = 0, paid = 0;
    std::array<double, 4> stakedHolding{}, paidHolding{};
    double Return() const { return staked > 0 ? paid / staked : 0; }
};

// `spins` paid spins on the machine's three reels with its nudge rules: a
// pair on a spin earns a hidden nudge for the next spin, at most three are
// held, a nudge's result earns none, three of a kind pays reel 1's multiple
// and clears the nudges; the stake changes only while no nudge is held (the
// bet box is hidden while one is), and wins that needed a nudge pay as
// kNudgesKeepTheirStake says. With `play` the nudges and stakes are used its
// way; without, the nudges never, the stake always the highest.
inline TSlotTally PlaySlots(long long spins, std::uint64_t seed, const TSlotPlay* play)
{
    SeedRnd(seed);
    const std::array<int, 8> pays = MachineMultiples();
    TSlotStrip reels[3];
    for (int r = 0; r < 3; ++r) reels[r].SetUp(256 + 101 * r, 0);
    long long clock = 0;
    int nudges = 0, hidden = 0;
    TSlotStakes stakes;
    TSlotTally tally;
    int holding = 0;
    auto stake = [&](int high) { return play ? play->Stake(high) : 1.0; };
    auto win = [&](int fruit, int at) {
        const double prize = pays[static_cast<std::size_t>(fruit)] * stake(at);
        tally.paid += prize;
        tally.paidHolding[static_cast<std::size_t>(holding)] += prize;
        nudges = 0;
        hidden = 0;
    };
    auto fruits = [&] { return std::array<int, 3>{reels[0].fruit, reels[1].fruit, reels[2].fruit}; };
    for (long long s = 0; s < spins; ++s) {
        if (play && nudges == 0) {
            const auto [a, b, c] = fruits();
            stakes.box = play->NextStake(a, b, c, nudges, hidden, stakes);
        }
        nudges = std::min(3, nudges + hidden);
        hidden = 0;
        holding = nudges;
        tally.staked += stake(stakes.box);
        tally.stakedHolding[static_cast<std::size_t>(holding)] += stake(stakes.box);
        for (int r = 0; r < 3; ++r) reels[r].Spin(r + 1, clock);
        // The three turn together, one machine step at a time.
        while (!(reels[0].reelstopped && reels[1].reelstopped && reels[2].reelstopped)) {
            clock += TSlotMachine::mpf;
            for (TSlotStrip& reel : reels) reel.Update(clock);
        }
        const auto [a, b, c] = fruits();
        if (a == b && b == c) {
            win(a, stakes.box);
            stakes.nudges = stakes.box;
        } else if (a == b || b == c || a == c) {
            stakes.nudges = nudges == 0 ? stakes.box : std::min(stakes.nudges, stakes.box);
            ++hidden;
        } else if (nudges == 0) {
            stakes.nudges = stakes.box;
        }
        while (play && nudges > 0) {
            const auto [x, y, z] = fruits();
            const int act = play->Act(x, y, z, nudges, hidden, stakes);
            if (act == TSlotPlay::kSpin) break;
            --nudges;
            reels[act].Nudge(clock);
            RunToStop(reels[act], clock);
            const auto [f, g, h] = fruits();
            if (f == g && g == h) {
                win(f, kNudgesKeepTheirStake ? std::min(stakes.nudges, stakes.box) : stakes.box);
                stakes.nudges = stakes.box;
            } else if (nudges == 0 && hidden == 0) {
                stakes.nudges = stakes.box;
            }
        }
    }
    return tally;
}

// --- The bookmaker -----------------------------------------------------------------------------

// The fixed step and world speed of the data folder's engine settings, read
// as the game reads them at start-up.
inline void ReadGameSpeed(const std::string& dataFolder)
{
    const std::string engine = dataFolder + "Settings/Engine.ini";
    cUpdatesPerSec = static_cast<int>(LoadVariable(engine, "cUpdatesPerSec", 10, 1000));
    cGameSpeed = LoadVariable(engine, "cGameSpeed", 10, 100);
}

// The course the stable's races run on, at the fixed step of the program's
// settings (as the race engine runs them without a model).
inline horserace::TCourse SettingsCourse()
{
    horserace::TCourse course;
    const int stepMs = cUpdatesPerSec > 0 ? 1000 / cUpdatesPerSec : 100;
    course.speedFactor = cGameSpeed * static_cast<float>(stepMs) / 1000.0f;
    return course;
}

// A pool of racehorses as a new career makes it (class 10..100, fit), whose
// form and prize money grow race by race as in the game.
class TRacePool {
public:
    explicit TRacePool(int horses)
    {
        for (int i = 1; i <= horses; ++i) {
            auto h = std::make_shared<THorse>();
            h->m_Id = i;
            h->m_Name = "Runner " + std::to_string(i);
            h->m_Strength = static_cast<float>(Rand(10, 100));
            h->m_Energy = h->m_Health = 100;
            pool_.push_back(h);
        }
    }
    // A race of 6..15 runners drawn from the pool (plus `extra`, e.g. the
    // user's horse), set up in THorse::list and, when `priced`, priced by
    // THorse::SetStakes. Returns the field, favourite first (shortest price,
    // then the book's order).
    std::vector<THorse::Ptr> SetUpRace(const THorse::Ptr& extra = nullptr, bool priced = true)
    {
        THorse::list.Clear();
        std::vector<THorse::Ptr> free = pool_;
        const int wanted = Rand(6, 15);
        for (int k = 0; k < wanted && !free.empty(); ++k) {
            const std::size_t i = static_cast<std::size_t>(Rand(0, static_cast<int>(free.size()) - 1));
            const THorse& h = *free[i];
            THorse::Create(h.m_Id, h.m_Name, h.m_Energy, h.m_Health, h.m_Strength, h.m_Form[0], h.m_Form[1],
                           h.m_Form[2], h.m_Form[3], h.m_Form[4], h.m_Prize, 0, 0)
                ->m_Racing = 1;
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (extra) {
            THorse::Ptr mine = THorse::list.Append(extra);
            mine->m_Racing = 1;
        }
        if (priced) THorse::SetStakes();
        std::vector<THorse::Ptr> field;
        for (const auto& h : THorse::list)
            if (h->m_Racing == 1) field.push_back(h);
        std::stable_sort(field.begin(), field.end(),
                         [](const THorse::Ptr& a, const THorse::Ptr& b) { return a->m_Price < b->m_Price; });
        return field;
    }
    // Runs the race set up last (lanes in the order of THorse's sort key 5,
    // as the engine does) and writes form and prize money back to the pool.
    void Run(const std::vector<THorse::Ptr>& field, const horserace::TCourse& course)
    {
        std::vector<THorse::Ptr> lanes = field;
        std::stable_sort(lanes.begin(), lanes.end(),
                         [](const THorse::Ptr& a, const THorse::Ptr& b) { return a->m_RandNo < b->m_RandNo; });
        TRaceCourse race(course.finishpost, course.speedFactor, course.nose);
        for (const auto& h : lanes) {
            h->m_Place = 0;
            race.AddRunner(h);
        }
        race.RunToEnd();
        for (const auto& h : field) {
            const int place = h->m_Place > 6 ? 0 : h->m_Place;
            for (std::size_t i = 0; i + 1 < h->m_Form.size(); ++i) h->m_Form[i] = h->m_Form[i + 1];
            h->m_Form[4] = place;
            for (const auto& p : pool_)
                if (p->m_Id == h->m_Id && p.get() != h.get()) {
                    p->m_Form = h->m_Form;
                    p->m_Prize = h->m_Prize;
                }
        }
    }
    const std::vector<THorse::Ptr>& Horses() const { return pool_; }
    // A horse leaves the pool (bought by the user).
    THorse::Ptr Take(std::size_t i)
    {
        THorse::Ptr h = pool_.at(i);
        pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
        return h;
    }
    // A sold horse joins the pool again (rested).
    void Give(const THorse::Ptr& h)
    {
        h->m_Energy = h->m_Health = 100;
        pool_.push_back(h);
    }

private:
    std::vector<THorse::Ptr> pool_;
};

// Stakes and returns of a win bet and an each-way bet of 100 on the runner
// at each favourite rank (1 the favourite .. 15).
struct TBookTally {
    std::array<double, 16> winStaked{}, winPaid{}, eachWayStaked{}, eachWayPaid{};
    std::array<int, 16> races{};
    double WinReturn(int rank) const { return winStaked[rank] > 0 ? winPaid[rank] / winStaked[rank] : 0; }
    double EachWayReturn(int rank) const
    {
        return eachWayStaked[rank] > 0 ? eachWayPaid[rank] / eachWayStaked[rank] : 0;
    }
};

inline void TallyBets(TBookTally& tally, const std::vector<THorse::Ptr>& field)
{
    const int runners = static_cast<int>(field.size());
    for (int rank = 1; rank <= runners && rank <= 15; ++rank) {
        const THorse& h = *field[static_cast<std::size_t>(rank - 1)];
        ++tally.races[static_cast<std::size_t>(rank)];
        tally.winStaked[static_cast<std::size_t>(rank)] += 100;
        tally.winPaid[static_cast<std::size_t>(rank)] +=
            static_cast<double>(HorseBetWinnings(THorse::kWin, 100, h.m_Price, h.m_Place, runners));
        tally.eachWayStaked[static_cast<std::size_t>(rank)] += 200;
        tally.eachWayPaid[static_cast<std::size_t>(rank)] +=
            static_cast<double>(HorseBetWinnings(THorse::kEachWay, 100, h.m_Price, h.m_Place, runners));
    }
}

// `fields` fields from a pool of 128 horses (the shipped 170 less the quarter
// on the market) whose form has grown over `warmUp` earlier races; each field
// priced once and run `racesEach` times.
inline TBookTally RunBook(int fields, int racesEach, int warmUp, std::uint64_t seed, const horserace::TCourse& course)
{
    SeedRnd(seed);
    TRacePool pool(128);
    for (int i = 0; i < warmUp; ++i) pool.Run(pool.SetUpRace(nullptr, false), course);
    TBookTally tally;
    for (int f = 0; f < fields; ++f) {
        const std::vector<THorse::Ptr> field = pool.SetUpRace();
        for (int r = 0; r < racesEach; ++r) {
            for (const auto& h : field) h->m_Energy = 100;
            pool.Run(field, course);
            TallyBets(tally, field);
        }
    }
    THorse::list.Clear();
    return tally;
}

// --- Buying, racing and selling ----------------------------------------------------------

// What buying horses off the market, racing them and selling them made, by
// the class the horse was bought with (0: 10-39, 1: 40-69, 2: 70-100).
struct TTradeTally {
    std::array<int, 3> horses{}, profitable{};
    std::array<double, 3> bought{}, sold{}, prizes{}, vet{}, races{};
    double Net(int band) const { return sold[band] + prizes[band] - vet[band] - bought[band]; }
    double MeanNet(int band) const { return horses[band] > 0 ? Net(band) / horses[band] : 0; }
};

inline int ClassBand(float strength)
{
    return strength < 40 ? 0 : strength < 70 ? 1 : 2;
}

// `trials` horses, one after another, each bought off the market at its
// value, entered in every race of the day it is allowed into (energy 20 or
// more), treated whenever it falls ill, kept `days` days and sold to the
// dealer. The owner's side of the rules as the game applies them: prizes at
// the line, a raced horse gains THorse::RaceClassGain and keeps the energy
// it has left, the daily upkeep (energy back while healthy, a sick horse
// weakens) and the one-in-thirty illness of a healthy horse.
inline TTradeTally TradeHorses(int trials, int days, std::uint64_t seed, const horserace::TCourse& course)
{
    SeedRnd(seed);
    TRacePool pool(128);
    for (int i = 0; i < 600; ++i) pool.Run(pool.SetUpRace(nullptr, false), course);
    TTradeTally tally;
    for (int t = 0; t < trials; ++t) {
        const int pick = Rand(0, static_cast<int>(pool.Horses().size()) - 1);
        const THorse::Ptr mine = pool.Take(static_cast<std::size_t>(pick));
        const int band = ClassBand(mine->m_Strength);
        const int paid = mine->GetValue();
        const int prizeBefore = mine->m_Prize;
        double vet = 0, races = 0;
        for (int day = 0; day < days; ++day) {
            if (mine->m_Health < 100) {
                vet += THorse::kTreatmentCost;
                mine->m_Health = 100;
            }
            for (int race = 0; race < 6; ++race) {
                if (mine->m_Energy < 20) {
                    pool.Run(pool.SetUpRace(nullptr, false), course);
                    continue;
                }
                pool.Run(pool.SetUpRace(mine, false), course);
                mine->m_Strength = std::min(mine->m_Strength + THorse::RaceClassGain(), 100.0f);
                mine->m_Energy = std::max(mine->m_Energy, 1.0f);
                ++races;
            }
            if (mine->m_Energy < 100 && mine->m_Health > 90) mine->m_Energy = std::min(mine->m_Energy + 10, 100.0f);
            if (mine->m_Health < 100) mine->m_Health -= 1;
            if (mine->m_Strength > 1 && mine->m_Health < 70) mine->m_Strength -= 1;
            if (mine->m_Health == 100 && Rand(1, 30) == 1) mine->m_Health = static_cast<float>(Rand(80, 95));
        }
        if (mine->m_Health < 100) {
            vet += THorse::kTreatmentCost;
            mine->m_Health = 100;
        }
        const int sold = THorse::SalePrice(mine->GetValue());
        const double prizes = mine->m_Prize - prizeBefore;
        ++tally.horses[band];
        tally.bought[band] += paid;
        tally.sold[band] += sold;
        tally.prizes[band] += prizes;
        tally.vet[band] += vet;
        tally.races[band] += races;
        if (sold + prizes - vet > paid) ++tally.profitable[band];
        THorse::list.Clear();
        pool.Give(mine);
    }
    THorse::list.Clear();
    return tally;
}

} // namespace casinoreturns
