/*
 * The single definition of the three lists; each starts empty.
 */
#include "game/screens/selection_lists.h"

std::vector<std::string> nationlist;
std::vector<std::string> clublist;
std::vector<std::string> personlist;
