/*
 * Derives normals and bounds from a mesh's public lists. Neither result follows later edits:
 * normals stay as last computed until RecalculateNormals runs again, while GetBounds scans the
 * vertices on each call.
 */
#include "platform/mesh.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uvs.clear();
    normals.clear();
}

void Mesh::RecalculateNormals() {
    // Starting from zero matters, since the loop below only adds.
    normals.assign(vertices.size(), Vector3::Zero());
    const size_t count = vertices.size();
    int skipped = 0;
    // One or two leftover indices at the end form no triangle and are ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const auto inside = [count](int i) { return i >= 0 && static_cast<size_t>(i) < count; };
        // Checked before any vertex is read, so a bad triangle adds to none of its corners.
        if (!inside(a) || !inside(b) || !inside(c)) {
            ++skipped;
            continue;
        }
        // The cross product's length is twice the area: the weighting comes for free.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals)
        if (n.LengthSquared() > 0) n = n.Normalized();
    // One message with the total, however many triangles were skipped.
    if (skipped > 0)
        Log::Error("Mesh \"" + name + "\": " + std::to_string(skipped) +
                   " triangle(s) name vertices it does not have and were left out of its normals");
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex, not from zero, keeps the origin out of the box unless the
    // vertices span it.
    Bounds box{vertices.front(), vertices.front()};
    for (const Vector3& v : vertices) {
        box.min = {std::min(box.min.x, v.x), std::min(box.min.y, v.y), std::min(box.min.z, v.z)};
        box.max = {std::max(box.max.x, v.x), std::max(box.max.y, v.y), std::max(box.max.z, v.z)};
    }
    return box;
}

}  // namespace engine
