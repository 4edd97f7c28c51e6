#pragma once
// The race day of the stable: up to six races each game day, each with 6 to
// 15 runners from the pool plus the user's entries. The stable screen is an
// ordinary screen of the main loop: Play hands the field to the race seam,
// which runs the race and reports every runner's place and prize; then the
// runners are written back, the bets settled once and the `racedata` row
// moved on to the next race (so a career saved between races resumes there).
#include "game/life/horse.h"
#include "game/life/horse_race.h"

#include <memory>
#include <vector>

class THorseEngine;

// Runs a race. The version installed until the 3D course exists runs the
// runners' step rules on the fixed step without pictures, to the finish, at
// once (it logs so); the 3D race replaces only this.
class TRaceSeam {
public:
    virtual ~TRaceSeam() = default;
    // The course with its pictures and sounds, made when the stable opens
    // and freed when it is left. Default: no course.
    virtual void SetUpCourse(THorseEngine&) {}
    virtual void FreeCourse(THorseEngine&) {}
    // The race is over (every runner placed): its runners leave the course.
    virtual void RaceOver(THorseEngine&) {}
    // A new race day's first race is set up.
    virtual void NewRaceDay(THorseEngine&) {}
    // Every runner of the field (lane order) gets its place, 1 upward in
    // finishing order, and the prize of the first three; the user's own
    // horses are paid their prize as they cross the line. Ends with
    // engine.FinishRace(), now or from a later frame.
    virtual void Run(THorseEngine& engine);
};

TRaceSeam& RaceSeam();
// nullptr puts the step-rule version back.
void SetRaceSeam(TRaceSeam* seam);

// The runners' step rules (horserace::Stride: a speed that wanders within
// 10.5..15 by the horse's strength while it has energy, energy spent by the
// step, movement scaled by the per-step speed factor) on the game's
// generator, places and prizes at the line.
class TRaceCourse {
public:
    static constexpr float kMinSpeed = horserace::kMinSpeed, kMaxSpeed = horserace::kMaxSpeed;
    // Half the horse's length: its nose is this far ahead of its position.
    static constexpr float kNoseOffset = horserace::kNoseOffset;
    // A strong horse runs some 180 races a year: at these it earns less in
    // a year than the half of its price that buying and selling it costs.
    static constexpr int kPrizes[3] = {10000, 4000, 2000};

    struct TRunner {
        THorse::Ptr horse;
        int lane = 0;
        float z = 0, speed = kMinSpeed;
    };

    // nose: how far a runner's nose is ahead of its position.
    TRaceCourse(int finishpost, float speedFactor, float nose = kNoseOffset);
    // The next lane's runner at a staggered start (z 2000..2100).
    void AddRunner(const THorse::Ptr& horse);
    void AddRunner(const THorse::Ptr& horse, float startZ);
    // One fixed step of every runner in lane order.
    void Step();
    bool AllFinished() const { return place_ > static_cast<int>(runners_.size()); }
    // The place the next runner over the line gets.
    int Place() const { return place_; }
    float Nose() const { return course_.nose; }
    // Steps to the end (at most maxSteps; any runner still out then is
    // placed by how far it got). Returns the steps run.
    int RunToEnd(int maxSteps = 200000);
    const std::vector<TRunner>& Runners() const { return runners_; }

private:
    void Finish(TRunner& runner);
    std::vector<TRunner> runners_;
    horserace::TCourse course_;
    int place_ = 1;
};

class TRaceScene;

class THorseEngine {
public:
    THorseEngine();
    ~THorseEngine();
    // racestatus: 4 before a race, 2 racing, 10 paused, 5 finished or no
    // more races today, 0 leave for home, 6 leave and quit.
    int racestatus = 0;
    int runners = 0;      // horses in the current race
    int place = 1;        // the place the next horse over the line gets
    int finishpost = 10000;
    // The field of the race being run, in lane order.
    std::vector<THorse::Ptr> field;
    // How far a runner's nose is ahead of its position: half the horse
    // model's length, or the step rules' own when there is no model.
    float nose = TRaceCourse::kNoseOffset;
    // The race under way on the course (the 3D race steps it), else null.
    std::unique_ptr<TRaceCourse> course;
    // The 3D course while the stable is open with pictures, else null.
    std::unique_ptr<TRaceScene> scene;
    // Bugle calls sounded (a new race day's first race).
    int bugles = 0;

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

    // --- The race on the course (the 3D race) ---
    // One fixed step: the status (Esc, the finish), the runners' step rules
    // and movement, the camera, the sounds, then the world's animation.
    void UpdateRace();
    // The frame's share of the race: elapsedMs is banked (at most
    // kMaxBacklogMs) and the whole steps it holds are run while racing.
    // Returns the steps run.
    int Frame(int elapsedMs);
    void RenderRace();
    void UpdateRaceStatus();
    void UpdateCamera();
    // Racing <-> paused; resuming owes no steps for the pause.
    void PauseRace();
    void UnPauseRace();
    // The leader's nose (0 without runners), at most the finish post.
    int GetWinningZ() const;
    void DoSounds();
    // A race under way is run to its end by the step rules without pictures
    // and settled (leaving or quitting mid-race loses and repays nothing).
    void CompleteRace();
    // The debug Tab key asked to leave; the frame that ran the step acts on it.
    bool quitAsked = false;
    // Escape was pressed in a frame: the next step pauses the race.
    bool escapeHit = false;
    // Escape's press count at the last frame (KeyPresses), from the race's start.
    long escapesSeen = 0;
    static constexpr int kMaxBacklogMs = 250;
    int backlogMs = 0;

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
