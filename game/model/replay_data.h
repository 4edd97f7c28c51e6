#pragma once
// The replay file's bytes, read and written without the 3D match, so the
// start screen lists replays with the same reader that plays them.
//
// A line is ISO-8859-1 bytes ended by CR LF (here at most 255 bytes with
// its CR LF); an int is 4 bytes little-endian; a float 4 bytes IEEE,
// little-endian. The header: three lines (title, the sides' six-letter
// names), 17 ints, four lines. Then the frames, object by object (the ball
// first), each object's frames oldest first; a frame is a line and 22
// numbers (the label's bytes + 90). No count, no terminator.
//
// A file is outside input: the reader checks everything it keeps and
// reports a damaged file with a reason, never reads past the end.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct TReplayHeaderData {
    std::string pname;              // the title
    std::string sixname1, sixname2; // six-letter names of the sides
    int scr1 = 0, scr2 = 0, level = 0, matchtype = 0, id1 = 0, id2 = 0;
    int year = 0, month = 0, day = 0, mowtype = 0, weathertype = 0, raining = 0;
    int kitchoices = 0; // 0..8 when written by the game; any value read
    int spare1 = 0, spare2 = 0, spare3 = 0, spare4 = 0;
    std::string spare5 = "-", spare6 = "-", spare7 = "-", spare8 = "-";
};

struct TReplayFrameData {
    std::string obText;
    int obType = 0, obId = 0, ftime = 0, clubid = 0, nationid = 0, selectionno = 0;
    int skincol = 0, haircol = 0, eyecol = 0, height = 0, weight = 0;
    float x = 0, y = 0, z = 0, xrot = 0, yrot = 0, zrot = 0;
    float vx = 0, vy = 0, vz = 0;
    int animsequence = 0;
    float animframe = 0;
};

// One object of the file: the ball (obType 1) or a footballer (2).
struct TReplayObjectData {
    int obType = 0;
    int obId = 0;
    std::vector<TReplayFrameData> frames;
};

struct TReplayFileData {
    TReplayHeaderData header;
    std::vector<TReplayObjectData> objects;
    size_t FrameCount() const;
};

namespace replayfile {
inline constexpr size_t kLineMax = 255; // bytes of a line with its CR LF
inline constexpr int kMaxFootballers = 22;
inline constexpr int kLongestWindowMs = 50000; // the longest recording window
inline constexpr int kMaxSequence = 35;        // a footballer's animation sequences
// A footballer's animation time lies within one sequence of his animation
// (1046 frames in all): a larger one is refused, as the viewer would walk
// it back one sequence length at a time.
inline constexpr float kMaxAnimTime = 2048;
inline constexpr size_t kHeaderNumbersBytes = 17 * 4;
inline constexpr size_t kFrameNumbersBytes = 22 * 4;

// Frames one object may hold with steps of updateTime ms: the longest
// window and one.
size_t MaxObjectFrames(int updateTime);
// The largest well-formed file with steps of updateTime ms.
uint64_t MaxFileBytes(int updateTime);
} // namespace replayfile

// Header only (the start screen's list). False with the reason in error.
bool ParseReplayHeader(std::string_view bytes, TReplayHeaderData& out, std::string& error);
// The whole file: header and frames grouped into objects, every check made.
bool ParseReplayFile(std::string_view bytes, int updateTime, TReplayFileData& out, std::string& error);

// Reads a file whole, refusing one larger than maxBytes before reading it.
bool ReadReplayBytes(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& error);
// The header of a file (only its first bytes are read).
bool LoadReplayHeader(const std::string& path, TReplayHeaderData& out, std::string& error);
// The whole file, read and checked.
bool LoadReplayData(const std::string& path, int updateTime, TReplayFileData& out, std::string& error);

// The encodings. A text longer than a line allows is cut; a CR or LF
// inside becomes a blank, so what is written always reads back.
void WriteReplayLine(std::ostream& out, const std::string& utf8);
void WriteReplayInt(std::ostream& out, int v);
void WriteReplayFloat(std::ostream& out, float v);
void WriteReplayHeaderData(std::ostream& out, const TReplayHeaderData& h);
void WriteReplayFrameData(std::ostream& out, const TReplayFrameData& f);
