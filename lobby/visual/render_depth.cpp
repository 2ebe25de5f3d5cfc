/*
 * Adds the depth-and-normals flag to the modes its own object's camera already asks for.
 */
#include "lobby/visual/render_depth.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

void RenderDepth::OnEnable() {
    if (auto* camera = GetComponent<platform::Camera>())
        camera->depthTextureMode |= static_cast<int>(platform::DepthTextureMode::DepthNormals);
}
