/*
 * Keeps a pool of race horses in the database and runs the betting and the stable trade around it.
 * The selections load rows of the horse table into the shared list; runners are flagged there,
 * SetStakes prices them from simulated trial races, and SaveField stores the field so that
 * LoadField can bring back the same runners and prices. A bet moves cash at once and is held both
 * on the loaded horse and in racefield, so the two must stay in step. UpdateData writes a horse's
 * race result back, and DoDailyUpdate handles recovery and illness from day to day.
 */
#include "game/life/horse.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/model/currency.h"
#include "game/model/news_item.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <vector>

namespace {

// SetUpHorseDatabase inserts by position, so the column order here must match its values. owned is
// -1 for a horse on sale, 0 for the race pool and 1 for the user's; form1 is the oldest result and
// form5 the latest.
constexpr const char* kCreateHorse =
    "CREATE TABLE horse (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name TEXT, energy FLOAT, health FLOAT, "
    "strength FLOAT, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER, form5 INTEGER, prize INTEGER, "
    "owned INTEGER, lastran INTEGER)";

// The game date as a Julian day number, so SQL can compare lastran as a plain integer.
int Today()
{
    return TDateTime::Conv_Date2Julian(dateGame);
}

// One object per row of a prepared selection of whole horse rows.
void CreateFromRows(TStatement& st)
{
    while (st.Ok() && st.Next())
        THorse::Create(st.Int("id"), st.Text("name"), static_cast<float>(st.Double("energy")),
                       static_cast<float>(st.Double("health")), static_cast<float>(st.Double("strength")),
                       st.Int("form1"), st.Int("form2"), st.Int("form3"), st.Int("form4"), st.Int("form5"),
                       st.Int("prize"), st.Int("owned"), st.Int("lastran"));
}

// Only clear == 1 empties the list. Any other value adds to what is loaded, which is how LoadField
// and RefreshStableList combine several selections.
void BeginSelection(const char* name, int clear)
{
    AppLog(std::string(name) + IntToText(clear));
    if (clear == 1 && THorse::list.Exists()) THorse::list.Clear();
}

// Reads the first column of each row; a statement that is not Ok gives an empty vector.
std::vector<int> Ids(TStatement st)
{
    std::vector<int> ids;
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    return ids;
}

// count ids drawn from the candidates in a random order of the game's
// generator (a seed repeats the day's fields).
std::vector<int> DrawIds(std::vector<int> ids, int count)
{
    std::vector<int> out;
    while (!ids.empty() && static_cast<int>(out.size()) < count) {
        const std::size_t i = static_cast<std::size_t>(Rand(0, static_cast<int>(ids.size()) - 1));
        out.push_back(ids[i]);
        // Taken out so that no horse is drawn twice; with fewer candidates than count, all of them
        // come back.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

std::string HorseName(int id)
{
    return GetDatabaseString("name", "horse", id);
}

bool HorseTableExists()
{
    return DatabaseHasTable("horse");
}

// Mixes one more number into a seed (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value)
{
    // Unsigned sums and products wrap by definition, so the same inputs give the same seed on
    // every platform.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL + value;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The raw bits rather than a rounded number, so even a tiny difference in strength or energy
// counts in the seed.
std::uint64_t FloatBits(float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// id is the horse's id, and being the primary key it allows one row per horse; the upsert in
// BetOnHorse relies on that.
constexpr const char* kCreateRaceField =
    "CREATE TABLE IF NOT EXISTS racefield (id INTEGER UNIQUE NOT NULL PRIMARY KEY, raceno INTEGER, year INTEGER, "
    "month INTEGER, day INTEGER, price INTEGER, bettype INTEGER, betamount INTEGER)";

} // namespace

// Each object made takes one draw from the game's generator, so the number of horses loaded shifts
// the draws that follow.
THorse::THorse() : m_RandNo(Rand(1, 1000)) {}

void THorse::SetUpHorseDatabase(const std::string& file)
{
    AppLog("SetUpHorseDatabase");
    const std::string path = file.empty() ? gAppLoc + "Media/Horse/Horse.ini" : file;
    std::vector<std::string> lines;
    const bool read = ReadTextLines(path, lines);
    std::vector<std::string> names;
    // Trimming serves only the test for blank lines; the name is stored as read.
    for (const std::string& line : lines)
        if (!TextTrim(line).empty()) names.push_back(line);
    if (names.empty()) {
        // The pool stays as it is; a career without a table gets an empty one.
        AppLog(std::string(read ? "The horse file has no names: " : "Could not open the horse file: ") + path +
                   (HorseTableExists() ? " (the horses stay as they were)" : " (the career starts without horses)"),
               LOG_ERROR);
        if (!HorseTableExists()) db.Query(kCreateHorse);
        SetUpHorsesForSale();
        return;
    }
    {
        // Rebuilding the table numbers the ids from 1 without gaps, which the draw in
        // SetUpHorsesForSale relies on. Horses the user owned go with the old table.
        TDbBatch batch;
        db.Query("DROP TABLE IF EXISTS horse");
        db.Query(kCreateHorse);
        // NULL lets SQLite number the id. A horse starts with full energy and health, a strength
        // of 10 to 100 and no form; lastran 0 lies before any game day, so it can run at once.
        for (const std::string& name : names)
            db.Execute("INSERT INTO horse VALUES(NULL, ?, 100, 100, ?, 0, 0, 0, 0, 0, 0, 0, 0)", name, Rand(10, 100));
    }
    SetUpHorsesForSale();
}

void THorse::SetUpHorsesForSale()
{
    AppLog("SetUpHorsesForSale");
    {
        TDbBatch batch;
        // Horses left unsold return to the race pool first; the user's own (owned 1) are not
        // touched.
        db.Execute("UPDATE horse SET owned = 0 WHERE owned = -1");
    }
    int n = 0;
    {
        TStatement st = db.Prepare("SELECT count() FROM horse");
        if (st.Next()) n = st.Int(0);
    }
    TDbBatch batch;
    // A draw that hits an id already on sale or owned changes nothing, so a quarter is the upper
    // limit: 40 horses give at most 10 on sale.
    for (int i = 0; i < n / 4; ++i) db.Execute("UPDATE horse SET owned = -1 WHERE owned = 0 AND id = ?", Rand(1, n));
}

void THorse::SelectRunners(int clear, int count)
{
    BeginSelection("SelectRunners:", clear);
    // A horse that has already run today is left out. The order by id matters: it makes the same
    // seed draw the same runners.
    const std::vector<int> candidates =
        Ids(db.Prepare("SELECT id FROM horse WHERE owned = 0 AND lastran < ? ORDER BY id", Today()));
    for (int id : DrawIds(candidates, count)) {
        TStatement st = db.Prepare("SELECT * FROM horse WHERE id = ?", id);
        CreateFromRows(st);
    }
    // Pool horses are entered at once, while the user's own and those on sale are not entered
    // here.
    for (const auto& horse : list)
        if (horse->m_Owned == 0) horse->m_Racing = 1;
}

void THorse::SelectSellers(int clear)
{
    BeginSelection("SelectSellers:", clear);
    TStatement st = db.Prepare("SELECT * FROM horse WHERE owned = -1");
    CreateFromRows(st);
}

void THorse::SelectOwned(int clear)
{
    BeginSelection("SelectOwned:", clear);
    TStatement st = db.Prepare("SELECT * FROM horse WHERE owned = 1");
    CreateFromRows(st);
}

// Race entry, price and bet are not part of a horse row, so a reloaded horse comes back without
// them; RefreshStableList and LoadField put back what they need.
THorse::Ptr THorse::Create(int id, const std::string& name, float energy, float health, float strength, int form1,
                           int form2, int form3, int form4, int form5, int prize, int owned, int lastran)
{
    auto horse = std::make_shared<THorse>();
    horse->m_Id = id;
    horse->m_Name = name;
    horse->m_Energy = energy;
    horse->m_Health = health;
    horse->m_Strength = strength;
    horse->m_Form = {form1, form2, form3, form4, form5};
    horse->m_Prize = prize;
    horse->m_Owned = owned;
    horse->m_LastRan = lastran;
    return list.Append(horse);
}

// Takes the highest id as the count, which agrees with the number of rows while the ids run from 1
// without gaps; an empty table gives 0.
int THorse::CountHorsesInDatabase()
{
    TStatement st = db.Prepare("SELECT id FROM horse ORDER BY id DESC");
    return st.Next() ? st.Int(0) : 0;
}

int THorse::CountHorsesOwnedInDatabase()
{
    TStatement st = db.Prepare("SELECT count() FROM horse WHERE owned = 1");
    return st.Next() ? st.Int(0) : 0;
}

int StableSize()
{
    return GetDatabaseInt("stablesize", "gamedata", 1);
}

// Returns 1 only when the horse was bought; a full stable, a declined question or a refused
// payment returns 0 with nothing changed.
int THorse::BuyHorse(int id)
{
    if (CountHorsesOwnedInDatabase() >= StableSize()) {
        Screens().DoMessage("CMESSAGE_STABLE_NOROOM", "", "", 0);
        return 0;
    }
    const int value = GetValueFunc(id);
    if (Screens().Message("CMESSAGE_BUYHORSE", "", HorseName(id), value) != 1) return 0;
    // Ownership changes only after the cash is taken, so a refused payment leaves the horse on
    // sale.
    if (UpdateCash(-value, 1) != 1) return 0;
    UpdateDatabaseInt("horse", "owned", 1, id);
    RefreshStableList();
    return 1;
}

// Half the value, cut to a whole number: a horse bought for 750000 and sold again unchanged brings
// 375000.
int THorse::SalePrice(int value)
{
    return value / 2;
}

float THorse::RaceClassGain()
{
    // Tenths of a class point: a horse raced all year gains some 40, not
    // the whole range, so a weak horse bought cheap is not sold dear.
    return static_cast<float>(Rand(1, 3)) / 10.0f;
}

int THorse::SellHorse(int id)
{
    // The value comes from the loaded list, so it has to be read before the refresh takes the
    // horse out of it.
    const int value = SalePrice(GetValueFunc(id));
    if (Screens().Message("CMESSAGE_SELLHORSE", "", HorseName(id), value) != 1) return 0;
    // A sold horse goes to the race pool (0), not back on sale (-1), so it may turn up as a runner
    // in later races.
    UpdateDatabaseInt("horse", "owned", 0, id);
    UpdateCash(value, 0);
    RefreshStableList();
    return 1;
}

int THorse::TreatHorse(int id)
{
    // The exact comparison works because treatment and the cap in ValidateHorseData both store 100
    // itself, which a float holds exactly.
    if (GetDatabaseFloat("health", "horse", id) == 100.0f) {
        Screens().DoMessage("CMESSAGE_HORSENOTSICK", "", HorseName(id), 0);
        return 0;
    }
    if (Screens().Message("CMESSAGE_TREATHORSE", "", HorseName(id), kTreatmentCost) != 1) return 0;
    if (UpdateCash(-kTreatmentCost, 1) != 1) return 0;
    {
        TDbBatch batch;
        db.Execute("UPDATE horse SET health = 100 WHERE id = ?", id);
    }
    RefreshStableList();
    return 1;
}

void THorse::RaceHorse(int id)
{
    for (const auto& horse : list)
        if (horse->m_Id == id) horse->m_Racing = 1;
    // One more runner changes the chances of the others, so the whole field is priced again.
    SetStakes();
}

// Searches the loaded list, not the table; a horse that is not loaded counts as 0.
int THorse::GetValueFunc(int id)
{
    int value = 0;
    for (const auto& horse : list)
        if (horse->m_Id == id) value = horse->GetValue();
    return value;
}

void THorse::RefreshStableList()
{
    // The user's entered horse keeps its place, odds and bet in the race:
    // dropping them would lose the stake on it.
    struct TEntry {
        int racing, price, betType, betAmount;
    };
    std::map<int, TEntry> entries;
    auto& items = list.Items();
    for (const Ptr& h : items)
        if (h->m_Owned == 1 && h->m_Racing != 0) entries[h->m_Id] = {h->m_Racing, h->m_Price, h->m_BetType, h->m_BetAmount};
    // Horses owned and on sale are both dropped and read again, because a purchase moves a horse
    // from one group to the other. Pool runners stay as loaded, hence the selections below with
    // clear 0.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Ptr& h) { return h->m_Owned == 1 || h->m_Owned == -1; }),
                items.end());
    SelectOwned(0);
    SelectSellers(0);
    for (const Ptr& h : list) {
        const auto e = entries.find(h->m_Id);
        // Only a horse that is still the user's gets its entry back; a newly bought one starts
        // outside the race.
        if (h->m_Owned != 1 || e == entries.end()) continue;
        h->m_Racing = e->second.racing;
        h->m_Price = e->second.price;
        h->m_BetType = e->second.betType;
        h->m_BetAmount = e->second.betAmount;
    }
}

void THorse::SetStakes()
{
    m_SortBy = kByValue;
    list.Sort(false);
    // The field in id order, so the same field is priced the same however
    // the list stands; its seed comes from the field alone, so a seed repeats
    // the odds and the game's generator is left as it was.
    std::vector<THorse*> runners;
    for (const auto& horse : list) {
        // Reset for the whole list, so a horse outside the race does not keep an old price.
        horse->m_Price = 0;
        if (horse->m_Racing == 1) runners.push_back(horse.get());
    }
    if (runners.empty()) return;
    std::stable_sort(runners.begin(), runners.end(),
                     [](const THorse* a, const THorse* b) { return a->m_Id < b->m_Id; });
    std::uint64_t seed = Mix(0, runners.size());
    for (const THorse* h : runners) {
        seed = Mix(seed, static_cast<std::uint64_t>(h->m_Id));
        seed = Mix(Mix(seed, FloatBits(h->m_Strength)), FloatBits(h->m_Energy));
    }
    const std::vector<const THorse*> field(runners.begin(), runners.end());
    const auto counts = PlaceCounts(field, OddsCourse(), kOddsRaces, seed);
    // counts[i] belongs to runners[i], since field was copied in the same id order.
    for (std::size_t i = 0; i < runners.size(); ++i)
        runners[i]->m_Price = PriceFromCounts(counts[i], kOddsRaces, static_cast<int>(runners.size()));
}

horserace::TCourse THorse::OddsCourse()
{
    if (oddsCourseSet_) return oddsCourse_;
    // The fixed step the program runs at (update_time = 1000 / steps a second).
    horserace::TCourse course;
    // At 25 updates a second the step is 1000 / 25 = 40 ms, which at a cGameSpeed of 1 makes a
    // speed factor of 0.04. The 100 ms case avoids a division by zero, and the floor of 0.01 keeps
    // the factor above zero.
    const int stepMs = cUpdatesPerSec > 0 ? 1000 / cUpdatesPerSec : 100;
    course.speedFactor = std::max(cGameSpeed * static_cast<float>(stepMs) / 1000.0f, 0.01f);
    return course;
}

// From here on OddsCourse returns this course instead of the computed one, with the same floor on
// its speed factor.
void THorse::SetOddsCourse(const horserace::TCourse& course)
{
    oddsCourse_ = course;
    oddsCourse_.speedFactor = std::max(course.speedFactor, 0.01f);
    oddsCourseSet_ = true;
}

// Runs the field through the given number of trial races with Stride and counts, for each runner,
// how often it came first to fourth: counts[r][0] holds the wins of runner r. The result depends
// only on the arguments, as the random numbers come from a generator seeded here.
std::vector<std::array<int, 4>> THorse::PlaceCounts(const std::vector<const THorse*>& field,
                                                    const horserace::TCourse& course, int races, std::uint64_t seed)
{
    const int n = static_cast<int>(field.size());
    std::vector<std::array<int, 4>> counts(field.size(), std::array<int, 4>{});
    if (n == 0) return counts;
    TRandom random(seed);
    // Only the first four places are paid, so a trial race ends with them.
    const int placesWanted = std::min(n, 4);
    // Ends a trial race whose runners do not finish; places still open by then are not counted.
    constexpr int kMostSteps = 200000;
    std::vector<int> lane(field.size());
    std::vector<float> energy(field.size()), speed(field.size()), z(field.size());
    std::vector<int> placed(field.size());
    for (int race = 0; race < races; ++race) {
        // The runners take their lanes in a random order and start staggered,
        // as in CreateGameObjects and TRaceCourse::AddRunner.
        std::iota(lane.begin(), lane.end(), 0);
        // A shuffle from the back: each lane swaps with itself or an earlier one, which makes all
        // orders equally likely.
        for (int i = n - 1; i > 0; --i)
            std::swap(lane[static_cast<std::size_t>(i)], lane[static_cast<std::size_t>(random.Rand(0, i))]);
        for (int l = 0; l < n; ++l) {
            // l is the lane and r the runner standing in it. Energy, speed and position are kept
            // by runner, so the shuffle changes only who draws and moves first.
            const std::size_t r = static_cast<std::size_t>(lane[static_cast<std::size_t>(l)]);
            energy[r] = field[r]->m_Energy;
            speed[r] = horserace::kMinSpeed;
            z[r] = static_cast<float>(random.Rand(horserace::kStartFirst, horserace::kStartLast));
            placed[r] = 0;
        }
        int place = 1;
        for (int step = 0; step < kMostSteps && place <= placesWanted; ++step)
            for (int l = 0; l < n; ++l) {
                const std::size_t r = static_cast<std::size_t>(lane[static_cast<std::size_t>(l)]);
                // Stride stands first in the condition, so a runner already placed still moves and
                // draws its random numbers; placed then keeps it from taking a second place.
                // Within one step the lower lane gets the better place.
                if (horserace::Stride(random, course, field[r]->m_Strength, energy[r], speed[r], z[r]) &&
                    placed[r] == 0) {
                    placed[r] = place;
                    // The limit on places is tested only between steps, so a fifth runner can
                    // still finish in the last step; this check keeps it out of the four counters.
                    if (place <= 4) ++counts[r][static_cast<std::size_t>(place - 1)];
                    ++place;
                }
            }
    }
    return counts;
}

// Finds the longest price at which neither a win bet nor an each-way bet pays back more than the
// book allows. Say kBookKeeps were 0.2 and a runner among 8 had 24 wins, 20 seconds and 18 thirds
// in 100 races: win is 25 / 101, so byWin is about 2.2; placed is 0.62 and shares 41 / 101, so
// byEachWay is about 2.4. The lower, cut, gives 2/1.
int THorse::PriceFromCounts(const std::array<int, 4>& counts, int races, int runners)
{
    if (races <= 0) return 0;
    const double n = races, keeps = 1.0 - kBookKeeps;
    // Must agree with HorseBetWinnings, which pays a fourth place only with more than 10 runners.
    const bool fourthPaid = runners > 10;
    // The chances are taken as if each runner had done one better than it did
    // in the trial races: a runner that seldom won is never priced long on
    // the luck of the trials.
    const double win = (counts[0] + 1.0) / (n + 1);
    const double placed = (counts[0] + counts[1] + counts[2] + (fourthPaid ? counts[3] : 0)) / n;
    const double shares =
        (counts[0] + counts[1] / 2.0 + counts[2] / 3.0 + (fourthPaid ? counts[3] / 4.0 : 0.0) + 1.0) / (n + 1);
    // A win bet at p/1 pays back (p + 1) x win of its stake; an each-way bet
    // (twice the amount) pays back the amount for a place plus p / place of
    // it, so (placed + p x shares) / 2.
    const double byWin = keeps / win - 1;
    const double byEachWay = (2 * keeps - placed) / shares;
    double price = std::floor(std::min(byWin, byEachWay));
    // A strong favourite can come out below zero. It is then priced 0/1, at which a winning bet
    // returns just the amount.
    price = std::clamp(price, 0.0, static_cast<double>(kLongestPrice));
    // Long prices go in steps of five: 23 becomes 20 and 38 becomes 35.
    if (price > 20) price = std::floor(price / 5) * 5;
    return static_cast<int>(price);
}

THorse::Ptr THorse::Find(int id)
{
    for (const auto& horse : list)
        if (horse->m_Id == id) return horse;
    return nullptr;
}

// A horse carries one bet at a time: a new bet replaces the old one, and an amount of 0 only
// cancels it. Returns 1 once the horse is found, even when the cash for the new stake was refused;
// the horse is then left without a bet.
int THorse::BetOnHorse(int id, int betType, int amount)
{
    AppLog("BetOnHorse:" + IntToText(id) + " Type:" + IntToText(betType) + " Amount:" + IntToText(amount));
    if (amount < 0) {
        AppLog("BetOnHorse: a negative amount refused", LOG_ERROR);
        return 0;
    }
    const Ptr horse = Find(id);
    if (!horse) return 0;
    const bool rows = FieldTableUsable();
    // The refund, the new stake and the bet's row go in together.
    TDbBatch batch;
    // The refund comes first, so the old stake can help to pay for the new one.
    if (horse->m_BetType != kNoBet) UpdateCash(horse->Stake(), 0);
    horse->m_BetType = kNoBet;
    horse->m_BetAmount = 0;
    if (amount != 0) {
        // Each way is two bets of the same amount: 50 each way costs 100. The long long keeps the
        // doubling from overflowing an int.
        const long long stake = betType == kEachWay ? 2LL * amount : amount;
        if (UpdateCash(-stake, 1) == 1) {
            horse->m_BetType = betType == kEachWay ? kEachWay : kWin;
            horse->m_BetAmount = amount;
        }
    }
    // If the horse already has a row, only its bet changes; price, race number and date stay as
    // they were saved.
    if (rows)
        db.Execute("INSERT INTO racefield VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                   "bettype = excluded.bettype, betamount = excluded.betamount",
                   horse->m_Id, raceno, dateRace.Year, dateRace.Month, dateRace.Day, horse->m_Price, horse->m_BetType,
                   horse->m_BetAmount);
    return 1;
}

bool THorse::FieldTableUsable()
{
    // Only a career has the race row; the world database is never written.
    if (!db.IsOpen() || !DatabaseHasTable("racedata")) return false;
    EnsureFieldTable();
    return true;
}

void THorse::EnsureFieldTable()
{
    if (!DatabaseHasTable("racefield")) db.Query(kCreateRaceField);
}

void THorse::SaveField(int raceNumber, const TDateTime& date)
{
    if (!FieldTableUsable()) return;
    TDbBatch batch;
    // The table holds one race at a time, so the old field goes before the new one is written, in
    // the same batch.
    db.Query("DELETE FROM racefield");
    for (const auto& horse : list)
        if (horse->m_Racing == 1)
            db.Execute("INSERT OR REPLACE INTO racefield VALUES(?, ?, ?, ?, ?, ?, ?, ?)", horse->m_Id, raceNumber,
                       date.Year, date.Month, date.Day, horse->m_Price, horse->m_BetType, horse->m_BetAmount);
}

bool THorse::LoadField(int raceNumber, const TDateTime& date)
{
    if (!FieldTableUsable()) return false;
    std::map<int, int> prices;
    {
        TStatement st = db.Prepare("SELECT id, price FROM racefield WHERE raceno = ? AND year = ? AND month = ? "
                                   "AND day = ? ORDER BY id",
                                   raceNumber, date.Year, date.Month, date.Day);
        while (st.Ok() && st.Next()) prices[st.Int(0)] = st.Int(1);
    }
    // Without a stored field for this very race and date the loaded list is left as it is, and the
    // caller learns that there is nothing to resume.
    if (prices.empty()) return false;
    AppLog("LoadField: race " + IntToText(raceNumber) + " with " + IntToText(static_cast<int>(prices.size())) +
           " runners as drawn");
    // Runners and prices are brought back, but bets are not: open stakes return to the user and
    // the rows stay with their bets cleared.
    RefundOpenBets();
    if (list.Exists()) list.Clear();
    for (const auto& [id, price] : prices) {
        // Only horses still in the pool are loaded here; one that has been bought or put on sale
        // since comes in through the selections below.
        TStatement st = db.Prepare("SELECT * FROM horse WHERE id = ? AND owned = 0", id);
        CreateFromRows(st);
    }
    // Has to run before the sellers and the user's horses are added, or they would all be entered
    // too.
    for (const auto& horse : list) horse->m_Racing = 1;
    SelectSellers(0);
    SelectOwned(0);
    for (const auto& horse : list) {
        const auto p = prices.find(horse->m_Id);
        if (p == prices.end()) continue;
        // The user's horse runs again if it was part of the stored field. One now on sale gets
        // neither an entry nor a price.
        if (horse->m_Owned == 1) horse->m_Racing = 1;
        if (horse->m_Racing == 1) horse->m_Price = p->second;
    }
    return true;
}

// Deletes the rows without paying anything back, so open bets must be settled or refunded before.
void THorse::ClearField()
{
    if (!FieldTableUsable()) return;
    TDbBatch batch;
    db.Query("DELETE FROM racefield");
}

// Returns the sum that was really paid back; a stake whose cash update did not succeed is not
// counted.
long long THorse::RefundOpenBets()
{
    long long total = 0;
    TDbBatch batch;
    if (FieldTableUsable()) {
        // The bets are gathered first and paid once the statement is closed, so cash is not
        // written while racefield is still being read.
        std::vector<std::pair<int, long long>> open;
        {
            TStatement st = db.Prepare("SELECT id, bettype, betamount FROM racefield WHERE bettype <> ? AND "
                                       "betamount > 0 ORDER BY id",
                                       kNoBet);
            while (st.Ok() && st.Next())
                open.emplace_back(st.Int(0), (st.Int(1) == kEachWay ? 2 : 1) * st.Int64(2));
        }
        for (const auto& [id, stake] : open) {
            AppLog("The bet on horse " + IntToText(id) + " comes back: its race was not run (" +
                   std::to_string(stake) + ")");
            if (UpdateCash(stake, 0) == 1) total += stake;
        }
        // Cleared in the same batch as the refunds, so a second call finds nothing left to pay.
        db.Execute("UPDATE racefield SET bettype = ?, betamount = 0", kNoBet);
    } else {
        // No career table: the loaded horses hold the only record.
        for (const auto& horse : list)
            if (horse->m_BetType != kNoBet && UpdateCash(horse->Stake(), 0) == 1) total += horse->Stake();
    }
    // The loaded horses are cleared as well; otherwise the next BetOnHorse would refund the same
    // stake again.
    for (const auto& horse : list) {
        horse->m_BetType = kNoBet;
        horse->m_BetAmount = 0;
    }
    return total;
}

int THorse::DoDailyUpdate()
{
    if (!HorseTableExists()) return 0;
    {
        TDbBatch batch;
        // Sees health before the day's loss: a horse at 91 still gains 10 energy, then drops to 90
        // and gains no more until it is treated.
        db.Query("UPDATE horse SET energy = energy + 10 WHERE energy < 100 And health > 90");
        db.Query("UPDATE horse SET health = health - 1 WHERE health < 100");
        // Runs after the loss of health, so a horse going from 70 to 69 loses strength on the same
        // day.
        db.Query("UPDATE horse SET strength = strength - 1 WHERE strength > 1 And health < 70");
    }
    // Brings overshoots back into range, such as energy 95 + 10 = 105.
    ValidateHorseData();
    // Only a healthy horse of the user's can fall ill: without one there is
    // nothing to draw for, and the day's other draws stay as they were.
    const std::vector<int> healthy = Ids(db.Prepare("SELECT id FROM horse WHERE owned = 1 AND health = 100 ORDER BY id"));
    // The chance is one in 30 for the day, however many horses are healthy, and at most one of
    // them falls ill.
    if (healthy.empty() || Rand(1, 30) != 1) return 0;
    const int id = DrawIds(healthy, 1).front();
    {
        TDbBatch batch;
        // Anything below 100 starts the daily loss of health, and 90 or less also stops the
        // recovery of energy.
        db.Execute("UPDATE horse SET health = ? WHERE id = ?", Rand(80, 95), id);
    }
    TNewsItem::Create(5, "CNEWS_HORSE_SICK", 0, 0, 0, 0, nullptr, 0, 0, id, 3, 0.0f, "", 1);
    return 1;
}

// Holds energy, health and strength of the whole table within 1..100, so the callers can add and
// subtract first and limit afterwards.
void THorse::ValidateHorseData()
{
    TDbBatch batch;
    db.Query("UPDATE horse SET energy = 1 WHERE energy < 1");
    db.Query("UPDATE horse SET health = 1 WHERE health < 1");
    db.Query("UPDATE horse SET strength = 1 WHERE strength < 1");
    db.Query("UPDATE horse SET energy = 100 WHERE energy > 100");
    db.Query("UPDATE horse SET health = 100 WHERE health > 100");
    db.Query("UPDATE horse SET strength = 100 WHERE strength > 100");
}

// Strength, recent form and health make the price. With strength 60, a first and a third place in
// the form and health 90: 250000 + 600000 + 100000 + 60000 - 10000 = 1000000.
int THorse::GetValue() const
{
    long long value = 250000 + 10000LL * static_cast<int>(m_Strength);
    for (int place : m_Form) {
        constexpr int kByPlace[] = {0, 100000, 80000, 60000, 40000, 20000, 10000};
        // A 0 in the form stands for no paid result and adds nothing; the test also keeps the
        // index inside the table.
        if (place >= 1 && place <= 6) value += kByPlace[place];
    }
    value -= 1000LL * static_cast<int>(100.0f - m_Health);
    // The lower bound matters for weak, sick horses: strength 1 and health 1 come to 161000 and
    // are raised to 250000.
    return static_cast<int>(std::clamp(value, 250000LL, 3000000LL));
}

std::string THorse::GetValueString() const
{
    return TCurrency::GetStringShort(OpCurrency, GetValue());
}

// Shows the amount as it was bet, not the stake: 50 each way reads as 50 although it cost 100.
std::string THorse::GetBetString() const
{
    if (m_BetType == kNoBet) return "";
    return TCurrency::GetStringShort(OpCurrency, m_BetAmount) + " " +
           GetLocaleText(m_BetType == kEachWay ? "tla_EachWay" : "tla_Win");
}

std::string THorse::GetEnergyString() const
{
    return IntToText(static_cast<int>(m_Energy)) + "%";
}

std::string THorse::GetHealthString() const
{
    return IntToText(static_cast<int>(m_Health)) + "%";
}

// Oldest result first, so the latest race stands at the right end, as in 0-0-3-1-2.
std::string THorse::GetFormString() const
{
    std::string s;
    for (std::size_t i = 0; i < m_Form.size(); ++i) s += (i ? "-" : "") + IntToText(m_Form[i]);
    return s;
}

std::string THorse::GetPrizeString() const
{
    return IntToText(m_Prize);
}

std::string THorse::GetPriceString() const
{
    return IntToText(m_Price) + "/1";
}

// Must equal what BetOnHorse took from the cash, since refunds are paid from it.
long long THorse::Stake() const
{
    if (m_BetType == kNoBet) return 0;
    return m_BetType == kEachWay ? 2LL * m_BetAmount : m_BetAmount;
}

long long THorse::Winnings(int runners) const
{
    return HorseBetWinnings(m_BetType, m_BetAmount, m_Price, m_Place, runners);
}

// What the bet pays back in total, 0 when it is lost. With 100 at 6/1, a win bet on the winner
// pays 700. Each way, which cost 200, pays 700 for first, 400 for second, 300 for third and, with
// more than 10 runners, 250 for fourth.
long long HorseBetWinnings(int betType, long long amount, int price, int place, int runners)
{
    const long long odds = amount * price;
    if (betType == THorse::kWin) return place == 1 ? amount + odds : 0;
    if (betType != THorse::kEachWay) return 0;
    switch (place) {
    case 1: return amount + odds;
    case 2: return amount + odds / 2;
    case 3: return amount + odds / 3;
    case 4: return runners > 10 ? amount + odds / 4 : 0;
    default: return 0;
    }
}

void THorse::UpdateData()
{
    // Pool horses are fresh again for their next race. A horse outside the pool keeps the energy
    // and health the race left it with and gains a little strength instead, up to 100.
    if (m_Owned == 0) {
        m_Energy = 100;
        m_Health = 100;
    } else {
        m_Strength = std::min(m_Strength + RaceClassGain(), 100.0f);
    }
    // Places behind the sixth are stored as 0, which GetValue gives no money for.
    const int place = m_Place > 6 ? 0 : m_Place;
    {
        TDbBatch batch;
        db.Execute("UPDATE horse SET energy = ?, health = ?, strength = ? WHERE id = ?", DbFloat(m_Energy),
                   DbFloat(m_Health), DbFloat(m_Strength), m_Id);
        // SQL reads all right-hand sides from the old row, so one statement shifts the form:
        // 1-2-3-4-5 becomes 2-3-4-5-5. It must come before the next statement, which overwrites
        // the last entry with the new place.
        db.Execute("UPDATE horse SET form1 = form2, form2 = form3, form3 = form4, form4 = form5 WHERE id = ?", m_Id);
        // Today's date in lastran keeps the horse out of SelectRunners until the next game day.
        db.Execute("UPDATE horse SET form5 = ?, prize = ?, lastran = ? WHERE id = ?", place, m_Prize, Today(), m_Id);
    }
    ValidateHorseData();
}

int THorse::Compare(const THorse& other) const
{
    if (&other == this) return 0;
    // Uses only the less-than operator, so one helper serves whole numbers, floats and names.
    auto order = [](auto mine, auto theirs) { return mine < theirs ? -1 : (theirs < mine ? 1 : 0); };
    int c = 0;
    // Equal strength is settled by name and equal value by strength; ties in place or random
    // number stay ties.
    switch (m_SortBy) {
    case kByRandNo: c = order(m_RandNo, other.m_RandNo); break;
    case kByPlace: c = order(m_Place, other.m_Place); break;
    case kByStrength:
        c = order(m_Strength, other.m_Strength);
        if (c == 0) c = order(m_Name, other.m_Name);
        break;
    case kByValue:
        c = order(GetValue(), other.GetValue());
        if (c == 0) c = order(m_Strength, other.m_Strength);
        break;
    // With any other sort key all horses count as equal.
    default: return 0;
    }
    return c;
}
