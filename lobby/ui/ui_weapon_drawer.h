#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/ui/ui_page_drawer.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class DesignColorsMapper;

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace Localization {
class LocalizationManager;
}

namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

namespace Keldrath_Game::SuperWeapons {

class SuperWeaponManager;
class UIWeaponDrawer;

// One weapon's card: its slot is the weapon's place on the page (`openID`).
class UIChangeWeapon : public UI::UIChangeButton {
public:
    platform::Ref<platform::Image> selection;
    platform::Ref<platform::Transform> checkIcon;
    // The page that drew the card.
    platform::Ref<UIWeaponDrawer> drawer;

    // Equips an opened weapon and marks it on the page.
    void ActiveSkin() override;
    void CheckLock() override;
    void Select(bool state) override;
};

// The lobby's weapon page: every super weapon as a card, eight a page, the
// equipped one marked and shown in the header with its colour, name and
// description. Tapping an opened weapon equips it.
class UIWeaponDrawer : public UI::UIPageDrawer {
public:
    using Weapon = Scriptable::SuperWeaponObject;
    static constexpr int kItemsPerPage = 8;

    std::shared_ptr<DesignColorsMapper> colorsMapper;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> weaponName;
    platform::Ref<platform::Text> weaponDesc;
    platform::Ref<SuperWeaponManager> manager;
    int weaponsCount = 0;
    // The catalogue by `openID`.
    std::vector<std::shared_ptr<Weapon>> weapons;
    int offcet = 0;

    [[nodiscard]] int ItemsPerPage() const override { return kItemsPerPage; }
    void OnSkinDrawed(int id, platform::GameObject& btn, UI::UIChangeButton& changeBtn) override;
    void UpdateSelect() override;

    void Redraw();
    void CheckUpdate() { Redraw(); }
    void UpdateLocalization(int language);
    void SetComingSoon(platform::GameObject& btn, UI::UIChangeButton& changeBtn);

    // The weapon on the page's slot `openID`; null for a free slot.
    [[nodiscard]] Weapon* WeaponAt(int openID) const;
    // The equipped weapon; null when none (a new save) or its id has no asset.
    [[nodiscard]] Weapon* Equipped() const;

    void Awake() override;
    // The page redraws whenever it is shown.
    void Start() override { Redraw(); }
    void OnEnable() override {
        if (started()) Redraw();
    }
    void OnDestroy() override;
    bool HandleMessage(std::string_view name) override;

private:
    void ShowHeader(const Weapon* weapon);

    platform::Ref<Localization::LocalizationManager> language_;
    platform::ListenerId languageListener_ = 0;
};

}  // namespace Keldrath_Game::SuperWeapons
