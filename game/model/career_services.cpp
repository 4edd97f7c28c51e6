/*
 * Routes career calls to the installed services, or to a static null object when none is set.
 */
#include "game/model/career_services.h"

namespace {
TCareerServices gNullServices;
TCareerServices* gServices = &gNullServices;
} // namespace

TCareerServices& CareerServices()
{
    return *gServices;
}

void SetCareerServices(TCareerServices* services)
{
    gServices = services ? services : &gNullServices;
}
