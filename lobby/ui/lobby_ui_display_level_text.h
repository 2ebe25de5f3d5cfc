#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}
namespace Template::Scriptable {
class GameDataObject;
}
namespace Localization {
class LocalizationManager;
}

namespace Lobby {

// The lobby's "level" caption: the level word and the completed levels (at least 1).
class Lobby_UIDisplayLevelText : public platform::Component {
public:
    platform::Ref<platform::Text> levelCount;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;

    void Init(std::shared_ptr<Template::Scriptable::GameDataObject> data);
    void UpdateLanguage(int language);

    void OnDestroy() override;

private:
    // The language source outlives the lobby: the listener goes back to it.
    platform::Ref<Localization::LocalizationManager> languageSource_;
    platform::ListenerId languageListener_ = 0;
};

}  // namespace Lobby
