/*
 * Moves the ring between points as a coroutine that asks RingAt for each frame's position. Only
 * one move runs at a time.
 */
#include "world_map/regions/map_select_ring.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/core/world.h"

using platform::Vector3;

void mapSelectRing::SetRingPosition(const Vector3& position) {
    // A move still running would overwrite this position on its next frame.
    if (moving_) StopCoroutine(moving_);
    moving_ = {};
    transform().SetPosition(position);
}

Vector3 mapSelectRing::RingAt(const Vector3& from, const Vector3& to, float time, float elapsed) {
    // Returning here also keeps a zero time away from the divisions below.
    if (elapsed >= time) return to;
    const float half = time / 2;
    const Vector3 down{0, 1, 0};
    // In a 2 s move between points at height 0, the ring is at -0.5 after 0.5 s, switches to the
    // new point at -1 after 1 s and is back at -0.5 after 1.5 s.
    if (elapsed < half) return Vector3::Lerp(from, from - down, std::clamp(elapsed / half, 0.0f, 1.0f));
    return Vector3::Lerp(to - down, to, std::clamp((elapsed - half) / (time - half), 0.0f, 1.0f));
}

platform::Routine mapSelectRing::MoveRing(Vector3 from, Vector3 to, float time) {
    transform().SetPosition(from);
    float elapsed = 0;
    while (elapsed < time) {
        co_await platform::NextFrame();
        elapsed += world().time().deltaTime;
        transform().SetPosition(RingAt(from, to, time, elapsed));
    }
    transform().SetPosition(to);
    moving_ = {};
}

void mapSelectRing::MoveRingBetweenPoints(const Vector3& from, const Vector3& to, float time) {
    if (moving_) StopCoroutine(moving_);
    moving_ = StartCoroutine(MoveRing(from, to, time));
}
