/*
 * Runs the managerial changes of one day in two steps. Sackings come first and are written to the
 * person table, so the vacancy query that follows already sees a club that has just lost its
 * manager. The unattached managers are then loaded once into the shared TPerson::list, and each
 * vacant club in id order gets its random chance to hire from it. Hiring from the list ends the
 * run, while a generated manager lets the loop go on to the next club.
 */
#include "game/world/manager_vacancies.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/news_item.h"
#include "game/model/person.h"
#include "game/model/person_generation.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "game/world/squad_numbers.h"

#include <string>
#include <vector>

namespace {

// The last manager or player-manager of the club; 0 when it has none.
int ClubManager(int clubId)
{
    int id = 0;
    TStatement st = db.Prepare(
        "SELECT id FROM person WHERE club = ? AND (classification = 2 OR classification = 1) ORDER BY id", clubId);
    while (st.Ok() && st.Next()) id = st.Int(0);
    return id;
}

void News(const char* key, int personId, int clubId)
{
    TNewsItem::Create(2, key, personId, clubId, 0, 0, nullptr, 0, 0, 0, 0, 0.0f, "", 1);
}

// Draws for up to ten clubs per matching league, but keeps only the last hit, so one call sacks
// one manager at most. With ten clubs listed, a league has roughly a 1 in 5000 chance per run.
void Sackings()
{
    if (!TCompetition::list.Exists()) return;
    int sacked = 0, sackedClub = 0;
    for (const auto& c : TCompetition::list) {
        if (c->m_CompetitionType != 0 || c->m_Level != 0 || c->m_Locale != 0) continue;
        // The table name is built from the integer id only.
        TStatement st = db.Prepare("SELECT clubid FROM league" + std::to_string(c->m_Id) +
                                   " WHERE played > 5 ORDER BY points ASC LIMIT 10");
        std::vector<int> clubs;
        while (st.Ok() && st.Next()) clubs.push_back(st.Int(0));
        for (int club : clubs) {
            if (Rand(1, 50000) != 1) continue;
            // A club the user manages himself never sacks him.
            if (club == PlayerClubId && PlayerClass != 0) continue;
            const int manager = ClubManager(club);
            if (manager > 0) {
                sacked = manager;
                sackedClub = club;
            }
        }
    }
    if (sacked == 0) return;
    // Club 0 makes him unattached, so the vacancy step can load him again in this same run. The
    // disliked club then keeps his old club from taking him straight back.
    UpdateDatabaseInt("person", "club", 0, sacked);
    UpdateDatabaseInt("person", "dislikedclub", sackedClub, sacked);
    News("CNEWS_TRANSFER_SACKMANAGER", sacked, sackedClub);
}

} // namespace

int CheckManagerVacancies()
{
    AppLog("CheckManagerVacancies");
    Sackings();

    std::vector<int> vacant;
    {
        TStatement st = db.Prepare("SELECT id FROM club WHERE simulate = 1 AND NOT EXISTS (SELECT 1 FROM person "
                                   "WHERE person.club = club.id AND (classification = 2 OR classification = 1)) "
                                   "ORDER BY id");
        while (st.Ok() && st.Next()) vacant.push_back(st.Int(0));
    }
    if (vacant.empty()) return 0;
    // Replaces whatever TPerson::list held with managers whose club is 0, simulated or not. One
    // load serves every vacancy because the first hire returns.
    SelectCoaches(0, 1);

    for (int club : vacant) {
        AppLog("Vacancies:" + std::to_string(club));
        const int strength = GetDatabaseInt("strength", "club", club);
        if (Rand(1, 3) != 1) continue;
        for (const auto& p : TPerson::list) {
            const float rating = p->GetManagerRating();
            if (p->m_Id == PlayerId || p->m_Club != 0 || p->m_DislikedClub == club) continue;
            // Both bounds are exclusive: a club of strength 60 takes ratings above 50 and below
            // 70. The first fit in list order is hired, not the best one.
            if (!(rating > strength - 10 && rating < strength + 10)) continue;
            p->m_Club = club;
            p->m_JoinedClubDate.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
            p->m_ContractStart.Set_DateSerial(dateGame.Year, dateGame.Month, dateGame.Day);
            p->m_ContractExpires.Set_DateSerial(dateGame.Year + 3, dateGame.Month, dateGame.Day);
            // A player-manager wears a shirt free at his new club, never his
            // old club's number.
            if (p->m_Classification == 1) p->m_SquadNumber = ChooseSquadNumber(p->m_Id, club);
            p->UpdateDatabase(1);
            News("CNEWS_TRANSFER_NEWMANAGER", p->m_Id, club);
            return 0; // one vacancy a day is filled from the unattached managers
        }
        // Reached only when nobody in the list fitted. Together with the draw above, such a club
        // gets a generated manager in about 1 run out of 15.
        if (Rand(1, 5) != 1) continue;
        TGeneratePlayerArgs args;
        args.id = GetNextId("person");
        args.club = club;
        args.level = strength;
        args.nationality = GetDatabaseInt("nation", "club", club);
        args.classification = 2;
        // Gives an age of 36 to 50 by calendar year: in 2030 the birth years run from 1980 to
        // 1994.
        args.birthYear = dateGame.Year - (35 + Rand(1, 15));
        args.simulate = 1;
        // The names are drawn from the nation's tables and reach SQL bound.
        const TPerson manager = GeneratePlayer(args);
        if (InsertGeneratedPerson(manager, 1) == 0) News("CNEWS_TRANSFER_NEWMANAGER", args.id, club);
    }
    return 0;
}
