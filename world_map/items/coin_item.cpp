/*
 * Turns an active coin every frame and, on pickup, pays it out, speeds up the spin and hides the
 * object after a delay. The tap itself goes through the base class's Activate, which calls
 * OnActivate here.
 */
#include "world_map/items/coin_item.h"

#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Map::MapItems {

void CoinItem::Init(bool isActive, const MapItemCords& cords) {
    MapItem::Init(isActive, cords);
    if (!isActive) return;
    const float angle = world().random().Range(0.0f, 360.0f);
    // A random heading keeps neighbouring coins from turning in step.
    transform().SetEulerAngles({-90, angle, 0});
    spinning_ = true;
}

void CoinItem::OnActivate() {
    AddMoney(coinsCount);
    // From the default of 90 this makes 450 for the time until the coin is hidden.
    rotateSpeed *= 5;
    spinning_ = true;
    if (platform::Animation* a = animation.get()) a->Play();
    platform::Tween::DelayedCall(1, [self = platform::Ref<CoinItem>(this)] {
        if (self) self->gameObject().SetActive(false);
    }, false).SetLink(gameObject());
}

void CoinItem::Update() {
    if (spinning_) transform().Rotate(platform::Vector3::Up(), rotateSpeed * world().time().deltaTime, true);
}

}  // namespace Map::MapItems
