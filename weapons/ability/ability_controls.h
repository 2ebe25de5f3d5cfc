#pragma once

#include <utility>

#include "level_ui/controls/ui_buttons.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class MagicManager;

namespace Template::Managers {
class LevelManager;
}
namespace Template::Scriptable {
class TicketsRewardedData;
}
namespace Keldrath_Game::Bomb {
class BombButton;
}
namespace Keldrath_Game::Gameplay {
class Bastion;
}

namespace Keldrath_Game::SuperWeapons {

// The ability button's press: refused during a demo, while the button is
// blocked or in the wrong camera; otherwise paid with a magic card, an
// ad-skip ticket or a rewarded ad ("GET_ABILITY"), then fired through the
// weapon manager. Also shows or hides the button at each turn change.
class AbilityControls final : public UI::UIButtons::AbilityRole {
public:
    static constexpr const char* kPlacement = "GET_ABILITY";

    explicit AbilityControls(UI::UIButtons& owner);
    ~AbilityControls() override;

    void UseAbility() override;
    void PrepareAbility() override;

    void UpdateButton();
    void TurnCheck();
    void RewardOrTicket();
    bool SpawnAbilityByCost();
    void AddWeaponTry();

    [[nodiscard]] Bomb::BombButton* Bomb() const noexcept { return bomb_.get(); }
    [[nodiscard]] bool AdShowing() const noexcept { return adShowing_; }
    // The owner of the bastion holds taken while the ability ad shows.
    [[nodiscard]] const void* HoldOwner() const noexcept { return this; }
    // Null in the level that pays with cards only.
    [[nodiscard]] Template::Scriptable::TicketsRewardedData* Tickets() const noexcept { return tickets_; }

private:
    void OnRewardHidden();
    void ReleaseHolds();

    platform::Ref<UI::UIButtons> owner_;
    platform::Ref<Bomb::BombButton> bomb_;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId turnListener_ = 0;
    // Persistent: outlives the level, so the listener must go with it.
    Template::Scriptable::TicketsRewardedData* tickets_ = nullptr;
    platform::ListenerId ticketsListener_ = 0;
    bool adHooked_ = false;
    std::pair<std::uint64_t, std::uint64_t> adHooks_{};
    platform::Ref<::MagicManager> magic_;
    platform::ListenerId cardListener_ = 0;
    // The sides held while the ad shows.
    platform::Ref<Gameplay::Bastion> heldPlayer_;
    platform::Ref<Gameplay::Bastion> heldEnemy_;
    bool reciveAd_ = false;
    bool adShowing_ = false;
};

}  // namespace Keldrath_Game::SuperWeapons
