#pragma once

#include "platform/core/ref.h"
#include "world_map/items/map_item.h"

namespace platform {
class Animation;
}

namespace Map::MapItems {

// A spinning coin: pays its coins once and vanishes.
class CoinItem final : public MapItem {
public:
    float rotateSpeed = 90;
    int coinsCount = 50;
    platform::Ref<platform::Animation> animation;

    void Init(bool isActive, const MapItemCords& cords) override;
    void DisableAnimations() override { spinning_ = false; }
    void OnActivate() override;

    void Update() override;

private:
    bool spinning_ = false;
};

}  // namespace Map::MapItems
