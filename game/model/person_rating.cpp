// How good a person is in a position and on a side, for the team pick and
// the squad lists; and the order of persons.
#include "game/model/person.h"

#include "app/globals.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_helpers.h"

#include <tuple>

namespace {

// Only the two outer sides count as wings. The centre is tested apart, so a side key that is
// neither falls through to the third divisor in baseRating.
bool sideKeyIsWing(int sideKey)
{
    return sideKey == SortKey::SideLeft || sideKey == SortKey::SideRight;
}

// The base value of a position key before the position and side rules.
float baseRating(const TPerson& p, int key, int side)
{
    const float Tackling = p.m_AbTacklingF, Shooting = p.m_AbShootingF, Passing = p.m_AbPassingF,
                Heading = p.m_AbHeadingF, Crossing = p.m_AbCrossingF, Dribbling = p.m_AbDribblingF,
                SetPiece = p.m_AbSetPieceF, WeakFoot = p.m_AbWeakFootF, Flair = p.m_AbFlairF,
                Control = p.m_AbControlF, Pace = p.m_AbPaceF, Acceleration = p.m_AbAccelerationF,
                Strength = p.m_AbStrengthF, Stamina = p.m_AbStaminaF, Positioning = p.m_AbPositioningF,
                Vision = p.m_AbVisionF;
    const float Aggression = static_cast<float>(p.m_AbAggression);
    const float Determination = static_cast<float>(p.m_AbDetermination);
    const bool wing = sideKeyIsWing(side), centre = side == SortKey::SideCentre;
    // Divisors by side: wing, centre, any other; applied above 1 only.
    auto divide = [&](float r, float wingDiv, float centreDiv, float otherDiv) {
        // The divisor has to follow the terms added for the side. In keys 13 to 16 it equals the
        // sum of the weights: key 13 weighs 14, a wing adds Dribbling and Crossing for 16, the
        // centre adds a second Strength for 15. A term added without its divisor would lift that
        // side above the others.
        return r > 1.0f ? r / (wing ? wingDiv : centre ? centreDiv : otherDiv) : r;
    };
    float r = 0.0f;
    switch (key) {
    case 11:
        r = Tackling + Shooting + Passing + Heading + Crossing + Dribbling + SetPiece + Strength + Positioning
            + static_cast<float>(p.m_Height) - static_cast<float>(p.m_Weight);
        // Eleven terms count here, with the weight taken off, and the side plays no part.
        return r / 11.0f;
    case 12:
        r = 2 * Tackling + Passing + 2 * Heading + SetPiece + WeakFoot + Control + Pace + Acceleration + Strength
            + 2 * Positioning + Vision + static_cast<float>(p.m_Height);
        return r / 15.0f;
    case 13:
        r = 2 * Tackling + Passing + 2 * Heading + SetPiece + WeakFoot + Control + Pace + Acceleration + Strength
            + 2 * Positioning + Vision;
        if (wing) r += Dribbling + Crossing;
        if (centre) r += Strength;
        return divide(r, 16, 15, 14);
    case 14:
        r = 2 * Tackling + 2 * Passing + Heading + SetPiece + WeakFoot + Control + Pace + Acceleration + Strength
            + Positioning + Vision + Aggression + Determination;
        if (wing) r += Dribbling + Crossing;
        return divide(r, 17, 15, 15);
    case 15:
        r = 2 * Tackling + Shooting + 2 * Passing + Heading + Dribbling + SetPiece + WeakFoot + Flair + Control
            + Pace + Acceleration + Strength + Positioning + Vision + Aggression + Determination;
        if (wing) r += Dribbling + Crossing + Pace + Acceleration;
        return divide(r, 22, 18, 18);
    case 16:
        r = Tackling + 2 * Shooting + 2 * Passing + Heading + 2 * Dribbling + SetPiece + WeakFoot + Flair + Control
            + Pace + Acceleration + Strength + Positioning + Vision;
        if (wing) r += Crossing + Pace + Acceleration;
        return divide(r, 20, 17, 17);
    case 17:
        r = 2 * Shooting + Passing + 2 * Heading + Dribbling + SetPiece + WeakFoot + Flair + Control + Pace
            + Acceleration + Strength + Positioning;
        if (wing) r += Crossing + Pace + Acceleration;
        return divide(r, 16, 13, 13);
    case 18:
        r = Tackling + Shooting + Passing + Heading + Crossing + Dribbling + SetPiece + WeakFoot + Flair + Control
            + Pace + Acceleration + Strength + Stamina + Positioning + Vision + Aggression + Determination;
        return divide(r, 17, 17, 17);
    default: return 0.0f;
    }
}

} // namespace

// Starts from baseRating, cuts it for a wrong position and then for a wrong side, and ends with
// form or the not-natural cut and the user's extras. The order matters, because the cuts scale
// what is there while form and potential are added unscaled afterwards. An unknown key starts from
// 0.
float TPerson::GetRatingByPosition(int key, int side) const
{
    const bool isUser = IsUsersPlayer();
    int p1 = m_Position, p2 = m_SecondPosition;
    // The swap holds for the whole method, so the keeper tests below also see the preferred
    // position as the first one.
    if (isUser && PlayerPrefPos == 1) std::swap(p1, p2);
    // The side code; the user's preferred side replaces the stored one.
    int s = m_Side;
    // Preferences 1 to 3 become side codes 0 to 2; any other value leaves m_Side in force.
    if (isUser && PlayerPrefSide >= 1 && PlayerPrefSide <= 3) s = PlayerPrefSide - 1;

    float r = baseRating(*this, key, side);
    bool natural = false;
    const bool keeperOrStatus2 = p1 == 1 || m_SquadStatus == 2;
    auto either = [&](int pos) { return p1 == pos || p2 == pos; };
    // For a first position of 1 or squad status 2 the percentage is overridden by a flat 1,
    // however good the abilities are. Later steps can still change that 1.
    auto outOfPosition = [&](float percent) {
        AdjustByPercentageFloat(r, percent);
        if (keeperOrStatus2) r = 1.0f;
    };
    switch (key) {
    case 11:
        natural = p1 == 1;
        if (!either(1)) r = 1.0f;
        break;
    case 12:
    case 13:
        // Keys 12 and 13 stand for positions 2 and 3. A match in the second position only avoids
        // the -75 cut but is not natural, so the -30 cut further down still applies.
        natural = p1 == key - 10;
        if (!either(key - 10)) outOfPosition(-75.0f);
        break;
    case 14:
    case 16:
        natural = p1 == key - 10;
        // Position 5 lies between 4 and 6, so a person who has it is cut by 20 instead of 75 for
        // either neighbour.
        if (!either(key - 10)) outOfPosition(either(5) ? -20.0f : -75.0f);
        break;
    case 15:
        // Natural and the position cut are decided separately: a first position of 4 with no 5 in
        // second place takes the -20 cut, yet counts as natural and so escapes the later -30.
        natural = p1 == 4 || p1 == 5 || p1 == 6;
        if (!either(5)) outOfPosition(either(4) || either(6) ? -20.0f : -75.0f);
        break;
    case 17:
        natural = p1 == 7 || p1 == 8
                  || ((p1 == 5 || p1 == 6)
                      && ((side == SortKey::SideLeft && SideKeyCovers(SortKey::SideLeft, s))
                          || (side == SortKey::SideRight && SideKeyCovers(SortKey::SideRight, s))));
        if (!either(7) && !either(8)) outOfPosition(-75.0f);
        break;
    case 18:
        natural = p1 != 1;
        if (p1 == 1) r = 1.0f;
        break;
    default: break;
    }
    // Key 11 has no side. For the other keys a side that is not covered costs 75 percent and also
    // clears natural, so the -30 cut follows and form is not counted.
    if (key != 11 && !SideKeyCovers(side, s)) {
        AdjustByPercentageFloat(r, -75.0f);
        natural = false;
    }

    if (!natural) {
        AdjustByPercentageFloat(r, -30.0f);
        if (isUser) AdjustByPercentageFloat(r, -50.0f);
    } else {
        const auto& career = m_Form[StatsIndex::Career];
        const int f4 = career[4], f3 = career[3];
        const int today = TDateTime::Conv_Date2Julian(dateGame);
        // m_PreferredFormation is compared with a Julian day, so it is read here as a day number,
        // and the test passes when it is later than ten days ago. A latest-slot form of 1 to 6
        // then gives 0.75 of the rating, and a low form3 as well gives 0.5625. This branch also
        // shuts out the form sum below.
        if (f4 > 0 && f4 < 7 && m_PreferredFormation > today - 10) {
            r *= 0.75f;
            if (f3 > 0 && f3 < 7) r *= 0.75f;
        } else if (m_EnergyF > 40.0f) {
            // A form of 0 or less counts as a neutral 5, so forms of 7, 0 and 6 add 18 points.
            for (const int form : career) r += static_cast<float>(form > 0 ? form : 5);
        }
    }

    // Key 18 needs less energy than the others and does not need natural, so even a keeper can get
    // these extras there.
    if (isUser && ((natural && m_EnergyF > 55.0f) || (key == 18 && m_EnergyF > 35.0f))) {
        if (GetDatabaseInt("onloanto", "person", PlayerId) > 0) {
            r += 3.0f * m_AbPotentialF;
        } else {
            // A relationship of 50 changes nothing; 80 gives +15 percent and 20 gives -15.
            AdjustByPercentageFloat(r, (GetDatabaseFloat("relationship", "relations", 1) - 50.0f) * 0.5f);
            if (GetAppearancesTotal() < 10 || key == 18) r += m_AbPotentialF;
        }
    }
    return r;
}

// m_SortBy and m_SortSide must be set first, since they choose the position and side rated.
// Confidence and energy are then worked in, unless keeper and key do not match.
float TPerson::GetPlayerSelectionRating() const
{
    float r = GetRatingByPosition(m_SortBy, m_SortSide);
    const bool keeper = m_Position == 1;
    // A keeper under an outfield key, or an outfield player under key 11, keeps the plain rating.
    // The test reads m_Position, not the user's preferred position.
    if ((m_SortBy == 11) != keeper) return r;
    AdjustByPercentageFloat(r, m_Confidence * 0.2f);
    // Energy weighs four parts and stamina one, on the same scale: energy 20 and stamina 30 give
    // (80 + 30) * 0.2 = 22.
    const float e = (m_EnergyF * 4.0f + m_AbStaminaF) * 0.2f;
    AdjustByPercentageFloat(r, e);
    // The limits build on each other, so that 22 is halved twice to a quarter, and below 5 nothing
    // remains.
    if (e < 50.0f) r /= 2.0f;
    if (e < 25.0f) r /= 2.0f;
    if (e < 5.0f) r = 0.0f;
    return r;
}

// A weighted sum, not an average, so it can be compared only with other free kick ratings. A
// keeper gets 0, as in the corner and penalty ratings.
float TPerson::GetPlayerFreeKickRating() const
{
    return m_Position == 1 ? 0.0f : 2.0f * m_AbSetPieceF + m_AbShootingF + m_AbFlairF;
}

float TPerson::GetPlayerCornerRating() const
{
    return m_Position == 1 ? 0.0f : 2.0f * m_AbSetPieceF + m_AbCrossingF;
}

float TPerson::GetPlayerPenaltyRating() const
{
    return m_Position == 1 ? 0.0f : m_AbSetPieceF + m_AbShootingF;
}

// Only this person's m_SortBy picks the comparison, but the selection rating of the other person
// reads its own m_SortBy and m_SortSide. Both must therefore carry the same sort settings, or the
// order is not consistent.
int TPerson::Compare(const TPerson& o) const
{
    if (this == &o) return 0;
    switch (m_SortBy) {
    case 1: return CompareKey(GetFullName(), o.GetFullName());
    case 5: return CompareKey(m_RandNo, o.m_RandNo);
    case 6: return CompareKey(m_Nationality, o.m_Nationality);
    case 7: return CompareKey(m_SquadNumber, o.m_SquadNumber);
    // The squad number decides only between persons of the same position.
    case 8: return CompareKey(std::tuple(m_Position, m_SquadNumber), std::tuple(o.m_Position, o.m_SquadNumber));
    case 10:
    case 40: return CompareKey(m_SelectionNo, o.m_SelectionNo);
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        // These are the same keys as in GetRatingByPosition. Both ratings are worked out anew at
        // each comparison, and for the user's player that can include database reads.
        return CompareKey(GetPlayerSelectionRating(), o.GetPlayerSelectionRating());
    case 33: return CompareKey(m_Id, o.m_Id);
    case 34: return CompareKey(GetPlayerFreeKickRating(), o.GetPlayerFreeKickRating());
    case 35: return CompareKey(GetPlayerCornerRating(), o.GetPlayerCornerRating());
    case 36: return CompareKey(GetPlayerPenaltyRating(), o.GetPlayerPenaltyRating());
    case 37: return CompareKey(m_FreeKickOrder, o.m_FreeKickOrder);
    case 38: return CompareKey(m_CornerOrder, o.m_CornerOrder);
    case 39: return CompareKey(m_PenaltyOrder, o.m_PenaltyOrder);
    // An unknown key makes all persons equal.
    default: return 0;
    }
}
