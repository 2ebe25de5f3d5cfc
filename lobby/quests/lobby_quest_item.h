#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace QuestsSystem {
class QuestBase;
class QuestsManager;
}  // namespace QuestsSystem

namespace Lobby {

class Lobby_DataController;
class Lobby_UIManager;

// One quest's row of the quests window: its text, reward, progress and
// either the "go" button or the claim button; dimmed once claimed.
class Lobby_QuestItem : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::Text> text, rewardText, scoresText, competedText, barText;
    platform::Ref<platform::Button> goButton, claimButton;
    platform::Ref<platform::GameObject> darker;
    platform::Ref<platform::RectTransform> bar, value;

    void Init(QuestsSystem::QuestBase& quest, QuestsSystem::QuestsManager* manager, Lobby_DataController& dataController,
              platform::Transform* battlepassAttractor, Lobby_UIManager& uiManager, bool isSpecial, bool isRandom,
              int questsPool, int questInPoolID);
    void UpdateButton();
    // Pays the reward: the quests' record is written before the lobby's save
    // writes the file, so a game closed then never shows the quest unclaimed.
    void Claim();
    void GoButton();
    void SetTransparency();

    [[nodiscard]] QuestsSystem::QuestBase* Quest() const noexcept { return quest_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();

    QuestsSystem::QuestBase* quest_ = nullptr;
    platform::Ref<QuestsSystem::QuestsManager> manager_;
    platform::Ref<Lobby_DataController> dataController_;
    platform::Ref<Lobby_UIManager> uiManager_;
    platform::Ref<platform::Transform> battlepassAttractor_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    bool isSpecial_ = false;
    bool isRandom_ = false;
    int questsPool_ = 0;
    int questInPoolID_ = 0;
    bool listening_ = false;
};

}  // namespace Lobby
