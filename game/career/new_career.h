#pragma once
// What the new-player screens collect for a new career. The screens fill it
// from their gadgets; the box indexes are kept as the boxes give them, so
// the mapping to stored values lives in one place (CreateNewPlayerInDatabase).
#include <string>
#include <vector>

// The sixteen starting abilities of the last new-player screen (the bars'
// integer values, 1..100).
struct TNewCareerAbilities {
    int pace = 50, acceleration = 50, strength = 50, stamina = 50;        // fitness bars 1..4
    int positioning = 50, vision = 50, flair = 50, weakFoot = 50;        // tactical and technical bars 1..4
    int passing = 50, shooting = 50, dribbling = 50, crossing = 50;      // skill bars 1..4
    int heading = 50, control = 50, setPiece = 50, tackling = 50;        // skill bars 5..8
};

struct TNewCareer {
    // Names as typed (any text: they are bound, never pasted into SQL).
    std::string firstName;
    std::string lastName;
    std::string knownName;
    std::string placeOfBirth;
    int nationId = 0;        // the chosen nationality's nation
    int clubId = 0;          // the club he starts at
    int favouriteClubId = 0;
    int dislikedClubId = 0;

    // Box indexes (-1: nothing selected).
    int dobDayIndex = 0;     // day of birth - 1
    int dobMonthIndex = 0;   // month of birth - 1
    int ageIndex = 3;        // 0..6: aged 15..21 in the start year; other: birth year 0
    int footIndex = 1;       // 0 left, 1 right
    int sideIndex = 2;       // side code
    int squadNoIndex = 8;    // squad number - 1
    int positionIndex = 5;   // 0 GK, 1 D, 2 DM, 3 M, 4 AM, 5 F
    int hairColIndex = 0;
    int skinColIndex = 0;
    int eyeColIndex = 0;     // 0, 1, 2: the three eye colours offered
    int heightSlider = 50;   // 0..100
    int weightSlider = 50;   // 0..100
    int egoIndex = 2;        // 0 low, 1 high, 2 middle; other: the generated value
    int intelligenceIndex = 2;
    int flamboyanceIndex = 2;
    TNewCareerAbilities abilities;

    // The nations whose football is simulated, and the quick-database choice
    // (ticked: small clubs of those nations are left out).
    std::vector<int> includeNations;
    bool quickDatabase = false;

    // The career's save name (already filtered by CheckFileName).
    std::string saveName;
    // The user agreed to replace the career of that name (and its backup).
    bool replaceExisting = false;
    // The season start and the first days end the creation, as in the game;
    // false stops at the new career's first day (tests of the creation alone).
    bool playFirstDays = true;
};

// Wizard slider values to centimetres and kilograms.
int ConvertSliderToHeight(int value);
int ConvertSliderToWeight(int value);
