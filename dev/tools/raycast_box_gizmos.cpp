/*
 * Builds oriented boxes and sends their edges to the debug-draw list. A Box stores four front
 * corners relative to its origin and derives the back ones, so rotating it touches only the stored
 * four. The drawing calls end in the DrawBox overload that takes a Box; the cast drawings first
 * move the centre along a normalised direction. No state is kept between calls.
 */
#include "dev/tools/raycast_box_gizmos.h"

#include "platform/render/debug_draw.h"

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

// A direction shorter than this counts as none.
constexpr float kMinDirection = 0.00001f;

// The zero vector returned for a tiny direction makes a cast drawing stay at its origin instead of
// dividing by a length near zero.
Vector3 Normalised(const Vector3& v) { return v.Magnitude() < kMinDirection ? Vector3{} : v.Normalized(); }

}  // namespace

RaycastBoxGizmos::Box::Box(const Vector3& o, const Vector3& h, const Quaternion& orientation) : Box(o, h) {
    Rotate(orientation);
}

// Front is the side of negative z. Half extents {1, 2, 3} give a front top left corner of {-1, 2,
// -3}, and the back bottom right one mirrors it as {1, -2, 3}.
RaycastBoxGizmos::Box::Box(const Vector3& o, const Vector3& h)
    : localFrontTopLeft{-h.x, h.y, -h.z},
      localFrontTopRight{h.x, h.y, -h.z},
      localFrontBottomLeft{-h.x, -h.y, -h.z},
      localFrontBottomRight{h.x, -h.y, -h.z},
      origin(o) {}

void RaycastBoxGizmos::Box::Rotate(const Quaternion& orientation) {
    // The empty pivot is the box's own centre, since the corners are stored relative to origin;
    // origin itself does not move.
    localFrontTopLeft = RotatePointAroundPivot(localFrontTopLeft, {}, orientation);
    localFrontTopRight = RotatePointAroundPivot(localFrontTopRight, {}, orientation);
    localFrontBottomLeft = RotatePointAroundPivot(localFrontBottomLeft, {}, orientation);
    localFrontBottomRight = RotatePointAroundPivot(localFrontBottomRight, {}, orientation);
}

Vector3 RaycastBoxGizmos::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot,
                                                 const Quaternion& rotation) {
    // With pivot {1, 0, 0}, the point {2, 0, 0} turned 180 degrees about y becomes the offset {-1,
    // 0, 0} and ends at {0, 0, 0}.
    return pivot + rotation * (point - pivot);
}

void RaycastBoxGizmos::DrawBox(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation,
                               const Color& color, float duration) {
    DrawBox(Box(origin, halfExtents, orientation), color, duration);
}

void RaycastBoxGizmos::DrawBox(const Box& b, const Color& color, float duration) {
    auto line = [&](const Vector3& p, const Vector3& q) { platform::DebugDraw::DrawLine(p, q, color, duration); };
    line(b.frontTopLeft(), b.frontTopRight());
    line(b.frontTopRight(), b.frontBottomRight());
    line(b.frontBottomRight(), b.frontBottomLeft());
    line(b.frontBottomLeft(), b.frontTopLeft());
    line(b.backTopLeft(), b.backTopRight());
    line(b.backTopRight(), b.backBottomRight());
    line(b.backBottomRight(), b.backBottomLeft());
    line(b.backBottomLeft(), b.backTopLeft());
    line(b.frontTopLeft(), b.backTopLeft());
    line(b.frontTopRight(), b.backTopRight());
    line(b.frontBottomRight(), b.backBottomRight());
    line(b.frontBottomLeft(), b.backBottomLeft());
}

void RaycastBoxGizmos::DrawBoxCastBox(const Vector3& origin, const Vector3& halfExtents,
                                      const Quaternion& orientation, const Vector3& direction, float distance,
                                      const Color& color, float duration) {
    const Box start(origin, halfExtents, orientation);
    // Both boxes share one orientation, since a box cast slides without turning. The length of
    // direction does not matter: {0, 0, 5} with distance 3 puts the end 3 units along z.
    const Box end(origin + Normalised(direction) * distance, halfExtents, orientation);
    auto line = [&](const Vector3& p, const Vector3& q) { platform::DebugDraw::DrawLine(p, q, color, duration); };
    line(start.frontTopLeft(), end.frontTopLeft());
    line(start.frontTopRight(), end.frontTopRight());
    line(start.frontBottomLeft(), end.frontBottomLeft());
    line(start.frontBottomRight(), end.frontBottomRight());
    line(start.backTopLeft(), end.backTopLeft());
    line(start.backTopRight(), end.backTopRight());
    line(start.backBottomLeft(), end.backBottomLeft());
    line(start.backBottomRight(), end.backBottomRight());
    DrawBox(start, color, duration);
    DrawBox(end, color, duration);
}

void RaycastBoxGizmos::DrawBoxCastOnHit(const Vector3& origin, const Vector3& halfExtents,
                                        const Quaternion& orientation, const Vector3& direction,
                                        float hitInfoDistance, const Color& color, float duration) {
    // The distance is added to the box centre, so it has to be the length of the sweep, not the
    // distance to the contact point.
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color, duration);
}

Vector3 RaycastBoxGizmos::CastCenterOnCollision(const Vector3& origin, const Vector3& direction,
                                                float hitInfoDistance) {
    return origin + Normalised(direction) * hitInfoDistance;
}
