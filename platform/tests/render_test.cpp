/*
 * Exercises the render module on small scenes: camera projections, material ownership, a particle
 * system's lifetime, JPG coding and Bezier paths. The scene tests build objects in the fixture's
 * world, configure their components and read the results back, stepping the world only where time
 * has to pass. The texture and path tests need no world and work on plain values. Where rounding
 * or lossy coding enters, results are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/render/bezier_path.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

class RenderTest : public WorldTest {};

TEST_F(RenderTest, CameraRoundTripsScreenAndWorldPoints) {
    auto& o = world().CreateObject("cam");
    o.tag = "MainCamera";
    auto* cam = o.AddComponent<Camera>();
    o.transform().SetPosition({0, 10, -20});
    o.transform().SetRotation(Quaternion::Euler(20, 0, 0));
    EXPECT_EQ(Camera::main(), cam);

    const Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 15});
    EXPECT_EQ(centre, o.transform().position() + o.transform().forward() * 15);
    // WorldToScreenPoint has to keep the depth in the third component, as the way back could not
    // tell points along one view ray apart without it.
    for (const Vector3 p : {Vector3{3, 2, 5}, Vector3{-4, 8, 0}, Vector3{0, 0, 30}}) {
        const Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_LT(Vector3::Distance(cam->ScreenToWorldPoint(s), p), 1e-3f);
    }
    // The ray matches the forward axis only if (540, 960) is the middle of the screen, so this
    // relies on the fixture's screen being 1080 by 1920.
    const Ray ray = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_LT(Vector3::Distance(ray.direction, o.transform().forward()), 1e-4f);
    // The camera stands at z = -20 looking towards +z and 20 degrees down, so a point at z = -40
    // at the same height lies behind it.
    EXPECT_FALSE(cam->IsInFront({0, 10, -40}));
    // The same round trip must hold without perspective, where depth no longer scales x and y.
    cam->orthographic = true;
    const Vector3 v = cam->WorldToViewportPoint(cam->ViewportToWorldPoint({0.25f, 0.75f, 7}));
    EXPECT_LT(Vector3::Distance(v, {0.25f, 0.75f, 7}), 1e-4f);
}

TEST_F(RenderTest, RendererOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Standard", "Red");
    shared->SetColor(Color::Red());
    auto* a = world().CreateObject("a").AddComponent<MeshRenderer>();
    auto* b = world().CreateObject("b").AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer its own copy, named after the source with "
    // (Instance)" added, so the blue never reaches the material that b still shares.
    a->material()->SetColor(Color::Blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());
    EXPECT_EQ(a->material()->name, "Red (Instance)");
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::Green());
    b->SetPropertyBlock(block);
    EXPECT_EQ(b->EffectiveColor("_BaseColor"), Color::Green());
    EXPECT_EQ(shared->color(), Color::Red());
}

// What the window draws: a lit colour before a plain one, a renderer's own
// block before its material, white without either.
TEST_F(RenderTest, ShownColorPrefersTheBaseColourAndTheBlock) {
    auto* r = world().CreateObject("r").AddComponent<MeshRenderer>();
    EXPECT_EQ(r->ShownColor(), Color::White());
    auto plain = std::make_shared<Material>();
    plain->SetColor(Color::Red());
    r->SetSharedMaterial(plain);
    EXPECT_EQ(r->ShownColor(), Color::Red());
    auto lit = std::make_shared<Material>();
    lit->SetColor("_BaseColor", Color::Blue());
    r->SetSharedMaterial(lit);
    EXPECT_EQ(r->ShownColor(), Color::Blue());
    MaterialPropertyBlock block;
    // A plain colour in the block must beat even the lit colour on the material: the block is
    // searched in full before the material is looked at.
    block.SetColor("_Color", Color::Green());
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->ShownColor(), Color::Green());
    block.SetColor("_BaseColor", Color::Black());
    // The block is handed over again after the edit, so the check does not depend on whether the
    // renderer kept a copy.
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->ShownColor(), Color::Black());
}

TEST_F(RenderTest, ParticleSystemEndsAndRunsItsStopAction) {
    struct Case {
        ParticleSystemStopAction action;
        bool activeAfter;
        bool aliveAfter;
    } cases[] = {{ParticleSystemStopAction::None, true, true},
                 {ParticleSystemStopAction::Disable, false, true},
                 {ParticleSystemStopAction::Destroy, false, false}};
    for (const auto& c : cases) {
        auto& o = world().CreateObject("fx");
        // Kept inactive while it is set up, because the system starts playing when the object
        // awakes and must find these settings in place.
        o.SetActive(false);
        auto* ps = o.AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 1;
        ps->main.startLifetime = 0.5f;
        ps->emission.bursts.push_back({0, 10});
        ps->main.stopAction = c.action;
        Ref<GameObject> ref(&o);
        o.SetActive(true);  // plays on awake
        world().StepSeconds(0.2f);
        EXPECT_TRUE(ps->IsAlive());
        EXPECT_GT(ps->particleCount(), 0);
        // Emission ends at 1 s and a particle lives 0.5 s, so nothing can outlast 1.5 s; the clock
        // now stands at about 2.2 s.
        world().StepSeconds(2);
        EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter);
        // In the Destroy case ps dangles by now, so it may be touched only while the reference
        // still holds.
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.activeAfter);
            EXPECT_FALSE(ps->IsAlive());
        }
    }
}

TEST(TextureTest, JpgRoundTripKeepsSizeAndRoughColour) {
    Texture2D t(16, 16, {200, 40, 40, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, {10, 10, 10, 255});  // dark bottom half
    const auto bytes = t.EncodeToJPG(95);
    ASSERT_FALSE(bytes.empty());
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(bytes));
    EXPECT_EQ(back.width(), 16);
    EXPECT_EQ(back.height(), 16);
    // JPG is lossy, hence the margin of 12; rows 13 and 2 also keep well away from the edge
    // between the halves at row 8.
    EXPECT_NEAR(back.GetPixel(10, 13).r, 200, 12);
    EXPECT_LT(back.GetPixel(10, 2).r, 40);  // rows keep their order
    // Bytes that are no image must be refused and leave the picture loaded before as it was, still
    // 16 wide.
    EXPECT_FALSE(back.LoadImage({1, 2, 3}));
    EXPECT_EQ(back.width(), 16);
}

TEST(BezierPathTest, DistanceQueriesFollowTheCurve) {
    // Evenly spaced control points on a straight line give a length of 3 and make every expected
    // point easy to work out.
    const BezierPath line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(line.length(), 3, 1e-4f);
    EXPECT_LT(Vector3::Distance(line.GetPointAtDistance(1.5f), {1.5f, 0, 0}), 1e-3f);
    // Distance 4 overshoots the length of 3 by 1: Stop holds at the end (x = 3), Reverse runs 1
    // back (x = 2) and Loop starts over and runs 1 in (x = 1).
    EXPECT_LT(Vector3::Distance(line.GetPointAtDistance(4, EndOfPathInstruction::Stop), {3, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(line.GetPointAtDistance(4, EndOfPathInstruction::Reverse), {2, 0, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(line.GetPointAtDistance(4, EndOfPathInstruction::Loop), {1, 0, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(line.GetDirectionAtDistance(1), Vector3::Right()), 1e-4f);

    const auto through = BezierPath::Through({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    EXPECT_LT(Vector3::Distance(through.GetPointAtDistance(0), {0, 0, 0}), 1e-4f);
    // The three points are symmetric about x = 5, so the peak should lie about halfway along the
    // curve.
    EXPECT_NEAR(through.GetClosestDistanceAlongPath({5, 5, 0}), through.length() / 2, 0.2f);
}

}  // namespace
}  // namespace platform
