#include "game/model/model_services.h"

namespace {
TModelServices gNullServices;
TModelServices* gServices = &gNullServices;
} // namespace

TModelServices& ModelServices()
{
    return *gServices;
}

void SetModelServices(TModelServices* services)
{
    gServices = services ? services : &gNullServices;
}
