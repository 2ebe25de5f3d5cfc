#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Scriptable {
class LevelsRegionsData;
}
namespace Template::Scriptable {
class GameDataObject;
}
namespace UI {
class CrossSceneFader;
}

namespace Loader {

// What every loader of the level flow holds: the level plan, the root asset
// and the scene's fader.
class LoaderManagerBase : public platform::Component {
public:
    std::shared_ptr<Keldrath_Game::Scriptable::LevelsRegionsData> regions;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    platform::Ref<UI::CrossSceneFader> fader;

    // Back to the level flow at once, behind the fader.
    void LoadSync();
};

}  // namespace Loader
