#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Lobby {

class Lobby_BattlePassFinalChest;
class Lobby_GloryRoadButtonIndicator;
class Lobby_QuestsButtonIndicator;
class Lobby_QuestsWindow;
class Lobby_TimeChestsButtonIndicator;
class Lobby_UIBattlePassWindow;
class Lobby_UIGloryRoadWindow;
class Lobby_UIManager;
class Lobby_UITimeChestsWindow;

// Sets up the lobby's chest and track windows and their buttons' badges once
// the lobby's record is loaded, and loads the chest reveal's scene the
// windows open their rewards in.
class Lobby_ProgressWindows : public platform::Component {
public:
    platform::Ref<Lobby_UIManager> hub;
    platform::Ref<Lobby_UITimeChestsWindow> timeChests;
    platform::Ref<Lobby_UIBattlePassWindow> battlePass;
    platform::Ref<Lobby_UIGloryRoadWindow> gloryRoad;
    platform::Ref<Lobby_TimeChestsButtonIndicator> timeChestsBadge;
    platform::Ref<Lobby_GloryRoadButtonIndicator> gloryRoadBadge;
    // The battle pass's badge: lit while a reached free step is untaken.
    platform::Ref<platform::GameObject> battlePassBadge;
    platform::Ref<Lobby_QuestsWindow> quests;
    platform::Ref<Lobby_QuestsButtonIndicator> questsBadge;
    // The next-reward widget of the lobby's main screen.
    platform::Ref<Lobby_BattlePassFinalChest> nextReward;

    [[nodiscard]] bool IsInited() const noexcept { return inited_; }

    void Start() override;
    void Update() override;

private:
    void UpdateBattlePassBadge();
    void InitQuests();
    bool inited_ = false;
    bool questsInited_ = false;
};

}  // namespace Lobby
