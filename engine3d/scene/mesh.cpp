/*
 * Builds, loads, copies, merges and reshapes triangle meshes held as lists of surfaces. Loading
 * reads a model hierarchy and can flatten it into one mesh by baking each node's matrix into its
 * vertices and appending them through AddMesh, which also serves CopyMesh. Most edits change
 * vertex arrays in place, then flag the vertex buffers, bounds and collision tree as stale;
 * GetBounds recomputes on the next size query. Entity copies share the surface list and collision
 * tree, so a geometry edit through one shows in the others.
 */
#include "engine3d/scene/mesh.h"

#include "app/applog.h"
#include "app/missing_lookups.h"
#include "engine3d/scene/animation.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <cmath>

namespace e3d {

TMesh::ModelReader TMesh::model_reader = [](const std::string& file, const EntityPtr& parent) -> EntityPtr {
    return TModel::LoadAnimKQF(file, parent);
};

// Both are shared pointers because CopyEntity hands the same objects to its copy; a mesh built
// here starts with its own.
TMesh::TMesh() : surf_list(std::make_shared<SurfaceList>()), col_tree(std::make_shared<TColTree>()) {}

// Gives a mesh that is attached to nothing, so geometry can be gathered in it first. LoadMesh
// attaches it once it is complete.
MeshPtr TMesh::NewBare()
{
    auto m = std::make_shared<TMesh>();
    m->class_name = "Mesh";
    m->mat.LoadIdentity();
    return m;
}

MeshPtr TMesh::CreateMesh(const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    auto m = std::make_shared<TMesh>();
    m->Attach("Mesh", parent);
    return m;
}

// The ending decides whether the name changes at all, but then every ".3ds" in it is replaced:
// "a.3ds.b.3ds" becomes "a.kqf.b.kqf", while "a.3ds.b" stays as it is. The comparison is case
// sensitive.
std::string TMesh::ModelFileName(const std::string& file)
{
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".3ds") != 0) return file;
    std::string out;
    for (size_t i = 0; i < file.size();) {
        if (file.compare(i, 4, ".3ds") == 0) {
            out += ".kqf";
            i += 4;
        } else {
            out += file[i++];
        }
    }
    return out;
}

EntityPtr TMesh::LoadAnimMesh(const std::string& file, const EntityPtr& parent)
{
    const std::string name = ModelFileName(file);
    // A missing model shows as a unit cube at the origin; a damaged one gives
    // nothing (the reader logged why).
    if (FileType(TTexture::FileAbs(name)) == FILETYPE_NONE) {
        ReportMissingLookup(TMissingKind::File, name);
        return CreateCube(nullptr);
    }
    if (!model_reader) {
        AppLog("TMesh: no model reader installed for " + name, LOG_ERROR);
        return nullptr;
    }
    return model_reader(name, parent);
}

// Flattens a model into a single mesh. The hierarchy is loaded without a parent, its geometry is
// copied into a bare mesh, and the hierarchy is freed before the result is attached, so the
// caller's parent gains one child and no leftover nodes.
EntityPtr TMesh::LoadMesh(const std::string& file, const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    EntityPtr root = LoadAnimMesh(file, nullptr);
    if (!root) return nullptr;
    root->HideEntity();
    MeshPtr mesh = NewBare();
    // A root that is a mesh contributes its own surfaces as well; otherwise there is geometry
    // below it only.
    if (auto m = std::dynamic_pointer_cast<TMesh>(root)) m->CollapseAnimMesh(mesh);
    else CollapseChildren(root, mesh);
    root->FreeEntity();
    mesh->Attach("Mesh", parent);
    return mesh;
}

// ---- entity slots -------------------------------------------------------------------

EntityPtr TMesh::CopyEntity(const EntityPtr& parent)
{
    // The copy takes the bones as they are shown.
    TAnimation::PoseNow(*this);
    if (freed || Dead(parent)) return nullptr;
    auto m = std::make_shared<TMesh>();
    m->mat.LoadIdentity();
    CopyEntityFrame(m, parent);
    m->auto_fade = auto_fade;
    m->fade_near = fade_near;
    m->fade_far = fade_far;
    m->brush = brush->Copy();
    m->anim = anim;
    m->anim_render = anim_render;
    m->anim_mode = anim_mode;
    m->anim_time = anim_time;
    m->anim_speed = anim_speed;
    m->anim_seq = anim_seq;
    m->anim_trans = anim_trans;
    m->anim_dir = anim_dir;
    m->anim_seqs_first = anim_seqs_first;
    m->anim_seqs_last = anim_seqs_last;
    m->no_seqs = no_seqs;
    m->anim_update = anim_update;
    m->skin_pending = skin_pending;
    m->min_x = min_x; m->min_y = min_y; m->min_z = min_z;
    m->max_x = max_x; m->max_y = max_y; m->max_z = max_z;
    m->no_surfs = no_surfs;
    // Shared, not cloned: vertex edits and surface brush changes reach both meshes. Use CopyMesh
    // for independent geometry.
    m->surf_list = surf_list;
    // Posed vertices differ from copy to copy, so these surfaces are cloned. Just the positions,
    // bone numbers, weights, sizes and vmin/vmax are carried over; the other arrays are not filled
    // here.
    for (const SurfacePtr& a : anim_surf_list) {
        auto s = std::make_shared<TSurface>();
        s->no_verts = a->no_verts;
        s->vert_coords = a->vert_coords;
        s->vert_bone1_no = a->vert_bone1_no;
        s->vert_bone2_no = a->vert_bone2_no;
        s->vert_bone3_no = a->vert_bone3_no;
        s->vert_bone4_no = a->vert_bone4_no;
        s->vert_weight1 = a->vert_weight1;
        s->vert_weight2 = a->vert_weight2;
        s->vert_weight3 = a->vert_weight3;
        s->vert_weight4 = a->vert_weight4;
        s->vert_array_size = a->vert_array_size;
        s->tri_array_size = a->tri_array_size;
        s->vmin = a->vmin;
        s->vmax = a->vmax;
        // -1 sets every bit, so all buffers of the new surface count as out of date.
        s->reset_vbo = -1;
        m->anim_surf_list.push_back(s);
    }
    m->col_tree = col_tree;
    m->reset_bounds = reset_bounds;
    int count = 0;
    // Gathers from the copy's own children, so its bone list refers to its own skeleton and not to
    // the source's.
    CopyBonesList(m, m->bones, count);
    return m;
}

// Drops what belongs to this mesh alone. The surface list and collision tree are left untouched,
// as copies may still hold them.
int TMesh::FreeEntity()
{
    if (freed) return 0;
    TEntity::FreeEntity();
    anim_surf_list.clear();
    bones.clear();
    return 0;
}

// Surface brushes are set along with the entity's own. Since the surface list may be shared,
// copies see the new surface blend too.
int TMesh::EntityBlend(int blend)
{
    if (freed) return 0;
    TEntity::EntityBlend(blend);
    for (const SurfacePtr& s : *surf_list)
        if (s->brush) s->brush->blend = blend;
    return 0;
}

void TMesh::BoundingSphereNew(float& x, float& y, float& z, float& radius)
{
    if (freed) {
        x = y = z = radius = 0;
        return;
    }
    GetBounds();
    // The centre of the local box is moved out of mesh space; tformed_x, tformed_y and tformed_z
    // hold the result until the next TFormPoint, so they are read at once.
    TFormPoint(min_x + (max_x - min_x) / 2, min_y + (max_y - min_y) / 2, min_z + (max_z - min_z) / 2,
               std::static_pointer_cast<TEntity>(shared_from_this()), nullptr);
    x = tformed_x;
    y = tformed_y;
    z = tformed_z;
    // GetBounds leaves a negative cull_radius alone, so the sign marks a fixed radius and has to
    // be dropped here. The largest axis scale then wins: radius 2 with scales 1, 3, 1 gives 6.
    const float r = std::fabs(cull_radius);
    radius = std::max({std::fabs(r * EntityScaleX(1)), std::fabs(r * EntityScaleY(1)), std::fabs(r * EntityScaleZ(1))});
}

// ---- editing ------------------------------------------------------------------------------

void TMesh::ResetBoundsAndTree()
{
    // GetBounds does nothing until this is 1, so an edit that moves vertices without setting it
    // leaves the old sizes in use.
    reset_bounds = 1;
    col_tree->reset_col_tree = 1;
}

// Unlike CopyEntity, this duplicates the vertices. The new mesh has no surfaces to match against,
// so AddMesh creates one for each source surface, in the same order.
MeshPtr TMesh::CopyMesh(const EntityPtr& parent)
{
    if (freed) return nullptr;
    MeshPtr m = CreateMesh(parent);
    if (m) AddMesh(m);
    return m;
}

namespace {

void CopyVertex(const TSurface& from, int v, TSurface& to)
{
    // The zero texture coordinates are placeholders; both sets are written below.
    const int n = to.AddVertex(from.VertexX(v), from.VertexY(v), from.VertexZ(v), 0, 0);
    to.VertexColor(n, from.VertexRed(v), from.VertexGreen(v), from.VertexBlue(v), from.VertexAlpha(v));
    to.VertexNormal(n, from.VertexNX(v), from.VertexNY(v), from.VertexNZ(v));
    to.VertexTexCoords(n, from.VertexU(v, 0), from.VertexV(v, 0), 0, 0);
    to.VertexTexCoords(n, from.VertexU(v, 1), from.VertexV(v, 1), 0, 1);
}

// Triangle indices are shifted by base, the vertex count of the destination before the copy: with
// 24 vertices there, triangle 0, 1, 2 is added as 24, 25, 26.
void AppendGeometry(const TSurface& from, TSurface& to, int base)
{
    for (int v = 0; v < from.no_verts; ++v) CopyVertex(from, v, to);
    for (int t = 0; t < from.no_tris; ++t)
        to.AddTriangle(from.TriangleVertex(t, 0) + base, from.TriangleVertex(t, 1) + base,
                       from.TriangleVertex(t, 2) + base);
    to.reset_vbo = -1;
}

// The first n surfaces of a list, fixed before the list grows.
std::vector<SurfacePtr> FirstSurfaces(const SurfaceList& list, int n)
{
    std::vector<SurfacePtr> out;
    for (const SurfacePtr& s : list) {
        if (int(out.size()) >= n) break;
        out.push_back(s);
    }
    return out;
}

} // namespace

// Appends this mesh to target, not the other way round. A surface joins the first target surface
// with an equal brush, or else gets a new one.
int TMesh::AddMesh(const MeshPtr& target)
{
    if (freed || !target || target->freed) return 0;
    // Taken before anything is added, so surfaces created in this call are not merge candidates:
    // two source surfaces with equal brushes but no match in target stay separate.
    const std::vector<SurfacePtr> searched = FirstSurfaces(*target->surf_list, target->no_surfs);
    const std::vector<SurfacePtr> mine = FirstSurfaces(*surf_list, no_surfs);
    for (const SurfacePtr& s : mine) {
        SurfacePtr match;
        for (const SurfacePtr& t : searched)
            if (TBrush::CompareBrushes(s->brush, t->brush)) {
                match = t;
                break;
            }
        if (match) {
            // The count is passed by value, so it keeps its old value while vertices are appended.
            AppendGeometry(*s, *match, match->no_verts);
        } else {
            SurfacePtr t = target->CreateSurface();
            AppendGeometry(*s, *t, 0);
            // A copied brush keeps later changes to one mesh's surface out of the other.
            t->brush = s->brush ? s->brush->Copy() : nullptr;
        }
    }
    target->ResetBoundsAndTree();
    return 0;
}

int TMesh::FlipMesh()
{
    if (freed) return 0;
    for (const SurfacePtr& s : *surf_list) {
        // Swapping the first and third index reverses the winding, 0, 1, 2 to 2, 1, 0, which has
        // to go together with the negated normals.
        for (int t = 0; t < s->no_tris; ++t) std::swap(s->tris[size_t(t) * 3], s->tris[size_t(t) * 3 + 2]);
        for (int v = 0; v < s->no_verts * 3; ++v) s->vert_norm[size_t(v)] = -s->vert_norm[size_t(v)];
        s->reset_vbo |= TSurface::VBO_NORMALS | TSurface::VBO_TRIS;
    }
    // No vertex moves, so the bounds stay valid and just the tree is flagged.
    col_tree->reset_col_tree = 1;
    return 0;
}

int TMesh::PaintMesh(const BrushPtr& b)
{
    if (freed) return 0;
    for (const SurfacePtr& s : *surf_list) s->PaintSurface(b);
    return 0;
}

int TMesh::FitMesh(float x, float y, float z, float width, float height, float depth, int uniform)
{
    if (freed) return 0;
    // A uniform fit keeps the proportions: the axis with the largest size ratio fills the box and
    // the other two shrink and are centred. A 4 x 2 x 2 mesh in a 2 x 2 x 2 box has ratios 2, 1,
    // 1, so height and depth become 1 and y and z move by 0.5.
    if (uniform == 1) {
        const float rw = MeshWidth() / width, rh = MeshHeight() / height, rd = MeshDepth() / depth;
        if (rw >= rh && rw >= rd) {
            y += (height - MeshHeight() / rw) / 2;
            z += (depth - MeshDepth() / rw) / 2;
            height = MeshHeight() / rw;
            depth = MeshDepth() / rw;
        } else if (rh > rd) {
            x += (width - MeshWidth() / rh) / 2;
            z += (depth - MeshDepth() / rh) / 2;
            width = MeshWidth() / rh;
            depth = MeshDepth() / rh;
        } else {
            x += (width - MeshWidth() / rd) / 2;
            y += (height - MeshHeight() / rd) / 2;
            width = MeshWidth() / rd;
            height = MeshHeight() / rd;
        }
    }
    // The old sizes are read before any vertex moves, as the normals below are scaled by old size
    // over new.
    const float W = MeshWidth(), H = MeshHeight(), D = MeshDepth();
    float lo[3] = {1410065408.0f, 1410065408.0f, 1410065408.0f};
    float hi[3] = {-1410065408.0f, -1410065408.0f, -1410065408.0f};
    // The full range must be known before the first vertex is rewritten, hence two passes.
    for (const SurfacePtr& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            const float c[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
        }
    const auto frac = [&](float c, int k) {
        const float range = hi[k] - lo[k];
        // A flat axis has no range to divide by, so its vertices all land on the box's low side.
        // Otherwise 1 in a range of -1 to 3 gives 0.5.
        return (range > -0.0001f && range < 0.0001f) ? 0.0f : (c - lo[k]) / range;
    };
    for (const SurfacePtr& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            const float fx = frac(s->VertexX(v), 0), fy = frac(s->VertexY(v), 1), fz = frac(s->VertexZ(v), 2);
            s->VertexCoords(v, x + width * fx, y + height * fy, z + depth * fz);
            s->VertexNormal(v, s->VertexNX(v) * W / width, s->VertexNY(v) * H / height, s->VertexNZ(v) * D / depth);
        }
        s->reset_vbo |= TSurface::VBO_COORDS | TSurface::VBO_NORMALS;
    }
    ResetBoundsAndTree();
    return 0;
}

// Hands change the raw stored floats, whose z has the opposite sign to the one GetBounds works
// with. bits names the buffers the change makes stale.
void TMesh::EachPosition(const std::function<void(float* p)>& change, int bits)
{
    for (const SurfacePtr& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) change(&s->vert_coords[size_t(v) * 3]);
        s->reset_vbo |= bits;
    }
    ResetBoundsAndTree();
}

// Scales about the mesh's own origin, so an off-centre vertex also moves: x = 2 at factor 3 goes
// to 6. Normals are not touched.
int TMesh::ScaleMesh(float sx_, float sy_, float sz_)
{
    if (freed) return 0;
    EachPosition(
        [=](float* p) {
            p[0] *= sx_;
            p[1] *= sy_;
            p[2] *= sz_;
        },
        TSurface::VBO_COORDS);
    return 0;
}

namespace {

// p := p x m for a row vector; with_row3 adds the translation.
void Apply(const TMatrix& m, float* p, bool with_row3)
{
    // All three inputs are saved first because p is overwritten during the loop.
    const float x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j)
        p[j] = x * m.grid[0][j] + y * m.grid[1][j] + z * m.grid[2][j] + (with_row3 ? m.grid[3][j] : 0.0f);
}

} // namespace

int TMesh::RotateMesh(float pitch, float yaw, float roll)
{
    if (freed) return 0;
    TMatrix m;
    m.LoadIdentity();
    m.Rotate(-pitch, yaw, roll);
    for (const SurfacePtr& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            Apply(m, &s->vert_coords[size_t(v) * 3], false);
            // Normals are directions, so they turn with the matrix but take no translation.
            Apply(m, &s->vert_norm[size_t(v) * 3], false);
        }
        s->reset_vbo |= TSurface::VBO_COORDS | TSurface::VBO_NORMALS;
    }
    ResetBoundsAndTree();
    return 0;
}

int TMesh::PositionMesh(float x, float y, float z)
{
    if (freed) return 0;
    EachPosition(
        [=](float* p) {
            p[0] += x;
            p[1] += y;
            // Stored z is negated: a vertex stored at -3 and moved by 2 becomes -5, which
            // GetBounds sees as going from 3 to 5.
            p[2] -= z;
        },
        TSurface::VBO_COORDS);
    return 0;
}

// Bakes a matrix into the stored vertices, so a second call applies it on top of the first. It
// sets no stale flags; in the collapse methods AddMesh follows and flags the mesh that receives
// the geometry.
int TMesh::TransformMesh(const TMatrix& m)
{
    if (freed) return 0;
    for (const SurfacePtr& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            Apply(m, &s->vert_coords[size_t(v) * 3], true);
            Apply(m, &s->vert_norm[size_t(v) * 3], false);
        }
    return 0;
}

int TMesh::UpdateNormals()
{
    if (freed) return 0;
    for (const SurfacePtr& s : *surf_list) {
        C_UpdateNormals(s->no_tris, s->no_verts, s->tris.data(), s->vert_coords.data(), s->vert_norm.data());
        s->reset_vbo |= TSurface::VBO_NORMALS;
    }
    return 0;
}

SurfacePtr TMesh::CreateSurface(const BrushPtr& b)
{
    if (freed) return nullptr;
    auto s = std::make_shared<TSurface>();
    if (b) s->brush = b->Copy();
    surf_list->push_back(s);
    // The count belongs to this mesh while the list may be shared, so a surface added here does
    // not raise a copy's count. GetSurface, AddMesh and the vertex and triangle counts stop at it.
    ++no_surfs;
    ResetBoundsAndTree();
    return s;
}

int TMesh::GetBounds()
{
    if (freed || reset_bounds != 1) return 0;
    // Cleared up front; later calls return early until an edit sets it again.
    reset_bounds = 0;
    min_x = min_y = min_z = 1000000000.0f;
    max_x = max_y = max_z = -1000000000.0f;
    for (const SurfacePtr& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            const float x = s->vert_coords[size_t(v) * 3], y = s->vert_coords[size_t(v) * 3 + 1],
                        z = -s->vert_coords[size_t(v) * 3 + 2];
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
            min_z = std::min(min_z, z);
            max_z = std::max(max_z, z);
        }
    if (cull_radius >= 0) {
        const float l = std::max({max_x - min_x, max_y - min_y, max_z - min_z});
        // Half the diagonal of a cube on the longest side, which covers any box with that side: 4
        // x 2 x 1 gives 2 x 1.732 = 3.46, against a true half diagonal of about 2.29.
        cull_radius = (l / 2.0f) * std::sqrt(3.0f);
    }
    return 0;
}

// Measured in mesh space, without the entity's scale; stale bounds are refreshed first.
float TMesh::MeshWidth()
{
    if (freed) return 0;
    GetBounds();
    return max_x - min_x;
}

float TMesh::MeshHeight()
{
    if (freed) return 0;
    GetBounds();
    return max_y - min_y;
}

float TMesh::MeshDepth()
{
    if (freed) return 0;
    GetBounds();
    return max_z - min_z;
}

// Indices start at 1. The walk is linear, so fetching every surface this way costs quadratic time.
SurfacePtr TMesh::GetSurface(int index) const
{
    if (freed || index < 1 || index > no_surfs) return nullptr;
    int i = 0;
    for (const SurfacePtr& s : *surf_list)
        if (++i == index) return s;
    return nullptr;
}

SurfacePtr TMesh::FindSurface(const BrushPtr& b) const
{
    if (freed) return nullptr;
    for (const SurfacePtr& s : *surf_list)
        if (TBrush::CompareBrushes(s->brush, b)) return s;
    return nullptr;
}

int TMesh::CountVertices() const
{
    int n = 0;
    for (const SurfacePtr& s : FirstSurfaces(*surf_list, CountSurfaces())) n += s->no_verts;
    return n;
}

int TMesh::CountTriangles() const
{
    int n = 0;
    for (const SurfacePtr& s : FirstSurfaces(*surf_list, CountSurfaces())) n += s->no_tris;
    return n;
}

// Depth first, each bone before its descendants: A with child B, then sibling C, gives A, B, C.
// Children that are not bones are searched too, and results are appended to whatever out and count
// already hold.
void TMesh::CopyBonesList(const EntityPtr& entity, std::vector<EntityPtr>& out, int& count)
{
    if (!entity) return;
    for (const EntityPtr& c : entity->child_list) {
        if (c->class_name == "Bone") {
            out.push_back(c);
            ++count;
        }
        CopyBonesList(c, out, count);
    }
}

// Bakes this mesh and everything below it into mesh, making a bare one when given null. The
// sources are changed in place, so a second collapse would apply their matrices twice; LoadMesh
// frees them right after.
MeshPtr TMesh::CollapseAnimMesh(MeshPtr mesh)
{
    if (freed) return mesh;
    if (!mesh) mesh = NewBare();
    TransformMesh(mat);
    AddMesh(mesh);
    return CollapseChildren(shared_from_this(), mesh);
}

MeshPtr TMesh::CollapseChildren(const EntityPtr& entity, const MeshPtr& mesh)
{
    if (!entity) return mesh;
    for (const EntityPtr& c : entity->child_list) {
        if (auto m = std::dynamic_pointer_cast<TMesh>(c)) {
            // Each child is placed by its own mat alone; nothing is accumulated from the parents
            // on the way down.
            m->TransformMesh(m->mat);
            m->AddMesh(mesh);
        }
        // Runs for non-mesh nodes as well, so meshes beneath a bone or pivot are still found.
        CollapseChildren(c, mesh);
    }
    return mesh;
}

} // namespace e3d
