#pragma once
// The all-play-all schedules that every league and group stage reads: for n
// teams a sequence of (home slot, away slot) pairs, n / 2 pairs a match day
// (an odd n uses the table of n + 1 with the extra slot written as 0, the
// bye), the single cycle followed by its mirror, and (-1, -1) after the last
// pair. Tables of 9 and 10 hold that double cycle four times, of 11 and 12
// twice. Sizes above 24 are built by the same circle method, so a league of
// any size gets a proper schedule.
#include <utility>
#include <vector>

// One whole table of n teams (2 and up); empty for fewer than 2.
const std::vector<int>& ScheduleTable(int teams);

// A read cursor over one table.
class TScheduleCursor {
public:
    // Points the cursor at the start of the table of that many teams and
    // returns true; fewer than 2 teams leave the cursor as it was (false).
    bool Restore(int teams);
    // The next integer; -1 at the end marker, and -1 when no table is set.
    int Read();
    // The next pair; at the end of the table it starts over at the top.
    std::pair<int, int> ReadPair();
    // Teams of the table the cursor points at (0: none).
    int Teams() const { return teams_; }

private:
    const std::vector<int>* table_ = nullptr;
    std::size_t pos_ = 0;
    int teams_ = 0;
};

// The program's one cursor.
TScheduleCursor& FixtureDataCursor();
// Points the program's cursor at the table of that many teams (returns 0).
int RestoreFixtureData(int teams);
// The next integer of the program's cursor.
int ReadFixtureData();
