#include <cstdio>

int main()
{
    std::fprintf(stderr, "quillet: nothing to do yet\n");
    return 0;
}
