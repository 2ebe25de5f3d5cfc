#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class HeroesListObject;

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform
namespace Heroes {
class HeroData;
}
namespace UI {
class UIHeroButton;
class UITabsController;
}  // namespace UI

namespace SuperWeapons {

// The magic tab's heroes page: one button per catalogue hero, in catalogue
// order, made from the button's object template under `content`; an owned
// hero's button opens the hero viewer, and closing the viewer comes back to
// this page.
class UIHeroesWindow : public platform::Component {
public:
    // Authored.
    std::string heroButton;  // the button's object template
    platform::Ref<platform::Transform> content;
    std::shared_ptr<HeroesListObject> heroesList;
    platform::Ref<UI::UITabsController> tabs;
    int pageIndex = 0;  // this page's place in the tab strip

    std::vector<platform::Ref<UI::UIHeroButton>> heroButtons;

    void Redraw();
    void SelectHero(const std::shared_ptr<Heroes::HeroData>& hero);
    void AfterHide();
    // The upgrade lesson's target: every button that cannot upgrade stops
    // taking clicks; the first one that can, or null.
    [[nodiscard]] platform::RectTransform* GetHeroesItemForUpgrade();
    void EnableButtons();

    void Awake() override;
    void OnEnable() override;

private:
    void MakeButtons();
    bool made_ = false;
};

}  // namespace SuperWeapons
