#pragma once
// Hand-made fixture and standings rows for the cup, promotion and season-end tests.
#include "game/worldcore/competition_tables.h"
#include "season_test_support.h"

namespace cupstest {

struct Fx {
    int id, y, m, d, round, matchtype, leg, home, away, result, score1 = 0, score2 = 0, pens1 = 0, pens2 = 0;
};

inline void putFixture(int comp, const Fx& f)
{
    TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(comp)
                                   + " VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 0, 0, 0)",
                               f.id, f.y, f.m, f.d, f.round, f.matchtype, f.leg, f.home, f.away, f.result, f.score1,
                               f.score2, f.pens1, f.pens2);
    ASSERT_EQ(st.Run(), SQLITE_OK) << db.LastError();
}

// A standings row: played, won, drawn, lost, for, against, points.
inline void putStanding(int comp, int club, int group, int pld, int pts, int gf = 0, int ga = 0)
{
    db.Execute("INSERT INTO league" + std::to_string(comp) + " VALUES (?, ?, ?, 0, 0, 0, ?, ?, ?)", club, group, pld,
               gf, ga, pts);
}

inline int clubInt(const char* column, int club)
{
    TStatement st = db.Prepare(std::string("SELECT ") + column + " FROM club WHERE id = ?", club);
    return st.Ok() && st.Next() ? st.Int(0) : -1;
}

} // namespace cupstest
