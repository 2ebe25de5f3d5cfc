#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace QuestsSystem {

// The channel through which battle, interface and lobby report what quests
// count. Persistent; a second copy removes itself.
class QuestEventsService : public platform::Component {
public:
    static inline platform::Ref<QuestEventsService> Instance;

    platform::Event<int> OnKillEnemy;
    platform::Event<int> OnCompleteLevels;
    platform::Event<int> OnUpgradeUnit;
    platform::Event<int> OnUseMagic;
    platform::Event<> OnLobbyQuestChanged;

    void KillEnemy() { KillEnemy(1); }
    void KillEnemy(int count);
    void OnCompleteLevel();
    void MergeUnit();
    // One super weapon fired (the weapons report each through their own event).
    void UseMagic();

    void Awake() override;
    void OnDestroy() override;

private:
    platform::ListenerId magicListener_ = 0;
};

}  // namespace QuestsSystem
