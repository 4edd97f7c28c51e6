// Text lines over streams: ISO-8859-1 or UTF-8 files, UTF-8 inside.
#include "platform/stream.h"

#include "app/text.h"

namespace {

std::string Decode(std::string bytes, TextEncoding enc)
{
    return enc == TextEncoding::Latin1 ? Latin1ToUtf8(bytes) : bytes;
}

std::string Encode(std::string_view text, TextEncoding enc)
{
    return enc == TextEncoding::Latin1 ? Utf8ToLatin1(text) : std::string(text);
}

} // namespace

// A last line without LF is still returned. An empty line and the end of the stream both give "",
// so callers need Eof to tell them apart. One CR at most is dropped.
std::string TStream::ReadLine()
{
    std::string bytes;
    char c;
    while (Read(&c, 1) == 1) {
        if (c == '\n') break;
        bytes.push_back(c);
    }
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    return Decode(std::move(bytes), encoding_);
}

void TStream::WriteLine(std::string_view utf8)
{
    std::string bytes = Encode(utf8, encoding_);
    bytes += "\r\n";
    Write(bytes.data(), bytes.size());
}

void TStream::WriteString(std::string_view utf8)
{
    std::string bytes = Encode(utf8, encoding_);
    Write(bytes.data(), bytes.size());
}

// Reads from the current position to the end; line ends are kept as they are, unlike in ReadLine.
std::string TStream::ReadAllText()
{
    std::string bytes;
    char buf[4096];
    size_t n;
    while ((n = Read(buf, sizeof buf)) > 0) bytes.append(buf, n);
    return Decode(std::move(bytes), encoding_);
}

bool LoadTextLines(const std::string& url, std::vector<std::string>& lines)
{
    lines.clear();
    auto s = ReadStream(url);
    if (!s) return false;
    std::string bytes;
    char buf[4096];
    size_t n;
    while ((n = s->Read(buf, sizeof buf)) > 0) bytes.append(buf, n);
    // The encoding comes from the stream, where OpenStream has already applied any "UTF8::"
    // prefix.
    for (auto& l : SplitTextLines(bytes)) lines.push_back(Decode(std::move(l), s->Encoding()));
    return true;
}

// Collects the text first and saves it with one Write, whose count decides success. The last line
// gets CR LF too, and an empty list makes an empty file.
bool SaveTextLines(const std::string& url, const std::vector<std::string>& lines)
{
    auto s = WriteStream(url);
    if (!s) return false;
    std::string bytes;
    for (const auto& l : lines) {
        bytes += Encode(l, s->Encoding());
        bytes += "\r\n";
    }
    bool ok = s->Write(bytes.data(), bytes.size()) == bytes.size();
    s->Close();
    return ok;
}
