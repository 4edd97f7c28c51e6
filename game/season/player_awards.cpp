/*
 * Chooses the winners of three yearly awards: young player and player of the year in the nation of
 * the user's club, and player of the year on its continent. CheckPlayerAwards compares the game
 * date with the month from PlayerAwardMonth; on the ceremony day Candidates lists eligible persons
 * by rank and Score rates each one. The best gets a news item, and if that is the user, an
 * achievement and an award entry too. Ceremonies fall on the first of a month, so a check that
 * skips that day misses them.
 */
#include "game/season/player_awards.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/model/competition.h"
#include "game/model/news_item.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"

#include <string>
#include <vector>

namespace {

// Indexed by award number 1 to 3, as is kAchievements; the first entry of both is a filler, and
// the two must stay in step.
constexpr const char* kNewsKeys[] = {"", "CNEWS_AWARD_YOUNGPLAYER", "CNEWS_AWARD_POTY_NATION",
                                     "CNEWS_AWARD_POTY_CONTINENT"};
constexpr int kAchievements[] = {0, 13, 14, 15};

int ContinentSetUpMonth(int continent)
{
    static const char* const kKeys[] = {"cSetUpAsia", "cSetUpAfrica", "cSetUpNorthAmerica",
                                        "cSetUpSouthAmerica", "cSetUpOceania", "cSetUpEurope"};
    if (continent < 1 || continent > 6) return -1;
    // The continent id less one picks the key, so the order of kKeys has to follow the ids.
    return static_cast<int>(LoadVariable("Settings/Engine.ini", kKeys[continent - 1], 0, 12));
}

// A person without a row in the table counts as having no starts.
int Started(const char* table, int id)
{
    TStatement st = db.Prepare(std::string("SELECT started FROM ") + table + " WHERE id = ?", id);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// Id 0 stands for nobody and marks an award without a winner.
struct Candidate {
    int id = 0, club = 0;
};

double Score(int id)
{
    const bool simulated = GetDatabaseInt("simulate", "person", id) != 0;
    const bool keeper = GetDatabaseInt("position", "person", id) == 1;
    // The rank gives a modest base: 90 is worth 4.5 points.
    double score = GetDatabaseFloat("globalrankF", "person", id) / 20.0;
    static const char* const kTables[] = {"personstatsleague", "personstatscup", "personstatscontinent"};
    for (int t = 0; t < 3; ++t) {
        if (!simulated) {
            const bool league = t == 0;
            // Persons outside the simulation have no match figures to judge, so they draw random
            // points, with wider ranges for the league. A second call would give another score, so
            // the caller must use one score per candidate.
            score += Rnd(5, 10) + Rnd(0, league ? 20 : 8) + Rnd(0, league ? 15 : 6) + Rnd(0, league ? 20 : 8);
            continue;
        }
        TStatement st = db.Prepare(std::string("SELECT started, sub, goals, tackles, assists, hattricks, "
                                               "averagerating FROM ") + kTables[t] + " WHERE id = ?",
                                   id);
        if (!st.Ok() || !st.Next()) continue;
        int appearances = st.Int(0) + st.Int(1);
        // Prevents a division by zero for someone who has not appeared in this kind of
        // competition.
        if (appearances < 1) appearances = 1;
        // The column holds the sum of the match ratings, hence the division by appearances. Twenty
        // matches summing to 140 average 7; an outfield player gets 14 for that, and with 10
        // goals, 5 assists and 30 tackles reaches 32. For a keeper the hat-trick column holds
        // clean sheets, worth two points each.
        const double rating = st.Double(6);
        if (keeper)
            score += rating / appearances + 2.0 * st.Int(5);
        else
            score += 2.0 * rating / appearances + st.Int(2) + st.Int(4) + st.Int(3) / 10.0;
    }
    return score;
}

std::vector<Candidate> Candidates(int award, int nation, int continent)
{
    // In 2024 the cut is 2003: those born in 2004 or later compete for the young player award, the
    // others for the two senior ones, so nobody is eligible for both groups.
    const int cut = dateGame.Year - 21;
    std::string sql;
    if (award == 1)
        sql = "SELECT id, club, 1, globalrankF FROM person WHERE dobyear > ? AND simulate = 1 ORDER BY globalrankF DESC";
    else if (award == 2)
        sql = "SELECT id, club, 1, globalrankF FROM person WHERE dobyear <= ? AND simulate = 1 ORDER BY globalrankF DESC";
    else
        sql = "SELECT id, club, simulate, globalrankF FROM person WHERE dobyear <= ? ORDER BY globalrankF DESC";
    std::vector<Candidate> out;
    // Sorted by rank in SQL: the store's ranks into the rows first.
    PersonStore().FoldColumn(TPersonStore::GlobalRankF);
    // Has to stay in scope while the rows are read, so it is declared before the statement and
    // lives until the return.
    const TPersonStore::TOverlayRead folded;
    TStatement st = db.Prepare(sql, cut);
    // The size is tested before a row is added, so the list ends at 51. Rows come in falling rank,
    // which makes these the highest ranked who qualify.
    while (st.Ok() && st.Next() && out.size() <= 50) {
        const int id = st.Int(0), club = st.Int(1);
        const int clubNation = GetDatabaseInt("nation", "club", club);
        // The national awards ask for at least 11 or 21 league starts. The continental one asks
        // for 6 continental starts, or a rank above 90 for persons outside the simulation.
        bool keep = false;
        if (award == 1)
            keep = clubNation == nation && Started("personstatsleague", id) >= 11;
        else if (award == 2)
            keep = clubNation == nation && Started("personstatsleague", id) >= 21;
        else if (clubNation > 0 && GetDatabaseInt("continent", "nation", clubNation) == continent)
            keep = st.Int(2) != 0 ? Started("personstatscontinent", id) >= 6 : st.Double(3) > 90.0;
        if (keep) out.push_back({id, club});
    }
    return out;
}

} // namespace

int PlayerAwardMonth(int award)
{
    const int division = GetDatabaseInt("division", "club", PlayerClubId);
    // Zero means no ceremony, which is also the answer when the club has no division or its
    // competition cannot be loaded.
    if (division < 1) return 0;
    const TCompetition::Ptr comp = TCompetition::SelectCompetition(division);
    if (!comp) return 0;
    int month = 0;
    if (award == 1 || award == 2) {
        month = comp->m_StartMonth + comp->m_Duration;
        // A league starting in month 8 and lasting 10 months gives 18, so the ceremony is in month
        // 6.
        if (month > 12) month -= 12;
    } else {
        const int setUp = ContinentSetUpMonth(GetDatabaseInt("continent", "nation", comp->m_Based));
        if (setUp == 0) return 0;
        month = setUp - 2;
        // The continental ceremony comes two months before the set-up month: 8 gives 6, and 2
        // wraps round to 12.
        if (month < 1) month += 12;
    }
    return month;
}

int CheckPlayerAwards()
{
    AppLog("CheckPlayerAwards");
    int result = 0;
    for (int award = 1; award <= 3; ++award) {
        const int month = PlayerAwardMonth(award);
        if (month == 0 || dateGame.Day != 1 || dateGame.Month != month) continue;
        AppLog("awardceremony: " + std::to_string(award));
        // Set before a winner is sought, so the caller learns of a ceremony day even when nobody
        // qualifies.
        result = 1;
        const int nation = GetDatabaseInt("nation", "club", PlayerClubId);
        const int continent = GetDatabaseInt("continent", "nation", nation);

        Candidate winner;
        double best = -1.0;
        for (const Candidate& c : Candidates(award, nation, continent)) {
            const double score = Score(c.id);
            // Starting below zero lets a score of 0 win, and the strict comparison leaves a tie
            // with the candidate of higher rank, who comes first.
            if (score > best) {
                best = score;
                winner = c;
            }
        }
        if (winner.id == 0) continue;

        const std::string place = award == 3 ? GetDatabaseString("continentality", "continent", continent)
                                             : GetDatabaseString("nationality", "nation", nation);
        // The young player news goes out without a place name, though the user's award entry below
        // still includes it.
        TNewsItem::Create(1, kNewsKeys[award], winner.id, winner.club, 0, 0, nullptr, 0, 0, 0, 3, 0.0f,
                          award == 1 ? std::string() : place, 1);
        if (winner.id == PlayerId && PlayerId > 0) {
            TAchievement::CheckAchievement(kAchievements[award]);
            TAchievement::AddPlayerAward(
                place + " " + GetDatabaseString("description", "achievements", kAchievements[award]),
                GetClubNameFromId(PlayerClubId, 1), TAchievement::kClubAward);
        }
    }
    return result;
}
