// The chunk tree of a kqf file, walked by the chunk sizes.
#include "kqf/kqf_writer.h"

#include <cstring>
#include <sstream>

namespace kqf {
namespace {

// Walks the bytes of a kqf file without building a model. Dump checks the file header, Chunks
// recurses through the nested chunks and writes an indented line for each, and Entries measures
// the records inside the chunks that hold no others. They share one output stream and one error,
// and the walk ends at the first failure, so the text written up to then remains. Only a reference
// to the bytes is held.
struct Walker {
    const std::vector<uint8_t>& b;
    std::ostringstream out;
    std::string error;

    // Keeps the first message only, and returns false so that a check can report and give up in
    // one return statement.
    bool Fail(size_t at, const std::string& m)
    {
        if (error.empty()) error = "byte " + std::to_string(at) + ": " + m;
        return false;
    }
    // Assembles the value low byte first, whatever the host's byte order: 2C 01 00 00 gives 300.
    // The caller must have checked that four bytes remain.
    int32_t Int(size_t at) const
    {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(b[at + i]) << (8 * i);
        return static_cast<int32_t>(u);
    }

    // Walks a chunk's entries the way the reader does (a run ends where the
    // next four bytes spell a tag) and checks that the run ends with the chunk.
    bool Entries(const std::string& tag, size_t at, size_t stop)
    {
        size_t prefix = 0, fixed = 0;
        bool named = false;
        auto need = [&](size_t n) { return stop - at >= n; };
        if (tag == "ANIM") return stop - at == 12 || Fail(at, "ANIM holds " + std::to_string(stop - at) + " bytes, not 12");
        if (tag == "TEXS") { named = true; fixed = 28; }
        else if (tag == "BRUS") {
            if (!need(4)) return Fail(at, "BRUS prefix is cut short");
            const int32_t n = Int(at);
            if (n < 0 || n > kMaxLayers) return Fail(at, std::to_string(n) + " texture layers (at most 8)");
            // With n = 2 and the name "a", an entry takes 2 bytes of name and terminator plus 28 +
            // 8, so 38.
            prefix = 4; named = true; fixed = 28 + 4 * size_t(n);
        } else if (tag == "VRTS") {
            if (!need(12)) return Fail(at, "VRTS prefix is cut short");
            const int32_t flags = Int(at), sets = Int(at + 4), size = Int(at + 8);
            if (sets < 0 || sets > 1000 || size < 1 || size > 3) return Fail(at, "VRTS texture-coordinate sets out of range");
            prefix = 12;
            // Flags 3 with one set of size 2 gives 12 + 12 + 16 + 8 = 48 bytes a vertex.
            fixed = 12 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 16 : 0) + 4 * size_t(sets) * size_t(size);
        } else if (tag == "TRIS") { prefix = 4; fixed = 12; }
        else if (tag == "BONE") { fixed = 8; }
        else if (tag == "KEYS") {
            if (!need(4)) return Fail(at, "KEYS prefix is cut short");
            const int32_t flags = Int(at);
            prefix = 4;
            fixed = 4 + ((flags & 1) ? 12 : 0) + ((flags & 2) ? 12 : 0) + ((flags & 4) ? 16 : 0);
        }
        if (!need(prefix)) return Fail(at, tag + " prefix is cut short");
        size_t p = at + prefix;
        while (p < stop) {
            // Tested only where an entry starts; tag letters further inside an entry are accepted.
            if (IsTag(&b[p], b.size() - p)) return Fail(p, "a " + tag + " entry spells a chunk tag: the reader would stop here");
            size_t len = fixed;
            if (named) {
                size_t z = p;
                while (z < stop && b[z] != 0) ++z;
                // The terminator is counted even if none was found, so a name that reaches the
                // chunk's end makes len too large and fails the next check.
                len += z + 1 - p;
            }
            if (len > stop - p) return Fail(p, "a " + tag + " entry runs past its chunk");
            p += len;
        }
        return true;
    }

    // Chunks from at to end, at the given depth.
    bool Chunks(size_t at, size_t end, int depth)
    {
        while (at < end) {
            if (end - at < 8) return Fail(at, "a chunk header is cut short");
            std::string tag(reinterpret_cast<const char*>(&b[at]), 4);
            if (!IsTag(&b[at], 4)) return Fail(at, "\"" + tag + "\" is not a chunk tag");
            int32_t size = Int(at + 4);
            size_t body = at + 8;
            // Compared with the bytes left rather than added to body first, so a huge size cannot
            // overflow the sum.
            if (size < 0 || static_cast<size_t>(size) > end - body)
                return Fail(at + 4, tag + " size " + std::to_string(size) + " runs past its parent");
            size_t stop = body + static_cast<size_t>(size);
            // Written before the body is checked, so a failed dump still shows the chunk whose
            // body was bad.
            out << std::string(static_cast<size_t>(depth) * 2, ' ') << tag << " " << size;
            if (tag == "NODE") {
                size_t z = body;
                while (z < stop && b[z] != 0) ++z;
                // Also catches a name without terminator, since z then equals stop.
                if (z + 1 + 40 > stop) return Fail(body, "NODE data are cut short");
                out << " \"" << std::string(reinterpret_cast<const char*>(&b[body]), z - body) << "\"\n";
                if (depth + 1 > kMaxDepth) return Fail(at, "nodes nest deeper than 100 levels");
                if (!Chunks(z + 1 + 40, stop, depth + 1)) return false;
            } else if (tag == "MESH") {
                if (size < 4) return Fail(body, "MESH prefix is cut short");
                out << " brush " << Int(body) << "\n";
                if (!Chunks(body + 4, stop, depth + 1)) return false;
            } else {
                out << "\n";
                if (!Entries(tag, body, stop)) return false;
            }
            at = stop;
        }
        return true;
    }
};

} // namespace

std::string Dump(const std::vector<uint8_t>& bytes, std::string& error)
{
    Walker w{bytes, {}, {}};
    error.clear();
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "KQFM", 4) != 0) {
        error = "byte 0: not a kqf file";
        return {};
    }
    const int32_t size = w.Int(4), version = w.Int(8);
    w.out << "KQFM " << size << " version " << version << "\n";
    // Tag and size field are not counted: a 100-byte file stores 92. A negative size turns into a
    // huge unsigned value and fails here too.
    if (static_cast<size_t>(size) != bytes.size() - 8)
        w.Fail(4, "header size " + std::to_string(size) + " is not the file length less 8");
    else if (version < 0 || version > 99)
        w.Fail(8, "version " + std::to_string(version) + " is outside 0..99");
    else
        w.Chunks(12, bytes.size(), 1);
    error = w.error;
    return w.out.str();
}

} // namespace kqf
