#include "level_ui/level_end/coin_exploder.h"

#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

void CoinExploder::ExplodeCoins() {
    if (!gameObject().activeInHierarchy()) return;
    // The icons themselves fly in the counters' fly-out; the burst is heard.
    ++bursts_;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::getCoins);
}

}  // namespace Keldrath_Game::UI
