#pragma once
// The training objects of the skill challenges: cones (alone, or as a red
// and blue pair a dribbler splits) and domes (a marker the user circles).
// Both are game objects of the match's list; their spots are drawn from the
// simulation generator, so a seeded challenge repeats exactly.
#include "game/match/core/game_object.h"
#include "game/match/core/replay_frame.h"

#include <vector>

// What cones and domes share: each step's frame (place, turn, velocity) for
// the replay, kept over the replay window as the ball keeps its own.
class TTrainingMarker : public TGameObject {
public:
    void AddReplayFrame(int step) override;
    size_t ReplayFrameCount() const override { return frames_.Size(); }
    const TReplayFrame* ReplayFrameAt(size_t i) const override { return i < frames_.Size() ? &frames_.At(i) : nullptr; }
    void SetReplayFrames(std::vector<TReplayFrame> frames) override;

protected:
    void ClearReplayFrames() override { frames_.Clear(); }

private:
    TReplayFrames frames_;
};

class TCone : public TTrainingMarker {
public:
    // Places a cone at a random spot within 30 yards of the centre, or,
    // when gx + gz > 0, at grid point (10 gx - 30, 10 gz - 30) yards; with a
    // twin, a blue cone 4 yards off in a random direction. Returns the
    // (red) cone.
    static TCone* Create(int withTwin, int gx, int gz);

    void Update() override {}
    // Knock-over and split tests, then the slide of a knocked cone.
    void MoveAndGroove() override;
    void Draw() override {}
    void DoText() override {}

    // Knocked over by the ball or a sliding user, scored by the challenge.
    int CheckKnockOver();
    // The red cone of a pair: the user's ball carried between the two.
    int CheckTwinSplit();

    int m_Dead = 0;
    int redcone = 0;
    TCone* twin = nullptr;

protected:
    // Breaks the pair link on both sides.
    void FreeObjectSpecifics() override;
};

class TDome : public TTrainingMarker {
public:
    // Places a dome at a random spot at least a yard from every cone and
    // dome. A dome that finds no such spot in kMaxTries is left out (logged)
    // and nullptr is returned, so a set-up never hangs.
    static TDome* Create();
    static constexpr int kMaxTries = 1000;

    // The circling test: four sides passed within 0.25..5 yards score.
    void Update() override;
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}

    int m_Dead = 0;
    int seg[4] = {0, 0, 0, 0};

protected:
    void FreeObjectSpecifics() override {}
};

namespace training {
// Fall side 1..4 of a heading in degrees (0..360).
int FallSide(float heading);
} // namespace training
