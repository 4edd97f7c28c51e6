/*
 * Holds the one ICareerPeople in use; the pointer is never null, so CareerPeople() dereferences it
 * unchecked.
 */
#include "game/model/career_seams.h"

namespace {
ICareerPeople gDefaultPeople;
ICareerPeople* gPeople = &gDefaultPeople;
} // namespace

void SetCareerPeople(ICareerPeople* people) { gPeople = people ? people : &gDefaultPeople; }
ICareerPeople& CareerPeople() { return *gPeople; }
