#pragma once

#include <string>

#include "platform/core/component.h"

// A button action that jumps to one fixed bonus scene, replacing the open
// scenes. Scenes are known by name in this build, not by a build index.
class BonusLevelLoad : public platform::Component {
public:
    std::string sceneName;

    // Nothing (an error line) when no such scene is registered.
    void LoadBonusLevel();
};
