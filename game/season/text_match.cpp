/*
 * Simulates a fixture minute by minute from the ratings, energy and abilities of the persons on
 * the pitch. CalculateResult turns away byes, other days' fixtures and short squads, rates both
 * squads, then runs the minute loop, which calls DoShot for the attacking side and DoSub for
 * injuries and late changes. Match state lives in the persons' m_Match fields, m_SelectionNo and
 * the fixture's scores, which the helpers change in place. Called with clubs it reports events to
 * the 3D match and may stop early; called without, it loads its own and commits their statistics.
 */
#include "game/season/text_match.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/volumes.h"
#include "game/model/formation.h"
#include "game/ports.h"
#include "game/model/person.h"
#include "game/season/match_stats.h"
#include "game/season/quick_result.h"
#include "game/world/club_selections.h"
#include "game/worldcore/chance.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_adjust.h"
#include "game/world/fixture_lists.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reset on entry to CalculateResult, so it stays 0 after a bye or quick result. From start -1 a
// 90-minute match counts 91 steps (minutes 0 to 90), one with extra time 121.
int gLastTextMatchSteps = 0;

namespace {

// low, med and high are sizes for DiceRoll's second argument, scaled by the callers, not
// percentages.
struct Tuning {
    int low, med, high;
    float yellowFreq;
};

Tuning readTuning(const char* ini)
{
    return {static_cast<int>(LoadVariable(ini, "cChancelow", 10, 10000)),
            static_cast<int>(LoadVariable(ini, "cChancemed", 10, 10000)),
            static_cast<int>(LoadVariable(ini, "cChancehigh", 10, 10000)), LoadVariable(ini, "cYellowCardFreq", 100, 1000)};
}

// Every match of a day reads the same file: it is parsed again only when
// it is another file or was changed (time or size).
Tuning loadTuning()
{
    const char* ini = "Settings/Engine.ini";
    struct Cached {
        std::string path;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        Tuning tuning{};
    };
    static std::optional<Cached> cached;
    Cached now;
    now.path = gAppLoc + ini;
    std::error_code ec;
    // Time and size are taken before the file is read: if it changes in between, the cached stamp
    // is the older one and the next call parses again.
    now.time = std::filesystem::last_write_time(now.path, ec);
    // Skipped after a failed time query, so ec keeps that first error and the cache is neither
    // used nor filled.
    if (!ec) now.size = std::filesystem::file_size(now.path, ec);
    if (!ec && cached && cached->path == now.path && cached->time == now.time && cached->size == now.size)
        return cached->tuning;
    now.tuning = readTuning(ini);
    if (ec)
        cached.reset();
    else
        cached = now;
    return now.tuning;
}

// Without a formation number 0 counts as 11 and the rest as 18, a code that falls to the default
// dice in the minute loop and has no message in youreOnKey.
int posCode(const TClub& club, int selectionNo)
{
    if (club.m_Formation) return club.m_Formation->GetPosFromSelectionNo(selectionNo);
    return selectionNo == 0 ? 11 : 18;
}

// A live event reaches the 3D match with the minute it happened in.
void stat(int live, int code, int team, int minute, const std::string& name = {})
{
    if (live) Match().AddStat(code, team, name, minute);
}

// lang-keys
const char* youreOnKey(int code)
{
    switch (code) {
    case 11: return "CMESSAGE_YOUREON_KEEPER";
    case 13: return "CMESSAGE_YOUREON_DEFENCE";
    case 14:
    case 15:
    case 16: return "CMESSAGE_YOUREON_MIDFIELD";
    case 17: return "CMESSAGE_YOUREON_FORWARD";
    default: return nullptr;
    }
}

// Gives a match rating of 1 to 10, worked out on a scale of 100 and divided at the end. A
// consistent person is rated from past form, the others from present confidence and energy.
int matchRating(TPerson& p, int stattype, bool stronger)
{
    int rating;
    if (DiceRoll(p.m_AbConsistency, 100)) {
        const int apps = p.m_AppStarted[stattype] + p.m_AppOnAsSub[stattype];
        if (apps < 1) {
            rating = 50;
        } else {
            const double sum = std::max(10.0, static_cast<double>(p.m_AverageRating[stattype]));
            // The cast cuts the average to a whole number before scaling: a sum of 33 over 5
            // appearances is 6.6, then 6, then 60. Results under 30 are replaced by the neutral
            // 50.
            rating = static_cast<int>(sum / apps) * 10;
            if (rating < 30) rating = 50;
        }
        // Missing energy costs half its amount in percent: at energy 81 it is (101 - 81) / 2, so
        // 10 percent off.
        AdjustByPercentage(rating, -static_cast<int>((101 - p.m_EnergyF) / 2));
    } else {
        rating = static_cast<int>((1 + p.m_Confidence + p.m_EnergyF) / 2);
        AdjustByPercentage(rating, -10);
    }
    AdjustByPercentage(rating, stronger ? 10 : -10);
    rating /= 10;
    if (rating < 5) rating = Rand(1, 5);
    return std::clamp(rating, 1, 10);
}

} // namespace

// A second yellow also raises m_MatchReds, so the reds test covers both ways of being sent off. In
// m_MatchSubbedOff -1 means not taken off; other values are the minute.
int CheckOnPitch(const TPerson& p)
{
    return p.m_MatchAppearance != 0 && p.m_MatchReds == 0 && p.m_MatchSubbedOff == -1 && p.m_MatchInjured == 0;
}

// A substitute who came on fails both tests, since DoSub sets his appearance and gives him the
// number of the man he replaced.
int CheckOnBench(const TPerson& p)
{
    return p.m_MatchAppearance == 0 && p.m_SelectionNo >= 11 && p.m_SelectionNo <= 15;
}

// Reorders the club's own list, and that order remains after the call. It draws no new numbers, so
// repeated picks agree until m_RandNo changes.
static void sortByRandNo(TClub& club)
{
    auto& items = club.l_Squad.Items();
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->m_RandNo < b->m_RandNo; });
}

// Numbers 1 to 10 leave out number 0 and the bench. With no other candidate the person's own id
// comes back, so callers must allow for it.
int GetRandomTeamMateId(int personId, TClub& club)
{
    AppLog("GetRandomTeamMateId");
    sortByRandNo(club);
    for (const auto& p : club.l_Squad)
        if (p->m_SelectionNo >= 1 && p->m_SelectionNo <= 10 && p->m_Id != personId) return p->m_Id;
    return personId;
}

int GetRandomOpponentId(TClub& club)
{
    AppLog("GetRandomOpponentId");
    sortByRandNo(club);
    for (const auto& p : club.l_Squad)
        if (p->m_SelectionNo >= 1 && p->m_SelectionNo <= 10) return p->m_Id;
    return 0;
}

// Adds the assists directly to the persons and returns 0, not an id. The walk does not stop at a
// hit, so one goal may credit nobody or several.
int GetAssister(int scorerId, TClub& club)
{
    AppLog("GetAssister");
    (void)scorerId;
    for (const auto& p : club.l_Squad) {
        if (!CheckOnPitch(*p)) continue;
        int draw;
        switch (p->m_Position) {
        // Better passing shrinks the draw: at passing 150 it is 1 in 50. The lower bound of 1
        // keeps the range valid from 200 upwards.
        case 1: draw = Rand(1, std::max(1, static_cast<int>(200 - p->m_AbPassingF))); break;
        case 2:
        case 3: draw = Rand(1, 20); break;
        case 4: draw = Rand(1, 10); break;
        case 5:
        case 6: draw = Rand(1, 6); break;
        case 7:
        case 8: draw = Rand(1, 8); break;
        default: continue;
        }
        if (draw == 1 && DiceRoll(p->m_MatchRating * 10, 100)) ++p->m_MatchAssists;
    }
    return 0;
}

// Plays one possible shot and updates the score, both persons' counters and the live events. The
// chance is a die size handed to DiceRoll, and the checks run from match situation to shot,
// accuracy and finally the duel with the keeper.
int DoShot(TPerson& shooter, TPerson* keeper, TFixture& f, float chance, int team, TClub& club, int live, int minute)
{
    // A reference into the fixture, so the goal lambda changes the real score; the opponent's
    // score is a plain copy.
    int& own = team == 1 ? f.m_Score1 : f.m_Score2;
    const int other = team == 1 ? f.m_Score2 : f.m_Score1;
    // Caps a side at seven goals.
    if (own > 6) return 0;
    // The two late cuts add up: at 0-0 in minute 101 a chance of 20 becomes 5. A side that is
    // behind gets neither of them, but its 20 becomes 15 below.
    if (minute > 75 && f.m_Score1 + f.m_Score2 == 0) chance /= 2;
    if (minute > 100 && f.m_Score1 == f.m_Score2) chance /= 2;
    if (own > 2 && Rand(1, 3) != 1) return 0;
    // Comes on top of the previous draw: with three goals 1 attempt in 3 goes on, with four or
    // more 1 in 12.
    if (own > 3 && Rand(1, 4) != 1) return 0;
    if (own < other) chance *= 0.75f;
    const int r = shooter.m_MatchRating;
    auto goal = [&] {
        ++own;
        ++shooter.m_MatchGoals;
        if (live) {
            stat(live, team == 1 ? 15 : 22, team, minute, shooter.GetFullName());
            stat(live, 16, team, minute, shooter.GetFullName());
        }
    };
    if (!keeper) {
        if (!DiceRoll(r * 10, static_cast<int>(chance * 20))) return 0;
        ++shooter.m_MatchShots;
        stat(live, 2, team, minute, shooter.GetFullName());
        if (DiceRoll(r * 10, 150)) goal();
        return 0;
    }
    if (!DiceRoll(r * 10, static_cast<int>(chance * 10))) return 0;
    ++shooter.m_MatchShots;
    stat(live, 2, team, minute, shooter.GetFullName());
    if (!DiceRoll(r * 10, 120)) return 0;
    // Shooter and keeper each draw up to a limit set by their rating, and a tie goes to the
    // keeper. With both rated 6 the ranges are 1 to 60 and 1 to 90, so about a third of these
    // duels are goals.
    const int d = Rand(1, std::max(1, r * 10));
    const int e = Rand(1, std::max(1, keeper->m_MatchRating * 15));
    if (e < d) {
        goal();
        if (Rand(1, 5) > 1) GetAssister(shooter.m_Id, club);
        // For a keeper m_MatchGoals counts goals conceded; the man of the match score relies on
        // that.
        ++keeper->m_MatchGoals;
        // Conceding wears the keeper's rating down, which narrows his range in later duels, but a
        // rating of 4 or less is left alone.
        if (keeper->m_MatchRating > 4) AdjustByPercentage(keeper->m_MatchRating, -10);
    } else {
        ++keeper->m_MatchSaves;
        if (DiceRoll(static_cast<int>(keeper->m_AbTacklingF), 150)) ++keeper->m_MatchTackles;
        // Sent under the shooting side's number although the name is the keeper's.
        stat(live, 3, team, minute, keeper->GetFullName());
    }
    return 0;
}

// Takes a person off and brings on the closest match from the bench, widening the search in four
// passes; within a pass the squad order decides. After three substitutions it returns 0 and
// changes nothing.
int DoSub(TPerson& out, TClub& club, int minute, int live, int team)
{
    if (club.m_SubsUsed > 2) return 0;
    AppLog("DoSub: " + std::to_string(club.m_Id));
    AppLog("Player: " + std::to_string(out.m_Id));
    const int s = out.m_SelectionNo;
    // Numbers from 100 up lie outside both the team and the bench. The old number is saved first
    // because the substitute inherits it, and with it the place in the formation.
    out.m_SelectionNo = club.m_SubsUsed + 100;
    out.m_MatchSubbedOff = minute;
    stat(live, 19, team, minute, out.GetFullName());
    // Indexed by position 1 to 8, with row 0 as filler. For position 4 the search tries 4, then 3
    // or 5, then 2 to 8, then anyone left on the bench.
    static const int near[9][2] = {{0, 0}, {1, 1}, {3, 4}, {2, 4}, {3, 5}, {4, 6}, {6, 7}, {6, 8}, {7, 7}};
    const int pos = out.m_Position;
    TPerson* found = nullptr;
    for (int pass = 1; pass <= 4 && !found; ++pass) {
        for (const auto& p : club.l_Squad) {
            if (!CheckOnBench(*p)) continue;
            const int q = p->m_Position;
            bool ok = false;
            switch (pass) {
            case 1: ok = q == pos; break;
            case 2: ok = pos >= 1 && pos <= 8 && (q == near[pos][0] || q == near[pos][1]); break;
            case 3: ok = pos == 1 ? q == 1 : (q >= 2 && q <= 8); break;
            default: ok = true; break;
            }
            if (!ok) continue;
            found = p.get();
            // The user starts at a middling 5 when brought on outside the position being replaced.
            if (pass > 1 && p->m_Id == PlayerId) p->m_MatchRating = 5;
            break;
        }
    }
    if (!found) return 0;
    ++club.m_SubsUsed;
    found->m_MatchSubbedOn = minute;
    found->m_MatchAppearance = 1;
    found->m_SelectionNo = s;
    stat(live, 12, team, minute, found->GetFullName());
    return found->m_Id;
}

int CalculateResult(TFixture& fixture, const TDateTime& date, int start, TClub* club1In, TClub* club2In)
{
    AppLog("CalculateResult");
    gLastTextMatchSteps = 0;
    const int live = club1In != nullptr ? 1 : 0;
    if (GetResultBye(fixture) == 1) return 0;
    if (gOnlyCheckFixtures == 1) {
        GetQuickResult(fixture);
        return 0;
    }
    const int stattype = GetMatchStatType(fixture.m_CompetitionId);
    // The minute-by-minute match is for fixtures of the current game date; earlier and later ones
    // get a quick result.
    if (TDateTime::Diff("D", date, dateGame) != 0) {
        GetQuickResult(fixture);
        AppLog("Pre start date fixture");
        return 0;
    }
    // These own the clubs loaded here until the function returns; c1 and c2 merely point to them
    // or to the caller's clubs.
    TClub::Ptr own1, own2;
    TClub* c1 = club1In;
    TClub* c2 = club2In;
    auto load = [&](int team) {
        const int mode = team == PlayerClubId && PlayerClass > 0 ? 0 : 1;
        // The computer's pick leaves out whoever is banned from this match.
        TPerson::m_PickCompetitionId = fixture.m_CompetitionId;
        auto club = fixture.m_Level == 1 ? SelectNationalTeam(team, mode, 1) : SelectClub(team, mode, 1);
        TPerson::m_PickCompetitionId = 0;
        return club;
    };
    if (!c1 && fixture.m_HomeTeam > 0) {
        own1 = load(fixture.m_HomeTeam);
        c1 = own1.get();
    }
    if (!c2 && fixture.m_AwayTeam > 0) {
        own2 = load(fixture.m_AwayTeam);
        c2 = own2.get();
    }
    if (!c1 || !c2) {
        GetQuickResult(fixture);
        AppLog("Null club: " + std::to_string(fixture.m_HomeTeam) + " v " + std::to_string(fixture.m_AwayTeam));
        return 0;
    }
    // The loaders pad a short squad with stand-ins (id 0) that no statistics
    // can be written for: only real players count.
    auto players = [](const TClub& c) {
        return std::count_if(c.l_Squad.begin(), c.l_Squad.end(), [](const auto& p) { return p->m_Id > 0; });
    };
    // Sixteen is the full match squad: numbers 0 to 10 on the pitch and 11 to 15 on the bench.
    if (players(*c1) < 16 || players(*c2) < 16) {
        GetQuickResult(fixture);
        AppLog(">>>>>>>>>>>>>>>>>>>>>>> Too few players");
        return 0;
    }
    if (!live) {
        // Everyone of both squads is written back afterwards, so everyone's
        // health and statistics are read first (not only the match squad's).
        for (TClub* c : {c1, c2}) {
            std::vector<TPerson*> squad;
            for (const auto& p : c->l_Squad) squad.push_back(p.get());
            TPerson::SelectExtraTablesAll(squad, true, false, stattype);
        }
    }
    float ta1 = c1->GetAverageRatingOfTeam();
    float ta2 = c2->GetAverageRatingOfTeam();
    // A start of 90 or later resumes in extra time. Such a call does not reach the decision at
    // minute 90 again.
    const int endRegular = start >= 90 ? 120 : 90;
    int end = endRegular;
    TPerson* keeper[3] = {nullptr, nullptr, nullptr};
    // A start of 10 or more leaves the ratings and appearances the persons already carry. At
    // kick-off equal strengths count as not stronger, so both sides take the 10 percent cut.
    if (start < 10) {
        for (int side = 1; side <= 2; ++side) {
            TClub& c = side == 1 ? *c1 : *c2;
            const TClub& o = side == 1 ? *c2 : *c1;
            for (const auto& p : c.l_Squad) {
                if (p->m_SelectionNo == 0) keeper[side] = p.get();
                if (p->m_SelectionNo < 11 && p->m_SelectionNo >= 0) p->m_MatchAppearance = 1;
                p->m_MatchRating = matchRating(*p, stattype, c.m_Strength > o.m_Strength);
            }
        }
    }
    // 99 matches no position, which switches the extra substitution chance for the user off unless
    // the user is on the bench.
    int userPosition = 99;
    for (TClub* c : {c1, c2}) {
        if (c->m_Id != PlayerClubId || PlayerId <= 0) continue;
        for (const auto& p : c->l_Squad)
            if (p->m_Id == PlayerId && CheckOnBench(*p)) userPosition = GetDatabaseInt("position", "person", PlayerId);
    }
    // A first side with the lower average gets a tenth more, 50 against 70 becoming 55; one that
    // is level or better gets nothing.
    if (ta1 < ta2) ta1 = ta1 * 1.1f;
    AppLog("teamaverage1=" + std::to_string(ta1));
    AppLog("teamaverage2=" + std::to_string(ta2));
    const Tuning t = loadTuning();
    int f1 = 0, f2 = 0;
    if (fixture.m_MatchType == 5) GetFirstLegScore(fixture, f1, f2);

    // True when the user has just come on in a live match. The caller then returns the minute at
    // once, before the result is marked as played.
    auto userCameOn = [&](int onId, TClub& club, int sel, int minute) {
        if (!live || onId == 0 || onId != PlayerId) return false;
        if (const char* key = youreOnKey(posCode(club, sel))) Screens().DoMessage(key, "", "", 0);
        c1->UpdateMatchRatingAll(minute, fixture.m_Score1, fixture.m_Score2, 1);
        c2->UpdateMatchRatingAll(minute, fixture.m_Score1, fixture.m_Score2, 2);
        return true;
    };

    // A start at or after the end still ends: the loop runs while the
    // minute is below the end.
    int minute = start;
    while (minute < end) {
        ++minute;
        ++gLastTextMatchSteps;
        const double x1 = Rnd(0.0, ta1), x2 = Rnd(0.0, ta2);
        // The higher average attacks more often but not throughout: with 80 against 60 the first
        // side gets about 62 percent of the minutes.
        const int attacking = x2 <= x1 ? 1 : 2;
        if (live) {
            stat(live, 1, attacking, minute);
            if (Rand(1, 6) == 1) stat(live, 4, attacking, minute);
            if (Rand(1, 6) == 1) stat(live, 6, attacking, minute);
            if (Rand(1, 6) == 1) stat(live, 7, 3 - attacking, minute);
            if (Rand(1, 6) == 1) stat(live, 8, 3 - attacking, minute);
        }
        for (int side = 1; side <= 2; ++side) {
            TClub& club = side == 1 ? *c1 : *c2;
            TPerson* k = keeper[3 - side];
            // Walks a copy, so changes to the club's list cannot disturb the loop.
            const std::vector<TClub::PersonPtr> squad(club.l_Squad.begin(), club.l_Squad.end());
            for (const auto& pp : squad) {
                TPerson& p = *pp;
                // Checked at each person's turn: a substitute who stands later in the list than
                // the man he replaced already plays in this minute.
                if (!CheckOnPitch(p)) continue;
                p.m_EnergyF -= p.m_SelectionNo == 0 ? 0.75f : 1.0f;
                // Stamina gives part of the loss back: at 80 it is 0.6, so an outfield player
                // loses 0.4 a minute and a keeper 0.15.
                p.m_EnergyF += p.m_AbStaminaF * 0.0075f;
                if (p.m_EnergyF < 1.0f) p.m_EnergyF = 1.0f;
                const int r = p.m_MatchRating;
                const int code = posCode(club, p.m_SelectionNo);
                int tackleDie = 2 * t.low, passDie = 2 * t.low, shot = t.low;
                bool tackles = true;
                switch (code) {
                case 11: tackles = false; passDie = 2 * t.med; shot = 0; break;
                case 13:
                case 14: tackleDie = 2 * t.high; passDie = 2 * t.med; shot = t.low; break;
                case 15: tackleDie = 2 * t.med; passDie = 2 * t.high; shot = t.med; break;
                case 16:
                    shot = t.high;
                    passDie = 2 * t.high;
                    if (live && Rand(1, 150) == 1) stat(live, 5, side, minute, p.GetFullName());
                    break;
                case 17:
                    shot = t.high;
                    if (live && Rand(1, 100) == 1) stat(live, 5, side, minute, p.GetFullName());
                    break;
                default: break;
                }
                if (tackles && DiceRoll(r * 5, tackleDie)) ++p.m_MatchTackles;
                // DoShot runs between the pass and its event, so the old count is kept to tell
                // whether a pass was made.
                const int passesBefore = p.m_MatchPasses;
                if (DiceRoll(r * 10, passDie)) ++p.m_MatchPasses;
                if (attacking == side && shot > 0)
                    DoShot(p, k, fixture, static_cast<float>(shot), side, club, live, minute);
                if (live && p.m_MatchPasses > passesBefore) stat(live, 14, side, minute, p.GetFullName());
                bool injured = false;
                // Number 0 is exempt from injuries, cards and substitutions, so the keeper
                // pointers taken at kick-off hold for the whole match.
                if (p.m_SelectionNo > 0 && Rand(1, 5000) == 1) {
                    injured = true;
                    const int n = Rand(1, 100);
                    p.m_InjuryType = 1;
                    p.m_InjuryLength = Rand(1, 14);
                    // The tests run from common to rare and the last hit wins: 76 to 95 gives type
                    // 2, 96 to 99 type 3, 100 type 4. In another order 100 would end as a milder
                    // type.
                    if (n > 75) { p.m_InjuryType = 2; p.m_InjuryLength = Rand(15, 60); }
                    if (n > 95) { p.m_InjuryType = 3; p.m_InjuryLength = Rand(61, 180); }
                    if (n == 100) { p.m_InjuryType = 4; p.m_InjuryLength = Rand(181, 365); }
                    p.m_MatchInjured = 1;
                    stat(live, 13, side, minute, p.GetFullName());
                    // Read before DoSub, which overwrites the number with one from 100 up.
                    const int sel = p.m_SelectionNo;
                    if (userCameOn(DoSub(p, club, minute, live, side), club, sel, minute)) return minute;
                }
                if (!injured && p.m_SelectionNo > 0) {
                    // Aggression shortens the odds: at 71 with yellowFreq 100, w is 2000, so a
                    // yellow is 1 in 2000 a minute. If that misses, a straight red is drawn at 1
                    // in 4000.
                    const int w = static_cast<int>((111 - p.m_AbAggression) / 2 * t.yellowFreq);
                    if (Rand(1, std::max(1, w)) == 1) {
                        ++p.m_MatchYellows;
                        if (p.m_MatchYellows == 2) {
                            ++p.m_MatchReds;
                            stat(live, 21, side, minute, p.GetFullName());
                        }
                    } else if (Rand(1, std::max(1, 2 * w)) == 1) {
                        ++p.m_MatchReds;
                        stat(live, 11, side, minute, p.GetFullName());
                    }
                }
                // The second pitch check keeps a person sent off or injured in this same minute
                // from being replaced here.
                if (minute > 60 && p.m_SelectionNo > 0 && CheckOnPitch(p)) {
                    const bool tired = p.m_MatchRating < 6 && Rand(1, 50) == 1;
                    const bool forUser =
                        !tired && club.m_Id == PlayerClubId && p.m_Position == userPosition && Rand(1, 25) == 1;
                    if (tired || forUser) {
                        const int sel = p.m_SelectionNo;
                        if (userCameOn(DoSub(p, club, minute, live, side), club, sel, minute)) return minute;
                    }
                }
            }
        }
        if (minute == 90) {
            switch (fixture.m_MatchType) {
            case 0:
            case 1:
            case 2:
            case 4: fixture.m_ResultType = 1; break;
            case 3:
                fixture.m_ResultType = 1;
                if (fixture.m_Score1 == fixture.m_Score2) end = 120;
                break;
            case 5:
                fixture.m_ResultType = 5;
                // The sides swapped grounds, so f2 belongs to the first side here. After a 2-1
                // first leg, 1-0 makes it 2-2 on aggregate.
                if (f2 + fixture.m_Score1 == f1 + fixture.m_Score2) {
                    fixture.m_ResultType = 4;
                    // Away goals count double. That same tie gives 3 against 2 and ends as type 4;
                    // a 1-0 first leg followed by 1-0 gives 1 against 1 and goes to 120.
                    if (f2 * 2 + fixture.m_Score1 == f1 + fixture.m_Score2 * 2) end = 120;
                }
                break;
            default: break;
            }
        }
    }
    if (minute >= 120) {
        fixture.m_ResultType = 2;
        if (fixture.m_MatchType == 3 && fixture.m_Score1 == fixture.m_Score2) {
            AppLog("fix.m_ResultType = CRESULTTYPE_PENS");
            fixture.m_ResultType = 3;
        }
        // Away goals still count after extra time: a 1-0 first leg and 2-1 now is level on
        // aggregate but 2 against 3 here, so there are no penalties.
        if (fixture.m_MatchType == 5 && f2 + fixture.m_Score1 == f1 + fixture.m_Score2 &&
            f2 * 2 + fixture.m_Score1 == f1 + fixture.m_Score2 * 2)
            fixture.m_ResultType = 3;
    }
    if (fixture.m_ResultType == 3) {
        fixture.m_Pens1 = Rand(2, 5);
        fixture.m_Pens2 = Rand(2, 5);
        // Equal draws get one extra goal for a random side, 5-5 becoming 6-5 or 5-6, so a
        // shoot-out has a winner.
        if (fixture.m_Pens1 == fixture.m_Pens2) {
            if (Rand(1, 2) == 1)
                ++fixture.m_Pens1;
            else
                ++fixture.m_Pens2;
        }
        AppLog("Pens: " + std::to_string(fixture.m_Pens1) + " - " + std::to_string(fixture.m_Pens2));
    }
    c1->UpdateMatchRatingAll(minute, fixture.m_Score1, fixture.m_Score2, 1);
    c2->UpdateMatchRatingAll(minute, fixture.m_Score1, fixture.m_Score2, 2);
    fixture.m_Result = 1;
    // A live match leaves here without committing statistics or choosing a man of the match.
    if (live) return minute;

    int best = 0, motm = 0;
    for (TClub* c : {c1, c2}) {
        for (const auto& p : c->l_Squad) {
            if (p->m_MatchAppearance == 0) continue;
            // An outfield player rated 7 with 2 goals, 20 passes, 5 tackles and an assist gets 70
            // + 30 + 20 + 5 + 10 = 135. A keeper rated 6 with 4 saves and one conceded gets 49.
            int score = p->m_MatchRating * 10;
            if (p->m_SelectionNo == 0)
                score += p->m_MatchSaves - 15 * p->m_MatchGoals;
            else
                score += 15 * p->m_MatchGoals + p->m_MatchPasses + p->m_MatchTackles;
            score += 10 * p->m_MatchAssists - 20 * p->m_MatchReds - 10 * p->m_MatchYellows;
            // A tie keeps the earlier person, so the first club has precedence; if nobody scores
            // above 0 the id stays 0.
            if (score > best) {
                best = score;
                motm = p->m_Id;
            }
        }
    }
    CommitPlayerMatchStats(*c1, *c2, stattype, motm);
    return -1;
}
