#pragma once
// The game's career UI with nobody at the boxes: questions get Enter,
// notices pass, the squad number gets its null answer; every other member
// (the contract screen's, the sponsor table) stays the game's.
#include "game/screens/modal_ui.h"

class TUnattendedUi : public TModalCareerUi {
public:
    int Message(const std::string&, const std::string&, const std::string&, int) override { return 1; }
    void DoMessage(const std::string&, const std::string&, const std::string&, int) override {}
    int DoSquadNo(int) override { return 0; }
};
