#pragma once
// Meshes: triangles over shared vertices, as renderers show them and the game builds or reshapes them at run
// time (the guard's view cone, the tent cloth). A mesh is an asset held by std::shared_ptr; the renderers
// that show it and the code that rewrites it share one.
//
// Triangles are three vertex indices each, wound clockwise as seen from the front (left-handed), so that
// Cross(b - a, c - a) points out of the front face.

#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace engine {

// An axis-aligned box, from its lowest corner to its highest.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    constexpr bool operator==(const Bounds&) const = default;
};

class Mesh {
  public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // One per vertex, or empty.
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Empties every list; the name stays.
    void Clear();
    // One unit normal per vertex: the sum of the front normals of the triangles that use it, each weighted by
    // the triangle's area. A vertex no triangle uses gets the zero vector. A triangle naming a vertex that is
    // not there is left out, with an error logged.
    void RecalculateNormals();
    // The box around the vertices as they are now; zero size at the origin for a mesh without vertices.
    Bounds GetBounds() const;
};

}  // namespace engine
