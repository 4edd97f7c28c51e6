#include "game/model/career_seams.h"

namespace {
ICareerState gDefaultState;
ICareerPeople gDefaultPeople;
ICareerMoney gDefaultMoney;
ICareerState* gState = &gDefaultState;
ICareerPeople* gPeople = &gDefaultPeople;
ICareerMoney* gMoney = &gDefaultMoney;
} // namespace

void SetCareerState(ICareerState* state) { gState = state ? state : &gDefaultState; }
void SetCareerPeople(ICareerPeople* people) { gPeople = people ? people : &gDefaultPeople; }
void SetCareerMoney(ICareerMoney* money) { gMoney = money ? money : &gDefaultMoney; }
ICareerState& CareerState() { return *gState; }
ICareerPeople& CareerPeople() { return *gPeople; }
ICareerMoney& CareerMoney() { return *gMoney; }
