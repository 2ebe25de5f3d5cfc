#pragma once

#include <functional>
#include <memory>

#include "framework/flow/init_object.h"
#include "framework/utils/hold_predicates.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}
namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game {
class ShootTutorial;
}

namespace Keldrath_Game::Bomb {

// The bomb level's ability-button lesson (scenes whose name holds "Bomb"):
// after the bomb's cut-scene the bomb becomes the current super weapon, the
// screen dims but for the ability button and a hand points at it; once the
// button is pressed the aiming hand takes over until the first touch, and
// every turn change gives the bomb back, free.
class BombLevelTutor : public InitObject {
  public:
    // The weapon choice is written once its readers (the weapon manager, the
    // skins) have started; each registers "not yet" here.
    static inline Template::HoldPredicates WaitBeforeSelect;

    // What the lesson asks of the ability charge and its button; the weapons
    // library fills them.
    struct Ability {
        // The button's "already used this turn" mark.
        std::function<void(platform::GameObject& abilityButton, bool casted)> setCasted;
        // A full charge, one more bomb, the next use free.
        std::function<void()> giveBack;
    };
    static inline Ability ability;

    static constexpr float kFaderAlpha = 0.9f;
    static constexpr float kFaderTime = 0.2f;
    static constexpr const char* kSceneWord = "Bomb";

    static inline platform::Ref<BombLevelTutor> Instance;

    // Authored.
    platform::Ref<platform::GameObject> bombButton;
    platform::Ref<platform::GameObject> arrowButton;
    platform::Ref<platform::GameObject> tutor;
    platform::Ref<platform::Button> startButton;
    platform::Ref<platform::Button> bombBtn;
    platform::Ref<ShootTutorial> shootTutor;
    platform::Ref<platform::Image> fader;
    std::shared_ptr<Scriptable::SuperWeaponObject> bombObject;

    [[nodiscard]] bool IsActive() const noexcept { return active_; }
    [[nodiscard]] bool Clicked() const noexcept { return clicked_; }

    void BombTutorStart();
    void BombClick();

    void StartObject() override;
    void OnDestroy() override;

  private:
    platform::Routine SelectBomb();
    platform::Routine WaitForUntap();
    platform::Routine ShowAimHand();
    void Fade(float alpha);
    void OnTurnChanged();
    void RemoveClick();

    // The lesson runs in a bomb scene only.
    bool active_ = false;
    bool started_ = false;
    bool clicked_ = false;
    platform::Ref<platform::Button> startListenerOwner_;
    platform::ListenerId startListener_ = 0;
    platform::Ref<platform::Button> clickOwner_;
    platform::ListenerId clickListener_ = 0;
    platform::Ref<Template::Managers::LevelManager> turnOwner_;
    platform::ListenerId turnListener_ = 0;
    // Holds the player's side while the screen is dimmed.
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
    platform::Ref<platform::Component> heldSide_;
};

}  // namespace Keldrath_Game::Bomb
