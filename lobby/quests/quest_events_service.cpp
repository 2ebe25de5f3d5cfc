/*
 * Relays game reports to the quests as events. Callers reach the persistent object through
 * Instance; a report raises its counter event with an amount, which subscribed quests add to their
 * progress. Chest income, archer and merge reports then raise OnLobbyQuestChanged, after the
 * count, so its listener already sees the new progress.
 */
#include "lobby/quests/quest_events_service.h"

#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "weapons/super_weapon_manager.h"

namespace QuestsSystem {

KELDRATH_STATIC_RESET(QuestEventsService) { QuestEventsService::Instance = nullptr; }

namespace {

template <class... A>
void RaiseIfHeard(platform::Event<A...>& e, A... args) {
    if (!e.Empty()) e.Raise(args...);
}

}  // namespace

void QuestEventsService::Awake() {
    // A later copy returns before subscribing, so its magicListener_ stays 0 and its OnDestroy
    // removes nothing.
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    // MagicUsed is static and can outlive this object, so the handler tests a reference instead of
    // using a bare this.
    platform::Ref<QuestEventsService> self(this);
    magicListener_ = Keldrath_Game::SuperWeapons::SuperWeaponManager::MagicUsed.Add([self] {
        if (self) self->UseMagic();
    });
}

void QuestEventsService::OnDestroy() {
    if (magicListener_) Keldrath_Game::SuperWeapons::SuperWeaponManager::MagicUsed.Remove(magicListener_);
}

void QuestEventsService::AddMoneyFromChest(int calculatedCoins) {
    RaiseIfHeard(OnCollectIncome, calculatedCoins);
    RaiseIfHeard(OnLobbyQuestChanged);
}

void QuestEventsService::OnCompleteLevel() { RaiseIfHeard(OnCompleteLevels, 1); }

void QuestEventsService::KillEnemy(int count) { RaiseIfHeard(OnKillEnemy, count); }

void QuestEventsService::UseMagic() { RaiseIfHeard(OnUseMagic, 1); }

void QuestEventsService::BuyArcherByAd() {
    RaiseIfHeard(OnGetArcherByAd, 1);
    RaiseIfHeard(OnLobbyQuestChanged);
}

void QuestEventsService::MergeUnit() {
    RaiseIfHeard(OnUpgradeUnit, 1);
    RaiseIfHeard(OnLobbyQuestChanged);
}

void QuestEventsService::EventsDebug() {
    RaiseIfHeard(OnCollectIncome, 1);
    RaiseIfHeard(OnCompleteLevels, 1);
    RaiseIfHeard(OnGetArcherByAd, 1);
    RaiseIfHeard(OnKillEnemy, 1);
    RaiseIfHeard(OnUpgradeUnit, 1);
    RaiseIfHeard(OnUseMagic, 1);
}

}  // namespace QuestsSystem
