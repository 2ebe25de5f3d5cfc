/*
 * Swaps the view for the key-chest room while an image covers the screen. Awake hides the room's
 * objects, Start locks battle input in a level and fades the image in, and Enter waits out that
 * fade, changes fog, camera, objects and look together, then fades the image out.
 */
#include "level_ui/chests/start_chest_fade_anim.h"

#include "battle/environment/enviroment_options.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Keldrath_Game {

void StartChestFadeAnim::Awake() {
    for (const auto& o : objectsToActive)
        if (o) o->SetActive(false);
}

// Without a fade image this does nothing, and the room is still entered after the same wait.
void StartChestFadeAnim::FadeTo(float alpha, float duration) {
    platform::Image* image = fade.get();
    if (!image) return;
    platform::FadeImage(*image, alpha, duration);
}

void StartChestFadeAnim::Start() {
    using Template::Managers::GameManager;
    // The bastion takes no input while the room is up; the hold goes with the scene.
    if (GameManager::CurrentLevel) Template::Managers::BattleInputHold::Lock(*this);
    if (platform::Image* image = fade.get()) image->SetAlpha(0);
    FadeTo(1, kFade);
    StartCoroutine(Enter());
}

platform::Routine StartChestFadeAnim::Enter() {
    using Template::Managers::GameManager;
    // As long as the fade itself: a shorter wait would let the swap show through.
    co_await platform::WaitSeconds(kFade);
    world().Module<platform::RenderSettings>().fog = true;
    platform::Camera* level = GameManager::CurrentLevel ? GameManager::Camera.get() : notBaseLevelCamera.get();
    if (level) level->SetEnabled(false);
    for (const auto& o : objectsToActive)
        if (o) o->SetActive(true);
    // Runs after the activation, so an object in both lists ends up inactive.
    for (const auto& o : objectsToDisable)
        if (o) o->SetActive(false);
    if (EnviromentOptions* look = options.get()) look->Init();
    FadeTo(0, kFade);
}

}  // namespace Keldrath_Game
