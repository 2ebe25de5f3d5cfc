#include "lobby/quests/quest_events_service.h"

#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "weapons/super_weapon_manager.h"

namespace QuestsSystem {

KELDRATH_STATIC_RESET(QuestEventsService) { QuestEventsService::Instance = nullptr; }

void QuestEventsService::Awake() {
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    platform::Ref<QuestEventsService> self(this);
    magicListener_ = Keldrath_Game::SuperWeapons::SuperWeaponManager::MagicUsed.Add([self] {
        if (self) self->UseMagic();
    });
}

void QuestEventsService::OnDestroy() {
    if (magicListener_) Keldrath_Game::SuperWeapons::SuperWeaponManager::MagicUsed.Remove(magicListener_);
}

void QuestEventsService::UseMagic() {
    if (!OnUseMagic.Empty()) OnUseMagic.Raise(1);
}

void QuestEventsService::KillEnemy(int count) {
    if (!OnKillEnemy.Empty()) OnKillEnemy.Raise(count);
}

void QuestEventsService::OnCompleteLevel() {
    if (!OnCompleteLevels.Empty()) OnCompleteLevels.Raise(1);
}

void QuestEventsService::MergeUnit() {
    OnUpgradeUnit.Raise(1);
    OnLobbyQuestChanged.Raise();
}

}  // namespace QuestsSystem
