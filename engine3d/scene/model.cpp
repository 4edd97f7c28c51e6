/*
 * Turns a kqf model file into a tree of mesh and bone entities. The file is read into memory
 * whole, then a loop walks its chunks in file order and hands each one to a handler. Handlers pass
 * results on through the reader's fields: textures serve brushes, a vertex pool serves the
 * triangles after it, and a node's transform waits for the entity that takes it. Chunk order
 * therefore matters. Bad input throws a ReadError, upon which the loader frees the entities made
 * so far, logs the byte position and returns null.
 */
#include "engine3d/scene/model.h"

#include "app/applog.h"
#include "engine3d/maths/quaternion.h"
#include "engine3d/scene/bone.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace e3d {

namespace {

// Besides naming the chunks, these tags end the record lists: a handler reads records until one of
// them comes next.
constexpr const char* kTags[9] = {"TEXS", "BRUS", "NODE", "MESH", "VRTS", "TRIS", "ANIM", "BONE", "KEYS"};
constexpr int kLevels = 100;
// Surfaces store triangle corners as uint16_t, so the highest index a pool may hand out is 65535.
constexpr int kMaxPool = 65536;

[[noreturn]] void Stop(size_t at, const std::string& reason)
{
    throw TModel::ReadError{at, reason};
}

uint32_t ReadU32(TModel::Stream& s)
{
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (s.pos > s.data.size() || s.data.size() - s.pos < 4) Stop(s.pos, "read past the end of the file");
    uint32_t u = 0;
    // Assembled byte by byte, lowest first, so the result doesn't depend on the machine's byte
    // order: 01 02 00 00 gives 513.
    for (int i = 0; i < 4; ++i) u |= uint32_t(s.data[s.pos + size_t(i)]) << (8 * i);
    s.pos += 4;
    return u;
}

int32_t ReadInt(TModel::Stream& s) { return static_cast<int32_t>(ReadU32(s)); }

float ReadFloat(TModel::Stream& s)
{
    uint32_t u = ReadU32(s);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Everything one read keeps; local to one call.
struct Reader {
    TModel::Stream s;
    std::string folder;
    EntityPtr caller_parent;

    // Depth of the current NODE: -1 before the first, 0 for the root.
    int node_level = -1;
    // For each open level, the offset just past that node's chunk; Level compares against it to
    // see which nodes have ended.
    std::array<size_t, kLevels> node_end{};
    std::vector<TexturePtr> textures;
    std::vector<BrushPtr> brushes;
    // Transform of the latest NODE, kept until CopyNode and NodeMatrix give it to the mesh or bone
    // made from it.
    std::string n_name;
    float n_px = 0, n_py = 0, n_pz = 0, n_sx = 0, n_sy = 0, n_sz = 0;
    float n_rx = 0, n_ry = 0, n_rz = 0, n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;
    // root is the first entity made, last_ent the latest one finished, and parent_ent what the
    // next entity is attached to.
    EntityPtr root, last_ent, parent_ent;
    MeshPtr mesh;
    BonePtr bone;
    // Brush numbers of the latest MESH and TRIS chunks; -1 in the file means no brush.
    int m_brush_no = 0, s_brush_no = 0;
    // Vertices of the latest VRTS chunk. TRIS chunks copy them, so one pool can feed several
    // surfaces.
    SurfacePtr pool;
    int pool_flags = 0;
    SurfacePtr surf;
    float nx = 0, ny = 0, nz = 0, r = 0, g = 0, b = 0, a = 0, u = 0, v = 0, w = 0;
    int frames = 0;
    int bone_count = 0;
    // This total and the next run over the whole file, capping the memory a small file can ask for
    // by repeating BONE or TRIS chunks.
    int64_t bone_frames = 0;
    int64_t surface_verts = 0;
    int root_nodes = 0;
    std::string prev_tag, tag;
    std::vector<EntityPtr> made;   // freed when the read stops

    bool NextTagIs(const char* t) const { return TModel::ReadTag(s) == t; }
    BrushPtr Brush(int n, size_t at) const
    {
        if (n < 0 || size_t(n) >= brushes.size()) Stop(at, "brush " + std::to_string(n) + " out of range");
        return brushes[size_t(n)];
    }

    void Header()
    {
        if (TModel::ReadTag(s) != "KQFM") Stop(0, "not a kqf file");
        // Skips the tag and the four bytes after it, which are not examined.
        s.pos = 8;
        const size_t at = s.pos;
        const int32_t version = ReadInt(s);
        // Integer division: 99 gives 0 and passes, 100 gives 1 and stops.
        if (version / 100 != 0) Stop(at, "version " + std::to_string(version) + " is not supported");
    }

    void Level(size_t after_header)
    {
        // Assumes the new node is a child of the previous one, then climbs while the enclosing
        // node ended at or before this chunk's start. Say the root ends at 500 and its child at
        // 200: a NODE starting at 200 first gets level 2, drops to 1 because 200 has been reached,
        // and stays there because 500 has not. It is the child's sibling.
        ++node_level;
        if (node_level >= kLevels) Stop(after_header - 8, "nodes nest deeper than 100 levels");
        while (node_level > 0 && after_header >= node_end[size_t(node_level - 1)] + 8) --node_level;
        if (node_level == 0 && ++root_nodes > 1) Stop(after_header - 8, "a second root NODE");
    }

    // Called for every chunk, but the level changes only at a NODE. An unchanged level keeps
    // parent_ent, which is right for siblings and for chunks inside the same node.
    void Parent(int old_level, size_t at)
    {
        if (node_level > old_level) {
            parent_ent = node_level == 0 ? nullptr : last_ent;
        } else if (node_level < old_level) {
            if (node_level == 0) {
                parent_ent = nullptr;
            } else if (node_level == 1) {
                parent_ent = root;
            } else {
                // Follows the last child down from the root, since the branch still open is the
                // one added latest. A node at level 3 takes two steps, to the level 2 entity that
                // becomes its parent.
                EntityPtr e = root;
                for (int i = 0; i < node_level - 1 && e; ++i) e = e->GetChild(e->CountChildren());
                if (!e) Stop(at, "a node's parent made no entity");
                parent_ent = e;
            }
        }
    }

    void Texs()
    {
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            std::string file = TModel::kqfReadString(s);
            int flags = ReadInt(s);
            int blend = ReadInt(s);
            float x = ReadFloat(s), y = ReadFloat(s), sx = ReadFloat(s), sy = ReadFloat(s), rot = ReadFloat(s);
            int coords = 0;
            // This bit is taken out of the flags before loading and kept as coords = 1 instead.
            if (flags & 0x10000) {
                flags &= ~0x10000;
                coords = 1;
            }
            auto tex = std::make_shared<TTexture>();
            tex->blend = blend;
            tex->coords = coords;
            tex->u_pos = x;
            tex->v_pos = y;
            tex->u_scale = sx;
            tex->v_scale = sy;
            // Radians to degrees: 1.5708 becomes about 90.
            tex->angle = rot * 57.29577951308232f;
            // Texture names are relative to the model's folder.
            const std::string path = folder.empty() ? file : folder + "/" + file;
            // The result is pushed whatever it is, so a texture's place in the list stays equal to
            // its number in the file, which BRUS refers to.
            textures.push_back(TTexture::LoadTexture(path, flags, tex, folder));
        }
    }

    void Brus()
    {
        const size_t at = s.pos;
        // One layer count serves all brushes of the chunk, and the limit holds the index into tex
        // below 8.
        const int n = ReadInt(s);
        if (n < 0 || n > 8) Stop(at, std::to_string(n) + " texture layers (at most 8)");
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            auto br = TBrush::CreateBrush(255, 255, 255);
            br->no_texs = n;
            br->name = TModel::kqfReadString(s);
            br->red = ReadFloat(s);
            br->green = ReadFloat(s);
            br->blue = ReadFloat(s);
            br->alpha = ReadFloat(s);
            br->shine = ReadFloat(s);
            br->blend = ReadInt(s);
            br->fx = ReadInt(s);
            for (int i = 0; i < n; ++i) {
                const size_t tat = s.pos;
                const int t = ReadInt(s);
                // A negative number means an empty layer; one past the list stops the read, so
                // TEXS has to come before the BRUS that uses it.
                if (t >= 0 && size_t(t) >= textures.size()) Stop(tat, "texture " + std::to_string(t) + " out of range");
                br->tex[size_t(i)] = t >= 0 ? textures[size_t(t)] : nullptr;
            }
            brushes.push_back(br);
        }
    }

    void Node()
    {
        n_name = TModel::kqfReadString(s);
        n_px = ReadFloat(s);
        n_py = ReadFloat(s);
        // z is mirrored here; the sign changes in the rotation calls, and in Keys, apply the same
        // mirroring to angles and quaternions.
        n_pz = -ReadFloat(s);
        n_sx = ReadFloat(s);
        n_sy = ReadFloat(s);
        n_sz = ReadFloat(s);
        n_qw = ReadFloat(s);
        n_qx = ReadFloat(s);
        n_qy = ReadFloat(s);
        n_qz = ReadFloat(s);
        float pitch = 0, yaw = 0, roll = 0;
        TQuaternion::QuatToEuler(n_qw, n_qx, n_qy, -n_qz, pitch, yaw, roll);
        n_rx = -pitch;
        n_ry = yaw;
        n_rz = roll;
        // A node followed directly by a child or an ANIM has no MESH or BONE to make its entity,
        // so an empty mesh stands in to carry the transform. The mesh field is left alone: later
        // TRIS and BONE chunks still go to the latest MESH.
        if (NextTagIs("NODE") || NextTagIs("ANIM")) MakeMesh();
    }

    // The node's matrix, composed with the parent's world matrix.
    void NodeMatrix(TEntity& e, bool scale, const TEntity* compose_with)
    {
        TQuaternion::QuatToMat(-n_qw, n_qx, n_qy, -n_qz, e.mat);
        e.mat.grid[3][0] = n_px;
        e.mat.grid[3][1] = n_py;
        e.mat.grid[3][2] = n_pz;
        if (scale) e.mat.Scale(n_sx, n_sy, n_sz);
        if (compose_with) {
            // Works on a copy because Multiply changes the matrix it is called on, and the
            // parent's must stay as it is.
            TMatrix m = compose_with->mat.Copy();
            m.Multiply(e.mat);
            e.mat.Overwrite(m);
        }
    }

    void CopyNode(TEntity& e)
    {
        e.name = n_name;
        e.px = n_px; e.py = n_py; e.pz = n_pz;
        e.sx = n_sx; e.sy = n_sy; e.sz = n_sz;
        e.rx = n_rx; e.ry = n_ry; e.rz = n_rz;
        e.qw = n_qw; e.qx = n_qx; e.qy = n_qy; e.qz = n_qz;
    }

    MeshPtr MakeMesh()
    {
        auto m = std::make_shared<TMesh>();
        made.push_back(m);
        m->class_name = "Mesh";
        CopyNode(*m);
        m->link = m->EntityListAdd(TEntity::entity_list);
        m->linked = true;
        last_ent = m;
        if (!root) root = m;
        // The caller's parent goes to the root alone; deeper entities hang from it through
        // parent_ent.
        if (m == root && caller_parent) m->AddParent(caller_parent);
        if (node_level > 0 && parent_ent) m->AddParent(parent_ent);
        // Has to follow AddParent, since m->parent supplies the matrix to compose with.
        NodeMatrix(*m, true, m->parent);
        return m;
    }

    void Vrts()
    {
        pool = std::make_shared<TSurface>();
        pool_flags = ReadInt(s);
        const size_t at = s.pos;
        const int sets = ReadInt(s);
        const int size = ReadInt(s);
        if (sets < 0) Stop(at, std::to_string(sets) + " texture-coordinate sets");
        if (size < 1 || size > 3) Stop(at + 4, "texture-coordinate sets of " + std::to_string(size) + " floats (1 to 3)");
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            if (pool->no_verts >= kMaxPool) Stop(s.pos, "more than 65536 vertices in one pool");
            const float x = ReadFloat(s), y = ReadFloat(s), z = ReadFloat(s);
            // Bit 1 of the pool flags announces normals and bit 2 colours. Red, green and blue are
            // scaled to 255 while alpha keeps the file's scale.
            if (pool_flags & 1) { nx = ReadFloat(s); ny = ReadFloat(s); nz = ReadFloat(s); }
            if (pool_flags & 2) { r = ReadFloat(s) * 255; g = ReadFloat(s) * 255; b = ReadFloat(s) * 255; a = ReadFloat(s); }
            const int i = pool->AddVertex(x, y, z, 0, 0, 0);
            pool->VertexColor(i, r, g, b, a);
            pool->VertexNormal(i, nx, ny, nz);
            for (int set = 0; set < sets; ++set) {
                for (int c = 0; c < size; ++c) (c == 0 ? u : c == 1 ? v : w) = ReadFloat(s);
                // Sets past the second are still read, to keep the position right, but not stored.
                if (set < 2) pool->VertexTexCoords(i, u, v, w, set);
            }
        }
    }

    void Tris()
    {
        const size_t at = s.pos;
        const int brush_no = ReadInt(s);
        if (!mesh) Stop(at, "TRIS without a MESH");
        if (!pool) Stop(at, "TRIS without a VRTS");
        // Called for its range check alone, before any surface is made; the brush is applied
        // further down.
        if (brush_no != -1) Brush(brush_no, at);
        // Neighbouring TRIS chunks with the same brush extend one surface. Brushes 0, 0, 1 give
        // two surfaces: the first is trimmed when the third chunk opens the second, and the second
        // when the run ends.
        if (prev_tag != "TRIS" || brush_no != s_brush_no) {
            if (prev_tag == "TRIS" && surf) TModel::TrimVerts(surf);
            // A new surface copies the entire pool however few vertices it uses, so the full pool
            // size counts towards the limit.
            surface_verts += pool->no_verts;
            if (surface_verts > TModel::kMaxSurfaceVerts) Stop(at, "surfaces copy more than 4194304 vertices");
            surf = mesh->CreateSurface(nullptr);
            surf->no_verts = pool->no_verts;
            surf->vert_array_size = pool->vert_array_size;
            surf->vert_coords = pool->vert_coords;
            surf->vert_col = pool->vert_col;
            surf->vert_norm = pool->vert_norm;
            surf->vert_tex_coords0 = pool->vert_tex_coords0;
            surf->vert_tex_coords1 = pool->vert_tex_coords1;
        }
        s_brush_no = brush_no;
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            const size_t vat = s.pos;
            int c[3];
            for (int& k : c) {
                k = ReadInt(s);
                if (k < 0 || k >= pool->no_verts) Stop(vat, "vertex " + std::to_string(k) + " out of range");
                // Records the range of pool vertices in use. TrimVerts cuts to it, and Bone later
                // uses it to translate pool numbers.
                surf->vmin = std::min(surf->vmin, k);
                surf->vmax = std::max(surf->vmax, k);
            }
            surf->AddTriangle(c[0], c[1], c[2]);
        }
        if (m_brush_no != -1) mesh->PaintEntity(Brush(m_brush_no, at));
        if (brush_no != -1) surf->PaintSurface(Brush(brush_no, at));
        if (!NextTagIs("TRIS")) {
            if (!(pool_flags & 1)) mesh->UpdateNormals();
            TModel::TrimVerts(surf);
        }
    }

    void Anim()
    {
        ReadInt(s);
        const size_t at = s.pos;
        const int n = ReadInt(s);
        ReadFloat(s);
        if (n < 0 || n > TModel::kMaxFrames) Stop(at, std::to_string(n) + " frames (at most 100000)");
        frames = n;
        // The frame count is kept even without a mesh.
        if (!mesh) return;
        mesh->anim = 1;
        mesh->anim_seqs_first[0] = 0;
        mesh->anim_seqs_last[0] = frames;
        // Makes a partner for each surface that exists now, so ANIM must come after the mesh's
        // TRIS chunks. The partner copies the trimmed positions and the vmin to vmax range, and
        // starts with four empty bone slots per vertex.
        for (const SurfacePtr& sf : *mesh->surf_list) {
            auto as = std::make_shared<TSurface>();
            as->no_verts = sf->no_verts;
            as->vert_array_size = sf->vert_array_size;
            as->vert_coords = sf->vert_coords;
            const size_t n1 = size_t(sf->no_verts) + 1;
            for (auto* arr : {&as->vert_bone1_no, &as->vert_bone2_no, &as->vert_bone3_no, &as->vert_bone4_no}) arr->assign(n1, 0);
            for (auto* arr : {&as->vert_weight1, &as->vert_weight2, &as->vert_weight3, &as->vert_weight4}) arr->assign(n1, 0.0f);
            as->vmin = sf->vmin;
            as->vmax = sf->vmax;
            mesh->anim_surf_list.push_back(as);
        }
    }

    // Keeps a vertex's four heaviest bones, heaviest first. The new weight goes before the first
    // smaller one and the fourth drops out: 0.4 added to 0.5, 0.3, 0, 0 gives 0.5, 0.4, 0.3, 0. An
    // equal weight goes behind the earlier one, and a weight of 0 is not stored.
    static void Weigh(TSurface& as, size_t i, int no, float wt)
    {
        int* bn[4] = {&as.vert_bone1_no[i], &as.vert_bone2_no[i], &as.vert_bone3_no[i], &as.vert_bone4_no[i]};
        float* bw[4] = {&as.vert_weight1[i], &as.vert_weight2[i], &as.vert_weight3[i], &as.vert_weight4[i]};
        for (int slot = 0; slot < 4; ++slot) {
            if (wt > *bw[slot]) {
                for (int k = 3; k > slot; --k) {
                    *bn[k] = *bn[k - 1];
                    *bw[k] = *bw[k - 1];
                }
                *bn[slot] = no;
                *bw[slot] = wt;
                return;
            }
        }
    }

    void Bone(size_t at)
    {
        if (!mesh) Stop(at, "BONE before any MESH");
        // Keys run from frame 0 to frame frames inclusive, hence the extra one.
        bone_frames += frames + 1;
        if (bone_frames > TModel::kMaxBoneFrames) Stop(at, "bone keys need more than 2000000 frames");
        bone = std::make_shared<TBone>();
        made.push_back(bone);
        // Bones count from 1, which leaves 0 in the weight slots to mean no bone.
        const int no = ++bone_count;
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            const int vx = ReadInt(s);
            const float wt = ReadFloat(s);
            // vx is a pool number, and several surfaces may have copied that vertex, so each one
            // whose range covers it gets the weight. With vmin 10, vertex 12 is slot 2.
            for (const SurfacePtr& as : mesh->anim_surf_list)
                if (as->vmin <= vx && vx <= as->vmax) Weigh(*as, size_t(vx - as->vmin), no, wt);
        }
        bone->class_name = "Bone";
        CopyNode(*bone);
        bone->n_px = n_px; bone->n_py = n_py; bone->n_pz = n_pz;
        bone->n_sx = n_sx; bone->n_sy = n_sy; bone->n_sz = n_sz;
        bone->n_rx = n_rx; bone->n_ry = n_ry; bone->n_rz = n_rz;
        bone->n_qw = n_qw; bone->n_qx = n_qx; bone->n_qy = n_qy; bone->n_qz = n_qz;
        bone->keys = std::make_shared<TAnimationKeys>(frames);
        if (!root) root = bone;
        if (node_level > 0 && parent_ent) bone->AddParent(parent_ent);
        // The bind pose composes with parent bones only.
        const TEntity* p = bone->parent && bone->parent->class_name == "Bone" ? bone->parent : nullptr;
        NodeMatrix(*bone, false, p);
        // Taken once the matrix includes the parent bones, so it undoes the complete bind pose.
        bone->inv_mat = std::make_shared<TMatrix>(bone->mat.Inverse());
        // When KEYS follow, the last of them completes the bone instead.
        if (!NextTagIs("KEYS")) CompleteBone();
    }

    void CompleteBone()
    {
        // A later stray KEYS chunk must not list the bone twice.
        if (bone->linked) return;
        bone->link = bone->EntityListAdd(TEntity::entity_list);
        bone->linked = true;
        if (mesh) {
            // Bone number n lands at index n - 1, matching the numbers Weigh stored.
            mesh->bones.resize(size_t(bone_count));
            mesh->bones[size_t(bone_count - 1)] = bone;
            mesh->no_bones = bone_count;
        }
        // Makes this bone the parent of a NODE nested directly inside it.
        last_ent = bone;
    }

    void Keys()
    {
        const int flags = ReadInt(s);
        while (!s.Eof() && !TModel::NewTag(TModel::ReadTag(s))) {
            const size_t at = s.pos;
            const int f = ReadInt(s);
            float p[3] = {0, 0, 0}, sc[3] = {0, 0, 0}, q[4] = {0, 0, 0, 0};
            if (flags & 1) { p[0] = ReadFloat(s); p[1] = ReadFloat(s); p[2] = -ReadFloat(s); }
            if (flags & 2) for (float& x : sc) x = ReadFloat(s);
            if (flags & 4) { q[0] = -ReadFloat(s); q[1] = ReadFloat(s); q[2] = ReadFloat(s); q[3] = -ReadFloat(s); }
            // The key's values were read first, so keys without a bone are skipped without losing
            // the position.
            if (!bone) continue;
            if (f < 0 || f > bone->keys->frames) Stop(at, "key frame " + std::to_string(f) + " out of range");
            TAnimationKeys& k = *bone->keys;
            const size_t i = size_t(f);
            // Position, scale and rotation bits: a frame's chunks add theirs
            // (other bits of the file's value mean nothing; a sum could overflow).
            k.flags[i] |= flags & 7;
            // Writes just the parts this chunk holds, so separate position and rotation chunks can
            // fill the same frame: flags 1 and then 4 leave 5 there.
            if (flags & 1) { k.px[i] = p[0]; k.py[i] = p[1]; k.pz[i] = p[2]; }
            if (flags & 2) { k.sx[i] = sc[0]; k.sy[i] = sc[1]; k.sz[i] = sc[2]; }
            if (flags & 4) { k.qw[i] = q[0]; k.qx[i] = q[1]; k.qy[i] = q[2]; k.qz[i] = q[3]; }
        }
        if (!NextTagIs("KEYS") && bone) CompleteBone();
    }

    void Run()
    {
        Header();
        while (!s.Eof()) {
            const std::string t = TModel::ReadTag(s);
            if (!TModel::NewTag(t)) {
                // Unknown bytes are passed one at a time until a known tag turns up. Clearing tag
                // makes a TRIS after such a gap start a new surface.
                tag.clear();
                ++s.pos;
                continue;
            }
            const size_t at = s.pos;
            prev_tag = tag;
            tag = t;
            s.pos += 4;
            // The size serves the bounds check and a node's end; handlers find their own end by
            // looking for the next tag.
            const int32_t size = ReadInt(s);
            // Sizes are checked so that a cut or damaged file stops here.
            if (size < 0 || size_t(size) > s.data.size() - s.pos) Stop(at, tag + " chunk runs past the end of the file");
            // Saved before Level changes it, because Parent compares the two depths.
            const int old_level = node_level;
            if (tag == "NODE") {
                Level(s.pos);
                node_end[size_t(node_level)] = s.pos + size_t(size);
            }
            Parent(old_level, at);
            if (tag == "TEXS") Texs();
            else if (tag == "BRUS") Brus();
            else if (tag == "NODE") Node();
            else if (tag == "MESH") {
                const size_t bat = s.pos;
                m_brush_no = ReadInt(s);
                if (m_brush_no != -1) Brush(m_brush_no, bat);
                mesh = MakeMesh();
            } else if (tag == "VRTS") Vrts();
            else if (tag == "TRIS") Tris();
            else if (tag == "ANIM") Anim();
            else if (tag == "BONE") Bone(at);
            else if (tag == "KEYS") Keys();
        }
        if (!root) Stop(s.pos, "no model in the file");
    }
};

std::string FolderOf(const std::string& file)
{
    // Accepts both kinds of slash. A bare file name gives an empty folder, and Texs then uses
    // texture names unprefixed.
    const size_t cut = file.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : file.substr(0, cut);
}

} // namespace

std::string TModel::ReadTag(const Stream& s)
{
    // Looks without moving the position. Fewer than four bytes at the end give a shorter string,
    // which matches no tag.
    if (s.pos >= s.data.size()) return {};
    const size_t n = std::min<size_t>(4, s.data.size() - s.pos);
    return std::string(reinterpret_cast<const char*>(&s.data[s.pos]), n);
}

int TModel::NewTag(const std::string& tag)
{
    for (const char* t : kTags)
        if (tag == t) return 1;
    return 0;
}

std::string TModel::kqfReadString(Stream& s)
{
    std::string out;
    while (true) {
        if (s.pos >= s.data.size()) Stop(s.pos, "a string runs past the end of the file");
        const uint8_t c = s.data[s.pos++];
        if (c == 0) return out;
        out += static_cast<char>(c);
    }
}

// Cuts a surface's copy of the pool down to the vertices from vmin to vmax and renumbers its
// triangles. With vmin 10 and vmax 14, five vertices remain and corner 12 becomes 2. vmin and vmax
// keep their pool numbers for Bone, so a second call on the same surface would shift the corners
// again.
void TModel::TrimVerts(const SurfacePtr& surf)
{
    // Without triangles vmin and vmax describe no range to cut to.
    if (!surf || surf->no_tris == 0) return;
    const size_t lo = size_t(surf->vmin), hi = size_t(surf->vmax);
    const size_t count = hi - lo + 1;
    auto keep = [&](std::vector<float>& a, size_t k) {
        std::vector<float> t(a.begin() + std::ptrdiff_t(lo * k), a.begin() + std::ptrdiff_t((hi + 1) * k));
        t.resize((count + 1) * k, 0.0f);   // capacity stays one above the count
        a.swap(t);
    };
    keep(surf->vert_coords, 3);
    keep(surf->vert_norm, 3);
    keep(surf->vert_col, 4);
    keep(surf->vert_tex_coords0, 2);
    keep(surf->vert_tex_coords1, 2);
    for (int i = 0; i < surf->no_tris * 3; ++i) surf->tris[size_t(i)] = uint16_t(surf->tris[size_t(i)] - lo);
    surf->no_verts = int(count);
    surf->vert_array_size = int(count) + 1;
}

MeshPtr TModel::LoadAnimKQF(const std::string& file, const EntityPtr& parent)
{
    // Declared outside the try block so that the handler can still reach the list of entities to
    // free.
    Reader rd;
    rd.caller_parent = parent;
    try {
        // Relative names are relative to the data folder, as for every data file;
        // texture names are joined to the model's folder (no change of directory).
        const std::string path = TTexture::FileAbs(file);
        std::ifstream in(path, std::ios::binary);
        if (!in) Stop(0, "cannot be opened");
        rd.s.data.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) Stop(0, "cannot be read");
        rd.folder = FolderOf(path);
        rd.Run();
    } catch (const ReadError& e) {
        // Children first would be freed with their parents: free from the last made.
        for (auto it = rd.made.rbegin(); it != rd.made.rend(); ++it)
            if (!(*it)->freed) (*it)->FreeEntity();
        AppLog("TModel: " + file + ": byte " + std::to_string(e.at) + ": " + e.reason, LOG_ERROR);
        return nullptr;
    }
    // The root is a mesh here, because a BONE stops the read unless a MESH came before it.
    return std::dynamic_pointer_cast<TMesh>(rd.root);
}

} // namespace e3d
