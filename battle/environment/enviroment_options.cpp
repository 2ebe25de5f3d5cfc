/*
 * Applies one environment's fog, shadow distance, sun angle and ambient loop to the running world.
 * Init records the instance and starts a wait; SetEnviroment does the work once the object's own
 * scene is active.
 */
#include "battle/environment/enviroment_options.h"

#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(EnviromentOptions) {
    EnviromentOptions::Instance = nullptr;
    EnviromentOptions::currentOptions = {};
}

void EnviromentOptions::Init() {
    Instance = this;
    StartCoroutine(WaitForOwnScene());
}

platform::Routine EnviromentOptions::WaitForOwnScene() {
    // The render settings belong to the world, not to a scene, so writing them earlier would
    // change the look of whichever scene is active meanwhile.
    co_await platform::WaitWhile([this] { return world().scenes().GetActiveScene() != gameObject().scene(); });
    SetEnviroment();
}

void EnviromentOptions::SetEnviroment() {
    auto& look = world().Module<platform::RenderSettings>();
    look.fogColor = enviromentSittings.color;
    look.fogStartDistance = enviromentSittings.min;
    look.fogEndDistance = enviromentSittings.max;
    world().time().shadowDistance = static_cast<float>(enviromentSittings.shadowLength);
    // Both the manager and its light are optional; without them the fog and shadow settings still
    // apply.
    if (auto* gm = Template::Managers::GameManager::Instance.get())
        if (platform::Light* sun = gm->directionalLight.get()) sun->transform().SetLocalEulerAngles(enviromentSittings.lightRot);
    currentOptions = enviromentSittings;
    if (haveAmbient) cont = audioManager::PlayFxAudioLoopStatic(type);
}

void EnviromentOptions::OnDestroy() {
    // The loop starts only in SetEnviroment, so an environment destroyed during the wait, or one
    // without ambient sound, has started none.
    if (cont) cont.StopAudio();
}

}  // namespace Keldrath_Game
