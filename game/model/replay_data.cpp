/*
 * Turns replay bytes into checked structures and writes them back in the same encoding.
 * LoadReplayData reads a file through ReadReplayBytes, which limits its size, and hands the bytes
 * to ParseReplayFile; LoadReplayHeader reads only as much as a header can take. Both parsers move
 * a TCursor over the bytes, whose first error stops further reading, and fill the caller's output
 * only on success. The order of fields in the read functions and in the write functions is the
 * format itself, so both must change together.
 */
#include "game/model/replay_data.h"

#include "app/text.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

// Summed over the objects on each call, so it needs no counter kept in step.
size_t TReplayFileData::FrameCount() const
{
    size_t n = 0;
    for (const auto& o : objects) n += o.frames.size();
    return n;
}

namespace replayfile {

size_t MaxObjectFrames(int updateTime)
{
    // With 20 ms steps this is 50000 / 20 + 1 = 2501 frames. A step of 0 or less counts as 1 ms,
    // which avoids a division by zero and gives 50001.
    return static_cast<size_t>(kLongestWindowMs / (updateTime > 0 ? updateTime : 1)) + 1;
}

// Takes every line at its full 255 bytes. The header is then 7 * 255 + 68 = 1853 bytes and a frame
// 255 + 88 = 343; at 20 ms, 23 objects of 2501 frames make 19732242 bytes in all.
uint64_t MaxFileBytes(int updateTime)
{
    const uint64_t header = 7 * kLineMax + kHeaderNumbersBytes;
    const uint64_t frame = kLineMax + kFrameNumbersBytes;
    return header + uint64_t(kMaxFootballers + 1) * MaxObjectFrames(updateTime) * frame;
}

} // namespace replayfile

namespace {

using namespace replayfile;

// Reads the file's encodings in order; the first fault stops it and names
// what was being read.
class TCursor {
public:
    explicit TCursor(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ == bytes_.size(); }
    size_t Pos() const { return pos_; }
    const std::string& Error() const { return error_; }
    bool Ok() const { return error_.empty(); }

    // Returns the text without its CR LF, as UTF-8, and moves past the line; on a fault pos_ stays
    // at the line's start, which is the byte the error names.
    std::string Line(const char* what)
    {
        if (!Ok()) return {};
        const size_t end = bytes_.find('\n', pos_);
        const size_t limit = pos_ + kLineMax;
        // The LF must be among the next 255 bytes. When there is none, fewer than 255 remaining
        // bytes mean a cut file, and otherwise the line is too long.
        if (end == std::string_view::npos || end >= limit) {
            if (end == std::string_view::npos && bytes_.size() < limit) Fail(std::string("it ends inside the ") + what);
            else Fail(std::string("the ") + what + " is longer than " + std::to_string(kLineMax) + " bytes");
            return {};
        }
        // The test for end == pos_ comes first: without it, a bare LF would make bytes_[end - 1]
        // look at the field before, or before the start of the bytes.
        if (end == pos_ || bytes_[end - 1] != '\r') {
            Fail(std::string("the ") + what + " does not end with CR LF");
            return {};
        }
        const std::string_view text = bytes_.substr(pos_, end - 1 - pos_);
        if (text.find('\r') != std::string_view::npos) {
            Fail(std::string("the ") + what + " holds a CR");
            return {};
        }
        pos_ = end + 1;
        return Latin1ToUtf8(text);
    }

    int Int(const char* what)
    {
        if (!Ok()) return 0;
        // pos_ never passes the size, so this subtraction cannot wrap; pos_ + 4 is not needed for
        // the test.
        if (bytes_.size() - pos_ < 4) {
            Fail(std::string("it ends inside the ") + what);
            return 0;
        }
        uint32_t u = 0;
        // Starts with the highest byte: 01 02 00 00 gives 2 * 256 + 1 = 513. The cast to unsigned
        // char keeps a byte of 0x80 or more from being sign-extended over the bits already
        // gathered.
        for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes_[pos_ + size_t(i)]);
        pos_ += 4;
        return static_cast<int>(u);
    }

    float Float(const char* what)
    {
        const float v = std::bit_cast<float>(Int(what));
        // After an earlier error Int gives 0, which is finite, so the first message stands. For a
        // bad float the byte named is the one after it.
        if (Ok() && !std::isfinite(v)) Fail(std::string("the ") + what + " is not a finite number");
        return v;
    }

    void Fail(const std::string& why)
    {
        // Keeps the first reason only; later ones would merely follow from it.
        if (error_.empty()) error_ = why + " (byte " + std::to_string(pos_) + ")";
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    std::string error_;
};

void readHeader(TCursor& in, TReplayHeaderData& h)
{
    h.pname = in.Line("title");
    h.sixname1 = in.Line("home side's name");
    h.sixname2 = in.Line("away side's name");
    const std::pair<int*, const char*> ints[] = {
        {&h.scr1, "home score"},   {&h.scr2, "away score"}, {&h.level, "level"},     {&h.matchtype, "match type"},
        {&h.id1, "home side's id"}, {&h.id2, "away side's id"}, {&h.year, "year"},    {&h.month, "month"},
        {&h.day, "day"},           {&h.mowtype, "mowing"},  {&h.weathertype, "weather"}, {&h.raining, "rain"},
        {&h.kitchoices, "kit choice"}, {&h.spare1, "first spare number"}, {&h.spare2, "second spare number"},
        {&h.spare3, "third spare number"}, {&h.spare4, "fourth spare number"}};
    // The table's order is the order in the file; the text beside each field is what an error
    // message names.
    for (const auto& [field, what] : ints) *field = in.Int(what);
    h.spare5 = in.Line("first spare line");
    h.spare6 = in.Line("second spare line");
    h.spare7 = in.Line("third spare line");
    h.spare8 = in.Line("fourth spare line");
}

// Reads 11 ints, 9 floats, an int and a float after the label: the 22 numbers behind
// kFrameNumbersBytes.
void readFrame(TCursor& in, TReplayFrameData& f)
{
    f.obText = in.Line("frame's label");
    for (int* v : {&f.obType, &f.obId, &f.ftime, &f.clubid, &f.nationid, &f.selectionno, &f.skincol, &f.haircol,
                   &f.eyecol, &f.height, &f.weight})
        *v = in.Int("frame");
    for (float* v : {&f.x, &f.y, &f.z, &f.xrot, &f.yrot, &f.zrot, &f.vx, &f.vy, &f.vz}) *v = in.Float("frame's position");
    f.animsequence = in.Int("frame");
    f.animframe = in.Float("frame's animation time");
}

// What the frame's fields may hold; empty when they are sound.
std::string frameFault(const TReplayFrameData& f)
{
    if (f.obType != 1 && f.obType != 2) return "an object of type " + std::to_string(f.obType);
    if (f.obType == 1 && f.animsequence != 0)
        return "a ball frame with animation sequence " + std::to_string(f.animsequence);
    if (f.obType == 2 && (f.animsequence < 0 || f.animsequence > kMaxSequence))
        return "animation sequence " + std::to_string(f.animsequence);
    // Written as a negated range, so a NaN would be refused too, since every comparison with it is
    // false.
    if (f.obType == 2 && !(f.animframe >= 0 && f.animframe <= kMaxAnimTime))
        return "animation time " + std::to_string(f.animframe);
    return {};
}

} // namespace

// Bytes after the header are ignored, so the caller may pass more than the header.
bool ParseReplayHeader(std::string_view bytes, TReplayHeaderData& out, std::string& error)
{
    TCursor in(bytes);
    TReplayHeaderData h;
    readHeader(in, h);
    if (!in.Ok()) {
        error = in.Error();
        return false;
    }
    out = std::move(h);
    return true;
}

// Groups neighbouring frames into objects. The end of the bytes is accepted only between two
// frames; within one, the cursor reports an error.
bool ParseReplayFile(std::string_view bytes, int updateTime, TReplayFileData& out, std::string& error)
{
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    TCursor in(bytes);
    TReplayFileData data;
    readHeader(in, data.header);
    const size_t maxFrames = MaxObjectFrames(updateTime);
    int footballers = 0;
    bool hadBall = false;
    TReplayObjectData* current = nullptr;
    while (in.Ok() && !in.AtEnd()) {
        // Kept before reading, so the errors below name the start of the bad frame rather than its
        // end.
        const size_t at = in.Pos();
        TReplayFrameData f;
        readFrame(in, f);
        if (!in.Ok()) break;
        if (const std::string fault = frameFault(f); !fault.empty()) {
            error = fault + " (byte " + std::to_string(at) + ")";
            return false;
        }
        const bool ball = f.obType == 1;
        // Only the object before is compared. Footballer ids 7, 7, 9, 7 make three objects, each
        // counted towards the limit of 22. The ball is matched by type alone, and ball frames
        // split by a footballer are refused as a second ball.
        const bool same = current && current->obType == f.obType && (ball || current->obId == f.obId);
        if (!same) {
            if (ball && hadBall) {
                error = "more than one ball (byte " + std::to_string(at) + ")";
                return false;
            }
            if (!ball && ++footballers > kMaxFootballers) {
                error = "more than " + std::to_string(kMaxFootballers) + " footballers (byte " + std::to_string(at) + ")";
                return false;
            }
            hadBall = hadBall || ball;
            data.objects.push_back({f.obType, f.obId, {}});
            // Taken again after each push_back, as growth of the vector can move the objects and
            // leave the old pointer dangling.
            current = &data.objects.back();
        }
        if (current->frames.size() >= maxFrames) {
            error = "an object with more than " + std::to_string(maxFrames) + " frames (byte " + std::to_string(at) + ")";
            return false;
        }
        current->frames.push_back(std::move(f));
    }
    // A header error arrives here too, since the loop does not start once the cursor has failed.
    if (!in.Ok()) {
        error = in.Error();
        return false;
    }
    if (data.objects.empty()) {
        error = "it holds no frames";
        return false;
    }
    out = std::move(data);
    return true;
}

bool ReadReplayBytes(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& error)
{
    struct stat st {};
    // Only a regular file has a size that can be relied on for the limit and the buffer; a
    // directory or a pipe is refused.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it cannot be opened";
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = "it is larger than a replay can be (" + std::to_string(st.st_size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return false;
    }
    bytes.assign(static_cast<size_t>(st.st_size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since stat yields fewer bytes and is refused. An empty file passes with 0
    // bytes, and ParseReplayFile reports it.
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        error = "it cannot be read";
        return false;
    }
    // A file that grew while read is cut at the size seen: the parser decides.
    return true;
}

bool LoadReplayHeader(const std::string& path, TReplayHeaderData& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return false;
    }
    std::string bytes(7 * kLineMax + kHeaderNumbersBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A whole file can be shorter than 1853 bytes, so a short read is no error here; the parser
    // finds out whether the header is complete.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    return ParseReplayHeader(bytes, out, error);
}

bool LoadReplayData(const std::string& path, int updateTime, TReplayFileData& out, std::string& error)
{
    std::string bytes;
    // The parser runs only after a successful read, so error holds the reason of the step that
    // failed.
    return ReadReplayBytes(path, replayfile::MaxFileBytes(updateTime), bytes, error) &&
           ParseReplayFile(bytes, updateTime, out, error);
}

void WriteReplayLine(std::ostream& out, const std::string& utf8)
{
    // Converted before the cut, so the limit counts the bytes that go into the file.
    std::string bytes = Utf8ToLatin1(utf8);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    // 253 bytes of text and CR LF make 255, the longest line that TCursor::Line accepts.
    if (bytes.size() > kLineMax - 2) bytes.resize(kLineMax - 2);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.write("\r\n", 2);
}

void WriteReplayInt(std::ostream& out, int v)
{
    // Shifts on the unsigned value give the same bytes on any host: 513 becomes 01 02 00 00, as
    // TCursor::Int expects.
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                       static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
    out.write(b, 4);
}

// Passes the bit pattern on, not a rounded value, so the float reads back exactly.
void WriteReplayFloat(std::ostream& out, float v) { WriteReplayInt(out, std::bit_cast<int32_t>(v)); }

void WriteReplayHeaderData(std::ostream& out, const TReplayHeaderData& h)
{
    for (const std::string* line : {&h.pname, &h.sixname1, &h.sixname2}) WriteReplayLine(out, *line);
    for (int v : {h.scr1, h.scr2, h.level, h.matchtype, h.id1, h.id2, h.year, h.month, h.day, h.mowtype, h.weathertype,
                  h.raining, h.kitchoices, h.spare1, h.spare2, h.spare3, h.spare4})
        WriteReplayInt(out, v);
    for (const std::string* line : {&h.spare5, &h.spare6, &h.spare7, &h.spare8}) WriteReplayLine(out, *line);
}

// Must keep the field order of readFrame; the bytes carry no field names, so swapped ints would
// read back without an error.
void WriteReplayFrameData(std::ostream& out, const TReplayFrameData& f)
{
    WriteReplayLine(out, f.obText);
    for (int v : {f.obType, f.obId, f.ftime, f.clubid, f.nationid, f.selectionno, f.skincol, f.haircol, f.eyecol,
                  f.height, f.weight})
        WriteReplayInt(out, v);
    for (float v : {f.x, f.y, f.z, f.xrot, f.yrot, f.zrot, f.vx, f.vy, f.vz}) WriteReplayFloat(out, v);
    WriteReplayInt(out, f.animsequence);
    WriteReplayFloat(out, f.animframe);
}
