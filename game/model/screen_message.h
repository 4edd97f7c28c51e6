#pragma once
// Short texts that float over any screen for a few seconds, fading in over
// the first quarter of their time and out over the last. At most 11 exist;
// a new one pushes out the oldest. The display draws them every frame.
#include "game/model/class_list.h"

#include <string>

class TScreenMessage {
public:
    long long starttime = 0; // gMillisecs when made
    std::string message;
    int duration = 0;        // milliseconds
    int size = 1;            // font: 1 small, 2 medium, 3 large
    int x = 0;
    float y = 0.0f;
    float alpha = 1.0f;
    int xalign = 0;          // 0 centred on x, 1 right-aligned to x, other: left-aligned
    int shadow = 0;          // not 0: a black shadow
    int direction = 0;       // 0 still, -1 up, 1 down, -2 left, 2 right

    static inline TClassList<TScreenMessage> list;
    static constexpr std::size_t kMaxMessages = 11;

    // x = 0 and y = 0 put the message in the screen's centre. A message of
    // more than 80 characters is broken after the first blank or "-" from
    // character 50 on, the rest going one line lower.
    static int Create(const std::string& message, int seconds, int size, int x, int y, int xalign, int shadow,
                      int direction);
    // Moves, fades and draws every message; called once a frame.
    static void UpdateAll();
    static void Clear();
    void Update();
    void Draw() const;
};
