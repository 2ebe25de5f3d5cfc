#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace QuestsSystem {

// The channel through which battle, interface and lobby report what quests
// count. Persistent; a second copy removes itself. Each report raises only
// events that have listeners.
class QuestEventsService : public platform::Component {
public:
    static inline platform::Ref<QuestEventsService> Instance;

    platform::Event<int> OnCollectIncome;
    platform::Event<int> OnCompleteLevels;
    platform::Event<int> OnGetArcherByAd;
    platform::Event<int> OnKillEnemy;
    platform::Event<int> OnUpgradeUnit;
    platform::Event<int> OnUseMagic;
    // One listener at a time: the lobby's data controller re-points it.
    platform::Event<> OnLobbyQuestChanged;

    void AddMoneyFromChest(int calculatedCoins);
    void OnCompleteLevel();
    void KillEnemy() { KillEnemy(1); }
    void KillEnemy(int count);
    // One super weapon fired (the weapons report each through their own event).
    void UseMagic();
    void BuyArcherByAd();
    void MergeUnit();
    void ClearLobbyEvent() { OnLobbyQuestChanged.Clear(); }
    void EventsDebug();

    void Awake() override;
    void OnDestroy() override;

private:
    platform::ListenerId magicListener_ = 0;
};

}  // namespace QuestsSystem
