#pragma once

#include <array>
#include <functional>
#include <memory>

#include "framework/popups/rewarded_button.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
}

namespace Keldrath_Game::UI {

// The battle controls of a level: the start of the fight, the board saves,
// the bullet choice and the ability button.
class UIButtons : public platform::Component {
public:
    // Unloaded at the start of a fight when the lobby is loaded, in this order.
    static constexpr std::array<const char*, 5> kLobbyScenes{"LobbyTab", "ChestOpening", "ArenaView", "HeroPreview",
                                                             "SkinsView"};

    // What the ability button does. The super weapons sit above these
    // controls: they supply it (MakeAbilityRole, filled at start-up) and it
    // lives and goes with the controls.
    class AbilityRole {
    public:
        virtual ~AbilityRole() = default;
        virtual void UseAbility() = 0;
        virtual void PrepareAbility() = 0;
    };
    static inline std::function<std::unique_ptr<AbilityRole>(UIButtons&)> MakeAbilityRole;

    platform::Ref<platform::Button> restartButton;
    // The ability button with its ticket and ad icons.
    RewardedButton rewardedButton;

    // From the merge phase to the fight; once per level (a second press
    // would collect the armies and report the level start again).
    void StartGame();
    // Stops the merge board's drag for the fight.
    void DisableMerger();
    // 0 arrows, 1 bombs; the change sound plays only when arming on the player's aim.
    void ChangeSelection(int bullet);
    // Writes the board record a frame later.
    void SaveUnits();
    // Writes the board record from the archers the board made in this scene.
    void SaveUnitsBoss();

    // The ability button's click and pointer-down.
    void UseAbility();
    void PrepareAbility();
    [[nodiscard]] AbilityRole* abilityRole() const noexcept { return ability_.get(); }

    [[nodiscard]] bool started() const noexcept { return started_; }

    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine LevelStageNextFrame();

    bool started_ = false;
    std::unique_ptr<AbilityRole> ability_;
};

}  // namespace Keldrath_Game::UI
