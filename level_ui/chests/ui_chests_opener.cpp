#include "level_ui/chests/ui_chests_opener.h"

#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Keldrath_Game::UI {

void UIChestsOpener::Awake() {
    if (!chestOpener) chestOpener = gameObject().GetComponentInChildren<Chests::ChestOpener>(true);
}

void UIChestsOpener::NoThanks() {
    using Template::Managers::GameManager;
    auto& data = GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    if (chestOpener && chestOpener->IsResetOpen) {
        if (saves) (void)saves->SetPref(Prefs::HaveResetReward, PrefValue(false));
        chestOpener->IsResetOpen = false;
        GameManager::NextLevel();
        return;
    }
    if (saves) {
        (void)saves->SetPref(Prefs::KeysCount, PrefValue(0));
        (void)saves->Save();
    }
    if (UIKeyCounter* keys = UIKeyCounter::Instance.get()) keys->isKeyAdded = false;
    gameObject().SetActive(false);
    if (auto* ui = Template::Managers::UIManager::Instance.get()) {
        ui->NextAds(noThanksButton.get());
        return;
    }
    // A bonus-level scene has no level-end chain: back to the level flow.
    GameManager::NextLevel();
}

}  // namespace Keldrath_Game::UI
