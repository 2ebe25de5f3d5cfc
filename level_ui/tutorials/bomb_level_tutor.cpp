#include "level_ui/tutorials/bomb_level_tutor.h"

#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Keldrath_Game::Bomb {

KELDRATH_STATIC_RESET(BombLevelTutor) { BombLevelTutor::Instance = nullptr; }

void BombLevelTutor::StartObject() { Instance = this; }

void BombLevelTutor::BombTutorStart() {
    StartCoroutine(SelectBomb());
    if (fader) {
        platform::Image* image = fader.get();
        image->raycastTarget = true;
        platform::FadeImage(*image, kFaderAlpha, kFaderTime);
    }
    if (tutor) tutor->SetActive(true);
}

platform::Routine BombLevelTutor::SelectBomb() {
    // The weapon choice is read by the weapon manager and the skins, which
    // may start some frames after the demo ends.
    co_await platform::WaitUntil([] {
        auto& data = Template::Managers::GameManager::GameData;
        return data && data->main.saves && !WaitBeforeSelect.Any();
    });
    if (!bombObject) co_return;
    auto* saves = Template::Managers::GameManager::GameData->main.saves.get();
    (void)saves->SetPref(Prefs::CurrentSuperWeapon, PrefValue(bombObject->id));
    (void)saves->Save();
}

}  // namespace Keldrath_Game::Bomb
