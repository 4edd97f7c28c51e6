/*
 * Draws the looks, dates, contract, position and abilities of a new player or manager at random
 * and stores the result as a row of table person. GeneratePlayer fills in body, birth date and
 * position first, because GeneratePlayerAttributes reads them back to shape the abilities;
 * managers take a simpler path that scatters values around the level. Both paths end in
 * ValidatePlayerStats, which brings the results into 1..100. InsertGeneratedPerson is a separate
 * step, and until it is called the person exists only in memory.
 */
#include "game/model/person_generation.h"

#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>

namespace {

// A whole number times a tuning factor: the factor is a 4-byte float and
// the product is taken in double, so 80 x 0.9 gives 71 (0.899999976 x 80).
int times(int value, float factor)
{
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
}

void clampFloat(float& v)
{
    ValidateMinMaxFloat(v, 1.0f, 100.0f);
}

void clampInt(int& v)
{
    ValidateMinMax(v, 1, 100);
}

bool sideIn(int side, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), side) != set.end();
}

// Four in five people get 0, no second position. For 2 and 3 the rest draw 4 or 5 with one chance
// in four each, so either comes up once in 20 overall. Positions without a case, such as 0 and 1,
// end at 0.
int drawSecondPosition(int position)
{
    if (Rand(1, 5) != 1) return 0;
    switch (position) {
    case 2:
    case 3: {
        const int r = Rand(1, 4);
        return r == 1 ? 4 : r == 2 ? 5 : 0;
    }
    case 4: {
        const int r = Rand(1, 3);
        return r == 1 ? 3 : r == 2 ? 5 : 6;
    }
    case 5: {
        const int r = Rand(1, 3);
        return r == 1 ? 3 : r == 2 ? 4 : 6;
    }
    case 6: {
        const int r = Rand(1, 3);
        return r == 1 ? 4 : r == 2 ? 5 : 7;
    }
    case 7:
    case 8: {
        const int r = Rand(1, 3);
        if (r == 1) return 5;
        if (r == 2) return 6;
        // On top of the one in five and the one in three, position 3 needs one more chance in 25:
        // about once in 375 for positions 7 and 8.
        return Rand(1, 25) == 1 ? 3 : 0;
    }
    default: return 0;
    }
}

// The side sets the odds: side 0 gives 1 once in three, side 4 is even, and the others give 1 four
// times in five.
int drawFoot(int side)
{
    if (side == 0) return Rand(1, 3) == 1 ? 1 : 0;
    if (side == 4) return Rand(1, 2) == 1 ? 0 : 1;
    return Rand(1, 5) == 1 ? 0 : 1;
}

} // namespace

// Results jump at 90: 89 becomes 80 while 90 stays 90. The second cut tests the value already
// reduced, so level 55 without a bonus goes from 55 to 49 and then to 44.
int GetPlayerQuality(int level, int internationalStatus)
{
    static const int bonus[5] = {0, 4, 8, 10, 2};
    // The range test guards the array: a status outside 1..4 adds nothing instead of reading
    // beyond its five entries.
    int q = level + (internationalStatus >= 1 && internationalStatus <= 4 ? bonus[internationalStatus] : 0);
    if (q < 90) {
        q = times(q, 0.9f);
        if (q < 50) q = times(q, 0.9f);
    }
    ValidateMinMax(q, 1, 100);
    return q;
}

// The larger s, the smaller the possible loss: s 100 takes 1 to 11 percent, while s 4 can take up
// to 107 percent, which makes x negative until the clamp lifts it to 1. Keep s at 110 or less, or
// the range given to Rand is empty.
void ReduceByClubStrength(float& x, int s)
{
    const int b = Rand(1, 111 - s);
    x = x - (static_cast<float>(b) / 100.0f) * x;
    clampFloat(x);
}

// Here too a large s means a small change: s 26 adds 1 to 75 percent, s 100 exactly 1. Above 100
// the upper bound would fall below the lower one.
void IncreaseByClubStrength(float& x, int s)
{
    const int b = Rand(1, 101 - s);
    x = x + (static_cast<float>(b) / 100.0f) * x;
    clampFloat(x);
}

// Overwrites the ability with a draw within 10 points of the level, so callers apply their own
// adjustments afterwards. The squad status shifts it by a percentage, then age does: up to 18 it
// rises by 1 to 50 percent, at 19, 20 and over 30 it falls through ReduceByClubStrength, and from
// 21 to 30 it stays.
void SetStatBasedOnStrengthStatusAge(float& ability, int level, int status, int age)
{
    // These bounds also keep v usable as the strength for ReduceByClubStrength, whose upper bound
    // then lies between 11 and 107. The sum below may leave 1..100, as with 4 - 10 = -6, until the
    // last clamp.
    const int v = std::clamp(level, 4, 100);
    ability = static_cast<float>(v + Rnd(-10.0, 10.0));
    switch (status) {
    case 0: AdjustByPercentageFloat(ability, -20.0f); break;
    case 2: AdjustByPercentageFloat(ability, 20.0f); break;
    case 3:
    case 4: AdjustByPercentageFloat(ability, -33.0f); break;
    case 5: AdjustByPercentageFloat(ability, -40.0f); break;
    default: break;
    }
    if (age <= 18)
        AdjustByPercentageFloat(ability, static_cast<float>(Rand(1, 50)));
    else if (age <= 20 || age > 30)
        ReduceByClubStrength(ability, v);
    clampFloat(ability);
}

// Changes the person in place and draws nothing, so a second call alters nothing more. A field at
// 0 comes out as 1.
void ValidatePlayerStats(TPerson& p)
{
    for (float* a : p.Abilities()) clampFloat(*a);
    for (int* c : {&p.m_CoachAbTackling, &p.m_CoachAbShooting, &p.m_CoachAbPassing, &p.m_CoachAbHeading,
                   &p.m_CoachAbCrossing, &p.m_CoachAbDribbling, &p.m_CoachAbSetPiece, &p.m_CoachAbWeakFoot,
                   &p.m_CoachAbFlair, &p.m_CoachAbControl, &p.m_CoachAbPace, &p.m_CoachAbAcceleration,
                   &p.m_CoachAbStrength, &p.m_CoachAbStamina, &p.m_CoachAbPositioning, &p.m_CoachAbVision})
        clampInt(*c);
    clampFloat(p.m_AbPotentialF);
    for (int* v : {&p.m_AbConsistency, &p.m_AbAggression, &p.m_AbDetermination, &p.m_Ego, &p.m_Flamboyance,
                   &p.m_Intelligence, &p.m_Loyalty, &p.m_TacticalAbility, &p.m_Motivation, &p.m_KeeperCoaching})
        clampInt(*v);
}

// Birth date, height, weight, position, side and both statuses must be in p beforehand; they are
// read here, not drawn. Each playing ability starts with set, which draws a fresh value around a
// base, and adjust then shifts it for position, side, age or body. An adjust placed before its set
// would be lost.
void GeneratePlayerAttributes(TPerson& p, int level)
{
    const int q = GetPlayerQuality(level, p.m_InternationalStatus);
    // Age by calendar year alone, counted from CSTARTYEAR; month and day play no part.
    const int A = CSTARTYEAR - p.m_DateOfBirth.Year;
    // Maps weights 60..100 and heights 160..200 to 0..100: weight 80 gives 50, height 170 gives
    // 25. B is averaged before W and H are clamped, so an extreme in one of them still counts in
    // full.
    float W = 2.5f * static_cast<float>(p.m_Weight - 60);
    float H = 2.5f * static_cast<float>(p.m_Height - 160);
    float B = (W + H) / 2.0f;
    clampFloat(W);
    clampFloat(H);
    clampFloat(B);
    const int pos = p.m_Position, side = p.m_Side, status = p.m_SquadStatus;
    auto set = [&](float& ability, int base) { SetStatBasedOnStrengthStatusAge(ability, base, status, A); };
    auto adjust = [](float& ability, float percent) { AdjustByPercentageFloat(ability, percent); };

    // Each younger band overwrites the value before it: at 20 the first four draws are made and
    // the one from 20 to 70 remains. From 32 on only 0 to 5 is left.
    float potential = static_cast<float>(Rnd(0.0, 5.0));
    if (A < 32) potential = static_cast<float>(Rnd(5.0, 20.0));
    if (A < 28) potential = static_cast<float>(Rnd(10.0, 50.0));
    if (A < 24) potential = static_cast<float>(Rnd(20.0, 70.0));
    if (A < 18) {
        potential = static_cast<float>(Rnd(30.0, 80.0));
        // An exceptional talent: one chance in 5 for q above 90, one in 250 for the others under
        // 18.
        if ((q > 90 || Rand(1, 50) == 1) && Rand(1, 5) == 1) potential = static_cast<float>(Rnd(80.0, 100.0));
    }
    p.m_AbPotentialF = potential;

    p.m_AbDetermination = Rand(10, 100);
    p.m_AbConsistency = std::clamp(static_cast<int>(q + Rnd(-20.0, 20.0)), 10, 90);
    p.m_AbAggression = Rand(1, 100);
    p.m_Ego = Rand(10, 90);
    // The two end values open the rare tails: drawing exactly 10 leads to a new draw from 1 to 10,
    // exactly 90 to one from 90 to 100. Flamboyance does the same at 80.
    if (p.m_Ego == 10) p.m_Ego = Rand(1, 10);
    else if (p.m_Ego == 90) p.m_Ego = Rand(90, 100);
    p.m_Flamboyance = Rand(1, 80);
    if (p.m_Flamboyance == 80) p.m_Flamboyance = Rand(80, 100);
    // At most 50 + 50 = 100, reached with q 100. IncreaseByClubStrength takes this value as its
    // strength further down and needs it to be no more than 100.
    p.m_Intelligence = Rand(1, 50) + Rand(1, q / 2);

    set(p.m_AbTacklingF, q);
    // Position 1 keeps the full draw in tackling, shooting and passing. For a keeper these fields
    // stand for bravery, handling and distribution, as ComparePreMatchAbilities names them.
    if (pos == 5) adjust(p.m_AbTacklingF, -25.0f);
    else if (pos == 6) adjust(p.m_AbTacklingF, -50.0f);
    else if (pos == 7 || pos == 8) adjust(p.m_AbTacklingF, -75.0f);

    set(p.m_AbShootingF, q);
    if (pos == 2 || pos == 3) adjust(p.m_AbShootingF, -75.0f);
    else if (pos == 4) adjust(p.m_AbShootingF, -25.0f);

    set(p.m_AbPassingF, q);
    if (pos == 2 || pos == 3) adjust(p.m_AbPassingF, -25.0f);
    else if (pos == 7) adjust(p.m_AbPassingF, -5.0f);
    else if (pos == 8) adjust(p.m_AbPassingF, -10.0f);

    set(p.m_AbHeadingF, static_cast<int>((static_cast<float>(q) + H) * 0.5f));
    // Height makes up half of the heading base: q 80 and height 180 (H 50) give 65. H below 33
    // means a height of 173 or less.
    if (H < 33.0f) adjust(p.m_AbHeadingF, -10.0f);
    if (pos == 3 && side == 2) adjust(p.m_AbHeadingF, 10.0f);
    else if (pos == 3 && sideIn(side, {4, 5, 6})) adjust(p.m_AbHeadingF, 5.0f);
    else if (pos == 8) adjust(p.m_AbHeadingF, 10.0f);

    set(p.m_AbCrossingF, q);
    // Everyone takes this cut; only side 2 goes without the raise that follows.
    adjust(p.m_AbCrossingF, -20.0f);
    if (side != 2) adjust(p.m_AbCrossingF, 20.0f);

    set(p.m_AbDribblingF, q);
    switch (pos) {
    case 1: break;
    case 2: adjust(p.m_AbDribblingF, -15.0f); break;
    case 3: adjust(p.m_AbDribblingF, -20.0f); break;
    case 4: adjust(p.m_AbDribblingF, -10.0f); break;
    default:
        if (sideIn(side, {0, 1, 3, 6})) adjust(p.m_AbDribblingF, 10.0f);
        else if (sideIn(side, {2, 4, 5})) adjust(p.m_AbDribblingF, 5.0f);
        break;
    }

    set(p.m_AbSetPieceF, q);

    set(p.m_AbWeakFootF, q);
    adjust(p.m_AbWeakFootF, -30.0f);
    if (side == 3 || side == 6) adjust(p.m_AbWeakFootF, 30.0f);

    set(p.m_AbFlairF, p.m_Flamboyance);
    // Flair is drawn around flamboyance instead of q. Status 2 was already raised inside set and
    // gains 1 to 101 - q percent more, so up to 21 for q 80.
    if (status == 2) IncreaseByClubStrength(p.m_AbFlairF, q);
    if (pos == 2 || pos == 3) adjust(p.m_AbFlairF, -50.0f);

    set(p.m_AbControlF, q);
    if (pos == 2 || pos == 3) adjust(p.m_AbControlF, -30.0f);

    set(p.m_AbStrengthF, static_cast<int>(B));
    // The two age cuts add up: a 17-year-old takes both, someone of 18 or 19 only the first.
    if (A < 20) adjust(p.m_AbStrengthF, -20.0f);
    if (A < 18) adjust(p.m_AbStrengthF, -10.0f);
    if (W > 50.0f) adjust(p.m_AbStrengthF, 20.0f);
    if ((pos == 3 || pos == 0) && sideIn(side, {2, 4, 5, 6})) adjust(p.m_AbStrengthF, 10.0f);

    for (float* speed : {&p.m_AbPaceF, &p.m_AbAccelerationF}) {
        set(*speed, times(q, 0.65f));
        // In body terms, a weight under 80 makes faster and over 92 slower, a height under 180
        // faster and over 192 slower. The base is 51 for q 80, since the float factor lies just
        // below 0.65.
        if (W < 50.0f) adjust(*speed, 20.0f);
        if (W > 80.0f) adjust(*speed, -20.0f);
        if (H < 50.0f) adjust(*speed, 10.0f);
        if (H > 80.0f) adjust(*speed, -10.0f);
    }
    if (pos == 8 || sideIn(side, {0, 1, 3, 6}) || Rand(1, 20) == 1) {
        adjust(p.m_AbPaceF, 20.0f);
        adjust(p.m_AbAccelerationF, 20.0f);
    }
    // Ties acceleration to pace: pace 60 gives half = 30.5 and holds acceleration within
    // 30.5..90.5. The two raises after it are drawn separately, so the bond is exact only up to
    // that point.
    const float half = (p.m_AbPaceF + 1.0f) / 2.0f;
    if (p.m_AbAccelerationF < half) p.m_AbAccelerationF = half;
    if (p.m_AbAccelerationF > p.m_AbPaceF + half) p.m_AbAccelerationF = p.m_AbPaceF + half;
    // Dividing q by 3 widens the raise: q 80 passes 26 and allows up to 75 percent, where q itself
    // would allow 21.
    IncreaseByClubStrength(p.m_AbPaceF, q / 3);
    IncreaseByClubStrength(p.m_AbAccelerationF, q / 3);

    set(p.m_AbStaminaF, (q + Rand(50, 100)) / 2);
    if (A < 21 || A > 30) adjust(p.m_AbStaminaF, -25.0f);

    set(p.m_AbPositioningF, times(q, 0.9f));
    // The raise narrows as intelligence grows: 60 allows up to 41 percent, 90 up to 11.
    IncreaseByClubStrength(p.m_AbPositioningF, p.m_Intelligence);

    set(p.m_AbVisionF, times(q, 0.8f));
    IncreaseByClubStrength(p.m_AbVisionF, p.m_Intelligence);

    ValidatePlayerStats(p);
}

// Needs no body, age or position, as everything is drawn around the level. The playing abilities
// are listed by hand because strength is drawn before pace and acceleration, unlike the order
// SetUpPreMatchAbilities relies on for Abilities().
void GenerateManagerAttributes(TPerson& p, int level)
{
    if (level == 0) level = Rand(1, 100);
    if (p.m_Loyalty == 0) p.m_Loyalty = Rand(1, 50);
    // May leave 1..100 near the ends, down to about -10 for level 5; ValidatePlayerStats corrects
    // that at the end.
    auto around = [level] { return static_cast<int>(level + Rnd(-15.0, 15.0)); };
    p.m_TacticalAbility = around();
    p.m_Motivation = around();
    p.m_KeeperCoaching = around();
    p.m_PreferredFormation = TPerson::GetRandomPreferredFormation();
    p.m_AbPotentialF = static_cast<float>(level);
    p.m_AbDetermination = around();
    p.m_AbConsistency = around();
    p.m_AbAggression = Rand(1, 100);
    p.m_Ego = Rand(1, 100);
    p.m_Flamboyance = Rand(1, 100);
    // The drawing order of the playing abilities.
    for (float* a : {&p.m_AbTacklingF, &p.m_AbShootingF, &p.m_AbPassingF, &p.m_AbHeadingF, &p.m_AbCrossingF,
                     &p.m_AbDribblingF, &p.m_AbSetPieceF, &p.m_AbWeakFootF, &p.m_AbFlairF, &p.m_AbControlF,
                     &p.m_AbStrengthF, &p.m_AbPaceF, &p.m_AbAccelerationF, &p.m_AbStaminaF, &p.m_AbPositioningF,
                     &p.m_AbVisionF})
        *a = static_cast<float>(level + Rnd(-15.0, 15.0));
    ValidatePlayerStats(p);
}

// The result does not carry args.simulate, so the caller has to hand that flag to
// InsertGeneratedPerson.
TPerson GeneratePlayer(const TGeneratePlayerArgs& a)
{
    TPerson p;
    int month = a.birthMonth, day = a.birthDay;
    if (month == 0) month = Rand(1, 12);
    if (day == 0) day = Rand(1, 30);
    // Replaces even a day the caller gave. A drawn day is 30 at most, so it exists in every other
    // month.
    if (month == 2) day = Rand(1, 28);
    const int age = dateGame.Year - a.birthYear;

    p.m_Id = a.id;
    p.m_RandNo = Rand(1, 1000);
    // One name other than "-1" is enough for all three to be taken as they are, and a remaining
    // "-1" is then stored literally.
    if (a.firstName == "-1" && a.lastName == "-1" && a.knownName == "-1") {
        p.m_FirstName = World().GetRandomName("firstname", a.nationality);
        p.m_LastName = World().GetRandomName("lastname", a.nationality);
        p.m_KnownName.clear();
    } else {
        p.m_FirstName = a.firstName;
        p.m_LastName = a.lastName;
        p.m_KnownName = a.knownName;
    }
    p.m_Classification = a.classification;
    p.m_Nationality = a.nationality;
    p.m_SecondaryNationality = a.secondNationality;
    p.m_Club = a.club;
    p.m_FavouriteClub = a.favouriteClub;
    p.m_DislikedClub = a.dislikedClub;

    p.m_DateOfBirth.Set_DateSerial(a.birthYear, month, day);
    p.m_JoinedClubDate.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
    p.m_ContractStart.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
    p.m_ContractExpires.Set_DateSerial(dateGame.Year + Rand(3, 5), dateGame.Month, dateGame.Day);

    p.m_Height = Rand(170, 190);
    if (Rand(1, 100) == 1) p.m_Height = Rand(165, 200);
    p.m_Weight = Rand(70, 85);
    if (Rand(1, 100) == 1) p.m_Weight = Rand(65, 90);

    if (a.position > 0) {
        p.m_Position = a.position;
        p.m_Side = a.side;
        p.m_SecondPosition = drawSecondPosition(a.position);
        p.m_Foot = drawFoot(a.side);
    }

    p.m_HairCol = Rand(0, 6);
    p.m_HairStyle = Rand(0, 6);
    p.m_SkinCol = Rand(0, 4);
    // A matching nation replaces the skin drawn above, with two chances in three for the
    // predominant one, and skins 2 to 4 limit the hair to 0 or 3. Without a match the plain draws
    // stand.
    for (const auto& n : TNation::list) {
        if (n->m_Id != a.nationality) continue;
        p.m_SkinCol = Rand(1, 3) <= 2 ? n->m_PredominantSkinCol : n->m_SecondarySkinCol;
        if (p.m_SkinCol >= 2 && p.m_SkinCol <= 4) p.m_HairCol = Rand(1, 2) == 1 ? 0 : 3;
        break;
    }
    static const int eyes[5] = {2, 7, 11, 12, 16};
    p.m_EyeCol = eyes[Rand(1, 5) - 1];
    p.m_BootCol = 0;

    if (a.classification == 0) {
        if (age < 9) p.m_JoinedAs = 2;
        GeneratePlayerAttributes(p, a.level);
    } else if (a.classification == 1 || a.classification == 2) {
        GenerateManagerAttributes(p, a.level);
    }
    p.m_IntCaps = p.m_IntGoals = 0;
    p.m_SquadNumber = p.m_PreferredSquadNumber = 0;
    p.m_PlaceOfBirth = a.placeOfBirth;
    // Set after the abilities were drawn, so GeneratePlayerAttributes has read both statuses as
    // the construction of TPerson left them.
    p.m_SquadStatus = p.m_InternationalStatus = 0;
    p.m_OnLoanTo = p.m_LoanLength = 0;
    p.m_SelectionNo = Selection::NotSelected;
    p.m_FreeKickOrder = p.m_CornerOrder = p.m_PenaltyOrder = kSetPieceNone;
    return p;
}

// For 2020 this gives 2000 to 2004.
int YoungPlayerBirthYear(int year)
{
    return year - 15 - Rand(1, 5);
}

int InsertGeneratedPerson(const TPerson& p, int simulate)
{
    // Placeholders, fixed values and column names must stay in step. The float columns run in
    // another order than the integer ones: dribblingF comes before headingF, and flairF and
    // weakfootF follow visionF. The person's own selection number and set-piece orders are not
    // bound, since fixed values fill those columns.
    static const char* const sql =
        "INSERT INTO person (id, firstname, lastname, knownname, classification, nationality, secondnationality, "
        "club, favouriteclub, dislikedclub, dobyear, dobmonth, dobday, joinedclubyear, joinedclubmonth, "
        "joinedclubday, contractstartyear, contractstartmonth, contractstartday, contractendyear, contractendmonth, "
        "contractendday, foot, position, secondposition, side, tackling, shooting, passing, heading, crossing, "
        "dribbling, setpiece, weakfoot, flair, control, pace, acceleration, strength, stamina, positioning, vision, "
        "potential, consistency, aggression, determination, height, weight, haircol, hairstyle, skincol, eyecol, "
        "bootcol, ego, flamboyance, intelligence, loyalty, tacticalability, motivation, preferredformation, "
        "keepercoaching, intcaps, intgoals, squadno, prefsquadno, placeofbirth, joinedas, squadstatus, "
        "internationalstatus, onloanto, loanlength, modified, tacklingF, shootingF, passingF, dribblingF, "
        "headingF, crossingF, setpieceF, controlF, paceF, accelerationF, strengthF, staminaF, positioningF, "
        "visionF, flairF, weakfootF, potentialF, selectionno, globalrankF, desiredclub, freekickorder, "
        "cornerorder, penaltyorder, simulate) VALUES ("
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 99, 0, 0, 99, 99, 99, ?)";
    const TDateTime &b = p.m_DateOfBirth, &j = p.m_JoinedClubDate, &s = p.m_ContractStart, &e = p.m_ContractExpires;
    auto f = [](float v) { return DbFloat(v); };
    // The arguments bind by position, so a new column needs its value at the same place here.
    // Potential is passed twice, cut to a whole number for the integer column and as a float near
    // the end.
    return db.Execute(sql, p.m_Id, p.m_FirstName, p.m_LastName, p.m_KnownName, p.m_Classification, p.m_Nationality,
                      p.m_SecondaryNationality, p.m_Club, p.m_FavouriteClub, p.m_DislikedClub, b.Year, b.Month, b.Day,
                      j.Year, j.Month, j.Day, s.Year, s.Month, s.Day, e.Year, e.Month, e.Day, p.m_Foot, p.m_Position,
                      p.m_SecondPosition, p.m_Side, static_cast<int>(p.m_AbPotentialF), p.m_AbConsistency,
                      p.m_AbAggression, p.m_AbDetermination, p.m_Height, p.m_Weight, p.m_HairCol, p.m_HairStyle,
                      p.m_SkinCol, p.m_EyeCol, p.m_BootCol, p.m_Ego, p.m_Flamboyance, p.m_Intelligence, p.m_Loyalty,
                      p.m_TacticalAbility, p.m_Motivation, p.m_PreferredFormation, p.m_KeeperCoaching, p.m_IntCaps,
                      p.m_IntGoals, p.m_SquadNumber, p.m_PreferredSquadNumber, p.m_PlaceOfBirth, p.m_JoinedAs,
                      p.m_SquadStatus, p.m_InternationalStatus, p.m_OnLoanTo, p.m_LoanLength, f(p.m_AbTacklingF),
                      f(p.m_AbShootingF), f(p.m_AbPassingF), f(p.m_AbDribblingF), f(p.m_AbHeadingF),
                      f(p.m_AbCrossingF), f(p.m_AbSetPieceF), f(p.m_AbControlF), f(p.m_AbPaceF),
                      f(p.m_AbAccelerationF), f(p.m_AbStrengthF), f(p.m_AbStaminaF), f(p.m_AbPositioningF),
                      f(p.m_AbVisionF), f(p.m_AbFlairF), f(p.m_AbWeakFootF), f(p.m_AbPotentialF), simulate);
}
