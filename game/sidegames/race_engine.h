#pragma once
// The race day of the stable: up to six races each game day, each with 6 to
// 15 runners from the pool plus the user's entries. The stable screen is an
// ordinary screen of the main loop: Play hands the field to the race seam,
// which runs the race and reports every runner's place and prize; then the
// runners are written back, the bets settled once and the `racedata` row
// moved on to the next race (so a career saved between races resumes there).
#include "game/life/horse.h"

#include <memory>
#include <vector>

class THorseEngine;

// Runs a race. The version installed until the 3D course exists runs the
// runners' step rules on the fixed step without pictures, to the finish, at
// once (it logs so); the 3D race replaces only this.
class TRaceSeam {
public:
    virtual ~TRaceSeam() = default;
    // Every runner of the field (lane order) gets its place, 1 upward in
    // finishing order, and the prize of the first three; the user's own
    // horses are paid their prize as they cross the line. Ends with
    // engine.FinishRace(), now or from a later frame.
    virtual void Run(THorseEngine& engine);
};

TRaceSeam& RaceSeam();
// nullptr puts the step-rule version back.
void SetRaceSeam(TRaceSeam* seam);

// The runners' step rules: a speed that wanders within 10.5..15 by the
// horse's strength while it has energy, energy spent by the step, movement
// scaled by the per-step speed factor, places and prizes at the line.
class TRaceCourse {
public:
    static constexpr float kMinSpeed = 10.5f, kMaxSpeed = 15.0f;
    // Half the horse's length: its nose is this far ahead of its position.
    static constexpr float kNoseOffset = 100.0f;
    static constexpr int kPrizes[3] = {25000, 10000, 5000};

    struct TRunner {
        THorse::Ptr horse;
        int lane = 0;
        float z = 0, speed = kMinSpeed;
    };

    TRaceCourse(int finishpost, float speedFactor);
    // The next lane's runner at a staggered start (z 2000..2100).
    void AddRunner(const THorse::Ptr& horse);
    void AddRunner(const THorse::Ptr& horse, float startZ);
    // One fixed step of every runner in lane order.
    void Step();
    bool AllFinished() const { return place_ > static_cast<int>(runners_.size()); }
    // Steps to the end (at most maxSteps; any runner still out then is
    // placed by how far it got). Returns the steps run.
    int RunToEnd(int maxSteps = 200000);
    const std::vector<TRunner>& Runners() const { return runners_; }

private:
    void Finish(TRunner& runner);
    std::vector<TRunner> runners_;
    int finishpost_;
    float speedFactor_;
    int place_ = 1;
};

class THorseEngine {
public:
    // racestatus: 4 before a race, 2 racing, 10 paused, 5 finished or no
    // more races today, 0 leave for home, 6 leave and quit.
    int racestatus = 0;
    int runners = 0;      // horses in the current race
    int place = 1;        // the place the next horse over the line gets
    int finishpost = 10000;
    // The field of the race being run, in lane order.
    std::vector<THorse::Ptr> field;

    void FreeEngine();
    void SetUpEngine();
    // A new game day starts at race 1; next != 0 moves on to the next race,
    // and after the sixth there are no more today.
    void SetUpRace(int next);
    // Play: the runners take their lanes in a random order and the race seam runs them.
    void CreateGameObjects();
    // Writes the runners back, settles the bets (once per race) and moves
    // the racedata row on to the next race.
    void FinishRace();
    void RecountRunners();
    // Writes raceno + add and the game date into the racedata row.
    static void UpdateRaceData(int add);

private:
    bool finished_ = false; // this race's FinishRace has run
};

// The one engine while the stable screen is open, else null.
extern std::unique_ptr<THorseEngine> horseengine;

// Opens the stable screen on the day's next race.
int GoHorseRacing();
// Frees the engine (the open bets of a race not run are refunded) and goes
// home (0) or quits the career (6).
void EndRacing(int status);
// The program is ending with the stable open: the open bets are refunded
// (the race keeps its field for the next visit).
void SettleHorseBets();
