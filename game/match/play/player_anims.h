#pragma once
// The footballer model's 35 animation sequences, cut from its one animation
// in this order (the engine numbers them 1..35 as they are cut; replay files
// store those numbers), and the key frames within them.
#include <array>
#include <cstddef>

namespace playeranims {

struct Range {
    const char* name;
    int first, last;
};

constexpr int kCount = 35;
constexpr std::array<Range, kCount> kSequences = {{
    {"STAND", 1, 1},          {"WALK", 6, 35},          {"RUN", 49, 64},
    {"SPRINT", 76, 90},       {"LONGKICK_R", 994, 1000}, {"LONGKICK_L", 1017, 1023},
    {"SHORTKICK_R", 149, 168}, {"SHORTKICK_L", 179, 199}, {"JUMPINGHEADER", 209, 220},
    {"JUMPINGHEADER2", 221, 232}, {"DIVINGHEADER", 249, 276}, {"DIVEGETUP", 277, 289},
    {"SLIDETACKLE", 290, 306}, {"SLIDEGETUP", 307, 320},  {"THROWLIFT", 324, 334},
    {"THROWIN", 335, 359},    {"FALL", 269, 276},        {"CELEBRATE1", 355, 404},
    {"CELEBRATE2", 431, 446}, {"CELEBRATE3", 459, 474},  {"CELEBRATE4", 524, 554},
    {"GK_STAND", 574, 574},   {"GK_WALK", 587, 607},     {"GK_RUN", 622, 637},
    {"GK_SPRINT", 647, 662},  {"GK_THROW", 722, 757},    {"GK_JUMP", 762, 775},
    {"GK_JUMPLAND", 776, 791}, {"GK_DIVE_R", 792, 811},  {"GK_DIVEGETUP_R", 812, 826},
    {"GK_DIVE_L", 827, 849},  {"GK_DIVEGETUP_L", 850, 866}, {"GK_CATCH_LOW", 867, 897},
    {"GK_BALLWALK", 917, 942}, {"GK_BALLSTAND", 1046, 1046},
}};

// The sequence number (1..35) of a name, 0 for none.
constexpr int Number(const char* name)
{
    for (int i = 0; i < kCount; ++i) {
        const char* a = kSequences[size_t(i)].name;
        const char* b = name;
        while (*a && *a == *b) { ++a; ++b; }
        if (*a == *b) return i + 1;
    }
    return 0;
}

// Key frames, counted from a sequence's first frame.
constexpr int kFrameJumpingHeader = 11, kFrameJumpingHeader2 = 11, kFrameDive = 27, kFrameSlide = 16,
              kFrameThrowLift = 10, kFrameCelebrate1 = 49, kFrameCelebrate3 = 15, kFrameGkJump = 13,
              kFrameGkDiveR = 19, kFrameGkDiveL = 22;

// The model's last frame.
constexpr int kFrames = 1046;

} // namespace playeranims
