#pragma once
// Persons' names for the text placeholders: members of TWorldServices.
#include "game/world/world_services.h"
