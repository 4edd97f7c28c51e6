/*
 * Sorts a mesh's triangles into a tree of boxes and uses it to limit which ones a swept sphere is
 * tested against. The constructor builds the tree once in the mesh's own space, halving the list
 * along its longest side. For each query, collide brings the sweep's box into that space, Descend
 * finds the leaves it overlaps, and their triangles are moved out for the exact test. The tree is
 * therefore independent of where the mesh is placed.
 */
#include "engine3d/collision/mesh_collider.h"

#include "engine3d/collision/collision.h"

#include <algorithm>

namespace e3d::col {

// Vertex indices are used unchecked here, so they must be within the list. The centres serve only
// as sorting keys and are discarded after the build.
MeshCollider::MeshCollider(const std::vector<Vector>& verts, const std::vector<Triangle>& tris)
    : verts_(verts), tris_(tris)
{
    std::vector<Vector> centres;
    centres.reserve(tris_.size());
    for (const Triangle& t : tris_)
        centres.push_back((verts_[size_t(t.verts[0])] + verts_[size_t(t.verts[1])] + verts_[size_t(t.verts[2])]) /
                          3.0f);
    std::vector<int> all(tris_.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    // An empty mesh still gets a root: a leaf whose box stays inverted at infinity and overlaps
    // nothing, so queries return false.
    root_ = CreateNode(all, centres);
}

Box MeshCollider::TriangleBox(int tri) const
{
    Box box;
    for (int v : tris_[size_t(tri)].verts) box.update(verts_[size_t(v)]);
    return box;
}

Box MeshCollider::NodeBox(const std::vector<int>& list) const
{
    Box box;
    for (int t : list)
        for (int v : tris_[size_t(t)].verts) box.update(verts_[size_t(v)]);
    return box;
}

std::unique_ptr<MeshCollider::Node> MeshCollider::CreateLeaf(std::vector<int>& list)
{
    auto node = std::make_unique<Node>();
    node->box = NodeBox(list);
    node->triangles = list;
    // The list only borrows the node. Moving the unique_ptr to the parent leaves the node's
    // address unchanged, so the pointer lasts as long as the tree.
    leaves_.push_back(node.get());
    return node;
}

std::unique_ptr<MeshCollider::Node> MeshCollider::CreateNode(std::vector<int>& list, const std::vector<Vector>& centres)
{
    if (list.size() <= size_t(kMaxLeafTriangles)) return CreateLeaf(list);
    auto node = std::make_unique<Node>();
    node->box = NodeBox(list);
    const float dx = node->box.width(), dy = node->box.height(), dz = node->box.depth();
    float m = dy > dx ? dy : dx;
    m = dz > m ? dz : m;
    // y wins every tie with the largest extent, then z.
    const int axis = (m == dy) ? 1 : (m == dz) ? 2 : 0;
    const auto key = [&](int t) {
        const Vector& c = centres[size_t(t)];
        return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
    };
    // Equal keys keep their order, so the same input gives the same tree.
    std::stable_sort(list.begin(), list.end(), [&](int l, int r) { return key(l) < key(r); });
    // Splitting by count leaves both halves non-empty even when all the centres coincide, so the
    // recursion ends. 33 triangles give 16, a leaf, and 17, which splits again into 8 and 9.
    const size_t half = list.size() / 2;
    std::vector<int> lo(list.begin(), list.begin() + long(half));
    std::vector<int> hi(list.begin() + long(half), list.end());
    node->left = CreateNode(lo, centres);
    node->right = CreateNode(hi, centres);
    return node;
}

bool MeshCollider::collide(const Line& line, float radius, const Transform& t, Collision& coll) const
{
    if (!root_) return false;
    Box query = LineBox(line);
    query.expand(radius);
    // The general inverse is needed because the transform may scale. The result encloses all eight
    // moved corners, so turning can only enlarge it and no candidate is lost.
    query = (-t) * query;
    return Descend(query, [&](const Node& leaf) {
        bool hit = false;
        for (int tri : leaf.triangles) {
            if (!TriangleBox(tri).overlaps(query)) continue;
            const Triangle& tr = tris_[size_t(tri)];
            // The test runs on placed triangles because an uneven scale would distort the sphere
            // in the mesh's space.
            const Vector a = t * verts_[size_t(tr.verts[0])];
            const Vector b = t * verts_[size_t(tr.verts[1])];
            const Vector c = t * verts_[size_t(tr.verts[2])];
            if (triangleCollide(line, radius, a, b, c, coll)) {
                // Written only after an accepted contact, so surface and index stay matched to the
                // time and normal held.
                coll.surface = tr.surface;
                coll.index = tr.index;
                hit = true;
            }
        }
        return hit;
    });
}

bool MeshCollider::Descend(const Box& query, const std::function<bool(const Node&)>& test) const
{
    return DescendNode(root_.get(), query, test);
}

bool MeshCollider::DescendNode(const Node* n, const Box& query, const std::function<bool(const Node&)>& test) const
{
    if (!n || !n->box.overlaps(query)) return false;
    if (n->leaf()) return test(*n);
    // Both sides are visited before the results are joined, since the right child may hold an
    // earlier contact than the left.
    const bool l = DescendNode(n->left.get(), query, test);
    const bool r = DescendNode(n->right.get(), query, test);
    return l || r;
}

} // namespace e3d::col
