/*
 * Opens files, memory and embedded data as streams, and moves little-endian numbers and whole
 * blocks of bytes through them. OpenStream lets ParseUrl strip the prefixes, then wraps embedded
 * data in a BankStream or a C file in a FileStream. ReadStream, WriteStream, LoadBytes and
 * SaveBytes go through it. The number methods rest on the virtual Read and Write, so they work
 * alike on both kinds of stream, and reads and writes share one position.
 */
#include "platform/stream.h"

#include "platform/filesystem.h"
#include "platform/incbin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kIncbin = "incbin::";
constexpr std::string_view kUtf8 = "UTF8::";

// compare limits itself to the characters present, so a string shorter than the prefix simply does
// not match.
bool StartsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// Splits the url into its prefixes and the rest.
struct Url {
    bool utf8 = false;
    bool incbin = false;
    std::string path;
};

// Strips prefixes until none is left, so their order does not matter: "UTF8::incbin::Inc/Help.txt"
// and "incbin::UTF8::Inc/Help.txt" give the same flags and path. Matching is case-sensitive.
// FixPath runs last so that it sees the bare path.
Url ParseUrl(const std::string& url)
{
    Url u;
    std::string rest = url;
    for (;;) {
        if (StartsWith(rest, kUtf8)) {
            u.utf8 = true;
            rest = rest.substr(kUtf8.size());
        } else if (StartsWith(rest, kIncbin)) {
            u.incbin = true;
            rest = rest.substr(kIncbin.size());
        } else {
            break;
        }
    }
    u.path = FixPath(rest);
    return u;
}

// Owns the C file handle. After Close the handle is null, and the other methods then do nothing
// and return 0, or true for Eof.
class FileStream : public TStream {
public:
    explicit FileStream(std::FILE* f) : f_(f) {}
    ~FileStream() override { Close(); }
    size_t Read(void* buf, size_t n) override { return f_ ? std::fread(buf, 1, n, f_) : 0; }
    size_t Write(const void* buf, size_t n) override { return f_ ? std::fwrite(buf, 1, n, f_) : 0; }
    int64_t Pos() const override { return f_ ? static_cast<int64_t>(std::ftell(f_)) : 0; }
    // Finds the size by seeking to the end, then returns to the old position so that the next Read
    // or Write continues where it was.
    int64_t Size() const override
    {
        if (!f_) return 0;
        long here = std::ftell(f_);
        std::fseek(f_, 0, SEEK_END);
        long end = std::ftell(f_);
        std::fseek(f_, here, SEEK_SET);
        return end;
    }
    int64_t Seek(int64_t pos) override
    {
        if (!f_) return 0;
        std::fseek(f_, static_cast<long>(pos), SEEK_SET);
        // Asks the file again instead of returning pos, so a failed seek reports the position
        // actually in effect.
        return Pos();
    }
    // C's own end flag is set only after a read has failed, so this peeks one byte and pushes it
    // back. An empty file therefore counts as ended at once.
    bool Eof() const override
    {
        if (!f_) return true;
        int c = std::fgetc(f_);
        if (c == EOF) return true;
        std::ungetc(c, f_);
        return false;
    }
    void Flush() override { if (f_) std::fflush(f_); }
    void Close() override
    {
        if (f_) std::fclose(f_);
        // Clearing the handle lets the destructor call Close again without closing the file twice.
        f_ = nullptr;
    }

private:
    std::FILE* f_;
};

// Memory stream with two modes: it owns a growable copy, or views outside bytes that must outlive
// it and refuses writes. It does not override Close, so its contents stay readable after
// CloseStream.
class BankStream : public TStream {
public:
    BankStream(std::vector<uint8_t> bytes) : own_(std::move(bytes)), writeable_(true) {}
    BankStream(const void* data, size_t size)
        : view_(static_cast<const uint8_t*>(data)), viewSize_(size), writeable_(false) {}
    size_t Read(void* buf, size_t n) override
    {
        size_t have = size() - std::min<size_t>(pos_, size());
        n = std::min(n, have);
        if (n) std::memcpy(buf, data() + pos_, n);
        pos_ += n;
        return n;
    }
    size_t Write(const void* buf, size_t n) override
    {
        if (!writeable_) return 0;
        // Writing replaces bytes in place and grows the buffer only past its end: writing 4 bytes
        // at position 8 of a 10-byte buffer makes it 12 bytes long.
        if (pos_ + n > own_.size()) own_.resize(pos_ + n);
        if (n) std::memcpy(own_.data() + pos_, buf, n);
        pos_ += n;
        return n;
    }
    int64_t Pos() const override { return static_cast<int64_t>(pos_); }
    int64_t Size() const override { return static_cast<int64_t>(size()); }
    int64_t Seek(int64_t pos) override
    {
        // Clamping keeps pos_ within the data: in a 10-byte stream, -5 goes to 0 and 50 goes to
        // 10.
        pos_ = static_cast<size_t>(std::clamp<int64_t>(pos, 0, Size()));
        return Pos();
    }
    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(data(), data() + size()); }

private:
    const uint8_t* data() const { return view_ ? view_ : own_.data(); }
    size_t size() const { return view_ ? viewSize_ : own_.size(); }
    std::vector<uint8_t> own_;
    const uint8_t* view_ = nullptr;
    size_t viewSize_ = 0;
    size_t pos_ = 0;
    bool writeable_;
};

// Builds the value by shifts, so the host's byte order does not matter: bytes 34 12 (hex) give
// 0x1234. The bits are then copied into T, which also suits signed and floating-point types. A
// short read gives 0 but still consumes the bytes that were left.
template <typename T>
T ReadLE(TStream& s)
{
    uint8_t b[sizeof(T)] = {};
    if (s.Read(b, sizeof(T)) != sizeof(T)) return T{};
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(b[i]) << (8 * i);
    T out;
    if constexpr (sizeof(T) == 1) { uint8_t x = uint8_t(v); std::memcpy(&out, &x, 1); }
    else if constexpr (sizeof(T) == 2) { uint16_t x = uint16_t(v); std::memcpy(&out, &x, 2); }
    else if constexpr (sizeof(T) == 4) { uint32_t x = uint32_t(v); std::memcpy(&out, &x, 4); }
    else { std::memcpy(&out, &v, 8); }
    return out;
}

// The reverse of ReadLE: the bits go through an unsigned integer of the same size and leave lowest
// byte first, so the short -2 is written as FE FF (hex).
template <typename T>
void WriteLE(TStream& s, T value)
{
    uint64_t v = 0;
    if constexpr (sizeof(T) == 1) { uint8_t x; std::memcpy(&x, &value, 1); v = x; }
    else if constexpr (sizeof(T) == 2) { uint16_t x; std::memcpy(&x, &value, 2); v = x; }
    else if constexpr (sizeof(T) == 4) { uint32_t x; std::memcpy(&x, &value, 4); v = x; }
    else { std::memcpy(&v, &value, 8); }
    uint8_t b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = uint8_t(v >> (8 * i));
    s.Write(b, sizeof(T));
}

} // namespace

// The default test, used by BankStream; FileStream replaces it with its peek.
bool TStream::Eof() const { return Pos() >= Size(); }

uint8_t TStream::ReadByte() { return ReadLE<uint8_t>(*this); }
int16_t TStream::ReadShort() { return ReadLE<int16_t>(*this); }
int32_t TStream::ReadInt() { return ReadLE<int32_t>(*this); }
int64_t TStream::ReadLong() { return ReadLE<int64_t>(*this); }
float TStream::ReadFloat() { return ReadLE<float>(*this); }
double TStream::ReadDouble() { return ReadLE<double>(*this); }
void TStream::WriteByte(uint8_t v) { WriteLE(*this, v); }
void TStream::WriteShort(int16_t v) { WriteLE(*this, v); }
void TStream::WriteInt(int32_t v) { WriteLE(*this, v); }
void TStream::WriteLong(int64_t v) { WriteLE(*this, v); }
void TStream::WriteFloat(float v) { WriteLE(*this, v); }
void TStream::WriteDouble(double v) { WriteLE(*this, v); }

std::string TStream::ReadBytes(size_t n)
{
    std::string s(n, '\0');
    // Trims to what was really read: asking for 10 bytes with 4 left gives a string of 4.
    s.resize(Read(s.data(), n));
    return s;
}

void TStream::WriteBytes(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

StreamPtr CreateBankStream(std::vector<uint8_t> bytes) { return std::make_shared<BankStream>(std::move(bytes)); }

StreamPtr CreateStaticBankStream(const void* data, size_t size) { return std::make_shared<BankStream>(data, size); }

std::vector<uint8_t> BankStreamBytes(const StreamPtr& s)
{
    // The cast gives null for a null pointer as well as for other stream types. The result is a
    // copy of the full contents, whatever the current position.
    auto* b = dynamic_cast<BankStream*>(s.get());
    return b ? b->Bytes() : std::vector<uint8_t>();
}

StreamPtr OpenStream(const std::string& url, bool readable, bool writeable)
{
    Url u = ParseUrl(url);
    StreamPtr s;
    if (u.incbin) {
        if (writeable) return nullptr;
        TIncbinFile f = FindIncbin(u.path);
        if (!f.data) return nullptr;
        s = CreateStaticBankStream(f.data, f.size);
    } else {
        // Directories are refused up front because on Linux fopen can succeed on one in read mode,
        // with the failure showing up only on the first read.
        if (u.path.empty() || FileType(u.path) == FILETYPE_DIR) return nullptr;
        // "r+b" needs an existing file and keeps its contents, while "wb" creates or empties it.
        // With both flags false the file is opened for reading.
        const char* mode = readable && writeable ? "r+b" : writeable ? "wb" : "rb";
        std::FILE* f = std::fopen(u.path.c_str(), mode);
        if (!f) return nullptr;
        s = std::make_shared<FileStream>(f);
    }
    if (u.utf8) s->SetEncoding(TextEncoding::Utf8);
    return s;
}

StreamPtr ReadStream(const std::string& url) { return OpenStream(url, true, false); }

StreamPtr WriteStream(const std::string& url) { return OpenStream(url, false, true); }

void CloseStream(const StreamPtr& s)
{
    if (s) s->Close();
}

// out is cleared first, so it is empty after a failure. An empty file also leaves it empty but
// returns true, so callers must check the result to tell the two apart.
bool LoadBytes(const std::string& url, std::vector<uint8_t>& out)
{
    out.clear();
    auto s = ReadStream(url);
    if (!s) return false;
    int64_t size = s->Size();
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        // Shrinks the buffer to the bytes actually delivered if the read falls short of the
        // reported size.
        out.resize(s->Read(out.data(), out.size()));
    }
    return true;
}

bool LoadBytes(const std::string& url, std::string& out)
{
    std::vector<uint8_t> bytes;
    bool ok = LoadBytes(url, bytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

bool SaveBytes(const std::string& url, const void* data, size_t size)
{
    auto s = WriteStream(url);
    if (!s) return false;
    bool ok = s->Write(data, size) == size;
    s->Close();
    return ok;
}

std::string UrlPath(const std::string& url) { return ParseUrl(url).path; }

bool UrlIsIncbin(const std::string& url) { return ParseUrl(url).incbin; }
