/*
 * Offers static helpers that draw boxes and box casts as debug lines, and the Box value they work
 * with. Callers give a centre, half extents and an orientation; the helpers make temporary Box
 * objects from them and hand the duration on to each line. The two point calculations at the end
 * can also be used on their own.
 */
#pragma once

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

// Box drawings on the debug-draw list: boxes, box casts and where a cast hit.
class RaycastBoxGizmos {
public:
    // The local corners are offsets from origin with the rotation already applied; the accessors
    // without the local prefix add origin to them. Moving origin therefore moves the whole box
    // with no corner to recompute.
    struct Box {
        platform::Vector3 localFrontTopLeft;
        platform::Vector3 localFrontTopRight;
        platform::Vector3 localFrontBottomLeft;
        platform::Vector3 localFrontBottomRight;
        platform::Vector3 origin;

        // halfExtents are measured from the centre, so a cube with sides of 2 takes {1, 1, 1}.
        Box(const platform::Vector3& origin, const platform::Vector3& halfExtents,
            const platform::Quaternion& orientation);
        Box(const platform::Vector3& origin, const platform::Vector3& halfExtents);
        // Turns the stored corners onward from where they are, so successive calls add up: two
        // turns of 45 degrees about one axis make 90.
        void Rotate(const platform::Quaternion& orientation);

        // The back corners mirror the opposite front ones through the origin.
        [[nodiscard]] platform::Vector3 localBackTopLeft() const { return -localFrontBottomRight; }
        // Negation still gives the right corner after Rotate, because turning about zero and
        // negating can be done in either order.
        [[nodiscard]] platform::Vector3 localBackTopRight() const { return -localFrontBottomLeft; }
        [[nodiscard]] platform::Vector3 localBackBottomLeft() const { return -localFrontTopRight; }
        [[nodiscard]] platform::Vector3 localBackBottomRight() const { return -localFrontTopLeft; }
        [[nodiscard]] platform::Vector3 frontTopLeft() const { return origin + localFrontTopLeft; }
        [[nodiscard]] platform::Vector3 frontTopRight() const { return origin + localFrontTopRight; }
        [[nodiscard]] platform::Vector3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
        [[nodiscard]] platform::Vector3 frontBottomRight() const { return origin + localFrontBottomRight; }
        [[nodiscard]] platform::Vector3 backTopLeft() const { return origin + localBackTopLeft(); }
        [[nodiscard]] platform::Vector3 backTopRight() const { return origin + localBackTopRight(); }
        [[nodiscard]] platform::Vector3 backBottomLeft() const { return origin + localBackBottomLeft(); }
        [[nodiscard]] platform::Vector3 backBottomRight() const { return origin + localBackBottomRight(); }
    };

    static void DrawBox(const platform::Vector3& origin, const platform::Vector3& halfExtents,
                        const platform::Quaternion& orientation, const platform::Color& color, float duration = 0);
    // The 12 edges: front face, back face, the four front-to-back edges.
    static void DrawBox(const Box& box, const platform::Color& color, float duration = 0);
    // Draws the box at the start and at the end of the sweep, with eight lines joining the
    // matching corners.
    static void DrawBoxCastBox(const platform::Vector3& origin, const platform::Vector3& halfExtents,
                               const platform::Quaternion& orientation, const platform::Vector3& direction,
                               float distance, const platform::Color& color, float duration = 0);
    // Draws only the box at the place where the sweep stopped.
    static void DrawBoxCastOnHit(const platform::Vector3& origin, const platform::Vector3& halfExtents,
                                 const platform::Quaternion& orientation, const platform::Vector3& direction,
                                 float hitInfoDistance, const platform::Color& color, float duration = 0);
    // direction needs no unit length; one shorter than 0.00001 gives back origin itself.
    [[nodiscard]] static platform::Vector3 CastCenterOnCollision(const platform::Vector3& origin,
                                                                 const platform::Vector3& direction,
                                                                 float hitInfoDistance);
    [[nodiscard]] static platform::Vector3 RotatePointAroundPivot(const platform::Vector3& point,
                                                                  const platform::Vector3& pivot,
                                                                  const platform::Quaternion& rotation);
};
