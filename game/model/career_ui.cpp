#include "game/model/career_ui.h"

int TCareerUi::DoMessage(const std::string&, const std::string&, const std::string&, int)
{
    return 1;
}

namespace {
TCareerUi gNullUi;
TCareerUi* gUi = &gNullUi;
} // namespace

TCareerUi& CareerUi()
{
    return *gUi;
}

void SetCareerUi(TCareerUi* ui)
{
    gUi = ui ? ui : &gNullUi;
}
