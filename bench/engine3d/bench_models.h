/*
 * Builds a kqf::Model in memory, turns it into bytes with kqf::Write and returns the path of the
 * file that holds them. The root node carries the mesh, and the bones hang below it, each inside
 * the one before. Triangles and bone weights refer to vertices by y * n + x, so the row-by-row
 * vertex order must not change. Every call overwrites the same file.
 */
#pragma once
// The stand-in footballer of the engine benches: a skinned model about the
// size of the game's player model, written once to a temporary file.
#include "kqf/kqf_writer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench_models {

// 55 x 55 vertices (3,025) over a chain of 20 bones, 60 frames of keys.
inline std::string WriteModel()
{
    kqf::Model m;
    m.root.name = "Player";
    m.root.kind = kqf::Kind::Mesh;
    const int n = 55;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            kqf::Vertex v;
            v.x = float(x) * 0.02f;
            v.y = float(y) * 0.04f;
            v.uv = {0, 0};
            m.root.mesh.verts.push_back(v);
        }
    kqf::TriRun run;
    for (int y = 0; y + 1 < n; ++y)
        for (int x = 0; x + 1 < n; ++x) {
            // For x = 2, y = 1 this is 57, giving triangles 57, 58, 112 and 58, 113, 112.
            const int a = y * n + x;
            run.tris.push_back({a, a + 1, a + n});
            run.tris.push_back({a + 1, a + n + 1, a + n});
        }
    m.root.mesh.runs.push_back(run);
    m.root.anim = kqf::Anim{0, 60, 30};
    kqf::Node* parent = &m.root;
    for (int b = 0; b < 20; ++b) {
        kqf::Node bone;
        bone.name = "bone" + std::to_string(b);
        bone.kind = kqf::Kind::Bone;
        bone.pos[1] = b == 0 ? 0.0f : 0.1f;
        // Each row band belongs to two neighbouring bones.
        for (int y = 0; y < n; ++y) {
            // Scales the row to bone numbers: row 27 becomes 9.82, within 1.5 of bones 9, 10 and
            // 11, so each of them takes that row at 0.5.
            const float d = std::fabs(float(y) * 20.0f / float(n) - float(b));
            if (d < 1.5f)
                for (int x = 0; x < n; ++x) bone.bone.weights.push_back({y * n + x, 0.5f});
        }
        kqf::Keys pos{1, {}}, rot{4, {}};
        for (int f = 0; f <= 60; f += 5) {
            kqf::Key k;
            k.frame = f;
            k.p[1] = bone.pos[1];
            k.p[0] = 0.01f * float(f % 20);
            pos.keys.push_back(k);
            // The cosine and sine of one angle keep the four q values at unit length; b shifts the
            // phase from bone to bone.
            const float a = 0.2f * std::sin(float(f + b) * 0.3f);
            k.q[0] = std::cos(a);
            k.q[1] = std::sin(a);
            k.q[2] = 0;
            k.q[3] = 0;
            rot.keys.push_back(k);
        }
        bone.bone.keys = {pos, rot};
        parent->children.push_back(bone);
        // push_back stored a copy, so the next bone must attach to that copy. The pointer stays
        // valid because each children list gets just one entry.
        parent = &parent->children.back();
    }
    const kqf::WriteResult r = kqf::Write(m);
    const std::string path = (std::filesystem::temp_directory_path() / "torvalo_anim_bench.kqf").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(r.bytes.data()), std::streamsize(r.bytes.size()));
    return path;
}

} // namespace bench_models
