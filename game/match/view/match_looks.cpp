#include "game/match/view/match_looks.h"

#include "game/model/null_member.h"

void InstallMatchLooks()
{
    // Not built yet: the hooks stay unset and log their names once.
    NullMemberReached("InstallMatchLooks");
}
