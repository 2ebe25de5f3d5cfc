/*
 * Runs a chest from tap to disappearance: the pickup is recorded, the coins are paid, the opening
 * animation plays, and the chest shrinks once the reward window reports its closing.
 */
#include "world_map/items/chest_item.h"

#include "framework/ui_shared/vibrations_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "world_map/manager/map_manager.h"
#include "world_map/screens/map_ui_manager.h"

namespace Map::MapItems {

void ChestItem::Init(bool isActive, const MapItemCords& cords) {
    MapItem::Init(isActive, cords);
    if (platform::Animator* a = animator.get()) a->SetEnabled(isActive);
}

void ChestItem::Activate() {
    // OnActivate records and removes the reward itself, so the base Activate is not called; doing
    // so would repeat both. The haptic plays for a refused tap too.
    if (isCanClick()) {
        OnActivate();
        activeState = false;
    }
    Keldrath_Game::VibrationsManager::PlayHaptic();
}

void ChestItem::DisableAnimations() {
    if (platform::Animator* a = animator.get()) a->SetEnabled(false);
}

void ChestItem::OnActivate() {
    mapManager* m = manager.get();
    mapUIManager* ui = m ? m->uiManager.get() : nullptr;
    // Subscribed before AddMoney asks for the reward window, so its closing cannot be missed.
    if (ui && closeListener_ == 0) closeListener_ = ui->OnCloseReward.Add(this, &ChestItem::Shrink);
    if (m) m->RecordPickup(itemCoords);
    AddMoney(coinsCount);
    if (platform::Animator* a = animator.get()) a->Play("mapChestOpen");
    if (m) m->RemoveReward(itemCoords);
    // Without a UI manager no close event will come, so the shrink starts directly.
    if (!ui) Shrink();
}

void ChestItem::Shrink() {
    mapManager* m = manager.get();
    if (mapUIManager* ui = m ? m->uiManager.get() : nullptr; ui && closeListener_ != 0) ui->OnCloseReward.Remove(closeListener_);
    // Back to 0 after one closing, so closing some other item's window later does not shrink this
    // chest again.
    closeListener_ = 0;
    platform::Ref<ChestItem> self(this);
    platform::Tween::DelayedCall(1, [self] {
        if (self) platform::Tween::Scale(self->transform(), 0.0f, 0.2f).SetLink(self->gameObject());
    }, false).SetLink(gameObject());
}

}  // namespace Map::MapItems
