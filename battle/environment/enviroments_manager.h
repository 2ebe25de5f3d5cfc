#pragma once

#include <vector>

#include "battle/environment/fog_options.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

class EnviromentOptions;

// Shows the level's environment variant (the turn keeper's currentEnv) and
// hides the others; applies its look.
class EnviromentsManager : public InitObject {
public:
    std::vector<platform::Ref<EnviromentOptions>> enviroments;
    bool isInited = false;

    // The look of the chosen environment.
    static inline UI::Skins::FogOptions currentOptions;

    // Once: the level driver runs it when it spawns the level, and the scene
    // starter may run it again.
    void StartObject() override;
};

}  // namespace Keldrath_Game
