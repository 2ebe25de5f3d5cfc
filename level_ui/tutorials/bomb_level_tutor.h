#pragma once

#include <memory>

#include "framework/flow/init_object.h"
#include "framework/utils/hold_predicates.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

namespace Keldrath_Game::Bomb {

// The bomb level's ability-button tutorial. For now its start: the bomb is
// made the current super weapon, the screen dims and the hand shows. The
// button hand-over to aiming comes with the ability button.
class BombLevelTutor : public InitObject {
  public:
    // The weapon choice is written once its readers (the weapon manager, the
    // skins) have started; each registers "not yet" here.
    static inline Template::HoldPredicates WaitBeforeSelect;

    static constexpr float kFaderAlpha = 0.9f;
    static constexpr float kFaderTime = 0.2f;

    static inline platform::Ref<BombLevelTutor> Instance;

    // Authored.
    platform::Ref<platform::GameObject> tutor;
    platform::Ref<platform::Image> fader;
    std::shared_ptr<Scriptable::SuperWeaponObject> bombObject;

    void BombTutorStart();

    void StartObject() override;

private:
    platform::Routine SelectBomb();
};

}  // namespace Keldrath_Game::Bomb
