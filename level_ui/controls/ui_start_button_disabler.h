#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Keldrath_Game::UI {

// Greys the start button while an archer is held on the merge board.
class UIStartButtonDisabler : public InitObject {
public:
    platform::Ref<platform::Button> button;

    void AfterStart() override;
    void UpdateObject() override;
    void OnDestroy() override;
    // Scene events may call it; it does nothing.
    void HideOverlay() {}

private:
    platform::ListenerId updateListener_ = 0;
};

// Hides chosen buttons during the first levels.
class UIStartDisableButtons : public platform::Component {
public:
    int minLevel = 6;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    std::vector<platform::Ref<platform::GameObject>> buttons;

    void Awake() override;
};

}  // namespace Keldrath_Game::UI
