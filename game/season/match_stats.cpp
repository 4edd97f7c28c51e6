/*
 * Turns the match state of two squads into lasting statistics. CommitPlayerMatchStats runs
 * commitPerson over both squads inside one batch; it changes the loaded person first and hands the
 * rows to TPersonWrites at the end. Counters are arrays indexed by stattype (0 league, 1 cup, 2
 * continental, 3 international), with 4 as the career total. Order matters within a person: cards
 * are added before bans are worked out, and form is shifted before consistency is judged from it.
 */
#include "game/season/match_stats.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/person.h"
#include "game/model/person_writes.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/number_adjust.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Adds v at the stattype and, below international level, at the career row.
void count(TPerson::StatArray& a, int stattype, int v)
{
    // International figures stay out of index 4, so a total over the whole career has to add [4]
    // and [3], as the man of the match count does.
    a[stattype] += v;
    if (stattype < 3) a[4] += v;
}

void achieve(bool user, int id)
{
    if (user) TAchievement::CheckAchievement(id);
}

void banMessage(bool user, const char* key, int length)
{
    if (user) Screens().DoMessage(key, "", std::to_string(length), 0);
}

void shiftForm(std::array<int, 5>& form, int rating)
{
    // Index 0 is the oldest rating and drops out: 5, 6, 7, 6, 8 followed by a 9 becomes 6, 7, 6,
    // 8, 9.
    for (int i = 0; i < 4; ++i) form[i] = form[i + 1];
    form[4] = rating;
}

void commitPerson(TPerson& p, int stattype, int motmId, TPersonWrites& writes)
{
    // Without a career PlayerId is not positive, and the second test keeps a person with id 0 from
    // passing as the user.
    const bool user = p.m_Id == PlayerId && PlayerId > 0;
    // Sendings-off in a cup match lead to a league ban, so stattype 1 uses ban index 0.
    const int ban = stattype == 1 ? 0 : stattype;
    // A cup match has only the cup and career rows loaded: a league ban it
    // causes is added to the stored league row rather than written whole.
    const int leagueBanBefore = p.m_CurrentBan[0];
    if (p.m_MatchAppearance != 0) {
        if (user && stattype == 3) {
            const int apps = p.m_AppStarted[3] + p.m_AppOnAsSub[3];
            achieve(true, 30);
            if (apps > 49) achieve(true, 31);
            if (apps > 99) achieve(true, 32);
        }
        // A negative m_MatchSubbedOn means he was in from the start; zero or more means he came
        // on.
        if (p.m_MatchSubbedOn >= 0)
            count(p.m_AppOnAsSub, stattype, 1);
        else
            count(p.m_AppStarted, stattype, 1);
        if (motmId != 0 && p.m_Id == motmId) {
            p.m_MatchMOTM = 1;
            count(p.m_MOTM, stattype, 1);
            if (user) {
                achieve(true, 4);
                const int n = p.m_MOTM[4] + p.m_MOTM[3];
                if (n > 9) achieve(true, 25);
                if (n > 24) achieve(true, 26);
                if (n > 49) achieve(true, 27);
            }
        }
        p.m_CurrentYellows[stattype] += p.m_MatchYellows;
        count(p.m_Yellows, stattype, p.m_MatchYellows);
        count(p.m_Reds, stattype, p.m_MatchReds);
        // One yellow and a red is a straight red, worth three matches; two yellows, with or
        // without the red recorded, is the lesser case of one match.
        const bool straightRed = p.m_MatchYellows < 2 && p.m_MatchReds > 0;
        const bool twoYellows = p.m_MatchYellows >= 2;
        if (ban == 0) {
            if (straightRed) {
                p.m_CurrentBan[0] += 3;
                banMessage(user, "CMESSAGE_LEAGUEBAN_STRAIGHTRED", 3);
            } else if (twoYellows) {
                p.m_CurrentBan[0] += 1;
                banMessage(user, "CMESSAGE_LEAGUEBAN_DOUBLEYELLOW", 1);
            }
            if (p.m_CurrentYellows[0] >= 5) {
                // The surplus is kept: four league yellows plus two in this match leave one and
                // add a match to the ban, on top of the one for the double yellow.
                p.m_CurrentYellows[0] -= 5;
                p.m_CurrentBan[0] += 1;
                banMessage(user, "CMESSAGE_LEAGUEBAN_YELLOWS", 1);
            }
        } else if (ban == 2 || ban == 3) {
            if (straightRed) {
                p.m_CurrentBan[ban] += 3;
                banMessage(user, ban == 2 ? "CMESSAGE_CONTINENTALBAN_STRAIGHTRED" : "CMESSAGE_INTERNATIONALBAN_STRAIGHTRED", 3);
            }
            // No separate case for a double yellow is needed here, because two yellows in one
            // match already bring the counter to the limit of two.
            if (p.m_CurrentYellows[ban] >= 2) {
                p.m_CurrentYellows[ban] -= 2;
                p.m_CurrentBan[ban] += 1;
                banMessage(user, ban == 2 ? "CMESSAGE_CONTINENTALBAN_YELLOWS" : "CMESSAGE_INTERNATIONALBAN_YELLOWS", 1);
            }
        }
        if (p.m_SelectionNo != 0) {
            if (p.m_MatchGoals > 2) {
                count(p.m_Hattricks, stattype, 1);
                achieve(user, stattype == 3 ? 34 : 2);
            }
            count(p.m_Goals, stattype, p.m_MatchGoals);
            if (user && p.m_MatchGoals > 0) {
                if (stattype == 3) {
                    achieve(true, 33);
                    if (p.m_Goals[3] > 49) achieve(true, 35);
                    if (p.m_Goals[3] > 99) achieve(true, 36);
                } else {
                    achieve(true, 1);
                    if (p.m_Goals[4] > 49) achieve(true, 28);
                    if (p.m_Goals[4] > 99) achieve(true, 29);
                }
            }
        } else if (p.m_MatchGoals != 0) {
            // Selection number 0 is the goalkeeper, whose m_MatchGoals are goals conceded. They
            // are stored as negative goals: conceding two lowers the column by 2.
            count(p.m_Goals, stattype, -p.m_MatchGoals);
        } else {
            // The hat-trick column counts clean sheets for goalkeepers, and the award scoring
            // reads it that way.
            count(p.m_Hattricks, stattype, 1);
        }
        count(p.m_Tackles, stattype, p.m_MatchTackles);
        count(p.m_Passes, stattype, p.m_MatchPasses);
        // Saves and shots share a column; a negative m_MatchSaves marks someone who has none to
        // record, and his shots are taken.
        count(p.m_Shots, stattype, p.m_MatchSaves >= 0 ? p.m_MatchSaves : p.m_MatchShots);
        count(p.m_Assists, stattype, p.m_MatchAssists);
        if (user) {
            if (p.m_MatchAssists >= 1) achieve(true, 17);
            if (p.m_MatchAssists > 2) achieve(true, 18);
            if (p.m_MatchTackles > 4) achieve(true, 19);
            if (p.m_MatchTackles > 9) achieve(true, 20);
            if (p.m_MatchTackles > 14) achieve(true, 21);
            if (p.m_MatchPasses > 9) achieve(true, 22);
            if (p.m_MatchPasses > 19) achieve(true, 23);
            if (p.m_MatchPasses > 29) achieve(true, 24);
            if (p.m_MatchRating > 7) World().UpdateRelationship(8, static_cast<float>(p.m_MatchRating / 3));
        }
        shiftForm(p.m_Form[stattype], p.m_MatchRating);
        if (stattype < 3) shiftForm(p.m_Form[4], p.m_MatchRating);
        // Despite its name the field holds the sum of the ratings; readers divide by appearances.
        count(p.m_AverageRating, stattype, p.m_MatchRating);
        const int change = std::abs(p.m_Form[stattype][3] - p.m_Form[stattype][4]);
        // Compares the last two ratings, so the shift above must come first. A 7 after a 7 adds 2,
        // a 5 after a 7 adds 1, a 4 after a 7 changes nothing, and a jump of more than six costs
        // 2.
        p.m_AbConsistency += change == 0 ? 2 : change <= 2 ? 1 : change <= 4 ? 0 : change <= 6 ? -1 : -2;
        ValidateMinMax(p.m_AbConsistency, 1, 100);
        if (!user) {
            // Two yellows and a red add 4, a match without cards takes 1 off. The user's own
            // aggression is left alone.
            p.m_AbAggression += p.m_MatchYellows + 2 * p.m_MatchReds;
            if (p.m_MatchYellows == 0 && p.m_MatchReds == 0) p.m_AbAggression -= 1;
            ValidateMinMax(p.m_AbAggression, 1, 100);
        }
        p.m_Confidence += static_cast<float>(p.m_MatchRating - 5);
        if (user) AppLog("Confidence:+" + std::to_string(p.m_MatchRating - 5));
    } else {
        // Sitting out costs confidence, less so for the determined: at determination 100 the loss
        // is at most 0.5, at 20 up to 4.5.
        p.m_Confidence -= static_cast<float>(Rnd(0.0, 11 - p.m_AbDetermination / 10) * 0.5);
        // A ban is served by being left out of the squad; a cup match, which
        // reads the league ban, serves that one (its row is not loaded here).
        if (p.m_SelectionNo > 16 && stattype == 1 && p.m_Id > 0)
            db.Execute("UPDATE personstatsleague SET currentban = currentban - 1 WHERE id = ? AND currentban > 0",
                       p.m_Id);
        else if (p.m_SelectionNo > 16 && p.m_CurrentBan[stattype] != 0)
            p.m_CurrentBan[stattype] -= 1;
    }
    ValidateMinMaxFloat(p.m_Confidence, 1.0f, 100.0f);
    ValidateMinMaxFloat(p.m_EnergyF, 0.0f, 100.0f);
    writes.Health(p);
    writes.Stats(p, stattype);
    // An international match has not touched the career figures, so that row is not written again.
    if (stattype < 3 && stattype != 0) writes.Stats(p, 4);
    writes.ConsistencyAggression(p);
    if (stattype == 1 && p.m_CurrentBan[0] != leagueBanBefore)
        db.Execute("UPDATE personstatsleague SET currentban = currentban + ? WHERE id = ?",
                   p.m_CurrentBan[0] - leagueBanBefore, p.m_Id);
}

} // namespace

int CommitPlayerMatchStats(TClub& club1, TClub& club2, int stattype, int motmId)
{
    AppLog("CommitPlayerMatchStats");
    // An unknown type is booked as league, which also keeps the array indexes in range.
    if (stattype < 0 || stattype > 3) stattype = 0;
    TDbBatch batch;
    TPersonWrites writes;
    for (TClub* club : {&club1, &club2})
        for (const auto& p : club->l_Squad) commitPerson(*p, stattype, motmId, writes);
    batch.Release();
    return 0;
}
