#include "game/shell/shell_install.h"

#include "game/model/career_services.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/title_bar.h"
#include "game/world/world_services.h"

namespace {

// The world's services with the shell's money and speed factor.
class TShellCareerServices : public TWorldCareerServices {
public:
    int UpdateCash(int amount, int check) override { return ::UpdateCash(amount, check); }
    float GetGameSpeed() override { return ::GetGameSpeed(); }
};

} // namespace

void InstallShell()
{
    static bool installed = false;
    static TShellCareerServices career;
    if (!installed) {
        installed = true;
        AddShellDispatchRows();
    }
    InstallWorldServices();
    SetCareerServices(&career);
}
