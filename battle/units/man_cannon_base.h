#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class ParticleSystem;
}

namespace Keldrath_Game::Gameplay {

class Arrowman;
class BastionMans;

// A machine a unit carries beside its throws; it starts when its gunner is
// initialised.
class ManCannonBase : public platform::Component {
public:
    platform::Ref<Arrowman> arrowman;
    std::vector<platform::Ref<platform::ParticleSystem>> particles;

    virtual void Init() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    // The gunner neither shoots nor moves while dead, frozen or a sheep.
    [[nodiscard]] bool GunnerIdle() const;
    void PlayParticles();
    // Listens to the gunner's volley start; removed on destroy.
    void OnVolleyStart(platform::Event<>::Fn fn);

    platform::Ref<BastionMans> mans_;
    platform::ListenerId shootListener_ = 0;

private:
    platform::Ref<Arrowman> initSource_;
    platform::ListenerId initListener_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
