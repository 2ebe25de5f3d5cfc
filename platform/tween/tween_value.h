#pragma once

#include <cmath>

#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

// Arithmetic a value tween needs of its type: blend (unclamped, so overshooting
// eases overshoot), offset for relative and incremental tweens, and the size
// of a change for speed-based durations. A blend at 1 is the end value itself,
// so a tween ends exactly on it (a + (b - a) can miss b by a rounding step).
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return t == 1 ? b : a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Repeat(const T& change, int times) { return change * static_cast<float>(times); }
    static float Size(const T& change) { return change.Magnitude(); }
};

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Change(float from, float to) { return to - from; }
    static float Repeat(float change, int times) { return change * static_cast<float>(times); }
    static float Size(float change) { return std::abs(change); }
};

// Integers blend as floats and round to the nearest whole number.
template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Change(int from, int to) { return to - from; }
    static int Repeat(int change, int times) { return change * times; }
    static float Size(int change) { return static_cast<float>(std::abs(change)); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return t == 1 ? b : Color::LerpUnclamped(a, b, t);
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Change(const Color& from, const Color& to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color Repeat(const Color& c, int times) {
        const float k = static_cast<float>(times);
        return {c.r * k, c.g * k, c.b * k, c.a * k};
    }
    static float Size(const Color& c) { return c.ToVector4().Magnitude(); }
};

// Rotations blend along the shorter arc; a change is a rotation from -> to.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return t == 1 ? b : Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& change) { return change * a; }
    static Quaternion Change(const Quaternion& from, const Quaternion& to) { return to * Quaternion::Inverse(from); }
    static Quaternion Repeat(const Quaternion& change, int times) {
        Quaternion r = Quaternion::Identity();
        for (int i = 0; i < times; ++i) r = change * r;
        return r;
    }
    static float Size(const Quaternion& change) { return Quaternion::Angle(Quaternion::Identity(), change); }
};

}  // namespace platform
