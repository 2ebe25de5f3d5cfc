#pragma once

#include "battle/environment/fog_options.h"
#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {

// One authored environment of a level (landscape variant) with its look and
// its ambient loop.
class EnviromentOptions : public InitObject {
public:
    static inline platform::Ref<EnviromentOptions> Instance;
    // The look applied last.
    static inline UI::Skins::FogOptions currentOptions;

    UI::Skins::FogOptions enviromentSittings;
    bool haveAmbient = false;
    audioManager::FxType type{};
    AudioLoopContainer cont;

    // Becomes the applied environment; the look is applied once its scene is
    // the active one (a lobby scene may be active over the level).
    void Init();
    void SetEnviroment();
    [[nodiscard]] const UI::Skins::FogOptions& GetFogData() const noexcept { return enviromentSittings; }

    void OnDestroy() override;

private:
    platform::Routine WaitForOwnScene();
};

}  // namespace Keldrath_Game
