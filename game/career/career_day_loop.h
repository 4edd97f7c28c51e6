#pragma once
// The day loop joined to the career: its host saves the open career, and a
// new career's creation ends with the season start and the first days.
#include "game/season/day_loop.h"
#include "game/season/day_loop_host.h"

// The day loop's host of a career: SaveGame writes the career's state. The
// screens derive from it for the rest; as it stands it is the headless host
// of tools and tests.
class TCareerDayLoopHost : public TDayLoopHost {
public:
    void SaveGame() override;
};
