#pragma once
// Streams: files, memory and files embedded in the executable, read and
// written byte-wise, as little-endian binary numbers, or as text lines.
//
// Urls:
//   "path/to/file"        a file; every "\" becomes "/" first
//   "incbin::Inc/x.ttf"   a file embedded at build time (read only, see incbin.h)
//   "UTF8::path"          text lines are UTF-8 instead of ISO-8859-1; may be
//                         combined: "UTF8::incbin::Inc/Help.txt"
// Text lines: inside the program text is UTF-8. Plain files are ISO-8859-1:
// ReadLine decodes, WriteLine encodes (characters beyond U+00FF become "?")
// and ends the line with CR LF. A line read ends at LF; a CR before it is
// dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/text_file.h"   // TextEncoding

class TStream;
using StreamPtr = std::shared_ptr<TStream>;

class TStream {
public:
    virtual ~TStream() = default;

    // Raw bytes; return how many were moved (short at the end or on error).
    virtual size_t Read(void* buf, size_t n) = 0;
    virtual size_t Write(const void* buf, size_t n) = 0;
    virtual int64_t Pos() const = 0;
    virtual int64_t Size() const = 0;
    // Moves to an absolute position; returns the new position.
    virtual int64_t Seek(int64_t pos) = 0;
    virtual bool Eof() const;
    virtual void Flush() {}
    virtual void Close() {}

    // Little-endian numbers. Reading past the end gives 0.
    uint8_t ReadByte();
    int16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    void WriteByte(uint8_t v);
    void WriteShort(int16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);

    // n raw bytes as they are (no decoding).
    std::string ReadBytes(size_t n);
    void WriteBytes(std::string_view bytes);

    // Text in this stream's encoding (see above).
    std::string ReadLine();
    void WriteLine(std::string_view utf8);
    // Writes the text without a line end.
    void WriteString(std::string_view utf8);
    // The rest of the stream as text.
    std::string ReadAllText();

    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding e) { encoding_ = e; }

private:
    TextEncoding encoding_ = TextEncoding::Latin1;
};

// A stream over bytes in memory: a copy of them, or (read only) a view of
// bytes that outlive the stream.
StreamPtr CreateBankStream(std::vector<uint8_t> bytes = {});
StreamPtr CreateStaticBankStream(const void* data, size_t size);
// The bytes a memory stream holds (empty for other streams).
std::vector<uint8_t> BankStreamBytes(const StreamPtr& s);

// nullptr when the url cannot be opened. WriteStream creates or truncates;
// OpenStream opens an existing file for reading and writing.
StreamPtr ReadStream(const std::string& url);
StreamPtr WriteStream(const std::string& url);
StreamPtr OpenStream(const std::string& url, bool readable = true, bool writeable = true);
void CloseStream(const StreamPtr& s);

// Whole files. LoadBytes gives false when the url cannot be read.
bool LoadBytes(const std::string& url, std::vector<uint8_t>& out);
bool LoadBytes(const std::string& url, std::string& out);     // raw bytes
// Every line of a text file (encoding as for ReadLine). False when missing.
bool LoadTextLines(const std::string& url, std::vector<std::string>& lines);
bool SaveBytes(const std::string& url, const void* data, size_t size);
// Lines encoded as WriteLine does ("UTF8::" prefix for UTF-8).
bool SaveTextLines(const std::string& url, const std::vector<std::string>& lines);

// Url helpers: the prefix-free path with "\" turned into "/", and whether
// the url names an embedded file.
std::string UrlPath(const std::string& url);
bool UrlIsIncbin(const std::string& url);
