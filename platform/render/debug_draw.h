#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {

// Lines and spheres drawn for developers (gizmos and debug views), each with
// its colour and how long it stays. Nothing is recorded until a developer
// option enables the list, so normal runs keep none. A window back end may
// draw the list; tests read it.
class DebugDraw {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        float duration = 0;
        double until = 0;  // unscaled time the line goes away
    };
    struct Sphere {
        Vector3 center;
        float radius = 0;
        Color color;
        float duration = 0;
        double until = 0;
    };

    static void SetEnabled(bool enabled) noexcept;
    [[nodiscard]] static bool Enabled() noexcept;

    // A duration of 0 shows the shape for the frame it is drawn in.
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration = 0);
    static void DrawSphere(const Vector3& center, float radius, const Color& color, float duration = 0);

    [[nodiscard]] static const std::vector<Line>& Lines() noexcept;
    [[nodiscard]] static const std::vector<Sphere>& Spheres() noexcept;
    // Drops the shapes whose time is over at unscaled time `now`; the
    // developer overlay calls it at the start of each frame.
    static void Prune(double now);
    static void Clear() noexcept;
};

}  // namespace platform
