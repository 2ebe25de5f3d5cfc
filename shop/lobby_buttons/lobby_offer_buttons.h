#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// The lobby's buttons for a hero to buy and for the second set's pack. The
// shop window decides whether they show; they wait for it, show what it
// hands them and hand the press back to it. The component sits on a holder
// that stays active: `_button` is what shows and hides.
class UI_HeroOfferButton : public platform::Component {
public:
    using HeroEntry = ShopSettingsSO::ShopSet::HeroesSettings::ShopHeroesList;

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _heroNameText;
    platform::Ref<platform::Image> _heroIconImage;

    // Hidden, then handed to the shop window once it exists; a second call
    // while waiting starts no second wait.
    void Init();
    void SetActive(const HeroEntry& heroSettings);
    void OnButtonPressed();
    void Disable();
    [[nodiscard]] const HeroEntry& CurrentHero() const noexcept { return _currentHeroSettings; }

private:
    static platform::Routine WaitForShop(platform::Ref<UI_HeroOfferButton> self);

    platform::RoutineHandle wait_;
    HeroEntry _currentHeroSettings;
};

class UI_SpecialOfferButton : public platform::Component {
public:
    platform::Ref<platform::Button> _button;

    void Init();
    void SetActive();
    void OnButtonPressed();
    void Disable();

private:
    static platform::Routine WaitForShop(platform::Ref<UI_SpecialOfferButton> self);

    platform::RoutineHandle wait_;
};
