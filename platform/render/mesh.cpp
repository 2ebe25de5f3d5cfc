/*
 * Rebuilds vertex normals by adding up face normals and normalizing the sums.
 */
#include "platform/render/mesh.h"

namespace platform {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    const std::size_t n = vertices.size();
    // Leftover indices that do not make a full triangle are skipped.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(triangles[t]);
        const auto b = static_cast<std::size_t>(triangles[t + 1]);
        const auto c = static_cast<std::size_t>(triangles[t + 2]);
        // Negative indices became huge values in the cast, so this one test rejects them too.
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the triangle's area, so larger faces weigh more in
        // the sum.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& v : normals) v = v.Normalized();
}

}  // namespace platform
