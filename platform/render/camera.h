#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace platform {

class Material;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A view into the world. Nothing is drawn; the projection is exact so that
// screen, viewport and world points convert as the game expects. The camera
// looks along its transform's forward (+Z), left-handed.
class Camera final : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    int depthTextureMode = 0;
    RenderTexture* targetTexture = nullptr;
    // A full-screen effect each drawn frame is copied through; kept for a back end that draws.
    std::shared_ptr<Material> postEffect;
    // Read only by a drawing back end; the conversions below always use the whole screen.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Rect rect{0, 0, 1, 1};  // viewport, (0,0) bottom-left to (1,1) top-right

    // The first enabled camera tagged "MainCamera" in the loaded scenes.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    [[nodiscard]] float aspect() const;

    // Viewport: (0,0) bottom-left to (1,1) top-right; z is the distance in
    // front of the camera. Screen: viewport scaled to pixels.
    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const Vector3& viewport) const;
    // Whether a world point lies in front of the camera and inside its view.
    [[nodiscard]] bool IsInView(const Vector3& world) const;
    [[nodiscard]] bool IsInFront(const Vector3& world) const { return WorldToViewportPoint(world).z > 0; }

private:
    [[nodiscard]] float HalfHeightAt(float distance) const;
};

}  // namespace platform
