// Persons of the world: squads that fit their club's strength, managers,
// national coaches, free agents. Abilities follow the game's own player and
// manager generation, so a generated world and one grown by the game look alike.
#include <algorithm>
#include <cmath>
#include <set>

#include "tools/worldbuild/rng.h"
#include "tools/worldbuild/world.h"

namespace {

// The order of the values matters: placeAbroad indexes its want array with them, and makeSquads
// tests for kMidfield or higher to decide who scores international goals.
enum Group { kKeeper = 0, kDefence = 1, kMidfield = 2, kAttack = 3 };

// Position 1 is the keeper, 2 and 3 defence, 4 to 6 midfield, and 7 upwards attack.
int groupOf(int position)
{
    if (position == 1)
        return kKeeper;
    if (position <= 3)
        return kDefence;
    if (position <= 6)
        return kMidfield;
    return kAttack;
}

// A planned place in a squad, before it becomes a Person. Code refers to slots by their index in
// slots_, so that vector must not be reordered once planSquads has filled it.
struct Slot {
    int club = 0;
    int position = 0;
    int side = 0;
    // Zero means the place is still open; placeAbroad and fillNationalities take only such slots.
    int nationality = 0;
    int age = 0;
    // Not clamped, so it can leave the range 1 to 100. It ranks players within club and
    // nationality, and rounded it is the level for playerAttributes.
    double quality = 0;
};

// The single-precision factors of the game's generation, truncated as it does.
int scaled(int v, float f) { return static_cast<int>(static_cast<float>(v) * f); }

double clampAbility(double x) { return std::clamp(x, 1.0, 100.0); }

// Changes by a share of the current value, so successive calls compound: 50 cut by 20 and then
// raised by 20 gives 40 and then 48. The result is not capped here and may pass 100;
// playerAttributes caps it at the end.
void adjust(double& x, double percent)
{
    percent = std::clamp(percent, -100.0, 100.0);
    x = x + x * percent / 100.0;
}

// Builds persons in two stages. First it plans slots with club, position, age and quality and
// gives each a nationality; then it turns the slots into persons and adds coaches, free agents and
// free managers. Loans come last, over the finished list. All steps draw from one random stream,
// so an added, dropped or moved draw changes whatever is generated after it.
class Generator {
public:
    // Only nations that own a club get a key in clubsOf_, and hasClubs relies on that.
    explicit Generator(World& w) : w_(w), rng_(w.settings.seed)
    {
        for (const auto& [id, c] : w_.clubs)
            clubsOf_[c.nation].push_back(id);
    }

    // The order is binding. placeAbroad needs open slots, which fillNationalities then uses up;
    // makeSquads needs the nationality of each slot to rank internationals; makeLoans needs the
    // finished squads to count their sizes.
    void run()
    {
        planSquads();
        placeAbroad();
        fillNationalities();
        makeSquads();
        makeNationalCoaches();
        makeFreeAgents();
        makeFreeManagers();
        makeLoans();
    }

private:
    World& w_;
    WorldRng rng_;
    // Grouped by club in the order of w_.clubs; makeSquads walks it with a single cursor and
    // depends on this.
    std::vector<Slot> slots_;
    // Keyed by the nation of the club, not of the player. It holds indexes because slots_ still
    // grows while this is filled.
    std::map<int, std::vector<std::size_t>> slotsByNation_;
    std::set<std::string> usedNames_;
    // planSquads creates an entry for each club in both maps; foreignCap and foreignersAt read
    // them with at(), which throws on an absent key.
    std::map<int, int> clubSize_, foreigners_;
    std::map<int, std::vector<int>> clubsOf_;
    int nextId_ = 1;

    bool hasClubs(int nation) const { return clubsOf_.count(nation) != 0; }

    // The season ends ten months after the start month of the nation's top league: a start in 8
    // gives (17 % 12) + 1 = 6, June. Without a matching competition August is assumed.
    int seasonEndMonth(int nation) const
    {
        int start = 8;
        // There is no early exit, so if several competitions match, the last one in the map
        // decides.
        for (const auto& [id, c] : w_.competitions)
            if (c.level == 0 && c.locale == 0 && c.type == 0 && c.based == nation && c.status == 1 && c.startMonth > 0)
                start = c.startMonth;
        return ((start + 9) % 12) + 1;
    }

    // February counts 28 days in any year, so a date built from this is valid without knowing the
    // year.
    static int lastDay(int month) { return month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31; }

    int drawAge(int group)
    {
        // Weights for ages 16 to 40.
        static const int weights[] = {1, 3, 6, 9, 11, 13, 15, 16, 16, 16, 15, 14, 13, 11, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1};
        int total = 0;
        for (int v : weights)
            total += v;
        // The weights add up to 200 and the loop subtracts them until the draw fits. With r = 12
        // it takes off 1, 3 and 6, and the remaining 2 falls within the 9 of age 19.
        int r = rng_.rand(1, total);
        int age = 16;
        for (int v : weights) {
            if (r <= v)
                break;
            r -= v;
            ++age;
        }
        // Some keepers are moved up by one to three years, which makes them older on average than
        // outfield players. The limit of 34 means that the shift leads to 36 at most.
        if (group == kKeeper && age < 34 && rng_.chance(30))
            age += rng_.rand(1, 3);
        return std::min(age, 40);
    }

    // Returns position and side pairs for a squad of n, keepers first. Small squads use only the
    // front of each table, so the entries there should cover the most needed roles; larger ones
    // wrap round to the start.
    static std::vector<std::pair<int, int>> shape(int n)
    {
        static const std::pair<int, int> defence[] = {{3, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 2}, {3, 0}, {3, 1}, {2, 2}, {3, 4}, {3, 5}, {3, 3}};
        static const std::pair<int, int> midfield[] = {{5, 2}, {5, 0}, {5, 1}, {4, 2}, {6, 2}, {5, 2}, {4, 2}, {6, 2}, {5, 3}, {6, 4}, {5, 6}, {4, 5}};
        static const std::pair<int, int> attack[] = {{8, 2}, {7, 2}, {7, 3}, {8, 2}, {7, 6}, {7, 4}, {7, 5}};
        std::vector<std::pair<int, int>> out;
        const int keepers = n >= 22 ? 3 : (n >= 3 ? 2 : 1);
        const int rest = n - keepers;
        const int d = (rest * 36 + 50) / 100;
        const int m = (rest * 38 + 50) / 100;
        // Attack takes what rounding leaves, so the parts add up to n. For n = 25: 3 keepers, rest
        // 22, 8 defenders, 8 midfielders and 6 attackers.
        const int f = rest - d - m;
        for (int i = 0; i < keepers; ++i)
            out.push_back({1, 2});
        for (int i = 0; i < d; ++i)
            out.push_back(defence[i % std::size(defence)]);
        for (int i = 0; i < m; ++i)
            out.push_back(midfield[i % std::size(midfield)]);
        for (int i = 0; i < f; ++i)
            out.push_back(attack[i % std::size(attack)]);
        return out;
    }

    // Club strength, shifted by age and spread by up to 9 either way. At strength 70 a player of
    // 19 gets 70 - 8 = 62 and so lands between 53 and 71.
    double drawQuality(int level, int age)
    {
        double mod = 0;
        if (age < 20)
            mod = -8;
        else if (age <= 22)
            mod = -3;
        else if (age <= 30)
            mod = 1;
        else if (age <= 33)
            mod = -2;
        else
            mod = -6;
        return level + mod + rng_.rnd(-9, 9);
    }

    void planSquads()
    {
        for (const auto& [id, club] : w_.clubs) {
            // A size fixed by the sources wins, and then no random number is drawn for it.
            const int n = club.squadSize > 0 ? club.squadSize : rng_.rand(w_.settings.squadMin, w_.settings.squadMax);
            for (const auto& [pos, side] : shape(n)) {
                Slot s;
                s.club = id;
                s.position = pos;
                s.side = side;
                s.age = drawAge(groupOf(pos));
                s.quality = drawQuality(club.strength, s.age);
                // The current size is the index the slot gets from the push_back on the next line,
                // so these two lines must stay in this order.
                slotsByNation_[club.nation].push_back(slots_.size());
                slots_.push_back(s);
                ++clubSize_[id];
                // Adds nothing, but creates the entry that foreignersAt looks up with at().
                foreigners_[id] += 0;
            }
        }
    }

    // The nation's percentage plus 12 points, and at least 2 players. A squad of 25 at 20 percent
    // may have 25 * 32 / 100 = 8 foreigners. Players from placeAbroad and from fillNationalities
    // share this limit.
    int foreignCap(int club) const
    {
        const int pct = w_.nations.at(w_.clubs.at(club).nation).foreignPercent;
        return std::max(2, clubSize_.at(club) * (pct + 12) / 100);
    }

    int foreignersAt(int club) const { return foreigners_.at(club); }

    // Call it once per slot: the foreigner count only goes up, so assigning a slot again could
    // count it twice.
    void assign(Slot& s, int nationality)
    {
        s.nationality = nationality;
        if (nationality != w_.clubs.at(s.club).nation)
            ++foreigners_[s.club];
    }

    // Nations without clubs of their own: their players are placed in the clubs
    // of their host nations first, so that every national team can pick a squad.
    void placeAbroad()
    {
        for (const auto& [id, nation] : w_.nations) {
            if (hasClubs(id) || nation.quota <= 0)
                continue;
            // A copy, because nations without named hosts get a substitute list here: those with
            // clubs on the same continent.
            std::vector<int> hosts = nation.hosts;
            if (hosts.empty()) {
                for (const auto& [hid, h] : w_.nations)
                    if (h.continent == nation.continent && hasClubs(hid))
                        hosts.push_back(hid);
            }
            if (hosts.empty())
                throw SourceError("nation " + nation.name + " has players but no host nation with clubs");
            const int q = nation.quota;
            // At least three keepers, whatever the quota. The divisions round down and attack
            // takes the remainder: a quota of 23 gives 3, 7, 8 and 5.
            const int keepers = std::max(3, q / 10);
            const int defence = q * 33 / 100;
            const int midfield = q * 37 / 100;
            const int attack = q - keepers - defence - midfield;
            const int want[4] = {keepers, defence, midfield, attack};
            // Flattens the nation's strength towards the stronger clubs: 20 aims at clubs of 50,
            // 60 at 70, and 80 at 80.
            const double target = 0.5 * nation.strength + 40;
            // The start host is random. After that h moves on with each try and is kept across all
            // groups, so the players are spread over the hosts in turn.
            std::size_t h = static_cast<std::size_t>(rng_.rand(0, static_cast<int>(hosts.size()) - 1));
            for (int g = 0; g < 4; ++g) {
                for (int k = 0; k < want[g]; ++k) {
                    bool placed = false;
                    for (std::size_t tries = 0; tries < hosts.size() && !placed; ++tries) {
                        const int host = hosts[h++ % hosts.size()];
                        std::vector<std::size_t> cands;
                        for (std::size_t si : slotsByNation_[host]) {
                            const Slot& s = slots_[si];
                            // Only open slots of the wanted group count, and only at clubs still
                            // below their foreign limit. The limit is checked anew for each player
                            // because assign raises the count.
                            if (s.nationality == 0 && groupOf(s.position) == g && foreignersAt(s.club) < foreignCap(s.club))
                                cands.push_back(si);
                        }
                        if (cands.empty())
                            continue;
                        // Takes the best of three random candidates, judged by how close the
                        // club's strength is to the target. Players lean towards suitable clubs
                        // without all landing at the closest one.
                        std::size_t best = cands[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(cands.size()) - 1))];
                        for (int d = 0; d < 2; ++d) {
                            std::size_t c = cands[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(cands.size()) - 1))];
                            if (std::abs(w_.clubs.at(slots_[c].club).strength - target) <
                                std::abs(w_.clubs.at(slots_[best].club).strength - target))
                                best = c;
                        }
                        assign(slots_[best], id);
                        placed = true;
                    }
                    // Reached only after each host was tried once without a free slot. The
                    // exception ends the generation instead of leaving the nation short.
                    if (!placed)
                        throw SourceError("no room abroad for the players of " + nation.name);
                }
            }
        }
    }

    // Weighted draw of a nation other than the host. A nation that names this one as host weighs
    // 6, one with clubs 3 on the same continent and 1 elsewhere, a clubless neighbour on the
    // continent 1. Clubless nations from other continents are left out.
    int drawForeignNationality(int host)
    {
        const Nation& hn = w_.nations.at(host);
        std::vector<std::pair<int, int>> pool;   // nation, weight
        for (const auto& [id, n] : w_.nations) {
            if (id == host)
                continue;
            int weight = 0;
            if (std::find(n.hosts.begin(), n.hosts.end(), host) != n.hosts.end())
                weight = 6;
            else if (hasClubs(id))
                weight = n.continent == hn.continent ? 3 : 1;
            else if (n.continent == hn.continent)
                weight = 1;
            if (weight > 0)
                pool.push_back({id, weight});
        }
        int total = 0;
        for (auto& p : pool)
            total += p.second;
        // With weights 6, 3 and 1 a draw of 8 passes the first entry, leaves 2 and picks the
        // second.
        int r = rng_.rand(1, total);
        for (auto& p : pool) {
            if (r <= p.second)
                return p.first;
            r -= p.second;
        }
        return pool.back().first;
    }

    void fillNationalities()
    {
        for (auto& s : slots_) {
            if (s.nationality != 0)
                continue;
            const int home = w_.clubs.at(s.club).nation;
            const int pct = w_.nations.at(home).foreignPercent;
            // Foreigners from placeAbroad already count against the limit, so a club full of them
            // gets home players for its other slots even when the chance succeeds.
            if (rng_.chance(pct) && foreignersAt(s.club) < foreignCap(s.club))
                assign(s, drawForeignNationality(home));
            else
                assign(s, home);
        }
    }

    // Needs nationality and classification to be set. Tries up to eight times for a pair of names
    // not used before; if all eight are taken, the last pair stays, so names are mostly but not
    // strictly unique.
    void pickName(Person& p)
    {
        const Nation& n = w_.nations.at(p.nationality);
        for (int attempt = 0; attempt < 8; ++attempt) {
            p.firstName = n.firstNames[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(n.firstNames.size()) - 1))];
            p.lastName = n.lastNames[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(n.lastNames.size()) - 1))];
            // The newline keeps the two parts apart, so that different splits of the same letters
            // do not count as one name.
            if (usedNames_.insert(p.firstName + "\n" + p.lastName).second)
                break;
        }
        if (p.classification <= 1 && n.knownNamePercent > 0 && rng_.chance(n.knownNamePercent))
            p.knownName = p.firstName;
        p.placeOfBirth = n.cities[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(n.cities.size()) - 1))];
    }

    void setBirth(Person& p, int age)
    {
        // Ages are counted on the career's first day, 1 June of the start year.
        const int month = rng_.rand(1, 12);
        const int day = rng_.rand(1, lastDay(month));
        // Someone born after 1 June has not had this year's birthday yet and needs a birth year
        // one earlier. For age 20 in 2008, a birth in March falls in 1988 and one in September in
        // 1987.
        const bool birthdayPassed = month < 6 || (month == 6 && day == 1);
        p.dob = {w_.settings.startYear - age - (birthdayPassed ? 0 : 1), month, day};
    }

    // Needs the nationality, which supplies the skin values. Must run before playerAttributes,
    // which derives strength, pace and heading from height and weight.
    void setLooks(Person& p, int group)
    {
        if (group == kKeeper)
            p.height = rng_.rand(183, 198);
        else if (group == kDefence)
            p.height = rng_.rand(176, 192);
        else if (group == kMidfield)
            p.height = rng_.rand(166, 186);
        else
            p.height = rng_.rand(170, 193);
        // A height of 180 gives 75, give or take 7, held between 58 and 100.
        p.weight = std::clamp(p.height - 105 + rng_.rand(-7, 7), 58, 100);
        p.hairCol = rng_.rand(0, 6);
        p.hairStyle = rng_.rand(0, 6);
        p.skinCol = rng_.rand(0, 4);
        const Nation& n = w_.nations.at(p.nationality);
        const int r = rng_.rand(1, 3);
        // The nation's first value is used in two of three cases.
        p.skinCol = r <= 2 ? n.skin1 : n.skin2;
        // Replaces the hair colour drawn above, so it has to come after the skin value is final.
        if (p.skinCol >= 2)
            p.hairCol = rng_.rand(1, 2) == 1 ? 0 : 3;
        static const int eyes[] = {2, 7, 11, 12, 16};
        p.eyeCol = eyes[rng_.rand(0, 4)];
        p.bootCol = 0;
    }

    void setPositions(Person& p, int position, int side)
    {
        p.position = position;
        p.side = side;
        p.secondPosition = 0;
        // One outfield player in five comes here, but not all of them get a second position.
        // Defenders draw from four values of which two give none.
        if (position != 1 && rng_.rand(1, 5) == 1) {
            const int d = position <= 3 ? rng_.rand(1, 4) : rng_.rand(1, 3);
            switch (position) {
            case 2: case 3: p.secondPosition = d == 1 ? 4 : d == 2 ? 5 : 0; break;
            case 4: p.secondPosition = d == 1 ? 3 : d == 2 ? 5 : 6; break;
            case 5: p.secondPosition = d == 1 ? 3 : d == 2 ? 4 : 6; break;
            case 6: p.secondPosition = d == 1 ? 4 : d == 2 ? 5 : 7; break;
            // Attackers get 5 or 6 in two of three cases; in the third a further draw gives 3 once
            // in 25 times and otherwise nothing.
            default: p.secondPosition = d == 1 ? 5 : d == 2 ? 6 : (rng_.rand(1, 25) == 1 ? 3 : 0); break;
            }
        }
        if (side == 0)
            p.foot = rng_.rand(1, 3) == 1 ? 1 : 0;
        else if (side == 4)
            p.foot = rng_.rand(1, 2) == 1 ? 0 : 1;
        else
            p.foot = rng_.rand(1, 5) == 1 ? 0 : 1;
    }

    // Cuts x by a random percentage whose upper end falls as s rises: up to 71 percent at s = 40,
    // but at most 11 at s = 100.
    double reduceByStrength(double x, int s)
    {
        const int b = rng_.rand(1, 111 - s);
        return clampAbility(x - (b / 100.0) * x);
    }

    // Raises x by a random percentage, at most 101 - s: up to 51 at s = 50 and exactly 1 at s =
    // 100. s must not exceed 100, or the range would be empty.
    double increaseByStrength(double x, int s)
    {
        const int b = rng_.rand(1, 101 - s);
        return clampAbility(x + (b / 100.0) * x);
    }

    // One skill value from a base level: random spread, then squad standing, then age. Base 60
    // with no spread gives 48 at status 0, 60 at status 1 and 72 at status 2. Up to 18 the value
    // is raised by 1 to 50 percent; at 19, 20 and above 30 it is cut, less so for a high level.
    double statFor(int level, int status, int age)
    {
        const int v = std::clamp(level, 4, 100);
        double x = v + rng_.rnd(-10, 10);
        switch (status) {
        case 0: adjust(x, -20); break;
        case 2: adjust(x, 20); break;
        case 3: case 4: adjust(x, -33); break;
        case 5: adjust(x, -40); break;
        default: break;
        }
        if (age <= 18)
            adjust(x, rng_.rand(1, 50));
        else if (age <= 20 || age > 30)
            x = reduceByStrength(x, v);
        return clampAbility(x);
    }

    // Reads position, side, height, weight, birth date, squad status and international status, so
    // the caller must set these first. The level may lie outside 1 to 100.
    void playerAttributes(Person& p, int level)
    {
        static const int statusBonus[] = {0, 4, 8, 10, 2};
        int q = level + (p.internationalStatus >= 0 && p.internationalStatus <= 4 ? statusBonus[p.internationalStatus] : 0);
        // Levels below 90 shrink by a tenth, and those then below 50 by another tenth. 52 becomes
        // 46 and then 41, 89 becomes 80, while 90 stays.
        if (q < 90) {
            q = scaled(q, 0.9f);
            if (q < 50)
                q = scaled(q, 0.9f);
        }
        q = std::clamp(q, 1, 100);
        // Counts calendar years only, so a player born after 1 June is one year older here than
        // the age given to setBirth.
        const int age = w_.settings.startYear - p.dob[0];
        double weightF = 2.5 * (p.weight - 60);
        double heightF = 2.5 * (p.height - 160);
        // Averaged before the two factors are clamped. At weight 58 and height 166 they are -5 and
        // 15, which gives 5; clamped first they would give 8.
        double build = (weightF + heightF) / 2;
        weightF = std::clamp(weightF, 1.0, 100.0);
        heightF = std::clamp(heightF, 1.0, 100.0);
        build = std::clamp(build, 1.0, 100.0);

        // Each matching age band draws again and replaces the value, so the bands must run from
        // old to young. A player of 22 ends with the draw from 20 to 70.
        double potential = rng_.rnd(0, 5);
        if (age < 32) potential = rng_.rnd(5, 20);
        if (age < 28) potential = rng_.rnd(10, 50);
        if (age < 24) potential = rng_.rnd(20, 70);
        if (age < 18) {
            potential = rng_.rnd(30, 80);
            if ((q > 90 || rng_.rand(1, 50) == 1) && rng_.rand(1, 5) == 1)
                potential = rng_.rnd(80, 100);
        }
        p.determination = rng_.rand(10, 100);
        p.consistency = std::clamp(static_cast<int>(q + rng_.rnd(-20, 20)), 10, 90);
        p.aggression = rng_.rand(1, 100);
        p.ego = rng_.rand(10, 90);
        // A draw on either end value is drawn again from the outer range, which makes values below
        // 10 and above 90 possible but rare.
        if (p.ego == 10) p.ego = rng_.rand(1, 10);
        else if (p.ego == 90) p.ego = rng_.rand(90, 100);
        p.flamboyance = rng_.rand(1, 80);
        if (p.flamboyance == 80) p.flamboyance = rng_.rand(80, 100);
        // At most 50 + 50 = 100, which keeps it within the range increaseByStrength accepts
        // further down.
        p.intelligence = rng_.rand(1, 50) + rng_.rand(1, q / 2);

        const int pos = p.position, side = p.side, st = p.squadStatus;
        // Each call draws its own spread, so skills with the same base still differ. The calls
        // must keep their order for the same seed to give the same player.
        auto stat = [&](int base) { return statFor(base, st, age); };
        double tackling = stat(q);
        if (pos == 5) adjust(tackling, -25); else if (pos == 6) adjust(tackling, -50); else if (pos >= 7) adjust(tackling, -75);
        double shooting = stat(q);
        if (pos == 2 || pos == 3) adjust(shooting, -75); else if (pos == 4) adjust(shooting, -25);
        double passing = stat(q);
        if (pos == 2 || pos == 3) adjust(passing, -25); else if (pos == 7) adjust(passing, -5); else if (pos == 8) adjust(passing, -10);
        // Half level and half height: q = 60 at height 180, a factor of 50, gives a base of 55.
        double heading = stat(static_cast<int>((q + heightF) * 0.5));
        if (heightF < 33) adjust(heading, -10);
        if (pos == 3 && side == 2) adjust(heading, 10);
        else if (pos == 3 && (side == 4 || side == 5 || side == 6)) adjust(heading, 5);
        if (pos == 8) adjust(heading, 10);
        double crossing = stat(q);
        adjust(crossing, -20);
        // The two changes compound, so players on other sides than 2 end at 96 percent of the
        // drawn value and not at the full one.
        if (side != 2) adjust(crossing, 20);
        double dribbling = stat(q);
        if (pos == 2) adjust(dribbling, -15);
        else if (pos == 3) adjust(dribbling, -20);
        else if (pos == 4) adjust(dribbling, -10);
        else if (pos != 1) adjust(dribbling, (side == 0 || side == 1 || side == 3 || side == 6) ? 10 : 5);
        double setpiece = stat(q);
        double weakfoot = stat(q);
        adjust(weakfoot, -30);
        if (side == 3 || side == 6) adjust(weakfoot, 30);
        // Based on flamboyance and not on the level, so a modest player can have high flair.
        double flair = stat(p.flamboyance);
        if (st == 2) flair = increaseByStrength(flair, q);
        if (pos == 2 || pos == 3) adjust(flair, -50);
        double control = stat(q);
        if (pos == 2 || pos == 3) adjust(control, -30);
        double strength = stat(static_cast<int>(build));
        if (age < 20) adjust(strength, -20);
        if (age < 18) adjust(strength, -10);
        if (weightF > 50) adjust(strength, 20);
        if ((pos == 3 || pos == 0) && (side == 2 || side == 4 || side == 5 || side == 6)) adjust(strength, 10);
        // Pace and acceleration start from 65 percent of the level, 70 giving 45, because the
        // steps below mostly raise them.
        double pace = stat(scaled(q, 0.65f));
        double accel = stat(scaled(q, 0.65f));
        // In body terms the limits are a weight under 80 or over 92, and a height under 180 or
        // over 192.
        for (double* x : {&pace, &accel}) {
            if (weightF < 50) adjust(*x, 20);
            if (weightF > 80) adjust(*x, -20);
            if (heightF < 50) adjust(*x, 10);
            if (heightF > 80) adjust(*x, -10);
        }
        // The draw of one in twenty is made only when position and side have not already qualified
        // the player.
        if (pos == 8 || side == 0 || side == 1 || side == 3 || side == 6 || rng_.rand(1, 20) == 1) {
            adjust(pace, 20);
            adjust(accel, 20);
        }
        // Holds acceleration between about half and one and a half times pace: for a pace of 60,
        // between 30.5 and 90.5. The raises that follow are drawn separately and can widen the gap
        // again.
        const double low = (pace + 1) / 2, high = pace + (pace + 1) / 2;
        accel = std::clamp(accel, low, high);
        pace = increaseByStrength(pace, q / 3);
        accel = increaseByStrength(accel, q / 3);
        double stamina = stat((q + rng_.rand(50, 100)) / 2);
        if (age < 21 || age > 30) adjust(stamina, -25);
        double positioning = increaseByStrength(stat(scaled(q, 0.9f)), p.intelligence);
        double vision = increaseByStrength(stat(scaled(q, 0.8f)), p.intelligence);

        // The place in this list is the index in p.skills, so the order must not change on its
        // own.
        const double values[16] = {tackling, shooting, passing, heading, crossing, dribbling, setpiece, weakfoot,
                                   flair, control, pace, accel, strength, stamina, positioning, vision};
        // The adjustments above may have pushed values past 100 or below 1; here they are cut to
        // whole numbers and brought into range.
        for (int i = 0; i < 16; ++i)
            p.skills[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(values[i]), 1, 100);
        p.potential = std::clamp(static_cast<int>(potential), 1, 100);
        p.intelligence = std::clamp(p.intelligence, 1, 100);
        p.loyalty = p.tacticalAbility = p.motivation = p.keeperCoaching = 1;
    }

    // Overwrites skills and potential as well as the manager values, so a caller with a player
    // must save those two first. A level of zero or less is replaced by a random one.
    void managerAttributes(Person& p, int level)
    {
        if (level <= 0)
            level = rng_.rand(1, 100);
        auto around = [&](int lv) { return std::clamp(static_cast<int>(lv + rng_.rnd(-15, 15)), 1, 100); };
        p.loyalty = rng_.rand(1, 50);
        p.tacticalAbility = around(level);
        p.motivation = around(level);
        p.keeperCoaching = around(level);
        p.preferredFormation = rng_.rand(1, 11);
        p.potential = std::clamp(level, 1, 100);
        p.determination = around(level);
        p.consistency = around(level);
        p.aggression = rng_.rand(1, 100);
        p.ego = rng_.rand(1, 100);
        p.flamboyance = rng_.rand(1, 100);
        for (auto& s : p.skills)
            s = std::clamp(static_cast<int>(level + rng_.rnd(-15, 15)), 1, 100);
        p.intelligence = 1;
    }

    // Derives joining date, contract start and contract end from the season of the club's nation.
    // Without a club the dates are left untouched.
    void setContract(Person& p, int nation, int age, bool atClub)
    {
        if (!atClub)
            return;
        const int endMonth = seasonEndMonth(nation);
        const int startMonth = endMonth % 12 + 1;
        const int year = w_.settings.startYear;
        // Limits the years at the club by age: none at 17, up to 3 at 20, and up to 7 from 24 on.
        const int back = rng_.rand(0, std::clamp(age - 17, 0, 7));
        // A player who joined in the start year gets a day in January, so that he is already there
        // on the career's first day.
        if (back == 0)
            p.joined = {year, 1, rng_.rand(2, 28)};
        else
            p.joined = {year - back, startMonth, 1};
        p.contractStart = p.joined;
        // Some players with three or more years at the club have a newer contract, begun one or
        // two years ago and so still after they joined.
        if (back >= 3 && rng_.chance(40))
            p.contractStart = {year - rng_.rand(1, 2), startMonth, 1};
        static const int endWeights[] = {8, 28, 28, 20, 12, 4};   // 2008 .. 2013
        // The weights add up to 100. A draw of 40 takes off 8 and 28, and the remaining 4 falls in
        // the third entry, two years ahead.
        int r = rng_.rand(1, 100);
        int add = 0;
        for (int wgt : endWeights) {
            if (r <= wgt)
                break;
            r -= wgt;
            ++add;
        }
        if (age >= 33)
            add = std::min(add, 1);
        int endYear = year + add;
        if (endMonth < 6 && endYear == year)
            ++endYear;   // a season ending before June has already passed
        p.contractEnd = {endYear, endMonth, lastDay(endMonth)};
    }

    // Ranks all slots by nationality and then by club, and turns them into persons club by club,
    // each squad followed by its manager if he is not one of the players.
    void makeSquads()
    {
        // International standing: the best players of each nationality.
        std::map<int, std::vector<std::size_t>> byNationality;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            byNationality[slots_[i].nationality].push_back(i);
        std::vector<int> intStatus(slots_.size(), 0);
        for (auto& [nat, list] : byNationality) {
            // A stable sort keeps equal qualities in slot order, so ties come out the same in each
            // run.
            std::stable_sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) { return slots_[a].quality > slots_[b].quality; });
            // The first 8 get status 2, the next 15 status 1, which makes 23 per nationality. Only
            // rank counts, so in a nation with few players even weak ones are internationals.
            for (std::size_t k = 0; k < list.size(); ++k)
                intStatus[list[k]] = k < 8 ? 2 : (k < 23 ? 1 : 0);
        }

        std::size_t si = 0;
        for (auto& [clubId, club] : w_.clubs) {
            std::vector<std::size_t> mine;
            // Works because planSquads filled slots_ in this same club order. The cursor never
            // goes back, so a different order here would leave clubs without players.
            while (si < slots_.size() && slots_[si].club == clubId)
                mine.push_back(si++);
            // Squad standing: the best is the key player, the next fourteen regulars.
            std::vector<std::size_t> ranked = mine;
            std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) { return slots_[a].quality > slots_[b].quality; });
            std::map<std::size_t, int> status;
            for (std::size_t k = 0; k < ranked.size(); ++k)
                status[ranked[k]] = k == 0 ? 2 : (k < 15 ? 1 : 0);

            std::set<int> numbers;
            int nextNumber = 2;
            const bool playerManager = club.hasManager && rng_.chance(w_.settings.playerManagerPercent);
            // An index and not a pointer, since adding persons can move the whole vector.
            std::size_t firstOfClub = w_.persons.size();
            for (std::size_t k : mine) {
                const Slot& s = slots_[k];
                Person p;
                p.id = nextId_++;
                p.classification = 0;
                p.nationality = s.nationality;
                p.club = clubId;
                // The calls build on each other: names and looks need the nationality, and
                // playerAttributes needs all that is set between here and its call.
                pickName(p);
                setBirth(p, s.age);
                setLooks(p, groupOf(s.position));
                setPositions(p, s.position, s.side);
                p.squadStatus = status[k];
                p.internationalStatus = intStatus[k];
                playerAttributes(p, static_cast<int>(std::lround(s.quality)));
                if (p.internationalStatus > 0) {
                    const int years = std::max(0, s.age - 19);
                    // Caps grow with the years since 19. At 27 that is 8 years: 16 to 61 caps for
                    // status 2, and 0 to 16 for status 1.
                    p.intCaps = p.internationalStatus == 2 ? rng_.rand(years * 2, years * 7 + 5) : rng_.rand(0, years * 2);
                    // With 40 caps an attacker has at most 13 goals and a midfielder at most 5.
                    if (groupOf(s.position) >= kMidfield)
                        p.intGoals = rng_.rand(0, p.intCaps / (groupOf(s.position) == kAttack ? 3 : 8));
                }
                if (s.nationality != club.nation && rng_.chance(5))
                    p.secondNationality = club.nation;
                setContract(p, club.nation, s.age, true);
                // Uses the joining year, so it must follow setContract. At 24, joining six years
                // ago means at 18 and gives 2; five years ago means at 19 and gives 0 or 1.
                p.joinedAs = (s.age - (w_.settings.startYear - p.joined[0])) <= 18 ? 2 : rng_.rand(0, 1);
                // Squad numbers: keepers 1, 13, 25; the others in slot order.
                int number = 0;
                if (s.position == 1) {
                    for (int n : {1, 13, 25, 31, 35})
                        if (!numbers.count(n)) {
                            number = n;
                            break;
                        }
                } else {
                    // Leaves 13 and 25 to keepers even if the squad has too few to use them.
                    // nextNumber moves on because the number just given is found in the set next
                    // time.
                    while (numbers.count(nextNumber) || nextNumber == 13 || nextNumber == 25)
                        ++nextNumber;
                    number = nextNumber;
                }
                numbers.insert(number);
                p.squadNo = p.prefSquadNo = number;
                if (rng_.chance(60)) {
                    // find and not the index operator, which would add an empty entry and make
                    // hasClubs true for a nation without clubs.
                    auto favIt = clubsOf_.find(p.nationality);
                    if (favIt != clubsOf_.end()) {
                        const auto& fav = favIt->second;
                        p.favouriteClub = fav[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(fav.size()) - 1))];
                        const auto& rivals = w_.clubs.at(p.favouriteClub).rivals;
                        if (rivals[0] != 0 && rng_.chance(50))
                            p.dislikedClub = rivals[0];
                    }
                }
                w_.persons.push_back(std::move(p));
            }
            if (playerManager) {
                // The oldest outfield player runs the club as well.
                Person* oldest = nullptr;
                for (std::size_t k = firstOfClub; k < w_.persons.size(); ++k) {
                    Person& p = w_.persons[k];
                    // Compares birth years only; among equals the first in the squad is kept.
                    if (p.position != 1 && (!oldest || p.dob[0] < oldest->dob[0]))
                        oldest = &p;
                }
                if (oldest) {
                    oldest->classification = 1;
                    // managerAttributes replaces these two, so they are saved and put back to keep
                    // his playing ability. His character values do become those of a manager.
                    const auto skills = oldest->skills;
                    const int potential = oldest->potential;
                    managerAttributes(*oldest, club.strength + rng_.rand(-8, 8));
                    oldest->skills = skills;
                    oldest->potential = potential;
                }
            } else if (club.hasManager) {
                w_.persons.push_back(makeManager(clubId, club.nation, club.strength));
            }
        }
    }

    // Serves club managers, national coaches and free managers. With club 0 there are no contract
    // dates.
    Person makeManager(int club, int nation, int level)
    {
        Person p;
        p.id = nextId_++;
        p.classification = 2;
        p.club = club;
        // Four in five come from the nation itself, and in a nation without clubs all do.
        const bool homeGrown = rng_.chance(80) || !hasClubs(nation);
        p.nationality = homeGrown ? nation : drawForeignNationality(nation);
        pickName(p);
        const int age = rng_.rand(36, 66);
        setBirth(p, age);
        setLooks(p, kMidfield);
        p.foot = rng_.rand(0, 1);
        managerAttributes(p, std::clamp(level + rng_.rand(-10, 10), 1, 100));
        if (club > 0) {
            const int year = w_.settings.startYear;
            const int endMonth = seasonEndMonth(nation);
            p.joined = {year - rng_.rand(0, 6), endMonth % 12 + 1, 1};
            // The month after the season would in most calendars lie past the career's first day,
            // so someone who joined in the start year is moved to January.
            if (p.joined[0] == year)
                p.joined = {year, 1, rng_.rand(2, 28)};
            p.contractStart = p.joined;
            p.contractEnd = {year + rng_.rand(1, 3), endMonth, lastDay(endMonth)};
            p.joinedAs = 0;
        }
        return p;
    }

    void makeNationalCoaches()
    {
        for (const auto& [id, n] : w_.nations) {
            Person p = makeManager(0, id, n.strength);
            p.classification = 3;
            // For classification 3 the club field holds a nation id. Code that reads it as a club
            // must check the classification first, as makeLoans does.
            p.club = id;
            p.nationality = rng_.chance(90) ? id : drawForeignNationality(id);
            // The nationality may just have changed, so name and birthplace are drawn again to
            // match it.
            pickName(p);
            w_.persons.push_back(std::move(p));
        }
    }

    void makeFreeAgents()
    {
        std::vector<int> nationIds;
        for (const auto& [id, n] : w_.nations)
            nationIds.push_back(id);
        static const std::pair<int, int> roles[] = {{1, 2}, {3, 2}, {3, 0}, {5, 2}, {5, 1}, {4, 2}, {6, 2}, {7, 2}, {8, 2}, {3, 1}, {5, 0}, {7, 3}};
        for (int k = 0; k < w_.settings.freeAgents; ++k) {
            const int nat = nationIds[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(nationIds.size()) - 1))];
            // Going through the roles in turn gives a fixed mix, with one keeper in each twelve
            // agents.
            const auto& role = roles[static_cast<std::size_t>(k) % std::size(roles)];
            Person p;
            p.id = nextId_++;
            p.nationality = nat;
            pickName(p);
            const int age = std::clamp(drawAge(groupOf(role.first)) + 1, 18, 38);
            setBirth(p, age);
            setLooks(p, groupOf(role.first));
            setPositions(p, role.first, role.second);
            // The nation's strength counts less than half: 60 gives 24 + 25 = 49, give or take 8.
            const int level = static_cast<int>(0.4 * w_.nations.at(nat).strength + 25 + rng_.rnd(-8, 8));
            playerAttributes(p, level);
            w_.persons.push_back(std::move(p));
        }
    }

    void makeFreeManagers()
    {
        std::vector<int> nationIds;
        for (const auto& [id, n] : w_.nations)
            if (hasClubs(id))
                nationIds.push_back(id);
        for (int k = 0; k < w_.settings.freeManagers && !nationIds.empty(); ++k) {
            // Nations with clubs take turns, so the free managers are spread evenly among them.
            const int nat = nationIds[static_cast<std::size_t>(k) % nationIds.size()];
            w_.persons.push_back(makeManager(0, nat, rng_.rand(35, 75)));
        }
    }

    // Sends young reserves to weaker clubs of the same nation. p.club stays with the parent club;
    // only onLoanTo and loanLength record the loan.
    void makeLoans()
    {
        std::map<int, int> size;   // players a club fields, loans counted
        std::map<int, int> loansOut;
        for (const auto& p : w_.persons)
            if (p.club > 0 && p.classification <= 1 && w_.clubs.count(p.club))
                ++size[p.club];
        int players = 0;
        std::vector<std::size_t> cands;
        for (std::size_t i = 0; i < w_.persons.size(); ++i) {
            const Person& p = w_.persons[i];
            if (p.classification != 0 || p.club == 0 || !w_.clubs.count(p.club))
                continue;
            ++players;
            const int age = w_.settings.startYear - p.dob[0];
            // Squads of a size the sources fixed stay as they are.
            if (p.position != 1 && p.squadStatus == 0 && age <= 24 && size[p.club] >= 22 && w_.clubs.at(p.club).squadSize == 0)
                cands.push_back(i);
        }
        // A share of all club players, not of the candidates: 1000 players at 3 percent make 30
        // loans, if enough candidates qualify.
        int wanted = players * w_.settings.loanPercent / 100;
        while (wanted > 0 && !cands.empty()) {
            const std::size_t pick = static_cast<std::size_t>(rng_.rand(0, static_cast<int>(cands.size()) - 1));
            Person& p = w_.persons[cands[pick]];
            // Removed whether or not a loan follows, so the loop ends even when the wanted number
            // cannot be reached.
            cands.erase(cands.begin() + static_cast<long>(pick));
            const Club& parent = w_.clubs.at(p.club);
            // Checked again because earlier loans have changed the counts. A club stops lending
            // below 22 players or after three loans.
            if (size[p.club] < 22 || loansOut[p.club] >= 3)
                continue;
            std::vector<int> targets;
            // A target is weaker, plays in a division, has fewer than 29 players with loans
            // counted, and has no size fixed by the sources.
            for (const auto& [cid, c] : w_.clubs)
                if (c.nation == parent.nation && c.strength < parent.strength && c.division != 0 && size[cid] < 29 && c.squadSize == 0)
                    targets.push_back(cid);
            if (targets.empty())
                continue;
            const int to = targets[static_cast<std::size_t>(rng_.rand(0, static_cast<int>(targets.size()) - 1))];
            // Repeated entries act as weights: 12 in half of the cases, 6 in a third and 3 in a
            // sixth.
            static const int lengths[] = {3, 6, 6, 12, 12, 12};
            p.onLoanTo = to;
            p.loanLength = lengths[rng_.rand(0, 5)];
            --size[p.club];
            ++loansOut[p.club];
            ++size[to];
            --wanted;
        }
    }
};

} // namespace

// Replaces any persons already in the world. Ids start at 1 again and the stream starts from the
// seed in the settings, so a second call on the same world gives the same persons.
void generatePersons(World& world)
{
    world.persons.clear();
    Generator(world).run();
}
