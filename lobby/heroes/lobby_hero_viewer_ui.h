#pragma once

#include <memory>

#include "lobby/income/lobby_coins_manager.h"  // the chest window's Init takes one
#include "lobby/income/lobby_ui_chest_window.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace platform
namespace Heroes {
class HeroData;
}

namespace HeroesView {

class Lobby_HeroViewer;

// The hero viewer's screen: the hero's name and level, its experience bar,
// the stats of its level, the upgrade button while enough experience is
// gathered, and the choose button that selects or deselects the hero.
class Lobby_HeroViewerUI : public platform::Component {
public:
    // Authored.
    platform::Ref<Lobby_HeroViewer> lobbyHeroViewer;
    Lobby::Lobby_UIChestWindow::Bar bar;
    platform::Ref<platform::Text> levelText, nameText, powerText, healthText, projectilesText, chooseText;
    platform::Ref<platform::Button> upgradeButton, backButton, chooseButton;
    platform::Ref<platform::GameObject> checkMark;

    platform::Event<> OnLevelUpPressed;
    std::shared_ptr<Heroes::HeroData> heroData;

    [[nodiscard]] platform::RectTransform* UpgradeButtonRect() const;

    void Init(std::shared_ptr<Heroes::HeroData> hero);
    void Redraw();
    // Adds a level when the hero's experience allows one; a press on a
    // button that should not show does nothing.
    void UpgradeButton();
    void ChooseButton();
    void DisableBackButton(bool state);

    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelBarRedraw(bool& canUpgrade);
    void ChooseButtonRedraw();
    platform::ListenerId languageListener_ = 0;
};

}  // namespace HeroesView
