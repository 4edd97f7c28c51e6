/*
 * Prints one line of text and exits with status 0.
 */
#include <cstdio>

int main()
{
    std::printf("Torvalo 4\n");
    return 0;
}
