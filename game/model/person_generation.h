#pragma once
// New people of the football world: players and managers with random looks,
// dates, positions and abilities drawn from a strength level (usually their
// club's or nation's strength). The person is built in memory and then
// inserted as a new row of table person with bound values.
#include "game/model/person.h"

#include <string>

struct TGeneratePlayerArgs {
    int id = 0;
    int club = 0;
    int level = 0;
    int nationality = 0;
    int position = 0; // PositionCode; 0 or less: no position, side or foot
    int side = 0;
    // All three "-1": random first and last names of the nationality, no known name.
    std::string firstName = "-1";
    std::string lastName = "-1";
    std::string knownName = "-1";
    int classification = 0; // 0 player, 1 and 2 managers, any other: no abilities
    int birthYear = 1990;
    int birthMonth = 0; // 0: drawn
    int birthDay = 0;   // 0: drawn; always drawn (1..28) for February
    int favouriteClub = 0;
    int dislikedClub = 0;
    std::string placeOfBirth;
    int secondNationality = 0;
    int simulate = 0;
};

// Players end their careers between these ages, as in real football. From
// kVeteranAge each contract's end may be a player's last (one chance in
// two; else he signs for one more year), clubs sign no free agent of it and
// a free agent of it retires. From kLastAge a contract's end is his last,
// and no renewal runs past the year he reaches it.
inline constexpr int kVeteranAge = 32;
inline constexpr int kLastAge = 36;
// The birth year of a generated young player: 16 to 20 in the given year,
// the ages at which youngsters come through.
int YoungPlayerBirthYear(int year);

// Builds the person (not added to TPerson::list).
TPerson GeneratePlayer(const TGeneratePlayerArgs& args);
// Inserts a generated person as a new row: the integer ability columns 0,
// the whole potential, the float abilities, selection number and set-piece
// orders 99, the simulate flag. Returns 0 or SQLite's error code.
int InsertGeneratedPerson(const TPerson& person, int simulate);

// The quality a player's abilities are drawn around: the level raised by
// the international status (1: +4, 2: +8, 3: +10, 4: +2), then 90 % below
// 90 and again below 50 (4-byte float factors), kept within 1..100.
int GetPlayerQuality(int level, int internationalStatus);

void GeneratePlayerAttributes(TPerson& person, int level);
// Level 0 draws one.
void GenerateManagerAttributes(TPerson& person, int level);
void SetStatBasedOnStrengthStatusAge(float& ability, int level, int squadStatus, int age);
// Lower or raise by a random 1 % .. (111 - s) % or (101 - s) %, kept within 1..100.
void ReduceByClubStrength(float& value, int strength);
void IncreaseByClubStrength(float& value, int strength);
// Abilities, coaching abilities, potential and mental values to 1..100.
void ValidatePlayerStats(TPerson& person);
