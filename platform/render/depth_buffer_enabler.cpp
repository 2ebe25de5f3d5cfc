/*
 * Switches a camera's depth texture on when the component is enabled, then lets permission
 * components on the same object veto it.
 */
#include "platform/render/depth_buffer_enabler.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace platform {

void DepthBufferEnabler::OnEnable() {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    camera->depthTextureMode |= static_cast<int>(DepthTextureMode::Depth);
    for (const auto& c : gameObject().components()) {
        auto* permission = dynamic_cast<DepthBufferPermission*>(c.get());
        if (permission && !permission->IsCanEnable()) {
            // One refusal is enough; this clears the whole mode, not just the Depth bit.
            camera->depthTextureMode = static_cast<int>(DepthTextureMode::None);
            SetEnabled(false);
            return;
        }
    }
}

}  // namespace platform
