#pragma once

#include <memory>

#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform
class DesignColorsMapper;

namespace Lobby {

class Lobby_LobbyDataSO;

// One card of the chest reveal: the reward's icon and caption on the colour
// of its kind; a hero card marks an upgrade when the hero was owned before.
class Lobby_UIChestOpenerItem : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::RectTransform> itemRect;
    platform::Ref<platform::Image> image, heroImage, background;
    platform::Ref<platform::GameObject> heroUpgrade, blink;
    platform::Ref<platform::Text> text;
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
    std::shared_ptr<const DesignColorsMapper> colorsMapper;

    ProgressionReward reward;

    [[nodiscard]] platform::RectTransform* ItemRect() const noexcept { return itemRect.get(); }
    void Init(const ProgressionReward& card);
    void UpdateItem(const ProgressionReward& card);
    void UpdateText(int language);

    void OnDestroy() override;

private:
    platform::ListenerId languageListener_ = 0;
};

}  // namespace Lobby
