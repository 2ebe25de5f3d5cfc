#include "bonus/offer/bonus_level_window.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "services/ads/analytics_manager.h"

namespace UI::BonusLevel {

KELDRATH_STATIC_RESET(BonusLevelWindow) { BonusLevelWindow::Instance = nullptr; }

namespace {
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}
}  // namespace

void BonusLevelWindow::Awake() { Instance = this; }

bool BonusLevelWindow::IsOutStartLevels() {
    auto* saves = Saves();
    auto& data = Template::Managers::GameManager::GameData;
    return saves && data && saves->GetInt(Prefs::CompletedLevels) >= data->bonusLevelOptions.counterStart;
}

bool BonusLevelWindow::IsCanShowBonusLevel(int offcet) const {
    if (!IsOutStartLevels()) return false;
    auto* saves = Saves();
    const auto& options = Template::Managers::GameManager::GameData->bonusLevelOptions;
    const int threshold =
        (saves->GetBool(Prefs::IsBonusSkipped) ? options.bonusLevelSkippedOfferLevel : options.bonusLevelOfferLevel) +
        offcet;
    if (saves->GetInt(Prefs::BonusLevelCounter) < threshold) return false;
    AnalyticsManager* ads = AnalyticsManager::Instance.get();
    return ads && ads->RewardedIsReady();
}

void BonusLevelWindow::AddCounter() {
    if (!IsOutStartLevels()) return;
    (void)Saves()->AddToPref(Prefs::BonusLevelCounter, PrefValue(1));
}

}  // namespace UI::BonusLevel
