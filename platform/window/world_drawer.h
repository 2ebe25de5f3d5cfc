#pragma once

#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/window/draw_batch.h"
#include "platform/window/ui_drawer.h"

namespace platform {

class Camera;
class Canvas;
class Light;
class LineRenderer;
class OutlineHighlight;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class World;

// Draws one frame of a world: every active camera's view (renderers as
// shaded boxes of their bounds, lines as ribbons, particles as camera-facing
// quads, world-space canvases), then the screen-space canvases over it.
class WorldDrawer {
public:
    struct Counts {
        int cameras = 0;
        int boxes = 0;
        int lines = 0;
        int particles = 0;
        int graphics = 0;
        int debugShapes = 0;  // lines and spheres of the debug-draw list
        bool alert = false;
    };
    // The alert dialog's panel and its button on a window of this size
    // (pixels, origin bottom-left).
    struct AlertBox {
        float x0, y0, x1, y1;
        float buttonX0, buttonY0, buttonX1, buttonY1;
        [[nodiscard]] bool OnButton(float x, float y) const noexcept {
            return x >= buttonX0 && x <= buttonX1 && y >= buttonY0 && y <= buttonY1;
        }
    };
    [[nodiscard]] static AlertBox AlertLayout(int width, int height) noexcept;

    explicit WorldDrawer(TextRenderer& text) : ui_(text), text_(text) {}

    void Draw(World& world, int width, int height);
    [[nodiscard]] const Counts& counts() const noexcept { return counts_; }

private:
    struct Sorted {
        int order;
        float distance;
        Renderer* renderer;
    };
    struct Eye {
        Vector3 position;
        Quaternion inverse;
        bool orthographic;
        [[nodiscard]] Vector3 operator()(const Vector3& world) const {
            const Vector3 e = inverse * (world - position);
            return {e.x, e.y, -e.z};
        }
    };

    void Gather(World& world);
    void DrawCamera(const Camera& camera, int width, int height);
    void DrawBox(const Renderer& r, const Eye& eye);
    void DrawLine(const LineRenderer& line, const Eye& eye);
    void DrawOutline(const Renderer& r, const OutlineHighlight& outline, const Eye& eye);
    void DrawTrail(const TrailRenderer& trail, const Eye& eye);
    void DrawRibbon(const Vector3& a, const Vector3& b, float wa, float wb, const Color& ca, const Color& cb,
                    const Eye& eye);
    void DrawParticles(const ParticleSystem& ps, const Eye& eye);
    // `pixel` is the world size of one pixel at unit distance (perspective) or anywhere (orthographic).
    void DrawDebugShapes(const Eye& eye, float pixel);
    void DrawAlert(int width, int height);
    void DrawLabel(const std::string& text, float centreX, float centreY, int pixelSize, bool bold, const Color& color);

    UiDrawer ui_;
    TextRenderer& text_;
    DrawBatch batch_;   // see-through, blended in draw order
    DrawBatch opaque_;  // drawn first without blending: the software renderer blends slowly
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Canvas*> canvases_;
    std::vector<Sorted> sorted_;
    Light* light_ = nullptr;
    Light* firstLight_ = nullptr;
    Vector3 lightDirection_{};
    Color lightColor_{};
    Color ambient_{};
    Counts counts_;
};

}  // namespace platform
