/*
 * Builds the tweens that callers start. Most factories get a registered Tweener from NewTweener
 * and give it closures: setup reads the start value, apply writes the value for an eased progress,
 * and measure, where present, gives the size of the change. The closures share one heap-allocated
 * state, so setup must run before apply and measure. Because the start is read in setup and not at
 * creation, a tween that waits begins from wherever its target is by then. Transform factories
 * also call Guard, while the getter and setter factories leave lifetime to the caller.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/sequence_tweener.h"
#include "platform/tween/tween_path.h"
#include "platform/tween/tween_value.h"
#include "platform/tween/tweener.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// Applies the manager's defaults and registers the tweener before its closures exist, so each
// builder has to install them before returning. A negative duration becomes 0.
std::shared_ptr<Tweener> NewTweener(float duration) {
    Tweens& m = Tweens::Current();
    auto t = std::make_shared<Tweener>();
    t->duration = std::max(0.0f, duration);
    t->ease = m.defaultEase;
    t->loopType = m.defaultLoopType;
    t->autoKill = m.defaultAutoKill;
    m.Add(t);
    return t;
}

// Transform tweens target their transform and stop once it is gone.
void Guard(Tweener& tw, Transform& t) {
    tw.guard = Ref<Object>(&t);
    tw.hasGuard = true;
    tw.guardOwner = &t.gameObject();
    // The transform's address serves as the target, the kind of key that Kill, Pause and
    // IsTweening take.
    tw.target = &t;
}

// Rounds halves away from zero on each axis: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// The general builder behind To and most transform tweens. TweenValue<T> supplies the arithmetic,
// so one body serves numbers, vectors, colours and rotations. An empty getter starts from T{}, and
// an empty setter is skipped.
template <class T>
std::shared_ptr<Tweener> ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto tw = NewTweener(duration);
    struct State {
        T start{};
        T end{};
        T change{};
    };
    // Held by shared_ptr because std::function copies its closure; every copy must see the start
    // that setup stored.
    auto s = std::make_shared<State>();
    s->end = end;
    tw->setup = [s, getter = std::move(getter)](Tweener& t) {
        s->start = getter ? getter() : T{};
        // A relative end is an offset until now. The change is computed afterwards, from the
        // absolute end.
        if (t.relative) s->end = TweenValue<T>::Add(s->start, s->end);
        s->change = TweenValue<T>::Change(s->start, s->end);
        return true;
    };
    tw->apply = [s, setter = std::move(setter)](Tweener&, float e, int loops) {
        T v = TweenValue<T>::Lerp(s->start, s->end, e);
        // Adds one whole change per finished loop on top of the interpolated value, so a looping
        // tween can carry on from where it ended.
        if (loops != 0) v = TweenValue<T>::Add(v, TweenValue<T>::Repeat(s->change, loops));
        if (setter) setter(v);
    };
    tw->measure = [s](Tweener&) { return TweenValue<T>::Size(s->change); };
    return tw;
}

template <class T>
TweenHandle TransformValue(Transform& t, std::function<T()> getter, std::function<void(T)> setter, T end,
                           float duration) {
    auto tw = ValueTween<T>(std::move(getter), std::move(setter), end, duration);
    Guard(*tw, t);
    return TweenHandle(tw);
}

enum class Axis { X, Y, Z };

// Returns a reference into v, so v must outlive its use; the callers below pass a local copy of
// the vector.
float& AxisOf(Vector3& v, Axis a) { return a == Axis::X ? v.x : (a == Axis::Y ? v.y : v.z); }

// Tweens one coordinate as a float, leaving the other two to whoever else drives them.
TweenHandle MoveAxis(Transform& t, Axis axis, float to, float duration, bool snapping, bool local) {
    Transform* tr = &t;
    return TransformValue<float>(
        t,
        [tr, axis, local] {
            Vector3 p = local ? tr->localPosition() : tr->position();
            return AxisOf(p, axis);
        },
        [tr, axis, local, snapping](float v) {
            // The whole position is read again at each step. That lets MoveX and MoveY run
            // together on one transform; a stored vector would undo the other tween's work.
            Vector3 p = local ? tr->localPosition() : tr->position();
            AxisOf(p, axis) = snapping ? std::round(v) : v;
            local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
        },
        to, duration);
}

TweenHandle ScaleAxis(Transform& t, Axis axis, float to, float duration) {
    Transform* tr = &t;
    return TransformValue<float>(
        t,
        [tr, axis] {
            Vector3 s = tr->localScale();
            return AxisOf(s, axis);
        },
        [tr, axis](float v) {
            // Read again at each step for the same reason as in MoveAxis: other axes may be
            // changing meanwhile.
            Vector3 s = tr->localScale();
            AxisOf(s, axis) = v;
            tr->SetLocalScale(s);
        },
        to, duration);
}

// Has two paths. FastBeyond360 interpolates the angles as a plain vector, so 720 degrees is a real
// distance; the other mode interpolates between two quaternions, where whole turns cancel out.
TweenHandle RotateEuler(Transform& t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    Transform* tr = &t;
    // get and set hold the choice between local and world space, so the code below is written once
    // for both.
    auto get = [tr, local] { return local ? tr->localRotation() : tr->rotation(); };
    auto set = [tr, local](const Quaternion& q) { local ? tr->SetLocalRotation(q) : tr->SetRotation(q); };
    if (mode == RotateMode::FastBeyond360) {
        auto tw = ValueTween<Vector3>([get] { return get().EulerAngles(); },
                                      [set](Vector3 e) { set(Quaternion::Euler(e)); }, euler, duration);
        Guard(*tw, t);
        return TweenHandle(tw);
    }
    auto tw = NewTweener(duration);
    struct State {
        Quaternion start, end, change;
    };
    auto s = std::make_shared<State>();
    tw->setup = [s, get, euler](Tweener& w) {
        s->start = get();
        // A relative rotation adds the angles to the start's Euler angles; it does not multiply
        // quaternions.
        s->end = Quaternion::Euler(w.relative ? s->start.EulerAngles() + euler : euler);
        s->change = TweenValue<Quaternion>::Change(s->start, s->end);
        return true;
    };
    tw->apply = [s, set](Tweener&, float e, int loops) {
        // Unclamped, so eases that overshoot turn past the end rotation and come back.
        Quaternion q = Quaternion::SlerpUnclamped(s->start, s->end, e);
        if (loops != 0) q = TweenValue<Quaternion>::Add(q, TweenValue<Quaternion>::Repeat(s->change, loops));
        set(q);
    };
    tw->measure = [s](Tweener&) { return Quaternion::Angle(s->start, s->end); };
    Guard(*tw, t);
    return TweenHandle(tw);
}

// Swings of a punch: positive half-waves full, negative ones scaled by elasticity,
// shrinking to nothing at the end.
float PunchWave(float e, int halfSwings, float elasticity) {
    // With halfSwings 2 and elasticity 0.5, e = 0.25 gives 1 * 0.75 = 0.75, and e = 0.75 gives -1
    // * 0.5 * 0.25 = -0.125. The factor 1 - e makes the wave end at exactly 0.
    e = std::clamp(e, 0.0f, 1.0f);
    float w = std::sin(Mathf::PI * static_cast<float>(halfSwings) * e);
    if (w < 0) w *= std::clamp(elasticity, 0.0f, 1.0f);
    return w * (1 - e);
}

// Converts swings per second into a count for the whole tween: 10 over 0.5 seconds gives 5. The
// minimum of 1 keeps a very short punch from having no movement.
int Swings(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// Every step is the stored start plus an offset, never the current value plus an offset, so errors
// do not build up. The offset is zero at both ends, which is why the loop count is ignored.
std::shared_ptr<Tweener> PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                    const Vector3& punch, float duration, int vibrato, float elasticity) {
    auto tw = NewTweener(duration);
    auto start = std::make_shared<Vector3>();
    const int swings = Swings(vibrato, duration);
    tw->setup = [start, getter = std::move(getter)](Tweener&) {
        *start = getter ? getter() : Vector3::Zero();
        return true;
    };
    tw->apply = [start, setter = std::move(setter), punch, swings, elasticity](Tweener&, float e, int) {
        if (setter) setter(*start + punch * PunchWave(e, swings, elasticity));
    };
    return tw;
}

// Key offsets of a shake: zero at both ends, each turn roughly back the way it
// came, spread by `randomness` degrees, each axis within its strength.
std::vector<Vector3> ShakeKeys(Random& random, int turns, const Vector3& strength, float randomness, bool fadeOut) {
    // One more key than turns, since keys mark the ends of segments. The loop fills only the inner
    // ones, so the first and last stay zero and the shake starts and ends at rest.
    std::vector<Vector3> keys(static_cast<std::size_t>(turns) + 1, Vector3::Zero());
    Vector3 dir = random.OnUnitSphere();
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    for (int i = 1; i < turns; ++i) {
        if (i > 1) {
            // Swing back, turned off the straight line by up to `spread` degrees.
            Vector3 side = random.OnUnitSphere();
            // Removes the part of side that lies along dir, leaving a vector perpendicular to it.
            side = side - dir * Vector3::Dot(side, dir);
            // If the random vector was almost parallel to dir, little is left to normalize, so a
            // cross product supplies a perpendicular. When dir itself points up, that one vanishes
            // too, and the next line uses Right.
            if (side.SqrMagnitude() < 1e-8f) side = Vector3::Cross(dir, Vector3::Up());
            if (side.SqrMagnitude() < 1e-8f) side = Vector3::Cross(dir, Vector3::Right());
            side = side.Normalized();
            const float angle = random.Range(-spread, spread) * Mathf::Deg2Rad;
            // An angle of 0 goes straight back along -dir; at 90 degrees the step is fully
            // sideways.
            dir = (-dir * std::cos(angle) + side * std::sin(angle)).Normalized();
        }
        // With 5 turns the inner keys fade through 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(turns - i) / static_cast<float>(turns) : 1.0f;
        keys[static_cast<std::size_t>(i)] = Vector3::Scale(dir, strength) * fade;
    }
    return keys;
}

// Reads the keys as a broken line over e. With 5 keys, e = 0.6 gives x = 2.4, which is 40 percent
// of the way from key 2 to key 3.
Vector3 SampleKeys(const std::vector<Vector3>& keys, float e) {
    if (keys.size() < 2) return Vector3::Zero();
    const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // The upper limit keeps i + 1 inside the list: at e = 1 the last segment is used with weight
    // 1.
    const auto i = std::min(static_cast<std::size_t>(x), keys.size() - 2);
    return Vector3::LerpUnclamped(keys[i], keys[i + 1], x - static_cast<float>(i));
}

std::shared_ptr<Tweener> ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                    float duration, const Vector3& strength, int vibrato, float randomness,
                                    bool fadeOut) {
    auto tw = NewTweener(duration);
    struct State {
        Vector3 start;
        std::vector<Vector3> keys;
    };
    auto s = std::make_shared<State>();
    // A plain pointer into the current world, used later by setup, so that world must still exist
    // when the tween starts.
    Random* random = &Tweens::Current().world().random();
    // Two turns is the least that leaves an inner key; with one, both keys would be zero and
    // nothing would move. The fraction is cut off, so 3.5 turns become 3.
    const int turns = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    tw->setup = [s, random, turns, strength, randomness, fadeOut, getter = std::move(getter)](Tweener&) {
        s->start = getter ? getter() : Vector3::Zero();
        // The keys are drawn once at setup and then only sampled, so going back to an earlier
        // progress shows the same offset again.
        s->keys = ShakeKeys(*random, turns, strength, randomness, fadeOut);
        return true;
    };
    tw->apply = [s, setter = std::move(setter)](Tweener&, float e, int) {
        if (setter) setter(s->start + SampleKeys(s->keys, e));
    };
    return tw;
}

// Moves in a straight line from start to end and adds equal hops on the y axis.
TweenHandle JumpTween(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                      bool snapping, bool local) {
    Transform* tr = &t;
    auto tw = NewTweener(duration);
    struct State {
        Vector3 start, end, change;
    };
    auto s = std::make_shared<State>();
    const int jumps = std::max(1, numJumps);
    tw->setup = [s, tr, end, local](Tweener& w) {
        s->start = local ? tr->localPosition() : tr->position();
        // For a relative jump, end is an offset: start x of 3 and end x of 2 land at 5.
        s->end = w.relative ? s->start + end : end;
        s->change = s->end - s->start;
        return true;
    };
    tw->apply = [s, tr, jumpPower, jumps, snapping, local](Tweener&, float e, int loops) {
        // Each finished loop moves the whole line on by one change.
        Vector3 p = Vector3::LerpUnclamped(s->start, s->end, e) + s->change * static_cast<float>(loops);
        // Clamped separately from the line above, so an overshooting ease carries the move past
        // its end but adds no extra hop.
        const float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps);
        const float f = hops >= static_cast<float>(jumps) ? 0.0f : hops - std::floor(hops);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so the peak is jumpPower. With
        // 2 jumps, e = 0.25 gives hops = 0.5 and the full height.
        p.y += jumpPower * 4 * f * (1 - f);
        if (snapping) p = Snap(p);
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
    };
    // The straight distance only; the height of the hops is not counted.
    tw->measure = [s](Tweener&) { return s->change.Magnitude(); };
    Guard(*tw, t);
    return TweenHandle(tw);
}

// Follows a path through the waypoints, optionally facing along it and reporting waypoints as they
// are reached.
TweenHandle PathTween(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options, bool local) {
    Transform* tr = &t;
    auto tw = NewTweener(duration);
    struct State {
        TweenPath path;
        int lastWaypoint = -1;
    };
    auto s = std::make_shared<State>();
    // The path is built here because its first point is the transform's position at the start,
    // which makes waypoint index 0 that position.
    tw->setup = [s, tr, local, options, waypoints = std::move(waypoints)](Tweener& w) {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        const Vector3 start = local ? tr->localPosition() : tr->position();
        points.push_back(start);
        // Relative waypoints are each offset from the start, not from the previous waypoint.
        for (const Vector3& p : waypoints) points.push_back(w.relative ? start + p : p);
        s->path = TweenPath(std::move(points), options.type, options.resolution, options.closed);
        return true;
    };
    tw->apply = [s, tr, local, options](Tweener&, float e, int) {
        // A path has no points beyond its ends, so overshooting eases are held at them.
        e = std::clamp(e, 0.0f, 1.0f);
        const Vector3 p = s->path.PointAt(e);
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
        if (options.lookAhead >= 0) {
            // A small minimum, so that a lookAhead of 0 still gives a second point to face.
            const float ahead = std::max(options.lookAhead, 1e-3f);
            Vector3 dir = s->path.PointAt(std::min(1.0f, e + ahead)) - p;
            // At the end of the path the point ahead is the current one, so the direction is taken
            // from a point behind instead.
            if (dir.SqrMagnitude() < 1e-10f) dir = p - s->path.PointAt(std::max(0.0f, e - ahead));
            // Local path points are in the parent's space while SetRotation takes a world
            // rotation, so the direction is converted first.
            if (local && tr->parent()) dir = tr->parent()->TransformDirection(dir);
            // With no usable direction the rotation is left as it was.
            if (dir.SqrMagnitude() > 1e-10f) tr->SetRotation(Quaternion::LookRotation(dir, options.up));
        }
        const int index = s->path.WaypointAt(e);
        if (index == s->lastWaypoint) return;
        const int from = s->lastWaypoint;
        // Stored before the callbacks run, so if one of them causes another apply, that call
        // compares against the new index.
        s->lastWaypoint = index;
        if (!options.onWaypoint) return;
        if (index > from) {
            // A long step may pass several waypoints: going from 1 to 4 reports 2, 3 and 4. Going
            // backward reports only the one arrived at.
            for (int i = from + 1; i <= index; ++i) options.onWaypoint(i);
        } else {
            options.onWaypoint(index);
        }
    };
    tw->measure = [s](Tweener&) { return s->path.Length(); };
    Guard(*tw, t);
    return TweenHandle(tw);
}

// Text helpers: byte length of the UTF-8 sequence starting at `c`.
std::size_t CodePointLength(unsigned char c) {
    // The high bits of the first byte tell the length. A stray continuation byte counts as 1, so
    // loops over malformed text still move forward.
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Length of a <tag> at `i`, or 0 when none starts there.
std::size_t TagLength(const std::string& s, std::size_t i) {
    if (s[i] != '<') return 0;
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        // A second '<' before any '>' means the first was ordinary text: in "a<b<i>" only "<i>" is
        // a tag.
        if (s[j] == '<') return 0;
        if (s[j] == '>') return j - i + 1;
    }
    return 0;
}

// Counts code points, not bytes; with richText, tags take space in the string but not in the
// count.
int VisibleCount(const std::string& s, bool richText) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t tag = richText ? TagLength(s, i) : 0) {
            i += tag;
            continue;
        }
        i += CodePointLength(static_cast<unsigned char>(s[i]));
        ++n;
    }
    return n;
}

// Byte offset after `count` visible characters (tags before the next one included
// only once every character is shown).
std::size_t PrefixBytes(const std::string& s, int count, bool richText) {
    int n = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (const std::size_t tag = richText ? TagLength(s, i) : 0) {
            // For "<b>ab</b>", count 1 stops after 4 bytes with "<b>a", while count 2 goes on
            // through the closing tag to all 9.
            if (n >= count && count < VisibleCount(s, richText)) break;
            i += tag;
            continue;
        }
        if (n >= count) break;
        i += CodePointLength(static_cast<unsigned char>(s[i]));
        ++n;
    }
    // A sequence cut off at the end of the text can push i past it, and substr would throw on such
    // an offset.
    return std::min(i, s.size());
}

}  // namespace

// The closures hold a plain pointer to the transform, here and in the factories below; the guard
// set by TransformValue is what ties the tween to its lifetime.
TweenHandle Tween::Move(Transform& t, const Vector3& to, float duration, bool snapping) {
    Transform* tr = &t;
    return TransformValue<Vector3>(
        t, [tr] { return tr->position(); }, [tr, snapping](Vector3 p) { tr->SetPosition(snapping ? Snap(p) : p); },
        to, duration);
}

TweenHandle Tween::MoveX(Transform& t, float to, float d, bool snap) { return MoveAxis(t, Axis::X, to, d, snap, false); }
TweenHandle Tween::MoveY(Transform& t, float to, float d, bool snap) { return MoveAxis(t, Axis::Y, to, d, snap, false); }
TweenHandle Tween::MoveZ(Transform& t, float to, float d, bool snap) { return MoveAxis(t, Axis::Z, to, d, snap, false); }

TweenHandle Tween::LocalMove(Transform& t, const Vector3& to, float duration, bool snapping) {
    Transform* tr = &t;
    return TransformValue<Vector3>(
        t, [tr] { return tr->localPosition(); },
        [tr, snapping](Vector3 p) { tr->SetLocalPosition(snapping ? Snap(p) : p); }, to, duration);
}

TweenHandle Tween::LocalMoveX(Transform& t, float to, float d, bool snap) {
    return MoveAxis(t, Axis::X, to, d, snap, true);
}
TweenHandle Tween::LocalMoveY(Transform& t, float to, float d, bool snap) {
    return MoveAxis(t, Axis::Y, to, d, snap, true);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float to, float d, bool snap) {
    return MoveAxis(t, Axis::Z, to, d, snap, true);
}

TweenHandle Tween::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, euler, duration, mode, false);
}

// Takes the target as a quaternion, so there is no RotateMode: whole turns cannot be expressed.
TweenHandle Tween::Rotate(Transform& t, const Quaternion& to, float duration) {
    Transform* tr = &t;
    return TransformValue<Quaternion>(
        t, [tr] { return tr->rotation(); }, [tr](Quaternion q) { tr->SetRotation(q); }, to, duration);
}

TweenHandle Tween::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, euler, duration, mode, true);
}

TweenHandle Tween::LocalRotate(Transform& t, const Quaternion& to, float duration) {
    Transform* tr = &t;
    return TransformValue<Quaternion>(
        t, [tr] { return tr->localRotation(); }, [tr](Quaternion q) { tr->SetLocalRotation(q); }, to, duration);
}

// The end rotation is worked out once, at setup. If the transform moves while turning, it still
// ends facing along the original direction.
TweenHandle Tween::LookAt(Transform& t, const Vector3& worldPoint, float duration, const Vector3& up) {
    Transform* tr = &t;
    auto tw = NewTweener(duration);
    struct State {
        Quaternion start, end;
    };
    auto s = std::make_shared<State>();
    tw->setup = [s, tr, worldPoint, up](Tweener&) {
        s->start = tr->rotation();
        const Vector3 dir = worldPoint - tr->position();
        // A point at the transform's own position gives no direction, so the start rotation is
        // kept and nothing turns.
        s->end = dir.SqrMagnitude() > 1e-10f ? Quaternion::LookRotation(dir, up) : s->start;
        return true;
    };
    tw->apply = [s, tr](Tweener&, float e, int) { tr->SetRotation(Quaternion::SlerpUnclamped(s->start, s->end, e)); };
    tw->measure = [s](Tweener&) { return Quaternion::Angle(s->start, s->end); };
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::Scale(Transform& t, const Vector3& to, float duration) {
    Transform* tr = &t;
    return TransformValue<Vector3>(
        t, [tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); }, to, duration);
}

TweenHandle Tween::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
TweenHandle Tween::ScaleX(Transform& t, float to, float duration) { return ScaleAxis(t, Axis::X, to, duration); }
TweenHandle Tween::ScaleY(Transform& t, float to, float duration) { return ScaleAxis(t, Axis::Y, to, duration); }
TweenHandle Tween::ScaleZ(Transform& t, float to, float duration) { return ScaleAxis(t, Axis::Z, to, duration); }

// Works on the local position, so the parent may move during the punch without being disturbed.
TweenHandle Tween::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity,
                                 bool snapping) {
    Transform* tr = &t;
    auto tw = PunchTween([tr] { return tr->localPosition(); },
                         [tr, snapping](Vector3 p) { tr->SetLocalPosition(snapping ? Snap(p) : p); }, punch,
                         duration, vibrato, elasticity);
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    auto tw = PunchTween([tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); }, punch,
                         duration, vibrato, elasticity);
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    // The real start rotation is kept here because PunchTween works on vectors. Its getter stores
    // the rotation and reports zero, so what the setter receives is the bare offset in Euler
    // angles.
    auto start = std::make_shared<Quaternion>();
    auto tw = PunchTween(
        [tr, start] {
            *start = tr->localRotation();
            return Vector3::Zero();
        },
        [tr, start](Vector3 offset) { tr->SetLocalRotation(*start * Quaternion::Euler(offset)); }, punch, duration,
        vibrato, elasticity);
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    Transform* tr = &t;
    auto tw = ShakeTween([tr] { return tr->localPosition(); },
                         [tr, snapping](Vector3 p) { tr->SetLocalPosition(snapping ? Snap(p) : p); }, duration,
                         strength, vibrato, randomness, fadeOut);
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}

TweenHandle Tween::ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato,
                                 float randomness, bool fadeOut) {
    Transform* tr = &t;
    // Same arrangement as in PunchRotation: the shake runs on angles around zero, and the setter
    // applies them to the stored rotation.
    auto start = std::make_shared<Quaternion>();
    auto tw = ShakeTween(
        [tr, start] {
            *start = tr->localRotation();
            return Vector3::Zero();
        },
        [tr, start](Vector3 offset) { tr->SetLocalRotation(*start * Quaternion::Euler(offset)); }, duration,
        strength, vibrato, randomness, fadeOut);
    Guard(*tw, t);
    return TweenHandle(tw);
}

TweenHandle Tween::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

TweenHandle Tween::Jump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                        bool snapping) {
    return JumpTween(t, end, jumpPower, numJumps, duration, snapping, false);
}

TweenHandle Tween::LocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                             bool snapping) {
    return JumpTween(t, end, jumpPower, numJumps, duration, snapping, true);
}

TweenHandle Tween::Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return PathTween(t, std::move(waypoints), duration, std::move(options), false);
}

TweenHandle Tween::LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return PathTween(t, std::move(waypoints), duration, std::move(options), true);
}

// The To overloads set no guard and no target, so whatever the two functions capture must stay
// valid for as long as the tween runs.
TweenHandle Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return TweenHandle(ValueTween<float>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<int()> g, std::function<void(int)> s, int end, float d) {
    return TweenHandle(ValueTween<int>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return TweenHandle(ValueTween<Vector2>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return TweenHandle(ValueTween<Vector3>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<Vector4()> g, std::function<void(Vector4)> s, Vector4 end, float d) {
    return TweenHandle(ValueTween<Vector4>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end, float d) {
    return TweenHandle(ValueTween<Quaternion>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::To(std::function<platform::Color()> g, std::function<void(platform::Color)> s,
                      platform::Color end, float d) {
    return TweenHandle(ValueTween<platform::Color>(std::move(g), std::move(s), end, d));
}

TweenHandle Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
                         float duration, int vibrato, float elasticity) {
    return TweenHandle(PunchTween(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

TweenHandle Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return TweenHandle(
        ShakeTween(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut));
}

// The getter just returns from, so the start is fixed at creation, unlike in the other value
// tweens.
TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return TweenHandle(ValueTween<float>([from] { return from; }, std::move(onValue), to, duration));
}

TweenHandle Tween::Fade(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                        float alpha, float duration) {
    auto tw = NewTweener(duration);
    struct State {
        float start = 0, end = 0;
    };
    auto s = std::make_shared<State>();
    s->end = alpha;
    // getter is copied and not moved, because apply needs it too.
    tw->setup = [s, getter](Tweener& t) {
        s->start = getter ? getter().a : 0.0f;
        if (t.relative) s->end += s->start;
        return true;
    };
    tw->apply = [s, getter, setter = std::move(setter)](Tweener&, float e, int loops) {
        if (!setter) return;
        // The colour is read again at each step and only its alpha replaced, so other code may
        // change red, green and blue during the fade.
        platform::Color c = getter ? getter() : platform::Color::White();
        // Loops add whole changes: from 0 to 0.5, e = 0.5 in the second incremental loop gives
        // 0.75. The result is not clamped.
        c.a = s->start + (s->end - s->start) * (e + static_cast<float>(loops));
        setter(c);
    };
    tw->measure = [s](Tweener&) { return std::abs(s->end - s->start); };
    return TweenHandle(tw);
}

TweenHandle Tween::Color(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter,
                         platform::Color end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                        std::string end, float duration, bool richText) {
    auto tw = NewTweener(duration);
    struct State {
        std::string start, end;
        int visible = 0;
        // Starts at -1, which no count can equal, so the first apply writes the text even when
        // nothing is revealed yet.
        int shown = -1;
    };
    auto s = std::make_shared<State>();
    s->end = std::move(end);
    s->visible = VisibleCount(s->end, richText);
    tw->setup = [s, getter = std::move(getter)](Tweener&) {
        s->start = getter ? getter() : std::string();
        return true;
    };
    tw->apply = [s, richText, setter = std::move(setter)](Tweener&, float e, int) {
        // The small addition makes up for float rounding: a product of 2.99999 counts as 3 and not
        // 2.
        const int n = std::clamp(static_cast<int>(std::floor(std::clamp(e, 0.0f, 1.0f) * static_cast<float>(s->visible) +
                                                             1e-4f)),
                                 0, s->visible);
        // Many steps reveal no new character; returning here avoids rebuilding the string and
        // calling the setter.
        if (n == s->shown) return;
        s->shown = n;
        std::string text = s->end.substr(0, PrefixBytes(s->end, n, richText));
        // The old text shows through past the revealed part.
        if (VisibleCount(s->start, richText) > n) text += s->start.substr(PrefixBytes(s->start, n, richText));
        if (setter) setter(text);
    };
    tw->measure = [s](Tweener&) { return static_cast<float>(s->visible); };
    return TweenHandle(tw);
}

SequenceHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    SequenceHandle s = Sequence();
    // The interval comes first because AppendCallback uses the current duration: with a delay of
    // 2, the callback lands at time 2.
    s.AppendInterval(delay).AppendCallback(std::move(callback));
    s.SetUpdate(ignoreTimeScale);
    return s;
}

SequenceHandle Tween::Sequence() {
    Tweens& m = Tweens::Current();
    auto s = std::make_shared<SequenceTweener>();
    // The default loop type and autoKill are applied, but not the default ease: the constructor's
    // linear ease stays, as any other would distort the timing of all children.
    s->loopType = m.defaultLoopType;
    s->autoKill = m.defaultAutoKill;
    m.Add(s);
    return SequenceHandle(s);
}

// These forward to the manager that is current at the time of the call. A tween added while
// another one was current is not reached through them.
int Tween::Kill(const void* target, bool complete) { return Tweens::Current().Kill(target, complete); }
int Tween::KillAll(bool complete) { return Tweens::Current().KillAll(complete); }
int Tween::Complete(const void* target) { return Tweens::Current().Complete(target); }
int Tween::Pause(const void* target) { return Tweens::Current().Pause(target); }
int Tween::Play(const void* target) { return Tweens::Current().Play(target); }
bool Tween::IsTweening(const void* target) { return Tweens::Current().IsTweening(target); }

}  // namespace platform
