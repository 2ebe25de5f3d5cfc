#pragma once

#include <cstdint>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace platform

namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game {

namespace Gameplay {
class Arrowman;
class ArrowmanData;
class Explosive;
}  // namespace Gameplay

// A balloon carrying an enemy archer. A hit deflates it and it falls; where
// it lands its bomb goes off, the rider dies if still alive, and the balloon
// shrinks away.
class Baloon : public InitObject {
public:
    // Seconds from the landing to the balloon's removal.
    static constexpr float kRemoveDelay = 1.5f;

    platform::Ref<platform::Rigidbody> body;
    platform::Ref<platform::SkinnedMeshRenderer> baloon;
    platform::Ref<Gameplay::Explosive> explosion;
    std::vector<platform::Ref<platform::Collider>> solidColliders;
    platform::Ref<platform::GameObject> particles;
    bool isDestroyed = false;
    platform::Ref<Gameplay::Arrowman> arrowman;
    bool inited = false;
    platform::Event<> OnInit;
    platform::Event<> OnDestr;
    // Seconds since the hit; deflates the envelope.
    float blend = 0;

    // The hit (once).
    void Init();
    // The placed key can be hit only while no hit balloon is falling.
    static void KeyCollider(bool state);
    void UpdateObject() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void Land();

    platform::Ref<Template::Managers::GameManager> updateSource_;
    platform::ListenerId updateListener_ = 0;
    platform::Ref<Gameplay::ArrowmanData> riderData_;
    std::uint64_t deathListener_ = 0;
};

}  // namespace Keldrath_Game
