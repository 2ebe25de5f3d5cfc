/*
 * Hides the privacy notice at start, opens the policy page on request and clears the player's tap
 * one frame after the locker goes off.
 */
#include "services/windows/privacy_window_animations.h"

#include "battle/bastion/player_bastion.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/services.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(PrivacyWindowAnimations) { PrivacyWindowAnimations::Instance = nullptr; }

// Instance is set before the object goes inactive, so others can still reach the hidden window
// through it.
void PrivacyWindowAnimations::Awake() {
    WindowAnimations::Awake();
    Instance = this;
    gameObject().SetActive(false);
}

void PrivacyWindowAnimations::OpenURL() {
    const std::string& link = platform::ServicesOf(world()).keys().privacyPolicyLink;
    if (!link.empty()) world().device().OpenURL(link);
}

void PrivacyWindowAnimations::OnOffLocker() { StartCoroutine(ClearPlayerTap()); }

platform::Routine PrivacyWindowAnimations::ClearPlayerTap() {
    // The level and player are looked up after the wait, so a level that ended during that frame
    // is simply skipped.
    co_await platform::NextFrame();
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel.get();
    if (auto* player = level ? dynamic_cast<Gameplay::Player_Bastion*>(level->Player()) : nullptr)
        player->SetClicked(false);
}

}  // namespace Keldrath_Game
