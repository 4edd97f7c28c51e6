/*
 * Hands out the installed user interface, or a null one whose DoMessage shows nothing and returns
 * 1.
 */
#include "game/model/model_ui.h"

int TModelUi::DoMessage(const std::string&, const std::string&, const std::string&, int)
{
    return 1;
}

namespace {
TModelUi gNullUi;
TModelUi* gUi = &gNullUi;
} // namespace

TModelUi& ModelUi()
{
    return *gUi;
}

void SetModelUi(TModelUi* ui)
{
    gUi = ui ? ui : &gNullUi;
}
