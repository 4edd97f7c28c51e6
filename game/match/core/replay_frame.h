#pragma once
// One game object's state at one update step, as recorded for the replay
// viewer and the replay file, and the window of the last frames an object
// keeps: a ring of plain records sized once, so recording allocates nothing
// per step.
#include "game/match/core/my_vector.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

struct TReplayFrame {
    std::string obText;
    int obType = 0, obId = 0, ftime = 0, clubid = 0, nationid = 0, selectionno = 0;
    int skincol = 0, haircol = 0, eyecol = 0, height = 0, weight = 0;
    float x = 0, y = 0, z = 0, xrot = 0, yrot = 0, zrot = 0;
    TMyVector vecVelocity;
    int animsequence = 0;
    float animframe = 0;

    // Writes the frame in the replay file's layout: the label as a line,
    // then 11 ints, 9 floats, an int and a float, little-endian (the
    // label's bytes + 90). Defined with the replay file (replay/).
    void Save(std::ostream& out) const;
};

// Frames oldest first. Grows only when more than its capacity are kept.
class TReplayFrames {
public:
    // Room for n frames without growing.
    void Reserve(size_t n);
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // i = 0 is the oldest.
    const TReplayFrame& At(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    const TReplayFrame& Front() const { return At(0); }
    const TReplayFrame& Back() const { return At(size_ - 1); }
    void PushBack(const TReplayFrame& frame);
    void PopFront();
    // Drops the oldest frames while the oldest step is below firstStep.
    void TrimBefore(int firstStep);
    void Clear();
    // Holds exactly these frames (a replay file's), oldest first.
    void Assign(const std::vector<TReplayFrame>& frames);

private:
    std::vector<TReplayFrame> ring_;
    size_t head_ = 0, size_ = 0;
};

// The steps a recording keeps: cReplayLength (ms) div update_time.
int ReplayWindowSteps(int replayLengthMs, int updateTime);

// The replay screen's names box: the objects' labels show in the viewer.
bool& ReplayNamesShown();
