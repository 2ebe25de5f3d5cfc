/*
 * Keeps a figure's label turned to the camera and shows or hides it. Distance sizing scales this
 * object while ShowHideLevel scales its parent, so the two do not overwrite each other.
 */
#include "world_map/figures/map_ui_look_at.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

void mapUILookAt::Init(platform::Camera* camera, bool hideOnInit) {
    myCam = camera;
    initialized = true;
    startScale = transform().localScale().x;
    platform::Transform* parent = transform().parent();
    // The parent must be at full size here, since this scale is what showing it later returns to.
    startParentScale = parent ? parent->localScale().x : 1;
    if (hideOnInit && parent) parent->SetLocalScale(platform::Vector3::Zero());
}

void mapUILookAt::ShowHideLevel(bool show) {
    platform::Transform* parent = transform().parent();
    if (!parent) return;
    platform::Tween::Kill(parent);
    platform::Tween::Scale(*parent, show ? startParentScale : 0.0f, 0.2f).SetLink(parent->gameObject());
}

void mapUILookAt::SetCanvasState(bool enabled) {
    if (platform::Canvas* c = canvas.get()) c->SetEnabled(enabled);
}

void mapUILookAt::LateUpdate() {
    platform::Camera* cam = myCam.get();
    if (!initialized || !cam) return;
    transform().SetRotation(cam->transform().rotation());
    if (constant) {
        // Grows with the squared distance: if sizeDevider were 200, 20 units away would give 400 /
        // 200 = 2. The starting scale is the lower limit.
        const float d = (transform().position() - cam->transform().position()).SqrMagnitude() / sizeDevider;
        const float s = std::max(d, startScale);
        transform().SetLocalScale({s, s, s});
    }
}
