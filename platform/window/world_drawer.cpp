/*
 * Draws one frame of a world with fixed-function OpenGL. Draw first gathers the enabled components
 * into lists of raw pointers, which hold good for that frame, then runs one pass per camera in
 * depth order and lays canvases and the device alert on top. Points are taken into view space on
 * the CPU, so the model-view matrix stays identity and the helpers just fill batches. Solid boxes
 * collect in one batch and blended shapes in another, and the order in which these are flushed,
 * together with the depth state around each flush, decides what covers what.
 */
#include "platform/window/world_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/outline_highlight.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/ui/alert_dialog.h"
#include "platform/ui/canvas.h"
#include "platform/window/gl.h"
#include "platform/window/text_renderer.h"

namespace platform {

namespace {

constexpr int kMaxParticlesDrawn = 256;  // per system: enough to read its shape and colour

// Adds ambient and directional light per channel and keeps alpha. With base 0.5, ambient 0.2, sun
// 0.8 and light 1 a channel gives 0.5 * (0.2 + 0.8) = 0.5; with light 0 it gives 0.1.
Color Shade(const Color& base, float light, const Color& ambient, const Color& sun) {
    return {base.r * (ambient.r + sun.r * light), base.g * (ambient.g + sun.g * light),
            base.b * (ambient.b + sun.b * light), base.a};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Masking with 31 keeps the shift inside the 32-bit mask, so layer 33 tests the same bit as layer
// 1.
bool Seen(const Camera& camera, const GameObject& o) {
    return (camera.cullingMask & (1 << (o.layer & 31))) != 0;
}

}  // namespace

// Rebuilds the lists from scratch and settles the frame's light and ambient colour. A component
// lands in the first list whose type matches, so the order of the casts matters for a class that
// fits more than one.
void WorldDrawer::Gather(World& world) {
    cameras_.clear();
    renderers_.clear();
    particles_.clear();
    canvases_.clear();
    firstLight_ = nullptr;
    world.ForEachObject(
        [this](GameObject& o) {
            for (const auto& c : o.components()) {
                Component* comp = c.get();
                if (comp->IsPendingDestroy() || !comp->enabled()) continue;
                if (auto* r = dynamic_cast<Renderer*>(comp)) {
                    renderers_.push_back(r);
                } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
                    cameras_.push_back(cam);
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                    // Systems without live particles are left out here, which also keeps
                    // DrawParticles from dividing by a zero count.
                    if (ps->particleCount() > 0) particles_.push_back(ps);
                } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                    if (canvas->isRootCanvas()) canvases_.push_back(canvas);
                } else if (auto* light = dynamic_cast<Light*>(comp)) {
                    if (!firstLight_ && light->type == LightType::Directional) firstLight_ = light;
                }
            }
        },
        false);
    // Cameras with greater depth draw later and so over the others; the stable sort keeps the
    // gathering order for equal depths. The same holds for the canvases and their sorting order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    // The scene's main light: the sun of the render settings, else the first directional light.
    const auto* settings = world.FindModule<RenderSettings>();
    // A sun that is set but inactive or disabled falls back to the first directional light, which
    // may itself be null.
    light_ = settings && settings->sun && settings->sun->isActiveAndEnabled() ? settings->sun.get() : firstLight_;
    const float ambientIntensity = settings ? settings->ambientIntensity : 1.0f;
    const Color sky = settings ? settings->ambientSkyColor : Color{0.21f, 0.23f, 0.26f, 1};
    ambient_ = {sky.r * ambientIntensity, sky.g * ambientIntensity, sky.b * ambientIntensity, 1};
    if (light_) {
        // This is the way the light travels, not the way to the light, so DrawBox negates it when
        // shading.
        lightDirection_ = light_->transform().forward();
        lightColor_ = {light_->color.r * light_->intensity, light_->color.g * light_->intensity,
                       light_->color.b * light_->intensity, 1};
    } else {
        // Unlit scenes still show their shapes: a soft light from above and behind the viewer.
        lightDirection_ = Vector3{0.3f, -1, 0.5f}.Normalized();
        lightColor_ = {0.8f, 0.8f, 0.8f, 1};
    }
}

// Resets the counters, gathers, clears the whole window and then draws back to front: cameras,
// canvases, alert.
void WorldDrawer::Draw(World& world, int width, int height) {
    counts_ = {};
    ui_.ResetCounters();
    Gather(world);
    // glClear obeys the scissor box and the depth mask, so the scissor must be off and depth
    // writes on for the clear to reach the entire window. Camera rectangles may leave parts of it
    // uncovered, and those stay black.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);

    const Camera* main = Camera::main();
    // The cameras are sorted by now, so the fallback is the one with the lowest depth.
    if (!main && !cameras_.empty()) main = cameras_.front();
    for (const Camera* camera : cameras_) {
        DrawCamera(*camera, width, height);
        ++counts_.cameras;
        // World-space canvases are drawn in the main camera's turn alone, straight after its
        // scene, so cameras of greater depth can still draw over them.
        if (camera != main) continue;
        for (Canvas* canvas : canvases_)
            if (canvas->renderMode == Canvas::RenderMode::WorldSpace) ui_.DrawCanvas(*canvas, camera, width, height);
    }
    // Screen-space camera canvases lie over the world, overlays over everything.
    for (Canvas* canvas : canvases_)
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera) ui_.DrawCanvas(*canvas, nullptr, width, height);
    for (Canvas* canvas : canvases_)
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) ui_.DrawCanvas(*canvas, nullptr, width, height);
    counts_.graphics = ui_.graphicsDrawn();
    // The device's alert lies over the whole game.
    if (AlertDialog::Current()) DrawAlert(width, height);
}

// Draws the gathered renderers, debug shapes and particles as one camera sees them, inside its
// part of the window. Depth testing is off again on return, and depth writes are back on.
void WorldDrawer::DrawCamera(const Camera& camera, int width, int height) {
    const Rect& r = camera.rect;
    // Edges are rounded rather than sizes, so neighbouring cameras meet without a gap. In a window
    // 801 pixels wide, the halves 0 to 0.5 and 0.5 to 1 both put their shared edge at 401.
    const int x0 = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * width));
    const int y0 = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * height));
    const int x1 = static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * width));
    const int y1 = static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * height));
    const int vw = x1 - x0, vh = y1 - y0;
    // A rectangle that is empty or wholly outside the window draws nothing; this also keeps the
    // aspect division below from a zero height.
    if (vw <= 0 || vh <= 0) return;
    glViewport(x0, y0, vw, vh);
    glScissor(x0, y0, vw, vh);
    // The viewport does not limit glClear, so the scissor confines the clear to this camera's
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    // A skybox is shown as the plain background colour. Flags not matched here clear nothing, so
    // the earlier picture and its depth values remain.
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        clear = GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    // Keeps the near plane positive and the far plane beyond it, because f - n is a divisor below.
    // Near 0 and far 0 become 0.001 and 0.002.
    const float n = std::max(1e-3f, camera.nearClipPlane), f = std::max(n + 1e-3f, camera.farClipPlane);
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    // OpenGL reads the matrix column by column, so m[14] is the depth translation and m[11] feeds
    // z into w.
    float m[16] = {};
    if (camera.orthographic) {
        // orthographicSize is half the visible height: size 5 with aspect 2 shows 20 by 10 units.
        const float h = camera.orthographicSize, w = h * aspect;
        m[0] = 1 / w;
        m[5] = 1 / h;
        m[10] = -2 / (f - n);
        m[14] = -(f + n) / (f - n);
        m[15] = 1;
    } else {
        // The field of view is vertical; at 90 degrees t is 1, and the width follows from the
        // aspect.
        const float t = 1 / std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
        m[0] = t / aspect;
        m[5] = t;
        m[10] = (f + n) / (n - f);
        m[11] = -1;
        m[14] = 2 * f * n / (n - f);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL, a later surface at the same depth replaces an earlier one, so the sorting below
    // also settles ties.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const Transform& ct = camera.transform();
    const Eye eye{ct.position(), Quaternion::Inverse(ct.rotation()), camera.orthographic};
    const Vector3 forward = ct.forward();

    // Sorting order first, then far to near so that see-through things blend over what is behind.
    sorted_.clear();
    for (Renderer* rd : renderers_) {
        if (!Seen(camera, rd->gameObject())) continue;
        // Distance is measured along the viewing direction to the object's origin, not to its
        // nearest point.
        const float d = Vector3::Dot(rd->transform().position() - eye.position, forward);
        sorted_.push_back({rd->sortingOrder, d, rd});
    }
    // An object of order 1 is queued after one of order 0 whatever their distances; within one
    // order, distance 10 goes before distance 5. This sequence holds inside each batch, not
    // between the two.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    for (const Sorted& s : sorted_) {
        if (auto* line = dynamic_cast<const LineRenderer*>(s.renderer)) {
            DrawLine(*line, eye);
        } else if (auto* trail = dynamic_cast<const TrailRenderer*>(s.renderer)) {
            DrawTrail(*trail, eye);
        } else {
            DrawBox(*s.renderer, eye);
            if (auto* outline = s.renderer->GetComponent<OutlineHighlight>(); outline && outline->enabled())
                DrawOutline(*s.renderer, *outline, eye);
        }
    }
    // Solid boxes go first, without blending, and fill the depth buffer. The blended batch is then
    // tested against them, so see-through shapes are hidden behind solid ones and tint those
    // farther away.
    glDisable(GL_BLEND);
    opaque_.Flush();
    glEnable(GL_BLEND);
    batch_.Flush();
    // Developer drawings show through what stands in front of them.
    if (!DebugDraw::Lines().empty() || !DebugDraw::Spheres().empty()) {
        glDisable(GL_DEPTH_TEST);
        // The second argument is the world size of one pixel, at distance 1 for a perspective
        // camera. An orthographic size of 5 over 500 pixels gives 10 / 500 = 0.02.
        DrawDebugShapes(eye, camera.orthographic
                                 ? 2 * camera.orthographicSize / static_cast<float>(vh)
                                 : 2 * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) / static_cast<float>(vh));
        batch_.Flush();
        glEnable(GL_DEPTH_TEST);
    }
    // Particles are drawn last and do not hide one another.
    glDepthMask(GL_FALSE);
    // The depth test is still on, so solid shapes in front hide particles although particles write
    // no depth.
    for (const ParticleSystem* ps : particles_)
        if (Seen(camera, ps->gameObject())) DrawParticles(*ps, eye);
    batch_.Flush();
    // Depth writes must come back on, or the next camera's depth clear would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws a renderer as its local bounding box, turned and scaled with its transform. Normals come
// from the world-space corners, because the light is given in world space, while the view-space
// corners are what is drawn.
void WorldDrawer::DrawBox(const Renderer& r, const Eye& eye) {
    const Color base = r.ShownColor();
    if (base.a <= 0.002f) return;
    const Transform& t = r.transform();
    const Vector3 c = r.localBounds.center, e = r.localBounds.extents;
    Vector3 world[8];
    Vector3 view[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index pick the positive side in x, y and z: corner 5 is (+x, -y,
        // +z).
        world[i] = t.TransformPoint(c + Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z});
        view[i] = eye(world[i]);
    }
    const Vector3 centre = t.TransformPoint(c);
    DrawBatch& batch = base.a >= 0.999f ? opaque_ : batch_;
    // Each row walks round the rim of one face, so entries 1 and 3 are both neighbours of entry 0
    // and their edges span the face. Row {0, 2, 6, 4} is the -x side.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : kFaces) {
        Vector3 normal = Vector3::Cross(world[face[1]] - world[face[0]], world[face[3]] - world[face[0]]);
        const Vector3 mid = (world[face[0]] + world[face[2]]) * 0.5f;
        // The rows do not share a winding and a negative scale mirrors the box, so the normal is
        // turned to point away from the centre.
        if (Vector3::Dot(normal, mid - centre) < 0) normal = -normal;
        const float len = normal.Magnitude();
        // A face without area has no usable normal and gets ambient light alone. A face turned
        // from the light is clamped to 0 rather than darkened below ambient.
        const float light = len > 1e-9f ? std::max(0.0f, -Vector3::Dot(normal * (1 / len), lightDirection_)) : 0.0f;
        batch.Quad(view[face[0]], view[face[1]], view[face[2]], view[face[3]],
                   Shade(base, light, ambient_, lightColor_));
    }
    ++counts_.boxes;
}

// Draws a segment as a flat strip turned towards the viewer, tapering from width wa to wb and
// blending from ca to cb.
void WorldDrawer::DrawRibbon(const Vector3& a, const Vector3& b, float wa, float wb, const Color& ca,
                             const Color& cb, const Eye& eye) {
    const Vector3 va = eye(a), vb = eye(b);
    // In view space the eye is the origin, so -va points from the segment's start to the viewer.
    // An orthographic view has the same direction everywhere.
    const Vector3 toViewer = eye.orthographic ? Vector3{0, 0, 1} : -va;
    Vector3 side = Vector3::Cross(vb - va, toViewer);
    const float len = side.Magnitude();
    // A segment of no length, or one seen exactly end on, has no sideways direction and is
    // skipped.
    if (len < 1e-9f) return;
    // Scaled to length one half, so the widths are full widths: width 2 reaches 1 unit to either
    // side.
    side = side * (0.5f / len);
    batch_.Add(va - side * wa, ca);
    batch_.Add(va + side * wa, ca);
    batch_.Add(vb + side * wb, cb);
    batch_.Add(va - side * wa, ca);
    batch_.Add(vb + side * wb, cb);
    batch_.Add(vb - side * wb, cb);
}

void WorldDrawer::DrawLine(const LineRenderer& line, const Eye& eye) {
    const int n = line.positionCount();
    // One point makes no segment, and n - 1 divides below.
    if (n < 2) return;
    const Transform& t = line.transform();
    auto point = [&](int i) { return line.useWorldSpace ? line.GetPosition(i) : t.TransformPoint(line.GetPosition(i)); };
    Vector3 prev = point(0);
    for (int i = 1; i < n; ++i) {
        // Width and colour advance by point index, not by length: three points sit at 0, 0.5 and 1
        // however unevenly they are spaced.
        const float t0 = static_cast<float>(i - 1) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector3 next = point(i);
        DrawRibbon(prev, next, line.startWidth + (line.endWidth - line.startWidth) * t0,
                   line.startWidth + (line.endWidth - line.startWidth) * t1, Lerp(line.startColor, line.endColor, t0),
                   Lerp(line.startColor, line.endColor, t1), eye);
        prev = next;
    }
    ++counts_.lines;
}

void WorldDrawer::DrawOutline(const Renderer& r, const OutlineHighlight& outline, const Eye& eye) {
    // A ribbon round the top of the bounds, a little outside them.
    const Bounds b = r.bounds();
    // An outline width of 1 gives a ribbon of 0.2 units, and 0.5 is raised from 0.1 to the minimum
    // of 0.15.
    const float w = std::max(0.15f, 0.2f * outline.outlineWidth);
    const Vector3 lo = b.min() - Vector3{w, 0, w}, hi = b.max() + Vector3{w, 0, w};
    // Lifted slightly so that the ribbon does not share a depth with the top of the box.
    const float y = hi.y + 0.02f;
    const Vector3 corners[] = {{lo.x, y, lo.z}, {hi.x, y, lo.z}, {hi.x, y, hi.z}, {lo.x, y, hi.z}};
    for (int i = 0; i < 4; ++i)
        DrawRibbon(corners[i], corners[(i + 1) % 4], w, w, outline.outlineColor, outline.outlineColor, eye);
    ++counts_.lines;
}

void WorldDrawer::DrawTrail(const TrailRenderer& trail, const Eye& eye) {
    const int n = trail.positionCount();
    if (n < 2) return;
    // Oldest point first; the width and colour start at the head (the newest point).
    auto head = [&](int i) { return 1.0f - static_cast<float>(i) / static_cast<float>(n - 1); };
    // With three points, head runs 1, 0.5, 0, so the first point takes endWidth and the last takes
    // startWidth.
    for (int i = 1; i < n; ++i) {
        const float h0 = head(i - 1), h1 = head(i);
        DrawRibbon(trail.GetPosition(i - 1), trail.GetPosition(i), trail.startWidth + (trail.endWidth - trail.startWidth) * h0,
                   trail.startWidth + (trail.endWidth - trail.startWidth) * h1, trail.colorGradient.Evaluate(h0),
                   trail.colorGradient.Evaluate(h1), eye);
    }
    ++counts_.lines;
}

void WorldDrawer::DrawParticles(const ParticleSystem& ps, const Eye& eye) {
    // The model keeps ages, not positions: spread the live particles evenly
    // over the emitter's sphere so its size, colour and count read on screen.
    const int n = std::min(ps.particleCount(), kMaxParticlesDrawn);
    const Vector3 centre = ps.transform().position();
    const float radius = ps.shape.enabled ? ps.shape.radius : 0.0f;
    // startSize is a full width, while the corners below are offset from the middle by half of it.
    const float half = 0.5f * ps.main.startSize * ps.sizeMultiplier;
    const Color color = ps.main.startColor;
    if (half <= 0 || color.a <= 0.002f) return;
    constexpr float kGolden = 2.39996323f;
    for (int i = 0; i < n; ++i) {
        // Heights are spaced evenly from top to bottom: four particles get 0.75, 0.25, -0.25 and
        // -0.75. The ring is the radius of the unit sphere's slice at that height, and the fixed
        // turn per index spreads the points round it.
        const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const float ring = std::sqrt(std::max(0.0f, 1 - y * y));
        const float a = kGolden * static_cast<float>(i);
        // Cycles through seven depths so that the inside is filled too. The cube root makes up for
        // volume growing with the cube of the radius: the factors run from about 0.52 to 1.
        const float depth = std::cbrt((static_cast<float>(i % 7) + 1) / 7.0f);
        const Vector3 p = centre + Vector3{ring * std::cos(a), y, ring * std::sin(a)} * (radius * depth);
        const Vector3 v = eye(p);
        // The corners are offset in view space, so the square faces the viewer without further
        // rotation.
        batch_.Quad({v.x - half, v.y - half, v.z}, {v.x - half, v.y + half, v.z}, {v.x + half, v.y + half, v.z},
                    {v.x + half, v.y - half, v.z}, color);
    }
    counts_.particles += n;
}

void WorldDrawer::DrawDebugShapes(const Eye& eye, float pixel) {
    constexpr float kWidthPixels = 2;
    // World width of a two-pixel stroke at a point seen from the eye.
    auto stroke = [&](const Vector3& view) {
        // A perspective stroke widens with distance to stay two pixels on screen: with pixel
        // 0.002, a point 10 units ahead gets 2 * 0.002 * 10 = 0.04. The floor keeps the width
        // positive for points at or behind the eye.
        return kWidthPixels * pixel * (eye.orthographic ? 1.0f : std::max(1e-3f, -view.z));
    };
    for (const DebugDraw::Line& l : DebugDraw::Lines()) {
        DrawRibbon(l.from, l.to, stroke(eye(l.from)), stroke(eye(l.to)), l.color, l.color, eye);
        ++counts_.debugShapes;
    }
    // A sphere is its outline facing the viewer.
    constexpr int kSegments = 24;
    for (const DebugDraw::Sphere& s : DebugDraw::Spheres()) {
        const Vector3 c = eye(s.center);
        const float half = stroke(c) * 0.5f;
        // The ring straddles the true radius. A sphere smaller than half a stroke has its inner
        // edge clamped to 0 and becomes a filled disc.
        const float inner = std::max(0.0f, s.radius - half), outer = s.radius + half;
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
            const float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / kSegments;
            // These directions lie in the view's xy plane, which is what turns the circle to the
            // viewer.
            const Vector3 d0{std::cos(a0), std::sin(a0), 0}, d1{std::cos(a1), std::sin(a1), 0};
            batch_.Quad(c + d0 * inner, c + d0 * outer, c + d1 * outer, c + d1 * inner, s.color);
        }
        ++counts_.debugShapes;
    }
}

// Places the dialog and its button from the window size alone, in pixels with y upwards. For 1000
// by 1000 the box is 600 by 300 with its lower left corner at (200, 350), and the button spans
// (590, 374) to (770, 434).
WorldDrawer::AlertBox WorldDrawer::AlertLayout(int width, int height) noexcept {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float boxW = std::min(w * 0.8f, h * 0.6f), boxH = boxW * 0.5f;
    const float x0 = (w - boxW) / 2, y0 = (h - boxH) / 2;
    const float buttonW = boxW * 0.3f, buttonH = boxH * 0.2f;
    const float bx0 = x0 + boxW - buttonW - boxW * 0.05f, by0 = y0 + boxH * 0.08f;
    return {x0, y0, x0 + boxW, y0 + boxH, bx0, by0, bx0 + buttonW, by0 + buttonH};
}

// Draws one line of text centred on a point. It flushes the shared batch as textured, so
// untextured shapes must have been flushed before the call.
void WorldDrawer::DrawLabel(const std::string& text, float centreX, float centreY, int pixelSize, bool bold,
                            const Color& color) {
    const TextRenderer::Texture* tex = text_.Render(text, pixelSize, bold);
    if (!tex) return;
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    // Whole-pixel positions keep the glyph texture from being smeared between pixels; y1 is the
    // top edge.
    const float x0 = std::round(centreX - w / 2), y1 = std::round(centreY + h / 2);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, tex->id);
    batch_.TexturedRect(x0, y1, w, h, color);
    // The flush has to happen while this label's texture is bound, since the next label binds its
    // own.
    batch_.Flush(true);
    glDisable(GL_TEXTURE_2D);
}

void WorldDrawer::DrawAlert(int width, int height) {
    // The caller has checked that an alert is current; it is dereferenced below without another
    // test.
    const auto& shown = AlertDialog::Current();
    const AlertBox box = AlertLayout(width, height);
    BeginScreenOverlay(width, height);
    glDisable(GL_SCISSOR_TEST);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The game dims behind the dialog.
    batch_.Quad({0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}, {0, 0, 0, 0.5f});
    batch_.Quad({box.x0, box.y0, 0}, {box.x0, box.y1, 0}, {box.x1, box.y1, 0}, {box.x1, box.y0, 0},
                {0.96f, 0.96f, 0.96f, 1});
    batch_.Quad({box.buttonX0, box.buttonY0, 0}, {box.buttonX0, box.buttonY1, 0}, {box.buttonX1, box.buttonY1, 0},
                {box.buttonX1, box.buttonY0, 0}, {0.85f, 0.88f, 0.95f, 1});
    // The panels must be out before the first label, both to lie under the text and to keep them
    // out of its textured flush.
    batch_.Flush();
    const float boxH = box.y1 - box.y0;
    // Text is a tenth of the box height but at least 8 pixels: a box 300 high gives 30, one 60
    // high gives 8 instead of 6.
    const int px = std::max(8, static_cast<int>(boxH * 0.1f));
    const float cx = (box.x0 + box.x1) / 2;
    DrawLabel(shown->title, cx, box.y1 - boxH * 0.18f, px, true, Color::Black());
    DrawLabel(shown->message, cx, box.y1 - boxH * 0.45f, px, false, {0.2f, 0.2f, 0.2f, 1});
    DrawLabel(shown->positiveButton, (box.buttonX0 + box.buttonX1) / 2, (box.buttonY0 + box.buttonY1) / 2, px, true,
              {0.1f, 0.3f, 0.8f, 1});
    counts_.alert = true;
}

}  // namespace platform
