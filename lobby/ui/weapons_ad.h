#pragma once

#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_button.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
}
namespace Template::Scriptable {
class TicketsRewardedData;
}
namespace Keldrath_Game::SuperWeapons {
class UIWeaponDrawer;
}

namespace SuperWeapons {

// The weapon page's offer: a random weapon not yet opened, for an ad-skip
// ticket or a rewarded ad. Hidden once every weapon is opened.
class WeaponsAd : public platform::Component {
public:
    static constexpr const char* kPlacement = "GET_SUPERWEAPON";

    platform::Ref<platform::Button> randomWeaponButton;
    platform::Ref<Keldrath_Game::SuperWeapons::UIWeaponDrawer> drawer;
    Keldrath_Game::RewardedButton rewardedButton;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    // The ad paid out.
    bool reciveAd = false;

    void UpdateButton();
    // The button's press.
    void AddWeapon();
    // Opens, equips and shows a weapon; false (nothing opened or written)
    // when none is left.
    bool AddWeaponReward();
    void OnRewardRecieved() { reciveAd = true; }
    void OnRewardHidden();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view name) override;

private:
    platform::ListenerId ticketsListener_ = 0;
    bool adHooked_ = false;
    Template::AdCalls::Hooks adHooks_{};
};

}  // namespace SuperWeapons
