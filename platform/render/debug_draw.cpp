/*
 * Keeps two file-level lists of debug shapes, each stamped on arrival with the unscaled time at
 * which it expires. The draw calls do nothing while recording is off, and expired shapes stay
 * listed until Prune is called.
 */
#include "platform/render/debug_draw.h"

#include <algorithm>

#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace platform {

namespace {

bool enabled = false;
std::vector<DebugDraw::Line> lines;
std::vector<DebugDraw::Sphere> spheres;

double Now() { return World::Current().time().unscaledTime; }

}  // namespace

KELDRATH_STATIC_RESET(DebugDraw) {
    enabled = false;
    lines.clear();
    spheres.clear();
}

void DebugDraw::SetEnabled(bool on) noexcept {
    enabled = on;
    // Switching off also drops what was recorded, so readers of the lists see no stale shapes.
    if (!on) Clear();
}

bool DebugDraw::Enabled() noexcept { return enabled; }

void DebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    if (!enabled) return;
    // A negative duration expires like 0, though the stored duration keeps the value passed in.
    lines.push_back({from, to, color, duration, Now() + std::max(0.0f, duration)});
}

void DebugDraw::DrawSphere(const Vector3& center, float radius, const Color& color, float duration) {
    if (!enabled) return;
    spheres.push_back({center, radius, color, duration, Now() + std::max(0.0f, duration)});
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() noexcept { return lines; }
const std::vector<DebugDraw::Sphere>& DebugDraw::Spheres() noexcept { return spheres; }

void DebugDraw::Prune(double now) {
    // The comparison is strict: a zero-duration line drawn at time 2.0 survives Prune(2.0) and
    // goes at the first later time.
    std::erase_if(lines, [now](const Line& l) { return l.until < now; });
    std::erase_if(spheres, [now](const Sphere& s) { return s.until < now; });
}

void DebugDraw::Clear() noexcept {
    lines.clear();
    spheres.clear();
}

}  // namespace platform
