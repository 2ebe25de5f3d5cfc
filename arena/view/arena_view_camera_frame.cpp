/*
 * Keeps a camera's viewport on the screen area that this object's rectangle covers. LateUpdate
 * refits it each time it runs with the camera enabled, and Fit can also be called directly.
 */
#include "arena/view/arena_view_camera_frame.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ArenaView {

void ArenaViewCameraFrame::LateUpdate() {
    if (camera && camera->enabled()) Fit();
}

void ArenaViewCameraFrame::Fit() {
    platform::Camera* cam = camera.get();
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    const float width = static_cast<float>(world().input().screenWidth());
    const float height = static_cast<float>(world().input().screenHeight());
    // The size test also guards the divisions below.
    if (!cam || !rect || width <= 0 || height <= 0) return;
    platform::Vector2 corners[4];
    if (!platform::RectTransformUtility::ScreenCorners(*rect, nullptr, corners)) return;
    // Corners 0 and 2 are opposite ones, turned into fractions of the screen: on a 1000 pixel wide
    // screen, 250 and 750 give 0.25 and 0.75, a viewport 0.5 wide. A rectangle wholly off screen
    // clamps to zero size.
    const float x0 = std::clamp(corners[0].x / width, 0.0f, 1.0f);
    const float y0 = std::clamp(corners[0].y / height, 0.0f, 1.0f);
    const float x1 = std::clamp(corners[2].x / width, 0.0f, 1.0f);
    const float y1 = std::clamp(corners[2].y / height, 0.0f, 1.0f);
    cam->rect = platform::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace ArenaView
