#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace QuestsSystem {
class QuestsManager;
}

namespace Lobby {

class Lobby_DataController;

// The quests button's badge: lit while a completed quest waits to be
// claimed. The button itself shows only while the player has quests.
class Lobby_QuestsButtonIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> indicator;
    // The button's object: hidden while the manager holds no sets. The
    // manager comes with the level scene; the lobby's windows wait for it.
    platform::Ref<platform::GameObject> button;

    void Init(QuestsSystem::QuestsManager* questsManager, Lobby_DataController& dataController);
    void UpdateState();

private:
    platform::Ref<QuestsSystem::QuestsManager> questsManager_;
    bool subscribed_ = false;
};

}  // namespace Lobby
