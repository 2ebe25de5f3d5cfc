#pragma once

#include <memory>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace platform
namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}
namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game::Bomb {

// An animal whose body turns to physics once, from an authored event (a blast).
class DeadAnimal : public platform::Component {
public:
    std::vector<platform::Ref<platform::Rigidbody>> bones;
    std::vector<platform::Ref<platform::Collider>> colliders;
    bool isActived = false;

    void ActiveRagdoll();
};

// A steady tumble of a bomb model about an axis drawn at its first frame.
class BombRotator : public InitObject {
public:
    platform::Vector3 axis{};

    void Awake() override;
    void OnDestroy() override;

private:
    void Step();

    bool drawn_ = false;
    platform::Ref<Template::Managers::GameManager> source_;
    platform::ListenerId listener_ = 0;
};

}  // namespace Keldrath_Game::Bomb

namespace Gameplay {

// The super bomb's own model, shown instead of the plain one while the
// equipped weapon is the super bomb.
class SuperBombVisual : public platform::Component {
public:
    platform::Ref<platform::MeshRenderer> original;
    platform::Ref<platform::MeshRenderer> superVersion;
    std::shared_ptr<Keldrath_Game::Scriptable::SuperWeaponObject> superbomb;

    void OnEnable() override;
};

// An effect that stands upright whatever spawned it.
class NukeExplosion : public platform::Component {
public:
    void Awake() override;
};

}  // namespace Gameplay
