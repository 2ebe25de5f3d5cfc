/*
 * Turns on the main camera's depth texture and hands it `mat` as post effect, once at start.
 */
#include "lobby/visual/render_depth_map.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"

void RenderDepthMap::Start() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    camera->depthTextureMode |= static_cast<int>(platform::DepthTextureMode::Depth);
    camera->postEffect = mat;
}
