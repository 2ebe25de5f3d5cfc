#include <gtest/gtest.h>

#include "platform/math/bounds.h"
#include "platform/math/plane.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"

namespace platform {
namespace {

TEST(MathRay, NormalizesDirection) {
    const Ray ray{Vector3{1, 0, 0}, Vector3{0, 0, 5}};
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(2), (Vector3{1, 0, 2}));
}

TEST(MathBounds, IntersectRay) {
    const Bounds box{Vector3{0, 0, 10}, Vector3{2, 2, 2}};  // z from 9 to 11
    const struct {
        Ray ray;
        bool hit;
        float distance;
    } cases[] = {
        {Ray{Vector3::Zero(), Vector3::Forward()}, true, 9.0f},
        {Ray{Vector3{0, 0, 20}, Vector3::Back()}, true, 9.0f},
        {Ray{Vector3::Zero(), Vector3::Back()}, false, 0.0f},      // pointing away
        {Ray{Vector3{2, 0, 0}, Vector3::Forward()}, false, 0.0f},  // parallel, outside
        {Ray{Vector3{1, 0, 0}, Vector3::Forward()}, true, 9.0f},   // grazes a face
        {Ray{Vector3{0, 0, 10}, Vector3::Right()}, true, 0.0f},    // starts inside
        {Ray{Vector3{-5, 0, 5}, Vector3{1, 0, 1}}, true, 4.0f * Mathf::Sqrt(2.0f)},
        {Ray{Vector3{-5, 0, 0}, Vector3{1, 0, 1}}, false, 0.0f},
    };
    for (const auto& c : cases) {
        float d = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, d), c.hit) << c.ray.origin.x << "," << c.ray.origin.z;
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f);
        }
    }
}

TEST(MathBounds, EncapsulateContainsClosest) {
    Bounds b{Vector3::Zero(), Vector3::Zero()};
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Bounds{Vector3{0, 0, 4}, Vector3{2, 2, 2}});
    EXPECT_EQ(b.min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 1, 5}));
    EXPECT_TRUE(b.Contains(Vector3{2, 1, 5}));  // on the corner
    EXPECT_FALSE(b.Contains(Vector3{2.01f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint(Vector3{5, 0, 2}), (Vector3{2, 0, 2}));
    EXPECT_EQ(b.ClosestPoint(Vector3{0, 0, 1}), (Vector3{0, 0, 1}));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3{5, 5, 2}), 9.0f + 16.0f);
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), (Vector3{5, 4, 7}));
    EXPECT_TRUE(b.Intersects(Bounds{Vector3{4, 0, 0}, Vector3{2, 2, 2}}));  // faces touch
    EXPECT_FALSE(b.Intersects(Bounds{Vector3{4.1f, 0, 0}, Vector3{2, 2, 2}}));
}

TEST(MathPlane, ConstructionAndSides) {
    // Cross(b - a, c - a) of these points is +Y.
    const Plane p{Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0}};
    EXPECT_EQ(p.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3{5, 4, 5}), 3.0f);
    EXPECT_TRUE(p.GetSide(Vector3{0, 2, 0}));
    EXPECT_FALSE(p.GetSide(Vector3{0, 0, 0}));
    EXPECT_TRUE(p.SameSide(Vector3{0, 2, 0}, Vector3{9, 3, -9}));
    EXPECT_FALSE(p.SameSide(Vector3{0, 2, 0}, Vector3{0, -3, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3{3, 7, 3}), (Vector3{3, 1, 3}));
    const Plane same{Vector3{0, 5, 0}, Vector3{2, 1, 2}};
    EXPECT_EQ(same.normal, p.normal);
    EXPECT_FLOAT_EQ(same.distance, p.distance);
    const Plane f = p.flipped();
    EXPECT_FLOAT_EQ(f.GetDistanceToPoint(Vector3{5, 4, 5}), -3.0f);
}

TEST(MathPlane, Raycast) {
    const Plane ground{Vector3::Up(), Vector3::Zero()};
    const struct {
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {Ray{Vector3{0, 10, 0}, Vector3::Down()}, true, 10.0f},
        {Ray{Vector3{0, -2, 0}, Vector3::Up()}, true, 2.0f},  // from behind
        {Ray{Vector3{0, 10, 0}, Vector3::Up()}, false, -10.0f},
        {Ray{Vector3{0, 10, 0}, Vector3::Right()}, false, 0.0f},
        {Ray{Vector3{0, 3, 0}, Vector3{0, -1, 1}}, true, 3.0f * Mathf::Sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

TEST(MathRect, ContainsOverlapsNormalized) {
    const Rect r{1, 2, 4, 2};
    EXPECT_FLOAT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.center(), (Vector2{3, 3}));
    EXPECT_TRUE(r.Contains(Vector2{1, 2}));   // min edge inside
    EXPECT_FALSE(r.Contains(Vector2{5, 3}));  // max edge outside
    EXPECT_TRUE(r.Overlaps(Rect{4, 3, 5, 5}));
    EXPECT_FALSE(r.Overlaps(Rect{5, 2, 1, 1}));  // touching only
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 4), r);
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2{0.5f, 1}), (Vector2{3, 4}));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2{2, -1}), (Vector2{5, 2}));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2{2, 3}), (Vector2{0.25f, 0.5f}));

    const Rect inverted{5, 4, -4, -2};
    EXPECT_FALSE(inverted.Contains(Vector2{3, 3}));
    EXPECT_TRUE(inverted.Contains(Vector2{3, 3}, true));
    Rect edit = r;
    edit.SetXMin(0);
    EXPECT_FLOAT_EQ(edit.xMax(), 5);
    EXPECT_FLOAT_EQ(edit.width, 5);
}

}  // namespace
}  // namespace platform
