// worldbuild: makes a world database from its text sources.
//   worldbuild <schema.sql> <sources folder> <names folder> <output TVL4.db>
// The same sources always give the same rows.
#include <cstdio>
#include <exception>

#include "tools/worldbuild/world.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: worldbuild <schema.sql> <sources folder> <names folder> <output.db>\n");
        return 2;
    }
    try {
        World world = loadWorld(argv[2], argv[3]);
        preEnterContinentalClubs(world);
        generatePersons(world);
        writeWorld(world, argv[1], argv[4]);
        std::printf("worldbuild: %zu nations, %zu clubs, %zu persons -> %s\n", world.nations.size(), world.clubs.size(),
                    world.persons.size(), argv[4]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worldbuild: %s\n", e.what());
        return 1;
    }
    return 0;
}
