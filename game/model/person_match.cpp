// A person around a match: eligibility, ban, match tallies and rating, the
// in-match growth of the user's footballer and the abilities before a match.
#include "game/model/person.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/text.h"
#include "game/ports.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The language keys of the ability numbers 1..26.
// lang-keys
const char* const kAbilityKeys[27] = {"",         "Tackling",     "Shooting",    "Passing",      "Heading",
                                      "Crossing", "Dribbling",    "SetPiece",    "WeakFoot",     "Flair",
                                      "Control",  "Pace",         "Acceleration", "Strength",    "Stamina",
                                      "Positioning", "Vision",    "Potential",   "Consistency",  "Aggression",
                                      "Determination", "Bravery", "Handling",    "Agility",      "Aerial",
                                      "Reflexes", "Organisation"};

// Where and when the last gain message was shown.
long long gLastGainTime = -1000000;
int gLastGainY = 0;

// Drops the fraction, so only crossing a whole number counts as progress: 54.9 to 55.1 is a gain
// of 1, 54.1 to 54.9 none.
int wholePart(float v)
{
    return static_cast<int>(v);
}

} // namespace

// Returns 1 if the person may play, else 0 at the first reason found. Only injury and ban can show
// a message, and the later reasons refuse silently even with showMessage set.
int TPerson::ElegibleToPlay(int showMessage, int nationalTeam) const
{
    if (m_InjuryLength > 0) {
        if (showMessage) Screens().DoMessage("CMESSAGE_PLAYERINJURED", "", GetInitialDotLastName(), 0);
        return 0;
    }
    if (GetCurrentBan() > 0) {
        if (showMessage) Screens().DoMessage("CMESSAGE_PLAYERBANNED", "", GetInitialDotLastName(), 0);
        return 0;
    }
    if (m_Alcohol > 90.0f) return 0;
    // Away with the national team: m_InternationalSelection is compared as a Julian day, and club
    // matches are refused until that day comes. National team matches skip the test.
    if (!nationalTeam && TDateTime::Conv_Date2Julian(dateGame) < m_InternationalSelection) return 0;
    if (IsUsersPlayer() && GetDatabaseInt("resting", "gamedata", 1) == 1) return 0;
    return 1;
}

// During a match the ban comes from the loaded m_CurrentBan and the competition from the fixture;
// otherwise the competition is m_PickCompetitionId and the ban is read from the database. Without
// a running match or a picked competition there is no ban to look up, so the result is 0.
int TPerson::GetCurrentBan() const
{
    const TMatchPort& match = Match();
    const bool running = match.Running();
    if (!running && m_PickCompetitionId <= 0) return 0;
    const int comp = running ? match.FixtureCompetitionId() : m_PickCompetitionId;
    if (running) AppLog("GetCurrentBan:" + m_KnownName);
    int index = StatsIndexOfCompetition(GetDatabaseInt("level", "competition", comp),
                                        GetDatabaseInt("locale", "competition", comp),
                                        GetDatabaseInt("competitiontype", "competition", comp));
    if (index == StatsIndex::Cup) index = StatsIndex::League; // cup matches serve league bans
    if (running) return m_CurrentBan[index];
    // A squad picked outside the 3D match is loaded without statistics.
    static const char* const kTables[] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                          "personstatsinternational"};
    // The table names are in the order of the statistics index. An index outside the four or a
    // person without a positive id counts as not banned.
    return index >= 0 && index < 4 && m_Id > 0 ? GetDatabaseInt("currentban", kTables[index], m_Id) : 0;
}

// The substitution minutes start at -1 because 0 is a real minute: UpdateMatchRating takes
// anything above -1 as a substitution that took place.
void TPerson::ResetMatchStats()
{
    m_MatchAppearance = 0;
    m_MatchSubbedOff = -1;
    m_MatchSubbedOn = -1;
    m_MatchPasses = m_MatchDefensiveHeaders = m_MatchShots = m_MatchGoals = m_MatchAssists = 0;
    m_MatchSaves = -1;
    m_MatchTackles = m_MatchYellows = m_MatchReds = m_MatchRating = m_MatchInjured = 0;
}

// Works on a scale ten times the final rating, starting at 55, and adds goals conceded, time on
// the pitch and the weighted tallies. It computes from scratch on each call, so repeating it
// during a match does not add anything up. The team argument matters only for a person without
// m_Player whose selection number is negative.
void TPerson::UpdateMatchRating(int minutes, int homeGoals, int awayGoals, int team)
{
    float r = 55.0f;
    // Clean sheet: the defending side of the person's team.
    int side = 0;
    if (m_Player) {
        const int pos = m_Player->PosFromSelectionNo(m_SelectionNo);
        // Formation places 15, 16 and 17 keep side 0 and so neither gain from a clean sheet nor
        // lose by goals conceded.
        if (pos != 15 && pos != 16 && pos != 17) side = m_Player->Team();
    } else if (m_SelectionNo < 0) {
        side = team;
    }
    // Side 1 is judged by the away goals, side 2 by the home goals. After 90 minutes a clean sheet
    // adds 30, while two goals conceded take off 10.
    if (side == 1) r += awayGoals == 0 ? static_cast<float>(minutes / 3) : -5.0f * static_cast<float>(awayGoals);
    if (side == 2) r += homeGoals == 0 ? static_cast<float>(minutes / 3) : -5.0f * static_cast<float>(homeGoals);

    // Minutes on the pitch: on at 60 and off at 80 gives 20, on at 60 and still playing at 90
    // gives 30. A starter taken off in minute 0 counts as 1.
    int played;
    if (m_MatchSubbedOn > -1)
        played = m_MatchSubbedOff > -1 ? m_MatchSubbedOff - m_MatchSubbedOn : minutes - m_MatchSubbedOn;
    else if (m_MatchSubbedOff > -1)
        played = m_MatchSubbedOff == 0 ? 1 : m_MatchSubbedOff;
    else
        played = minutes;

    const TRatingWeights w = Match().Running() ? Match().RatingWeights() : TRatingWeights{};
    r += w.minute * static_cast<float>(played);
    // Passes and goals count only for selection numbers above 0; number 0, the goalkeeper, and
    // negative ones are rated by saves instead.
    if (m_SelectionNo > 0)
        r += w.passes * static_cast<float>(m_MatchPasses) + w.goals * static_cast<float>(m_MatchGoals);
    else
        r += w.saves * static_cast<float>(m_MatchSaves);
    r += w.defensiveHeaders * static_cast<float>(m_MatchDefensiveHeaders) + w.shots * static_cast<float>(m_MatchShots)
         + w.assists * static_cast<float>(m_MatchAssists) + w.tackles * static_cast<float>(m_MatchTackles)
         + w.yellows * static_cast<float>(m_MatchYellows) + w.reds * static_cast<float>(m_MatchReds);
    // The fraction is dropped, so 85 gives 8, and a total below 10 or even negative still gives 1.
    m_MatchRating = std::clamp(static_cast<int>(r / 10.0f), 1, 10);
}

// Raises one ability of the user's own footballer by a share of x, and does nothing for anybody
// else. The number n follows kAbilityKeys: 1 to 16 are the playing abilities, 19 is aggression,
// and 21 to 26 are goalkeeper skills kept in outfield fields. The change stays in memory, because
// ValidateAbilities is called here without saving.
void TPerson::AddAbility(int n, float x)
{
    if (!IsUsersPlayer()) return;
    const TMatchPort& match = Match();
    if ((match.TeamMode() && match.QuickMatch()) || match.FixtureMatchType() == 8) return;
    // Potential scales the gain, with 10 as the floor so that a low one still allows progress.
    // Alcohol lowers it: the last factor is 101 when sober and 1 at 100.
    float g = x * std::max(m_AbPotentialF, 10.0f) * cSkillProgression / 100.0f * (101.0f - m_Alcohol);
    switch (match.BallPlayStatusWhenKicked()) {
    case 7: case 6: case 10: return; // kick-off, penalty, shoot-out
    case 5: case 4: // corner or free kick: shooting and passing train the set piece
        // This also changes the name in the message, since the text below is built from n.
        if (n == 2 || n == 3) n = 7;
        break;
    default: break;
    }
    const bool inGoal = m_SelectionNo == 0;
    const bool quickPassing = m_Player && m_Player->QuickPassing();
    float gain = 0.0f;
    // Growth slows as the ability rises: with the ceiling at 1, a value of 80 receives 20 percent
    // of the amount and 100 receives nothing. The lambda also stores the gain for the message.
    auto grow = [&](float& v, float amount, float ceiling = 1.0f) {
        gain = amount * (ceiling - v / 100.0f);
        v += gain;
    };
    switch (n) {
    case 1: if (!inGoal) grow(m_AbTacklingF, g); break;
    case 4: if (!inGoal) grow(m_AbHeadingF, g); break;
    case 5: if (!inGoal) grow(m_AbCrossingF, g); break;
    case 6: if (!inGoal) grow(m_AbDribblingF, g); break;
    case 2: if (!inGoal) grow(m_AbShootingF, quickPassing ? g * 0.25f : g); break;
    case 3: grow(m_AbPassingF, quickPassing ? g * 0.25f : g); break;
    case 7: if (!inGoal && !quickPassing) grow(m_AbSetPieceF, g); break;
    case 8: if (!quickPassing) grow(m_AbWeakFootF, g); break;
    case 9: grow(m_AbFlairF, g); break;
    case 10: grow(m_AbControlF, g); break;
    case 11: grow(m_AbPaceF, g); break;
    case 12: grow(m_AbAccelerationF, g); break;
    case 13: grow(m_AbStrengthF, g); break;
    case 14: grow(m_AbStaminaF, g); break;
    case 15: grow(m_AbPositioningF, g); break;
    // The higher ceiling keeps vision growing longer: at 80 it still receives 45 percent of the
    // amount instead of 20.
    case 16: grow(m_AbVisionF, quickPassing ? g * 0.2f : g, 1.25f); break;
    case 19:
        // Aggression is a whole number, so a gain below 1 would vanish in the cast; it is lifted
        // to 1, and anything above 1 becomes 2.
        gain = g < 1.0f ? 1.0f : g > 1.0f ? 2.0f : g;
        m_AbAggression = static_cast<int>(static_cast<float>(m_AbAggression) + gain);
        break;
    // Cases 21 to 26 work only in goal and reuse fields: bravery is tackling, handling shooting,
    // agility heading, aerial crossing, reflexes dribbling and organisation set piece. Cases 1, 2
    // and 4 to 7 are closed in goal, so the same field does not grow under its outfield name.
    case 21: if (inGoal) grow(m_AbTacklingF, g); break;
    case 22: if (inGoal) grow(m_AbShootingF, g); break;
    case 23: if (inGoal) grow(m_AbHeadingF, g); break;
    case 24: if (inGoal) grow(m_AbCrossingF, g); break;
    case 25: if (inGoal) grow(m_AbDribblingF, g); break;
    case 26: if (inGoal) grow(m_AbSetPieceF, g); break;
    default: break;
    }
    ValidateAbilities(0);

    const std::string text = GetAbilityString(n) + " +" + GetFloatAsString(gain, 2);
    const int x0 = screenW - 20;
    int y = screenH - 20;
    // A gain within a second of the last one goes 10 lower, so the messages do not cover each
    // other. The start value of gLastGainTime lies far enough back for the first one to take the
    // base line.
    if (gMillisecs - gLastGainTime < 1000) y = gLastGainY + 10;
    gLastGainTime = gMillisecs;
    gLastGainY = y;
    // Smaller gains are applied but not announced, as they could not fill the two decimals shown.
    if (gain >= 0.01f) {
        Screens().ScreenMessage(text, 5, 1, x0, y, 1, 1, -1);
        Match().PlaySkillSound();
    }
}

// Must run before the match changes any ability, because ComparePreMatchAbilities measures
// progress against these copies. The names, the snapshot pointers and Abilities() are matched by
// index, so all three need the same order.
void TPerson::SetUpPreMatchAbilities()
{
    AppLog("SetUpPreMatchAbilities:" + m_LastName);
    static const char* const kNames[16] = {
        "m_PreMatchTacklingF", "m_PreMatchShootingF", "m_PreMatchPassingF", "m_PreMatchHeadingF",
        "m_PreMatchCrossingF", "m_PreMatchDribblingF", "m_PreMatchSetPieceF", "m_PreMatchWeakFootF",
        "m_PreMatchFlairF", "m_PreMatchControlF", "m_PreMatchPaceF", "m_PreMatchAccelerationF",
        "m_PreMatchStrengthF", "m_PreMatchStaminaF", "m_PreMatchPositioningF", "m_PreMatchVisionF"};
    float* const snapshot[16] = {&m_PreMatchTacklingF, &m_PreMatchShootingF, &m_PreMatchPassingF,
                                 &m_PreMatchHeadingF,  &m_PreMatchCrossingF, &m_PreMatchDribblingF,
                                 &m_PreMatchSetPieceF, &m_PreMatchWeakFootF, &m_PreMatchFlairF,
                                 &m_PreMatchControlF,  &m_PreMatchPaceF,     &m_PreMatchAccelerationF,
                                 &m_PreMatchStrengthF, &m_PreMatchStaminaF,  &m_PreMatchPositioningF,
                                 &m_PreMatchVisionF};
    const auto abilities = Abilities();
    for (int i = 0; i < 16; ++i) {
        *snapshot[i] = *abilities[i];
        AppLog(std::string(kNames[i]) + " = " + FloatToText(*snapshot[i]));
    }
    m_PreMatchAggression = static_cast<float>(m_AbAggression);
    AppLog("m_PreMatchAggression = " + FloatToText(m_PreMatchAggression));
}

// Adds a news item for each ability that has gained at least one whole point since
// SetUpPreMatchAbilities; without that earlier call the comparison has no meaning.
void TPerson::ComparePreMatchAbilities() const
{
    AppLog("ComparePreMatchAbilities:" + m_LastName);
    static const char* const kKeeperKeys[7] = {"CNEWS_ABILITY_BRAVERY",    "CNEWS_ABILITY_HANDLING",
                                               "CNEWS_ABILITY_DISTRIBUTION", "CNEWS_ABILITY_AGILITY",
                                               "CNEWS_ABILITY_AERIAL",     "CNEWS_ABILITY_REFLEXES",
                                               "CNEWS_ABILITY_ORGANISATION"};
    static const char* const kKeys[16] = {
        "CNEWS_ABILITY_TACKLING", "CNEWS_ABILITY_SHOOTING",     "CNEWS_ABILITY_PASSING",  "CNEWS_ABILITY_HEADING",
        "CNEWS_ABILITY_CROSSING", "CNEWS_ABILITY_DRIBBLING",    "CNEWS_ABILITY_SETPIECE", "CNEWS_ABILITY_WEAKFOOT",
        "CNEWS_ABILITY_FLAIR",    "CNEWS_ABILITY_CONTROL",      "CNEWS_ABILITY_PACE",     "CNEWS_ABILITY_ACCELERATION",
        "CNEWS_ABILITY_STRENGTH", "CNEWS_ABILITY_STAMINA",      "CNEWS_ABILITY_POSITIONING", "CNEWS_ABILITY_VISION"};
    const float before[16] = {m_PreMatchTacklingF, m_PreMatchShootingF, m_PreMatchPassingF,
                              m_PreMatchHeadingF,  m_PreMatchCrossingF, m_PreMatchDribblingF,
                              m_PreMatchSetPieceF, m_PreMatchWeakFootF, m_PreMatchFlairF,
                              m_PreMatchControlF,  m_PreMatchPaceF,     m_PreMatchAccelerationF,
                              m_PreMatchStrengthF, m_PreMatchStaminaF,  m_PreMatchPositioningF,
                              m_PreMatchVisionF};
    // A drop or no change gives no news. The item carries the difference in whole points, so 61
    // after 59 reports 2.
    auto report = [&](const char* key, int now, int was) {
        if (now <= was) return;
        TNewsArgs news;
        news.type = 3;
        news.key = key;
        news.value = static_cast<float>(now - was);
        news.listFlag = 1;
        Screens().AddNewsItem(news);
    };
    const auto abilities = Abilities();
    const bool keeper = m_Position == 1;
    for (int i = 0; i < 16; ++i) {
        if (i == 9) { // control
            AppLog("m_PreMatchControlF = " + IntToText(wholePart(m_PreMatchControlF)));
            AppLog("m_AbControlF= " + IntToText(wholePart(m_AbControlF)));
            AppLog("m_AbControlF - m_PreMatchControlF = "
                   + IntToText(wholePart(m_AbControlF) - wholePart(m_PreMatchControlF)));
        }
        // A keeper's first seven abilities go under his own names, so a rise in the shooting field
        // is reported as handling. From index 7 on the names are the same for everyone.
        report(keeper && i < 7 ? kKeeperKeys[i] : kKeys[i], wholePart(*abilities[i]), wholePart(before[i]));
    }
    report("CNEWS_ABILITY_AGGRESSION", m_AbAggression, wholePart(m_PreMatchAggression));
}

// AddAbility relies on this to stop growth at 100. Unlike ValidatePlayerStats it leaves ego,
// intelligence and the coaching values alone, and it writes to the database only when saveRow is
// not 0.
void TPerson::ValidateAbilities(int saveRow)
{
    for (float* a : Abilities()) ValidateMinMaxFloat(*a, 1.0f, 100.0f);
    ValidateMinMaxFloat(m_AbPotentialF, 1.0f, 100.0f);
    ValidateMinMax(m_AbConsistency, 1, 100);
    ValidateMinMax(m_AbAggression, 1, 100);
    ValidateMinMax(m_AbDetermination, 1, 100);
    if (saveRow) UpdateDatabase(1);
}

std::string TPerson::GetAbilityString(int ability)
{
    // Keeps the index inside the 27 keys, whose entry 0 is only a filler; other numbers give an
    // empty string.
    if (ability < 1 || ability > 26) return {};
    return GetLocaleText(kAbilityKeys[ability]);
}

// The plain mean of 3 management values and 16 playing abilities, hence 19. Someone with 50 in
// everything is rated 50.
float TPerson::GetManagerRating() const
{
    float sum = static_cast<float>(m_TacticalAbility + m_Motivation + m_KeeperCoaching);
    for (const float* a : Abilities()) sum += *a;
    return sum / 19.0f;
}

// Three equally likely draws, from fixed to wide, favour 7. With 3 and 10 turned into 7 at the
// end, it comes up half the time; 4, 5, 6 and 8 have one chance in 10 each, and 1, 2 and 9 one in
// 30 each.
int TPerson::GetRandomPreferredFormation()
{
    int f = 0;
    switch (Rand(1, 3)) {
    case 1: f = 7; break;
    case 2: f = Rand(4, 8); break;
    default: f = Rand(1, 10); break;
    }
    return f == 3 || f == 10 ? 7 : f;
}
