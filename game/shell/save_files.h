#pragma once
// Leftovers of an interrupted career creation: DeleteAbandonedSaveFile lives
// with the career files.
#include "game/career/career_files.h"
