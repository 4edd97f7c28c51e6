#pragma once
// The world as the builder holds it between reading the sources and writing
// the database: nations and clubs with their derived columns, the generic
// tables as read, and the generated persons.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/worldbuild/sources.h"

// style, shirt colour 1, shirt colour 2, shorts colour, socks colour
using Kit = std::array<int, 5>;

struct Nation {
    int id = 0;
    std::string name, shortName, tla, nationality;
    int continent = 0;
    std::array<int, 3> rivals{};
    int strength = 50;
    int stadium = 0;
    std::array<Kit, 4> kits{};
    int climate = 0, skin1 = 0, skin2 = 0;
    int foreignPercent = 0;          // share of foreigners in its clubs
    int knownNamePercent = 0;        // players known by their first name
    int quota = 0;                   // players placed abroad when it has no clubs
    std::vector<int> hosts;          // nations whose clubs take its players
    std::vector<std::string> cities;
    std::vector<std::string> firstNames, lastNames;
};

struct Club {
    int id = 0;
    std::string name, shortName, sixLetterName, nickname;
    int nation = 0, strength = 50, stadium = 0;
    std::array<int, 3> rivals{};
    int financialStatus = 50, fanLoyalty = 50;
    int division = 0, continental1 = 0, continental2 = 0;
    std::array<Kit, 4> kits{};
    int bTeamOf = 0;
    int squadSize = 0;     // 0: drawn from the world's range
    bool hasManager = true;
    std::string city;
};

struct Competition {
    int id = 0;
    std::string name;
    int locale = 0, level = 0, based = 0, type = 0;
    int startMonth = 0, status = 0, groups = 0;
};

struct PromotionPlace {
    int id = 0, parent = 0, place = 0, target = 0;
};

// One value of a generic row: its column and its text as written.
using RawRow = std::vector<std::pair<std::string, std::string>>;

struct Person {
    int id = 0;
    std::string firstName, lastName, knownName;
    int classification = 0, nationality = 0, secondNationality = 0, club = 0;
    int favouriteClub = 0, dislikedClub = 0;
    std::array<int, 3> dob{}, joined{}, contractStart{}, contractEnd{};
    int foot = 0, position = 0, secondPosition = 0, side = 0;
    // tackling shooting passing heading crossing dribbling setpiece weakfoot
    // flair control pace acceleration strength stamina positioning vision
    std::array<int, 16> skills{};
    int potential = 0, consistency = 0, aggression = 0, determination = 0;
    int height = 0, weight = 0, hairCol = 0, hairStyle = 0, skinCol = 0, eyeCol = 0, bootCol = 0;
    int ego = 0, flamboyance = 0, intelligence = 0, loyalty = 0, tacticalAbility = 0, motivation = 0;
    int preferredFormation = 0, keeperCoaching = 0, intCaps = 0, intGoals = 0;
    int squadNo = 0, prefSquadNo = 0;
    std::string placeOfBirth;
    int joinedAs = 0, squadStatus = 0, internationalStatus = 0, onLoanTo = 0, loanLength = 0;
};

struct WorldSettings {
    unsigned long long seed = 1;
    int startYear = 2008;
    int squadMin = 22, squadMax = 28;
    int freeAgents = 0;
    int freeManagers = 0;
    int loanPercent = 3;
    int playerManagerPercent = 0;
};

struct World {
    WorldSettings settings;
    std::map<int, Nation> nations;
    std::map<int, Club> clubs;
    std::map<int, Competition> competitions;
    std::vector<PromotionPlace> places;
    std::vector<RawRow> continentRows, stadiumRows, competitionRows, placeRows, formationRows;
    std::map<int, std::pair<double, double>> stadiumPositions;   // latitude, longitude
    std::vector<Person> persons;
};

// Reads world.ini, the CSV tables of `dir` and the name lists of `namesDir`,
// checks the references between them and fills in derived club and nation
// columns. Throws SourceError with the file and line of the first fault.
World loadWorld(const std::string& dir, const std::string& namesDir);

// Enters the clubs that last season's tables would have sent to continental
// competitions (strongest first), unless the sources entered them already.
void preEnterContinentalClubs(World& world);

// Squads, managers, national coaches, free agents.
void generatePersons(World& world);

// Writes the world into a new database at `path` with the schema at `schemaPath`.
void writeWorld(const World& world, const std::string& schemaPath, const std::string& path);
