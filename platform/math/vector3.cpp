#include "platform/math/vector3.h"

namespace platform {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sq = to.SqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = onNormal.SqrMagnitude();
    if (sq < 1.17549435e-38f) return Zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Landed past the real target: stop on it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

namespace {

// Any unit vector perpendicular to v (v assumed non-zero).
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 axis = Mathf::Abs(v.x) < 0.9f * v.Magnitude() ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, axis).Normalized();
}

// Rotates unit vector `from` by `radians` about unit `axis` (Rodrigues).
Vector3 RotateAbout(const Vector3& from, const Vector3& axis, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return from * c + Vector3::Cross(axis, from) * s +
           axis * (Vector3::Dot(axis, from) * (1.0f - c));
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.Magnitude();
    const float magB = b.Magnitude();
    if (magA < 1e-5f || magB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / magA;
    const Vector3 dirB = b / magB;
    const float cosAngle = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    const float length = Mathf::LerpUnclamped(magA, magB, t);
    if (angle < 1e-5f) return dirA * length;
    Vector3 axis = Cross(dirA, dirB);
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.Normalized();
    return RotateAbout(dirA, axis, angle * t) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float magA = current.Magnitude();
    const float magB = target.Magnitude();
    if (magA < 1e-5f || magB < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / magA;
    const Vector3 dirB = target / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float length = Mathf::MoveTowards(magA, magB, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta || angle < 1e-6f) return dirB * length;
    Vector3 axis = Cross(dirA, dirB);
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : axis.Normalized();
    return RotateAbout(dirA, axis, maxRadiansDelta) * length;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    if (normal == Zero()) normal = Forward();
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == Zero()) tangent = AnyPerpendicular(normal);
}

}  // namespace platform
