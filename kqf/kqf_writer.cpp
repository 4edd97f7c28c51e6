/*
 * Turns a Model in memory into the bytes of one kqf file, or into an error text when the model
 * breaks a limit of the format. The file is a tree of chunks, each a four-letter tag, a 32-bit
 * size and its content; Out appends them to one buffer and fills in each size when the chunk
 * closes. Write checks the version, then has Writer emit textures, brushes and the node tree in
 * that order. Writer carries the last mesh's vertex count and the last animation's length from
 * node to node, so the checks on bones depend on visiting order.
 */
#include "kqf/kqf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace kqf {

// KQFM, the tag that opens the whole file, is not in the list, so IsTag answers false for it.
const char* const kTags[9] = {"TEXS", "BRUS", "NODE", "MESH", "VRTS", "TRIS", "ANIM", "BONE", "KEYS"};

bool IsTag(const uint8_t* p, size_t avail)
{
    if (avail < 4) return false;
    for (const char* t : kTags)
        if (std::memcmp(p, t, 4) == 0) return true;
    return false;
}

namespace {

// The match is on exact bytes, so "BRUS_1.png" counts as a tag and "brus_1.png" does not. Strings
// under four bytes can't match.
bool BeginsWithTag(const std::string& s)
{
    return s.size() >= 4 && IsTag(reinterpret_cast<const uint8_t*>(s.data()), 4);
}

class Out {
public:
    std::vector<uint8_t> b;
    // Offsets of the size fields of chunks still open, innermost last.
    std::vector<size_t> open;

    void Int(int32_t v)
    {
        // Shifting an unsigned copy gives the low byte first whatever the host's byte order: 258
        // is written as 02 01 00 00.
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Float(float f)
    {
        // Copies the bit pattern instead of converting the value, so 1.0f goes out as 0x3F800000
        // and not as the integer 1.
        int32_t v;
        std::memcpy(&v, &f, 4);
        Int(v);
    }
    void Str(const std::string& s)
    {
        b.insert(b.end(), s.begin(), s.end());
        b.push_back(0);
    }
    // Writes a size of zero as a placeholder for End to overwrite. Chunks close in reverse order
    // of opening, so a child must be ended before its parent.
    void Begin(const char* tag)
    {
        b.insert(b.end(), tag, tag + 4);
        open.push_back(b.size());
        Int(0);
    }
    void End()
    {
        size_t at = open.back();
        open.pop_back();
        // The size leaves out the tag and the size field itself. A TRIS chunk with its brush
        // number and one triangle gets 4 + 12 = 16.
        uint32_t size = static_cast<uint32_t>(b.size() - at - 4);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(size >> (8 * i));
    }
};

struct Writer {
    const Model& model;
    Out out;
    std::vector<std::string> notes;
    std::string error;
    bool mesh_seen = false;
    // Vertex count of the mesh written last; bone weights are checked against it.
    int pool_size = 0;
    int frames = -1;   // frames of the ANIM read last
    // Both running totals cover the whole model and are 64-bit, so they can pass their limits
    // without wrapping.
    int64_t bone_frames = 0;
    int64_t surface_verts = 0;

    // Keeps the first message only and returns false, so callers can write "return Fail(...)".
    // Every false result has to come through here, because WriteResult::ok() goes by the error
    // text alone.
    bool Fail(const std::string& m)
    {
        if (error.empty()) error = m;
        return false;
    }

    bool Textures()
    {
        if (model.textures.empty()) return true;
        out.Begin("TEXS");
        for (size_t i = 0; i < model.textures.size(); ++i) {
            const Texture& t = model.textures[i];
            // TEXS stores no entry count, and the file name is the first thing in each entry. A
            // name such as "NODE_wall.png" would therefore look like the start of the next chunk.
            if (BeginsWithTag(t.file)) return Fail("texture " + std::to_string(i) + " file \"" + t.file + "\" begins with a chunk tag");
            if (t.file.find('\0') != std::string::npos) return Fail("texture " + std::to_string(i) + " file holds a zero byte");
            out.Str(t.file);
            out.Int(t.flags);
            out.Int(t.blend);
            out.Float(t.u_pos);
            out.Float(t.v_pos);
            out.Float(t.u_scale);
            out.Float(t.v_scale);
            out.Float(t.rotation);
        }
        out.End();
        return true;
    }

    bool Brushes()
    {
        if (model.brushes.empty()) return true;
        // One layer count is stored for all brushes, so the largest wins and shorter lists are
        // padded with -1. Brushes with 1 and 3 textures give 3 layers, and the first is written as
        // its number, -1, -1.
        size_t layers = 0;
        for (const Brush& br : model.brushes) layers = std::max(layers, br.tex.size());
        if (layers > static_cast<size_t>(kMaxLayers))
            return Fail("a brush has " + std::to_string(layers) + " texture layers (at most 8)");
        out.Begin("BRUS");
        out.Int(static_cast<int32_t>(layers));
        for (size_t i = 0; i < model.brushes.size(); ++i) {
            const Brush& br = model.brushes[i];
            if (BeginsWithTag(br.name)) return Fail("brush " + std::to_string(i) + " name \"" + br.name + "\" begins with a chunk tag");
            if (br.name.find('\0') != std::string::npos) return Fail("brush " + std::to_string(i) + " name holds a zero byte");
            out.Str(br.name);
            for (float f : {br.red, br.green, br.blue, br.alpha, br.shine}) out.Float(f);
            out.Int(br.blend);
            out.Int(br.fx);
            for (size_t l = 0; l < layers; ++l) {
                int32_t t = l < br.tex.size() ? br.tex[l] : -1;
                if (t >= static_cast<int32_t>(model.textures.size()))
                    return Fail("brush " + std::to_string(i) + " names unknown texture " + std::to_string(t));
                out.Int(t < 0 ? -1 : t);
            }
        }
        out.End();
        return true;
    }

    // -1 stands for no brush and passes even when the model has no brushes; other negative numbers
    // are refused.
    bool BrushNumber(int32_t n, const std::string& where)
    {
        if (n == -1 || (n >= 0 && n < static_cast<int32_t>(model.brushes.size()))) return true;
        return Fail(where + " names unknown brush " + std::to_string(n));
    }

    bool MeshChunks(const Node& n)
    {
        const Mesh& m = n.mesh;
        const std::string where = "node \"" + n.name + "\"";
        const int limit = model.collidable ? kMaxPoolCollidable : kMaxPool;
        if (static_cast<int>(m.verts.size()) > limit)
            return Fail(where + " has " + std::to_string(m.verts.size()) + " vertices in one pool (at most " + std::to_string(limit) + ")");
        if (m.set_size < 1 || m.set_size > 3) return Fail(where + " has texture-coordinate sets of " + std::to_string(m.set_size) + " floats (1 to 3)");
        if (m.sets < 0 || m.sets > 8) return Fail(where + " has " + std::to_string(m.sets) + " texture-coordinate sets (0 to 8)");
        // Catches every bit other than 1 and 2, and with them all negative values.
        if (m.flags & ~3) return Fail(where + " has vertex flags " + std::to_string(m.flags) + " (1 normals, 2 colours)");
        if (m.runs.empty()) return Fail(where + " is a mesh without triangles");
        if (!BrushNumber(m.brush, where)) return false;
        out.Begin("MESH");
        out.Int(m.brush);
        out.Begin("VRTS");
        out.Int(m.flags);
        out.Int(m.sets);
        out.Int(m.set_size);
        const size_t uvs = static_cast<size_t>(m.sets * m.set_size);
        for (size_t i = 0; i < m.verts.size(); ++i) {
            const Vertex& v = m.verts[i];
            // VRTS stores no vertex count either, so its entries must all have the same length.
            // With normals, colours and one set of 2 floats, that is 3 + 3 + 4 + 2 = 12 floats, or
            // 48 bytes.
            if (v.uv.size() != uvs)
                return Fail(where + " vertex " + std::to_string(i) + " has " + std::to_string(v.uv.size()) + " texture coordinates, not " + std::to_string(uvs));
            float x = v.x;
            uint8_t bits[4];
            std::memcpy(bits, &x, 4);
            if (IsTag(bits, 4)) {
                // Tag bytes read as a float are a positive number, so one step up adds 1 to the
                // bit pattern. That changes the first letter, as in "TEXS" to "UEXS", and none of
                // the results is a tag again.
                float moved = std::nextafter(x, INFINITY);
                std::ostringstream s;
                s.precision(17);
                s << where << " vertex " << i << ": x " << double(x) << " spells the tag \""
                  << std::string(reinterpret_cast<char*>(bits), 4) << "\"; written as " << double(moved);
                notes.push_back(s.str());
                x = moved;
            }
            out.Float(x);
            out.Float(v.y);
            out.Float(v.z);
            if (m.flags & 1) for (float f : {v.nx, v.ny, v.nz}) out.Float(f);
            if (m.flags & 2) for (float f : {v.r, v.g, v.b, v.a}) out.Float(f);
            for (float f : v.uv) out.Float(f);
        }
        out.End();
        const int32_t nv = static_cast<int32_t>(m.verts.size());
        for (size_t r = 0; r < m.runs.size(); ++r) {
            const TriRun& run = m.runs[r];
            // Each run of a new brush copies the whole pool until it is trimmed.
            if (r == 0 || run.brush != m.runs[r - 1].brush) surface_verts += nv;
            // With 1000 vertices and runs of brushes 2, 2, 5, 2 the total grows by 3000:
            // neighbours with the same brush count once, but a brush that returns later counts
            // again.
            if (surface_verts > kMaxSurfaceVerts) return Fail(where + ": the surfaces copy more than 4194304 vertices");
            if (!BrushNumber(run.brush, where + " triangle run " + std::to_string(r))) return false;
            out.Begin("TRIS");
            out.Int(run.brush);
            for (const auto& t : run.tris) {
                for (int32_t c : t) {
                    // Besides catching bad references, this bound keeps indices far below the
                    // value of any four letters, so a triangle can't be taken for a tag.
                    if (c < 0 || c >= nv) return Fail(where + " names unknown vertex " + std::to_string(c));
                    out.Int(c);
                }
            }
            out.End();
        }
        out.End();
        // Set before the node's children are written, so bones below this mesh are checked against
        // its vertices.
        pool_size = nv;
        mesh_seen = true;
        return true;
    }

    bool BoneChunks(const Node& n)
    {
        const std::string where = "node \"" + n.name + "\"";
        if (!mesh_seen) return Fail(where + " is a bone before any mesh");
        // Each bone costs the current animation's frames plus one, whether or not it has keys.
        // After an ANIM of 100 frames a bone adds 101; with no ANIM yet it adds 1.
        bone_frames += std::max(frames, 0) + 1;
        if (bone_frames > kMaxBoneFrames) return Fail(where + ": the bones' keys need more than 2000000 frames");
        out.Begin("BONE");
        for (const auto& [v, w] : n.bone.weights) {
            if (v < 0 || v >= pool_size) return Fail(where + " weights unknown vertex " + std::to_string(v));
            out.Int(v);
            out.Float(w);
        }
        out.End();
        for (const Keys& k : n.bone.keys) {
            if (k.flags < 0 || k.flags > 7) return Fail(where + " has key flags " + std::to_string(k.flags) + " (1, 2, 4)");
            out.Begin("KEYS");
            out.Int(k.flags);
            for (const Key& key : k.keys) {
                // While no ANIM has been written, frames is -1 and every key is refused, even one
                // at frame 0.
                if (key.frame < 0 || key.frame > frames)
                    return Fail(where + " has a key at frame " + std::to_string(key.frame) + " outside 0.." + std::to_string(std::max(frames, 0)));
                out.Int(key.frame);
                if (k.flags & 1) for (float f : key.p) out.Float(f);
                if (k.flags & 2) for (float f : key.s) out.Float(f);
                if (k.flags & 4) for (float f : key.q) out.Float(f);
            }
            out.End();
        }
        return true;
    }

    bool NodeChunk(const Node& n, int depth)
    {
        // The root is at depth 0, so depth 99 is the deepest node written. The test also bounds
        // this function's recursion.
        if (depth >= kMaxDepth) return Fail("node \"" + n.name + "\" is nested deeper than 100 levels");
        if (n.name.find('\0') != std::string::npos) return Fail("a node name holds a zero byte");
        if (depth == 0 && n.kind == Kind::Bone) return Fail("the root node is a bone");
        out.Begin("NODE");
        out.Str(n.name);
        for (float f : n.pos) out.Float(f);
        for (float f : n.scale) out.Float(f);
        for (float f : n.rot) out.Float(f);
        if (n.kind == Kind::Mesh) {
            if (!MeshChunks(n)) return false;
            // ANIM follows the mesh chunks and comes before the children, so bones underneath see
            // this length. It is not put back afterwards: later siblings see it too until another
            // ANIM replaces it.
            if (n.anim) {
                if (n.anim->frames < 0 || n.anim->frames > kMaxFrames)
                    return Fail("node \"" + n.name + "\" has " + std::to_string(n.anim->frames) + " frames (0 to " + std::to_string(kMaxFrames) + ")");
                out.Begin("ANIM");
                out.Int(n.anim->flags);
                out.Int(n.anim->frames);
                out.Float(n.anim->fps);
                out.End();
                frames = n.anim->frames;
            }
        } else if (n.anim) {
            return Fail("node \"" + n.name + "\" has an animation but no mesh");
        } else if (n.kind == Kind::Bone) {
            if (!BoneChunks(n)) return false;
        }
        for (const Node& c : n.children)
            if (!NodeChunk(c, depth + 1)) return false;
        out.End();
        return true;
    }
};

} // namespace

WriteResult Write(const Model& model)
{
    WriteResult r;
    if (model.version < 0 || model.version > 99) {
        r.error = "version " + std::to_string(model.version) + " is outside 0..99";
        return r;
    }
    Writer w{model, {}, {}, {}};
    w.out.Begin("KQFM");
    w.out.Int(model.version);
    // The && chain stops at the first failure. Chunks may then still be open with sizes of zero,
    // which does no harm because the buffer is dropped and only the error is returned.
    if (w.Textures() && w.Brushes() && w.NodeChunk(model.root, 0)) {
        // The header's size covers everything after it, the whole file less 8.
        w.out.End();
        r.bytes = std::move(w.out.b);
        r.notes = std::move(w.notes);
    } else {
        r.error = w.error;
    }
    return r;
}

} // namespace kqf
