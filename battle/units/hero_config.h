#pragma once

#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Keldrath_Game {

// Marks a hero unit: it never registers on the merge board's cells and
// cannot be picked up. Binds the hero's sounds, its health bonus and its
// single-hero check when the unit finishes its set-up (its OnInit).
class HeroConfig : public platform::Component {
public:
    // Authored.
    platform::Ref<Keldrath_Game::Gameplay::Arrowman> arrowman;
    audioManager::FxType shoutFx = audioManager::FxType::buySoldier;

    // Bound to the archer's OnInit.
    void Init();
    void PlayShoutSound();
    void PlayDeathSound();
    // On each change of turn: the hero alone on its side ends the enemy's normal volley.
    void CheckIsHeroSingle();

    void Awake() override;
    void OnDestroy() override;

private:
    void RemoveListeners();

    platform::ListenerId initListener_ = 0;
    platform::ListenerId turnListener_ = 0;
    platform::ListenerId shoutListener_ = 0;
    platform::ListenerId deathListener_ = 0;
};

}  // namespace Keldrath_Game
