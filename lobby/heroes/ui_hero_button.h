#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/income/lobby_coins_manager.h"  // the chest window's Init takes one
#include "lobby/income/lobby_ui_chest_window.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
namespace Heroes {
class HeroData;
}
namespace SuperWeapons {
class UIHeroesWindow;
}

namespace UI {

// One hero of the roster window: an owned hero shows its level, its
// experience towards the next one and whether it is the selected one, and
// opens the viewer; a hero not owned is a dark silhouette that takes no click.
class UIHeroButton : public platform::Component {
public:
    // The silhouette's tint over a hero not owned.
    static constexpr platform::Color kNotOwnedColor{0.02515715f, 0.02515715f, 0.02515715f, 0.7490196f};

    // Authored.
    platform::Ref<platform::Image> icon;
    Lobby::Lobby_UIChestWindow::Bar bar;
    std::vector<platform::Ref<platform::GameObject>> toDisable;  // shown only for an owned hero
    platform::Ref<platform::Text> levelText, heroName;
    platform::Ref<platform::GameObject> isActive;  // the selected hero's mark
    std::string singleColor;                       // the silhouette's flat material
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> darker;

    std::shared_ptr<Heroes::HeroData> hero;
    platform::Ref<SuperWeapons::UIHeroesWindow> heroesWindow;
    bool isCanUpgrade = false;

    void Init(std::shared_ptr<Heroes::HeroData> heroData, SuperWeapons::UIHeroesWindow& window);
    void Click();
    [[nodiscard]] bool IsCanUpgrade() const noexcept { return isCanUpgrade; }
    [[nodiscard]] bool Owned() const noexcept { return owned_; }
    void Disable(bool state);

private:
    bool owned_ = false;
};

}  // namespace UI
