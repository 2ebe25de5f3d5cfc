/*
 * Ages a trail and extends it once per LateUpdate.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/world.h"

namespace platform {

void TrailRenderer::LateUpdate() {
    const float now = world().time().time;
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    // Expiry runs before this check, so a trail that stopped emitting still shrinks away.
    if (!emitting) return;
    const Vector3 here = transform().position();
    // Distance is measured from the last kept point, so slow movement adds up until it counts.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

}  // namespace platform
