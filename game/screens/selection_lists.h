#pragma once
// The program-wide lists of ids (as decimal texts) that run parallel to the
// nation, club and person selector boxes and to the squad table's rows:
// entry i is the id of item i. The club screen and the new-player wizard's
// club screen fill them; GetSelectedIdFromList reads them.
#include <string>
#include <vector>

extern std::vector<std::string> nationlist;
extern std::vector<std::string> clublist;
extern std::vector<std::string> personlist;
