/*
 * Turns a click on the map into a ray from the map camera and hands the hit to the figure that
 * owns the collider: a MapItem gets Activate, a mapHero gets BackToBattle. Init stores the rig,
 * camera and input and subscribes both handlers to the same OnClick, so one click is tested for
 * each kind in turn. Both handlers do nothing while the rig blocks control or the camera is off.
 */
#include "world_map/items/map_items_raycaster.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "world_map/figures/map_hero.h"
#include "world_map/input/map_cam_parent.h"
#include "world_map/input/map_input.h"
#include "world_map/items/map_item.h"

namespace Map::MapItems {

namespace {

platform::Collider* HitUnderPointer(const platform::Camera* camera, int mask) {
    if (!camera) return nullptr;
    const platform::Vector3 p = platform::World::Current().input().mousePosition();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(p), hit, platform::Mathf::Infinity, mask,
                                    platform::QueryTriggerInteraction::Collide))
        return nullptr;
    return hit.collider;
}

}  // namespace

void MapItemsRaycaster::Init(mapCamParent& rig, mapInput& mapInputRef) {
    camParent = &rig;
    camera = rig.GetCamera();
    mask = 1 << platform::LayerMask::NameToLayer("mapObjects");
    // Moving to another input takes both handlers off the old one and zeroes their ids, and those
    // zeros are what let the two Add lines below run again. With the same input the ids stay
    // non-zero and nothing is added.
    if (input.get() != &mapInputRef) {
        if (mapInput* old = input.get()) {
            old->OnClick.Remove(itemListener_);
            old->OnClick.Remove(heroListener_);
        }
        itemListener_ = heroListener_ = 0;
    }
    input = &mapInputRef;
    if (itemListener_ == 0) itemListener_ = mapInputRef.OnClick.Add(this, &MapItemsRaycaster::RaycastItem);
    if (heroListener_ == 0) heroListener_ = mapInputRef.OnClick.Add(this, &MapItemsRaycaster::RaycastPlayer);
}

// Makes no check of the rig's block. MapTutorial::TutorialClick relies on this, because it asks
// what lies under the pointer while the lesson holds blockControl true.
MapItem* MapItemsRaycaster::TapToScreen() const {
    platform::Collider* c = HitUnderPointer(camera.get(), mask);
    if (!c) return nullptr;
    // The collider may sit on a child of the item, so the parents are searched when its own object
    // carries no MapItem.
    if (auto* item = c->GetComponent<MapItem>()) return item;
    return c->gameObject().GetComponentInParent<MapItem>();
}

void MapItemsRaycaster::TapToItem() const {
    if (MapItem* item = TapToScreen()) item->Activate();
}

void MapItemsRaycaster::RaycastItem() {
    const mapCamParent* rig = camParent.get();
    const platform::Camera* cam = camera.get();
    if ((rig && rig->BlockControl()) || !cam || !cam->isActiveAndEnabled()) return;
    TapToItem();
}

void MapItemsRaycaster::RaycastPlayer() {
    const platform::Camera* cam = camera.get();
    if (!cam || !cam->isActiveAndEnabled()) return;
    // Not under the reward window: the hero's tap used to switch tabs under it.
    if (const mapCamParent* rig = camParent.get(); rig && rig->BlockControl()) return;
    platform::Collider* c = HitUnderPointer(cam, mask);
    if (!c) return;
    mapHero* hero = c->GetComponent<mapHero>();
    if (!hero) hero = c->gameObject().GetComponentInParent<mapHero>();
    if (hero) hero->BackToBattle();
}

void MapItemsRaycaster::OnDestroy() {
    if (mapInput* in = input.get()) {
        in->OnClick.Remove(itemListener_);
        in->OnClick.Remove(heroListener_);
    }
}

}  // namespace Map::MapItems
