/*
 * Casts a ray from the camera through each reported touch start and raises the number of the
 * region it hits. Init supplies the input and camera, and ActivateTouchInteraction then switches
 * the listening on.
 */
#include "world_map/input/map_interactive.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "world_map/input/map_highlight_touch_region.h"
#include "world_map/input/map_input.h"

void mapInteractive::Init(mapInput& input, platform::Camera* camera) {
    // Drops the subscription while myInput still names the old input. After a change of input,
    // touches stay off until they are activated again.
    if (myInput.get() != &input) ActivateTouchInteraction(false);
    myInput = &input;
    myCam = camera;
}

void mapInteractive::ActivateTouchInteraction(bool active) {
    mapInput* input = myInput.get();
    if (active) {
        if (listener_ == 0 && input) listener_ = input->OnStartTouch.Add(this, &mapInteractive::SendRaycastToRegion);
        return;
    }
    if (listener_ != 0 && input) input->OnStartTouch.Remove(listener_);
    // Zero means not subscribed, which is what lets a later activation add the listener.
    listener_ = 0;
}

void mapInteractive::SendRaycastToRegion(platform::Vector2 position) {
    platform::Camera* cam = myCam.get();
    if (!cam) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay({position.x, position.y, 0}), hit, 100, myLM)) return;
    if (!hit.collider) return;
    // A collider without the region component is ignored, though it still blocks regions behind
    // it.
    if (auto* region = hit.collider->GetComponent<mapHighlightTouchRegion>()) OnTouchRegNumbReturn.Raise(region->arrNumb);
}

void mapInteractive::OnDestroy() { ActivateTouchInteraction(false); }
