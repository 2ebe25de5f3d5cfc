/*
 * Moves a camera rig from touch events. A one-finger drag shifts this object's transform across
 * the ground as each event arrives, while a two-finger pinch is recorded by the handlers and
 * turned into a camera position, local to the rig, in Update. Init has to run first: it stores the
 * bounds and the camera's rest pose and subscribes the handlers. Drag, hero following and the
 * tweened moves write the same transform, so a caller that starts one has to mind the others.
 */
#include "world_map/input/map_cam_parent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "world_map/input/map_input.h"

namespace {

// Equals the single bit set in myLM's default, 1 << 30. GroundRay tests it again on the hit, so a
// wider mask still yields ground points alone.
constexpr int kGroundLayer = 30;

}  // namespace

void mapCamParent::Init(mapInput& input, const CameraBounds& cameraBounds) {
    bounds = cameraBounds;
    initialized = true;
    if (platform::Camera* cam = myCam.get()) {
        // The pose of this moment becomes the one ReturnToStartLocalOrientation goes back to, so
        // the camera should be at rest when Init is called.
        startLocalCamPos = cam->transform().localPosition();
        startLocalCamEul = cam->transform().localEulerAngles();
    }
    // Called at every showing of the map: the handlers are added once per
    // input (they were added again at each showing and never removed).
    if (myInput.get() != &input || handlers_.empty()) {
        // Has to come before myInput changes: the stored ids belong to the old input and are
        // removed from it.
        Unsubscribe();
        myInput = &input;
        // Unsubscribe removes these by index, so the order and the number here must match the code
        // there.
        handlers_ = {input.OnStartTouch.Add(this, &mapCamParent::StartTouch),
                     input.OnTouchUpdate.Add(this, &mapCamParent::UpdateTouch),
                     input.OnStopTouch.Add(this, &mapCamParent::StopTouch),
                     input.OnStartMultyTouch.Add(this, &mapCamParent::StartMultyTouch),
                     input.OnMultyTouchUpdate.Add(this, &mapCamParent::MultyTouchUpdate),
                     input.OnStopMultyTouch.Add(this, &mapCamParent::StopMultyTouch)};
    }
    // StartMultyTouch ignores an id that is already in the map, so entries left from an earlier
    // showing would shut out new fingers.
    myTouches.clear();
    myTouchIds.clear();
    pressed = false;
}

// If the input is already gone the ids are simply dropped. The emptied list is what makes the next
// Init subscribe again, and it makes a second call harmless, as when OnDestroy follows OnDisable.
void mapCamParent::Unsubscribe() {
    mapInput* input = myInput.get();
    if (input && handlers_.size() == 6) {
        input->OnStartTouch.Remove(handlers_[0]);
        input->OnTouchUpdate.Remove(handlers_[1]);
        input->OnStopTouch.Remove(handlers_[2]);
        input->OnStartMultyTouch.Remove(handlers_[3]);
        input->OnMultyTouchUpdate.Remove(handlers_[4]);
        input->OnStopMultyTouch.Remove(handlers_[5]);
    }
    handlers_.clear();
}

// The class has no OnEnable to match, so after a disable the rig hears touches again from the next
// Init on.
void mapCamParent::OnDisable() { Unsubscribe(); }
void mapCamParent::OnDestroy() { Unsubscribe(); }

void mapCamParent::EnableCamera() {
    if (platform::Camera* c = myCam.get()) c->SetEnabled(true);
    if (platform::Camera* c = myCamOverlay.get()) c->SetEnabled(true);
}

void mapCamParent::DisableCamera() {
    if (platform::Camera* c = myCam.get()) c->SetEnabled(false);
    if (platform::Camera* c = myCamOverlay.get()) c->SetEnabled(false);
}

void mapCamParent::SetCamParentPosition(const platform::Vector3& position, bool smooth, float time) {
    // A tween still running on the rig would keep writing its position against the new move. With
    // smooth set but a time of 0 the rig jumps.
    platform::Tween::Kill(&transform());
    if (smooth && time > 0) {
        platform::Tween::Move(transform(), position, time).SetLink(gameObject());
    } else {
        transform().SetPosition(position);
    }
}

// Takes over the other rig's world position and its camera's local pose; the rig's own rotation
// stays as it is. When either camera is missing, just the rig moves.
void mapCamParent::MoveToRefCamParent(mapCamParent& other, float time) {
    platform::Camera* cam = myCam.get();
    platform::Camera* otherCam = other.myCam.get();
    SetCamParentPosition(other.transform().position(), time > 0, time);
    if (!cam || !otherCam) return;
    platform::Transform& c = cam->transform();
    // The camera has its own tweens, apart from the rig's, so SetCamParentPosition has not stopped
    // them.
    platform::Tween::Kill(&c);
    if (time > 0) {
        platform::Tween::LocalMove(c, otherCam->transform().localPosition(), time).SetLink(gameObject());
        platform::Tween::LocalRotate(c, otherCam->transform().localRotation(), time).SetLink(gameObject());
    } else {
        c.SetLocalPosition(otherCam->transform().localPosition());
        c.SetLocalRotation(otherCam->transform().localRotation());
    }
}

void mapCamParent::ReturnToStartLocalOrientation(float time) {
    platform::Camera* cam = myCam.get();
    if (!cam) return;
    platform::Transform& c = cam->transform();
    platform::Tween::Kill(&c);
    if (time > 0) {
        platform::Tween::LocalMove(c, startLocalCamPos, time).SetLink(gameObject());
        platform::Tween::LocalRotate(c, platform::Quaternion::Euler(startLocalCamEul), time).SetLink(gameObject());
    } else {
        c.SetLocalPosition(startLocalCamPos);
        c.SetLocalEulerAngles(startLocalCamEul);
    }
}

// Switching off leaves followTarget as it was and ignores the target passed in.
void mapCamParent::FollowHero(platform::Transform* target, bool active) {
    if (active) followTarget = target;
    isFollow = active;
}

// Copies the rig position and the camera's local pose to the help rig. It runs at the start and
// the end of a drag but not during it, so rays cast through the help camera come from a fixed view
// while this rig moves.
void mapCamParent::SyncHelp() {
    mapCamParent* help = helpCam.get();
    if (!useHelpCam || !help || help == this) return;
    help->transform().SetPosition(transform().position());
    platform::Camera* mine = myCam.get();
    platform::Camera* theirs = help->myCam.get();
    if (mine && theirs) {
        theirs->transform().SetLocalPosition(mine->transform().localPosition());
        theirs->transform().SetLocalRotation(mine->transform().localRotation());
    }
}

// Casts through the help rig's camera when one is set, otherwise through its own. On failure hit
// is left untouched, so callers must check the result first.
bool mapCamParent::GroundRay(platform::Vector2 position, platform::Vector3& hit) const {
    const mapCamParent* help = helpCam.get() ? helpCam.get() : this;
    platform::Camera* cam = help->myCam.get();
    if (!cam) return false;
    platform::RaycastHit h;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay({position.x, position.y, 0}), h, 100, myLM)) return false;
    if (!h.collider || h.collider->gameObject().layer != kGroundLayer) return false;
    hit = h.point;
    return true;
}

// Anchors a drag by pairing the ground point under the finger with the rig's position at that
// moment. UpdateTouch measures from both.
void mapCamParent::FirstRay(platform::Vector2 position) {
    SyncHelp();
    platform::Vector3 hit;
    if (!GroundRay(position, hit)) return;
    raycastStartPoint = hit;
    startPoint = transform().position();
}

void mapCamParent::StartTouch(platform::Vector2 position) {
    // A mouse press without a touch has a count of 0 and starts no drag.
    if (pressed || world().input().touchCount() != 1) return;
    FirstRay(position);
    pressed = true;
}

void mapCamParent::UpdateTouch(platform::Vector2 position) {
    if (!pressed || blockControl || world().input().touchCount() != 1) return;
    platform::Vector3 hit;
    if (!GroundRay(position, hit)) return;
    raycastPoint = hit;
    raycastOffset = hit - raycastStartPoint;
    // The rig goes against the finger so that the ground seems to stick to it: anchored at ground
    // x 5 with the rig at x 20, a finger now over x 8 gives an offset of 3 and a target of 17.
    const platform::Vector3 target{startPoint.x - raycastOffset.x, startPoint.y, startPoint.z - raycastOffset.z};
    // Part of the way to go per frame: 0.4 at a delta of 0.02. The cap at 1 stops a long frame
    // from overshooting the target.
    const float k = std::min(1.0f, 20 * world().time().deltaTime);
    platform::Vector3 p = transform().position() + (target - transform().position()) * k;
    p.x = std::clamp(p.x, bounds.x.min, bounds.x.max);
    p.z = std::clamp(p.z, bounds.z.min, bounds.z.max);
    transform().SetPosition(p);
}

void mapCamParent::StopTouch() {
    raycastOffset = raycastPoint = {};
    pressed = false;
    SyncHelp();
}

// A zero dragTouch marks a finger that has not moved yet. Ids past the second are stored in
// myTouches but take no part in the pinch.
void mapCamParent::StartMultyTouch(platform::Vector2 position, int id) {
    if (blockControl || myTouches.count(id)) return;
    myTouches[id] = touchData(position, {});
    if (myTouchIds.size() <= 1) myTouchIds.push_back(id);
}

void mapCamParent::MultyTouchUpdate(platform::Vector2 position, int id) {
    if (blockControl) return;
    auto it = myTouches.find(id);
    if (it != myTouches.end()) it->second.dragTouch = position;
    if (multyTouch || myTouches.size() < 2 || myTouchIds.size() != 2) return;
    const auto a = myTouches.find(myTouchIds[0]), b = myTouches.find(myTouchIds[1]);
    if (a == myTouches.end() || b == myTouches.end()) return;
    const platform::Vector2 zero{};
    // The pinch waits until both fingers have reported a move; before that their distance would be
    // measured from a zero point.
    if (a->second.dragTouch == zero || b->second.dragTouch == zero) return;
    // Base of the whole gesture: Update computes each zoom position from it, not from the camera's
    // current place.
    if (platform::Camera* cam = myCam.get()) startTouchLocCamPos = cam->transform().localPosition();
    multyTouch = true;
}

// Runs even while control is blocked, so that lifted fingers do not stay in the map.
void mapCamParent::StopMultyTouch(int id) {
    myTouches.erase(id);
    multyTouch = false;
    startTouchLocCamPos = {};
    if (myTouches.empty()) myTouchIds.clear();
    platform::Vector2 rest{};
    for (const platform::Touch& t : world().input().touches())
        if (t.fingerId != id) {
            rest = t.position;
            break;
        }
    // Anchors the drag anew on a finger that is still down, or the rig would jump by the distance
    // between the two fingers.
    FirstRay(rest);
}

// Maps a pinch of +g to 0 and -g to 1, where g is the diagonal of a square with half the screen
// width as its side. A width of 1000 gives g of about 707, so a pinch of 0 yields 0.5 and one of
// -707 yields 1. Widths of 0 and 1 give a g of 0, and the early return avoids the division.
float mapCamParent::ZoomFraction(float pinch, int screenWidth) {
    const int half = screenWidth / 2;
    const float g = platform::Vector2{static_cast<float>(half), static_cast<float>(half)}.Magnitude();
    if (g == 0) return 0;
    return std::clamp((pinch - g) / (-g - g), 0.0f, 1.0f);
}

// Works out as start + v * (1 - 2f). With start.y 15, forward.y -0.5, a distance of 10 and f 0.25,
// v.y is -5 and the height becomes 12.5.
platform::Vector3 mapCamParent::ZoomedPosition(const platform::Vector3& start, const platform::Vector3& forward,
                                               float zoomDistance, float f) {
    platform::Vector3 v = forward * zoomDistance;
    const float t = 2 * f - 1;
    // At a height limit, a zoom further towards it is dropped whole. Clamping y alone would let
    // the camera slide sideways along its view direction.
    if ((t < 0 && start.y <= kLowest) || (t > 0 && start.y >= kHighest)) v = platform::Vector3::Zero();
    platform::Vector3 p = (start + v) + ((start - v) - (start + v)) * f;
    p.y = std::clamp(p.y, kLowest, kHighest);
    return p;
}

void mapCamParent::Update() {
    if (isFollow)
        if (platform::Transform* target = followTarget.get()) {
            // Covers a share of the remaining distance, 0.3 at a delta of 0.05, so the rig slows
            // as it nears the target. The drag bounds are not applied here.
            const float k = std::min(1.0f, 6 * world().time().deltaTime);
            transform().SetPosition(transform().position() + (target->position() - transform().position()) * k);
        }
    if (!multyTouch || !initialized) return;
    platform::Camera* cam = myCam.get();
    if (!cam) return;
    // Change in finger distance since the touches began, positive when they spread. If either
    // entry is missing it stays 0, which leaves the camera at the gesture's start position on a
    // normal screen width.
    float pinch = 0;
    if (myTouchIds.size() >= 2 && myTouches.size() >= 2) {
        const auto a = myTouches.find(myTouchIds[0]), b = myTouches.find(myTouchIds[1]);
        if (a != myTouches.end() && b != myTouches.end())
            pinch = (a->second.dragTouch - b->second.dragTouch).Magnitude() -
                    (a->second.startTouch - b->second.startTouch).Magnitude();
    }
    const float f = ZoomFraction(pinch, world().input().screenWidth());
    cam->transform().SetLocalPosition(ZoomedPosition(startTouchLocCamPos, cam->transform().forward(), zoomDistance, f));
}
