// Torvalo 4: the game.
#include "start/start_up.h"

int main(int argc, char** argv)
{
    RunProgram(argc, argv);
}
