#include "game/model/career_seams.h"

namespace {
ICareerState gDefaultState;
ICareerPeople gDefaultPeople;
ICareerState* gState = &gDefaultState;
ICareerPeople* gPeople = &gDefaultPeople;
} // namespace

void SetCareerState(ICareerState* state) { gState = state ? state : &gDefaultState; }
void SetCareerPeople(ICareerPeople* people) { gPeople = people ? people : &gDefaultPeople; }
ICareerState& CareerState() { return *gState; }
ICareerPeople& CareerPeople() { return *gPeople; }
