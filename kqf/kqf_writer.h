#pragma once
// Writes kqf model files. No engine code: the model generators and the kqf
// command-line tool link only this, and the game's stand-in footballer body
// writes with it too.
//
// The reader finds the end of an entry run by peeking for a chunk tag, so the
// writer refuses names that begin with a tag and nudges a vertex x whose bits
// spell one. It also keeps the chunk order the reader relies on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kqf {

constexpr int kMaxLayers = 8;
constexpr int kMaxDepth = 100;          // node levels 0..99
constexpr int kMaxPool = 65536;         // 16-bit surface indices
constexpr int kMaxPoolCollidable = 32767;
constexpr int kMaxFrames = 100000;      // the reader refuses more
constexpr int64_t kMaxBoneFrames = 2000000;   // (frames + 1) summed over the bones
constexpr int64_t kMaxSurfaceVerts = 64 * 65536;   // pool copies summed over the surfaces
extern const char* const kTags[9];

struct Texture {
    std::string file;       // relative to the model's folder
    int32_t flags = 1;      // plus 0x10000 for coordinate set 1
    int32_t blend = 2;
    float u_pos = 0, v_pos = 0, u_scale = 1, v_scale = 1;
    float rotation = 0;     // radians
};

struct Brush {
    std::string name;
    float red = 1, green = 1, blue = 1, alpha = 1, shine = 0;
    int32_t blend = 0, fx = 0;
    std::vector<int32_t> tex;   // texture numbers, negative for none
};

struct Vertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;            // written when the mesh has normals
    float r = 1, g = 1, b = 1, a = 1;        // written when the mesh has colours
    std::vector<float> uv;                   // sets x set_size floats
};

struct TriRun {
    int32_t brush = -1;
    std::vector<std::array<int32_t, 3>> tris;
};

struct Mesh {
    int32_t brush = -1;
    int32_t flags = 0;     // 1 normals, 2 colours
    int32_t sets = 1, set_size = 2;
    std::vector<Vertex> verts;
    std::vector<TriRun> runs;
};

struct Anim {
    int32_t flags = 0, frames = 0;
    float fps = 30;
};

struct Key {
    int32_t frame = 0;
    float p[3] = {0, 0, 0}, s[3] = {1, 1, 1}, q[4] = {1, 0, 0, 0};
};

struct Keys {
    int32_t flags = 0;   // 1 position, 2 scale, 4 rotation
    std::vector<Key> keys;
};

struct Bone {
    std::vector<std::pair<int32_t, float>> weights;   // pool vertex, weight
    std::vector<Keys> keys;
};

enum class Kind { Plain, Mesh, Bone };

struct Node {
    std::string name;
    float pos[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, rot[4] = {1, 0, 0, 0};   // rot: w, x, y, z
    Kind kind = Kind::Plain;
    Mesh mesh;
    std::optional<Anim> anim;   // only on a mesh node
    Bone bone;
    std::vector<Node> children;
};

struct Model {
    int32_t version = 1;
    bool collidable = false;    // the stricter vertex limit applies
    std::vector<Texture> textures;
    std::vector<Brush> brushes;
    Node root;
};

struct WriteResult {
    std::vector<uint8_t> bytes;
    std::string error;                 // empty on success
    std::vector<std::string> notes;    // values the writer changed
    bool ok() const { return error.empty(); }
};

// The file's bytes: same model, same bytes.
WriteResult Write(const Model& model);
// The chunk tree as indented text; error set when the file breaks a rule.
std::string Dump(const std::vector<uint8_t>& bytes, std::string& error);
// 1 when the tag's four bytes are one of the nine chunk tags.
bool IsTag(const uint8_t* p, size_t avail);

// The text description of a model (format in README.md beside the tool).
bool ParseText(const std::string& text, Model& model, std::string& error);

} // namespace kqf
