/*
 * Tells listeners when the renderer beside them enters or leaves view. Enabling a listener adds it
 * to the world's RenderVisibility module, which in the Late phase tests each renderer's bounds
 * against the active cameras and passes the result to SetSeen. SetSeen calls the listener only
 * when the answer changes.
 */
#include "platform/render/visibility.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace platform {

namespace {

// Any corner or the centre of the renderer's bounds inside the camera's view.
bool InView(const Camera& camera, const Bounds& b) {
    if (camera.IsInView(b.center)) return true;
    const Vector3 e = b.extents;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
        if (camera.IsInView(b.center + corner)) return true;
    }
    return false;
}

}  // namespace

void VisibilityListener::OnEnable() { world().Module<RenderVisibility>().Add(*this); }

void VisibilityListener::OnDisable() {
    // Leaves the list first, then reports the loss of view if it was seen.
    world().Module<RenderVisibility>().Remove(*this);
    SetSeen(false);
}

void VisibilityListener::SetSeen(bool seen) {
    if (seen == seen_) return;
    // Stored before the callback, so seen() already gives the new value inside it.
    seen_ = seen;
    OnVisibilityChanged(seen);
}

void RenderVisibility::Add(VisibilityListener& listener) {
    const Ref<VisibilityListener> ref(&listener);
    // Adding a listener twice keeps one entry, so it is checked once per pass.
    if (std::find(listeners_.begin(), listeners_.end(), ref) == listeners_.end()) listeners_.push_back(ref);
}

void RenderVisibility::Remove(VisibilityListener& listener) {
    const Ref<VisibilityListener> ref(&listener);
    std::erase(listeners_, ref);
}

void RenderVisibility::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Late || listeners_.empty()) return;
    std::erase_if(listeners_, [](const Ref<VisibilityListener>& l) { return !l; });
    const std::vector<Camera*> cameras = world().FindObjectsOfType<Camera>();
    // Works on a copy because a callback may enable or disable listeners, which changes listeners_
    // during the loop.
    const std::vector<Ref<VisibilityListener>> listeners = listeners_;
    for (const auto& ref : listeners) {
        VisibilityListener* listener = ref.get();
        // An earlier callback in this pass may have destroyed this one.
        if (!listener) continue;
        const Renderer* renderer = listener->GetComponent<Renderer>();
        bool seen = false;
        if (renderer && renderer->isVisible()) {
            const Bounds bounds = renderer->bounds();
            seen = std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) {
                return c->enabled() && c->gameObject().activeInHierarchy() && InView(*c, bounds);
            });
        }
        listener->SetSeen(seen);
    }
}

}  // namespace platform
