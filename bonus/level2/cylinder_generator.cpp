/*
 * Turns a list of points into a tube mesh. CreateMesh asks CalcNormals for a tangent and a normal
 * at each point, sets a ring of vertices across the tangent and joins neighbouring rings with two
 * triangles per side; the ends stay open. The working lists are static and shared by all calls, so
 * builds must not overlap, and the frames CalcNormals returns last only until its next call.
 */
#include "bonus/level2/cylinder_generator.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/render/mesh.h"

namespace BonusLevel2 {

namespace {

using platform::Vector3;

std::vector<Vector3>& Vertices() {
    static std::vector<Vector3> list;
    return list;
}
std::vector<std::int32_t>& Indices() {
    static std::vector<std::int32_t> list;
    return list;
}
// sin and cos of each ring vertex's angle, for the last ring size asked.
std::vector<std::pair<float, float>>& Ring(int u) {
    // Rebuilt only when the ring size changes. A size of 4 gives the pairs (0, 1), (1, 0), (0, -1)
    // and (-1, 0), up to rounding.
    static std::vector<std::pair<float, float>> ring;
    if (static_cast<int>(ring.size()) != u) {
        ring.clear();
        constexpr float kTwoPi = 6.28318530718f;
        for (int k = 0; k < u; ++k) {
            const float theta = static_cast<float>(k) / static_cast<float>(u) * kTwoPi;
            ring.emplace_back(std::sin(theta), std::cos(theta));
        }
    }
    return ring;
}
std::vector<CylinderGenerator::PathVertex>& Frames() {
    static std::vector<CylinderGenerator::PathVertex> list;
    return list;
}

Vector3 Normalized(Vector3 v) {
    CylinderGenerator::CustomNormalize(v);
    return v;
}

// X reflected in the plane through the origin normal to D (dd = D·D).
Vector3 Reflect(const Vector3& x, const Vector3& d, float dd) {
    // Needs dd above zero. For d = (0, 0, 2) and x = (0, 1, 3), dd is 4 and the result is (0, 1,
    // -3): the part along d changes sign, the rest stays.
    return x - d * (2.0f / dd * Vector3::Dot(d, x));
}

}  // namespace

void CylinderGenerator::CustomNormalize(Vector3& v) noexcept {
    const float length = v.Magnitude();
    // The zero is exact, and CalcNormals relies on that to find tangents without a direction.
    v = length > 0.00001f ? v / length : Vector3{};
}

const std::vector<CylinderGenerator::PathVertex>& CylinderGenerator::CalcNormals(const std::vector<Vector3>& points) {
    std::vector<PathVertex>& frames = Frames();
    frames.clear();
    const std::size_t n = points.size();
    if (n == 0) return frames;
    frames.resize(n);
    // An inner tangent adds the unit directions of both its segments, so a long segment weighs no
    // more than a short one. Where the rope folds straight back they cancel out, and the passes
    // below fill the gap.
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 t;
        if (n == 1)
            t = Vector3::Forward();
        else if (i == 0)
            t = points[1] - points[0];
        else if (i == n - 1)
            t = points[i] - points[i - 1];
        else
            t = Normalized(points[i + 1] - points[i]) + Normalized(points[i] - points[i - 1]);
        frames[i].tangent = Normalized(t);
    }
    // Where points coincide the tangent has no direction: it takes its
    // neighbour's, and a rope of one place runs forward.
    for (std::size_t i = 1; i < n; ++i)
        if (frames[i].tangent.SqrMagnitude() == 0) frames[i].tangent = frames[i - 1].tangent;
    // The forward pass cannot fill zeros at the start of the list, so this one fills them from
    // behind. The condition lowers i before the body runs, which therefore goes from n - 2 down to
    // 0.
    for (std::size_t i = n - 1; i-- > 0;)
        if (frames[i].tangent.SqrMagnitude() == 0) frames[i].tangent = frames[i + 1].tangent;
    // Still zero after both passes means that no point had a direction.
    if (frames[0].tangent.SqrMagnitude() == 0)
        for (auto& f : frames) f.tangent = Vector3::Forward();
    // r is the reference carried along the rope, and its first value sets the roll of the first
    // ring. For a rope along +z it is up, which gives the normal (1, 0, 0).
    Vector3 r = Vector3::Dot(frames[0].tangent, Vector3::Up()) > 0.5f ? Vector3::Back() : Vector3::Up();
    frames[0].normal = Normalized(Vector3::Cross(r, frames[0].tangent));
    for (std::size_t i = 1; i < n; ++i) {
        const Vector3 d = points[i] - points[i - 1];
        const float dd = Vector3::Dot(d, d);
        // Coincident points would divide by zero: the frame carries over.
        if (dd < 1e-12f) {
            frames[i].normal = frames[i - 1].normal;
            continue;
        }
        // Double reflection: the first mirror carries r and the previous tangent across the
        // segment, the second turns the carried tangent onto this point's own. The rings then
        // follow bends without added twist. On a straight run along z the two mirrors cancel and
        // an upward r stays up.
        const Vector3 rl = Reflect(r, d, dd);
        const Vector3 tl = Reflect(frames[i - 1].tangent, d, dd);
        const Vector3 e = frames[i].tangent - tl;
        const float ee = Vector3::Dot(e, e);
        // When the carried tangent already matches, e is too short to mirror in and the first
        // reflection is enough.
        if (ee >= 1e-12f) r = rl - e * (2.0f / ee * Vector3::Dot(e, rl));
        else r = rl;
        frames[i].normal = Normalized(Vector3::Cross(r, frames[i].tangent));
    }
    return frames;
}

void CylinderGenerator::CreateMesh(std::shared_ptr<platform::Mesh>& mesh, const std::vector<Vector3>& points,
                                   int resolutionU, float thickness) {
    std::vector<Vector3>& vertices = Vertices();
    std::vector<std::int32_t>& indices = Indices();
    vertices.clear();
    indices.clear();
    const int u = resolutionU < 3 ? 3 : resolutionU;
    const std::vector<PathVertex>& frames = CalcNormals(points);
    const auto& ring = Ring(u);
    const std::size_t n = points.size();
    const auto su = static_cast<std::size_t>(u);
    vertices.resize(n * su);
    for (std::size_t i = 0; i < n; ++i) {
        // Thickness is the tube's radius: 0.03 makes a rope 0.06 across.
        const Vector3 nr = frames[i].normal * thickness;
        const Vector3 b = Normalized(Vector3::Cross(frames[i].normal, frames[i].tangent)) * thickness;
        Vector3* out = vertices.data() + i * su;
        for (std::size_t k = 0; k < su; ++k) out[k] = points[i] + nr * ring[k].first + b * ring[k].second;
    }
    // The test keeps the unsigned n - 1 from wrapping when there are no points; a single point
    // makes a ring but no triangles.
    indices.resize(n > 1 ? (n - 1) * su * 6 : 0);
    std::int32_t* tri = indices.data();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t k = 0; k < su; ++k) {
            const auto a = static_cast<std::int32_t>(i * su + k);
            // The last side wraps to the first vertex of its ring. With u = 4, i = 1 and k = 3 the
            // corners are a = 7, bi = 4, c = 11 and d = 8.
            const auto bi = static_cast<std::int32_t>(i * su + (k + 1) % su);
            const std::int32_t c = a + u, d = bi + u;
            *tri++ = a;
            *tri++ = bi;
            *tri++ = c;
            *tri++ = bi;
            *tri++ = d;
            *tri++ = c;
        }
    if (!mesh) {
        mesh = std::make_shared<platform::Mesh>();
        mesh->MarkDynamic();
    } else {
        mesh->Clear();
    }
    // The mesh takes the filled lists and leaves its old ones to be refilled
    // next time: both keep their room, nothing is copied.
    mesh->vertices.swap(vertices);
    mesh->triangles.swap(indices);
    // Works on the lists just swapped in, so it has to come last.
    mesh->RecalculateNormals();
}

}  // namespace BonusLevel2
