#pragma once
// The kqf model reader. A file that breaks the format stops the read: the
// entities made so far are freed, one log line names the file, the byte
// offset and the reason, and the call returns nothing.
#include "engine3d/scene/mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace e3d {

class TModel {
public:
    static constexpr int kMaxFrames = 100000;
    // Limits that keep a hostile file from asking for gigabytes: key frames
    // summed over the bones, and vertices copied into surfaces.
    static constexpr int64_t kMaxBoneFrames = 2000000;
    static constexpr int64_t kMaxSurfaceVerts = 64 * 65536;

    static MeshPtr LoadAnimKQF(const std::string& file, const EntityPtr& parent = nullptr);

    // The stream the reader walks: the whole file in memory, read little-endian.
    struct Stream {
        std::vector<uint8_t> data;
        size_t pos = 0;
        bool Eof() const { return pos >= data.size(); }
    };
    // The next four bytes (fewer at the end), without moving.
    static std::string ReadTag(const Stream& s);
    static int NewTag(const std::string& tag);
    // What stops a read: where and why.
    struct ReadError {
        size_t at;
        std::string reason;
    };
    // Bytes up to a byte 0, which is consumed; ReadError when the file ends first.
    static std::string kqfReadString(Stream& s);
    // Shrinks a surface holding a whole vertex pool to the vertices its triangles use.
    static void TrimVerts(const SurfacePtr& surf);
};

} // namespace e3d
