#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "world_map/items/map_item.h"

namespace platform {
class Animator;
}

namespace Map::MapItems {

// A chest: pays its coins once, opens, and shrinks away after the reward window.
class ChestItem final : public MapItem {
public:
    int coinsCount = 150;
    platform::Ref<platform::Animator> animator;

    void Init(bool isActive, const MapItemCords& cords) override;
    void Activate() override;
    void DisableAnimations() override;
    void OnActivate() override;

private:
    void Shrink();
    platform::ListenerId closeListener_ = 0;
};

}  // namespace Map::MapItems
