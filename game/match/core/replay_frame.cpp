/*
 * Keeps recorded frames in a ring, where head_ marks the oldest and size_ counts those in use;
 * dropped frames stay in their slots until overwritten.
 */
#include "game/match/core/replay_frame.h"

void TReplayFrames::Reserve(size_t n)
{
    if (n <= ring_.size()) return;
    std::vector<TReplayFrame> grown(n);
    // Unrolls the ring so the oldest frame lands in slot 0, which is why head_ can restart at 0
    // afterwards.
    for (size_t i = 0; i < size_; ++i) grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(grown);
    head_ = 0;
}

void TReplayFrames::PushBack(const TReplayFrame& frame)
{
    if (size_ == ring_.size()) Reserve(ring_.empty() ? 64 : ring_.size() * 2);
    ring_[(head_ + size_) % ring_.size()] = frame;
    ++size_;
}

void TReplayFrames::PopFront()
{
    if (size_ == 0) return;
    head_ = (head_ + 1) % ring_.size();
    --size_;
}

void TReplayFrames::TrimBefore(int firstStep)
{
    while (size_ > 0 && Front().ftime < firstStep) PopFront();
}

void TReplayFrames::Clear()
{
    head_ = 0;
    size_ = 0;
}

void TReplayFrames::Assign(const std::vector<TReplayFrame>& frames)
{
    Clear();
    // The extra slot keeps the ring from being empty even for an empty list.
    Reserve(frames.size() + 1);
    for (const TReplayFrame& f : frames) PushBack(f);
}

int ReplayWindowSteps(int replayLengthMs, int updateTime) { return updateTime > 0 ? replayLengthMs / updateTime : 0; }

bool& ReplayNamesShown()
{
    static bool shown = false;
    return shown;
}
