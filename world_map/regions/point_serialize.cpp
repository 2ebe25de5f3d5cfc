/*
 * Prepares a level point and moves its podium. Init comes first: it records the podium's resting
 * position, from which ActivatePoint and MovePointToStartWithDelay work, and finds the reward
 * under the pivot.
 */
#include "world_map/regions/point_serialize.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "world_map/items/map_item.h"
#include "world_map/manager/map_manager.h"

bool pointSerialize::Init(mapManager& manager, const std::shared_ptr<platform::Material>& material, bool active,
                          bool playerOnPoint, const Map::MapItems::MapItemCords& cords) {
    platform::GameObject* podium = podiumObj.get();
    if (podium) startPodiumPosition = podium->transform().position();
    const bool replay = manager.Loader() && manager.Loader()->IsRandom();
    // In replay every point gets the material, whether or not it is active.
    if ((active || replay) && podium)
        if (auto* r = podium->GetComponent<platform::Renderer>()) r->SetSharedMaterial(material);
    mapItem = nullptr;
    if (platform::Transform* pivot = pivotPoint.get())
        for (auto* item : pivot->gameObject().GetComponentsInChildren<Map::MapItems::MapItem>(false)) {
            // Only the first item found under the pivot counts as the point's reward.
            mapItem = item;
            break;
        }
    Map::MapItems::MapItem* item = mapItem.get();
    if (!item) return false;
    const auto& picked = manager.myMapData.pickupedItems;
    // A reward is shown only if its cords are not among the picked ones and the player is not
    // standing here; otherwise its object is switched off.
    if (!playerOnPoint && std::find(picked.begin(), picked.end(), cords) == picked.end()) {
        item->Init(active || replay, cords);
        return true;
    }
    item->gameObject().SetActive(false);
    return false;
}

void pointSerialize::DisableAnimation() const {
    if (Map::MapItems::MapItem* item = mapItem.get()) item->DisableAnimations();
}

void pointSerialize::ActivatePoint(bool active) const {
    if (platform::GameObject* podium = podiumObj.get())
        podium->transform().SetPosition(startPodiumPosition - platform::Vector3{0, active ? 0.0f : 2.0f, 0});
}

// Brings a podium lowered by ActivatePoint(false) back up once the delay has passed.
void pointSerialize::MovePointToStartWithDelay(float delay, float time) {
    moveTime = time;
    platform::GameObject* podium = podiumObj.get();
    if (!podium) return;
    platform::Tween::Move(podium->transform(), startPodiumPosition, moveTime).SetDelay(delay).SetLink(*podium);
}
