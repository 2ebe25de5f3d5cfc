#include "level_ui/level_end/coin_exploder.h"

#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::UI {

void CoinExploder::ExplodeCoins() {
    if (!gameObject().activeInHierarchy()) return;
    // The icons themselves fly in the counters' fly-out; the burst is heard.
    ++bursts_;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::getCoins);
}

void CoinExploder::PulseCoins(platform::Transform& counter) {
    if (counter.localScale().x > 1) return;
    platform::Tween::Kill(&counter);
    counter.SetLocalScale(platform::Vector3::One());
    platform::Tween::PunchScale(counter, platform::Vector3::One() * (1.0f / 3.0f), 0.2f, 10, 1)
        .SetTarget(&counter)
        .SetLink(counter.gameObject());
}

}  // namespace Keldrath_Game::UI
