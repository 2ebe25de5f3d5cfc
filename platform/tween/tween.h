#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/tween/path_options.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/sequence_handle.h"
#include "platform/tween/tween_handle.h"

namespace platform {

class Transform;

// Starts tweens in the current world. Each starts playing at once (from the
// tween step of its update type) and takes its start value when it first runs,
// after its delay:
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
// Transform tweens target their transform (for Tween::Kill(&transform)) and stop
// writing once it is destroyed; link them with SetLink to tie them to an object.
// Other animated types (images, labels, groups, materials, lights, a camera's
// field of view) wrap To/Fade/Color in one line and SetTarget(this) so they can
// be killed by target; a component or object target also stops the tween once
// it is destroyed.
class Tween {
public:
    // Position: world (Move) or local (LocalMove); one axis with X/Y/Z.
    static TweenHandle Move(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static TweenHandle MoveX(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle MoveY(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle MoveZ(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMove(Transform& t, const Vector3& to, float duration, bool snapping = false);
    static TweenHandle LocalMoveX(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMoveY(Transform& t, float to, float duration, bool snapping = false);
    static TweenHandle LocalMoveZ(Transform& t, float to, float duration, bool snapping = false);

    // Rotation to Euler angles (degrees) or a quaternion, world or local.
    static TweenHandle Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle Rotate(Transform& t, const Quaternion& to, float duration);
    static TweenHandle LocalRotate(Transform& t, const Vector3& euler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& t, const Quaternion& to, float duration);
    // Turns to face a world point (taken when the tween starts).
    static TweenHandle LookAt(Transform& t, const Vector3& worldPoint, float duration,
                              const Vector3& up = Vector3::Up());

    // Local scale.
    static TweenHandle Scale(Transform& t, const Vector3& to, float duration);
    static TweenHandle Scale(Transform& t, float to, float duration);
    static TweenHandle ScaleX(Transform& t, float to, float duration);
    static TweenHandle ScaleY(Transform& t, float to, float duration);
    static TweenHandle ScaleZ(Transform& t, float to, float duration);

    // A push by `punch` that swings back and settles on the start value.
    // vibrato: swings per second; elasticity 0..1: how far it swings past the start.
    static TweenHandle PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1, bool snapping = false);
    static TweenHandle PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    // Euler degrees.
    static TweenHandle PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1);

    // Random offsets within `strength` per axis that end on the start value.
    // vibrato: direction changes per second; randomness 0..180: spread of each
    // change away from straight back; fadeOut shrinks them toward the end.
    static TweenHandle ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);

    // Hops to `end` (world or local) in `numJumps` arcs of `jumpPower` height.
    static TweenHandle Jump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                            bool snapping = false);
    static TweenHandle LocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                                 bool snapping = false);

    // Through `waypoints` from the current position, at even speed.
    static TweenHandle Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});
    static TweenHandle LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                                 PathOptions options = {});

    // Any value through a getter (read at the start) and a setter. The value's
    // type is the getter's, whatever the end literal: To(getFloat, setFloat, 1, d)
    // tweens a float.
    template <class G, class S, class E>
        requires std::invocable<G&> && (!std::is_void_v<std::invoke_result_t<G&>>)
    static TweenHandle To(G getter, S setter, E end, float duration) {
        using V = std::remove_cvref_t<std::invoke_result_t<G&>>;
        return To(std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter)),
                  static_cast<V>(end), duration);
    }
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
    static TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
    static TweenHandle To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                          float duration);
    static TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                          Quaternion end, float duration);
    static TweenHandle To(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                          platform::Color end, float duration);
    // A punch or shake of any 3-vector (the setter gets start + offset).
    static TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                             const Vector3& strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // A float from `from` to `to`, with no target.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Only the alpha; the colour is read again at each step so other changes to it stay.
    static TweenHandle Fade(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                            float alpha, float duration);
    static TweenHandle Color(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                             platform::Color end, float duration);
    // Typewriter: reveals `end` character by character (UTF-8 aware), replacing
    // the text read at the start. With richText, <tags> appear whole and take no time.
    static TweenHandle Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                            std::string end, float duration, bool richText = true);

    // A call after `delay` seconds (real time unless told otherwise).
    static SequenceHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    static SequenceHandle Sequence();

    // Top-level tweens by target (the transform for transform tweens).
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    [[nodiscard]] static bool IsTweening(const void* target);
};

}  // namespace platform
