#include "game/match/view/match_window_view.h"

#include "game/model/null_member.h"

void InstallMatchWindowView()
{
    // Not built yet: the null view stays and the match shows no camera or HUD.
    NullMemberReached("InstallMatchWindowView");
}
