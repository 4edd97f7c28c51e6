// quillet: upgrades TVL4.db in the current folder (see quillet.h). Takes no
// arguments; what the Windows tool showed in its window goes to the console.
#include <filesystem>
#include <iostream>

#include "app/sqliter.h"
#include "tools/dbconvert/quillet.h"

int main()
{
    PrepareSqliteLibrary();
    return RunQuillet(std::filesystem::current_path(), std::cout);
}
