#pragma once
// A mesh's triangles in a tree of boxes: every inner node has two children,
// every leaf at most 16 triangles. Queries visit only the leaves whose boxes
// overlap the query box.
#include "engine3d/collision/geom.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace e3d::col {

struct Collision;
struct Transform;
struct Line;

struct Triangle {
    int surface = 0;    // 1-based number of the surface it came from
    int verts[3] = {};  // indices into the collider's vertex list
    int index = 0;      // 0-based number within its surface
};

// What the engine collects from a mesh's surfaces before building a tree.
struct MeshInfo {
    std::vector<Triangle> tris;
    std::vector<Vector> verts;
};

class MeshCollider {
public:
    static constexpr int kMaxLeafTriangles = 16;

    struct Node {
        Box box;
        std::unique_ptr<Node> left, right;
        std::vector<int> triangles;   // leaves only
        bool leaf() const { return !left; }
    };

    MeshCollider(const std::vector<Vector>& verts, const std::vector<Triangle>& tris);

    const std::vector<Vector>& vertices() const { return verts_; }
    const std::vector<Triangle>& triangles() const { return tris_; }
    const Node* root() const { return root_.get(); }
    const std::vector<const Node*>& leaves() const { return leaves_; }

    // Walks the tree: a node whose box misses the query box is skipped; an
    // inner node visits its left child, then its right; each leaf reached
    // goes to the test. True when any leaf test said so.
    bool Descend(const Box& query, const std::function<bool(const Node& leaf)>& test) const;

    // The polygon test of a swept sphere against this mesh placed by t: the
    // query box (the line's box widened by the radius, taken into the mesh's
    // space) picks the leaves; a triangle whose own box overlaps it is moved
    // by t and tested. A contact names the triangle's surface and index.
    bool collide(const Line& line, float radius, const Transform& t, Collision& coll) const;

    // The box of one triangle's vertices.
    Box TriangleBox(int tri) const;

private:
    std::unique_ptr<Node> CreateNode(std::vector<int>& list, const std::vector<Vector>& centres);
    std::unique_ptr<Node> CreateLeaf(std::vector<int>& list);
    Box NodeBox(const std::vector<int>& list) const;
    bool DescendNode(const Node* n, const Box& query, const std::function<bool(const Node&)>& test) const;

    std::vector<Vector> verts_;
    std::vector<Triangle> tris_;
    std::unique_ptr<Node> root_;
    std::vector<const Node*> leaves_;
};

} // namespace e3d::col
