#pragma once
// Chances drawn from the game's generator (Rand).

// 1 when a draw from 1 to sides is below chance, else 0: DiceRoll(1, n) is
// never true, DiceRoll(n + 1, n) always.
int DiceRoll(int chance, int sides);
// A team's goals for a quick result, 0 to 10, weighted 1536, 1536, 1536,
// 1536, 256, 32, 8, 4, 2, 1, 1 (out of 6448).
int GetRandomGoal();
// The goals for a draw r from 1 to 6448 (the table behind GetRandomGoal).
int GoalsForDraw(int r);
