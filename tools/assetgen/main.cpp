// assetgen: builds the game's pictures, skin images, sounds, music and
// credits from the committed parameter files. Every output is a pure
// function of its inputs, so a rebuild gives the same bytes.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/assetgen/casino_art.h"
#include "tools/assetgen/credits.h"
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/home_art.h"
#include "tools/assetgen/match_looks_art.h"
#include "game/model/kit_colours.h"
#include "tools/assetgen/match_buttons.h"
#include "tools/assetgen/nav_buttons.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pitch_art.h"
#include "tools/assetgen/race_art.h"
#include "tools/assetgen/skin.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/tactics_art.h"
#include "tools/assetgen/training_art.h"
#include "tools/assetgen/life_art.h"
#include "tools/assetgen/match_hud_art.h"

namespace {

// Prints the command forms to stderr and hands back 2, so that main can end with "return usage()".
// That code sets a mistyped command line apart from a build that failed, which ends with 1.
int usage()
{
    // Nothing ties this text to the chain of commands in main: a new command, or a changed number
    // of arguments, has to be entered in both places.
    std::fputs("usage:\n"
               "  assetgen skin <skin.txt> <data folder>\n"
               "  assetgen picture <splash|exit|background> <pictures.txt> <title font.ttf> <out.jpg>...\n"
               "  assetgen sounds <sounds.txt> <sound folder>\n"
               "  assetgen music <note script.txt> <out.ogg>\n"
               "  assetgen credits <credits.txt> <out.txt>\n"
               "  assetgen emblems <emblems.txt> <title font.ttf> <logo.png> <person.jpg> <flag.png>\n"
               "  assetgen homeart <home.txt> <data folder>\n"
               "  assetgen buttons <buttons.txt> <title font.ttf> <folder>\n"
               "  assetgen tactics <tactics.txt> <data folder>\n"
               "  assetgen lifeart <life.txt> <data folder>\n"
               "  assetgen casino <casino.txt> <title font.ttf> <data folder>\n"
               "  assetgen trainingart <training.txt> <data folder>\n"
               "  assetgen matchhud <match_hud.txt> <data folder>\n"
               "  assetgen matchlooks <matchlooks.txt> <font.ttf> <nations.csv> <data folder>\n"
               "  assetgen pitchart <pitch.txt> <data folder>\n"
               "  assetgen matchbuttons <folder>\n"
               "  assetgen raceart <data folder>\n",
               stderr);
    return 2;
}

} // namespace

// Picks a builder by the first argument and the number of arguments, and runs it once. The exit
// code is 0 when the builder returns, 1 when it throws and 2 when no command fits, so a calling
// build script can stop on a failure.
int main(int argc, char** argv)
{
    std::vector<std::string> a(argv + 1, argv + argc);
    // This has to come before a[0] is read, which needs at least one argument.
    if (a.empty()) return usage();
    try {
        const std::string& cmd = a[0];
        // The sizes count the command word itself, so "skin" with its two paths has size 3.
        // "picture" takes an open list: four fixed words and at least one output make 5, and
        // everything from a[4] on is passed as the outputs. A known command with the wrong number
        // of arguments matches no branch and ends in usage().
        if (cmd == "skin" && a.size() == 3)
            assetgen::buildSkin(a[1], a[2]);
        else if (cmd == "picture" && a.size() >= 5)
            assetgen::buildPicture(a[1], a[2], a[3], {a.begin() + 4, a.end()});
        else if (cmd == "sounds" && a.size() == 3)
            assetgen::buildSounds(a[1], a[2]);
        else if (cmd == "music" && a.size() == 3)
            assetgen::buildMusic(a[1], a[2]);
        else if (cmd == "credits" && a.size() == 3)
            assetgen::buildCredits(a[1], a[2]);
        else if (cmd == "emblems" && a.size() == 6)
            assetgen::buildEmblems(a[1], a[2], a[3], a[4], a[5]);
        else if (cmd == "homeart" && a.size() == 3)
            assetgen::buildHomeArt(a[1], a[2]);
        else if (cmd == "buttons" && a.size() == 4)
            assetgen::buildNavButtons(a[1], a[2], a[3]);
        else if (cmd == "tactics" && a.size() == 3)
            assetgen::buildTacticsArt(a[1], a[2]);
        else if (cmd == "lifeart" && a.size() == 3)
            assetgen::buildLifeArt(a[1], a[2]);
        else if (cmd == "casino" && a.size() == 4)
            assetgen::buildCasinoArt(a[1], a[2], a[3]);
        else if (cmd == "trainingart" && a.size() == 3)
            assetgen::buildTrainingArt(a[1], a[2]);
        else if (cmd == "matchhud" && a.size() == 3)
            assetgen::buildMatchHudArt(a[1], a[2]);
        else if (cmd == "matchlooks" && a.size() == 5)
            assetgen::buildMatchLooksArt(a[1], a[2], a[3], a[4], GetKitColour);
        else if (cmd == "pitchart" && a.size() == 3)
            assetgen::buildPitchArt(a[1], a[2]);
        else if (cmd == "raceart" && a.size() == 2)
            assetgen::buildRaceArt(a[1]);
        else if (cmd == "matchbuttons" && a.size() == 2)
            assetgen::buildMatchButtons(a[1]);
        else
            return usage();
    } catch (const std::exception& e) {
        // Builders report bad input by throwing, and the message is the only clue the user gets,
        // so it should name the file or record. Pictures a builder saved before it threw stay on
        // disk.
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
