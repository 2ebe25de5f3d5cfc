/*
 * Sends the win screen's rewards flying to their counters. ExplodeCoins goes through the coin,
 * brick and gem rows, and Burst passes a row's target, start point and amount to that row's
 * spawner. Amounts are read from the UI manager's reward at the moment of the burst. PulseCoins
 * stands apart as a static helper that needs only a counter's transform.
 */
#include "level_ui/level_end/coin_exploder.h"

#include <optional>

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/counters/i_ui_counter_display.h"
#include "level_ui/level_end/reward_coins_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::UIManager;

const LevelsRewardsData::RewardData* Reward() {
    const UIManager* ui = UIManager::Instance.get();
    return ui ? &ui->reward : nullptr;
}

}  // namespace

int CoinExploder::CoinsParticleData::GetCoins() const {
    const auto* reward = Reward();
    if (!reward) return 0;
    float multiply = 1;
    // The current level's multiplier comes first, the boss reward is asked only without a level,
    // and 1 remains if neither answers.
    if (const auto* level = Template::Managers::GameManager::CurrentLevel.get()) {
        multiply = level->multiply;
    } else if (UIManager::Links.bossReward) {
        if (const auto boss = UIManager::Links.bossReward()) multiply = boss->multiply;
    }
    // The fraction is cut off: 25 coins times 1.5 give 37.
    return static_cast<int>(static_cast<float>(reward->coinsCount) * multiply);
}

int CoinExploder::BricksParticleData::GetCoins() const {
    const auto* reward = Reward();
    return reward && Template::Managers::GameManager::CurrentLevel ? reward->bricksCount : 0;
}

int CoinExploder::GemsParticleData::GetCoins() const {
    const auto* reward = Reward();
    return reward ? reward->gemsCount : 0;
}

void CoinExploder::ExplodeCoins() {
    // Returning before the increment keeps ignored calls out of bursts().
    if (!gameObject().activeInHierarchy()) return;
    ++bursts_;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::getCoins);
    for (const ParticleData* row : {static_cast<const ParticleData*>(&coinsParticlesData),
                                    static_cast<const ParticleData*>(&bricksParticlesData),
                                    static_cast<const ParticleData*>(&gemsParticlesData)})
        if (row->enabled) Burst(*row);
}

void CoinExploder::Burst(const ParticleData& row) {
    RewardCoinsSpawner* drawer = row.RewardSpawner();
    if (!drawer) return;
    platform::RectTransform* target = row.Target();
    // A null target is passed on too, so the spawner does not keep an earlier one. The leading ::
    // is needed because plain UI would mean Keldrath_Game::UI here.
    drawer->SetTarget(target ? target->gameObject().GetComponent<::UI::IUICounterDisplay>() : nullptr);
    if (platform::RectTransform* from = row.Constrain()) drawer->SetSpawnPoint(from->transform().position());
    // Already in the balance: the count starts that much lower.
    (void)drawer->SpawnCoins(row.GetCoins(), true);
}

void CoinExploder::PulseCoins(platform::Transform& counter) {
    if (counter.localScale().x > 1) return;
    // A punch can swing below 1 and so pass the test above; ending it and resetting the scale
    // makes the new one start from exactly 1.
    platform::Tween::Kill(&counter);
    counter.SetLocalScale(platform::Vector3::One());
    platform::Tween::PunchScale(counter, platform::Vector3::One() * (1.0f / 3.0f), 0.2f, 10, 1)
        .SetTarget(&counter)
        .SetLink(counter.gameObject());
}

}  // namespace Keldrath_Game::UI
