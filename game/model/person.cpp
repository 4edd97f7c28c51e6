/*
 * Moves persons between the career's tables, the person store and memory. A row is read into plain
 * values, the store's changed numbers are laid over them, and the Create functions make a shared
 * object of the result, repair its abilities and append it to the list; only CreateDummy skips the
 * row and the list. Health, contract and statistics are loaded separately through
 * SelectExtraTablesAll, which the single-person loaders call with a list of one. Saving goes table
 * by table, in a transaction of its own or in one the caller holds. The column arrays drive the
 * loading and saving loops by index, so their orders must agree.
 */
#include "game/model/person.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/person_writes.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/row_reader.h"
#include "game/worldcore/row_update.h"

#include <cmath>

namespace {

// The sixteen skills in column order; the float columns add "F".
const char* const kSkillColumns[16] = {"tackling", "shooting", "passing", "heading", "crossing", "dribbling",
                                       "setpiece", "weakfoot", "flair",   "control",  "pace",      "acceleration",
                                       "strength", "stamina",  "positioning", "vision"};
// Index i must mean the same skill here, in kSkillColumns, in kCoachSkills and in Abilities():
// index 3 is headingF, heading, m_CoachAbHeading and m_AbHeadingF. A swap in one of them would
// load and save numbers under the wrong skill without any error.
const char* const kSkillColumnsF[16] = {"tacklingF", "shootingF", "passingF", "headingF", "crossingF", "dribblingF",
                                        "setpieceF", "weakfootF", "flairF",   "controlF",  "paceF",      "accelerationF",
                                        "strengthF", "staminaF",  "positioningF", "visionF"};

// The integer skill columns belong to the coaching abilities, the F columns to the playing
// abilities. Pointers to members let FromRow and UpdateDatabase reach these fields in a loop.
int TPerson::*const kCoachSkills[16] = {
    &TPerson::m_CoachAbTackling, &TPerson::m_CoachAbShooting,    &TPerson::m_CoachAbPassing,
    &TPerson::m_CoachAbHeading,  &TPerson::m_CoachAbCrossing,    &TPerson::m_CoachAbDribbling,
    &TPerson::m_CoachAbSetPiece, &TPerson::m_CoachAbWeakFoot,    &TPerson::m_CoachAbFlair,
    &TPerson::m_CoachAbControl,  &TPerson::m_CoachAbPace,        &TPerson::m_CoachAbAcceleration,
    &TPerson::m_CoachAbStrength, &TPerson::m_CoachAbStamina,     &TPerson::m_CoachAbPositioning,
    &TPerson::m_CoachAbVision};

// extraColumns selects these columns in this order and readExtra reads them back by position, so
// an entry added here is loaded by both without further change. The array behind each name has one
// slot per statistics table.
const std::pair<const char*, TPerson::StatArray TPerson::*> kStatColumns[] = {
    {"started", &TPerson::m_AppStarted},
    {"sub", &TPerson::m_AppOnAsSub},
    {"goals", &TPerson::m_Goals},
    {"hattricks", &TPerson::m_Hattricks},
    {"tackles", &TPerson::m_Tackles},
    {"passes", &TPerson::m_Passes},
    {"shots", &TPerson::m_Shots},
    {"assists", &TPerson::m_Assists},
    {"motm", &TPerson::m_MOTM},
    {"reds", &TPerson::m_Reds},
    {"yellows", &TPerson::m_Yellows},
    {"currentban", &TPerson::m_CurrentBan},
    {"currentyellows", &TPerson::m_CurrentYellows},
    {"averagerating", &TPerson::m_AverageRating},
};
const char* const kFormColumns[5] = {"form0", "form1", "form2", "form3", "form4"};

// A number read as a row reader reads it (NULL as 0).
float storeFloat(double v) { return std::isnan(v) ? 0.0f : static_cast<float>(v); }
// Cuts off the fraction, so 72.9 gives 72. NaN is tested first because converting it to an integer
// is undefined.
int storeInt(double v) { return std::isnan(v) ? 0 : static_cast<int>(static_cast<long long>(v)); }

// The person store's numbers over those the row held.
void overlaySkills(int id, const std::array<float*, 16>& abilities)
{
    // A skill for which the store reports no change keeps the number read from the row.
    TPersonStore& store = PersonStore();
    double v = 0;
    for (int i = 0; i < 16; ++i)
        if (store.Changed(id, TPersonStore::ColumnOf(kSkillColumnsF[i]), v)) *abilities[i] = storeFloat(v);
}

void setDate(TDateTime& date, const TRowReader& row, const std::string& prefix)
{
    // The prefix selects three columns: "dob" reads dobyear, dobmonth and dobday.
    date.Set_DateSerial(row.Int(prefix + "year"), row.Int(prefix + "month"), row.Int(prefix + "day"));
}

void setDate(TRowUpdate& u, const TDateTime& date, const char* year, const char* month, const char* day)
{
    u.Set(year, date.Year).Set(month, date.Month).Set(day, date.Day);
}

// Runs the statements of one save, in a transaction of their own when asked.
template <typename F>
void save(int ownTransaction, F&& statements)
{
    // A local object, so it outlives the statements and ends when the function returns. Callers
    // that already hold a batch, such as UpdateDatabaseAll, pass 0.
    TDbBatch batch(ownTransaction != 0);
    statements();
}

} // namespace

// Draws the six mental values, so a person made without a row, such as a dummy, has usable ones.
// FromRow and CreateQuick overwrite all six, but Rand is still called six times for each person
// constructed.
TPerson::TPerson()
    : m_AbConsistency(Rand(1, 100)), m_AbAggression(Rand(1, 100)), m_AbDetermination(Rand(1, 100)),
      m_Ego(Rand(1, 100)), m_Flamboyance(Rand(1, 100)), m_Intelligence(Rand(1, 100))
{
}

bool TPerson::IsUsersPlayer() const
{
    // PlayerId is tested first because a dummy has id 0 and would otherwise match a PlayerId of 0.
    return PlayerId > 0 && m_Id == PlayerId;
}

// The pointers lead into this object, so writing through them changes the person. They are valid
// only while the object lives, and a copy or moved-to person needs a call of its own.
std::array<float*, 16> TPerson::Abilities()
{
    return {&m_AbTacklingF, &m_AbShootingF, &m_AbPassingF, &m_AbHeadingF, &m_AbCrossingF, &m_AbDribblingF,
            &m_AbSetPieceF, &m_AbWeakFootF, &m_AbFlairF,   &m_AbControlF, &m_AbPaceF,     &m_AbAccelerationF,
            &m_AbStrengthF, &m_AbStaminaF,  &m_AbPositioningF, &m_AbVisionF};
}

std::array<const float*, 16> TPerson::Abilities() const
{
    // The cast lets the order be listed in one place; nothing is written through these pointers,
    // which are passed on as const.
    const auto a = const_cast<TPerson*>(this)->Abilities();
    std::array<const float*, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = a[i];
    return out;
}

// --- creation --------------------------------------------------------------

TPerson TPerson::FromRow(const TRowReader& row)
{
    // Only fields with a column in the person row are filled here. Health, contract and statistics
    // keep their defaults until one of the SelectPerson functions runs.
    TPerson p;
    p.m_Id = row.Int("id");
    p.m_FirstName = row.Text("firstname");
    p.m_LastName = row.Text("lastname");
    p.m_KnownName = row.Text("knownname");
    p.m_Classification = row.Int("classification");
    p.m_Nationality = row.Int("nationality");
    p.m_SecondaryNationality = row.Int("secondnationality");
    p.m_Club = row.Int("club");
    p.m_FavouriteClub = row.Int("favouriteclub");
    p.m_DislikedClub = row.Int("dislikedclub");
    setDate(p.m_DateOfBirth, row, "dob");
    setDate(p.m_JoinedClubDate, row, "joinedclub");
    setDate(p.m_ContractStart, row, "contractstart");
    setDate(p.m_ContractExpires, row, "contractend");
    p.m_Foot = row.Int("foot");
    p.m_Position = row.Int("position");
    p.m_SecondPosition = row.Int("secondposition");
    p.m_Side = row.Int("side");
    // Points into p, and is used again for the overlay further down, so p must stay where it is
    // until then.
    const auto abilities = p.Abilities();
    for (int i = 0; i < 16; ++i) {
        p.*kCoachSkills[i] = row.Int(kSkillColumns[i]);
        *abilities[i] = row.Float(kSkillColumnsF[i]);
    }
    p.m_AbPotentialF = row.Float("potentialF");
    p.m_AbConsistency = row.Int("consistency");
    p.m_AbAggression = row.Int("aggression");
    p.m_AbDetermination = row.Int("determination");
    p.m_Height = row.Int("height");
    p.m_Weight = row.Int("weight");
    p.m_HairCol = row.Int("haircol");
    p.m_HairStyle = row.Int("hairstyle");
    p.m_SkinCol = row.Int("skincol");
    p.m_EyeCol = row.Int("eyecol");
    p.m_BootCol = row.Int("bootcol");
    p.m_Ego = row.Int("ego");
    p.m_Flamboyance = row.Int("flamboyance");
    p.m_Intelligence = row.Int("intelligence");
    p.m_Loyalty = row.Int("loyalty");
    p.m_TacticalAbility = row.Int("tacticalability");
    p.m_Motivation = row.Int("motivation");
    p.m_PreferredFormation = row.Int("preferredformation");
    p.m_KeeperCoaching = row.Int("keepercoaching");
    p.m_IntCaps = row.Int("intcaps");
    p.m_IntGoals = row.Int("intgoals");
    p.m_SquadNumber = row.Int("squadno");
    p.m_PreferredSquadNumber = row.Int("prefsquadno");
    p.m_PlaceOfBirth = row.Text("placeofbirth");
    p.m_JoinedAs = row.Int("joinedas");
    p.m_SquadStatus = row.Int("squadstatus");
    p.m_InternationalStatus = row.Int("internationalstatus");
    p.m_OnLoanTo = row.Int("onloanto");
    p.m_LoanLength = row.Int("loanlength");
    p.m_SelectionNo = row.Int("selectionno");
    p.m_GlobalRankF = row.Float("globalrankF");
    p.m_FreeKickOrder = row.Int("freekickorder");
    p.m_CornerOrder = row.Int("cornerorder");
    p.m_PenaltyOrder = row.Int("penaltyorder");
    // The store's numbers go on after the row's so that they win: a paceF of 61.2 in the row and
    // 61.9 in the store gives 61.9. The store is asked by person id, so m_Id must have been read
    // by now.
    overlaySkills(p.m_Id, abilities);
    TPersonStore& store = PersonStore();
    double v = 0;
    if (store.Changed(p.m_Id, TPersonStore::PotentialF, v)) p.m_AbPotentialF = storeFloat(v);
    if (store.Changed(p.m_Id, TPersonStore::Determination, v)) p.m_AbDetermination = storeInt(v);
    if (store.Changed(p.m_Id, TPersonStore::Loyalty, v)) p.m_Loyalty = storeInt(v);
    if (store.Changed(p.m_Id, TPersonStore::GlobalRankF, v)) p.m_GlobalRankF = storeFloat(v);
    return p;
}

TPerson::Ptr TPerson::Create(TPerson values)
{
    auto p = std::make_shared<TPerson>(std::move(values));
    p->m_RandNo = Rand(1, 1000);
    if (p->m_AbPotentialF < 0.0f) p->m_AbPotentialF = 0.0f;
    CheckEyeColour(p->m_EyeCol);
    if (p->m_SquadNumber < 1) p->m_SquadNumber = 0;
    // Passing 1 writes a repaired row back at once; otherwise each later load would draw different
    // random abilities. It runs before Append, so the list receives a person whose abilities are
    // already checked.
    p->CheckAbilities(1);
    return list.Append(std::move(p));
}

TPerson::Ptr TPerson::CreateFromRow(const TRowReader& row)
{
    return Create(FromRow(row));
}

// Gives plain values rather than a person, so reading a row neither draws random numbers nor
// touches the list; CreateQuick does both later.
TPerson::TQuickValues TPerson::QuickValuesOf(const TRowReader& row)
{
    TQuickValues v;
    v.id = row.Int("id");
    v.classification = row.Int("classification");
    v.club = row.Int("club");
    v.foot = row.Int("foot");
    v.position = row.Int("position");
    v.secondPosition = row.Int("secondposition");
    v.side = row.Int("side");
    v.consistency = row.Int("consistency");
    v.aggression = row.Int("aggression");
    v.determination = row.Int("determination");
    v.ego = row.Int("ego");
    v.flamboyance = row.Int("flamboyance");
    v.intelligence = row.Int("intelligence");
    v.squadStatus = row.Int("squadstatus");
    v.onLoanTo = row.Int("onloanto");
    for (int i = 0; i < 16; ++i) v.skills[static_cast<std::size_t>(i)] = row.Float(kSkillColumnsF[i]);
    v.selectionNo = row.Int("selectionno");
    v.globalRank = row.Float("globalrankF");
    v.freeKickOrder = row.Int("freekickorder");
    v.cornerOrder = row.Int("cornerorder");
    v.penaltyOrder = row.Int("penaltyorder");
    v.preferredFormation = row.Int("preferredformation");
    OverlayQuickValues(v);
    return v;
}

// Works in place and looks the person up by v.id, which must be set. Potential and loyalty, which
// FromRow also overlays, have no place in the quick values.
void TPerson::OverlayQuickValues(TQuickValues& v)
{
    TPersonStore& store = PersonStore();
    double d = 0;
    for (int i = 0; i < 16; ++i)
        if (store.Changed(v.id, TPersonStore::ColumnOf(kSkillColumnsF[i]), d))
            v.skills[static_cast<std::size_t>(i)] = storeFloat(d);
    if (store.Changed(v.id, TPersonStore::Determination, d)) v.determination = storeInt(d);
    if (store.Changed(v.id, TPersonStore::GlobalRankF, d)) v.globalRank = storeFloat(d);
}

TPerson::Ptr TPerson::CreateQuickFromRow(const TRowReader& row)
{
    return CreateQuick(QuickValuesOf(row));
}

TPerson::Ptr TPerson::CreateQuick(const TQuickValues& v)
{
    auto p = std::make_shared<TPerson>();
    // Must be set before CheckAbilities runs. UpdateDatabase returns early for a light person, so
    // the names, dates and other fields left at their defaults here cannot overwrite the full row.
    p->m_QuickPlayer = 1;
    p->m_RandNo = Rand(1, 1000);
    p->m_Id = v.id;
    p->m_Classification = v.classification;
    p->m_Club = v.club;
    // Kept so a light person in a match is not taken for left-footed.
    p->m_Foot = v.foot;
    p->m_Position = v.position;
    p->m_SecondPosition = v.secondPosition;
    p->m_Side = v.side;
    p->m_AbConsistency = v.consistency;
    p->m_AbAggression = v.aggression;
    p->m_AbDetermination = v.determination;
    p->m_Ego = v.ego;
    p->m_Flamboyance = v.flamboyance;
    p->m_Intelligence = v.intelligence;
    p->m_SquadStatus = v.squadStatus;
    const auto abilities = p->Abilities();
    for (int i = 0; i < 16; ++i) *abilities[i] = v.skills[static_cast<std::size_t>(i)];
    p->m_SelectionNo = v.selectionNo;
    p->m_GlobalRankF = v.globalRank;
    p->m_FreeKickOrder = v.freeKickOrder;
    p->m_CornerOrder = v.cornerOrder;
    p->m_PenaltyOrder = v.penaltyOrder;
    p->m_PreferredFormation = v.preferredFormation;
    // With the light flag set, a repair is logged but stays in memory; the person row is not
    // written.
    p->CheckAbilities(1);
    return list.Append(std::move(p));
}

TPerson::Ptr TPerson::CreateDummy(int level)
{
    auto p = std::make_shared<TPerson>();
    p->m_QuickPlayer = 1;
    p->m_Id = 0;
    p->m_RandNo = Rand(1, 1000);
    // Each ability is drawn separately: level 60 gives 50 to 59. From level 11 upwards no result
    // falls below 1 and the check that follows changes nothing; at lower levels a result below 1
    // is replaced by a random 1..100.
    for (float* a : p->Abilities()) *a = static_cast<float>(level - Rand(1, 10));
    // 0 because a dummy has id 0 and no row to write back to.
    p->CheckAbilities(0);
    return p;
}

void TPerson::UpdateDatabaseAll()
{
    // One batch spans the whole loop, and the 0 given to each save keeps it from asking for its
    // own. Otherwise every person would ask for four transactions.
    TDbBatch batch;
    for (const auto& p : list) {
        p->UpdateDatabase(0);
        p->UpdateHealth(0);
        p->UpdateContract(0);
        // The second 0 is k and stands for all five statistics tables.
        p->UpdateStats(0, 0);
    }
}

// --- loading ---------------------------------------------------------------

int TPerson::CheckAbilities(int saveRow)
{
    int repaired = 0;
    for (float* a : Abilities()) {
        // A NULL column is read as 0 and is therefore repaired too. Exactly 1.0 is kept, while 0.5
        // is replaced.
        if (*a < 1.0f) {
            *a = static_cast<float>(Rand(1, 100));
            repaired = 1;
        }
    }
    // With saveRow 0 the repair is neither written nor logged, though the return value still
    // reports it.
    if (repaired && saveRow) {
        UpdateDatabase(1);
        AppLog("CORRECTED FAULTY PLAYER!");
    }
    return repaired;
}

namespace {

// The extra tables a load reads: health, contract and the five statistics
// tables (bits 2.. in StatsIndex order).
constexpr unsigned kHealthTable = 1u, kContractTable = 2u;
// Starts above the health and contract bits: index 0 gives 4 and index 4 gives 64.
constexpr unsigned statsTable(int i)
{
    return 4u << i;
}

// Six floats followed by two integers, the order in which readExtra takes them.
const char* const kHealthColumns[] = {"energy",  "freetime", "confidence", "gambling",
                                      "alcohol", "drugs",    "injurytype", "injurylength"};
// Must keep the order of the pointer list in readExtra, since the values are matched by position
// only.
const char* const kContractColumns[] = {"wage",   "goalbonus", "assistbonus", "cleansheetbonus", "minfee",
                                        "bigclub", "managerjob", "relegation", "transferlisted"};

// The statistics tables SelectPersonStats(k) reads.
unsigned statsTablesOf(int k)
{
    switch (k) {
    case 0: return statsTable(0) | statsTable(1) | statsTable(2) | statsTable(3) | statsTable(4);
    case 1: return statsTable(StatsIndex::Cup) | statsTable(StatsIndex::Career);
    case 2: return statsTable(StatsIndex::Continental) | statsTable(StatsIndex::Career);
    case 3: return statsTable(StatsIndex::International);
    case 4: return statsTable(StatsIndex::Career);
    // Reached with the -1 from SelectPersonHealth and SelectPersonContract, which keeps statistics
    // out of their query.
    default: return 0;
    }
}

// One table to load: bit decides its column layout, name goes into the SQL, and stats selects the
// slot in the person's statistics arrays.
struct TExtraTable {
    unsigned bit;
    const char* name;
    int stats; // the statistics index, -1 for health and contract
};

std::vector<TExtraTable> extraTablesOf(unsigned tables)
{
    // The order is fixed, whatever the caller asked for. A table's place in this list becomes its
    // alias number in loadExtras.
    std::vector<TExtraTable> out;
    if (tables & kHealthTable) out.push_back({kHealthTable, "personhealth", -1});
    if (tables & kContractTable) out.push_back({kContractTable, "personcontract", -1});
    for (int i = 0; i < StatsIndex::Count; ++i)
        if (tables & statsTable(i)) out.push_back({statsTable(i), StatsTableName(i), i});
    return out;
}

// The columns of a table's values, in the order readExtra reads them.
std::vector<const char*> extraColumns(const TExtraTable& t)
{
    std::vector<const char*> out;
    if (t.bit == kHealthTable) return {std::begin(kHealthColumns), std::end(kHealthColumns)};
    if (t.bit == kContractTable) return {std::begin(kContractColumns), std::end(kContractColumns)};
    for (const auto& [column, field] : kStatColumns) out.push_back(column);
    out.insert(out.end(), std::begin(kFormColumns), std::end(kFormColumns));
    // Must stay last, because readExtra takes it after the form slots and for the international
    // table alone.
    if (t.stats == StatsIndex::International) out.push_back("selected");
    return out;
}

// Reads a table's values from column `at` on (the columns of extraColumns).
void readExtra(TPerson& p, const TExtraTable& t, const TStatement& st, int at)
{
    if (t.bit == kHealthTable) {
        float* const floats[] = {&p.m_EnergyF, &p.m_FreeTime, &p.m_Confidence,
                                 &p.m_Gambling, &p.m_Alcohol, &p.m_Drugs};
        for (float* f : floats) *f = static_cast<float>(st.Double(at++));
        p.m_InjuryType = st.Int(at++);
        p.m_InjuryLength = st.Int(at);
        // The person store's numbers over those the row held.
        TPersonStore& store = PersonStore();
        double v = 0;
        // Relies on the store numbering these six columns consecutively from Energy in the order
        // of floats, so that c = 2 is the confidence.
        for (int c = 0; c < 6; ++c)
            if (store.Changed(p.m_Id, TPersonStore::Energy + c, v)) *floats[c] = storeFloat(v);
        if (store.Changed(p.m_Id, TPersonStore::InjuryType, v)) p.m_InjuryType = storeInt(v);
        if (store.Changed(p.m_Id, TPersonStore::InjuryLength, v)) p.m_InjuryLength = storeInt(v);
        return;
    }
    if (t.bit == kContractTable) {
        int* const ints[] = {&p.m_Wage,          &p.m_GoalBonus,        &p.m_AssistBonus,
                             &p.m_CleanSheetBonus, &p.m_ClauseMinFee,   &p.m_ClauseBigClub,
                             &p.m_ClauseManagerJob, &p.m_ClauseRelegation, &p.m_TransferListed};
        for (int* v : ints) *v = st.Int(at++);
        return;
    }
    const int i = t.stats;
    // at moves on with each read, so the order here must mirror extraColumns: the fourteen
    // statistics, the five form slots, then the international extra.
    for (const auto& entry : kStatColumns) (p.*entry.second)[static_cast<std::size_t>(i)] = st.Int(at++);
    for (int& slot : p.m_Form[static_cast<std::size_t>(i)]) slot = st.Int(at++);
    if (i == StatsIndex::International) p.m_InternationalSelection = st.Int(at);
}

// One query over the persons' ids joined to the tables; a person without a
// row of a table keeps his values. False when the query cannot be made (a
// table or column missing).
bool loadExtras(const std::vector<TPerson*>& persons, const std::string& ids, const std::vector<TExtraTable>& tables)
{
    // ids must be a JSON array in the order of persons. json_each returns each element's position
    // as key and the id as value, and the key leads back to the right person. Two objects with the
    // same id are therefore both filled.
    std::string sql = "SELECT j.key";
    std::string from = " FROM json_each(?1) AS j";
    std::vector<int> firstColumn;
    int column = 1;
    for (std::size_t n = 0; n < tables.size(); ++n) {
        const std::string alias = "t" + std::to_string(n);
        firstColumn.push_back(column);
        // The table's id is selected ahead of its values to show whether the LEFT JOIN found a
        // row. It is NULL when there is none, and the person is then left alone for that table.
        sql += ", " + alias + ".id";
        for (const char* c : extraColumns(tables[n])) sql += ", " + alias + "." + c;
        // Column 0 is the key, so the first table starts at 1. Health takes its id and eight
        // values, so a contract table after it starts at 10; that takes its id and nine values,
        // and the next table starts at 20.
        column += 1 + static_cast<int>(extraColumns(tables[n]).size());
        from += std::string(" LEFT JOIN ") + tables[n].name + " AS " + alias + " ON " + alias + ".id = j.value";
    }
    // Lives until the function returns, so it spans both the query and the store lookups readExtra
    // makes for each row.
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(sql + from + " ORDER BY j.key", ids);
    // One missing table or column fails the whole statement, but before any person has been
    // changed, so the caller can try again with fewer tables.
    if (!st.Ok()) return false;
    while (st.Next()) {
        const long long at = st.Int64(0);
        // The key comes from the query, so its range is checked before it is used as an index.
        if (at < 0 || at >= static_cast<long long>(persons.size())) continue;
        TPerson& p = *persons[static_cast<std::size_t>(at)];
        for (std::size_t n = 0; n < tables.size(); ++n)
            if (!st.IsNull(firstColumn[n])) readExtra(p, tables[n], st, firstColumn[n] + 1);
    }
    return true;
}

// The same one row at a time, for a library built without its JSON
// functions.
void loadExtrasOneByOne(const std::vector<TPerson*>& persons, const TExtraTable& t)
{
    std::string sql = "SELECT id";
    for (const char* c : extraColumns(t)) sql += std::string(", ") + c;
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(sql + " FROM " + t.name + " WHERE id = ?");
    // A table that cannot be read this way either is given up, and the persons keep the values
    // they have.
    if (!st.Ok()) return;
    for (TPerson* p : persons) {
        // The statement is prepared once for all persons, so it has to be reset before the next id
        // is bound.
        st.Reset(true);
        st.BindAll(p->m_Id);
        while (st.Next()) readExtra(*p, t, st, 1);
    }
}

} // namespace

void TPerson::SelectExtraTablesAll(const std::vector<TPerson*>& persons, bool health, bool contract, int k)
{
    // Health, contract and k 0 together set all seven bits, 127. Without health and contract, an
    // unknown k leaves 0 and the function returns before touching the database.
    const unsigned tables = (health ? kHealthTable : 0u) | (contract ? kContractTable : 0u) | statsTablesOf(k);
    if (persons.empty() || tables == 0) return;
    std::vector<int> personIds;
    personIds.reserve(persons.size());
    // Keeps the order of persons, since loadExtras finds each person by position. The pointers
    // must not be null.
    for (const TPerson* p : persons) personIds.push_back(p->m_Id);
    const std::string ids = DbIdList(personIds);
    const auto all = extraTablesOf(tables);
    if (loadExtras(persons, ids, all)) return;
    // A table the career lacks (an old or damaged file) must not cost the others.
    AppLog("SelectExtraTablesAll: " + db.LastError());
    // Each table is now tried alone, so that a missing one fails by itself: if personhealth is
    // absent, the contract and statistics still load in one query each. Only a table that fails
    // here too goes on to the query per person, which needs no JSON functions.
    for (const TExtraTable& t : all)
        if (!loadExtras(persons, ids, {t})) loadExtrasOneByOne(persons, t);
}

void TPerson::SelectPersonExtraTables(int k)
{
    SelectExtraTablesAll({this}, true, k == 0, k);
}

void TPerson::SelectPersonHealth()
{
    SelectExtraTablesAll({this}, true, false, -1);
}

void TPerson::SelectPersonContract()
{
    SelectExtraTablesAll({this}, false, true, -1);
}

void TPerson::SelectPersonStats(int k)
{
    SelectExtraTablesAll({this}, false, false, k);
}

// --- saving ----------------------------------------------------------------

void TPerson::UpdateDatabase(int ownTransaction)
{
    // A light person holds only part of the row, so saving him would replace his names, dates and
    // looks with defaults.
    if (m_QuickPlayer != 0) return;
    TRowUpdate u("person");
    u.Set("firstname", m_FirstName).Set("lastname", m_LastName).Set("knownname", m_KnownName);
    u.Set("classification", m_Classification).Set("nationality", m_Nationality);
    u.Set("secondnationality", m_SecondaryNationality).Set("club", m_Club).Set("favouriteclub", m_FavouriteClub);
    u.Set("dislikedclub", m_DislikedClub);
    setDate(u, m_DateOfBirth, "dobyear", "dobmonth", "dobday");
    setDate(u, m_JoinedClubDate, "joinedclubyear", "joinedclubmonth", "joinedclubday");
    setDate(u, m_ContractStart, "contractstartyear", "contractstartmonth", "contractstartday");
    setDate(u, m_ContractExpires, "contractendyear", "contractendmonth", "contractendday");
    u.Set("foot", m_Foot).Set("position", m_Position).Set("secondposition", m_SecondPosition).Set("side", m_Side);
    for (int i = 0; i < 16; ++i) u.Set(kSkillColumns[i], this->*kCoachSkills[i]);
    u.Set("potentialF", m_AbPotentialF).Set("consistency", m_AbConsistency).Set("aggression", m_AbAggression);
    u.Set("determination", m_AbDetermination).Set("height", m_Height).Set("weight", m_Weight);
    u.Set("haircol", m_HairCol).Set("hairstyle", m_HairStyle).Set("skincol", m_SkinCol).Set("eyecol", m_EyeCol);
    u.Set("bootcol", m_BootCol).Set("ego", m_Ego).Set("flamboyance", m_Flamboyance);
    u.Set("intelligence", m_Intelligence).Set("loyalty", m_Loyalty).Set("tacticalability", m_TacticalAbility);
    u.Set("motivation", m_Motivation).Set("preferredformation", m_PreferredFormation);
    u.Set("keepercoaching", m_KeeperCoaching).Set("intcaps", m_IntCaps).Set("intgoals", m_IntGoals);
    u.Set("squadno", m_SquadNumber).Set("prefsquadno", m_PreferredSquadNumber).Set("placeofbirth", m_PlaceOfBirth);
    u.Set("joinedas", m_JoinedAs).Set("squadstatus", m_SquadStatus);
    u.Set("internationalstatus", m_InternationalStatus).Set("onloanto", m_OnLoanTo).Set("loanlength", m_LoanLength);
    const auto abilities = Abilities();
    for (int i = 0; i < 16; ++i) u.Set(kSkillColumnsF[i], *abilities[i]);
    u.Set("selectionno", m_SelectionNo).Set("freekickorder", m_FreeKickOrder).Set("cornerorder", m_CornerOrder);
    u.Set("penaltyorder", m_PenaltyOrder);
    // The values are already gathered in u, so the transaction spans just this one write.
    save(ownTransaction, [&] { u.Run(m_Id); });
}

void TPerson::UpdateHealth(int ownTransaction)
{
    // The columns are written by TPersonWrites, not listed here, so adding one to kHealthColumns
    // makes it load but does not by itself make it save.
    save(ownTransaction, [&] { TPersonWrites().Health(*this); });
}

void TPerson::UpdateConsistencyAggression(int ownTransaction)
{
    save(ownTransaction, [&] { TPersonWrites().ConsistencyAggression(*this); });
}

void TPerson::UpdateContract(int ownTransaction)
{
    // These are the nine columns of kContractColumns. Keep both lists alike, or a value would be
    // loaded and never saved, or saved and never loaded.
    TRowUpdate u("personcontract");
    u.Set("wage", m_Wage).Set("goalbonus", m_GoalBonus).Set("assistbonus", m_AssistBonus);
    u.Set("cleansheetbonus", m_CleanSheetBonus).Set("minfee", m_ClauseMinFee).Set("bigclub", m_ClauseBigClub);
    u.Set("managerjob", m_ClauseManagerJob).Set("relegation", m_ClauseRelegation);
    u.Set("transferlisted", m_TransferListed);
    save(ownTransaction, [&] { u.Run(m_Id); });
}

void TPerson::UpdateStats(int ownTransaction, int k)
{
    // Checked before save is called, so a k out of range opens no transaction and writes nothing.
    if (k < 0 || k >= StatsIndex::Count) return;
    save(ownTransaction, [&] { TPersonWrites().Stats(*this, k); });
}

void TPerson::UpdateSelectionNo(int ownTransaction)
{
    // Names only these four columns, which a light person carries too, so the rest of his row is
    // left as it was.
    TRowUpdate u("person");
    u.Set("selectionno", m_SelectionNo).Set("freekickorder", m_FreeKickOrder).Set("cornerorder", m_CornerOrder);
    u.Set("penaltyorder", m_PenaltyOrder);
    save(ownTransaction, [&] { u.Run(m_Id); });
}
